#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it
// was bound with; the type column says which of our three types the key holds.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value NOT NULL"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
constexpr const char* kNaN = "NaN";

// Binding a view of an empty string may hand SQLite a null pointer, which it stores as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

// Leaves a cached statement ready for its next use, however the call that used it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Reason(sqlite3* db, int rc) {
    std::string reason = sqlite3_errstr(rc);
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    if (detail && reason != detail) reason += std::string(": ") + detail;
    return reason;
}

}  // namespace

// The open steps in order; the first failure decides whether the file is damaged or only
// out of reach.
class SqlitePreferenceStore::Opener {
public:
    explicit Opener(const std::filesystem::path& file) : file_(file) {}
    ~Opener() {
        Finalize();
        if (db_) sqlite3_close_v2(db_);
    }
    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;

    bool Run() {
        // Nothing is written until the file has passed both checks, so a damaged or foreign
        // file is moved aside exactly as it was found.
        return OpenFile() && CheckIntegrity() && CheckShape() && Exec("PRAGMA journal_mode = WAL;") &&
               Exec("PRAGMA synchronous = NORMAL;") && Exec(kSchema) && PrepareAll();
    }
    sqlite3* ReleaseDb() { return std::exchange(db_, nullptr); }
    SqlitePreferenceStore::OpenStatus status = OpenStatus::Unavailable;
    std::string reason;
    Statements statements;
    void KeepStatements() { kept_ = true; }

private:
    bool OpenFile() {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(file_.string().c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, false);
        sqlite3_extended_result_codes(db_, 1);
        // Another copy of the game may hold the write lock for a moment.
        sqlite3_busy_timeout(db_, 250);
        return true;
    }
    bool Exec(const char* sql) {
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || Fail(rc, IsDamage(rc));
    }
    bool CheckIntegrity() {
        std::string verdict;
        auto firstRow = [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (text.empty() && values[0]) text = values[0];
            return 0;
        };
        int rc = sqlite3_exec(db_, "PRAGMA quick_check;", firstRow, &verdict, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, IsDamage(rc));
        if (verdict == "ok") return true;
        status = OpenStatus::Corrupt;
        reason = "integrity check failed: " + verdict;
        return false;
    }
    // A file of another program may hold a table of our name but not our columns.
    bool CheckShape() {
        sqlite3_stmt* probe = nullptr;
        int rc =
            sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", -1, &probe, nullptr);
        bool exists = rc == SQLITE_OK && sqlite3_step(probe) == SQLITE_ROW && sqlite3_column_int(probe, 0) > 0;
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) return Fail(rc, IsDamage(rc));
        if (!exists) return true;
        rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs LIMIT 0", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc == SQLITE_OK) return true;
        status = OpenStatus::Corrupt;
        reason = "its table 'prefs' is not a preference table: " + Reason(db_, rc);
        return false;
    }
    bool PrepareAll() {
        return Prepare("SELECT type, value FROM prefs WHERE key = ?1", statements.get) &&
               Prepare(
                   "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   statements.set) &&
               Prepare("SELECT 1 FROM prefs WHERE key = ?1", statements.has) &&
               Prepare("DELETE FROM prefs WHERE key = ?1", statements.erase) &&
               Prepare("DELETE FROM prefs", statements.eraseAll);
    }
    bool Prepare(const char* sql, sqlite3_stmt*& out) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr);
        return rc == SQLITE_OK || Fail(rc, IsDamage(rc));
    }
    bool Fail(int rc, bool damaged) {
        status = damaged ? OpenStatus::Corrupt : OpenStatus::Unavailable;
        reason = Reason(db_, rc);
        return false;
    }
    void Finalize() {
        if (kept_) return;
        for (sqlite3_stmt* s : {statements.get, statements.set, statements.has, statements.erase, statements.eraseAll})
            sqlite3_finalize(s);
    }

    const std::filesystem::path& file_;
    sqlite3* db_ = nullptr;
    bool kept_ = false;
};

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& file) {
    Opener opener(file);
    OpenResult result;
    if (!opener.Run()) {
        result.status = opener.status;
        result.reason = opener.reason;
        return result;
    }
    opener.KeepStatements();
    result.store.reset(new SqlitePreferenceStore(opener.ReleaseDb(), opener.statements, file));
    result.status = OpenStatus::Ok;
    return result;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, Statements statements, std::filesystem::path file)
    : db_(db), statements_(statements), file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    for (sqlite3_stmt* s : {statements_.get, statements_.set, statements_.has, statements_.erase, statements_.eraseAll})
        sqlite3_finalize(s);
    // The last connection to close folds the journal back into the main file.
    sqlite3_close_v2(db_);
}

template <class Read>
bool SqlitePreferenceStore::ReadValue(std::string_view key, const char* type, Read&& read) const {
    sqlite3_stmt* statement = statements_.get;
    StatementUse use(statement);
    BindText(statement, 1, key);
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        ReportFailure("read", key, rc);
        return false;
    }
    auto stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (!stored || std::string_view(stored) != type) return false;
    return read(statement);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    int value = defaultValue;
    ReadValue(key, kInt, [&](sqlite3_stmt* s) {
        sqlite3_int64 stored = sqlite3_column_int64(s, 1);
        // A value edited by hand outside the int range reads as absent, not as a wrapped number.
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER || stored < INT_MIN || stored > INT_MAX) return false;
        value = static_cast<int>(stored);
        return true;
    });
    return value;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    float value = defaultValue;
    ReadValue(key, kFloat, [&](sqlite3_stmt* s) {
        int stored = sqlite3_column_type(s, 1);
        if (stored == SQLITE_TEXT) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            if (!text || std::string_view(text) != kNaN) return false;
            value = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) return false;
        // Stored as a double made from a float, so the narrowing gives back the same float.
        value = static_cast<float>(sqlite3_column_double(s, 1));
        return true;
    });
    return value;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    ReadValue(key, kString, [&](sqlite3_stmt* s) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        return true;
    });
    return value;
}

template <class Bind>
void SqlitePreferenceStore::WriteValue(std::string_view key, const char* type, Bind&& bindValue) {
    sqlite3_stmt* statement = statements_.set;
    StatementUse use(statement);
    BindText(statement, 1, key);
    sqlite3_bind_text(statement, 2, type, -1, SQLITE_STATIC);
    bindValue(statement, 3);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) ReportFailure("write", key, rc);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    WriteValue(key, kInt, [value](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    WriteValue(key, kFloat, [value](sqlite3_stmt* s, int i) {
        // SQLite turns a NaN into NULL, so it is kept as text; infinities are stored as they are.
        if (std::isnan(value)) {
            sqlite3_bind_text(s, i, kNaN, -1, SQLITE_STATIC);
        } else {
            sqlite3_bind_double(s, i, value);
        }
    });
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    WriteValue(key, kString, [value](sqlite3_stmt* s, int i) { BindText(s, i, value); });
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = statements_.has;
    StatementUse use(statement);
    BindText(statement, 1, key);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key, rc);
    return rc == SQLITE_ROW;
}

void SqlitePreferenceStore::Execute(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) ReportFailure(what, key, rc);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    StatementUse use(statements_.erase);
    BindText(statements_.erase, 1, key);
    Execute(statements_.erase, "delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
    StatementUse use(statements_.eraseAll);
    Execute(statements_.eraseAll, "delete", "(all keys)");
}

void SqlitePreferenceStore::Flush() {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) ReportFailure("flush", "(all keys)", rc);
}

// One line per store: a full disk would otherwise repeat the same message on every write.
void SqlitePreferenceStore::ReportFailure(std::string_view what, std::string_view key, int rc) const {
    if (failureReported_) return;
    failureReported_ = true;
    Log::Warning("Preference " + std::string(what) + " of '" + std::string(key) + "' failed in '" + file_.string() +
                 "' (" + Reason(db_, rc) +
                 "); later failures of this file are not reported. Check that the disk "
                 "has space and the file is writable.");
}

}  // namespace eng
