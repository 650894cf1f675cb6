#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace eng::test {

// Writes its label to a shared list on each Update.
class Probe : public Cloneable<Probe, Behaviour> {
public:
    static constexpr const char* kTypeName = "Probe";
    int label = 0;
    std::shared_ptr<std::vector<int>> updates;
    void Update() override {
        if (updates) updates->push_back(label);
    }
};

// A derived class: lookups by Probe find it too.
class LateProbe : public Cloneable<LateProbe, Probe> {
public:
    static constexpr const char* kTypeName = "LateProbe";
    int lates = 0;
    void LateUpdate() override { ++lates; }
};

}  // namespace eng::test
