#pragma once
#include <map>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace state_test {

// An in-memory store that counts, per key, how often it was read and written, so tests can
// tell how many times the profile reached storage.
class CountingPreferenceStore final : public eng::PreferenceStore {
public:
    int GetInt(std::string_view key, int def = 0) const override {
        Read(key);
        return inner_.GetInt(key, def);
    }
    float GetFloat(std::string_view key, float def = 0.0f) const override {
        Read(key);
        return inner_.GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def = {}) const override {
        Read(key);
        return inner_.GetString(key, def);
    }
    void SetInt(std::string_view key, int value) override {
        Wrote(key);
        inner_.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        Wrote(key);
        inner_.SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Wrote(key);
        inner_.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override {
        Read(key);
        return inner_.HasKey(key);
    }
    void DeleteKey(std::string_view key) override {
        Wrote(key);
        inner_.DeleteKey(key);
    }
    void DeleteAll() override { inner_.DeleteAll(); }
    void Flush() override {}
    bool IsPersistent() const override { return false; }

    int Reads(const std::string& key) const { return Count(reads_, key); }
    int Writes(const std::string& key) const { return Count(writes_, key); }
    void ResetCounts() {
        reads_.clear();
        writes_.clear();
    }

private:
    void Read(std::string_view key) const { ++reads_[std::string(key)]; }
    void Wrote(std::string_view key) { ++writes_[std::string(key)]; }
    static int Count(const std::map<std::string, int>& counts, const std::string& key) {
        auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    }

    eng::MemoryPreferenceStore inner_;
    mutable std::map<std::string, int> reads_;
    std::map<std::string, int> writes_;
};

}  // namespace state_test
