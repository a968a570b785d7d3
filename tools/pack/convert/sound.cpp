/*
 * Synthesises a WAV file from a JSON recipe of voices. MixVoice walks the notes of one voice along
 * a running time and lets MixNote add each to a buffer that all voices share, so voices overlap
 * while the notes of one follow each other. The buffer grows to the latest end, rests included.
 * Mixing may run on several threads at once; encoding is done one sound at a time.
 */
#include <numbers>
#include <random>

#include <sndfile.h>

#include "base/error.h"
#include "base/maths.h"
#include "base/text.h"
#include "pack/convert/converters.h"
#include "pack/process.h"
#include "pack/settings.h"

namespace tarnwick {

namespace {

constexpr int sampleRate = 22050;
constexpr double maxSeconds = 600;

// In the order of the names in ReadVoice, which casts the position of the choice to this type.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    double start = 0;
    double length = 0.25;
    double attack = 0.005;
    double release = 0.05;
    double volume = 0.5;
};

/// Pitches are in hertz, and 0 for a rest.
struct Note {
    double firstPitch = 0;
    double lastPitch = 0;
    // How many times the voice's `length` the note lasts.
    double lengths = 1;
};

/// "440", "A4", "F#3" or "Bb5".
std::optional<double> ParsePitch(std::string_view text) {
    if (const auto hertz = ParseNumber<double>(text)) {
        // The lower limit keeps pitches above 0, which marks a rest and would break the division
        // in MixNote.
        return *hertz >= 1 && *hertz <= sampleRate ? hertz : std::nullopt;
    }
    // The place of a letter is its number of semitones above C, with blanks for the black keys: C
    // is 0, F is 5, A is 9.
    constexpr std::string_view scale = "C D EF G A B";
    if (text.size() < 2 || scale.find(text[0]) == scale.npos) return std::nullopt;
    const int shift = (text[1] == '#') - (text[1] == 'b');
    const auto octave = ParseNumber<int>(text.substr(shift ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
    // "Bb5" is 12 + 2 - 1 = 13 semitones above A4, or about 932 Hz; "F#3" is -12 - 4 + 1 = -15, or
    // about 185 Hz.
    const int aboveA4 = (*octave - 4) * 12 + int(scale.find(text[0]) - scale.find('A')) + shift;
    return 440 * std::exp2(aboveA4 / 12.0);
}

/// "PITCH[>PITCH][:LENGTHS]", or "-[:LENGTHS]" for a rest.
std::optional<Note> ParseNote(std::string_view word) {
    const auto parts = Split(word, ':');
    const auto lengths = parts.size() == 1 ? 1 : ParseNumber<double>(parts[1]);
    // Written as a negation so that a NaN is refused as well.
    if (parts.size() > 2 || !lengths || !(*lengths > 0)) return std::nullopt;
    if (parts[0] == "-") return Note{.lengths = *lengths};

    const auto pitches = Split(parts[0], '>');
    // A single pitch is both front and back, which makes a steady note. "A4>A5:2" glides from 440
    // to 880 Hz over two lengths.
    const auto first = ParsePitch(pitches.front());
    const auto last = ParsePitch(pitches.back());
    if (pitches.size() > 2 || !first || !last) return std::nullopt;
    return Note{*first, *last, *lengths};
}

Voice ReadVoice(const JsonValue& recipe) {
    AllowOnlyKeys(recipe, {"notes", "wave", "start", "length", "attack", "release", "volume"});
    Voice voice;
    if (const auto wave = recipe.Find("wave")) {
        voice.wave = Wave(ReadChoice(*wave, {"sine", "triangle", "square", "saw", "noise"}));
    }
    const auto read = [&](std::string_view key, double& field, double max) {
        // A missing key leaves the default of the field.
        if (const auto value = recipe.Find(key)) field = ReadNumber(*value, 0, max);
    };
    read("start", voice.start, maxSeconds);
    read("length", voice.length, maxSeconds);
    read("attack", voice.attack, maxSeconds);
    read("release", voice.release, maxSeconds);
    read("volume", voice.volume, 1);
    return voice;
}

class Oscillator {
public:
    double Next(Wave wave, double pitch) {
        // The phase counts cycles and stays in [0, 1). At 440 Hz a cycle takes about 50 samples.
        phase += pitch / sampleRate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            // A new random value is drawn only when a cycle ends, so the pitch sets how coarse the
            // noise is: at 440 Hz each value holds for about 50 samples. Before the first wrap the
            // noise is 0.
            noise = 2.0 * dice() / dice.max() - 1;
        }
        switch (wave) {
            case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
            case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
            case Wave::Square: return phase < 0.5 ? 1 : -1;
            case Wave::Saw: return 2 * phase - 1;
            default: return noise;
        }
    }

private:
    double phase = 0;
    double noise = 0;
    std::minstd_rand dice; ///< Unseeded, so that a recipe always gives the same bytes.
};

// Adds to what the samples already hold. Both pitches must be above 0.
void MixNote(const Voice& voice, const Note& note, std::span<float> samples) {
    const auto ramp = [](double count, double seconds) {
        // At least one sample long, so that a time of 0 does not divide by zero.
        return std::min(count / std::max(seconds * sampleRate, 1.0), 1.0);
    };
    // A new one for each note, which therefore starts at phase 0 with the same run of noise.
    Oscillator oscillator;
    const double size = samples.size();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Moves by equal ratios, as the ear hears pitch: halfway from 440 to 880 Hz is 622 Hz, not
        // 660.
        const double pitch = note.firstPitch * std::pow(note.lastPitch / note.firstPitch, i / size);
        // Counts down to 0 at the last sample, so that the note ends without a click. Squaring it
        // below makes the fall steep at first and gentle at the end.
        const double fade = ramp(size - 1 - i, voice.release);
        const double envelope = ramp(i, voice.attack) * fade * fade;
        samples[i] += voice.volume * envelope * oscillator.Next(voice.wave, pitch);
    }
}

void MixVoice(const JsonValue& recipe, std::vector<float>& samples) {
    const Voice voice = ReadVoice(recipe);
    const JsonValue notes = recipe.At("notes");
    double time = voice.start;
    for (const std::string_view word : Split(notes.AsString(), ' ')) {
        if (word.empty() || word == "|") continue;
        const auto note = ParseNote(word);
        if (!note) notes.Fail(fmt::format("\"{}\" is not a note", word));

        // Both ends are rounded from the running time, so notes meet exactly and errors do not add
        // up. At 0.25 s, or 5512.5 samples, the second note still ends at 11025.
        const std::size_t first = RoundToInt(time * sampleRate);
        time += voice.length * note->lengths;
        // Tested before the buffer grows, which limits its size. The negation also catches a NaN.
        if (!(time <= maxSeconds)) notes.Fail(fmt::format("longer than {} s", maxSeconds));
        const std::size_t end = RoundToInt(time * sampleRate);
        samples.resize(std::max(samples.size(), end));
        // A rest has only lengthened the buffer, with silence. The pointer is taken after the
        // resize, which may move the samples.
        if (note->firstPitch > 0) MixNote(voice, *note, {samples.data() + first, end - first});
    }
}

std::string EncodeWav(const std::vector<float>& samples) {
    const MemoryFile file;
    SF_INFO format{
        .samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // SF_FALSE leaves the descriptor open when the sound file is closed, so that `file` can still
    // be read.
    SNDFILE* wav = sf_open_fd(file.Descriptor(), SFM_WRITE, &format, SF_FALSE);
    if (!wav) throw Error("cannot make a WAV file: {}", sf_strerror(nullptr));
    // Voices add up and may pass 1. Clipping holds such samples at the limit, where they would
    // otherwise wrap round in 16 bits.
    sf_command(wav, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const bool isWhole = sf_write_float(wav, samples.data(), samples.size()) == std::ssize(samples);
    // Closing completes the file and so comes before reading its bytes. It stands first in the
    // condition to happen after a short write too.
    if (sf_close(wav) != 0 || !isWhole) throw Error("cannot write a WAV file");
    return file.Bytes();
}

} // namespace

FileSet ConvertSound(const std::filesystem::path& source, PackCache&) {
    const JsonValue recipe = ReadJsonFile(source);
    AllowOnlyKeys(recipe, {"voices"});
    std::vector<float> samples;
    for (const JsonValue& voice : recipe.At("voices").Items()) MixVoice(voice, samples);
    if (samples.empty()) recipe.Fail("the sound has no length");

    // libsndfile opens files through global state.
    static std::mutex encoding;
    const std::lock_guard lock(encoding);
    return {{source.filename().replace_extension(".wav"), EncodeWav(samples)}};
}

} // namespace tarnwick
