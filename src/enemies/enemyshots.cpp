// Everything that flies at the knight: mushroom spores, turret stars, switch arrows and the
// bosses' shots. They fly until something solid or the floor's edge stops them, and hurt the
// knight as they pass through.
#include <cstddef>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr std::size_t turretStarImg = 19;  // entries of the atlas list etc
constexpr std::size_t switchArrowImg = 24;
constexpr std::size_t boss3ShotImg = 57;
constexpr float enemyShotShadowOffset = 5;


Rectangle squareOn(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

// The middle half of a boss-1 shot is what hits.
Rectangle middleHalf(Rectangle r) {
    return Rectangle{r.x + r.width / 4, r.y + r.width / 4, r.width / 2, r.width / 2};
}

xproj shotAt(const char* name, Vector2 c, float side, float vel, Color col, Rectangle img) {
    xproj p;
    p.name = name;
    p.cnt = c;
    p.rec = squareOn(c, side);
    p.vel = vel;
    p.col = col;
    p.img = img;
    p.dmg = 1;
    p.onoff = true;
    p.fade = 1;
    return p;
}

void randomHeading(xproj& p) {
    p.velx = rF32(-p.vel, p.vel);
    p.vely = rF32(-p.vel, p.vel);
}

void aimAtKnight(xproj& p) {
    const Vector2 v = moveFollow(p.cnt, pl.cnt, p.vel);
    p.velx = v.x;
    p.vely = v.y;
}

// A switch arrow flies straight along one axis, turned to point its way.
void switchArrow(Vector2 c, float velx, float vely, float ro) {
    xproj p = shotAt("switcharrow", c, bsU2, bsU * 0.5f, ranOrange(), etcImg(switchArrowImg));
    p.velx = velx;
    p.vely = vely;
    p.ro = ro;
    enProj.push_back(p);
}

// A volley of n boss shots, each in a direction of its own.
void bossVolley(const char* name, Vector2 c, int n, Rectangle img) {
    for (int k = 0; k < n; ++k) {
        xproj p = shotAt(name, c, bsU3, bsU * 0.5f, WHITE, img);
        randomHeading(p);
        if (p.name == "boss1") p.crec = middleHalf(p.rec);
        enProj.push_back(p);
    }
}

void drawEnemyShot(const xproj& p) {
    const Vector2 c{p.rec.x + p.rec.width / 2, p.rec.y + p.rec.height / 2};
    const Rectangle around{c.x, c.y, p.rec.width, p.rec.height};
    const Vector2 half{p.rec.width / 2, p.rec.height / 2};
    if (p.name == "mushbull") {
        DrawTexturePro(imgs, p.img, Rectangle{c.x - enemyShotShadowOffset, c.y + enemyShotShadowOffset, p.rec.width, p.rec.height},
                       half, p.ro, Fade(BLACK, 0.7f));
        DrawTexturePro(imgs, p.img, around, half, p.ro, flipcoin() ? ranCyan() : ranRed());  // a flicker
    } else if (p.name == "boss3") {
        DrawTexturePro(imgs, p.img, around, p.ori, p.ro, p.col);
    } else if (p.name == "ninja") {
        DrawTexturePro(imgs, p.img, around, half, p.ro, p.col);
    } else {
        DrawTexturePro(imgs, p.img, p.rec, Vector2{}, p.ro, p.col);
        if (p.name == "boss2") DrawTexturePro(imgs, p.img, BlurRec(p.rec, 7), Vector2{}, p.ro, Fade(p.col, 0.5f));
    }
}

// The third boss's shot spins and swells up to 128 pixels, keeping its centre.
void growBoss3(xproj& p) {
    p.ro += 12;
    if (frames % 4 == 0 && p.rec.width < bsU8) {
        p.rec = squareOn(p.cnt, p.rec.width + 8);
        p.ori = Vector2{p.rec.width / 2, p.rec.height / 2};
    }
    if (roll18() == 1) aimAtKnight(p);
}

void steerShot(xproj& p) {
    if (p.name == "boss3") {
        growBoss3(p);
    } else if (p.name == "ninja") {
        p.ro += bsU / 2;
    } else if (p.name == "boss1") {
        if (roll12() == 1) aimAtKnight(p);
        if (frames % 3 == 0) stepStrip(p.img, atlascat::boss1ShotStrip, StripWrap::pastEnd);
    } else if (p.name == "boss2") {
        if (frames % 4 == 0) stepStrip(p.img, atlascat::boss2ShotStrip, StripWrap::pastEnd);
    } else if (p.name == "mushbull") {
        if (frames % 2 == 0) stepStrip(p.img, atlascat::mushBullStrip, StripWrap::pastEnd);
        if (roll18() == 1) aimAtKnight(p);
    }
}

// Moves shot i, or stops it against anything solid (which it smashes if it can break), then
// stops it if its centre has left the floor.
void flyEnemyShot(std::size_t i) {
    const Rectangle rec = enProj[i].rec;
    const float vx = enProj[i].velx, vy = enProj[i].vely;
    const bool free = checkNextMove(rec, vx, vy, true);
    xproj& p = enProj[i];
    if (free) {
        p.cnt.x += vx;
        p.cnt.y += vy;
        p.rec = squareOn(p.cnt, p.rec.width);
        if (p.name == "boss1") p.crec = middleHalf(p.rec);
    } else {
        p.onoff = false;
    }
    if (!CheckCollisionPointRec(p.cnt, levRecInner)) p.onoff = false;
}

}  // namespace

void makeProjectileEnemy(int num, Vector2 c) {
    switch (num) {
        case 1: {
            xproj p = shotAt("ninja", c, bsU, bsU * 0.25f, ranCyan(), etcImg(turretStarImg));
            randomHeading(p);
            enProj.push_back(p);
            break;
        }
        case 2: switchArrow(c, 0, bsU * 0.5f, 135); break;
        case 3: switchArrow(c, bsU * 0.5f, 0, 45); break;
        case 4: switchArrow(c, 0, -bsU * 0.5f, -45); break;
        case 5: switchArrow(c, -bsU * 0.5f, 0, -135); break;
        case 7: bossVolley("boss1", c, 4, boss1anim.recTL); break;
        case 8: bossVolley("boss2", c, 8, boss2anim.recTL); break;
        case 9: {
            xproj p = shotAt("boss3", c, bsU3, bsU * 0.5f, WHITE, etcImg(boss3ShotImg));
            p.ori = Vector2{bsU3 / 2, bsU3 / 2};
            randomHeading(p);
            enProj.push_back(p);
            break;
        }
        default: break;  // no such shot
    }
}

void makeMushBull(Vector2 from) {
    // A spore costs a heart like every other shot: one that cost nothing would still use up
    // armour and leave the knight flashing for nothing.
    xproj p = shotAt("mushbull", from, bsU2, bsU / 5, ranRed(), mushBull.recTL);
    aimAtKnight(p);
    enProj.push_back(p);
}

void drawUpEnProj() {
    bool removalDue = false;
    // By index: a shot that smashes a barrel or hits the knight may add to other lists, and the
    // knight's death must not leave a reference into this one.
    for (std::size_t i = 0; i < enProj.size(); ++i) {
        if (!enProj[i].onoff) {
            removalDue = true;
            continue;
        }
        drawEnemyShot(enProj[i]);
        steerShot(enProj[i]);
        flyEnemyShot(i);
        const xproj& p = enProj[i];
        const Rectangle hits = p.name == "boss1" ? p.crec : p.rec;
        // The shot flies on through the knight; the knight's own flashing keeps it from hurting twice.
        if (CheckCollisionRecs(hits, pl.crec)) hitPL(static_cast<int>(i), 1);
    }
    if (removalDue) sweepOnoff(enProj);
}

}  // namespace mw
