#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Mono sound samples in [-1, 1], shared by every source that plays them.
//
// A clip made in code can be lazy: its name, rate and length are known at once, and the
// samples are made by the first Samples() call. Only the sound output asks for samples (the
// audio feeder, when a playing source is handed over), so a run with no sound output, or a
// clip that is never heard, costs nothing to make; playing, seeking and Length() never do.
// The samples are made once, whichever thread asks first, and never change afterwards.
class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;

    std::string name;
    int sampleRate = 44100;

    // Prefer Make, Lazy and Silence; `make` must return `sampleCount` samples.
    AudioClip(std::string clipName, int rate, int sampleCount, Maker make)
        : name(std::move(clipName)), sampleRate(rate), count_(sampleCount < 0 ? 0 : sampleCount),
          make_(std::move(make)) {}
    AudioClip(std::string clipName, int rate, std::vector<float> samples)
        : name(std::move(clipName)), sampleRate(rate), count_(static_cast<int>(samples.size())),
          samples_(std::move(samples)), made_(true) {}

    float Length() const {
        return sampleRate > 0 ? static_cast<float>(count_) / static_cast<float>(sampleRate) : 0.0f;
    }
    int SampleCount() const { return count_; }

    // The samples, made now if they were not yet.
    const std::vector<float>& Samples() const {
        if (!made_.load(std::memory_order_acquire)) std::call_once(once_, [this] { MakeSamples(); });
        return samples_;
    }
    bool SamplesMade() const { return made_.load(std::memory_order_acquire); }

    static std::shared_ptr<const AudioClip> Make(std::string name, int sampleRate, std::vector<float> samples) {
        return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
    }
    static std::shared_ptr<const AudioClip> Lazy(std::string name, int sampleRate, int sampleCount, Maker make) {
        return std::make_shared<const AudioClip>(std::move(name), sampleRate, sampleCount, std::move(make));
    }
    // A silent clip of a given length, for tests and placeholders.
    static std::shared_ptr<const AudioClip> Silence(std::string name, float seconds, int sampleRate = 8000) {
        auto n = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate) + 0.5f);
        return Make(std::move(name), sampleRate, std::vector<float>(n, 0.0f));
    }

private:
    void MakeSamples() const {
        if (make_) samples_ = make_();
        // The length was promised before the samples existed; keep that promise, so a source's
        // position and the mixer's cursor agree on where the clip ends.
        samples_.resize(static_cast<std::size_t>(count_), 0.0f);
        make_ = nullptr;  // frees whatever the maker held
        made_.store(true, std::memory_order_release);
    }

    int count_ = 0;
    mutable std::vector<float> samples_;
    mutable Maker make_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{false};
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace eng
