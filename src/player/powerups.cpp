// What owned power-ups do on their own clock, once per frame while the game runs.
#include <cstddef>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr int footprintEvery = 30;  // frames between two footprints
constexpr int footprintImg = 52;
constexpr int finalLevel = 6;

void dropMark(const xblok& mark) {
    if (xroom* room = currentRoom()) room->etc.push_back(mark);
}

// A mark left on the floor under the knight's feet, bsU2 square.
xblok markUnderKnight(const char* name, float fade, Color col, Rectangle img) {
    xblok m;
    m.name = name;
    m.onoff = true;
    m.fade = fade;
    m.color = col;
    m.img = img;
    m.rec = Rectangle{pl.cnt.x - bsU2 / 2, pl.cnt.y, bsU2, bsU2};
    m.cnt = Vector2{m.rec.x + m.rec.width / 2, m.rec.y + m.rec.height / 2};
    return m;
}

void upAirStrike() {
    airstrikeT -= 1;
    if (airstrikeT > 0) return;
    airstrikeT = fps * (3 + rInt(0, 5));
    makeairstrike();
}

void upFootprints() {
    if (frames % footprintEvery != 0) return;
    const Rectangle img = etcImg(footprintImg);
    xblok print = markUnderKnight("footprints", 0.7f, ranGreen(), img);
    print.drec = makeDrec(print.rec);
    switch (pl.direc) {
        case 2: print.ro = 90; break;
        case 3: print.ro = 180; break;
        case 4: print.ro = 270; break;
        default: print.ro = 0; break;
    }
    dropMark(print);
}

// One flame a second with one fire trail, two with two, four with three.
void upFireTrail() {
    const int every = mods.firetrailN == 2 ? 30 : mods.firetrailN == 3 ? 15 : 60;
    if (frames % every != 0) return;
    xblok flame = markUnderKnight("flamefiretrail", 1, ranOrange(), firetrailanim.recTL);
    flame.cnt = pl.cnt;
    dropMark(flame);
}

void upHealthPotion() {
    if (pl.hppotionT != 0 || pl.hp > 2) return;
    pl.hppotionT = fps;
    pl.hp = pl.hpmax;
    mods.hppotionN -= 1;
    pl.hppause = fps * 3;
    delInven("health potion");
    if (mods.hppotionN <= 0) mods.hppotion = false;
}

// At one heart the vine lifts the knight out of the room; it is spent doing so.
void upVine() {
    if (pl.hp != 1 || levelnum == finalLevel) return;
    playsfx(sfxVine);
    mods.vine = false;
    clearinven("vine");
    escaped = false;
    escapeRoomFound = false;
    pl.escape = true;
    pl.hppause = fps * 5;
}

// Santa's snow comes in batches: every second phase starts one, each phase 7 to 20 seconds.
void upSanta() {
    mods.santaT -= 1;
    if (mods.santaT > 0) return;
    if (mods.snowon) {
        mods.snowon = false;
    } else {
        makesnow();
        mods.snowon = true;
    }
    mods.santaT = fps * (7 + rInt(0, 14));
}

void upAxe() {
    mods.axeT2 -= 1;
    if (mods.axeT2 > 0) return;
    mods.axeT2 = mods.axeT;
    makeProjectile("axe");
}

}  // namespace

void upPlayerMods() {
    if (mods.airstrike) upAirStrike();
    if (mods.flood) upflood();
    if (mods.socks) upFootprints();
    if (mods.firetrail) upFireTrail();
    if (mods.hppotion) upHealthPotion();
    if (mods.vine) upVine();
    if (mods.santa) upSanta();
    if (mods.axe) upAxe();
}

}  // namespace mw
