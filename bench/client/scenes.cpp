/*
 * Checks the running sample client in two ways: what a frame costs with thousands of animated,
 * moving sprites against the same sprites standing still, and what is left behind by repeated
 * scene changes. The second takes a reading after a first stretch of changes and another after a
 * longer one, in the same client and the same scene, so only growth past the warm-up shows.
 */
#include <fstream>

#include <GLES3/gl3.h>

#include "base/memory.h"
#include "client/core/global.h"
#include "client/fx/sprites/animation_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/scene/states/fsm.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "harness/bench.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

constexpr int soldierCount = 5000;
constexpr int soldiersPerRow = 100;
constexpr int framesTimed = 30;
constexpr int layer = 31;

/// The sample's soldiers all over the screen, and nothing else.
struct Parade : Bench::Rig<SampleFixture> {
    Parade() : Rig(Bench::Screen()) {
        LogIn();
        bool isLoaded = false;
        LoadManager::Instance().Load("Soldier", [&] { isLoaded = true; });
        // The callback writes to a local of this constructor, and the soldiers need the loaded
        // asset, so frames run here until it has arrived.
        EXPECT_TRUE(RunUntil([&] { return isLoaded; }));
        // The other cameras draw no layer, which leaves the parade's own camera as the only one
        // with something to show.
        for (Camera* other : Camera::All()) other->cullingMask = {0};

        const auto camera = SceneObject::Create("Parade").AddComponent<Camera>();
        camera->isOrthographic = true;
        camera->orthographicSize = 3.6f;
        camera->depth = 100;
        camera->cullingMask = LayerMask::Only(layer);
        camera->GetNode().SetPosition({6.4f, 3.6f, -10});

        for (int i = 0; i < (Bench::IsBrief() ? soldiersPerRow : soldierCount); ++i) Enlist(i);
        RunFrames();
    }

    void Enlist(int number) {
        const auto soldier = AnimationManager::Instance().Create(true);
        soldier->SetLayer(layer);
        soldier->ATransform()->SetLocalScale(Vector3(0.2f));
        // Fills rows of 100 at steps of 0.125: soldier 250 stands in column 50 of row 2, at (6.25,
        // 0.25). All 5,000 reach to (12.375, 6.125).
        soldier->ATransform()->SetLocalPosition(
            Vector3(number % soldiersPerRow, number / soldiersPerRow, 0) * 0.125f);
        soldier->Play("Soldier", ActionType::Walk, 7, true, SimpleAnimation::endless,
                      FrameType::Random, 0);
        AnimationManager::Instance().Add(soldier);
        soldiers.push_back(soldier);
    }

    // Over 30 frames a soldier moves 0.15, little more than one column. After Petrify the list is
    // empty, so this moves nothing.
    void March() {
        for (const auto& soldier : soldiers) {
            Node& node = *soldier->ATransform();
            node.SetLocalPosition(node.LocalPosition() + Axis::right * 0.005f);
        }
    }

    /// Leaves plain sprites where the animations were, which the manager then drops.
    void Petrify() {
        for (const auto& soldier : std::exchange(soldiers, {})) {
            // The copy has to be made before Dispose, while the original is still whole. It is not
            // added to the manager, so it stays as it was copied.
            SceneObject::Instantiate(soldier->ATransform()->Owner());
            soldier->Dispose();
        }
        RunFrames();
    }

    using EngineFixture::RunFrames;

    std::vector<AnimationManager::Animation> soldiers;
};

template <bool isMarching>
void TimeParade(benchmark::State& state) {
    Parade parade;
    if (!isMarching) parade.Petrify();
    for (auto _ : state) {
        parade.March();
        parade.RunFrames();
        // Waits until GL has finished the frame, so that its drawing is counted in this round and
        // not in a later one.
        glFinish();
    }
}

/// Goes out from the castle and back, to each of the other scenes in turn.
struct Tour : Bench::OneDrawingThread, Bench::Rig<SampleFixture> {
    Tour() { LogIn(); }

    // An outing is two changes, there and back, so 20 changes visit each of the five scenes twice.
    // It ends in the castle, so readings taken after it compare like with like.
    void Change(int count) {
        constexpr std::pair<int, const char*> outings[] = {
            {SceneState::Map, "Map"},
            {SceneState::MiniMap, "MiniMap"},
            {SceneState::ServerList, "ServerList"},
            {SceneState::Battle, "Battlemap"},
            {SceneState::AllianceWarMap, "AllianceWar"}};
        for (int outing = 0; outing < count / 2; ++outing) {
            Go(outings[outing % std::size(outings)]);
            Go({SceneState::Castle, "MC_b_d"});
        }
        // What the scripts have dropped lets go of its assets only when it is collected.
        RunLua("collectgarbage() Assets.UnloadUnused()");
        RunFrames(2);
        log.clear();
    }

    void Go(std::pair<int, const char*> stop) {
        Global::Instance().sceneFSM->SetState(stop.first);
        // The next change must not begin before this scene is in place.
        EXPECT_TRUE(AwaitScene(stop.second));
    }
};

double LivingObjects() {
    return Object::LivingCount() + Graphics::GpuObjectCount();
}

double ResidentPages() {
    // Freed memory that the allocator still holds would otherwise count as resident.
    GiveBackFreeMemory();
    double size = 0, resident = 0;
    // The file gives the total size first and the resident size second, both in pages. The unit
    // does not matter, as only the ratio of two readings is used.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

/// After 20 changes, and after 200.
std::pair<double, double> AcrossATour(double (*measure)()) {
    Tour tour;
    // What the first visits load and keep for good belongs in the early reading, not in the
    // growth.
    tour.Change(Bench::IsBrief() ? 2 : 20);
    const double early = measure();
    tour.Change(Bench::IsBrief() ? 2 : 180);
    return {early, measure()};
}

double ObjectsGained() {
    const auto [early, late] = AcrossATour(LivingObjects);
    // A fall counts as much as a rise, since either means that the changes do not balance.
    return std::abs(late - early);
}

double MemoryGained() {
    const auto [early, late] = AcrossATour(ResidentPages);
    // From 50,000 pages to 51,000 is 2 percent; a fall gives a negative figure.
    return (late / early - 1) * 100;
}

const Bench::Entry marching = Bench::Comparison{"scenes/5,000 marching sprites", TimeParade<true>,
                                                TimeParade<false>, 1.5, framesTimed};
const Bench::Entry objects =
    Bench::Figure{"scenes/objects after 200 changes", ObjectsGained, "more", 0};
const Bench::Entry memory =
    Bench::Figure{"scenes/memory after 200 changes", MemoryGained, "% more", 2, false};

} // namespace

} // namespace tarnwick
