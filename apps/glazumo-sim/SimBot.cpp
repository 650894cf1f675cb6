#include "apps/glazumo-sim/SimBot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/touch/TouchDrag.h"

namespace glz {
namespace {

// What each kind of thing is worth to the bot when its path meets it. Hazards outweigh
// everything: one part is never worth the run.
float ValueOf(ThingKind kind) {
    switch (kind) {
        case ThingKind::Part: return 10;
        case ThingKind::Cash: return 6;
        case ThingKind::Magnet: return 8;
        case ThingKind::Bonus: return 6;
        case ThingKind::GoodGate: return 2;
        case ThingKind::BadGate: return -30;
        case ThingKind::Drop: return -60;
        case ThingKind::Obstacle: return -200;
        // A thief takes a part and its price; a sell point pays a part into the savings at
        // once, but the finish pays ten times a part's price, so the bot keeps out of both.
        case ThingKind::Thief: return -40;
        case ThingKind::Sell: return -4;
        case ThingKind::Truck: return 20;
        case ThingKind::PlainGate:
        case ThingKind::Finish:
        case ThingKind::EndLine: return 0;
    }
    return 0;
}

// The kinds ValueOf gives a value: the only ones a lane's score reads.
const std::initializer_list<ThingKind> kValued{ThingKind::Part,     ThingKind::Cash,    ThingKind::Magnet,
                                               ThingKind::Bonus,    ThingKind::GoodGate, ThingKind::BadGate,
                                               ThingKind::Drop,     ThingKind::Obstacle, ThingKind::Thief,
                                               ThingKind::Sell,     ThingKind::Truck};

bool IsHazard(ThingKind kind) {
    return kind == ThingKind::Obstacle || kind == ThingKind::Drop || kind == ThingKind::BadGate ||
           kind == ThingKind::Thief;
}

// Something near counts more than something far: the far one can still be chosen later.
float Nearness(float ahead) { return 1.0f / (1.0f + std::max(0.0f, ahead) / 6.0f); }

constexpr float kSpeedSmoothing = 0.1f;  // share of each frame's measured speed
constexpr float kSteerSlack = 0.7f;      // plans on less than the full side speed
constexpr float kLaneHold = 0.1f;        // cost of a metre of change from the current aim
constexpr float kMiddlePull = 0.15f;     // cost of a metre away from the middle
constexpr float kEdgePixels = 40;        // the finger lifts before it leaves the screen

}  // namespace

SimBot::SimBot(eng::GameObject player, BotSettings settings) : player_(player), s_(settings) {
    startZ_ = lastZ_ = player.Position().z;
    target_ = player.Position().x;
}

void SimBot::Drive(eng::World& world) {
    if (!player_) return;
    eng::InputState& input = world.Input();
    const View v = Look(world);
    target_ = StartNudge(ChooseLane(ScanTrack(world, kValued), v), v);

    // A drag that is switched off (after a crash) moves nothing: the finger lets go.
    auto* drag = player_.GetComponent<eng::TouchDrag>();
    if (!drag || !drag->IsActiveAndEnabled() || drag->sensitivity <= 0) {
        if (fingerDown_) input.SetTouch(0, finger_, eng::TouchPhase::Ended);
        fingerDown_ = false;
        return;
    }
    const float maxStep = s_.sideSpeed * world.GetTime().deltaTime;
    const float step = std::clamp(target_ - (v.at.x + drag->Owed()), -maxStep, maxStep);
    MoveFinger(input, std::round(step / drag->sensitivity), s_.holdPress && s_.holdPress());
}

SimBot::View SimBot::Look(const eng::World& world) {
    View v{};
    v.at = player_.Position();
    v.halfWidth = 0.5f;
    v.back = v.at.z;
    v.front = v.at.z + 0.5f;
    if (const auto* col = player_.GetComponent<eng::Collider>()) {
        const eng::Bounds b = col->Bounds();
        v.halfWidth = b.extents.x;
        v.back = b.Min().z;
        v.front = b.Max().z;
    }
    v.tail = v.back - (s_.trainLength ? std::max(0.0f, s_.trainLength()) : 0.0f);
    const float dt = world.GetTime().deltaTime;
    if (dt > 0) speed_ += kSpeedSmoothing * ((v.at.z - lastZ_) / dt - speed_);
    lastZ_ = v.at.z;
    if (v.at.z > startZ_ + 1e-3f) started_ = true;
    v.speed = std::max(speed_, s_.expectedSpeed);
    return v;
}

float SimBot::ChooseLane(const std::vector<TrackThing>& things, const View& v) const {
    float best = target_, bestScore = -1e30f;
    const int lanes = static_cast<int>(std::floor(2 * s_.laneLimit / s_.laneStep + 0.5f));
    for (int i = 0; i <= lanes; ++i) {
        const float lane = -s_.laneLimit + s_.laneStep * static_cast<float>(i);
        const float score = LaneScore(lane, things, v);
        if (score > bestScore) {
            best = lane;
            bestScore = score;
        }
    }
    return best;
}

float SimBot::ReachX(float lane, float ahead, const View& v) const {
    const float reach = s_.sideSpeed * kSteerSlack * std::max(0.0f, ahead) / v.speed;
    return v.at.x + std::clamp(lane - v.at.x, -reach, reach);
}

// The sum of what the player's path meets when it steers for `lane`, less a little for
// changing its mind. A thing counts from the moment the volume's front reaches it until the
// volume's back has left it, or for a hazard until the followers have left it too: they cut
// in towards the player's x, so the player holds its side until the last is past.
float SimBot::LaneScore(float lane, const std::vector<TrackThing>& things, const View& v) const {
    float score = -kLaneHold * std::fabs(lane - target_) - kMiddlePull * std::fabs(lane);
    for (const TrackThing& t : things) {
        const float value = ValueOf(t.kind);
        const float rear = IsHazard(t.kind) ? v.tail : v.back;
        if (value == 0 || t.maxZ < rear || t.minZ > v.front + s_.lookAhead) continue;
        const float x0 = ReachX(lane, t.minZ - v.front, v);
        const float x1 = ReachX(lane, t.maxZ - rear, v);
        const float room = v.halfWidth + (IsHazard(t.kind) ? s_.hazardMargin : 0.0f);
        if (std::max(x0, x1) + room < t.minX || std::min(x0, x1) - room > t.maxX) continue;
        score += value * Nearness(t.minZ - v.front);
    }
    return score;
}

// The game starts the run at the first sideways move, so a bot that wants to run straight
// ahead still has to move its finger once.
float SimBot::StartNudge(float lane, const View& v) const {
    if (started_ || std::fabs(lane - v.at.x) >= 0.25f) return lane;
    return v.at.x + (v.at.x <= 0 ? 0.5f : -0.5f);
}

// Puts the finger down in the middle of the screen (that frame only picks it up), slides it
// by `pixels`, and lifts it to start again in the middle before it would leave the screen;
// a finger that must hold stops at the edge instead.
void SimBot::MoveFinger(eng::InputState& input, float pixels, bool hold) {
    if (!fingerDown_) {
        finger_ = {s_.screen.x / 2, s_.screen.y * 0.3f};
        input.SetTouch(0, finger_, eng::TouchPhase::Began);
        fingerDown_ = true;
        return;
    }
    if (pixels == 0) return;  // the finger rests: the input state keeps it stationary
    const float x = finger_.x + pixels;
    if (x < kEdgePixels || x > s_.screen.x - kEdgePixels) {
        if (hold) return;
        input.SetTouch(0, finger_, eng::TouchPhase::Ended);
        fingerDown_ = false;
        return;
    }
    finger_.x = x;
    input.SetTouch(0, finger_, eng::TouchPhase::Moved);
}

}  // namespace glz
