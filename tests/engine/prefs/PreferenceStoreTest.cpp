// The contract every preference store keeps, run against the memory and the SQLite store.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using eng::PreferenceStore;
using prefs_test::TempFolder;

struct StoreKind {
    const char* name;
    // Takes the folder so that a store backed by a file has a place for it; the memory store
    // ignores the argument.
    std::function<std::unique_ptr<PreferenceStore>(const TempFolder&)> make;
};
// Test lists and failures name the case, not its bytes.
void PrintTo(const StoreKind& c, std::ostream* os) { *os << c.name; }

const StoreKind kMemory{"Memory", [](const TempFolder&) -> std::unique_ptr<PreferenceStore> {
                            return std::make_unique<eng::MemoryPreferenceStore>();
                        }};
const StoreKind kSqlite{"Sqlite", [](const TempFolder& folder) -> std::unique_ptr<PreferenceStore> {
                            // Only the store is taken from the open result. A failed open leaves
                            // it null, and SetUp reports that.
                            return std::move(eng::SqlitePreferenceStore::Open(folder / "prefs.db").store);
                        }};

class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use `store` without
    // checking it again.
    void SetUp() override {
        store = GetParam().make(folder);
        ASSERT_NE(store, nullptr);
    }
    // Declared before `store` so that it is destroyed after it: the database is closed before its
    // folder is removed.
    TempFolder folder;
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_EQ(store->GetInt("Restart", -1), -1);
    EXPECT_EQ(store->GetFloat("Render", 1.0f), 1.0f);
    EXPECT_EQ(store->GetString("Hands", "000000"), "000000");
    EXPECT_FALSE(store->HasKey("Restart"));
    // One key, different defaults per caller.
    EXPECT_EQ(store->GetInt("ShowMaxAds", 1), 1);
    // The earlier read with default 1 must not have stored that 1; otherwise this read would give
    // 1 instead of 0.
    EXPECT_EQ(store->GetInt("ShowMaxAds", 0), 0);
}

TEST_P(PreferenceStoreTest, IntsRoundTripIncludingTheExtremes) {
    for (int value : {0, 1, -1, 2048, INT_MAX, INT_MIN}) {
        store->SetInt("n", value);
        // The default 7 is not among the values written, so a lost write cannot pass for a correct
        // read.
        EXPECT_EQ(store->GetInt("n", 7), value);
    }
}

TEST_P(PreferenceStoreTest, FloatsRoundTripBitForBit) {
    // Values that a detour through short decimal text or a flush to zero would change: 0.1f and
    // 1/3 are not exact in binary, and denorm_min is the smallest positive float.
    const float values[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            0.99f,
                            -12345.678f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity()};
    for (float value : values) {
        store->SetFloat("f", value);
        float back = store->GetFloat("f", 42.0f);
        EXPECT_EQ(back, value);
        // 0.0f == -0.0f is true, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    // NaN is unequal even to itself, so it stays out of the loop and is checked with isnan. The
    // default 42 would fail that check.
    store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store->GetFloat("f", 42.0f)));
}

TEST_P(PreferenceStoreTest, StringsRoundTripAnyBytes) {
    // The explicit lengths matter: built from the bare literal, the string with the NUL would end
    // after "nul", while length 10 keeps all 3 + 1 + 6 bytes. The empty string is here because it
    // is a stored value, not the same as an absent key.
    const std::string values[] = {"",
                                  "000000",
                                  "Time to decorate your donuts",
                                  "caf\xC3\xA9 \xF0\x9F\x8D\xA6",
                                  std::string("nul\0inside", 10),
                                  std::string(100000, 'x'),
                                  "{\n    \"currentLevel\": 1\n}"};
    for (const std::string& value : values) {
        store->SetString("s", value);
        // With "default" as the fallback, reading back "" proves that the empty string was stored.
        EXPECT_EQ(store->GetString("s", "default"), value);
        EXPECT_TRUE(store->HasKey("s"));
    }
}

TEST_P(PreferenceStoreTest, KeysAreExactStrings) {
    store->SetInt("Hand", 1);
    store->SetInt("hand", 2);
    store->SetInt("Hand ", 3);
    // The empty string is an ordinary key. Case and trailing spaces count too, so these four
    // writes make four separate entries.
    store->SetInt("", 4);
    EXPECT_EQ(store->GetInt("Hand"), 1);
    EXPECT_EQ(store->GetInt("hand"), 2);
    EXPECT_EQ(store->GetInt("Hand "), 3);
    EXPECT_EQ(store->GetInt(""), 4);
    // "Hand" exists, but a key that merely starts with it does not count as present.
    EXPECT_FALSE(store->HasKey("Hands"));
}

// The rule: a key holds one typed value; reading it as another type gives the default, and
// writing another type replaces both value and type.
TEST_P(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    store->SetInt("i", 5);
    store->SetFloat("f", 2.5f);
    // The text "7" would parse as a number, yet GetInt and GetFloat below must still give their
    // defaults: types are not converted.
    store->SetString("s", "7");
    EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
    // Reads of the wrong type leave the entry in place, so HasKey can be true while a typed read
    // gives the default.
    EXPECT_TRUE(store->HasKey("i"));

    store->SetString("i", "now a string");
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->GetString("i"), "now a string");
}

TEST_P(PreferenceStoreTest, DeleteRemovesOneKeyAndDeleteAllEveryKey) {
    store->SetInt("Restart", 4);
    store->SetFloat("Render", 0.5f);
    store->SetString("Hands", "010000");

    store->DeleteKey("Restart");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    store->DeleteKey("never written");
    EXPECT_FALSE(store->HasKey("Restart"));
    EXPECT_EQ(store->GetInt("Restart", -1), -1);
    EXPECT_TRUE(store->HasKey("Render"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("Render"));
    EXPECT_FALSE(store->HasKey("Hands"));
    store->SetInt("Restart", 2);  // still usable afterwards
    EXPECT_EQ(store->GetInt("Restart", -1), 2);
    // A flush must not change what reads return, even right after everything was deleted and one
    // key was written again.
    store->Flush();
    EXPECT_EQ(store->GetInt("Restart", -1), 2);
}

TEST_P(PreferenceStoreTest, WritesSayTheyReachedTheStore) {
    EXPECT_TRUE(store->SetInt("i", 1));
    EXPECT_TRUE(store->SetFloat("f", 1.0f));
    // Writing an empty string counts as a successful write like any other.
    EXPECT_TRUE(store->SetString("s", ""));
}

TEST_P(PreferenceStoreTest, TypeOfNamesWhatTheTypedReadsSee) {
    store->SetInt("i", -3);
    // SQLite turns a bound NaN into NULL, so a store on top of it cannot tell this type from the
    // value's storage class alone.
    store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store->SetString("s", "");
    EXPECT_EQ(store->TypeOf("i"), eng::StoredType::Int);
    EXPECT_EQ(store->TypeOf("f"), eng::StoredType::Float);
    EXPECT_EQ(store->TypeOf("s"), eng::StoredType::String);
    EXPECT_EQ(store->TypeOf("absent"), eng::StoredType::None);
    // TypeOf follows the latest write: "i" goes from Int to String, with no trace of the old type.
    store->SetString("i", "text now");
    EXPECT_EQ(store->TypeOf("i"), eng::StoredType::String);
}

// A copy is the value and its type, so each typed read of the copy answers as for the original.
TEST_P(PreferenceStoreTest, CopyKeyKeepsValueAndType) {
    store->SetInt("i", 2147483647);
    store->SetFloat("f", -0.0f);
    store->SetString("s", std::string("a\0b", 3));
    for (const char* key : {"i", "f", "s"}) {
        SCOPED_TRACE(key);
        const std::string copy = std::string(key) + ".copy";
        ASSERT_TRUE(store->CopyKey(key, copy));
        EXPECT_EQ(store->TypeOf(copy), store->TypeOf(key));
        // SameValue is the store's own judgement, so the typed reads after the loop check the
        // copies independently, including the sign of -0 and the byte after the NUL.
        EXPECT_TRUE(store->SameValue(key, copy));
    }
    EXPECT_EQ(store->GetInt("i.copy"), 2147483647);
    EXPECT_TRUE(std::signbit(store->GetFloat("f.copy", 1.0f)));
    EXPECT_EQ(store->GetString("s.copy"), std::string("a\0b", 3));

    store->SetInt("i.copy", 5);  // a copy over an existing key replaces it
    // "i.copy" held the int 5 and now holds a string, so the copy replaces the type along with the
    // value.
    ASSERT_TRUE(store->CopyKey("s", "i.copy"));
    EXPECT_EQ(store->GetString("i.copy"), std::string("a\0b", 3));
    // Copying an absent key fails and must not leave an entry under the target name.
    EXPECT_FALSE(store->CopyKey("absent", "x"));
    EXPECT_FALSE(store->HasKey("x"));
}

// Same value means same type too: 5 and 5.0 differ, and so do 0 and -0.
TEST_P(PreferenceStoreTest, SameValueComparesTypesAndExactValues) {
    store->SetInt("int5", 5);
    store->SetFloat("float5", 5.0f);
    store->SetString("text5", "5");
    store->SetFloat("zero", 0.0f);
    store->SetFloat("minusZero", -0.0f);
    store->SetString("a", "GameData");
    store->SetString("b", "GameData");
    EXPECT_FALSE(store->SameValue("int5", "float5"));
    EXPECT_FALSE(store->SameValue("int5", "text5"));
    // A plain float == would call these two equal, so the comparison has to look at the exact
    // value, sign included.
    EXPECT_FALSE(store->SameValue("zero", "minusZero"));
    EXPECT_FALSE(store->SameValue("a", "absent"));
    EXPECT_TRUE(store->SameValue("a", "b"));
    // Same length, and only the case of the last letter differs.
    store->SetString("b", "GameDatA");
    EXPECT_FALSE(store->SameValue("a", "b"));
}

// Runs every TEST_P above once per store. The returned name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest, ::testing::Values(kMemory, kSqlite),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
