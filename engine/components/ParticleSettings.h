#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace eng {

// The main settings of a particle system: what each new particle starts with.
struct ParticleMainSettings {
    float duration = 1.0f;  // one emission cycle
    bool loop = false;
    bool playOnAwake = false;  // starts when the object becomes active
    float startLifetime = 1.0f;
    float startSpeed = 3.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // times 9.81 downwards
    int maxParticles = 200;
    bool useUnscaledTime = false;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

struct ParticleEmission {
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// Where particles are born and which way they fly, in the object's own frame.
struct ParticleShape {
    enum class Kind { Sphere, Cone };
    Kind kind = Kind::Cone;
    float radius = 0.1f;
    float angle = 25.0f;  // cone half angle in degrees, around the object's up
};

// One live particle, in world space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 1;
};

}  // namespace eng
