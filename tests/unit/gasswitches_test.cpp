// Gas traps, their clouds and the floor switches, run through the room-object pass: a cloud every
// 3 seconds while the knight stands on a trap and never more than the room's limit, clouds
// poisoning from their middle only (an apple is used up instead), clouds staying on the floor,
// each switch effect, the switch's rest, and the rows of switch arrows.
#include <gtest/gtest.h>

#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "testsupport.h"

using namespace mw;

namespace {

// The tests share the game's globals, so each one starts from a single empty room and a reset
// knight. A test fills objects(), places the knight with knightOn, runs passes(n) and then reads
// the globals back.
class GasAndSwitches : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::openWindow();
        makeimgs();
        seedRandom(28);
        // The pass works on the current room, so the one room made here and roomNum 0 belong
        // together: objects() reads the same room.
        level.assign(1, xroom{});
        roomNum = 0;
        frames = 0;
        mw::pause = false;
        exited = false;
        mods = xmod{};
        pl = xplayer{};
        // A one-pixel knight in the corner touches nothing placed around (900, 500) until knightOn
        // moves him.
        pl.crec = pl.rec = pl.arec = pl.atkrec = {0, 0, 1, 1};
        night = flipcam = shader2on = shader3on = false;
        optionson = false;
        cams();
    }
    void TearDown() override {
        enProj.clear();
        inven.clear();
        level.clear();
        mods = xmod{};
        pl = xplayer{};
        night = flipcam = shader2on = shader3on = false;
        cams();
    }
    static std::vector<xblok>& objects() { return level[0].etc; }
    // One pass stands for one frame, so 3 * fps passes are three seconds of play.
    static void passes(int n) {
        for (int k = 0; k < n; ++k) {
            frames++;
            drawUpEtc();
        }
    }
    static void knightOn(Rectangle body) {
        pl.crec = pl.rec = body;
        pl.cnt = makeCnt(body);
    }
    // Only clouds still switched on are counted, as one that is off may remain in the list for a
    // while.
    static int clouds() {
        int n = 0;
        for (const xblok& b : objects()) n += b.onoff && b.name == "gascloud";
        return n;
    }
    // The switch covers (900, 500) to (932, 532), so a knight at {905, 505, 20, 20} stands wholly
    // on it. Its picture is set to agree with its state, as on a furnished level.
    static xblok switchOf(int type, bool on) {
        xblok s = makeBlokGenNoRecNoCntr();
        s.name = "switch";
        s.rec = {900, 500, 32, 32};
        s.cnt = makeCnt(s.rec);
        s.numType = type;
        s.onoffswitch = on;
        s.img = etc[on ? switchOnImg : switchOffImg];
        return s;
    }
};

TEST_F(GasAndSwitches, ATrapStoodOnGivesACloudEveryThreeSecondsUpToTheRoomsLimit) {
    xblok trap = makeBlokGenNoRecNoCntr();
    trap.name = "gascloudtrap";
    trap.rec = {900, 500, 32, 32};
    trap.cnt = makeCnt(trap.rec);
    trap.drec = makeDrec(trap.rec);
    objects().push_back(trap);
    knightOn({905, 505, 20, 20});
    passes(1);
    EXPECT_EQ(clouds(), 1);
    // The first cloud came on pass 1. These passes bring the total to 3 * fps, one short of the
    // next cloud, so the single pass after them pins the interval exactly.
    passes(3 * fps - 1);
    EXPECT_EQ(clouds(), 1);
    passes(1);
    EXPECT_EQ(clouds(), 2);
    // Minutes on the trap: the room keeps its limit, and the trap keeps working.
    passes(40 * 3 * fps);
    EXPECT_EQ(clouds(), gasCloudsPerRoom);
    EXPECT_EQ(objects()[0].name, "gascloudtrap");
    // The trap and a full set of clouds make the limit plus 1. The bound leaves room for one more
    // entry, so spent clouds cannot pile up in the list.
    EXPECT_LE(objects().size(), static_cast<std::size_t>(gasCloudsPerRoom) + 2);
}

TEST_F(GasAndSwitches, CloudsDriftAndStayOnTheFloor) {
    // This cloud starts 5 pixels from two walls, where a small drift would already carry it off
    // the floor.
    makegascloud({levRecInner.x + 5, levRecInner.y + 5});
    makegascloud(cnt);
    for (int k = 0; k < 3000; ++k) {
        passes(1);
        for (const xblok& c : objects()) ASSERT_TRUE(CheckCollisionPointRec(c.cnt, levRecInner)) << "frame " << k;
    }
    // A cloud that never moved would pass the loop above, so the second one must have left its
    // starting point.
    EXPECT_FALSE(objects()[1].cnt.x == cnt.x && objects()[1].cnt.y == cnt.y);
}

TEST_F(GasAndSwitches, ACloudPoisonsFromItsMiddleOrTakesAnApple) {
    const struct {
        const char* what;
        Rectangle body;  // relative to the cloud's top-left
        int apples;
        bool poisoned;
        int applesAfter;
    } cases[] = {
        {"edge of the cloud", {2, 2, 20, 20}, 0, false, 0},
        {"middle, no apple", {70, 70, 20, 20}, 0, true, 0},
        {"middle, one apple", {70, 70, 20, 20}, 1, false, 0},
        {"middle, two apples", {70, 70, 20, 20}, 2, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        objects().clear();
        pl.poison = false;
        // Poison and its timer are cleared along with the objects, or a case would start with what
        // the last one left behind.
        pl.poisonCollisT = 0;
        // Apples are recorded both here and in the inventory, and the two counts must agree at the
        // start for the checks after the pass to mean anything.
        mods.apple = c.apples > 0;
        mods.appleN = c.apples;
        // The apples are also held in the inventory, behind another item.
        inven.assign(1, xblok{});
        inven[0].name = "key";
        inven[0].numof = 1;
        if (c.apples > 0) {
            inven.push_back(xblok{});
            inven[1].name = "apple";
            inven[1].numof = c.apples;
        }
        makegascloud(cnt);
        xblok& cloud = objects()[0];
        // The cloud is held still so that the pass tests the exact offset given in the table. The
        // reference is not used after that pass, which may change the list it points into.
        cloud.velX = cloud.velY = 0;
        knightOn({cloud.rec.x + c.body.x, cloud.rec.y + c.body.y, c.body.width, c.body.height});
        passes(1);
        EXPECT_EQ(pl.poison, c.poisoned);
        EXPECT_EQ(mods.appleN, c.applesAfter);
        // With one apple the count falls to 0 and the flag goes with it. With two, 2 - 1 leaves 1
        // and the flag stays.
        EXPECT_EQ(mods.apple, c.applesAfter > 0);
        // An apple used up leaves the inventory with it; the other item stays.
        ASSERT_EQ(inven.size(), c.applesAfter > 0 ? 2u : 1u);
        EXPECT_EQ(inven[0].name, "key");
        if (c.applesAfter > 0) {
            EXPECT_EQ(inven[1].numof, c.applesAfter);
        }
        if (c.poisoned) {
            // The full three seconds are still there after the pass that poisoned him, so the
            // countdown starts with a later pass.
            EXPECT_EQ(pl.poisonT, 3 * fps);
        }
    }
}

TEST_F(GasAndSwitches, EachSwitchEffect) {
    struct Flags {
        // The order matches night, flipcam, shader2on and shader3on, which are loaded from here
        // before the pass and compared afterwards.
        bool night, flip, gray, edges;
    };
    const struct {
        const char* what;
        int type;
        Flags before, after;
        int coins, coinsAfter;
    } cases[] = {
        {"night falls", switchNight, {false, false, false, false}, {true, false, false, false}, 0, 0},
        {"night lifts", switchNight, {true, false, false, false}, {false, false, false, false}, 0, 0},
        {"the view turns", switchFlip, {false, false, false, false}, {false, true, false, false}, 0, 0},
        {"gray takes over from edges", switchGray, {false, false, false, true}, {false, false, true, false}, 0, 0},
        {"gray goes off", switchGray, {false, false, true, false}, {false, false, false, false}, 0, 0},
        {"edges take over from gray", switchEdges, {false, false, true, false}, {false, false, false, true}, 0, 0},
        {"a coin", switchCoins, {false, false, false, false}, {false, false, false, false}, 3, 2},
        {"no coins left", switchCoins, {false, false, false, false}, {false, false, false, false}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        night = c.before.night;
        flipcam = c.before.flip;
        shader2on = c.before.gray;
        shader3on = c.before.edges;
        // The camera is set up again after flipcam is forced, since the case that turns the view
        // ends with a rotation of 180 degrees.
        cams();
        objects() = {switchOf(c.type, true)};
        objects()[0].numCoins = c.coins;
        pl.coins = 0;
        knightOn({905, 505, 20, 20});
        passes(1);
        const xblok& s = objects()[0];
        EXPECT_EQ(night, c.after.night);
        EXPECT_EQ(flipcam, c.after.flip);
        EXPECT_EQ(cam2.rotation, c.after.flip ? 180.0f : 0.0f);
        EXPECT_EQ(shader2on, c.after.gray);
        EXPECT_EQ(shader3on, c.after.edges);
        EXPECT_FALSE(shader2on && shader3on);
        EXPECT_EQ(s.numCoins, c.coinsAfter);
        // Coins are moved and not made: what the switch loses the knight gains, so 3 falling to 2
        // gives him 1, and an empty switch gives him 0.
        EXPECT_EQ(pl.coins, c.coins - c.coinsAfter);
        // Every use clicks the switch over, whatever it does.
        EXPECT_FALSE(s.onoffswitch);
        EXPECT_EQ(s.img.x, etc[switchOffImg].x);
        EXPECT_EQ(s.timer, 2 * fps);
    }
}

TEST_F(GasAndSwitches, ASwitchAnswersAgainAfterTwoSecondsWithoutSteppingOff) {
    objects() = {switchOf(switchNight, false)};
    knightOn({905, 505, 20, 20});
    passes(1);
    EXPECT_TRUE(night);
    EXPECT_EQ(objects()[0].img.x, etc[switchOnImg].x);
    // The knight stays put throughout, so only the rest can hold the switch back. It was used on
    // pass 1 and answers next on pass 2 * fps + 1.
    passes(2 * fps - 1);
    EXPECT_TRUE(night);
    passes(1);
    EXPECT_FALSE(night);
    EXPECT_EQ(objects()[0].img.x, etc[switchOffImg].x);
}

TEST_F(GasAndSwitches, ARowOfSwitchArrowsHasTwentyOneArrowsFlyingFromItsWall) {
    const struct {
        int side, kind;
        bool alongX;
    } rows[] = {{1, 2, true}, {2, 5, false}, {3, 4, true}, {4, 3, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.side);
        const std::vector<ArrowLaunch> row = switchArrowRow(r.side);
        // The size is asserted before the loop, which compares each arrow with the one before it.
        ASSERT_EQ(row.size(), 21u);
        for (std::size_t k = 0; k < row.size(); ++k) {
            EXPECT_EQ(row[k].kind, r.kind);
            // A 32-pixel arrow centred here lies wholly on the floor.
            const Rectangle arrow{row[k].at.x - 16, row[k].at.y - 16, 32, 32};
            EXPECT_GE(arrow.x, levRecInner.x);
            EXPECT_GE(arrow.y, levRecInner.y);
            EXPECT_LE(arrow.x + 32, levRecInner.x + levRecInner.width);
            EXPECT_LE(arrow.y + 32, levRecInner.y + levRecInner.height);
            if (k == 0) continue;
            // The step equals the arrow's width, so the row has no holes: 21 arrows cover 21 * 32
            // = 672 pixels. The other coordinate stays that of the first arrow.
            EXPECT_FLOAT_EQ(r.alongX ? row[k].at.x - row[k - 1].at.x : row[k].at.y - row[k - 1].at.y, 32);
            EXPECT_FLOAT_EQ(r.alongX ? row[k].at.y : row[k].at.x, r.alongX ? row[0].at.y : row[0].at.x);
        }
    }
    // A switch launches one such row, all its arrows flying the same way.
    enProj.clear();
    makeSwitchArrows();
    ASSERT_EQ(enProj.size(), 21u);
    for (const xproj& p : enProj) {
        EXPECT_EQ(p.name, "switcharrow");
        EXPECT_EQ(p.velx, enProj[0].velx);
        EXPECT_EQ(p.vely, enProj[0].vely);
        // Arrows that all stood still would also share one velocity, so at least one part of it
        // must differ from zero.
        EXPECT_NE(getabs(p.velx) + getabs(p.vely), 0);
    }
    enProj.clear();
}

}  // namespace
