#include "platform/desktop/SdlApp.h"

#include <SDL2/SDL.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/GlFunctions.h"
#include "platform/desktop/PngWriter.h"
#include "platform/desktop/VideoPlan.h"

namespace plat {

SdlApp::~SdlApp() {
    audio_.Close();
    renderer_.reset();  // its GL objects go while the context is still current
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

namespace {

SDL_Window* MakeWindow(const SdlAppOptions& o, bool multisample) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
    return SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The ALSA library prints each step of a failed open to stderr (eight lines for a machine
// without a sound card) before SDL reports the failure, which we say in one line. Its error
// printer is turned off in the copy of the library SDL loaded; a library that is not loaded,
// or lacks the call, is left alone.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
    dlclose(alsa);
}

// A sound server's socket, or an ALSA playback device.
bool SoundMayBeHere() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        if (fs::exists(fs::path(run) / "pulse" / "native", ec) || fs::exists(fs::path(run) / "pipewire-0", ec))
            return true;
    }
    if (fs::exists("/run/pulse/native", ec)) return true;
    for (const fs::directory_entry& e : fs::directory_iterator("/dev/snd", ec))
        if (e.path().filename().string().starts_with("pcm")) return true;
    return false;
}

}  // namespace

// Starts SDL's video on the first driver of the plan that starts. When the user asked for a
// display that cannot be reached, that is an error: running on, unseen, would look like a hang.
bool SdlApp::StartVideo(std::string& error, std::vector<std::string>& notes) {
    const VideoPlan plan = PlanVideo(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"),
                                     std::getenv("WAYLAND_DISPLAY"));
    std::string failures;
    for (const std::string& driver : plan.drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            videoDriver_ = SDL_GetCurrentVideoDriver();
            offscreen_ = plan.offscreen || videoDriver_ == "offscreen" || videoDriver_ == "dummy";
            if (plan.asked.empty())
                notes.push_back("no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game draws "
                                "offscreen and shows nothing: stop it with --frames N (and keep the last frame "
                                "with --screenshot FILE.png) or Ctrl+C");
            return true;
        }
        if (!failures.empty()) failures += "; ";
        failures += driver + ": " + SDL_GetError();
    }
    if (plan.asked.empty()) {
        error = "SDL could not start its offscreen video (" + failures +
                "); it needs EGL and Mesa's OpenGL (scripts/bootstrap installs them)";
    } else if (plan.asked.starts_with("SDL_VIDEODRIVER=")) {
        error = "SDL's video driver named by " + plan.asked + " did not start (" + failures +
                "); unset SDL_VIDEODRIVER to let the game choose";
    } else {
        error = "cannot open a window where " + plan.asked + " points (" + failures +
                "); start that display or correct the variable, or unset it to draw offscreen";
    }
    return false;
}

bool SdlApp::Open(const SdlAppOptions& o, std::string& error, std::vector<std::string>& notes) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (!StartVideo(error, notes)) return false;
    window_ = MakeWindow(o, true);
    if (!window_) window_ = MakeWindow(o, false);  // some drivers refuse multisampling
    if (!window_) {
        error = "no window with an OpenGL 3.3 core context on SDL's " + videoDriver_ + " video driver: " +
                SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError() +
                " (the driver needs OpenGL 3.3; Mesa's llvmpipe has it)";
        return false;
    }
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    const char* missing = nullptr;
    if (!gl::LoadFunctions(&missing)) {
        error = std::string("the OpenGL driver lacks ") + missing;
        return false;
    }
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->Init(error)) return false;
    RefreshSizes();
    // Every pipeline the frames use is built now, while the scene is still being made, rather
    // than in the middle of the first frame.
    renderer_->Warm(pixelW_, pixelH_);

    if (o.audio) OpenAudio(notes);
    return true;
}

// Sound through the first driver SDL picks; when no device opens, through SDL's dummy driver,
// which takes the mixed sound at the real rate and drops it, so the game runs the same way.
// A machine with neither a sound card nor a sound server goes to the dummy driver at once:
// giving up on a real driver costs a tenth of a second (SDL stops its device watcher).
void SdlApp::OpenAudio(std::vector<std::string>& notes) {
    std::string why;
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    if ((asked && *asked) || SoundMayBeHere()) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            audioDriver_ = SDL_GetCurrentAudioDriver();
            if (audioDriver_ == "alsa") QuietAlsa();
            if (audio_.Open(why)) return;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            why = SDL_GetError();
        }
    } else {
        why = "no sound card in /dev/snd and no sound server";
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string dummyWhy;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && audio_.Open(dummyWhy)) {
        audioDriver_ = SDL_GetCurrentAudioDriver();
        notes.push_back("no sound device (" + why + "); the game runs silent");
        return;
    }
    audioDriver_.clear();
    notes.push_back("no sound device (" + why + "), and SDL's dummy sound driver did not start either (" + dummyWhy +
                    "); the game runs silent");
}

void SdlApp::RefreshSizes() {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pixelW_, &pixelH_);
    input_.SetSizes(w, h, pixelW_, pixelH_);
    device_.SetScreenSize(pixelW_, pixelH_);
}

void SdlApp::Poll(std::vector<DesktopEvent>& out) {
    out.clear();
    input_.Poll(out);
    for (const DesktopEvent& e : out)
        if (e.type == DesktopEvent::Type::Resized) RefreshSizes();
}

void SdlApp::Draw(const DrawList& list) { renderer_->Draw(list, pixelW_, pixelH_); }

bool SdlApp::Screenshot(const std::filesystem::path& path) {
    std::vector<std::uint8_t> rgba;
    renderer_->ReadPixels(pixelW_, pixelH_, rgba);
    return WritePng(path, pixelW_, pixelH_, rgba);
}

void SdlApp::Present() { SDL_GL_SwapWindow(window_); }

double SdlApp::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string SdlApp::GlDescription() const {
    auto s = [](GLenum what) {
        const auto* p = reinterpret_cast<const char*>(glGetString(what));
        return std::string(p ? p : "?");
    };
    return s(GL_RENDERER) + ", OpenGL " + s(GL_VERSION);
}

}  // namespace plat
