// Choosing the store for a data folder: a working file, a damaged file moved aside, and a
// folder that cannot be used at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::LogCapture;
using prefs_test::TempFolder;
using ::testing::HasSubstr;
using ::testing::SizeIs;

bool IsSqliteStore(const eng::PreferenceStore& store) {
    return dynamic_cast<const eng::SqlitePreferenceStore*>(&store) != nullptr;
}

TEST(OpenPreferenceStore, CreatesTheFolderAndTheFileAndKeepsValues) {
    TempFolder temp;
    const fs::path folder = temp / "a/b/glazumo";
    LogCapture log;
    {
        auto store = eng::OpenPreferenceStore(folder);
        ASSERT_TRUE(IsSqliteStore(*store));
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("policy", 1);
    }
    EXPECT_TRUE(fs::exists(folder / "prefs.db"));
    EXPECT_EQ(eng::OpenPreferenceStore(folder)->GetInt("policy", 0), 1);
    EXPECT_TRUE(log.lines.empty());
}

// Writes a real preference file with enough rows to span many pages, then smashes pages in
// the middle while leaving the header intact: SQLite still opens it, the integrity check fails.
void WriteDatabaseWithBrokenPages(const fs::path& file) {
    {
        auto opened = eng::SqlitePreferenceStore::Open(file);
        for (int i = 0; i < 400; ++i) opened.store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = prefs_test::ReadFile(file);
    ASSERT_GT(bytes.size(), 6u * 4096u);
    for (std::size_t i = 2 * 4096; i < 5 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    prefs_test::WriteFile(file, bytes);
}

// A file of another program that happens to have a table of our name but not our shape.
void WriteForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x');", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
};

class DamagedPreferenceFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPreferenceFile, IsKeptUnderANewNameAndAFreshStoreStarts) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    GetParam().damage(file);
    const std::string damagedBytes = prefs_test::ReadFile(file);

    LogCapture log;
    auto store = eng::OpenPreferenceStore(folder.Path());

    ASSERT_TRUE(IsSqliteStore(*store));
    auto kept = folder.Entries("prefs.db.corrupt-");
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_TRUE(prefs_test::ReadFile(folder / kept[0]) == damagedBytes) << "the kept file differs";
    ASSERT_THAT(log.lines, SizeIs(1));
    EXPECT_THAT(log.lines[0].text, HasSubstr(file.string()));
    EXPECT_THAT(log.lines[0].text, HasSubstr((folder / kept[0]).string()));

    EXPECT_FALSE(store->HasKey("key1"));
    store->SetString("Hands", "100000");
    store.reset();
    EXPECT_EQ(eng::OpenPreferenceStore(folder.Path())->GetString("Hands"), "100000");
    EXPECT_THAT(folder.Entries("prefs.db.corrupt-"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPreferenceFile,
                         ::testing::Values(DamageCase{"NotADatabase",
                                                      [](const fs::path& f) {
                                                          prefs_test::WriteFile(f, "this is not a database\n");
                                                      }},
                                           DamageCase{"BrokenPages", WriteDatabaseWithBrokenPages},
                                           DamageCase{"ForeignTable", WriteForeignDatabase}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct UnusableCase {
    const char* name;
    // Makes the unusable spot under a fresh temp folder and returns the folder to open.
    fs::path (*make)(const TempFolder& temp);
    const char* named;  // the path the message must name, relative to the temp folder
};

class UnusableDataFolder : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableDataFolder, GivesOneMessageAndAnInMemoryStore) {
    TempFolder temp;
    const fs::path folder = GetParam().make(temp);
    LogCapture log;
    auto store = eng::OpenPreferenceStore(folder);

    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsPersistent());
    ASSERT_THAT(log.lines, SizeIs(1));
    EXPECT_THAT(log.lines[0].text, HasSubstr((temp / GetParam().named).string()));
    EXPECT_THAT(log.lines[0].text, HasSubstr("GLAZUMO_DATA_DIR"));
    store->SetInt("policy", 1);  // the game goes on
    EXPECT_EQ(store->GetInt("policy", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableDataFolder,
                         ::testing::Values(UnusableCase{"FolderUnderARegularFile",
                                                        [](const TempFolder& scratch) {
                                                            prefs_test::WriteFile(scratch / "file", "x");
                                                            return scratch / "file/glazumo";
                                                        },
                                                        "file/glazumo"},
                                           UnusableCase{"PreferenceFileIsAFolder",
                                                        [](const TempFolder& scratch) {
                                                            fs::create_directories(scratch / "data/prefs.db");
                                                            return scratch / "data";
                                                        },
                                                        "data/prefs.db"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
