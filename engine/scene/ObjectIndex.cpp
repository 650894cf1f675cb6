/*
 * Groups objects by text key and components by exact class, and takes members out without
 * searching their group. Each member's place is remembered, by slot index in KeyIndex and inside
 * the component in TypeIndex, and must be updated whenever a member moves. Removal fills the gap
 * with the last member, so order within a group is not kept.
 */
#include "engine/scene/ObjectIndex.h"

#include "engine/scene/Component.h"

namespace eng {

// There is one stored place per slot index, so an id can be in one group at a time: on a key
// change, Remove with the old key must come before Add with the new one.
void KeyIndex::Add(const std::string& key, ObjectId id) {
    std::vector<ObjectId>& group = groups_[key];
    if (position_.size() <= id.index) position_.resize(id.index + 1);
    position_[id.index] = static_cast<std::uint32_t>(group.size());
    group.push_back(id);
}

void KeyIndex::Remove(const std::string& key, ObjectId id) {
    auto it = groups_.find(key);
    if (it == groups_.end() || id.index >= position_.size()) return;
    std::vector<ObjectId>& group = it->second;
    std::uint32_t at = position_[id.index];
    // Stored places are not cleared on removal, so the full id, generation included, must match
    // before anything is taken out.
    if (at >= group.size() || !(group[at] == id)) return;
    // Removing A from [A, B, C] moves C to place 0 and leaves [C, B].
    group[at] = group.back();
    position_[group[at].index] = at;
    group.pop_back();
    // Empty groups stay: tags come and go on the same few keys all run long.
}

const std::vector<ObjectId>* KeyIndex::Find(std::string_view key) const {
    auto it = groups_.find(std::string(key));
    return it == groups_.end() || it->second.empty() ? nullptr : &it->second;
}

void TypeIndex::Swap(Group& g, std::size_t a, std::size_t b) {
    if (a == b) return;
    std::swap(g.members[a], g.members[b]);
    g.members[a]->typePos_ = static_cast<std::uint32_t>(a);
    g.members[b]->typePos_ = static_cast<std::uint32_t>(b);
}

void TypeIndex::Add(Component& c, bool active) {
    if (c.typeBucket_ != 0) return;
    auto [it, fresh] = groupOf_.try_emplace(std::type_index(typeid(c)), static_cast<std::uint32_t>(groups_.size()));
    if (fresh) groups_.emplace_back();
    Group& group = groups_[it->second];
    // Stored as index plus one, so that 0 can mean the component is in no group.
    c.typeBucket_ = it->second + 1;
    c.typePos_ = static_cast<std::uint32_t>(group.members.size());
    group.members.push_back(&c);
    // The new member was appended on the inactive side; this moves it over if needed.
    SetActive(c, active);
}

void TypeIndex::SetActive(Component& c, bool active) {
    if (c.typeBucket_ == 0) return;
    Group& g = groups_[c.typeBucket_ - 1];
    const bool isActive = c.typePos_ < g.active;
    if (active == isActive) return;
    // The member trades places with the one at the boundary. With [a, b | c, d], activating d
    // swaps it with c and gives [a, b, d | c].
    if (active) {
        Swap(g, c.typePos_, g.active);
        ++g.active;
    } else {
        --g.active;
        Swap(g, c.typePos_, g.active);
    }
}

void TypeIndex::Remove(Component& c) {
    if (c.typeBucket_ == 0) return;
    // Deactivating first puts the member in the same part as the last one, so the swap below
    // cannot break the split.
    SetActive(c, false);
    Group& g = groups_[c.typeBucket_ - 1];
    Swap(g, c.typePos_, g.members.size() - 1);
    g.members.pop_back();
    c.typeBucket_ = 0;
}

const std::vector<const TypeIndex::Group*>& TypeIndex::GroupsOf(std::type_index type, IsA isA) {
    Query& q = queries_[type];
    // Groups made since the last look are undecided; the ones with a member get decided now.
    for (; q.seen < groups_.size(); ++q.seen) q.undecided.push_back(static_cast<std::uint32_t>(q.seen));
    for (std::size_t i = 0; i < q.undecided.size();) {
        const Group& group = groups_[q.undecided[i]];
        if (group.members.empty()) {
            ++i;
            continue;
        }
        // One member can answer for its whole group, since all share one exact class. An accepted
        // group stays in the answer even if it empties later.
        if (isA(*group.members.front())) q.groups.push_back(&group);
        // The last undecided group takes this place, so i does not advance.
        q.undecided[i] = q.undecided.back();
        q.undecided.pop_back();
    }
    return q.groups;
}

}  // namespace eng
