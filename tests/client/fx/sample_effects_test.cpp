#include "base/files.h"
#include "base/image.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "engine/render/graphics.h"
#include "support/client/sample_fixture.h"
#include "support/client/shown_views.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

namespace {

struct SampleEffects : SampleFixture {
    SampleEffects() : SampleFixture({.width = 1280, .height = 720}) {}

    /// Kept beside the test's files, for a person to look at.
    void Capture(const std::string& name) {
        WriteWholeFile(folder / (name + ".png"), Graphics::ReadScreen().EncodePng());
        if (const char* keep = std::getenv("TARNWICK_KEEP_CAPTURES")) {
            WriteWholeFile(std::filesystem::path(keep) / (name + ".png"),
                           Graphics::ReadScreen().EncodePng());
        }
    }
};

TEST_F(SampleEffects, CollectedGoldFliesFromTheBuildingToItsCounter) {
    LogIn();
    ClickInView("MainView/Screens/MenuCollect");
    ASSERT_TRUE(RunUntil([] { return ResourceHarvestManager::Instance().IconCount() > 0; }));
    // 50 gold of a store of 100: trunc(sqrt(225 / 2)) coins.
    EXPECT_EQ(ResourceHarvestManager::Instance().IconCount(), 10u);
    RunFor(0.8);
    Capture("collect");
    RunFor(3);
    EXPECT_EQ(ResourceHarvestManager::Instance().IconCount(), 0u);
}

} // namespace

} // namespace tarnwick
