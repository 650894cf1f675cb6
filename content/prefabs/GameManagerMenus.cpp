/*
 * Builds the menu buttons, the boost row and the dialogs under the screen canvas, and stores the
 * objects, images and texts the game has to reach later in GameManager's fields. Buttons are bound
 * by the manager's pointer and a method name in text. The compiler does not check that name, so
 * renaming such a method in GameManager means changing it here as well. Several children are found
 * by index, which makes the order of the Widget calls part of the layout.
 */
#include "content/prefabs/GameManagerMenus.h"

#include <string>

#include "content/prefabs/GameManagerWidgets.h"
#include "game/flow/GameManager.h"
#include "platform/rewards/DailyRewards.h"

namespace content {
using namespace panel_ui;

namespace {
// Also paints the FREE badge and the TAKEN mark, so a change here reaches more than the switches.
constexpr eng::Color kOn{0.30f, 0.78f, 0.45f, 1};
constexpr eng::Color kOff{0.62f, 0.58f, 0.66f, 1};
constexpr eng::Color kAdFace{0.36f, 0.55f, 0.95f, 1};
constexpr eng::Color kCell{1, 0.90f, 0.95f, 1};

// Left column of small round-cornered buttons under the level bar.
eng::GameObject SideButton(eng::World& w, eng::GameObject ui, const char* name, const char* text, float y,
                           GameManager& gm, const char* method) {
    return TextButton(w, ui, name, text, {-410, y}, {220, 100}, &gm, method)->gameObject();
}

void BuildCoinCounter(eng::World& w, eng::GameObject ui, GameManager& gm) {
    gm.ui_coin = Widget(w, ui, "Coin", {360, 660}, {300, 100});
    Fill(gm.ui_coin, ui::kShade);
    // Made before the amount so that it stays child 0 of the counter. The turn by 45 degrees makes
    // the square a diamond, and the shine, being its child, turns with it.
    eng::GameObject icon = Widget(w, gm.ui_coin, "cashimg", {-100, 0}, {56, 56});
    icon.SetLocalRotation(eng::Quat::Euler(0, 0, 45));
    Fill(icon, ui::kGold);
    Fill(Widget(w, icon, "CoinShine", {0, 0}, {26, 26}), {1, 0.95f, 0.7f, 1});
    // The text box, 200 wide around 40, starts at -60. The diamond's corner ends there too: half
    // its diagonal is about 40 from its centre at -100. Left alignment keeps the amount next to
    // the icon whatever its length.
    eng::Text* amount = Label(Widget(w, gm.ui_coin, "CoinText", {40, 0}, {200, 80}), "0", 60, ui::kGold);
    amount->alignment = eng::TextAnchor::MiddleLeft;
}
}  // namespace

void BuildMenuButtons(eng::World& w, eng::GameObject ui, GameManager& gm) {
    // The column steps down by 120 with buttons 100 high, which leaves gaps of 20.
    gm.ui_settingButton = SideButton(w, ui, "SettingButton", "SETTINGS", 660, gm, "SettingButtonClicked");
    gm.button_Store = SideButton(w, ui, "StoreButton", "STORE", 540, gm, "ShowStore");
    gm.button_dailyReward = SideButton(w, ui, "DailyRewardButton", "DAILY", 420, gm, "ShowDailyRewardPanel");
    BuildCoinCounter(w, ui, gm);
}

// --- Boosts --------------------------------------------------------------------------------------

namespace {
eng::GameObject BoostButton(eng::World& w, eng::GameObject ui, const char* name, const char* title, float x,
                            GameManager& gm, const char* method) {
    eng::GameObject b = Widget(w, ui, name, {x, -290}, {240, 190});
    MakeButton(b, ui::kPanel, &gm, method);
    Label(Widget(w, b, "Title", {0, 45}, {220, 70}), title, 44, ui::kInk);
    return b;
}

// The two faces of a boost button: for an ad, or for its price.
void BoostFaces(eng::World& w, eng::GameObject button, eng::GameObject& adFace, eng::GameObject& cashFace,
                eng::Ref<eng::Text>& priceText) {
    // Both faces fill the same rectangle, so only one of them should show at a time. The reference
    // parameters are GameManager's own fields, which gives the game a direct hold on each face.
    adFace = Widget(w, button, "AdFace", {0, -40}, {200, 74});
    Fill(adFace, kAdFace);
    Label(Widget(w, adFace, "Label", {0, 0}, {190, 64}), "> AD", 40, ui::kSolidPanel);
    cashFace = Widget(w, button, "CashFace", {0, -40}, {200, 74});
    Fill(cashFace, ui::kGold);
    // The number is only a starting text; the price is changed through this reference.
    priceText = Label(Widget(w, cashFace, "Price", {0, 0}, {190, 64}), "40", 44, ui::kInk);
}
}  // namespace

// The magnet is laid out by hand because its badges are found by child index, while the other
// three boosts hand their faces to the manager's fields through BoostFaces. All four stand in one
// row at steps of 260 from -390 to 390, each 240 wide.
void BuildBoostButtons(eng::World& w, eng::GameObject ui, GameManager& gm) {
    // Children 1 (the free first magnet) and 3 (the magnet for an ad) are the badges the level
    // start switches.
    gm.ui_magnetButton = Widget(w, ui, "MagnetButton", {-390, -290}, {240, 190});
    MakeButton(gm.ui_magnetButton, ui::kPanel, &gm, "GetMagnetReward");
    Label(Widget(w, gm.ui_magnetButton, "Title", {0, 45}, {220, 70}), "MAGNET", 44, ui::kInk);
    eng::GameObject free = Widget(w, gm.ui_magnetButton, "FreeBadge", {0, -40}, {200, 74});
    Fill(free, kOn);
    Label(Widget(w, free, "Label", {0, 0}, {190, 64}), "FREE", 40, ui::kSolidPanel);
    // An empty widget that only takes up an index: Title is 0, FreeBadge 1, this one 2, and so
    // AdBadge becomes 3. Removing it would shift the ad badge to 2.
    Widget(w, gm.ui_magnetButton, "Spacer", {0, 0}, {1, 1});
    eng::GameObject ad = Widget(w, gm.ui_magnetButton, "AdBadge", {0, -40}, {200, 74});
    Fill(ad, kAdFace);
    Label(Widget(w, ad, "Label", {0, 0}, {190, 64}), "> AD", 40, ui::kSolidPanel);

    gm.ui_IncreaseSpeed = BoostButton(w, ui, "IncreaseSpeed", "SPEED", -130, gm, "UpdateSpeed");
    BoostFaces(w, gm.ui_IncreaseSpeed, gm.speedAdButton, gm.PriceSpeed, gm.priceSpeedText);
    gm.ui_IncreaseScore = BoostButton(w, ui, "IncreaseScore", "SCORE", 130, gm, "UpdateScore");
    BoostFaces(w, gm.ui_IncreaseScore, gm.scoreAdButton, gm.PriceScore, gm.priceScoreText);
    gm.ui_Shield = BoostButton(w, ui, "Shield", "SHIELD", 390, gm, "UpdateShield");
    BoostFaces(w, gm.ui_Shield, gm.shieldAdButton, gm.PriceShield, gm.priceShieldText);
}

// --- Dialogs -------------------------------------------------------------------------------------

namespace {
// A switch: the button's image is the setting's, child 0 the on face and child 1 the off face.
eng::Ref<eng::Image> SettingSwitch(eng::World& w, eng::GameObject card, const char* name, const char* title,
                                   float y, GameManager& gm, const char* method) {
    // The title hangs on the card and not on the switch, because a title inside the switch would
    // push the on and off faces away from child 0 and 1.
    Label(Widget(w, card, std::string(name) + "Title", {-150, y}, {360, 100}), title, 56, ui::kInk)->alignment =
        eng::TextAnchor::MiddleLeft;
    eng::GameObject sw = Widget(w, card, name, {200, y}, {220, 100});
    MakeButton(sw, ui::kBarTrack, &gm, method);
    // Both faces are 210 by 90 on a switch of 220 by 100, so 5 units of the track colour remain as
    // a rim around the one that shows.
    eng::GameObject on = Widget(w, sw, "On", {0, 0}, {210, 90});
    Fill(on, kOn);
    Label(Widget(w, on, "Label", {0, 0}, {200, 80}), "ON", 48, ui::kSolidPanel);
    eng::GameObject off = Widget(w, sw, "Off", {0, 0}, {210, 90});
    Fill(off, kOff);
    Label(Widget(w, off, "Label", {0, 0}, {200, 80}), "OFF", 48, ui::kSolidPanel);
    return sw.GetComponent<eng::Image>();
}

void BuildSettingPanel(eng::World& w, eng::GameObject ui, GameManager& gm) {
    gm.ui_SettingPanel = Dialog(w, ui, "SettingPanel", "SETTINGS", {820, 760});
    // Relies on Dialog making the card its first child; the controls go on that card.
    eng::GameObject card = gm.ui_SettingPanel.Child(0);
    gm.hapticImage = SettingSwitch(w, card, "Haptic", "VIBRATION", 140, gm, "ToggleHaptic");
    gm.soundImage = SettingSwitch(w, card, "Sound", "SOUND", 0, gm, "ToggleSound");
    gm.musicImage = SettingSwitch(w, card, "Music", "MUSIC", -140, gm, "ToggleMusic");
    // Calls the same method as the menu's SETTINGS button, so SettingButtonClicked has to both
    // open and close the panel.
    TextButton(w, card, "CloseSettingsButton", "CLOSE", {0, -290}, {360, 110}, &gm, "SettingButtonClicked");
}

void BuildExitPanel(eng::World& w, eng::GameObject ui, GameManager& gm) {
    gm.ui_exitPanel = Dialog(w, ui, "ExitPanel", "LEAVE THE GAME?", {820, 560});
    eng::GameObject card = gm.ui_exitPanel.Child(0);
    TextButton(w, card, "StayButton", "KEEP PLAYING", {0, 10}, {600, 130}, &gm, "HideExitPanel");
    TextButton(w, card, "ExitButton", "EXIT", {0, -170}, {360, 110}, &gm, "CloseApp");
}

void BuildRateUsPanel(eng::World& w, eng::GameObject ui, GameManager& gm) {
    // Not modal: the level's first drag below the card still starts the run.
    gm.rateUsPanel = Dialog(w, ui, "RateUsPanel", "ENJOYING GLAZUMO?", {900, 600}, false, 250);
    eng::GameObject card = gm.rateUsPanel.Child(0);
    Label(Widget(w, card, "Ask", {0, 100}, {840, 70}), "tap a star to rate us", 44, ui::kInk, false);
    for (int star = 1; star <= 5; ++star) {
        const std::string name = "Star" + std::to_string(star);
        // Steps of 160 centre the five stars on the card: star 1 is at -320, star 3 at 0 and star
        // 5 at 320, with gaps of 20 between buttons 140 wide.
        eng::GameObject b = Widget(w, card, name, {-320.0f + 160.0f * static_cast<float>(star - 1), -30}, {140, 140});
        // The star's number is bound as the argument, so one method serves all five. The loop
        // counts from 1 so that the name, the label and the rating agree.
        MakeButton(b, ui::kGold, &gm, "RateNow", star);
        Label(Widget(w, b, "Label", {0, 0}, {120, 120}), std::to_string(star), 64, ui::kInk);
    }
    TextButton(w, card, "LaterButton", "LATER", {0, -200}, {320, 100}, &gm, "HideRateUspanel");
}

void BuildDailyRewardPanel(eng::World& w, eng::GameObject ui, GameManager& gm) {
    // The manager's field gets the dialog inside this holder, not the holder itself.
    eng::GameObject holder = Screen(w, ui, "DailyReward", true);
    gm.ui_dailyRewardPanel = Dialog(w, holder, "DailyRewardPanel", "DAILY REWARD", {960, 1100});
    // Added to the panel itself, unlike the other dialogs, which fill the card. With the card as
    // child 0, this becomes child 1 and the status line child 2.
    eng::GameObject days = Widget(w, gm.ui_dailyRewardPanel, "Days", {0, 60}, {900, 700});
    for (int d = 0; d < plat::kRewardDays; ++d) {
        // Four cells on the first row, three on the second; the seventh is the big prize.
        const int row = d / 4;
        // Whatever lies past the first four days goes on the second row. The layout fits seven: an
        // eighth day (d = 7) would get x = 440 and end at 540, beyond the holder's half width of
        // 450.
        const int col = row == 0 ? d : d - 4;
        // Each row is centred on its own count: days 1 to 4 run from -330 to 330 and days 5 to 7
        // from -220 to 220, both in steps of 220 for cells 200 wide.
        const float x = row == 0 ? -330.0f + 220.0f * static_cast<float>(col) : -220.0f + 220.0f * static_cast<float>(col);
        eng::GameObject cell = Widget(w, days, "Day" + std::to_string(d + 1), {x, row == 0 ? 170.0f : -110.0f}, {200, 240});
        Fill(cell, kCell);
        Label(Widget(w, cell, "Day", {0, 75}, {190, 60}), "DAY " + std::to_string(d + 1), 36, ui::kInk);
        // Left blank, like the status line below. The builder knows no reward state, so it gives
        // each cell both a Taken and a Today mark whatever the day.
        Label(Widget(w, cell, "Prize", {0, -5}, {190, 80}), "", 52, ui::kGold);
        eng::GameObject taken = Widget(w, cell, "Taken", {0, -80}, {170, 56});
        Fill(taken, kOn);
        Label(Widget(w, taken, "Label", {0, 0}, {160, 50}), "TAKEN", 32, ui::kSolidPanel);
        Fill(Widget(w, cell, "Today", {0, 118}, {200, 8}), ui::kBar);
    }
    Label(Widget(w, gm.ui_dailyRewardPanel, "Status", {0, -270}, {900, 70}), "", 48, ui::kInk);
    TextButton(w, gm.ui_dailyRewardPanel, "CollectButton", "COLLECT", {0, -380}, {420, 110}, &gm, "OpenDailyReward");
    TextButton(w, gm.ui_dailyRewardPanel, "CloseButton", "CLOSE", {0, -490}, {300, 90}, &gm, "HideDailyRewardpanel");
}

}  // namespace

// The four builders fill separate fields and do not read each other's results, so their order here
// decides only the order of the dialogs under the canvas.
void BuildMenuDialogs(eng::World& w, eng::GameObject ui, GameManager& gm) {
    BuildSettingPanel(w, ui, gm);
    BuildDailyRewardPanel(w, ui, gm);
    BuildRateUsPanel(w, ui, gm);
    BuildExitPanel(w, ui, gm);
}

}  // namespace content
