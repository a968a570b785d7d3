/*
 * Writes a sine tone as a WAV file and measures one frequency in the mixer's output, with the same
 * phase formula and sample rate for both.
 */
#include "support/engine/sound.h"

#include <complex>
#include <numbers>

#include "engine/audio/audio_device.h"

namespace tarnwick {

namespace {

constexpr int rate = AudioDevice::mixRate;

double Phase(float frequency, std::size_t sample) {
    return 2 * std::numbers::pi * frequency * sample / rate;
}

std::string LittleEndian(int value, int size) {
    std::string bytes;
    // The low byte comes first: 300 in two bytes gives 2C 01 in hexadecimal.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

} // namespace

std::string MakeTone(float frequency, float seconds) {
    std::string samples;
    for (int i = 0; i < seconds * rate; ++i) {
        samples += LittleEndian(RoundToInt(std::sin(Phase(frequency, i)) * 16384), 2);
    }
    const int size = static_cast<int>(samples.size());
    return "RIFF" + LittleEndian(36 + size, 4) + "WAVEfmt " + LittleEndian(16, 4) +
           LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(rate, 4) +
           LittleEndian(2 * rate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2) + "data" +
           LittleEndian(size, 4) + samples;
}

Vector2 HearTone(float frequency) {
    // The mixer fades to a new volume over a few milliseconds.
    AudioDevice::Instance().RenderMix(0.03);
    const std::vector<float> mix = AudioDevice::Instance().RenderMix(0.1);
    std::complex<double> sums[2];
    for (std::size_t i = 0; i < mix.size(); ++i) {
        sums[i % 2] += std::polar(1.0, Phase(frequency, i / 2)) * static_cast<double>(mix[i]);
    }
    // The mix interleaves left and right, so each side has n = size / 2 samples. A sine of
    // amplitude A sums to about A * n / 2, which is A * size / 4, and the factor turns that back
    // into A.
    return Vector2(std::abs(sums[0]), std::abs(sums[1])) * (4.0f / mix.size());
}

} // namespace tarnwick
