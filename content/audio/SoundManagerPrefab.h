#pragma once
#include "content/audio/GameClips.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

// A "SoundManager" object with the manager and its two sources: the effects source first,
// then the music source, which loops `clips.s_music` and starts on its own when the object
// wakes only if the player's music setting is on (read when the object is built).
// Built under `parent`, or as a root of the active scene; an object built in the template
// scene (pass a template root as parent) stays asleep until copied.
eng::GameObject BuildSoundManager(eng::World& world, const GameClips& clips,
                                  eng::GameObject parent = {});

}  // namespace content
