#pragma once
// A level template as read from its JSON file (docs/levels.md gives the format): the floor and
// the elements of its three sections, in file order. Plain data: reading fills it, the checker
// reads it, the builder turns it into a scene tree.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace content::levels {

// Where an element sits: on the run, in the normal finish (shown unless the truck is claimed)
// or on the truck road (shown only once it is).
enum class Section { Track, EndWithoutTruck, EndWithTruck };
inline constexpr int kSectionCount = 3;

enum class Kind {
    Part,           // a loose stack part ("Coin")
    Cash,           // a bill ("Cash")
    JuiceGate,      // materialIndex: the scoop's flavour
    ToppingGate,    // childIndex 3 to 9
    FreezeGate,
    FanGate,
    PackGate,
    Obstacle,       // a wall that falls apart into `pieces`
    Cube,           // a sliding "Cube" obstacle on its holder
    Drop,           // a hole: parts fall off, the player jumps
    Magnet,
    Unicorn,
    Bar,            // the bar entry, its path, stands, coins and "BarEnd"
    EndingGate,
    FinishStation,  // a "Finish" volume with a character who takes one part
    SellPoint,      // a "Sell" volume that pays a part into the total cash
    Thief,
    LevelEnd,       // the better-shape offer
    EndLine,        // the eating finish starts here
    Character,      // the finish character: face, mouth, layout group, block colours, targets
    Truck,
    Kid,
    EndTruck,
};
inline constexpr int kKindCount = 23;

enum class PartShape { Cone, Donut };
enum class CharacterLook { Plain, Poppy, Squid };

// Toppings a loose part already carries when it appears (the part's starting flags).
enum class Topping { Cream, ChocoCream, Biscuit, Roll, Sprinkles, Freeze, Cherry };
inline constexpr int kToppingCount = 7;

struct Point {
    float x = 0, z = 0;
};

struct Element {
    Kind kind = Kind::Part;
    Section section = Section::Track;
    int index = 0;  // place in its section, for messages
    float x = 0, z = 0;

    // Part and cash: a row of `count`, `gap` metres apart along z.
    int count = 1;
    float gap = 2;
    PartShape shape = PartShape::Cone;
    bool packed = false;
    bool moving = false;  // parts and magnets that sweep across the track
    int price = 1;
    std::vector<Topping> toppings;

    int materialIndex = 0;  // juice gate
    int childIndex = 0;     // topping gate
    int pieces = 4;         // obstacle
    float width = 4;        // drop

    // Bar: the path the stands ride from "StartPath" to "EndPath" ("BarEnd" at its end).
    std::vector<Point> path;
    int stands = 0;
    int coins = 0;

    eng::Vec3 target;     // finish station: its landing point, from the station
    bool hasTarget = false;
    Point push;           // sell point: where a sold part is pushed, from the point
    bool hasPush = false;

    CharacterLook look = CharacterLook::Plain;
    std::vector<eng::Color> blockColors;
    std::vector<Point> targets;  // the "Target" spots that sigh when the stack comes empty

    int cones = 1;  // kid
};

struct LevelTemplate {
    std::string name;
    float floorLength = 200;
    float floorWidth = 12;
    std::vector<Element> elements;  // every section, in file order

    std::vector<const Element*> Of(Kind kind) const;
    std::vector<const Element*> In(Section section) const;
    bool Has(Kind kind) const { return !Of(kind).empty(); }
};

// The floor always starts 5 m behind the player's starting place.
inline constexpr float kFloorStart = -5;

// Names as the file writes them.
std::string_view KindName(Kind kind);
std::string_view SectionName(Section section);
std::string_view ToppingName(Topping topping);
std::string_view LookName(CharacterLook look);
// "track[3] cube", the element as a problem line names it.
std::string ElementLabel(const Element& e);

}  // namespace content::levels
