// What owned power-ups do on their own clock: axes, fire trails, footprints, the potion, the
// vine, santa's snow, the air strike's timer and the flood.
#include <gtest/gtest.h>

#include <string>

#include "knightroom.h"
#include "ownedstate.h"

using namespace mw;

namespace {

// Steps the owned power-ups frame by frame against global game state and checks what they change:
// the knight, his inventory, the room's marks, the snow and the flood. A test grants items by
// name, sets the health, level or flags it needs, advances some frames, then reads the globals.
// Because that state outlives a test, it is reset both before and after each one. Most tests
// advance the power-ups alone; the last one goes through the knight's own update.
class PowerUps : public ::testing::Test {
protected:
    void SetUp() override {
        knighttest::freshWorld();
        ownedtest::resetOwned();
        // A fixed seed makes the randomly drawn phases, timers and batch sizes repeat from run to
        // run.
        seedRandom(37);
    }
    void TearDown() override {
        ownedtest::resetOwned();
        pl.escape = false;
        levelnum = 1;
        level.clear();
        snow.clear();
    }
    // Advances the frame counter before each update, as the last test does by hand. It never calls
    // upplayer, so a clock kept there stands still unless a test changes it.
    static void run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frames;
            upPlayerMods();
        }
    }
    static int marks(const char* name) {
        int n = 0;
        for (const xblok& b : level[0].etc) n += b.name == name;
        return n;
    }
};

TEST_F(PowerUps, AxesFlyOnTheirInterval) {
    // (axes owned) -> frames between two axes; the first flies on the frame after the pickup.
    const struct { int axes; int every; } cases[] = {{1, 9 * fps}, {9, fps}, {10, fps}};
    for (const auto& c : cases) {
        // Called again by hand so that axes do not pile up from case to case.
        SetUp();
        for (int i = 0; i < c.axes; ++i) grantItemNamed("throwing axe");
        int thrown = 0;
        int first = -1;
        // Three intervals hold exactly three throws: with 9 axes they fall on frames 1, fps + 1
        // and 2 * fps + 1.
        for (int f = 1; f <= 3 * c.every; ++f) {
            run(1);
            if (mods.axeT2 == mods.axeT) {  // just reset: an axe left this frame
                ++thrown;
                if (first < 0) first = f;
            }
        }
        EXPECT_EQ(first, 1) << c.axes;
        EXPECT_EQ(thrown, 3) << c.axes;
    }
}

TEST_F(PowerUps, FireTrailDropsFlamesFasterWithMoreTrails) {
    // The rate is not one flame per trail: a third trail doubles two a second to four.
    const struct { int trails; int perSecond; } cases[] = {{1, 1}, {2, 2}, {3, 4}};
    for (const auto& c : cases) {
        SetUp();
        for (int i = 0; i < c.trails; ++i) grantItemNamed("firetrail");
        run(fps);
        EXPECT_EQ(marks("flamefiretrail"), c.perSecond) << c.trails;
    }
    // Still the world of the three-trail case; the last mark is the newest flame.
    const xblok& flame = level[0].etc.back();
    EXPECT_FLOAT_EQ(flame.cnt.x, pl.cnt.x);
    EXPECT_FLOAT_EQ(flame.rec.y, pl.cnt.y);
}

TEST_F(PowerUps, SocksLeaveFootprintsTurnedTheKnightsWay) {
    grantItemNamed("moldy socks");
    const struct { int direc; float ro; } cases[] = {{1, 0}, {2, 90}, {3, 180}, {4, 270}};
    for (const auto& c : cases) {
        pl.direc = c.direc;
        // Emptied for each facing, so the one new print is at index 0.
        level[0].etc.clear();
        run(30);
        ASSERT_EQ(marks("footprints"), 1) << c.direc;
        EXPECT_FLOAT_EQ(level[0].etc[0].ro, c.ro);
        EXPECT_FLOAT_EQ(level[0].etc[0].fade, 0.7f);
    }
}

TEST_F(PowerUps, PotionHealsOnlyAtTwoHeartsAndNotTwiceInASecond) {
    grantItemNamed("health potion");
    grantItemNamed("health potion");
    pl.hp = 3;
    run(1);
    EXPECT_EQ(pl.hp, 3);
    pl.hp = 2;
    run(1);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_EQ(pl.hppause, 3 * fps);
    EXPECT_EQ(mods.hppotionN, 1);
    // Both potions share one inventory entry, whose count drops from 2 to 1; the entry goes with
    // the last potion.
    ASSERT_EQ(inven.size(), 1u);
    EXPECT_EQ(inven[0].numof, 1);
    // The potion's cool-down is the knight's to count; a second fall within it is not healed.
    pl.hp = 1;
    run(1);
    EXPECT_EQ(pl.hp, 1);
    // Cleared by hand, since run leaves this cool-down waiting.
    pl.hppotionT = 0;
    run(1);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_FALSE(mods.hppotion);
    EXPECT_TRUE(inven.empty());
}

TEST_F(PowerUps, PotionComesBeforeTheVine) {
    grantItemNamed("vine");
    grantItemNamed("health potion");
    // One heart meets both conditions, so only the order decides: the heal comes first and the
    // vine is kept.
    pl.hp = 1;
    run(1);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_TRUE(mods.vine);
    EXPECT_FALSE(pl.escape);
}

TEST_F(PowerUps, VineLiftsTheKnightOutAtOneHeartButNotOnTheLastLevel) {
    // A second item shows that using the vine removes its own entry and no other.
    grantItemNamed("key");
    grantItemNamed("vine");
    pl.hp = 2;
    run(1);
    EXPECT_FALSE(pl.escape);
    levelnum = 6;
    pl.hp = 1;
    run(1);
    EXPECT_FALSE(pl.escape);
    levelnum = 1;
    // Both flags are raised first, so that the escape can be seen to clear them.
    escaped = escapeRoomFound = true;
    run(1);
    EXPECT_TRUE(pl.escape);
    EXPECT_FALSE(escaped || escapeRoomFound);
    EXPECT_EQ(pl.hppause, 5 * fps);
    EXPECT_FALSE(mods.vine);
    ASSERT_EQ(inven.size(), 1u);
    EXPECT_EQ(inven[0].name, "key");
}

TEST_F(PowerUps, SantaSnowsEverySecondPhase) {
    grantItemNamed("santa");
    int phases = 0;
    bool was = mods.snowon;
    for (int f = 0; f < 200 * fps; ++f) {
        // Read before the step, because the frame that ends a phase also draws the next length.
        const int32_t left = mods.santaT;
        run(1);
        if (mods.snowon != was) {
            ++phases;
            was = mods.snowon;
            EXPECT_EQ(left, 1);  // a phase ends only when its time is up
            EXPECT_GE(mods.santaT, 7 * fps);
            EXPECT_LE(mods.santaT, 20 * fps);
        }
    }
    // A phase lasts at most 20 seconds, so 200 seconds hold at least 10.
    EXPECT_GE(phases, 10);
}

TEST_F(PowerUps, AirStrikeTimerStartsAgainWhenItCalls) {
    grantItemNamed("air strike");
    const int32_t first = airstrikeT;
    // Stops one frame short, leaving 1; the next frame runs it out and draws a new wait of 3 to 7
    // seconds.
    run(first - 1);
    EXPECT_EQ(airstrikeT, 1);
    run(1);
    EXPECT_GE(airstrikeT, 3 * fps);
    EXPECT_LE(airstrikeT, 7 * fps);
}

TEST_F(PowerUps, FloodRisesToTheRoomTopExceptInTheBonusStageAndOnTheLastLevel) {
    grantItemNamed("fish");
    const float below = scrHF32 + bsU;
    // The room's top edge is in world coordinates and the flood's in screen ones, hence the
    // conversion.
    const float top = GetWorldToScreen2D(Vector2{levRecInner.x, levRecInner.y}, cam2).y + bsU12;
    marioon = true;
    run(10);
    EXPECT_FLOAT_EQ(floodRec.y, below);
    marioon = false;
    levelnum = 6;
    run(10);
    EXPECT_FLOAT_EQ(floodRec.y, below);
    levelnum = 1;
    run(1);
    // Screen y grows downwards, so a rise of 4 a frame is subtracted.
    EXPECT_FLOAT_EQ(floodRec.y, below - 4);
    run(1000);
    EXPECT_LE(floodRec.y, top);
    // The flood stops on the first step that reaches the top, so it may overshoot by less than one
    // step of 4.
    EXPECT_GT(floodRec.y, top - 4);
}

// A batch of 50 to 99 flakes falls only as a snowy phase starts; the dry phase adds none.
TEST_F(PowerUps, SantaSendsOneBatchOfSnowPerSnowyPhase) {
    snow.clear();
    grantItemNamed("santa");
    int batches = 0, dryPhases = 0;
    bool was = mods.snowon;
    for (int f = 0; f < 200 * fps; ++f) {
        const std::size_t before = snow.size();
        run(1);
        // The sizes are unsigned: if a step removed flakes, this would wrap to a huge number and
        // fail either check below.
        const std::size_t added = snow.size() - before;
        if (mods.snowon != was && mods.snowon) {
            ++batches;
            EXPECT_TRUE(added >= 50 && added < 100) << added << " flakes";
        } else {
            // Adds 1 only on the frame where snow turns to dry, as the branch above takes the
            // opposite change.
            dryPhases += mods.snowon != was;
            EXPECT_EQ(added, 0u) << "frame " << f;
        }
        was = mods.snowon;
    }
    EXPECT_GE(batches, 5);
    EXPECT_GE(dryPhases, 5);
}

// After the potion heals, the knight's own clock keeps a second potion back for one second.
TEST_F(PowerUps, ThePotionRestsOneSecondBetweenHeals) {
    grantItemNamed("health potion");
    grantItemNamed("health potion");
    pl.hp = 2;
    ++frames;
    upplayer();
    ASSERT_EQ(pl.hp, pl.hpmax);
    // Health is pushed back to 2 on each frame, so only the cool-down holds the second potion; it
    // heals exactly fps frames after the first.
    for (int f = 1; f < fps; ++f) {
        pl.hp = 2;
        ++frames;
        upplayer();
        ASSERT_EQ(pl.hp, 2) << "healed again " << f << " frames later";
    }
    ++frames;
    upplayer();
    EXPECT_EQ(pl.hp, pl.hpmax) << "a second after";
    EXPECT_EQ(mods.hppotionN, 0);
}

}  // namespace
