/*
 * Checks the contact pairs and overlap queries of the physics world against plain all-against-all
 * tests built on ShapesOverlap. RandomTrack fills a World with random volumes, moves and churns
 * them in Advance, which also runs one frame, and then lists the expected pairs in BruteForce and
 * the engine's in Reported. Both go through Key, so the sets compare whichever side found a pair.
 * The last test is scripted instead and watches the enter and exit lines while volumes change
 * between moving, settled and bodiless.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Shapes.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using PairSet = std::set<std::pair<std::uint64_t, std::uint64_t>>;

// A long track of volumes of every kind, walked by bodies and shuffled as it goes.
class RandomTrack {
public:
    // The 3000 statics spread over z from 0 to 3000, while the 150 bodies and 20 loose volumes
    // start in the first 400. The bodies are kinematic, so they move just where Advance puts them.
    // The seed fixes the whole sequence, so adding or reordering a call to u() changes the track
    // that follows.
    explicit RandomTrack(unsigned seed) : rng_(seed) {
        for (int i = 0; i < 3000; ++i) AddStatic();
        for (int i = 0; i < 150; ++i) {
            GameObject o = AddVolume(u(0, 400), true);
            auto* rb = o.AddComponent<Rigidbody>();
            rb->isKinematic = true;
            bodies_.push_back(o);
        }
        for (int i = 0; i < 20; ++i) loose_.push_back(AddVolume(u(0, 400), false));
    }

    void Advance(int step) {
        for (GameObject o : bodies_) {
            // Drifts forward by 0.75 on average per step, with a 1 in 100 chance of a jump to
            // anywhere on the track.
            Vec3 p = o.Position() + Vec3{u(-0.3f, 0.3f), u(-0.1f, 0.1f), u(0, 1.5f)};
            if (u(0, 1) < 0.01f) p.z = u(0, 3000);  // a jump now and then
            o.SetPosition(p);
        }
        // Loose volumes have no body. They move on steps 0, 7, 14 and so on and lie still in
        // between, so they are moved again after a rest.
        if (step % 7 == 0)
            for (GameObject o : loose_) o.SetPosition(o.Position() + Vec3{0, 0, u(-5, 5)});
        if (step % 10 == 5) Churn();
        world.Frame(kStep);
    }

    // Every reporting pair found by testing every body's volumes against all volumes.
    PairSet BruteForce() const {
        std::vector<Collider*> all = Registered();
        std::vector<WorldShape> shapes;
        std::vector<bool> hasBody;
        for (Collider* c : all) {
            shapes.push_back(c->ComputeShape());
            hasBody.push_back(c->attachedRigidbody() != nullptr);
        }
        PairSet out;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!hasBody[i]) continue;
            for (std::size_t j = 0; j < all.size(); ++j) {
                // Volumes without a body are skipped as `i`, so two of them never form a pair. Of
                // two bodies the lower index keeps the pair; a body and a bodiless volume meet
                // once, from the body's side, whatever their order.
                if (i == j || (hasBody[j] && j < i)) continue;  // a pair of bodies is seen from the first
                // A pair reports if at least one side is a trigger; two solids do not.
                if (!(all[i]->IsTrigger() || all[j]->IsTrigger())) continue;
                if (ShapesOverlap(shapes[i], shapes[j])) out.insert(Key(all[i], all[j]));
            }
        }
        return out;
    }

    PairSet Reported() const {
        PairSet out;
        world.Physics().ForEachContact([&](Collider* a, Collider* b) { out.insert(Key(a, b)); });
        return out;
    }

    // Live colliders that are active and enabled, oldest first. Destroyed objects stay in objects_
    // as handles that test false. The sort matters to the query test, which compares whole vectors
    // and so their order too.
    std::vector<Collider*> Registered() const {
        std::vector<Collider*> out;
        for (GameObject o : objects_)
            if (o)
                for (Collider* c : o.GetComponents<Collider>())
                    if (c->IsActiveAndEnabled()) out.push_back(c);
        std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->CreationOrder() < b->CreationOrder(); });
        return out;
    }

    float u(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    // Mutable so that the const Reported() can still reach a non-const World.
    mutable World world;

private:
    static std::pair<std::uint64_t, std::uint64_t> Key(Collider* a, Collider* b) {
        // std::minmax returns a pair of references; the declared return type copies the values out
        // before the expression ends. Returning `auto` could leave them dangling.
        return std::minmax(a->CreationOrder(), b->CreationOrder());
    }

    GameObject AddVolume(float z, bool bodyLike) {
        GameObject o = world.CreateObject("V");
        o.SetPosition({u(-5, 5), u(-1, 1), z});
        // One draw picks the kind: below 0.15 a sphere, otherwise a box. Boxes from 0.85 to 0.97
        // are turned about y, and those above 0.97 become 50 to 400 long unless the volume is for
        // a body.
        float kind = u(0, 1);
        Collider* c;
        if (kind < 0.15f) {
            auto* s = o.AddComponent<SphereCollider>();
            s->SetRadius(u(0.2f, 1.5f));
            c = s;
        } else {
            auto* b = o.AddComponent<BoxCollider>();
            float length = !bodyLike && kind > 0.97f ? u(50, 400) : u(0.2f, 3);
            b->SetSize({u(0.2f, 3), u(0.2f, 3), length});
            if (kind > 0.85f && kind <= 0.97f) o.SetRotation(Quat::Euler(0, u(0, 90), 0));
            c = b;
        }
        c->SetIsTrigger(u(0, 1) < 0.5f);
        objects_.push_back(o);
        return o;
    }

    void AddStatic() { statics_.push_back(AddVolume(u(0, 3000), false)); }

    void Churn() {
        for (int i = 0; i < 30; ++i) {
            // Scaling by size() - 1 keeps the index in range even if the float product rounds up
            // to its upper end.
            GameObject o = statics_[static_cast<std::size_t>(u(0, 1) * (statics_.size() - 1))];
            // Destroyed statics are not removed from the list, so a later pick may hit an empty
            // handle.
            if (!o) continue;
            float r = u(0, 1);
            if (r < 0.3f) world.Destroy(o);
            else if (r < 0.6f) o.SetActive(!o.ActiveSelf());
            else if (r < 0.8f) o.GetComponent<Collider>()->SetEnabled(!o.GetComponent<Collider>()->Enabled());
            else o.SetPosition(o.Position() + Vec3{0, 0, u(-3, 3)});
        }
        for (int i = 0; i < 10; ++i) AddStatic();
    }

    std::mt19937 rng_;
    std::vector<GameObject> objects_, statics_, bodies_, loose_;
};

TEST(Broadphase, MatchesBruteForceOnALongShuffledTrack) {
    RandomTrack t(42);
    std::size_t seen = 0;
    for (int step = 0; step < 80; ++step) {
        t.Advance(step);
        PairSet expected = t.BruteForce();
        // Both sides look at the state after the frame that Advance just ran. The assert stops at
        // the first step that differs, since later ones would mostly repeat it.
        ASSERT_EQ(t.Reported(), expected) << "step " << step;
        seen += expected.size();
    }
    // Guards against an empty success: two empty sets would also be equal.
    EXPECT_GT(seen, 500u);  // the walk really meets volumes
    EXPECT_GT(t.world.Physics().StaticCount(), 2500u);
}

TEST(Broadphase, OverlapQueriesMatchBruteForce) {
    RandomTrack t(5);
    for (int step = 0; step < 30; ++step) t.Advance(step);
    std::vector<Collider*> all = t.Registered();
    for (int q = 0; q < 200; ++q) {
        Vec3 c{t.u(-5, 5), t.u(-1, 1), t.u(0, 3000)};
        bool sphere = q % 2 == 0;
        float r = t.u(0.5f, 6);
        WorldShape s;
        // Radius and half extents are both filled and `kind` decides which counts. The bounds are
        // c - r to c + r in either case, as sphere and cube of the same r share them.
        s.kind = sphere ? WorldShape::Kind::Sphere : WorldShape::Kind::Box;
        s.center = c;
        s.radius = r;
        s.halfExtents = Vec3::All(r);
        s.aabb = {c - Vec3::All(r), c + Vec3::All(r)};
        std::vector<Collider*> expected;
        for (Collider* col : all)
            if (ShapesOverlap(s, col->ComputeShape())) expected.push_back(col);
        std::vector<Collider*> got = sphere ? t.world.Physics().OverlapSphere(c, r)
                                            : t.world.Physics().OverlapBox(c, Vec3::All(r));
        // Vector equality also demands creation order and no duplicates in the query's result.
        ASSERT_EQ(got, expected) << "query " << q;
    }
}

// A pair is kept by the side that finds it, so it changes hands when two movers pass each
// other along z, when a loose volume settles among the statics or starts moving again, and
// when a body goes from one side. None of that ends the pair or starts it again.
TEST(Broadphase, PairsThatChangeHandsStayQuiet) {
    using Lines = std::vector<std::string>;
    World w;
    Lines log;
    // A covers z from -2 to 2 and B from -1 to 3. Loose has no body and starts five units up, out
    // of reach.
    GameObject a = MakeBox(w, {"A", {0, 0, 0}, {1, 1, 4}, true, BoxSetup::Kinematic}, &log);
    GameObject b = MakeBox(w, {"B", {0, 0, 1}, {1, 1, 4}, true, BoxSetup::Kinematic}, &log);
    GameObject loose = MakeBox(w, {"Loose", {0, 5, 0}}, &log);
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"A enter B", "B enter A"}));
    log.clear();
    for (int i = 1; i <= 4; ++i) {  // B slides back past A, overlapping all the way
        // B goes from z = 1 to 0.5, 0, -0.5 and -1. The centres are never more than 1 apart and
        // the boxes are 4 long, so the contact holds while their order along z flips.
        b.SetPosition({0, 0, 1 - 0.5f * static_cast<float>(i)});
        Steps(w, 1);
    }
    EXPECT_TRUE(log.empty());
    loose.SetPosition({0, 0, 0});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"A enter Loose", "Loose enter A", "B enter Loose", "Loose enter B"}));
    log.clear();
    // Runs past the number of still steps after which a volume counts as static.
    Steps(w, static_cast<int>(PhysicsWorld::kStepsBeforeStatic) + 2);
    EXPECT_EQ(w.Physics().StaticCount(), 1u);  // the loose one settled
    loose.SetPosition({0, 0, 0.1f});            // and moves again
    Steps(w, 1);
    EXPECT_TRUE(log.empty());
    // A contact needs a body on at least one side. B and Loose lose theirs and exit, while A's
    // body keeps A with B and A with Loose alive without a new line.
    b.GetComponent<Rigidbody>()->SetEnabled(false);  // A still has a body; B and Loose have none
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"B exit Loose", "Loose exit B"}));
    log.clear();
    a.SetPosition({0, 10, 0});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"A exit B", "B exit A", "A exit Loose", "Loose exit A"}));
}

}  // namespace
}  // namespace physics_test
