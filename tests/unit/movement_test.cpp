// The step tests: what stops the knight, companions, projectiles and moving blocks.
#include <gtest/gtest.h>

#include "knightroom.h"

using namespace mw;
using knighttest::blok;
using knighttest::placeKnight;

namespace {

// Puts boxes and points at exact pixel distances from walls, doors and other objects, then asks
// the step checks whether the next step is allowed. The fixture rebuilds the program-wide world
// before each test; the tests then alter room 0 in level, and the knight in pl, directly. The
// checks answer for a step that has not been taken, so a test that needs movement changes the
// position itself. One check has a side effect: checkNextMove with its last argument true can
// switch off an object that it hits.
class Movement : public ::testing::Test {
protected:
    void SetUp() override { knighttest::freshWorld(); }
    xroom& room() { return level[0]; }
};

// The knight's collision box is 24 wide and 36 high around its centre; it steps 4 pixels.
TEST_F(Movement, BorderWallsStopTheKnightAtTheirEdges) {
    // The floor is taken as square: its width also gives the bottom edge.
    const float innerLeft = levRecInner.x, innerRight = levRecInner.x + levRecInner.width;
    const float innerTop = levRecInner.y, innerBottom = levRecInner.y + levRecInner.width;
    // Worked numbers: with the centre at innerLeft + 16 the box starts at innerLeft + 4, and a
    // step of 4 lands it exactly on innerLeft, which is allowed; from innerLeft + 15 it would end
    // one pixel inside the wall. On the right, a centre at innerRight - 16 brings the box's edge
    // exactly to innerRight, and that is refused.
    const struct {
        const char* what;
        float x, y;
        int direc;
        bool allowed;
    } cases[] = {
        // Moving left or up the box may end flush with the wall's far edge.
        {"left, lands flush on the wall", innerLeft + 12 + 4, cnt.y, 4, true},
        {"left, would cut into the wall", innerLeft + 12 + 3, cnt.y, 4, false},
        {"up, lands flush on the wall", cnt.x, innerTop + 18 + 4, 1, true},
        {"up, would cut into the wall", cnt.x, innerTop + 18 + 3, 1, false},
        // Moving right or down, touching the wall's near edge already counts: a corner lies on it.
        {"right, would touch the wall", innerRight - 12 - 4, cnt.y, 2, false},
        {"right, one pixel short", innerRight - 12 - 5, cnt.y, 2, true},
        {"down, would touch the wall", cnt.x, innerBottom - 18 - 4, 3, false},
        {"down, one pixel short", cnt.x, innerBottom - 18 - 5, 3, true},
        {"a direction code outside 1-4 tests the box where it stands", cnt.x, cnt.y, 7, true},
    };
    for (const auto& c : cases) {
        placeKnight(c.x, c.y);
        Vector2 before = pl.cnt;
        EXPECT_EQ(checkplayermove(c.direc), c.allowed) << c.what;
        EXPECT_EQ(pl.cnt.x, before.x) << "the test itself never moves the knight: " << c.what;
        EXPECT_EQ(pl.cnt.y, before.y) << c.what;
    }
}

TEST_F(Movement, DoorGapLetsTheKnightOutButNotCompanionsOrProjectiles) {
    level[0] = knighttest::walledRoom({2});
    placeKnight(levRecInner.x + levRecInner.width - 20, cnt.y);
    int steps = 0;
    // Ends once the knight's centre has left the room. The cap of 100 steps keeps the test from
    // hanging if it never does.
    while (CheckCollisionPointRec(pl.cnt, levRec) && steps < 100) {
        ASSERT_TRUE(checkplayermove(2)) << "blocked at x " << pl.cnt.x;
        pl.cnt.x += pl.vel;
        // The centre was changed by hand, so the collision box has to follow before the next
        // check.
        upPlayerRec();
        ++steps;
    }
    EXPECT_FALSE(CheckCollisionPointRec(pl.cnt, levRec)) << "walked out through the gap";

    // A wall beside the gap still stops the knight.
    placeKnight(levRecInner.x + levRecInner.width - 16, levY + 100);
    // The box ends 4 pixels short of the floor's edge, so the step would touch the wall, just as
    // in the border test.
    EXPECT_FALSE(checkplayermove(2));

    // Anything tested with checkNextMove must stay wholly on the floor.
    Rectangle companion{levRecInner.x + levRecInner.width - 24, cnt.y - 12, 24, 24};
    // The box already ends flush with the floor's right edge at the height of the gap, so one
    // pixel outward leaves the floor even though the door is open there.
    EXPECT_FALSE(checkNextMove(companion, 1, 0, false));
    EXPECT_TRUE(checkNextMove(companion, -1, 0, false));
}

TEST_F(Movement, SolidThingsBlockAndOthersDoNot) {
    // A 32-pixel thing placed right in the knight's way, 4 pixels to its right.
    const Rectangle inTheWay{pl.crec.x + pl.crec.width + 2, pl.crec.y, 32, 32};
    const struct {
        const char* what;
        // Plain function pointers work because the lambdas capture nothing; the rectangle is
        // therefore passed in.
        void (*place)(xroom&, Rectangle);
        bool blocksKnight;
    } cases[] = {
        {"solid room object", [](xroom& r, Rectangle at) { r.etc.push_back(blok(at, true, "chest")); }, true},
        {"non-solid room object", [](xroom& r, Rectangle at) { r.etc.push_back(blok(at, false, "plant")); }, false},
        {"solid turret", [](xroom& r, Rectangle at) { r.etc.push_back(blok(at, true, "turret")); }, true},
        {"moving block", [](xroom& r, Rectangle at) { r.movBloks.push_back(blok(at)); }, true},
        {"solid inner block", [](xroom& r, Rectangle at) { r.innerBloks.push_back(blok(at)); }, true},
        {"non-solid inner block", [](xroom& r, Rectangle at) { r.innerBloks.push_back(blok(at, false)); }, false},
    };
    for (const auto& c : cases) {
        // A new room for each case, so the previous object can't block this one. The knight stays
        // where it was, which keeps inTheWay valid.
        level[0] = knighttest::walledRoom();
        c.place(level[0], inTheWay);
        EXPECT_EQ(checkplayermove(2), !c.blocksKnight) << c.what;
        EXPECT_TRUE(checkplayermove(4)) << "stepping away is free: " << c.what;
    }
}

TEST_F(Movement, InnerBlocksCollideWithTheirCollisionRectangle) {
    // The drawn rectangle lies in the way, the collision rectangle does not.
    xblok b = blok({pl.crec.x + pl.crec.width + 2, pl.crec.y, 32, 32});
    // Only crec moves away; rec still starts 2 pixels from the knight, so a check against rec
    // would refuse the 4-pixel step.
    b.crec.x += 100;
    room().innerBloks.push_back(b);
    EXPECT_TRUE(checkplayermove(2));
    EXPECT_TRUE(checkNextMove(pl.crec, 4, 0, false));
}

TEST_F(Movement, TurretsStopOnlyTheKnight) {
    Rectangle mover{cnt.x - 8, cnt.y - 8, 16, 16};
    // The gap is 2 pixels (18 less the mover's width of 16), so a step of 4 overlaps by 2.
    room().etc.push_back(blok({mover.x + 18, mover.y, 32, 32}, true, "turret"));
    EXPECT_TRUE(checkNextMove(mover, 4, 0, true));
    EXPECT_TRUE(room().etc[0].onoff);
    // Only the name changes; place and solidity stay, so the different answer comes from the name
    // alone.
    room().etc[0].name = "chest";
    EXPECT_FALSE(checkNextMove(mover, 4, 0, true));
    EXPECT_TRUE(room().etc[0].onoff) << "only barrels and power-up blocks break";
}

TEST_F(Movement, ProjectilesBreakBarrelsAndBlocksCompanionsDoNot) {
    Rectangle mover{cnt.x - 8, cnt.y - 8, 16, 16};
    for (const char* name : {"oilbarrel", "powerupBlok"}) {
        room().etc.clear();
        room().etc.push_back(blok({mover.x + 18, mover.y, 32, 32}, true, name));
        // The companion has to go first: the projectile's check below clears onoff for good.
        EXPECT_FALSE(checkNextMove(mover, 4, 0, false)) << name;
        EXPECT_TRUE(room().etc[0].onoff) << "a companion only bumps into the " << name;
        EXPECT_FALSE(checkNextMove(mover, 4, 0, true)) << name;
        EXPECT_FALSE(room().etc[0].onoff) << "a projectile breaks the " << name;
        // Broken this frame, not yet swept: it still stops the next mover.
        EXPECT_FALSE(checkNextMove(mover, 4, 0, true)) << name;
    }
    // Two objects in the way: both are visited and both break.
    room().etc.clear();
    room().etc.push_back(blok({mover.x + 18, mover.y, 16, 16}, true, "oilbarrel"));
    // Set 4 pixels lower, this barrel still overlaps the mover's path, so a search that stopped at
    // the first hit would leave it whole.
    room().etc.push_back(blok({mover.x + 18, mover.y + 4, 16, 16}, true, "oilbarrel"));
    EXPECT_FALSE(checkNextMove(mover, 4, 0, true));
    EXPECT_FALSE(room().etc[0].onoff);
    EXPECT_FALSE(room().etc[1].onoff);
}

TEST_F(Movement, PointStepStaysOnTheFloor) {
    const float x = levRecInner.x, y = levRecInner.y, w = levRecInner.width;
    // The floor includes its left edge but not its right or bottom one: x + 1 stepping by -1 lands
    // on x and passes, while x + w - 1 stepping by 1 lands on x + w and fails.
    EXPECT_TRUE(checknextmoveV2innerRec(Vector2{x + 1, y + 10}, -1, 0)) << "left edge is inside";
    EXPECT_FALSE(checknextmoveV2innerRec(Vector2{x, y + 10}, -1, 0));
    EXPECT_FALSE(checknextmoveV2innerRec(Vector2{x + w - 1, y + 10}, 1, 0)) << "right edge is outside";
    EXPECT_TRUE(checknextmoveV2innerRec(Vector2{x + w - 2, y + w - 2}, 1, 1));
    EXPECT_FALSE(checknextmoveV2innerRec(Vector2{x + 10, y + w - 2}, 0, 2));
}

TEST_F(Movement, MovingBlocksKeepClearOfTheKnightEachOtherInnerBlocksAndTheWalls) {
    const Rectangle start{cnt.x + 100, cnt.y + 100, 32, 32};
    xblok mover = blok(start);
    // The block's right edge goes from start.x + 32 to start.x + 34. A neighbour at 33 is
    // overlapped by one pixel; one at 34 is merely touched, which is allowed.
    mover.velX = 2;
    const struct {
        const char* what;
        void (*place)(xroom&, Rectangle);
        bool allowed;
    } cases[] = {
        {"free floor", [](xroom&, Rectangle) {}, true},
        {"another moving block", [](xroom& r, Rectangle s) { r.movBloks.push_back(blok({s.x + 33, s.y, 32, 32})); },
         false},
        {"another block just out of reach", [](xroom& r, Rectangle s) { r.movBloks.push_back(blok({s.x + 34, s.y, 32, 32})); },
         true},
        {"solid inner block", [](xroom& r, Rectangle s) { r.innerBloks.push_back(blok({s.x + 33, s.y, 32, 32})); },
         false},
        {"non-solid inner block", [](xroom& r, Rectangle s) { r.innerBloks.push_back(blok({s.x + 33, s.y, 32, 32}, false)); },
         false},
        {"solid room object (not the block's business)",
         [](xroom& r, Rectangle s) { r.etc.push_back(blok({s.x + 33, s.y, 32, 32}, true, "chest")); }, true},
    };
    for (const auto& c : cases) {
        level[0] = knighttest::walledRoom();
        // Pushed first, so the mover is index 0 even when the case adds another moving block.
        level[0].movBloks.push_back(mover);
        c.place(level[0], start);
        EXPECT_EQ(checkMoveBlok(0), c.allowed) << c.what;
    }

    level[0] = knighttest::walledRoom();
    level[0].movBloks.push_back(mover);
    placeKnight(start.x + 32 + 13, start.y + 16);  // knight's box starts one pixel past the block
    EXPECT_FALSE(checkMoveBlok(0)) << "never into the knight";

    // Back to the centre, so that the knight can't be the cause of the next refusal.
    placeKnight(cnt.x, cnt.y);
    // One pixel short of the floor's edge: a step of 2 to the right would cross it, while the same
    // block moving left is free.
    level[0].movBloks[0].rec.x = levRecInner.x + levRecInner.width - 33;
    EXPECT_FALSE(checkMoveBlok(0)) << "never past the edge of the floor";
    level[0].movBloks[0].velX = -2;
    EXPECT_TRUE(checkMoveBlok(0));

    // Vertical movers test only their own axis.
    level[0].movBloks[0] = blok(start);
    level[0].movBloks[0].velY = -3;
    // The inner block ends at start.y - 2, so the 3-pixel step up overlaps it by one.
    level[0].innerBloks.push_back(blok({start.x, start.y - 34, 32, 32}));
    EXPECT_FALSE(checkMoveBlok(0));
    // The list holds a single block here; an index past its end has to give false.
    EXPECT_FALSE(checkMoveBlok(5)) << "an index outside the list moves nothing";
}

TEST_F(Movement, WalkingIntoAMovingBlockLeavesTheBlockAlone) {
    xblok b = blok({pl.crec.x + pl.crec.width + 2, pl.crec.y, 32, 32});
    b.velX = -2;
    // The room gets a copy, so b keeps the starting values for the comparisons below.
    room().movBloks.push_back(b);
    EXPECT_FALSE(checkplayermove(2));
    EXPECT_FLOAT_EQ(room().movBloks[0].velX, -2);
    EXPECT_FLOAT_EQ(room().movBloks[0].rec.x, b.rec.x);
}

}  // namespace
