// The level exit, room changes, the vine escape and the teleport.
#pragma once

#include "shell/shell.h"

namespace mw {

inline int teleportRoomNum = 0;        // where the teleport takes the knight
inline bool exited = false;            // the knight touched the exit; the level ends after the object pass
inline bool escaped = false;           // the vine has lifted the knight out; now it arrives in another room
inline bool escapeRoomFound = false;   // the vine's destination room has been chosen
inline Vector2 escapeSpot{};           // where the vine sets the knight down in that room

void makeexit();
void upRoomChange();
void escapeplayer();
void maketeleport();

// Walking out through a door gap: run by the knight's update once per frame.
void upRoomCrossing();

// The exit object at play, for the room-object pass: drawUpExit draws its label and notices
// the knight's touch; upLevelExit, once after the pass over all objects, builds the next level.
void drawUpExit(const xblok& exitBlok);
void upLevelExit();

// The teleport's rings in the overlay pass; when the smallest ring closes the knight arrives.
void drawUpTeleport();

}  // namespace mw
