#pragma once

namespace content {

// Puts back what a fresh process starts with: no profile object, the run's class-wide values
// at their start values, and no live singletons. Headless runs and tests that build several
// worlds in one process call it before each.
void ResetProcessState();

}  // namespace content
