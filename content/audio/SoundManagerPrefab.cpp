/*
 * Builds one object that holds two audio sources and the manager pointed at both, with all the
 * wiring done while the object is inactive.
 */
#include "content/audio/SoundManagerPrefab.h"

#include "engine/components/AudioSource.h"
#include "engine/scene/World.h"
#include "game/flow/SoundManager.h"
#include "game/state/GameConstants.h"

namespace content {

namespace {
constexpr float kMusicVolume = 0.5f;
}  // namespace

eng::GameObject BuildSoundManager(eng::World& world, const GameClips& clips,
                                  eng::GameObject parent) {
    eng::GameObject obj = world.CreateObject("SoundManager", parent);
    // Sleep while the parts go on, so the manager wakes with its sources already set.
    bool wasActive = obj.ActiveSelf();
    obj.SetActive(false);
    auto* effects = obj.AddComponent<eng::AudioSource>();
    auto* music = obj.AddComponent<eng::AudioSource>();
    music->clip = clips.s_music;
    music->loop = true;
    music->volume = kMusicVolume;
    music->playOnAwake = GameConstants::Instance().Music;
    auto* manager = obj.AddComponent<SoundManager>();
    manager->EffectsSource = effects;
    manager->MusicSource = music;
    // Puts back the saved state instead of forcing true, so an object that began inactive stays
    // so. It has to come after every field is set, since activation is what lets the components
    // wake.
    obj.SetActive(wasActive);
    return obj;
}

}  // namespace content
