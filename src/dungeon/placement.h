// Searches for free places in a room, the record builders, and the rooms' inner blocks.
#pragma once

#include "shell/shell.h"

namespace mw {

// What a search found: the place, and whether it is really free (false after a search ran out).
struct RecPos {
    Rectangle rec{};
    bool found = false;
};

inline constexpr int recPosTries = 500;     // candidates of findRecPos and findRecPoswithSpacing
inline constexpr int ranRecLocTries = 100;  // candidates of findRanRecLoc
inline constexpr int innerBlokTries = 100;  // candidates per inner block

// A wid square inside the floor clear of moving blocks, inner blocks and solid objects.
RecPos findRecPos(float wid, int numRoom);
// The same, keeping space pixels clear on every side, and clear of the door gaps too.
RecPos findRecPoswithSpacing(float wid, float space, int numRoom);
// A top-left for a w x h rectangle, 32 pixels inside the walls and off the door gaps.
Vector2 findRanRecLoc(float w, float h, int roomNum);
// Any point of the room, 32 pixels inside the outer walls; nothing is tested.
Vector2 findRanCntV2();
// True if rec touches neither a door gap nor an inner block of room roomN.
bool checkInnerBloksExits(int roomN, Rectangle rec);
xblok makeBlokGeneric(float siz, Vector2 cnt);
xblok makeBlokGenNoRecNoCntr();
Vector2 makeCnt(Rectangle rec);
Rectangle makeDrec(Rectangle rec);
// Three to six solid blocks in every room of the level.
void makeInnerBloks();
// A new colour of the level's wall family, worn by inner blocks and spring blocks.
Color innerBlokColour();

}  // namespace mw
