// Bursts and fires (what each kind makes, how long it lives, where flames may burn, the burn on
// the knight), the overlay particle lists, and the floating texts with the coins they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <set>
#include <string>

#include "effects/effects.h"
#include "knightroom.h"

using namespace mw;

namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::openWindow();
        knighttest::freshWorld(2);
        seedRandom(6);
        gametxt.clear();
        snow.clear();
    }
    void TearDown() override {
        fx.clear();
        gametxt.clear();
        txtSoldlist.clear();
        snow.clear();
        rain.clear();
        scanlinev2.clear();
        teleporton = false;
        mwtest::screenValues();
    }
};

// One frame of the effect pass, drawn off screen.
void fxFrame() {
    BeginDrawing();
    BeginMode2D(cam2);
    drawupfx();
    EndMode2D();
    EndDrawing();
}

Vector2 centreOf(Rectangle r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; }

// Distance in whole flame cells (32 pixels) along the larger axis, or -1 when off the grid.
int cellsAway(Vector2 a, Vector2 b) {
    const float dx = std::fabs(a.x - b.x) / bsU2, dy = std::fabs(a.y - b.y) / bsU2;
    if (dx != std::floor(dx) || dy != std::floor(dy)) return -1;
    return static_cast<int>(std::fmax(dx, dy));
}

TEST_F(Effects, EachKindMakesItsParticlesOrFlamesWithItsLifetime) {
    const struct Case {
        int kind;
        const char* name;
        int fewest, most;       // entries appended
        std::size_t particles;  // per entry
        int32_t life;
    } cases[] = {
        {0, "", 0, 0, 0, 0},
        {5, "", 0, 0, 0, 0},
        {-1, "", 0, 0, 0, 0},
        {fxKindBarrel, "fxBarrel", 1, 1, 20, 120},
        {fxKindEnemy, "fxEnemy", 1, 1, 20, 120},
        {fxKindWoodFire, "fxBurnWoodBarrel", 1, 3, 0, 240},
        {fxKindOilFire, "fxBurnOilBarrel", 0, 32, 0, 240},
    };
    const Vector2 at = centreOf(levRecInner);
    for (const Case& c : cases) {
        std::set<std::size_t> counts;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            fx.clear();
            makeFX(c.kind, at);
            counts.insert(fx.size());
            ASSERT_GE(fx.size(), static_cast<std::size_t>(c.fewest)) << c.kind << " seed " << seed;
            ASSERT_LE(fx.size(), static_cast<std::size_t>(c.most)) << c.kind << " seed " << seed;
            for (const xfx& e : fx) {
                EXPECT_EQ(e.name, c.name);
                EXPECT_EQ(e.timer, c.life) << c.name;
                EXPECT_TRUE(e.onoff);
                EXPECT_EQ(e.recs.size(), c.particles) << c.name;
                if (c.particles != 0) continue;
                // A flame sits on a cell of the grid round the barrel; an oil barrel's own cell never burns.
                const int away = cellsAway(centreOf(e.rec), at);
                EXPECT_FLOAT_EQ(e.rec.width, bsU2);
                EXPECT_EQ(e.img.x, burn.xl);
                EXPECT_GE(away, c.kind == fxKindOilFire ? 1 : 0) << c.name << " seed " << seed;
                if (c.kind == fxKindOilFire) { EXPECT_LE(away, 2) << "seed " << seed; }
            }
            // In mid-room every step is on the floor: a trail of single steps from the block.
            for (std::size_t i = 0; c.kind == fxKindWoodFire && i < fx.size(); ++i) {
                const Vector2 from = i == 0 ? at : centreOf(fx[i - 1].rec);
                EXPECT_EQ(cellsAway(centreOf(fx[i].rec), from), 1) << "flame " << i << " seed " << seed;
            }
        }
        if (c.kind == fxKindWoodFire) { EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3})); }
        if (c.kind == fxKindOilFire) { EXPECT_GT(counts.size(), 5u) << "a patchy field, not a fixed one"; }
    }
}

TEST_F(Effects, BurstParticlesStartAtThePoint) {
    const Vector2 at{500, 400};
    makeFX(fxKindBarrel, at);
    makeFX(fxKindEnemy, at);
    ASSERT_EQ(fx.size(), 2u);
    for (const xrec& p : fx[0].recs) {
        EXPECT_EQ(p.rec.x, at.x);  // a splinter's corner sits on the point
        EXPECT_EQ(p.rec.y, at.y);
        EXPECT_EQ(p.rec.width, bsU / 2);
        EXPECT_FLOAT_EQ(p.fade, 0.8f);
        EXPECT_TRUE(p.velX >= -bsU && p.velX < bsU && p.velY >= -bsU && p.velY < bsU);
    }
    for (const xrec& p : fx[1].recs) {
        EXPECT_NEAR(centreOf(p.rec).x, at.x, 1e-3);  // a blob is centred on it
        EXPECT_NEAR(centreOf(p.rec).y, at.y, 1e-3);
        EXPECT_TRUE(p.rec.width >= bsU && p.rec.width < bsU3);
        EXPECT_TRUE(p.fade >= 0.7f && p.fade < 1.1f);
        EXPECT_GE(p.col.r, 140);
    }
}

// Flames go only where the knight can walk: against the wall or in a corner, the cells and
// trail steps beyond the floor stay empty.
TEST_F(Effects, FlamesNeverBurnOffTheFloor) {
    const struct Case {
        int kind;
        Vector2 at;
    } cases[] = {
        {fxKindOilFire, {levRecInner.x + bsU, levRecInner.y + levRecInner.height / 2}},
        {fxKindOilFire, {levRecInner.x + bsU, levRecInner.y + bsU}},
        {fxKindWoodFire, {levRecInner.x + bsU, levRecInner.y + bsU}},
        {fxKindWoodFire, {levRecInner.x + levRecInner.width - bsU, levRecInner.y + levRecInner.height - bsU}},
    };
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            seedRandom(seed);
            fx.clear();
            makeFX(c.kind, c.at);
            for (const xfx& e : fx) {
                EXPECT_TRUE(CheckCollisionPointRec(centreOf(e.rec), levRecInner))
                    << e.name << " at " << e.rec.x << "," << e.rec.y << " seed " << seed;
            }
        }
    }
    // Against the left wall only the barrel's column and those to its right can burn: 5 + 14 cells.
    seedRandom(1);
    std::size_t most = 0;
    for (int i = 0; i < 300; ++i) {
        fx.clear();
        makeFX(fxKindOilFire, cases[0].at);
        most = std::max(most, fx.size());
    }
    EXPECT_LE(most, 19u);
}

TEST_F(Effects, AnEffectIsDrawnForItsWholeLifeThenSwept) {
    const Vector2 away{levX + 100, levY + 100};  // far from the knight
    makeFX(fxKindBarrel, away);
    makeFX(fxKindEnemy, away);
    const xrec splinter = fx[0].recs[0], blob = fx[1].recs[0];
    fxFrame();
    EXPECT_FLOAT_EQ(fx[0].recs[0].rec.x, splinter.rec.x + splinter.velX);
    EXPECT_FLOAT_EQ(fx[0].recs[0].rec.width, splinter.rec.width - 0.05f) << "splinters shrink";
    EXPECT_FLOAT_EQ(fx[1].recs[0].rec.y, blob.rec.y + blob.velY);
    EXPECT_FLOAT_EQ(fx[1].recs[0].rec.width, blob.rec.width + 0.1f) << "blobs swell";
    EXPECT_FLOAT_EQ(fx[1].recs[0].fade, blob.fade - 0.05f);
    fx.pop_back();  // one burst alone for its life
    for (int f = 2; f <= burstLife; ++f) fxFrame();
    ASSERT_EQ(fx.size(), 1u) << "switched off after 120 frames, still held for one more";
    EXPECT_FALSE(fx[0].onoff);
    fxFrame();
    EXPECT_TRUE(fx.empty());
}

TEST_F(Effects, AFlameStepsThroughItsStripAndBurnsTheKnightOncePerGraceTime) {
    pl.hp = 5;
    pl.armor = 0;
    // A flame square on the knight, made by hand so the test does not hang on the coin flips.
    xfx flame;
    flame.name = "fxBurnOilBarrel";
    flame.onoff = true;
    flame.timer = fireLife;
    flame.rec = Rectangle{pl.cnt.x - bsU, pl.cnt.y - bsU, bsU2, bsU2};
    flame.img = burn.recTL;
    fx = {flame};
    std::vector<float> strip;
    for (frames = 1; frames <= 9; ++frames) {
        fxFrame();
        strip.push_back(fx[0].img.x);
    }
    EXPECT_EQ(pl.hp, 4) << "one point, then the grace time";
    EXPECT_GT(pl.hppause, 0);
    const float x = burn.xl;
    EXPECT_EQ(strip, (std::vector<float>{x, x, x + 17, x + 17, x + 17, x + 34, x + 34, x + 34, x}));

    pl.hppause = 0;  // the grace time has run out while the knight still stands in the fire
    fxFrame();
    EXPECT_EQ(pl.hp, 3);

    pl.hppause = 0;
    knighttest::placeKnight(pl.cnt.x + bsU6, pl.cnt.y);
    fxFrame();
    EXPECT_EQ(pl.hp, 3) << "next to the fire is safe";
}

TEST_F(Effects, TheFiresStayInTheRoomTheTeleportLeaves) {
    makeFX(fxKindBarrel, Vector2{levX + 100, levY + 100});
    teleportRoomNum = 1;
    teleporton = true;
    maketeleport();
    RenderTexture2D target = LoadRenderTexture(64, 64);
    for (int i = 0; i < 200 && teleporton; ++i) {
        BeginTextureMode(target);
        drawUpTeleport();
        EndTextureMode();
        if (teleporton) { EXPECT_EQ(fx.size(), 1u) << "burning on while the rings close"; }
    }
    UnloadRenderTexture(target);
    ASSERT_EQ(roomNum, 1);
    EXPECT_TRUE(fx.empty());
}

// Effects come and go all through a long run: the storage of swept effects is kept for reuse,
// but never more of it than a busy room needs, so neither the spares nor the heap grow.
TEST_F(Effects, AHundredThousandFramesOfFiresAndBurstsKeepTheSparesAndTheHeapFlat) {
    knighttest::placeKnight(levRec.x - 1000, levRec.y - 1000);  // out of the flames' way
    const Vector2 middle{levRecInner.x + levRecInner.width / 2, levRecInner.y + levRecInner.height / 2};
    // Drawn into a tiny target, so software GL clips nearly everything and the test stays quick.
    RenderTexture2D target = LoadRenderTexture(8, 8);
    constexpr int total = 100000, warm = 5000, drawnFrames = 500;
    long long heapWarm = 0;
    std::size_t mostSpares = 0;
    for (int f = 1; f <= total; ++f) {
        if (f % 13 == 0) makeFX(fxKindBarrel, middle);
        if (f % 90 == 0) makeFX(fxKindEnemy, middle);
        if (f % 70 == 0) makeFX(fxKindWoodFire, middle);
        if (f % 310 == 0) makeFX(fxKindOilFire, middle);
        if (f % drawnFrames == 1) {
            BeginDrawing();
            BeginTextureMode(target);
        }
        drawupfx();
        ++frames;
        // The GL driver holds on to the drawing's work until the frame is shown.
        if (f % drawnFrames == 0) {
            EndTextureMode();
            EndDrawing();
        }
        mostSpares = std::max(mostSpares, spareFx.size());
        if (f == warm) heapWarm = mwtest::heapInUse();
    }
    UnloadRenderTexture(target);
    EXPECT_LE(mostSpares, 64u);
    // A new peak of effects alive at once may still take a little; a pool that grows with every
    // fire takes hundreds of kilobytes.
    EXPECT_LE(mwtest::heapInUse(), heapWarm + 32 * 1024) << "bytes held after " << warm << " frames: " << heapWarm;
}

TEST_F(Effects, RainAndScanLinesFillTheScreen) {
    makefxinitial();
    makefxinitial();  // made afresh, not twice over
    ASSERT_EQ(rain.size(), 300u);
    for (const Rectangle& d : rain) {
        EXPECT_TRUE(d.width >= 2 && d.width < 5 && d.width == d.height);
        EXPECT_TRUE(d.x >= 0 && d.x < scrWF32);
        EXPECT_TRUE(d.y >= -scrHF32 && d.y < -bsU) << "drops start above the screen";
    }
    // From -2 in steps of 3 while below 1081: -2, 1, ... 1078.
    ASSERT_EQ(scanlinev2.size(), 361u);
    EXPECT_FLOAT_EQ(scanlinev2.front().y, -2);
    EXPECT_FLOAT_EQ(scanlinev2.back().y, 1078);
    EXPECT_FLOAT_EQ(scanlinev2[1].y - scanlinev2[0].y, 3);
}

TEST_F(Effects, SnowComesInBatchesAboveTheRoom) {
    std::set<std::size_t> sizes;
    for (int batch = 0; batch < 20; ++batch) {
        snow.clear();
        makesnow();
        sizes.insert(snow.size());
        ASSERT_TRUE(snow.size() >= 50 && snow.size() < 100);
    }
    EXPECT_GT(sizes.size(), 3u);
    for (const ximg& f : snow) {
        EXPECT_TRUE(f.rec.y <= levY - bsU && f.rec.y > levY - scrHF32);
        EXPECT_TRUE(f.rec.width >= bsU && f.rec.width < bsU3 && f.rec.width == f.rec.height);
        EXPECT_TRUE(f.img.x == etc[15].x || f.img.x == etc[16].x || f.img.x == etc[17].x);
        EXPECT_FLOAT_EQ(f.ori.x, f.rec.width / 2);
        EXPECT_FLOAT_EQ(f.cnt.y, f.rec.y + f.rec.height / 2);
        EXPECT_TRUE(f.fade >= 0.3f && f.fade < 0.7f);
        EXPECT_FALSE(f.off);
    }
}

// ---- Floating texts ----

TEST_F(Effects, SideTextsStartBesideTheRoomsBottomRightCorner) {
    levX = 600.7f;
    levY = 180.9f;
    // Right edge 1320.7 and bottom 900.9 truncate, then one unit right and five up.
    EXPECT_EQ(sideTxtPos().x, 1336);
    EXPECT_EQ(sideTxtPos().y, 820);
}

TEST_F(Effects, EachSideTextSaysItsLinesAndGivesItsCoin) {
    const struct Case {
        std::function<void()> make;
        const char* txt;
        const char* txt2;
        int coins;
    } cases[] = {
        {txtAddCoin, "+1 coin", "", 1},
        {txtAddCoinMulti, "jackpot", "", 1},
        {[] { txtSold("fireball"); }, "fireball max", "extra sold", 0},
        {txtCompanion, "1 companion", "allowed", 0},
    };
    for (const Case& c : cases) {
        txtSoldlist.clear();
        pl.coins = 7;
        c.make();
        ASSERT_EQ(txtSoldlist.size(), 1u) << c.txt;
        const xtxt& t = txtSoldlist[0];
        EXPECT_EQ(t.txt, c.txt);
        EXPECT_EQ(t.txt2, c.txt2);
        EXPECT_EQ(pl.coins, 7 + c.coins) << c.txt;
        EXPECT_EQ(t.x, static_cast<int32_t>(sideTxtPos().x));
        EXPECT_EQ(t.y, static_cast<int32_t>(sideTxtPos().y));
        EXPECT_TRUE(t.onoff);
        EXPECT_FLOAT_EQ(t.fade, 1);
        EXPECT_EQ(ColorToInt(t.col), ColorToInt(WHITE));
    }
}

TEST_F(Effects, TextsMadeTogetherStandOneBelowTheOther) {
    const int32_t y = static_cast<int32_t>(sideTxtPos().y);
    txtSold("fish");  // two lines
    txtAddCoin();
    txtAddCoin();
    ASSERT_EQ(txtSoldlist.size(), 3u);
    EXPECT_EQ(txtSoldlist[0].y, y);
    EXPECT_EQ(txtSoldlist[1].y, y + 2 * txU2);
    EXPECT_EQ(txtSoldlist[2].y, y + 3 * txU2);
    // Once drawn, a text has started rising and a new one takes the start again.
    for (xtxt& t : txtSoldlist) ageTxt(t, sideTxtLife);
    txtAddCoin();
    EXPECT_EQ(txtSoldlist[3].y, y);

    txtHere("locked", Rectangle{500, 500, 32, 32});
    txtHere("locked", Rectangle{500, 500, 32, 32});
    txtHere("poisoned", Rectangle{900, 500, 32, 32});
    EXPECT_EQ(gametxt[1].y, gametxt[0].y + gameTxtSize);
    EXPECT_EQ(gametxt[2].y, gametxt[0].y) << "a text elsewhere keeps its own place";
}

TEST_F(Effects, TxtHereCentresOverTheRectangle) {
    const struct Case {
        const char* txt;
        Color col;
    } cases[] = {{"poisoned", GREEN}, {"locked", WHITE}, {"", WHITE}};
    const Rectangle rec{400.6f, 300.8f, 41, 20};
    for (const Case& c : cases) {
        gametxt.clear();
        txtHere(c.txt, rec);
        ASSERT_EQ(gametxt.size(), 1u);
        const int w = MeasureText(c.txt, gameTxtSize);
        EXPECT_EQ(gametxt[0].x, 421 - w / 2) << c.txt;  // centre 421.1 truncated
        EXPECT_EQ(gametxt[0].y, 280) << c.txt;          // 280.8 truncated
        EXPECT_EQ(ColorToInt(gametxt[0].col), ColorToInt(c.col)) << c.txt;
        EXPECT_TRUE(gametxt[0].txt2.empty());
        EXPECT_TRUE(gametxt[0].onoff);
    }
    EXPECT_GT(MeasureText("poisoned", gameTxtSize), 0) << "the font is there, so centring was tested";
}

// Opacity in steps of 0.02 summed in floating point leaves a little over zero after 50 steps;
// counted in whole frames a text lives exactly its life, one pixel higher each frame.
TEST_F(Effects, ATextLivesExactlyItsFramesAndRisesAPixelEach) {
    for (int life : {gameTxtLife, sideTxtLife}) {
        xtxt t{"x", "", 10, 500, 1, WHITE, true};
        int lived = 0;
        while (t.onoff && lived < 1000) {
            ++lived;
            ageTxt(t, life);
        }
        EXPECT_EQ(lived, life);
        EXPECT_EQ(t.y, 500 - life);
        EXPECT_LE(t.fade, 0);
    }
}

}  // namespace
