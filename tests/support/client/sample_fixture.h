#pragma once

#include "devserver/dev_server.h"
#include "support/binding/script_fixture.h"

namespace tarnwick {

/// The whole client on a copy of the packed sample, against a development server of the test's own.
class SampleFixture : public EngineFixture, public ScriptChecks {
protected:
    /// Nothing runs until `Boot`, so a test may first change the package or the server. It is
    /// not the installation's first run, so there is no cut scene.
    explicit SampleFixture(EngineOptions options = {.width = 320, .height = 180});
    ~SampleFixture() override;

    LuaRuntime& Lua() override;

    /// Loads the boot scene, as the program does.
    void Boot();

    /// Boots, and runs until the start-up chain has finished.
    void Start();

    /// Starts, and runs until the scripts have logged in, no request is waiting and the castle is
    /// shown.
    void LogIn();

    /// Runs until that scene is there and the curtain has gone.
    [[nodiscard]] bool AwaitScene(std::string_view name);

    /// Replaces `from` in a text file of the package.
    void EditPackage(const std::string& fileName, std::string_view from, std::string_view to);

    std::filesystem::path cdnFolder; ///< A copy too.
    DevServer server;
};

} // namespace tarnwick
