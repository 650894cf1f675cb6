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
constexpr FlavourColour kFlavours[kFlavourCount] = {
    {"Strawberry", {0.96f, 0.47f, 0.60f}}, {"Chocolate", {0.45f, 0.27f, 0.16f}},
    {"Vanilla", {0.98f, 0.93f, 0.76f}},    {"Mint", {0.62f, 0.91f, 0.75f}},
    {"Blueberry", {0.45f, 0.52f, 0.92f}},  {"Mango", {1.00f, 0.72f, 0.25f}},
};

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

std::vector<eng::MaterialRef> MakeHands(const char* prefix, float shade) {
    std::vector<eng::MaterialRef> out;
    int i = 0;
    for (eng::Color c : kHands)
        out.push_back(Mat(prefix + std::to_string(i++), {c.r * shade, c.g * shade, c.b * shade, c.a}));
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
    static const std::vector<eng::MaterialRef> list = MakeHands("HandTrail", 0.7f);
    return list;
}

const std::vector<eng::MaterialRef>& BlockColors() {
    static const std::vector<eng::MaterialRef> list = {
        Mat("BlockRed", {0.92f, 0.30f, 0.30f}),   Mat("BlockOrange", {0.98f, 0.60f, 0.20f}),
        Mat("BlockYellow", {0.98f, 0.88f, 0.30f}), Mat("BlockGreen", {0.40f, 0.85f, 0.40f}),
        Mat("BlockBlue", {0.30f, 0.55f, 0.95f}),  Mat("BlockPurple", {0.65f, 0.40f, 0.90f})};
    return list;
}

const Surfaces& Surface() {
    static const Surfaces s{
        Mat("Floor", {0.93f, 0.86f, 0.95f}),     Mat("Cone", {0.86f, 0.62f, 0.35f}),
        Mat("Donut", {0.82f, 0.58f, 0.34f}),     Mat("DonutGlaze", {0.98f, 0.55f, 0.72f}),
        Mat("Cream", {1.0f, 0.98f, 0.94f}),      Mat("ChocoCream", {0.36f, 0.20f, 0.12f}),
        Mat("Sprinkles", {0.95f, 0.35f, 0.55f}), Mat("Roll", {0.80f, 0.55f, 0.30f}),
        Mat("Biskut", {0.88f, 0.70f, 0.42f}),    Mat("Cherry", {0.85f, 0.05f, 0.15f}),
        Mat("Stick", {0.92f, 0.82f, 0.62f}),     Mat("Box", {0.95f, 0.90f, 0.80f}),
        Mat("JuiceGate", {0.55f, 0.85f, 1.0f, 0.6f}), Mat("ToppingGate", {1.0f, 0.85f, 0.45f, 0.6f}),
        Mat("FreezeGate", {0.70f, 0.95f, 1.0f, 0.6f}), Mat("FanGate", {0.85f, 0.85f, 0.85f, 0.6f}),
        Mat("PackGate", {0.85f, 0.70f, 0.55f, 0.6f}), Mat("Obstacle", {0.35f, 0.35f, 0.40f}),
        Mat("Cube", {0.55f, 0.30f, 0.75f}),      Mat("Drop", {0.15f, 0.10f, 0.20f}),
        Mat("Magnet", {0.90f, 0.15f, 0.20f}),    Mat("Cash", {0.30f, 0.80f, 0.35f}),
        Mat("Finish", {0.95f, 0.95f, 0.95f}),    Mat("EndLine", {0.10f, 0.10f, 0.10f}),
        Mat("Unicorn", {1.0f, 0.85f, 0.95f}),    Mat("Rod", {0.75f, 0.75f, 0.80f}),
        Mat("Button", {0.95f, 0.30f, 0.60f}),    Mat("Face", {0.98f, 0.80f, 0.65f}),
        Mat("Mouth", {0.70f, 0.10f, 0.20f}),     Mat("Spoon", {0.85f, 0.85f, 0.90f}),
    };
    return s;
}

}  // namespace content
