#pragma once
#include <string>

#include "platform/desktop/GlFunctions.h"

namespace plat {

// The two programs of the renderer: lit flat-shaded shapes, and unlit coloured triangles that
// take their alpha from a one-channel texture: coverage for particles, ribbons and UI quads, a
// distance field for text.
extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;
extern const char* const kUnlitVertexShader;
extern const char* const kUnlitFragmentShader;

// Compiles and links a program; 0 and the driver's message on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace plat
