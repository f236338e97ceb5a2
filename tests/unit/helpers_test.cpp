// The shared helpers' contracts: ranges, colour bounds, dice, differences and ordered removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "shell/shell.h"

using namespace mw;

TEST(Random, IntegerRangesAreHalfOpen) {
    seedRandom(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        int32_t w = rI32(5, 7);
        ASSERT_TRUE(w == 5 || w == 6);
    }
    EXPECT_EQ(seen.size(), 5u);  // every value of the range turns up, the top one never
    EXPECT_EQ(rInt(4, 4), 4);    // an empty range gives its lower bound
}

TEST(Random, FloatRangeAndDice) {
    seedRandom(2);
    std::set<int> d6, d36;
    for (int i = 0; i < 5000; ++i) {
        float f = rF32(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        d6.insert(roll6());
        d36.insert(roll36());
        int r12 = roll12(), r18 = roll18();
        ASSERT_TRUE(r12 >= 1 && r12 <= 12);
        ASSERT_TRUE(r18 >= 1 && r18 <= 18);
    }
    EXPECT_EQ(*d6.begin(), 1);
    EXPECT_EQ(*d6.rbegin(), 6);
    EXPECT_EQ(d36.size(), 36u);
}

TEST(Random, SeedingRepeatsARun) {
    seedRandom(99);
    int a = rInt(0, 1000000);
    float b = rF32(0, 1);
    seedRandom(99);
    EXPECT_EQ(rInt(0, 1000000), a);
    EXPECT_EQ(rF32(0, 1), b);
}

// The game maps random words onto ranges itself, so that every build (the browser's uses another
// standard library) draws the same numbers: here against the desktop library's own mappings,
// over ranges where redrawing never happens and where it happens for almost half the words.
#if defined(__GLIBCXX__)
std::mt19937_64 words;
uint64_t nextTestWord() { return words(); }
// A generator that gives one word again and again, for the doubles at the ends of the range.
struct oneword {
    using result_type = uint64_t;
    uint64_t w;
    static constexpr uint64_t min() { return 0; }
    static constexpr uint64_t max() { return ~uint64_t{0}; }
    uint64_t operator()() { return w; }
};

TEST(Random, MappingMatchesTheDesktopLibrary) {
    const struct { int64_t lo, hi; } ranges[] = {
        {0, 0}, {1, 6}, {-2, 2}, {0, 100000}, {0, 255}, {-2147483647 - 1, 2147483647}, {0, 1}};
    for (const auto& r : ranges) {
        std::mt19937_64 library(7), ours(7);
        words = ours;
        for (int i = 0; i < 3000; ++i) {
            const int64_t want = std::uniform_int_distribution<int64_t>(r.lo, r.hi)(library);
            const uint64_t size = static_cast<uint64_t>(r.hi - r.lo) + 1;
            const int64_t got = size == 0 ? static_cast<int64_t>(words())
                                          : r.lo + static_cast<int64_t>(belowBound(words(), size, nextTestWord));
            ASSERT_EQ(got, want) << "range " << r.lo << ".." << r.hi << " draw " << i;
        }
    }
    // A bound just past half the words: nearly half the products are redrawn.
    std::mt19937_64 library(11);
    words.seed(11);
    const uint64_t big = (1ull << 63) + 12345;
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(belowBound(words(), big, nextTestWord), std::uniform_int_distribution<uint64_t>(0, big - 1)(library));
    // Doubles in [0, 1), including the words that round up to 1.
    for (uint64_t w : {uint64_t{0}, uint64_t{1}, uint64_t{1} << 63, ~uint64_t{0}, ~uint64_t{0} - 1023, ~uint64_t{0} - 2048}) {
        oneword one{w};
        EXPECT_EQ(unitFromWord(w), std::uniform_real_distribution<double>(0.0, 1.0)(one)) << w;
        EXPECT_LT(unitFromWord(w), 1.0);
    }
}
#endif

// The same numbers from every build: the first draws of seed 4, as the desktop game has always
// drawn them (the kept demos' checksums rest on them).
TEST(Random, SeedFourDrawsTheKnownNumbers) {
    seedRandom(4);
    const int want[] = {785, 453, 594, 62, 547, 56};
    for (int w : want) EXPECT_EQ(rInt(0, 1000), w);
    EXPECT_EQ(rF32(0, 1), 0x1.aeb2e4p-1f);
}

TEST(Random, FlipcoinIsSlightlyBelowHalf) {
    // true when rInt(0, 100001) > 50000: 50000 of 100001 values
    seedRandom(3);
    const int n = 400000;
    int heads = 0;
    for (int i = 0; i < n; ++i) heads += flipcoin() ? 1 : 0;
    double p = static_cast<double>(heads) / n;
    EXPECT_NEAR(p, 50000.0 / 100001.0, 0.004);
}

struct ColourCase {
    const char* name;
    Color (*pick)();
    int r0, r1, g0, g1, b0, b1;
};

TEST(Random, ColourPickersStayInsideTheirInclusiveBounds) {
    const ColourCase cases[] = {
        {"ranCol", ranCol, 0, 255, 0, 255, 0, 255},
        {"ranDarkGreen", ranDarkGreen, 0, 29, 40, 89, 0, 39},
        {"ranGreen", ranGreen, 0, 59, 140, 255, 0, 59},
        {"ranRed", ranRed, 140, 255, 0, 59, 0, 59},
        {"ranPink", ranPink, 200, 255, 10, 109, 130, 179},
        {"ranBlue", ranBlue, 0, 59, 0, 59, 140, 255},
        {"ranDarkBlue", ranDarkBlue, 0, 19, 0, 19, 100, 159},
        {"ranCyan", ranCyan, 0, 119, 200, 255, 150, 255},
        {"ranYellow", ranYellow, 245, 255, 200, 255, 0, 99},
        {"ranOrange", ranOrange, 255, 255, 70, 169, 0, 49},
        {"ranBrown", ranBrown, 100, 149, 50, 119, 30, 89},
        {"ranGrey", ranGrey, 170, 219, 170, 219, 170, 219},
        {"ranDarkGrey", ranDarkGrey, 90, 119, 90, 119, 90, 119},
    };
    seedRandom(4);
    for (const auto& c : cases) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        bool unevenGrey = false;
        for (int i = 0; i < 20000; ++i) {
            Color col = c.pick();
            ASSERT_EQ(col.a, 255) << c.name;
            int ch[3] = {col.r, col.g, col.b};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], ch[k]);
                hi[k] = std::max(hi[k], ch[k]);
            }
            unevenGrey |= (col.r != col.g || col.g != col.b);
        }
        // Both ends of every range are reached: the bounds are inclusive.
        EXPECT_EQ(lo[0], c.r0) << c.name;
        EXPECT_EQ(hi[0], c.r1) << c.name;
        EXPECT_EQ(lo[1], c.g0) << c.name;
        EXPECT_EQ(hi[1], c.g1) << c.name;
        EXPECT_EQ(lo[2], c.b0) << c.name;
        EXPECT_EQ(hi[2], c.b1) << c.name;
        EXPECT_TRUE(unevenGrey) << c.name << ": channels are drawn one by one";
    }
}

TEST(Helpers, AbsoluteDifferences) {
    EXPECT_FLOAT_EQ(absdiff(-3, 2), 5);
    EXPECT_FLOAT_EQ(absdiff(2, -3), 5);
    EXPECT_FLOAT_EQ(absdiff(2, 2), 0);
    EXPECT_FLOAT_EQ(getabs(-1.5f), 1.5f);
    EXPECT_FLOAT_EQ(getabs(1.5f), 1.5f);
}

TEST(Helpers, RemovalKeepsOrder) {
    std::vector<xblok> bloks;
    for (const char* n : {"a", "b", "c", "d"}) bloks.push_back(xblok{.name = n});
    removeAt(bloks, 1);
    ASSERT_EQ(bloks.size(), 3u);
    EXPECT_EQ(bloks[0].name, "a");
    EXPECT_EQ(bloks[1].name, "c");
    EXPECT_EQ(bloks[2].name, "d");
    removeAt(bloks, 9);  // an index past the end removes nothing
    EXPECT_EQ(bloks.size(), 3u);
    removeAt(bloks, 2);
    EXPECT_EQ(bloks.back().name, "c");
}

TEST(Helpers, SweepLeavesTheEntryThatSlidIntoAFreedPlace) {
    // off, off, on, off: the second "off" slides into place 0 and waits for the next sweep.
    std::vector<xfx> list(4);
    const bool on[] = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        list[i].onoff = on[i];
        list[i].timer = i;
    }
    sweepOnoff(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].timer, 1);
    EXPECT_EQ(list[1].timer, 2);
    sweepOnoff(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].timer, 2);

    std::vector<ximg> flakes(3);
    flakes[1].off = true;
    sweepOff(flakes);
    EXPECT_EQ(flakes.size(), 2u);
}
