#pragma once
// The unicorn: a button on the track that swings a rod onto a unicorn piñata, which bursts
// into four bonus parts.
//
// Root "Unicorn_Button" (tag "Unicorn_Button"): trigger box, Animator, UnicornScript.
//   child 0 "Button", child 1 "Rod" (UnicornRod), child 2 "Stick" (Stick), child 3 "Unicorn"
//   (Unicorn, ahead of the button), child 4 "UnicornParticle" (hidden; plays when shown).
// The animator's bool "Hit" starts the clip "Blast": the rod swings down, UnicornHitEvent at
// kUnicornHitTime, AnimCompletetEvent at the end (kUnicornBlastLength).
#include "engine/components/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

inline constexpr float kUnicornHitTime = 0.4f;
inline constexpr float kUnicornBlastLength = 1.0f;

eng::AnimatorControllerRef UnicornController();
eng::GameObject BuildUnicorn(eng::World& world, eng::GameObject parent = {});

}  // namespace content
