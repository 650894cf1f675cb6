// Opening the preference file: the checks a file must pass before anything is written to it,
// and the line between a damaged file and a place that refuses the work.
#include <sqlite3.h>

#include <string>
#include <utility>

#include "engine/prefs/SqlitePreferenceStore.h"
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

using sqlite_rows::Reason;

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
        sqlite3_stmt* probe = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT type FROM sqlite_master WHERE name = 'prefs'", -1, &probe, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(probe) == SQLITE_ROW) kind = Text(probe, 0);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) return Fail(rc);
        if (kind.empty()) return true;
        if (kind != "table") return Damaged("its 'prefs' is a " + kind + ", not a table");
        return CheckColumns();
    }
    // Later versions may add columns; these three, and the key as the one primary key, stay.
    bool CheckColumns() {
        bool key = false, type = false, value = false, otherKey = false;
        sqlite3_stmt* probe = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &probe, nullptr);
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
        if (!type || !value)
            return Damaged("its table 'prefs' lacks the column '" + std::string(type ? "value" : "type") + "'");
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
        if (rc == SQLITE_READONLY && status == OpenStatus::Corrupt)
            reason = "its header asks for a newer file format to write it (" + reason + ")";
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

}  // namespace eng
