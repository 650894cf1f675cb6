#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Mono sound samples in [-1, 1], shared by every source that plays them.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
    int SampleCount() const { return static_cast<int>(samples.size()); }

    static std::shared_ptr<const AudioClip> Make(std::string name, int sampleRate, std::vector<float> samples) {
        return std::make_shared<const AudioClip>(AudioClip{std::move(name), sampleRate, std::move(samples)});
    }
    // A silent clip of a given length, for tests and placeholders.
    static std::shared_ptr<const AudioClip> Silence(std::string name, float seconds, int sampleRate = 8000) {
        auto n = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate) + 0.5f);
        return Make(std::move(name), sampleRate, std::vector<float>(n, 0.0f));
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace eng
