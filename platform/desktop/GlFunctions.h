/*
 * Keeps one list of function types and names from which the pointer declarations, their
 * definitions and the loading code are all generated, so the three cannot drift apart. Callers
 * write gl::BindBuffer for a loaded pointer and plain glClear for a function linked directly. The
 * pointers start out null, so LoadFunctions has to succeed before one of them is called.
 */
#pragma once
// OpenGL 3.3 core entry points beyond GL 1.1, looked up through SDL once a context exists.
// The GL 1.1 functions come straight from the system's GL library.
#include <SDL2/SDL_opengl.h>

// Each row gives a pointer type and the function's name without its gl prefix. The loader puts the
// prefix back, so BindBuffer is looked up as glBindBuffer. A new row is enough to declare, define
// and load a function.
#define GLZ_GL_FUNCTIONS(X)                                        \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                         \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                             \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                   \
    X(PFNGLBUFFERDATAPROC, BufferData)                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                       \
    X(PFNGLCREATESHADERPROC, CreateShader)                         \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                       \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                       \
    X(PFNGLDELETESHADERPROC, DeleteShader)                         \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)             \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)   \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                             \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)               \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)             \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                           \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                         \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                               \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                               \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                               \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                               \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                 \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                             \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)

namespace plat::gl {

// The row for UseProgram becomes extern PFNGLUSEPROGRAMPROC UseProgram here; the storage itself is
// in the one source file that expands the same list without extern.
#define GLZ_DECLARE(type, name) extern type name;
GLZ_GL_FUNCTIONS(GLZ_DECLARE)
#undef GLZ_DECLARE

// Looks every entry point up; false (naming the first missing one) when the context lacks one.
bool LoadFunctions(const char** missing);

}  // namespace plat::gl
