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
//
// A field of the panel that runs it, started on that panel (so it ends with it). The sequence
// is a member function: clang 14 cannot build a coroutine that is a free or static function
// with the fuzz build's sanitizers.
class CountdownBar {
public:
    static constexpr int kSeconds = 5;

    eng::Ref<eng::Image> fill;
    eng::Ref<eng::Text> text;  // may be none
    // Asked at the end of each second; the countdown ends there when it holds.
    std::function<bool()> stopped;
    // Runs when the seconds ran out and `stopped` does not hold.
    std::function<void()> onEnd;

    eng::Routine Run() const;

private:
    void Write(int timer) const;
};
