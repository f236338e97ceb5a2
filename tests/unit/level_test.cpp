// Building levels: the level map, doors and gaps, walls and floor, inner blocks, tidying the
// start room, and moving on to the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "testsupport.h"

using namespace mw;

namespace {

// Fixture for tests that build whole levels in the game's own globals. Both ends reset level,
// levMap and levelnum, so no test sees another's rooms. It leaves mods and nextlevelscreen alone,
// so a test that changes those has to put them back itself.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::screenValues();
        makeimgs();
        levelnum = 1;
        roomNum = 0;
        level.clear();
        levMap.clear();
    }
    void TearDown() override {
        level.clear();
        levMap.clear();
        levelnum = 1;
    }
};

// Where the neighbour's cell lies for each door side.
Vector2 sideStep(int64_t side) {
    // Sides are numbered clockwise from the top, and y grows downwards, so the top neighbour lies
    // at -96. One step is a whole 96-pixel cell. Anything but 1 to 3 is taken as left.
    switch (side) {
        case 1: return {0, -96};
        case 2: return {96, 0};
        case 3: return {0, 96};
        default: return {-96, 0};
    }
}

// Pairs top with bottom and right with left: 1 gives 3, 4 gives 2. It only makes sense for sides 1
// to 4.
int64_t opposite(int64_t side) { return side <= 2 ? side + 2 : side - 2; }

// Both ends of each range count as inside, and the colour must also be fully opaque.
bool inRange(Color c, int r0, int r1, int g0, int g1, int b0, int b1) {
    return c.r >= r0 && c.r <= r1 && c.g >= g0 && c.g <= g1 && c.b >= b0 && c.b <= b1 && c.a == 255;
}

// Wall blocks counted per side: top and bottom rows hold the corners, the columns do not.
struct WallCount {
    int top = 0, right = 0, bottom = 0, left = 0;
};
// The rows are tested before the columns, which is what puts a corner block in the top or bottom
// count and never in both. A block on none of the four lines is not counted at all, so a caller
// can find strays by comparing the sum with walls.size().
WallCount countWalls(const xroom& room) {
    WallCount w;
    for (const xblok& b : room.walls) {
        if (b.rec.y == levY) {
            ++w.top;
        } else if (b.rec.y == levY + levW - 16) {
            ++w.bottom;
        } else if (b.rec.x == levX) {
            ++w.left;
        } else if (b.rec.x == levX + levW - 16) {
            ++w.right;
        }
    }
    return w;
}

}  // namespace

TEST_F(LevelTest, MapAndDoorsHoldOverManySeeds) {
    // Each pass reseeds, so a failing level can be built again from the seed in the trace alone.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        level.clear();
        makelevel();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const size_t n = level.size();
        ASSERT_GE(n, 7u);
        ASSERT_LE(n, 12u);
        // Only level is cleared between seeds, so this also requires makelevel to start the map
        // over instead of adding to the last one.
        ASSERT_EQ(levMap.size(), n);
        // The first cell is centred on cnt: half of its 96 pixels is 48.
        EXPECT_FLOAT_EQ(levMap[0].x, cnt.x - 48);
        EXPECT_FLOAT_EQ(levMap[0].y, cnt.y - 48);

        for (size_t i = 0; i < n; ++i) {
            EXPECT_FLOAT_EQ(levMap[i].width, 96);
            EXPECT_FLOAT_EQ(levMap[i].height, 96);
            // Every cell after the first must share a full edge with one placed before it.
            // Followed back from cell to cell, that ties the whole map to cell 0, so no room is
            // cut off. A diagonal neighbour, 96 away on both axes, does not count.
            bool touchesEarlier = i == 0;
            for (size_t j = 0; j < i; ++j) {
                // CheckCollisionRecs is false for rectangles that merely share an edge, so
                // neighbouring cells pass here.
                ASSERT_FALSE(CheckCollisionRecs(levMap[i], levMap[j])) << i << " overlaps " << j;
                const float dx = std::fabs(levMap[i].x - levMap[j].x), dy = std::fabs(levMap[i].y - levMap[j].y);
                if ((dx == 96 && dy == 0) || (dx == 0 && dy == 96)) touchesEarlier = true;
            }
            EXPECT_TRUE(touchesEarlier) << "cell " << i;
        }

        for (size_t a = 0; a < n; ++a) {
            const xroom& room = level[a];
            // The three lists run in parallel: entry d of each describes the same door, and the
            // loops below index them together.
            ASSERT_EQ(room.doorSides.size(), room.nextRooms.size());
            ASSERT_EQ(room.doorSides.size(), room.doorExitRecs.size());
            // Strictly rising sides also rule out two doors on one side.
            for (size_t d = 1; d < room.doorSides.size(); ++d)
                EXPECT_LT(room.doorSides[d - 1], room.doorSides[d]) << "doors listed top, right, bottom, left";

            int expectedDoors = 0;  // every touching neighbour must be joined by a door
            // Room a meets itself in this loop too, but with both distances 0 it is not counted as
            // a neighbour.
            for (size_t b = 0; b < n; ++b) {
                const float dx = levMap[b].x - levMap[a].x, dy = levMap[b].y - levMap[a].y;
                if ((std::fabs(dx) == 96 && dy == 0) || (dx == 0 && std::fabs(dy) == 96)) ++expectedDoors;
            }
            EXPECT_EQ(static_cast<int>(room.doorSides.size()), expectedDoors) << "room " << a;

            for (size_t d = 0; d < room.doorSides.size(); ++d) {
                const int64_t side = room.doorSides[d];
                // A negative room index would become a huge size_t here and be stopped by the
                // bound check before it is used on levMap.
                const auto b = static_cast<size_t>(room.nextRooms[d]);
                ASSERT_LT(b, n);
                const Vector2 step = sideStep(side);
                EXPECT_FLOAT_EQ(levMap[b].x, levMap[a].x + step.x);
                EXPECT_FLOAT_EQ(levMap[b].y, levMap[a].y + step.y);
                // A door has to work both ways: if room 0 has a door on side 2 to room 3, room 3
                // needs one on side 4 that leads to room 0.
                bool mirrored = false;
                for (size_t e = 0; e < level[b].doorSides.size(); ++e)
                    if (level[b].doorSides[e] == opposite(side) && level[b].nextRooms[e] == static_cast<int64_t>(a))
                        mirrored = true;
                EXPECT_TRUE(mirrored) << "room " << a << " side " << side;
            }
            EXPECT_EQ(room.visited, a == 0);
        }
    }
}

TEST_F(LevelTest, WallsFloorAndDoorGaps) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        seedRandom(seed);
        level.clear();
        makelevel();
        for (size_t a = 0; a < level.size(); ++a) {
            const xroom& room = level[a];
            SCOPED_TRACE("seed " + std::to_string(seed) + " room " + std::to_string(a));
            // Indexed by side number, so entry 0 stays unused.
            bool door[5] = {};
            for (int64_t s : room.doorSides) door[s] = true;
            const WallCount w = countWalls(room);
            // A side is 720 pixels, or 45 blocks of 16. The columns leave both corners to the rows
            // and have 43. A door takes five blocks from its side, which gives 40 or 38.
            EXPECT_EQ(w.top, door[1] ? 40 : 45);
            EXPECT_EQ(w.right, door[2] ? 38 : 43);
            EXPECT_EQ(w.bottom, door[3] ? 40 : 45);
            EXPECT_EQ(w.left, door[4] ? 38 : 43);
            // With the four counts exact, this catches blocks lying off the border. The 0u makes
            // the sum unsigned to match size().
            EXPECT_EQ(room.walls.size(), w.top + w.right + w.bottom + w.left + 0u);

            // The gap is exactly the five middle blocks: nothing left in it, its neighbours kept.
            for (size_t d = 0; d < room.doorSides.size(); ++d) {
                const Rectangle gap = room.doorExitRecs[d];
                EXPECT_FLOAT_EQ(gap.width, 80);
                EXPECT_FLOAT_EQ(gap.height, 80);
                // The gap spans 320 to 400 along its side, while the nearest kept blocks end at
                // 320 and start at 400. They touch it without colliding, so one block too many
                // left standing would show.
                for (const xblok& b : room.walls) EXPECT_FALSE(CheckCollisionRecs(b.rec, gap));
            }
            // Entry 0 is a blank, so that a side number can be used as the index directly.
            const Rectangle expectedGap[5] = {{},
                                              {levX + 320, levY, 80, 80},
                                              {levX + 640, levY + 320, 80, 80},
                                              {levX + 320, levY + 640, 80, 80},
                                              {levX, levY + 320, 80, 80}};
            for (size_t d = 0; d < room.doorSides.size(); ++d) {
                const Rectangle g = room.doorExitRecs[d], e = expectedGap[room.doorSides[d]];
                EXPECT_TRUE(g.x == e.x && g.y == e.y) << "side " << room.doorSides[d];
            }

            ASSERT_EQ(room.floor.size(), 225u);
            // Tile 16 is 15 + 1, the second tile of the second row, so it lies one 48-pixel tile
            // in on both axes. Fifteen such tiles span the 720-pixel room.
            EXPECT_FLOAT_EQ(room.floor[16].rec.x, levX + 48);  // row by row: 15 per row
            EXPECT_FLOAT_EQ(room.floor[16].rec.y, levY + 48);
            for (const xblok& t : room.floor) {
                EXPECT_GE(t.fade, 0.1f);
                EXPECT_LT(t.fade, 0.25f);
            }
        }
    }
}

TEST_F(LevelTest, InnerBlocksAndTheFreeStart) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        level.clear();
        makelevel();
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (size_t a = 0; a < level.size(); ++a) {
            const auto& blocks = level[a].innerBloks;
            // Room 0 may have lost the one block that sat on the start square.
            EXPECT_LE(blocks.size(), 6u);
            // Rooms get three to six blocks, and room 0 can end up with one fewer, hence its lower
            // bound of 2.
            EXPECT_GE(blocks.size(), a == 0 ? 2u : 3u);
            for (const xblok& b : blocks) {
                EXPECT_TRUE(b.solid);
                EXPECT_EQ(b.rec.width, b.rec.height);
                EXPECT_GE(b.rec.width, 64);
                EXPECT_LT(b.rec.width, 128);
                EXPECT_TRUE(b.name.empty());
                // Blocks keep at least 32 pixels from every edge of the inner area, so none closes
                // off the way along a wall.
                EXPECT_GE(b.rec.x, levRecInner.x + 32);
                EXPECT_LE(b.rec.x + b.rec.width, levRecInner.x + levRecInner.width - 32);
                EXPECT_GE(b.rec.y, levRecInner.y + 32);
                EXPECT_LE(b.rec.y + b.rec.height, levRecInner.y + levRecInner.width - 32);
                // The door's floor area reaches 80 pixels into the room, so this keeps the way in
                // clear and not just the hole in the wall.
                for (const Rectangle& gap : level[a].doorExitRecs) EXPECT_FALSE(CheckCollisionRecs(b.rec, gap));
                if (a == 0) {
                    EXPECT_FALSE(CheckCollisionRecs(b.rec, startSquare()));
                }
            }
        }
    }
}

// Each level draws its walls, floor and inner blocks from its own colour families.
TEST_F(LevelTest, ColourFamiliesByLevel) {
    // Lowest and highest value for each channel, both included, in the order inRange takes them.
    struct Range { int r0, r1, g0, g1, b0, b1; };
    const Range blue{0, 59, 0, 59, 140, 255}, brown{100, 149, 50, 119, 30, 89}, orange{255, 255, 70, 169, 0, 49},
        darkBlue{0, 19, 0, 19, 100, 159}, any{0, 255, 0, 255, 0, 255}, red{140, 255, 0, 59, 0, 59},
        darkGreen{0, 29, 40, 89, 0, 39}, darkGrey{90, 119, 90, 119, 90, 119};
    // The final level's room is built like any other; its inner blocks stand out from its walls.
    const struct { int lev; Range wall, inner, floor; } cases[] = {
        {1, blue, blue, red},        {2, brown, brown, darkGreen}, {3, orange, orange, darkBlue},
        {4, darkBlue, darkBlue, darkGrey}, {5, any, any, darkBlue}, {6, red, orange, red},
    };
    for (const auto& c : cases) {
        seedRandom(static_cast<uint64_t>(c.lev));
        // The level number has to be set before makelevel, which picks the colours by it.
        levelnum = c.lev;
        level.clear();
        makelevel();
        auto ok = [](Color col, const Range& r) { return inRange(col, r.r0, r.r1, r.g0, r.g1, r.b0, r.b1); };
        for (const xroom& room : level) {
            for (const xblok& b : room.walls) ASSERT_TRUE(ok(b.color, c.wall)) << "level " << c.lev;
            for (const xblok& b : room.innerBloks) ASSERT_TRUE(ok(b.color, c.inner)) << "level " << c.lev;
            for (const xblok& b : room.floor) ASSERT_TRUE(ok(b.color, c.floor)) << "level " << c.lev;
            // All rooms of a level share one wall tile and one floor tile. The wall tile is
            // compared with the global wallT, the floor tile with that of room 0.
            EXPECT_TRUE(room.wallT.x == wallT.x && room.wallT.y == wallT.y);
            EXPECT_TRUE(room.floorT.x == level[0].floorT.x && room.floorT.y == level[0].floorT.y);
        }
        EXPECT_EQ(wallT.y, 16);  // one of the wall tiles' row
        const Rectangle f = level[0].floorT;
        // Rectangle has no equality operator, so the four fields are compared one by one.
        EXPECT_TRUE(std::any_of(floortiles.begin(), floortiles.end(), [&](Rectangle t) {
            return t.x == f.x && t.y == f.y && t.width == f.width && t.height == f.height;
        })) << "the floor is one of the floor tiles";
    }
}

// The vine and the teleport set the knight down through the arrival search; in every generated
// room it finds a place on the floor clear of everything solid, near the top middle.
TEST_F(LevelTest, EveryGeneratedRoomHasAClearArrival) {
    const float boxW = 24, boxH = 36;  // the knight's collision box
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        seedRandom(seed);
        // Cycles through levels 1 to 5, twenty seeds each: seed 4 builds level 5 and seed 5 builds
        // level 1.
        levelnum = 1 + static_cast<int>(seed % 5);
        level.clear();
        makelevel();
        const Vector2 want{levRecInner.x + levRecInner.width / 2, levRecInner.y + bsU3};
        for (std::size_t a = 0; a < level.size(); ++a) {
            const Vector2 at = findArrivalSpot(want, boxW, boxH, static_cast<int>(a));
            // The search returns a centre, so half the box is taken off on each axis to get its
            // corner.
            const Rectangle box{at.x - boxW / 2, at.y - boxH / 2, boxW, boxH};
            SCOPED_TRACE("seed " + std::to_string(seed) + " room " + std::to_string(a));
            // The distance limit is 360 pixels, half the room. A spot further off than that means
            // the search did not settle near the place it was asked for.
            ASSERT_LT(std::hypot(at.x - want.x, at.y - want.y), levW / 2) << "found near the top, not the fallback";
            ASSERT_TRUE(box.x >= levRecInner.x && box.y >= levRecInner.y &&
                        box.x + box.width <= levRecInner.x + levRecInner.width &&
                        box.y + box.height <= levRecInner.y + levRecInner.height);
            for (const xblok& b : level[a].innerBloks) ASSERT_FALSE(CheckCollisionRecs(box, b.crec));
            for (const xblok& b : level[a].movBloks) ASSERT_FALSE(CheckCollisionRecs(box, b.rec));
            // Entries in etc may be things the knight can stand on, so only the solid ones count.
            // Inner and moving blocks count regardless.
            for (const xblok& b : level[a].etc) ASSERT_FALSE(b.solid && CheckCollisionRecs(box, b.rec)) << b.name;
        }
    }
}

// Before tidying, only the first block of room 0 may sit on the start square.
TEST_F(LevelTest, OnlyRoomZerosFirstBlockMayTakeTheStart) {
    int landedOnStart = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        seedRandom(seed);
        level.clear();
        // The building steps are run by hand, in order, and stop before cleanlevel, because after
        // it the block over the start would already be gone. Doors need the map, and the blocks
        // come last.
        makeRoomShells(8);
        growLevMap(8);
        findDoors();
        cutDoorGaps();
        makeInnerBloks();
        const auto& blocks = level[0].innerBloks;
        // Starts at 1 because block 0 is the one allowed on the start square; it is counted below
        // instead.
        for (size_t k = 1; k < blocks.size(); ++k)
            ASSERT_FALSE(CheckCollisionRecs(blocks[k].rec, startSquare())) << "seed " << seed << " block " << k;
        if (CheckCollisionRecs(blocks[0].rec, startSquare())) ++landedOnStart;
    }
    EXPECT_GT(landedOnStart, 0);  // the case that cleanlevel exists for does happen
}

TEST_F(LevelTest, MapGrowthGivesUpAndLeavesExtraRoomsWithoutDoors) {
    seedRandom(7);
    makeRoomShells(3);
    // The map grows without regard to the three rooms in level. It must pass the 12 cells of the
    // largest ordinary level and then stop by itself, still with no two cells overlapping.
    growLevMap(100000);  // more rooms than the map can ever reach before 1000 failures
    const size_t cells = levMap.size();
    EXPECT_GT(cells, 12u);
    EXPECT_LT(cells, 100000u);
    for (size_t i = 0; i < cells; ++i)
        for (size_t j = i + 1; j < cells; ++j) ASSERT_FALSE(CheckCollisionRecs(levMap[i], levMap[j]));

    // A level whose map stopped short: the rooms past the map's end get no doors.
    level.clear();
    // The second cell can only have been attached to the first, so the two that remain are
    // neighbours and get exactly one door each. Rooms 2 to 4 have no cell, and findDoors must not
    // look for one past the map's end.
    levMap.resize(2);
    makeRoomShells(5);
    findDoors();
    EXPECT_EQ(level[0].doorSides.size(), 1u);
    EXPECT_EQ(level[1].doorSides.size(), 1u);
    for (size_t r = 2; r < 5; ++r) EXPECT_TRUE(level[r].doorSides.empty());
}

TEST_F(LevelTest, CleanLevelTidiesObjectsAndTheStartRoom) {
    makeRoomShells(2);
    // Keeps rec, crec and cnt in agreement, as the checks read both rectangle and centre. It does
    // not set onoff, so the true expected further down comes from the block maker.
    auto named = [](const std::string& name, Rectangle rec) {
        xblok b = makeBlokGenNoRecNoCntr();
        b.name = name;
        b.rec = rec;
        b.crec = rec;
        b.cnt = makeCnt(rec);
        return b;
    };
    const Rectangle far{levX + 40, levY + 40, 20, 20};
    const Rectangle onSmall{cnt.x - 10, cnt.y - 10, 20, 20};
    const Rectangle touchingSmall{cnt.x + bsU2, cnt.y, 10, 10};  // only touches the small square's edge
    // Two nameless entries stand side by side on purpose: a removal loop that skips the entry
    // after an erased one would leave the second behind.
    level[0].etc = {named("", far), named("", far), named("plant", far), named("", far),
                    named("chest", onSmall), named("skull", touchingSmall)};
    level[1].etc = {named("", far), named("", onSmall), named("spring", onSmall)};
    // Measured from cnt, the second block spans -100 to -36 and the third 40 to 104, so both reach
    // into the start square. The fourth begins at 64, exactly on its edge.
    level[0].innerBloks = {named("", far), named("", {cnt.x - 100, cnt.y - 100, 64, 64}),
                           named("", {cnt.x + 40, cnt.y + 40, 64, 64}), named("", {cnt.x + 64, cnt.y, 64, 64})};
    level[0].movBloks = {named("", onSmall), named("", far)};
    level[1].movBloks = {named("", onSmall)};

    cleanlevel();

    ASSERT_EQ(level[0].etc.size(), 3u);  // every nameless entry goes, the rest keep their order
    EXPECT_EQ(level[0].etc[0].name, "plant");
    EXPECT_EQ(level[0].etc[1].name, "chest");
    EXPECT_EQ(level[0].etc[2].name, "skull");
    EXPECT_TRUE(level[0].etc[0].onoff);
    EXPECT_FALSE(level[0].etc[1].onoff);  // on the small start square
    EXPECT_TRUE(level[0].etc[2].onoff);
    // Nameless entries are dropped in every room, while the start square rules below and above
    // apply to room 0 alone.
    ASSERT_EQ(level[1].etc.size(), 1u);
    EXPECT_TRUE(level[1].etc[0].onoff);  // only room 0 is the start room

    // The blocks over the start square go; the one that only touches its edge stays.
    ASSERT_EQ(level[0].innerBloks.size(), 2u);
    EXPECT_FLOAT_EQ(level[0].innerBloks[0].rec.x, far.x);
    EXPECT_FLOAT_EQ(level[0].innerBloks[1].rec.x, cnt.x + 64);

    // A moving block is shifted 64 to the left instead of being removed: this one goes from
    // -10..10 around cnt.x to -74..-54. Its centre has to move by the same amount, or the two
    // would disagree.
    EXPECT_FLOAT_EQ(level[0].movBloks[0].rec.x, onSmall.x - 64);
    EXPECT_FLOAT_EQ(level[0].movBloks[0].cnt.x, makeCnt(onSmall).x - 64) << "the centre goes along";
    EXPECT_FLOAT_EQ(level[0].movBloks[0].rec.y, onSmall.y);
    EXPECT_FLOAT_EQ(level[0].movBloks[1].rec.x, far.x);
    EXPECT_FLOAT_EQ(level[1].movBloks[0].rec.x, onSmall.x);
}

TEST_F(LevelTest, NewLevelMovesOnAndPutsEveryoneAtTheStart) {
    seedRandom(11);
    makelevel();
    // Everything from here to the call is set to something the new level must change, so that each
    // check afterwards proves a reset and not a leftover default.
    roomNum = 3;
    pl.cnt = {10, 10};
    fx.push_back(xfx{});
    plProj.push_back(xproj{});
    enProj.push_back(xproj{});
    // Starts in view at y 100, and must end up 16 pixels below the bottom of the screen.
    floodRec = {0, 100, scrWF32, scrHF32};
    mods = xmod{};
    mods.alien = true;
    mralien.rec = {5, 5, 40, 20};
    mrcarrot.rec = {5, 5, 30, 30};
    nextlevelscreen = false;

    makenewlevel();

    EXPECT_EQ(levelnum, 2);
    EXPECT_TRUE(nextlevelscreen);
    EXPECT_EQ(nextlevelT, 60);
    EXPECT_EQ(roomNum, 0);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
    EXPECT_TRUE(fx.empty() && plProj.empty() && enProj.empty());
    EXPECT_FLOAT_EQ(floodRec.y, scrHF32 + 16);
    ASSERT_GE(level.size(), 7u);
    EXPECT_TRUE(level[0].visited);
    EXPECT_EQ(levMap.size(), level.size());
    for (const xblok& b : level[0].floor) ASSERT_TRUE(inRange(b.color, 0, 29, 40, 89, 0, 39));  // level 2's floor
    // The owned companion stands square on the start; the other is left where it was.
    EXPECT_FLOAT_EQ(mralien.rec.width, 40);
    EXPECT_FLOAT_EQ(mralien.rec.height, 40);
    EXPECT_FLOAT_EQ(mralien.rec.x, cnt.x - 20);
    EXPECT_FLOAT_EQ(mralien.rec.y, cnt.y - 20);
    EXPECT_FLOAT_EQ(mrcarrot.rec.x, 5);
    // TearDown does not touch these two, so they are put back here for the tests that follow.
    nextlevelscreen = false;
    mods = xmod{};
}

TEST_F(LevelTest, TheLastLevelLeavesCompanionsAndStrikesBehind) {
    // One short of the last level. No level has been built yet, so makenewlevel also has to cope
    // with an empty list of rooms.
    levelnum = 5;
    mods = xmod{};
    mods.planty = mods.carrot = mods.alien = mods.vine = mods.airstrike = true;
    mods.umbrella = true;
    makenewlevel();
    EXPECT_EQ(levelnum, 6);
    // The flags are joined with or, so a single one left set fails the check.
    EXPECT_FALSE(mods.planty || mods.carrot || mods.alien || mods.vine || mods.airstrike);
    EXPECT_TRUE(mods.umbrella);  // other power-ups are kept
    nextlevelscreen = false;
    mods = xmod{};
}
