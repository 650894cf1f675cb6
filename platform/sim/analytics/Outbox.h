#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// The analytics services the outbox keeps a table for.
enum class OutboxService { EventAnalytics, GameAnalytics, AppMetrics, Attribution };
inline constexpr int kOutboxServiceCount = 4;

// The table name of a service ("event_analytics", "game_analytics", "app_metrics",
// "attribution"), and back; nullopt for a name that is none of them.
const char* OutboxServiceName(OutboxService service);
std::optional<OutboxService> OutboxServiceFromName(std::string_view name);

// One thing a service received. `seq` orders rows across all four tables.
struct OutboxRow {
    std::int64_t seq = 0;
    OutboxService service = OutboxService::EventAnalytics;
    std::string time;     // UTC, "2026-03-01T12:00:00.250Z"
    std::string event;
    std::string payload;  // JSON text as received (an app-metrics payload may not be JSON)
    std::string warning;  // empty, or why the service would have refused or cut the event
};

// What the stand-in analytics services received, kept in a SQLite file in the data folder
// (`analytics.db`), one table per service, so a run can be read back after it ends. Every
// write binds its values to a prepared statement; no SQL is built from what is stored.
class Outbox {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Logger = std::function<void(std::string_view)>;

    static constexpr const char* kFileName = "analytics.db";

    // Opens (creating the folder, the file and the tables when missing) the outbox of a data
    // folder. When the file cannot be opened or written, the outbox lives in memory for this
    // process and one log line names the fix. Never fails.
    static std::unique_ptr<Outbox> Open(const std::filesystem::path& folder, Logger logger = {});
    // Opens an existing outbox for reading only; nullptr and the reason when there is none.
    static std::unique_ptr<Outbox> OpenForReading(const std::filesystem::path& folder, std::string& reason);

    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;
    ~Outbox();

    // Stamps the row with the clock's time (the system clock unless set). False when the
    // row could not be stored; the reason goes to the log.
    bool Add(OutboxService service, std::string_view event, std::string_view payload, std::string_view warning = {});
    // Every row in the order it arrived, of all services or of one.
    std::vector<OutboxRow> Rows(std::optional<OutboxService> only = std::nullopt) const;
    // Removes every row (the tables stay).
    void Clear();

    void SetClock(Clock clock) { clock_ = std::move(clock); }
    bool InMemory() const { return inMemory_; }
    const std::filesystem::path& File() const { return file_; }

    // The UTC text of a time, to the millisecond.
    static std::string TimeText(std::chrono::system_clock::time_point t);

private:
    Outbox(sqlite3* db, std::filesystem::path file, bool inMemory, Logger logger);
    bool Prepare(std::string& reason);
    void Say(std::string_view line) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_[kOutboxServiceCount] = {};
    std::filesystem::path file_;
    bool inMemory_ = false;
    std::int64_t nextSeq_ = 1;
    Clock clock_;
    Logger logger_;
};

}  // namespace plat
