// Furnishing the rooms: gas traps, switches, chests, skulls, candles, signs, plants, mushrooms,
// power-up blocks, oil barrels, springs, spring blocks and statues. All of them go into the
// room's etc list, where the room-object pass brings them to life.
#pragma once

#include "shell/shell.h"

namespace mw {

void makeetc();      // every room's furniture and small objects, in a fixed order
void makestatues();  // a statue in about a third of the rooms

}  // namespace mw
