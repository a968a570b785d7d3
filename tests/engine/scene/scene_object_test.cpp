/*
 * Checks the life of scene objects: the order of their hooks, destruction from inside a hook,
 * errors, lookup and node transforms. Witness components write their hooks into one shared list
 * while frames run, and a test takes that list and compares it with the order it expects. Taking
 * empties the list, so each comparison covers only what happened since the last one. Tests on
 * destruction also look at the Ref handles, which turn false once their object is gone.
 */
#include "engine/scene/scene_object.h"

#include "base/error.h"
#include "engine/scene/world.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes each of its hooks into `calls`, and runs `action` in the one named `actIn`.
class Witness : public Component {
public:
    // Shared by all witnesses, so the list shows the order between objects too. It outlives a
    // test, which is why the fixture's constructor empties it.
    static inline std::vector<std::string> calls;
    std::string actIn;
    std::function<void()> action;

private:
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnUpdate() override { Record("update"); }
    void OnLateUpdate() override { Record("late"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }

    // The result says whether the message was taken. One that no component takes ends up as an
    // error in the log.
    bool OnMessage(std::string_view method, const std::string& text) override {
        if (method == "Hear") Record(text);
        return method == "Hear";
    }

    void Record(const std::string& hook) {
        // Recorded before the action, since that may throw or destroy this very component.
        calls.push_back(Name() + " " + hook);
        if (hook == actIn) action();
    }
};

struct SceneObjects : EngineFixture {
    static std::vector<std::string> TakeCalls() { return std::exchange(Witness::calls, {}); }

    // Without a parent the object goes to the top of the scene. Under an inactive parent the
    // witness stays silent, so a test can still set it up before its first hook.
    static Ref<SceneObject> Make(const std::string& name, const Ref<SceneObject>& parent = {}) {
        SceneObject& object = SceneObject::Create(name, parent ? parent->GetNode() : Ref<Node>());
        object.AddComponent<Witness>();
        return object;
    }

    SceneObjects() { TakeCalls(); }
};

// Under an inactive parent not even the create hook runs. Afterwards create, enable and start come
// once, while update and late come in each of the two frames.
TEST_F(SceneObjects, HooksComeInOrderAndWaitForAnActiveObject) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const Ref<SceneObject> child = Make("a", parent);
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    parent->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a start", "a update", "a late",
                                         "a update", "a late"));

    // The frame spent disabled records nothing, and enabling again does not repeat start.
    child->GetComponent<Witness>()->SetEnabled(false);
    RunFrames();
    child->GetComponent<Witness>()->SetEnabled(true);
    // Destroy() waits, unlike DestroyNow(): the child is still there on the next line and gets one
    // more update and late before its disable and destroy.
    parent->Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a enable", "a update", "a late", "a disable",
                                         "a destroy"));
    EXPECT_FALSE(child);
    EXPECT_THAT([&] { child->Name(); }, ThrowsWith("the SceneObject has been destroyed"));
}

// Tries seven hooks against three victims, 21 cases in all, each in a scene that must be empty
// again at the end.
TEST_F(SceneObjects, AnyHookMayDestroyItsObjectItsParentOrASibling) {
    for (const char* hook : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        for (const std::string victimName : {"actor", "parent", "sibling"}) {
            SCOPED_TRACE(fmt::format("{} destroys {}", hook, victimName));
            const Ref<SceneObject> parent = SceneObject::Create("parent");
            // Holds back every hook until the action is in place; otherwise the create hook would
            // be over before it could destroy anything.
            parent->SetActive(false);
            const Ref<SceneObject> actor = Make("actor", parent);
            Make("sibling", parent);
            const Ref<SceneObject> victim =
                victimName == "parent" ? parent : parent->FindChild(victimName);
            actor->GetComponent<Witness>()->actIn = hook;
            actor->GetComponent<Witness>()->action = [&] {
                if (victim) victim->DestroyNow();
            };

            parent->SetActive(true);
            RunFrames();
            // The disable and destroy hooks of the actor may not have run yet, as they come only
            // with its end. Destroying it here sets them off, so by the next line the victim must
            // be gone in every case.
            if (actor) actor->DestroyNow();
            EXPECT_FALSE(victim);
            if (parent) parent->DestroyNow();
            RunFrames();

            const auto calls = TakeCalls();
            for (const std::string name : {"actor ", "sibling "}) {
                const auto count = [&](const char* text) {
                    return std::ranges::count(calls, name + text);
                };
                // Hooks have to pair up even for an object that died half way. A sibling whose
                // parent went before its create hook has 0 of each, which is right as well.
                EXPECT_EQ(count("create"), count("destroy"));
                EXPECT_EQ(count("enable"), count("disable"));
                const auto end = std::ranges::find(calls, name + "destroy");
                // Counts the calls from the first destroy to the end of the list. Only the destroy
                // itself may be there, so the count is 1; a later update would make it 2 against
                // 1. For an object never created both sides are 0.
                EXPECT_EQ(std::count_if(end, calls.end(),
                                        [&](const auto& call) { return call.starts_with(name); }),
                          count("destroy"));
            }
            EXPECT_EQ(World::Instance().ObjectCount(), 0);
        }
    }
}

TEST_F(SceneObjects, ExceptionEndsOnlyTheHookThatThrew) {
    const Ref<Witness> thrower = Make("a")->GetComponent<Witness>();
    Make("b");
    thrower->actIn = "update";
    thrower->action = [] { throw Error("broken"); };
    RunFrames();
    // The witness that threw still gets its late hook in the same frame, and its neighbour gets
    // its update. The order is left open here.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"b update", "a late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(log.back().type, LogType::Exception);
    EXPECT_THAT(log.back().trace, testing::HasSubstr("FrameLoop::RunFrame"));
}

TEST_F(SceneObjects, AreFoundByNamePathAndTagWhileActive) {
    const Ref<SceneObject> root = Make("Root");
    const Ref<SceneObject> leaf = Make("Leaf", Make("Branch", root));
    leaf->SetTag("Goal");
    World& world = World::Instance();
    EXPECT_EQ(world.Find("Leaf"), leaf);
    EXPECT_EQ(world.Find("Root/Branch/Leaf"), leaf);
    EXPECT_EQ(world.FindWithTag("Goal"), leaf);

    // Drops the hooks recorded while the objects were made, so that only the message remains.
    TakeCalls();
    world.SendMessage("Leaf", "Hear", "hello");
    world.SendMessage("Leaf", "Unknown", "");
    EXPECT_THAT(TakeCalls(), ElementsAre("Leaf hello"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Unknown")));

    root->FindChild("Branch")->SetActive(false);
    // Leaf's own switch is still on, but an inactive ancestor hides it from the world's lookups.
    // FindChild() below goes by path alone and still finds it.
    EXPECT_FALSE(world.Find("Root/Branch/Leaf"));
    EXPECT_FALSE(world.FindWithTag("Goal"));
    EXPECT_EQ(root->FindChild("Branch/Leaf"), leaf);
}

TEST_F(SceneObjects, NodesComposeAndKeepTheirPlaceUnderANewParent) {
    Node& parent = SceneObject::Create("parent").GetNode();
    Node& child = SceneObject::Create("child", parent).GetNode();
    child.SetLocalPosition({0, 0, 1});
    const std::uint32_t revision = child.Revision();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));
    // Only the parent was touched, yet the child's revision must change too, as whoever keeps a
    // result by revision would otherwise go on using an old world position.
    EXPECT_NE(child.Revision(), revision);
    // From the inside out: (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by 10 to (12, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vector3(12, 0, 0), 1e-4));
    EXPECT_THAT(child.Forward(), IsNear(Axis::right, 1e-4));
    EXPECT_THAT(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})),
                IsNear(Vector3(1, 2, 3), 1e-4));
    EXPECT_THAT([&] { parent.SetParent(child); }, ThrowsWith("under itself"));

    child.SetParent(nullptr);
    // With no parent left, the local values must equal the former world values: the place, the
    // scale of 2 and the turn of 90 degrees all move into the child.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(12, 0, 0), 1e-4));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2), 1e-4));
    EXPECT_THAT(child.LocalEulerAngles(), IsNear(Vector3(0, 90, 0), 1e-3));
}

} // namespace
} // namespace tarnwick
