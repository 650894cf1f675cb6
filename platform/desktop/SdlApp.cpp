#include "platform/desktop/SdlApp.h"

#include <SDL2/SDL.h>

#include "platform/desktop/GlFunctions.h"
#include "platform/desktop/PngWriter.h"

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

}  // namespace

bool SdlApp::Open(const SdlAppOptions& o, std::string& error, std::vector<std::string>& notes) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError() +
                " (is a display available? under a terminal-only machine, run through xvfb-run)";
        return false;
    }
    sdlStarted_ = true;
    window_ = MakeWindow(o, true);
    if (!window_) window_ = MakeWindow(o, false);  // some drivers refuse multisampling
    if (!window_) {
        error = std::string("no window with an OpenGL 3.3 core context: ") + SDL_GetError();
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

    if (o.audio) {
        std::string why;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) notes.push_back(std::string("no sound: ") + SDL_GetError());
        else if (!audio_.Open(why)) notes.push_back("no sound device: " + why);
    }
    return true;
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
