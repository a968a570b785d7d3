/*
 * Generates a Lua call for each overload of the bound members and feeds it wrong, missing and
 * destroyed arguments, to show that the call returns instead of crashing. The Lua script supplies
 * Misuse, which builds arguments from type names and counts refusals. CallerOf writes the function
 * that Misuse is to call, and the test joins both into one expression per overload. The script
 * must have run before the first expression is evaluated.
 */
#include "binding/binder/script_api.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

// Calls a member with sound arguments, with too few, and with each spoilt in turn. Whether a call
// raises an error is its own affair; it must return.
constexpr const char* misuse = R"(
    local plain = { number = 1, integer = 1, string = "x", boolean = true, any = 1 }
    local destroyed = SceneObject.New("Destroyed")
    destroyed:Destroy()
    local spoilers = { destroyed, {}, { {} }, "", -1, 0, 5000, 0 / 0, function() error("from a callback") end }
    local stage

    local function Make(typeName)
        typeName = typeName:gsub("%?$", "")
        if typeName:find("^function") then return function() end end
        if typeName:find("%[%]$") then return { Make(typeName:sub(1, -3)) } end
        if plain[typeName] ~= nil then return plain[typeName] end
        for _, maker in ipairs({
            function() return _G[typeName].Instance end,
            function() return SceneObject.New("x", stage.node):AddComponent(typeName) end,
            function() return ({ Node = stage.node, SceneObject = stage, Object = stage })[typeName] end,
            function() return _G[typeName].New() end,
            function() return _G[typeName].New(1, 1) end,
        }) do
            local isMade, made = pcall(maker)
            if isMade and made then return made end
        end
        return 1
    end

    -- An object of the very type asked for, destroyed at once: nil when the type is no object.
    local function MakeDestroyed(typeName)
        typeName = typeName:gsub("%?$", "")
        local isMade, made = pcall(function()
            local object = SceneObject.New("Gone", stage.node)
            if typeName == "SceneObject" or typeName == "Object" then return object end
            if typeName == "Node" then return object.node end
            return object:AddComponent(typeName)
        end)
        if not (isMade and made) then return nil end
        pcall(function() made.owner:DestroyNow() end)
        pcall(function() made:DestroyNow() end)
        return made
    end

    function Misuse(call, ...)
        local typeNames, count = { ... }, select("#", ...)
        local function Try(position, value, given)
            stage = SceneObject.New("Stage")
            local arguments = {}
            for i, typeName in ipairs(typeNames) do arguments[i] = Make(typeName) end
            if value == MakeDestroyed then value = MakeDestroyed(typeNames[position]) end
            arguments[position] = value
            local isAccepted = pcall(call, unpack(arguments, 1, given))
            if IsAlive(stage) then stage:Destroy() end
            return isAccepted
        end

        local refusals = 0
        Try(count + 1, 1, count)
        for position = 1, count do
            Try(position, nil, position - 1)
            Try(position, nil, count)
            for _, spoiler in ipairs(spoilers) do
                if not Try(position, spoiler, count) then refusals = refusals + 1 end
            end
            Try(position, MakeDestroyed, count)
        end
        return refusals
    end)";

/// A function that reaches the member as scripts do.
std::string CallerOf(const std::string& className, MemberRole role, const std::string& member) {
    // Members are reached by a quoted key, so a name need not be a valid Lua identifier. A Getter
    // named size gives function(self) return self['size'] end, where self is the first argument
    // that Misuse passes.
    switch (role) {
        case MemberRole::StaticGetter:
            return fmt::format("function() return {}['{}'] end", className, member);
        case MemberRole::StaticSetter:
            return fmt::format("function(value) {}['{}'] = value end", className, member);
        case MemberRole::Getter: return fmt::format("function(self) return self['{}'] end", member);
        case MemberRole::Setter:
            return fmt::format("function(self, value) self['{}'] = value end", member);
        case MemberRole::Method:
            return fmt::format("function(self, ...) return self['{}'](self, ...) end", member);
        case MemberRole::Function: return fmt::format("{}['{}']", className, member);
        case MemberRole::Operator: break;
    }
    // Operators leave the switch to get here. The inner parentheses cut the argument list to its
    // first value, whose metatable holds the operator.
    return fmt::format("function(...) return debug.getmetatable((...))['{}'](...) end", member);
}

using ScriptApiMisuse = SampleFixture;

TEST_F(ScriptApiMisuse, NoMemberCrashesOnWrongOrMissingArguments) {
    Start();
    // For n parameters Misuse makes 1 + 12n calls: one with sound arguments, then for each
    // position two without a value, nine with a spoiler and one with a destroyed object. Two
    // parameters make 25 calls. A new stage is built for each, because the call before may have
    // destroyed the last one. Just the spoiler calls can count as refusals.
    RunLua(misuse);
    const ScriptApi::ClassMap& classes = Lua().Api().Classes();
    int refusals = 0;
    for (const auto& [name, bound] : classes) {
        for (const auto& [key, member] : bound.members) {
            for (const Overload& overload : member.overloads) {
                std::string call = "Misuse(" + CallerOf(name, member.role, key.second);
                // Adds the type names that Misuse builds its arguments from. A function Bar of Foo
                // that takes an integer gives Misuse(Foo['Bar'], 'integer' and the evaluation
                // closes the bracket.
                for (const ScriptType* type : overload.parameters)
                    call += fmt::format(", '{}'", Lua().Api().NameOf(*type));
                fmt::print(stderr, "{}\n", member.label); // The last line names what crashed.
                refusals += Eval(call + ")").AsInt();
                RunFrames();
                // The errors are dropped, since raising one is an acceptable answer here.
                TakeErrors();
            }
        }
    }
    // Misuse wraps the calls in pcall, so a run in which nothing was ever refused would otherwise
    // pass unnoticed.
    EXPECT_GT(refusals, std::ssize(classes));
}

} // namespace

} // namespace tarnwick
