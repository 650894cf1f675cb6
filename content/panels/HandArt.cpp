/*
 * Makes the store hands' flat pictures and their block-built models, coloured from the palette's
 * hand materials except for the grey locked picture. The three sprite functions each keep their
 * own cache by item and fill a slot on first request. Models are not cached: each call builds new
 * objects under the given parent.
 */
#include "content/panels/HandArt.h"

#include <array>

#include "content/palette/Palette.h"
#include "content/panels/PanelKit.h"
#include "engine/components/Material.h"
#include "engine/scene/World.h"

namespace content::panels {
namespace {

// Item 0 takes hand 5, item 1 hand 0 and item 5 hand 4, so hand 6 is not reached. A negative
// remainder becomes a huge index when cast, fails the size check and gives white.
eng::Color SkinOf(int item) {
    const auto& hands = HandMaterials();
    const auto model = static_cast<std::size_t>((item + 5) % 6);
    return model < hands.size() && hands[model] ? hands[model]->color : eng::Color::White();
}

eng::Color Lighter(eng::Color c) { return {0.5f + c.r * 0.5f, 0.5f + c.g * 0.5f, 0.5f + c.b * 0.5f, 1}; }

// Gives null outside 0 to 5. make runs only while the slot is empty, so a sprite keeps the colour
// it had on first request.
template <class Make>
eng::SpriteRef Cached(std::array<eng::SpriteRef, kStoreItems>& cache, int item, Make make) {
    if (item < 0 || item >= kStoreItems) return nullptr;
    auto& slot = cache[static_cast<std::size_t>(item)];
    if (!slot) slot = make();
    return slot;
}

}  // namespace

eng::SpriteRef HandSprite(int item) {
    static std::array<eng::SpriteRef, kStoreItems> cache;
    return Cached(cache, item, [item] { return eng::Sprite::Make("HandArt" + std::to_string(item), SkinOf(item), {200, 300}); });
}

eng::SpriteRef HandBorderSprite(int item) {
    static std::array<eng::SpriteRef, kStoreItems> cache;
    return Cached(cache, item, [item] {
        return eng::Sprite::Make("Hand" + std::to_string(item) + "Border", Lighter(SkinOf(item)), {200, 300});
    });
}

eng::SpriteRef HandLockedSprite(int item) {
    static std::array<eng::SpriteRef, kStoreItems> cache;
    return Cached(cache, item, [item] {
        return eng::Sprite::Make("Hand" + std::to_string(item), {0.35f, 0.32f, 0.38f, 1}, {200, 300});
    });
}

eng::GameObject BuildHandModel(eng::World& w, eng::GameObject parent, int item, float height) {
    const float u = height / 300.0f;
    eng::GameObject model = HiddenWidget(w, parent, "Model" + std::to_string(item), {0, 0}, {200 * u, 300 * u});
    const eng::Color skin = SkinOf(item);
    Fill(Widget(w, model, "Palm", {0, -50 * u}, {150 * u, 170 * u}), skin);
    // At height 300 the finger centres fall at x -54, -18, 18 and 54, leaving 6-unit gaps, and
    // their lower ends at y 30 sink 5 units into the palm, whose top is at 35.
    for (int f = 0; f < 4; ++f)
        Fill(Widget(w, model, "Finger" + std::to_string(f), {(-54 + 36 * f) * u, 85 * u}, {30 * u, 110 * u}), skin);
    eng::GameObject thumb = Widget(w, model, "Thumb", {-95 * u, -20 * u}, {34 * u, 90 * u});
    thumb.SetLocalRotation(eng::Quat::Euler(0, 0, 35));
    Fill(thumb, skin);
    return model;
}

}  // namespace content::panels
