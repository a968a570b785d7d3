/*
 * Runs the OpenAL mixer, either on the sound card or on a loopback device that renders to memory.
 * A fixed pool of voices is lent to audio sources through TakeVoice and ReleaseVoice. Once a
 * frame, in the Geometry phase, Update passes control to each source in the roster, which then
 * starts, adjusts or ends its own voice.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/error.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/audio/audio_source.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"

namespace tarnwick {

AudioDevice::AudioDevice() {
    const bool isHeadless = Application::Instance().isHeadless;
    // A headless run skips the card altogether, even where there is one.
    if (isHeadless || !OpenContext(alcOpenDevice(nullptr), nullptr)) {
        if (!isHeadless) Log::Warning("there is no sound card; the game runs silent");
        // RenderMix relies on this format: it hands the mixer a vector of floats with two per
        // frame. The 0 ends the list.
        constexpr int format[] = {ALC_FREQUENCY,
                                  mixRate,
                                  ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  0};
        isInMemory = OpenContext(alcLoopbackOpenDeviceSOFT(nullptr), format);
        if (!isInMemory) throw Error("the sound mixer cannot start");
    }

    voices.resize(voiceCount);
    for (Voice& voice : voices) alGenSources(1, &voice.id);
    frame = FrameLoop::Instance().On(FramePhase::Geometry, [this] { Update(); });
}

AudioDevice::~AudioDevice() {
    // The voices belong to the context, so they go while it is still current, and it must cease to
    // be current before it is destroyed.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

// Takes over the candidate: it is closed here if it gets no context, and otherwise kept for the
// destructor to close.
bool AudioDevice::OpenContext(ALCdevice* candidate, const int* attributes) {
    if (!candidate) return false;
    context = alcCreateContext(candidate, attributes);
    if (!context) {
        alcCloseDevice(candidate);
        return false;
    }
    device = candidate;
    return alcMakeContextCurrent(context);
}

std::vector<float> AudioDevice::RenderMix(double seconds) {
    if (!isInMemory) return {};
    const int frames = RoundToInt(seconds * mixRate);
    // Half a second is 22,050 frames and so 44,100 floats.
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

unsigned AudioDevice::TakeVoice(AudioSource& user) {
    // A free voice ranks as the largest possible number, so it is chosen before a busy one.
    Voice& voice = *std::ranges::max_element(voices, {}, [](const Voice& each) {
        return each.user ? each.user->priority : std::numeric_limits<int>::max();
    });
    // If the greatest number in use is 128, a newcomer with 200 gets nothing, while one with 128
    // or 64 takes that voice over.
    if (voice.user && voice.user->priority < user.priority) return 0;
    // Stop comes back through ReleaseVoice, which clears the voice's user, so the new user must be
    // entered afterwards.
    if (voice.user) voice.user->Stop();
    voice.user = &user;
    return voice.id;
}

void AudioDevice::ReleaseVoice(unsigned id) {
    // OpenAL refuses to change the buffer of a playing source, so the stop comes first. Detaching
    // the buffer lets its clip delete it.
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
    std::ranges::find(voices, id, &Voice::id)->user = nullptr;
}

void AudioDevice::Update() {
    // A source can leave the roster during this walk, since its update calls Stop when the sound
    // has ended.
    sources.ForEach([](AudioSource& source) { source.Update(); });
}

} // namespace tarnwick
