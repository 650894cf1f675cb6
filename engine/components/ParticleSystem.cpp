#include "engine/components/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/scene/World.h"

namespace eng {

// --- handle ---------------------------------------------------------------------------------

Color ParticleMain::startColor() const { return system_ ? system_->settings.startColor : Color{}; }
void ParticleMain::SetStartColor(Color c) { if (system_) system_->settings.startColor = c; }
float ParticleMain::startLifetime() const { return system_ ? system_->settings.startLifetime : 0.0f; }
void ParticleMain::SetStartLifetime(float s) { if (system_) system_->settings.startLifetime = s; }
float ParticleMain::startSpeed() const { return system_ ? system_->settings.startSpeed : 0.0f; }
void ParticleMain::SetStartSpeed(float s) { if (system_) system_->settings.startSpeed = s; }
float ParticleMain::startSize() const { return system_ ? system_->settings.startSize : 0.0f; }
void ParticleMain::SetStartSize(float s) { if (system_) system_->settings.startSize = s; }
bool ParticleMain::loop() const { return system_ && system_->settings.loop; }
void ParticleMain::SetLoop(bool on) { if (system_) system_->settings.loop = on; }

// --- control --------------------------------------------------------------------------------

void ParticleSystem::Play() {
    if (playing_ && paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    paused_ = false;
    cycleTime_ = 0;
    emitCarry_ = 0;
    EnsureSource();
    EmitOverInterval(-1.0f, 0.0f);  // bursts at time 0 come out with the Play call
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Restart() {
    Stop(true);
    Play();
}

void ParticleSystem::Emit(int count) {
    EnsureSource();
    for (int i = 0; i < count; ++i) Spawn();
}

// Every system, copies included, takes its seed from the world's source as it is now, read
// from a copy so that no later draw of the game moves (a particle effect added to a prefab
// must not change the run), and mixed with its own id, so systems made between two of the
// game's draws still differ.
void ParticleSystem::OnAttach() {
    Random peek = GetWorld().Rng();
    const std::uint64_t world = (std::uint64_t{peek.NextU32()} << 32) | peek.NextU32();
    const ComponentId id = Id();
    const std::uint64_t self = (std::uint64_t{id.index} << 32) | id.generation;
    creationSeed_ = world ^ (self * 0x9E3779B97F4A7C15ull);
    rngSeeded_ = false;
}

void ParticleSystem::EnsureSource() {
    if (rngSeeded_) return;
    rng_.Seed(seed != 0 ? seed : creationSeed_);
    rngSeeded_ = true;
}

// Showing an object whose system plays on awake starts it afresh, each time it is shown.
void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Restart();
}

// --- simulation -----------------------------------------------------------------------------

void ParticleSystem::Update() {
    if (paused_) return;
    float dt = settings.useUnscaledTime ? GameTime().unscaledDeltaTime : DeltaTime();
    Simulate(dt);
}

void ParticleSystem::Simulate(float dt) {
    const Vec3 gravity{0, -9.81f * settings.gravityModifier, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float life = p.lifetime > 0 ? mathf::Clamp01(p.age / p.lifetime) : 1.0f;
        p.color.a = settings.startColor.a * mathf::LerpUnclamped(1.0f, endAlpha, life);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    float from = cycleTime_;
    cycleTime_ += dt;
    if (settings.loop && settings.duration > 0) {
        // Each finished cycle emits its rest; the next one starts with its bursts at 0.
        while (cycleTime_ >= settings.duration) {
            EmitOverInterval(from, settings.duration);
            cycleTime_ -= settings.duration;
            from = -1.0f;
        }
        EmitOverInterval(from, cycleTime_);
        return;
    }
    EmitOverInterval(from, std::min(cycleTime_, settings.duration));
    // A one-shot system stops playing once its cycle is over and the last particle died.
    if (cycleTime_ >= settings.duration && particles_.empty()) playing_ = false;
}

// Emits what is due in the cycle interval (from, to]: the rate's share and the bursts.
void ParticleSystem::EmitOverInterval(float from, float to) {
    for (const ParticleBurst& b : emission.bursts)
        if (b.time > from && b.time <= to)
            for (int i = 0; i < b.count; ++i) Spawn();
    float span = to - std::max(from, 0.0f);
    if (span <= 0) return;
    emitCarry_ += emission.rateOverTime * span;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    GameObject obj = gameObject();
    // A direction inside the cone around the object's up, or anywhere on the sphere.
    float spread = shape.kind == ParticleShape::Kind::Cone ? shape.angle : 180.0f;
    float tilt = spread * Random01();
    float turn = 360.0f * Random01();
    Vec3 local = Quat::AngleAxis(turn, Vec3::Up()) * (Quat::AngleAxis(tilt, Vec3::Right()) * Vec3::Up());
    Vec3 dir = obj.Rotation() * local;
    Particle p;
    p.position = obj.Position() + dir * (shape.radius * Random01());
    p.velocity = dir * settings.startSpeed;
    p.color = settings.startColor;
    p.size = settings.startSize;
    p.lifetime = settings.startLifetime;
    particles_.push_back(p);
}

// In [0, 1): 24 random bits.
float ParticleSystem::Random01() {
    return static_cast<float>(rng_.NextU32() >> 8) / static_cast<float>(1u << 24);
}

}  // namespace eng
