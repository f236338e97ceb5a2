// Chain lightning, the air strike and the flood's fish, in a hand-built room with enemies
// placed exactly where each case needs them.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "enemies/enemies.h"
#include "knightroom.h"

using namespace mw;

namespace {

// These powers keep their state in globals: flags, timers and point lists that a make function
// fills and a per-frame function then uses up. The fixture clears them on both sides of a test and
// supplies enemies at chosen points in room 0.
class Powers : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::openWindow();
        knighttest::freshWorld();
        // A fixed seed makes the random directions, delays and sizes the same on every run.
        seedRandom(19);
        chainLightOn = airstrikeOn = false;
        chainV2.clear();
        airstrikeV2.clear();
    }
    // GoogleTest calls this even after a failed ASSERT, so a strike, bonus stage or flood cut
    // short in the middle does not reach the next test.
    void TearDown() override {
        chainLightOn = airstrikeOn = false;
        chainLightTimer = airstrikebombT = 0;
        chainV2.clear();
        airstrikeV2.clear();
        // Parks the water below the bottom edge of the screen.
        floodRec = Rectangle{0, scrHF32 + bsU, scrWF32, scrHF32};
        marioon = false;
        levelnum = 1;
        kills = xkills{};
        fx.clear();
        mods = xmod{};
        level.clear();
    }

    std::vector<xenemy>& enemies() { return level[0].enemies; }
    // The returned reference points into the vector and is good until the next enemy is added,
    // since growth may move the elements. The callers use it at once to set a single field.
    xenemy& addEnemy(float x, float y, int hp = 3) {
        xenemy e;
        e.name = "slime";
        e.cnt = Vector2{x, y};
        e.rec = e.crec = Rectangle{x - 16, y - 16, 32, 32};
        e.hp = e.hpmax = hp;
        enemies().push_back(e);
        return enemies().back();
    }
    // A point well inside the room, `k` steps along a diagonal.
    Vector2 spot(int k) { return Vector2{levRecInner.x + 100 + 60 * k, levRecInner.y + 80 + 40 * k}; }

    // One world frame of a draw-and-update function.
    template <typename F>
    void frame(F step) {
        // The strike, the bolt and their updates run in world coordinates through cam2. The frame
        // counter goes up after the step, so the step sees the old number.
        BeginDrawing();
        BeginMode2D(cam2);
        step();
        EndMode2D();
        EndDrawing();
        ++frames;
    }
};

// ---- Chain lightning ----

TEST_F(Powers, ChainLightningLinksEveryPlacedEnemyOfTheList) {
    // Two different counts decide the outcome. The bolt starts when the list holds at least two
    // enemies, dead or unplaced ones included, but it gets points just from the placed ones. One
    // placed and one at the origin therefore start a bolt with a single point.
    const struct {
        const char* what;
        int placed;       // enemies in the room, inside it
        bool atOrigin;    // one more still at the room's origin
        bool oneDead;     // one more, second in the list, killed this frame
        bool starts;
        size_t points;
    } cases[] = {
        {"no enemies", 0, false, false, false, 0},
        {"a single enemy", 1, false, false, false, 0},
        {"a single enemy beside one just killed", 1, false, true, true, 2},
        {"two enemies", 2, false, false, true, 2},
        {"many enemies", 5, false, false, true, 5},
        {"two placed and one at the origin", 2, true, false, true, 2},
        {"one placed and one at the origin", 1, true, false, true, 1},
    };
    for (const auto& c : cases) {
        enemies().clear();
        chainLightOn = false;
        // Without leftover points, a failed try that forgot to empty the list would look the same
        // as a correct one.
        chainV2 = {Vector2{1, 1}, Vector2{2, 2}, Vector2{3, 3}};  // an older bolt's points
        // The play counter keeps growing through the loop, so each case compares it with its own
        // starting value.
        const long sounds = sfxPlays[sfxLightning];
        for (int i = 0; i < c.placed; ++i) {
            addEnemy(spot(i).x, spot(i).y);
            // Added right after the first enemy, so the dead one takes index 1 and the order check
            // below looks at its position.
            if (i == 0 && c.oneDead) addEnemy(spot(3).x, spot(3).y).off = true;
        }
        // Just x matches the origin while y is 200 lower, which is already enough for the enemy to
        // count as unplaced.
        if (c.atOrigin) addEnemy(levRecInner.x, levRecInner.y + 200);
        makeChainLightning();
        EXPECT_EQ(chainLightOn, c.starts) << c.what;
        EXPECT_EQ(chainV2.size(), c.points) << "emptied first, whatever follows: " << c.what;
        EXPECT_EQ(sfxPlays[sfxLightning] - sounds, c.starts ? 1 : 0) << c.what;
        // The single-point case has no second point to read, so the order check is limited to
        // longer bolts.
        if (c.points > 1) {
            EXPECT_EQ(chainLightTimer, fps / 3) << c.what;
            EXPECT_FLOAT_EQ(chainV2[1].x, enemies()[1].cnt.x) << "the bolt runs in list order: " << c.what;
        }
    }
}

TEST_F(Powers, AFailedTryLeavesTheRunningBoltAlone) {
    addEnemy(spot(0).x, spot(0).y);
    addEnemy(spot(1).x, spot(1).y);
    makeChainLightning();
    // One frame runs the timer down a little, so a restart would show as a different value from
    // the one saved here.
    frame(drawChainLight);
    const int left = chainLightTimer;

    enemies().pop_back();  // one enemy left: a new try cannot start
    makeChainLightning();
    EXPECT_TRUE(chainLightOn);
    EXPECT_EQ(chainLightTimer, left) << "the running bolt keeps its time";
    EXPECT_TRUE(chainV2.empty()) << "though the try empties its points";
    frame(drawChainLight);
    // Points are gathered again on every frame. One enemy is left in the room, so the running bolt
    // now has one.
    EXPECT_EQ(chainV2.size(), 1u) << "which come back from the room on the next frame";
}

TEST_F(Powers, TheBoltFollowsItsEnemiesAndStrikesEveryOneOnce) {
    addEnemy(spot(0).x, spot(0).y, 3);
    // Ten frames of hppause would protect it from an ordinary hit. The strike ignores that and
    // sets the pause to fps / 2.
    addEnemy(spot(1).x, spot(1).y, 1).hppause = 10;  // flashing from a sword hit: struck all the same
    addEnemy(levRecInner.x, levRecInner.y, 2);          // left out of the bolt, not out of the strike
    addEnemy(spot(2).x, spot(2).y, 4).off = true;       // already dead: not struck again
    // Both tallies start from zero, so the totals at the end come from this bolt alone.
    kills = xkills{};
    fx.clear();
    makeChainLightning();
    ASSERT_TRUE(chainLightOn);

    // Moved after the bolt was made, so a bolt that kept its first points would still end at
    // spot(0).
    enemies()[0].cnt = spot(5);  // it walks off; the bolt goes with it
    // The timer starts at fps / 3, so this loop stops one frame short and the strike falls on the
    // single frame after it.
    for (int f = 1; f < fps / 3; ++f) {
        frame(drawChainLight);
        ASSERT_TRUE(chainLightOn) << "frame " << f;
    }
    EXPECT_FLOAT_EQ(chainV2[0].x, spot(5).x);
    EXPECT_EQ(enemies()[0].hp, 3) << "nothing is hurt before the strike";

    frame(drawChainLight);
    EXPECT_FALSE(chainLightOn);
    // Each struck enemy loses one heart: 3 to 2, 1 to 0, and 2 to 1 for the one at the origin. The
    // fourth was already off, so it keeps its 4 and gets no pause.
    const struct { int hp; bool off; int32_t hppause; } after[] = {
        {2, false, fps / 2}, {0, true, fps / 2}, {1, false, fps / 2}, {4, true, 0},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(enemies()[i].hp, after[i].hp) << "enemy " << i;
        EXPECT_EQ(enemies()[i].off, after[i].off) << "enemy " << i;
        EXPECT_EQ(enemies()[i].hppause, after[i].hppause) << "enemy " << i;
    }
    // addEnemy names each enemy "slime", which is why the kill is looked for under slimes. The
    // enemy that was dead beforehand adds neither a kill nor an effect.
    EXPECT_EQ(kills.slimes, 1) << "one kill, counted once";
    EXPECT_EQ(fx.size(), 1u) << "and burst once";
}

// ---- Air strike ----

bool inside(Vector2 p) { return CheckCollisionPointRec(p, levRecInner); }

// How far a bomb lies from the line its plane flew along.
float offLine(Vector2 bomb, Vector2 plane) {
    // Planes in directions 1 and 3 fly along y, so their sideways distance is in x, and the others
    // the reverse. The direction is read from the global, so the result holds for the current
    // strike.
    return airstrikeDir == 1 || airstrikeDir == 3 ? bomb.x - plane.x : bomb.y - plane.y;
}

// The second plane has left the room on the side opposite the one it came from.
bool pastFarSide(Vector2 p, int dir) {
    // Directions 1 to 4 come in from the top, right, bottom and left, so they leave by the bottom,
    // left, top and right.
    switch (dir) {
        case 1: return p.y > levRec.y + levRec.width;
        case 2: return p.x < levRec.x - bsU2;
        case 3: return p.y < levRec.y - bsU2;
        default: return p.x > levRec.x + levRec.width;
    }
}

TEST_F(Powers, BombersCrossFromEverySideAndDropTwoSalvosOverTheFloor) {
    // Indexed by direction number, so slot 0 stays unused.
    bool seen[5] = {};
    // The direction is random, so strikes are made until all four have come up. The limit of 200
    // keeps the loop finite if one never does.
    for (int tries = 0; tries < 200 && !(seen[1] && seen[2] && seen[3] && seen[4]); ++tries) {
        makeairstrike();
        if (seen[airstrikeDir]) continue;
        seen[airstrikeDir] = true;
        const int dir = airstrikeDir;
        // Drops the bombs of the previous crossing, so that the growth of the list counts this
        // strike's alone.
        level[0].etc.clear();
        ASSERT_EQ(airstrikeV2.size(), 3u);
        EXPECT_FALSE(inside(airstrikeV2[0])) << "direction " << dir << " starts off the floor";
        EXPECT_GE(airstrikebombT, fps / 4);
        EXPECT_LT(airstrikebombT, 2 * fps);

        // Being due is not enough: the drop must also wait until the lead plane is over the floor.
        airstrikebombT = 1;  // due at once, while the lead is still outside
        int salvos = 0, flown = 0;
        Vector2 secondBefore{};
        while (airstrikeOn && flown < 400) {
            // Taken before the step and compared with the position after it, so that the exact
            // frame of entry can be recognised.
            const bool leadWasInside = inside(airstrikeV2[0]);
            secondBefore = airstrikeV2[1];
            const size_t before = level[0].etc.size();
            frame(drawUpAirStrike);
            ++flown;
            if (level[0].etc.size() == before) continue;
            ASSERT_EQ(level[0].etc.size(), before + 3) << "three bombs at a time, direction " << dir;
            if (++salvos == 1) {
                // The lead was outside before this step and is inside after it, so the salvo fell
                // on the very frame it crossed the edge.
                EXPECT_FALSE(leadWasInside) << "the first salvo falls as soon as the lead is over the floor";
                airstrikebombT = 1;  // the next one falls on the following frame
            }
            EXPECT_TRUE(inside(airstrikeV2[0])) << "direction " << dir;
            for (size_t k = 0; k < 3; ++k) {
                const xblok& bomb = level[0].etc[before + k];
                EXPECT_EQ(bomb.name, "airbomb");
                EXPECT_TRUE(bomb.onoff);
                // Bomb k belongs to plane k. The planes may have moved in the same frame, but
                // flight changes just the other axis, so the sideways distance is unaffected.
                EXPECT_LT(std::fabs(offLine(bomb.cnt, airstrikeV2[k])), bsU4 + 0.001f);
                EXPECT_FLOAT_EQ(bomb.rec.width, bsU8);
                EXPECT_FLOAT_EQ(bomb.crec.width, bsU4);
                EXPECT_FLOAT_EQ(bomb.crec.x + bsU2, bomb.cnt.x) << "hit square centred on the bomb";
            }
        }
        EXPECT_GE(salvos, 2) << "a second salvo on the same crossing, direction " << dir;
        EXPECT_FALSE(airstrikeOn) << "direction " << dir << " never left the room";
        EXPECT_TRUE(pastFarSide(airstrikeV2[1], dir)) << "direction " << dir;
        // One frame earlier the second plane was still short of the far side, so the strike ends
        // neither early nor late.
        EXPECT_FALSE(pastFarSide(secondBefore, dir)) << "it ends on the first frame past, direction " << dir;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);
}

// A bomber drawn by the strike, and the same picture drawn turned by `ro`, each alone in a
// small picture, read back: equal pictures mean the bomber was turned by `ro`.
bool bomberTurnedBy(int dir, float ro) {
    const auto picture = [](const std::function<void()>& draw) { return mwtest::drawnPicture(96, 96, draw); };
    const Vector2 at{48, 48};
    // Overwrites the global direction, planes and bomb timer, so a caller must finish its own
    // checks on the strike first. One plane alone keeps the wings out of the picture, and the
    // timer of 1000 keeps bombs from falling.
    Image drawn = picture([&] {
        airstrikeDir = dir;
        airstrikeV2 = {at};
        airstrikebombT = 1000;
        drawUpAirStrike();
    });
    // Drawn at the plane's starting point, so the pictures match just when the strike draws a
    // plane before moving it. Moving first would put it 7 pixels off.
    Image want = picture([&] { DrawTexturePro(imgs, etc[48], {at.x, at.y, bsU2, bsU2}, {bsU, bsU}, ro, WHITE); });
    // A blank picture proves nothing: it must show the bomber.
    int lit = 0;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x) lit += ColorToInt(GetImageColor(drawn, x, y)) != ColorToInt(BLACK);
    // Sizes are compared before the pixels, so the loop below cannot read outside the second
    // image.
    bool same = lit > 20 && drawn.width == want.width && drawn.height == want.height;
    for (int y = 0; same && y < drawn.height; ++y)
        for (int x = 0; same && x < drawn.width; ++x)
            same = ColorToInt(GetImageColor(drawn, x, y)) == ColorToInt(GetImageColor(want, x, y));
    // Both pictures belong to this function and must be released on every path, which is why the
    // result is kept in a variable instead of returned early.
    UnloadImage(drawn);
    UnloadImage(want);
    return same;
}

// Each way in: where the lead starts, where its two wings trail (a V pointing the way it
// flies), seven pixels a frame in the flight direction, and the bomber turned to face it.
TEST_F(Powers, BombersFlyInAVAtSevenPixelsFacingTheirWay) {
    // Without the atlas the pictures would be blank, and the count of lit pixels would then fail
    // the check.
    if (imgs.id == 0) imgs = LoadTexture("img/imgs.png");
    const float u = bsU4;
    // Wings are given relative to the lead and always lie behind it. Direction 1 flies down with a
    // step of +7 in y, so both wings have y of -u. Direction 3 needs no turn, so the unturned
    // picture faces up.
    const struct {
        int dir;
        Vector2 wing1, wing2, step;
        float ro;
    } table[] = {
        {1, {-u, -u}, {u, -u}, {0, 7}, 180},
        {2, {u, -u}, {u, u}, {-7, 0}, 270},
        {3, {-u, u}, {u, u}, {0, -7}, 0},
        {4, {-u, -u}, {-u, u}, {7, 0}, 90},
    };
    const Rectangle in = levRecInner;
    for (const auto& row : table) {
        SCOPED_TRACE("direction " + std::to_string(row.dir));
        // Asks for strikes until the wanted direction comes up. The ASSERT after the loop covers
        // the case where 200 tries were not enough.
        int tries = 0;
        do makeairstrike();
        while (airstrikeDir != row.dir && ++tries < 200);
        ASSERT_EQ(airstrikeDir, row.dir);
        const Vector2 lead = airstrikeV2[0];
        // The lead starts bsU4 outside the inner room on its side of entry. The position along
        // that side is not checked here.
        switch (row.dir) {
            case 1: EXPECT_EQ(lead.y, in.y - u); break;
            case 2: EXPECT_EQ(lead.x, in.x + in.width + u); break;
            case 3: EXPECT_EQ(lead.y, in.y + in.width + u); break;
            default: EXPECT_EQ(lead.x, in.x - u); break;
        }
        EXPECT_EQ(airstrikeV2[1].x - lead.x, row.wing1.x);
        EXPECT_EQ(airstrikeV2[1].y - lead.y, row.wing1.y);
        EXPECT_EQ(airstrikeV2[2].x - lead.x, row.wing2.x);
        EXPECT_EQ(airstrikeV2[2].y - lead.y, row.wing2.y);
        // A copy, because the next frame moves the planes in place.
        const std::vector<Vector2> before = airstrikeV2;
        airstrikebombT = 1000;
        frame(drawUpAirStrike);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(airstrikeV2[k].x - before[k].x, row.step.x);
            EXPECT_EQ(airstrikeV2[k].y - before[k].y, row.step.y);
        }
        EXPECT_TRUE(bomberTurnedBy(row.dir, row.ro));
        // If the picture looked the same after a quarter or half turn, the check above would pass
        // for a wrong angle as well.
        for (float other : {90.0f, 180.0f, 270.0f})
            EXPECT_FALSE(bomberTurnedBy(row.dir, row.ro + other)) << "the picture tells the turns apart";
    }
}

// ---- Flood and fish ----

TEST_F(Powers, FishSetOffFromBothSides) {
    // Sizes and heights are random, so twenty rounds give a value out of range a fair chance to
    // appear.
    for (int i = 0; i < 20; ++i) {
        makefish();
        EXPECT_GE(fishSiz, bsU4);
        EXPECT_LT(fishSiz2, bsU7);
        // Each fish begins outside the screen by its own size, the first on the left and the
        // second on the right, so neither pops into view.
        EXPECT_FLOAT_EQ(fishV2.x, -fishSiz);
        EXPECT_FLOAT_EQ(fish2V2.x, scrWF32 + fishSiz2);
        EXPECT_GE(fishV2.y, scrHF32 / 3);
        EXPECT_LT(fish2V2.y, scrHF32);
        // The strips match the way each fish sets off: the one from the left swims right and the
        // one from the right swims left.
        EXPECT_FLOAT_EQ(fish1.x, fishR.xl);
        EXPECT_FLOAT_EQ(fish2.x, fishL.xl);
    }
}

TEST_F(Powers, TheWaterRisesThenTheFishSwimAndTurnAtTheEdges) {
    mods.flood = true;
    // The flood rectangle is in screen coordinates and the room in world coordinates, so the
    // room's top is converted before the two are compared.
    const float highWater = GetWorldToScreen2D(Vector2{levRecInner.x, levRecInner.y}, cam2).y + bsU12;
    // The water climbs 4 pixels a call. From 6 below the mark it goes to 2 below and then 2 above,
    // so it stops once past the mark and not exactly on it.
    floodRec = Rectangle{0, highWater + 6, scrWF32, scrHF32};
    fishV2 = fish2V2 = Vector2{500, 600};
    upflood();
    EXPECT_FLOAT_EQ(floodRec.y, highWater + 2);
    upflood();
    EXPECT_FLOAT_EQ(floodRec.y, highWater - 2) << "risen";
    EXPECT_FLOAT_EQ(fishV2.x, 500) << "the fish wait while the water rises";

    const float w = scrWF32;
    const struct {
        const char* what;
        bool second;  // which fish
        // The flags have opposite meanings: true sends fish 1 left but fish 2 right.
        bool lr;      // its direction flag
        float x;
        float nextX;
        bool turns;
    } cases[] = {
        {"fish 1 left, not yet past its size", false, true, -55, -60, false},
        {"fish 1 left, gone past its size", false, true, -56, -61, true},
        {"fish 1 right, at the edge", false, false, w - 7, w, false},
        {"fish 1 right, past the edge", false, false, w - 6, w + 1, true},
        {"fish 2 right, at the edge", true, true, w - 4, w, false},
        {"fish 2 right, past the edge", true, true, w - 3, w + 1, true},
        {"fish 2 left, at zero", true, false, 7, 0, false},
        {"fish 2 left, below zero", true, false, 6, -1, true},
    };
    for (const auto& c : cases) {
        // Set afresh for each case so that fish 1 turns at a known limit of -60. The comparison is
        // strict: from -55 a step of 5 lands on -60 and it swims on, while -56 lands on -61 and
        // turns.
        fishSiz = fishSiz2 = 60;
        // References to the globals, so the settings below reach upflood directly. The water has
        // already risen above, so each call now moves the fish.
        bool& lr = c.second ? fish2LR : fishLR;
        Vector2& at = c.second ? fish2V2 : fishV2;
        Rectangle& img = c.second ? fish2 : fish1;
        lr = c.lr;
        at = Vector2{c.x, 500};
        // Blanked so that a strip left over from an earlier case cannot pass for the one chosen at
        // the turn.
        img = Rectangle{};
        upflood();
        EXPECT_FLOAT_EQ(at.x, c.nextX) << c.what;
        EXPECT_EQ(lr, c.turns ? !c.lr : c.lr) << c.what;
        if (c.turns) {
            // A fish that swims right shows the right strip from its first frame.
            const bool nowRight = c.second ? lr : !lr;
            EXPECT_FLOAT_EQ(img.x, nowRight ? fishR.xl : fishL.xl) << c.what;
            // A turning fish gets a new height in the lower two thirds of the screen, whereas one
            // that swims on keeps its 500.
            EXPECT_GE(at.y, scrHF32 / 3) << c.what;
            EXPECT_LT(at.y, scrHF32) << c.what;
        } else {
            EXPECT_FLOAT_EQ(at.y, 500) << c.what;
        }
    }
}

TEST_F(Powers, TheWaterStaysDownInTheBonusStageAndOnTheLastLevel) {
    mods.flood = true;
    // Starts with the water already high, so that one call in the bonus stage must take it all the
    // way down.
    floodRec = Rectangle{0, 300, scrWF32, scrHF32};
    marioon = true;
    upflood();
    EXPECT_FLOAT_EQ(floodRec.y, scrHF32 + bsU);
    marioon = false;
    levelnum = 6;
    // At 4 pixels a call, ten calls would raise the water by 40 if the level did not hold it down.
    for (int i = 0; i < 10; ++i) upflood();
    EXPECT_FLOAT_EQ(floodRec.y, scrHF32 + bsU);
}

}  // namespace
