#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// Where the game keeps its per-user files (the preference store). The first of these wins:
// 1. the command-line flag `--data-dir <path>` (or `--data-dir=<path>`);
// 2. the environment variable GLAZUMO_DATA_DIR;
// 3. $XDG_DATA_HOME/glazumo (only an absolute XDG_DATA_HOME counts, as the XDG rules say);
// 4. $HOME/.local/share/glazumo;
// 5. ./glazumo-data.
// Empty values count as unset. Nothing is created here; the store creates the folder.

// The `--data-dir` value, if the command line has one. A flag without a value is ignored.
std::optional<std::string> DataDirFlag(int argc, const char* const* argv);

// The inputs of the choice above, gathered apart so the order can be tested without
// touching the real environment.
struct DataFolderSources {
    std::optional<std::string> flag;
    std::optional<std::string> glazumoDataDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};
std::filesystem::path ChooseDataFolder(const DataFolderSources& sources);

// The data folder for this process, from its command line and environment.
std::filesystem::path DataFolder(int argc, const char* const* argv);

}  // namespace plat
