// The final level and its bosses: the room as built, the boss's free start, fresh bosses for
// every final level, the sword and the power-ups hurting it in their order, one hit a second,
// walls turning it, and the one defeat that opens the win screen and records the time once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "persist/persist.h"
#include "player/player.h"
#include "screens/screens.h"
#include "testsupport.h"

using namespace mw;
namespace fs = std::filesystem;

namespace {

class FinalLevel : public ::testing::Test {
protected:
    fs::path home, scratch;

    void SetUp() override {
        mwtest::openWindow();
        makeimgs();
        seedRandom(6);
        levelnum = 6;
        roomNum = 0;
        frames = 0;
        level.clear();
        mods = xmod{};
        pl = xplayer{};
        pl.crec = pl.rec = pl.atkrec = {0, 0, 1, 1};  // far from everything
        pl.atkDMG = 1;
        endgame = mw::pause = false;
        endgameT = endPauseT = 0;
        mins = 3;
        secs = 25;
        times = {100, 300, 600};
        hpBarsOn = true;
        // A win writes the best times beside the game: here, into a scratch folder.
        home = fs::current_path();
        scratch = mwtest::scratchFolder("mw-final");
        fs::create_directory(scratch / "etc");
        fs::current_path(scratch);
    }
    void TearDown() override {
        fs::current_path(home);
        fs::remove_all(scratch);
        level.clear();
        levMap.clear();
        bosses.clear();
        makebosses();
        bossnum = 0;
        levelnum = 1;
        endgame = mw::pause = false;
        endgameT = endPauseT = 0;
        times.clear();
        besttime = false;
        mins = secs = 0;
        mods = xmod{};
        enProj.clear();
    }

    // One bare room and boss 0 standing still in its start square.
    static xboss& stillBoss() {
        level.assign(1, xroom{});
        makebosses();
        bossnum = 0;
        xboss& b = bosses[0];
        b.velX = b.velY = 0;
        b.timer = 10 * fps;  // no volley during the test
        return b;
    }
    static void frame() {
        frames++;
        drawUpBoss();
    }
    static xblok mark(const char* name, Rectangle rec) {
        xblok m = makeBlokGenNoRecNoCntr();
        m.name = name;
        m.rec = m.crec = rec;
        return m;
    }
};

TEST_F(FinalLevel, IsOneClosedRoomWithItsFurnishingsAndAFreshBoss) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        seedRandom(seed);
        makeendlevel();
        ASSERT_EQ(level.size(), 1u);
        const xroom& room = level[0];
        EXPECT_TRUE(room.doorSides.empty());
        EXPECT_TRUE(room.doorExitRecs.empty());
        EXPECT_EQ(room.walls.size(), 176u);  // 45 + 45 + 43 + 43: no gap anywhere
        EXPECT_TRUE(room.enemies.empty());
        EXPECT_EQ(levMap.size(), 1u);
        int skulls = 0, barrels = 0, switches = 0;
        for (const xblok& b : room.etc) {
            EXPECT_NE(b.name, "exit");
            EXPECT_NE(b.name, "shop");
            skulls += b.name == "skull";
            barrels += b.name == "oilbarrel";
            switches += b.name == "switch";
        }
        EXPECT_GE(skulls, 1);
        EXPECT_LE(skulls, 4);
        EXPECT_GE(barrels, 2);
        EXPECT_LE(barrels, 6);
        EXPECT_LE(switches, 2);
        for (const xblok& b : room.innerBloks) EXPECT_FALSE(CheckCollisionRecs(b.rec, bossStartRec()));
        ASSERT_EQ(bosses.size(), 3u);
        ASSERT_GE(bossnum, 0);
        ASSERT_LT(bossnum, 3);
        const xboss& boss = bosses[static_cast<std::size_t>(bossnum)];
        EXPECT_EQ(boss.hp, 20);
        EXPECT_EQ(boss.timer, 4 * fps);
        // The boss's own centre, at the top middle, not the knight's start in the middle.
        EXPECT_FLOAT_EQ(boss.cnt.x, cnt.x);
        EXPECT_FLOAT_EQ(boss.cnt.y, levRecInner.y + bsU2 + bsU8 / 2);
    }
}

TEST_F(FinalLevel, EveryBlockOverTheBossStartGoes) {
    // Two overlapping blocks both cover the start square; a third lies elsewhere.
    level.assign(1, xroom{});
    const Rectangle start = bossStartRec();
    xblok a = mark("", {start.x - 20, start.y + 10, 80, 80});
    xblok b = mark("", {start.x + 30, start.y + 30, 80, 80});
    xblok far = mark("", {levRecInner.x + 40, levRecInner.y + 500, 64, 64});
    level[0].innerBloks = {a, b, far};
    clearBossStart();
    ASSERT_EQ(level[0].innerBloks.size(), 1u);
    EXPECT_FLOAT_EQ(level[0].innerBloks[0].rec.y, far.rec.y);
}

TEST_F(FinalLevel, ALaterRunMeetsAFreshBossAndNoBossIsNoCrash) {
    makeendlevel();
    for (xboss& b : bosses) {
        b.hp = 0;
        b.off = true;
        b.timer = 3;
    }
    makeendlevel();
    ASSERT_EQ(bosses.size(), 3u);
    for (const xboss& b : bosses) {
        EXPECT_EQ(b.hp, 20);
        EXPECT_FALSE(b.off);
        EXPECT_EQ(b.timer, 4 * fps);
    }
    bosses.clear();
    drawUpBoss();
    moveboss();
    defeatboss();
    EXPECT_FALSE(endgame);
}

// Each boss's volley comes from its own centre, first 4 seconds into the level, then every 1 to 3.
TEST_F(FinalLevel, EachBossFiresItsVolleyOnItsTimer) {
    const struct {
        int atkType;
        const char* shot;
        std::size_t count;
    } volleys[] = {{1, "boss1", 4}, {2, "boss2", 8}, {3, "boss3", 1}};
    for (const auto& v : volleys) {
        SCOPED_TRACE(v.shot);
        level.assign(1, xroom{});
        makebosses();
        bossnum = 0;
        xboss& b = bosses[0];
        b.atkType = v.atkType;
        b.velX = b.velY = 0;
        enProj.clear();
        for (int k = 0; k < bossFirstShotT - 1; ++k) frame();
        EXPECT_TRUE(enProj.empty());
        frame();
        ASSERT_EQ(enProj.size(), v.count);
        for (const xproj& p : enProj) {
            EXPECT_EQ(p.name, v.shot);
            EXPECT_FLOAT_EQ(p.cnt.x, b.cnt.x);
            EXPECT_FLOAT_EQ(p.cnt.y, b.cnt.y);
        }
        EXPECT_GE(b.timer, fps);
        EXPECT_LE(b.timer, 3 * fps);
    }
    enProj.clear();
}

TEST_F(FinalLevel, TheSwordHurtsOnceASecondAndKillsIntoTheWinScreen) {
    xboss& b = stillBoss();
    pl.atk = true;
    pl.atkrec = b.crec;
    pl.atkDMG = 3;
    frame();
    EXPECT_EQ(b.hp, 17);
    EXPECT_EQ(b.hppause, fps);
    for (int k = 0; k < fps - 1; ++k) frame();
    EXPECT_EQ(b.hp, 17) << "no second hit while it flashes";
    frame();
    EXPECT_EQ(b.hp, 14);

    // An earlier win ran its screen to the end: this one still gets the full time.
    b.hp = 2;
    b.hppause = 0;
    endgameT = 0;
    frame();
    EXPECT_TRUE(b.off);
    EXPECT_TRUE(endgame);
    EXPECT_TRUE(mw::pause);
    EXPECT_EQ(endgameT, winScreenT);
    EXPECT_EQ(endPauseT, 0);
    EXPECT_FLOAT_EQ(endpicrec.y, levRec.y + levRec.height);
    EXPECT_EQ(minsEND, 3);
    EXPECT_EQ(secsEND, 25);
    EXPECT_EQ(times, (std::vector<int>{100, 205, 300}));
    std::ifstream file("etc/sc.000");
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "100,205,300");

    // More hits in the same frame record nothing more.
    secs = 5;
    defeatboss();
    EXPECT_EQ(times, (std::vector<int>{100, 205, 300}));
    EXPECT_EQ(secsEND, 25);
}

// The power-ups hurt in a fixed order and only the first lands; only a fire-trail kill locks the
// keys of the win screen.
TEST_F(FinalLevel, PowerUpsHurtInTheirOrder) {
    struct Case {
        const char* what;
        bool socks, orbital, airstrike, firetrail;
        int32_t lock;
    };
    const Case cases[] = {
        {"socks before all", true, true, true, true, 0},
        {"orbital before bombs and fire", false, true, true, true, 0},
        {"bombs before fire", false, false, true, true, 0},
        {"fire alone", false, false, false, true, fireTrailWinLockT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        endgame = false;
        endPauseT = 0;
        xboss& b = stillBoss();
        b.hp = 1;
        mods.socks = c.socks;
        mods.orbital = c.orbital;
        mods.orbitalN = 1;
        pl.orbrec1 = b.crec;
        mods.airstrike = c.airstrike;
        mods.firetrail = c.firetrail;
        level[0].etc = {mark("footprints", b.crec), mark("airbomb", b.crec), mark("flamefiretrail", b.crec)};
        moveboss();
        EXPECT_EQ(b.hp, 0) << "one hit only";
        EXPECT_TRUE(endgame);
        EXPECT_EQ(endPauseT, c.lock);
    }
}

TEST_F(FinalLevel, TwentyPowerUpHitsTakeTwentySeconds) {
    xboss& b = stillBoss();
    mods.firetrail = true;
    level[0].etc = {mark("flamefiretrail", b.crec)};
    int seconds = 0;
    while (!b.off && seconds < 30) {
        for (int k = 0; k < fps; ++k) frame();
        seconds++;
    }
    EXPECT_TRUE(b.off);
    EXPECT_EQ(seconds, 20);
    EXPECT_EQ(endPauseT, fireTrailWinLockT);
}

TEST_F(FinalLevel, ABlockedBossTurnsAndFacesItsLargerSpeed) {
    xboss& b = stillBoss();
    // Straight into an inner block just right of it.
    level[0].innerBloks = {mark("", {b.crec.x + b.crec.width + 1, b.crec.y, 64, 64})};
    b.velX = 4;
    b.velY = 0;
    const Rectangle before = b.rec;
    int turns = 0;
    for (int k = 0; k < 50; ++k) {
        const float vx = b.velX, vy = b.velY;
        moveboss();
        if (b.velX != vx || b.velY != vy) turns++;
        const bool sideways = getabs(b.velX) > getabs(b.velY);
        const int facing = sideways ? (b.velX > 0 ? 2 : 4) : (b.velY > 0 ? 3 : 1);
        EXPECT_EQ(b.direc, facing);
        for (const xblok& block : level[0].innerBloks) EXPECT_FALSE(CheckCollisionRecs(b.crec, block.crec));
        EXPECT_GE(b.crec.x, levRecInner.x);
        EXPECT_GE(b.crec.y, levRecInner.y);
    }
    EXPECT_GE(turns, 1);
    EXPECT_FALSE(b.rec.x == before.x && b.rec.y == before.y);
}

// The boss shows the row of its facing (down, left, right, up from the strip's top), on each
// of the three bosses.
TEST_F(FinalLevel, TheBossShowsTheRowOfItsFacing) {
    const struct {
        const char* facing;
        float velX, velY;
        int row;
    } cases[] = {{"down", 0, 1, 0}, {"left", -1, 0, 1}, {"right", 1, 0, 2}, {"up", 0, -1, 3}};
    for (int boss = 0; boss < 3; ++boss)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("boss ") + std::to_string(boss + 1) + " heading " + c.facing);
            stillBoss();
            bossnum = boss;
            xboss& b = bosses[static_cast<std::size_t>(boss)];
            b.timer = 10 * fps;
            b.velX = c.velX;
            b.velY = c.velY;
            frame();  // the step turns it
            frame();  // and the next picture shows the turn
            EXPECT_EQ(b.img.y, b.yt + static_cast<float>(c.row) * b.img.height);
        }
}

// The boss is hurt over its hit area, the middle half of its square's width from a fifth of
// its height down, wherever it has walked: a blow one pixel inside the area's top lands, one
// just above it does not, and the same holds for the sides.
TEST_F(FinalLevel, TheBossIsHurtOnlyOverItsHitArea) {
    for (bool walked : {false, true}) {
        const struct {
            const char* where;
            float x, y;  // shares of the square, for a 1 by 1 blow
            float dx, dy;
            bool lands;
        } cases[] = {
            {"just inside the top", 0.5f, 0.2f, 0, 1, true},
            {"just above the top", 0.5f, 0.2f, 0, -2, false},
            {"just inside the left side", 0.25f, 0.5f, 1, 0, true},
            {"just left of it", 0.25f, 0.5f, -2, 0, false},
            {"just inside the right side", 0.75f, 0.5f, -2, 0, true},
            {"just right of it", 0.75f, 0.5f, 1, 0, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.where) + (walked ? " after a walk" : " at the start"));
            xboss& b = stillBoss();
            if (walked) {
                b.velX = 5;
                b.velY = 7;
                const float x0 = b.rec.x;
                moveboss();
                ASSERT_EQ(b.rec.x, x0 + 5) << "the boss walked";
                b.velX = b.velY = 0;
            }
            const Rectangle r = b.rec;
            pl.atk = true;
            pl.atkrec = {r.x + c.x * r.width + c.dx, r.y + c.y * r.height + c.dy, 1, 1};
            frame();
            EXPECT_EQ(b.hp < bossHP, c.lands);
        }
    }
}

}  // namespace
