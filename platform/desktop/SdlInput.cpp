/*
 * Drains SDL's event queue and passes on the events the game knows, dropping the rest. Translate
 * maps each one by itself, using the scale and height last given to SetSizes, so those must follow
 * the window's size for pointer positions to be right. Positions come out in framebuffer pixels
 * with y growing upwards, while SDL's grows downwards.
 */
#include "platform/desktop/SdlInput.h"

#include <SDL2/SDL.h>

namespace plat {

namespace {

DesktopKey KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return DesktopKey::Escape;
        case SDLK_SPACE: return DesktopKey::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return DesktopKey::Enter;
        case SDLK_LEFT: return DesktopKey::Left;
        case SDLK_RIGHT: return DesktopKey::Right;
        case SDLK_UP: return DesktopKey::Up;
        case SDLK_DOWN: return DesktopKey::Down;
        case SDLK_a: return DesktopKey::A;
        case SDLK_d: return DesktopKey::D;
        case SDLK_w: return DesktopKey::W;
        case SDLK_s: return DesktopKey::S;
        case SDLK_r: return DesktopKey::R;
        case SDLK_p: return DesktopKey::P;
        case SDLK_m: return DesktopKey::M;
        // Count stands for a key the game does not use; Translate drops it.
        default: return DesktopKey::Count;
    }
}

int ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void SdlInput::SetSizes(int windowW, int windowH, int pixelW, int pixelH) {
    // A 540 point window on a 1080 pixel framebuffer gives 2. A window without width or height
    // keeps 1 instead of dividing by zero.
    sx_ = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
    sy_ = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
    pixelH_ = pixelH;
}

void SdlInput::Poll(std::vector<DesktopEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
}

void SdlInput::Translate(const SDL_Event& e, std::vector<DesktopEvent>& out) const {
    using T = DesktopEvent::Type;
    // Moves leave `button` at 0, the same value as the left button, so it means something only for
    // presses and releases.
    auto at = [&](T type, int x, int y, int button = 0) {
        DesktopEvent d;
        d.type = type;
        d.button = button;
        // The half aims at the middle of the point: with a scale of 2, x = 10 becomes 21. In a
        // framebuffer 1920 high, y = 0 becomes 1919, near the top.
        d.x = (static_cast<float>(x) + 0.5f) * sx_;
        d.y = static_cast<float>(pixelH_) - (static_cast<float>(y) + 0.5f) * sy_;
        out.push_back(d);
    };
    switch (e.type) {
        case SDL_QUIT: out.push_back({T::Quit}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its key-down event; only the first press goes through.
            if (e.key.repeat) break;
            DesktopKey k = KeyOf(e.key.keysym.sym);
            if (k != DesktopKey::Count) out.push_back({e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, k});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int b = ButtonOf(e.button.button); b >= 0)
                at(e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp, e.button.x, e.button.y, b);
            break;
        case SDL_MOUSEMOTION: at(T::MouseMove, e.motion.x, e.motion.y); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({T::FocusGained}); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({T::FocusLost}); break;
                case SDL_WINDOWEVENT_MINIMIZED: out.push_back({T::Minimized}); break;
                case SDL_WINDOWEVENT_RESTORED: out.push_back({T::Restored}); break;
                // SDL sends this for every change of size, also one made by the program, unlike
                // SDL_WINDOWEVENT_RESIZED.
                case SDL_WINDOWEVENT_SIZE_CHANGED: out.push_back({T::Resized}); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace plat
