/*
 * Keeps preferences in a map where each key holds one int, float or string. The typed getters go
 * through Find and fall back to the caller's default when the key is missing or holds another
 * type; the setters go through Put, which replaces the old value together with its type. Setters
 * return true because there is no file that could refuse the write.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <cstring>

namespace eng {

// Nothing is converted: a stored int 3 read as a float gives null. The pointer aims into the map,
// so it must be used before that entry is changed or erased.
template <class T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // The key is copied into a string only when it is new; lookups compare the view directly.
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    return true;
}
bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return true;
}
bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return true;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

StoredType MemoryPreferenceStore::TypeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return StoredType::None;
    // The order must match the alternatives of Value, since index() picks the entry: 0 is int, 1
    // float, 2 string.
    constexpr StoredType kTypes[] = {StoredType::Int, StoredType::Float, StoredType::String};
    return kTypes[it->second.index()];
}

bool MemoryPreferenceStore::CopyKey(std::string_view from, std::string_view to) {
    auto it = values_.find(from);
    if (it == values_.end()) return false;
    // Copied rather than moved, so the source key keeps its value, even when both keys are the
    // same.
    Value copy = it->second;
    Put(to, std::move(copy));
    return true;
}

// Floats compare by their bits, so a NaN is the same as itself and -0 differs from 0.
bool MemoryPreferenceStore::SameValue(std::string_view a, std::string_view b) const {
    auto first = values_.find(a);
    auto second = values_.find(b);
    // A missing key equals nothing, not even itself, and int 1 differs from float 1.
    if (first == values_.end() || second == values_.end() || first->second.index() != second->second.index())
        return false;
    // The types are known to match here, so the second get_if cannot be null.
    if (const float* x = std::get_if<float>(&first->second))
        return std::memcmp(x, std::get_if<float>(&second->second), sizeof(float)) == 0;
    return first->second == second->second;
}

}  // namespace eng
