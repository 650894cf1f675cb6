#pragma once
// A top view of a level as a picture: the floor folded into columns of 100 m (the run goes up
// each column, columns left to right), every element drawn by kind in its own colour, and a
// legend of the kinds the level uses. Elements of the truck road are drawn hollow, since they
// show only once the truck is claimed. A path, when given, is drawn as a dark line (the bot's
// run, once a game metre).
#include <cstdint>
#include <string>
#include <vector>

#include "content/levels/LevelTemplate.h"

namespace glz {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom, three bytes a pixel

    Picture(int w, int h, Rgb background);
    void Fill(int x0, int y0, int x1, int y1, Rgb c);     // [x0, x1) x [y0, y1), clipped
    void Outline(int x0, int y0, int x1, int y1, Rgb c);
    void Text(int x, int y, const std::string& text, Rgb c, int scale = 1);
    Rgb At(int x, int y) const;
};

Rgb KindColour(content::levels::Kind kind);
Picture DrawTopView(const content::levels::LevelTemplate& level,
                    const std::vector<content::levels::Point>& path = {});

// False when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture);

}  // namespace glz
