#pragma once
#include <vector>

#include "engine/components/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// The game's one sound service: a source for effects, one for music, both gated by the
// player's settings, read at each call. One per process: it survives scene loads, and a copy
// that a newly loaded scene brings removes its own object.
class SoundManager : public eng::Cloneable<SoundManager, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "SoundManager";

    // The single live manager; a destroyed one reads as none.
    static inline eng::Ref<SoundManager> Instance;

    eng::Ref<eng::AudioSource> EffectsSource;
    eng::Ref<eng::AudioSource> MusicSource;
    float LowPitchRange = 0.95f;
    float HighPitchRange = 1.05f;

    // An effect, if sound is on; it cuts the one still playing.
    void Play(const eng::AudioClipRef& clip);
    // The music from its start, if music is on.
    void PlayMusic(const eng::AudioClipRef& clip);
    // Whatever the settings.
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    // A random clip of the list at a random pitch, which stays on the effects source.
    void RandomSoundEffect(const std::vector<eng::AudioClipRef>& clips);

    void Awake() override;
    void OnDestroy() override;
};
