#pragma once

#include <vector>

#include "base/signal.h"
#include "base/single.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace tarnwick {

class AudioSource;

/// The sound card and its voices. With no card, or in a headless run, the mix is made in memory
/// and only on request, so the client behaves the same and is silent.
///
/// Sounds are heard from the main camera.
class AudioDevice : public Single<AudioDevice> {
public:
    static constexpr int mixRate = 44'100;
    static constexpr int voiceCount = 32;

    AudioDevice();
    ~AudioDevice();

    /// The next `seconds` of the mix, as left and right samples in turn. Empty while a card plays
    /// it.
    std::vector<float> RenderMix(double seconds);

private:
    friend class AudioSource;

    struct Voice {
        unsigned id = 0;
        AudioSource* user = nullptr;
    };

    bool OpenContext(ALCdevice_struct* candidate, const int* attributes);

    /// When all voices are busy, the source with the greatest priority number loses its own, unless
    /// that number is less than the newcomer's. 0 for no voice.
    unsigned TakeVoice(AudioSource& user);
    void ReleaseVoice(unsigned id);
    void Update();

    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    bool isInMemory = false;
    std::vector<Voice> voices;
    Roster<AudioSource> sources; ///< Those that are waiting, sounding or paused.
    Subscription frame;
};

} // namespace tarnwick
