/*
 * Turns the command line into options, starts the engine with them, loads scene 0 and runs until
 * the loop ends. Signals take a detour: the handler only sets a flag, which a subscription in the
 * input phase of the frame loop turns into a request to quit, so the run ends by the normal path.
 * Faults in the arguments and standard exceptions from the run are logged and give the exit status
 * of a failure.
 */
#include <atomic>
#include <csignal>

#include <CLI/CLI.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loader.h"

namespace tarnwick {

namespace {

struct Options {
    EngineOptions engine;
    std::optional<double> seconds;
    std::filesystem::path screenshot;
};

// Atomic because a signal may arrive at any moment and on any thread; a handler may touch little
// more than such a lock-free flag.
std::atomic<bool> isAskedToQuit = false;

void HandleSignals() {
    // A peer that hangs up must fail the write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isAskedToQuit = true; });
}

// Text without an x has one side, which is both front and back: "1280" would pass as 1280 by 1280
// but for the count. "1280x720x2" has three and is refused too. The options change only after all
// checks have passed.
void ReadSize(std::string_view text, EngineOptions& options) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const std::optional<int> width = ParseNumber<int>(sides.front());
    const std::optional<int> height = ParseNumber<int>(sides.back());
    if (sides.size() != 2 || !width || !height) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    options.width = *width;
    options.height = *height;
}

void Describe(CLI::App& app, Options& options) {
    EngineOptions& engine = options.engine;
    app.add_option("--package", engine.packageFolder, "What the game was installed with")
        ->type_name("DIR")
        ->required();
    app.add_option("--data", engine.dataFolder, "What the game keeps between runs")
        ->type_name("DIR")
        ->required();
    app.add_flag("--headless", engine.isHeadless, "Draw off screen, with no display or sound card");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, engine); },
           "1280x720 unless given")
        ->type_name("WxH");
    app.add_option("--run-for", options.seconds, "Quit after this long")
        ->type_name("SECONDS")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // CLI11 takes an empty string from a validator as consent and any other as the
                // reason to refuse. A NaN fails the comparison and is refused like a negative
                // number.
                const std::optional<double> seconds = ParseNumber<double>(text);
                return seconds && *seconds >= 0 ? "" : "expected a number of seconds, 0 or more";
            },
            ""));
    app.add_option("--screenshot", options.screenshot, "Write the last frame as PNG")
        ->type_name("FILE");
}

/// A package is what `tarnwick-pack CONTENT OUT` writes as OUT/package. The folders beside it, OUT
/// itself and the content that it was packed from, are the ones most often given instead.
void CheckPackage(const std::filesystem::path& folder) {
    const char* problem = !is_directory(folder)                                ? "does not exist"
                          : !is_regular_file(folder / "Builtin/SceneList.txt") ? "is no package"
                                                                               : nullptr;
    if (!problem) return;
    throw Error("--package \"{}\" {}: a package is the folder \"package\" of tarnwick-pack's "
                "output, OUT/package after tarnwick-pack CONTENT OUT",
                folder.string(), problem);
}

int Play(const Options& options) {
    // Comes before the engine starts, so that a wrong folder ends in the message that names the
    // right one.
    CheckPackage(options.engine.packageFolder);
    Engine engine(options.engine);
    // Held in a local, it lasts for the whole run. Being declared after the engine, it is
    // destroyed before it.
    const Subscription watch = FrameLoop::Instance().On(FramePhase::Input, [] {
        if (isAskedToQuit) Application::Instance().Quit();
    });
    if (!SceneLoader::Instance().Load(0)) return EXIT_FAILURE;

    const int status = engine.Run(options.seconds);
    if (!options.screenshot.empty()) {
        WriteWholeFile(options.screenshot, Graphics::ReadScreen().EncodePng());
    }
    return status;
}

} // namespace

} // namespace tarnwick

int main(int argc, char** argv) try {
    using namespace tarnwick;
    HandleSignals();

    CLI::App app("The Tarnwick client.");
    // Must come before Describe, as options copy the defaults when they are added. With --run-for
    // 5 --run-for 9 the 9 counts.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    Options options;
    Describe(app, options);
    const auto refuse = [](const CLI::ParseError& fault) {
        Log::Error("{} (tarnwick --help lists the options)", fault.what());
        return EXIT_FAILURE;
    };
    // Help and a missing option are kinds of ParseError too, so their handlers stand before the
    // general one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::RequiredError& missing) {
        // A misspelt option leaves the one that it was meant to be missing: the spelling is the
        // fault to name.
        const std::vector<std::string> unknown = app.remaining();
        if (!unknown.empty()) return refuse(CLI::ExtrasError(unknown));
        return refuse(missing);
    } catch (const CLI::ParseError& fault) {
        return refuse(fault);
    }
    return Play(options);
} catch (const std::exception& failure) {
    tarnwick::Log::Error(failure.what());
    return EXIT_FAILURE;
}
