// Building a level: rooms on the level map, walls, floor, door gaps.
#pragma once

#include <vector>

#include <cstdint>

#include "shell/shell.h"

namespace mw {

inline std::vector<Rectangle> levMap;  // one cell a room on the level map, by room number
inline int levelnum = 1;     // 1 to 5 built at random, 6 the final level
inline int roomNum = 0;      // the room the knight is in
inline int exitRoomNum = 0;  // the room that holds the level exit
inline Rectangle wallT{};    // this level's wall tile
inline int32_t nextlevelT = 0;  // frames the next-level screen ignores keys after a new level

inline constexpr float mapRecSize = 96;  // side of one room's cell on the level map
inline constexpr int mapGrowthGiveUp = 1000;  // failed cell placements before the map stops growing

// Each level has its own look: the colour family its walls, inner blocks (and spring blocks)
// and floor tiles draw from, every block or tile drawing a fresh shade.
struct LevelColours {
    Color (*wall)();
    Color (*innerBlok)();
    Color (*floor)();
};
// The colours of the current levelnum.
const LevelColours& levelColours();

// The room the knight is in, or none while there is no such room (a level being replaced).
xroom* currentRoom();

void makelevel();
void makenewlevel();
void cleanlevel();
// Empties every list of a room and forgets the visit (a new level or a new run).
void emptyRoom(xroom& room);

// Pieces of makelevel, public so tests can build a level's shell without the fillers.
void makeRoomShells(int numRooms);  // walls and floor of every room, tiles chosen first
void growLevMap(int numRooms);      // the level map, cell by cell
void findDoors();                   // doorSides and nextRooms from the map
void cutDoorGaps();                 // doorExitRecs and the gaps in the walls

// The square the knight starts on in room 0, and the smaller one kept clear of objects.
Rectangle startSquare();
Rectangle smallStartSquare();

}  // namespace mw
