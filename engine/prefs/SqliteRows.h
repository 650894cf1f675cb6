#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

// Rows of the preference table as the typed reads see them, shared by the file store and by
// the copies taken from files it cannot use as they are (damaged, or not writable).
namespace eng::sqlite_rows {

// Each reads the value column of a row whose type column names that type; false when the
// stored value is not one the type can hold (an int outside 32 bits, a word where a float
// belongs), so it reads as absent rather than as a wrapped or made-up value.
bool AsInt(sqlite3_stmt* row, int column, int& out);
bool AsFloat(sqlite3_stmt* row, int column, float& out);
bool AsString(sqlite3_stmt* row, int column, std::string& out);

// What a row with this type column and this value reads as.
StoredType Classify(sqlite3_stmt* row, int typeColumn, int valueColumn);

// The error text of `rc`, with the connection's detail when it has one.
std::string Reason(sqlite3* db, int rc);

// Opens `file` for reading only and hands `row` every row of `prefs` that a full scan still
// reaches (columns key, type, value), in file order, stopping at the first damaged page.
// Returns false, with the reason, when the table cannot be read at all. Never writes to the
// file, though SQLite may leave its shared-memory index beside a journaled one.
bool ScanFile(const std::filesystem::path& file, const std::function<void(sqlite3_stmt*)>& row,
              std::string& reason);

}  // namespace eng::sqlite_rows
