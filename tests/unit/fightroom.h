// A bare room for fight tests: one room with no walls (enemies only know the floor's edges and
// inner blocks), the knight made, nothing owned or killed, no grace time, the enemy kinds made.
#pragma once

#include <cstdint>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "shell/helpers.h"
#include "testsupport.h"

namespace mwtest {

// The knight stands where it is made; the generator is seeded with `seed`.
inline void fightRoom(uint64_t seed) {
    using namespace mw;
    openWindow();
    makeimgs();
    seedRandom(seed);
    level.assign(1, xroom{});
    roomNum = 0;
    levelnum = 1;
    frames = 1;
    mods = xmod{};
    kills = xkills{};
    anchorT = 0;
    startdmgT = 0;
    invincible = hardcore = chainLightingSwingOnOff = endgame = mw::pause = false;
    pl = xplayer{};
    makeplayer();
    upPlayerRec();
    makeEnemyTypes();
}

// Puts a solid inner block into the fight room: the only thing besides the floor's edges that
// stops enemies, and the thing shots bounce off or die on.
inline void innerBlock(Rectangle r) {
    mw::xblok b;
    b.rec = b.crec = r;
    b.cnt = Vector2{r.x + r.width / 2, r.y + r.height / 2};
    b.solid = true;
    b.onoff = true;
    b.fade = 1;
    mw::level[0].innerBloks.push_back(b);
}

// Undoes what a fight test may have changed: the room, the shots, what is owned and killed, the
// timers and flags a fight sets, and the knight.
inline void clearFight() {
    using namespace mw;
    level.clear();
    enProj.clear();
    plProj.clear();
    mods = xmod{};
    kills = xkills{};
    anchorT = 0;
    hardcore = false;
    levelnum = 1;
    chainLightOn = chainLightingSwingOnOff = false;
    chainV2.clear();
    mw::pause = died = false;
    pl = xplayer{};
}

}  // namespace mwtest
