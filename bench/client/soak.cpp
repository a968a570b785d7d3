#include <fstream>

#include "base/memory.h"
#include "client/core/boot/game.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/render/graphics.h"
#include "harness/bench.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

/// What a long session must give back: a count of each, and the resident pages.
struct Holdings {
    double threads = 0;
    double descriptors = 0;
    double objects = 0;
    double pages = 0;
};

double CountEntries(const char* folder) {
    return static_cast<double>(std::distance(fs::directory_iterator(folder), {}));
}

Holdings Count() {
    GiveBackFreeMemory();
    Holdings holdings{
        .threads = CountEntries("/proc/self/task"),
        .descriptors = CountEntries("/proc/self/fd"),
        .objects = static_cast<double>(Object::LivingCount() + Graphics::GpuObjectCount())};
    double size = 0;
    std::ifstream("/proc/self/statm") >> size >> holdings.pages;
    return holdings;
}

/// The sample played hard: scene changes through the scripts, dropped connections and hot-fix
/// reloads, each back to the castle.
struct Soak : Bench::OneDrawingThread, Bench::Rig<SampleFixture> {
    Soak() {
        LogIn();
        // As after a developer's login, where a hot fix may be taken without a restart.
        Message::Instance().Add(MsgCMD::ReloadHotFix, Game::Instance());
    }

    void Play(int changes, int drops, int reloads) {
        constexpr int outings[] = {3, 4, 5, 6, 7};
        for (int change = 0; change < changes / 2; ++change) {
            Go(outings[change % std::size(outings)]);
            Go(2);
        }
        for (int drop = 0; drop < drops; ++drop) {
            Drop();
            ReturnToTheCastle();
        }
        // A hot fix is taken on the login screen.
        for (int reload = 0; reload < reloads; ++reload) {
            Drop();
            Message::Instance().Send(MsgCMD::ReloadHotFix);
            EXPECT_FALSE(LuaManager::Instance().IsLuaSystemOpen());
            ReturnToTheCastle();
        }
        // What the scripts have dropped lets go of its assets only when it is collected.
        RunLua("collectgarbage() Assets.UnloadUnused()");
        RunFrames(2);
        log.clear();
        TakeErrors();
    }

    void Go(int state) {
        RunLua(fmt::format("SceneManager.Go({})", state));
        RunFrames();
        EXPECT_TRUE(
            RunUntil([] { return !UIManager::Instance().IsShow("ChangeSceneView"); }, 0.05));
    }

    void Drop() {
        server.Game().DropConnections();
        EXPECT_TRUE(AwaitScene("Login"));
    }

    /// A session between scenes holds one game connection, whose other end is the server's, in this
    /// same process. The server gives back the end of a closed one only once its thread has seen
    /// the close, which a busy machine may put off past the castle's return.
    Holdings CountSettled() {
        EXPECT_TRUE(RunUntil([&] { return server.Game().CountOpenConnections() == 1; }));
        return Count();
    }

    void ReturnToTheCastle() {
        EXPECT_TRUE(RunUntil([] { return LuaManager::Instance().IsLuaSystemOpen(); }, 0.01));
        EXPECT_TRUE(AwaitScene("MC_b_d"));
        EXPECT_TRUE(RunUntil([] { return !UIManager::Instance().IsShow("LoadingView"); }, 0.01));
        RunFrames(2);
    }
};

/// After a warm-up of a tenth of the session, and after the whole.
const std::pair<Holdings, Holdings>& Session() {
    static const std::pair<Holdings, Holdings> session = [] {
        const bool isBrief = Bench::IsBrief();
        Soak soak;
        soak.Play(isBrief ? 2 : 20, isBrief ? 1 : 5, isBrief ? 1 : 5);
        const Holdings early = soak.CountSettled();
        soak.Play(isBrief ? 2 : 180, isBrief ? 1 : 45, isBrief ? 1 : 45);
        return std::pair(early, soak.CountSettled());
    }();
    return session;
}

template <double Holdings::*held>
double Gained() {
    const auto& [early, late] = Session();
    return late.*held - early.*held;
}

double MemoryGained() {
    const auto& [early, late] = Session();
    return (late.pages / early.pages - 1) * 100;
}

const Bench::Entry threads =
    Bench::Figure{"soak/threads after the session", Gained<&Holdings::threads>, "more", 0};
const Bench::Entry descriptors =
    Bench::Figure{"soak/descriptors after the session", Gained<&Holdings::descriptors>, "more", 0};
const Bench::Entry objects = Bench::Figure{"soak/objects and GL resources after the session",
                                           Gained<&Holdings::objects>, "more", 0};
const Bench::Entry memory =
    Bench::Figure{"soak/memory after the session", MemoryGained, "% more", 2, false};

} // namespace

} // namespace tarnwick
