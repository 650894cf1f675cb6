#pragma once
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Audio.h"

namespace plat {

// Mixes the engine's voices into a mono float stream. Submit runs on the main thread once a
// frame; Mix runs wherever the sound device wants samples (its own thread on the desktop).
// Each voice keeps its own cursor between frames, so the sound is continuous; the engine's
// position only places a voice when it starts, or when the two have drifted apart (a jump).
class SoftwareMixer : public AudioOut {
public:
    // How far (seconds) the mixer's cursor may stray from the engine's before it jumps.
    static constexpr float kResyncSeconds = 0.25f;

    explicit SoftwareMixer(int outputRate = 44100) : outputRate_(outputRate) {}

    void Submit(std::span<const AudioVoice> voices) override;
    // Writes `frames` samples: the sum of the voices, clamped to [-1, 1].
    void Mix(float* out, int frames);
    int OutputRate() const { return outputRate_; }
    int ActiveVoiceCount();

private:
    struct Playing {
        AudioVoice voice;
        double cursor = 0;  // in clip samples
        bool ended = false;
    };
    static void MixOne(Playing& p, float* out, int frames, int outputRate);
    Playing* Find(std::uint64_t key);

    int outputRate_;
    std::mutex mutex_;
    std::vector<Playing> playing_;
    std::vector<Playing> next_;  // built by Submit, swapped in; both keep their memory
};

}  // namespace plat
