// Everything that picking up or buying an item can change in the program-wide state, put back
// as a new run has it. Fixtures call it in TearDown so a granted item never leaks into the next test.
#pragma once

#include "bonus/bonus.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"

namespace ownedtest {

inline void resetOwned() {
    using namespace mw;
    mods = xmod{};
    inven.clear();
    txtSoldlist.clear();
    gametxt.clear();
    teleportRadius.clear();
    teleporton = false;
    teleportRoomNum = 0;
    marioon = false;
    shopon = false;
    mw::pause = false;
    airstrikeT = 0;
    floodRec = Rectangle{};
    pl.coins = 0;
    mariorecs.clear();
    mariocoins.clear();
    marioCols.clear();
    mariocoinonoff.clear();
}

}  // namespace ownedtest
