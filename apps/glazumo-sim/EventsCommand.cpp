/*
 * Runs the events command and builds the analytics services of a simulator run. For the command,
 * Parse folds the arguments into an EventsOptions without printing anything; RunEventsCommand then
 * prints the usage, reports the error, or opens the outbox in the profile folder and writes its
 * rows one per line. MakeSimServices stands apart from that path and only packs its arguments into
 * options.
 */
#include "apps/glazumo-sim/EventsCommand.h"

#include <optional>
#include <string_view>

#include "platform/sim/analytics/OutboxExport.h"

namespace glz {

namespace {

struct EventsOptions {
    std::string profile;
    bool json = false;
    std::optional<plat::OutboxService> service;
    bool help = false;
    // Empty while parsing goes well; the first text set here ends Parse's loop.
    std::string error;
};

// The value of `--flag VALUE` or `--flag=VALUE` at argv[i]; advances i past a separate value.
bool TakeValue(int argc, char** argv, int& i, std::string_view flag, std::string& value, std::string& error) {
    const std::string_view arg = argv[i];
    // The size test keeps arg[flag.size()] in range. For `--service=x` the flag has 9 characters,
    // so arg[9] must be '=' and the value starts at 10.
    if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=') {
        value = std::string(arg.substr(flag.size() + 1));
    } else if (arg == flag) {
        // A next word starting with `--` counts as a missing value, so `--profile --json` is an
        // error, not a folder called --json. The `=` form takes such values.
        if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0) {
            error = std::string(flag) + " needs a value, e.g. " + std::string(flag) +
                    (flag == "--profile" ? " ~/.local/share/glazumo" : " event_analytics");
            // True means the flag was recognised, even when its value was bad; false would let
            // Parse replace this error with "unknown option".
            return true;
        }
        value = argv[++i];
    } else {
        return false;
    }
    if (value.empty() && error.empty()) error = std::string(flag) + " needs a value that is not empty";
    return true;
}

EventsOptions Parse(int argc, char** argv) {
    EventsOptions o;
    for (int i = 2; i < argc && o.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        std::string service;
        if (arg == "--json") o.json = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else if (TakeValue(argc, argv, i, "--profile", o.profile, o.error)) continue;
        else if (TakeValue(argc, argv, i, "--service", service, o.error)) {
            // Without this break the name check below would overwrite the error about the missing
            // value.
            if (!o.error.empty()) break;
            o.service = plat::OutboxServiceFromName(service);
            if (!o.service)
                o.error = "--service must be event_analytics, game_analytics, app_metrics or attribution, not '" +
                          service + "'";
        } else o.error = "unknown option " + std::string(arg) + " for events. see glazumo-sim events --help";
    }
    if (o.error.empty() && !o.help && o.profile.empty())
        o.error = "events needs the data folder of the runs: --profile DIR (the folder given to --data-dir)";
    return o;
}

}  // namespace

std::string EventsUsage() {
    return "usage: glazumo-sim events --profile DIR [--json] [--service NAME]\n"
           "  Lists what the stand-in analytics services received in runs that kept their data in DIR,\n"
           "  oldest first.\n"
           "  --profile DIR   the data folder of the runs (where analytics.db is)\n"
           "  --json          one JSON object a line: seq, service, time, event, parameters or payload,\n"
           "                  and warning when the event breaks a service's limits\n"
           "  --service NAME  only event_analytics, game_analytics, app_metrics or attribution\n";
}

int RunEventsCommand(int argc, char** argv) { return RunEventsCommand(argc, argv, stdout, stderr); }

int RunEventsCommand(int argc, char** argv, std::FILE* out, std::FILE* err) {
    const EventsOptions o = Parse(argc, argv);
    // Help is tested before the error: `--help --bad` prints the usage and returns 0, while `--bad
    // --help` stops parsing at --bad and returns 2.
    if (o.help) {
        std::fputs(EventsUsage().c_str(), out);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(err, "glazumo-sim: %s\n", o.error.c_str());
        return 2;
    }
    std::string reason;
    const auto box = plat::Outbox::OpenForReading(o.profile, reason);
    if (!box) {
        std::fprintf(err, "glazumo-sim: %s; run the simulator with --data-dir %s first\n", reason.c_str(),
                     o.profile.c_str());
        return 2;
    }
    for (const plat::OutboxRow& row : box->Rows(o.service)) {
        const std::string line = o.json ? plat::OutboxRowJson(row) : plat::OutboxRowText(row);
        std::fprintf(out, "%s\n", line.c_str());
    }
    // A profile with no matching rows prints nothing and still returns 0.
    return 0;
}

std::unique_ptr<plat::SimAnalyticsSetup> MakeSimServices(const std::filesystem::path& dataFolder,
                                                         const std::string& remote, bool offline) {
    plat::SimAnalyticsOptions options;
    options.dataFolder = dataFolder;
    options.remote = remote;
    options.offline = offline;
    return std::make_unique<plat::SimAnalyticsSetup>(options);
}

}  // namespace glz
