// Traps and moving blocks: where the level generator puts them, and what they do each frame.
// Moving blocks are moved by the update step; spike tiles are drawn and felt by the world draw
// pass; turrets, spears and blades live in the room's object list and act inside drawUpEtc.
#pragma once

#include "shell/shell.h"

namespace mw {

inline constexpr int moveBlokTries = 100;  // placement tries per moving block before it is left out

// ---- Building, each over every room of the level ----
void makemovebloks();  // 0 to 4 sliding blocks per room, one wall tile for the whole level
void makespikes();     // a random-walk trail of spike tiles in half of the rooms
void maketurrets();    // 1 to 3 turning, shooting turrets in half of the rooms
void makespears();     // one spear per room, against a wall
void makeblades();     // one wandering blade in half of the rooms

// ---- Per frame ----
void movebloks();           // slide the current room's moving blocks; called by the update step
void upturret(int num);     // turn and shoot; num indexes the current room's etc list
void upspear(int num);      // thrust while the knight stands in front, retract otherwise
void upblades(int num);     // spin, wander, bounce off what is in the way, cut the knight

// One step along an animation strip: the next frame, back to the first after the last.

}  // namespace mw
