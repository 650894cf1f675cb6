#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/DrawList.h"
#include "platform/desktop/GlFunctions.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

namespace plat {

// A small forward renderer for a DrawList on an OpenGL 3.3 core context:
//  1. opaque shapes, lit by one directional light plus ambient, with depth;
//  2. see-through shapes, farthest first, without writing depth;
//  3. particles, ribbons and 3D text, blended, tested against depth;
//  4. the UI in screen pixels, on top, in list order.
// Each primitive is tessellated once (tori and capsules once per proportion) into its own
// vertex buffer; the rest is streamed through one buffer whose memory is kept between frames.
class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current context. False with a message when the shaders do not build.
    bool Init(std::string& error);
    void Draw(const DrawList& list, int framebufferWidth, int framebufferHeight);
    // Draws one item of every kind and clears it away, so the driver builds each pipeline
    // (shader variants, tessellated primitives) before the first real frame needs it.
    void Warm(int framebufferWidth, int framebufferHeight);
    // The framebuffer just drawn, as RGBA rows from the top.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const;

    struct UnlitVertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
        float edge;  // 0: the texture is coverage; above 0: a distance field cut at this value
    };

private:
    struct Shape {
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };
    using ShapeKey = std::tuple<int, int, int>;

    const Shape& ShapeFor(const MeshDraw& d);
    void DrawMeshes(const DrawList& list, const DrawMatrix& viewProj);
    void DrawMesh(const MeshDraw& d);
    void DrawEffects(const DrawList& list, const DrawMatrix& viewProj);
    void DrawUi(const DrawList& list, int width, int height);
    void AddStrips(const DrawList& list);
    void AddBillboards(const DrawList& list);
    void AddWorldTexts(const DrawList& list);
    void AddUiQuad(const UiItem& q);
    void AddUiText(const DrawList& list, const UiItem& t);
    struct TextStyle {
        bool bold;
        DrawColor color, outlineColor;
        float outlineWidth;
    };
    void AddGlyphs(const DrawMatrix* world, const TextStyle& style);
    void FlushUnlit(GLuint texture, const DrawMatrix& matrix);
    void BuildTextures();

    GLuint lit_ = 0, unlit_ = 0;
    GLuint atlas_ = 0, disc_ = 0;
    float solidU_ = 0, solidV_ = 0;  // a fully covered spot of the atlas, for plain quads
    GLuint streamVao_ = 0, streamVbo_ = 0;
    std::map<ShapeKey, Shape> shapes_;
    std::vector<UnlitVertex> stream_;
    text::Font font_;
    std::vector<text::GlyphQuad> glyphs_;
    std::vector<std::uint32_t> order_;
    DrawVec3 cameraPos_;
    DrawQuat cameraRot_;
    struct LitUniforms {
        GLint model, viewProj, normalMatrix, color, lightDir, light, ambient, cameraPos, fogColor, fog;
    } litU_{};
    GLint unlitMatrix_ = -1, unlitMask_ = -1;
};

}  // namespace plat
