#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Font.h"

namespace plat::text {

// The built-in pixel font (printable ASCII, 5 x 9 pixels), turned into the same distance
// field as a TrueType face, so the renderer draws both one way. Its bold is a lowered edge.
Font BuiltInFont();

// A font from TrueType files: the regular face, and the bold one when `bold` holds a file
// (else bold is the regular face drawn with a lowered edge). Each file is checked before the
// rasteriser reads it; false with the reason (and `out` untouched) when either is unusable.
bool BuildFont(const std::vector<std::uint8_t>& regular, const std::vector<std::uint8_t>* bold, Font& out,
               std::string& error);

}  // namespace plat::text
