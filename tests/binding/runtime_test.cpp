/*
 * Exercises the bridge between native code and Lua: function lookup, value conversion, errors that
 * cross the boundary, modules and coroutines. The tests define small Lua functions through the
 * fixture, call them through handles, and often let them call back into native lambdas set as
 * globals. Several go on using the runtime after a failure, since damage to it may show only in
 * later calls.
 */
#include <random>

#include "support/binding/script_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using RuntimeTest = ScriptFixture;

TEST_F(RuntimeTest, FunctionsAreFoundByDottedNameAndMissingOnesSkipped) {
    RunLua("Game = {Rules = {Add = function(a, b) total = a + b return total, 'more' end}}");
    const LuaFunction add = runtime->Function("Game.Rules.Add");
    add.Call(1, 0.5f);
    EXPECT_EQ(Eval("total"), 1.5);
    // Invoke converts the first result alone, so 'more' is dropped here, while Apply returns both.
    // The conversion is strict: a number does not pass for a boolean.
    EXPECT_EQ(add.Invoke<int>(2, 3), 5);
    EXPECT_THAT(add.Apply({4, 5}), ElementsAre(9, "more"));
    EXPECT_THAT([&] { add.Invoke<bool>(1, 2); }, ThrowsWith("boolean expected, got number"));

    EXPECT_THAT(runtime->Call("Game.Rules.Add", {4, 5}), testing::Optional(ElementsAre(9, "more")));

    // The names fail in different ways, such as a table in place of a function, a step into a
    // function, or a missing parent. None of them may throw or write to the log.
    for (const char* name : {"Game.Rules", "Game.Rules.Add.More", "Nothing.Here", ""}) {
        EXPECT_FALSE(runtime->Function(name)) << name;
        EXPECT_FALSE(runtime->Call(name, {})) << name;
    }
    EXPECT_EQ(CountLogged("not defined"), 0);
    // Asking for the log writes one line, and invoking the empty function yields a zero int
    // instead of throwing.
    EXPECT_EQ(runtime->Function("Game.Quit", IfMissing::Log).Invoke<int>(), 0);
    EXPECT_EQ(CountLogged("Game.Quit is not defined"), 1);
}

TEST_F(RuntimeTest, ErrorsKeepTheInnermostTracebackThroughNativeCode) {
    RunLua("function Inner()\n error('deep')\n end");
    SetGlobal("Native", [&] { runtime->Function("Inner").Call(); });
    // Both chunks are one line long, so "test:2:" can only come from Inner. The second chunk
    // catches the error and raises it again with level 0, which adds no position; message and
    // trace must still be those of the first raise.
    for (const char* chunk : {"Native()", "error(select(2, pcall(Native)), 0)"}) {
        try {
            RunLua(chunk);
            ADD_FAILURE() << chunk;
        } catch (const ScriptError& error) {
            EXPECT_STREQ(error.what(), "test:2: deep");
            EXPECT_THAT(error.Trace(), HasSubstr("test:2:"));
        }
    }
}

TEST_F(RuntimeTest, NoFailureHarmsTheRuntime) {
    // Each level enters Lua afresh from native code, so endless recursion here has to end in a
    // script error before the native stack runs out. The last case below repeats it inside a
    // coroutine.
    SetGlobal("Again", [&] { RunLua("Again()"); });
    ExpectErrors({
        {"x = = 1", "test:1:"},
        {"error({})", "a table value was raised"},
        {"error(setmetatable({}, {__tostring = function() return 'told' end}))", "told"},
        {"local function f() return 1 + f() end f()", "stack overflow"},
        {"Again()", "calls deep"},
        {"coroutine.wrap(Again)()", "calls deep"},
    });
    const LuaTable trap =
        Eval("setmetatable({}, {__index = function() error('trap') end})").AsTable();
    // Reading a key can run script through __index, so Get has to turn a Lua error into a C++
    // exception.
    EXPECT_THAT([&] { trap.Get("x"); }, ThrowsWith("trap"));
    EXPECT_EQ(Eval("1 + 1"), 2);
}

TEST_F(RuntimeTest, ModulesComeFromTheReaderAlone) {
    runtime->SetModuleReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "ui/Login") return "print('loaded', 1, nil) return {id = 7}";
        if (path == "Broken") return "return +";
        return std::nullopt;
    });
    // The reader is asked for "ui/Login", the dotted name with slashes. The second require must
    // come from the cache, or the module's print would be logged twice.
    EXPECT_EQ(runtime->Require("ui.Login").AsTable().Get<int>("id"), 7);
    RunLua("require 'ui.Login'");
    EXPECT_EQ(CountLogged("loaded\t1\tnil"), 1);
    // The file exists and package.path leads straight to it, yet require must not find it, because
    // the reader does not know the name.
    SetGlobal("path", WriteFile("OnDisk.lua", "return 1").string());
    ExpectErrors({{"package.path = path require 'OnDisk'", "module 'OnDisk' not found"},
                  {"require 'Broken'", "Broken:1:"}});
}

TEST_F(RuntimeTest, ValuesHoldWhatEitherSideGives) {
    RunLua("function Pass(...) return ... end");
    const auto sum = [](const Args& args) { return Args{args[0].AsInt() + args[1].AsInt()}; };
    // Nulls must keep their places: eight values come back as eight, and Args{1, nullptr} as two.
    // INT64_MAX is 2^63 - 1, which a double would round to 2^63, so its exact digits show that no
    // precision was lost on the way.
    const Args back = runtime->Function("Pass").Apply(
        {true, nullptr, 0.25f, "text", Vector3(1, 2, 3), Args{1, nullptr}, sum, INT64_MAX});
    ASSERT_EQ(back.size(), 8u);
    EXPECT_THAT(Args(back.begin(), back.begin() + 4), ElementsAre(true, nullptr, 0.25, "text"));
    EXPECT_EQ(back[4].As<Vector3>(), Vector3(1, 2, 3));
    EXPECT_THAT(back[5].AsArgs(), ElementsAre(1, nullptr));
    EXPECT_THAT(back[6].Call({2, 3}), ElementsAre(5));
    EXPECT_EQ(back[7].ToText(), "9223372036854775807");
    EXPECT_THAT([&] { back[7].AsInt(); }, ThrowsWith("out of range"));
    EXPECT_THAT([&] { back[3].AsInt(); }, ThrowsWith("number expected, got string"));
    EXPECT_TRUE(Value(std::function<void()>()).IsNil());
}

TEST_F(RuntimeTest, TablesStayInTheirOwnRuntime) {
    LuaRuntime other;
    EXPECT_THAT([&] { SetGlobal("t", other.NewTable()); }, ThrowsWith("another script runtime"));
}

TEST_F(RuntimeTest, ScriptMayReplaceItsOwnRuntime) {
    // The running script destroys the runtime beneath itself. Its chunk must still finish, use a
    // bound type and hand back the length 5.
    SetGlobal("Replace", [&] { runtime.reset(); });
    EXPECT_THAT(RunLua("Replace() return Vector2(3, 4).length"), ElementsAre(5));
}

// Native code calls script functions with as many arguments as it has. A function with a variable
// number of them reads its own, whatever it was called with before: first often with none, then
// with two, and then in runs of every count.
TEST_F(RuntimeTest, AFunctionReadsItsArgumentsWhateverItWasCalledWithBefore) {
    RunLua(R"(
        local function Inner(a, b) local first = a end
        function Keep(...)
            Inner(...)
            kept = (...)
        end)");
    const LuaFunction keep = runtime->Function("Keep");
    // Without arguments kept is nil, so only calls with some are checked. ASSERT_EQ returns from
    // this lambda alone, which is why the callers look for a fatal failure themselves.
    const auto expectFirst = [&](const Args& arguments, int times) {
        for (int call = 0; call < times; ++call) {
            keep.Apply(arguments);
            if (!arguments.empty()) {
                ASSERT_EQ(Eval("kept"), "first") << arguments.size();
            }
        }
    };
    expectFirst({}, 1000);
    ASSERT_NO_FATAL_FAILURE(expectFirst({"first", "second"}, 100));

    const Args counts[] = {{}, {"first"}, {"first", 2}, {"first", 2, 3}, {"first", 2, 3, 4, 5}};
    // The fixed seed makes a failure repeat when the same build runs again.
    std::mt19937 random(7);
    for (int run = 0; run < 2000 && !HasFatalFailure(); ++run) {
        expectFirst(counts[random() % std::size(counts)], 1 + static_cast<int>(random() % 300));
    }
}

// Native code that a coroutine calls calls back on the coroutine's thread. On any other, a failing
// call left LuaJIT unable to yield or raise from the coroutine afterwards: the process ended.
TEST_F(RuntimeTest, CoroutinesGoOnAfterTheNativeCallsThatTheyMake) {
    RunLua("function Fail() error('inner') end function Yield() coroutine.yield() end");
    SetGlobal("CallFail", [&] { runtime->Function("Fail").Call(true); });
    SetGlobal("CallYield", [&] { runtime->Function("Yield").Call(); });
    // In each round the coroutine makes two native calls that must fail, one by yielding across
    // native code and one by raising, then does a stretch of ordinary work, and only then yields
    // for real.
    RunLua(R"(
        local function Steps(...)
            local x = 0
            for round = 1, 200 do
                assert(select(2, pcall(CallYield)):find('yield across'))
                assert(not pcall(CallFail))
                for i = 1, 100 do
                    if i % 3 == 0 then x = x + i else x = x - 1 end
                    local t = { i, x, tostring(i) }
                end
                coroutine.yield(round, ...)
            end
            error('the end')
        end
        resumed, wrapped = coroutine.create(Steps), coroutine.wrap(Steps)
    )");
    // The argument of the first resume becomes the varargs of Steps; those of later resumes are
    // unused results of yield. So 'a' and 'b' come back unchanged in every round.
    for (int round = 1; round <= 200; ++round) {
        // Not as tail calls, so that the caller's frame stays below the coroutine's.
        ASSERT_THAT(
            RunLua("local ok, round, a = coroutine.resume(resumed, 'a') return ok, round, a"),
            ElementsAre(true, round, "a"));
        ASSERT_THAT(RunLua("local round, b = wrapped('b') return round, b"),
                    ElementsAre(round, "b"));
    }
    ExpectTrue({"select(2, coroutine.resume(resumed)) == 'test:13: the end'"});
    // The order matters: the first call of wrapped ends that coroutine with its error, prefixed
    // with the caller's position, and the second call finds it dead.
    ExpectErrors({{"wrapped()", "test:1: test:13: the end"},
                  {"wrapped()", "test:1: cannot resume dead coroutine"},
                  {"coroutine.resume(1)", "bad argument #1 to 'resume' (coroutine expected)"},
                  {"coroutine.wrap(1)", "bad argument #1 to 'wrap'"}});
}

} // namespace
} // namespace tarnwick
