/*
 * Sets x from the world clock rather than adding steps, so after m_stop is cleared the pickup
 * jumps to where the clock puts it.
 */
#include "game/runner/PickupMovement.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace {
// Rises from 0 to length and falls back, over and over.
float PingPong(float value, float length) {
    if (length <= 0) return 0;
    float phase = std::fmod(std::fabs(value), 2 * length);
    // With length 10, a value of 13 gives 20 - 13 = 7, so posX = -5 puts the pickup at x = 2.
    return phase <= length ? phase : 2 * length - phase;
}
}  // namespace

void PickupMovement::Update() {
    if (m_stop) return;
    m_pingpong = PingPong(t * static_cast<float>(GetWorld().GetTime().time), l);
    eng::Vec3 p = gameObject().Position();
    gameObject().SetPosition({posX + m_pingpong, p.y, p.z});
}
