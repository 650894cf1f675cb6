#include "apps/glazumo-sim/LevelRun.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "apps/glazumo-sim/EventsCommand.h"
#include "apps/glazumo-sim/Report.h"
#include "apps/glazumo-sim/SimAds.h"
#include "apps/glazumo-sim/SimOptions.h"
#include "apps/glazumo-sim/StackTrain.h"
#include "apps/glazumo-sim/Trace.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Random.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PressRouter.h"
#include "game/idle/IdleManager.h"
#include "engine/ui/Selectable.h"
#include "game/flow/GameManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileClamp.h"
#include "game/state/ProfileDocument.h"
#include "game/state/SaveDataProgress.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace glz {
namespace {

// "Level_First Scoops (Clone)" -> "First Scoops".
std::string LevelName(const eng::GameObject& level) {
    std::string name = level ? level.Name() : std::string();
    constexpr std::string_view prefix = "Level_", clone = " (Clone)";
    if (name.ends_with(clone)) name.resize(name.size() - clone.size());
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

// The level is placed: a fresh manager whose stack was handed its template.
bool LevelPlaced(const GameManager& gm) {
    const SnakeController* snake = gm.PlayerController.Get();
    return GameConstants::LevelLoaded && snake && snake->currentLevelData && GameManager::spawnedLevel;
}

// Frames the bot looks at the start screen's boosts before its first drag: they are in place
// a few frames after the level is.
constexpr int kStartScreenFrames = 10;

// Frames after a tap before the next: the screen answers the press first.
constexpr int kSettleFrames = 20;

eng::Vec2 ScreenSize() {
    const plat::Device& device = plat::Services::GetDevice();
    return {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

const eng::Canvas* CanvasOf(eng::GameObject o) {
    for (; o; o = o.Parent())
        if (const auto* c = o.GetComponent<eng::Canvas>(); c && c->IsRoot()) return c;
    return nullptr;
}

eng::GameObject FindByName(eng::GameObject root, std::string_view name) {
    eng::GameObject found;
    root.Walk([&](eng::GameObject o) {
        if (!found && o.Name() == name) found = o;
    });
    return found;
}

// The control the bot answers the panel on top with: the popups' skips, the shape unlock's
// claim skip over its own skip, the win multiplier's plain claim, the fail panel's retry.
// None while no such panel is open or its control is still hidden (a skip that shows late,
// the retry behind the revive countdown).
struct Row {
    eng::GameObject panel;
    const char* control;
};

eng::GameObject ActiveControl(const Row& row) {
    if (!row.panel || !row.panel.ActiveInHierarchy()) return {};
    const eng::GameObject control = FindByName(row.panel, row.control);
    return control && control.ActiveInHierarchy() ? control : eng::GameObject();
}

// The offers on the screens after a run: the better-shape popup's claim, the bonus cones'
// claim, the shape unlock's claim, the win multiplier's ad and the revive. Each names what it
// buys in the summary.
struct Offer {
    Row row;
    const char* name;
};

eng::GameObject OpenControl(const GameManager& gm) {
    const Row rows[] = {{gm.ui_popupPanel, "SkipButton"},   {gm.ui_reactPanel, "SkipButton"},
                        {gm.ui_watchAd, "SkipButton"},      {gm.ui_claimDonut, "ClaimSkip"},
                        {gm.ui_unlockShape, "SkipButton"},  {gm.ui_winMultiplier, "NoThanksButton"},
                        {gm.ui_levelFail, "RetryButton"}};
    for (const Row& row : rows)
        if (const eng::GameObject control = ActiveControl(row)) return control;
    return {};
}

std::vector<Offer> Offers(const GameManager& gm) {
    return {{{gm.ui_popupPanel, "ClaimButton"}, "shape-popup"},
            {{gm.ui_watchAd, "ClaimButton"}, "bonus-cones"},
            {{gm.ui_claimDonut, "ClaimButton"}, "shape-claim"},
            {{gm.ui_winMultiplier, "ScoreMultiplierButton"}, "multiplier"},
            {{gm.ui_levelFail, "ReviveButton"}, "revive"}};
}

int Balance() { return GameConstants::Instance().totalCash; }

std::size_t Revives(const GameManager& gm) {
    std::size_t n = 0;
    for (const std::string& e : gm.laterCalls.levelEvents) n += e.starts_with("Revive") ? 1 : 0;
    return n;
}

}  // namespace

LevelSession::LevelSession(eng::World& world, Settings settings) : world_(world), s_(settings) {}
LevelSession::~LevelSession() = default;

int LevelSession::Won() const {
    int n = 0;
    for (const LevelTry& t : tries_) n += t.won ? 1 : 0;
    return n;
}

void LevelSession::Drive() {
    if (!s_.botPlays || end_ != SessionEnd::Playing) return;
    if (s_.screenCovered && s_.screenCovered()) return;  // a player cannot press under a full-screen ad
    if (phase_ == Phase::WaitingForLevel) {
        TapOpenPanel();  // only the idle area's exit can be open between levels
        return;
    }
    if (TapOpenPanel()) return;
    if (phase_ != Phase::Playing || !bot_) return;
    // The boosts are bought on the start screen, before the first drag starts the run.
    if (!boostsDone_) {
        if (tapStep_ != 0 || ++startFrames_ < kStartScreenFrames) return;
        boostsDone_ = true;
        cashAtRun_ = Balance();
    }
    bot_->Drive(world_);
}

void LevelSession::Sample() {
    if (end_ != SessionEnd::Playing) return;
    const float now = static_cast<float>(world_.GetTime().time);
    GameManager* gm = GameManager::inst.Get();
    switch (phase_) {
        case Phase::WaitingForLevel:
            if (gm && gm != manager_.Get() && LevelPlaced(*gm)) {
                CloseLastTry();
                if (Won() >= s_.levels) {
                    end_ = SessionEnd::Done;
                    return;
                }
                BeginTry(*gm);
            } else if (now - waitStart_ > s_.handOverSeconds) {
                end_ = SessionEnd::Stuck;
                const std::string after = tries_.empty() ? std::string("the start")
                                          : tries_.back().won ? std::string("the screens after the won level")
                                                              : std::string("the tap on RETRY");
                problem_ = "no level was in place " + std::to_string(static_cast<int>(s_.handOverSeconds)) +
                           " s after " + after + " (see the log above)";
            }
            return;
        case Phase::Playing:
            if (gm && gm == manager_.Get()) {
                SamplePlay(*gm);
            } else {
                end_ = SessionEnd::Stuck;
                problem_ = "the gameplay scene went away during the run of level " + std::to_string(current_.level);
            }
            return;
        case Phase::Answering:
            // The taps run in Drive (a replay taps on its own) until the scene goes.
            if (gm && gm == manager_.Get() && !current_.won && Revives(*gm) > revivesSeen_) {
                ResumeAfterRevive(*gm);
            } else if (!gm || gm != manager_.Get()) {
                phase_ = Phase::WaitingForLevel;
                waitStart_ = now;
            } else if (now - answerStart_ > s_.handOverSeconds) {
                end_ = SessionEnd::Stuck;
                problem_ = "the screens after level " + std::to_string(current_.level) + " were still open " +
                           std::to_string(static_cast<int>(s_.handOverSeconds)) + " s after the " +
                           (current_.won ? "win" : "fail") + " (no control the bot could tap)";
            }
            return;
    }
}

void LevelSession::BeginTry(GameManager& gm) {
    manager_ = &gm;
    ++begun_;
    current_ = {};
    current_.level = ProfileClamp::Level("currentLevel", GameConstants::Instance().currentLevel);
    current_.templateIndex = gm.m_levelActive;
    current_.templateName = LevelName(GameManager::spawnedLevel);
    finishSeen_ = false;
    decided_.clear();
    cashAtStart_ = Balance();
    cashAtRun_ = -1;
    boostsDone_ = !s_.botPlays;
    startFrames_ = 0;
    revivesSeen_ = Revives(gm);
    tryStart_ = static_cast<float>(world_.GetTime().time);
    watch_ = std::make_unique<RunWatch>(world_, gm.Snake);
    if (s_.botPlays) {
        BotSettings settings;
        settings.trainLength = StackTrainLength(gm.Snake);
        bot_ = std::make_unique<SimBot>(gm.Snake, settings);
    }
    phase_ = Phase::Playing;
}

// The finish begins where the run meets the end line or takes the truck road; the stack is
// counted then, before the finish takes it apart.
void LevelSession::SamplePlay(GameManager& gm) {
    watch_->Sample(world_);
    const SnakeController* snake = gm.PlayerController.Get();
    if (!finishSeen_ && snake && (snake->finishlineCrossed || GameConstants::isTrucking)) {
        finishSeen_ = true;
        current_.stackAtFinish = watch_->Now().stack;
    }
    const bool won = gm.ui_winMultiplier.ActiveSelf();
    if (won || gm.ui_levelFail.ActiveSelf()) {
        EndTry(won);
        return;
    }
    if (static_cast<float>(world_.GetTime().time) - tryStart_ > s_.runSeconds) {
        end_ = SessionEnd::Stuck;
        problem_ = "level " + std::to_string(current_.level) + " was neither won nor lost within " +
                   std::to_string(static_cast<int>(s_.runSeconds)) + " s of game time (" + watch_->EndText() + ")";
    }
}

void LevelSession::EndTry(bool won) {
    current_.won = won;
    current_.cash = watch_->Now().cash;
    current_.seconds = static_cast<float>(world_.GetTime().time) - tryStart_;
    if (!finishSeen_) current_.stackAtFinish = watch_->Now().stack;
    if (!won) current_.endText = watch_->End() == RunEnd::Failed ? watch_->EndText() : "stopped before the end line";
    tries_.push_back(current_);
    bot_.reset();
    failsInARow_ = won ? 0 : failsInARow_ + 1;
    if (failsInARow_ >= s_.triesPerLevel) {
        end_ = SessionEnd::GaveUp;
        problem_ = "level " + std::to_string(current_.level) + " failed " + std::to_string(failsInARow_) +
                   " times in a row";
        CloseLastTry();
        return;
    }
    phase_ = Phase::Answering;
    answerStart_ = static_cast<float>(world_.GetTime().time);
}

// The balance once the screens after the last try are answered: what it earned is counted
// from the balance as its run began, after the boosts were paid.
void LevelSession::CloseLastTry() {
    if (tries_.empty() || closed_ == tries_.size()) return;
    closed_ = tries_.size();
    LevelTry& t = tries_.back();
    t.totalCash = Balance();
    t.earned = t.totalCash - (cashAtRun_ >= 0 ? cashAtRun_ : cashAtStart_);
}

// A revive that paid off: the failed try goes on, with the bot at the wheel again.
void LevelSession::ResumeAfterRevive(GameManager& gm) {
    revivesSeen_ = Revives(gm);
    current_ = tries_.back();
    tries_.pop_back();
    current_.won = false;
    current_.endText.clear();
    failsInARow_ = failsInARow_ > 0 ? failsInARow_ - 1 : 0;
    finishSeen_ = false;
    decided_.clear();
    boostsDone_ = true;  // the run goes on from where it stopped
    watch_ = std::make_unique<RunWatch>(world_, gm.Snake);
    if (s_.botPlays) {
        BotSettings settings;
        settings.trainLength = StackTrainLength(gm.Snake);
        bot_ = std::make_unique<SimBot>(gm.Snake, settings);
    }
    tryStart_ = static_cast<float>(world_.GetTime().time);
    phase_ = Phase::Playing;
}

// The middle of the control on the screen, if a press there reaches it.
bool LevelSession::AimAt(eng::GameObject control, eng::Vec2& screenPoint) const {
    const eng::Canvas* canvas = CanvasOf(control);
    if (!canvas) return false;
    const eng::Vec3 local = canvas->gameObject().InverseTransformPoint(control.Position());
    screenPoint = canvas->CanvasToScreen({local.x, local.y}, ScreenSize());
    const eng::Selectable* reached = eng::PressRouter::FindPressable(world_, screenPoint, ScreenSize());
    return reached && reached->gameObject() == control;
}

// A person's tap: the steering finger lifts, then a finger goes down on the control and up
// again, one frame each; then a few frames for the screen to answer before the next.
bool LevelSession::TapOpenPanel() {
    eng::InputState& input = world_.Input();
    switch (tapStep_) {
        case 0: {
            const GameManager* gm = manager_.Get();
            eng::GameObject control;
            if (gm && phase_ == Phase::Playing && !boostsDone_) control = ChooseBoost(*gm);
            if (!control && gm) control = ChooseControl(*gm);
            // Between levels the idle area may open: the bot leaves it by its exit button.
            if (const IdleManager* idle = IdleManager::Instance.Get(); idle && idle->exitBtn.ActiveInHierarchy())
                control = idle->exitBtn;
            // A control still moving in, or under another, is waited for.
            if (!control || !AimAt(control, tapAt_)) return false;
            if (input.TouchCount() > 0) input.SetTouch(0, input.GetTouch(0).position, eng::TouchPhase::Ended);
            tapStep_ = 1;
            return true;
        }
        case 1:
        case 2:
            input.SetTouch(0, tapAt_, tapStep_ == 1 ? eng::TouchPhase::Began : eng::TouchPhase::Ended);
            settleFrames_ = kSettleFrames;
            ++tapStep_;
            return true;
        default:
            if (--settleFrames_ <= 0) tapStep_ = 0;
            return false;
    }
}

bool LevelSession::Decided(const std::string& offer) {
    for (const std::string& d : decided_)
        if (d == offer) return true;
    decided_.push_back(offer);
    return false;
}

void LevelSession::NoteTaken(const std::string& what) {
    std::string& bought = phase_ == Phase::Playing || tries_.empty() ? current_.bought : tries_.back().bought;
    bought += bought.empty() ? what : " " + what;
}

// Each offer is answered once per try: taken, it is tapped; declined (or when its ad never
// comes), the way past it is tapped as before.
eng::GameObject LevelSession::ChooseControl(const GameManager& gm) {
    for (const Offer& offer : Offers(gm)) {
        const eng::GameObject control = ActiveControl(offer.row);
        if (!control || Decided(offer.name)) continue;
        eng::Vec2 at;
        if (TakesOffer(s_.policy, world_.Rng()) && AimAt(control, at)) {
            NoteTaken(offer.name);
            return control;
        }
    }
    return OpenControl(gm);
}

// The boosts on the start screen are bought with cash when their cash face shows (the balance
// covers the price); an ad face is no purchase.
eng::GameObject LevelSession::ChooseBoost(const GameManager& gm) {
    struct BoostRow {
        eng::GameObject button, cashFace;
        const char* name;
    };
    const BoostRow rows[] = {{gm.ui_IncreaseSpeed, gm.PriceSpeed, "speed"},
                             {gm.ui_IncreaseScore, gm.PriceScore, "score"},
                             {gm.ui_Shield, gm.PriceShield, "shield"}};
    for (const BoostRow& row : rows) {
        if (!row.button || !row.button.ActiveInHierarchy() || !row.cashFace.ActiveInHierarchy()) continue;
        if (Decided(std::string("boost-") + row.name)) continue;
        eng::Vec2 at;
        if (TakesOffer(s_.policy, world_.Rng()) && AimAt(row.button, at)) {
            NoteTaken(row.name);
            return row.button;
        }
    }
    return {};
}

// --- The summary ------------------------------------------------------------------------------

namespace {

const char* Result(const LevelTry& t) { return t.won ? "won" : "failed"; }

void PrintTries(std::FILE* out, const std::vector<LevelTry>& tries) {
    std::fprintf(out, "  level  template                      result   cash  stack    time   earned    total  bought\n");
    for (const LevelTry& t : tries) {
        const std::string name = std::to_string(t.templateIndex) + " " + t.templateName;
        std::fprintf(out, "  %5d  %-28.28s  %-6s  %5d  %5d  %6.2f s  %6d  %7d  %s%s%s\n", t.level, name.c_str(),
                     Result(t), t.cash, t.stackAtFinish, static_cast<double>(t.seconds), t.earned, t.totalCash,
                     t.bought.empty() ? "-" : t.bought.c_str(), t.won ? "" : "  ", t.endText.c_str());
    }
}

const char* EndWords(SessionEnd end) {
    switch (end) {
        case SessionEnd::Playing: return "the frames asked for ran out";
        case SessionEnd::Done: return "every level asked for was won";
        case SessionEnd::GaveUp:
        case SessionEnd::Stuck: break;
    }
    return "stopped";
}

}  // namespace

void PrintLevelSummary(std::FILE* out, const LevelSession& session, const eng::World& world, int frames,
                       const std::string& inputName, const std::string& profileName, unsigned long long seed) {
    const double time = world.GetTime().time;
    std::fprintf(out, "glazumo-sim: %d levels won in %d tries, %d frames of 1/60 s headless (%.2f s of game time, "
                      "seed %llu, input from %s, profile %s)\n",
                 session.Won(), session.TriesBegun(), frames, time, seed, inputName.c_str(), profileName.c_str());
    std::fprintf(out, "summary\n");
    PrintTries(out, session.Tries());
    int runCash = 0, failed = 0;
    for (const LevelTry& t : session.Tries()) {
        runCash += t.won ? t.cash : 0;
        failed += t.won ? 0 : 1;
    }
    // What the profile holds now, read back from the store as the next start will read it.
    const GameConstants saved = ProfileDocument::Read(eng::PlayerPrefs::GetString(PrefKeys::GameData)).profile;
    std::fprintf(out, "  levels     %d won, %d failed\n", session.Won(), failed);
    std::fprintf(out, "  run cash   $%d over the levels won\n", runCash);
    std::fprintf(out, "  profile    level %d, total cash $%d\n", saved.currentLevel, saved.totalCash);
    std::fprintf(out, "  frames     %d\n", frames);
    std::fprintf(out, "  game time  %.2f s\n", time);
    std::fprintf(out, "  end        %s\n",
                 session.Problem().empty() ? EndWords(session.End()) : session.Problem().c_str());
    std::fprintf(out, "  seed       %llu\n", seed);
}

// --- The program ------------------------------------------------------------------------------

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// The data folder of the profile: the one asked for, or a fresh temporary one that is removed
// at the end, so a run leaves the player's own data alone.
class ProfileFolder {
public:
    explicit ProfileFolder(const std::string& asked) {
        if (!asked.empty()) {
            path_ = asked;
            return;
        }
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "glazumo-sim-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data())) {
            path_ = pattern;
            temporary_ = true;
        }
    }
    ~ProfileFolder() {
        eng::PlayerPrefs::SetStore(nullptr);  // closes the store before its folder goes
        std::error_code ec;
        if (temporary_) std::filesystem::remove_all(path_, ec);
    }
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

    bool Ok() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    std::string Name() const { return temporary_ ? "a fresh one in a temporary folder" : path_.string(); }

private:
    std::filesystem::path path_;
    bool temporary_ = false;
};

int ExitCode(SessionEnd end, bool framesGiven) {
    if (end == SessionEnd::Done) return 0;
    return end == SessionEnd::Playing && framesGiven ? 0 : 2;
}

// A line per second of game time for the try in play, headed by its level.
class LevelTrace {
public:
    void Frame(const LevelSession& session) {
        const RunWatch* watch = session.Watch();
        if (!watch) return;
        if (session.TriesBegun() != traced_) {
            traced_ = session.TriesBegun();
            trace_ = std::make_unique<Trace>(stdout);
            closed_ = false;
            std::printf("trace: level %d, template %d\n", session.Current().level, session.Current().templateIndex);
        }
        if (session.InPlay()) trace_->Frame(*watch);
        else if (!closed_) {
            trace_->Last(*watch);
            closed_ = true;
        }
    }

private:
    std::unique_ptr<Trace> trace_;
    int traced_ = 0;
    bool closed_ = false;
};

}  // namespace

void StartLevelSession(eng::World& world, LevelSession& session, eng::InputPlayer* replay,
                       eng::InputRecorder* recorder, const content::GameScenesSettings& scenes) {
    content::RegisterGameScenes(world, scenes);
    world.AddFrameStartHook([&world, &session, replay, recorder] {
        if (replay) replay->Feed(world.Input());
        else session.Drive();
        if (recorder) recorder->Record(world.Input());
    });
    world.Scenes().LoadScene(GameManager::kGameplayScene);
}

void LevelSessionFrame(eng::World& world, LevelSession& session) {
    world.Frame(kFrameTime);
    // A level file read on the loader's worker is in by the next frame, so the level is
    // placed on the same frame in every run and a recording replays the same run.
    world.Assets().WaitForReads();
    session.Sample();
}

int PlayLevels(const SimOptions& options, eng::InputPlayer& replay, eng::InputRecorder& recorder, SimAds& ads) {
    ProfileFolder folder(options.profile);
    if (!folder.Ok()) {
        std::fprintf(stderr, "glazumo-sim: cannot make a temporary folder for the profile; pass --profile DIR\n");
        return 2;
    }
    eng::PlayerPrefs::UseStore(eng::OpenPreferenceStore(folder.Path()));
    SaveDataProgress::LoadData();

    // The stand-in analytics and remote services keep their outbox with the profile.
    const std::unique_ptr<plat::SimAnalyticsSetup> services =
        MakeSimServices(folder.Path(), options.remote, options.offline);

    eng::World world;
    world.Rng() = eng::Random(options.seed);
    world.AddFrameStartHook([&services] { services->DispatchCompletions(); });
    const bool replaying = !options.replay.empty();
    LevelSession::Settings settings;
    settings.levels = options.levels;
    settings.botPlays = !replaying;
    settings.policy = options.bot;
    settings.screenCovered = [&ads] { return ads.AdOnScreen(); };
    LevelSession session(world, settings);
    StartLevelSession(world, session, replaying ? &replay : nullptr, recorder.IsOpen() ? &recorder : nullptr);
    ads.Start(world);

    LevelTrace trace;
    int frames = 0;
    for (; (!options.FramesGiven() || frames < options.frames) && session.End() == SessionEnd::Playing; ++frames) {
        LevelSessionFrame(world, session);
        if (options.trace) trace.Frame(session);
    }
    eng::AppEvents::Get().quitting.Raise();  // the profile is saved as the game saves it at exit
    recorder.Close();
    PrintLevelSummary(stdout, session, world, frames, replaying ? options.replay : std::string("the bot"),
                      folder.Name(), options.seed);
    ads.Print();
    if (!options.report.empty()) {
        std::string error;
        if (!WriteReport(options.report, session.Tries(), error)) {
            std::fprintf(stderr, "glazumo-sim: %s\n", error.c_str());
            return 2;
        }
        std::printf("  report     %s/levels.csv, %s/levels.png\n", options.report.c_str(), options.report.c_str());
    }
    return ExitCode(session.End(), options.FramesGiven());
}

}  // namespace glz
