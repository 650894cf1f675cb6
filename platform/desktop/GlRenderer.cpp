/*
 * Turns one DrawList into a frame in a fixed order, shapes, then effects, then UI, with each pass
 * setting the GL state it depends on. Init must succeed on a current context before Draw is
 * called; it makes both shader programs, the streaming buffer and the textures. Shapes are drawn
 * by the lit program from cached static buffers, while the rest is gathered as triangles in
 * stream_ and sent by FlushUnlit. ReadPixels is for after Draw, while the picture is still in the
 * framebuffer.
 */
#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/desktop/GlMath.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/ShapeMesh.h"

namespace plat {

using namespace glmath;

GlRenderer::~GlRenderer() {
    if (!lit_) return;  // never initialised: no context to release anything in
    for (auto& [key, s] : shapes_) {
        gl::DeleteBuffers(1, &s.vbo);
        gl::DeleteVertexArrays(1, &s.vao);
    }
    // If Init stopped at the second program, the names from here on are still 0 apart from lit_,
    // and GL ignores a request to delete 0.
    gl::DeleteBuffers(1, &streamVbo_);
    gl::DeleteVertexArrays(1, &streamVao_);
    glDeleteTextures(1, &atlas_);
    glDeleteTextures(1, &disc_);
    gl::DeleteProgram(lit_);
    gl::DeleteProgram(unlit_);
}

bool GlRenderer::Init(std::string& error) {
    lit_ = BuildProgram(kLitVertexShader, kLitFragmentShader, error);
    if (!lit_) return false;
    unlit_ = BuildProgram(kUnlitVertexShader, kUnlitFragmentShader, error);
    if (!unlit_) return false;
    auto u = [&](const char* name) { return gl::GetUniformLocation(lit_, name); };
    // The values go in by position, so their order has to match the fields of LitUniforms. A
    // uniform the shader does not use gives -1, and GL ignores uploads to that location.
    litU_ = {u("uModel"), u("uViewProj"), u("uNormalMatrix"), u("uColor"), u("uLightDir"),
             u("uLight"), u("uAmbient"), u("uCameraPos"), u("uFogColor"), u("uFog")};
    unlitMatrix_ = gl::GetUniformLocation(unlit_, "uMatrix");
    unlitMask_ = gl::GetUniformLocation(unlit_, "uMask");

    gl::GenVertexArrays(1, &streamVao_);
    gl::GenBuffers(1, &streamVbo_);
    gl::BindVertexArray(streamVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UnlitVertex));
    // The vertex array records these pointers together with the buffer bound now, so FlushUnlit
    // can refill the buffer and bind the array without describing the layout again.
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UnlitVertex, x)));
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UnlitVertex, u)));
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UnlitVertex, r)));
    gl::VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UnlitVertex, edge)));
    for (GLuint i = 0; i < 4; ++i) gl::EnableVertexAttribArray(i);
    gl::BindVertexArray(0);
    BuildTextures();
    return true;
}

// Returns the cached buffers for a shape, building and uploading them at first use. The reference
// stays good as more shapes are added, because std::map does not move its entries.
const GlRenderer::Shape& GlRenderer::ShapeFor(const MeshDraw& d) {
    float ratio = ShapeRatio(d);
    int seg = std::clamp(d.segments, 6, 64);
    // Cubes and quads are filed under 0 segments, so draws that differ only in that number share
    // one buffer.
    if (d.shape == ShapeKind::Cube || d.shape == ShapeKind::Quad) seg = 0;
    // The ratio is rounded to hundredths for the key: 0.25 and 0.254 both give 25 and share one
    // mesh, built with whichever ratio came first.
    ShapeKey key{static_cast<int>(d.shape), seg, static_cast<int>(ratio * 100.0f + 0.5f)};
    auto it = shapes_.find(key);
    if (it != shapes_.end()) return it->second;

    std::vector<ShapeVertex> verts;
    BuildShape(d.shape, seg, ratio, verts);
    Shape s;
    s.count = static_cast<GLsizei>(verts.size());
    gl::GenVertexArrays(1, &s.vao);
    gl::GenBuffers(1, &s.vbo);
    gl::BindVertexArray(s.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, s.vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(ShapeVertex)), verts.data(),
                   GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(ShapeVertex));
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapeVertex, px)));
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapeVertex, nx)));
    gl::EnableVertexAttribArray(0);
    gl::EnableVertexAttribArray(1);
    gl::BindVertexArray(0);
    return shapes_.emplace(key, s).first->second;
}

void GlRenderer::Draw(const DrawList& list, int width, int height) {
    // A size of 0 would divide by zero in the aspect ratio and in the UI projection.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Later passes read the camera from these members: the position for the depth sort and the
    // ribbons, the rotation for particles and ribbons.
    cameraPos_ = list.camera.position;
    cameraRot_ = list.camera.rotation;
    glViewport(0, 0, width, height);
    const DrawColor& sky = list.lighting.clear;
    glClearColor(sky.r, sky.g, sky.b, 1);
    // glClear obeys the depth mask, so with writing off the old depth values would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    float aspect = static_cast<float>(width) / static_cast<float>(height);
    DrawMatrix viewProj = Multiply(
        Perspective(list.camera.fieldOfView, aspect, list.camera.nearClip, list.camera.farClip), View(list.camera));
    DrawMeshes(list, viewProj);
    DrawEffects(list, viewProj);
    DrawUi(list, width, height);
}

// Relies on DrawMeshes having bound the lit program and set its per-frame uniforms; only the
// values that differ between shapes are set here.
void GlRenderer::DrawMesh(const MeshDraw& d) {
    const Shape& s = ShapeFor(d);
    // The scale stands on the right, so it acts on the mesh before the world matrix does. The
    // normals are worked out from the product, so an uneven scale is allowed for too.
    DrawMatrix model = Multiply(d.world, Scale(ShapeScale(d)));
    float normal[9];
    NormalMatrix(model, normal);
    gl::UniformMatrix4fv(litU_.model, 1, GL_FALSE, model.m);
    gl::UniformMatrix3fv(litU_.normalMatrix, 1, GL_FALSE, normal);
    gl::Uniform4f(litU_.color, d.color.r, d.color.g, d.color.b, d.color.a);
    gl::BindVertexArray(s.vao);
    glDrawArrays(GL_TRIANGLES, 0, s.count);
}

void GlRenderer::DrawMeshes(const DrawList& list, const DrawMatrix& viewProj) {
    const DrawLighting& l = list.lighting;
    DrawVec3 dir = Normalized(l.direction);
    // Uniform calls write to the program in use, so it has to be bound before the values below are
    // sent.
    gl::UseProgram(lit_);
    gl::UniformMatrix4fv(litU_.viewProj, 1, GL_FALSE, viewProj.m);
    gl::Uniform3f(litU_.lightDir, dir.x, dir.y, dir.z);
    gl::Uniform3f(litU_.light, l.light.r, l.light.g, l.light.b);
    gl::Uniform3f(litU_.ambient, l.ambient.r, l.ambient.g, l.ambient.b);
    gl::Uniform3f(litU_.cameraPos, cameraPos_.x, cameraPos_.y, cameraPos_.z);
    gl::Uniform3f(litU_.fogColor, l.clear.r, l.clear.g, l.clear.b);
    gl::Uniform2f(litU_.fog, l.fogStart, l.fogEnd);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both sides of a triangle are drawn, so a flat quad shows from behind and a mirroring world
    // matrix, which reverses the winding, does not make a shape vanish.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    order_.clear();
    for (std::uint32_t i = 0; i < list.meshes.size(); ++i) {
        const MeshDraw& d = list.meshes[i];
        // An alpha of 1 is drawn at once, 0.5 waits in order_ for the sorted pass, and 0 or less
        // is dropped.
        if (d.color.a >= 0.999f) DrawMesh(d);
        else if (d.color.a > 0) order_.push_back(i);
    }

    // See-through shapes last, farthest first, so they blend over what lies behind them.
    auto distance = [&](std::uint32_t i) {
        // The matrix's translation stands for the whole shape. Squared distances sort the same way
        // as real ones, so no square root is needed.
        const float* m = list.meshes[i].world.m;
        DrawVec3 d = Sub({m[12], m[13], m[14]}, cameraPos_);
        return Dot(d, d);
    };
    std::sort(order_.begin(), order_.end(), [&](auto a, auto b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Opaque shapes still hide these through the depth test, but they leave no depth of their own,
    // so one see-through shape cannot cut out another drawn after it.
    glDepthMask(GL_FALSE);
    for (std::uint32_t i : order_) DrawMesh(list.meshes[i]);
    glDepthMask(GL_TRUE);
    gl::BindVertexArray(0);
}

// Draws the gathered triangles with one texture and one matrix, then empties the stream. Vertices
// that need another texture or matrix must therefore wait until after the flush.
void GlRenderer::FlushUnlit(GLuint texture, const DrawMatrix& matrix) {
    if (stream_.empty()) return;
    gl::UseProgram(unlit_);
    gl::UniformMatrix4fv(unlitMatrix_, 1, GL_FALSE, matrix.m);
    // A sampler uniform takes the number of a texture unit, so 0 goes with GL_TEXTURE0 below.
    gl::Uniform1i(unlitMask_, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    gl::BindVertexArray(streamVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Giving the buffer a whole new store lets an earlier draw in the same frame finish with the
    // old data instead of making this upload wait for it.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_.size() * sizeof(UnlitVertex)), stream_.data(),
                   GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(stream_.size()));
    gl::BindVertexArray(0);
    stream_.clear();
}

void GlRenderer::DrawEffects(const DrawList& list, const DrawMatrix& viewProj) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Text on a world-space panel lies in the panel's own plane; pulling these a hair towards
    // the camera keeps them in front of it instead of fighting it for depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values bring the depth nearer: the first scales with the polygon's slope, the
    // second adds a few of the smallest depth steps.
    glPolygonOffset(-1.0f, -4.0f);
    AddBillboards(list);
    // Particles use the disc texture, so they are flushed before ribbons and text, which share the
    // atlas. As no depth is written, ribbons and text also blend over the particles.
    FlushUnlit(disc_, viewProj);
    AddStrips(list);
    AddWorldTexts(list);
    FlushUnlit(atlas_, viewProj);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

void GlRenderer::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    rgba.resize(flipped.size());
    // GL's rows start at the bottom; pictures start at the top.
    for (int y = 0; y < height; ++y)
        std::copy_n(flipped.data() + row * static_cast<std::size_t>(height - 1 - y), row,
                    rgba.data() + row * static_cast<std::size_t>(y));
    // Blending changes the framebuffer's alpha as well as its colour, so alpha is set to full or
    // the saved picture could be see-through in places.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

}  // namespace plat
