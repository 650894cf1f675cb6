#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

// A preference store that lives only as long as the process: the default store of
// PlayerPrefs, the fallback when the data folder cannot be written, and the store of tests.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    StoredType TypeOf(std::string_view key) const override;
    bool CopyKey(std::string_view from, std::string_view to) override;
    bool SameValue(std::string_view a, std::string_view b) const override;
    void Flush() override {}
    bool IsPersistent() const override { return false; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace eng
