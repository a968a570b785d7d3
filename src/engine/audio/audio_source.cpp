/*
 * Plays a clip through a voice borrowed from the audio device. Play takes a seat in the device's
 * roster, and the device then calls Update each frame to wait out the delay, follow changed
 * settings and notice the end. A seat without a voice means waiting, a seat with one means
 * started, and isPaused can hold either. Stop clears all three and is the common way out, also
 * when the clip is destroyed or the voice is taken away.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include "base/clock.h"
#include "engine/audio/audio_device.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

const Registration<AudioSource> registration;

/// Where `position` is for the listener, in the mixer's space, whose z points backward.
Vector3 HeardAt(Vector3 position) {
    if (const Ref<SceneObject> camera = World::Instance().FindWithTag("MainCamera")) {
        const Node& listener = camera->GetNode();
        // The conjugate of a unit quaternion is its inverse, so this turns an offset in the world
        // into the camera's own axes. Without a camera the world position is used as it is.
        position = glm::conjugate(listener.Rotation()) * (position - listener.Position());
    }
    // A point 5 ahead, (0, 0, 5), becomes (0, 0, -5), since OpenAL's default listener faces along
    // negative z.
    return {position.x, position.y, -position.z};
}

} // namespace

void AudioSource::Play(float delay) {
    // Comes before the check, so a call on a component that is not running still ends the earlier
    // sound.
    Stop();
    if (!IsRunning()) return;
    startTime = Clock::Instance().RealTime() + delay;
    AudioDevice::Instance().sources.Join(*this, seat);
    if (delay <= 0) StartVoice();
}

void AudioSource::Stop() {
    // The voice is cleared as it is handed back, so a repeated Stop does not release it twice.
    if (voice) AudioDevice::Instance().ReleaseVoice(std::exchange(voice, 0));
    isPaused = false;
    clipWatch = {};
    seat.Leave();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    isPaused = true;
    pauseTime = Clock::Instance().RealTime();
    if (voice) alSourcePause(voice);
}

void AudioSource::Resume() {
    if (!std::exchange(isPaused, false)) return;
    // Shifts the start by the length of the pause. With a start at 10, a pause at 8 and a resume
    // at 20, it moves to 22, which leaves the same 2 seconds to wait.
    startTime += Clock::Instance().RealTime() - pauseTime;
    if (!voice) return;
    // Playing a voice that ran out just before the pause would start it over.
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(voice);
}

void AudioSource::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("spatialBlend", spatialBlend);
    fields("priority", priority);
}

void AudioSource::OnDisable() {
    // A paused source keeps its seat and its voice, so Resume can carry on from the same place.
    if (!isPaused) Stop();
}

void AudioSource::Update() {
    if (isPaused) return;
    if (!voice) {
        if (Clock::Instance().RealTime() >= startTime) StartVoice();
        return;
    }
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // The mixer reports a voice as stopped once its clip has run out; a looping voice does not get
    // there by itself.
    state == AL_STOPPED ? Stop() : UpdateVoice();
}

void AudioSource::StartVoice() {
    if (clip) voice = AudioDevice::Instance().TakeVoice(*this);
    // With no clip or no voice to be had, the sound is dropped and the seat given up; it is not
    // tried again later.
    if (!voice) return Stop();

    clipWatch = clip->destroying.Connect([this] { Stop(); });
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip->buffer));
    // Settings go in before the voice starts, so that its first samples already have the right
    // place and volume.
    UpdateVoice();
    alSourcePlay(voice);
}

void AudioSource::UpdateVoice() {
    // The listener stays at the mixer's origin, where a sound has neither direction nor distance.
    const float blend = Clamp01(spatialBlend);
    // The blend draws the place toward the origin: a sound heard at (4, 0, -2) with a blend of 0.5
    // is put at (2, 0, -1). At 0 the search for a camera is skipped.
    const Vector3 place = blend > 0 ? HeardAt(GetNode().Position()) * blend : Vector3{};
    alSource3f(voice, AL_POSITION, place.x, place.y, place.z);
    alSourcef(voice, AL_GAIN, Clamp01(volume));
    // OpenAL does not accept a negative pitch, so one is raised to 0.
    alSourcef(voice, AL_PITCH, std::max(pitch, 0.0f));
    alSourcei(voice, AL_LOOPING, loop);
}

} // namespace tarnwick
