/*
 * Reads and writes typed values through statements prepared once at open. A read steps the cached
 * select, compares the stored type with the one asked for and only then converts the value; a
 * write binds key, type and value and runs one upsert. Each use rewinds its statement on the way
 * out, so no read stays open between calls. The count of successful writes tells Flush whether a
 * checkpoint is due.
 */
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

// These words are stored in the type column and must match the CHECK list of the table; changing
// one would leave existing rows unreadable as that type.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
constexpr const char* kNaN = "NaN";

using sqlite_rows::Reason;

// Binding a view of an empty string may hand SQLite a null pointer, which it stores as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() ? text.data() : "";
    // SQLITE_STATIC makes no copy, so the text must stay alive until the statement has run and its
    // bindings are cleared.
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

// Leaves a cached statement ready for its next use, however the call that used it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        // A reset keeps the bindings, and they may point at text of the caller that is gone after
        // the call.
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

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
    // A zero-length blob comes back as a null pointer, which memcmp must not be given, so equal
    // sizes of 0 settle it.
    return size == sqlite3_column_bytes(row, b) && (size == 0 || std::memcmp(x, y, static_cast<std::size_t>(size)) == 0);
}

}  // namespace

// Takes over the connection and the statements; the destructor releases both.
SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, Statements statements, std::filesystem::path file)
    : db_(db), statements_(statements), file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Statements go first: while one is alive, sqlite3_close_v2 only defers the close.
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
    // An absent key is an ordinary answer, so it is not logged.
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        ReportFailure("read", key, rc);
        return false;
    }
    auto stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Types must match exactly, with no conversion between numbers: after SetInt("a", 3),
    // GetFloat("a", 1.0f) returns 1.0f.
    if (!stored || std::string_view(stored) != type) return false;
    return read(statement);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    // Starts as the default, which stands when the key is absent, holds another type or cannot be
    // read, because the lambda then never runs.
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
            // A float widens to double without loss.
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
    // Only the row's existence counts, so this is true even for a value that no typed read
    // returns.
    return rc == SQLITE_ROW;
}

// Runs a statement the caller has already bound and will reset. Outside an explicit transaction,
// SQLITE_DONE also means the change is committed.
bool SqlitePreferenceStore::Execute(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        ReportFailure(what, key, rc);
        return false;
    }
    // Counts statements, not rows: DeleteAll on 50 rows adds 1, and so does deleting an absent
    // key.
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
    // A failed read gives the same answer as an absent key.
    return StoredType::None;
}

bool SqlitePreferenceStore::CopyKey(std::string_view from, std::string_view to) {
    sqlite3_stmt* statement = statements_.copy;
    StatementUse use(statement);
    BindText(statement, 1, from);
    BindText(statement, 2, to);
    // With `from` absent the statement succeeds but inserts nothing, so the change count tells a
    // real copy from an empty one. It must be read after the step, as it describes the latest
    // completed write.
    return Execute(statement, "copy", from) && sqlite3_changes(db_) > 0;
}

bool SqlitePreferenceStore::SameValue(std::string_view a, std::string_view b) const {
    sqlite3_stmt* statement = statements_.same;
    StatementUse use(statement);
    BindText(statement, 1, a);
    BindText(statement, 2, b);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", a, rc);
    // The join yields a row only when both keys exist, so two absent keys are not the same.
    // Columns 0 and 2 hold the types, 1 and 3 the values.
    return rc == SQLITE_ROW && SameColumn(statement, 0, 2) && SameColumn(statement, 1, 3);
}

// Writes since the last checkpoint sit in the journal, synced only at checkpoints; this one
// moves them into the main file and syncs it. Nothing pending, nothing to sync.
void SqlitePreferenceStore::Flush() {
    if (activity_.writes == flushedAt_) return;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // flushedAt_ stays as it was, so the next Flush tries again.
        ReportFailure("flush", "(all keys)", rc);
        return;
    }
    ++activity_.flushes;
    // With 12 writes now and 9 at the last checkpoint, this adds 3.
    activity_.flushedWrites += activity_.writes - flushedAt_;
    flushedAt_ = activity_.writes;
}

int SqlitePreferenceStore::CarryOver(const std::filesystem::path& damaged) {
    int carried = 0;
    std::string ignored;
    // One transaction around the scan makes the carried rows a single commit instead of one for
    // each row.
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite_rows::ScanFile(
        damaged,
        [&](sqlite3_stmt* row) {
            // Reset after each row, since SQLite refuses new bindings on a statement that has been
            // stepped and not reset.
            StatementUse use(statements_.insert);
            for (int column = 0; column < 3; ++column)
                sqlite3_bind_value(statements_.insert, column + 1, sqlite3_column_value(row, column));
            // A row that breaks a rule of the table (no type we know, no value) stays behind.
            if (sqlite3_step(statements_.insert) == SQLITE_DONE && sqlite3_changes(db_) > 0) ++carried;
        },
        ignored);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A failed commit can leave the transaction open, and later writes would then join it
        // without being committed.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return 0;
    }
    // Added only after the commit, so the next Flush sees these rows as pending.
    activity_.writes += static_cast<std::uint64_t>(carried);
    return carried;
}

// One line per store: a full disk would otherwise repeat the same message on every write.
void SqlitePreferenceStore::ReportFailure(std::string_view what, std::string_view key, int rc) const {
    if (failureReported_) return;
    // Mutable, because const reads report too. One flag covers all operations: a failed read
    // silences a later failed write.
    failureReported_ = true;
    Log::Warning("Preference " + std::string(what) + " of '" + std::string(key) + "' failed in '" + file_.string() +
                 "' (" + Reason(db_, rc) +
                 "); later failures of this file are not reported. Check that the disk "
                 "has space and the file is writable.");
}

}  // namespace eng
