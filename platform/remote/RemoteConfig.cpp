/*
 * Reads remote text as numbers or switches, and keeps the pointer to the service the process uses.
 * LongValue tries an exact integer parse first and turns to a double only when that fails, so
 * large whole numbers keep every digit. Remote gives the installed service or a quiet one, so
 * callers need no null check.
 */
#include "platform/remote/RemoteConfig.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plat {

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Decimal fractions such as "2.0" or "1e3" as a whole number, cut towards zero and held in
// range; false for anything that is not a plain decimal number.
bool FractionAsLong(std::string_view s, std::int64_t& out) {
    // strtod needs a terminated string, which a view does not promise.
    const std::string text(s);
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "2.5x" ends early and is refused.
    if (end != text.c_str() + text.size() || std::isnan(d)) return false;
    // Only digits, one sign, a point and an exponent: no hexadecimal, no "inf".
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    // As a double this rounds up to 2^63, one past the largest int64; values that reach it must be
    // caught before the cast, which would be undefined for them.
    constexpr double kMax = 9223372036854775807.0;
    if (d >= kMax) out = std::numeric_limits<std::int64_t>::max();
    else if (d <= -kMax) out = std::numeric_limits<std::int64_t>::min();
    else out = static_cast<std::int64_t>(d);
    return true;
}

class QuietRemote final : public RemoteConfig {
public:
    void Fetch(double, std::function<void()>) override {}
    FetchStatus LastFetchStatus() const override { return FetchStatus::Pending; }
    std::int64_t LastFetchTimeMs() const override { return 0; }
    void Activate(std::function<void(bool)>) override {}
    RemoteValue GetValue(std::string_view) const override { return {}; }
};

// The static inside the function is ready even if another file's static initialiser asks for it
// first. The service is not owned: whoever installs it must keep it alive.
RemoteConfig*& Current() {
    static RemoteConfig* service = nullptr;
    return service;
}

}  // namespace

std::int64_t RemoteValue::LongValue() const {
    const std::string_view s = Trimmed(text_);
    if (s.empty()) return 0;
    std::string_view digits = s;
    // from_chars takes no leading plus. It is dropped only before a digit, so "+-5" does not turn
    // into -5.
    if (digits.size() > 1 && digits[0] == '+' && std::isdigit(static_cast<unsigned char>(digits[1])))
        digits.remove_prefix(1);
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec == std::errc() && ptr == digits.data() + digits.size()) return v;
    if (ec == std::errc::result_out_of_range && ptr == digits.data() + digits.size())
        return digits.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    std::int64_t cut = 0;
    // "2.9" gives 2 and "-2.9" gives -2.
    return FractionAsLong(s, cut) ? cut : 0;
}

bool RemoteValue::BooleanValue() const {
    std::string lower;
    for (char c : Trimmed(text_)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on" || lower == "1";
}

const char* FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success: return "success";
        case FetchStatus::Failure: return "failure";
        case FetchStatus::Pending: return "pending";
    }
    return "unknown";
}

RemoteConfig& RemoteServices::Remote() {
    static QuietRemote quiet;
    return Current() ? *Current() : quiet;
}
void RemoteServices::SetRemote(RemoteConfig* service) { Current() = service; }

}  // namespace plat
