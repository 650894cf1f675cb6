// Fixture for cmake/TestCheckLayers.cmake: each forbidden include is reported with its line.
#include <vector>
#include <SDL2/SDL.h>
#include "SDL_opengl.h"
#include "engine/core/Log.h"
// A comment with [brackets]; and semicolons; which CMake lists must not trip over
// #include <unistd.h> commented out is no include, and must not shift the line numbers
#include <sqlite3.h>
  #  include <GL/gl.h>
#include <filesystem>
#include "engine/render/GLState.h"

#include <unistd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>
