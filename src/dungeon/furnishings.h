// Furnishing the rooms: gas traps, switches, chests, skulls, candles, signs, plants, mushrooms,
// power-up blocks, oil barrels, springs, spring blocks and statues. All of them go into the
// room's etc list, where the room-object pass brings them to life.
#pragma once

#include "shell/shell.h"

namespace mw {

void makeetc();      // every room's furniture and small objects, in a fixed order
void makestatues();  // a statue in about a third of the rooms

// Single furnishings for one room, shared with the final level's builder. The switch and the
// barrel are added only when a free place is found (the result says so); skulls are searched
// for until n of them lie in the room.
bool placeSwitch(int room);
void placeSkulls(int room, int n);
bool placeBarrel(int room);

}  // namespace mw
