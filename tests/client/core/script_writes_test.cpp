#include <set>

#include "binding/binder/script_api.h"
#include "client/core/global.h"
#include "engine/scene/scene_loader.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

// Writes one value to every field that scripts can set: each class's own fields, and those of an
// instance of each class made for the purpose. A write is refused with an error that names the
// field, or it is taken, and then the game must go on with it.
constexpr const char* writer = R"(
    local saved, made = {}, {}
    unwritten = {}

    local function Instance(className)
        for _, maker in ipairs({
            function() return SceneObject.New("Written", stage.node):AddComponent(className) end,
            function() return _G[className].New() end,
        }) do
            local isMade, instance = pcall(maker)
            if isMade and instance then return instance end
        end
    end

    function WriteAll(fields, value)
        stage = stage or SceneObject.New("Stage")
        stage:KeepAcrossScenes()
        local refusals = {}
        for _, field in ipairs(fields) do
            local className, member, isStatic = field[1], field[2], field[3]
            local target = _G[className]
            if not isStatic then
                made[className] = made[className] or Instance(className) or false
                target = made[className]
            end
            if target then
                local key = className .. "." .. member
                if isStatic and saved[key] == nil then
                    local isRead, old = pcall(function() return target[member] end)
                    saved[key] = isRead and { old } or false
                end
                local isTaken, problem = true
                if value ~= unwritten then
                    isTaken, problem = pcall(function() target[member] = value end)
                end
                if not isTaken then
                    table.insert(refusals, key)
                    table.insert(refusals, tostring(problem))
                end
            end
        end
        return refusals
    end

    function RestoreAll()
        for key, old in pairs(saved) do
            local className, member = key:match("^(.-)%.([^.]+)$")
            if old then pcall(function() _G[className][member] = old[1] end) end
        end
        saved = {}
        for _, instance in pairs(made) do
            if instance then pcall(function() instance.owner:Destroy() end) end
        end
        made = {}
    end)";

std::string LuaQuoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

using ScriptWrites = SampleFixture;

TEST_F(ScriptWrites, NoFieldWrittenNilOrWronglyStopsTheGame) {
    LogIn();
    RunLua(writer);
    std::string fields = "{";
    std::set<std::string> labels;
    for (const auto& [name, bound] : Lua().Api().Classes()) {
        for (const auto& [key, member] : bound.members) {
            const bool isStatic = member.role == MemberRole::StaticSetter;
            if (!isStatic && member.role != MemberRole::Setter) continue;
            fields +=
                fmt::format("{{{}, {}, {}}}, ", LuaQuoted(name), LuaQuoted(key.second), isStatic);
            labels.insert(member.label);
        }
    }
    RunLua("fields = " + fields + "}");

    // The first round writes nothing: what it logs again and again, the objects made for the
    // purpose do where they stand, whatever their fields hold.
    const char* const values[] = {
        "unwritten",
        "nil",
        "1",
        "'x'",
        "{}",
        "true",
        "function() error('from a written callback') end",
        "(function() local gone = SceneObject.New('Gone') gone:DestroyNow() return gone end)()",
    };
    std::set<std::string> repeatedUnwritten;
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // The writes land while a change runs, as a script's may.
        RunLua("LuaDBHelper.SetSceneState(3)");
        const Args refusals =
            RunLua(fmt::format("return WriteAll(fields, {})", value)).at(0).AsArgs();
        std::set<std::string> refused;
        for (std::size_t i = 0; i + 1 < refusals.size(); i += 2) {
            const std::string field = refusals[i].ToText(), problem = refusals[i + 1].ToText();
            refused.insert(field);
            EXPECT_TRUE(labels.contains(field)) << field;
            EXPECT_NE(problem.find(field + ": "), std::string::npos) << problem;
            EXPECT_NE(problem.find(" expected, got "), std::string::npos) << problem;
        }
        if (value == values[1]) {
            for (const char* field : {"Global.sceneFSM", "Global.gameLooper", "Global.gameEffect"})
                EXPECT_TRUE(refused.contains(field)) << field;
        }

        TakeErrors(); // Of the components that their new objects cannot serve.

        // The game goes on: the change to the map ends, and one back, and no error comes up
        // again and again.
        EXPECT_TRUE(AwaitScene("Map"));
        RunLua("LuaDBHelper.SetSceneState(2)");
        EXPECT_TRUE(AwaitScene("MC_b_d"));
        RunFrames(30);
        EXPECT_EQ(Global::Instance().CurrentSceneState(), 2);
        const std::vector<std::string> errors = TakeErrors();
        for (const std::string& error : std::set(errors.begin(), errors.end())) {
            const auto count = std::ranges::count(errors, error);
            if (value == values[0]) {
                if (count > 1) repeatedUnwritten.insert(error);
            } else if (!repeatedUnwritten.contains(error)) {
                EXPECT_EQ(count, 1) << error;
            }
        }
        RunLua("RestoreAll()");
        RunFrames();
        TakeErrors();
    }
}

} // namespace

} // namespace tarnwick
