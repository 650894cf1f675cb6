/*
 * Stores service events in SQLite and reads them back in arrival order. Open and OpenForReading
 * create the box; Prepare, run by Open only, makes the tables, readies one insert statement per
 * table and finds where numbering goes on. Add then stamps, binds and steps the statement of the
 * service, while Rows merges the four tables by their shared sequence number. A file that cannot
 * be used for writing is replaced by an in-memory database, whereas a failed open for reading
 * returns null with a reason.
 */
#include "platform/sim/analytics/Outbox.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace plat {

namespace {

// The OutboxService value is the index here, in kInserts and in insert_, and it is also the table
// number written into kAllRows. Changing the order of one means changing all of them together.
constexpr const char* kTables[kOutboxServiceCount] = {"event_analytics", "game_analytics", "app_metrics",
                                                      "attribution"};

// The tables, written out: the event analytics service keeps named parameters, the others a
// payload. The schema is fixed text; nothing received is ever part of an SQL string.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS event_analytics (seq INTEGER PRIMARY KEY, time TEXT NOT NULL, "
    "event TEXT NOT NULL, parameters TEXT NOT NULL, warning TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS game_analytics (seq INTEGER PRIMARY KEY, time TEXT NOT NULL, "
    "event TEXT NOT NULL, payload TEXT NOT NULL, warning TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS app_metrics (seq INTEGER PRIMARY KEY, time TEXT NOT NULL, "
    "event TEXT NOT NULL, payload TEXT NOT NULL, warning TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS attribution (seq INTEGER PRIMARY KEY, time TEXT NOT NULL, "
    "event TEXT NOT NULL, payload TEXT NOT NULL, warning TEXT NOT NULL DEFAULT '');";

constexpr const char* kInserts[kOutboxServiceCount] = {
    "INSERT INTO event_analytics (seq, time, event, parameters, warning) VALUES (?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO game_analytics (seq, time, event, payload, warning) VALUES (?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO app_metrics (seq, time, event, payload, warning) VALUES (?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO attribution (seq, time, event, payload, warning) VALUES (?1, ?2, ?3, ?4, ?5)",
};

// Every row of the four tables, with the table's number, in arrival order.
constexpr const char* kAllRows =
    "SELECT seq, 0, time, event, parameters, warning FROM event_analytics UNION ALL "
    "SELECT seq, 1, time, event, payload, warning FROM game_analytics UNION ALL "
    "SELECT seq, 2, time, event, payload, warning FROM app_metrics UNION ALL "
    "SELECT seq, 3, time, event, payload, warning FROM attribution ORDER BY seq";

// MAX over an empty table is NULL, which the outer MAX skips: 7, NULL, 9, NULL gives 9, so the
// next number is 10. With all tables empty the result is NULL, read as 0, and numbering starts at
// 1.
constexpr const char* kLastSeq =
    "SELECT MAX(m) FROM (SELECT MAX(seq) AS m FROM event_analytics UNION ALL SELECT MAX(seq) FROM "
    "game_analytics UNION ALL SELECT MAX(seq) FROM app_metrics UNION ALL SELECT MAX(seq) FROM attribution)";

constexpr const char* kClear =
    "DELETE FROM event_analytics; DELETE FROM game_analytics; DELETE FROM app_metrics; DELETE FROM attribution;";

// The connection's message is added only when its latest error is the same code; otherwise it
// could describe another failure. It is also left out when it merely repeats the general text.
std::string Reason(sqlite3* db, int rc) {
    std::string r = sqlite3_errstr(rc);
    if (db && sqlite3_errcode(db) == rc) {
        const char* detail = sqlite3_errmsg(db);
        if (detail && r != detail) r += std::string(" (") + detail + ")";
    }
    return r;
}

// The text is fetched before its byte count, so the count is that of the UTF-8 form. Using the
// count keeps text with embedded zero bytes whole, and a NULL column becomes an empty string.
std::string Column(sqlite3_stmt* s, int i) {
    const unsigned char* text = sqlite3_column_text(s, i);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
                : std::string();
}

bool BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // An empty view may have no data at all, which SQLite would store as NULL.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the view need not stay valid after the
    // bind.
    return sqlite3_bind_text64(s, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

void DefaultSay(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

}  // namespace

const char* OutboxServiceName(OutboxService service) { return kTables[static_cast<int>(service)]; }

std::optional<OutboxService> OutboxServiceFromName(std::string_view name) {
    for (int i = 0; i < kOutboxServiceCount; ++i)
        if (name == kTables[i]) return static_cast<OutboxService>(i);
    return std::nullopt;
}

// The box owns the connection from here on and closes it in the destructor, so callers must not
// close it themselves.
Outbox::Outbox(sqlite3* db, std::filesystem::path file, bool inMemory, Logger logger)
    : db_(db), file_(std::move(file)), inMemory_(inMemory), logger_(std::move(logger)) {}

Outbox::~Outbox() {
    // Statements go before the connection, because sqlite3_close refuses to close while any are
    // left. Finalizing null does nothing, so a box with few or no prepared inserts is fine here.
    for (sqlite3_stmt*& s : insert_) sqlite3_finalize(s);
    sqlite3_close(db_);
}

void Outbox::Say(std::string_view line) const {
    if (logger_) logger_(line);
    else DefaultSay(line);
}

bool Outbox::Prepare(std::string& reason) {
    // If another connection holds a lock, calls wait up to 2000 ms for it before they fail as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // A write-ahead log with normal syncing keeps each event cheap (no sync per row) and the
    // file whole after a crash; only the last events before a power cut may be lost.
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    char* error = nullptr;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
        reason = error ? error : "cannot create the tables";
        // SQLite allocated this message, so it must be released with sqlite3_free, and only after
        // it has been copied into the reason.
        sqlite3_free(error);
        return false;
    }
    for (int i = 0; i < kOutboxServiceCount; ++i) {
        const int rc = sqlite3_prepare_v2(db_, kInserts[i], -1, &insert_[i], nullptr);
        if (rc != SQLITE_OK) {
            reason = Reason(db_, rc);
            return false;
        }
    }
    sqlite3_stmt* last = nullptr;
    if (sqlite3_prepare_v2(db_, kLastSeq, -1, &last, nullptr) == SQLITE_OK && sqlite3_step(last) == SQLITE_ROW)
        nextSeq_ = sqlite3_column_int64(last, 0) + 1;
    sqlite3_finalize(last);
    return true;
}

std::unique_ptr<Outbox> Outbox::Open(const std::filesystem::path& folder, Logger logger) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string reason;
    if (rc == SQLITE_OK) {
        // The logger is copied, not moved, because the fallback below still needs it. When Prepare
        // fails, the box is destroyed at the end of this block, which closes the connection before
        // the in-memory one is opened.
        std::unique_ptr<Outbox> box(new Outbox(db, file, false, logger));
        if (box->Prepare(reason)) return box;
    } else {
        reason = Reason(db, rc);
        // A failed open usually still hands back a connection. It is closed only after its error
        // text has been read.
        sqlite3_close(db);
    }
    db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<Outbox> box(new Outbox(db, file, true, std::move(logger)));
    box->Say("analytics outbox: cannot use " + file.string() + " (" + reason +
             "); this run keeps its events in memory only. Check that the data folder is writable, "
             "or pass another one with --data-dir");
    std::string ignored;
    box->Prepare(ignored);
    return box;
}

std::unique_ptr<Outbox> Outbox::OpenForReading(const std::filesystem::path& folder, std::string& reason) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        reason = "there is no analytics outbox at " + file.string();
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        reason = "cannot open " + file.string() + ": " + Reason(db, rc);
        sqlite3_close(db);
        return nullptr;
    }
    // Prepare is not called, so this box has no insert statements and Add returns false on it at
    // once. The box already owns the connection, so the early return below closes it too.
    std::unique_ptr<Outbox> box(new Outbox(db, file, false, {}));
    sqlite3_stmt* probe = nullptr;
    // Compiling the query is enough to test the file: it fails if a table or column is missing or
    // the file is no database, and no row is read.
    const int prc = sqlite3_prepare_v2(db, kAllRows, -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (prc != SQLITE_OK) {
        reason = file.string() + " is not an analytics outbox: " + Reason(db, prc);
        return nullptr;
    }
    return box;
}

bool Outbox::Add(OutboxService service, std::string_view event, std::string_view payload, std::string_view warning) {
    sqlite3_stmt* s = insert_[static_cast<int>(service)];
    if (!s) return false;
    const std::string time = TimeText(clock_ ? clock_() : std::chrono::system_clock::now());
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    const bool bound = sqlite3_bind_int64(s, 1, nextSeq_) == SQLITE_OK && BindText(s, 2, time) &&
                       BindText(s, 3, event) && BindText(s, 4, payload) && BindText(s, 5, warning);
    // A failed bind skips the step, so no row with missing values is written, and it is reported
    // as SQLITE_TOOBIG.
    const int rc = bound ? sqlite3_step(s) : SQLITE_TOOBIG;
    // Resetting straight after the step ends the statement's work, so it holds no lock until the
    // next event.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
        Say(std::string("analytics outbox: could not keep an event of ") + OutboxServiceName(service) + ": " +
            Reason(db_, rc));
        return false;
    }
    // The number moves on only after a stored row, so a failed Add leaves no gap and the next
    // event takes the same number.
    ++nextSeq_;
    return true;
}

std::vector<OutboxRow> Outbox::Rows(std::optional<OutboxService> only) const {
    std::vector<OutboxRow> rows;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, kAllRows, -1, &s, nullptr) != SQLITE_OK) return rows;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const int table = sqlite3_column_int(s, 1);
        if (table < 0 || table >= kOutboxServiceCount) continue;
        const auto service = static_cast<OutboxService>(table);
        // The filter is applied after the merged query, so rows of one service keep their shared
        // numbers, for example 2, 5 and 9.
        if (only && *only != service) continue;
        rows.push_back({sqlite3_column_int64(s, 0), service, Column(s, 2), Column(s, 3), Column(s, 4), Column(s, 5)});
    }
    sqlite3_finalize(s);
    return rows;
}

// nextSeq_ is left alone, so events added later in this run continue the old numbering. A cleared
// file that is opened again starts at 1.
void Outbox::Clear() { sqlite3_exec(db_, kClear, nullptr, nullptr, nullptr); }

std::string Outbox::TimeText(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    long long rest = ms % 1000;
    // Division rounds toward zero, so times before 1970 leave a negative remainder. For -250 ms,
    // secs is 0 and rest is -250; the correction makes them -1 and 750, which prints as
    // 1969-12-31T23:59:59.750Z.
    if (rest < 0) {
        rest += 1000;
        --secs;
    }
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, rest);
    return text;
}

}  // namespace plat
