// Searches for free places in a room, the record builders, and the rooms' inner blocks.
#include "dungeon/dungeon.h"

namespace mw {

RecPos findRecPos(float, int) { return {}; }
RecPos findRecPoswithSpacing(float, float, int) { return {}; }
Vector2 findRanRecLoc(float, float, int) { return {}; }
Vector2 findRanCntV2() { return {}; }
bool checkInnerBloksExits(int, Rectangle) { return false; }
xblok makeBlokGeneric(float, Vector2) { return {}; }
xblok makeBlokGenNoRecNoCntr() { return {}; }
Vector2 makeCnt(Rectangle) { return {}; }
Rectangle makeDrec(Rectangle) { return {}; }
void makeInnerBloks() {}

}  // namespace mw
