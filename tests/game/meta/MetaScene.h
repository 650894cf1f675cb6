/*
 * Gives tests of the meta screens a fixture that resets the shared process state, builds the
 * panels and then plugs recording hooks into MetaCalls. A test presses buttons by object name,
 * advances the world frame by frame and reads back the recorded calls and credits. Ads move only
 * as far as the test drives them: showing one is just counted, and the reward and the closing are
 * reported by separate helpers. The hooks are global and capture the fixture, so they must be
 * unplugged before it goes away.
 */
#pragma once
// A screen with the real panels of the screens after a level, the store and the popups under
// one canvas, the top bar's "cashimg", a preference store of its own, the real ad manager
// with a stand-in rewarded SDK, and the gameplay manager's operations recorded in the order
// they are asked for (wired as the manager wires them, so a panel hand-over is the real one).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/panels/PopupPanels.h"
#include "content/panels/StorePanel.h"
#include "content/panels/UnlockShapePanel.h"
#include "content/panels/WinMultiplierPanel.h"
#include "content/track/ProcessState.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaCalls.h"
#include "game/meta/Store.h"
#include "game/meta/UnlockShape.h"
#include "game/meta/WinMultiplier.h"
#include "game/meta/WinPointerCurved.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace meta {

class MetaScene : public ::testing::Test {
protected:
    eng::MemoryPreferenceStore prefs;
    eng::World world;
    eng::GameObject ui, cash;
    content::panels::StorePanel store;
    content::panels::WinMultiplierPanel win;
    content::panels::UnlockShapePanel unlock;
    // An entry is the bare operation name, except for ChangeBetterShape, which carries its index,
    // as in "ChangeBetterShape 2".
    std::vector<std::string> calls;  // the manager's operations, in order
    std::vector<int> credits;        // UpdateCoins arguments
    int adsShown = 0;

    // The order counts: old state and hooks are cleared and the preference store is set before a
    // panel is built, and the hooks are plugged in last, so nothing the building does is recorded.
    MetaScene() {
        content::ResetProcessState();
        MetaCalls::Reset();
        eng::PlayerPrefs::SetStore(&prefs);
        ui = world.CreateObject("UI");
        ui.AddComponent<eng::Canvas>();
        ui.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
        eng::GameObject bar = world.CreateObject("TopBar", ui);
        bar.AddComponent<eng::RectTransform>()->SetAnchoredPosition({0, 860});
        cash = world.CreateObject("cashimg", bar);
        cash.AddComponent<eng::RectTransform>()->SetAnchoredPosition({380, 0});
        cash.AddComponent<eng::Image>();
        store = content::panels::BuildStorePanel(world, ui);
        win = content::panels::BuildWinMultiplierPanel(world, ui);
        // The unlock panel is handed the store component, so the store panel has to be built
        // before it.
        unlock = content::panels::BuildUnlockShapePanel(world, ui, store.store);
        Wire();
    }
    // The hooks go first because they point into this object, and the preference store is detached
    // while it still exists, since members are destroyed after this body.
    ~MetaScene() override {
        MetaCalls::Reset();
        content::ResetProcessState();
        eng::PlayerPrefs::SetStore(nullptr);
    }

    void Wire() {
        MetaCalls::onUpdateCoins = [this](int x) {
            credits.push_back(x);
            calls.push_back("UpdateCoins");
            // The credit is really applied, so panels that read the total see the new amount.
            GameConstants::Instance().totalCash += x;
        };
        MetaCalls::onShowInterstitialAd = [this] { calls.push_back("ShowInterstitialAd"); };
        MetaCalls::onShowUnlockPanel = [this] {
            calls.push_back("ShowUnlockPanel");
            win.root.SetActive(false);
            unlock.root.SetActive(true);
            // Called once the panel is active, after the win panel is hidden, so a test sees the
            // whole hand-over and not just the call.
            unlock.panel->SetButton();
        };
        MetaCalls::onLevelComplete = [this] { calls.push_back("LevelComplete"); };
        MetaCalls::onScoreMultiplier = [this] { calls.push_back("ScoreMultiplier"); };
        MetaCalls::onHidePopupPanel = [this] { calls.push_back("HidePopupPanel"); };
        MetaCalls::onChangeHand = [this] { calls.push_back("ChangeHand"); };
        MetaCalls::onHideStoreTutorial = [this] { calls.push_back("HideStoreTutorial"); };
        MetaCalls::onUpdateBoostButtonUI = [this] { calls.push_back("UpdateBoostButtonUI"); };
        MetaCalls::onOpenDailyReward = [this] { calls.push_back("OpenDailyReward"); };
        MetaCalls::onDance = [this] { calls.push_back("Dance"); };
        MetaCalls::onHappy = [this] { calls.push_back("Happy"); };
        MetaCalls::onAddMoreCones = [this] { calls.push_back("AddMoreCones"); };
        MetaCalls::onChangeBetterShape = [this](int i) { calls.push_back("ChangeBetterShape " + std::to_string(i)); };
        // Analytics events are swallowed and not recorded, so they never appear in the order of
        // calls a test compares.
        MetaCalls::onAnalytics = [](const std::string&) {};
    }

    // Compares whole strings, so ChangeBetterShape is counted only when its index is given too.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    // --- The rewarded ad: the real manager, a stand-in SDK --------------------------------
    void ReadyAd() {
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = true;
        MaxAdsManager::SetRewardedBackend([this](std::string_view) { ++adsShown; });
    }
    // Clears the flags of both ad networks, while ReadyAd raises only one, so no offer is left
    // from either.
    void NoAd() {
        GameConstants::isMaxRewardedAdReady = false;
        GameConstants::isAdmobRewardedAdReady = false;
    }
    // The SDK reports the reward earned; the ad stays loaded for the next offer.
    void EarnReward() { MaxAdsManager::Instance()->OnRewardedAdReceivedReward(); }
    void CloseAd() {
        MaxAdsManager::Instance()->OnRewardedAdHidden();
        // Set after the manager has handled the closing, so the next offer finds an ad whatever
        // the manager did to the flag.
        GameConstants::isMaxRewardedAdReady = true;
    }

    // --- Time ---------------------------------------------------------------------------
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The small margin keeps a sum of steps that rounds to just under the target from running
        // one frame too many.
        for (float t = 0; t < seconds - 1e-6f; t += dt) world.Frame(dt);
    }
    // The condition is tested before each frame, so one that already holds runs none. Reaching the
    // limit is not reported; the caller has to check the condition itself.
    void RunUntil(const std::function<bool()>& done, float limit, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < limit && !done(); t += dt) world.Frame(dt);
    }

    // --- Reading the panels ---------------------------------------------------------------
    static eng::Button* ButtonOf(eng::GameObject o) { return o.GetComponent<eng::Button>(); }
    // An object without a Text and one whose text is empty both give an empty string.
    static std::string TextOf(eng::GameObject o) {
        auto* t = o.GetComponent<eng::Text>();
        return t ? t->text : std::string();
    }
    // The walk goes on while the callback returns true, so it stops at the first match. Without a
    // match the result is an empty object.
    static eng::GameObject Find(eng::GameObject root, const std::string& name) {
        eng::GameObject found;
        root.WalkUntil([&](eng::GameObject o) {
            if (o.Name() == name) found = o;
            return !found;
        });
        return found;
    }
    // False means either that no button was found or that the button refused the press, so a test
    // should check the result.
    bool Press(eng::GameObject root, const std::string& name) {
        eng::Button* b = ButtonOf(Find(root, name));
        return b && b->Press();
    }
    // Matches the exact name of the copies under all roots, so the top bar's own "cashimg" is not
    // counted.
    int IconsAlive() const {
        int n = 0;
        for (eng::GameObject r : world.AllRoots())
            r.Walk([&](eng::GameObject o) { n += o.Name() == "cashimg (Clone)"; });
        return n;
    }
};

}  // namespace meta
