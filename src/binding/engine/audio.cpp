#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/audio/audio_source.h"

namespace tarnwick {

void BindAudio(Binder& binder) {
    binder.Class<AudioClip, Asset>("AudioClip").Property<&AudioClip::Length>("length");
    binder.Class<AudioSource, Component>("AudioSource")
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
