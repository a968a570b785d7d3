/*
 * Decodes a sound file held in memory into 16-bit samples and copies them into an OpenAL buffer
 * owned by the clip. libsndfile reads the bytes through the callbacks of MemoryFile. When a clip
 * is destroyed it first signals the sources that play it, so that their voices let go of the
 * buffer before it is deleted.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <sndfile.h>

#include "base/error.h"
#include "engine/assets/importer.h"
#include "engine/audio/audio_device.h"

namespace tarnwick {

namespace {

/// Twenty minutes of stereo. A header may claim any length.
constexpr sf_count_t maxSamples = 20 * 60 * 2 * 48'000;

/// Bytes in memory, as the file that libsndfile reads.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t from = whence == SEEK_CUR   ? Tell(self)
                                : whence == SEEK_END ? Size(self)
                                                     : 0;
        // Keeps the position between 0 and the size. With 100 bytes, an offset of -200 from the
        // end is clamped to -100 and lands on 0. Clamping the offset, not the sum, also keeps the
        // addition from overflowing.
        return Of(self).position = from + std::clamp(offset, -from, Size(self) - from);
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // Copies no more than is left, so a read at the end gives 0. The copy would throw for a
        // position past the end, which Seek rules out.
        count = file.bytes.copy(static_cast<char*>(into), count, file.position);
        file.position += count;
        return count;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

const Importer importer({".wav", ".ogg"}, [](AssetFile& file) -> Ref<Object> {
    MemoryFile memory{file.bytes};
    // The null stands for the write callback, which a file opened for reading does not need.
    SF_VIRTUAL_IO access{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr,
                         MemoryFile::Tell};
    SF_INFO info{};
    // Declared after the memory and the callbacks, so it is closed while both still exist.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(
        sf_open_virtual(&access, SFM_READ, &info, &memory), sf_close);
    if (!sound) throw Error(sf_strerror(nullptr));
    if (info.channels > 2) throw Error("a sound has one or two channels, not {}", info.channels);
    // Dividing the limit avoids the overflow that multiplying a claimed frame count could cause.
    // Stereo may have 57,600,000 frames, mono twice that.
    if (info.frames > maxSamples / info.channels) throw Error("the sound is too long");

    std::vector<std::int16_t> samples(info.frames * info.channels);
    // The header's frame count is only a claim; the samples are cut to the number that was really
    // decoded.
    samples.resize(sf_read_short(sound.get(), samples.data(), std::ssize(samples)));
    return Asset::Create<AudioClip>(samples, info.channels, info.samplerate);
});

} // namespace

// The count covers all channels: 88,200 stereo samples at 44,100 Hz last one second.
AudioClip::AudioClip(std::span<const std::int16_t> samples, int channels, int sampleRate)
    : length(static_cast<float>(samples.size()) / channels / sampleRate) {
    // The calls below need a current OpenAL context, which the device's constructor sets up; the
    // result itself is not used.
    AudioDevice::Instance();
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the caller's span may go away afterwards.
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

AudioClip::~AudioClip() {
    alDeleteBuffers(1, &buffer);
}

void AudioClip::DestroyNow() {
    // Must come first, so that the sources stop while the clip and its buffer are still intact.
    destroying.Emit();
    Asset::DestroyNow();
}

} // namespace tarnwick
