#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/sequence/Routine.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The five-second bar of the reaction and revive offers, in single precision: each second the
// bar drops 0.2 in steps of 0.01 every 0.05 s. Float steps make the seconds 21, 21, 21, 21 and
// 17 steps long; the text reads "5 sec" down to "1 sec" and never "0 sec".
namespace CountdownBar {

inline constexpr int kSeconds = 5;

// Runs on the owner that starts it. `text` may be none. `stopped` is asked at the end of each
// second; the countdown ends there when it holds, or when the seconds are out. `onEnd` runs
// only when the seconds ran out and `stopped` does not hold.
eng::Routine Run(eng::Ref<eng::Image> fill, eng::Ref<eng::Text> text, std::function<bool()> stopped,
                 std::function<void()> onEnd);

}  // namespace CountdownBar
