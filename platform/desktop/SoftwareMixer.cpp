/*
 * Turns the engine's per-frame voice lists into clamped mono samples. Submit rebuilds the list of
 * playing voices, carrying cursors over from the previous list by key, and Mix moves those cursors
 * on as it adds each voice to the output. The list is shared between threads, so Submit, Mix and
 * ActiveVoiceCount hold the same mutex while they use it.
 */
#include "platform/desktop/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace plat {

// Takes no lock itself: Submit calls it with mutex_ held, and the pointer is only good until
// playing_ changes.
SoftwareMixer::Playing* SoftwareMixer::Find(std::uint64_t key) {
    for (Playing& p : playing_)
        if (p.voice.key == key) return &p;
    return nullptr;
}

namespace {

// Distance between two cursors, the short way round on a looping clip.
double Drift(double a, double b, int count, bool loop) {
    double d = std::fabs(a - b);
    // With count 100 and cursors 98 and 3, the plain distance is 95 but the way round the loop is
    // 100 - 95 = 5.
    if (loop && count > 0) d = std::min(d, count - std::fmod(d, count));
    return d;
}

}  // namespace

void SoftwareMixer::Submit(std::span<const AudioVoice> voices) {
    std::lock_guard lock(mutex_);
    next_.clear();
    for (const AudioVoice& v : voices) {
        if (!v.samples || v.sampleCount <= 0 || v.sampleRate <= 0) continue;
        Playing fresh{v, static_cast<double>(v.position) * v.sampleRate, false};
        Playing* old = Find(v.key);
        bool sameSound = old && old->voice.playSerial == v.playSerial &&
                         old->voice.samples == v.samples;
        if (sameSound) {
            double drift = Drift(old->cursor, fresh.cursor, v.sampleCount, v.loop);
            // For a 44100 Hz clip the tolerance is 11025 samples; within it the old cursor wins,
            // so small timing differences do not make the sound skip.
            if (drift <= kResyncSeconds * v.sampleRate) fresh.cursor = old->cursor;
            fresh.ended = old->ended;
        }
        next_.push_back(std::move(fresh));
    }
    playing_.swap(next_);
}

void SoftwareMixer::MixOne(Playing& p, float* out, int frames, int outputRate) {
    const AudioVoice& v = p.voice;
    const float* s = v.samples.get();
    const int n = v.sampleCount;
    // Clip samples per output frame: a 22050 Hz clip at pitch 1 and 44100 Hz output moves 0.5 each
    // time.
    const double step = static_cast<double>(v.pitch) * v.sampleRate / outputRate;
    for (int i = 0; i < frames && !p.ended; ++i) {
        if (p.cursor >= n || p.cursor < 0) {
            if (!v.loop || step == 0) {
                p.ended = true;
                break;
            }
            p.cursor = std::fmod(p.cursor, n);
            // fmod keeps the sign, so a cursor running backwards needs this: with n = 100, -0.5
            // becomes 99.5.
            if (p.cursor < 0) p.cursor += n;
        }
        // Linear blend between neighbouring samples; the last one blends into the first
        // only on a looping clip.
        int i0 = static_cast<int>(p.cursor);
        int i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : i0);
        float t = static_cast<float>(p.cursor - i0);
        out[i] += (s[i0] + (s[i1] - s[i0]) * t) * v.volume;
        p.cursor += step;
    }
}

void SoftwareMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (Playing& p : playing_) MixOne(p, out, frames, outputRate_);
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int SoftwareMixer::ActiveVoiceCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(playing_.begin(), playing_.end(),
                                          [](const Playing& p) { return !p.ended; }));
}

}  // namespace plat
