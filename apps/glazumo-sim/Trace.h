#pragma once
// What the simulator prints: a line per second of game time with --trace, and the summary.
#include <cstdio>
#include <string>

namespace glz {

class RunWatch;

class Trace {
public:
    explicit Trace(std::FILE* out) : out_(out) {}

    // Prints the column heads, then a line each time game time passes a whole second.
    void Frame(const RunWatch& watch);
    // The last line: the moment the run ended or the frames ran out.
    void Last(const RunWatch& watch);

private:
    void Line(const RunWatch& watch);

    std::FILE* out_;
    int nextSecond_ = 1;
    bool headed_ = false;
};

// The summary block. Everything from its "summary" line on depends only on the run, so two
// runs with the same input print the same block.
void PrintSummary(std::FILE* out, const RunWatch& watch, const std::string& inputName, unsigned long long seed);

}  // namespace glz
