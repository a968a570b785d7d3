#pragma once

#include <functional>
#include <string>

namespace tarnwick {

/// The loads that lead from the first frame to the game. Each step begins in the callback of the
/// load before it; the chain has no time-out of its own.
class StartUpChain {
public:
    /// The first run of an installation opens with the cut scene, for whose end the chain waits.
    void Begin();

    /// The cut scene has ended or been skipped. Only the first call does anything.
    void BackFromCGScene();

    /// From here on the chain runs again when the scripts restart the game.
    void InitLoad();

    std::string sVersion; ///< The text of the package's version file.

private:
    using Step = void (StartUpChain::*)();

    void LoadGameConfig();
    void LoadGameConfigCallback();
    void InitComponent();
    void InitGameLogin();
    void AskForLogin();
    void LoadStreamingVersion();
    void InitVersion();
    void LoadResource();
    void LoadUpdate();
    void LoadResGroup();
    void LoadResGroupCallback();
    void LoadManifest();
    void LoadInitRes();
    void LoadNeedRes();
    void StartGame();

    void LoadPackagedText(const std::string& id, Step next);

    /// A step that throws ends the program: nothing else would ever take the chain up again.
    std::function<void()> Then(Step step);

    bool enterCG = false; ///< The cut scene is playing.
    bool waitCGBackLoadResourceGroup = false;
    bool waitCGBackOrixLogin = false;
};

} // namespace tarnwick
