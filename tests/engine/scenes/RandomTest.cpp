/*
 * Checks that Random repeats its sequence for a given seed and that its ranges keep their bounds.
 * Sequences are compared exactly; ranges are sampled thousands of times from fixed seeds, so a
 * failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Random.h"

namespace eng {
namespace {

TEST(Random, MatchesTheReferenceSequenceSoRunsRepeatOnEveryPlatform) {
    // xoshiro128** seeded by two splitmix64 outputs, worked out independently of this code.
    struct Case {
        std::uint64_t seed;
        std::vector<std::uint32_t> first;
    };
    // An all-zero state would keep xoshiro at zero for good; the splitmix64 step is what gives
    // seed 0 a usable state.
    const Case cases[] = {
        {1, {0x650941ba, 0x54d30301, 0x25d2f321, 0x3fabdca9, 0x2ab8e0a6}},
        {0, {0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405, 0x5c95a8da}},
    };
    for (const Case& c : cases) {
        Random r(c.seed);
        std::vector<std::uint32_t> got;
        for (std::size_t i = 0; i < c.first.size(); ++i) got.push_back(r.NextU32());
        EXPECT_EQ(got, c.first) << "seed " << c.seed;
    }
}

TEST(Random, SameSeedSameSequenceAndSeedRestartsIt) {
    Random a(42), b(42), other(43);
    std::vector<float> fromA;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs = differs || x != other.Range(0, 1000);
        fromA.push_back(a.Range(-2.f, 2.f));
        // b has to draw here as well, since each draw moves the generator on and a skipped one
        // would put it out of step with a.
        b.Range(-2.f, 2.f);
    }
    EXPECT_TRUE(differs);
    a.Seed(42);
    for (int i = 0; i < 1000; ++i) {
        a.Range(0, 1000);
        EXPECT_EQ(a.Range(-2.f, 2.f), fromA[static_cast<std::size_t>(i)]);
    }
}

TEST(Random, WholeNumbersStayBelowTheExclusiveEndAndReachEveryValue) {
    struct Case {
        int min, max;
    };
    // d from 20 to 24, r from 2 to 6, levels from 2, a list index, negatives, the full span.
    const Case cases[] = {{20, 24}, {2, 6}, {2, 3}, {0, 7}, {-3, -1}, {INT_MIN, INT_MAX}};
    Random r(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::map<int, int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[v];
        }
        // Worked out in 64 bits: INT_MAX - INT_MIN is 4294967295 and would overflow an int.
        const std::int64_t span = std::int64_t{c.max} - c.min;
        if (span <= 8) {
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()), span);
            // Each value should come up about equally often. For 20..24 the span is 4, so 5000
            // hits are expected and the tolerance is 20000 * 0.03 / 4 * 4 = 600.
            for (auto& [v, n] : seen) EXPECT_NEAR(n, 20000.0 / static_cast<double>(span), 20000.0 * 0.03 / static_cast<double>(span) * 4);
        }
    }
    // An empty or reversed whole-number range gives its first argument back.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(6, 2), 6);
    EXPECT_EQ(r.Index(0), 0u);
}

TEST(Random, FloatsStayInsideTheInclusiveRange) {
    struct Case {
        float min, max;
    };
    // Unlike the whole-number version, reversed ends such as 3 and -3 are taken as the range
    // between them.
    const Case cases[] = {{0.8f, 1.2f}, {-10.f, 10.f}, {3.f, -3.f}, {1.f, 1.f}, {1e-7f, 2e-7f}};
    Random r(99);
    for (const Case& c : cases) {
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 20000; ++i) {
            const float v = r.Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // The samples must come within 1% of each end: for 0.8..1.2 at or below 0.804 and at or
        // above 1.196.
        EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f);
        EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f);
    }
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
}

}  // namespace
}  // namespace eng
