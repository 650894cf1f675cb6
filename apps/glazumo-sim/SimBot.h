#pragma once
// A player made of code: each frame it looks at what lies ahead on the track, picks the x it
// wants to be at, and drags a finger across the screen to get there, the way a person
// steers. It reads tags and world positions only and acts only through the input state, so
// the game cannot tell it from a person. Its choices depend on nothing but the scene, which
// makes a run with the same seed the same run.
#include <functional>
#include <vector>

#include "apps/glazumo-sim/TrackScan.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace eng {
class InputState;
class World;
}  // namespace eng

namespace glz {

struct BotSettings {
    float laneLimit = 4.5f;     // the furthest x it aims for, either side of the middle
    float laneStep = 0.25f;     // the x positions it weighs, this far apart
    float lookAhead = 30;       // how far ahead of the player it looks, in metres
    float sideSpeed = 12;       // how fast its finger moves the player sideways, metres/second
    float hazardMargin = 0.5f;  // room it keeps between the player's volume and a hazard
    eng::Vec2 screen{1080, 1920};  // the screen its finger is on, in pixels
    float expectedSpeed = 10;   // forward speed it plans with until it has measured a faster one
    // How far behind the back of the player's volume its followers reach, in metres (the
    // stack, in this game). A hazard counts until they are all past it, since they swing in
    // towards the player's x as soon as it turns. None by default.
    std::function<float()> trainLength;
    // While this answers yes the finger never leaves the screen: at the screen's edge it
    // stops sliding instead of lifting (the truck of this game drives only while pressed).
    // Never by default.
    std::function<bool()> holdPress;
};

class SimBot {
public:
    explicit SimBot(eng::GameObject player, BotSettings settings = {});

    // One frame: look, choose, drag. Call right after the input state's BeginFrame (a
    // frame-start hook), before the game reads the input.
    void Drive(eng::World& world);

    float TargetX() const { return target_; }

private:
    struct View {
        eng::Vec3 at;      // the player's position
        float halfWidth;   // of the player's volume
        float back, front; // the world z where the player's volume starts and ends
        float tail;        // the world z its followers reach back to
        float speed;       // forward, measured from the last frames
    };

    View Look(const eng::World& world);
    float ChooseLane(const std::vector<TrackThing>& things, const View& v) const;
    float LaneScore(float lane, const std::vector<TrackThing>& things, const View& v) const;
    // Where the player would be when it has come `ahead` metres further, steering to lane.
    float ReachX(float lane, float ahead, const View& v) const;
    float StartNudge(float lane, const View& v) const;
    void MoveFinger(eng::InputState& input, float pixels, bool hold);

    eng::GameObject player_;
    BotSettings s_;
    float target_ = 0;
    float startZ_ = 0;
    float lastZ_ = 0;
    float speed_ = 0;
    bool started_ = false;  // the player has moved forward at least once
    eng::Vec2 finger_;
    bool fingerDown_ = false;
};

}  // namespace glz
