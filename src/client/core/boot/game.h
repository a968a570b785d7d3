#pragma once

#include "base/signal.h"
#include "client/core/boot/start_up_chain.h"
#include "client/core/message.h"
#include "engine/loop/routine.h"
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

    /// Only waits: the login flow pauses on it between two tries.
    Routine NextFrameLogin(float time);

    // Each step of a login that takes too long marks itself. Nothing reports them anywhere yet.
    void ReportSdkOverTime() { isSdkOverTime = true; }
    void ReportLoginOverTime() { isLoginOverTime = true; }
    void ReportConnectOverTime() { isGameServerOverTime = true; }
    void ReportEnterGameOverTime() { isEnterGameOverTime = true; }
    void CheckTimeOver() {}

    /// The SDK's login lines as one text, once it has logged in at least three times; else "".
    std::string CheckSdkDoubleLogin() const;

    bool isSdkOverTime = false;
    bool isLoginOverTime = false;
    bool isGameServerOverTime = false;
    bool isEnterGameOverTime = false;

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
