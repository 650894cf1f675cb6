#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sim/analytics/SimAnalyticsSetup.h"

namespace glz {

// `glazumo-sim events --profile DIR [--json] [--service NAME]`: lists what the stand-in
// analytics services received in runs that used the data folder DIR, in arrival order, as
// lines for people or (--json) as JSON lines for tools. `argv` is the simulator's whole
// command line, argv[1] being "events". Returns the exit status: 0, or 2 with the fix on
// standard error.
int RunEventsCommand(int argc, char** argv);
int RunEventsCommand(int argc, char** argv, std::FILE* out, std::FILE* err);
std::string EventsUsage();

// The stand-in analytics and remote-configuration services of a run, keeping their outbox in
// `dataFolder`. `remote` is `--remote FILE` (or an http:// or https:// address; empty when the
// flag is absent); `offline` is `--offline`, which fails every remote fetch. The services are
// installed while the returned object lives; the frame loop calls its DispatchCompletions.
std::unique_ptr<plat::SimAnalyticsSetup> MakeSimServices(const std::filesystem::path& dataFolder,
                                                         const std::string& remote, bool offline);

}  // namespace glz
