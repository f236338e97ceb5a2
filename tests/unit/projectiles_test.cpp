// Projectiles: the knight's shots (volleys, bounces, breaking things, hitting enemies and the
// boss) and the shots that fly at the knight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "persist/persist.h"
#include "player/player.h"
#include "fightroom.h"
#include "screens/screens.h"

using namespace mw;

namespace {

class Projectiles : public ::testing::Test {
protected:
    void SetUp() override { mwtest::fightRoom(11); }
    void TearDown() override {
        level.clear();
        plProj.clear();
        enProj.clear();
        bosses.clear();
        bossnum = 0;
        mods = xmod{};
        kills = xkills{};
        levelnum = 1;
        endgame = false;
        endgameT = 0;
        mw::pause = died = false;
        times = savedTimes;
        pl = xplayer{};
    }
    std::vector<int> savedTimes = times;

    static Vector2 mid() { return Vector2{levRecInner.x + levRecInner.width / 2, levRecInner.y + levRecInner.height / 2}; }
    static void frame() {
        frames++;
        drawUpPlayerProj();
    }
    static xblok thing(const char* name, Rectangle r, bool solid) {
        xblok b;
        b.name = name;
        b.rec = b.crec = r;
        b.cnt = Vector2{r.x + r.width / 2, r.y + r.height / 2};
        b.solid = solid;
        b.onoff = true;
        return b;
    }
};

// Headings as (x, y) steps with y downwards.
constexpr Vector2 U{0, -1}, D{0, 1}, L{-1, 0}, R{1, 0}, UR{1, -1}, DR{1, 1}, UL{-1, -1}, DL{-1, 1};

// A full fireball volley per facing, shot by shot in the order they are made.
TEST_F(Projectiles, FireballVolleyByFacing) {
    struct Shot {
        Vector2 dir;
        float ro;
    };
    const struct {
        int direc;
        Shot shots[8];
    } table[] = {
        {1, {{U, 270}, {D, 90}, {R, 0}, {L, 180}, {UR, 315}, {DL, 135}, {DR, 45}, {UL, 225}}},
        {2, {{R, 0}, {L, 180}, {D, 90}, {U, 270}, {DR, 45}, {UL, 225}, {DL, 135}, {UR, 315}}},
        {3, {{D, 90}, {U, 270}, {L, 180}, {R, 0}, {DL, 135}, {UR, 315}, {UL, 225}, {DR, 45}}},
        {4, {{L, 180}, {R, 0}, {U, 270}, {D, 90}, {UL, 225}, {DR, 45}, {UR, 315}, {DL, 135}}},
        // A knight that has never moved throws the whole volley as if facing right.
        {0, {{R, 0}, {L, 180}, {D, 90}, {U, 270}, {DR, 45}, {UL, 225}, {DL, 135}, {UR, 315}}},
    };
    const float v = bsU * 0.5f;
    for (const auto& row : table) {
        for (int n = 1; n <= 8; ++n) {
            plProj.clear();
            pl.direc = row.direc;
            mods.fireballN = n;
            makeProjectile("fireball");
            ASSERT_EQ(plProj.size(), static_cast<std::size_t>(n)) << "facing " << row.direc;
            for (int k = 0; k < n; ++k) {
                const xproj& p = plProj[static_cast<std::size_t>(k)];
                SCOPED_TRACE("facing " + std::to_string(row.direc) + ", shot " + std::to_string(k + 1));
                EXPECT_EQ(p.velx, row.shots[k].dir.x * v);
                EXPECT_EQ(p.vely, row.shots[k].dir.y * v);
                EXPECT_EQ(p.ro, row.shots[k].ro);
            }
        }
    }
}

TEST_F(Projectiles, EveryKindStartsCentredWithItsShots) {
    mods.bounceN = 3;
    mralien.rec = Rectangle{300, 300, 40, 40};
    mrcarrot.rec = Rectangle{500, 300, 40, 40};
    mrplanty.rec = Rectangle{700, 300, 40, 40};
    mrplanty.velx = -1;
    fireworksCnt = Vector2{900, 500};
    const float half = bsU * 0.5f, quarter = bsU * 0.25f;
    const struct {
        const char* name;
        Vector2 from;
        float side, speed;
        std::vector<Vector2> dirs;  // empty: checked below
    } table[] = {
        {"axe", pl.cnt, bsU * 1.5f, half, {}},
        {"mralien", {320, 320}, bsU, quarter, {R, L, D, U, UR, DR, UL, DL}},
        {"mrcarrot", {520, 320}, bsU2, quarter, {}},
        {"plantbull", {720, 320}, bsU, quarter, {L}},
        {"fireworks", {900, 500}, bsU2, half, {UR, DR, UL, DL}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        plProj.clear();
        makeProjectile(row.name);
        ASSERT_FALSE(plProj.empty());
        for (std::size_t k = 0; k < plProj.size(); ++k) {
            const xproj& p = plProj[k];
            EXPECT_EQ(p.rec.width, row.side);
            EXPECT_FLOAT_EQ(p.rec.x + p.rec.width / 2, row.from.x);
            EXPECT_FLOAT_EQ(p.rec.y + p.rec.height / 2, row.from.y);
            EXPECT_FLOAT_EQ(p.drec.x, row.from.x) << "drawn around its centre";
            EXPECT_EQ(p.bounceN, 3);
            EXPECT_EQ(p.dmg, 1);
            if (!row.dirs.empty()) {
                ASSERT_EQ(plProj.size(), row.dirs.size());
                EXPECT_EQ(p.velx, row.dirs[k].x * row.speed);
                EXPECT_EQ(p.vely, row.dirs[k].y * row.speed);
            }
        }
    }
    EXPECT_EQ(plProj[1].ro, 90) << "fireworks turn to their heading";

    // The carrot throws two, each along one of the eight headings at a quarter of a unit.
    for (int seed = 0; seed < 30; ++seed) {
        seedRandom(static_cast<uint64_t>(seed));
        plProj.clear();
        makeProjectile("mrcarrot");
        ASSERT_EQ(plProj.size(), 2u);
        for (const xproj& p : plProj) {
            EXPECT_TRUE(std::fabs(p.velx) == 0 || std::fabs(p.velx) == quarter);
            EXPECT_TRUE(std::fabs(p.vely) == 0 || std::fabs(p.vely) == quarter);
            EXPECT_FALSE(p.velx == 0 && p.vely == 0);
        }
        // An axe never dawdles: one axis at least above half its speed.
        plProj.clear();
        makeProjectile("axe");
        ASSERT_EQ(plProj.size(), 1u);
        const xproj& axe = plProj[0];
        EXPECT_TRUE(std::fabs(axe.velx) > half / 2 || std::fabs(axe.vely) > half / 2);
        EXPECT_TRUE(axe.velx >= -half && axe.velx < half && axe.vely >= -half && axe.vely < half);
    }
    plProj.clear();
    makeProjectile("snowball");
    EXPECT_TRUE(plProj.empty()) << "no such shot";
}

// A fireball with two bounces crosses the floor, turns at each far edge and falls at the third.
TEST_F(Projectiles, FireballBouncesTwiceThenFalls) {
    mods.bounceN = 2;
    mods.fireballN = 1;
    pl.direc = 2;
    makeProjectile("fireball");
    int turns = 0;
    float lastVel = plProj[0].velx;
    int f = 0;
    for (; f < 1000 && !plProj.empty(); ++f) {
        frame();
        if (!plProj.empty() && plProj[0].velx != lastVel) {
            ++turns;
            lastVel = plProj[0].velx;
            EXPECT_EQ(static_cast<int>(plProj[0].ro) % 360, turns % 2 == 1 ? 180 : 0);
        }
    }
    EXPECT_EQ(turns, 2);
    EXPECT_TRUE(plProj.empty()) << "gone after " << f << " frames";
}

// At the floor's edge and over an inner block in one frame, a shot turns once, not twice.
TEST_F(Projectiles, OneTurnPerFrame) {
    mods.bounceN = 2;
    mods.fireballN = 1;
    pl.direc = 2;
    pl.cnt = Vector2{levRecInner.x + levRecInner.width - 4, mid().y};
    makeProjectile("fireball");
    level[0].innerBloks.push_back(thing("", {levRecInner.x + levRecInner.width - 20, mid().y - 20, 40, 40}, true));
    frame();
    ASSERT_EQ(plProj.size(), 1u);
    EXPECT_LT(plProj[0].velx, 0) << "turned back";
    EXPECT_EQ(plProj[0].bounceN, 1) << "one bounce spent";
}

// Shots break barrels and power-up blocks on their way and fly on; they leave the rest alone.
TEST_F(Projectiles, ShotsBreakBarrelsAndBlocks) {
    const Vector2 at = mid();
    level[0].etc.push_back(thing("oilbarrel", {at.x + 4, at.y - 8, 16, 16}, true));
    level[0].etc.push_back(thing("powerupBlok", {at.x + 10, at.y - 8, 16, 16}, true));
    level[0].etc.push_back(thing("chest", {at.x + 10, at.y - 8, 16, 16}, true));
    pl.cnt = at;
    pl.direc = 2;
    mods.fireballN = 1;
    makeProjectile("fireball");
    frame();
    EXPECT_FALSE(level[0].etc[0].onoff);
    EXPECT_FALSE(level[0].etc[1].onoff);
    EXPECT_TRUE(level[0].etc[2].onoff);
    ASSERT_EQ(plProj.size(), 1u);
    EXPECT_TRUE(plProj[0].onoff);
}

// A shot hurts each enemy it passes, each at most once a hit pause, and kills through the
// shared hit: the kill is counted.
TEST_F(Projectiles, ShotsHurtEveryEnemyTheyPass) {
    const Vector2 at = mid();
    xenemy a = enRock;
    a.rec = Rectangle{at.x - 20, at.y - 20, 48, 48};
    a.hp = 1;
    xenemy b = a;
    b.hp = 3;
    level[0].enemies = {a, b};
    plProj.push_back(xproj{.cnt = at, .rec = {at.x - 12, at.y - 12, 24, 24}, .onoff = true, .dmg = 1, .name = "axe"});
    frame();
    EXPECT_TRUE(level[0].enemies[0].off);
    EXPECT_EQ(kills.rocks, 1);
    EXPECT_EQ(level[0].enemies[1].hp, 2);
    frame();
    EXPECT_EQ(level[0].enemies[1].hp, 2) << "flashing";
    EXPECT_EQ(kills.rocks, 1);
}

// On the last level a shot hurts the boss once a second, and the one that brings it down ends
// the run once.
TEST_F(Projectiles, ShotsBringDownTheBossOnlyOnTheLastLevel) {
    times.clear();  // nothing to write
    xboss boss;
    boss.crec = Rectangle{mid().x - 30, mid().y - 30, 60, 60};
    boss.hp = 2;
    bosses = {boss};
    bossnum = 0;
    plProj.push_back(xproj{.cnt = mid(), .rec = {mid().x - 12, mid().y - 12, 24, 24}, .onoff = true, .dmg = 1, .name = "axe"});
    levelnum = 5;
    frame();
    EXPECT_EQ(bosses[0].hp, 2);
    levelnum = 6;
    frame();
    EXPECT_EQ(bosses[0].hp, 1);
    EXPECT_EQ(bosses[0].hppause, fps);
    frame();
    EXPECT_EQ(bosses[0].hp, 1);
    bosses[0].hppause = 0;
    mins = 3;
    secs = 7;
    frame();
    EXPECT_TRUE(bosses[0].off);
    EXPECT_TRUE(endgame);
    EXPECT_TRUE(mw::pause);
    EXPECT_EQ(minsEND, 3);
    EXPECT_EQ(secsEND, 7);
    EXPECT_EQ(endgameT, fps * 3);
    bosses[0].hppause = 0;
    frame();
    EXPECT_EQ(bosses[0].hp, 0) << "a fallen boss is not hit again";
}

// The enemy shots by kind: size, speed, turn, growth and how they steer.
TEST_F(Projectiles, EnemyShotKinds) {
    const Vector2 at = mid();
    const struct {
        int num;
        const char* name;
        std::size_t count;
        float side, speed, ro;
    } table[] = {
        {1, "ninja", 1, bsU, bsU * 0.25f, 0},
        {2, "switcharrow", 1, bsU2, bsU * 0.5f, 135},
        {3, "switcharrow", 1, bsU2, bsU * 0.5f, 45},
        {4, "switcharrow", 1, bsU2, bsU * 0.5f, -45},
        {5, "switcharrow", 1, bsU2, bsU * 0.5f, -135},
        {7, "boss1", 4, bsU3, bsU * 0.5f, 0},
        {8, "boss2", 8, bsU3, bsU * 0.5f, 0},
        {9, "boss3", 1, bsU3, bsU * 0.5f, 0},
        {6, "", 0, 0, 0, 0},
        {10, "", 0, 0, 0, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.num);
        enProj.clear();
        makeProjectileEnemy(row.num, at);
        ASSERT_EQ(enProj.size(), row.count);
        for (const xproj& p : enProj) {
            EXPECT_EQ(p.name, row.name);
            EXPECT_EQ(p.rec.width, row.side);
            EXPECT_FLOAT_EQ(p.rec.x + row.side / 2, at.x);
            EXPECT_EQ(p.vel, row.speed);
            EXPECT_EQ(p.ro, row.ro);
            EXPECT_EQ(p.dmg, 1);
            EXPECT_TRUE(p.velx >= -p.vel && p.velx <= p.vel && p.vely >= -p.vel && p.vely <= p.vel);
        }
    }
    // Arrows fly straight along their axis at full speed.
    enProj.clear();
    makeProjectileEnemy(5, at);
    EXPECT_EQ(enProj[0].velx, -bsU * 0.5f);
    EXPECT_EQ(enProj[0].vely, 0);
    // Boss-1 shots hit with their middle half.
    enProj.clear();
    makeProjectileEnemy(7, at);
    EXPECT_EQ(enProj[0].crec.width, bsU3 / 2);
    EXPECT_FLOAT_EQ(enProj[0].crec.x, at.x - bsU3 / 4);
}

// The third boss's shot spins 12 degrees a frame and swells by 8 every fourth frame up to 128,
// keeping its centre and turning about it.
TEST_F(Projectiles, Boss3ShotSwellsTo128) {
    pl.cnt = Vector2{levRecInner.x + 10, levRecInner.y + 10};  // far off
    upPlayerRec();
    makeProjectileEnemy(9, mid());
    enProj[0].velx = enProj[0].vely = 0;
    frames = 0;
    float last = enProj[0].rec.width;
    for (int f = 1; f <= 60; ++f) {
        frames++;
        drawUpEnProj();
        ASSERT_EQ(enProj.size(), 1u);
        const xproj& p = enProj[0];
        EXPECT_FLOAT_EQ(p.ro, 12.0f * f);
        const float grows = (frames % 4 == 0 && last < bsU8) ? 8 : 0;
        EXPECT_EQ(p.rec.width, last + grows) << "frame " << f;
        EXPECT_EQ(p.ori.x, p.rec.width / 2);
        EXPECT_FLOAT_EQ(p.rec.x + p.rec.width / 2, p.cnt.x);
        last = p.rec.width;
        enProj[0].velx = enProj[0].vely = 0;  // keep it in place whatever its re-aims did
    }
    EXPECT_EQ(last, bsU8);
}

// Shots die on solid things (breaking what breaks) and at the floor's edge; the knight is hurt
// as a shot passes through, and the shot flies on.
TEST_F(Projectiles, EnemyShotsStopOnSolidsAndHurtInPassing) {
    const Vector2 at = mid();
    level[0].etc.push_back(thing("oilbarrel", {at.x - 20, at.y - 20, 40, 40}, true));
    makeProjectileEnemy(1, at);  // a turret star born inside a barrel
    drawUpEnProj();
    EXPECT_FALSE(enProj[0].onoff);
    EXPECT_FALSE(level[0].etc[0].onoff) << "the barrel broke";
    drawUpEnProj();
    EXPECT_TRUE(enProj.empty()) << "swept the next frame";

    level[0].etc.clear();
    pl.cnt = at;
    upPlayerRec();
    makeProjectileEnemy(3, Vector2{at.x - 40, at.y});  // an arrow flying right, through the knight
    for (int f = 0; f < 10; ++f) drawUpEnProj();
    EXPECT_EQ(pl.hp, 4);
    ASSERT_EQ(enProj.size(), 1u);
    EXPECT_TRUE(enProj[0].onoff) << "flies on";
    for (int f = 0; f < 200 && !enProj.empty(); ++f) drawUpEnProj();
    EXPECT_TRUE(enProj.empty()) << "gone at the floor's edge";
}

// An inner block in the shot's way: with a bounce left the shot turns back off it (a fireball's
// picture with it), without one it dies there. An enemy shot dies on it every time.
TEST_F(Projectiles, ShotsBounceOffOrDieOnInnerBlocks) {
    const Vector2 at = mid();
    mwtest::innerBlock(Rectangle{at.x + 60, at.y - 40, 32, 80});
    const struct {
        const char* what;
        int bounces;
        bool turns;
    } cases[] = {{"a bounce left", 1, true}, {"no bounce left", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plProj.clear();
        mods.bounceN = c.bounces;
        mods.fireballN = 1;
        pl.direc = 2;
        pl.cnt = at;
        makeProjectile("fireball");
        int f = 0;
        while (f < 40 && plProj.size() == 1 && plProj[0].onoff && plProj[0].velx > 0) {
            frame();
            ++f;
        }
        ASSERT_LT(f, 40) << "the shot reached the block";
        const float blockLeft = at.x + 60;
        if (c.turns) {
            ASSERT_EQ(plProj.size(), 1u);
            EXPECT_TRUE(plProj[0].onoff);
            EXPECT_LT(plProj[0].velx, 0);
            EXPECT_EQ(plProj[0].bounceN, 0);
            EXPECT_EQ(static_cast<int>(plProj[0].ro) % 360, 180);
            EXPECT_GT(plProj[0].rec.x + plProj[0].rec.width, blockLeft) << "turned on touching the block";
        } else {
            EXPECT_TRUE(plProj.empty() || !plProj[0].onoff);
        }
    }

    makeProjectileEnemy(3, Vector2{at.x, at.y});  // a switch arrow flying right
    for (int f = 0; f < 10 && !enProj.empty(); ++f) drawUpEnProj();
    EXPECT_TRUE(enProj.empty()) << "the arrow died on the block";
}

// The fireball's picture steps every third frame by the strip's pitch of 17 pixels through the
// three frames the atlas draws, then starts again: every frame shown is one the atlas holds.
TEST_F(Projectiles, FireballStepsItsStripByItsPitch) {
    const atlascat::StripDef* strip = nullptr;
    for (const atlascat::StripDef& s : atlascat::strips)
        if (std::string(s.name) == "fireballPlayer") strip = &s;
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->pitch, 17);
    ASSERT_EQ(strip->drawn, 3);
    mods.fireballN = 1;
    mods.bounceN = 50;
    pl.direc = 2;
    makeProjectile("fireball");
    frames = 0;
    int steps = 0;
    for (int f = 1; f <= 3 * 7; ++f) {
        frame();
        ASSERT_EQ(plProj.size(), 1u);
        if (f % 3 == 0) steps++;
        const Rectangle want = strip->frame(steps % strip->drawn), got = plProj[0].img;
        EXPECT_EQ(got.x, want.x) << "frame " << f;
        EXPECT_EQ(got.y, want.y) << "frame " << f;
        EXPECT_EQ(got.width, want.width) << "frame " << f;
    }
}

// A boss-1 shot hurts with the middle half of its square, and that half travels with it: on
// every frame of a fly-by the knight is hurt exactly when the middle half of where the shot now
// is overlaps the knight's body, whichever way the shot has turned.
TEST_F(Projectiles, Boss1ShotsHurtWithTheirMovingMiddleHalf) {
    const Vector2 at = mid();
    pl.cnt = at;
    upPlayerRec();
    makeProjectileEnemy(7, Vector2{at.x - 70, at.y});
    enProj.resize(1);
    int outerOnly = 0, hurt = 0;
    for (int f = 0; f < 80 && !enProj.empty(); ++f) {
        pl.hp = 5;
        pl.hppause = 0;
        enProj[0].velx = 2;  // a slow fly-by, whatever its last re-aim did
        enProj[0].vely = 0;
        frames++;
        drawUpEnProj();
        if (enProj.empty()) break;
        const Rectangle r = enProj[0].rec;
        const Rectangle middle{r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
        const bool wantHurt = CheckCollisionRecs(middle, pl.crec);
        EXPECT_EQ(pl.hp < 5, wantHurt) << "frame " << f;
        outerOnly += CheckCollisionRecs(r, pl.crec) && !wantHurt;
        hurt += wantHurt;
    }
    EXPECT_GT(outerOnly, 0) << "the square's edge crossed the knight unfelt";
    EXPECT_GT(hurt, 0) << "the middle reached the knight";
}

}  // namespace
