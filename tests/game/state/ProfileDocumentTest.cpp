// The saved document: its exact form, the round trip, and reading old, foreign or bad text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/state/ProfileDocument.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Outcome = ProfileDocument::Outcome;

// The first-launch document, byte for byte: 22 members in declaration order, 4 spaces.
constexpr const char* kDefaultDocument = R"({
    "ReviewShown": false,
    "showRateUsAt": 2,
    "MaxAdmobImpression": true,
    "AdsRemoved": false,
    "Counter": 0,
    "UnlockedItems": [],
    "Haptic": true,
    "Sound": true,
    "Music": true,
    "checkInternet": true,
    "currentLevel": 1,
    "totalCash": 100,
    "adAfterLevel": 2,
    "mrecAfterLevel": 3,
    "midAdAfterLevel": 3,
    "metaAfterLevel": 3,
    "metaAdAfterLevel": 3,
    "adAfterMeta": true,
    "showGameAds": true,
    "CollapsibleAdGap": 2,
    "appLaucnhCount": 0,
    "remoteLaucnhCount": 1
})";

// Every saved field away from its default, so a field that is dropped or swapped shows.
GameConstants Changed() {
    GameConstants p;
    p.ReviewShown = true;
    p.showRateUsAt = 7;
    p.MaxAdmobImpression = false;
    p.AdsRemoved = true;
    p.Counter = 3;
    p.UnlockedItems = {250, 0, -1, 2147483647};
    p.Haptic = false;
    p.Sound = false;
    p.Music = false;
    p.checkInternet = false;
    p.currentLevel = 42;
    p.totalCash = 123456;
    p.adAfterLevel = 5;
    p.mrecAfterLevel = 6;
    p.midAdAfterLevel = 8;
    p.metaAfterLevel = 9;
    p.metaAdAfterLevel = 10;
    p.adAfterMeta = false;
    p.showGameAds = false;
    p.CollapsibleAdGap = 11;
    p.appLaucnhCount = 12;
    p.remoteLaucnhCount = 13;
    return p;
}

void ExpectSameSavedFields(const GameConstants& a, const GameConstants& b) {
    EXPECT_EQ(a.ReviewShown, b.ReviewShown);
    EXPECT_EQ(a.showRateUsAt, b.showRateUsAt);
    EXPECT_EQ(a.MaxAdmobImpression, b.MaxAdmobImpression);
    EXPECT_EQ(a.AdsRemoved, b.AdsRemoved);
    EXPECT_EQ(a.Counter, b.Counter);
    EXPECT_EQ(a.UnlockedItems, b.UnlockedItems);
    EXPECT_EQ(a.Haptic, b.Haptic);
    EXPECT_EQ(a.Sound, b.Sound);
    EXPECT_EQ(a.Music, b.Music);
    EXPECT_EQ(a.checkInternet, b.checkInternet);
    EXPECT_EQ(a.currentLevel, b.currentLevel);
    EXPECT_EQ(a.totalCash, b.totalCash);
    EXPECT_EQ(a.adAfterLevel, b.adAfterLevel);
    EXPECT_EQ(a.mrecAfterLevel, b.mrecAfterLevel);
    EXPECT_EQ(a.midAdAfterLevel, b.midAdAfterLevel);
    EXPECT_EQ(a.metaAfterLevel, b.metaAfterLevel);
    EXPECT_EQ(a.metaAdAfterLevel, b.metaAdAfterLevel);
    EXPECT_EQ(a.adAfterMeta, b.adAfterMeta);
    EXPECT_EQ(a.showGameAds, b.showGameAds);
    EXPECT_EQ(a.CollapsibleAdGap, b.CollapsibleAdGap);
    EXPECT_EQ(a.appLaucnhCount, b.appLaucnhCount);
    EXPECT_EQ(a.remoteLaucnhCount, b.remoteLaucnhCount);
}

TEST(ProfileDocument, DefaultProfileWritesTheFirstLaunchDocument) {
    EXPECT_EQ(ProfileDocument::Write(GameConstants{}), kDefaultDocument);
}

TEST(ProfileDocument, MoveCameraIsNeverWritten) {
    GameConstants p;
    p.moveCamera = 1;
    EXPECT_EQ(ProfileDocument::Write(p), kDefaultDocument);
}

TEST(ProfileDocument, RoundTripsEverySavedFieldAndKeepsTheOrder) {
    const GameConstants original = Changed();
    const std::string text = ProfileDocument::Write(original);
    ProfileDocument::Result read = ProfileDocument::Read(text);
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_TRUE(read.problem.empty());
    ExpectSameSavedFields(read.profile, original);
    // Writing what was read gives the same text again: order and form are stable.
    EXPECT_EQ(ProfileDocument::Write(read.profile), text);
    EXPECT_THAT(text, HasSubstr("    \"UnlockedItems\": [\n        250,\n        0,\n"));
}

TEST(ProfileDocument, ReadingStartsFromDefaultsAndIgnoresWhatItDoesNotKnow) {
    // An older document with only a few members, plus members this version does not save.
    ProfileDocument::Result read = ProfileDocument::Read(R"({
        "currentLevel": 9,
        "moveCamera": 1,
        "legacyField": {"nested": [1, 2]},
        "Sound": false
    })");
    EXPECT_EQ(read.outcome, Outcome::Read);
    GameConstants expected;
    expected.currentLevel = 9;
    expected.Sound = false;
    ExpectSameSavedFields(read.profile, expected);
    EXPECT_EQ(read.profile.moveCamera, 0);
}

TEST(ProfileDocument, MembersOfTheWrongTypeKeepTheirDefaultsAndAreNamed) {
    ProfileDocument::Result read = ProfileDocument::Read(R"({
        "ReviewShown": 1,
        "currentLevel": 5,
        "totalCash": "lots",
        "Counter": 2.5,
        "showRateUsAt": 9000000000,
        "UnlockedItems": [3, "x"],
        "Music": false
    })");
    EXPECT_EQ(read.outcome, Outcome::WrongTypes);
    EXPECT_EQ(read.problem, "wrong type for ReviewShown, showRateUsAt, Counter, UnlockedItems, totalCash");
    GameConstants expected;
    expected.currentLevel = 5;
    expected.Music = false;
    ExpectSameSavedFields(read.profile, expected);
}

TEST(ProfileDocument, TextThatIsNotAJsonObjectLeavesTheDefaults) {
    // Besides bad syntax: numbers no double holds (the reader throws for those), bytes that are
    // not UTF-8 inside a string, and nesting left open.
    const std::string deepOpen = "{\"x\": " + std::string(100000, '[');
    for (std::string text : {"", "{", "not json", "{\"currentLevel\": 3,}", "[1, 2]", "\"GameData\"", "null", "42",
                             "{\"totalCash\": 1e400}", "{\"legacy\": -1e999, \"currentLevel\": 3}", "1e400",
                             "{\"Sound\": \"\xff\xfe\"}", "{\"currentLevel\": 3} {}", deepOpen.c_str()}) {
        SCOPED_TRACE(text.substr(0, 40));
        ProfileDocument::Result read;
        ASSERT_NO_THROW(read = ProfileDocument::Read(text));
        EXPECT_EQ(read.outcome, Outcome::NotJson);
        EXPECT_FALSE(read.problem.empty());
        ExpectSameSavedFields(read.profile, GameConstants{});
    }
}

TEST(ProfileDocument, IntegersAtTheEdgesOfTheRange) {
    ProfileDocument::Result read =
        ProfileDocument::Read(R"({"totalCash": 2147483647, "Counter": -2147483648, "UnlockedItems": [0]})");
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.profile.totalCash, 2147483647);
    EXPECT_EQ(read.profile.Counter, -2147483647 - 1);
    EXPECT_THAT(read.profile.UnlockedItems, ElementsAre(0));
    EXPECT_EQ(ProfileDocument::Read(R"({"totalCash": 2147483648})").outcome, Outcome::WrongTypes);
}

// A later member of a name replaces an earlier one, whether the later one is good or bad.
TEST(ProfileDocument, TheLastMemberOfANameDecides) {
    ProfileDocument::Result read = ProfileDocument::Read(
        R"({"currentLevel": "x", "currentLevel": 6, "Counter": 4, "Counter": [1], "UnlockedItems": [1], "UnlockedItems": 2})");
    EXPECT_EQ(read.outcome, Outcome::WrongTypes);
    EXPECT_EQ(read.problem, "wrong type for Counter, UnlockedItems");
    EXPECT_EQ(read.profile.currentLevel, 6);
    EXPECT_EQ(read.profile.Counter, 0);
    EXPECT_TRUE(read.profile.UnlockedItems.empty());
}

// What is not kept is walked past: values of unknown members, whatever their kind or depth,
// change no field, and a deep or long value anywhere costs no more than its own text.
TEST(ProfileDocument, ValuesItDoesNotKeepChangeNothing) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string text = R"({"legacy": true, "other": 7, "more": [false, 3, {"currentLevel": 9}], "deep": )" + deep +
                             R"(, "Music": false, "UnlockedItems": [1, )" + deep + R"(]})";
    ProfileDocument::Result read = ProfileDocument::Read(text);
    EXPECT_EQ(read.outcome, Outcome::WrongTypes);
    EXPECT_EQ(read.problem, "wrong type for UnlockedItems");
    GameConstants expected;
    expected.Music = false;
    ExpectSameSavedFields(read.profile, expected);
}

TEST(ProfileDocument, AMillionUnlockedItemsLoadAndWriteBackUnchanged) {
    GameConstants big;
    big.UnlockedItems.assign(1000000, 0);
    big.UnlockedItems.back() = -7;
    big.UnlockedItems.front() = 2147483647;
    const std::string text = ProfileDocument::Write(big);
    ProfileDocument::Result read = ProfileDocument::Read(text);
    ASSERT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.profile.UnlockedItems, big.UnlockedItems);
    EXPECT_EQ(ProfileDocument::Write(read.profile), text);
}

// The complaint goes to the log: it quotes a bounded piece of the bad token, not all of it.
TEST(ProfileDocument, TheProblemOfAHugeBadTokenStaysShort) {
    const std::string text = "{\"Hands\": \"" + std::string(1 << 20, 'a') + "\x01\"}";
    ProfileDocument::Result read = ProfileDocument::Read(text);
    EXPECT_EQ(read.outcome, Outcome::NotJson);
    EXPECT_THAT(read.problem, HasSubstr("parse error"));
    EXPECT_LT(read.problem.size(), 400u);
}

}  // namespace
