#include "engine/physics/StaticVolumes.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool Before(const auto& a, const auto& b) { return a.minZ < b.minZ || (a.minZ == b.minZ && a.id < b.id); }

}  // namespace

// Group g holds lengths up to 8^g / 16: 1/16 for the smallest, then 1/2, 4, 32 and so on.
// Within a group the longest member is at most 8 times the shortest, so a query scans back
// over a bounded number of entries that cannot reach it, and few groups mean few searches.
int StaticVolumes::GroupFor(float length) {
    int g = 0;
    float limit = 1.0f / 16.0f;
    while (g < kGroups - 1 && length > limit) {
        ++g;
        limit *= 8;
    }
    return g;
}

void StaticVolumes::Insert(std::uint32_t id, const Aabb& b, Tag tag) {
    if (id >= where_.size()) where_.resize(id + 1);
    if (where_[id].group != kNoGroup) Remove(id);
    int gi = GroupFor(b.max.z - b.min.z);
    Group& g = groups_[gi];
    where_[id] = {static_cast<std::uint8_t>(gi), true, static_cast<std::uint32_t>(g.pending.size())};
    g.pending.push_back({b.min.z, b.max.z, b.min.x, b.max.x, b.min.y, b.max.y, id, tag});
    ++live_;
}

void StaticVolumes::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    Where w = where_[id];
    Group& g = groups_[w.group];
    if (w.pending) {
        g.pending[w.index].id = kNone;
    } else {
        Entry& e = g.sorted[w.index];
        e.id = kNone;
        e.minX = INFINITY;  // no query overlaps it any more
        e.maxX = -INFINITY;
        ++g.dead;
    }
    where_[id] = {};
    --live_;
}

void StaticVolumes::Commit() {
    for (int gi = 0; gi < kGroups; ++gi) {
        Group& g = groups_[gi];
        // Removed entries are cheap to skip; compact only once they pile up.
        if (!g.pending.empty() || g.dead * 4 > g.sorted.size()) Merge(g, gi);
    }
}

void StaticVolumes::Merge(Group& g, int gi) {
    std::erase_if(g.pending, [](const Entry& e) { return e.id == kNone; });
    std::sort(g.pending.begin(), g.pending.end(), [](const Entry& a, const Entry& b) { return Before(a, b); });
    scratch_.clear();
    auto a = g.sorted.begin(), ae = g.sorted.end();
    auto b = g.pending.begin(), be = g.pending.end();
    while (a != ae || b != be) {
        if (a != ae && a->id == kNone) { ++a; continue; }
        bool takeA = b == be || (a != ae && !Before(*b, *a));
        scratch_.push_back(takeA ? *a++ : *b++);
    }
    g.sorted.swap(scratch_);
    g.pending.clear();
    g.dead = 0;
    g.maxLength = 0;
    for (std::uint32_t i = 0; i < g.sorted.size(); ++i) {
        const Entry& e = g.sorted[i];
        where_[e.id] = {static_cast<std::uint8_t>(gi), false, i};
        g.maxLength = std::max(g.maxLength, e.maxZ - e.minZ);
    }
    g.BuildBuckets();
    if (g.sorted.empty()) nonEmpty_ &= ~(1u << gi); else nonEmpty_ |= 1u << gi;
}

// About four entries per bucket, so a lookup lands a few steps from the answer.
void StaticVolumes::Group::BuildBuckets() {
    buckets.clear();
    inverseBucketSize = 0;
    const std::size_t n = sorted.size();
    if (n < 16) return;
    origin = sorted.front().minZ;
    const float range = sorted.back().minZ - origin;
    const std::size_t count = n / 4 + 1;
    if (!(range > 0)) return;
    inverseBucketSize = static_cast<float>(count) / range;
    const float size = range / static_cast<float>(count);
    std::size_t i = 0;
    for (std::size_t k = 0; k <= count; ++k) {
        const float start = origin + static_cast<float>(k) * size;
        while (i < n && sorted[i].minZ < start) ++i;
        buckets.push_back(static_cast<std::uint32_t>(i));
    }
}

// Index of the first entry whose minZ is at least z: a binary search within the bucket that
// holds z (the whole list when there are no buckets), then short walks that make the answer
// exact whatever the rounding of the bucket arithmetic.
std::size_t StaticVolumes::Group::LowerBound(float z) const {
    std::size_t lo = 0, hi = sorted.size();
    if (inverseBucketSize > 0) {
        const float t = (z - origin) * inverseBucketSize;
        const std::size_t last = buckets.size() - 1;
        const std::size_t k = !(t > 0) ? 0 : (t >= static_cast<float>(last) ? last : static_cast<std::size_t>(t));
        lo = k == 0 ? 0 : buckets[k];
        hi = k == last ? sorted.size() : buckets[k + 1];
    }
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (sorted[mid].minZ < z) lo = mid + 1; else hi = mid;
    }
    while (lo > 0 && sorted[lo - 1].minZ >= z) --lo;
    while (lo < sorted.size() && sorted[lo].minZ < z) ++lo;
    return lo;
}

}  // namespace eng
