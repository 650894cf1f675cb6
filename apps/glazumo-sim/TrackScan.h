#pragma once
// What the bot sees of the track: the tagged things on it, each with what its tag means to a
// player and the stretch of track it covers. Only tags and world positions are read, so the
// scan works on any level built with the game's tags.
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace glz {

enum class ThingKind {
    Part,       // "Coin": a loose part to collect
    Cash,       // "Cash"
    GoodGate,   // juice and topping gates: pass through
    PlainGate,  // any other gate (freeze, pack): neither sought nor avoided
    BadGate,    // fan gates: they take toppings off
    Obstacle,   // ends the run when the player runs into it, cuts the parts that touch it
    Drop,       // the parts that touch it fall off
    Magnet,     // the magnet power-up
    Bonus,      // the unicorn's button: it throws bonus parts onto the track
    Finish,     // finish slots: each takes a part
    EndLine,    // the run ends here
    Sell,       // a sell point: the parts that pass through it are sold
    Thief,      // snatches a part that passes through its reach
    Truck,      // the truck of the finale: touching it makes the offer
};

// nullopt for tags that mean nothing to a player (decoration, "Untagged", the player itself).
std::optional<ThingKind> KindOfTag(std::string_view tag);
const char* KindName(ThingKind kind);

struct TrackThing {
    ThingKind kind;
    float minX, maxX, minZ, maxZ;  // world box of its volume (or a unit box when it has none)
    eng::GameObject object;
};

// The game's track tags, each of which KindOfTag gives a kind.
const std::vector<std::string_view>& TrackTags();

// Every active thing in the loaded scenes that carries one of the track tags, or only those
// of the kinds listed. Found through the world's tag look-up, in a fixed order (tag by tag),
// so the bot's choices do not depend on memory layout.
std::vector<TrackThing> ScanTrack(const eng::World& world, std::initializer_list<ThingKind> kinds = {});

}  // namespace glz
