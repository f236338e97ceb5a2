// Traps and moving blocks: which levels have which traps, how each is placed, and what each
// does per frame (moving blocks reversing and jumping off the knight, turrets' shot timer,
// spears thrusting and retracting, blades never speeding up, traps hurting the knight).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "items/items.h"
#include "player/player.h"
#include "testsupport.h"

using namespace mw;

namespace {

// A knight far outside the room, where nothing touches it.
void knightOutside() {
    pl = xplayer{};
    pl.crec = {0, 0, 1, 1};
    pl.rec = pl.crec;
    pl.hp = 5;
    pl.hpmax = 5;
}

// A knight whose body is the given rectangle, ready to be hurt.
void knightAt(Rectangle body) {
    knightOutside();
    pl.crec = body;
    pl.rec = body;
    pl.cnt = {body.x + body.width / 2, body.y + body.height / 2};
    startdmgT = 0;
    invincible = false;
}

// One level of n empty rooms: no walls, doors or blocks; the tests add what they need.
void emptyLevel(int n) {
    mwtest::screenValues();
    makeimgs();
    level.assign(static_cast<std::size_t>(n), xroom{});
    roomNum = 0;
    frames = 0;
    mw::pause = false;
    exited = false;
    knightOutside();
}

xblok block(Rectangle rec) {
    xblok b = makeBlokGenNoRecNoCntr();
    b.rec = rec;
    b.crec = rec;
    b.cnt = makeCnt(rec);
    b.solid = true;
    return b;
}

// Runs the room-object pass for a number of frames, counting frames as the loop does.
void trapPasses(int n) {
    for (int k = 0; k < n; ++k) {
        frames++;
        drawUpEtc();
    }
}

std::map<std::string, int> countTraps(const xroom& room) {
    std::map<std::string, int> n;
    for (const xblok& b : room.etc) n[b.name]++;
    n["spikes"] = static_cast<int>(room.spikes.size());
    n["movBloks"] = static_cast<int>(room.movBloks.size());
    return n;
}

}  // namespace

TEST(Traps, WhichLevelsHaveWhichTraps) {
    mwtest::screenValues();
    makeimgs();
    // Level: spikes, spears, blades and turrets present somewhere over the seeds.
    const struct { int lev; bool spikes, spears, blades, turrets; } cases[] = {
        {1, false, false, false, false}, {2, true, false, false, false}, {3, true, true, false, false},
        {4, true, true, true, true},     {5, true, true, true, true},
    };
    for (const auto& c : cases) {
        std::map<std::string, int> total;
        int rooms = 0, roomsWithMovers = 0;
        for (int seed = 1; seed <= 12; ++seed) {
            seedRandom(static_cast<uint64_t>(seed * 100 + c.lev));
            levelnum = c.lev;
            makelevel();
            for (const xroom& room : level) {
                auto n = countTraps(room);
                rooms++;
                if (n["movBloks"] > 0) roomsWithMovers++;
                EXPECT_LE(n["movBloks"], 4);
                EXPECT_LE(n["spear"], 1);
                EXPECT_LE(n["blades"], 1);
                EXPECT_LE(n["turret"], 3);
                for (auto& [k, v] : n) total[k] += v;
            }
        }
        SCOPED_TRACE("level " + std::to_string(c.lev));
        EXPECT_EQ(total["spikes"] > 0, c.spikes);
        EXPECT_EQ(total["spear"] > 0, c.spears);
        EXPECT_EQ(total["blades"] > 0, c.blades);
        EXPECT_EQ(total["turret"] > 0, c.turrets);
        // Moving blocks on every level, in most rooms.
        EXPECT_GT(roomsWithMovers, rooms / 2);
        // A spear in nearly every room from level 3 on (a few run off their wall).
        if (c.spears) {
            EXPECT_GT(total["spear"], rooms * 3 / 4);
        }
    }
}

TEST(Traps, MovingBlocksShareOneLookAndStartMovingRightOrDown) {
    emptyLevel(60);
    seedRandom(7);
    makemovebloks();
    int blocks = 0, both = 0;
    Rectangle look{};
    for (const xroom& room : level) {
        EXPECT_LE(room.movBloks.size(), 4u);
        for (std::size_t i = 0; i < room.movBloks.size(); ++i) {
            const xblok& b = room.movBloks[i];
            if (blocks++ == 0) look = b.img;
            EXPECT_TRUE(b.img.x == look.x && b.img.y == look.y);
            EXPECT_EQ(b.rec.width, 32);
            EXPECT_FLOAT_EQ(b.cnt.x, b.rec.x + 16);
            EXPECT_FALSE(b.bump);
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(CheckCollisionRecs(b.rec, room.movBloks[j].rec));
            float main = b.movType == 1 ? b.velX : b.velY;
            float side = b.movType == 1 ? b.velY : b.velX;
            ASSERT_TRUE(b.movType == 1 || b.movType == 2);
            EXPECT_GE(main, 2);
            EXPECT_LT(main, 8);
            if (side != 0) {
                both++;
                EXPECT_GE(side, 2);
                EXPECT_LT(side, 8);
            }
        }
    }
    EXPECT_GT(blocks, 60);
    // About one block in twelve moves on both axes.
    EXPECT_GT(both, 0);
    EXPECT_LT(both, blocks / 4);
}

TEST(Traps, MovingBlockMovesOrTurnsRound) {
    const Rectangle in = levRecInner;
    const struct { const char* what; float x, y, velX, velY; int movType; float wantX, wantY, wantVelX, wantVelY; } cases[] = {
        {"free, right", 900, 500, 5, 0, 1, 905, 500, 5, 0},
        {"free, both axes", 900, 500, 3, 4, 2, 903, 504, 3, 4},
        {"at the right wall", in.x + in.width - 34, 500, 5, 0, 1, in.x + in.width - 34, 500, -5, 0},
        {"at the bottom wall, both axes", 900, in.y + in.height - 33, 2, 6, 2, 900, in.y + in.height - 33, -2, -6},
        {"at the left wall, going left", in.x + 1, 500, -4, 0, 1, in.x + 1, 500, 4, 0},
    };
    for (const auto& c : cases) {
        emptyLevel(1);
        xblok b = block({c.x, c.y, 32, 32});
        b.velX = c.velX;
        b.velY = c.velY;
        b.movType = c.movType;
        level[0].movBloks.push_back(b);
        movebloks();
        const xblok& after = level[0].movBloks[0];
        EXPECT_FLOAT_EQ(after.rec.x, c.wantX) << c.what;
        EXPECT_FLOAT_EQ(after.rec.y, c.wantY) << c.what;
        EXPECT_FLOAT_EQ(after.velX, c.wantVelX) << c.what;
        EXPECT_FLOAT_EQ(after.velY, c.wantVelY) << c.what;
    }
}

TEST(Traps, MovingBlocksTurnRoundOnEachOtherAndOnInnerBlocks) {
    emptyLevel(1);
    xblok a = block({800, 500, 32, 32});
    a.velX = 6;
    a.movType = 1;
    xblok wall = block({836, 480, 64, 64});
    level[0].movBloks.push_back(a);
    level[0].innerBloks.push_back(wall);
    movebloks();
    EXPECT_FLOAT_EQ(level[0].movBloks[0].velX, -6);
    EXPECT_FLOAT_EQ(level[0].movBloks[0].rec.x, 800);

    emptyLevel(1);
    xblok left = block({800, 500, 32, 32});
    left.velX = 6;
    left.movType = 1;
    xblok right = block({836, 500, 32, 32});
    right.velX = 2;
    right.movType = 1;
    level[0].movBloks = {left, right};
    movebloks();
    // The first would run into the second; the second is free to go on.
    EXPECT_FLOAT_EQ(level[0].movBloks[0].velX, -6);
    EXPECT_FLOAT_EQ(level[0].movBloks[1].rec.x, 838);
}

TEST(Traps, MovingBlockOnTheKnightJumpsUpAndLeft) {
    emptyLevel(1);
    xblok b = block({900, 500, 32, 32});
    b.velX = 4;
    b.movType = 1;
    level[0].movBloks.push_back(b);
    knightAt({910, 510, 24, 36});
    movebloks();
    const xblok& after = level[0].movBloks[0];
    EXPECT_FLOAT_EQ(after.cnt.x, 916 - 64);
    EXPECT_FLOAT_EQ(after.cnt.y, 516 - 64);
    EXPECT_FLOAT_EQ(after.rec.x, 900 - 64);
    EXPECT_FLOAT_EQ(after.rec.y, 500 - 64);
    EXPECT_FALSE(CheckCollisionRecs(after.rec, pl.crec));
    // It could not move into the knight, so it also turned round.
    EXPECT_FLOAT_EQ(after.velX, -4);
}

TEST(Traps, SpikeTrailsStayOnTheFloor) {
    emptyLevel(200);
    seedRandom(11);
    makespikes();
    const Rectangle in = levRecInner;
    int trails = 0, shortTrails = 0;
    for (const xroom& room : level) {
        if (room.spikes.empty()) continue;
        trails++;
        EXPECT_LE(room.spikes.size(), 29u);
        if (room.spikes.size() < 10) shortTrails++;
        const xblok& first = room.spikes.front();
        for (const xblok& s : room.spikes) {
            EXPECT_EQ(s.name, "spikes");
            EXPECT_EQ(s.rec.width, 32);
            EXPECT_FLOAT_EQ(s.fade, 1);
            // The first frame: the whole picture and no more.
            EXPECT_TRUE(s.img.x == spikes.recTL.x && s.img.y == spikes.recTL.y);
            EXPECT_TRUE(s.img.width == spikes.recTL.width && s.img.height == spikes.recTL.height);
            // Strictly inside: a tile touching the right or bottom edge is left out.
            EXPECT_GE(s.rec.x, in.x);
            EXPECT_GE(s.rec.y, in.y);
            EXPECT_LT(s.rec.x + 32, in.x + in.width);
            EXPECT_LT(s.rec.y + 32, in.y + in.height);
            // A random walk in whole tile steps.
            float stepsX = (s.rec.x - first.rec.x) / 32, stepsY = (s.rec.y - first.rec.y) / 32;
            EXPECT_NEAR(stepsX, std::round(stepsX), 1e-3);
            EXPECT_NEAR(stepsY, std::round(stepsY), 1e-3);
        }
    }
    EXPECT_GT(trails, 70);
    EXPECT_LT(trails, 130);
    // A trail that wanders into the walls comes out short.
    EXPECT_GT(shortTrails, 0);
}

TEST(Traps, TurretsAvoidDoorGapsAndInnerBlocks) {
    mwtest::screenValues();
    makeimgs();
    int turrets = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        seedRandom(static_cast<uint64_t>(seed));
        levelnum = 4;
        makelevel();
        for (const xroom& room : level) {
            int inRoom = 0;
            for (const xblok& t : room.etc) {
                if (t.name != "turret") continue;
                inRoom++;
                turrets++;
                EXPECT_TRUE(t.solid);
                EXPECT_EQ(t.rec.width, 32);
                EXPECT_TRUE(t.crec.x == t.rec.x && t.crec.y == t.rec.y && t.crec.width == 32);
                EXPECT_TRUE(t.img.x == etc[18].x && t.img.y == etc[18].y);
                EXPECT_TRUE(t.timer == 60 || t.timer == 120) << t.timer;
                EXPECT_GE(t.ro, 0);
                EXPECT_LT(t.ro, 360);
                for (const Rectangle& gap : room.doorExitRecs) EXPECT_FALSE(CheckCollisionRecs(t.rec, gap));
                for (const xblok& ib : room.innerBloks) EXPECT_FALSE(CheckCollisionRecs(t.rec, ib.rec));
            }
            EXPECT_TRUE(inRoom == 0 || (inRoom >= 1 && inRoom <= 3));
        }
    }
    EXPECT_GT(turrets, 10);
}

TEST(Traps, TurretTurnsAndShootsOnItsTimer) {
    mwtest::openWindow();
    emptyLevel(2);
    seedRandom(3);
    xblok t = block({800, 400, 32, 32});
    t.name = "turret";
    t.drec = makeDrec(t.rec);
    t.timer = 60;
    t.ro = 10;
    level[0].etc.push_back(t);
    level[1].etc.push_back(t);
    trapPasses(59);
    EXPECT_EQ(level[0].etc[0].timer, 1);
    EXPECT_FLOAT_EQ(level[0].etc[0].ro, 69);
    // The 60th frame runs the timer out: it shoots and draws a new wait of 1 or 2 seconds.
    trapPasses(1);
    int32_t next = level[0].etc[0].timer;
    EXPECT_TRUE(next == 60 || next == 120) << next;
    trapPasses(next - 1);
    EXPECT_EQ(level[0].etc[0].timer, 1);
    // A turret in another room waits.
    EXPECT_EQ(level[1].etc[0].timer, 60);
    EXPECT_FLOAT_EQ(level[1].etc[0].ro, 10);
}

TEST(Traps, SpearsLieAgainstTheirWallInAnEmptyRoom) {
    emptyLevel(400);
    seedRandom(5);
    makespears();
    const Rectangle in = levRecInner;
    int spears = 0;
    std::map<int, int> byWall;
    for (const xroom& room : level) {
        ASSERT_LE(room.etc.size(), 1u);
        if (room.etc.empty()) continue;
        const xblok& s = room.etc[0];
        spears++;
        EXPECT_EQ(s.name, "spear");
        EXPECT_FLOAT_EQ(s.rec.width, 2 * spear.recTL.width);
        EXPECT_FLOAT_EQ(s.rec.height, 2 * spear.recTL.height);
        EXPECT_TRUE(s.img.x == spear.xl);
        EXPECT_FLOAT_EQ(s.drec.x, s.rec.x + s.rec.width / 2);
        EXPECT_FLOAT_EQ(s.ori.y, s.rec.height / 2);
        // Its top-left corner lies within the floor.
        EXPECT_GT(s.rec.x, in.x);
        EXPECT_LT(s.rec.x, in.x + in.width);
        EXPECT_GE(s.rec.y, in.y);
        EXPECT_LT(s.rec.y, in.y + in.height);
        int ro = static_cast<int>(s.ro);
        byWall[ro]++;
        switch (ro) {
            case 180:  // top wall: pointing down, touching where it lies
                EXPECT_FLOAT_EQ(s.rec.y, in.y);
                EXPECT_TRUE(s.crec.x == s.rec.x && s.crec.y == s.rec.y && s.crec.height == s.rec.height);
                break;
            case 0:  // bottom wall
                EXPECT_FLOAT_EQ(s.rec.y + s.rec.height, in.y + in.height);
                EXPECT_TRUE(s.crec.x == s.rec.x && s.crec.y == s.rec.y && s.crec.height == s.rec.height);
                break;
            case 270:  // right wall: the touch area lies across the floor in front of it
                EXPECT_FLOAT_EQ(s.crec.x + s.crec.width, in.x + in.width);
                EXPECT_FLOAT_EQ(s.crec.width, s.rec.height);
                EXPECT_FLOAT_EQ(s.crec.height, s.rec.width);
                EXPECT_FLOAT_EQ(s.crec.y + s.crec.height / 2, s.rec.y + s.rec.height / 2);
                break;
            case 90:  // left wall
                EXPECT_FLOAT_EQ(s.crec.x, in.x);
                EXPECT_FLOAT_EQ(s.crec.width, s.rec.height);
                EXPECT_FLOAT_EQ(s.crec.y + s.crec.height / 2, s.rec.y + s.rec.height / 2);
                break;
            default: ADD_FAILURE() << "rotation " << s.ro;
        }
    }
    EXPECT_EQ(byWall.size(), 4u);
    // Side spears start above the floor and are dropped when the first push is too short.
    EXPECT_GT(spears, 360);
}

TEST(Traps, SpearThatRunsOffItsWallIsDropped) {
    emptyLevel(40);
    seedRandom(9);
    // Blocks along every wall: no place along any wall is free.
    const Rectangle in = levRecInner;
    for (xroom& room : level) {
        room.innerBloks.push_back(block({in.x, in.y, in.width, 140}));
        room.innerBloks.push_back(block({in.x, in.y + in.height - 140, in.width, 140}));
        room.innerBloks.push_back(block({in.x, in.y, 140, in.height}));
        room.innerBloks.push_back(block({in.x + in.width - 140, in.y, 140, in.height}));
    }
    makespears();
    for (const xroom& room : level) EXPECT_TRUE(room.etc.empty());
}

TEST(Traps, SpearThrustsWhileTheKnightStandsInFrontAndRetracts) {
    mwtest::openWindow();
    emptyLevel(1);
    xblok s = makeBlokGenNoRecNoCntr();
    s.name = "spear";
    s.rec = {800, levRecInner.y + levRecInner.height - 128, 32, 128};
    s.crec = s.rec;
    s.drec = makeDrec(s.rec);
    s.img = spear.recTL;
    level[0].etc.push_back(s);
    knightAt({805, s.rec.y + 20, 24, 36});
    const float W = spear.W;

    trapPasses(1);  // frame 1: hurt at once
    EXPECT_EQ(pl.hp, 4);
    EXPECT_EQ(pl.hppause, 120);
    trapPasses(3);  // frame 4: the first thrust step
    EXPECT_FLOAT_EQ(level[0].etc[0].img.x, spear.xl + W);
    trapPasses(4 * static_cast<int>(spear.frames) - 4);  // one step every fourth frame, to the last
    EXPECT_FLOAT_EQ(level[0].etc[0].img.x, spear.xl + W * spear.frames);
    trapPasses(4);  // past the last frame it starts again
    EXPECT_FLOAT_EQ(level[0].etc[0].img.x, spear.xl);
    trapPasses(8);
    EXPECT_FLOAT_EQ(level[0].etc[0].img.x, spear.xl + 2 * W);

    // Stepping away: one frame back every fourth frame, never below the first.
    knightOutside();
    trapPasses(4);
    EXPECT_FLOAT_EQ(level[0].etc[0].img.x, spear.xl + W);
    trapPasses(40);
    EXPECT_FLOAT_EQ(level[0].etc[0].img.x, spear.xl);
}

TEST(Traps, StandingInFrontOfASpearHurtsWheneverInvulnerabilityAllows) {
    mwtest::openWindow();
    emptyLevel(1);
    xblok s = makeBlokGenNoRecNoCntr();
    s.name = "spear";
    s.rec = {800, 500, 32, 128};
    s.crec = s.rec;
    s.drec = makeDrec(s.rec);
    s.img = spear.recTL;
    level[0].etc.push_back(s);
    knightAt({805, 520, 24, 36});
    pl.hp = 100;
    pl.hpmax = 100;
    // The knight's own update counts the invulnerability down; here it is done by hand.
    int hits = 0;
    for (int k = 0; k < 600; ++k) {
        int before = pl.hp;
        trapPasses(1);
        if (pl.hp < before) hits++;
        if (pl.hppause > 0) pl.hppause--;
    }
    EXPECT_EQ(hits, 5);  // one every 2 seconds
}

TEST(Traps, BladesArePlacedInHalfTheRooms) {
    emptyLevel(200);
    seedRandom(13);
    makeblades();
    int blades = 0;
    for (const xroom& room : level) {
        ASSERT_LE(room.etc.size(), 1u);
        if (room.etc.empty()) continue;
        const xblok& b = room.etc[0];
        blades++;
        EXPECT_EQ(b.name, "blades");
        EXPECT_GE(b.rec.width, 32);
        EXPECT_LT(b.rec.width, 64);
        EXPECT_FLOAT_EQ(b.vel, 4);
        EXPECT_LE(std::fabs(b.velX), 4);
        EXPECT_LE(std::fabs(b.velY), 4);
        EXPECT_FALSE(b.solid);
    }
    EXPECT_GT(blades, 70);
    EXPECT_LT(blades, 130);
}

TEST(Traps, BladeBouncesAroundAndNeverSpeedsUp) {
    mwtest::openWindow();
    emptyLevel(1);
    seedRandom(17);
    // A small pen of inner blocks to bounce in.
    level[0].innerBloks = {block({700, 300, 300, 20}), block({700, 500, 300, 20}), block({700, 300, 20, 220}),
                           block({980, 300, 20, 220})};
    xblok b = makeBlokGenNoRecNoCntr();
    b.name = "blades";
    b.rec = {800, 380, 40, 40};
    b.cnt = makeCnt(b.rec);
    b.img = blades.recTL;
    b.vel = 4;
    b.velX = 3.5f;
    b.velY = -2.5f;
    level[0].etc.push_back(b);
    float speedX = 3.5f, speedY = 2.5f;
    int moves = 0, bounces = 0;
    for (int k = 0; k < 400; ++k) {
        Rectangle before = level[0].etc[0].rec;
        trapPasses(1);
        const xblok& now = level[0].etc[0];
        if (now.rec.x != before.x || now.rec.y != before.y) {
            moves++;
            EXPECT_FLOAT_EQ(now.cnt.x, now.rec.x + 20);
        } else {
            bounces++;
        }
        EXPECT_LE(std::fabs(now.velX), speedX);
        EXPECT_LE(std::fabs(now.velY), speedY);
        speedX = std::fabs(now.velX);
        speedY = std::fabs(now.velY);
        // It stays inside the pen.
        EXPECT_GE(now.rec.x, 720);
        EXPECT_LE(now.rec.x + now.rec.width, 980);
    }
    EXPECT_GT(moves, 0);
    EXPECT_GT(bounces, 0);
}

TEST(Traps, BladeSmashesABarrelInItsWayAndCutsTheKnight) {
    mwtest::openWindow();
    emptyLevel(1);
    xblok barrel = block({842, 400, 32, 32});
    barrel.name = "oilbarrel";
    xblok b = makeBlokGenNoRecNoCntr();
    b.name = "blades";
    b.rec = {800, 400, 40, 40};
    b.img = blades.recTL;
    b.velX = 4;
    b.velY = 0;
    level[0].etc = {b, barrel};
    knightAt({810, 410, 24, 36});
    frames = 0;
    trapPasses(1);
    // The barrel is smashed: switched off, and swept out at the end of the same pass.
    for (const xblok& o : level[0].etc) EXPECT_FALSE(o.name == "oilbarrel" && o.onoff);
    EXPECT_FLOAT_EQ(level[0].etc[0].rec.x, 800);   // and the blade did not move this frame
    EXPECT_EQ(pl.hp, 4);                           // the knight under it is cut
}
