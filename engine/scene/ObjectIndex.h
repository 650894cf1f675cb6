#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ids.h"

namespace eng {

class Component;

// Live objects of the loaded scenes grouped by a text key (their name, or their tag), so a
// lookup by name or tag reads only the objects that carry it. Each group is unordered;
// callers put the answer in hierarchy order.
class KeyIndex {
public:
    void Add(const std::string& key, ObjectId id);
    void Remove(const std::string& key, ObjectId id);
    // The objects with this key, or none.
    const std::vector<ObjectId>* Find(std::string_view key) const;

private:
    std::unordered_map<std::string, std::vector<ObjectId>> groups_;
    std::vector<std::uint32_t> position_;  // by slot index: place in its group
};

// Components of the loaded scenes grouped by their exact class, the ones on active objects
// first, so a lookup reads only the members it may answer with. A lookup by a type reads the
// groups of every class that is that type or derives from it; which classes those are is
// learned once per pair, from a member of the group.
class TypeIndex {
public:
    using IsA = bool (*)(const Component&);
    struct Group {
        std::vector<Component*> members;  // [0, active) on active objects, then the others
        std::size_t active = 0;
    };

    void Add(Component& c, bool active);
    void Remove(Component& c);
    // Keeps the component on the side of its group that matches its object's activation.
    void SetActive(Component& c, bool active);
    // The groups whose members are all of the asked type.
    const std::vector<const Group*>& GroupsOf(std::type_index type, IsA isA);

private:
    struct Query {
        std::vector<const Group*> groups;
        std::vector<std::uint32_t> undecided;  // groups that were empty when last asked
        std::size_t seen = 0;                  // groups looked at so far
    };
    static void Swap(Group& g, std::size_t a, std::size_t b);
    std::deque<Group> groups_;  // a deque: queries keep addresses of groups
    std::unordered_map<std::type_index, std::uint32_t> groupOf_;
    std::unordered_map<std::type_index, Query> queries_;
};

}  // namespace eng
