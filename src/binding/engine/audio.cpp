/*
 * Binds decoded clips and the sources that play them. A script puts a clip in a source's `clip`
 * field, adjusts the plain fields beside it and then drives the source through its methods.
 */
#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/audio/audio_source.h"

namespace tarnwick {

void BindAudio(Binder& binder) {
    // Its length has a getter alone, so scripts can measure a clip but not alter it.
    binder.Class<AudioClip, Asset>("AudioClip")
        .Doc("Decoded sound that an `AudioSource` plays.")
        .Property<&AudioClip::Length>("length", "in seconds");
    // `Play` goes through a lambda to make the delay optional: `Play()` passes 0 on and
    // `Play(0.5)` passes half a second. `isPlaying` has no setter, so playback changes through the
    // methods.
    binder.Class<AudioSource, Component>("AudioSource")
        .Doc(
            "Plays one clip at a time, flat or in space; the sound manager owns those of the game.")
        .Field<&AudioSource::clip>("clip")
        .Field<&AudioSource::volume>("volume")
        .Field<&AudioSource::pitch>("pitch")
        .Field<&AudioSource::loop>("loop")
        .Field<&AudioSource::spatialBlend>(
            "spatialBlend", "from 0, the same everywhere, to 1, coming from its node")
        .Field<&AudioSource::priority>("priority",
                                       "when voices run out, the greatest number is silenced first")
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Method(
            "Play",
            [](AudioSource& source, std::optional<float> delay) { source.Play(delay.value_or(0)); },
            "after a delay in seconds, 0 when left out")
        .Method<&AudioSource::Stop>("Stop")
        .Method<&AudioSource::Pause>("Pause")
        .Method<&AudioSource::Resume>("Resume");
}

} // namespace tarnwick
