#include "engine/prefs/SqliteRows.h"

#include <sqlite3.h>

#include <climits>
#include <limits>
#include <string_view>

namespace eng::sqlite_rows {

namespace {

constexpr std::string_view kNaN = "NaN";

std::string_view Text(sqlite3_stmt* row, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string_view();
}

// "file:" names may not hold '%', '?' or '#' as they are.
std::string UriOf(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri + query;
}

// One read-only scan: true when it reached the end of the table or at least one row.
bool ScanOnce(const std::string& uri, const std::function<void(sqlite3_stmt*)>& row, std::string& reason) {
    sqlite3* db = nullptr;
    sqlite3_stmt* scan = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &scan, nullptr);
    bool any = false;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
            row(scan);
            any = true;
        }
    }
    if (rc != SQLITE_DONE) reason = Reason(db, rc);
    sqlite3_finalize(scan);
    sqlite3_close_v2(db);
    return any || rc == SQLITE_DONE;
}

}  // namespace

bool AsInt(sqlite3_stmt* row, int column, int& out) {
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return false;
    sqlite3_int64 stored = sqlite3_column_int64(row, column);
    if (stored < INT_MIN || stored > INT_MAX) return false;
    out = static_cast<int>(stored);
    return true;
}

bool AsFloat(sqlite3_stmt* row, int column, float& out) {
    int stored = sqlite3_column_type(row, column);
    if (stored == SQLITE_TEXT) {
        // SQLite turns a NaN into NULL, so the store keeps it as this text.
        if (Text(row, column) != kNaN) return false;
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) return false;
    // Stored as a double made from a float, so the narrowing gives back the same float.
    out = static_cast<float>(sqlite3_column_double(row, column));
    return true;
}

bool AsString(sqlite3_stmt* row, int column, std::string& out) {
    int stored = sqlite3_column_type(row, column);
    if (stored != SQLITE_TEXT && stored != SQLITE_BLOB) return false;
    out.assign(Text(row, column));
    return true;
}

StoredType Classify(sqlite3_stmt* row, int typeColumn, int valueColumn) {
    std::string_view type = Text(row, typeColumn);
    int i = 0;
    float f = 0;
    std::string s;
    if (type == "int" && AsInt(row, valueColumn, i)) return StoredType::Int;
    if (type == "float" && AsFloat(row, valueColumn, f)) return StoredType::Float;
    if (type == "string" && AsString(row, valueColumn, s)) return StoredType::String;
    return StoredType::Other;
}

std::string Reason(sqlite3* db, int rc) {
    std::string reason = sqlite3_errstr(rc);
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    if (detail && reason != detail) reason += std::string(": ") + detail;
    return reason;
}

bool ScanFile(const std::filesystem::path& file, const std::function<void(sqlite3_stmt*)>& row,
              std::string& reason) {
    // A journaled file needs its shared-memory index even to be read; where that cannot be
    // made (a folder without write access), the main file alone still holds every write up
    // to the last checkpoint.
    return ScanOnce(UriOf(file, "?mode=ro"), row, reason) || ScanOnce(UriOf(file, "?immutable=1"), row, reason);
}

}  // namespace eng::sqlite_rows
