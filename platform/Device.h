#pragma once
#include <string>
#include <string_view>

namespace plat {

// How the device reaches the internet; anything but NotReachable counts as online.
enum class Reachability { NotReachable, ViaCarrier, ViaWifi };

// Whether the screen may dim and sleep while the game runs.
enum class ScreenSleep { Never, SystemSetting };

// Facts about the device and the app, and the few device settings the game changes.
class Device {
public:
    virtual ~Device() = default;

    virtual int SystemMemoryMB() const = 0;
    virtual Reachability InternetReachability() const = 0;

    // Graphics quality preset, 0 (lowest) to 3; out-of-range values are clamped.
    virtual void SetQualityLevel(int level) = 0;
    virtual int QualityLevel() const = 0;
    // Frames per second the game asks for (30 or 60).
    virtual void SetTargetFrameRate(int fps) = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void SetScreenSleep(ScreenSleep mode) = 0;
    virtual ScreenSleep GetScreenSleep() const = 0;

    // Opens a web address in the system browser; false when nothing could open it.
    virtual bool OpenURL(std::string_view url) = 0;
    // Asks the app to close at the end of the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual std::string AppVersion() const = 0;

    // The app's default shared preferences, which the consent framework writes; separate
    // from the game's own preference store.
    virtual std::string SharedPrefString(std::string_view key, std::string_view fallback) const = 0;
    virtual int SharedPrefInt(std::string_view key, int fallback) const = 0;
};

}  // namespace plat
