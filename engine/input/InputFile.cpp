#include "engine/input/InputFile.h"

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
            error = std::string("\"") + what + "." + field + "\" is not a held, down or up list";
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
    auto key = entry.is_string() ? KeyFromName(entry.get<std::string>()) : std::nullopt;
    if (!key) {
        error = "unknown key " + entry.dump() + " (keys are named like \"Escape\" or \"Space\")";
        return -1;
    }
    return static_cast<int>(*key);
}

int ButtonIndex(const Json& entry, std::string& error) {
    if (!entry.is_number_integer() || entry.get<int>() < 0 || entry.get<int>() >= kMouseButtonCount) {
        error = "mouse button " + entry.dump() + " is not 0, 1 or 2";
        return -1;
    }
    return entry.get<int>();
}

bool ReadVec2(const Json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool ReadTouch(const Json& j, Touch& t, std::string& error) {
    const bool shaped = j.is_object() && j.contains("id") && j["id"].is_number_integer() &&
                        j.contains("x") && j["x"].is_number() && j.contains("y") &&
                        j["y"].is_number() && j.contains("phase") && j["phase"].is_string();
    if (!shaped) {
        error = "a touch needs \"id\" (whole number), \"x\", \"y\" and \"phase\": " + j.dump();
        return false;
    }
    auto phase = TouchPhaseFromName(j["phase"].get<std::string>());
    if (!phase) {
        error = "unknown touch phase " + j["phase"].dump() +
                " (began, moved, stationary, ended or canceled)";
        return false;
    }
    t = {j["id"].get<int>(), {j["x"].get<float>(), j["y"].get<float>()}, *phase};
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

std::optional<Json> Parse(std::string_view line, std::string& error) {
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

bool ReadHeader(std::string_view line, std::string& error) {
    auto j = Parse(line, error);
    if (!j) return false;
    auto it = j->find("glazumo-input");
    if (it == j->end() || !it->is_number_integer()) {
        error = "the first line must be the header {\"glazumo-input\":1}";
        return false;
    }
    if (it->get<int>() != kVersion) {
        error = "input file version " + it->dump() + " is not supported (this build reads " +
                std::to_string(kVersion) + ")";
        return false;
    }
    return true;
}

bool ReadFrame(std::string_view line, std::uint64_t& frame, InputFrame& data, std::string& error) {
    auto j = Parse(line, error);
    if (!j) return false;
    auto f = j->find("frame");
    if (f == j->end() || !f->is_number_unsigned()) {
        error = "missing \"frame\" (a whole number from 0)";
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
            if (!ok) error = "\"mouse\" must be [x, y]";
        } else if (name == "buttons") {
            ok = ReadTransitions(value, "buttons", out.mouseButtons, ButtonIndex, error);
        } else if (name == "keys") {
            ok = ReadTransitions(value, "keys", out.keys, KeyIndex, error);
        } else if (name == "touches") {
            ok = ReadTouches(value, out.touches, error);
        } else {
            error = "unknown member \"" + name + "\" (frame, mouse, buttons, keys, touches)";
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
