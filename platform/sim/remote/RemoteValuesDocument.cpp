/*
 * Turns JSON text into the two maps of remote values, with notes on what was left out.
 * ReadRemoteValues checks length, syntax and the outer object, then has ReadSection fill one map
 * per section, using AsText for each value. Wrong structure refuses the whole document, while a
 * value of an unusable kind costs only that value and adds a note.
 */
#include "platform/sim/remote/RemoteValuesDocument.h"

#include <nlohmann/json.hpp>

namespace plat {

namespace {

using Json = nlohmann::json;
using Section = std::map<std::string, std::string, std::less<>>;

// The text a value is held as; false for kinds a remote value cannot be.
bool AsText(const Json& v, std::string& out) {
    if (v.is_string()) out = v.get<std::string>();
    else if (v.is_boolean()) out = v.get<bool>() ? "true" : "false";
    else if (v.is_number()) out = v.dump();
    else return false;
    return true;
}

bool ReadSection(const Json& doc, const char* name, Section& into, RemoteValuesRead& read) {
    const auto it = doc.find(name);
    // A missing section is no error; its map just stays empty.
    if (it == doc.end()) return true;
    if (!it->is_object()) {
        read.error = std::string("\"") + name + "\" must be an object of keys and values, not " + it->type_name();
        return false;
    }
    for (const auto& [key, value] : it->items()) {
        std::string text;
        if (AsText(value, text)) into[key] = std::move(text);
        else read.values.notes.push_back(std::string(name) + "." + key + " is " + value.type_name() +
                                         "; only texts, numbers and true/false are kept");
    }
    return true;
}

}  // namespace

RemoteValuesRead ReadRemoteValues(std::string_view text) {
    RemoteValuesRead read;
    // Exactly 1048576 bytes still pass; one more is refused before any parsing.
    if (text.size() > kMaxRemoteValuesBytes) {
        read.error = "the remote values are " + std::to_string(text.size()) + " bytes, more than the 1 MiB allowed";
        return read;
    }
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        read.error = "the remote values are not JSON (byte " + std::to_string(e.byte) + ")";
        return read;
    } catch (const Json::exception& e) {
        // A number too large for a double (1e400) is refused apart from syntax errors.
        read.error = std::string("the remote values are not JSON this reader can hold: ") + e.what();
        return read;
    }
    if (!doc.is_object()) {
        read.error = std::string("the remote values must be a JSON object, not ") + doc.type_name();
        return read;
    }
    // The first bad section ends the reading. ReadSection has set the error by then and ok is
    // still false, though values from an earlier section may already be in the result.
    if (!ReadSection(doc, "remote_config", read.values.remote, read) ||
        !ReadSection(doc, "game_analytics", read.values.gameAnalytics, read))
        return read;
    for (const auto& [key, value] : doc.items())
        if (key != "remote_config" && key != "game_analytics")
            read.values.notes.push_back("\"" + key + "\" is not a section of the remote values (remote_config, "
                                        "game_analytics) and is ignored");
    // Set last, so each early return above leaves the result marked as failed.
    read.ok = true;
    return read;
}

}  // namespace plat
