// The companions: where they start, how they wander and shoot, and how they are drawn.
#include <cmath>
#include <cstddef>
#include <iterator>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr int companionHp = 5;        // nothing hurts a companion; the value is only kept
constexpr int carrotFrames = 5;       // the strips show one frame more than this
constexpr int plantyFrames = 7;
constexpr int animEvery = 6;          // carrot and planty step their strips every sixth frame
constexpr int alienAnimEvery = 3;
constexpr int plantyShotEvery = 30;
constexpr float shadowShift = 5;      // shadows fall down and to the left

float alienRow(int row) { return atlascat::alienYs[row]; }  // 0 down, 1 left, 2 right, 3 up

// The alien's walk: the catalogue's columns, side by side, one picture wide.
constexpr float alienFirstColumn = atlascat::alienXs[0];
constexpr int alienColumns = static_cast<int>(std::size(atlascat::alienXs));

int32_t carrotShotTime() { return fps * (1 + rI32(0, 4)); }
int32_t alienShotTime() { return fps * (3 + rI32(0, 5)); }

void newHeading(xcompanion& c) {
    c.velx = rF32(-c.vel, c.vel);
    c.vely = rF32(-c.vel, c.vel);
}

void startRecord(xcompanion& c) {
    c.rec = Rectangle{cnt.x, cnt.y, bsU3, bsU3};
    c.vel = bsU / 5;
    newHeading(c);
    c.hp = c.hpmax = companionHp;
}

// The shot timer runs down one a frame; true when a shot is due, with the timer set again.
// A timer that is already at 0 or below (never set, or set short) fires at once instead of
// counting down for ever.
bool shotDue(xcompanion& c, int32_t (*nextTime)()) {
    const int32_t was = c.timer;
    c.timer -= 1;
    if (was > 1) return false;
    c.timer = nextTime();
    return true;
}

// Keeps a square on the inner floor, moving it back inside where it pokes out.
void keepOnFloor(Rectangle& r) {
    const Rectangle& in = levRecInner;
    const float margin = 0.01f;  // the floor's right and bottom edges are not part of it
    r.x = std::fmax(in.x, std::fmin(r.x, in.x + in.width - r.width - margin));
    r.y = std::fmax(in.y, std::fmin(r.y, in.y + in.height - r.height - margin));
}

// One step: taken whole when the way is free, else the companion stays and turns at random.
// A companion the game set down over a block (or half off the floor) walks straight out of
// it instead of being stuck there for good.
void stepCompanion(xcompanion& c) {
    if (checkNextMove(c.rec, c.velx, c.vely, false)) {
        c.rec.x += c.velx;
        c.rec.y += c.vely;
        return;
    }
    if (!checkNextMove(c.rec, 0, 0, false)) {
        const Rectangle before = c.rec;
        c.rec.x += c.velx;
        c.rec.y += c.vely;
        keepOnFloor(c.rec);
        const bool moved = c.velx != 0 || c.vely != 0;
        if (moved && c.rec.x == before.x + c.velx && c.rec.y == before.y + c.vely) return;
    }
    newHeading(c);
}

void drawWithShadow(const xcompanion& c, Rectangle src) {
    const Rectangle shadow{c.rec.x - shadowShift, c.rec.y + shadowShift, c.rec.width, c.rec.height};
    DrawTexturePro(imgs, src, shadow, ori, 0, Fade(BLACK, 0.8f));
    DrawTexturePro(imgs, src, c.rec, ori, 0, WHITE);
}

// Steps the left and the right strip of a companion, as the atlas lays them out.
void stepStrips(xcompanion& c, const atlascat::StripDef& left, const atlascat::StripDef& right) {
    stepStrip(c.imgl, left, StripWrap::atEnd);
    stepStrip(c.imgr, right, StripWrap::atEnd);
}

void fire(const char* shot) {
    makeProjectile(shot);
    ++companionShots;
}

Rectangle facing(const xcompanion& c) { return c.velx > 0 ? c.imgr : c.imgl; }

void drawUpCarrot() {
    if (shotDue(mrcarrot, carrotShotTime)) fire("mrcarrot");
    stepCompanion(mrcarrot);
    drawWithShadow(mrcarrot, facing(mrcarrot));
    if (frames % animEvery == 0) stepStrips(mrcarrot, atlascat::carrotLStrip, atlascat::carrotRStrip);
}

void drawUpAlien() {
    if (shotDue(mralien, alienShotTime)) fire("mralien");
    stepCompanion(mralien);
    drawWithShadow(mralien, mralien.img);
    // The row for the way it heads next frame.
    if (std::fabs(mralien.velx) > std::fabs(mralien.vely)) mralien.img.y = alienRow(mralien.velx > 0 ? 2 : 1);
    else mralien.img.y = alienRow(mralien.vely > 0 ? 0 : 3);
    if (frames % alienAnimEvery == 0)
        stepStrip(mralien.img, alienFirstColumn, alienColumns, atlascat::alienSize, StripWrap::atEnd);
}

void drawUpPlanty() {
    stepCompanion(mrplanty);
    drawWithShadow(mrplanty, facing(mrplanty));
    if (frames % animEvery == 0) stepStrips(mrplanty, atlascat::plantyLStrip, atlascat::plantyRStrip);
    if (frames % plantyShotEvery == 0) fire("plantbull");
}

}  // namespace

void makecompanions() {
    startRecord(mrcarrot);
    mrcarrot.imgl = atlascat::carrotLStrip.frame(0);
    mrcarrot.imgr = atlascat::carrotRStrip.frame(0);
    mrcarrot.frames = carrotFrames;
    mrcarrot.timer = carrotShotTime();

    startRecord(mralien);
    mralien.img = Rectangle{alienFirstColumn, alienRow(0), atlascat::alienSize, atlascat::alienSize};
    mralien.timer = alienShotTime();

    startRecord(mrplanty);
    mrplanty.imgl = atlascat::plantyLStrip.frame(0);
    mrplanty.imgr = atlascat::plantyRStrip.frame(0);
    mrplanty.frames = plantyFrames;
}

void drawUpCompanions() {
    if (mods.carrot) drawUpCarrot();
    if (mods.alien) drawUpAlien();
    if (mods.planty) drawUpPlanty();
}

void placeCompanion(xcompanion& c, Vector2 at) {
    const float w = c.rec.width;
    c.rec = Rectangle{at.x - w / 2, at.y - w / 2, w, w};
}

void placeCompanions(Vector2 at) {
    if (mods.carrot) placeCompanion(mrcarrot, at);
    if (mods.alien) placeCompanion(mralien, at);
    if (mods.planty) placeCompanion(mrplanty, at);
}

}  // namespace mw
