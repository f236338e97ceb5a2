// The dungeon's part of a kept run: where the knight is, the level's map and exits, the bosses.
#include "dungeon/dungeon.h"
#include "shell/snapshot.h"

namespace mw {

void keepdungeon(xsnap& s) {
    keepall(s, levMap, levelnum, roomNum, exitRoomNum, wallT, nextlevelT);
    keepall(s, teleportRoomNum, exited, escaped, escapeRoomFound, escapeSpot);
    keepall(s, bosses, bossnum);
}

}  // namespace mw
