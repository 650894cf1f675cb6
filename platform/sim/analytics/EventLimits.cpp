/*
 * Checks an event's name, its parameter count, and each parameter's name and text length against
 * the EventLimits constants. EventLimitWarnings runs the checks and gathers one sentence per fault
 * instead of stopping at the first, so a single event can yield several; it changes nothing in the
 * event itself.
 */
#include "platform/sim/analytics/EventLimits.h"

namespace plat {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

std::string Quoted(std::string_view s) {
    // Long names are shown cut, so a warning stays one readable line.
    std::string shown(s.substr(0, 60));
    if (s.size() > 60) shown += "...";
    return "'" + shown + "'";
}

}  // namespace

bool IsValidEventName(std::string_view name) {
    if (name.empty() || name.size() > EventLimits::kMaxNameLength || !IsLetter(name.front())) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

// Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them alone. For
// the two bytes C3 A9 (é), C3 gives C0 and counts, A9 gives 80 and does not: one character.
std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> EventLimitWarnings(std::string_view name, const std::vector<EventParameter>& parameters) {
    std::vector<std::string> warnings;
    if (!IsValidEventName(name))
        warnings.push_back("event name " + Quoted(name) +
                           " is not 1 to 40 letters, digits or underscores starting with a letter");
    if (parameters.size() > EventLimits::kMaxParameters)
        warnings.push_back(std::to_string(parameters.size()) + " parameters, more than the 25 allowed");
    for (const EventParameter& p : parameters) {
        if (!IsValidEventName(p.name))
            warnings.push_back("parameter name " + Quoted(p.name) +
                               " is not 1 to 40 letters, digits or underscores starting with a letter");
        // Only text values have a length limit; for another value type get_if gives null and the
        // check is passed over.
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            const std::size_t n = CharacterCount(*text);
            if (n > EventLimits::kMaxTextLength)
                warnings.push_back("parameter " + Quoted(p.name) + " holds " + std::to_string(n) +
                                   " characters, more than the 100 allowed");
        }
    }
    return warnings;
}

}  // namespace plat
