/*
 * Synthesises one channel of float samples. A buffer starts as silence of a fixed length; AddTone
 * and AddNoise sum shaped layers into it, so parts may overlap and go past full scale, and Finish
 * then scales the mix to a chosen peak. Whatever runs beyond the buffer's end is cut off.
 */
#include "content/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace content {

namespace {
constexpr float kTwoPi = 2.0f * eng::mathf::kPi;

float WaveAt(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(phase);
        case Wave::Triangle: {
            float p = phase / kTwoPi;
            p -= std::floor(p);
            // Starts at the top, unlike the sine: p = 0 gives 4 * 0.5 - 1 = 1, and p = 0.5 gives
            // -1.
            return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        }
        case Wave::SoftSquare:  // the first two odd harmonics: hollow, not harsh
            return std::sin(phase) + std::sin(3.0f * phase) / 3.0f;
    }
    return 0.0f;
}
}  // namespace

// Multiplies a linear attack, a linear release and an exponential decay that runs from the note's
// start, not from the end of the attack. A zero attack or release skips its ramp, which also
// avoids dividing by zero.
float Envelope::At(float t, float length) const {
    if (t < 0 || t > length) return 0.0f;
    float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float fade = release > 0 ? std::min(1.0f, (length - t) / release) : 1.0f;
    return rise * fade * std::exp(-decayPerSecond * t);
}

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880.
float NoteHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

int SynthBuffer::SampleCountFor(int sampleRate, float seconds) {
    return static_cast<int>(std::lround(seconds * static_cast<float>(sampleRate)));
}

SynthBuffer::SynthBuffer(int sampleRate, float seconds)
    : rate_(sampleRate), samples_(static_cast<std::size_t>(SampleCountFor(sampleRate, seconds)), 0.0f) {}

void SynthBuffer::AddTone(float start, float length, float fromHz, float toHz, Wave wave,
                          float gain, Envelope env) {
    auto first = static_cast<std::size_t>(std::lround(start * static_cast<float>(rate_)));
    auto count = static_cast<std::size_t>(std::lround(length * static_cast<float>(rate_)));
    if (fromHz <= 0 || toHz <= 0 || length <= 0) return;
    float ratio = toHz / fromHz;
    const bool glides = ratio != 1.0f;  // pow(1, x) is exactly 1: a steady tone skips it
    const double turn = kTwoPi;
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate_);
        // Glides by equal ratios, not equal steps in hertz: 520 to 1180 passes about 783 halfway.
        float hz = glides ? fromHz * std::pow(ratio, t / length) : fromHz;
        samples_[first + i] += gain * env.At(t, length) * WaveAt(wave, static_cast<float>(phase));
        // Below the sample rate a step is under one turn, so the phase stays under two and
        // one subtraction gives exactly what fmod would.
        phase += kTwoPi * hz / static_cast<float>(rate_);
        while (phase >= turn) phase -= turn;
    }
}

void SynthBuffer::AddNoise(float start, float length, float gain, Envelope env,
                           std::uint64_t seed, float smoothing, bool highPass) {
    eng::Random rng(seed);
    auto first = static_cast<std::size_t>(std::lround(start * static_cast<float>(rate_)));
    auto count = static_cast<std::size_t>(std::lround(length * static_cast<float>(rate_)));
    float low = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate_);
        float white = rng.Range(-1.0f, 1.0f);
        // One-pole low-pass: a smaller smoothing follows the noise more slowly. The high-pass
        // output is what this filter leaves behind.
        low += smoothing * (white - low);
        float v = highPass ? white - low : low;
        samples_[first + i] += gain * env.At(t, length) * v;
    }
}

// Moves the samples out, so a buffer can be finished only once. A silent mix gets scale 0 instead
// of a division by zero.
std::vector<float> SynthBuffer::Finish(float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    float scale = loudest > 0 ? peak / loudest : 0.0f;
    for (float& s : samples_) s = std::clamp(s * scale, -1.0f, 1.0f);
    return std::move(samples_);
}

}  // namespace content
