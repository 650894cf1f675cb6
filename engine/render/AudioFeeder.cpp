#include "engine/render/AudioFeeder.h"

#include "engine/components/AudioSource.h"
#include "engine/scene/World.h"

namespace eng {

void AudioFeeder::Feed(const World& world) {
    voices_.clear();
    for (const AudioSource* s : world.FindObjectsOfType<AudioSource>()) {
        if (!s->isPlaying() || !s->IsActiveAndEnabled() || !s->clip || s->clip->SampleCount() == 0) continue;
        const AudioClipRef& clip = s->clip;
        // The first voice of a lazy clip makes its samples: the only place sound is made, so a
        // world with no sound output never makes any.
        const std::vector<float>& samples = clip->Samples();
        plat::AudioVoice v;
        v.key = (static_cast<std::uint64_t>(s->Id().generation) << 32) | s->Id().index;
        v.playSerial = s->PlaySerial();
        // Shares ownership of the clip, pointing at its samples, so the mixer's thread can
        // keep reading them after the scene lets go of the clip.
        v.samples = std::shared_ptr<const float>(clip, samples.data());
        v.sampleCount = clip->SampleCount();
        v.sampleRate = clip->sampleRate;
        v.position = s->time();
        v.pitch = s->EffectivePitch();
        v.volume = s->mute ? 0.0f : s->volume;
        v.loop = s->loop;
        voices_.push_back(std::move(v));
    }
    out_.Submit(voices_);
}

}  // namespace eng
