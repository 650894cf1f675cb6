// Which behaviours a frame steps, and in what order: only those with the phase's method, in
// creation order, as if each were asked at its turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probes.h"

namespace eng::test {
namespace {

constexpr float kStep = 0.02f;

class NoSteps : public Cloneable<NoSteps, Behaviour> {
public:
    static constexpr const char* kTypeName = "NoSteps";
};
class FixedOnly : public Cloneable<FixedOnly, Behaviour> {
public:
    static constexpr const char* kTypeName = "FixedOnly";
    void FixedUpdate() override {}
};
// Overrides kept out of reach count as overrides.
class HiddenLate : public Cloneable<HiddenLate, Behaviour> {
public:
    static constexpr const char* kTypeName = "HiddenLate";

private:
    void LateUpdate() override {}
};
// An intermediate class's step is inherited by every class built on it.
class Gate : public Behaviour {
public:
    void Update() override {}
};
class JuiceGate : public Cloneable<JuiceGate, Gate> {
public:
    static constexpr const char* kTypeName = "JuiceGate";
};
// Derived from a class with its own Cloneable but without one of its own: its copy and its
// phases cannot be known from Probe's, so it steps in every phase.
class ForgotCloneable : public Probe {
public:
    void FixedUpdate() override {}
};

TEST(StepPhases, AreFoundFromTheMethodsAClassOverrides) {
    struct Case {
        const char* what;
        std::unique_ptr<Component> made;
        std::uint8_t phases;
    };
    Case cases[] = {
        {"no steps", std::make_unique<NoSteps>(), 0},
        {"FixedUpdate only", std::make_unique<FixedOnly>(), kFixedUpdatePhase},
        {"Update only", std::make_unique<Probe>(), kUpdatePhase},
        {"derived adds LateUpdate", std::make_unique<LateProbe>(), kUpdatePhase | kLateUpdatePhase},
        {"private override", std::make_unique<HiddenLate>(), kLateUpdatePhase},
        {"step of an intermediate class", std::make_unique<JuiceGate>(), kUpdatePhase},
        {"derived without its own Cloneable", std::make_unique<ForgotCloneable>(), kAllPhases},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.made->StepPhases(), c.phases);
        World world;
        GameObject o = world.CreateObject("o");
        o.Attach(std::move(c.made));
        world.Frame(kStep);
        for (StepPhase p : {kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase})
            EXPECT_EQ(world.SteppingCount(p), (c.phases & p) ? 1u : 0u) << int(p);
    }
}

// Changes made during a phase by an earlier behaviour reach later ones in the same phase.
class Switcher : public Cloneable<Switcher, Behaviour> {
public:
    static constexpr const char* kTypeName = "Switcher";
    std::shared_ptr<std::vector<std::string>> log;
    std::string label;
    std::vector<Behaviour*> enable, disable;
    std::vector<GameObject> show, hide;
    void Update() override {
        log->push_back(label);
        for (Behaviour* b : disable) b->SetEnabled(false);
        for (Behaviour* b : enable) b->SetEnabled(true);
        for (GameObject o : show) o.SetActive(true);
        for (GameObject o : hide) o.SetActive(false);
        enable.clear();
        disable.clear();
        show.clear();
        hide.clear();
    }
};

TEST(StepOrder, ChangesDuringAPhaseReachTheBehavioursStillToCome) {
    World world;
    auto log = std::make_shared<std::vector<std::string>>();
    std::vector<Switcher*> s;
    std::vector<GameObject> objects;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        objects.push_back(world.CreateObject(label));
        s.push_back(objects.back().AddComponent<Switcher>());
        s.back()->log = log;
        s.back()->label = label;
    }
    world.Frame(kStep);
    s[3]->SetEnabled(false);
    objects[4].SetActive(false);
    world.Frame(kStep);
    log->clear();
    // b (second) turns on d and e, which are still to come, and turns off c, still to come;
    // d turns a off and on again: a's turn has passed, so it waits for the next frame.
    s[1]->enable = {s[3]};
    s[1]->show = {objects[4]};
    s[1]->disable = {s[2]};
    s[3]->disable = {s[0]};
    s[3]->enable = {s[0]};
    world.Frame(kStep);
    EXPECT_EQ(*log, (std::vector<std::string>{"a", "b", "d", "e"}));
    log->clear();
    world.Frame(kStep);
    EXPECT_EQ(*log, (std::vector<std::string>{"a", "b", "d", "e"}));
}

// After any mix of changes, a frame steps exactly the behaviours that are active, enabled and
// not being destroyed, in creation order.
TEST(StepOrder, MatchesTheBehavioursThatAreActiveAndEnabled) {
    World world;
    Random rng;
    rng.Seed(11);
    auto updates = std::make_shared<std::vector<int>>();
    std::vector<GameObject> objects;
    std::vector<Probe*> probes;  // by label - 1; none once destroyed
    std::vector<int> labelOf;
    int next = 0;
    auto pick = [&]() -> GameObject {
        std::erase_if(objects, [](GameObject o) { return !o; });
        return objects.empty() ? GameObject{} : objects[static_cast<std::size_t>(rng.Range(0, static_cast<int>(objects.size())))];
    };
    auto label = [&](GameObject root) {
        // Copies are created depth first, component by component, like this walk.
        root.Walk([&](GameObject o) {
            for (Component* c : o.Components())
                if (auto* p = dynamic_cast<Probe*>(c)) {
                    p->label = ++next;
                    p->updates = updates;
                }
        });
    };
    for (int round = 0; round < 400; ++round) {
        for (int k = 0; k < 5; ++k) {
            GameObject o = pick();
            switch (rng.Range(0, 8)) {
                case 0: objects.push_back(world.CreateObject("o", rng.Range(0, 2) ? o : GameObject{})); break;
                case 1:
                    if (o) {
                        auto* p = rng.Range(0, 2) ? o.AddComponent<Probe>() : o.AddComponent<LateProbe>();
                        if (p) { p->label = ++next; p->updates = updates; }
                    }
                    break;
                case 2: o.SetActive(rng.Range(0, 2) == 0); break;
                case 3: if (auto* p = o.GetComponent<Probe>()) p->SetEnabled(!p->Enabled()); break;
                case 4: o.SetParent(rng.Range(0, 3) ? pick() : GameObject{}); break;
                case 5: if (rng.Range(0, 3) == 0) world.Destroy(o); break;
                case 6: if (auto* p = o.GetComponent<Probe>(); p && rng.Range(0, 3) == 0) world.DestroyComponent(p); break;
                default:
                    if (o) {
                        GameObject copy = world.Instantiate(o, rng.Range(0, 2) ? pick() : GameObject{});
                        label(copy);
                        copy.Walk([&](GameObject c) { objects.push_back(c); });
                    }
                    break;
            }
        }
        std::vector<int> expected;
        for (GameObject root : world.AllRoots())
            root.Walk([&](GameObject o) {
                for (Component* c : o.Components())
                    if (auto* p = dynamic_cast<Probe*>(c); p && p->IsActiveAndEnabled() && !p->DestroyRequested())
                        expected.push_back(p->label);
            });
        std::sort(expected.begin(), expected.end());
        updates->clear();
        world.Frame(kStep);
        ASSERT_EQ(*updates, expected) << "round " << round;
        EXPECT_EQ(world.SteppingCount(kUpdatePhase), expected.size());
    }
}

}  // namespace
}  // namespace eng::test
