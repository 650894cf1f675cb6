/*
 * Looks up elements by kind or section and gives the enums the spellings used in level files. The
 * name functions answer "?" for a value outside their enum, so a message can still be put together
 * from a bad one.
 */
#include "content/levels/LevelTemplate.h"

#include <string>

namespace content::levels {

// The pointers lead into `elements` and keep file order. Adding or removing elements, or
// destroying the template, can leave them dangling.
std::vector<const Element*> LevelTemplate::Of(Kind kind) const {
    std::vector<const Element*> out;
    for (const Element& e : elements)
        if (e.kind == kind) out.push_back(&e);
    return out;
}

std::vector<const Element*> LevelTemplate::In(Section section) const {
    std::vector<const Element*> out;
    for (const Element& e : elements)
        if (e.section == section) out.push_back(&e);
    return out;
}

std::string_view KindName(Kind kind) {
    // Indexed by the enum's value, so the order must match Kind: Cube is 8 and finds "cube". An
    // entry left out would still compile, shifting later names and leaving the last one empty.
    static constexpr std::string_view kNames[kKindCount] = {
        "part",     "cash",   "juiceGate",     "toppingGate", "freezeGate", "fanGate",
        "packGate", "obstacle", "cube",        "drop",        "magnet",     "unicorn",
        "bar",      "endingGate", "finishStation", "sellPoint", "thief",    "levelEnd",
        "endLine",  "character", "truck",      "kid",         "endTruck"};
    const int i = static_cast<int>(kind);
    return i >= 0 && i < kKindCount ? kNames[i] : "?";
}

std::string_view SectionName(Section section) {
    switch (section) {
        case Section::Track: return "track";
        case Section::EndWithoutTruck: return "endWithoutTruck";
        case Section::EndWithTruck: return "endWithTruck";
    }
    return "?";
}

std::string_view ToppingName(Topping topping) {
    // Must keep Topping's order, as the names above keep Kind's.
    static constexpr std::string_view kNames[kToppingCount] = {"cream", "chocoCream", "biscuit", "roll",
                                                               "sprinkles", "freeze", "cherry"};
    const int i = static_cast<int>(topping);
    return i >= 0 && i < kToppingCount ? kNames[i] : "?";
}

std::string_view LookName(CharacterLook look) {
    switch (look) {
        case CharacterLook::Plain: return "plain";
        case CharacterLook::Poppy: return "poppy";
        case CharacterLook::Squid: return "squid";
    }
    return "?";
}

std::string ElementLabel(const Element& e) {
    return std::string(SectionName(e.section)) + "[" + std::to_string(e.index) + "] " + std::string(KindName(e.kind));
}

}  // namespace content::levels
