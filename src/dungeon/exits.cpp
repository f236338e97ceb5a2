// The level exit, room changes, the vine escape and the teleport.
#include "dungeon/dungeon.h"

namespace mw {

void makeexit() {}
void upRoomChange() {}
void escapeplayer() {}
void maketeleport() {}

}  // namespace mw
