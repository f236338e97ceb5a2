// The level exit, room changes, the vine escape and the teleport.
#pragma once

#include "shell/shell.h"

namespace mw {

inline int teleportRoomNum = 0;  // where the teleport takes the knight

void makeexit();
void upRoomChange();
void escapeplayer();
void maketeleport();

}  // namespace mw
