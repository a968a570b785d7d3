#pragma once

#include "base/signal.h"
#include "client/core/boot/start_up_chain.h"
#include "client/core/message.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Label;

/// The boot object's behaviour: it sets the client up, starts the chain of loads, and from then on
/// drives every manager once a frame. Its object outlives every scene.
class Game final : public Component, public IMessage {
public:
    /// Throws before the boot scene has made it.
    static Game& Instance();

    void RecvMsg(int cmd, const Args& data) override;
    void Declare(Fields& fields) override;

    StartUpChain startUp;

    Ref<Label> fontLabel; ///< Its font becomes `Global::font`.

    // These apply the notch offset on any screen.
    bool testLeftNotch = false;
    bool testRightNotch = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetUp();
    void SetUpLogin();
    void KeepMainObjects();
    void SetUpScreen();
    void SetUpNotch();
    void InitManagers();
    void OnPause();
    void OnResume();
    void OnQuit();

    Subscription pauseWatch;
    Subscription quitWatch;
};

} // namespace tarnwick
