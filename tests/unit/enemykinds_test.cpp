// The enemy kinds' own numbers and habits: what each kind is built with, which of its two
// rectangles each weapon reads, which kinds the floor's dangers spare, how often a kind changes
// its mind, and the rows and rates of the bat's and rabbit's strips.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "fightroom.h"

using namespace mw;

namespace {

class EnemyKinds : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::fightRoom(11);
        pl.cnt = Vector2{levRecInner.x + 60, levRecInner.y + 60};
        upPlayerRec();
        pl.hppause = 100000;  // contact is not what these tests are about
    }
    void TearDown() override { mwtest::clearFight(); }

    static std::vector<xenemy>& enemies() { return level[0].enemies; }
    static Vector2 mid() {
        return Vector2{levRecInner.x + levRecInner.width / 2, levRecInner.y + levRecInner.height / 2};
    }
    // The first enemy of kind `name` that a populated level holds, moved to (x, y) at a standstill.
    static xenemy built(const std::string& name, float x, float y) {
        for (const xenemy& e : builtKinds())
            if (e.name == name) {
                xenemy moved = e;
                moved.rec.x = x;
                moved.rec.y = y;
                moved.crec = enemyBody(moved.name, moved.rec);
                moved.arec = ghostAlertArea(moved.crec);
                moved.cnt = Vector2{x + moved.rec.width / 2, y + moved.rec.height / 2};
                moved.velX = moved.velY = 0;
                return moved;
            }
        ADD_FAILURE() << "no " << name << " was built";
        return xenemy{};
    }
    // One of each kind as the level builder makes them: a level-5 hardcore level of many rooms,
    // built once (on its own seed) so that the tests' own seeded draws are left alone.
    static const std::vector<xenemy>& builtKinds() {
        static const std::vector<xenemy> kinds = buildKinds();
        return kinds;
    }
    static std::vector<xenemy> buildKinds() {
        const std::vector<xroom> keep = level;
        const int keepLevel = levelnum;
        const bool keepHard = hardcore;
        levelnum = 5;
        hardcore = true;
        seedRandom(21);
        level.assign(40, xroom{});
        makeenemies();
        std::map<std::string, xenemy> first;
        for (const xroom& r : level)
            for (const xenemy& e : r.enemies) first.emplace(e.name, e);
        level = keep;
        levelnum = keepLevel;
        hardcore = keepHard;
        std::vector<xenemy> out;
        for (const auto& [name, e] : first) out.push_back(e);
        return out;
    }
    static void frame() {
        frames++;
        drawUpEnemies();
    }
};

bool sameRec(Rectangle a, Rectangle b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.width - b.width) < 0.01f &&
           std::fabs(a.height - b.height) < 0.01f;
}

// Every kind as the level builder makes it, the two kinds without a template included: its hit
// points, speed, drawn square, whether it flies, and its body as a share of the drawn square
// (left, top, width, height), both where it is placed and after a step.
TEST_F(EnemyKinds, EachKindIsBuiltWithItsNumbers) {
    const struct {
        const char* name;
        int hp;
        float vel, side;
        bool fly;
        float left, top, width, height;  // the body, in shares of the drawn square
    } table[] = {
        {"spikehog", 5, bsU / 5, bsU4, false, 0, 1.0f / 2, 1, 1.0f / 2},
        {"ghost", 4, bsU / 5, bsU4, true, 1.0f / 8, 1.0f / 3, 3.0f / 4, 2.0f / 3},
        {"slime", 5, bsU / 5, bsU4, false, 0, 1.0f / 3, 1, 2.0f / 3},
        {"rock", 3, bsU * 0.25f, bsU3, false, 0, 1.0f / 3, 1, 2.0f / 3},
        {"mushroom", 5, bsU / 5, bsU4, false, 0, 1.0f / 2, 1, 1.0f / 2},
        {"bat", 2, bsU / 3, bsU2, true, 0, 0, 1, 1},
        {"rabbit1", 3, bsU * 0.25f, bsU2, false, 0, 0, 1, 1},
    };
    const std::vector<xenemy>& made = builtKinds();
    ASSERT_EQ(made.size(), std::size(table)) << "a level-5 hardcore level holds every kind";
    for (const auto& k : table) {
        SCOPED_TRACE(k.name);
        const xenemy* e = nullptr;
        for (const xenemy& m : made)
            if (m.name == k.name) e = &m;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->hp, k.hp);
        EXPECT_EQ(e->hpmax, k.hp);
        EXPECT_FLOAT_EQ(e->vel, k.vel);
        EXPECT_EQ(e->rec.width, k.side);
        EXPECT_EQ(e->rec.height, k.side);
        EXPECT_EQ(e->fly, k.fly);
        const auto body = [&](Rectangle r) {
            return Rectangle{r.x + k.left * r.width, r.y + k.top * r.height, k.width * r.width, k.height * r.height};
        };
        EXPECT_TRUE(sameRec(e->crec, body(e->rec))) << "as placed";
        // A step re-derives the body from the new square by the same rule.
        enemies().assign(1, *e);
        enemies()[0].rec.x = mid().x;
        enemies()[0].rec.y = mid().y;
        enemies()[0].velX = 1;
        enemies()[0].velY = 0;
        moveenemy(0);
        EXPECT_TRUE(sameRec(enemies()[0].crec, body(enemies()[0].rec))) << "after a step";
    }
}

// The sword reads the drawn square, not the body: a swing over the spikehog's back, above its
// body, still lands. Contact with the knight reads the body, so standing there is safe.
TEST_F(EnemyKinds, TheSwordHitsTheDrawnSquareAndContactTheBody) {
    const xenemy hog = built("spikehog", mid().x, mid().y);
    ASSERT_LT(hog.rec.y, hog.crec.y) << "the two rectangles must differ for this test";
    enemies().assign(1, hog);
    anchorT = 100;  // standing still
    pl.atk = true;
    pl.atkrec = Rectangle{hog.rec.x + 10, hog.rec.y + 2, 20, 10};  // the upper half only
    ASSERT_FALSE(CheckCollisionRecs(pl.atkrec, hog.crec));
    frame();
    EXPECT_EQ(enemies()[0].hp, hog.hp - pl.atkDMG);

    // The knight's body over the spikehog's upper half only: no contact; over its body: a heart.
    pl.atk = false;
    pl.hppause = 0;
    pl.crec = Rectangle{hog.rec.x + 10, hog.rec.y + 2, 20, 10};
    const int hearts = pl.hp;
    frame();
    EXPECT_EQ(pl.hp, hearts);
    pl.crec.y = hog.crec.y + 2;
    frame();
    EXPECT_LT(pl.hp, hearts);
}

// Footprints and the fire trail hurt only kinds that walk; each walking kind takes one point,
// each flying kind none.
TEST_F(EnemyKinds, FloorDangersSpareTheFlyingKinds) {
    const struct {
        const char* object;
        bool xmod::*owned;
    } dangers[] = {{"footprints", &xmod::socks}, {"flamefiretrail", &xmod::firetrail}};
    for (const auto& d : dangers)
        for (const char* kind : {"ghost", "bat", "rabbit1", "slime", "spikehog"}) {
            SCOPED_TRACE(std::string(d.object) + " under a " + kind);
            mods = xmod{};
            mods.*d.owned = true;
            xblok under;
            under.name = d.object;
            under.onoff = true;
            under.rec = under.crec = Rectangle{mid().x - 100, mid().y - 100, 300, 300};
            level[0].etc.assign(1, under);
            xenemy e = built(kind, mid().x, mid().y);
            e.velX = 1;
            e.T1 = 1000;
            enemies().assign(1, e);
            moveenemy(0);
            EXPECT_EQ(enemies()[0].hp, e.fly ? e.hp : e.hp - 1);
        }
}

// How often something happens on a frame where it may: each row runs one kind of trial many
// times from the same start, on a fixed seed, and counts. The tolerance is wide (a fifth of the
// chance either way) yet narrower than the step to the next die.
TEST_F(EnemyKinds, PerFrameChancesMatchTheirDice) {
    const auto moved = [](const char* kind, float vx, float vy) {
        return [=] {
            xenemy e = built(kind, mid().x, mid().y);
            e.velX = vx;
            e.velY = vy;
            e.T1 = 1000;  // no trail, split or spore in the way
            e.spawnN = 0;
            enemies().assign(1, e);
            moveenemy(0);
            return enemies()[0].velX != vx || enemies()[0].velY != vy;
        };
    };
    // A shot flying right, away from where the knight stands: a turn is a new aim at the knight.
    const auto reaims = [](std::function<void()> make) {
        return [=] {
            enProj.clear();
            make();
            enProj.resize(1);
            enProj[0].velx = 1;
            enProj[0].vely = 0;
            drawUpEnProj();
            return enProj[0].velx != 1 || enProj[0].vely != 0;
        };
    };
    // A swing landing on the first of three enemies, none of them killed, with chain lightning owned.
    const auto swingTriesLightning = [] {
        if (enemies().size() != 3) {
            enemies().assign(3, built("rabbit1", mid().x, mid().y));
            enemies()[1].rec.x += 100;
            enemies()[2].rec.y += 100;
            for (xenemy& each : enemies()) each.cnt = Vector2{each.rec.x + 16, each.rec.y + 16};
        }
        for (xenemy& each : enemies()) {
            each.hppause = 0;
            each.hp = each.hpmax;
        }
        mods.chainlightning = true;
        chainLightingSwingOnOff = chainLightOn = false;
        pl.atk = true;
        pl.atkrec = enemies()[0].rec;
        anchorT = 100;
        frame();
        return chainLightOn;
    };
    const struct {
        const char* what;
        std::function<bool()> trial;
        double chance;
    } table[] = {
        {"a rock changes course (1 in 18)", moved("rock", 1, 0.5f), 1.0 / 18},
        {"a slime changes course (1 in 36)", moved("slime", 1, 0.5f), 1.0 / 36},
        // A turn lands on one of the four headings, its own among them.
        {"a spikehog turns away (1 in 18, three headings in four)", moved("spikehog", bsU / 5, 0), 3.0 / 4 / 18},
        {"a boss-1 shot aims again (1 in 12)", reaims([] { makeProjectileEnemy(7, mid()); }), 1.0 / 12},
        {"a boss-3 shot aims again (1 in 18)", reaims([] { makeProjectileEnemy(9, mid()); }), 1.0 / 18},
        {"a spore aims again (1 in 18)", reaims([] { makeMushBull(mid()); }), 1.0 / 18},
        {"a sword hit calls chain lightning (4 in 6)", swingTriesLightning, 4.0 / 6},
    };
    constexpr int trials = 12000;
    for (const auto& row : table) {
        seedRandom(5);
        enemies().clear();
        int happened = 0;
        for (int t = 0; t < trials; ++t) happened += row.trial() ? 1 : 0;
        EXPECT_NEAR(happened / double(trials), row.chance, row.chance / 5) << row.what;
    }
}

// The bat and the rabbit step their strips every eighth frame: the bat through the four frames
// of its own strip, the rabbit through the four of its strip on the row of its heading (down,
// up, right, left from the top), wrapping back to the first frame.
TEST_F(EnemyKinds, BatAndRabbitStripsStepEveryEighthFrameOnTheirRows) {
    anchorT = 100;  // animating on the spot, heading as set
    const xenemy bat = built("bat", mid().x, mid().y);
    const struct {
        const char* what;
        xenemy e;
        int direc;
        float x0, pitch, row;
        int drawn;
    } cases[] = {
        {"bat", bat, 3, bat.xImg, bat.img.width, bat.img.y, 4},
        {"rabbit heading down", built("rabbit1", mid().x, mid().y), 3, rabbit1.xl, rabbit1.W, rabbit1.yt, 4},
        {"rabbit heading up", built("rabbit1", mid().x, mid().y), 1, rabbit1.xl, rabbit1.W, rabbit1.yt + rabbit1.W, 4},
        {"rabbit heading right", built("rabbit1", mid().x, mid().y), 2, rabbit1.xl, rabbit1.W,
         rabbit1.yt + 2 * rabbit1.W, 4},
        {"rabbit heading left", built("rabbit1", mid().x, mid().y), 4, rabbit1.xl, rabbit1.W,
         rabbit1.yt + 3 * rabbit1.W, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xenemy e = c.e;
        e.direc = c.direc;
        enemies().assign(1, e);
        frames = 0;
        int steps = 0;
        for (int f = 1; f <= 8 * (c.drawn + 1) + 3; ++f) {
            frame();
            if (f % 8 == 0) steps++;
            const Rectangle img = enemies()[0].img;
            ASSERT_FLOAT_EQ(img.x, c.x0 + c.pitch * static_cast<float>(steps % c.drawn)) << "frame " << f;
            ASSERT_FLOAT_EQ(img.y, c.row) << "frame " << f;
        }
    }
}

}  // namespace
