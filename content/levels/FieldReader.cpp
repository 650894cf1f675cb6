/*
 * Pulls typed values out of one JSON object and turns each mistake into a problem labelled with
 * the element being read, so one pass can report many mistakes. Each reader looks its field up,
 * checks the JSON type, then the range, length or count, and stores into the caller's variable
 * only once the whole value has passed. A false result therefore leaves that variable as it was,
 * whether the field was missing or bad. Numbers inside points and vectors go through the same
 * check as plain numbers, with the item's index added to the field name.
 */
#include "content/levels/FieldReader.h"

#include <cmath>
#include <cstdio>

namespace content::levels {

std::string ShowNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

namespace {
std::string Range(double lo, double hi) { return "from " + ShowNumber(lo) + " to " + ShowNumber(hi); }
}  // namespace

void FieldReader::Fail(std::string field, std::string message) {
    out_.push_back({element_, std::move(field), std::move(message)});
}

// Returns null for a missing field, but writes a problem only when it is required. A field present
// with the value null is not missing: it comes back as a pointer and then fails the caller's type
// check. The pointer leads into obj_, so it holds only while that JSON object lives unchanged.
const FieldReader::Json* FieldReader::Field(std::string_view name, bool required) {
    auto it = obj_.find(name);
    if (it == obj_.end()) {
        if (required) Fail(std::string(name), "missing; this element needs it");
        return nullptr;
    }
    return &*it;
}

// Both bounds are allowed values, and `out` is left alone on failure. The field text is passed in
// separately so that array items can name themselves, as in "target[1]".
bool FieldReader::NumberValue(const Json& j, const std::string& field, double lo, double hi, double& out) {
    if (!j.is_number()) {
        Fail(field, "must be a number, not " + std::string(j.type_name()));
        return false;
    }
    const double d = j.get<double>();
    // NaN compares false with both bounds, so the range tests alone would let it through.
    if (!std::isfinite(d) || d < lo || d > hi) {
        Fail(field, ShowNumber(d) + " is out of range; use a number " + Range(lo, hi));
        return false;
    }
    out = d;
    return true;
}

bool FieldReader::Number(std::string_view name, float& v, double lo, double hi, bool required) {
    const Json* j = Field(name, required);
    double d = 0;
    if (!j || !NumberValue(*j, std::string(name), lo, hi, d)) return false;
    v = static_cast<float>(d);
    return true;
}

bool FieldReader::Int(std::string_view name, int& v, long long lo, long long hi, bool required) {
    const Json* j = Field(name, required);
    if (!j) return false;
    const std::string field(name);
    // True for signed and unsigned integers alike. A value written as 3.0 is stored as a float, so
    // it is refused here, with the shorter message because it is at least a number.
    if (!j->is_number_integer()) {
        Fail(field, j->is_number() ? "must be a whole number" : "must be a whole number, not " + std::string(j->type_name()));
        return false;
    }
    // Unsigned values past the signed range are out of range whatever lo and hi are.
    if (j->is_number_unsigned() && j->get<unsigned long long>() > static_cast<unsigned long long>(hi)) {
        Fail(field, std::to_string(j->get<unsigned long long>()) + " is out of range; use a whole number " +
                        Range(static_cast<double>(lo), static_cast<double>(hi)));
        return false;
    }
    // A large unsigned value has to be turned away before this conversion: 9223372036854775808
    // does not fit a long long and would come out negative.
    const long long n = j->get<long long>();
    if (n < lo || n > hi) {
        Fail(field, std::to_string(n) + " is out of range; use a whole number " +
                        Range(static_cast<double>(lo), static_cast<double>(hi)));
        return false;
    }
    // The cast loses nothing as long as the caller's lo and hi lie within the range of int.
    v = static_cast<int>(n);
    return true;
}

bool FieldReader::Bool(std::string_view name, bool& v) {
    const Json* j = Field(name, false);
    if (!j) return false;
    if (!j->is_boolean()) {
        Fail(std::string(name), "must be true or false");
        return false;
    }
    v = j->get<bool>();
    return true;
}

bool FieldReader::String(std::string_view name, std::string& v, std::size_t maxLength, bool required) {
    const Json* j = Field(name, required);
    if (!j) return false;
    if (!j->is_string()) {
        Fail(std::string(name), "must be a string, not " + std::string(j->type_name()));
        return false;
    }
    // Taken by reference, so an overlong string is measured and refused without being copied.
    const auto& s = j->get_ref<const std::string&>();
    if (s.size() > maxLength) {
        Fail(std::string(name), "is " + std::to_string(s.size()) + " characters long; keep it to " +
                                    std::to_string(maxLength));
        return false;
    }
    v = s;
    return true;
}

// Goes through String with a limit of 40, so a choice longer than that could never match. With the
// choices "a" and "b", the value "b" stores 1, while "c" leaves v alone and reports that "c" is
// not one of "a", "b".
bool FieldReader::Choice(std::string_view name, int& v, std::initializer_list<std::string_view> choices,
                         bool required) {
    std::string s;
    if (!String(name, s, 40, required)) return false;
    int i = 0;
    std::string all;
    for (std::string_view c : choices) {
        if (c == s) {
            v = i;
            return true;
        }
        // i++ does two jobs: it leaves the comma out before the first choice and moves the index
        // on to the next one.
        all += (i++ ? ", \"" : "\"") + std::string(c) + "\"";
    }
    Fail(std::string(name), "\"" + s + "\" is not one of " + all);
    return false;
}

bool FieldReader::PointField(std::string_view name, Point& v, double limit, bool required) {
    const Json* j = Field(name, required);
    if (!j) return false;
    const std::string field(name);
    if (!j->is_array() || j->size() != 2) {
        Fail(field, "must be a pair [x, z]");
        return false;
    }
    double x = 0, z = 0;
    if (!NumberValue((*j)[0], field + "[0]", -limit, limit, x) || !NumberValue((*j)[1], field + "[1]", -limit, limit, z))
        return false;
    v = {static_cast<float>(x), static_cast<float>(z)};
    return true;
}

// Goes on after a bad pair, so a single read reports each bad pair by its place, such as "path[2]"
// for a wrong shape or "path[2][1]" for a wrong z.
bool FieldReader::PointList(std::string_view name, std::vector<Point>& v, std::size_t minCount,
                            std::size_t maxCount, double limit, bool required) {
    const Json* j = Field(name, required);
    if (!j) return false;
    const std::string field(name);
    if (!j->is_array() || j->size() < minCount || j->size() > maxCount) {
        Fail(field, "must be a list of " + std::to_string(minCount) + " to " + std::to_string(maxCount) +
                        " pairs [x, z]");
        return false;
    }
    // Gathered apart from v, so that one bad pair does not leave the caller with half a list.
    std::vector<Point> points;
    bool good = true;
    for (std::size_t i = 0; i < j->size(); ++i) {
        const Json& p = (*j)[i];
        const std::string at = field + "[" + std::to_string(i) + "]";
        double x = 0, z = 0;
        if (!p.is_array() || p.size() != 2) {
            Fail(at, "must be a pair [x, z]");
            good = false;
        } else if (NumberValue(p[0], at + "[0]", -limit, limit, x) && NumberValue(p[1], at + "[1]", -limit, limit, z)) {
            points.push_back({static_cast<float>(x), static_cast<float>(z)});
        } else {
            good = false;
        }
    }
    if (good) v = std::move(points);
    return good;
}

bool FieldReader::Vec3Field(std::string_view name, eng::Vec3& v, double limit, bool required) {
    const Json* j = Field(name, required);
    if (!j) return false;
    const std::string field(name);
    if (!j->is_array() || j->size() != 3) {
        Fail(field, "must be a triple [x, y, z]");
        return false;
    }
    // Filled completely before v is touched; the first bad number ends the read, so later ones are
    // not reported.
    double c[3] = {};
    for (std::size_t i = 0; i < 3; ++i)
        if (!NumberValue((*j)[i], field + "[" + std::to_string(i) + "]", -limit, limit, c[i])) return false;
    v = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
    return true;
}

// Call it with the full list of names the element's kind reads, since a name left out is reported
// even if it was read. obj_ has to be a JSON object: key() throws on the items of an array.
void FieldReader::RejectUnknown(std::initializer_list<std::string_view> known) {
    for (auto it = obj_.begin(); it != obj_.end(); ++it) {
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || it.key() == k;
        if (isKnown) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        Fail(it.key().size() > 40 ? it.key().substr(0, 40) + "..." : it.key(),
             "unknown field; this element knows " + list);
    }
}

}  // namespace content::levels
