#pragma once
// Watches a run from outside, frame by frame, for the trace and the summary: where the player
// is, the stack and the run cash, whether it moves, what came into the stack and what left it,
// and how the run ended. It never changes the game.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "apps/glazumo-sim/TrackScan.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ids.h"

namespace eng {
class World;
}

namespace glz {

// EndLine: the player stopped at the end line. LevelEnd: the level reached its level-end step
// (the win multiplier opened), past its finish. A watch ends at one or the other, as asked.
enum class RunEnd { Running, EndLine, Failed, LevelEnd };
enum class RunGoal { EndLine, LevelEnd };

struct RunFacts {
    float time = 0;       // game time, seconds
    eng::Vec3 at;         // the player's position
    int stack = 0;        // live parts in the stack
    int cash = 0;         // the run cash
    bool moving = false;  // the game moves the player forward
};

class RunWatch {
public:
    // Call once the scene is built, before the first frame. With RunGoal::LevelEnd the watch
    // goes on past the end line and the truck's stops until the level-end step, and the run
    // is lost only when the game says so (the fail panel opens).
    RunWatch(const eng::World& world, eng::GameObject player, RunGoal goal = RunGoal::EndLine);

    // Call after each frame.
    void Sample(const eng::World& world);

    const RunFacts& Now() const { return now_; }
    RunEnd End() const { return end_; }
    int Frames() const { return frames_; }
    float Distance() const { return now_.at.z - startZ_; }
    int Collected() const { return collected_; }
    int Lost() const { return lost_; }
    int HandedOver() const { return handedOver_; }
    int Sold() const { return sold_; }
    int Stolen() const { return stolen_; }
    // The stack as the finish began: at the end line, or the truck's load once it was hitched.
    int FinishStack() const { return finishStack_; }
    bool Trucked() const { return trucked_; }
    // "reached the end line with 7 parts", "hit an obstacle (Wall at x -4.0, z 70.0)", ...
    std::string EndText() const;
    // How many frames' stacks were compared so far (benchmarks check their work with it).
    long StackChecks() const { return stackChecks_; }

private:
    std::vector<eng::GameObject> LiveStack() const;
    void CountStackChanges(const std::vector<eng::GameObject>& stack);
    bool UnderFinishSlot(eng::GameObject part) const;
    // Where a part that left the stack went.
    void CountLeaving(eng::GameObject part);
    bool NearOneOf(const std::vector<TrackThing>& things, eng::GameObject part) const;
    void NoticeFinish();
    void NoticeLevelEnd();
    // Slot and generation: a part's identity, which a destroyed part keeps and no other reuses.
    static std::uint64_t Key(const eng::GameObject& o);
    void NoticeEnd(const eng::World& world);

    eng::GameObject player_;
    std::vector<eng::GameObject> finishSlots_;
    std::vector<TrackThing> endLines_, stations_, sellPoints_;
    std::vector<eng::GameObject> lastStack_;
    RunFacts now_;
    RunEnd end_ = RunEnd::Running;
    std::string cause_;
    float startZ_ = 0;
    int frames_ = 0;
    int collected_ = 0, lost_ = 0, handedOver_ = 0, sold_ = 0, stolen_ = 0;
    RunGoal goal_ = RunGoal::EndLine;
    int finishStack_ = -1;
    bool trucked_ = false;
    long stackChecks_ = 0;
    // Kept between frames so a frame's count allocates nothing once they have grown.
    std::unordered_set<std::uint64_t> nowIds_, lastIds_;
    std::vector<bool> swapped_;
    bool started_ = false;
};

}  // namespace glz
