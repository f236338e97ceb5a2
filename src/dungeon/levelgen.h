// Building a level: rooms on the level map, walls, floor, door gaps.
#pragma once

#include "shell/shell.h"

namespace mw {

inline int levelnum = 1;     // 1 to 5 built at random, 6 the final level
inline int roomNum = 0;      // the room the knight is in
inline int exitRoomNum = 0;  // the room that holds the level exit
inline Rectangle wallT{};    // this level's wall tile

void makelevel();
void makenewlevel();
void cleanlevel();

}  // namespace mw
