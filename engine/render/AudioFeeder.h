#pragma once
#include <vector>

#include "platform/Audio.h"

namespace eng {

class World;

// Hands the world's playing audio sources to the platform's sound output once a frame:
// each source that is playing (not paused), active and enabled, with a clip that has samples.
// A muted source is handed over at volume 0, so it keeps its place. The voice buffer is kept
// from frame to frame. Handing over a lazy clip makes its samples (once, the first time).
class AudioFeeder {
public:
    explicit AudioFeeder(plat::AudioOut& out) : out_(out) {}
    void Feed(const World& world);
    // The voices handed over by the last Feed.
    const std::vector<plat::AudioVoice>& Voices() const { return voices_; }

private:
    plat::AudioOut& out_;
    std::vector<plat::AudioVoice> voices_;
};

}  // namespace eng
