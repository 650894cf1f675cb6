// The lookups by name, tag and type answer what a plain walk of the scene answers, in the
// same order, however the scene was changed to get there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probes.h"

namespace eng::test {
namespace {

// The lists are short so that many objects share a name or tag, which makes the order of the
// answers matter. "Cone (Clone)" is also the name a copy of "Cone" gets.
const char* const kNames[] = {"Cone", "Cup", "Cone (Clone)"};
// "Untagged" is what a new object carries, so looking it up must also find objects whose tag was
// not set.
const char* const kTags[] = {"Coin", "Gate", "Untagged"};

// The rule written out plainly: every loaded scene in load order, then the persistent one,
// each tree depth first; inactive subtrees skipped unless asked for.
std::vector<GameObject> Walked(World& world, bool includeInactive,
                               const std::function<bool(GameObject)>& keep) {
    std::vector<GameObject> out;
    for (GameObject root : world.AllRoots())
        root.Walk([&](GameObject o) {
            if (keep(o)) out.push_back(o);
        }, includeInactive);
    return out;
}

// Components come out object by object, in each object's own order. Asking for Probe also yields
// LateProbe, which derives from it.
template <class T>
std::vector<T*> WalkedOfType(World& world, bool includeInactive) {
    std::vector<T*> out;
    for (GameObject o : Walked(world, includeInactive, [](GameObject) { return true; }))
        for (T* t : o.GetComponents<T>()) out.push_back(t);
    return out;
}

void ExpectSameAnswers(World& world) {
    for (const char* name : kNames) {
        // Only active objects count for names and tags. The single-result lookups must give the
        // first of the walk, or an empty GameObject when there is none.
        auto walked = Walked(world, false, [&](GameObject o) { return o.Name() == name; });
        EXPECT_EQ(world.Find(name), walked.empty() ? GameObject{} : walked.front()) << name;
    }
    for (const char* tag : kTags) {
        auto walked = Walked(world, false, [&](GameObject o) { return o.Tag() == tag; });
        EXPECT_EQ(world.FindGameObjectsWithTag(tag), walked) << tag;
        EXPECT_EQ(world.FindWithTag(tag), walked.empty() ? GameObject{} : walked.front()) << tag;
    }
    // Type lookups can include inactive objects, so both settings are checked, for the base type
    // and the derived one.
    for (bool inactive : {false, true}) {
        auto probes = WalkedOfType<Probe>(world, inactive);
        EXPECT_EQ(world.FindObjectsOfType<Probe>(inactive), probes);
        EXPECT_EQ(world.FindObjectOfType<Probe>(inactive), probes.empty() ? nullptr : probes.front());
        EXPECT_EQ(world.FindObjectsOfType<LateProbe>(inactive), WalkedOfType<LateProbe>(world, inactive));
    }
}

// Random changes of every kind the indexes must follow, each checked against the walk.
class Scrambler {
public:
    explicit Scrambler(World& world) : world_(world) {
        // The fixed seed makes a failing run repeatable.
        rng_.Seed(7);
        templ_ = world_.CreateObjectIn(kTemplateScene, "Cone");
        world_.CreateObject("Cup", templ_).AddComponent<LateProbe>();
        templ_.AddComponent<Probe>();
        // The template is in the pool too, so steps may rename, copy or destroy it, or move
        // ordinary objects beneath it and out of the lookups.
        objects_.push_back(templ_);
    }

    void Step() {
        // Range leaves out its upper bound, so this gives 0 to 11 and default handles 11. A frame
        // thus runs about once in twelve steps, and several changes usually pile up between
        // frames.
        switch (rng_.Range(0, 12)) {
            case 0: Create(); break;
            // Active two times in three, so the scene does not drift towards being all hidden.
            case 1: Pick().SetActive(rng_.Range(0, 3) != 0); break;
            case 2: Reparent(); break;
            case 3: Pick().SetSiblingIndex(rng_.Range(0, 4)); break;
            case 4: Pick().SetName(kNames[rng_.Range(0, 3)]); break;
            case 5: Pick().SetTag(kTags[rng_.Range(0, 3)]); break;
            case 6: world_.Destroy(Pick()); break;
            case 7: Copy(); break;
            case 8: AddProbe(); break;
            case 9: if (auto* p = PickProbe()) world_.DestroyComponent(p); break;
            case 10: Pick().DontDestroyOnLoad(); break;
            default: world_.Frame(0.02f); break;
        }
    }

private:
    GameObject Pick() {
        // A handle to a destroyed object tests false and is dropped before the draw. With nothing
        // left the result is an empty handle, which Step passes straight on to calls such as
        // SetActive and SetName, so these have to accept one.
        std::erase_if(objects_, [](GameObject o) { return !o; });
        if (objects_.empty()) return {};
        return objects_[static_cast<std::size_t>(rng_.Range(0, static_cast<int>(objects_.size())))];
    }
    Probe* PickProbe() {
        GameObject o = Pick();
        return o ? o.GetComponent<Probe>() : nullptr;
    }
    void Create() {
        GameObject parent = rng_.Range(0, 3) == 0 ? GameObject{} : Pick();
        GameObject o = world_.CreateObject(kNames[rng_.Range(0, 3)], parent);
        o.SetTag(kTags[rng_.Range(0, 3)]);
        objects_.push_back(o);
    }
    void Reparent() {
        // Both picks come from the same pool, so the new parent can be the object itself or one of
        // its descendants. A cycle in the tree would leave the walk without an end. One time in
        // four the object becomes a root.
        GameObject o = Pick();
        GameObject to = rng_.Range(0, 4) == 0 ? GameObject{} : Pick();
        o.SetParent(to);
    }
    void Copy() {
        GameObject from = Pick();
        if (!from) return;
        GameObject under = rng_.Range(0, 2) == 0 ? GameObject{} : Pick();
        GameObject copy = world_.Instantiate(from, under);
        // Every object the walk of the copy visits joins the pool, not only its root, so later
        // steps can change a copy's children on their own.
        if (copy) copy.Walk([&](GameObject o) { objects_.push_back(o); });
    }
    void AddProbe() {
        GameObject o = Pick();
        if (rng_.Range(0, 2) == 0)
            o.AddComponent<Probe>();
        else
            o.AddComponent<LateProbe>();
    }

    World& world_;
    Random rng_;
    GameObject templ_;
    std::vector<GameObject> objects_;
};

TEST(Lookups, AnswerWhatAWalkOfTheSceneAnswers) {
    World world;
    world.SetActiveScene(world.NewScene(2, "GamePlay"));
    Scrambler scrambler(world);
    for (int i = 0; i < 3000; ++i) {
        scrambler.Step();
        // Checks fall on steps 0, 10 and so on up to 2990, so the call after the loop covers the
        // last nine steps. The EXPECT checks in the helper do not stop the test, so FAIL ends it
        // at the first mismatch and names the step.
        if (i % 10 == 0) {
            ExpectSameAnswers(world);
            if (::testing::Test::HasFailure()) FAIL() << "after step " << i;
        }
    }
    ExpectSameAnswers(world);
}

// The plain cases, each named, so a failure says which rule broke.
TEST(Lookups, FollowTheHierarchyNotTheOrderOfCreation) {
    World world;
    GameObject holder = world.CreateObject("Holder");
    world.CreateObject("Holder");
    GameObject parent = world.CreateObject("Parent");
    GameObject b = world.CreateObject("Item", parent);
    GameObject a = world.CreateObject("Item", parent);
    // b was created first, but a now stands before it among the siblings, so creation order would
    // give the wrong answer here.
    a.SetSiblingIndex(0);
    a.SetTag("Coin");
    b.SetTag("Coin");
    EXPECT_EQ(world.Find("Item"), a);
    EXPECT_EQ(world.FindGameObjectsWithTag("Coin"), (std::vector<GameObject>{a, b}));
    EXPECT_EQ(world.Find("Holder"), holder);

    // A persistent object comes after every loaded scene's.
    GameObject kept = world.CreateObject("Item");
    kept.DontDestroyOnLoad();
    world.Destroy(a);
    world.Frame(0.02f);
    EXPECT_EQ(world.Find("Item"), b);
    // A rename has to remove b from the old name and add it under the new one. Only then does the
    // persistent object become the first "Item".
    b.SetName("Other");
    EXPECT_EQ(world.Find("Item"), kept);
    EXPECT_EQ(world.Find("Other"), b);
    EXPECT_EQ(world.FindWithTag("Coin"), b);
    // b was the last object tagged "Coin", so the lookup must come back empty.
    b.SetTag("Untagged");
    EXPECT_EQ(world.FindWithTag("Coin"), GameObject{});
}

TEST(Lookups, TemplatesAreNeverFoundAndCopiesAre) {
    World world;
    GameObject templ = world.CreateObjectIn(kTemplateScene, "Cone");
    templ.SetTag("Coin");
    templ.AddComponent<LateProbe>();
    // Inactive objects are asked for as well, so the empty answer comes from the object being a
    // template and not from its being inactive.
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(world.FindWithTag("Coin"), GameObject{});
    GameObject copy = world.Instantiate(templ);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), copy.GetComponent<LateProbe>());
    EXPECT_EQ(world.Find("Cone (Clone)"), copy);
    EXPECT_EQ(world.Find("Cone"), GameObject{});
    EXPECT_EQ(world.FindWithTag("Coin"), copy);
    // Moved under a template, it leaves the lookups; moved back, it returns.
    copy.SetParent(templ);
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), nullptr);
    // The component must come back under its base type after the move, although nothing was added
    // or removed.
    copy.SetParent(world.CreateObject("Holder"));
    EXPECT_EQ(world.FindObjectOfType<Probe>(), copy.GetComponent<LateProbe>());
}


// Names and tags are free text compared exactly, letter case included.
TEST(Lookups, NamesAndTagsCompareExactlyWithCase) {
    World world;
    GameObject o = world.CreateObject("Cone (Clone)");
    o.SetTag("Gate_Juice 2");
    struct Case {
        const char* asked;
        bool nameContains, tagMatches;
    };
    // "Cone" is part of the object's name, so NameContains accepts it, but Find wants the whole
    // name and does not return the object. The variants in lower case fail everywhere.
    for (const Case& c : {Case{"Cone", true, false}, Case{"cone", false, false}, Case{"Gate_Juice 2", false, true},
                          Case{"gate_juice 2", false, false}, Case{"Cone (Clone)", true, false}}) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(o.NameContains(c.asked), c.nameContains);
        EXPECT_EQ(o.CompareTag(c.asked), c.tagMatches);
        EXPECT_EQ(world.FindWithTag(c.asked) == o, c.tagMatches);
        EXPECT_EQ(world.Find(c.asked) == o, std::string(c.asked) == "Cone (Clone)");
    }
    EXPECT_EQ(world.CreateObject("fresh").Tag(), "Untagged");
}

}  // namespace
}  // namespace eng::test
