// Level files from anywhere: whatever bytes come in, reading and checking them gives problems
// (never a crash, a hang or an exception), every problem prints as one line, and a level
// that passes builds through the prefabs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelChecker.h"
#include "engine/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    content::levels::ReadResult r = content::levels::ReadLevelText(text);
    if (!r.problems.empty() && r.level.elements.empty()) {
        for (const std::string& line : content::levels::ProblemLines("fuzz.json", r.problems))
            if (line.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const content::levels::Problems more = content::levels::CheckLevel(r.level);
    r.problems.insert(r.problems.end(), more.begin(), more.end());
    for (const std::string& line : content::levels::ProblemLines("fuzz.json", r.problems))
        if (line.find('\n') != std::string::npos) std::abort();
    // Only a level the checker passes is built, as in the game; its size is bounded by then.
    if (r.problems.empty()) {
        eng::World world;
        if (!content::levels::BuildLevel(world, r.level)) std::abort();
    }
    return 0;
}
