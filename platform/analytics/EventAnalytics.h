#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

// One parameter of an analytics event: a name and a text, whole-number or decimal value.
struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// Answer of the event analytics platform's dependency check.
enum class DependencyStatus { Available, Unavailable };

// The event analytics service: named events with parameters. Calls never fail and never
// block; the service queues or drops on its own.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;

    // Checks (and where it can, fixes) what the service needs on this device. The answer is
    // handed to the main thread, never given inside the call.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace plat
