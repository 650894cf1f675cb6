#include "content/prefabs/GameManagerPrefab.h"

#include <string>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"

namespace content {
namespace {

eng::GameObject Panel(eng::World& w, eng::GameObject ui, std::string name, bool shown) {
    eng::GameObject o = w.CreateObject(std::move(name), ui);
    o.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
    o.SetActive(shown);
    return o;
}

void BuildPanels(eng::World& w, eng::GameObject ui, GameManager& gm) {
    // The start screen's controls.
    gm.button_Store = Panel(w, ui, "StoreButton", true);
    gm.button_dailyReward = Panel(w, ui, "DailyRewardButton", true);
    gm.ui_swipe = Panel(w, ui, "Swipe", true);
    gm.ui_coin = Panel(w, ui, "Coin", true);
    gm.ui_settingButton = Panel(w, ui, "SettingButton", true);
    gm.ui_magnetButton = Panel(w, ui, "MagnetButton", true);
    gm.ui_IncreaseSpeed = Panel(w, ui, "IncreaseSpeed", true);
    gm.ui_IncreaseScore = Panel(w, ui, "IncreaseScore", true);
    gm.ui_Shield = Panel(w, ui, "Shield", true);
    // Panels that open later.
    gm.button_CloseMrec = Panel(w, ui, "CloseMrecButton", false);
    gm.ui_Store = Panel(w, ui, "Store", false);
    gm.ui_levelFail = Panel(w, ui, "LevelFail", false);
    gm.ui_tutorialSwipe = Panel(w, ui, "TutorialSwipe", false);
    gm.ui_winMultiplier = Panel(w, ui, "WinMultiplier", false);
    gm.ui_unlockShape = Panel(w, ui, "UnlockShape", false);
    gm.ui_claimDonut = Panel(w, ui, "ClaimDonut", false);
    gm.ui_exitPanel = Panel(w, ui, "ExitPanel", false);
    gm.ui_SettingPanel = Panel(w, ui, "SettingPanel", false);
    gm.ui_dailyRewardPanel = Panel(w, ui, "DailyRewardPanel", false);
    gm.ui_NoInternetPanel = Panel(w, ui, "NoInternetPanel", false);
    gm.levelLoadingPanel = Panel(w, ui, "LevelLoading", true);
    gm.scoreMultiplier = Panel(w, gm.ui_winMultiplier, "ScoreMultiplier", true).AddComponent<eng::Button>();
}

void BuildProgress(eng::World& w, eng::GameObject ui, GameManager& gm) {
    eng::GameObject bar = w.CreateObject("LevelBar", ui);
    auto* rt = bar.AddComponent<eng::RectTransform>();
    rt->SetSizeDelta({700, 40});
    rt->SetAnchoredPosition({0, 820});
    auto* image = bar.AddComponent<eng::Image>();
    image->color = {0.98f, 0.55f, 0.72f, 1};
    image->fillMethod = eng::Image::FillMethod::Horizontal;
    image->SetFillAmount(0);
    gm.levelMenuBar = image;
    eng::GameObject label = w.CreateObject("LevelText", ui);
    label.AddComponent<eng::RectTransform>()->SetAnchoredPosition({0, 880});
    gm.levelText = label.AddComponent<eng::Text>();
    gm.levelText->SetText("Level 1");
}

}  // namespace

ManagerRig BuildGameManager(eng::World& world, const PlayerRig& player, const GameClips& clips) {
    ManagerRig rig;
    rig.donutTop = BuildStartingPart(world);
    rig.ui = world.CreateObject("UI");
    rig.ui.AddComponent<eng::Canvas>();
    rig.ui.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});

    rig.manager = world.CreateObject("GameManager");
    rig.manager.SetActive(false);
    auto* gm = rig.manager.AddComponent<GameManager>();
    gm->PlayerController = player.snake;
    gm->PlayerMovement = player.movement;
    gm->Snake = player.player;
    gm->donutTop = rig.donutTop;
    gm->donutMaterials = DonutMaterials();
    gm->levelPath = "Levels/Level";
    gm->cameraTarget = world.CreateObject("WinCameraTarget");
    AssignClips(*gm, clips);
    BuildPanels(world, rig.ui, *gm);
    BuildProgress(world, rig.ui, *gm);
    rig.manager.SetActive(true);
    rig.gm = gm;
    return rig;
}

}  // namespace content
