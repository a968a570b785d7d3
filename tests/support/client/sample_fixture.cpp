/*
 * Copies the sample into the test's own folder, starts a server on the copied CDN files and points
 * the package's settings at that server. Control then climbs in stages: `Boot` loads scene 0,
 * `Start` boots and waits for the global finish flag, and `LogIn` starts and waits for the player
 * and the first scene. The waits go through `RunUntil`, so they fail at its time limit instead of
 * hanging.
 */
#include "support/client/sample_fixture.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/net/client.h"
#include "client/net/session/wait_manager.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_loader.h"
#include "support/base/build_paths.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

// Returns the target so that the copy can be made while `cdnFolder` is initialised. That member is
// declared before `server`, so the files are there when the server is built on them.
fs::path CopySample(const char* part, const fs::path& target) {
    fs::copy(BuildPaths::Sample() / part, target, fs::copy_options::recursive);
    return target;
}

} // namespace

SampleFixture::SampleFixture(EngineOptions engineOptions)
    : EngineFixture(std::move(engineOptions)),
      cdnFolder(CopySample("cdn", folder / "cdn")),
      server({cdnFolder}) {
    CopySample("package", options.packageFolder);
    for (const char* file : {"GameConfig.txt", "Version.txt", "BuildSettings.json"}) {
        EditPackage(file, "http://127.0.0.1:8780/", server.Http().Url());
    }
    // The quotes are part of the search, so only a complete value is replaced and "19000" would
    // stay.
    EditPackage("GameConfig.txt", R"("9000")", fmt::format(R"("{}")", server.Game().Port()));
    Preferences::Instance().SetInt("enterCG", 1);
}

SampleFixture::~SampleFixture() {
    // The server ends before the engine does, which the client would report as a drop.
    Client::Instance().Close();
}

LuaRuntime& SampleFixture::Lua() {
    return LuaManager::Instance().Lua();
}

void SampleFixture::Boot() {
    ASSERT_TRUE(SceneLoader::Instance().Load(0));
}

void SampleFixture::Start() {
    Boot();
    ASSERT_TRUE(RunUntil([] { return Global::Instance().isFinish; }));
}

void SampleFixture::LogIn() {
    Start();
    ASSERT_TRUE(RunUntil([] {
        return DatabaseManager::Instance().Player().HasLogIn() &&
               !WaitManager::Instance().IsWaiting();
    }));
    ASSERT_TRUE(AwaitScene("MC_b_d"));
    RunFrames(2);
}

bool SampleFixture::AwaitScene(std::string_view name) {
    // The default step of `RunUntil` is 0, so its frames do not move the game's clock. With the
    // curtain shown, 20 checks make one second.
    return RunUntil([&] {
        // Only the curtain needs time. Otherwise a slow machine would run into time-outs.
        if (UIManager::Instance().IsShow(WindowName::ChangeSceneView))
            Clock::Instance().Advance(0.05);
        return SceneLoader::Instance().CurrentName() == name &&
               !ChangeSceneManager::Instance()->isChange;
    });
}

void SampleFixture::EditPackage(const std::string& fileName, std::string_view from,
                                std::string_view to) {
    const fs::path file = options.packageFolder / fileName;
    WriteWholeFile(file, ReplaceAll(ReadWholeFile(file), from, to));
}

} // namespace tarnwick
