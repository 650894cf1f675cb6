#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// Saved values are kept exactly as they were stored: a peer or a later version may rely on a
// value this version cannot use, so every value loads and saves unchanged, however odd.
// Code that uses a stored number for indexing, division, a loop bound or arithmetic takes it
// through one of these, which gives a value safe for that use and logs once per field (per
// process) when it had to change it. The field name is the saved member's name.
class ProfileClamp {
public:
    // The largest level number or count any use sees: far past any level a player reaches,
    // and small enough that adding two such values, or one and a small step, never overflows.
    static constexpr int kMax = 1'000'000'000;

    // A level number counted from 1 (`currentLevel`): in [1, kMax].
    static int Level(std::string_view field, int stored);
    // The 0-based slot of that level in a cycle of `count` entries (level templates, say):
    // (Level - 1) % count, in [0, count). A caller with no entries (count <= 0) has nothing to
    // index and gets 0; it must test its count first.
    static int LevelSlot(std::string_view field, int stored, int count);
    // A level threshold or a count (`adAfterLevel`, `metaAfterLevel`, `showRateUsAt`,
    // `Counter`, `appLaucnhCount`, `remoteLaucnhCount`): in [0, kMax].
    static int Count(std::string_view field, int stored);
    // A spacing used as a divisor or modulus (`CollapsibleAdGap`): in [1, kMax].
    static int Gap(std::string_view field, int stored);
    // Cash to show or spend (`totalCash`): never below 0.
    static int Cash(std::string_view field, int stored);
    // How many entries of a stored list (`UnlockedItems`) a scene of `sceneCount` items uses:
    // the smaller of the two, so neither side is read past its end.
    static std::size_t Entries(std::string_view field, const std::vector<int>& stored, std::size_t sceneCount);

    // Forgets which fields were reported, as at process start.
    static void ForgetReports();
};
