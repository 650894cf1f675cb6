/*
 * Plays effects and music through two audio sources, for one live instance that is claimed in
 * Awake and released in OnDestroy. Starting a clip replaces the one its source held, while stop,
 * pause and resume act on whatever the music source holds.
 */
#include "game/flow/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/state/GameConstants.h"

void SoundManager::Awake() {
    SoundManager* live = Instance.Get();
    // The first manager to wake takes the slot; a later one destroys its own object and leaves the
    // slot alone.
    if (!live) Instance = this;
    else if (live != this) GetWorld().Destroy(gameObject());
    gameObject().DontDestroyOnLoad();
}

void SoundManager::OnDestroy() {
    // Keep the class-wide value from naming a world that is about to go away.
    if (Instance.Get() == this) Instance = nullptr;
}

void SoundManager::Play(const eng::AudioClipRef& clip) {
    if (!GameConstants::Instance().Sound || !EffectsSource) return;
    EffectsSource->clip = clip;
    EffectsSource->Play();
}

void SoundManager::PlayMusic(const eng::AudioClipRef& clip) {
    // With music off this returns before touching the source, so it neither changes the clip nor
    // stops a track.
    if (!GameConstants::Instance().Music || !MusicSource) return;
    MusicSource->clip = clip;
    MusicSource->Play();
}

void SoundManager::StopMusic() {
    if (MusicSource) MusicSource->Stop();
}

void SoundManager::PauseMusic() {
    if (MusicSource) MusicSource->Pause();
}

void SoundManager::ResumeMusic() {
    if (MusicSource) MusicSource->UnPause();
}

void SoundManager::RandomSoundEffect(const std::vector<eng::AudioClipRef>& clips) {
    // An empty list has no clip to index, so it leaves before anything is drawn.
    if (clips.empty() || !EffectsSource) return;
    eng::Random& rng = GetWorld().Rng();
    int index = rng.Range(0, static_cast<int>(clips.size()));
    float pitch = rng.Range(LowPitchRange, HighPitchRange);
    EffectsSource->pitch = pitch;
    EffectsSource->clip = clips[static_cast<std::size_t>(index)];
    EffectsSource->Play();
}
