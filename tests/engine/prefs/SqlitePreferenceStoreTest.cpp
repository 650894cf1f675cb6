// What the SQLite file itself promises: values survive reopening, every write is committed
// when it returns, and the journal is WAL.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using eng::SqlitePreferenceStore;
using prefs_test::TempFolder;

using prefs_test::RawConnection;

TEST(SqlitePreferenceStore, ValuesSurviveClosingAndReopening) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    {
        auto opened = SqlitePreferenceStore::Open(file);
        ASSERT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Ok) << opened.reason;
        opened.store->SetInt("Restart", 3);
        opened.store->SetFloat("Render", 0.35f);
        opened.store->SetString("Hands", "010300");
        opened.store->SetInt("deleted", 1);
        opened.store->DeleteKey("deleted");
    }
    auto reopened = SqlitePreferenceStore::Open(file);
    ASSERT_EQ(reopened.status, SqlitePreferenceStore::OpenStatus::Ok) << reopened.reason;
    EXPECT_EQ(reopened.store->GetInt("Restart", -1), 3);
    EXPECT_EQ(reopened.store->GetFloat("Render", 1.0f), 0.35f);
    EXPECT_EQ(reopened.store->GetString("Hands", "000000"), "010300");
    EXPECT_FALSE(reopened.store->HasKey("deleted"));
    // Types survive too: the int key still refuses a float read.
    EXPECT_EQ(reopened.store->GetFloat("Restart", -1.0f), -1.0f);
}

// A crash right after a write returns must not lose it: another connection already sees the
// value while the store is still open and has never been flushed.
TEST(SqlitePreferenceStore, EveryWriteIsCommittedWhenItReturns) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    auto opened = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(opened.store);
    RawConnection other(file);

    opened.store->SetString("GameData", "{}");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'GameData'"), "{}");
    opened.store->SetInt("policy", 1);
    EXPECT_EQ(other.Text("SELECT type || ':' || value FROM prefs WHERE key = 'policy'"), "int:1");
    opened.store->DeleteKey("policy");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'policy'"), "<no row>");
}

TEST(SqlitePreferenceStore, UsesTheWriteAheadJournal) {
    TempFolder folder;
    auto opened = SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_TRUE(opened.store);
    RawConnection other(folder / "prefs.db");
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
}

// A value changed by hand in the file to something our types cannot hold reads as absent.
TEST(SqlitePreferenceStore, HandEditedValuesOutsideTheTypeReadAsTheDefault) {
    TempFolder folder;
    auto opened = SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_TRUE(opened.store);
    RawConnection other(folder / "prefs.db");
    other.Exec(
        "INSERT INTO prefs VALUES ('big', 'int', 9000000000), ('text', 'int', 'seven'),"
        " ('word', 'float', 'fast')");
    EXPECT_EQ(opened.store->GetInt("big", -1), -1);
    EXPECT_EQ(opened.store->GetInt("text", -1), -1);
    EXPECT_EQ(opened.store->GetFloat("word", -1.0f), -1.0f);
}

TEST(SqlitePreferenceStore, OpenReportsWhatIsWrongWithoutTouchingTheFile) {
    TempFolder folder;
    prefs_test::WriteFile(folder / "garbage.db", std::string(8192, 'g'));
    auto garbage = SqlitePreferenceStore::Open(folder / "garbage.db");
    EXPECT_EQ(garbage.status, SqlitePreferenceStore::OpenStatus::Corrupt);
    EXPECT_FALSE(garbage.store);
    EXPECT_FALSE(garbage.reason.empty());
    EXPECT_EQ(prefs_test::ReadFile(folder / "garbage.db"), std::string(8192, 'g'));

    auto missingFolder = SqlitePreferenceStore::Open(folder / "no" / "such" / "prefs.db");
    EXPECT_EQ(missingFolder.status, SqlitePreferenceStore::OpenStatus::Unavailable);
    EXPECT_FALSE(missingFolder.store);
}

// Rows another program or a later version may leave: no typed read returns them, yet a copy
// keeps them byte for byte and in their storage class.
TEST(SqlitePreferenceStore, ForeignValuesAreCopiedExactly) {
    TempFolder folder;
    auto opened = SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_TRUE(opened.store);
    RawConnection other(folder / "prefs.db");
    ASSERT_EQ(other.Exec("INSERT INTO prefs VALUES ('blobInt', 'int', x'00FF10'), ('blobText', 'string', x'7B00FF'),"
                         " ('bigInt', 'int', 9000000000), ('wordFloat', 'float', 'fast')"),
              "");
    struct Case {
        const char* key;
        eng::StoredType type;
    };
    for (Case c : {Case{"blobInt", eng::StoredType::Other}, Case{"blobText", eng::StoredType::String},
                   Case{"bigInt", eng::StoredType::Other}, Case{"wordFloat", eng::StoredType::Other}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(opened.store->TypeOf(c.key), c.type);
        const std::string copy = std::string(c.key) + ".kept";
        ASSERT_TRUE(opened.store->CopyKey(c.key, copy));
        EXPECT_TRUE(opened.store->SameValue(c.key, copy));
        const std::string row = "SELECT type || ':' || typeof(value) || ':' || hex(value) FROM prefs WHERE key = '";
        EXPECT_EQ(other.Text(row + copy + "'"), other.Text(row + c.key + "'"));
    }
    EXPECT_EQ(other.Text("SELECT typeof(value) || hex(value) FROM prefs WHERE key = 'blobInt.kept'"), "blob00FF10");
}

// A flush makes lasting what was written since the last one, and costs nothing when nothing
// was written.
TEST(SqlitePreferenceStore, FlushCheckpointsOnlyWhatIsPending) {
    TempFolder folder;
    auto opened = SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_TRUE(opened.store);
    auto& store = *opened.store;
    store.Flush();
    EXPECT_EQ(store.Done().flushes, 0u);
    store.SetString("GameData", "{}");
    store.SetInt("policy", 1);
    EXPECT_EQ(store.Done().writes, 2u);
    store.Flush();
    EXPECT_EQ(store.Done().flushes, 1u);
    EXPECT_EQ(store.Done().flushedWrites, 2u);
    store.Flush();
    EXPECT_EQ(store.Done().flushes, 1u);
    // Checkpointed: the main file alone, read without its journal, holds the value.
    prefs_test::WriteFile(folder / "copy.db", prefs_test::ReadFile(folder / "prefs.db"));
    RawConnection copy(folder / "copy.db");
    EXPECT_EQ(copy.Text("SELECT value FROM prefs WHERE key = 'policy'"), "1");
}

// Another program holding the write lock past the wait stands for any write the file refuses:
// the write says so, changes nothing, and one line reports it however often it happens.
TEST(SqlitePreferenceStore, AWriteTheFileRefusesReturnsFalseAndIsReportedOnce) {
    TempFolder folder;
    auto opened = SqlitePreferenceStore::Open(folder / "prefs.db");
    ASSERT_TRUE(opened.store);
    auto& store = *opened.store;
    ASSERT_TRUE(store.SetInt("policy", 1));
    prefs_test::LogCapture log;
    {
        RawConnection other(folder / "prefs.db");
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE; UPDATE prefs SET value = 2 WHERE key = 'policy';"), "");
        EXPECT_FALSE(store.SetInt("policy", 3));
        EXPECT_FALSE(store.SetString("GameData", "{}"));
        EXPECT_FALSE(store.CopyKey("policy", "copy"));
        EXPECT_EQ(store.GetInt("policy", -1), 1);  // reads go on from the last commit
        other.Exec("ROLLBACK;");
    }
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(store.Done().writes, 1u);
    EXPECT_TRUE(store.SetInt("policy", 4));
    EXPECT_EQ(store.GetInt("policy", -1), 4);
}

}  // namespace
