// Trigger step of a runner-like track: static boxes along z, and a chain of kinematic trigger
// boxes trailing a head that runs forward, each part taking the head's place a few steps later.
// Our PhysicsWorld and Bullet's btDbvtBroadphase step the same scene side by side; the setup
// checks that both give the same overlapping pairs at every step before anything is timed.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "bench/physics/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace {

using eng::Vec3;
using PairList = std::vector<std::pair<int, int>>;

constexpr float kDt = 0.02f;
constexpr float kStaticSpacing = 2.0f;  // one static box per 2 m of track
constexpr float kHeadSpeed = 0.175f;    // metres per step (8.75 m/s)
constexpr int kStepsPerLink = 4;        // a part follows the one ahead 4 steps behind: 0.7 m
constexpr Vec3 kPartSize{0.8f, 0.8f, 0.8f};
constexpr int kVerifySteps = 250;
constexpr long kMaxBulletSteps = 500;  // Bullet's average is taken over at most this many steps

struct StaticBox {
    Vec3 center, size;
    bool trigger;
};

std::vector<StaticBox> MakeTrack(int count) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<StaticBox> out;
    for (int i = 0; i < count; ++i) {
        Vec3 c{-4 + 8 * u(rng), 0.5f, static_cast<float>(i) * kStaticSpacing + u(rng) - 0.5f};
        out.push_back({c, {0.5f + 1.5f * u(rng), 1, 0.5f + 1.5f * u(rng)}, i % 2 == 0});
    }
    return out;
}

// The head's path over one lap of the track, one entry per step, worked out once so the
// timed steps measure the physics rather than the sines. Part i sits where the head was i
// links ago.
class Trail {
public:
    explicit Trail(float trackLength) {
        const long lap = static_cast<long>(trackLength / kHeadSpeed);
        for (long k = 0; k < lap; ++k) {
            float z = static_cast<float>(k) * kHeadSpeed;
            path_.push_back({2.5f * std::sin(z * 0.05f), 0.5f, z});
        }
    }
    Vec3 PartAt(long step, int part) const {
        const long lap = static_cast<long>(path_.size());
        long k = (step - static_cast<long>(part) * kStepsPerLink) % lap;
        return path_[static_cast<std::size_t>(k < 0 ? k + lap : k)];
    }

private:
    std::vector<Vec3> path_;
};

PairList Normalized(PairList p) {
    for (auto& [a, b] : p)
        if (a > b) std::swap(a, b);
    std::sort(p.begin(), p.end());
    return p;
}

class OurScene {
public:
    OurScene(const std::vector<StaticBox>& track, int parts, const Trail& trail) : trail_(trail) {
        for (const StaticBox& s : track) {
            eng::GameObject o = world_.CreateObject("Static");
            o.SetPosition(s.center);
            auto* box = o.AddComponent<eng::BoxCollider>();
            box->SetSize(s.size);
            box->SetIsTrigger(s.trigger);
        }
        for (int i = 0; i < parts; ++i) {
            eng::GameObject o = world_.CreateObject("Part");
            o.SetPosition(trail_.PartAt(-1, i));
            auto* box = o.AddComponent<eng::BoxCollider>();
            box->SetSize(kPartSize);
            box->SetIsTrigger(true);
            o.AddComponent<eng::Rigidbody>()->isKinematic = true;
            parts_.push_back(o);
        }
    }

    void Step(long s) {
        WritePositions(s);
        world_.Physics().Step(kDt);
    }

    // The world's share of a step: the chain's position writes.
    void WritePositions(long s) {
        for (std::size_t i = 0; i < parts_.size(); ++i)
            parts_[i].SetPosition(trail_.PartAt(s, static_cast<int>(i)));
    }
    eng::World& World() { return world_; }

    // Colliders are numbered by creation: the statics first, then the parts.
    std::size_t ContactCount() const { return world_.Physics().ContactCount(); }
    PairList Pairs() const {
        PairList out;
        world_.Physics().ForEachContact([&](eng::Collider* a, eng::Collider* b) {
            out.emplace_back(static_cast<int>(a->CreationOrder() - 1), static_cast<int>(b->CreationOrder() - 1));
        });
        return Normalized(std::move(out));
    }

private:
    mutable eng::World world_;
    std::vector<eng::GameObject> parts_;
    const Trail& trail_;
};

class BulletScene {
public:
    BulletScene(const std::vector<StaticBox>& track, int parts, const Trail& trail)
        : dispatcher_(&config_), trail_(trail) {
        broadphase_.m_cupdates = 100;
        const int kStatic = btBroadphaseProxy::StaticFilter;
        const int kPart = btBroadphaseProxy::KinematicFilter;
        for (const StaticBox& s : track) AddProxy(s.center, s.size, kStatic, btBroadphaseProxy::AllFilter ^ kStatic);
        // Give Bullet a well-built tree for the level: let the statics settle into its fixed
        // set, then rebuild its trees top-down, as a game would after loading a level.
        for (int i = 0; i < 3; ++i) broadphase_.calculateOverlappingPairs(&dispatcher_);
        broadphase_.optimize();
        for (int i = 0; i < parts; ++i) AddProxy(trail_.PartAt(-1, i), kPartSize, kPart, btBroadphaseProxy::AllFilter);
        firstPart_ = track.size();
    }

    // Moves the parts, updates the pair cache, and keeps the pairs whose boxes really touch.
    std::size_t Step(long s) {
        for (std::size_t i = firstPart_; i < proxies_.size(); ++i) {
            Vec3 c = trail_.PartAt(s, static_cast<int>(i - firstPart_));
            Vec3 e = kPartSize * 0.5f;
            broadphase_.setAabb(proxies_[i], Bt(c - e), Bt(c + e), &dispatcher_);
        }
        broadphase_.calculateOverlappingPairs(&dispatcher_);
        exact_.clear();
        btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const btBroadphaseProxy* a = pairs[i].m_pProxy0;
            const btBroadphaseProxy* b = pairs[i].m_pProxy1;
            if (TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax))
                exact_.emplace_back(Index(a), Index(b));
        }
        return exact_.size();
    }

    PairList Pairs() const { return Normalized(exact_); }

private:
    static btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
    static int Index(const btBroadphaseProxy* p) {
        return static_cast<int>(reinterpret_cast<std::intptr_t>(p->m_clientObject));
    }
    void AddProxy(Vec3 c, Vec3 size, int group, int mask) {
        Vec3 e = size * 0.5f;
        void* id = reinterpret_cast<void*>(static_cast<std::intptr_t>(proxies_.size()));
        proxies_.push_back(broadphase_.createProxy(Bt(c - e), Bt(c + e), BOX_SHAPE_PROXYTYPE, id, group, mask, &dispatcher_));
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    std::vector<btBroadphaseProxy*> proxies_;
    std::size_t firstPart_ = 0;
    PairList exact_;
    const Trail& trail_;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_TriggerStep(benchmark::State& state) {
    const int statics = static_cast<int>(state.range(0));
    const int parts = static_cast<int>(state.range(1));
    const std::vector<StaticBox> track = MakeTrack(statics);
    const Trail trail(static_cast<float>(statics) * kStaticSpacing);
    OurScene ours(track, parts, trail);
    BulletScene bullet(track, parts, trail);

    // Same pairs, step for step, before anything is timed (this also warms both up).
    long s = 0;
    std::size_t pairsSeen = 0;
    for (; s < kVerifySteps; ++s) {
        ours.Step(s);
        bullet.Step(s);
        PairList a = ours.Pairs();
        if (a != bullet.Pairs()) {
            state.SkipWithError("our pairs differ from Bullet's");
            return;
        }
        if (ours.ContactCount() != a.size()) {
            state.SkipWithError("the contact count does not match the contacts");
            return;
        }
        pairsSeen += a.size();
    }
    if (pairsSeen == 0) {
        state.SkipWithError("the scene has no pairs: nothing to compare");
        return;
    }
    if (!glz_bench::AllocationsAreCounted()) {
        state.SkipWithError("allocations are not being counted");
        return;
    }

    // Timed in two runs over the same steps, ours then Bullet's, so neither runs in caches
    // the other just churned.
    // The pairs each timed step found (read after the clock stops), to be matched against
    // Bullet's over the steps it repeats: a step that did nothing cannot pass.
    const long first = s;
    double ourTime = 0;
    std::uint64_t allocations = 0;
    std::size_t ourPairs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::uint64_t a0 = glz_bench::AllocationCount();
        ours.Step(s++);
        std::uint64_t a1 = glz_bench::AllocationCount();
        auto t1 = std::chrono::steady_clock::now();
        allocations += a1 - a0;
        ourTime += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
        if (s - first <= kMaxBulletSteps) ourPairs += ours.ContactCount();
    }
    std::size_t bulletPairs = 0;
    auto b0 = std::chrono::steady_clock::now();
    const long bulletSteps = std::min(s - first, kMaxBulletSteps);
    for (long b = first; b < first + bulletSteps; ++b) bulletPairs += bullet.Step(b);
    const double bulletTime = Seconds(std::chrono::steady_clock::now() - b0);
    if (s - first != static_cast<long>(state.iterations()) || ourPairs != bulletPairs || bulletPairs == 0) {
        state.SkipWithError("the timed steps did not find the pairs Bullet found");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    const double nb = static_cast<double>(std::max(bulletSteps, 1L));
    state.counters["bullet_us"] = bulletTime / nb * 1e6;
    state.counters["ours_us"] = ourTime / n * 1e6;
    // The ratio to the reference: how many of our steps fit in one of Bullet's dbvt steps.
    state.counters["x_faster"] = ourTime > 0 ? (bulletTime / nb) / (ourTime / n) : 0;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / n;
    state.counters["pairs"] = static_cast<double>(bulletPairs) / nb;
    state.counters["checked_pairs"] = static_cast<double>(pairsSeen) / kVerifySteps;
}

// The floor under our step: what the world itself costs for the chain each step, with no
// physics step at all. writes_us is the chain's SetPosition calls, take_us the hand-over of
// the moved queue (which brings world poses up to date), pose_us one WorldPose and
// parent_us one Parent per moved object: what the physics step must read of each.
void BM_TriggerStepWorldCost(benchmark::State& state) {
    const int statics = static_cast<int>(state.range(0));
    const int parts = static_cast<int>(state.range(1));
    const std::vector<StaticBox> track = MakeTrack(statics);
    const Trail trail(static_cast<float>(statics) * kStaticSpacing);
    OurScene ours(track, parts, trail);
    long s = 0;
    for (; s < kVerifySteps; ++s) ours.Step(s);
    eng::World& world = ours.World();
    std::vector<eng::ObjectId> moved;
    world.TakeMovedColliderObjects(moved);
    double writes = 0, take = 0, pose = 0, parent = 0, all = 0;
    float sink = 0;
    std::size_t movedSeen = 0;  // every part moves every step: the hand-over must show each
    for (auto _ : state) {
        moved.clear();  // so a hand-over that brought nothing shows
        auto t0 = std::chrono::steady_clock::now();
        ours.WritePositions(s++);
        auto t1 = std::chrono::steady_clock::now();
        world.TakeMovedColliderObjects(moved);
        auto t2 = std::chrono::steady_clock::now();
        for (eng::ObjectId id : moved) sink += eng::GameObject(&world, id).WorldPose().position.z;
        auto t3 = std::chrono::steady_clock::now();
        for (eng::ObjectId id : moved) sink += eng::GameObject(&world, id).Parent() ? 1.0f : 0.0f;
        auto t4 = std::chrono::steady_clock::now();
        writes += Seconds(t1 - t0);
        take += Seconds(t2 - t1);
        pose += Seconds(t3 - t2);
        parent += Seconds(t4 - t3);
        all += Seconds(t4 - t0);
        state.SetIterationTime(Seconds(t4 - t0));
        movedSeen += moved.size();
    }
    benchmark::DoNotOptimize(sink);
    if (movedSeen != static_cast<std::size_t>(state.iterations()) * static_cast<std::size_t>(parts)) {
        state.SkipWithError("the hand-over did not bring every moved part");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["writes_us"] = writes / n * 1e6;
    state.counters["take_us"] = take / n * 1e6;
    state.counters["pose_us"] = pose / n * 1e6;
    state.counters["parent_us"] = parent / n * 1e6;
    state.counters["world_us"] = all / n * 1e6;
}

// The four runner-like scenes: statics along the track, parts in the trailing chain.
void RunnerScenes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"statics", "parts"})
        ->Args({1000, 300})
        ->Args({1000, 1000})
        ->Args({10000, 300})
        ->Args({10000, 1000})
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TriggerStepWorldCost)->Apply(RunnerScenes);

BENCHMARK(BM_TriggerStep)->Apply(RunnerScenes);

}  // namespace
