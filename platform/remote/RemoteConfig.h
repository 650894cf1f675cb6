#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// How the last fetch of remote values ended. Pending: one is still on its way (or none was
// ever asked for).
enum class FetchStatus { Success, Failure, Pending };

const char* FetchStatusName(FetchStatus status);

// One remote value as the service holds it: text, readable as a whole number, a switch or
// text. An absent key reads as 0, false and empty text.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : text_(std::move(text)), present_(true) {}

    bool IsPresent() const { return present_; }
    // A decimal whole number (a decimal fraction is cut towards zero, out-of-range values
    // stop at the ends of the range); anything else reads as 0.
    std::int64_t LongValue() const;
    // "true", "t", "yes", "y", "on" and "1" in any case are true; anything else is false.
    bool BooleanValue() const;
    const std::string& StringValue() const { return text_; }

private:
    std::string text_;
    bool present_ = false;
};

// The remote-configuration service. Fetched values wait until they are activated; reads see
// only activated values. Completions are handed to the main thread, never run inside a call.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Fetches unless the values fetched last are younger than `cacheExpirationSeconds`
    // (0: always from the server).
    virtual void Fetch(double cacheExpirationSeconds, std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Milliseconds since 1970 (UTC) of the last successful fetch; 0 before the first one.
    virtual std::int64_t LastFetchTimeMs() const = 0;
    // Makes the fetched values the ones reads see; `done` gets true when they changed.
    virtual void Activate(std::function<void(bool)> done) = 0;
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};

// The service the process uses. Until a backend installs one, a quiet one answers: fetches
// never complete, the status stays Pending and every key is absent. nullptr puts it back.
struct RemoteServices {
    static RemoteConfig& Remote();
    static void SetRemote(RemoteConfig* service);
};

}  // namespace plat
