#include "apps/glazumo-sim/RunWatch.h"

#include <algorithm>
#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/runner/Kid.h"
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

RunWatch::RunWatch(const eng::World& world, eng::GameObject player, RunGoal goal) : player_(player), goal_(goal) {
    startZ_ = player.Position().z;
    // Finish slots and stations lose their tag once they take a part, so they are remembered now.
    for (const TrackThing& t : ScanTrack(world, {ThingKind::Finish, ThingKind::EndLine, ThingKind::Sell})) {
        if (t.kind == ThingKind::Finish) finishSlots_.push_back(t.object);
        if (t.kind == ThingKind::Finish) stations_.push_back(t);
        if (t.kind == ThingKind::Sell) sellPoints_.push_back(t);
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
    if (end_ != RunEnd::Running) return;
    NoticeFinish();
    if (goal_ == RunGoal::LevelEnd) {
        NoticeLevelEnd();
        if (end_ == RunEnd::Failed) NoticeEnd(world);
        return;
    }
    if (started_ && !now_.moving) NoticeEnd(world);
}

// The finish begins at the end line, or once the truck rides on the player.
void RunWatch::NoticeFinish() {
    if (finishStack_ >= 0) return;
    const auto* snake = player_.GetComponent<SnakeController>();
    if (GameConstants::isTrucking) trucked_ = true;
    if (trucked_ || (snake && snake->finishlineCrossed)) finishStack_ = now_.stack;
}

// The game's own word: the win multiplier opens at the level-end step, the fail panel when
// the run is lost.
void RunWatch::NoticeLevelEnd() {
    const GameManager* gm = GameManager::inst.Get();
    if (!gm) return;
    if (gm->ui_winMultiplier && gm->ui_winMultiplier.ActiveSelf()) end_ = RunEnd::LevelEnd;
    else if (gm->ui_levelFail && gm->ui_levelFail.ActiveSelf()) end_ = RunEnd::Failed;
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
        CountLeaving(p);
    }
    ++stackChecks_;
}

std::uint64_t RunWatch::Key(const eng::GameObject& o) {
    const eng::ObjectId id = o.Id();
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

// Handed over: under a finish slot, on a kid's pile or at a finish station's pad; sold at a
// sell point; stolen into a thief's hand; anything else was lost.
void RunWatch::CountLeaving(eng::GameObject part) {
    const eng::GameObject parent = part ? part.Parent() : eng::GameObject{};
    if (parent && parent.CompareTag("ThiefHand")) ++stolen_;
    else if (UnderFinishSlot(part) || (parent && parent.GetComponent<Kid>()) || NearOneOf(stations_, part))
        ++handedOver_;
    else if (NearOneOf(sellPoints_, part)) ++sold_;
    else ++lost_;
}

bool RunWatch::NearOneOf(const std::vector<TrackThing>& things, eng::GameObject part) const {
    if (!part) return false;
    const eng::Vec3 p = part.Position();
    for (const TrackThing& t : things)
        if (p.x >= t.minX - 1 && p.x <= t.maxX + 1 && p.z >= t.minZ - 2 && p.z <= t.maxZ + 2) return true;
    return false;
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
        if (goal_ == RunGoal::EndLine && body.Max().z >= line.minZ) {
            end_ = RunEnd::EndLine;
            return;
        }
    }
    end_ = RunEnd::Failed;
    cause_ = goal_ == RunGoal::LevelEnd ? "failed" : "stopped before the end line";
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
        case RunEnd::LevelEnd:
            return std::string(trucked_ ? "finished the level on the truck road" : "finished the level at the end line") +
                   " with " + std::to_string(finishStack_ < 0 ? now_.stack : finishStack_) +
                   (finishStack_ == 1 ? " part" : " parts") + " and $" + std::to_string(now_.cash);
        case RunEnd::Running: break;
    }
    return "still running";
}

}  // namespace glz
