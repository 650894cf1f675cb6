// Loading the profile once per process, the save triggers, and keeping unreadable documents.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/AppEvents.h"
#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileDocument.h"
#include "game/state/SaveDataProgress.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/engine/prefs/ReadOnlyFiles.h"
#include "tests/game/state/CountingPreferenceStore.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Follows the profile from the preference store into GameConstants and back. LoadData reads
// "GameData" once, or stores the defaults when it is absent, and hooks the save to the application
// events, which then write the whole profile. Text it cannot fully use is copied to a backup key
// before a later save can overwrite it. The loaded flag, event handlers and PlayerPrefs store
// pointer are shared by the process, so the fixture resets the loader and sets the store around
// each test. A test that installs its own store puts the fixture's back before its own is
// destroyed.
class SaveDataProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveDataProgress::ResetForTests();
        eng::PlayerPrefs::SetStore(&store);
    }
    // The handlers are dropped before the store is detached, so no later event can save through a
    // store that is about to be destroyed with the fixture.
    void TearDown() override {
        SaveDataProgress::ResetForTests();
        eng::PlayerPrefs::SetStore(nullptr);
    }
    // This goes through the counting store and adds a read of "GameData", so it must not be called
    // between two read counts that are compared.
    std::string Stored() const { return store.GetString("GameData"); }
    std::vector<std::string> Lines() const { return log.Texts(); }

    state_test::CountingPreferenceStore store;
    prefs_test::LogCapture log;
};

TEST_F(SaveDataProgressTest, FirstLaunchStoresTheDefaultProfile) {
    SaveDataProgress::LoadData();

    ASSERT_TRUE(store.HasKey("GameData"));
    auto document = nlohmann::ordered_json::parse(Stored());
    EXPECT_EQ(document["currentLevel"], 1);
    EXPECT_EQ(document["totalCash"], 100);
    EXPECT_EQ(document["showRateUsAt"], 2);
    EXPECT_EQ(document["Haptic"], true);
    EXPECT_EQ(document["Sound"], true);
    EXPECT_EQ(document["Music"], true);
    EXPECT_TRUE(document["UnlockedItems"].is_array());
    EXPECT_TRUE(document["UnlockedItems"].empty());
    // The parsed checks above show the values; this one pins the exact text, so first launch and
    // an ordinary save of a default profile cannot drift apart.
    EXPECT_EQ(Stored(), ProfileDocument::Write(GameConstants{}));
    EXPECT_THAT(Lines(), ElementsAre("Data Saved."));
    EXPECT_FALSE(SaveDataProgress::isFirstTime);
}

TEST_F(SaveDataProgressTest, AStoredProfileIsLoadedWithoutBeingRewritten) {
    GameConstants saved;
    saved.currentLevel = 12;
    saved.UnlockedItems = {40, 0};
    store.SetString("GameData", ProfileDocument::Write(saved));
    // Preparing the document counted as a write, which has to be cleared for the zero below to
    // speak for LoadData alone.
    store.ResetCounts();

    SaveDataProgress::LoadData();

    EXPECT_EQ(GameConstants::Instance().currentLevel, 12);
    EXPECT_THAT(GameConstants::Instance().UnlockedItems, ElementsAre(40, 0));
    EXPECT_EQ(store.Writes("GameData"), 0);
    EXPECT_THAT(Lines(), ElementsAre("Data Loaded."));
}

TEST_F(SaveDataProgressTest, OnlyTheFirstLoadOfAProcessReadsStorage) {
    store.SetString("GameData", R"({"currentLevel": 4})");
    store.ResetCounts();

    SaveDataProgress::LoadData();
    // The number is captured and not fixed, because existence and type checks count as reads too;
    // only its staying the same matters.
    const int readsAfterFirst = store.Reads("GameData");
    GameConstants::Instance().currentLevel = 5;
    // Memory now holds 5 and storage 99, so a repeated load that touched storage would either
    // raise the read count or lose the 5.
    store.SetString("GameData", R"({"currentLevel": 99})");
    SaveDataProgress::LoadData();
    SaveDataProgress::LoadData();

    EXPECT_GT(readsAfterFirst, 0);
    EXPECT_EQ(store.Reads("GameData"), readsAfterFirst);
    EXPECT_EQ(GameConstants::Instance().currentLevel, 5);
    // Repeated loads must not subscribe again, or each focus change would save more than once.
    EXPECT_EQ(eng::AppEvents::Get().focusChanged.Count(), 1u);
}

TEST_F(SaveDataProgressTest, EveryFocusChangeQuitAndUnloadSavesTheWholeProfile) {
    SaveDataProgress::LoadData();
    store.ResetCounts();
    auto& events = eng::AppEvents::Get();

    GameConstants::Instance().totalCash = 700;
    events.focusChanged.Raise(false);
    EXPECT_EQ(store.Writes("GameData"), 1);
    EXPECT_THAT(Stored(), HasSubstr("\"totalCash\": 700"));
    // Gaining focus saves as well, even though nothing has changed since the last write.
    events.focusChanged.Raise(true);
    EXPECT_EQ(store.Writes("GameData"), 2);
    events.quitting.Raise();
    events.unloading.Raise();
    // Quitting and unloading each add one write to the 2 made by the focus changes.
    EXPECT_EQ(store.Writes("GameData"), 4);
}

TEST_F(SaveDataProgressTest, NothingSavesBeforeTheFirstLoadOrAfterAReset) {
    // Calling the handler directly before any load must write nothing, as a save here would put a
    // default profile over stored progress that has not been read yet.
    SaveDataProgress::OnApplicationFocus(true);
    EXPECT_EQ(store.Writes("GameData"), 0);

    SaveDataProgress::LoadData();
    SaveDataProgress::ResetForTests();
    // The first load wrote the default profile; clearing that leaves only what the events after
    // the reset might do.
    store.ResetCounts();
    eng::AppEvents::Get().focusChanged.Raise(false);
    eng::AppEvents::Get().quitting.Raise();
    EXPECT_EQ(store.Writes("GameData"), 0);
    EXPECT_TRUE(SaveDataProgress::isFirstTime);
}

TEST_F(SaveDataProgressTest, MoveCameraInTheDocumentStillLoadsAsZero) {
    store.SetString("GameData", R"({"moveCamera": 1, "currentLevel": 3})");
    // The stale 1 must go too: loading replaces the profile's contents and does not lay the
    // document over the old object.
    GameConstants::Instance().moveCamera = 1;  // from an earlier profile object
    SaveDataProgress::LoadData();
    EXPECT_EQ(GameConstants::Instance().moveCamera, 0);
    EXPECT_EQ(GameConstants::Instance().currentLevel, 3);
}

struct BadDocument {
    const char* name;
    const char* text;
    int currentLevel;      // what the profile holds after loading
    const char* mentions;  // part of the one warning line
};
void PrintTo(const BadDocument& d, std::ostream* os) { *os << d.name; }

// The parameter comes in through WithParamInterface because the base is already a test fixture;
// TestWithParam would bring in a second Test base.
class UnreadableProfile : public SaveDataProgressTest, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(UnreadableProfile, IsKeptUnderTheBackupKeyAndNeverLost) {
    const std::string text = GetParam().text;
    store.SetString("GameData", text);

    SaveDataProgress::LoadData();

    EXPECT_EQ(GameConstants::Instance().currentLevel, GetParam().currentLevel);
    // None of the documents gives a usable cash value, so the default 100 is expected in every
    // case.
    EXPECT_EQ(GameConstants::Instance().totalCash, 100);
    EXPECT_EQ(store.GetString("GameData.unreadable"), text);
    EXPECT_EQ(Stored(), text) << "loading must leave the bad document in place";
    // One line in total means that neither "Data Loaded." nor "Data Saved." may accompany the
    // warning.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, eng::LogLevel::Warning);
    EXPECT_THAT(log.lines[0].text, HasSubstr("GameData.unreadable"));
    EXPECT_THAT(log.lines[0].text, HasSubstr(GetParam().mentions));

    // The next save replaces the bad document with a valid one, after which the backup holds the
    // only copy of the original text.
    eng::AppEvents::Get().focusChanged.Raise(false);
    EXPECT_EQ(Stored(), ProfileDocument::Write(GameConstants::Instance()));
    EXPECT_EQ(store.GetString("GameData.unreadable"), text);
}

// Only a document with sound syntax keeps its good members: the wrong cash type still yields level
// 7. Cut-off text and the number 1e400 reject the whole document, so the level falls back to 1
// although the text says 7.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableProfile,
    ::testing::Values(BadDocument{"NotJson", "{\"currentLevel\": 7, \"totalCash\": ", 1, "parse error"},
                      BadDocument{"NotAnObject", "[7]", 1, "not an object"},
                      BadDocument{"WrongTypes", R"({"currentLevel": 7, "totalCash": "lots"})", 7, "totalCash"},
                      BadDocument{"NumberTooLargeForADouble", R"({"currentLevel": 7, "totalCash": 1e400})", 1,
                                  "number overflow"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// An occupied backup key is left alone and the new text goes to the next numbered one, so two
// failures in a row keep both documents.
TEST_F(SaveDataProgressTest, ANewerUnreadableDocumentDoesNotReplaceAnOlderBackup) {
    store.SetString("GameData.unreadable", "older bad text");
    store.SetString("GameData", "newer bad text");
    SaveDataProgress::LoadData();
    EXPECT_EQ(store.GetString("GameData.unreadable"), "older bad text");
    EXPECT_EQ(store.GetString("GameData.unreadable.2"), "newer bad text");
}

// The whole path on a real file: a session changes the profile and quits; the next process
// reads it back.
TEST_F(SaveDataProgressTest, TheProfileSurvivesARestartInTheSqliteStore) {
    prefs_test::TempFolder folder;
    {
        auto file = eng::OpenPreferenceStore(folder.Path());
        eng::PlayerPrefs::SetStore(file.get());
        SaveDataProgress::LoadData();
        GameConstants::Instance().currentLevel = 21;
        GameConstants::Instance().UnlockedItems = {5, 0, 9};
        eng::AppEvents::Get().quitting.Raise();
        // This stands in for the end of the process. Without it the second LoadData would count as
        // a repeat and never read the file.
        SaveDataProgress::ResetForTests();
        // PlayerPrefs has to leave the file store before the scope closes and destroys it; closing
        // it also means that the second open reads what was really stored.
        eng::PlayerPrefs::SetStore(&store);
    }
    auto file = eng::OpenPreferenceStore(folder.Path());
    eng::PlayerPrefs::SetStore(file.get());
    SaveDataProgress::LoadData();
    EXPECT_EQ(GameConstants::Instance().currentLevel, 21);
    EXPECT_THAT(GameConstants::Instance().UnlockedItems, ElementsAre(5, 0, 9));
    eng::PlayerPrefs::SetStore(&store);
}

// "GameData" left by another program or version as something other than text: the backup
// is the stored row itself, storage class and bytes, and survives the saves that follow.
struct ForeignRow {
    const char* name;
    const char* row;  // the values of the "GameData" row
    const char* mentions;
};
void PrintTo(const ForeignRow& r, std::ostream* os) { *os << r.name; }

class ForeignGameData : public SaveDataProgressTest, public ::testing::WithParamInterface<ForeignRow> {};

TEST_P(ForeignGameData, IsBackedUpAsItWasStored) {
    prefs_test::TempFolder folder;
    auto file = eng::OpenPreferenceStore(folder.Path());
    eng::PlayerPrefs::SetStore(file.get());
    // A second, direct connection to the same database can plant rows whose declared type and
    // actual value disagree.
    prefs_test::RawConnection raw(folder / "prefs.db");
    // Exec returns an error text, so an empty string means that the row went in.
    ASSERT_EQ(raw.Exec((std::string("INSERT INTO prefs VALUES ") + GetParam().row).c_str()), "");
    // Puts declared type, SQLite storage class and raw bytes into one comparable string. The blob
    // under an int becomes "int:blob:00FF7B"; hex keeps its leading zero byte from cutting the
    // text short.
    auto rowOf = [&](const char* key) {
        return raw.Text(std::string("SELECT type || ':' || typeof(value) || ':' || hex(value) FROM prefs WHERE key = '") +
                        key + "'");
    };
    const std::string original = rowOf("GameData");

    SaveDataProgress::LoadData();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0].text, HasSubstr("GameData.unreadable"));
    EXPECT_THAT(log.lines[0].text, HasSubstr(GetParam().mentions));
    EXPECT_EQ(GameConstants::Instance().currentLevel, 1);
    // Comparing the whole string proves that the row was copied as stored, and not read as text
    // and written back, which would change its type or bytes.
    EXPECT_EQ(rowOf("GameData.unreadable"), original);

    eng::AppEvents::Get().focusChanged.Raise(false);
    EXPECT_EQ(file->GetString("GameData"), ProfileDocument::Write(GameConstants{}));
    EXPECT_EQ(rowOf("GameData.unreadable"), original);
    eng::PlayerPrefs::SetStore(&store);
}

// The complaint depends on where reading fails. A row declared as a number is refused for its
// type, and so is a blob under such a declaration. A blob declared as text gets as far as the JSON
// parser and fails there.
INSTANTIATE_TEST_SUITE_P(Kinds, ForeignGameData,
                         ::testing::Values(ForeignRow{"AnInt", "('GameData', 'int', 5)", "an int"},
                                           ForeignRow{"AFloat", "('GameData', 'float', 2.5)", "a float"},
                                           ForeignRow{"ABlobUnderAnInt", "('GameData', 'int', x'00FF7B')", "type"},
                                           ForeignRow{"ABlobUnderText", "('GameData', 'string', x'7B00FF')",
                                                      "parse error"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// "Data Saved." only for a document that reached lasting storage.
TEST_F(SaveDataProgressTest, ASaveTheStoreRefusesIsNotReportedAsSaved) {
    // Each write now fails, so both the first-launch save and the one on losing focus are
    // attempted without success.
    store.refuseWrites = true;
    SaveDataProgress::LoadData();
    eng::AppEvents::Get().focusChanged.Raise(false);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Lines().empty()) << Lines().front();

    store.refuseWrites = false;
    eng::AppEvents::Get().focusChanged.Raise(true);
    EXPECT_THAT(Lines(), ElementsAre("Data Saved."));

    eng::MemoryPreferenceStore memoryOnly;  // what a session without a usable file gets
    eng::PlayerPrefs::SetStore(&memoryOnly);
    eng::AppEvents::Get().focusChanged.Raise(false);
    // Still the single line from before: the memory store accepted the document, as the next check
    // shows, but it does not outlast the process, so no save is announced.
    EXPECT_THAT(Lines(), ElementsAre("Data Saved."));
    EXPECT_TRUE(memoryOnly.HasKey("GameData"));
    eng::PlayerPrefs::SetStore(&store);
}

// The whole path with a preference file the game may read but not write.
TEST_F(SaveDataProgressTest, AFileThatCannotBeWrittenStillGivesTheSavedProgress) {
    prefs_test::TempFolder folder;
    {
        // The file is written and closed within this scope, before it is made read-only.
        auto file = eng::SqlitePreferenceStore::Open(folder / "prefs.db");
        GameConstants saved;
        saved.currentLevel = 21;
        file.store->SetString("GameData", ProfileDocument::Write(saved));
    }
    std::unique_ptr<eng::PreferenceStore> session;
    {
        // The guard is needed only while the store is opened; the session is declared outside
        // because it has to outlive this scope.
        prefs_test::ReadOnlyFiles readOnly(folder.Path());
        session = eng::OpenPreferenceStore(folder.Path());
    }
    eng::PlayerPrefs::SetStore(session.get());
    SaveDataProgress::LoadData();
    eng::AppEvents::Get().focusChanged.Raise(false);

    EXPECT_EQ(GameConstants::Instance().currentLevel, 21);
    // One line comes from opening the store and one from loading. The save on losing focus must
    // add no third, since nothing reached the file.
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_THAT(Lines()[0], HasSubstr("saved progress loaded, changes will not be kept"));
    EXPECT_EQ(Lines()[1], "Data Loaded.");
    eng::PlayerPrefs::SetStore(&store);
}

// The event is a plain function pointer, which the lambdas in the table convert to because they
// capture nothing.
struct AppMoment {
    const char* name;
    void (*raise)();
    const char* journal;  // what reaches the store, in order
};
void PrintTo(const AppMoment& m, std::ostream* os) { *os << m.name; }

class FlushMoment : public SaveDataProgressTest, public ::testing::WithParamInterface<AppMoment> {};

// One sync when the player may be leaving, after the save it must cover; none otherwise.
TEST_P(FlushMoment, FlushesOnlyWhenThePlayerMayBeLeaving) {
    SaveDataProgress::LoadData();
    // The first load already wrote the default profile, and that entry must not show up in the
    // journal of the event under test.
    store.ResetCounts();
    GetParam().raise();
    std::string journal;
    // Joining the entries checks order as well as number: "flush, write GameData" would fail,
    // because a flush before the write leaves that save uncovered.
    for (const std::string& entry : store.journal) journal += (journal.empty() ? "" : ", ") + entry;
    EXPECT_EQ(journal, GetParam().journal);
}

// Regaining focus saves without a flush, and a pause flushes without saving. A resume leaves the
// journal empty.
INSTANTIATE_TEST_SUITE_P(
    Moments, FlushMoment,
    ::testing::Values(
        AppMoment{"FocusLost", [] { eng::AppEvents::Get().focusChanged.Raise(false); }, "write GameData, flush"},
        AppMoment{"FocusGained", [] { eng::AppEvents::Get().focusChanged.Raise(true); }, "write GameData"},
        AppMoment{"Paused", [] { eng::AppEvents::Get().pauseChanged.Raise(true); }, "flush"},
        AppMoment{"Resumed", [] { eng::AppEvents::Get().pauseChanged.Raise(false); }, ""},
        AppMoment{"Quitting", [] { eng::AppEvents::Get().quitting.Raise(); }, "write GameData, flush"},
        AppMoment{"Unloading", [] { eng::AppEvents::Get().unloading.Raise(); }, "write GameData, flush"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// On the real file: losing focus makes the save just written lasting.
TEST_F(SaveDataProgressTest, LosingFocusMakesTheSaveLastingInTheFile) {
    prefs_test::TempFolder folder;
    auto opened = eng::SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_TRUE(opened.store);
    eng::PlayerPrefs::SetStore(opened.store.get());
    SaveDataProgress::LoadData();
    // A copy of the counters, taken after the first-launch save, so the difference below belongs
    // to the focus event alone.
    const auto before = opened.store->Done();
    eng::AppEvents::Get().focusChanged.Raise(false);
    EXPECT_EQ(opened.store->Done().flushes, before.flushes + 1);
    // Equal totals mean that no write is still waiting, neither the save just made nor the one
    // from the first load.
    EXPECT_EQ(opened.store->Done().flushedWrites, opened.store->Done().writes);
    eng::PlayerPrefs::SetStore(&store);
}

// Values this version cannot use are kept: they load, and the next save writes them back.
TEST_F(SaveDataProgressTest, OutOfRangeValuesLoadAndSaveUnchanged) {
    // Clamping belongs to the moment of use. If loading corrected these values, the next save
    // would overwrite what was stored.
    GameConstants odd;
    odd.currentLevel = -5;
    odd.totalCash = -1000000;
    odd.CollapsibleAdGap = -3;
    odd.remoteLaucnhCount = -1;
    odd.Counter = 2147483647;
    odd.UnlockedItems.assign(100000, -1);
    const std::string text = ProfileDocument::Write(odd);
    store.SetString("GameData", text);

    SaveDataProgress::LoadData();
    // The load must pass without a warning or a clamp report, since out-of-range numbers are still
    // of the right type.
    EXPECT_THAT(Lines(), ElementsAre("Data Loaded."));
    EXPECT_EQ(GameConstants::Instance().currentLevel, -5);
    eng::AppEvents::Get().quitting.Raise();
    // The text must match to the byte, including all 100000 entries of -1 in the list.
    EXPECT_EQ(Stored(), text);
}

}  // namespace
