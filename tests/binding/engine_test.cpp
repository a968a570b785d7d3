/*
 * Runs scripts against the engine's own bindings: scene objects and their nodes, scaled time, the
 * installed Lua modules, and the base scripts with their classes. State made by RunLua stays in
 * globals, which later checks in the same test read.
 */
#include "base/files.h"
#include "binding/modules/modules.h"
#include "support/base/build_paths.h"
#include "support/binding/script_fixture.h"

namespace tarnwick {
namespace {

using EngineScriptTest = ScriptFixture;

TEST_F(EngineScriptTest, ScriptsBuildCopyAndDestroyObjects) {
    // Passing false keeps the child's local position, so under a root at x = 1 it stands at x = 1.
    // The copy is taken before the root is destroyed and must survive it.
    RunLua(R"(
        root = SceneObject.New("Root")
        root.node.position = Vector3(1, 0, 0)
        child = SceneObject.New("Child")
        child.node:SetParent(root.node, false)
        copy = SceneObject.Instantiate(root)
        root:Destroy())");
    // These checks must come before RunFrames, as destruction takes effect when a frame runs;
    // until then root and child can still be used.
    ExpectTrue({
        "child.node.position.x == 1 and child.node.parent.owner == root",
        "SceneObject.Find('Root(Clone)/Child') == copy.node:Children()[1].owner",
        "#copy:GetComponentsInTree('Node') == 2 and child:GetComponent('Node') == child.node",
        "tostring(child) == 'Child (SceneObject)' and Object.IsAlive(child)",
    });
    // The copy has a single child, so index 1 is out of range for Child, though it is the first
    // place in the Lua list from Children. The last case would make a node its own ancestor.
    ExpectErrors({{"copy.node:Child(1)", "Node.Child"},
                  {"copy:AddComponent('Dragon')", "Dragon"},
                  {"root.node:SetParent(child.node)", "Node.SetParent"}});
    RunFrames();
    ExpectTrue({"not Object.IsAlive(child) and not Object.IsAlive(nil) and Object.IsAlive(copy)"});
    ExpectErrors({{"child:SetActive(true)", "got a destroyed SceneObject"}});
}

TEST_F(EngineScriptTest, TimeFollowsTheScaleThatScriptsSet) {
    RunLua("Time.timeScale = 0.5; start = Time.gameTime");
    RunFrames(6);
    // Six frames at half speed advance game time by three.
    EXPECT_NEAR(Eval("Time.gameTime - start").AsDouble(), 3 * frameTime, 1e-5);
}

TEST_F(EngineScriptTest, InstalledModulesWork) {
    ExpectTrue({
        "require('cjson').decode('{\"a\": [1, 2]}').a[2] == 2",
        "require('cjson.safe').decode('{') == nil",
        "require('lpeg').C(lpeg.R('09')^1):match('42x') == '42'",
        "require('socket.core').gettime() > 0",
    });
}

TEST_F(EngineScriptTest, BaseScriptsGiveClassesThatInherit) {
    // The reader must be in place before Require, which fetches the base script through it.
    runtime->SetModuleReader([](const std::string& name) {
        return ReadWholeFile(BuildPaths::Content() / "bundles" / Modules::baseBundle /
                             (name + ".lua"));
    });
    runtime->Require(Modules::baseScript);
    // Bind fixes the archer as self, so the call passes "Hail" as the word. Greet comes from Unit
    // but calls Title, which Archer alone defines.
    EXPECT_EQ(RunLua(R"(
        local Unit = Class()
        function Unit:Init(name) self.name = name end
        function Unit:Greet(word) return word .. self:Title() .. self.name end
        local Archer = Class(Unit)
        function Archer:Title() return " archer " end
        return Bind(Archer.New("Wren"), Unit.Greet)("Hail"))"),
              Args{"Hail archer Wren"});
}

} // namespace
} // namespace tarnwick
