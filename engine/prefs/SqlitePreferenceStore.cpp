#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteRows.h"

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

using sqlite_rows::Reason;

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

// Failures that say nothing about the file's content: the place it lives in (permissions, a
// full or failing disk, a lock another program holds, memory) refused the work. A plain
// "read-only database" from a file the system let us open for writing comes from the file's
// own header (a format version this SQLite cannot write), so that one is the file's fault.
bool IsEnvironment(int rc, bool openedReadOnly) {
    switch (rc & 0xff) {
        case SQLITE_READONLY: return rc != SQLITE_READONLY || openedReadOnly;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_NOLFS:
        case SQLITE_AUTH:
        case SQLITE_PROTOCOL:
        case SQLITE_INTERRUPT: return true;
        default: return false;
    }
}

// Exact equality of two columns of one row: storage class and bytes. SQLite's own `IS`
// holds for 5 and 5.0 and for 0.0 and -0.0.
bool SameColumn(sqlite3_stmt* row, int a, int b) {
    int type = sqlite3_column_type(row, a);
    if (type != sqlite3_column_type(row, b)) return false;
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(row, a) == sqlite3_column_int64(row, b);
    if (type == SQLITE_FLOAT) {
        double x = sqlite3_column_double(row, a), y = sqlite3_column_double(row, b);
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    const void* x = type == SQLITE_BLOB ? sqlite3_column_blob(row, a) : sqlite3_column_text(row, a);
    const void* y = type == SQLITE_BLOB ? sqlite3_column_blob(row, b) : sqlite3_column_text(row, b);
    int size = sqlite3_column_bytes(row, a);
    return size == sqlite3_column_bytes(row, b) && (size == 0 || std::memcmp(x, y, static_cast<std::size_t>(size)) == 0);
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
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_extended_result_codes(db_, 1);
        // Asked before the first page is read: only the system's refusal to open the file for
        // writing shows here; a header that forbids writing shows later.
        openedReadOnly_ = sqlite3_db_readonly(db_, "main") == 1;
        // Another copy of the game may hold the write lock for a moment.
        sqlite3_busy_timeout(db_, 250);
        return true;
    }
    bool Exec(const char* sql) {
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || Fail(rc);
    }
    // The full check, not the quick one: rows out of key order pass the quick check, and then
    // every lookup misses and the first save starts the player over. The file is a few KB.
    bool CheckIntegrity() {
        std::string verdict;
        auto firstRow = [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (text.empty() && values[0]) text = values[0];
            return 0;
        };
        int rc = sqlite3_exec(db_, "PRAGMA integrity_check(1);", firstRow, &verdict, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        if (verdict == "ok") return true;
        return Damaged("integrity check failed: " + verdict);
    }
    // A file of another program may hold something of our name but not our table.
    bool CheckShape() {
        std::string kind;
        bool key = false, type = false, value = false, otherKey = false;
        sqlite3_stmt* probe = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT type FROM sqlite_master WHERE name = 'prefs'", -1, &probe, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(probe) == SQLITE_ROW) kind = Text(probe, 0);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) return Fail(rc);
        if (kind.empty()) return true;
        if (kind != "table") return Damaged("its 'prefs' is a " + kind + ", not a table");
        rc = sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &probe, nullptr);
        while (rc == SQLITE_OK && sqlite3_step(probe) == SQLITE_ROW) {
            std::string name = Text(probe, 0);
            bool primary = sqlite3_column_int(probe, 1) > 0;
            key = key || (name == "key" && primary);
            otherKey = otherKey || (name != "key" && primary);
            type = type || name == "type";
            value = value || name == "value";
        }
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) return Fail(rc);
        if (!type || !value) return Damaged("its table 'prefs' lacks the column '" + std::string(type ? "value" : "type") + "'");
        if (!key || otherKey) return Damaged("its table 'prefs' does not have 'key' alone as its primary key");
        return true;
    }
    static std::string Text(sqlite3_stmt* s, int column) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return text ? text : "";
    }
    bool PrepareAll() {
        return Prepare("SELECT type, value FROM prefs WHERE key = ?1", statements.get) &&
               Prepare(
                   "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   statements.set) &&
               Prepare("SELECT 1 FROM prefs WHERE key = ?1", statements.has) &&
               Prepare("DELETE FROM prefs WHERE key = ?1", statements.erase) &&
               Prepare("DELETE FROM prefs", statements.eraseAll) &&
               Prepare(
                   "INSERT INTO prefs (key, type, value) SELECT ?2, type, value FROM prefs WHERE key = ?1 "
                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   statements.copy) &&
               Prepare("SELECT a.type, a.value, b.type, b.value FROM prefs a, prefs b WHERE a.key = ?1 AND b.key = ?2",
                       statements.same) &&
               Prepare("INSERT OR IGNORE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", statements.insert);
    }
    bool Prepare(const char* sql, sqlite3_stmt*& out) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr);
        return rc == SQLITE_OK || Fail(rc);
    }
    bool Fail(int rc) {
        status = IsEnvironment(rc, openedReadOnly_) ? OpenStatus::Unavailable : OpenStatus::Corrupt;
        reason = Reason(db_, rc);
        return false;
    }
    bool Damaged(std::string why) {
        status = OpenStatus::Corrupt;
        reason = std::move(why);
        return false;
    }
    void Finalize() {
        if (kept_) return;
        FinalizeAll(statements);
    }

    const std::filesystem::path& file_;
    sqlite3* db_ = nullptr;
    bool kept_ = false;
    bool openedReadOnly_ = false;
};

void SqlitePreferenceStore::FinalizeAll(const Statements& s) {
    for (sqlite3_stmt* statement : {s.get, s.set, s.has, s.erase, s.eraseAll, s.copy, s.same, s.insert})
        sqlite3_finalize(statement);
}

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
    FinalizeAll(statements_);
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
    ReadValue(key, kInt, [&](sqlite3_stmt* s) { return sqlite_rows::AsInt(s, 1, value); });
    return value;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    float value = defaultValue;
    ReadValue(key, kFloat, [&](sqlite3_stmt* s) { return sqlite_rows::AsFloat(s, 1, value); });
    return value;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    ReadValue(key, kString, [&](sqlite3_stmt* s) { return sqlite_rows::AsString(s, 1, value); });
    return value;
}

template <class Bind>
bool SqlitePreferenceStore::WriteValue(std::string_view key, const char* type, Bind&& bindValue) {
    sqlite3_stmt* statement = statements_.set;
    StatementUse use(statement);
    BindText(statement, 1, key);
    sqlite3_bind_text(statement, 2, type, -1, SQLITE_STATIC);
    bindValue(statement, 3);
    return Execute(statement, "write", key);
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    return WriteValue(key, kInt, [value](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

bool SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    return WriteValue(key, kFloat, [value](sqlite3_stmt* s, int i) {
        // SQLite turns a NaN into NULL, so it is kept as text; infinities are stored as they are.
        if (std::isnan(value)) {
            sqlite3_bind_text(s, i, kNaN, -1, SQLITE_STATIC);
        } else {
            sqlite3_bind_double(s, i, value);
        }
    });
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    return WriteValue(key, kString, [value](sqlite3_stmt* s, int i) { BindText(s, i, value); });
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = statements_.has;
    StatementUse use(statement);
    BindText(statement, 1, key);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key, rc);
    return rc == SQLITE_ROW;
}

bool SqlitePreferenceStore::Execute(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        ReportFailure(what, key, rc);
        return false;
    }
    ++activity_.writes;
    return true;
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

StoredType SqlitePreferenceStore::TypeOf(std::string_view key) const {
    sqlite3_stmt* statement = statements_.get;
    StatementUse use(statement);
    BindText(statement, 1, key);
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return sqlite_rows::Classify(statement, 0, 1);
    if (rc != SQLITE_DONE) ReportFailure("read", key, rc);
    return StoredType::None;
}

bool SqlitePreferenceStore::CopyKey(std::string_view from, std::string_view to) {
    sqlite3_stmt* statement = statements_.copy;
    StatementUse use(statement);
    BindText(statement, 1, from);
    BindText(statement, 2, to);
    return Execute(statement, "copy", from) && sqlite3_changes(db_) > 0;
}

bool SqlitePreferenceStore::SameValue(std::string_view a, std::string_view b) const {
    sqlite3_stmt* statement = statements_.same;
    StatementUse use(statement);
    BindText(statement, 1, a);
    BindText(statement, 2, b);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", a, rc);
    return rc == SQLITE_ROW && SameColumn(statement, 0, 2) && SameColumn(statement, 1, 3);
}

// Writes since the last checkpoint sit in the journal, synced only at checkpoints; this one
// moves them into the main file and syncs it. Nothing pending, nothing to sync.
void SqlitePreferenceStore::Flush() {
    if (activity_.writes == flushedAt_) return;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ReportFailure("flush", "(all keys)", rc);
        return;
    }
    ++activity_.flushes;
    activity_.flushedWrites += activity_.writes - flushedAt_;
    flushedAt_ = activity_.writes;
}

int SqlitePreferenceStore::CarryOver(const std::filesystem::path& damaged) {
    int carried = 0;
    std::string ignored;
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite_rows::ScanFile(
        damaged,
        [&](sqlite3_stmt* row) {
            StatementUse use(statements_.insert);
            for (int column = 0; column < 3; ++column)
                sqlite3_bind_value(statements_.insert, column + 1, sqlite3_column_value(row, column));
            // A row that breaks a rule of the table (no type we know, no value) stays behind.
            if (sqlite3_step(statements_.insert) == SQLITE_DONE && sqlite3_changes(db_) > 0) ++carried;
        },
        ignored);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return 0;
    }
    activity_.writes += static_cast<std::uint64_t>(carried);
    return carried;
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
