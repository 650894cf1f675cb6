// Choosing the store for a data folder: a working file, a damaged file moved aside, and a
// folder that cannot be used at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/engine/prefs/ReadOnlyFiles.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::LogCapture;
using prefs_test::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;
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
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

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
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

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

// A player's file as the game leaves it: a few values of each type, closed cleanly.
void WriteProgress(const fs::path& file) {
    auto opened = eng::SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(opened.store) << opened.reason;
    opened.store->SetInt("Restart", 3);
    opened.store->SetFloat("Render", 0.25f);
    opened.store->SetString("GameData", R"({"currentLevel": 21})");
}

void PatchByte(const fs::path& file, std::size_t offset, char value) {
    std::string bytes = prefs_test::ReadFile(file);
    ASSERT_GT(bytes.size(), offset);
    bytes[offset] = value;
    prefs_test::WriteFile(file, bytes);
}

// A file made by hand: `schema` creates the table, then the player's rows go in.
void WriteWithTable(const fs::path& file, const char* schema, const char* rows) {
    prefs_test::RawConnection raw(file);
    ASSERT_EQ(raw.Exec(schema), "");
    ASSERT_EQ(raw.Exec(rows), "");
}

constexpr const char* kRows =
    "INSERT INTO prefs VALUES ('Restart', 'int', 3), ('Render', 'float', 0.25),"
    " ('GameData', 'string', '{\"currentLevel\": 21}');";

struct DamageWithRows {
    const char* name;
    void (*damage)(const fs::path& file);
    bool rowsReadable;  // a full scan of the kept file still reaches the player's rows
    const char* why;    // how the warning names the damage
};
void PrintTo(const DamageWithRows& c, std::ostream* os) { *os << c.name; }

const DamageWithRows kDamageWithRows[] = {
    // Byte 18 of the header: the file format version needed to write. A newer one makes
    // SQLite refuse to write as if the file were write-protected; it still reads.
    {"NewerWriteVersion",
     [](const fs::path& f) {
         WriteProgress(f);
         PatchByte(f, 18, 3);
     },
     true, "newer file format"},
    // Bytes 44-47: the schema format number; 5 is past what any SQLite knows.
    {"UnsupportedSchemaFormat",
     [](const fs::path& f) {
         WriteProgress(f);
         PatchByte(f, 47, 5);
     },
     false, "unsupported file format"},
    {"TableWithoutItsKey",
     [](const fs::path& f) { WriteWithTable(f, "CREATE TABLE prefs (key TEXT, type TEXT, value);", kRows); }, true,
     "primary key"},
    {"TableWithAMissingColumn",
     [](const fs::path& f) {
         WriteWithTable(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT);",
                        "INSERT INTO prefs VALUES ('Restart', 'int');");
     },
     false, "lacks the column 'value'"},
    // The rows sit in descending key order under a table that declares them ascending: the
    // quick check passes, every lookup misses, a full scan still reads them all.
    {"RowsOutOfKeyOrder",
     [](const fs::path& f) {
         WriteWithTable(f,
                        "CREATE TABLE prefs (key TEXT NOT NULL, type TEXT NOT NULL, value NOT NULL,"
                        " PRIMARY KEY (key DESC)) WITHOUT ROWID;",
                        kRows);
         prefs_test::RawConnection raw(f);
         ASSERT_EQ(raw.Exec("PRAGMA writable_schema = ON;"
                            "UPDATE sqlite_master SET sql = 'CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                            " type TEXT NOT NULL CHECK (type IN (''int'', ''float'', ''string'')), value NOT NULL)"
                            " WITHOUT ROWID' WHERE name = 'prefs';"),
                   "");
     },
     true, "not in PRIMARY KEY order"},
};

class DamagedFileWithRows : public ::testing::TestWithParam<DamageWithRows> {};

// The damage is the file's, not the folder's: the file is kept aside, a fresh file is started
// and used for good (no store in memory, no advice to choose another folder), and what the
// old file still holds is carried over.
TEST_P(DamagedFileWithRows, IsKeptAsideAndItsReadableRowsCarriedOver) {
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
    EXPECT_THAT(log.lines[0].text, HasSubstr("damaged"));
    EXPECT_THAT(log.lines[0].text, HasSubstr(GetParam().why));
    EXPECT_THAT(log.lines[0].text, HasSubstr((folder / kept[0]).string()));
    EXPECT_THAT(log.lines[0].text, Not(HasSubstr("GLAZUMO_DATA_DIR")));

    if (GetParam().rowsReadable) {
        EXPECT_THAT(log.lines[0].text, HasSubstr("carried over the 3 values"));
        EXPECT_EQ(store->GetInt("Restart", -1), 3);
        EXPECT_EQ(store->GetFloat("Render", 1.0f), 0.25f);
        EXPECT_EQ(store->GetString("GameData"), R"({"currentLevel": 21})");
    } else {
        EXPECT_FALSE(store->HasKey("Restart"));
    }
    store->SetInt("policy", 1);
    store.reset();
    auto reopened = eng::OpenPreferenceStore(folder.Path());
    EXPECT_EQ(reopened->GetInt("policy", 0), 1);
    EXPECT_EQ(reopened->HasKey("Restart"), GetParam().rowsReadable);
    EXPECT_THAT(folder.Entries("prefs.db.corrupt-"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileWithRows, ::testing::ValuesIn(kDamageWithRows),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A file the system will not let the game write (here: read-only for this process): the
// session starts from the saved progress, says that changes will not be kept, and the file
// is left alone.
TEST(OpenPreferenceStore, AFileThatCannotBeWrittenLoadsItsValuesIntoMemory) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    WriteProgress(file);
    const std::string bytes = prefs_test::ReadFile(file);

    LogCapture log;
    std::unique_ptr<eng::PreferenceStore> store;
    {
        prefs_test::ReadOnlyFiles readOnly(folder.Path());
        store = eng::OpenPreferenceStore(folder.Path());
    }
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("Restart", -1), 3);
    EXPECT_EQ(store->GetFloat("Render", 1.0f), 0.25f);
    EXPECT_EQ(store->GetString("GameData"), R"({"currentLevel": 21})");
    ASSERT_THAT(log.lines, SizeIs(1));
    EXPECT_THAT(log.lines[0].text, HasSubstr("saved progress loaded, changes will not be kept"));
    EXPECT_THAT(log.lines[0].text, HasSubstr(file.string()));
    EXPECT_TRUE(folder.Entries("prefs.db.corrupt-").empty());

    store->SetInt("Restart", 9);  // the session goes on with its own changes
    EXPECT_EQ(store->GetInt("Restart", -1), 9);
    store.reset();
    EXPECT_TRUE(prefs_test::ReadFile(file) == bytes) << "the file must not change";
}

// Whatever bytes the file holds (a torn copy, a bit flip, a truncation), opening gives a
// store the game can use, and it keeps what is written to it.
TEST(OpenPreferenceStore, MangledFilesAlwaysGiveAUsableStore) {
    TempFolder source;
    WriteProgress(source / "prefs.db");
    const std::string good = prefs_test::ReadFile(source / "prefs.db");
    std::mt19937 random(20261224);
    for (int round = 0; round < 60; ++round) {
        std::string bytes = good;
        if (round % 3 == 0) bytes.resize(random() % bytes.size());
        int flips = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < flips && !bytes.empty(); ++i) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
        SCOPED_TRACE(round);
        TempFolder folder;
        prefs_test::WriteFile(folder / "prefs.db", bytes);
        LogCapture log;
        auto store = eng::OpenPreferenceStore(folder.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_LE(log.lines.size(), 1u);
        store->SetString("GameData", "{}");
        EXPECT_EQ(store->GetString("GameData"), "{}");
        store->GetInt("Restart", -1);
        store->Flush();
    }
}

}  // namespace
