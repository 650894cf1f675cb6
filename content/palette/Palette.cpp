/*
 * Builds the palette's materials from colour tables and keeps them for the life of the program.
 * Each accessor fills a function-local static on its first call and later hands back what that
 * call made, so nothing is built before it is asked for. The flavour table feeds the donut list
 * and both gate lists, where positions 0 to 5 mean the same flavour. The hand table feeds the
 * skin, back and trail lists, so one hand index fits all three.
 */
#include "content/palette/Palette.h"

#include <string>

namespace content {
namespace {

eng::MaterialRef Mat(std::string name, eng::Color c) { return eng::Material::Make(std::move(name), c); }

// A popsicle layer is its scoop's colour, a little deeper, as frozen juice looks.
eng::Color Deeper(eng::Color c) { return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a}; }

struct FlavourColour {
    const char* name;
    eng::Color color;
};
// The order has to match the Flavour enum, since a flavour's number is used as an index into the
// lists built from this table.
constexpr FlavourColour kFlavours[kFlavourCount] = {
    {"Strawberry", {0.96f, 0.47f, 0.60f}}, {"Chocolate", {0.45f, 0.27f, 0.16f}},
    {"Vanilla", {0.98f, 0.93f, 0.76f}},    {"Mint", {0.62f, 0.91f, 0.75f}},
    {"Blueberry", {0.45f, 0.52f, 0.92f}},  {"Mango", {1.00f, 0.72f, 0.25f}},
};

// Two passes, not one, keep the scoops together at 0 to 5 and the layers at 6 to 11, which
// kPopsicleLayerOffset depends on. Mint is 3, so its layer is 3 + 6 = 9, with red 0.62 * 0.8 =
// 0.496.
std::vector<eng::MaterialRef> MakeDonutMaterials() {
    std::vector<eng::MaterialRef> out;
    for (const FlavourColour& f : kFlavours) out.push_back(Mat(std::string("Scoop") + f.name, f.color));
    for (const FlavourColour& f : kFlavours) out.push_back(Mat(std::string("Layer") + f.name, Deeper(f.color)));
    return out;
}

// Seven hands: the default index 5 is the plain glove the game starts with.
constexpr eng::Color kHands[] = {{0.96f, 0.80f, 0.69f}, {0.55f, 0.38f, 0.26f}, {0.35f, 0.75f, 0.40f},
                                 {0.40f, 0.60f, 0.95f}, {0.85f, 0.35f, 0.80f}, {1.00f, 1.00f, 1.00f},
                                 {0.95f, 0.80f, 0.20f}};

std::vector<eng::MaterialRef> MakeHands(const char* prefix, float shade, float alpha = 1) {
    std::vector<eng::MaterialRef> out;
    int i = 0;
    for (eng::Color c : kHands)
        out.push_back(Mat(prefix + std::to_string(i++), {c.r * shade, c.g * shade, c.b * shade, alpha}));
    return out;
}

}  // namespace

const std::vector<eng::MaterialRef>& DonutMaterials() {
    static const std::vector<eng::MaterialRef> list = MakeDonutMaterials();
    return list;
}

const std::vector<eng::MaterialRef>& HandMaterials() {
    static const std::vector<eng::MaterialRef> list = MakeHands("Hand", 1.0f);
    return list;
}

const std::vector<eng::MaterialRef>& HandBackMaterials() {
    static const std::vector<eng::MaterialRef> list = MakeHands("HandBack", 0.85f);
    return list;
}

const std::vector<eng::MaterialRef>& HandTrailMaterials() {
    static const std::vector<eng::MaterialRef> list = MakeHands("HandTrail", 1.0f, 0.45f);  // a light streak over the track
    return list;
}

const std::vector<eng::MaterialRef>& BlockColors() {
    static const std::vector<eng::MaterialRef> list = {
        Mat("BlockRed", {0.92f, 0.30f, 0.30f}),   Mat("BlockOrange", {0.98f, 0.60f, 0.20f}),
        Mat("BlockYellow", {0.98f, 0.88f, 0.30f}), Mat("BlockGreen", {0.40f, 0.85f, 0.40f}),
        Mat("BlockBlue", {0.30f, 0.55f, 0.95f}),  Mat("BlockPurple", {0.65f, 0.40f, 0.90f})};
    return list;
}

// The values fill the struct by position and share one type, so the compiler cannot catch two
// swapped ones. A new member needs its material at the same place in this list.
const Surfaces& Surface() {
    static const Surfaces s{
        Mat("Floor", {0.99f, 0.70f, 0.79f}),     Mat("Cone", {0.86f, 0.62f, 0.35f}),
        Mat("Donut", {0.82f, 0.58f, 0.34f}),     Mat("DonutGlaze", {0.98f, 0.55f, 0.72f}),
        Mat("Cream", {1.0f, 0.98f, 0.94f}),      Mat("ChocoCream", {0.36f, 0.20f, 0.12f}),
        Mat("Sprinkles", {0.95f, 0.35f, 0.55f}), Mat("Roll", {0.80f, 0.55f, 0.30f}),
        Mat("Biskut", {0.88f, 0.70f, 0.42f}),    Mat("Cherry", {0.85f, 0.05f, 0.15f}),
        Mat("Stick", {0.92f, 0.82f, 0.62f}),     Mat("Box", {0.95f, 0.90f, 0.80f}),
        Mat("JuiceGate", {0.55f, 0.85f, 1.0f, 0.6f}), Mat("ToppingGate", {1.0f, 0.96f, 0.85f, 0.5f}),
        Mat("FreezeGate", {0.55f, 0.88f, 1.0f, 0.5f}), Mat("FanGate", {0.85f, 0.85f, 0.85f, 0.6f}),
        Mat("PackGate", {0.80f, 0.62f, 0.42f, 0.5f}), Mat("Obstacle", {0.90f, 0.16f, 0.20f}),
        Mat("Cube", {0.92f, 0.20f, 0.22f}),      Mat("Drop", {0.22f, 0.12f, 0.28f}),
        Mat("Magnet", {0.90f, 0.15f, 0.20f}),    Mat("Cash", {0.36f, 0.82f, 0.40f}),
        Mat("Finish", {0.95f, 0.95f, 0.95f}),    Mat("EndLine", {0.18f, 0.12f, 0.22f}),
        Mat("Unicorn", {1.0f, 0.85f, 0.95f}),    Mat("Rod", {0.60f, 0.60f, 0.68f}),
        Mat("Button", {0.95f, 0.30f, 0.60f}),    Mat("Face", {0.98f, 0.80f, 0.65f}),
        Mat("Mouth", {0.70f, 0.10f, 0.20f}),     Mat("Spoon", {0.85f, 0.85f, 0.90f}),
        Mat("FloorBand", {1.0f, 0.80f, 0.86f}),  Mat("Rail", {0.55f, 0.88f, 0.80f}),
        Mat("Ground", {0.60f, 0.86f, 0.72f}),    Mat("Stripe", {1.0f, 1.0f, 1.0f}),
        Mat("Hazard", {1.0f, 0.82f, 0.20f}),     Mat("CashBand", {0.16f, 0.55f, 0.24f}),
        Mat("Gold", {1.0f, 0.80f, 0.22f}),       Mat("EndLineLight", {1.0f, 1.0f, 1.0f}),
        Mat("Arch", {1.0f, 1.0f, 1.0f}),         Mat("MagnetTip", {0.85f, 0.87f, 0.92f}),
        Mat("FreezeArch", {0.40f, 0.72f, 0.98f}), Mat("FanArch", {0.62f, 0.64f, 0.75f}),
        Mat("PackArch", {0.72f, 0.50f, 0.30f}),
    };
    return s;
}

namespace {
// A number outside 0 to N - 1 falls back to entry 0: both -1 and 6 give Strawberry. The list must
// hold at least N entries, as the check looks at N and not at the list's size.
template <std::size_t N>
eng::MaterialRef PickFlavour(const std::vector<eng::MaterialRef>& list, int flavour) {
    return list[static_cast<std::size_t>(flavour >= 0 && flavour < static_cast<int>(N) ? flavour : 0)];
}
// The panel and arch lists both come from here under the same names, such as GateMint, so a name
// does not tell a panel from an arch.
std::vector<eng::MaterialRef> GateLooks(float alpha, float shade) {
    std::vector<eng::MaterialRef> out;
    for (const FlavourColour& f : kFlavours)
        out.push_back(Mat(std::string("Gate") + f.name,
                          {f.color.r * shade, f.color.g * shade, f.color.b * shade, alpha}));
    return out;
}
}  // namespace

eng::MaterialRef JuiceGatePanel(int flavour) {
    static const std::vector<eng::MaterialRef> list = GateLooks(0.45f, 1.0f);
    return PickFlavour<kFlavourCount>(list, flavour);
}

eng::MaterialRef JuiceGateArch(int flavour) {
    // Alpha 1 and shade 0.9 make the arch solid and a tenth darker than its panel: Mango's green
    // goes from 0.72 to 0.648.
    static const std::vector<eng::MaterialRef> list = GateLooks(1.0f, 0.9f);
    return PickFlavour<kFlavourCount>(list, flavour);
}

}  // namespace content
