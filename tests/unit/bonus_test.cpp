// The bonus stage: its layout at any zoom, walking and jumping, landing on the foot probes,
// coins, and both ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "knightroom.h"
#include "ownedstate.h"

using namespace mw;

namespace {

class Bonus : public ::testing::Test {
protected:
    void SetUp() override {
        knighttest::freshWorld();
        ownedtest::resetOwned();
        seedRandom(91);
        makemario();
        marioon = mw::pause = true;
    }
    void TearDown() override {
        ownedtest::resetOwned();
        nextlevelscreen = false;
        cam2.zoom = zoomForHeight(1080);
        coin = atlascat::coinStart;
        level.clear();
    }
    static float floorY() { return levRec.width + levRecInner.y - (bsU + marioBlock); }
    // Everything but the block the knight starts on goes, so a test can lay its own.
    static void onlyFloor() {
        mariorecs = {Rectangle{marioPL.x - 256, floorY(), 576, marioBlock}};
        marioCols = {WHITE};
        mariocoins.clear();
        mariocoinonoff.clear();
    }
    static void step(const xinput& in = {}) {
        --marioT;
        marioKeys(in);
        marioCoins();
        marioVertical();
        marioEnd();
    }
};

TEST_F(Bonus, FloorRunsAScreenWidthFromZeroWhateverTheZoom) {
    for (float zoom : {1.0f, 0.5f, 2.0f}) {
        cam2.zoom = zoom;
        makemario();
        SCOPED_TRACE(zoom);
        const float y0 = floorY();
        std::vector<float> floorXs;
        int tier1 = 0, tier2 = 0;
        for (const Rectangle& r : mariorecs) {
            if (r.y == y0) floorXs.push_back(r.x);
            tier1 += r.y == y0 - 3 * marioBlock;
            tier2 += r.y == y0 - 6 * marioBlock;
        }
        // Blocks at 0, 64, ... while x is short of the screen's width, whatever the zoom.
        ASSERT_EQ(floorXs.size(), 30u);  // 1920 / 64
        for (std::size_t i = 0; i < floorXs.size(); ++i) EXPECT_FLOAT_EQ(floorXs[i], 64.0f * static_cast<float>(i));
        // Zoomed out, the view is wider than the floor, which leaves an edge bare.
        if (zoom < 1) {
            EXPECT_TRUE(marioScreenRec.x < 0 || marioScreenRec.x + marioScreenRec.width > scrWF32);
        }
        EXPECT_GE(tier1, 10);  // two platforms of 5 to 8 blocks
        EXPECT_LE(tier1, 16);
        EXPECT_GE(tier2, 10);
        EXPECT_LE(tier2, 16);
        EXPECT_EQ(marioCols.size(), mariorecs.size());
        EXPECT_EQ(mariocoinonoff.size(), mariocoins.size());
        // Each coin floats one block above a block.
        for (const Rectangle& c : mariocoins) {
            const bool overBlock = std::any_of(mariorecs.begin(), mariorecs.end(), [&](const Rectangle& r) {
                return r.x == c.x && r.y == c.y + marioBlock;
            });
            EXPECT_TRUE(overBlock);
        }
        EXPECT_EQ(marioT, 300);
        EXPECT_FLOAT_EQ(marioPL.y + marioPL.height, y0);
    }
}

TEST_F(Bonus, ABlockGetsACoinOnTwoRollsInSix) {
    int blocks = 0, coins = 0;
    for (int i = 0; i < 200; ++i) {
        makemario();
        blocks += static_cast<int>(mariorecs.size());
        coins += static_cast<int>(mariocoins.size());
    }
    const double share = static_cast<double>(coins) / blocks;
    EXPECT_NEAR(share, 2.0 / 6.0, 0.03);
}

TEST_F(Bonus, AJumpRisesTwoHundredFortyAndLandsOnTheFirstTierOnly) {
    onlyFloor();
    const float y0 = floorY();
    // The first tier right over the knight, the second above that.
    mariorecs.push_back(Rectangle{marioPL.x, y0 - 3 * marioBlock, marioBlock, marioBlock});
    mariorecs.push_back(Rectangle{marioPL.x, y0 - 6 * marioBlock, marioBlock, marioBlock});
    const float start = marioPL.y;
    step(xinput{.upPressed = true});  // Up (or W) jumps
    EXPECT_TRUE(mariojump);
    float top = marioPL.y;
    for (int f = 0; f < 40; ++f) {
        step(f < 20 ? xinput{.upPressed = true} : xinput{});  // no second jump in the air
        top = std::min(top, marioPL.y);
    }
    EXPECT_FLOAT_EQ(start - top, 240);
    EXPECT_FLOAT_EQ(marioPL.y + marioPL.height, y0 - 3 * marioBlock);  // standing on the first tier
    EXPECT_FALSE(mariojump);
    // From there a jump reaches the second tier.
    step(xinput{.padA = true});
    for (int f = 0; f < 40; ++f) step();
    EXPECT_FLOAT_EQ(marioPL.y + marioPL.height, y0 - 6 * marioBlock);
}

TEST_F(Bonus, LandingNeedsAFootProbeOnABlock) {
    onlyFloor();
    const float y0 = floorY();
    // A platform just left of the knight: falling past its edge, it keeps falling to the floor.
    mariorecs.push_back(Rectangle{marioPL.x - 2 * marioBlock - 1, y0 - 3 * marioBlock, 2 * marioBlock, marioBlock});
    step(xinput{.upPressed = true});
    for (int f = 0; f < 60; ++f) step();
    EXPECT_FLOAT_EQ(marioPL.y + marioPL.height, y0);
    // Walking: arrows and D or A, the pad, and a stick only past its dead zone.
    const struct { const char* what; xinput in; float dx; } walks[] = {
        {"right", {.right = true}, 8}, {"left", {.left = true}, -8}, {"pad right", {.padRight = true}, 8},
        {"stick left", {.stickX = -0.9f}, -8}, {"drifting stick", {.stickX = 0.15f}, 0}};
    for (const auto& w : walks) {
        const float x = marioPL.x;
        step(w.in);
        EXPECT_FLOAT_EQ(marioPL.x - x, w.dx) << w.what;
        EXPECT_FLOAT_EQ(marioV2R.x - marioPL.x, marioBlock) << w.what;
    }
}

TEST_F(Bonus, CoinsAreTakenOnEverySixthFrameAndTurnTheStripOncePerCoinLeft) {
    onlyFloor();
    mariocoins = {Rectangle{marioPL.x, marioPL.y, 32, 32}, Rectangle{marioPL.x + 16, marioPL.y + 16, 32, 32},
                  Rectangle{marioPL.x + 400, marioPL.y, 32, 32}};
    mariocoinonoff = {true, true, true};
    marioT = 299;
    marioCoins();
    EXPECT_EQ(pl.coins, 0);  // 299 is not a coin frame
    EXPECT_FLOAT_EQ(coin.x, atlascat::coinStart.x);
    marioT = 294;
    marioCoins();
    EXPECT_EQ(pl.coins, 2);
    EXPECT_FLOAT_EQ(coin.x, atlascat::coinStart.x + 48);  // three coins were there, the two taken included
    EXPECT_TRUE(mariocoinonoff[2]);
    marioT = 288;
    marioCoins();
    EXPECT_EQ(pl.coins, 2);  // taken coins stay taken
    EXPECT_FLOAT_EQ(coin.x, atlascat::coinStart.x + 64);  // one coin left: one step
    marioT = 282;
    marioCoins();
    EXPECT_FLOAT_EQ(coin.x, atlascat::coinStart.x);  // the fifth frame's end wraps to the first
    mariocoinonoff[2] = false;
    marioT = 276;
    marioCoins();
    EXPECT_FLOAT_EQ(coin.x, atlascat::coinStart.x);  // no coins left, no turn
}

TEST_F(Bonus, EndsOnTimeOrOffTheViewKeepingAnotherScreensPause) {
    // Out of time.
    onlyFloor();
    marioT = 2;
    step();
    EXPECT_TRUE(marioon);
    step();
    EXPECT_FALSE(marioon || mw::pause);
    // Walking off the right edge: over as soon as the box is wholly outside.
    SetUp();
    onlyFloor();
    mariorecs[0].width = 4000;
    int frames = 0;
    while (marioon && frames < 300) {
        step(xinput{.right = true});
        ++frames;
    }
    EXPECT_FALSE(marioon);
    EXPECT_GT(marioPL.x, marioScreenRec.x + marioScreenRec.width);
    EXPECT_LE(marioPL.x, marioScreenRec.x + marioScreenRec.width + marioWalk);
    // The level ended in the frame the stage began: its screen keeps the game paused.
    SetUp();
    nextlevelscreen = true;
    marioT = 1;
    step();
    EXPECT_FALSE(marioon);
    EXPECT_TRUE(mw::pause);
}

TEST_F(Bonus, AFullStagePaysItsCoinsIntoTheRun) {
    mwtest::openWindow();
    pl.coins = 3;
    int frames = 0;
    input = xinput{.right = true};
    while (marioon && frames < 400) {
        BeginDrawing();
        drawUpMario();
        EndDrawing();
        ++frames;
    }
    input = xinput{};
    EXPECT_FALSE(marioon);
    int taken = 0;
    for (bool on : mariocoinonoff) taken += !on;
    EXPECT_EQ(pl.coins, 3 + taken);
}

}  // namespace
