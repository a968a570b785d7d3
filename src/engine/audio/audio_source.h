#pragma once

#include "base/signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Plays one clip at a time. Changes to the public fields are heard from the end of the frame on.
/// Deactivating it stops the sound, unless that is paused.
class AudioSource final : public Component {
public:
    /// From the start, after `delay` seconds of real time.
    void Play(float delay = 0);
    void Stop();

    /// Also holds a delay that is still running.
    void Pause();
    void Resume();

    /// Waiting out its delay or sounding.
    bool IsPlaying() const { return seat.IsTaken() && !isPaused; }

    void Declare(Fields& fields) override;

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0; ///< From 0, the same everywhere, to 1, coming from its node.
    int priority = 128;     ///< When voices run out, the greatest number is silenced first.

private:
    friend class AudioDevice;

    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    void Update();
    void StartVoice();
    void UpdateVoice();

    unsigned voice = 0;
    bool isPaused = false;
    double startTime = 0;
    double pauseTime = 0;
    Subscription clipWatch;
    Roster<AudioSource>::Seat seat;
};

} // namespace tarnwick
