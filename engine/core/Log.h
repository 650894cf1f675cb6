#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The development log. Nothing in the game depends on what is written here; the sink is
// swappable so tests can read it and the desktop game can print it.
enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink and returns the previous one. An empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (the default prints everything).
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace eng
