#pragma once
// Reads the fields of one JSON object of a level file, each with its type and range, and
// writes a problem for each field that is wrong (the value then keeps its default). Ranges are
// checked on the JSON number itself, before any narrowing to int or float.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/levels/LevelTemplate.h"
#include "content/levels/Problem.h"

namespace content::levels {

class FieldReader {
public:
    using Json = nlohmann::ordered_json;

    FieldReader(const Json& object, std::string element, Problems& out)
        : obj_(object), element_(std::move(element)), out_(out) {}

    bool Has(std::string_view name) const { return obj_.contains(name); }
    // Each returns true when the field was there and good; `required` fields that are missing
    // are a problem, optional ones keep the value passed in.
    bool Number(std::string_view name, float& v, double lo, double hi, bool required = false);
    bool Int(std::string_view name, int& v, long long lo, long long hi, bool required = false);
    bool Bool(std::string_view name, bool& v);
    bool String(std::string_view name, std::string& v, std::size_t maxLength, bool required = false);
    // One of `choices`; v gets its index.
    bool Choice(std::string_view name, int& v, std::initializer_list<std::string_view> choices,
                bool required = false);
    // [x, z] on the track.
    bool PointField(std::string_view name, Point& v, double limit, bool required = false);
    bool PointList(std::string_view name, std::vector<Point>& v, std::size_t minCount, std::size_t maxCount,
                   double limit, bool required = false);
    bool Vec3Field(std::string_view name, eng::Vec3& v, double limit, bool required = false);
    // Every field not named in `known` is a problem (a misspelt field would be ignored silently).
    void RejectUnknown(std::initializer_list<std::string_view> known);

    void Fail(std::string field, std::string message);
    const std::string& Element() const { return element_; }

private:
    const Json* Field(std::string_view name, bool required);
    bool NumberValue(const Json& j, const std::string& field, double lo, double hi, double& out);

    const Json& obj_;
    std::string element_;
    Problems& out_;
};

// "12.5", "3", as a value reads in a message.
std::string ShowNumber(double v);

}  // namespace content::levels
