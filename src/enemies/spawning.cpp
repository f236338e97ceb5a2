// The seven enemy kinds and where they start: every room of a level gets its inhabitants when
// the level is built, and keeps them for the life of the level.
#include <cstddef>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"

namespace mw {

namespace {

// Searches for a spot in room 0 that keep landing on the knight's start square give up after this.
constexpr int startSquareRetries = 20;

// A kind that faces left and right starts on the first frame of its right strip and steps both
// strips from their first frames.
xenemy templateEnemy(const char* name, const atlascat::StripDef& left, const atlascat::StripDef& right,
                     int frameNum, float vel, int hp, float side) {
    xenemy e;
    e.name = name;
    e.img = right.frame(0);
    e.imgl = left.frame(0);
    e.imgr = e.img;
    e.xImg = left.xl;
    e.xImg2 = right.xl;
    e.frameNum = frameNum;
    e.vel = vel;
    e.hp = e.hpmax = hp;
    e.rec = Rectangle{0, 0, side, side};
    e.fade = 1;
    e.col = WHITE;
    return e;
}


xenemy makeMushroom() {
    xenemy e = enMushroom;
    randomVelocity(e);
    e.T1 = rI32(2 * fps, 5 * fps);
    return e;
}

xenemy makeGhost() {
    xenemy e = enGhost;
    randomVelocity(e);
    e.fly = true;
    return e;
}

xenemy makeSlime() {
    xenemy e = enSlime;
    randomVelocity(e);
    e.T1 = rI32(fps / 2, 2 * fps);
    return e;
}

xenemy makeRock() {
    xenemy e = enRock;
    randomVelocity(e);
    e.T1 = rI32(2 * fps, 5 * fps);
    e.spawnN = rInt(2, 11);
    return e;
}

xenemy makeSpikehog() {
    xenemy e = enSpikes;
    turnSpikehog(e);  // it runs along one axis only
    return e;
}

xenemy makeBat() {
    xenemy e;
    e.name = "bat";
    e.hp = e.hpmax = 2;
    e.fly = true;
    e.vel = bsU / 3;
    if (!bats.empty()) e.img = bats[static_cast<std::size_t>(rInt(0, static_cast<int>(bats.size())))];
    e.xImg = e.img.x;
    e.frameNum = 3;
    e.rec = Rectangle{0, 0, bsU2, bsU2};
    e.fade = 1;
    e.col = WHITE;
    randomVelocity(e);
    return e;
}

xenemy makeRabbit() {
    xenemy e;
    e.name = "rabbit1";
    e.hp = e.hpmax = 3;
    e.anim = true;
    e.vel = bsU * 0.25f;
    e.img = rabbit1.recTL;
    e.rec = Rectangle{0, 0, bsU2, bsU2};
    e.fade = 1;
    e.col = ranCol();
    randomVelocity(e);
    return e;
}

// Puts e on a free square of room i and appends it. Room 0 keeps its start square clear so the
// knight never begins a level inside an enemy. A rabbit must also stand clear of the floor's
// top and left edges. Returns whether e was placed.
bool placeEnemy(xenemy e, int i) {
    RecPos pos{};
    for (int tries = 0; tries < startSquareRetries; ++tries) {
        pos = findRecPos(e.rec.width, i);
        if (!pos.found || i != 0 || !CheckCollisionRecs(pos.rec, startSquare())) break;
        pos.found = false;
    }
    if (!pos.found) return false;
    if (e.name == "rabbit1" && !(pos.rec.x > levRecInner.x && pos.rec.y > levRecInner.y)) return false;
    e.rec = pos.rec;
    e.crec = enemyBody(e.name, e.rec);
    if (e.name == "ghost") e.arec = ghostAlertArea(e.crec);
    // The centre is known from the start, so a kill before the first step bursts in the right place.
    e.cnt = Vector2{e.rec.x + e.rec.width / 2, e.rec.y + e.rec.height / 2};
    level[static_cast<std::size_t>(i)].enemies.push_back(e);
    return true;
}

// One try on a coin flip, and in hardcore two more tries on flips of their own.
void placeByCoin(xenemy (*make)(), int i) {
    const int flips = hardcore ? 3 : 1;
    for (int k = 0; k < flips; ++k) {
        if (flipcoin()) placeEnemy(make(), i);
    }
}

// Bats and rabbits come in pairs: the second flip is made only when the first came up.
void placePair(xenemy (*make)(), int i) {
    if (!flipcoin()) return;
    placeEnemy(make(), i);
    if (flipcoin()) placeEnemy(make(), i);
}

}  // namespace

void randomVelocity(xenemy& e) {
    e.velX = rF32(-e.vel, e.vel);
    e.velY = rF32(-e.vel, e.vel);
}

void turnSpikehog(xenemy& e) {
    e.velX = 0;
    e.velY = 0;
    if (flipcoin()) e.velX = e.vel;
    else e.velY = e.vel;
    if (flipcoin()) {
        e.velX = -e.velX;
        e.velY = -e.velY;
    }
}

Rectangle enemyBody(const std::string& name, Rectangle r) {
    if (name == "spikehog") return Rectangle{r.x, r.y + r.height / 2, r.width, r.height / 2};
    if (name == "ghost")
        return Rectangle{r.x + r.width / 8, r.y + r.height / 3, r.width - r.width / 4, r.height - r.height / 3};
    if (name == "slime" || name == "rock") return Rectangle{r.x, r.y + r.height / 3, r.width, r.height - r.height / 3};
    if (name == "mushroom") return Rectangle{r.x, r.y + r.height / 2, r.width, r.height - r.height / 2};
    return r;
}

// The area reaches two body widths out on every side, upwards too, so it sits a little high.
Rectangle ghostAlertArea(Rectangle b) {
    return Rectangle{b.x - 2 * b.width, b.y - 2 * b.width, 5 * b.width, 5 * b.height};
}

void makeEnemyTypes() {
    namespace cat = atlascat;
    const float slow = bsU / 5;
    // The spikehog has one strip, which it steps through whichever way it runs.
    enSpikes = templateEnemy("spikehog", cat::spikehogStrip, cat::spikehogStrip, 15, slow, 5, bsU4);
    enSpikes.imgl = enSpikes.imgr = Rectangle{};
    enSpikes.xImg2 = 0;
    enGhost = templateEnemy("ghost", cat::ghostLStrip, cat::ghostRStrip, 9, slow, 4, bsU4);
    enSlime = templateEnemy("slime", cat::slimeLStrip, cat::slimeRStrip, 9, slow, 5, bsU4);
    enRock = templateEnemy("rock", cat::rockLStrip, cat::rockRStrip, 13, bsU * 0.25f, 3, bsU3);
    enMushroom = templateEnemy("mushroom", cat::mushroomLStrip, cat::mushroomRStrip, 13, slow, 5, bsU4);
}

void makeenemies() {
    makeEnemyTypes();
    for (std::size_t r = 0; r < level.size(); ++r) {
        const int i = static_cast<int>(r);
        if (levelnum > 4) placeByCoin(makeMushroom, i);
        if (levelnum > 3) placeByCoin(makeGhost, i);
        if (levelnum > 1) placeByCoin(makeSlime, i);
        const int rockOrHog = hardcore ? 2 : 1;
        for (int k = 0; k < rockOrHog; ++k) placeEnemy(flipcoin() ? makeRock() : makeSpikehog(), i);
        placePair(makeBat, i);
        placePair(makeRabbit, i);
    }
}

}  // namespace mw
