/*
 * Turns one JSON object from a level into an Element and gathers the problems it finds as
 * messages, so that one pass can report several mistakes. ReadElement settles the kind first,
 * because the kind decides which other fields are allowed. It then reads the shared fields and
 * passes the same FieldReader to ReadKindFields, which adds its problems to the same list. Only an
 * unusable kind stops the reading; a bad field is reported and the rest is still read.
 */
#include "content/levels/ElementReader.h"

#include <nlohmann/json.hpp>

#include "content/levels/FieldReader.h"

namespace content::levels {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kCoordLimit = 10000;  // any coordinate past this is off every floor

// Compares the name exactly, capitals included, with that of each kind. It relies on the Kind
// values running from 0 to kKindCount - 1 without holes. When nothing matches, `kind` is left as
// it was.
bool KindFromName(std::string_view name, Kind& kind) {
    for (int i = 0; i < kKindCount; ++i)
        if (KindName(static_cast<Kind>(i)) == name) {
            kind = static_cast<Kind>(i);
            return true;
        }
    return false;
}

// Built from the same names that KindFromName accepts, so the error text cannot drift from what is
// read.
std::string KindList() {
    std::string all;
    for (int i = 0; i < kKindCount; ++i) all += (i ? ", " : "") + std::string(KindName(static_cast<Kind>(i)));
    return all;
}

// Toppings are optional, so a missing field is no problem. A topping may be given only once, which
// is why the list can be no longer than the number of toppings. A wrong type or an overlong list
// is reported as a whole, and none of its entries are read.
void ReadToppings(FieldReader& f, const Json& json, Element& e) {
    if (!f.Has("toppings")) return;
    const Json& list = json["toppings"];
    if (!list.is_array() || list.size() > static_cast<std::size_t>(kToppingCount)) {
        f.Fail("toppings", "must be a list of up to " + std::to_string(kToppingCount) + " toppings");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "toppings[" + std::to_string(i) + "]";
        bool found = false;
        // The string test sits in the loop condition because get_ref throws on any other type. An
        // entry that is not a string skips the loop, stays not found and gets the message below.
        for (int t = 0; t < kToppingCount && list[i].is_string(); ++t) {
            if (ToppingName(static_cast<Topping>(t)) != list[i].get_ref<const std::string&>()) continue;
            found = true;
            // A repeat is reported but still added, so the element keeps the list as written.
            for (Topping have : e.toppings)
                if (have == static_cast<Topping>(t)) f.Fail(field, "is given twice");
            e.toppings.push_back(static_cast<Topping>(t));
        }
        if (!found)
            f.Fail(field, "must be one of cream, chocoCream, biscuit, roll, sprinkles, freeze, cherry");
    }
}

// Unlike toppings, the colours are required: leaving the field out is a problem, though an empty
// list passes here.
void ReadColours(FieldReader& f, const Json& json, Element& e) {
    if (!f.Has("blockColors")) {
        f.Fail("blockColors", "missing; the finish blocks need their colours, e.g. [\"#ff6b9e\", \"#6bd1ff\"]");
        return;
    }
    const Json& list = json["blockColors"];
    if (!list.is_array() || list.size() > 16) {
        f.Fail("blockColors", "must be a list of up to 16 colours \"#rrggbb\"");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "blockColors[" + std::to_string(i) + "]";
        const std::string s = list[i].is_string() ? list[i].get<std::string>() : std::string();
        unsigned rgb = 0;
        // Needs the # and exactly six hex digits, in either case. The loop ends at the first bad
        // digit, and the grey below then replaces the partly built value.
        bool good = s.size() == 7 && s[0] == '#';
        for (std::size_t k = 1; good && k < 7; ++k) {
            const char c = s[k];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            good = digit >= 0;
            rgb = rgb * 16 + static_cast<unsigned>(good ? digit : 0);
        }
        if (!good) {
            // Kept as grey, so the count below is the file's own.
            f.Fail(field, "must be a colour \"#rrggbb\"");
            rgb = 0x808080;
        }
        // Splits the number into bytes and scales each to 0..1: "#ff6b9e" gives red 255/255 = 1,
        // green 107/255 = about 0.42 and blue 158/255 = about 0.62. Alpha is always 1.
        e.blockColors.push_back({static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                                 static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                                 static_cast<float>(rgb & 0xff) / 255.0f, 1.0f});
    }
}

// The fields each kind knows besides "kind", "z" and "note".
void ReadKindFields(FieldReader& f, const Json& json, Element& e) {
    // Each case first names every field it accepts, the shared ones included, and then reads its
    // own. A new field has to be added in both places, or it will be reported as unknown.
    switch (e.kind) {
        case Kind::Part: {
            f.RejectUnknown({"kind", "note", "x", "z", "count", "gap", "shape", "packed", "moving", "price", "toppings"});
            int shape = 0;
            // The position in this list is cast straight to the enum, so the names must stay in
            // the enum's order. The looks of a character work the same way.
            if (f.Choice("shape", shape, {"cone", "donut"})) e.shape = static_cast<PartShape>(shape);
            f.Bool("packed", e.packed);
            f.Bool("moving", e.moving);
            f.Int("price", e.price, 1, 100);
            f.Int("count", e.count, 1, 50);
            f.Number("gap", e.gap, 1, 20);
            ReadToppings(f, json, e);
            // Checked after all the fields are read, since it weighs them together: a moving part
            // with count 3 fails, while price and gap remain free. A moving donut with toppings
            // gets this message and the next one.
            if (e.moving && (e.packed || e.shape != PartShape::Cone || e.count != 1 || !e.toppings.empty()))
                f.Fail("moving", "only a single plain cone moves; drop packed, shape, count and toppings");
            if (!e.toppings.empty() && e.shape == PartShape::Donut)
                f.Fail("toppings", "a donut shows no toppings; make it a cone or drop them");
            break;
        }
        case Kind::Cash:
            f.RejectUnknown({"kind", "note", "x", "z", "count", "gap"});
            f.Int("count", e.count, 1, 50);
            f.Number("gap", e.gap, 1, 20);
            break;
        case Kind::JuiceGate:
            f.RejectUnknown({"kind", "note", "x", "z", "materialIndex"});
            // Scoops 0 to 5; their popsicle layers sit six places further on.
            f.Int("materialIndex", e.materialIndex, 0, 5, true);
            break;
        case Kind::ToppingGate:
            f.RejectUnknown({"kind", "note", "x", "z", "childIndex"});
            // 3 cream, 4 sprinkles, 5 biscuit, 6 roll, 7 chocolate cream, 8 cherry, 9 popsicle; any
            // other value makes a gate that does nothing.
            f.Int("childIndex", e.childIndex, 3, 9, true);
            break;
        case Kind::Obstacle:
            f.RejectUnknown({"kind", "note", "x", "z", "pieces"});
            f.Int("pieces", e.pieces, 0, 12);
            break;
        case Kind::Drop:
            f.RejectUnknown({"kind", "note", "x", "z", "width"});
            f.Number("width", e.width, 1, 12);
            break;
        case Kind::Magnet:
            f.RejectUnknown({"kind", "note", "x", "z", "moving"});
            f.Bool("moving", e.moving);
            break;
        case Kind::Bar:
            f.RejectUnknown({"kind", "note", "z", "path", "stands", "coins"});
            f.PointList("path", e.path, 2, 64, kCoordLimit, true);
            f.Int("stands", e.stands, 1, 60, true);
            f.Int("coins", e.coins, 0, 120);
            break;
        case Kind::FinishStation:
            f.RejectUnknown({"kind", "note", "x", "z", "target"});
            // Remembers whether a target was read, because the vector alone cannot tell a missing
            // target from one given at the same coordinates. The push of a sell point is handled
            // alike.
            e.hasTarget = f.Vec3Field("target", e.target, kCoordLimit);
            break;
        case Kind::SellPoint:
            f.RejectUnknown({"kind", "note", "x", "z", "push"});
            e.hasPush = f.PointField("push", e.push, kCoordLimit);
            break;
        case Kind::Character: {
            f.RejectUnknown({"kind", "note", "z", "look", "blockColors", "targets"});
            int look = 0;
            if (f.Choice("look", look, {"plain", "poppy", "squid"})) e.look = static_cast<CharacterLook>(look);
            ReadColours(f, json, e);
            f.PointList("targets", e.targets, 0, 16, kCoordLimit);
            break;
        }
        case Kind::Kid:
            f.RejectUnknown({"kind", "note", "x", "z", "cones"});
            f.Int("cones", e.cones, 1, 200, true);
            break;
        // A gate may stand to one side, leaving a lane beside it (a fan gate the player can
        // dodge); the lines across the whole track have no x.
        case Kind::FreezeGate:
        case Kind::FanGate:
        case Kind::PackGate:
            f.RejectUnknown({"kind", "note", "x", "z"});
            break;
        case Kind::EndingGate:
        case Kind::LevelEnd:
        case Kind::EndLine:
        case Kind::EndTruck:
            f.RejectUnknown({"kind", "note", "z"});
            break;
        case Kind::Cube:
        case Kind::Unicorn:
        case Kind::Thief:
        case Kind::Truck:
            f.RejectUnknown({"kind", "note", "x", "z"});
            break;
    }
}

}  // namespace

// The caller sets e.section and e.index beforehand, as the labels in the messages are made from
// them. False means that no kind could be read; true only means that the kind is known, so field
// problems must be looked for in `out`.
bool ReadElement(const Json& json, Element& e, Problems& out) {
    std::string label = std::string(SectionName(e.section)) + "[" + std::to_string(e.index) + "]";
    if (!json.is_object()) {
        out.push_back({label, "", "must be an object with a \"kind\""});
        return false;
    }
    auto kind = json.find("kind");
    if (kind == json.end() || !kind->is_string()) {
        out.push_back({label, "kind", std::string(kind == json.end() ? "missing" : "must be a string") +
                                          "; give one of " + KindList()});
        return false;
    }
    const std::string& name = kind->get_ref<const std::string&>();
    if (!KindFromName(name, e.kind)) {
        // A long name is cut to its first 40 characters plus dots, so a stray block of text cannot
        // swamp the message.
        out.push_back({label, "kind", "\"" + (name.size() > 40 ? name.substr(0, 40) + "..." : name) +
                                          "\" is not a kind; give one of " + KindList()});
        return false;
    }
    FieldReader f(json, ElementLabel(e), out);
    // The note is read only to check it; its text is dropped and does not reach the element.
    std::string note;
    f.String("note", note, 200);
    // Read for every kind, even those that span the whole track. For them an x in the file is
    // reported because their own field list leaves it out.
    f.Number("x", e.x, -kCoordLimit, kCoordLimit);
    f.Number("z", e.z, -kCoordLimit, kCoordLimit, true);
    ReadKindFields(f, json, e);
    return true;
}

}  // namespace content::levels
