#pragma once
#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

// The file name of the preference store inside the data folder.
inline constexpr const char* kPreferenceFileName = "prefs.db";

// Returns the best store for `folder` and never fails:
// - the SQLite file `folder`/prefs.db, creating the folder and the file when missing;
// - a damaged file is renamed to prefs.db.corrupt-<UTC time> (kept for inspection, with its
//   journal beside it) and a fresh file is started, with one log line naming both paths;
// - a folder or file that cannot be created or written gives one log line naming it and the
//   fix, and an in-memory store, so the game goes on without saving.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& folder);

}  // namespace eng
