/*
 * Checks that Instantiate copies a whole tree and points its references at the right objects. The
 * fixture builds a template with two children and a Part whose fields refer to objects inside and
 * outside that tree; the tests copy it and compare the copy's fields with its own children. The
 * last test copies an object into its own tree, where the copy must not pick up itself.
 */
#include <gtest/gtest.h>

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// A part-like behaviour with references inside and outside its own tree.
class Part : public Cloneable<Part, Behaviour> {
public:
    static constexpr const char* kTypeName = "Part";
    int price = 5;
    bool packed = false;
    GameObject cherry;                 // inside the tree
    GameObject shop;                   // outside the tree
    std::vector<GameObject> slots;     // inside
    Ref<Recorder> recorder;            // a component inside the tree
    // Stays -1 until Awake runs, then is 1 if cherry is already a child of this very object and 0
    // if not. A copy reading 1 shows that its references were remapped before it woke.
    int awakeSawCherry = -1;
    void Awake() override { awakeSawCherry = cherry && cherry.Parent() == gameObject() ? 1 : 0; }
};

class Instantiating : public ::testing::Test {
protected:
    World world;
    GameObject shop = world.CreateObject("Shop");
    GameObject tmpl = world.CreateObjectIn(kTemplateScene, "Cone");
    Part* part = nullptr;
    // The order of creation matters: cherry becomes child 0 and slot0 child 1, and the tests find
    // their copies by those indices.
    void SetUp() override {
        tmpl.SetTag("Coin");
        GameObject cherry = world.CreateObject("cherry", tmpl);
        cherry.SetLocalPosition({0, 0, 0.5f});
        GameObject slot0 = world.CreateObject("slot0", tmpl);
        slot0.SetActive(false);
        part = tmpl.AddComponent<Part>();
        part->price = 7;
        part->packed = true;
        part->cherry = cherry;
        part->shop = shop;
        part->slots = {slot0};
        part->recorder = cherry.AddComponent<Recorder>(std::make_shared<CallLog>(), "r");
    }
};

TEST_F(Instantiating, CopiesTheTreeFieldsAndRemapsInnerReferences) {
    GameObject copy = world.Instantiate(tmpl, Vec3{1, 2, 3}, Quat::Identity());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy.NameContains("Cone"));
    EXPECT_EQ(copy.Tag(), "Coin");
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.Position(), (Vec3{1, 2, 3}));
    ASSERT_EQ(copy.ChildCount(), 2);
    EXPECT_FALSE(copy.Child(1).ActiveSelf());

    Part* p = copy.GetComponent<Part>();
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, part);
    EXPECT_EQ(p->price, 7);
    EXPECT_TRUE(p->packed);
    EXPECT_EQ(p->cherry, copy.Child(0));
    EXPECT_EQ(p->slots[0], copy.Child(1));
    // The shop is not part of the copied tree, so the copy shares it with the template.
    EXPECT_EQ(p->shop, shop);
    EXPECT_EQ(p->recorder.Get(), copy.Child(0).GetComponent<Recorder>());
    EXPECT_NE(p->recorder.Get(), part->recorder.Get());
    EXPECT_EQ(p->awakeSawCherry, 1);
    // The template is untouched.
    EXPECT_EQ(part->cherry.Parent(), tmpl);
    // The template scene never runs its objects, so the template's Part has not woken.
    EXPECT_EQ(part->awakeSawCherry, -1);
}

TEST_F(Instantiating, CopyUnderAParentKeepsLocalValues) {
    GameObject holder = world.CreateObject("holder");
    holder.SetPosition({0, 0, 10});
    GameObject copy = world.Instantiate(tmpl, holder);
    EXPECT_EQ(copy.Parent(), holder);
    // The copy keeps its local place under the holder, so cherry's 0.5 adds to the holder's 10.
    EXPECT_EQ(copy.Child(0).Position(), (Vec3{0, 0, 10.5f}));
}

TEST_F(Instantiating, InactiveTemplateGivesAnInactiveCopyThatWakesWhenShown) {
    tmpl.SetActive(false);
    GameObject copy = world.Instantiate(tmpl);
    Part* p = copy.GetComponent<Part>();
    EXPECT_FALSE(copy.ActiveSelf());
    // GetComponent finds the Part on a hidden object, but Awake waits for the first activation.
    EXPECT_EQ(p->awakeSawCherry, -1);
    copy.SetActive(true);
    EXPECT_EQ(p->awakeSawCherry, 1);
}

TEST_F(Instantiating, RefReadsAsNoneOnceItsComponentIsGone) {
    GameObject copy = world.Instantiate(tmpl);
    Part* p = copy.GetComponent<Part>();
    Ref<Part> ref(p);
    EXPECT_TRUE(ref);
    world.Destroy(copy);
    world.Frame(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // A handle to a destroyed object gives nothing to copy, and the result is an empty handle.
    EXPECT_FALSE(world.Instantiate(copy));
}


// Walk visits the starting object too, so x with a, a0 and b counts 4.
int TreeSize(GameObject o) {
    int n = 0;
    o.Walk([&](GameObject) { ++n; });
    return n;
}

// A copy placed inside its own original copies the tree as it was before the copy began.
TEST(InstantiateIntoItself, CopiesTheTreeAsItWasBefore) {
    struct Case {
        const char* where;
        std::vector<int> path;  // child indices from the original to the new parent
    };
    for (const Case& c : {Case{"itself", {}}, Case{"its child", {0}}, Case{"its grandchild", {0, 0}},
                          Case{"its last child", {1}}}) {
        SCOPED_TRACE(c.where);
        World world;
        GameObject x = world.CreateObject("x");
        GameObject a = world.CreateObject("a", x);
        world.CreateObject("a0", a);
        world.CreateObject("b", x);
        x.AddComponent<Part>();
        GameObject parent = x;
        // An empty path leaves the parent at x itself.
        for (int i : c.path) parent = parent.Child(i);
        // Taken before the copy, which is appended and so lands at exactly this index.
        const int parentChildren = parent.ChildCount();

        GameObject copy = world.Instantiate(x, parent);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy.Parent(), parent);
        EXPECT_EQ(parent.ChildCount(), parentChildren + 1);
        EXPECT_EQ(parent.Child(parentChildren), copy);
        EXPECT_EQ(TreeSize(copy), 4);
        // Four original objects plus four copied ones. A copy that also walked into its own new
        // branch would give more.
        EXPECT_EQ(TreeSize(x), 8);
        EXPECT_EQ(copy.Child(0).Name(), "a");
        EXPECT_EQ(copy.Child(0).Child(0).Name(), "a0");
        EXPECT_EQ(copy.Child(1).Name(), "b");
        EXPECT_EQ(world.FindObjectsOfType<Part>().size(), 2u);
    }
}

}  // namespace
}  // namespace eng::test
