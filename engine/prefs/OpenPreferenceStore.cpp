#include "engine/prefs/OpenPreferenceStore.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/SqliteRows.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHowToMove = "Set GLAZUMO_DATA_DIR or pass --data-dir <path> to use a writable folder.";

std::unique_ptr<PreferenceStore> InMemory(const std::string& what, const fs::path& where, const std::string& why) {
    Log::Warning("Cannot " + what + " '" + where.string() + "' (" + why +
                 "); preferences will be kept only until the game quits. " + kHowToMove);
    return std::make_unique<MemoryPreferenceStore>();
}

// Every row the typed reads can see, for a session that cannot write the file.
bool CopyReadableRows(const fs::path& file, MemoryPreferenceStore& into) {
    std::string ignored;
    return sqlite_rows::ScanFile(
        file,
        [&](sqlite3_stmt* row) {
            std::string key;
            if (!sqlite_rows::AsString(row, 0, key)) return;
            int i = 0;
            float f = 0;
            std::string text;
            StoredType type = sqlite_rows::Classify(row, 1, 2);
            if (type == StoredType::Int && sqlite_rows::AsInt(row, 2, i)) into.SetInt(key, i);
            if (type == StoredType::Float && sqlite_rows::AsFloat(row, 2, f)) into.SetFloat(key, f);
            if (type == StoredType::String && sqlite_rows::AsString(row, 2, text)) into.SetString(key, text);
        },
        ignored);
}

// A file the game may read but not write: the session starts from what it holds, and says
// plainly that nothing it changes will be kept.
std::unique_ptr<PreferenceStore> ReadOnly(const fs::path& file, const std::string& why) {
    std::error_code ec;
    auto copy = std::make_unique<MemoryPreferenceStore>();
    if (!fs::exists(file, ec) || !CopyReadableRows(file, *copy))
        return InMemory("write the preference file", file, why);
    Log::Warning("Cannot write the preference file '" + file.string() + "' (" + why +
                 "); saved progress loaded, changes will not be kept. Make the file and its folder writable, or " +
                 "set GLAZUMO_DATA_DIR or pass --data-dir <path> to use a writable folder.");
    return copy;
}

// "20240131T235959Z": sorts by time and is safe in a file name everywhere.
std::string UtcStamp(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    auto day = floor<days>(now);
    year_month_day date{day};
    hh_mm_ss time{floor<seconds>(now - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

fs::path AsideName(const fs::path& file) {
    fs::path base = file;
    base += ".corrupt-" + UtcStamp(std::chrono::system_clock::now());
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec) && n < 1000; ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

fs::path WithSuffix(fs::path path, const char* suffix) {
    path += suffix;
    return path;
}

// Moves the damaged file aside with its write-ahead journal, which SQLite finds again by
// name if someone opens the kept copy. The shared-memory index is rebuilt on open, so it goes.
bool MoveAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
    fs::rename(file, aside, ec);
    if (ec) return false;
    std::error_code ignored;
    if (fs::exists(WithSuffix(file, "-wal"), ignored))
        fs::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), ignored);
    fs::remove(WithSuffix(file, "-shm"), ignored);
    return true;
}

// Reading the kept copy may make its journal and shared-memory index beside it; whatever was
// not there before goes again, so the copy stays as it was found.
int CarryOverFrom(SqlitePreferenceStore& fresh, const fs::path& aside) {
    std::error_code ec;
    const char* suffixes[] = {"-wal", "-shm"};
    bool had[2] = {fs::exists(WithSuffix(aside, suffixes[0]), ec), fs::exists(WithSuffix(aside, suffixes[1]), ec)};
    int carried = fresh.CarryOver(aside);
    for (int i = 0; i < 2; ++i)
        if (!had[i]) fs::remove(WithSuffix(aside, suffixes[i]), ec);
    return carried;
}

std::unique_ptr<PreferenceStore> OpenFile(const fs::path& file) {
    auto opened = SqlitePreferenceStore::Open(file);
    using Status = SqlitePreferenceStore::OpenStatus;
    if (opened.status == Status::Ok) return std::move(opened.store);
    if (opened.status == Status::Unavailable) return ReadOnly(file, opened.reason);

    fs::path aside = AsideName(file);
    std::error_code ec;
    if (!MoveAside(file, aside, ec)) {
        return InMemory("move the damaged preference file (" + opened.reason + ") aside from", file, ec.message());
    }
    auto fresh = SqlitePreferenceStore::Open(file);
    if (fresh.status != Status::Ok) return InMemory("start a fresh preference file", file, fresh.reason);
    int carried = CarryOverFrom(*fresh.store, aside);
    Log::Warning("The preference file '" + file.string() + "' was damaged (" + opened.reason + "); kept it as '" +
                 aside.string() + "', started a fresh preference file and carried over the " +
                 std::to_string(carried) + " values it could still read.");
    return std::move(fresh.store);
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return InMemory("create the data folder", folder, ec.message());
    return OpenFile(folder / kPreferenceFileName);
}

}  // namespace eng
