#include "engine/input/InputFile.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace eng::input_file {

namespace {

using Json = nlohmann::ordered_json;

template <std::size_t N, class NameOf>
Json Transitions(const std::array<ButtonState, N>& states, NameOf nameOf) {
    Json held = Json::array(), down = Json::array(), up = Json::array();
    for (std::size_t i = 0; i < N; ++i) {
        if (states[i].held) held.push_back(nameOf(i));
        if (states[i].wentDown) down.push_back(nameOf(i));
        if (states[i].wentUp) up.push_back(nameOf(i));
    }
    Json out = Json::object();
    if (!held.empty()) out["held"] = held;
    if (!down.empty()) out["down"] = down;
    if (!up.empty()) out["up"] = up;
    return out;
}

Json TouchJson(const Touch& t) {
    return Json{{"id", t.fingerId},
                {"x", t.position.x},
                {"y", t.position.y},
                {"phase", std::string(TouchPhaseName(t.phase))}};
}

constexpr std::size_t kExcerptBytes = 40;

// At most kExcerptBytes of `text`, cut between characters, for a message.
std::string Cut(std::string text) {
    if (text.size() <= kExcerptBytes) return text;
    std::size_t end = kExcerptBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "...";
}

// A value as a message quotes it: a number or a text as written, cut short; a list or an
// object by its kind only, since dumping one would walk all of it.
std::string Excerpt(const Json& j) {
    if (j.is_array()) return "(a list)";
    if (j.is_object()) return "(an object)";
    return Cut(j.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string Quoted(const std::string& name) { return Excerpt(Json(name)); }

// A whole number in [lo, hi], checked before it is narrowed: 4294967297 is not 1.
bool Whole(const Json& j, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return false;
        out = static_cast<std::int64_t>(v);
        return lo <= out;
    }
    if (!j.is_number_integer()) return false;
    out = j.get<std::int64_t>();
    return lo <= out && out <= hi;
}

// A screen position in pixels. A float cannot hold 1e39: it would read as infinity and turn
// every distance computed from it into NaN.
bool Coordinate(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!(std::fabs(v) <= kMaxCoordinate)) return false;  // NaN fails here too
    out = static_cast<float>(v);
    return true;
}

// Reads {"held":[..],"down":[..],"up":[..]} through `indexOf`, which maps one entry to an index
// or returns -1 with an error.
template <std::size_t N, class IndexOf>
bool ReadTransitions(const Json& j, const char* what, std::array<ButtonState, N>& states,
                     IndexOf indexOf, std::string& error) {
    if (!j.is_object()) {
        error = std::string("\"") + what + "\" must be an object with held, down and up lists";
        return false;
    }
    for (auto& [field, list] : j.items()) {
        bool ButtonState::*flag = field == "held"   ? &ButtonState::held
                                  : field == "down" ? &ButtonState::wentDown
                                  : field == "up"   ? &ButtonState::wentUp
                                                    : nullptr;
        if (!flag || !list.is_array()) {
            error = std::string("\"") + what + "." + Cut(field) + "\" is not a held, down or up list";
            return false;
        }
        for (const Json& entry : list) {
            const int i = indexOf(entry, error);
            if (i < 0) return false;
            states[static_cast<std::size_t>(i)].*flag = true;
        }
    }
    return true;
}

int KeyIndex(const Json& entry, std::string& error) {
    auto key = entry.is_string() ? KeyFromName(entry.get_ref<const std::string&>()) : std::nullopt;
    if (!key) {
        error = "unknown key " + Excerpt(entry) + " (keys are named like \"Escape\" or \"Space\")";
        return -1;
    }
    return static_cast<int>(*key);
}

int ButtonIndex(const Json& entry, std::string& error) {
    std::int64_t button = 0;
    if (!Whole(entry, 0, kMouseButtonCount - 1, button)) {
        error = "mouse button " + Excerpt(entry) + " is not 0, 1 or 2";
        return -1;
    }
    return static_cast<int>(button);
}

bool ReadVec2(const Json& j, Vec2& out) {
    return j.is_array() && j.size() == 2 && Coordinate(j[0], out.x) && Coordinate(j[1], out.y);
}

bool ReadTouch(const Json& j, Touch& t, std::string& error) {
    const char* missing = !j.is_object()           ? "its members"
                          : !j.contains("id")      ? "\"id\""
                          : !j.contains("x")       ? "\"x\""
                          : !j.contains("y")       ? "\"y\""
                          : !j.contains("phase")   ? "\"phase\""
                                                   : nullptr;
    if (missing) {
        error = std::string("a touch needs \"id\", \"x\", \"y\" and \"phase\"; this one lacks ") + missing;
        return false;
    }
    std::int64_t id = 0;
    if (!Whole(j.at("id"), 0, std::numeric_limits<int>::max(), id)) {
        error = "touch id " + Excerpt(j.at("id")) + " is not a whole number from 0 to " +
                std::to_string(std::numeric_limits<int>::max());
        return false;
    }
    for (const char* axis : {"x", "y"}) {
        if (!Coordinate(j.at(axis), axis[0] == 'x' ? t.position.x : t.position.y)) {
            error = std::string("touch \"") + axis + "\" " + Excerpt(j.at(axis)) +
                    " is not a position (screen pixels, -1e6 to 1e6)";
            return false;
        }
    }
    const Json& phaseJson = j.at("phase");
    auto phase = phaseJson.is_string() ? TouchPhaseFromName(phaseJson.get_ref<const std::string&>()) : std::nullopt;
    if (!phase) {
        error = "unknown touch phase " + Excerpt(phaseJson) + " (began, moved, stationary, ended or canceled)";
        return false;
    }
    t.fingerId = static_cast<int>(id);
    t.phase = *phase;
    return true;
}

bool ReadTouches(const Json& j, std::vector<Touch>& touches, std::string& error) {
    if (!j.is_array()) {
        error = "\"touches\" must be a list";
        return false;
    }
    for (const Json& tj : j) {
        Touch t;
        if (!ReadTouch(tj, t, error)) return false;
        // The input state holds one entry per finger; a second one would never be updated.
        for (const Touch& before : touches) {
            if (before.fingerId == t.fingerId) {
                error = "touch id " + std::to_string(t.fingerId) + " appears twice in one frame";
                return false;
            }
        }
        touches.push_back(t);
    }
    return true;
}

template <std::size_t N>
void InferTransitions(const std::array<ButtonState, N>& before, std::array<ButtonState, N>& now) {
    for (std::size_t i = 0; i < N; ++i) {
        if (now[i].held && !before[i].held) now[i].wentDown = true;
        if (!now[i].held && before[i].held) now[i].wentUp = true;
    }
}

// True when lists and objects in `line` nest deeper than `limit`. Brackets inside texts do
// not count. A line with more closing brackets than opening ones is not JSON, and the parser
// refuses it before reaching anything deeper.
bool NestsDeeperThan(std::string_view line, int limit) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (char c : line) {
        if (inText) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The length and depth are checked first: the parser's document costs many times the
// line's bytes, and walking a deep one (to print or free it) takes a stack frame per level.
std::optional<Json> Parse(std::string_view line, std::string& error) {
    if (!CheckLength(line, error)) return std::nullopt;
    if (NestsDeeperThan(line, kMaxDepth)) {
        error = "lists and objects are nested more than " + std::to_string(kMaxDepth) + " deep";
        return std::nullopt;
    }
    Json j = Json::parse(line.begin(), line.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return j;
}

}  // namespace

std::string HeaderLine() { return Json{{"glazumo-input", kVersion}}.dump(); }

std::string FrameLine(std::uint64_t frame, const InputFrame& data) {
    Json j;
    j["frame"] = frame;
    j["mouse"] = Json::array({data.mousePosition.x, data.mousePosition.y});
    Json buttons = Transitions(data.mouseButtons, [](std::size_t i) { return static_cast<int>(i); });
    if (!buttons.empty()) j["buttons"] = buttons;
    Json keys = Transitions(data.keys, [](std::size_t i) {
        return std::string(KeyName(static_cast<Key>(i)));
    });
    if (!keys.empty()) j["keys"] = keys;
    if (!data.touches.empty()) {
        Json touches = Json::array();
        for (const Touch& t : data.touches) touches.push_back(TouchJson(t));
        j["touches"] = touches;
    }
    return j.dump();
}

bool CheckLength(std::string_view line, std::string& error) {
    if (line.size() <= kMaxLineBytes) return true;
    error = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes (a frame line is a few hundred)";
    return false;
}

bool ReadHeader(std::string_view line, std::string& error) {
    auto j = Parse(line, error);
    if (!j) return false;
    auto it = j->find("glazumo-input");
    if (it == j->end() || !it->is_number_integer()) {
        error = "the first line must be the header {\"glazumo-input\":1}";
        return false;
    }
    if (!it->is_number_unsigned() || it->get<std::uint64_t>() != static_cast<std::uint64_t>(kVersion)) {
        error = "input file version " + Excerpt(*it) + " is not supported (this build reads " +
                std::to_string(kVersion) + ")";
        return false;
    }
    return true;
}

bool ReadFrame(std::string_view line, std::uint64_t& frame, InputFrame& data, std::string& error) {
    auto j = Parse(line, error);
    if (!j) return false;
    auto f = j->find("frame");
    if (f == j->end()) {
        error = "missing \"frame\" (a whole number from 0)";
        return false;
    }
    if (!f->is_number_unsigned()) {
        error = "\"frame\" must be a whole number from 0, not " + Excerpt(*f);
        return false;
    }
    // A replay runs up to the last frame number, so a huge one would never end.
    if (f->get<std::uint64_t>() > kMaxFrame) {
        error = "frame " + Excerpt(*f) + " is past the longest recording (frame " + std::to_string(kMaxFrame) +
                ", 24 hours at 60 frames a second)";
        return false;
    }
    frame = f->get<std::uint64_t>();
    InputFrame out;
    out.mousePosition = data.mousePosition;
    for (auto& [name, value] : j->items()) {
        bool ok = true;
        if (name == "frame") continue;
        if (name == "mouse") {
            ok = ReadVec2(value, out.mousePosition);
            if (!ok) error = "\"mouse\" must be [x, y], in screen pixels from -1e6 to 1e6";
        } else if (name == "buttons") {
            ok = ReadTransitions(value, "buttons", out.mouseButtons, ButtonIndex, error);
        } else if (name == "keys") {
            ok = ReadTransitions(value, "keys", out.keys, KeyIndex, error);
        } else if (name == "touches") {
            ok = ReadTouches(value, out.touches, error);
        } else {
            error = "unknown member " + Quoted(name) + " (frame, mouse, buttons, keys, touches)";
            ok = false;
        }
        if (!ok) return false;
    }
    // A hand-written line may give only what is held; the presses and releases follow.
    InferTransitions(data.keys, out.keys);
    InferTransitions(data.mouseButtons, out.mouseButtons);
    data = std::move(out);
    return true;
}

}  // namespace eng::input_file
