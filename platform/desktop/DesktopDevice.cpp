/*
 * Hands memory size, screen blanking and opening links to SDL, keeps the chosen levels and modes
 * in members, and answers shared preference lookups from two maps, with the caller's fallback for
 * a missing key.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

namespace plat {

DesktopDevice::DesktopDevice() : memoryMB_(SDL_GetSystemRAM()) {}

void DesktopDevice::SetQualityLevel(int level) { quality_ = std::clamp(level, 0, 3); }

void DesktopDevice::SetScreenSleep(ScreenSleep mode) {
    sleep_ = mode;
    if (mode == ScreenSleep::Never) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

bool DesktopDevice::OpenURL(std::string_view url) {
    // SDL wants a zero-terminated string, which a string_view does not promise, so the text is
    // copied first.
    std::string u(url);
    return SDL_OpenURL(u.c_str()) == 0;
}

std::string DesktopDevice::SharedPrefString(std::string_view key, std::string_view fallback) const {
    auto it = sharedStrings_.find(key);
    return it != sharedStrings_.end() ? it->second : std::string(fallback);
}

int DesktopDevice::SharedPrefInt(std::string_view key, int fallback) const {
    auto it = sharedInts_.find(key);
    return it != sharedInts_.end() ? it->second : fallback;
}

}  // namespace plat
