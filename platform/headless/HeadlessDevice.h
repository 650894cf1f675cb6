#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace plat {

// A device with settable facts, for tests, the simulator and as the default. Memory is read
// from the machine once; the network is reachable unless a test says otherwise; opening a
// web address logs it, remembers it and succeeds.
class HeadlessDevice : public Device {
public:
    using Logger = std::function<void(std::string_view)>;

    HeadlessDevice();

    int SystemMemoryMB() const override { return memoryMB_; }
    Reachability InternetReachability() const override { return reachability_; }
    void SetQualityLevel(int level) override;
    int QualityLevel() const override { return quality_; }
    void SetTargetFrameRate(int fps) override { frameRate_ = fps; }
    int TargetFrameRate() const override { return frameRate_; }
    void SetScreenSleep(ScreenSleep mode) override { sleep_ = mode; }
    ScreenSleep GetScreenSleep() const override { return sleep_; }
    bool OpenURL(std::string_view url) override;
    void Quit() override;
    bool QuitRequested() const override { return quit_; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::string AppVersion() const override { return version_; }
    std::string SharedPrefString(std::string_view key, std::string_view fallback) const override;
    int SharedPrefInt(std::string_view key, int fallback) const override;

    // --- Settings for tests and the simulator ---------------------------------------------
    void SetSystemMemoryMB(int mb) { memoryMB_ = mb; }
    void SetReachability(Reachability r) { reachability_ = r; }
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetAppVersion(std::string version) { version_ = std::move(version); }
    void SetSharedPref(std::string key, std::string value) { sharedStrings_[std::move(key)] = std::move(value); }
    void SetSharedPref(std::string key, int value) { sharedInts_[std::move(key)] = value; }
    const std::vector<std::string>& OpenedURLs() const { return opened_; }
    // Where the log lines go (standard error by default; empty to silence).
    void SetLogger(Logger logger) { logger_ = std::move(logger); }

    // Total memory of this machine in megabytes, or 0 when it cannot be read.
    static int ReadMachineMemoryMB();

private:
    void Say(std::string_view line) const;

    int memoryMB_;
    Reachability reachability_ = Reachability::ViaWifi;
    int quality_ = 3;
    int frameRate_ = 60;
    ScreenSleep sleep_ = ScreenSleep::SystemSetting;
    bool quit_ = false;
    int width_ = 1080;
    int height_ = 1920;
    std::string version_ = "0.1.0";
    std::map<std::string, std::string, std::less<>> sharedStrings_;
    std::map<std::string, int, std::less<>> sharedInts_;
    std::vector<std::string> opened_;
    Logger logger_;
};

}  // namespace plat
