#pragma once
// One thing wrong with a level file: which element, which field, what is wrong and, where it
// helps, what to write instead. A file's problems print one a line.
#include <string>
#include <string_view>
#include <vector>

namespace content::levels {

struct Problem {
    std::string element;  // "track[3] cube", "floor", "level"
    std::string field;    // "z", "blockColors[1]", or empty when the element as a whole is wrong
    std::string message;
};

using Problems = std::vector<Problem>;

// "levels/level3.json: track[3] cube: z: 230 is past the end of the floor (215)"
std::string FormatProblem(std::string_view file, const Problem& p);

}  // namespace content::levels
