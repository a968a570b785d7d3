/*
 * Loads templates and scenes written as JSON from bundles and builtin files, and checks the
 * objects, references and errors that come of them. A component made for these tests has a field
 * of each kind to be read: a number, an enumeration, an asset and a list of structures with
 * references to nodes. The tests go from copying and overriding a template, through faulty files
 * and bundles, to unloading and the change of scenes. World object counts show whether a failed
 * load or an unload leaves something behind.
 */
#include "engine/assets/asset.h"

#include "base/zip.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/bundle.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Angry };

// An element of a list, so that a reference is also read from inside a nested structure.
struct Post {
    void Declare(Fields& fields) { fields("at", at); }

    Ref<Node> at;
};

struct Guard : Component {
    void Declare(Fields& fields) override {
        // The base's fields are declared too, or files could not set them on a guard.
        Component::Declare(fields);
        fields("speed", speed);
        fields("mood", mood);
        fields("orders", orders);
        fields("posts", posts);
    }

    // Keeps the speed as it was when the object came to life, which tells whether the file's
    // fields were set before this call.
    void OnCreate() override { speedAtCreation = speed; }

    float speed = 1;
    // Not declared, so files cannot set it. It stays 0 as long as `OnCreate` has not run.
    float speedAtCreation = 0;
    Mood mood = Mood::Calm;
    Ref<TextAsset> orders;
    std::vector<Post> posts;
};

const Registration<Guard> registration;

// The path starts at the template's root, which has no name here and so takes that of its file.
const std::string tower = R"({
    "type": "Template",
    "components": {"Guard": {"speed": 2, "mood": "Angry", "orders": "Orders",
                             "posts": [{"at": "/Wall/Gate"}]}},
    "children": [{"name": "Wall", "children": [{"name": "Gate", "position": [1, 2]}]}]})";

using Assets = EngineFixture;

TEST_F(Assets, CopyOfATemplateRefersToItsOwnObjects) {
    const auto bundle = OpenBundle("Castle", {{"Tower.json", tower}, {"Orders.txt", "hold"}});
    const Ref<SceneObject> original = bundle->Load<SceneObject>("Tower");
    ASSERT_TRUE(original);
    // A template is not part of the world, and its components are not created: the guard has its
    // speed of 2, but `OnCreate` has not run.
    EXPECT_FALSE(World::Instance().Find("Tower"));
    EXPECT_EQ(original->GetComponent<Guard>()->speedAtCreation, 0);

    const Ref<SceneObject> copy = SceneObject::Instantiate(*original);
    const Ref<Guard> guard = copy->GetComponent("Guard").As<Guard>();
    EXPECT_EQ(copy->Name(), "Tower(Clone)");
    EXPECT_EQ(guard->speedAtCreation, 2);
    EXPECT_EQ(guard->mood, Mood::Angry);
    EXPECT_EQ(guard->orders->Text(), "hold");
    // The reference leads to the copy's own gate, not to the template's.
    EXPECT_EQ(guard->posts.at(0).at, copy->GetNode().Find("Wall/Gate"));
    EXPECT_EQ(guard->posts.at(0).at->Position(), Vector3(1, 2, 0));
}

TEST_F(Assets, TemplateBuildsOnAnotherAndOverridesIt) {
    // Stays open while the keep is loaded, since "Castle:Tower" names an asset of this bundle.
    const auto castle = OpenBundle("Castle", {{"Tower.json", tower}, {"Orders.txt", "hold"}});
    const auto town = OpenBundle("Town", {{"Keep.json", R"({
        "type": "Template", "layer": "Building",
        "children": [{"template": "Castle:Tower", "components": {"Guard": {"speed": 5}},
                      "children": [{"name": "Wall", "active": false}, {"name": "Flag"}]}]})"}});
    const auto keep = SceneObject::Instantiate(*town->Load<SceneObject>("Keep"));
    const auto guards = keep->GetComponentsInTree<Guard>();
    ASSERT_EQ(guards.size(), 1u);
    // Only the speed is replaced; the mood still comes from the tower. The child "Wall" changes
    // the wall that is there already and "Flag" is new, which makes two children.
    EXPECT_EQ(guards[0]->speed, 5);
    EXPECT_EQ(guards[0]->mood, Mood::Angry);
    EXPECT_EQ(guards[0]->GetNode().ChildCount(), 2);
    EXPECT_FALSE(keep->FindChild("Tower/Wall")->IsActive());
    // The tower's file names no layer, so the gate has that of the keep, three levels up.
    EXPECT_EQ(keep->FindChild("Tower/Wall/Gate")->Layer(), Layers::FromName("Building"));
}

TEST_F(Assets, FaultyFileIsReportedWithItsPlaceAndLeavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("children": [{}, {"scale": [1]}])", "children[1].scale: expected 3 numbers"},
        {R"("components": {"Gaurd": {}})", "components.Gaurd: Gaurd is not a component"},
        {R"("components": {"Guard": {"sped": 1}})", "components.Guard.sped: no such field"},
        {R"("components": {"Guard": {"mood": "Sad"}})",
         "components.Guard.mood: expected one of Calm, Angry"},
        {R"("components": {"Guard": {"orders": "None"}})",
         "components.Guard.orders: there is no TextAsset \"None\""},
        {R"("components": {"Guard": {"posts": [{"at": "/x"}]}})",
         "components.Guard.posts[0].at: there is no object"},
        {R"("children": [{"template": "Bad"}])", "children[0].template: there is no SceneObject"},
        {R"("name": })", "parse error at line 1"},
    };
    for (const auto& [body, problem] : cases) {
        // Each body is placed inside an otherwise valid template, so the problem is the only one
        // in the file.
        const std::string text = fmt::format(R"({{"type": "Template", {}}})", body);
        EXPECT_FALSE(OpenBundle("B", {{"Bad.json", text}})->Load("Bad"));
        // Exactly one error for each file, with the path to the faulty value inside it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("B/Bad.json: " + std::string(problem))));
        // Objects made before the fault was met must go too, such as the first child in the first
        // case.
        EXPECT_EQ(World::Instance().ObjectCount(), 0);
    }
}

TEST_F(Assets, BundleOpensOnAWorkerUnlessItIsTruncated) {
    const std::string bytes = MakeZip({{"A.txt", "a"}});
    BundleRequest whole = BundleRequest::FromFile("Whole", WriteFile("whole.ab", bytes));
    ASSERT_TRUE(RunUntil([&] { return whole.IsDone(); }));
    EXPECT_EQ(whole.Take()->Load<TextAsset>("A")->Text(), "a");

    // A zip archive ends with a record of at least 22 bytes that leads to its entries. Without the
    // last 9 bytes it is incomplete.
    const auto cut = WriteFile("cut.ab", bytes.substr(0, bytes.size() - 9));
    // Taken without waiting for `IsDone`: the failure must still be logged by the time this
    // returns.
    EXPECT_FALSE(BundleRequest::FromFile("Cut", cut).Take());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(cut.string())));
}

TEST_F(Assets, UnloadingSparesWhatIsInUse) {
    const std::map<std::string, std::string> files{{"Tower.json", tower}, {"Orders.txt", "hold"}};
    AssetLibrary& library = AssetLibrary::Instance();
    Ref<Bundle> bundle = OpenBundle("Castle", files);
    const auto copy = SceneObject::Instantiate(*bundle->Load<SceneObject>("Tower"));
    // Closes the bundle but spares the assets loaded from it; whether they stay is then decided by
    // their use.
    bundle->Unload(false);
    library.UnloadUnused();
    RunFrames();
    // The three are the copy's tower, wall and gate. The template's own three would make it six.
    EXPECT_EQ(World::Instance().ObjectCount(), 3) << "the template is unused";
    EXPECT_EQ(copy->GetComponent<Guard>()->orders->Text(), "hold");

    copy->Destroy();
    library.UnloadUnused();
    RunFrames();
    // With the copy gone nothing refers to the orders any more, so they are unloaded as well.
    EXPECT_EQ(library.AssetCount(), 0);

    bundle = OpenBundle("Castle", files);
    const Ref<TextAsset> orders = bundle->Load<TextAsset>("Orders");
    // Takes the loaded assets along even while they are referred to, and the reference then turns
    // null.
    bundle->Unload(true);
    EXPECT_FALSE(orders);
}

TEST_F(Assets, SceneReplacesAllButWhatIsKept) {
    // The lines of the list give the scenes their numbers, so scene 0 is "First".
    WriteBuiltin("SceneList.txt", "First\nSecond\n");
    WriteBuiltin("Scenes/First.json",
                 R"({"type": "Scene", "children": [{"name": "Kept"}, {"name": "Old"}]})");
    WriteBuiltin("Scenes/Broken.json", R"({"type": "Scene", "children": [{"scale": [1]}]})");
    WriteBuiltin("Scenes/Second.json", R"({"type": "Scene", "children": [
        {"name": "New", "components": {"Guard": {"posts": [{"at": "/Other"}]}}}, {"name": "Other"}]})");
    SceneLoader& loader = SceneLoader::Instance();
    World& world = World::Instance();
    ASSERT_TRUE(loader.Load(0));
    world.Find("Kept")->KeepAcrossScenes();

    // Held until the end of the test, so that the loader can find "Bad" in an open bundle.
    const auto faulty = OpenBundle("B", {{"Bad.json", R"({"type": "Scene", "name": })"}});
    const std::pair<const char*, const char*> failures[] = {
        {"Nowhere", "the scene \"Nowhere\" cannot be loaded"},
        {"Broken", "Builtin/Scenes/Broken.json: children[0].scale"},
        {"Bad", "B/Bad.json: parse error"}};
    // A scene that is missing, one with a bad value and one that cannot be parsed: after each of
    // them the current scene is still the first.
    for (const auto& [name, problem] : failures) {
        const RoutineHandle load = loader.LoadAcrossFrames(name);
        ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem))) << name;
        EXPECT_EQ(loader.CurrentName(), "First");
    }
    const RoutineHandle load = loader.LoadAcrossFrames("Second");
    // The load has only been started, and the old scene's objects stay until frames have run.
    EXPECT_TRUE(world.Find("Old"));

    ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    EXPECT_EQ(loader.CurrentName(), "Second");
    EXPECT_TRUE(world.Find("Kept"));
    EXPECT_FALSE(world.Find("Old"));
    // "Other" stands after "New" in the file, so a reference may lead to an object that comes
    // later.
    EXPECT_EQ(world.Find("New")->GetComponent<Guard>()->posts.at(0).at->Owner().InstanceId(),
              world.Find("Other")->InstanceId());
}

} // namespace
} // namespace tarnwick
