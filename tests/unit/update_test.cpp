// The update step: the run clock, the timers that stop with the game and those that don't, the
// blink values, and what a restart puts back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "testsupport.h"

using namespace mw;

namespace {

// A level 1 with the knight at the start, as after the intro; no music to feed.
class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::screenValues();
        mwtest::levelOneAtStart(21);
        musicon = false;
        mw::pause = false;
        intro = false;
        runT = secs = mins = 0;
        shopExitT = anchorT = roomChangedTimer = keypressT = optionT = startdmgT = 0;
        roomChanged = false;
    }
    void TearDown() override {
        mw::pause = false;
        musicon = true;
        level.clear();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) up();
    }
};

}  // namespace

TEST_F(UpdateTest, RunClockCountsUnpausedSecondsAndWrapsAtSixty) {
    frames(59);
    EXPECT_EQ(secs, 0);
    EXPECT_EQ(runT, 59);
    frames(1);
    EXPECT_EQ(secs, 1);
    EXPECT_EQ(runT, 0);

    // Time spent paused (a menu, the shop, the map) is not run time.
    mw::pause = true;
    frames(600);
    EXPECT_EQ(secs, 1);
    EXPECT_EQ(runT, 0);
    mw::pause = false;

    int highestSecs = 0;
    for (int i = 0; i < 60 * 59; ++i) {
        up();
        highestSecs = std::max(highestSecs, secs);
    }
    EXPECT_EQ(mins, 1);
    EXPECT_EQ(secs, 0);
    EXPECT_EQ(highestSecs, 59);  // 60 is never shown: it turns into a minute in the same frame
}

TEST_F(UpdateTest, SomeTimersStopWithTheGameOthersDoNot) {
    const struct { int32_t* timer; bool runsWhilePaused; const char* name; } timers[] = {
        {&shopExitT, false, "shopExitT"}, {&anchorT, false, "anchorT"}, {&roomChangedTimer, false, "roomChangedTimer"},
        {&keypressT, true, "keypressT"},  {&optionT, true, "optionT"},   {&startdmgT, true, "startdmgT"},
    };
    for (const auto& t : timers) *t.timer = 10;
    mw::pause = true;
    frames(4);
    for (const auto& t : timers) EXPECT_EQ(*t.timer, t.runsWhilePaused ? 6 : 10) << t.name;
    mw::pause = false;
    frames(20);
    for (const auto& t : timers) EXPECT_EQ(*t.timer, 0) << t.name << " stops at 0";
}

TEST_F(UpdateTest, RoomChangeGraceEndsWhenItsTimerReachesOne) {
    roomChanged = true;
    roomChangedTimer = 3;
    frames(1);
    EXPECT_EQ(roomChangedTimer, 2);
    EXPECT_TRUE(roomChanged);
    frames(1);
    EXPECT_EQ(roomChangedTimer, 1);
    EXPECT_FALSE(roomChanged);
}

TEST_F(UpdateTest, BlinkValuesSwingBetweenTheirBoundsAlsoWhilePaused) {
    mw::pause = true;
    fadeblink = fadeblink2 = 0.5f;
    fadeblinkon = fadeblinkon2 = false;
    frames(20);  // the faster blink starts at 0.5, above its range, and first falls into it
    float lo1 = 1, hi1 = 0, lo2 = 1, hi2 = 0;
    int turns1 = 0;
    bool was = fadeblinkon;
    for (int i = 0; i < 200; ++i) {
        up();
        lo1 = std::min(lo1, fadeblink);
        hi1 = std::max(hi1, fadeblink);
        lo2 = std::min(lo2, fadeblink2);
        hi2 = std::max(hi2, fadeblink2);
        if (fadeblinkon != was) ++turns1;
        was = fadeblinkon;
    }
    EXPECT_NEAR(lo1, 0.1f, 0.051f);
    EXPECT_NEAR(hi1, 0.5f, 0.051f);
    EXPECT_NEAR(lo2, 0.1f, 0.031f);
    EXPECT_NEAR(hi2, 0.3f, 0.031f);
    EXPECT_GE(turns1, 8);  // about 9 frames each way: it keeps blinking
}

TEST_F(UpdateTest, RestartStartsAFreshRunAtTheCountdown) {
    levelnum = 4;
    roomNum = 5;
    kills.bats = 3;
    inven.push_back(makeBlokGenNoRecNoCntr());
    mods.fireball = true;
    mods.axeN = 2;
    airstrikeT = 50;
    airstrikeOn = true;
    fx.push_back(xfx{});
    plProj.push_back(xproj{});
    enProj.push_back(xproj{});
    flipcam = true;
    cam2.rotation = 180;
    pl.coins = 40;
    pl.armor = pl.armorMax = 3;
    floodRec.y = 10;
    pl.atk = pl.slide = pl.escape = pl.revived = pl.poison = true;
    night = shader2on = shader3on = true;
    intro = introcount = false;
    introT1 = introT2 = 0;
    introT3 = 0;
    secs = 12;
    mins = 3;
    std::vector<Rectangle> oldMap = levMap;

    restartgame();

    EXPECT_EQ(levelnum, 1);
    EXPECT_EQ(roomNum, 0);
    EXPECT_EQ(kills.bats, 0);
    EXPECT_TRUE(inven.empty());
    EXPECT_FALSE(mods.fireball);
    EXPECT_EQ(mods.axeN, 0);
    EXPECT_EQ(airstrikeT, 0);
    EXPECT_FALSE(airstrikeOn);
    EXPECT_TRUE(fx.empty() && plProj.empty() && enProj.empty());
    EXPECT_FALSE(flipcam);
    EXPECT_FLOAT_EQ(cam2.rotation, 0);  // a view turned by a floor switch stands upright again
    EXPECT_EQ(pl.coins, 0);
    EXPECT_EQ(pl.armor, 0);
    EXPECT_EQ(pl.armorMax, 0);
    EXPECT_FLOAT_EQ(floodRec.y, scrHF32 + 16);
    EXPECT_FALSE(pl.atk || pl.slide || pl.escape || pl.revived || pl.poison);
    EXPECT_FALSE(night || shader2on || shader3on);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
    // A new level 1: room 0 only visited, the map rebuilt.
    ASSERT_GE(level.size(), 7u);
    for (size_t i = 0; i < level.size(); ++i) EXPECT_EQ(level[i].visited, i == 0);
    EXPECT_EQ(levMap.size(), level.size());
    for (const xblok& b : level[0].walls) ASSERT_GE(b.color.b, 140);  // level 1's blue walls
    // Only the countdown runs again; the logo cards stay skipped.
    EXPECT_TRUE(intro);
    EXPECT_TRUE(introcount);
    EXPECT_EQ(introT3, 180);
    EXPECT_EQ(introT1, 0);
    EXPECT_EQ(introT2, 0);
    EXPECT_EQ(startdmgT, 7 * 60);
    // The clock is left for the end of the countdown to reset.
    EXPECT_EQ(secs, 12);
    EXPECT_EQ(mins, 3);
    intro = introcount = false;
}
