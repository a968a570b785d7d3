#pragma once

#include "base/clock.h"
#include "client/core/global.h"
#include "client/net/client.h"
#include "client/net/session/connect_server_manager.h"
#include "client/net/session/wait_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/client/sample_fixture.h"
#include "support/widgets/gestures.h"

namespace tarnwick {

/// The sample, with the means to play the server's part and to let time pass.
class NetFixture : public SampleFixture {
protected:
    /// In one step, followed by frames in which the clock stands still.
    void Pass(double seconds, int frames = 1) {
        Clock::Instance().Advance(seconds);
        ASSERT_TRUE(RunUntil([&] { return frames-- == 0; }));
    }

    /// Until the server has had `count` requests of that id.
    void AwaitRequests(int id, std::size_t count, double step = 0) {
        ASSERT_TRUE(RunUntil([&] { return game.Requests(id).size() >= count; }, step)) << id;
    }

    void AwaitReplies() {
        ASSERT_TRUE(RunUntil([] { return !WaitManager::Instance().IsWaiting(); }));
    }

    /// Of a shown view, by its path there.
    Ref<SceneObject> Find(const std::string& view, const std::string& path) {
        return World::Instance().Find(view)->FindChild(path);
    }

    void Click(const std::string& view, const std::string& path) {
        Pass(0);
        Gestures::ClickAt(Gestures::ScreenPointOf(*Find(view, path)));
        Pass(0, 2);
    }

    static UIManager& Views() { return UIManager::Instance(); }

    FrameServer& game = server.Game();
    ConnectServerManager& session = ConnectServerManager::Instance();
};

} // namespace tarnwick
