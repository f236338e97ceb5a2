// Searches for free places in a room, the record builders, and the rooms' inner blocks.
#pragma once

#include "shell/shell.h"

namespace mw {

struct RecPos {
    Rectangle rec{};
    bool found = false;
};

RecPos findRecPos(float wid, int numRoom);
RecPos findRecPoswithSpacing(float wid, float space, int numRoom);
Vector2 findRanRecLoc(float w, float h, int roomNum);
Vector2 findRanCntV2();
bool checkInnerBloksExits(int roomN, Rectangle rec);
xblok makeBlokGeneric(float siz, Vector2 cnt);
xblok makeBlokGenNoRecNoCntr();
Vector2 makeCnt(Rectangle rec);
Rectangle makeDrec(Rectangle rec);
void makeInnerBloks();

}  // namespace mw
