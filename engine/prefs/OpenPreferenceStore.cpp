#include "engine/prefs/OpenPreferenceStore.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHowToMove = "Set GLAZUMO_DATA_DIR or pass --data-dir <path> to use a writable folder.";

std::unique_ptr<PreferenceStore> InMemory(const std::string& what, const fs::path& where, const std::string& why) {
    Log::Warning("Cannot " + what + " '" + where.string() + "' (" + why +
                 "); preferences will be kept only until the game quits. " + kHowToMove);
    return std::make_unique<MemoryPreferenceStore>();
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

std::unique_ptr<PreferenceStore> OpenFile(const fs::path& file, bool allowMoveAside) {
    auto opened = SqlitePreferenceStore::Open(file);
    using Status = SqlitePreferenceStore::OpenStatus;
    if (opened.status == Status::Ok) return std::move(opened.store);
    if (opened.status == Status::Unavailable || !allowMoveAside)
        return InMemory("write the preference file", file, opened.reason);

    fs::path aside = AsideName(file);
    std::error_code ec;
    if (!MoveAside(file, aside, ec)) {
        return InMemory("move the damaged preference file (" + opened.reason + ") aside from", file, ec.message());
    }
    Log::Warning("The preference file '" + file.string() + "' was damaged (" + opened.reason + "); kept it as '" +
                 aside.string() + "' and started a fresh preference file.");
    return OpenFile(file, false);
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return InMemory("create the data folder", folder, ec.message());
    return OpenFile(folder / kPreferenceFileName, true);
}

}  // namespace eng
