// The settings panel and its three switches: saved with the profile, shown on their buttons
// and acting at once, also after the app is started again.
#include "engine/ui/Image.h"
#include "game/flow/Feedback.h"
#include "game/flow/SoundManager.h"
#include "game/state/SaveDataProgress.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class Settings : public GameplayScene {
protected:
    Settings() { SaveDataProgress::ResetForTests(); }
    ~Settings() override { SaveDataProgress::ResetForTests(); }

    // A fresh process on the same device: nothing kept but the preference store.
    void Relaunch() {
        content::ResetProcessState();
        SaveDataProgress::ResetForTests();
        haptics.SetEnabled(true);
        SaveDataProgress::LoadData();
        StartGame();
    }
    // Which icon the button shows; checks it never shows both or neither.
    bool IconOn(const eng::Ref<eng::Image>& image) {
        eng::GameObject b = image->gameObject();
        EXPECT_NE(Shown(b.Child(0)), Shown(b.Child(1))) << b.Name();
        return Shown(b.Child(0));
    }
    bool AnEffectPlays() {
        SoundManager* sound = SoundManager::Instance.Get();
        sound->EffectsSource->Stop();
        feedback::PlayClip(&GameManager::s_buttonClick);
        return sound->EffectsSource->isPlaying();
    }
    bool AHapticPlays() {
        const std::size_t before = haptics.played.size();
        feedback::Haptic(plat::HapticType::Success);
        return haptics.played.size() > before;
    }
};

TEST_F(Settings, TheButtonOpensAndClosesThePanelInTurn) {
    StartGame();
    ASSERT_TRUE(Press("SettingButton"));
    EXPECT_TRUE(Shown(gm->ui_SettingPanel));
    EXPECT_TRUE(gm->showingSettings);
    EXPECT_FALSE(Shown(gm->button_dailyReward));
    ASSERT_TRUE(Press("SettingButton"));
    EXPECT_FALSE(Shown(gm->ui_SettingPanel));
    EXPECT_FALSE(gm->showingSettings);
    EXPECT_TRUE(Shown(gm->button_dailyReward));
}

// Each set of switches turned off in one session is what the next launch starts with: the
// icons, the haptics service and the sound gate.
TEST_F(Settings, TheThreeSwitchesSurviveARestart) {
    struct Case {
        const char* name;
        bool haptic, sound, music;  // pressed this session
    };
    for (Case c : {Case{"none", false, false, false}, Case{"haptics", true, false, false},
                   Case{"sound", false, true, false}, Case{"music", false, false, true},
                   Case{"all three", true, true, true}}) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteAll();
        Relaunch();
        ASSERT_TRUE(Press("SettingButton"));
        if (c.haptic) {
            ASSERT_TRUE(Press("Haptic"));
        }
        if (c.sound) {
            ASSERT_TRUE(Press("Sound"));
        }
        if (c.music) {
            ASSERT_TRUE(Press("Music"));
        }
        EXPECT_EQ(AHapticPlays(), !c.haptic) << "at once";
        EXPECT_EQ(AnEffectPlays(), !c.sound) << "at once";

        Relaunch();
        EXPECT_EQ(Profile().Haptic, !c.haptic);
        EXPECT_EQ(Profile().Sound, !c.sound);
        EXPECT_EQ(Profile().Music, !c.music);
        EXPECT_EQ(IconOn(gm->hapticImage), !c.haptic);
        EXPECT_EQ(IconOn(gm->soundImage), !c.sound);
        EXPECT_EQ(IconOn(gm->musicImage), !c.music);
        EXPECT_EQ(haptics.Enabled(), !c.haptic);
        EXPECT_EQ(AHapticPlays(), !c.haptic);
        EXPECT_EQ(AnEffectPlays(), !c.sound);
    }
}

TEST_F(Settings, MusicStopsAtOnceAndStartsAgainFromItsBeginning) {
    StartGame();
    SoundManager* sound = SoundManager::Instance.Get();
    sound->PlayMusic(gm->s_music);
    Frames(30);
    eng::AudioSource& music = *sound->MusicSource;
    ASSERT_TRUE(music.isPlaying());
    ASSERT_GT(music.time(), 0.3f);
    gm->ToggleMusic();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(IconOn(gm->musicImage));
    Frames(10);
    gm->ToggleMusic();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.time(), 0.0f);
    EXPECT_EQ(music.clip, gm->s_music);
    EXPECT_TRUE(IconOn(gm->musicImage));
}

}  // namespace
}  // namespace flow_test
