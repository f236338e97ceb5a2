// Building a level: rooms on the level map, walls, floor, door gaps.
#include "dungeon/dungeon.h"

namespace mw {

void makelevel() {}
void makenewlevel() {}
void cleanlevel() {}

}  // namespace mw
