/*
 * Defines one null pointer for each row of the header's list and fills them in list order through
 * SDL, stopping at the first name not found, so the pointers after it are left unfilled.
 */
#include "platform/desktop/GlFunctions.h"

#include <SDL2/SDL.h>

namespace plat::gl {

#define GLZ_DEFINE(type, name) type name = nullptr;
GLZ_GL_FUNCTIONS(GLZ_DEFINE)
#undef GLZ_DEFINE

bool LoadFunctions(const char** missing) {
#define GLZ_LOAD(type, name)                                               \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));     \
    if (!name) {                                                           \
        if (missing) *missing = "gl" #name;                                \
        return false;                                                      \
    }
    GLZ_GL_FUNCTIONS(GLZ_LOAD)
#undef GLZ_LOAD
    return true;
}

}  // namespace plat::gl
