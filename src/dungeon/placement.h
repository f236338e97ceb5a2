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
inline constexpr float arrivalStep = 8;     // spacing of the arrival search's candidates, pixels

// The rectangle a list entry takes up: a block's rec, or the rectangle itself.
inline Rectangle recOf(const xblok& b) { return b.rec; }
inline Rectangle recOf(Rectangle r) { return r; }
// True if rec overlaps any entry of list (blocks by their rec, or plain rectangles).
template <typename List>
bool overlapsAny(Rectangle rec, const List& list) {
    for (const auto& e : list)
        if (CheckCollisionRecs(rec, recOf(e))) return true;
    return false;
}

// A wid square inside the floor clear of moving blocks, inner blocks and solid objects.
RecPos findRecPos(float wid, int numRoom);
// The same, keeping space pixels clear on every side, and clear of the door gaps too.
RecPos findRecPoswithSpacing(float wid, float space, int numRoom);
// A top-left for a w x h rectangle, 32 pixels inside the walls and off the door gaps.
Vector2 findRanRecLoc(float w, float h, int numRoom);
// Where a w x h box centred on the result fits in room numRoom nearest to want: wholly on the
// floor and clear of inner blocks, solid objects and moving blocks. The vine and the teleport
// set the knight down with it, so it never lands where no step is possible. Candidates lie on
// square rings arrivalStep apart around want, out to the far side of the room; a room without
// such a place gives the centre of the start square.
Vector2 findArrivalSpot(Vector2 want, float w, float h, int numRoom);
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

}  // namespace mw
