#pragma once
#include <cstdint>
#include <vector>

namespace content {

// The shape of a tone or noise burst over its own length: a linear rise, an exponential fall
// per second, and a linear fade over the last `release` seconds, so every part starts and
// ends at silence and the sum never clicks.
struct Envelope {
    float attack = 0.005f;
    float decayPerSecond = 0.0f;
    float release = 0.01f;

    float At(float t, float length) const;
};

enum class Wave { Sine, Triangle, SoftSquare };

// A mono buffer that sounds are mixed into, then normalised into a clip. Everything is plain
// arithmetic on a fixed seed, so the same build makes the same samples every run.
class SynthBuffer {
public:
    SynthBuffer(int sampleRate, float seconds);

    // A tone from `start` for `length` seconds whose pitch glides exponentially from
    // `fromHz` to `toHz`.
    void AddTone(float start, float length, float fromHz, float toHz, Wave wave, float gain,
                 Envelope env);
    // A burst of noise; `smoothing` in (0, 1] darkens it (1 is white), `highPass` keeps only
    // its bright part (the knife's hiss).
    void AddNoise(float start, float length, float gain, Envelope env, std::uint64_t seed,
                  float smoothing, bool highPass);
    // Scales the loudest sample to `peak`, clamps to [-1, 1] and hands the samples over.
    std::vector<float> Finish(float peak);

    int SampleRate() const { return rate_; }
    // How many samples a buffer of `seconds` holds, known before it is made.
    static int SampleCountFor(int sampleRate, float seconds);

private:
    int rate_;
    std::vector<float> samples_;
};

// Equal-tempered pitch of a note number (69 is A4 = 440 Hz).
float NoteHz(int note);

}  // namespace content
