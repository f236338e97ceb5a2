// The companions: their shot clocks, their wandering steps and their strips, in a hand-built room.
#include <gtest/gtest.h>

#include <vector>

#include "knightroom.h"

using namespace mw;
using knighttest::blok;

namespace {

// Each test gets a new room and newly made companions, marks the ones it needs as owned in mods,
// sets their headings or clocks by hand, then calls frame() and reads the result from the globals.
class Companions : public ::testing::Test {
protected:
    void SetUp() override {
        // The steps under test also draw, so a window has to be open before the first frame().
        mwtest::openWindow();
        knighttest::freshWorld();
        // The seed is set before the companions are made, so their random clocks and headings come
        // out the same on each run.
        seedRandom(35);
        makecompanions();
    }
    void TearDown() override {
        mods = xmod{};
        plProj.clear();
        level.clear();
        frames = 0;
    }

    // One frame of the companions' step, drawn as the world pass draws it.
    void frame() {
        BeginDrawing();
        BeginMode2D(cam2);
        drawUpCompanions();
        EndMode2D();
        EndDrawing();
        // The count goes up after the draw, so a value a test puts in frames is the one the next
        // step sees. With frames = 6 the step runs as frame 6 and leaves 7 behind.
        ++frames;
    }
    Vector2 centre(const xcompanion& c) { return Vector2{c.rec.x + c.rec.width / 2, c.rec.y + c.rec.height / 2}; }
    // Four blocks touching the square's sides: any step at all runs into one.
    void boxIn(Rectangle box) {
        // This replaces the room's block list. Each strip ends exactly on a side of the box, and
        // edges that only touch do not collide, so standing still is allowed. The strips run 4
        // past the corners, which closes the diagonals too.
        level[0].innerBloks = {blok({box.x - 4, box.y - 8, box.width + 8, 8}),
                               blok({box.x - 4, box.y + box.height, box.width + 8, 8}),
                               blok({box.x - 8, box.y - 4, 8, box.height + 8}),
                               blok({box.x + box.width, box.y - 4, 8, box.height + 8})};
    }
    // Every solid thing a companion's own step must keep out of.
    bool overlapsSolid(Rectangle r) {
        // Only blocks are looked at here, not the room's walls, so a test that cares about the
        // floor has to check that separately.
        for (const xblok& b : level[0].innerBloks)
            if (b.solid && CheckCollisionRecs(r, b.crec)) return true;
        return false;
    }
};

TEST_F(Companions, StartAtTheScreenCentreWithTheirOwnClocksAndPictures) {
    for (xcompanion* c : {&mrcarrot, &mralien, &mrplanty}) {
        EXPECT_FLOAT_EQ(c->rec.x, cnt.x);
        EXPECT_FLOAT_EQ(c->rec.width, bsU3);
        EXPECT_FLOAT_EQ(c->vel, bsU / 5);
        EXPECT_GE(c->velx, -c->vel);
        EXPECT_LT(c->vely, c->vel);
        EXPECT_EQ(c->hp, 5);
    }
    // The clocks are drawn in whole multiples of fps: 1 to 4 for the carrot, 3 to 7 for the alien.
    EXPECT_EQ(mrcarrot.timer % fps, 0);
    EXPECT_GE(mrcarrot.timer, fps);
    EXPECT_LE(mrcarrot.timer, 4 * fps);
    EXPECT_GE(mralien.timer, 3 * fps);
    EXPECT_LE(mralien.timer, 7 * fps);
    const Rectangle want[] = {{0, 1864, 24, 24}, {144, 1864, 24, 24}, {672, 1864, 24, 24}, {288, 1864, 24, 24},
                              {480, 1864, 24, 24}};
    // The order must match want, since the two arrays are compared by index.
    const Rectangle got[] = {mrcarrot.imgl, mrcarrot.imgr, mralien.img, mrplanty.imgl, mrplanty.imgr};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "picture " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "picture " << i;
        EXPECT_FLOAT_EQ(got[i].width, want[i].width) << "picture " << i;
    }
}

// A shot clock that reaches its last frame fires and starts again; one that was never set, or
// is below zero, fires on its next frame instead of never. Each shot leaves from the companion.
TEST_F(Companions, ShotClocksFireOnTheirLastFrameOrWhenAlreadyRunOut) {
    const struct {
        const char* what;
        xcompanion* who;
        bool* owned;
        int32_t timer;
        // Counted from 1. A clock at 3 goes to 2, then 1, and fires on the third frame; one at 1,
        // 0 or -7 fires on the first.
        int firesOnFrame;
        int32_t lo, hi;  // the clock's new range
        const char* shot;
        size_t shots;
    } cases[] = {
        {"carrot", &mrcarrot, &mods.carrot, 3, 3, fps, 4 * fps, "mrcarrot", 2},
        {"carrot at 1", &mrcarrot, &mods.carrot, 1, 1, fps, 4 * fps, "mrcarrot", 2},
        {"carrot at 0", &mrcarrot, &mods.carrot, 0, 1, fps, 4 * fps, "mrcarrot", 2},
        {"carrot below 0", &mrcarrot, &mods.carrot, -7, 1, fps, 4 * fps, "mrcarrot", 2},
        {"alien", &mralien, &mods.alien, 4, 4, 3 * fps, 7 * fps, "mralien", 8},
        {"alien at 0", &mralien, &mods.alien, 0, 1, 3 * fps, 7 * fps, "mralien", 8},
    };
    for (const auto& c : cases) {
        // Assigning a new value leaves mods at the same address, so the owned pointers in the
        // table stay good.
        mods = xmod{};
        *c.owned = true;
        plProj.clear();
        c.who->timer = c.timer;
        int fired = 0;
        Vector2 from{};
        // The loop stops at the first shot, so plProj holds a single volley. Five frames are
        // enough for the longest wait in the table, which is 4.
        for (int f = 1; f <= 5 && fired == 0; ++f) {
            const int32_t before = c.who->timer;
            // Taken before the frame, because the companion may move during it and the shot is
            // expected where it stood beforehand.
            from = centre(*c.who);
            frames = 1;  // never a planty's or an animation's frame
            frame();
            // A clock otherwise counts down, so a higher value than before means it fired and was
            // set again. If that doesn't happen, fired stays 0 and the check below fails.
            if (c.who->timer > before) fired = f;
        }
        EXPECT_EQ(fired, c.firesOnFrame) << c.what;
        EXPECT_GE(c.who->timer, c.lo) << c.what;
        EXPECT_LE(c.who->timer, c.hi) << c.what;
        EXPECT_EQ(c.who->timer % fps, 0) << c.what;
        ASSERT_EQ(plProj.size(), c.shots) << c.what;
        for (const xproj& p : plProj) {
            EXPECT_EQ(p.name, c.shot) << c.what;
            EXPECT_FLOAT_EQ(p.cnt.x, from.x) << c.what;
            EXPECT_FLOAT_EQ(p.cnt.y, from.y) << c.what;
        }
    }
}

// The planty spits on every thirtieth frame whatever it is doing, toward the side it heads.
TEST_F(Companions, ThePlantySpitsEveryThirtiethFrameEvenBoxedIn) {
    mods.planty = true;
    const Rectangle box{cnt.x, cnt.y, bsU3, bsU3};
    mrplanty.rec = box;
    boxIn(box);
    // Starting at 1, the 90 calls run as frames 1 to 90, which hold exactly three multiples of 30.
    frames = 1;
    for (int f = 1; f <= 90; ++f) frame();
    ASSERT_EQ(plProj.size(), 3u) << "frames 30, 60 and 90";
    for (const xproj& p : plProj) {
        EXPECT_EQ(p.name, "plantbull");
        EXPECT_EQ(p.vely, 0);
        EXPECT_NE(p.velx, 0);
    }
    // Zero is listed because it counts as not heading right: the spit must then go left, as it
    // does for -0.5.
    const float headings[] = {0.5f, 0, -0.5f};
    for (float vx : headings) {
        plProj.clear();
        level[0].innerBloks.clear();
        mrplanty.velx = vx;
        mrplanty.vely = 0;
        // 120 is a multiple of 30, so this single frame spits. It is set again for each heading
        // because frame() moves the count on.
        frames = 120;
        frame();
        ASSERT_EQ(plProj.size(), 1u);
        EXPECT_EQ(plProj[0].velx > 0, vx > 0) << "heading " << vx << ": right only when heading right";
    }
}

TEST_F(Companions, OnlyOwnedCompanionsMove) {
    mods.alien = true;
    const Rectangle carrot = mrcarrot.rec, alien = mralien.rec;
    const int32_t carrotClock = mrcarrot.timer;
    frame();
    EXPECT_FLOAT_EQ(mrcarrot.rec.x, carrot.x);
    EXPECT_EQ(mrcarrot.timer, carrotClock) << "a companion not owned keeps its clock";
    // The heading is read after the frame, which works because a step that isn't blocked leaves it
    // unchanged.
    EXPECT_FLOAT_EQ(mralien.rec.x, alien.x + mralien.velx);
    EXPECT_FLOAT_EQ(mralien.rec.y, alien.y + mralien.vely);
}

TEST_F(Companions, ABlockedStepStaysPutAndTurns) {
    mods.planty = true;
    mrplanty.rec = Rectangle{cnt.x, cnt.y, bsU3, bsU3};
    // The gap is 1 and the step is 3, so the step would end 2 inside the block. The 0.5 downward
    // would be free by itself, yet y must stay as well: a step is taken whole or not at all.
    level[0].innerBloks.push_back(blok({cnt.x + bsU3 + 1, cnt.y - 20, 40, 90}));
    mrplanty.velx = 3;
    mrplanty.vely = 0.5f;
    frame();
    EXPECT_FLOAT_EQ(mrplanty.rec.x, cnt.x) << "the step into the block is not taken";
    EXPECT_FLOAT_EQ(mrplanty.rec.y, cnt.y);
    EXPECT_NE(mrplanty.velx, 3.f);
    EXPECT_NE(mrplanty.vely, 0.5f);
    // A new heading is drawn from -vel up to, but not including, vel.
    EXPECT_GE(mrplanty.velx, -mrplanty.vel);
    EXPECT_LT(mrplanty.vely, mrplanty.vel);
}

TEST_F(Companions, BoxedInOnAllSidesItTurnsEveryFrameAndStays) {
    mods.carrot = true;
    const Rectangle box{cnt.x, cnt.y, bsU3, bsU3};
    mrcarrot.rec = box;
    boxIn(box);
    for (int f = 0; f < 30; ++f) {
        // Kept from before the frame, to show that each blocked try draws another heading rather
        // than only the first.
        const float vx = mrcarrot.velx;
        frame();
        EXPECT_FLOAT_EQ(mrcarrot.rec.x, box.x);
        EXPECT_FLOAT_EQ(mrcarrot.rec.y, box.y);
        EXPECT_NE(mrcarrot.velx, vx) << "frame " << f;
    }
}

// Set down over a block (the knight arrived beside one), a companion walks out of it, and from
// then on keeps out of every block and on the floor.
TEST_F(Companions, SetDownOverABlockItWalksOutAndStaysClear) {
    const struct { const char* what; Rectangle block; } cases[] = {
        {"a big block in the middle", {cnt.x - 60, cnt.y - 60, 120, 120}},
        {"a block against the left wall", {levRecInner.x, cnt.y - 40, 90, 80}},
    };
    for (const auto& c : cases) {
        level[0].innerBloks = {blok(c.block)};
        mods = xmod{};
        mods.alien = true;
        placeCompanion(mralien, Vector2{c.block.x + 20, c.block.y + c.block.height / 2});
        // The exact comparison is sound because the second case copies its x straight from
        // levRecInner.x.
        if (c.block.x == levRecInner.x) mralien.rec.x = levRecInner.x - 10;  // half off the floor too
        // Without an overlap at the start, the rest of the case would prove nothing.
        ASSERT_TRUE(overlapsSolid(mralien.rec)) << c.what;
        // Stays -1 until the first frame that ends clear of the blocks; from that frame on, each
        // one must be clear.
        int out = -1;
        for (int f = 0; f < 600; ++f) {
            frame();
            const bool clear = !overlapsSolid(mralien.rec);
            if (out < 0 && clear) out = f;
            if (out >= 0) {
                EXPECT_TRUE(clear) << c.what << ", frame " << f;
                // A zero step asks whether the place it stands on is allowed, which covers the
                // walls that overlapsSolid leaves out.
                EXPECT_TRUE(checkNextMove(mralien.rec, 0, 0, false)) << c.what << " on the floor, frame " << f;
            }
        }
        EXPECT_GE(out, 0) << c.what << ": never got out";
    }
}

TEST_F(Companions, StripsWrapAfterTheirLastFrame) {
    mods.carrot = mods.planty = true;
    std::vector<float> carrotL, carrotR, plantyL, plantyR;
    for (int step = 0; step < 8; ++step) {
        carrotL.push_back(mrcarrot.imgl.x);
        carrotR.push_back(mrcarrot.imgr.x);
        plantyL.push_back(mrplanty.imgl.x);
        plantyR.push_back(mrplanty.imgr.x);
        // Multiples of 6, from 6 to 48, so each pass turns the strips by one picture. The
        // positions are recorded before the turn.
        frames = 6 * (step + 1);
        frame();
    }
    EXPECT_EQ(carrotL, (std::vector<float>{0, 24, 48, 72, 96, 120, 0, 24}));
    EXPECT_EQ(carrotR, (std::vector<float>{144, 168, 192, 216, 240, 264, 144, 168}));
    EXPECT_EQ(plantyL, (std::vector<float>{288, 312, 336, 360, 384, 408, 432, 456}));
    EXPECT_EQ(plantyR, (std::vector<float>{480, 504, 528, 552, 576, 600, 624, 648}));
    // The planty has 8 pictures of 24, so its wrap comes on the eighth turn, after the last
    // recorded value. The carrot has 6 and wraps within the list.
    EXPECT_FLOAT_EQ(mrplanty.imgl.x, 288);
    EXPECT_FLOAT_EQ(mrplanty.imgr.x, 480);
    frames = 7;
    frame();
    EXPECT_FLOAT_EQ(mrplanty.imgr.x, 480) << "only every sixth frame";
}

TEST_F(Companions, TheAlienFacesTheWayItHeadsAndSteps3Columns) {
    mods.alien = true;
    // The larger part of the heading picks the row: right 1912, left 1888, down 1864, up 1936.
    // Standing still shares the row for up.
    const struct { float vx, vy, row; } cases[] = {
        {2, 1, 1912}, {-2, 1, 1888}, {1, 2, 1864}, {1, -2, 1936}, {0, 0, 1936},
    };
    for (const auto& c : cases) {
        mralien.rec = Rectangle{cnt.x, cnt.y, bsU3, bsU3};
        mralien.velx = c.vx;
        mralien.vely = c.vy;
        // Frame 1 is not a multiple of 3, so the strip's column stays put while the rows are
        // checked.
        frames = 1;
        frame();
        EXPECT_FLOAT_EQ(mralien.img.y, c.row) << c.vx << "," << c.vy;
    }
    mralien.img.x = 672;
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        frames = 3 * (i + 1);
        frame();
        xs.push_back(mralien.img.x);
    }
    // Recorded after each turn, so the list starts at the second column; the third turn goes from
    // 720 back to 672.
    EXPECT_EQ(xs, (std::vector<float>{696, 720, 672, 696}));
}

}  // namespace
