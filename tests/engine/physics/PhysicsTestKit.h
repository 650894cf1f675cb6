/*
 * Shared helpers for the physics tests: MakeBox turns a BoxSetup into a box object in a World,
 * Steps advances that World, and ContactLog records the trigger callbacks its object receives.
 * Objects made with the same `lines` vector write to one log, which keeps the order of calls
 * across objects.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace physics_test {

using namespace eng;

// Passed as the frame time by Steps; the tests count one physics step per frame of this length.
constexpr float kStep = 0.02f;

// Writes "Self enter Other" / "Self exit Other" lines, and runs an optional action on enter.
class ContactLog : public Cloneable<ContactLog, Behaviour> {
public:
    static constexpr const char* kTypeName = "ContactLog";
    // Not owned. Null turns logging off but still lets onEnter run.
    std::vector<std::string>* lines = nullptr;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        if (lines) lines->push_back(gameObject().Name() + " enter " + other.gameObject().Name());
        // Runs after the line is written, so the entry stands whatever the action does.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (lines) lines->push_back(gameObject().Name() + " exit " + other.gameObject().Name());
    }
};

struct BoxSetup {
    std::string name;
    Vec3 position;
    // The defaults give a unit trigger without a body, so a name and a position are enough.
    Vec3 size = Vec3::One();
    bool trigger = true;
    enum Body { None, Kinematic, Dynamic } body = None;
};

inline GameObject MakeBox(World& w, const BoxSetup& s, std::vector<std::string>* lines = nullptr) {
    GameObject o = w.CreateObject(s.name);
    o.SetPosition(s.position);
    auto* box = o.AddComponent<BoxCollider>();
    box->SetSize(s.size);
    box->SetIsTrigger(s.trigger);
    if (s.body != BoxSetup::None) {
        auto* rb = o.AddComponent<Rigidbody>();
        rb->isKinematic = s.body == BoxSetup::Kinematic;
        // Off even for Dynamic bodies; a test that wants gravity sets it itself.
        rb->useGravity = false;
    }
    if (lines) o.AddComponent<ContactLog>()->lines = lines;
    return o;
}

inline void Steps(World& w, int n) {
    for (int i = 0; i < n; ++i) w.Frame(kStep);
}

}  // namespace physics_test
