#pragma once
#include <vector>

#include "engine/components/Material.h"
#include "engine/math/Color.h"

// The run's colours and materials. Every call returns the same shared materials, so a test
// (or the renderer) can compare a renderer's material with the palette's by identity.
namespace content {

// Scoop flavours, in donutMaterials order. A juice gate names one of these; its popsicle
// layer sits six places further on.
enum Flavour : int { Strawberry = 0, Chocolate = 1, Vanilla = 2, Mint = 3, Blueberry = 4, Mango = 5 };
inline constexpr int kFlavourCount = 6;
inline constexpr int kPopsicleLayerOffset = 6;

// Twelve materials: the six scoops at 0-5 and their popsicle layers at 6-11. Vanilla (2) is
// also the layer of a popsicle with no scoops; 1-4 dress a better part.
const std::vector<eng::MaterialRef>& DonutMaterials();

// Hand looks, indexed by the hand index (the saved "Hand", default 5): skin, back of the hand
// and its trail, one entry per hand.
const std::vector<eng::MaterialRef>& HandMaterials();
const std::vector<eng::MaterialRef>& HandBackMaterials();
const std::vector<eng::MaterialRef>& HandTrailMaterials();

// Colours of the finish blocks.
const std::vector<eng::MaterialRef>& BlockColors();

// Surfaces of the track and its items.
struct Surfaces {
    eng::MaterialRef floor, cone, donut, donutGlaze, cream, chocoCream, sprinkles, roll, biskut,
        cherry, stick, box, juiceGate, toppingGate, freezeGate, fanGate, packGate, obstacle, cube,
        drop, magnet, cash, finish, endLine, unicorn, rod, button, face, mouth, spoon;
    // Scenery and markings: the track's bands and rails, the ground around it, warning
    // stripes, the bills' darker band and gold, the finish line's light squares, gate arches.
    eng::MaterialRef floorBand, rail, ground, stripe, hazard, cashBand, gold, endLineLight, arch,
        magnetTip, freezeArch, fanArch, packArch;
};
const Surfaces& Surface();

// A juice gate's see-through panel and its solid arch, in the flavour's colour.
eng::MaterialRef JuiceGatePanel(int flavour);
eng::MaterialRef JuiceGateArch(int flavour);

// The screen's colours: dark text that reads on the pastel track and panels, the white of
// the panels, the cash gold and the progress bar's pink and its darker track.
namespace ui {
inline constexpr eng::Color kInk{0.24f, 0.13f, 0.30f, 1};
inline constexpr eng::Color kPanel{1, 1, 1, 0.94f};
inline constexpr eng::Color kSolidPanel{1, 1, 1, 1};
inline constexpr eng::Color kShade{0.24f, 0.13f, 0.30f, 0.82f};
inline constexpr eng::Color kGold{1.0f, 0.84f, 0.25f, 1};
inline constexpr eng::Color kBar{1.0f, 0.42f, 0.62f, 1};
inline constexpr eng::Color kBarTrack{0.24f, 0.13f, 0.30f, 0.35f};
}  // namespace ui

}  // namespace content
