#pragma once
#include <cstdint>

namespace eng {

// Game time of one world. Scaled time drives frames, physics steps, waits, delayed calls
// and tweens; the physics step is fixed so that runs repeat exactly.
struct Time {
    static constexpr float kFixedStep = 0.02f;
    // At most this much scaled time is fed to the physics accumulator per frame, so a long
    // stall costs a few steps instead of hundreds.
    static constexpr float kMaxStepTimePerFrame = 0.25f;

    float deltaTime = 0;          // scaled length of the current frame
    float unscaledDeltaTime = 0;  // real length of the current frame
    float fixedDeltaTime = kFixedStep;
    float timeScale = 1;
    double time = 0;              // scaled seconds since the world started
    double unscaledTime = 0;
    double fixedTime = 0;         // scaled time of the last physics step
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;     // true while physics steps run

    // Whether scaled time `now` has reached `due`. Frame lengths like 0.02f are not exact in
    // binary, so 25 frames of 0.02f fall a hair short of 0.5 s; a tolerance far below one
    // frame keeps a 0.5 s wait at 25 such frames, also late in a long session.
    static bool Reached(double now, double due) { return now + 1e-4 + 1e-7 * due >= due; }

    // The frame's duration as game code reads it: the step length inside a physics step.
    float Delta() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

}  // namespace eng
