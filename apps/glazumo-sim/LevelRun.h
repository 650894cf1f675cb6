#pragma once
// Levels one after another through the game's own lifecycle, headless: the gameplay scene
// plays the profile's level, the bot (or a recording) starts each run with the first drag on
// the start screen and steers it, and the screens after a run are answered by tapping their
// buttons: each offer (the start screen's boosts, the popups' claims, the multiplier's ad, the
// shape claim, the revive) is taken or declined by the bot's policy, and a declined one is
// passed as a player passes it: the skip of each popup (the better-shape offer, the reaction,
// the bonus cones), "NO THANKS" on the win multiplier (the plain amount; the level-end step
// has already raised and saved the level), the skip of the shape unlock (or of its claim), and
// "RETRY" on the fail panel once its revive offer is over.
//
// The session watches the game from outside and never changes it; it only puts fingers on
// the screen, and only when the bot plays (a replay holds its own taps).
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/glazumo-sim/BotPolicy.h"
#include "apps/glazumo-sim/RunWatch.h"
#include "apps/glazumo-sim/SimBot.h"
#include "content/scenes/GameScenes.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"

namespace eng {
class InputPlayer;
class InputRecorder;
class World;
}  // namespace eng
class GameManager;

namespace glz {

struct SimAds;
struct SimOptions;

// One try at a level.
struct LevelTry {
    int level = 0;              // the level number played
    int templateIndex = -1;     // the template the manager chose
    std::string templateName;   // the level's name
    bool won = false;
    int cash = 0;               // the run cash when the level was won or lost
    int stackAtFinish = 0;      // parts in the stack as the run reached the end line or the truck
    float seconds = 0;          // game time from the level placed to its end
    std::string endText;        // how a failed run ended
    int totalCash = 0;          // the balance once the screens after the try were answered
    int earned = 0;             // what the try added to the balance, boosts bought left out
    std::string bought;         // the offers taken, space separated ("speed score revive ...")
};

enum class SessionEnd {
    Playing,
    Done,        // the levels asked for were won, and the next one is in place
    GaveUp,      // a level failed every try
    Stuck,       // a run or a hand-over to the next scene did not end in time
};

class LevelSession {
public:
    struct Settings {
        int levels = 1;               // levels to win
        bool botPlays = true;         // false: a recording gives the input
        int triesPerLevel = 3;
        float runSeconds = 300;       // game time one try may take before the session stops
        float handOverSeconds = 20;   // game time from a tap to the next level placed
        BotPolicy policy = BotPolicy::Frugal;  // how the bot answers the offers
        // True while a full-screen ad covers the game: no tap of the bot's reaches it then.
        std::function<bool()> screenCovered;
    };

    LevelSession(eng::World& world, Settings settings);
    ~LevelSession();

    // Puts the bot's or the taps' input in; call in a frame-start hook, after the input's
    // BeginFrame and before anything records it.
    void Drive();
    // Reads the frame just run; call after each frame.
    void Sample();

    SessionEnd End() const { return end_; }
    const std::vector<LevelTry>& Tries() const { return tries_; }
    int Won() const;
    // Why the session stopped, when it is not Done or Playing.
    const std::string& Problem() const { return problem_; }
    // The watch of the try in play, if any (for the trace).
    const RunWatch* Watch() const { return watch_.get(); }
    // Tries begun so far, and whether one is in play (its watch is Watch()).
    int TriesBegun() const { return begun_; }
    bool InPlay() const { return phase_ == Phase::Playing; }
    const LevelTry& Current() const { return current_; }

private:
    enum class Phase { WaitingForLevel, Playing, Answering };

    void BeginTry(GameManager& gm);
    void SamplePlay(GameManager& gm);
    void EndTry(bool won);
    // Taps the control of the panel on top, if one is open; true while a tap is under way.
    bool TapOpenPanel();
    bool AimAt(eng::GameObject control, eng::Vec2& screenPoint) const;
    // The control to tap on the panel on top: an offer the policy takes, else the way past it.
    eng::GameObject ChooseControl(const GameManager& gm);
    // A boost on the start screen the policy buys, once per try.
    eng::GameObject ChooseBoost(const GameManager& gm);
    bool Decided(const std::string& offer);
    void NoteTaken(const std::string& what);
    void CloseLastTry();
    void ResumeAfterRevive(GameManager& gm);

    eng::World& world_;
    Settings s_;
    Phase phase_ = Phase::WaitingForLevel;
    SessionEnd end_ = SessionEnd::Playing;
    std::string problem_;
    eng::Ref<GameManager> manager_;  // the manager of the try in play
    std::unique_ptr<SimBot> bot_;
    std::unique_ptr<RunWatch> watch_;
    LevelTry current_;
    std::vector<LevelTry> tries_;
    bool finishSeen_ = false;
    float tryStart_ = 0;
    float waitStart_ = 0;
    float answerStart_ = 0;
    int failsInARow_ = 0;
    std::vector<std::string> decided_;  // the offers of this try already answered
    int cashAtStart_ = 0;               // the balance as the try's level was placed
    int cashAtRun_ = -1;                // the balance as the run began, the boosts paid
    bool boostsDone_ = false;           // the start screen's boosts answered, the run may start
    int startFrames_ = 0;
    std::size_t closed_ = 0;            // tries whose balance is read
    std::size_t revivesSeen_ = 0;
    int begun_ = 0;
    // A tap's frames (0 none, then lift, down, up, settling) and where it lands.
    int tapStep_ = 0;
    int settleFrames_ = 0;
    eng::Vec2 tapAt_;
};

// The block after a session: the line naming the input, then "summary", a line per try and
// the totals, which depend only on the session and its seed.
void PrintLevelSummary(std::FILE* out, const LevelSession& session, const eng::World& world, int frames,
                       const std::string& inputName, const std::string& profileName, unsigned long long seed);

// Puts a session on the world as the simulator runs it: the game's scenes registered (with
// `scenes`), each frame's input from the session (or from `replay` when given) with `recorder`
// (when given) writing it down, and the gameplay scene asked for.
void StartLevelSession(eng::World& world, LevelSession& session, eng::InputPlayer* replay,
                       eng::InputRecorder* recorder, const content::GameScenesSettings& scenes = {});
// One frame of a session: the frame, the level file reads finished, the sample.
void LevelSessionFrame(eng::World& world, LevelSession& session);

// The whole --levels program: the profile, the world, the session, the summary. Returns the
// exit status. The replay and the recorder are open when the options ask for them.
int PlayLevels(const SimOptions& options, eng::InputPlayer& replay, eng::InputRecorder& recorder, SimAds& ads);

}  // namespace glz
