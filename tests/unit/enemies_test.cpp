// Enemies: where they start, how they move and turn, what hurts them and the knight, and kills.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "fightroom.h"

using namespace mw;

namespace {

// One empty room (enemies only know the floor's edges and inner blocks), the knight far from
// the middle of the floor where the enemies of these tests stand.
class Enemies : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::fightRoom(7);
        knightAt(Vector2{levRecInner.x + 60, levRecInner.y + 60});
    }
    void TearDown() override { mwtest::clearFight(); }

    static void knightAt(Vector2 c) {
        pl.cnt = c;
        upPlayerRec();
    }
    // An enemy of a kind standing with its top-left at (x, y), moving by (vx, vy).
    static xenemy enemy(const std::string& name, float x, float y, float vx = 0, float vy = 0) {
        xenemy e;
        if (name == "spikehog") e = enSpikes;
        else if (name == "ghost") e = enGhost;
        else if (name == "slime") e = enSlime;
        else if (name == "rock") e = enRock;
        else if (name == "mushroom") e = enMushroom;
        else {
            e.name = name;
            e.vel = name == "bat" ? bsU / 3 : bsU * 0.25f;
            e.hp = e.hpmax = name == "bat" ? 2 : 3;
            e.fly = name == "bat";
            e.rec = Rectangle{0, 0, bsU2, bsU2};
            e.img = name == "bat" ? bats[0] : rabbit1.recTL;
            e.xImg = e.img.x;
            e.fade = 1;
            e.col = WHITE;
        }
        e.rec.x = x;
        e.rec.y = y;
        e.crec = enemyBody(e.name, e.rec);
        e.arec = ghostAlertArea(e.crec);
        e.cnt = Vector2{x + e.rec.width / 2, y + e.rec.height / 2};
        e.velX = vx;
        e.velY = vy;
        return e;
    }
    static std::vector<xenemy>& enemies() { return level[0].enemies; }
    static Vector2 mid() { return Vector2{levRecInner.x + levRecInner.width / 2, levRecInner.y + levRecInner.height / 2}; }
    static void frame() {
        frames++;
        drawUpEnemies();
    }
};

const char* const kinds[] = {"mushroom", "ghost", "slime", "rock", "spikehog", "bat", "rabbit1"};

// Average enemies per room of each kind, over many seeded rooms of every level, with and
// without hardcore: earlier kinds and pairs follow their coin flips.
TEST_F(Enemies, SpawnSharesFollowLevelAndHardcore) {
    struct Share {
        int level;
        bool hardcore;
        double mushroom, ghost, slime, rock, spikehog, bat, rabbit;
        int maxPerRoom;
    };
    const Share table[] = {
        {1, false, 0, 0, 0, 0.5, 0.5, 0.75, 0.75, 5},
        {2, false, 0, 0, 0.5, 0.5, 0.5, 0.75, 0.75, 6},
        {3, true, 0, 0, 1.5, 1, 1, 0.75, 0.75, 9},
        {4, false, 0, 0.5, 0.5, 0.5, 0.5, 0.75, 0.75, 7},
        {5, false, 0.5, 0.5, 0.5, 0.5, 0.5, 0.75, 0.75, 8},
        {5, true, 1.5, 1.5, 1.5, 1, 1, 0.75, 0.75, 15},
    };
    constexpr int rooms = 2000;
    for (const Share& s : table) {
        levelnum = s.level;
        hardcore = s.hardcore;
        seedRandom(100 + static_cast<uint64_t>(s.level));
        level.assign(rooms, xroom{});
        makeenemies();
        std::map<std::string, int> count;
        std::size_t most = 0;
        for (const xroom& r : level) {
            for (const xenemy& e : r.enemies) count[e.name]++;
            most = std::max(most, r.enemies.size());
        }
        const double expected[] = {s.mushroom, s.ghost, s.slime, s.rock, s.spikehog, s.bat, s.rabbit};
        for (int k = 0; k < 7; ++k) {
            EXPECT_NEAR(count[kinds[k]] / double(rooms), expected[k], 0.06)
                << kinds[k] << " on level " << s.level << (s.hardcore ? " hardcore" : "");
        }
        EXPECT_LE(most, static_cast<std::size_t>(s.maxPerRoom)) << "level " << s.level;
        // Level 5 without hardcore fills a room to its true maximum of eight now and then.
        if (s.level == 5 && !s.hardcore) {
            EXPECT_EQ(most, 8u);
        }
    }
}

// Every placed enemy: its body and start velocity by kind, clear of the knight's start square
// in room 0, rabbits off the floor's top and left edge.
TEST_F(Enemies, PlacedEnemiesStartAsTheirKind) {
    levelnum = 5;
    hardcore = true;
    level.assign(300, xroom{});
    makeenemies();
    for (std::size_t r = 0; r < level.size(); ++r) {
        for (const xenemy& e : level[r].enemies) {
            SCOPED_TRACE(e.name + " in room " + std::to_string(r));
            EXPECT_EQ(e.hp, e.hpmax);
            EXPECT_EQ(e.crec.x, enemyBody(e.name, e.rec).x);
            EXPECT_EQ(e.crec.height, enemyBody(e.name, e.rec).height);
            if (r == 0) {
                EXPECT_FALSE(CheckCollisionRecs(e.rec, startSquare()));
            }
            if (e.name == "spikehog") {
                EXPECT_TRUE((e.velX == 0) != (e.velY == 0)) << "one axis only";
                EXPECT_EQ(std::fabs(e.velX + e.velY), e.vel);
            } else {
                EXPECT_GE(e.velX, -e.vel);
                EXPECT_LT(e.velX, e.vel);
                EXPECT_GE(e.velY, -e.vel);
                EXPECT_LT(e.velY, e.vel);
            }
            if (e.name == "rock") {
                EXPECT_GE(e.spawnN, 2);
                EXPECT_LE(e.spawnN, 10);
            }
            if (e.name == "slime") {
                EXPECT_TRUE(e.T1 >= 30 && e.T1 < 120) << e.T1;
            }
            if (e.name == "mushroom" || e.name == "rock") {
                EXPECT_TRUE(e.T1 >= 120 && e.T1 < 300) << e.T1;
            }
            if (e.name == "ghost") {
                EXPECT_TRUE(e.fly);
                EXPECT_EQ(e.arec.y, e.crec.y - 2 * e.crec.width);
                EXPECT_EQ(e.arec.height, 5 * e.crec.height);
            }
            if (e.name == "rabbit1") {
                EXPECT_TRUE(e.rec.x > levRecInner.x && e.rec.y > levRecInner.y);
            }
        }
    }
}

TEST_F(Enemies, RoomWithoutFreeFloorGetsNoEnemies) {
    xblok cover;
    cover.rec = levRecInner;
    level[0].movBloks.push_back(cover);
    levelnum = 5;
    hardcore = true;
    makeenemies();
    EXPECT_TRUE(enemies().empty());
}

TEST_F(Enemies, MoveFollowHeadsAlongTheLongerAxis) {
    const struct {
        const char* what;
        Vector2 from, to;
        float vx, vy;
    } cases[] = {
        {"wider than tall, to the right and down", {0, 0}, {40, 10}, 4, 1},
        {"taller than wide, up and left", {40, 80}, {30, 40}, -1, -4},
        {"a tie goes vertical at full speed", {10, 10}, {0, 0}, -4, -4},
        {"straight below", {5, 5}, {5, 50}, 0, 4},
        {"the two points meet: straight down, no NaN", {7, 7}, {7, 7}, 0, 4},
    };
    for (const auto& c : cases) {
        const Vector2 v = moveFollow(c.from, c.to, 4);
        EXPECT_FLOAT_EQ(v.x, c.vx) << c.what;
        EXPECT_FLOAT_EQ(v.y, c.vy) << c.what;
    }
}

// Each kind against the right edge of the floor, running right: it stays put and turns its own way.
TEST_F(Enemies, EachKindTurnsItsOwnWayAtTheEdge) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        enemies().clear();
        xenemy e = enemy(kind, 0, mid().y, 0, 0);
        e.rec.x = levRecInner.x + levRecInner.width - e.rec.width - 1;
        e.velX = e.vel;
        enemies().push_back(e);
        for (int seed = 1; seed <= 20; ++seed) {
            seedRandom(static_cast<uint64_t>(seed));
            enemies()[0].velX = e.vel;
            enemies()[0].velY = 0;
            moveenemy(0);
            const xenemy& after = enemies()[0];
            ASSERT_EQ(after.rec.x, e.rec.x) << "an enemy never crosses the floor's edge";
            const std::string name = kind;
            if (name == "bat" || name == "rabbit1") {
                EXPECT_LT(after.velX, 0) << "bounces back";
                EXPECT_GE(after.velX, -e.vel);
                EXPECT_EQ(after.velY, 0) << "a still axis stays still";
            } else if (name == "spikehog") {
                EXPECT_TRUE((after.velX == 0) != (after.velY == 0));
                EXPECT_EQ(std::fabs(after.velX + after.velY), e.vel);
            } else {
                EXPECT_TRUE(after.velX >= -e.vel && after.velX < e.vel && after.velY >= -e.vel && after.velY < e.vel);
            }
            EXPECT_EQ(after.direc, std::fabs(after.velX) > std::fabs(after.velY) ? (after.velX > 0 ? 2 : 4)
                                                                                 : (after.velY > 0 ? 3 : 1));
        }
    }
}

TEST_F(Enemies, OnlyInnerBlocksAndTheEdgeStopAnEnemy) {
    const Vector2 at = mid();
    xblok solidThing;
    solidThing.rec = solidThing.crec = Rectangle{at.x + 40, at.y, 40, 40};
    solidThing.solid = true;
    solidThing.onoff = true;
    level[0].etc.push_back(solidThing);
    level[0].movBloks.push_back(solidThing);
    enemies().push_back(enemy("bat", at.x + 10, at.y, 4, 0));
    moveenemy(0);
    EXPECT_EQ(enemies()[0].rec.x, at.x + 14) << "objects and moving blocks do not block";
    EXPECT_EQ(enemies()[0].direc, 2);

    level[0].innerBloks.push_back(solidThing);
    moveenemy(0);
    EXPECT_EQ(enemies()[0].rec.x, at.x + 14) << "an inner block does";
    EXPECT_LT(enemies()[0].velX, 0);
}

// A rock splits off as many children as it has splits in it, each on top of it at birth; the
// list grows under the step without losing the parent's own update.
TEST_F(Enemies, RockSplitsIntoItsChildrenSafely) {
    xenemy rock = enemy("rock", mid().x, mid().y, 4, 1);
    rock.spawnN = 3;
    rock.T1 = 0;
    enemies().push_back(rock);
    enemies().shrink_to_fit();  // the first child must move the whole list
    moveenemy(0);
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_NE(enemies()[0].direc, 0) << "the parent's heading was written to the parent";
    EXPECT_EQ(enemies()[0].spawnN, 2);
    EXPECT_TRUE(enemies()[0].T1 >= 120 && enemies()[0].T1 < 300);
    EXPECT_EQ(enemies()[1].rec.x, enemies()[0].rec.x);
    EXPECT_EQ(enemies()[1].rec.y, enemies()[0].rec.y);
    EXPECT_EQ(enemies()[1].spawnN, 0);

    // A long life: the timers run down and the rock splits twice more, children never.
    for (int f = 0; f < 1200; ++f) frame();
    int rocks = 0;
    for (const xenemy& e : enemies()) rocks += e.name == "rock";
    EXPECT_EQ(rocks, 4);
    EXPECT_EQ(enemies()[0].spawnN, 0);
}

// The kind's timer acts only on a frame the enemy moved; anchored enemies freeze but count down.
TEST_F(Enemies, TimersActOnlyOnAStepTaken) {
    xenemy slime = enemy("slime", mid().x, mid().y, 1, 1);
    slime.T1 = 1;
    enemies().push_back(slime);
    anchorT = 10;
    frame();
    EXPECT_EQ(enemies()[0].T1, 0) << "the timer runs while anchored";
    EXPECT_EQ(enemies()[0].rec.x, slime.rec.x) << "but the slime stands still";
    EXPECT_TRUE(level[0].etc.empty());

    anchorT = 0;
    enemies()[0].rec.x = levRecInner.x + levRecInner.width - enemies()[0].rec.width;  // against the edge
    enemies()[0].velX = 2;
    enemies()[0].velY = 0;
    moveenemy(0);
    EXPECT_TRUE(level[0].etc.empty()) << "no trail on a refused step";

    enemies()[0].velX = -2;
    moveenemy(0);
    ASSERT_EQ(level[0].etc.size(), 1u);
    EXPECT_EQ(level[0].etc[0].name, "slimetrail");
    EXPECT_EQ(level[0].etc[0].rec.x, enemies()[0].rec.x);
    EXPECT_TRUE(enemies()[0].T1 >= 30 && enemies()[0].T1 < 120);
}

// Each kind shows every frame its atlas strip holds, in order, and comes back to the first: the
// game's frame counts, rates and strip starts agree with the atlas, for both facings.
TEST_F(Enemies, EachKindPlaysItsWholeStripAndWraps) {
    namespace cat = atlascat;
    const struct {
        const char* name;
        const cat::StripDef &left, &right;
        int every;  // frames between two steps
    } cases[] = {
        {"spikehog", cat::spikehogStrip, cat::spikehogStrip, 4}, {"ghost", cat::ghostLStrip, cat::ghostRStrip, 4},
        {"slime", cat::slimeLStrip, cat::slimeRStrip, 4},        {"rock", cat::rockLStrip, cat::rockRStrip, 4},
        {"mushroom", cat::mushroomLStrip, cat::mushroomRStrip, 3},
    };
    anchorT = 10;  // anchored, so they animate on the spot
    for (const auto& c : cases)
        for (bool right : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (right ? " heading right" : " heading left"));
            const cat::StripDef& strip = right ? c.right : c.left;
            enemies().assign(1, enemy(c.name, mid().x, mid().y, right ? 1 : -1, 0));
            for (int step = 1; step <= strip.drawn; ++step) {
                frames = c.every * step - 1;
                frame();
                const Rectangle want = strip.frame(step % strip.drawn), got = enemies()[0].img;
                EXPECT_TRUE(got.x == want.x && got.y == want.y && got.width == want.width &&
                            got.height == want.height)
                    << "step " << step << ": shows " << got.x << "," << got.y << " " << got.width << "x"
                    << got.height << ", not " << want.x << "," << want.y;
            }
        }
}

TEST_F(Enemies, MushroomShootsASporeThatCosts) {
    xenemy m = enemy("mushroom", mid().x, mid().y, 1, 0);
    m.T1 = 0;
    enemies().push_back(m);
    moveenemy(0);
    ASSERT_EQ(enProj.size(), 1u);
    EXPECT_EQ(enProj[0].name, "mushbull");
    EXPECT_EQ(enProj[0].dmg, 1);
    const Vector2 aim = moveFollow(enemies()[0].cnt, pl.cnt, bsU / 5);
    EXPECT_FLOAT_EQ(enProj[0].velx, aim.x);
    EXPECT_FLOAT_EQ(enProj[0].vely, aim.y);
}

TEST_F(Enemies, GhostChasesAVisibleKnightInItsArea) {
    for (bool invisible : {false, true}) {
        enemies().assign(1, enemy("ghost", mid().x, mid().y, 0, 1));
        knightAt(Vector2{mid().x + 100, mid().y + 40});
        mods.invisible = invisible;
        moveenemy(0);
        const xenemy& g = enemies()[0];
        if (invisible) {
            EXPECT_EQ(g.velX, 0);
            EXPECT_EQ(g.velY, 1);
        } else {
            const Vector2 v = moveFollow(g.cnt, pl.cnt, g.vel);
            EXPECT_FLOAT_EQ(g.velX, v.x);
            EXPECT_FLOAT_EQ(g.velY, v.y);
            EXPECT_EQ(g.direc, 2);
        }
    }
}

// Two things killing the same enemy in one step count and burst it once.
TEST_F(Enemies, AKillIsCountedOnce) {
    xenemy bat = enemy("bat", mid().x, mid().y, 1, 0);
    bat.hp = 1;
    const Rectangle over{mid().x - 10, mid().y - 10, 80, 80};
    pl.orbrec1 = pl.orbrec2 = over;
    mods.orbital = true;
    mods.orbitalN = 2;
    enemies().assign(1, bat);
    moveenemy(0);
    EXPECT_TRUE(enemies()[0].off);
    EXPECT_EQ(kills.bats, 1);

    // Bombs spare nobody, flashing or flying, but each kills only once.
    mods = xmod{};
    mods.airstrike = true;
    xblok bomb;
    bomb.name = "airbomb";
    bomb.rec = bomb.crec = over;
    level[0].etc.assign(2, bomb);
    bat.hp = 2;
    bat.hppause = 20;
    enemies().assign(1, bat);
    moveenemy(0);
    EXPECT_TRUE(enemies()[0].off);
    EXPECT_EQ(kills.bats, 2);

    // A living enemy under both orbitals takes two in one step.
    mods = xmod{};
    mods.orbital = true;
    mods.orbitalN = 2;
    level[0].etc.clear();
    bat.hp = 3;
    bat.hppause = 0;
    enemies().assign(1, bat);
    moveenemy(0);
    EXPECT_EQ(enemies()[0].hp, 1);
    EXPECT_FALSE(enemies()[0].off);

    EXPECT_FALSE(hitEnemy(0, 5) && hitEnemy(0, 5)) << "the second hit on a dead enemy is refused";
    EXPECT_EQ(kills.bats, 3);
    EXPECT_FALSE(hitEnemy(7, 1)) << "no such enemy";
}

TEST_F(Enemies, PassiveDamageNeedsAStep) {
    mods.socks = true;
    xblok prints;
    prints.name = "footprints";
    prints.rec = Rectangle{mid().x - 50, mid().y - 50, 200, 200};
    level[0].etc.push_back(prints);
    xenemy hog = enemy("spikehog", mid().x, mid().y, 0, 3);
    enemies().push_back(hog);
    moveenemy(0);
    EXPECT_EQ(enemies()[0].hp, hog.hp - 1);
    EXPECT_EQ(enemies()[0].hppause, enemyHitPause);

    // Blocked by an inner block: no step, no damage, even with the pause over.
    enemies()[0].hppause = 0;
    xblok wall;
    wall.rec = wall.crec = Rectangle{mid().x - 100, mid().y + 60, 300, 20};
    level[0].innerBloks.push_back(wall);
    enemies()[0].velX = 0;
    enemies()[0].velY = 3;
    moveenemy(0);
    EXPECT_EQ(enemies()[0].hp, hog.hp - 1);

    // Flyers are above footprints.
    enemies().assign(1, enemy("bat", mid().x, mid().y, 1, 0));
    moveenemy(0);
    EXPECT_EQ(enemies()[0].hp, 2);
}

// Touching an enemy costs a heart, then the knight's own flashing protects it.
TEST_F(Enemies, ContactCostsAHeartOncePerFlash) {
    knightAt(mid());
    enemies().push_back(enemy("rabbit1", mid().x - 16, mid().y - 16, 0, 0));
    frame();
    EXPECT_EQ(pl.hp, 4);
    EXPECT_EQ(pl.hppause, fps * 2);
    frame();
    EXPECT_EQ(pl.hp, 4);
}

// The sword: a hit flashes the enemy for half a second, which outlasts the swing; the killing
// hit marks it, counts it, and the enemy goes from the list on the next pass.
TEST_F(Enemies, SwordHitsOncePerFlashAndKills) {
    knightAt(Vector2{mid().x - 40, mid().y + 16});
    pl.hppause = 1000;  // keep contact out of this test
    enemies().push_back(enemy("rabbit1", mid().x, mid().y, 0, 0));
    pl.atk = true;
    frame();
    EXPECT_EQ(enemies()[0].hp, 2);
    EXPECT_EQ(enemies()[0].hppause, enemyHitPause);
    for (int f = 0; f < enemyHitPause - 1; ++f) frame();
    EXPECT_EQ(enemies()[0].hp, 2) << "flashing: the sword passes through";
    frame();
    EXPECT_EQ(enemies()[0].hp, 1) << "the flash is over";

    enemies()[0].hppause = 0;
    frame();
    ASSERT_EQ(enemies().size(), 1u) << "still there on the frame it died";
    EXPECT_TRUE(enemies()[0].off);
    EXPECT_EQ(kills.bunnies, 1);
    frame();
    EXPECT_TRUE(enemies().empty());
}

TEST_F(Enemies, ChainLightningIsTriedOncePerSwingAfterAHit) {
    knightAt(Vector2{mid().x - 40, mid().y + 16});
    pl.hppause = 1000;
    mods.chainlightning = true;
    pl.atk = true;
    enemies().push_back(enemy("rabbit1", mid().x + 300, mid().y, 0, 0));
    frame();
    EXPECT_FALSE(chainLightingSwingOnOff) << "no hit, no try";
    enemies().push_back(enemy("rabbit1", mid().x, mid().y, 0, 0));
    frame();
    EXPECT_TRUE(chainLightingSwingOnOff);
}

// The swing that kills one of two enemies still calls the lightning: the dead one is in the
// room's list until the next pass, so it counts and is linked, and the survivor is struck.
TEST_F(Enemies, ChainLightningFromASwingThatKillsOneOfTwo) {
    bool called = false;
    // The first seed whose roll calls the lightning (four in six do).
    for (uint64_t seed = 1; seed <= 10 && !called; ++seed) {
        TearDown();
        SetUp();
        knightAt(Vector2{mid().x - 40, mid().y + 16});
        pl.hppause = 1000;  // keep contact out of this test
        mods.chainlightning = true;
        chainLightingSwingOnOff = chainLightOn = false;
        enemies().push_back(enemy("rabbit1", mid().x, mid().y, 0, 0));
        enemies()[0].hp = 1;
        enemies().push_back(enemy("rabbit1", mid().x + 300, mid().y + 200, 0, 0));
        const long sounds = sfxPlays[sfxLightning];
        seedRandom(seed);
        pl.atk = true;
        frame();
        ASSERT_TRUE(enemies()[0].off) << "the swing kills the first";
        ASSERT_TRUE(chainLightingSwingOnOff);
        called = chainLightOn;
        if (!called) continue;
        EXPECT_EQ(sfxPlays[sfxLightning] - sounds, 1);
        ASSERT_EQ(chainV2.size(), 2u);
        EXPECT_FLOAT_EQ(chainV2[0].x, enemies()[0].cnt.x) << "the dead one is linked";
    }
    ASSERT_TRUE(called) << "no seed called the lightning";
    pl.atk = false;
    const int hp = enemies()[1].hp;
    BeginDrawing();
    for (int f = 0; f < fps / 3; ++f) {
        EXPECT_TRUE(chainLightOn) << "frame " << f;
        frame();
        drawChainLight();
    }
    EndDrawing();
    EXPECT_FALSE(chainLightOn);
    ASSERT_EQ(enemies().size(), 1u) << "the dead one went on the next pass";
    EXPECT_EQ(enemies()[0].hp, hp - 1) << "the survivor is struck 20 frames later";
    EXPECT_EQ(kills.bunnies, 1) << "and the dead one is not counted twice";
}

}  // namespace
