#pragma once
#include <string>
#include <string_view>

namespace eng {

// Typed values under string keys, kept across runs. A key holds one value of one type at a
// time: a write of another type replaces the value and its type, and a read of a type the
// key does not hold returns the caller's default, as it does for an absent key.
// Every call happens on the main thread. Calls never throw; a store that cannot reach its
// storage logs once and behaves as if the write had not happened.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Pushes everything written so far to lasting storage. Writes are already kept when
    // they return; this only makes them survive a power cut as well as a crash.
    virtual void Flush() = 0;

    // False for a store that forgets everything when the process ends.
    virtual bool IsPersistent() const = 0;
};

}  // namespace eng
