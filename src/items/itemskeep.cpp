// The items' part of a kept run: what the knight owns and what the level's shop still offers.
#include "items/items.h"
#include "shell/snapshot.h"

namespace mw {

void keepitems(xsnap& s) {
    keepall(s, mods, max, inven, shopitems, shopRoomNum, shopExitY, shopnum);
}

}  // namespace mw
