#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sim/remote/RemoteValuesDocument.h"

namespace plat {

// Where the remote-configuration stand-in gets its values: each Get is one fetch from the
// "server". Get may block (a network round trip); the hub runs such sources on a worker.
class RemoteSource {
public:
    virtual ~RemoteSource() = default;
    virtual RemoteValuesRead Get() = 0;
    // True when Get only reads local data and may run on the main thread.
    virtual bool RunsInline() const = 0;
    // What the source is, for log lines ("the file remote.json").
    virtual std::string Describe() const = 0;
};

// A local JSON file, read again on every fetch (so editing it between fetches is seen).
std::unique_ptr<RemoteSource> MakeFileRemoteSource(std::filesystem::path file);
// An HTTP GET of a web address, with a time limit for the whole exchange.
std::unique_ptr<RemoteSource> MakeHttpRemoteSource(std::string url, double timeoutSeconds);
// No network: every fetch fails, as it does on a device without a connection.
std::unique_ptr<RemoteSource> MakeOfflineRemoteSource(std::string why);

// The source for a simulator or game option: a web address (http:// or https://) or a file,
// or the offline one when `offline` is set or nothing was given.
std::unique_ptr<RemoteSource> MakeRemoteSource(const std::string& fileOrUrl, bool offline, double timeoutSeconds);

}  // namespace plat
