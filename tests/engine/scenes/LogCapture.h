/*
 * Catches log lines for a test by swapping the Log sink while an object lives, and sorts them into
 * errors and the rest.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace eng::test {

// Collects log lines while alive and restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture()
        : previous_(Log::SetSink([this](LogLevel level, std::string_view line) {
              (level == LogLevel::Error ? errors : other).emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Both parts must be in the same line; an empty b matches anything.
    bool ErrorContains(std::string_view a, std::string_view b = {}) const {
        for (const std::string& e : errors)
            if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
        return false;
    }

    // Declared before previous_, whose initialiser installs the sink: the lists must exist before
    // a line can arrive.
    std::vector<std::string> errors;
    std::vector<std::string> other;

private:
    Log::Sink previous_;
};

}  // namespace eng::test
