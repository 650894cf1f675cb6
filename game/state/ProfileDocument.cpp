#include "game/state/ProfileDocument.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <exception>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

namespace {

using Json = nlohmann::ordered_json;

// The saved fields in declaration order; the one list that both writing and reading walk.
template <class Profile, class Visit>
void ForEachSavedField(Profile& p, Visit&& visit) {
    visit("ReviewShown", p.ReviewShown);
    visit("showRateUsAt", p.showRateUsAt);
    visit("MaxAdmobImpression", p.MaxAdmobImpression);
    visit("AdsRemoved", p.AdsRemoved);
    visit("Counter", p.Counter);
    visit("UnlockedItems", p.UnlockedItems);
    visit("Haptic", p.Haptic);
    visit("Sound", p.Sound);
    visit("Music", p.Music);
    visit("checkInternet", p.checkInternet);
    visit("currentLevel", p.currentLevel);
    visit("totalCash", p.totalCash);
    visit("adAfterLevel", p.adAfterLevel);
    visit("mrecAfterLevel", p.mrecAfterLevel);
    visit("midAdAfterLevel", p.midAdAfterLevel);
    visit("metaAfterLevel", p.metaAfterLevel);
    visit("metaAdAfterLevel", p.metaAdAfterLevel);
    visit("adAfterMeta", p.adAfterMeta);
    visit("showGameAds", p.showGameAds);
    visit("CollapsibleAdGap", p.CollapsibleAdGap);
    visit("appLaucnhCount", p.appLaucnhCount);
    visit("remoteLaucnhCount", p.remoteLaucnhCount);
}

// A reader's complaint quotes at most this much of the text, however long the bad token is.
constexpr std::size_t kLongestProblem = 240;

bool FitsInt(std::int64_t n) { return n >= INT_MIN && n <= INT_MAX; }

// Reads the document as a stream of JSON events straight into the profile's fields, so the
// memory it takes is the fields themselves: a value it does not keep (an unknown member,
// nesting of any depth) is walked past, never built.
class ProfileReader {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit ProfileReader(GameConstants& profile) {
        ForEachSavedField(profile, [&](const char* name, auto& field) { fields_.push_back({name, &field, false}); });
    }

    bool null() { return Other("null"); }
    bool boolean(bool value) {
        if (depth_ == 0) return Root("boolean");
        if (InMember()) Settle(Store<bool>(value));
        if (InList()) listOk_ = false;
        return true;
    }
    bool number_integer(number_integer_t value) { return Integer(FitsInt(value), static_cast<int>(value)); }
    bool number_unsigned(number_unsigned_t value) {
        return Integer(value <= static_cast<number_unsigned_t>(INT_MAX), static_cast<int>(value));
    }
    bool number_float(number_float_t, const string_t&) { return Other("number"); }
    bool string(string_t&) { return Other("string"); }
    bool binary(binary_t&) { return Other("binary"); }
    bool key(string_t& name) {
        if (depth_ == 1) current_ = Find(name);
        return true;
    }
    bool start_object(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        problem = error.what();
        return false;
    }

    const char* rootType = "nothing";
    std::string problem;  // why the text could not be read, when it could not

    // The names of the fields whose last member had the wrong type, in declaration order.
    std::string WrongFields() const {
        std::string names;
        for (const Field& field : fields_) {
            if (!field.wrong) continue;
            names += names.empty() ? "" : ", ";
            names += field.name;
        }
        return names;
    }

private:
    using Target = std::variant<bool*, int*, std::vector<int>*>;
    struct Field {
        const char* name = nullptr;
        Target target;
        bool wrong = false;  // the last member of this name had the wrong type
    };
    static constexpr std::size_t kNone = SIZE_MAX;

    std::size_t Find(const std::string& name) const {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (name == fields_[i].name) return i;
        return kNone;
    }
    // The value of a saved top-level member; an element of the list being read; the root.
    bool InMember() const { return depth_ == 1 && current_ != kNone; }
    bool InList() const { return depth_ == 2 && inList_; }
    bool Root(const char* type) {
        rootType = type;
        return true;
    }

    template <class T>
    bool Store(T value) {
        auto* out = std::get_if<T*>(&fields_[current_].target);
        if (out) **out = value;
        return out != nullptr;
    }
    bool Other(const char* type) {
        if (depth_ == 0) return Root(type);
        if (InMember()) Settle(false);
        if (InList()) listOk_ = false;
        return true;
    }
    bool Integer(bool fits, int value) {
        if (depth_ == 0) return Root("number");
        if (InMember()) Settle(fits && Store<int>(value));
        if (InList()) {
            if (fits) list_.push_back(value);
            listOk_ = listOk_ && fits;
        }
        return true;
    }
    bool Open(bool array) {
        if (depth_ == 0) Root(array ? "array" : "object");
        if (InMember()) {
            inList_ = array && std::holds_alternative<std::vector<int>*>(fields_[current_].target);
            list_.clear();
            listOk_ = true;
            if (!inList_) Settle(false);
        }
        if (InList()) listOk_ = false;  // nested arrays and objects are not items
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        if (depth_ == 1 && inList_) {
            // One bad element rejects the whole list.
            if (listOk_) std::get<std::vector<int>*>(fields_[current_].target)->swap(list_);
            Settle(listOk_);
            inList_ = false;
        }
        return true;
    }
    // A later member of the same name wins, as it would in an object built from the text.
    void Settle(bool taken) {
        fields_[current_].wrong = !taken;
        if (!taken) ResetToDefault(current_);
    }
    void ResetToDefault(std::size_t field) {
        static const GameConstants defaults;
        std::size_t i = 0;
        ForEachSavedField(defaults, [&](const char*, const auto& value) {
            if (i++ == field) *std::get<std::decay_t<decltype(value)>*>(fields_[field].target) = value;
        });
    }

    std::vector<Field> fields_;  // the saved fields in declaration order
    std::size_t depth_ = 0;
    std::size_t current_ = kNone;
    bool inList_ = false;  // inside the array of UnlockedItems
    bool listOk_ = true;
    std::vector<int> list_;
};

std::string Bounded(std::string text) {
    if (text.size() > kLongestProblem) text = text.substr(0, kLongestProblem) + "...";
    return text;
}

}  // namespace

std::string ProfileDocument::Write(const GameConstants& profile) {
    Json document = Json::object();
    ForEachSavedField(profile, [&](const char* name, const auto& field) { document[name] = field; });
    return document.dump(4);
}

ProfileDocument::Result ProfileDocument::Read(std::string_view text) {
    Result result;
    ProfileReader reader(result.profile);
    bool read = false;
    // Whatever the reader throws (a number out of range, no memory) means the same as bad
    // text: the profile cannot come from this document.
    try {
        read = Json::sax_parse(text.begin(), text.end(), &reader);
    } catch (const std::exception& error) {
        reader.problem = error.what();
    } catch (...) {
        reader.problem = "the JSON reader failed";
    }
    if (!read || std::string_view(reader.rootType) != "object") {
        result.profile = GameConstants{};
        result.outcome = Outcome::NotJson;
        result.problem = read ? std::string("the document is a JSON ") + reader.rootType + ", not an object"
                              : Bounded(reader.problem.empty() ? "the JSON reader stopped" : reader.problem);
        return result;
    }
    std::string wrong = reader.WrongFields();
    if (!wrong.empty()) {
        result.outcome = Outcome::WrongTypes;
        result.problem = "wrong type for " + wrong;
    }
    return result;
}
