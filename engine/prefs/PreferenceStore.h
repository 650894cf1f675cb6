#pragma once
#include <string>
#include <string_view>

namespace eng {

// What a key holds, as the typed reads see it.
enum class StoredType {
    None,    // the key is absent
    Int,
    Float,
    String,
    Other,   // a value no typed read returns (left by another program or a later version)
};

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

    // Each returns true when the value reached the store, false when the store refused it.
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // For keeping a value the game cannot use without losing it: what the key holds, an exact
    // copy of it under another key (whatever its type, byte for byte; false when `from` is
    // absent or the write failed), and whether two keys hold the same value of the same type.
    virtual StoredType TypeOf(std::string_view key) const = 0;
    virtual bool CopyKey(std::string_view from, std::string_view to) = 0;
    virtual bool SameValue(std::string_view a, std::string_view b) const = 0;

    // Pushes everything written so far to lasting storage. Writes are already kept when
    // they return; this only makes them survive a power cut as well as a crash.
    virtual void Flush() = 0;

    // False for a store that forgets everything when the process ends.
    virtual bool IsPersistent() const = 0;
};

}  // namespace eng
