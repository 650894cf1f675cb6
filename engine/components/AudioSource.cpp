/*
 * Keeps a source's play state and its position in the clip without touching any samples. Play sets
 * the position, and Update moves it through Advance by unscaled frame time times the clamped
 * pitch. Advance then wraps a looping source or stops one that ran out at either end.
 */
#include "engine/components/AudioSource.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace eng {

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource: Play with no clip on '" + gameObject().Name() + "'; set clip first");
        return;
    }
    playing_ = true;
    paused_ = false;
    // Reverse playback starts at the clip's end, since time_ counts down from there.
    time_ = EffectivePitch() < 0 ? clip->Length() : 0.0f;
    ++playSerial_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    // Pausing needs a running play, so paused_ is never set while playing_ is false.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->Length() : 0.0f;
    time_ = mathf::Clamp(seconds, 0.0f, length);
}

float AudioSource::EffectivePitch() const { return mathf::Clamp(pitch, -3.0f, 3.0f); }

// As engines do, a source that becomes active with playOnAwake plays, and one that is
// disabled or hidden stops.
void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!playing_ || paused_) return;
    Advance(GameTime().unscaledDeltaTime);
}

void AudioSource::Advance(float dt) {
    float length = clip ? clip->Length() : 0.0f;
    if (length <= 0) {
        Stop();
        return;
    }
    time_ += dt * EffectivePitch();
    if (time_ >= 0 && time_ < length) return;
    if (!loop) {
        Stop();
        return;
    }
    // fmod keeps the sign, so reverse play needs the extra step: at -0.5 in a 2 second clip it
    // gives -0.5, then 1.5.
    time_ = std::fmod(time_, length);
    if (time_ < 0) time_ += length;
}

}  // namespace eng
