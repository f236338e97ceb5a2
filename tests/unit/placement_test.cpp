// The placement searches: what each avoids, how long it tries, and when it says it found a place.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "testsupport.h"

using namespace mw;

namespace {

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::screenValues();
        levelnum = 1;
        level.assign(2, xroom{});
    }
    void TearDown() override { level.clear(); }
};

xblok blockAt(Rectangle rec, bool solid = true) {
    xblok b = makeBlokGenNoRecNoCntr();
    b.rec = rec;
    b.solid = solid;
    return b;
}

bool inside(Rectangle r, Rectangle outer) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
           r.y + r.height <= outer.y + outer.height;
}

// The squares a search will draw, in order, for a given seed: x then y, each over the floor.
std::vector<Rectangle> candidatesFor(uint64_t seed, float side, int count) {
    seedRandom(seed);
    std::vector<Rectangle> out;
    for (int i = 0; i < count; ++i) {
        const float x = rF32(levRecInner.x, levRecInner.x + levRecInner.width - side);
        const float y = rF32(levRecInner.y, levRecInner.y + levRecInner.width - side);
        out.push_back({x, y, side, side});
    }
    return out;
}

// A seed whose 500th candidate does not cover the centre of any earlier one, so that dots on the
// earlier centres block them all and leave the last ones free.
uint64_t seedWithFreeLastCandidates(float side) {
    for (uint64_t seed = 1;; ++seed) {
        const std::vector<Rectangle> c = candidatesFor(seed, side, 500);
        bool clear = true;
        for (int last : {498, 499})
            for (int i = 0; i < last && clear; ++i)
                clear = !CheckCollisionRecs({c[i].x + side / 2, c[i].y + side / 2, 1, 1}, c[last]);
        if (clear) return seed;
    }
}

}  // namespace

TEST_F(PlacementTest, EmptyRoomGivesAFreeSquareInsideTheFloor) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        const RecPos p = findRecPos(bsU3, 1);
        ASSERT_TRUE(p.found);
        EXPECT_FLOAT_EQ(p.rec.width, 48);
        EXPECT_FLOAT_EQ(p.rec.height, 48);
        ASSERT_TRUE(inside(p.rec, levRecInner));
        const RecPos q = findRecPoswithSpacing(bsU2, bsU, 1);
        ASSERT_TRUE(q.found);
        ASSERT_TRUE(inside({q.rec.x - 16, q.rec.y - 16, 64, 64}, levRecInner));
    }
}

// Block every candidate but the last one (or the last two) with a dot on its centre: the count of
// tries and the rule for `found` show exactly.
TEST_F(PlacementTest, OnlyCandidatesBeforeTheLastCountAsFound) {
    const float side = bsU;
    const uint64_t seed = seedWithFreeLastCandidates(side);
    const std::vector<Rectangle> cands = candidatesFor(seed, side, 500);
    for (int freeFrom : {499, 500}) {  // 1-based number of the first candidate left free
        level[1].movBloks.clear();
        for (int i = 0; i < freeFrom - 1; ++i) {
            const Rectangle& c = cands[static_cast<size_t>(i)];
            level[1].movBloks.push_back(blockAt({c.x + side / 2, c.y + side / 2, 1, 1}));
        }
        const Rectangle& freeOne = cands[static_cast<size_t>(freeFrom - 1)];
        for (const xblok& b : level[1].movBloks) ASSERT_FALSE(CheckCollisionRecs(b.rec, freeOne));
        seedRandom(seed);
        const RecPos p = findRecPos(side, 1);
        EXPECT_FLOAT_EQ(p.rec.x, freeOne.x) << freeFrom;
        EXPECT_FLOAT_EQ(p.rec.y, freeOne.y) << freeFrom;
        EXPECT_EQ(p.found, freeFrom == 499) << "the 500th candidate is never found, even when free";
    }
}

TEST_F(PlacementTest, SpacedSearchCountsTheSameWay) {
    const float wid = 8, space = 4;
    const float big = wid + 2 * space;
    const uint64_t seed = seedWithFreeLastCandidates(big);
    const std::vector<Rectangle> cands = candidatesFor(seed, big, 500);
    for (int freeFrom : {499, 500}) {
        level[1].innerBloks.clear();
        for (int i = 0; i < freeFrom - 1; ++i) {
            const Rectangle& c = cands[static_cast<size_t>(i)];
            level[1].innerBloks.push_back(blockAt({c.x + big / 2, c.y + big / 2, 1, 1}));
        }
        const Rectangle& freeOne = cands[static_cast<size_t>(freeFrom - 1)];
        for (const xblok& b : level[1].innerBloks) ASSERT_FALSE(CheckCollisionRecs(b.rec, freeOne));
        seedRandom(seed);
        const RecPos p = findRecPoswithSpacing(wid, space, 1);
        EXPECT_FLOAT_EQ(p.rec.x, freeOne.x + space);  // handed back shrunk to the object's own size
        EXPECT_FLOAT_EQ(p.rec.y, freeOne.y + space);
        EXPECT_FLOAT_EQ(p.rec.width, wid);
        EXPECT_EQ(p.found, freeFrom == 499);
    }
}

// What blocks a search: door gaps only for the spaced one, solid objects only when solid.
TEST_F(PlacementTest, WhatEachSearchAvoids) {
    const Rectangle whole = levRecInner;
    const struct {
        const char* what;
        void (*fill)(xroom&, Rectangle);
        bool plainFound, spacedFound;
    } cases[] = {
        {"door gaps over the whole floor", [](xroom& r, Rectangle w) { r.doorExitRecs = {w}; }, true, false},
        {"a moving block over the floor", [](xroom& r, Rectangle w) { r.movBloks = {blockAt(w)}; }, false, false},
        {"an inner block over the floor", [](xroom& r, Rectangle w) { r.innerBloks = {blockAt(w)}; }, false, false},
        {"a solid object over the floor", [](xroom& r, Rectangle w) { r.etc = {blockAt(w, true)}; }, false, false},
        {"a plant over the floor", [](xroom& r, Rectangle w) { r.etc = {blockAt(w, false)}; }, true, true},
    };
    for (const auto& c : cases) {
        level[1] = xroom{};
        c.fill(level[1], whole);
        seedRandom(3);
        EXPECT_EQ(findRecPos(bsU2, 1).found, c.plainFound) << c.what;
        EXPECT_EQ(findRecPoswithSpacing(bsU2, bsU, 1).found, c.spacedFound) << c.what;
    }
}

TEST_F(PlacementTest, SpacedSearchKeepsItsClearanceInAFurnishedRoom) {
    xroom& room = level[1];
    room.doorExitRecs = {{levX + 320, levY, 80, 80}, {levX, levY + 320, 80, 80}};
    room.innerBloks = {blockAt({cnt.x - 100, cnt.y - 100, 120, 120}), blockAt({levX + 100, levY + 500, 90, 90})};
    room.movBloks = {blockAt({levX + 500, levY + 200, 48, 48})};
    room.etc = {blockAt({levX + 200, levY + 200, 40, 40}, true), blockAt({levX + 420, levY + 420, 200, 200}, false)};
    int found = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        const float wid = bsU3, space = bsU2;
        const RecPos p = findRecPoswithSpacing(wid, space, 1);
        if (!p.found) continue;
        ++found;
        const Rectangle grown{p.rec.x - space, p.rec.y - space, wid + 2 * space, wid + 2 * space};
        for (const Rectangle& d : room.doorExitRecs) ASSERT_FALSE(CheckCollisionRecs(grown, d)) << seed;
        for (const xblok& b : room.innerBloks) ASSERT_FALSE(CheckCollisionRecs(grown, b.rec)) << seed;
        for (const xblok& b : room.movBloks) ASSERT_FALSE(CheckCollisionRecs(grown, b.rec)) << seed;
        ASSERT_FALSE(CheckCollisionRecs(grown, room.etc[0].rec)) << seed;
        ASSERT_TRUE(inside(grown, levRecInner)) << seed;
    }
    EXPECT_EQ(found, 300);
}

TEST_F(PlacementTest, RandomSpotsKeepOffTheWallsAndTheDoors) {
    level[1].doorExitRecs = {{levX + 320, levY, 80, 80}, {levX + 640, levY + 320, 80, 80},
                             {levX + 320, levY + 640, 80, 80}, {levX, levY + 320, 80, 80}};
    const Rectangle keepIn{levRecInner.x + 32, levRecInner.y + 32, levRecInner.width - 64, levRecInner.width - 64};
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        seedRandom(seed);
        const float w = rF32(16, 128), h = rF32(16, 128);
        const Vector2 tl = findRanRecLoc(w, h, 1);
        const Rectangle r{tl.x, tl.y, w, h};
        ASSERT_TRUE(inside(r, keepIn)) << seed;
        for (const Rectangle& d : level[1].doorExitRecs) ASSERT_FALSE(CheckCollisionRecs(r, d)) << seed;

        const Vector2 p = findRanCntV2();
        ASSERT_GE(p.x, levX + 32);
        ASSERT_LT(p.x, levX + levW - 32);
        ASSERT_GE(p.y, levY + 32);
        ASSERT_LT(p.y, levY + levW - 32);
    }
    // With the doors over everything it gives up after its tries and still answers inside the room.
    level[1].doorExitRecs = {levRec};
    seedRandom(1);
    const Vector2 tl = findRanRecLoc(64, 64, 1);
    EXPECT_TRUE(inside({tl.x, tl.y, 64, 64}, keepIn));
}

TEST_F(PlacementTest, InnerBlocksAndExitsCheck) {
    level[1].doorExitRecs = {{levX + 320, levY, 80, 80}};
    level[1].innerBloks = {blockAt({cnt.x, cnt.y, 64, 64})};
    const struct { Rectangle rec; bool free; const char* what; } cases[] = {
        {{levX + 330, levY + 60, 10, 10}, false, "in the door gap"},
        {{cnt.x + 10, cnt.y + 10, 10, 10}, false, "on the inner block"},
        {{cnt.x + 64, cnt.y, 10, 10}, true, "touching the block's edge only"},
        {{levX + 100, levY + 100, 10, 10}, true, "open floor"},
    };
    for (const auto& c : cases) EXPECT_EQ(checkInnerBloksExits(1, c.rec), c.free) << c.what;
}

TEST_F(PlacementTest, FreshRecordsStartAsTheirUsersExpect) {
    seedRandom(4);
    const xblok g = makeBlokGeneric(20, {100, 50});
    EXPECT_FLOAT_EQ(g.rec.x, 90);
    EXPECT_FLOAT_EQ(g.rec.y, 40);
    EXPECT_FLOAT_EQ(g.rec.width, 20);
    EXPECT_FLOAT_EQ(g.fade, 1);
    EXPECT_FALSE(g.onoff);  // dropped items switch themselves on
    const xblok o = makeBlokGenNoRecNoCntr();
    EXPECT_TRUE(o.onoff);
    EXPECT_EQ(o.color.r + o.color.g + o.color.b + o.color.a, 4 * 255);
    const Rectangle d = makeDrec({10, 20, 30, 40});
    EXPECT_FLOAT_EQ(d.x, 25);
    EXPECT_FLOAT_EQ(d.y, 40);
    EXPECT_FLOAT_EQ(d.width, 30);
}

// When every candidate is refused the searches take their last one: findRanRecLoc its 100th,
// and makeInnerBloks, for each block, its 100th. Replaying the generator from the same seed
// gives the candidates in order; the one after the last shows that no more were drawn.
TEST_F(PlacementTest, EveryCandidateRefusedTakesTheHundredth) {
    const float w = 64, h = 48;
    auto candidate = [&](float cw, float ch) {
        const float x = levRecInner.x + bsU2 + rF32(0, levRecInner.width - bsU4 - cw);
        const float y = levRecInner.y + bsU2 + rF32(0, levRecInner.width - bsU4 - ch);
        return Vector2{x, y};
    };
    level[1].doorExitRecs = {levRec};  // a door over the whole room refuses every spot
    seedRandom(21);
    const Vector2 got = findRanRecLoc(w, h, 1);
    const float after = rF32(0, 1);
    seedRandom(21);
    Vector2 last{};
    for (int k = 0; k < ranRecLocTries; ++k) last = candidate(w, h);
    EXPECT_FLOAT_EQ(got.x, last.x);
    EXPECT_FLOAT_EQ(got.y, last.y);
    EXPECT_FLOAT_EQ(after, rF32(0, 1)) << "no candidate drawn past the 100th";

    // Inner blocks in a room already filled wall to wall by one: each new one is refused.
    level.assign(1, xroom{});
    xblok blanket = blockAt(levRecInner);
    level[0].innerBloks.push_back(blanket);
    seedRandom(22);
    makeInnerBloks();
    const float afterBlocks = rF32(0, 1);
    seedRandom(22);
    const int n = rInt(3, 7);
    ASSERT_EQ(static_cast<int>(level[0].innerBloks.size()), 1 + n) << "every block is placed anyway";
    for (int k = 0; k < n; ++k) {
        Rectangle want{};
        for (int c = 0; c < innerBlokTries; ++c) {
            const float s = rF32(bsU4, bsU8);
            const Vector2 tl = candidate(s, s);
            levelColours().innerBlok();
            want = {tl.x, tl.y, s, s};
        }
        const Rectangle& placed = level[0].innerBloks[static_cast<std::size_t>(1 + k)].rec;
        EXPECT_FLOAT_EQ(placed.x, want.x) << "block " << k;
        EXPECT_FLOAT_EQ(placed.y, want.y) << "block " << k;
        EXPECT_FLOAT_EQ(placed.width, want.width) << "block " << k;
    }
    EXPECT_FLOAT_EQ(afterBlocks, rF32(0, 1)) << "no candidate drawn past the 100th";
}
