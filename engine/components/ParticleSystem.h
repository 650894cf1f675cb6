#pragma once
#include <cstdint>
#include <vector>

#include "engine/components/Material.h"
#include "engine/components/ParticleSettings.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {

class ParticleSystem;

// A handle on a system's main settings that game code may keep in a field: writes through it
// change the system itself, and a template copy's handle points at the copied system.
class ParticleMain {
public:
    ParticleMain() = default;
    explicit ParticleMain(ParticleSystem* system) : system_(system) {}
    explicit operator bool() const { return static_cast<bool>(system_); }

    Color startColor() const;
    void SetStartColor(Color c);
    float startLifetime() const;
    void SetStartLifetime(float s);
    float startSpeed() const;
    void SetStartSpeed(float s);
    float startSize() const;
    void SetStartSize(float s);
    bool loop() const;
    void SetLoop(bool on);

private:
    Ref<ParticleSystem> system_;
};

// Emits simple particles from its object while playing. The simulation is its own: a random
// source per system, fixed rules, so a run repeats exactly and the desktop game only draws
// `Particles()`. The source is seeded from the world's when the system is created, so the
// run's seed sets every particle, while drawing particles moves no other draw of the game.
class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
public:
    static constexpr const char* kTypeName = "ParticleSystem";

    ParticleMainSettings settings;
    ParticleEmission emission;
    ParticleShape shape;
    MaterialRef material;
    float endAlpha = 0.0f;  // colour alpha at the end of a particle's life, relative to start
    // 0: seeded from the world's random source. Anything else: the same particles every run,
    // whatever the run's seed (read when the system first emits).
    std::uint32_t seed = 0;

    ParticleMain main() { return ParticleMain(this); }

    // Starts emitting from the start of a cycle; on a paused system it resumes instead, and
    // on a playing one it does nothing.
    void Play();
    // Stops emitting; live particles finish their lives unless `clear` is set.
    void Stop(bool clear = false);
    void Pause();
    void Clear() { particles_.clear(); }
    // Play from the start, dropping what is alive.
    void Restart();
    // Adds `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && (settings.loop || cycleTime_ < settings.duration); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    float CycleTime() const { return cycleTime_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnAttach() override;
    void OnEnable() override;
    void Update() override;

private:
    void Simulate(float dt);
    void EmitOverInterval(float from, float to);
    void Spawn();
    void EnsureSource();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;  // fractional particles owed by the rate
    std::uint64_t creationSeed_ = 0;  // taken from the world's source when attached
    Random rng_;
    bool rngSeeded_ = false;
};

}  // namespace eng
