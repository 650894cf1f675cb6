#pragma once
#include <unordered_map>
#include <utility>

#include "engine/scene/Ids.h"

namespace eng {

class World;

// While a template tree is copied, every object or component id that points into the tree
// is turned into the id of its copy. Handles consult the map in their copy constructors, so
// a component's references are remapped by its ordinary copy with no per-class code.
struct CloneMap {
    World* world = nullptr;
    // old slot index -> (old id, copy)
    std::unordered_map<std::uint32_t, std::pair<SlotId, SlotId>> objects;
    std::unordered_map<std::uint32_t, std::pair<SlotId, SlotId>> components;

    void AddObject(ObjectId from, ObjectId to) { objects[from.index] = {from, to}; }
    void AddComponent(ComponentId from, ComponentId to) { components[from.index] = {from, to}; }
    ObjectId MapObject(ObjectId id) const { return Map(objects, id); }
    ComponentId MapComponent(ComponentId id) const { return Map(components, id); }

    static SlotId Map(const std::unordered_map<std::uint32_t, std::pair<SlotId, SlotId>>& m,
                      SlotId id) {
        auto it = m.find(id.index);
        return it != m.end() && it->second.first == id ? it->second.second : id;
    }

    // The map in force on this thread while a copy runs, or none.
    static const CloneMap*& Current() {
        thread_local const CloneMap* current = nullptr;
        return current;
    }
};

}  // namespace eng
