/*
 * Picks the per-user folder in two steps: DataFolder gathers the flag and three environment
 * variables, then ChooseDataFolder walks them in order of precedence. Unset and empty values both
 * become nullopt, which makes the choice fall through to the next source.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <string_view>

namespace plat {

namespace {

constexpr std::string_view kFlag = "--data-dir";

std::optional<std::string> NonEmpty(std::optional<std::string> value) {
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return NonEmpty(std::string(value));
}

}  // namespace

std::optional<std::string> DataDirFlag(int argc, const char* const* argv) {
    std::optional<std::string> found;
    // The last occurrence wins, as with most command-line tools.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kFlag && i + 1 < argc && argv[i + 1]) {
            // Advancing i consumes the value, so one that looks like a flag is still taken as the
            // path. An empty value resets found, dropping an earlier folder.
            found = NonEmpty(std::string(argv[++i]));
        } else if (arg.size() > kFlag.size() && arg.substr(0, kFlag.size()) == kFlag && arg[kFlag.size()] == '=') {
            // The size test above keeps the index of '=' in range; a bare `--data-dir=` leaves an
            // empty value, hence nullopt.
            found = NonEmpty(std::string(arg.substr(kFlag.size() + 1)));
        }
    }
    return found;
}

std::filesystem::path ChooseDataFolder(const DataFolderSources& sources) {
    if (auto flag = NonEmpty(sources.flag)) return *flag;
    if (auto dir = NonEmpty(sources.glazumoDataDir)) return *dir;
    // A relative path is skipped, not resolved, so HOME is tried next.
    if (auto xdg = NonEmpty(sources.xdgDataHome); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "glazumo";
    if (auto home = NonEmpty(sources.home)) return std::filesystem::path(*home) / ".local" / "share" / "glazumo";
    return std::filesystem::path(".") / "glazumo-data";
}

std::filesystem::path DataFolder(int argc, const char* const* argv) {
    DataFolderSources sources;
    sources.flag = DataDirFlag(argc, argv);
    sources.glazumoDataDir = Environment("GLAZUMO_DATA_DIR");
    sources.xdgDataHome = Environment("XDG_DATA_HOME");
    sources.home = Environment("HOME");
    return ChooseDataFolder(sources);
}

}  // namespace plat
