#pragma once
#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

// The file name of the preference store inside the data folder.
inline constexpr const char* kPreferenceFileName = "prefs.db";

// Returns the best store for `folder` and never fails; one log line says what happened
// whenever it is not the plain case:
// - the SQLite file `folder`/prefs.db, creating the folder and the file when missing;
// - a damaged file (not a database, a failed full integrity check, a header or table this
//   store cannot write) is renamed to prefs.db.corrupt-<UTC time> (kept for inspection, with
//   its journal beside it), a fresh file is started, and every row a full scan of the kept
//   file can still read is carried over into it;
// - a file the system will not let the game write, but can read: an in-memory store holding
//   its values ("saved progress loaded, changes will not be kept");
// - a folder or file that cannot be created, written or read: an in-memory store, empty, and
//   the fix in the log line, so the game goes on without saving.
// Keeps no state between calls: a fuzz target may call it on a fresh folder each time.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& folder);

}  // namespace eng
