#pragma once

#include <cstdint>
#include <span>

#include "base/signal.h"
#include "engine/assets/asset.h"

namespace tarnwick {

/// A sound, decoded whole. It is read from a ".wav" or ".ogg" file of one or two channels.
class AudioClip final : public Asset {
public:
    /// The channels' samples come in turn.
    AudioClip(std::span<const std::int16_t> samples, int channels, int sampleRate);
    ~AudioClip() override;

    /// In seconds.
    float Length() const { return length; }

    void DestroyNow() override;

private:
    friend class AudioSource;

    unsigned buffer = 0;
    float length;
    Signal<> destroying; ///< The mixer cannot free a buffer that a voice still holds.
};

} // namespace tarnwick
