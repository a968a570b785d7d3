#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/audio/audio_source.h"

namespace tarnwick {

void BindAudio(Binder& binder) {
    binder.Class<AudioClip, Asset>("AudioClip")
        .Doc("Decoded sound that an `AudioSource` plays.")
        .Property<&AudioClip::Length>("length");
    binder.Class<AudioSource, Component>("AudioSource")
        .Doc(
            "Plays one clip at a time, flat or in space; the sound manager owns those of the game.")
        .Field<&AudioSource::clip>("clip")
        .Field<&AudioSource::volume>("volume")
        .Field<&AudioSource::pitch>("pitch")
        .Field<&AudioSource::loop>("loop")
        .Field<&AudioSource::spatialBlend>("spatialBlend")
        .Field<&AudioSource::priority>("priority")
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Method("Play", [](AudioSource& source,
                           std::optional<float> delay) { source.Play(delay.value_or(0)); })
        .Method<&AudioSource::Stop>("Stop")
        .Method<&AudioSource::Pause>("Pause")
        .Method<&AudioSource::Resume>("Resume");
}

} // namespace tarnwick
