/*
 * Stands in for a real device with plain fields, and sends its log lines through Say, which drops
 * them when no logger is set. The constructor takes the memory size from the machine, or a fixed
 * figure when that gives nothing.
 */
#include "platform/headless/HeadlessDevice.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace plat {

namespace {
constexpr int kFallbackMemoryMB = 4096;  // a mid-range phone, when the machine will not say
}

HeadlessDevice::HeadlessDevice()
    : memoryMB_(ReadMachineMemoryMB()), logger_([](std::string_view line) { std::clog << line << '\n'; }) {
    if (memoryMB_ <= 0) memoryMB_ = kFallbackMemoryMB;
}

int HeadlessDevice::ReadMachineMemoryMB() {
    // "MemTotal:       16314304 kB"
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        std::istringstream fields(line.substr(9));
        long long kb = 0;
        fields >> kb;
        // The kB figure is cut to whole megabytes: 16314304 / 1024 gives 15931.
        return static_cast<int>(kb / 1024);
    }
    // Reached when the file cannot be opened or has no such line; the constructor then uses its
    // fallback.
    return 0;
}

void HeadlessDevice::SetQualityLevel(int level) { quality_ = std::clamp(level, 0, 3); }

bool HeadlessDevice::OpenURL(std::string_view url) {
    Say("[device] open " + std::string(url));
    opened_.emplace_back(url);
    return true;
}

void HeadlessDevice::Quit() {
    // Repeated calls log once, as the flag is not cleared here.
    if (!quit_) Say("[device] quit requested");
    quit_ = true;
}

std::string HeadlessDevice::SharedPrefString(std::string_view key, std::string_view fallback) const {
    auto it = sharedStrings_.find(key);
    return it != sharedStrings_.end() ? it->second : std::string(fallback);
}

int HeadlessDevice::SharedPrefInt(std::string_view key, int fallback) const {
    // Numbers and texts live in separate maps, so a key stored as text still gives the fallback
    // here.
    auto it = sharedInts_.find(key);
    return it != sharedInts_.end() ? it->second : fallback;
}

void HeadlessDevice::Say(std::string_view line) const {
    if (logger_) logger_(line);
}

}  // namespace plat
