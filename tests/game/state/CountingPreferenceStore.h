#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace state_test {

// An in-memory store standing in for the preference file: it counts, per key, how often it
// was read and written, records writes and flushes in order, and can be made to refuse
// writes the way a full or read-only disk does.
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
    bool SetInt(std::string_view key, int value) override { return Wrote(key) && inner_.SetInt(key, value); }
    bool SetFloat(std::string_view key, float value) override { return Wrote(key) && inner_.SetFloat(key, value); }
    bool SetString(std::string_view key, std::string_view value) override {
        return Wrote(key) && inner_.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override {
        Read(key);
        return inner_.HasKey(key);
    }
    void DeleteKey(std::string_view key) override {
        if (Wrote(key)) inner_.DeleteKey(key);
    }
    void DeleteAll() override { inner_.DeleteAll(); }
    eng::StoredType TypeOf(std::string_view key) const override {
        Read(key);
        return inner_.TypeOf(key);
    }
    bool CopyKey(std::string_view from, std::string_view to) override {
        return Wrote(to) && inner_.CopyKey(from, to);
    }
    bool SameValue(std::string_view a, std::string_view b) const override { return inner_.SameValue(a, b); }
    void Flush() override { journal.push_back("flush"); }
    bool IsPersistent() const override { return true; }

    int Reads(const std::string& key) const { return Count(reads_, key); }
    int Writes(const std::string& key) const { return Count(writes_, key); }
    int Flushes() const {
        int n = 0;
        for (const std::string& entry : journal) n += entry == "flush";
        return n;
    }
    void ResetCounts() {
        reads_.clear();
        writes_.clear();
        journal.clear();
    }

    bool refuseWrites = false;  // every write fails and changes nothing, as on a full disk
    // "write <key>" and "flush", in the order they reached the store.
    std::vector<std::string> journal;

private:
    void Read(std::string_view key) const { ++reads_[std::string(key)]; }
    bool Wrote(std::string_view key) {
        if (refuseWrites) return false;
        ++writes_[std::string(key)];
        journal.push_back("write " + std::string(key));
        return true;
    }
    static int Count(const std::map<std::string, int>& counts, const std::string& key) {
        auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    }

    eng::MemoryPreferenceStore inner_;
    mutable std::map<std::string, int> reads_;
    std::map<std::string, int> writes_;
};

}  // namespace state_test
