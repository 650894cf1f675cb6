// A font file (platform/text): the bytes as a TrueType face, through the checks and, when
// they pass, the rasteriser and the layout. Refusals give a reason; a face that passes bakes,
// and its glyphs lie inside the atlas.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/text/FontBuild.h"
#include "platform/text/FontCheck.h"
#include "platform/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glz::fuzz::Check;
    const std::vector<std::uint8_t> bytes(data, data + size);
    plat::text::FontFacts facts;
    std::string error;
    const bool checked = plat::text::CheckFont(bytes, facts, error);
    Check(checked || !error.empty(), "a refused font file says why");

    plat::text::Font font;
    std::string buildError;
    const bool built = plat::text::BuildFont(bytes, &bytes, font, buildError);
    Check(!built || checked, "only a checked file is rasterised");
    if (!built) return 0;
    for (const plat::text::Face* face : {&font.regular, &font.bold})
        for (const plat::text::Glyph& g : face->glyphs)
            Check(g.atlasX >= 0 && g.atlasY >= 0 && g.atlasX + g.atlasW <= font.atlas.width &&
                      g.atlasY + g.atlasH <= font.atlas.height,
                  "every glyph lies inside the atlas");
    std::vector<plat::text::GlyphQuad> quads;
    plat::text::LayoutText(font.regular, "Level 10\n$1,250 ~!", 40, {0, 0, 120, 80}, plat::TextAlign::MiddleCenter,
                           quads);
    return 0;
}
