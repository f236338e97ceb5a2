// Room changes through door gaps, the room-entry step, the level exit, the vine escape and
// the teleport.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "knightroom.h"

using namespace mw;
using knighttest::blok;
using knighttest::placeKnight;

namespace {

// Sets the game's global state by hand, runs one step function such as upplayer, upRoomChange,
// makeexit or drawUpTeleport, and compares the globals afterwards. The Exits tests start from a
// star of five rooms around room 0; the Arrivals tests use two rooms and check where the vine and
// the teleport set the knight down. Both long moves are state machines spread over frames, so
// their flags must be set before the loop, and each loop has a frame limit. Since the state is
// global, loops put back whatever an earlier pass changed. Tests that draw open the window before
// they load a render texture.
class Exits : public ::testing::Test {
protected:
    // Room 0 in the middle with a door on every side: up to room 1, right 2, down 3, left 4.
    void SetUp() override {
        knighttest::freshWorld(5);
        level[0] = knighttest::walledRoom({1, 2, 3, 4});
        // Sides are numbered 1 top, 2 right, 3 bottom, 4 left. An entry in doorSides and the entry
        // at the same index in nextRooms belong together, so both lists must keep the same order
        // and length.
        level[0].doorSides = {1, 2, 3, 4};
        level[0].nextRooms = {1, 2, 3, 4};
        level[0].visited = true;
        level[1] = knighttest::walledRoom({3});
        level[2] = knighttest::walledRoom({4});
        level[3] = knighttest::walledRoom({1});
        level[4] = knighttest::walledRoom({2});
        level[1].doorSides = {3};
        level[2].doorSides = {4};
        level[3].doorSides = {1};
        level[4].doorSides = {2};
        // Each outer room has one door, so its single entry is the way back to room 0.
        for (int r = 1; r <= 4; ++r) level[static_cast<std::size_t>(r)].nextRooms = {0};
    }
};

TEST_F(Exits, CrossingEachSideEntersTheNeighbourAtTheOppositeDoor) {
    // The floor is square: inW serves as the height too in the arrival points below.
    const float inL = levRecInner.x, inT = levRecInner.y, inW = levRecInner.width;
    const struct {
        const char* side;
        // The right and bottom cases stand exactly on the room's limit, which already counts as
        // outside.
        Vector2 outside;
        int room;
        // The coordinate along the wall is kept and the other becomes one bsU inside the opposite
        // edge. Leaving by the top at x = cnt.x + 7 arrives at the same x, with y one bsU above
        // the floor's bottom edge.
        Vector2 arrive;
    } cases[] = {
        {"top", {cnt.x + 7, levY - 1}, 1, {cnt.x + 7, inT + inW - bsU}},
        {"right", {levX + levW, cnt.y - 9}, 2, {inL + bsU, cnt.y - 9}},
        {"bottom", {cnt.x - 5, levY + levW}, 3, {cnt.x - 5, inT + bsU}},
        {"left", {levX - 0.5f, cnt.y + 3}, 4, {inL + inW - bsU, cnt.y + 3}},
    };
    for (const auto& c : cases) {
        roomNum = 0;
        // The previous crossing left this set, and while it is set upplayer refuses another
        // crossing.
        roomChanged = false;
        // Cleared so that a true value afterwards can only come from this crossing.
        level[static_cast<std::size_t>(c.room)].visited = false;
        // The lists must hold something beforehand, or finding them empty later would prove
        // nothing.
        plProj.assign(2, xproj{});
        fx.assign(1, xfx{});
        placeKnight(c.outside.x, c.outside.y);
        upplayer();
        EXPECT_EQ(roomNum, c.room) << c.side;
        EXPECT_TRUE(level[static_cast<std::size_t>(c.room)].visited) << c.side;
        EXPECT_FLOAT_EQ(pl.cnt.x, c.arrive.x) << c.side;
        EXPECT_FLOAT_EQ(pl.cnt.y, c.arrive.y) << c.side;
        EXPECT_TRUE(roomChanged) << c.side;
        EXPECT_EQ(roomChangedTimer, 30) << c.side;
        EXPECT_TRUE(plProj.empty()) << "projectiles do not follow into a room: " << c.side;
        EXPECT_TRUE(fx.empty()) << c.side;
    }
}

TEST_F(Exits, WalkingRightThroughTheGapCrossesOnce) {
    level[0].visited = true;
    placeKnight(levRecInner.x + levRecInner.width - 20, cnt.y);
    int frame = 0;
    // The limit turns a knight stuck before the gap into a failed check on roomNum instead of an
    // endless loop.
    while (roomNum == 0 && frame < 200) {
        // The step is asked for before it is taken, as side 2, and must be granted on every frame,
        // including those inside the gap.
        ASSERT_TRUE(checkplayermove(2));
        pl.cnt.x += pl.vel;
        // Only the centre was moved, so the rectangles have to be brought along before the next
        // step is tested.
        upPlayerRec();
        upplayer();
        ++frame;
    }
    EXPECT_EQ(roomNum, 2);
    EXPECT_FLOAT_EQ(pl.cnt.x, levRecInner.x + bsU);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
}

TEST_F(Exits, NoSecondCrossingWhileTheGraceTimeRuns) {
    placeKnight(levX - 1, cnt.y);
    upplayer();
    ASSERT_EQ(roomNum, 4);
    // Still locked: even standing outside again the knight stays where it is.
    placeKnight(levX + levW + 1, cnt.y);
    upplayer();
    EXPECT_EQ(roomNum, 4);
    // The position is checked as well as the room, because a crossing without a door still moves
    // the knight.
    EXPECT_FLOAT_EQ(pl.cnt.x, levX + levW + 1);
    roomChanged = false;  // the update step's timer has run out
    upplayer();
    EXPECT_EQ(roomNum, 0) << "room 4's right door leads back to room 0";
}

// The wrap uses the same arrival point as a real crossing: out on the left, back in one bsU from
// the right edge. The grace time starts too, even though roomNum does not change.
TEST_F(Exits, ASideWithoutADoorKeepsTheRoomButWrapsTheKnight) {
    roomNum = 1;  // room 1 only has a bottom door
    placeKnight(levX - 2, cnt.y);
    upplayer();
    EXPECT_EQ(roomNum, 1);
    EXPECT_FLOAT_EQ(pl.cnt.x, levRecInner.x + levRecInner.width - bsU);
    EXPECT_TRUE(roomChanged);
}

TEST_F(Exits, CompanionsArriveOneStepFurtherIn) {
    mods.carrot = true;
    mods.planty = true;
    // Deliberately not square: the height has to grow from 10 to 30, and the centring below then
    // uses half of 30 on both axes.
    mrcarrot.rec = Rectangle{0, 0, 30, 10};
    mrplanty.rec = Rectangle{0, 0, 20, 20};
    mralien.rec = Rectangle{5, 5, 10, 10};
    placeKnight(cnt.x, levY - 1);
    upplayer();
    // Leaving by the top puts the knight at the bottom of room 1, so further in means up, hence
    // the minus.
    const Vector2 p{pl.cnt.x, pl.cnt.y - bsU2};
    EXPECT_FLOAT_EQ(mrcarrot.rec.height, 30) << "squared to its width";
    EXPECT_FLOAT_EQ(mrcarrot.rec.x, p.x - 15);
    EXPECT_FLOAT_EQ(mrcarrot.rec.y, p.y - 15);
    EXPECT_FLOAT_EQ(mrplanty.rec.x, p.x - 10);
    EXPECT_FLOAT_EQ(mralien.rec.x, 5) << "a companion not owned stays put";
}

TEST_F(Exits, RoomEntryRechargesArmourEverySecondRoomUpToItsMaximum) {
    mods.recharge = true;
    mods.armorN = 1;
    pl.armorMax = 2;
    pl.armor = 0;
    // Entries 2 and 4 each add one armour, giving 0, 1, 1, 2. The sixth would add another but
    // stops at armorMax, which is 2.
    const int expected[] = {0, 1, 1, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        upRoomChange();
        EXPECT_EQ(pl.armor, expected[i]) << "room " << i + 1;
    }
    mods.armorN = 0;  // recharge does nothing without armour
    pl.armor = 0;
    // Four entries would be enough for two gains if armorN were not zero.
    for (int i = 0; i < 4; ++i) upRoomChange();
    EXPECT_EQ(pl.armor, 0);
}

TEST_F(Exits, RoomEntryStartsPeaceAnchorAndLowersTheFlood) {
    mods.peace = mods.anchor = mods.flood = true;
    pl.underWater = true;
    floodRec.y = 10;
    enProj.assign(3, xproj{});
    upRoomChange();
    EXPECT_EQ(pl.peaceT, 2 * fps);
    EXPECT_EQ(anchorT, 2 * fps);
    EXPECT_FALSE(pl.underWater);
    // y grows downwards, so the flood's top edge now lies one bsU below the screen's bottom edge
    // and none of it shows.
    EXPECT_FLOAT_EQ(floodRec.y, bsU + scrHF32);
    EXPECT_FLOAT_EQ(floodRec.width, scrWF32);
    EXPECT_TRUE(enProj.empty());
}

// A level of eight hand-built rooms, each with a door and an inner block; the exit must avoid
// the start room and the shop and keep its distance from doors and blocks.
TEST_F(Exits, ExitIsNeverInTheStartRoomOrTheShopAndKeepsClearance) {
    // The place is drawn at random, so the rules are checked over 40 repeatable sequences.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        // Fresh rooms for every seed, or the exit block of the last pass would still be in etc and
        // break the count of one.
        level.clear();
        for (int r = 0; r < 8; ++r) {
            level.push_back(knighttest::walledRoom({1 + r % 4}));
            // The block shifts 10 further right per room, from cnt.x - 64 in room 0 to cnt.x + 6
            // in room 7, so the free space differs from room to room.
            level.back().innerBloks.push_back(blok({cnt.x - 64 + 10.0f * r, cnt.y - 64, 128, 128}));
        }
        // Over 40 seeds each room is the shop five times. When the remainder is 0, shop and start
        // room are the same and seven rooms remain.
        shopRoomNum = static_cast<int>(seed % 8);
        makeexit();
        ASSERT_NE(exitRoomNum, 0);
        ASSERT_NE(exitRoomNum, shopRoomNum);
        const xroom& room = level[static_cast<std::size_t>(exitRoomNum)];
        EXPECT_TRUE(room.exit);
        ASSERT_EQ(room.etc.size(), 1u);
        const xblok& exitBlok = room.etc[0];
        EXPECT_EQ(exitBlok.name, "exit");
        EXPECT_TRUE(exitBlok.onoff);
        EXPECT_FLOAT_EQ(exitBlok.fade, 1);
        EXPECT_FLOAT_EQ(exitBlok.rec.width, 48);
        EXPECT_FLOAT_EQ(exitBlok.rec.height, 48);
        EXPECT_FLOAT_EQ(exitBlok.img.x, etc[53].x);
        // The 48 wide exit with 32 free on each side makes a square of 112, which must touch
        // neither doors nor blocks.
        const Rectangle clearance{exitBlok.rec.x - 32, exitBlok.rec.y - 32, 48 + 64, 48 + 64};
        EXPECT_TRUE(CheckCollisionRecs(exitBlok.rec, levRecInner));
        EXPECT_GE(clearance.x, levRecInner.x);
        EXPECT_LE(clearance.x + clearance.width, levRecInner.x + levRecInner.width);
        for (const Rectangle& door : room.doorExitRecs) EXPECT_FALSE(CheckCollisionRecs(clearance, door));
        for (const xblok& b : room.innerBloks) EXPECT_FALSE(CheckCollisionRecs(clearance, b.rec));
        for (std::size_t r = 0; r < level.size(); ++r)
            EXPECT_EQ(level[r].exit, static_cast<int>(r) == exitRoomNum) << "exactly one exit room";
    }
}

TEST_F(Exits, NoRoomForAnExitMeansNoExitRatherThanAHang) {
    // Room 0 is the start and room 1 the shop, so no candidate is left and the search has to give
    // up by itself.
    level.resize(2);
    shopRoomNum = 1;
    // Room 0 cannot hold the exit, so 0 can stand for no exit at all.
    exitRoomNum = 0;
    makeexit();
    EXPECT_EQ(exitRoomNum, 0);
    EXPECT_TRUE(level[1].etc.empty());
}

TEST_F(Exits, VineLiftsTheKnightIntoAnotherRoomWithTwoHearts) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        roomNum = 2;
        pl.hp = 1;
        pl.escape = true;
        // Each flight ends with escaped true, so without this the next pass would begin as if the
        // knight were already out.
        escaped = escapeRoomFound = false;
        pl.hppause = 5 * fps;
        // Starts off the centre line by 151 to 160, so the knight must really drift sideways to
        // end on cnt.x.
        placeKnight(cnt.x + 150 + static_cast<float>(seed), cnt.y + 200);
        int frame = 0;
        float lastY = pl.cnt.y;
        bool rose = true;
        while (pl.escape && frame < 1000) {
            ++frame;
            upplayer();
            // Rising means a falling y. The check stops once escaped is set, because the change of
            // room puts the knight at a new height.
            if (!escaped && pl.cnt.y > lastY) rose = false;
            lastY = pl.cnt.y;
        }
        ASSERT_FALSE(pl.escape) << "the escape ends";
        EXPECT_TRUE(rose) << "the knight only rises until it is out";
        EXPECT_NE(roomNum, 2) << "never back into the room it fled";
        // Room 0 is left out because SetUp has already marked it visited.
        EXPECT_FALSE(level[static_cast<std::size_t>(roomNum)].visited && roomNum != 0)
            << "the vine's room is not marked on the map";
        EXPECT_EQ(pl.hp, 2);
        EXPECT_TRUE(escaped);
        EXPECT_GE(pl.cnt.y, levRecInner.y + bsU3);
        EXPECT_LT(pl.cnt.y, levRecInner.y + bsU3 + bsU);
        EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x) << "drifted onto the room's centre line";
        EXPECT_FLOAT_EQ(pl.crec.x + pl.crec.width / 2, pl.cnt.x);
    }
}

TEST_F(Exits, VineEscapeRunsTheRoomEntryStepOnce) {
    mods.peace = true;
    pl.escape = true;
    escaped = escapeRoomFound = false;
    plProj.assign(1, xproj{});
    // Two below the floor's top edge, so a single upplayer call is enough to leave the room.
    placeKnight(cnt.x, levRecInner.y + 2);
    upplayer();
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(plProj.empty());
    EXPECT_EQ(pl.peaceT, 2 * fps);
    // Refilled after the entry step emptied it: a second entry during the arrival frames would
    // empty it again.
    plProj.assign(1, xproj{});
    upplayer();
    EXPECT_EQ(plProj.size(), 1u) << "arriving is not a second room entry";
}

TEST_F(Exits, TeleportRingsShrinkFromHalfTheScreenWidth) {
    maketeleport();
    ASSERT_EQ(teleportRadius.size(), 10u);
    EXPECT_FLOAT_EQ(teleportRadius[0], scrWF32 * 0.5f);
    EXPECT_FLOAT_EQ(teleportRadius[1], scrWF32 * 0.5f - bsU4);
    EXPECT_FLOAT_EQ(teleportRadius[9], scrWF32 * 0.5f - 9 * bsU4);
    maketeleport();
    EXPECT_EQ(teleportRadius.size(), 10u) << "a second teleport starts afresh";
}

TEST_F(Exits, TeleportEndsWhenTheSmallestRingClosesAndLeavesTheMapAlone) {
    mwtest::openWindow();
    knighttest::freshWorld(3);
    mods.alien = true;
    mralien.rec = Rectangle{0, 0, 24, 24};
    teleportRoomNum = 2;
    teleporton = true;
    maketeleport();
    RenderTexture2D target = LoadRenderTexture(64, 64);
    int drawn = 0;
    // drawUpTeleport both draws and advances the rings, so one call is one frame and has to run
    // inside texture mode.
    while (teleporton && drawn < 200) {
        BeginTextureMode(target);
        drawUpTeleport();
        EndTextureMode();
        ++drawn;
        if (teleporton) {
            EXPECT_EQ(roomNum, 0) << "the room changes only when the rings close";
        }
    }
    UnloadRenderTexture(target);
    // The tenth ring starts at this radius and loses one bsU per frame, so the quotient is the
    // number of frames until it closes.
    const float smallest = scrWF32 * 0.5f - 9 * bsU4;
    EXPECT_EQ(drawn, static_cast<int>(smallest / bsU)) << "ends when the smallest ring closes";
    EXPECT_EQ(roomNum, 2);
    EXPECT_FALSE(level[2].visited) << "a teleport does not mark the map";
    EXPECT_FLOAT_EQ(pl.cnt.x, levRecInner.x + levRecInner.width / 2) << "the top middle of a free room";
    EXPECT_FLOAT_EQ(pl.cnt.y, levRecInner.y + bsU3);
    // Half of 24 is 12: the companion is centred on the knight itself, without the further step in
    // that a door crossing gives.
    EXPECT_FLOAT_EQ(mralien.rec.x + 12, pl.cnt.x);
    EXPECT_FLOAT_EQ(mralien.rec.y + 12, pl.cnt.y);
}

// The vine and the teleport both set the knight down at the top middle of the room, or, when
// something solid covers that spot, at the nearest place where it stands clear and can step;
// a room without any such place puts it on the start square.
class Arrivals : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::openWindow();  // the teleport's rings are drawn
        knighttest::freshWorld(2);
        spot = Vector2{levRecInner.x + levRecInner.width / 2, levRecInner.y + bsU3};
    }
    // The place both arrivals aim for. The covers in the tests are given relative to it.
    Vector2 spot{};

    // The knight flees room 1 on the vine; with two rooms it can only land in room 0.
    static void arriveByVine() {
        roomNum = 1;
        pl.hp = 1;
        pl.escape = true;
        escaped = escapeRoomFound = false;
        placeKnight(cnt.x + 100, cnt.y + 150);
        for (int frame = 0; pl.escape && frame < 1000; ++frame) upplayer();
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_FALSE(pl.escape) << "the vine set the knight down";
    }
    static void arriveByTeleport() {
        roomNum = 1;
        teleportRoomNum = 0;
        teleporton = true;
        maketeleport();
        RenderTexture2D target = LoadRenderTexture(64, 64);
        for (int frame = 0; teleporton && frame < 100; ++frame) {
            BeginTextureMode(target);
            drawUpTeleport();
            EndTextureMode();
        }
        UnloadRenderTexture(target);
        ASSERT_FALSE(teleporton);
    }
    // Wholly on the floor and touching nothing the knight's step test refuses.
    static bool standsClear() {
        // Both arrival helpers end in room 0, so only that room's lists are looked at.
        const xroom& room = level[0];
        const Rectangle c = pl.crec, in = levRecInner;
        if (c.x < in.x || c.y < in.y || c.x + c.width > in.x + in.width || c.y + c.height > in.y + in.height)
            return false;
        for (const xblok& b : room.innerBloks)
            if (CheckCollisionRecs(c, b.crec)) return false;
        // Moving blocks count whatever their solid flag says, while objects in etc count only when
        // solid.
        for (const xblok& b : room.movBloks)
            if (CheckCollisionRecs(c, b.rec)) return false;
        for (const xblok& b : room.etc)
            if (b.solid && CheckCollisionRecs(c, b.rec)) return false;
        return true;
    }
};

TEST_F(Arrivals, CoveredSpotsAreLeftForTheNearestClearPlace) {
    using knighttest::blok;
    enum Fill { Inner, Moving, Etc };
    struct Cover {
        const char* what;
        Fill list;
        Rectangle rec;  // relative to the spot
        bool solid;
        bool moves;     // the knight must land somewhere else
    };
    const Cover covers[] = {
        {"nothing", Etc, {0, 0, 0, 0}, false, false},
        {"a plant", Etc, {-20, -20, 40, 40}, false, false},
        {"an inner block", Inner, {-40, -40, 80, 80}, true, true},
        {"two inner blocks side by side", Inner, {-40, -40, 80, 80}, true, true},
        {"a statue", Etc, {-30, -30, 64, 64}, true, true},
        {"a spring block", Etc, {-10, -20, 32, 32}, true, true},
        {"a moving block", Moving, {-16, 0, 32, 32}, false, true},
    };
    for (bool vine : {true, false}) {
        for (const Cover& c : covers) {
            SCOPED_TRACE(std::string(vine ? "vine, " : "teleport, ") + c.what);
            // Rebuilding the world removes the cover of the previous pass.
            knighttest::freshWorld(2);
            const Rectangle r{spot.x + c.rec.x, spot.y + c.rec.y, c.rec.width, c.rec.height};
            // A width of zero marks the case without any cover.
            if (c.rec.width > 0) {
                xblok b = blok(r, c.solid, c.list == Etc ? (c.solid ? "statue" : "plant") : "");
                if (c.list == Inner) level[0].innerBloks.push_back(b);
                if (c.list == Moving) level[0].movBloks.push_back(b);
                if (c.list == Etc) level[0].etc.push_back(b);
            }
            // Matches names that begin with "two". The second block is flush with the first, which
            // spans -40 to 40 around the spot, and fills 40 to 60, so the strip just right of the
            // first block is no way out.
            if (std::string(c.what).rfind("two", 0) == 0)
                level[0].innerBloks.push_back(blok({r.x + r.width, r.y, 20, 80}));
            if (vine) {
                arriveByVine();
            } else {
                arriveByTeleport();
            }
            EXPECT_EQ(roomNum, 0);
            EXPECT_TRUE(standsClear()) << "knight at " << pl.cnt.x - spot.x << ", " << pl.cnt.y - spot.y;
            // Standing clear is not enough: at least one of the four directions must be open, or
            // the knight would be stuck where it landed.
            const bool stepPossible = checkplayermove(1) || checkplayermove(2) || checkplayermove(3) ||
                                      checkplayermove(4);
            EXPECT_TRUE(stepPossible);
            const float away = std::hypot(pl.cnt.x - spot.x, pl.cnt.y - spot.y);
            if (c.moves) {
                EXPECT_GT(away, 0.0f);
                EXPECT_LT(away, bsU5) << "the nearest clear place, not anywhere";
            } else {
                EXPECT_FLOAT_EQ(away, 0.0f);
            }
            EXPECT_FLOAT_EQ(pl.crec.x + pl.crec.width / 2, pl.cnt.x) << "rectangles follow the knight";
        }
    }
}

TEST_F(Arrivals, ARoomWithNowhereToStandGivesTheStartSquare) {
    for (bool vine : {true, false}) {
        knighttest::freshWorld(2);
        // One block over the whole floor leaves no clear place, so the search has to end in its
        // fallback, although the start square is covered as well.
        level[0].innerBloks.push_back(knighttest::blok(levRecInner));
        if (vine) {
            arriveByVine();
        } else {
            arriveByTeleport();
        }
        EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x) << (vine ? "vine" : "teleport");
        EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y) << (vine ? "vine" : "teleport");
    }
}

TEST_F(Exits, TouchingTheExitEndsTheLevelAfterTheObjectPass) {
    mwtest::openWindow();
    knighttest::freshWorld(2);
    xblok exitBlok = blok({cnt.x + 100, cnt.y, 48, 48}, false, "exit");
    RenderTexture2D target = LoadRenderTexture(64, 64);
    BeginTextureMode(target);
    // Touching only raises the exited flag. The level is replaced later by upLevelExit, so the
    // room's objects stay in place while they are being gone through.
    drawUpExit(exitBlok);
    EXPECT_FALSE(exited) << "not touching yet";
    placeKnight(cnt.x + 100, cnt.y + 10);
    drawUpExit(exitBlok);
    EXPECT_TRUE(exited);
    // After the pass over the room's objects the next level is built behind a paused screen.
    levelnum = 1;
    // Moved off the centre so that the last check shows the knight was really put back there.
    placeKnight(cnt.x + 200, cnt.y + 100);
    upLevelExit();
    EndTextureMode();
    UnloadRenderTexture(target);
    EXPECT_FALSE(exited);
    EXPECT_TRUE(mw::pause);
    EXPECT_TRUE(nextlevelscreen);
    EXPECT_EQ(levelnum, 2);
    EXPECT_EQ(roomNum, 0);
    // The world had two rooms before, so this many can only come from a newly built level.
    EXPECT_GE(level.size(), 7u);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x) << "the knight starts the new level at the centre";
}

TEST_F(Exits, NoTouchNoLevelChange) {
    levelnum = 3;
    // Without the flag upLevelExit must leave the level number and the screen alone.
    exited = false;
    upLevelExit();
    EXPECT_EQ(levelnum, 3);
    EXPECT_FALSE(nextlevelscreen);
}

}  // namespace
