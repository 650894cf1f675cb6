#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Shapes.h"

namespace eng {

// Volumes that do not move, kept sorted along z so a query costs a binary search and a short
// scan. A single sorted list would have to scan back by the longest volume's length (one long
// floor would make every query scan the whole track), so volumes are grouped by their length
// along z (a factor of 8 per group), and each group is scanned back only by its own longest member.
// Changes are queued and merged in one pass by Commit, with no allocation once warm.
class StaticVolumes {
public:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // What a query hands back beside the id, so callers rarely need to look further.
    struct Tag {
        std::uint32_t serial = 0;
        std::uint8_t flags = 0;
    };

    // Queues a volume under the given id; it joins the sorted lists at the next Commit.
    void Insert(std::uint32_t id, const Aabb& box, Tag tag);
    void Remove(std::uint32_t id);
    bool Contains(std::uint32_t id) const { return id < where_.size() && where_[id].group != kNoGroup; }
    void Commit();
    std::size_t Size() const { return live_; }

    // Calls visit(id, tag) for every committed volume whose box overlaps q.
    template <class Visit>
    void Query(const Aabb& q, Visit&& visit) const;

    // For a run of queries whose boxes come in ascending min z (the movers, sorted), each
    // query starts where the last one did and mostly walks a step or two instead of searching.
    struct Cursor {
        std::array<std::uint32_t, 32> at{};
        float lastMinZ = -INFINITY;
    };
    template <class Visit>
    void Query(const Aabb& q, Cursor& cursor, Visit&& visit) const;
    // The same, visiting only volumes whose flags, or'ed with orFlags, share a bit with
    // needFlags: the filter runs inside the scan, beside the box test.
    template <class Visit>
    void Query(const Aabb& q, Cursor& cursor, std::uint8_t orFlags, std::uint8_t needFlags, Visit&& visit) const;

private:
    struct Entry {
        float minZ, maxZ, minX, maxX, minY, maxY;
        std::uint32_t id;
        Tag tag;
    };
    struct Group {
        std::vector<Entry> sorted;   // by minZ, then id; removed entries stay as kNone
        std::vector<Entry> pending;  // waiting for Commit
        std::uint32_t dead = 0;
        float maxLength = 0;         // longest live member along z
        // A coarse index over z: bucket k starts at the first entry at or past
        // origin + k * bucketSize. It replaces most of the binary search with one lookup.
        std::vector<std::uint32_t> buckets;
        float origin = 0, inverseBucketSize = 0;
        std::size_t LowerBound(float z) const;
        void BuildBuckets();
    };
    struct Where {
        std::uint8_t group = kNoGroup;
        bool pending = false;
        std::uint32_t index = 0;
    };
    static constexpr int kGroups = 32;  // matches Cursor::at
    static constexpr std::uint8_t kNoGroup = 0xff;
    static int GroupFor(float length);
    void Merge(Group& g, int groupIndex);

    std::array<Group, kGroups> groups_;
    std::vector<Where> where_;
    std::vector<Entry> scratch_;
    std::uint32_t nonEmpty_ = 0;  // bit per group holding committed volumes
    std::size_t live_ = 0;
};

template <class Visit>
void StaticVolumes::Query(const Aabb& q, Visit&& visit) const {
    Cursor fresh;
    Query(q, fresh, visit);
}

template <class Visit>
void StaticVolumes::Query(const Aabb& q, Cursor& cursor, Visit&& visit) const {
    Query(q, cursor, 0xff, 0xff, visit);
}

// Removed entries have an empty x range, so they fail the box test with no check of their own.
template <class Visit>
void StaticVolumes::Query(const Aabb& q, Cursor& cursor, std::uint8_t orFlags, std::uint8_t needFlags,
                          Visit&& visit) const {
    const bool ascending = q.min.z >= cursor.lastMinZ;
    cursor.lastMinZ = q.min.z;
    for (std::uint32_t bits = nonEmpty_; bits; bits &= bits - 1) {
        const int gi = __builtin_ctz(bits);
        const Group& g = groups_[gi];
        const Entry* const entries = g.sorted.data();
        const std::size_t size = g.sorted.size();
        // First entry that could reach q: its start is no further back than the group's length.
        const float from = q.min.z - g.maxLength;
        std::size_t lo = ascending ? cursor.at[gi] : g.LowerBound(from);
        for (int walked = 0; lo < size && entries[lo].minZ < from; ++lo) {
            if (++walked == 8) {
                lo = g.LowerBound(from);
                break;
            }
        }
        cursor.at[gi] = static_cast<std::uint32_t>(lo);
        for (std::size_t i = lo; i < size; ++i) {
            const Entry& e = entries[i];
            if (e.minZ > q.max.z) break;
            if (e.maxZ < q.min.z || !((e.tag.flags | orFlags) & needFlags)) continue;
            if (e.minX <= q.max.x && e.maxX >= q.min.x && e.minY <= q.max.y && e.maxY >= q.min.y)
                visit(e.id, e.tag);
        }
    }
}

}  // namespace eng
