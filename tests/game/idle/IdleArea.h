#pragma once
// The idle area as the game builds it, registered as build index 4 "Idle", with a stand-in
// restart loader at index 3 that only counts its builds. The profile starts fresh for each
// test; loading the idle scene again is another visit in the same process.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/idle/IdleScene.h"
#include "content/track/ProcessState.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/idle/CharacterMovement.h"
#include "game/idle/IdleManager.h"
#include "game/idle/ItemIdle.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"
#include "game/state/SaveDataProgress.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessDevice.h"

namespace idle_test {

constexpr float kFrame = 1.0f / 60.0f;
// Where the joystick's centre is on the 540 x 960 test screen, and its radius in pixels.
constexpr eng::Vec2 kStick{270, 200};
constexpr float kStickPx = 75;
constexpr eng::Vec3 kAway{0, 0, -7};  // open ground, on no pad and outside the exit zone

class IdleArea : public ::testing::Test {
protected:
    eng::World world;
    eng::MemoryPreferenceStore store;
    plat::HeadlessDevice device;
    int loaderBuilds = 0;
    std::optional<eng::Vec2> finger;
    bool fingerWasDown = false;
    eng::Vec2 lastFinger;  // where a lifted finger comes up

    IdleArea() {
        content::ResetProcessState();
        SaveDataProgress::ResetForTests();
        IdleManager::Instance = nullptr;
        eng::PlayerPrefs::SetStore(&store);
        device.SetScreenSize(540, 960);
        plat::Services::SetDevice(&device);
        world.Scenes().Register(IdleManager::kRestartLoaderScene, "Restart", [this](eng::World& w) {
            ++loaderBuilds;
            w.CreateObject("RestartLoader");
        });
        content::RegisterIdleScene(world.Scenes());
        world.AddFrameStartHook([this] { FeedFinger(); });
        SaveDataProgress::LoadData();
    }
    ~IdleArea() override {
        content::ResetProcessState();
        SaveDataProgress::ResetForTests();
        IdleManager::Instance = nullptr;
        plat::Services::SetDevice(nullptr);
        eng::PlayerPrefs::SetStore(nullptr);
    }

    GameConstants& Profile() { return GameConstants::Instance(); }
    IdleManager* Manager() { return IdleManager::Instance.Get(); }
    ItemIdle* Item(int k) { return Manager()->AllItems[static_cast<std::size_t>(k)].Get(); }
    int ItemCount() { return static_cast<int>(Manager()->AllItems.size()); }
    CharacterMovement* Walker() { return Manager()->character.Get(); }
    eng::GameObject Character() { return Walker()->gameObject(); }

    // Opens the idle area and runs its first frame, in which the manager starts.
    void Visit() {
        world.Scenes().LoadScene(IdleManager::kIdleScene);
        Frames(2);
        ASSERT_TRUE(Manager()) << "the idle scene is built";
        ASSERT_EQ(world.Scenes().ActiveSceneBuildIndex(), IdleManager::kIdleScene);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Puts the character on item k's pad, or back on open ground; contacts follow at the
    // next physics step.
    void StandOn(int k) { Character().SetPosition(Item(k)->gameObject().Position()); }
    void StepOff() { Character().SetPosition(kAway); }

    // Cash taken in each frame while standing on item k, until nothing moves for a second.
    std::vector<int> CashSteps(int k) {
        std::vector<int> steps;
        StandOn(k);
        int quiet = 0;
        int last = Profile().totalCash;
        while (quiet < 60) {
            Frames(1);
            int now = Profile().totalCash;
            if (now != last) {
                steps.push_back(last - now);
                quiet = 0;
            } else {
                ++quiet;
            }
            last = now;
        }
        return steps;
    }
    // Runs a whole payment on item k (stand until the price stops moving).
    void PayOn(int k) {
        StandOn(k);
        int quiet = 0, last = Item(k)->itemPrice;
        while (quiet < 60) {
            Frames(1);
            quiet = Item(k)->itemPrice == last ? quiet + 1 : 0;
            last = Item(k)->itemPrice;
        }
    }

    bool PadShown(int k) { return Item(k)->unlockButton.ActiveSelf(); }
    bool DecorationShown(int k) { return Item(k)->objToUnlock.ActiveSelf(); }
    float Fill(int k) { return Item(k)->imageToFill->fillAmount(); }
    bool ColliderOn(int k) { return Item(k)->gameObject().GetComponent<eng::Collider>()->Enabled(); }

    void FeedFinger() {
        eng::InputState& in = world.Input();
        if (finger) in.SetTouch(0, *finger, fingerWasDown ? eng::TouchPhase::Moved : eng::TouchPhase::Began);
        else if (fingerWasDown) in.SetTouch(0, lastFinger, eng::TouchPhase::Ended);
        if (finger) lastFinger = *finger;
        fingerWasDown = finger.has_value();
    }
};

}  // namespace idle_test
