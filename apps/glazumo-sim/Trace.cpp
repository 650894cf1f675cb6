/*
 * Prints the run as text from what RunWatch has sampled: a table row about once per second of game
 * time, and a closing summary.
 */
#include "apps/glazumo-sim/Trace.h"

#include <cmath>

#include "apps/glazumo-sim/RunWatch.h"

namespace glz {
namespace {

// A hair either side of the middle reads 0.00, not -0.00.
double Shown(float v) { return std::fabs(v) < 0.005f ? 0.0 : static_cast<double>(v); }

}  // namespace

void Trace::Frame(const RunWatch& watch) {
    // Frame times added up as floats can land just short of a whole second, so 0.99995 already
    // counts as 1. After a row, nextSecond_ moves past the current time: a jump from 0.9 to 3.2
    // prints one row and the next is due at 4.
    if (watch.Now().time + 1e-4f < static_cast<float>(nextSecond_)) return;
    Line(watch);
    while (static_cast<float>(nextSecond_) <= watch.Now().time + 1e-4f) ++nextSecond_;
}

// Skips the time test, so a run shorter than a second still gets the heads and one row.
void Trace::Last(const RunWatch& watch) { Line(watch); }

void Trace::Line(const RunWatch& watch) {
    if (!headed_) {
        std::fprintf(out_, "trace:   time       z       x  stack   cash  moving\n");
        headed_ = true;
    }
    const RunFacts& f = watch.Now();
    std::fprintf(out_, "trace: %6.2f  %6.2f  %6.2f  %5d  %5d  %s\n", static_cast<double>(f.time),
                 static_cast<double>(f.at.z), Shown(f.at.x), f.stack, f.cash,
                 f.moving ? "yes" : "no");
}

void PrintSummary(std::FILE* out, const RunWatch& watch, const std::string& inputName, unsigned long long seed) {
    const RunFacts& f = watch.Now();
    std::fprintf(out, "glazumo-sim: ran %d frames of 1/60 s headless (%.2f s of game time, seed %llu, input from %s)\n",
                 watch.Frames(), static_cast<double>(f.time), seed, inputName.c_str());
    // The input's name stays above this line, since a replay names its file where the first run
    // named the bot.
    std::fprintf(out, "summary\n");
    std::fprintf(out, "  frames     %d\n", watch.Frames());
    std::fprintf(out, "  game time  %.2f s\n", static_cast<double>(f.time));
    std::fprintf(out, "  distance   %.2f m\n", static_cast<double>(watch.Distance()));
    std::fprintf(out, "  parts      %d collected, %d lost, %d handed over at the finish, %d in the stack\n",
                 watch.Collected(), watch.Lost(), watch.HandedOver(), f.stack);
    std::fprintf(out, "  cash       $%d\n", f.cash);
    std::fprintf(out, "  end        %s\n", watch.EndText().c_str());
}

}  // namespace glz
