#include "apps/glazumo-sim/RunWatch.h"

#include <algorithm>
#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace glz {
namespace {

// The level-end step has run: the game shows the win multiplier and puts the player back at
// its start behind it, so the run's last place is the one seen before.
bool LevelWon() {
    const GameManager* gm = GameManager::inst.Get();
    return gm && gm->ui_winMultiplier.ActiveSelf();
}

std::string Format(const char* fmt, const std::string& name, float x, float z) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, name.c_str(), static_cast<double>(x), static_cast<double>(z));
    return buf;
}

}  // namespace

RunWatch::RunWatch(const eng::World& world, eng::GameObject player) : player_(player) {
    startZ_ = player.Position().z;
    // Finish slots lose their tag once they take a part, so they are remembered now.
    for (const TrackThing& t : ScanTrack(world, {ThingKind::Finish, ThingKind::EndLine})) {
        if (t.kind == ThingKind::Finish) finishSlots_.push_back(t.object);
        if (t.kind == ThingKind::EndLine) endLines_.push_back(t);
    }
    lastStack_ = LiveStack();
    collected_ = static_cast<int>(lastStack_.size());
}

std::vector<eng::GameObject> RunWatch::LiveStack() const {
    std::vector<eng::GameObject> out;
    if (const auto* snake = player_.GetComponent<SnakeController>())
        for (const eng::GameObject& part : snake->BodyParts)
            if (part) out.push_back(part);
    return out;
}

void RunWatch::Sample(const eng::World& world) {
    ++frames_;
    std::vector<eng::GameObject> stack = LiveStack();
    CountStackChanges(stack);
    lastStack_ = std::move(stack);
    now_.time = static_cast<float>(world.GetTime().time);
    if (!LevelWon()) now_.at = player_.Position();
    now_.stack = static_cast<int>(lastStack_.size());
    now_.cash = SnakeController::m_cash;
    now_.moving = GameConstants::IsPlayerMoving;
    if (now_.moving) started_ = true;
    if (started_ && !now_.moving && end_ == RunEnd::Running) NoticeEnd(world);
}

// A better shape swaps a part for a new one in the same place of the stack: that is neither a
// part won nor one lost. Whatever else came in was collected; whatever left went to a finish
// slot or was lost. Each part sits at one place in a stack, so one look-up per part in the
// other frame's set decides it, and the whole count is linear in the stack.
void RunWatch::CountStackChanges(const std::vector<eng::GameObject>& stack) {
    nowIds_.clear();
    lastIds_.clear();
    for (const eng::GameObject& p : stack) nowIds_.insert(Key(p));
    for (const eng::GameObject& p : lastStack_) lastIds_.insert(Key(p));
    auto gone = [&](const eng::GameObject& p) { return nowIds_.count(Key(p)) == 0; };
    auto fresh = [&](const eng::GameObject& p) { return lastIds_.count(Key(p)) == 0; };

    swapped_.assign(lastStack_.size(), false);
    const std::size_t common = std::min(stack.size(), lastStack_.size());
    int swaps = 0;
    for (std::size_t i = 0; i < common; ++i) {
        if (!gone(lastStack_[i]) || !fresh(stack[i])) continue;
        swapped_[i] = true;
        ++swaps;
    }
    int came = 0;
    for (const eng::GameObject& p : stack) came += fresh(p) ? 1 : 0;
    collected_ += came - swaps;
    for (std::size_t i = 0; i < lastStack_.size(); ++i) {
        const eng::GameObject& p = lastStack_[i];
        if (swapped_[i] || !gone(p)) continue;
        ++(UnderFinishSlot(p) ? handedOver_ : lost_);
    }
    ++stackChecks_;
}

std::uint64_t RunWatch::Key(const eng::GameObject& o) {
    const eng::ObjectId id = o.Id();
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

bool RunWatch::UnderFinishSlot(eng::GameObject part) const {
    if (!part) return false;
    for (const eng::GameObject& slot : finishSlots_)
        if (slot && part.IsChildOf(slot)) return true;
    return false;
}

// The game stopped the player. At the end line the run is won; anywhere else it is lost, and
// the obstacle the player's volume touches (if any) is named.
void RunWatch::NoticeEnd(const eng::World& world) {
    if (LevelWon()) {
        end_ = RunEnd::EndLine;
        return;
    }
    const auto* col = player_.GetComponent<eng::Collider>();
    const eng::Bounds body = col ? col->Bounds() : eng::Bounds(now_.at, eng::Vec3::One());
    for (const TrackThing& line : endLines_) {
        if (body.Max().z >= line.minZ) {
            end_ = RunEnd::EndLine;
            return;
        }
    }
    end_ = RunEnd::Failed;
    cause_ = "stopped before the end line";
    for (const TrackThing& t : ScanTrack(world, {ThingKind::Obstacle})) {
        const bool touches = body.Min().x <= t.maxX + 0.1f && body.Max().x >= t.minX - 0.1f &&
                             body.Min().z <= t.maxZ + 0.1f && body.Max().z >= t.minZ - 0.1f;
        if (!touches) continue;
        cause_ = Format("hit an obstacle (%s at x %.1f, z %.1f)", t.object.Name(), t.object.Position().x,
                        t.object.Position().z);
        return;
    }
}

std::string RunWatch::EndText() const {
    switch (end_) {
        case RunEnd::EndLine:
            return "reached the end line with " + std::to_string(now_.stack) +
                   (now_.stack == 1 ? " part" : " parts");
        case RunEnd::Failed: return cause_;
        case RunEnd::Running: break;
    }
    return "still running";
}

}  // namespace glz
