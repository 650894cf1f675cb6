#pragma once
#include <map>
#include <string>

#include "platform/Device.h"

namespace plat {

// The desktop as a device: the real window size, the machine's memory, the system browser.
// The network counts as reachable (a desktop game has no cheap honest test for it); the
// consent framework's shared preferences are an in-process map.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    int SystemMemoryMB() const override { return memoryMB_; }
    Reachability InternetReachability() const override { return Reachability::ViaWifi; }
    void SetQualityLevel(int level) override;
    int QualityLevel() const override { return quality_; }
    void SetTargetFrameRate(int fps) override { frameRate_ = fps; }
    int TargetFrameRate() const override { return frameRate_; }
    void SetScreenSleep(ScreenSleep mode) override;
    ScreenSleep GetScreenSleep() const override { return sleep_; }
    bool OpenURL(std::string_view url) override;
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::string AppVersion() const override { return "0.1.0"; }
    std::string SharedPrefString(std::string_view key, std::string_view fallback) const override;
    int SharedPrefInt(std::string_view key, int fallback) const override;

    // The window's framebuffer size, set by the app whenever it changes.
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int memoryMB_ = 0;
    int quality_ = 3;
    int frameRate_ = 60;
    ScreenSleep sleep_ = ScreenSleep::SystemSetting;
    bool quit_ = false;
    int width_ = 540;
    int height_ = 960;
    std::map<std::string, std::string, std::less<>> sharedStrings_;
    std::map<std::string, int, std::less<>> sharedInts_;
};

}  // namespace plat
