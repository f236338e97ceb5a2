// The knight's record, its per-frame step and the damage rules.
#include <gtest/gtest.h>

#include "knightroom.h"
#include "screens/screens.h"

using namespace mw;
using knighttest::placeKnight;

namespace {

// Every test here works on the global game state, chiefly pl and level[0], so SetUp rebuilds the
// world each time. A test may therefore change globals freely without undoing it for the next
// Knight test.
class Knight : public ::testing::Test {
protected:
    void SetUp() override { knighttest::freshWorld(); }
    // Counts the marks in room 0 by name, adding each comparison as 0 or 1, so other entries in
    // etc do not disturb the result.
    static int bloodMarks() {
        int n = 0;
        for (const xblok& b : level[0].etc) n += b.name == "playerblood";
        return n;
    }
    // Steps the knight n times. The counter goes up before upplayer, so the step sees the new
    // frame number, which matters for animation that moves on multiples of a frame count.
    static void frames_(int n) {
        for (int i = 0; i < n; ++i) {
            ++frames;
            upplayer();
        }
    }
};

TEST_F(Knight, ANewRunStartsWithFiveHeartsAndBaseStats) {
    EXPECT_EQ(pl.hp, 5);
    EXPECT_EQ(pl.hpmax, 5);
    EXPECT_FLOAT_EQ(pl.vel, 4);
    EXPECT_EQ(pl.atkDMG, 1);
    EXPECT_EQ(pl.coins, 0);
    EXPECT_EQ(pl.armor, 0);
    EXPECT_EQ(pl.direc, 0);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
    EXPECT_FLOAT_EQ(pl.img.x, knight[0].x);
    EXPECT_FLOAT_EQ(pl.img.y, knight[0].y);
    EXPECT_FLOAT_EQ(pl.orbimg1.x, orbitalanim.xl);
    EXPECT_EQ(max.axe, 10);
    EXPECT_EQ(max.coffee, 5);
    EXPECT_EQ(max.armor, 3);
    EXPECT_EQ(max.cake, 99);
}

TEST_F(Knight, RectanglesFollowTheCentre) {
    // Discards the record freshWorld left behind, so that the boxes are seen exactly as makeplayer
    // creates them.
    pl = xplayer{};
    makeplayer();
    // Before the first re-centring the collision box sits where it was made.
    EXPECT_FLOAT_EQ(pl.crec.x, cnt.x - 36 + 24);
    // -36 + 24 puts the top edge 12 above the centre. A centred box 36 high would start 18 above,
    // so this value holds just until the first re-centring.
    EXPECT_FLOAT_EQ(pl.crec.y, cnt.y - 36 + 24);
    // The half pixel in x would expose a rectangle that is rounded to whole pixels.
    placeKnight(700.5f, 300);
    const struct {
        const char* what;
        Rectangle r;
        float w, h;
    } cases[] = {{"rec", pl.rec, 72, 72}, {"crec", pl.crec, 24, 36}, {"arec", pl.arec, 72, 72},
                 {"atkrec", pl.atkrec, 72 + 32, 72 + 32}};
    // Position is checked through the middle of each rectangle, so boxes of different sizes share
    // one rule: all four are centred on the knight.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.r.width, c.w) << c.what;
        EXPECT_FLOAT_EQ(c.r.height, c.h) << c.what;
        EXPECT_FLOAT_EQ(c.r.x + c.r.width / 2, 700.5f) << c.what;
        EXPECT_FLOAT_EQ(c.r.y + c.r.height / 2, 300) << c.what;
    }
}

TEST_F(Knight, NoHitLandsInTheFirstSevenSeconds) {
    // While startdmgT is above zero a hit is dropped before it has any effect, so hppause must
    // stay 0 as well as the hearts staying at 5.
    startdmgT = fps * 7;
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 5);
    EXPECT_EQ(pl.hppause, 0);
    EXPECT_EQ(bloodMarks(), 0) << "a swallowed hit leaves no trace";
    // Ends the grace period directly instead of stepping seven seconds of frames. The same call
    // must now cost a heart.
    startdmgT = 0;
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 4);
    EXPECT_EQ(pl.hppause, fps * 2);
    EXPECT_EQ(bloodMarks(), 1);
    // The mark was appended by the hit just made, so it is the last entry of the list.
    const xblok& blood = level[0].etc.back();
    EXPECT_FLOAT_EQ(blood.fade, 0.5f);
    EXPECT_TRUE(blood.onoff);
    EXPECT_FLOAT_EQ(blood.rec.width, pl.rec.width);
}

TEST_F(Knight, ArmourTakesAWholeHitThenHeartsPay) {
    // One point of armour is enough for one hit: the first call spends it, and the first later
    // call that lands must take a heart.
    pl.armor = 1;
    pl.armorMax = 1;
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 5);
    EXPECT_EQ(pl.armor, 0);
    EXPECT_TRUE(pl.armorHit);
    EXPECT_EQ(pl.hppause, fps * 2) << "an absorbed hit still grants invulnerability";
    EXPECT_EQ(bloodMarks(), 0);
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 5) << "still invulnerable";
    // hppause drops by one a frame, so fps * 2 - 1 steps leave exactly 1, the last frame on which
    // a hit is still swallowed.
    frames_(fps * 2 - 1);
    EXPECT_EQ(pl.hppause, 1);
    EXPECT_FALSE(pl.armorHit) << "the shield icon ends a frame before the invulnerability";
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 5);
    // This step takes hppause from 1 to 0. With the armour gone too, the next hit lands and hearts
    // go from 5 to 4.
    frames_(1);
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 4);
}

TEST_F(Knight, DamageByKindOfHit) {
    // Three entries make index 2 valid, and its damage of 3 differs from the single heart of type
    // 2, so the two kinds cannot be confused.
    enProj.resize(3);
    enProj[2].dmg = 3;
    // Type 1 takes its damage from the projectile that num names, 5 - 3 = 2. Type 2 costs one
    // heart, 5 - 1 = 4. Types 3 and 0 cost nothing with these arguments, yet they still start the
    // invulnerability.
    const struct {
        int num, type, hpAfter;
    } cases[] = {{2, 1, 2}, {0, 2, 4}, {0, 3, 5}, {0, 0, 5}};
    for (const auto& c : cases) {
        pl.hp = 5;
        // Without this reset the invulnerability from the previous case would swallow the hit.
        pl.hppause = 0;
        hitPL(c.num, c.type);
        EXPECT_EQ(pl.hp, c.hpAfter) << "type " << c.type;
        EXPECT_EQ(pl.hppause, fps * 2) << "every landed hit flashes, type " << c.type;
    }
}

// A projectile hit naming no projectile of the list is not a hit at all: no armour spent, no
// flash, no blood.
TEST_F(Knight, AProjectileHitOutsideTheListLeavesNoTrace) {
    // With an empty list the indexes tried are -1, 0 and 7, and with three entries -1, 3 and 10.
    // That covers below the range, the first index past the end and one far beyond it.
    for (int listSize : {0, 3}) {
        enProj.assign(static_cast<std::size_t>(listSize), xproj{});
        for (int index : {-1, listSize, listSize + 7}) {
            pl.hp = 5;
            // Armour is given so that a hit wrongly absorbed would show as a lost point, even
            // though the hearts would stay whole.
            pl.armor = 1;
            pl.hppause = 0;
            hpHitF = 0;
            hitPL(index, 1);
            EXPECT_EQ(pl.hp, 5) << index << " of " << listSize;
            EXPECT_EQ(pl.armor, 1) << index << " of " << listSize;
            EXPECT_EQ(pl.hppause, 0) << index << " of " << listSize;
            EXPECT_FLOAT_EQ(hpHitF, 0) << index << " of " << listSize;
            EXPECT_EQ(bloodMarks(), 0) << index << " of " << listSize;
        }
    }
}

TEST_F(Knight, PeaceSwallowsHits) {
    // Peace drops the hit altogether, unlike armour, which absorbs it but still starts the
    // invulnerability.
    pl.peaceT = 10;
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 5);
    EXPECT_EQ(pl.hppause, 0);
}

TEST_F(Knight, InvincibleKnightFlashesAndBleedsButNeverDies) {
    invincible = true;
    // With one heart left, a single hit that really cost a heart would end the run.
    pl.hp = 1;
    for (int i = 0; i < 3; ++i) {
        // Cleared before every hit so that all three land, which is why three blood marks are
        // expected below.
        pl.hppause = 0;
        hitPL(0, 2);
        EXPECT_EQ(pl.hppause, fps * 2);
    }
    EXPECT_EQ(pl.hp, 1);
    EXPECT_FALSE(died);
    EXPECT_FALSE(mw::pause);
    EXPECT_EQ(bloodMarks(), 3);
}

TEST_F(Knight, MedikitRevivesOnceThenTheRunEnds) {
    // The medikit is consumed by the first deadly hit. Hearts go back to hpmax and the flag is
    // cleared, so the second deadly hit has nothing to stop it.
    mods.medikit = true;
    pl.hp = 1;
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_TRUE(pl.revived);
    EXPECT_EQ(pl.hppause, fps * 3) << "three seconds after a revival, not two";
    EXPECT_FLOAT_EQ(reviveF, 1);
    EXPECT_FALSE(mods.medikit);
    EXPECT_FALSE(died);

    // Sets up a second deadly hit at once. Clearing hppause skips the three seconds of protection
    // that the revival granted.
    pl.hp = 1;
    pl.hppause = 0;
    hitPL(0, 2);
    EXPECT_EQ(pl.hp, 0);
    EXPECT_TRUE(died);
    // The mw:: prefix keeps the flag apart from the POSIX function pause(), with which the bare
    // name would be ambiguous wherever that function is declared.
    EXPECT_TRUE(mw::pause);
    EXPECT_EQ(diedscrT, fps * 3);
    EXPECT_FLOAT_EQ(diedRec.width, bsU2);
    EXPECT_FLOAT_EQ(diedRec.x + diedRec.width / 2, cnt.x);
}

TEST_F(Knight, ABigHitNeverLeavesNegativeHearts) {
    enProj.resize(1);
    // Nine damage against five hearts would give -4, so this shows that hp stops at 0 and that the
    // run still ends.
    enProj[0].dmg = 9;
    hitPL(0, 1);
    EXPECT_EQ(pl.hp, 0);
    EXPECT_TRUE(died);
}

TEST_F(Knight, PoisonCostsTwoHeartsThreeSecondsApart) {
    pl.poison = true;
    pl.poisonCount = 2;
    // poisonT counts down to the next tick, so the heart is lost on frame fps * 3 and not one
    // frame earlier.
    pl.poisonT = fps * 3;
    frames_(fps * 3 - 1);
    EXPECT_EQ(pl.hp, 5);
    frames_(1);
    EXPECT_EQ(pl.hp, 4);
    // The second tick comes three seconds later; invulnerability from the first ran out by then.
    frames_(fps * 3 - 1);
    EXPECT_EQ(pl.hp, 4);
    frames_(1);
    EXPECT_EQ(pl.hp, 3);
    EXPECT_FALSE(pl.poison);
    // Six more seconds would hold two further ticks, which proves that the poison ended with its
    // count.
    frames_(fps * 6);
    EXPECT_EQ(pl.hp, 3);
}

TEST_F(Knight, APoisonTickDuringInvulnerabilityIsLost) {
    pl.poison = true;
    pl.poisonCount = 2;
    pl.poisonT = fps * 3;
    // The hit at two seconds protects until four, so the tick at three seconds is lost. The next
    // tick, at six seconds, finds the knight vulnerable again.
    frames_(fps * 2);
    hitPL(0, 2);  // something else hits; two seconds of invulnerability cover the first tick
    EXPECT_EQ(pl.hp, 4);
    frames_(fps * 1);
    EXPECT_EQ(pl.hp, 4) << "the first tick fell into the invulnerability";
    // A tick that does no harm still uses up one of the count, so invulnerability shortens the
    // total damage instead of delaying it.
    EXPECT_EQ(pl.poisonCount, 1);
    frames_(fps * 3);
    EXPECT_EQ(pl.hp, 3);
    EXPECT_FALSE(pl.poison);
}

TEST_F(Knight, UnderWaterOneHeartEveryThreeSecondsSurfacingResets) {
    mods.flood = true;
    // frames_ runs just the knight's step, so the test moves the water itself by setting this
    // rectangle.
    floodRec = Rectangle{0, 0, scrWF32, scrHF32};  // the whole screen under water
    frames_(fps * 3 - 1);
    EXPECT_TRUE(pl.underWater);
    EXPECT_EQ(pl.hp, 5);
    // One breath of air starts the count again.
    floodRec.y = scrHF32 + bsU;
    // A single dry frame is enough to set waterT back to 0. If the count merely paused, the heart
    // would be lost on the first frame back under water.
    frames_(1);
    EXPECT_FALSE(pl.underWater);
    EXPECT_EQ(pl.waterT, 0);
    floodRec.y = 0;
    frames_(fps * 3 - 1);
    EXPECT_EQ(pl.hp, 5);
    frames_(1);
    EXPECT_EQ(pl.hp, 4);
    // The count starts over after a loss, so staying under costs another heart after a further
    // three seconds.
    EXPECT_EQ(pl.waterT, 0);
}

TEST_F(Knight, SwingEndsAfterItsTimeAndShowsWalkFrameAgain) {
    pl.atk = true;
    pl.atkTimer = fps / 3;
    pl.img.x = pl.imgAtkX;
    // The timer falls by one a frame, so fps / 3 - 2 steps leave it at 2 with the swing still
    // running.
    frames_(fps / 3 - 2);
    EXPECT_TRUE(pl.atk);
    EXPECT_GE(pl.img.x, pl.imgAtkX);
    // The strip holds framesAtk pictures of sizImg each, so its end is excluded: an x equal to
    // that sum would already lie past the last attack frame.
    EXPECT_LT(pl.img.x, pl.imgAtkX + pl.sizImg * pl.framesAtk) << "attack frames stay on their strip";
    frames_(1);
    EXPECT_FALSE(pl.atk);
    EXPECT_FLOAT_EQ(pl.img.x, pl.imgWalkX);
    // The swing ends when the timer reaches 1, not 0, so code that tests for the end must not wait
    // for zero.
    EXPECT_EQ(pl.atkTimer, 1);
}

TEST_F(Knight, FacingRowAndWalkCycle) {
    // The rows of the knight table do not follow the direction numbers: 1 and 2 are swapped, and
    // so are 3 and 4.
    const struct {
        int direc;
        std::size_t row;
    } rows[] = {{1, 1}, {2, 0}, {3, 3}, {4, 2}};
    for (const auto& r : rows) {
        pl.direc = r.direc;
        frames_(1);
        EXPECT_FLOAT_EQ(pl.img.y, knight[r.row].y) << "direction " << r.direc;
    }
    // Walking: one frame every fourth frame, wrapping after the eighth.
    pl.move = true;
    // The steps above moved the counter. Starting from 0 puts the first change on frame 4.
    frames = 0;
    pl.img.x = pl.imgWalkX;
    std::vector<float> seen;
    // 36 frames with a sample on every fourth give nine samples.
    for (int i = 0; i < 4 * 9; ++i) {
        ++frames;
        upplayer();
        if (frames % 4 == 0) seen.push_back(pl.img.x);
    }
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_FLOAT_EQ(seen[0], pl.imgWalkX + pl.sizImg);
    // Sample 6 is taken on frame 28, after seven changes, so it shows the eighth and last picture.
    // Sample 7, on frame 32, is back at the first.
    EXPECT_FLOAT_EQ(seen[6], pl.imgWalkX + 7 * pl.sizImg);
    EXPECT_FLOAT_EQ(seen[7], pl.imgWalkX) << "wraps after the last walk frame";
    // Standing still shows the first walk frame.
    pl.move = false;
    frames_(1);
    EXPECT_FLOAT_EQ(pl.img.x, pl.imgWalkX);
}

TEST_F(Knight, SlideCarriesTheKnightUntilAWallOrItsTimeRunsOut) {
    pl.slide = true;
    pl.slideT = fps / 2;
    // Direction 2 slides towards larger x, at twice the walking speed. With the starting vel of 4
    // that is 8 pixels a frame, or 40 after the five frames below.
    pl.slideDIR = 2;
    const float x0 = pl.cnt.x;
    frames_(5);
    EXPECT_FLOAT_EQ(pl.cnt.x, x0 + 5 * 2 * pl.vel);
    EXPECT_FLOAT_EQ(pl.crec.x + pl.crec.width / 2, pl.cnt.x) << "rectangles follow the slide";
    // Uses up the rest of slideT. The three extra frames that follow show that no movement is left
    // over.
    frames_(fps / 2 - 5);
    EXPECT_FALSE(pl.slide);
    const float x1 = pl.cnt.x;
    frames_(3);
    EXPECT_FLOAT_EQ(pl.cnt.x, x1);

    // Against a block the slide runs out in place.
    level[0].innerBloks.push_back(knighttest::blok({pl.crec.x + pl.crec.width + 1, pl.crec.y, 40, 40}));
    // slideDIR is not set again, so this slide relies on the 2 from above. The block is one pixel
    // from the collision box, less than one step of the slide, so the knight cannot move at all.
    pl.slide = true;
    pl.slideT = fps / 2;
    frames_(fps / 2);
    EXPECT_FLOAT_EQ(pl.cnt.x, x1);
    // The timer runs down even when no step is possible, so a wall cannot keep the slide going.
    EXPECT_FALSE(pl.slide);
}

}  // namespace

// ---- Drawing the knight and the HUD: state the drawing advances, and what the HUD shows ----
namespace {

// The drawing functions advance state of their own, so these tests draw into an off-screen picture
// and check both that state and the pixels.
class Hud : public ::testing::Test {
protected:
    void SetUp() override {
        // The window must come first, because raylib needs its graphics context before it can load
        // a texture or make a render target.
        mwtest::openWindow();
        knighttest::freshWorld();
        // The atlas is loaded once and shared by later tests. A failed load leaves id at 0, so the
        // next test tries again and the pixel test can skip itself.
        if (imgs.id == 0) imgs = LoadTexture("img/imgs.png");
        target = LoadRenderTexture(scrW, scrH);
    }
    // Frees just the target, which SetUp makes anew for each test. The atlas stays loaded.
    void TearDown() override { UnloadRenderTexture(target); }

    // Draws one frame of the given function in world coordinates (the camera is not needed:
    // without it world and screen coordinates are the same) and keeps the picture.
    template <typename F>
    void drawFrame(F draw) {
        BeginTextureMode(target);
        ClearBackground(BLACK);
        draw();
        EndTextureMode();
    }
    Color pixel(float x, float y) {
        Image shot = LoadImageFromTexture(target.texture);
        // OpenGL keeps a render texture bottom row first, so without the flip y would count from
        // the bottom.
        ImageFlipVertical(&shot);
        Color c = GetImageColor(shot, static_cast<int>(x), static_cast<int>(y));
        // The image is a copy in main memory owned by this function. The colour was taken by value
        // and outlives it.
        UnloadImage(shot);
        return c;
    }
    RenderTexture2D target{};
};

TEST_F(Hud, ClockShowsTwoDigitMinutesAndSeconds) {
    // The cases cover padding in both fields, zero in both, two full digits, and a 10 whose own
    // zero must survive.
    const struct {
        int m, s;
        const char* text;
    } cases[] = {{1, 5, "01:05"}, {0, 0, "00:00"}, {12, 59, "12:59"}, {0, 10, "00:10"}};
    for (const auto& c : cases) EXPECT_EQ(clockText(c.m, c.s), c.text);
}

TEST_F(Hud, HeartsAreRedOverGreySlotsAndGreenWhilePoisoned) {
    if (imgs.id == 0) GTEST_SKIP() << "no atlas in the run folder";
    pl.hpmax = 5;
    pl.hp = 3;
    // The hearts form a column beside the room's right edge. Each icon is 1.5 units high, so heart
    // 2 has its centre 2.5 icons below top.
    const float x0 = levX + levW + bsU / 2, icon = 1.5f * bsU, top = levY + bsU2 + bsU / 2;
    auto heartCentre = [&](int i) { return Vector2{x0 + icon / 2, top + icon * static_cast<float>(i) + icon / 2}; };
    drawFrame(drawPlayerInfo);
    for (int i = 0; i < 5; ++i) {
        Color c = pixel(heartCentre(i).x, heartCentre(i).y);
        if (i < 3) {
            EXPECT_GT(c.r, 150) << "heart " << i;
            EXPECT_LT(c.g, 80) << "heart " << i;
        } else {
            EXPECT_GT(c.r, 20) << "empty slot " << i << " is visible";
            EXPECT_LT(c.r, 120) << "empty slot " << i << " is grey";
            EXPECT_NEAR(c.r, c.g, 12) << "empty slot " << i << " is grey";
        }
    }
    pl.poison = true;
    // pixel reads the last picture drawn, so the change to green needs a fresh frame.
    drawFrame(drawPlayerInfo);
    Color c = pixel(heartCentre(0).x, heartCentre(0).y);
    EXPECT_GT(c.g, 120);
    EXPECT_LT(c.r, 80);
    // Slot 5 would be the sixth icon, just under the five hearts. The picture was cleared to
    // black, so a colour sum near zero means nothing was drawn there.
    Color below = pixel(heartCentre(5).x, heartCentre(5).y + bsU / 2);
    EXPECT_LT(below.r + below.g + below.b, 30) << "no armour, nothing below the hearts";
}

TEST_F(Hud, CoinTurnsThroughFiveFramesOneStepEverySixFrames) {
    coin.x = atlascat::coinStart.x;
    std::vector<float> xs;
    // The global counter itself drives the loop, because the drawing reads it. Starting at 1 keeps
    // 0, also a multiple of six, out of the run.
    for (frames = 1; frames <= 6 * 6; ++frames) {
        drawFrame(drawPlayerInfo);
        if (frames % 6 == 0) xs.push_back(coin.x);
    }
    const float x = atlascat::coinStart.x;
    // Pictures are 16 pixels apart. The four changes up to frame 24 reach x + 64, frame 30 wraps
    // to x, and frame 36 starts the next turn.
    const std::vector<float> want{x + 16, x + 32, x + 48, x + 64, x, x + 16};
    EXPECT_EQ(xs, want);
}

TEST_F(Hud, SaleTextsRiseFadeAndGo) {
    // The first text is fully opaque and switched on, while the second is already off and must go
    // during the first draw.
    txtSoldlist.push_back(xtxt{"fish max", "extra sold", 100, 500, 1, WHITE, true});
    txtSoldlist.push_back(xtxt{"dead", "", 100, 500, 0.5f, WHITE, false});
    drawFrame(drawPlayerInfo);
    ASSERT_EQ(txtSoldlist.size(), 1u) << "switched-off texts are swept";
    EXPECT_EQ(txtSoldlist[0].y, 499);
    int frame = 1;
    // The limit of 300 makes a text that never fades fail the test instead of hanging it.
    while (!txtSoldlist.empty() && frame < 300) {
        drawFrame(drawPlayerInfo);
        ++frame;
    }
    EXPECT_GE(frame, 100);
    // Subtracting 0.01 from 1 over and over gathers float rounding, so the count may be a frame or
    // two off 100.
    EXPECT_LE(frame, 102) << "gone after about 100 frames at 0.01 a frame";
}

TEST_F(Hud, HitIconRisesAndFadesWithinTwentyFrames) {
    pl.hp = 5;
    hitPL(0, 2);
    // Just drawPlayer runs, so the icon's rise and fade are advanced by the drawing and not by
    // upplayer.
    for (int i = 0; i < 20; ++i) drawFrame(drawPlayer);
    EXPECT_FLOAT_EQ(hpHitY, 40);
    // Repeated float steps may stop just short of zero, hence the small tolerance.
    EXPECT_LE(hpHitF, 0.0001f);
    EXPECT_GT(pl.hppause, 0) << "the knight still flashes after the icon has gone";
}

TEST_F(Hud, VineReachesFromTheRoomTopToTheKnight) {
    pl.escape = true;
    drawFrame(drawPlayer);
    EXPECT_FLOAT_EQ(plVineRec.y, levRec.y);
    // The height is the gap between the room's top and the top of the knight's picture, so the
    // vine ends at the knight's head however far down the room it stands.
    EXPECT_FLOAT_EQ(plVineRec.height, pl.rec.y - levRec.y);
    EXPECT_FLOAT_EQ(plVineRec.x + plVineRec.width / 2, pl.cnt.x);
}

TEST_F(Hud, OrbitalsCircleTheKnightAndReappearBesideItAfterARoomChange) {
    mods.orbital = true;
    mods.orbitalN = 2;
    // With this flag set the orbitals are placed at fixed offsets instead of being pulled along,
    // so one draw is enough to know their exact positions.
    roomChanged = true;
    drawFrame(drawPlayer);
    EXPECT_FLOAT_EQ(pl.orbital1.x, pl.cnt.x + bsU4);
    EXPECT_FLOAT_EQ(pl.orbital1.y, pl.cnt.y + bsU4);
    EXPECT_FLOAT_EQ(pl.orbital2.x, pl.cnt.x - bsU7);
    EXPECT_FLOAT_EQ(pl.orbital2.y, pl.cnt.y - bsU7);
    EXPECT_FLOAT_EQ(pl.orbrec1.width, 1.5f * bsU);
    EXPECT_FLOAT_EQ(pl.orbrec1.x + pl.orbrec1.width / 2, pl.orbital1.x);

    // Cleared by the test so that the following draws circle the knight instead of placing the
    // orbitals anew.
    roomChanged = false;
    pl.angle = 0;
    // 200 frames from a known angle of 0 give the motion time to settle before it is measured.
    for (int i = 0; i < 200; ++i) drawFrame(drawPlayer);
    // Both stay near the knight, each within its radius plus one pull step on each axis.
    EXPECT_LE(absdiff(pl.orbital1.x, pl.cnt.x), bsU4 + bsU);
    EXPECT_LE(absdiff(pl.orbital2.y, pl.cnt.y), bsU7 + bsU);
    // The shared angle settles: the first orbital then turns about 6.07 degrees a frame.
    const float before = pl.angle;
    drawFrame(drawPlayer);
    // One more draw must leave the angle almost unchanged, which shows that it has converged and
    // is not just passing through the value checked next.
    EXPECT_NEAR(pl.angle, before, 0.01f);
    EXPECT_NEAR(before, 6.07f, 0.05f);
}

}  // namespace
