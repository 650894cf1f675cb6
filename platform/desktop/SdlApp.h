#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopEvents.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlAudioOut.h"
#include "platform/desktop/SdlInput.h"

struct SDL_Window;

namespace plat {

struct SdlAppOptions {
    std::string title = "Glazumo";
    int width = 540;  // window size in points: a portrait phone by default
    int height = 960;
    bool vsync = true;
    bool audio = true;
};

// The desktop backend in one piece: an SDL window with an OpenGL 3.3 core context, the
// renderer, input, sound and the device facts. The app drives it once a frame:
// Poll, then draw a DrawList, then Present.
class SdlApp {
public:
    SdlApp() = default;
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // False with a message naming what failed, among others a display that was asked for
    // (DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER) and cannot be reached. With none asked for,
    // the frames are drawn offscreen. Sound failing is not fatal: one line in `notes`, and
    // the game runs silent.
    bool Open(const SdlAppOptions& options, std::string& error, std::vector<std::string>& notes);

    // This frame's events, in order (cleared first). Also keeps the framebuffer size current.
    void Poll(std::vector<DesktopEvent>& out);
    void Draw(const DrawList& list);
    // Writes what was last drawn as a PNG; call after Draw and before Present.
    bool Screenshot(const std::filesystem::path& path);
    void Present();

    int PixelWidth() const { return pixelW_; }
    int PixelHeight() const { return pixelH_; }
    // Seconds on a steady clock, for frame times.
    double Seconds() const;
    DesktopDevice& Device() { return device_; }
    AudioOut& Audio() { return audio_; }
    // What the context reports (renderer, version), for the log.
    std::string GlDescription() const;
    // SDL's names of the drivers in use ("x11", "offscreen"; "alsa", "dummy"; empty: no sound).
    const std::string& VideoDriver() const { return videoDriver_; }
    const std::string& AudioDriver() const { return audioDriver_; }
    // Nothing is shown on a screen: the frames are drawn offscreen.
    bool Offscreen() const { return offscreen_; }

private:
    bool StartVideo(std::string& error, std::vector<std::string>& notes);
    void OpenAudio(std::vector<std::string>& notes);
    void RefreshSizes();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool offscreen_ = false;
    std::string videoDriver_, audioDriver_;
    int pixelW_ = 1, pixelH_ = 1;
    std::unique_ptr<GlRenderer> renderer_;
    SdlInput input_;
    SdlAudioOut audio_;
    DesktopDevice device_;
};

}  // namespace plat
