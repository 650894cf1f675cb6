#include "content/prefabs/GameManagerPrefab.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/palette/Palette.h"
#include "content/panels/MetaPanels.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/GameManagerMenus.h"
#include "content/prefabs/GameManagerWidgets.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/PanelHooks.h"
#include "game/flow/SwipeToStart.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"

namespace content {
namespace {
using namespace panel_ui;

eng::GameObject FindChild(eng::GameObject root, std::string_view name) {
    eng::GameObject found;
    root.Walk([&](eng::GameObject o) {
        if (!found && o.Name() == name) found = o;
    });
    return found;
}

eng::GameObject Panel(eng::World& w, eng::GameObject ui, std::string name, bool shown) {
    eng::GameObject o = w.CreateObject(std::move(name), ui);
    o.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
    o.SetActive(shown);
    return o;
}

// The level name over the run's progress: a white band across the top of the screen.
void BuildTopBar(eng::World& w, eng::GameObject ui, GameManager& gm) {
    eng::GameObject bar = Widget(w, ui, "TopBar", {0, 850}, {1080, 220});
    Fill(bar, ui::kSolidPanel);
    Fill(Widget(w, bar, "TopBarEdge", {0, -107}, {1080, 6}), ui::kBar);
    gm.levelText = Label(Widget(w, bar, "LevelText", {0, 40}, {900, 90}), "Level 1", 64, ui::kInk);
    Fill(Widget(w, bar, "LevelBarTrack", {0, -40}, {760, 52}), ui::kBarTrack);
    eng::Image* fill = Fill(Widget(w, bar, "LevelBar", {0, -40}, {744, 36}), ui::kBar);
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    gm.levelMenuBar = fill;
}

// A finger that slides from side to side along a track: what to do, shown as well as told.
eng::AnimatorControllerRef SwipeFingerController() {
    static const eng::AnimatorControllerRef c = [] {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = "SwipeHint";
        clip->length = 1.6f;
        clip->loop = true;
        clip->AddCurve("", eng::AnimatedProperty::AnchoredX, {{0, -230}, {0.8f, 230}, {1.6f, -230}}, true);
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddState("Slide", clip);
        return eng::AnimatorControllerRef(ctrl);
    }();
    return c;
}

void BuildSwipeHint(eng::World& w, eng::GameObject panel, const char* title, const char* detail) {
    eng::GameObject band = Widget(w, panel, "HintBand", {0, -560}, {1080, 330});
    Fill(band, ui::kPanel);
    Label(Widget(w, band, "HintTitle", {0, 95}, {1000, 110}), title, 88, ui::kInk);
    Label(Widget(w, band, "HintDetail", {0, 15}, {1000, 60}), detail, 40, ui::kInk, false);
    Fill(Widget(w, band, "HintTrack", {0, -85}, {520, 10}), ui::kBarTrack);
    Label(Widget(w, band, "HintLeft", {-300, -85}, {60, 80}), "<", 72, ui::kBar);
    Label(Widget(w, band, "HintRight", {300, -85}, {60, 80}), ">", 72, ui::kBar);
    eng::GameObject finger = Widget(w, band, "HintFinger", {0, -85}, {64, 64});
    Fill(finger, ui::kBar);
    Fill(Widget(w, finger, "HintFingerTip", {0, 0}, {30, 30}), eng::Color::White());
    finger.AddComponent<eng::Animator>()->controller = SwipeFingerController();
}

// A full-screen area under the swipe hint that takes presses (an invisible image), so a drag
// that begins on it starts the run; controls built later lie on top of it.
void BuildSwipeArea(eng::World& w, eng::GameObject swipe) {
    eng::GameObject area = Widget(w, swipe, "SwipeArea", {0, 0}, {1080, 1920});
    Fill(area, {1, 1, 1, 0})->raycastTarget = true;
    area.AddComponent<SwipeToStart>();
}

// A panel that covers the screen and takes every press, with a title over it.
eng::GameObject CoverPanel(eng::World& w, eng::GameObject ui, std::string name, const char* title) {
    eng::GameObject panel = Panel(w, ui, std::move(name), false);
    Fill(panel, ui::kShade)->raycastTarget = true;
    Label(Widget(w, panel, "Title", {0, 300}, {1000, 140}), title, 96, ui::kSolidPanel);
    return panel;
}

// The screens after a level, the store and the popups: the manager opens and closes them by
// these fields, and the win multiplier's video button is the one the level end enables.
void AttachMetaPanels(GameManager& gm, const panels::MetaPanels& p) {
    gm.ui_Store = p.store.root;
    gm.ui_winMultiplier = p.win.root;
    gm.scoreMultiplier = p.win.videoButton;
    gm.ui_unlockShape = p.unlock.root;
    gm.ui_claimDonut = FindChild(p.unlock.root, "ClaimPanel");
    gm.ui_popupPanel = p.popup.root;
    gm.ui_reactPanel = p.react.root;
    gm.ui_watchAd = p.bonus.root;
    gm.ui_levelFail = p.fail.root;
}

void BuildPanels(eng::World& w, eng::GameObject ui, GameManager& gm) {
    // The start screen: the swipe area lies under every control built after it.
    gm.ui_swipe = Panel(w, ui, "Swipe", true);
    BuildSwipeArea(w, gm.ui_swipe);
    BuildSwipeHint(w, gm.ui_swipe, "SWIPE TO START", "drag left and right to steer");
    BuildMenuButtons(w, ui, gm);
    BuildBoostButtons(w, ui, gm);
    // Panels that open later.
    gm.button_CloseMrec = Panel(w, ui, "CloseMrecButton", false);
    gm.ui_tutorialSwipe = Panel(w, ui, "TutorialSwipe", false);
    BuildSwipeHint(w, gm.ui_tutorialSwipe, "DRAG TO STEER", "collect cones, dodge the red walls");
    BuildMenuDialogs(w, ui, gm);
    AttachMetaPanels(gm, panels::BuildMetaPanels(w, ui));
    gm.ui_NoInternetPanel = CoverPanel(w, ui, "NoInternetPanel", "NO INTERNET");
    Label(Widget(w, gm.ui_NoInternetPanel, "Detail", {0, 160}, {1000, 70}), "connect to play", 48, ui::kSolidPanel,
          false);
    // Shown while a level template loads. It takes no presses, so a drag begun on it reaches
    // the swipe area and starts the run once the level is placed, as on the first level.
    gm.levelLoadingPanel = CoverPanel(w, ui, "LevelLoading", "LOADING");
    gm.levelLoadingPanel.GetComponent<eng::Image>()->raycastTarget = false;
    gm.levelLoadingPanel.SetActive(true);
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
    BuildTopBar(world, rig.ui, *gm);
    PlugPanelCalls();
    rig.manager.SetActive(true);
    rig.gm = gm;
    return rig;
}

}  // namespace content
