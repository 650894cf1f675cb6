#pragma once
#include <string>
#include <vector>

#include "platform/text/Font.h"

namespace plat::text {

// A regular face and, when it has one, its bold face.
struct FontFiles {
    std::string regular, bold;
    bool named = false;  // chosen by the player's setting: a missing file is worth a word
};

// Where the game's face is looked for, in order: the file a GLAZUMO_FONT setting names (its
// bold is the same name with "Regular" turned into "Bold", when such a file exists), then
// Comfortaa where Debian's fonts-comfortaa and a user's own font folder put it.
std::vector<FontFiles> FontCandidates(const char* setting, const char* home);

// The first candidate whose files exist and pass the checks. A candidate that exists but
// cannot be used is named in `note` with the reason; when none is usable the font is the
// built-in pixel font and `note` says so, in one line. `note` stays empty when all is well.
Font LoadFont(const std::vector<FontFiles>& candidates, std::string& note);

}  // namespace plat::text
