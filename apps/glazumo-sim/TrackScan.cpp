#include "apps/glazumo-sim/TrackScan.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace glz {

std::optional<ThingKind> KindOfTag(std::string_view tag) {
    if (tag == "Coin") return ThingKind::Part;
    if (tag == "Cash") return ThingKind::Cash;
    if (tag == "Obstacle") return ThingKind::Obstacle;
    if (tag == "Drop") return ThingKind::Drop;
    if (tag == "Magnet") return ThingKind::Magnet;
    if (tag == "Finish") return ThingKind::Finish;
    if (tag == "EndLine") return ThingKind::EndLine;
    if (tag == "Unicorn_Button") return ThingKind::Bonus;
    if (tag == "Pack") return ThingKind::PlainGate;
    if (tag == "Sell") return ThingKind::Sell;
    if (tag == "Thief") return ThingKind::Thief;
    if (tag == "Truck") return ThingKind::Truck;
    if (tag.find("Gate") == std::string_view::npos) return std::nullopt;
    if (tag == "FanGate") return ThingKind::BadGate;
    if (tag == "JuiceGate" || tag == "ToppingGate") return ThingKind::GoodGate;
    return ThingKind::PlainGate;
}

const char* KindName(ThingKind kind) {
    switch (kind) {
        case ThingKind::Part: return "part";
        case ThingKind::Cash: return "cash";
        case ThingKind::GoodGate: return "gate";
        case ThingKind::PlainGate: return "gate";
        case ThingKind::BadGate: return "fan gate";
        case ThingKind::Obstacle: return "obstacle";
        case ThingKind::Drop: return "drop";
        case ThingKind::Magnet: return "magnet";
        case ThingKind::Bonus: return "unicorn button";
        case ThingKind::Finish: return "finish slot";
        case ThingKind::EndLine: return "end line";
        case ThingKind::Sell: return "sell point";
        case ThingKind::Thief: return "thief";
        case ThingKind::Truck: return "truck";
    }
    return "thing";
}

namespace {

// The thing's own volume, where the game's contacts happen; a unit box around it otherwise.
TrackThing Measure(ThingKind kind, eng::GameObject o) {
    eng::Vec3 lo = o.Position() - eng::Vec3::All(0.5f), hi = o.Position() + eng::Vec3::All(0.5f);
    if (const auto* col = o.GetComponent<eng::Collider>(); col && col->Enabled()) {
        eng::Bounds b = col->Bounds();
        lo = b.Min();
        hi = b.Max();
    }
    return {kind, lo.x, hi.x, lo.z, hi.z, o};
}

}  // namespace

const std::vector<std::string_view>& TrackTags() {
    // Every tag the game gives to something on the track; KindOfTag says what each means.
    static const std::vector<std::string_view> tags{
        "Coin", "Cash", "Obstacle", "Drop", "Magnet", "Finish", "EndLine", "Unicorn_Button",
        "Pack", "JuiceGate", "ToppingGate", "FanGate", "FreezeGate", "PackGate", "PopsicleGate",
        "CreamGate", "ChocoCreamGate", "CherryGate", "BiskutGate", "RollGate", "SprinklesGate",
        "EmptyGate", "Gate", "Sell", "Thief", "Truck"};
    return tags;
}

// Each tag is asked of the world, which serves look-ups by tag; the scan itself never walks
// the scene. The order is that of the tag list, then the world's order within a tag; both are
// fixed, so a run makes the same choices every time.
std::vector<TrackThing> ScanTrack(const eng::World& world, std::initializer_list<ThingKind> kinds) {
    std::vector<TrackThing> out;
    for (std::string_view tag : TrackTags()) {
        const std::optional<ThingKind> kind = KindOfTag(tag);
        if (!kind) continue;
        if (kinds.size() && std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) continue;
        for (eng::GameObject o : world.FindGameObjectsWithTag(tag)) out.push_back(Measure(*kind, o));
    }
    return out;
}

}  // namespace glz
