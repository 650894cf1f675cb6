#pragma once
#include <cstdint>
#include <memory>
#include <span>

namespace plat {

// One playing sound as the engine sees it this frame. The engine keeps the play state; the
// mixer follows it: a voice that is no longer handed over goes quiet.
struct AudioVoice {
    std::uint64_t key = 0;         // stable per source, so a voice carries on across frames
    std::uint32_t playSerial = 0;  // changes on every new play of the source: start over
    std::shared_ptr<const float> samples;  // mono, in [-1, 1]; kept alive while mixed
    int sampleCount = 0;
    int sampleRate = 44100;
    float position = 0;  // seconds into the clip, as the engine has it
    float pitch = 1;     // playback rate; negative plays backwards
    float volume = 1;
    bool loop = false;
};

// Sound output. The engine hands over the playing voices once a frame; the backend mixes
// them on its own schedule.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void Submit(std::span<const AudioVoice> voices) = 0;
};

// Plays nothing, for headless runs and tests.
class SilentAudioOut : public AudioOut {
public:
    void Submit(std::span<const AudioVoice>) override {}
};

}  // namespace plat
