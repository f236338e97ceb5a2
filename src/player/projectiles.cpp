// The knight's projectiles: fireballs thrown with the sword, spinning axes, the companions'
// shots and fireworks. They fly across the room, bounce off its edges and inner blocks while
// they have bounces left, break barrels and power-up blocks on their way and hurt every enemy
// they pass, and on the last level the boss.
#include <algorithm>
#include <cstddef>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "persist/persist.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr std::size_t axeImg = 3;  // entries of the atlas list etc
constexpr std::size_t fireworksImg = 49;
constexpr std::size_t carrotImg = 50;
constexpr float shotShadowOffset = 5;
constexpr int maxVolley = 8;

// The eight headings as steps of 45 degrees clockwise from right, in screen axes (y down).
constexpr Vector2 heading45[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

Vector2 headingAt(float degrees) {
    const int step = (static_cast<int>(degrees) % 360 + 360) % 360 / 45;
    return heading45[step];
}

Vector2 centreOf(Rectangle r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; }

// The draw square is the hit square placed on its own centre: the sprite turns about its middle.
void placeOn(xproj& p, Vector2 c) {
    p.cnt = c;
    p.rec = Rectangle{c.x - p.rec.width / 2, c.y - p.rec.height / 2, p.rec.width, p.rec.height};
    p.drec = Rectangle{p.rec.x + p.rec.width / 2, p.rec.y + p.rec.height / 2, p.rec.width, p.rec.height};
}

xproj shotFrom(const std::string& name, Vector2 from, float side, Rectangle img, Color col) {
    xproj p;
    p.name = name;
    p.onoff = true;
    p.vel = bsU * 0.5f;
    p.fade = 1;
    p.dmg = 1;
    p.bounceN = mods.bounceN;
    p.rec = Rectangle{0, 0, side, side};
    p.ori = Vector2{side / 2, side / 2};
    p.img = img;
    p.col = col;
    placeOn(p, from);
    return p;
}

void launch(xproj p, Vector2 heading, float v, float ro) {
    p.velx = heading.x * v;
    p.vely = heading.y * v;
    p.ro = ro;
    plProj.push_back(p);
}

// The volley for facing right, shot by shot, as angles; other facings turn the whole volley.
constexpr float volleyFacingRight[maxVolley] = {0, 180, 90, 270, 45, 225, 135, 315};

float facingTurn(int direc) {
    switch (direc) {
        case 1: return 270;  // up
        case 3: return 90;   // down
        case 4: return 180;  // left
        default: return 0;   // right, and a knight that has not moved yet
    }
}

void fireballVolley() {
    const int shots = std::clamp(mods.fireballN, 1, maxVolley);
    const xproj base = shotFrom("fireball", pl.cnt, bsU * 1.5f, fireballPlayer.recTL, WHITE);
    for (int k = 0; k < shots; ++k) {
        const float ro = static_cast<float>(static_cast<int>(volleyFacingRight[k] + facingTurn(pl.direc)) % 360);
        xproj p = base;
        p.col = ranOrange();
        launch(p, headingAt(ro), bsU * 0.5f, ro);
    }
}

// An axe flies off at random, but never dawdles: one axis at least runs above half speed.
void throwAxe() {
    const float v = bsU * 0.5f;
    float vx = 0, vy = 0;
    do {
        vx = rF32(-v, v);
        vy = rF32(-v, v);
    } while (getabs(vx) <= v / 2 && getabs(vy) <= v / 2);
    xproj p = shotFrom("axe", pl.cnt, bsU * 1.5f, etcImg(axeImg), SKYBLUE);
    p.velx = vx;
    p.vely = vy;
    plProj.push_back(p);
}

void alienBurst() {
    // Right, left, down, up, then the diagonals.
    constexpr Vector2 order[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    const xproj base = shotFrom("mralien", centreOf(mralien.rec), bsU, plantBull.recTL, ranGreen());
    for (const Vector2& h : order) launch(base, h, bsU * 0.25f, 0);
}

void carrotPair() {
    // Up-left, up, up-right, right, down-right, down, down-left, left.
    constexpr Vector2 eight[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    xproj base = shotFrom("mrcarrot", centreOf(mrcarrot.rec), bsU2, etcImg(carrotImg), WHITE);
    base.vel = bsU * 0.25f;
    for (int k = 0; k < 2; ++k) launch(base, eight[rInt(0, 8)], bsU * 0.25f, 0);
}

void plantShot() {
    const xproj p = shotFrom("plantbull", centreOf(mrplanty.rec), bsU, plantBull.recTL, ranGreen());
    launch(p, Vector2{mrplanty.velx > 0 ? 1.0f : -1.0f, 0}, bsU * 0.25f, 0);
}

void fireworksBurst() {
    const xproj base = shotFrom("fireworks", fireworksCnt, bsU2, etcImg(fireworksImg), WHITE);
    launch(base, Vector2{1, -1}, bsU * 0.5f, 0);
    launch(base, Vector2{1, 1}, bsU * 0.5f, 90);
    launch(base, Vector2{-1, -1}, bsU * 0.5f, 270);
    launch(base, Vector2{-1, 1}, bsU * 0.5f, 180);
}

void drawKnightShot(const xproj& p) {
    const Rectangle shadow{p.drec.x - shotShadowOffset, p.drec.y + shotShadowOffset, p.drec.width, p.drec.height};
    DrawTexturePro(imgs, p.img, shadow, p.ori, p.ro, Fade(BLACK, 0.8f));
    DrawTexturePro(imgs, p.img, p.drec, p.ori, p.ro, Fade(p.col, p.fade));
}

void animateShot(xproj& p) {
    if (p.name == "fireball") {
        if (frames % 3 == 0) stepStrip(p.img, atlascat::fireballStrip, StripWrap::atEnd);
    } else if (p.name == "mrcarrot") {
        p.ro += 8;
    } else if (p.name == "plantbull") {
        if (frames % 4 == 0) stepStrip(p.img, atlascat::plantBullStrip, StripWrap::atEnd);
    }
}

// Shot i breaks every barrel and power-up block it passes over, and flies on.
void smashUnder(std::size_t i) {
    xroom& room = *currentRoom();
    // By index: a broken block drops its item into this very list.
    for (std::size_t k = 0; k < room.etc.size(); ++k) {
        const xblok& obj = room.etc[k];
        if (obj.onoff && CheckCollisionRecs(obj.rec, plProj[i].rec)) smashEtc(k);
    }
}

// Something hard: turn back while bounces are left, else fall. A shot turns at most once a
// frame, so touching the edge and a block together cannot turn it twice and back into the block.
void bounceOrDie(xproj& p, bool& turned) {
    if (turned || !p.onoff) return;
    if (p.bounceN <= 0) {
        p.onoff = false;
        return;
    }
    p.bounceN--;
    p.velx = -p.velx;
    p.vely = -p.vely;
    if (p.name == "fireball" || p.name == "fireworks") p.ro += 180;
    turned = true;
}

void flyKnightShot(std::size_t i) {
    drawKnightShot(plProj[i]);
    {
        xproj& p = plProj[i];
        placeOn(p, Vector2{p.cnt.x + p.velx, p.cnt.y + p.vely});
        animateShot(p);
    }
    smashUnder(i);
    xproj& p = plProj[i];
    bool turned = false;
    if (!CheckCollisionPointRec(p.cnt, levRecInner)) bounceOrDie(p, turned);
    if (p.onoff) {
        for (const xblok& b : currentRoom()->innerBloks)
            if (CheckCollisionRecs(b.rec, p.rec)) bounceOrDie(p, turned);
    }
    if (p.name == "axe") p.ro += 8;
}

// Every shot hurts every enemy it touches, each at most once a hit pause; it is not used up.
void hitEnemies() {
    for (std::size_t i = 0; i < plProj.size(); ++i) {
        for (std::size_t j = 0; currentRoom() != nullptr && j < currentRoom()->enemies.size(); ++j) {
            const xenemy& e = currentRoom()->enemies[j];
            if (plProj[i].onoff && e.hppause == 0 && CheckCollisionRecs(plProj[i].rec, e.rec))
                hitEnemy(static_cast<int>(j), plProj[i].dmg);
        }
    }
}

void hitBoss() {
    if (levelnum != 6 || bossnum < 0 || static_cast<std::size_t>(bossnum) >= bosses.size()) return;
    xboss& boss = bosses[static_cast<std::size_t>(bossnum)];
    for (const xproj& p : plProj) {
        // A boss already brought down cannot fall a second time.
        if (boss.off || boss.hppause != 0 || !p.onoff || !CheckCollisionRecs(p.rec, boss.crec)) continue;
        boss.hppause = fps;
        boss.hp -= p.dmg;
        if (boss.hp <= 0) defeatboss(false, fps * 3);  // a win by a shot shows a little shorter than the usual one
        playsfx(sfxLightning);
    }
}

}  // namespace

void makeProjectile(const std::string& name) {
    if (name == "fireball") fireballVolley();
    else if (name == "axe") throwAxe();
    else if (name == "mralien") alienBurst();
    else if (name == "mrcarrot") carrotPair();
    else if (name == "plantbull") plantShot();
    else if (name == "fireworks") fireworksBurst();
}

void drawUpPlayerProj() {
    if (currentRoom() == nullptr) return;
    for (std::size_t i = 0; i < plProj.size(); ++i) {
        if (plProj[i].onoff) flyKnightShot(i);
    }
    sweepOnoff(plProj);
    hitEnemies();
    hitBoss();
}

}  // namespace mw
