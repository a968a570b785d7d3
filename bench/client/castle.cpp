#include <ctime>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "base/error.h"
#include "base/files.h"
#include "base/memory.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "client/net/session/wait_manager.h"
#include "client/resources/loading/http_manager.h"
#include "client/resources/loading/load_manager.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/idle_trim.h"
#include "engine/scene/scene_loader.h"
#include "harness/bench.h"
#include "pack/process.h"
#include "sample_protocol/game.pb.h"
#include "support/base/allocations.h"
#include "support/base/build_paths.h"
#include "support/client/sample_fixture.h"
#include "transport/packet.h"

extern char** environ;

namespace tarnwick {

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int framesMeasured = 120;

/// The sample's castle on a screen of a phone's size, once its first frames have settled.
struct IdleCastle : Bench::Rig<SampleFixture> {
    IdleCastle() : Rig(Bench::Screen()) {
        LogIn();
        RunFrames(60);
    }

    using EngineFixture::RunFrames;
};

double AllocationsInAFrame() {
    IdleCastle castle;
    return CountAllocations([&] { castle.RunFrames(framesMeasured); }) /
           static_cast<double>(framesMeasured);
}

/// In milliseconds, the time that this thread has run: what other work on the machine takes of the
/// processor does not count.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// What `counter` counts over the part of each frame before the cameras draw, added up over the
/// frames measured: input, updates, scripts, animation and geometry, all of it on the main thread.
/// The drawing itself is mostly the software GL driver's here.
template <class Counter>
double CountBeforeDrawing(Counter counter) {
    IdleCastle castle;
    decltype(counter()) start{}, total{};
    const Subscription mark =
        FrameLoop::Instance().On(FramePhase::Geometry, [&] { total += counter() - start; });
    for (int frame = 0; frame < framesMeasured; ++frame) {
        start = counter();
        castle.RunFrames(1);
    }
    return static_cast<double>(total);
}

double MillisecondsBeforeDrawing() {
    return CountBeforeDrawing(ThreadMilliseconds) / framesMeasured;
}

/// This thread's voluntary context switches so far: each is a wait for a lock, a read or a sleep.
long VoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

/// The same part of the frame, by how often it let go of the processor: its time above counts only
/// what it ran, which would hide a frame that waits.
double SwitchesBeforeDrawing() {
    return CountBeforeDrawing(VoluntarySwitches);
}

/// A second start, on what the first stored, against the frames in which the load queue had work.
/// A frame in which the client only awaits a server counts on neither side: how many of those there
/// are is the server's time and the machine's, not the start's.
double FramesToTheCastleOverTheQueuesFrames() {
    struct WarmStart : Bench::Rig<SampleFixture> {
        double Ratio() {
            LogIn();
            Restart();
            Boot();
            int frames = 0, queueFrames = 0;
            EXPECT_TRUE(RunUntil([&] {
                const bool isLoading = LoadManager::Instance().HasWork();
                frames += isLoading || !IsAwaitingAServer();
                queueFrames += isLoading;
                return SceneLoader::Instance().CurrentName() == "MC_b_d";
            }));
            return static_cast<double>(frames) / queueFrames;
        }

        static bool IsAwaitingAServer() {
            return HttpManager::Instance().IsBusy() || WaitManager::Instance().IsWaiting();
        }
    };
    return WarmStart().Ratio();
}

/// What the real program holds in the idle castle, and a bare window with a context: both are
/// started afresh, so that nothing of this process counts.
struct Resident : Bench::Rig<SampleFixture> {
    ~Resident() override {
        if (client == 0) return;
        kill(client, SIGTERM);
        waitpid(client, nullptr, 0);
    }

    /// Starts the program, and measures it once its castle is in place.
    double Castle() {
        WriteFile("player/preferences.json", R"({"enterCG": 1})"); // No cut scene to wait for.
        const EngineOptions screen = Bench::Screen();
        client = Spawn({BuildPaths::Program("tarnwick").string(), "--package",
                        options.packageFolder.string(), "--data", (folder / "player").string(),
                        "--headless", "--size", fmt::format("{}x{}", screen.width, screen.height)},
                       log);
        // The castle is in place a moment after the scripts have logged in.
        AwaitLog("log in",
                 [](std::string_view text) { return text.find("Logged in as") != text.npos; });
        std::this_thread::sleep_for(3s);
        return Mebibytes("VmRSS", client);
    }

    /// On the same screen.
    static double BareWindow() {
        std::vector<std::string> command = {"/proc/self/exe", "--bare-window"};
        if (Bench::IsBrief()) command.emplace_back("--brief");
        return std::stod(RunProgram(command));
    }

private:
    void AwaitLog(std::string_view what, const std::function<bool(std::string_view)>& isDone) {
        for (const auto end = Steady::now() + 60s; !isDone(ReadWholeFile(log));) {
            if (Steady::now() > end) throw Error("the client did not {}: {}", what, log.string());
            std::this_thread::sleep_for(5ms);
        }
    }

    /// Leaves the program running, with its standard error in `log`.
    static pid_t Spawn(const std::vector<std::string>& arguments,
                       const std::filesystem::path& log) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT, 0644);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t child = 0;
        const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure) throw Error("cannot start {}: {}", arguments[0], std::strerror(failure));
        return child;
    }

    const std::filesystem::path log = folder / "client.log";
    pid_t client = 0;
};

double ResidentAboveABareWindow() {
    Resident resident;
    return resident.Castle() - resident.BareWindow();
}

/// The castle before and after collections of gold, drawn on this thread so that the driver's own
/// threads hold nothing. Each collection reaches the client once the flights of the one before
/// have started, so that each starts its flights in a frame of its own.
struct RewardFlights : Bench::OneDrawingThread, Bench::Rig<SampleFixture> {
    RewardFlights() : Rig(Bench::Screen()) {
        LogIn();
        RunFrames(60);
    }

    double GrowthAfter(int collections) {
        GiveBackFreeMemory();
        const double castle = Mebibytes("VmRSS");
        const ResourceHarvestManager& harvest = ResourceHarvestManager::Instance();
        sample::CollectResponse collected;
        collected.set_gained(gainedEach);
        for (int collection = 0; collection < collections; ++collection) {
            const std::size_t flying = harvest.IconCount();
            collected.set_gold(collected.gold() + gainedEach);
            server.Game().Push({0, sample::COLLECT, Packet::Serialize(collected)});
            if (!RunUntil([&] { return harvest.IconCount() > flying; })) {
                throw Error("collection {} started no flights", collection + 1);
            }
            RunFrames(1);
        }
        // The last coin and tip are back in their pools, and what their frames took has been
        // given back at the frame loop's idle point.
        if (!RunUntil([&] { return harvest.IsStill() && !IdleTrim::Instance().IsPending(); },
                      frameTime)) {
            throw Error("the flights did not end: {} coins still fly", harvest.IconCount());
        }
        return Mebibytes("VmRSS") - castle;
    }

    /// A store of 100 gold sends ten coins for 50.
    static constexpr int gainedEach = 50;
};

double ResidentAfterRewardFlights() {
    return RewardFlights().GrowthAfter(Bench::IsBrief() ? 5 : 100);
}

const Bench::Entry allocations =
    Bench::Figure{"castle/idle allocations in a frame", AllocationsInAFrame, "allocations", 0};
const Bench::Entry beforeDrawing =
    Bench::Figure{"castle/idle frame before drawing", MillisecondsBeforeDrawing, "ms", 1, false};
const Bench::Entry waitsBeforeDrawing = Bench::Figure{
    fmt::format("castle/idle frame before drawing, waits in {} frames", framesMeasured),
    SwitchesBeforeDrawing, "switches", 0};
const Bench::Entry warmStart = Bench::Figure{"castle/warm start, frames over the queue's",
                                             FramesToTheCastleOverTheQueuesFrames, "x", 1.25};
const Bench::Entry resident = Bench::Figure{"castle/resident memory above a bare window",
                                            ResidentAboveABareWindow, "MiB", 80, false};
const Bench::Entry flights = Bench::Figure{"castle/resident memory after 100 reward flights",
                                           ResidentAfterRewardFlights, "MiB more", 8, false};

} // namespace

} // namespace tarnwick
