#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Atlas;

/// Steps its object's sprite through those of its atlas whose names begin alike, in real time.
/// Shorter names come first, so "coin_9" is followed by "coin_10".
class AtlasAnimation final : public Component {
public:
    const std::string& NamePrefix() const { return namePrefix; }
    void SetNamePrefix(std::string value);

    bool IsPlaying() const { return isPlaying; }
    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }

    /// Plays from the first frame.
    void ResetToBeginning();

    void Declare(Fields& fields) override;

    int framesPerSecond = 30;
    bool loops = true;

private:
    void OnUpdate() override;
    void ShowFrame();
    void ListFrames();

    std::string namePrefix;
    bool isPlaying = true;
    float position = 0; ///< In frames.
    Ref<Atlas> listedAtlas;
    std::vector<std::string> frames;
};

} // namespace tarnwick
