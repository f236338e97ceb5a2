// The knight's record, its per-frame step and the one way it gets hurt.
#include "player/player.h"

namespace mw {

void makeplayer() {}
void upPlayerRec() {}
void upplayer() {}
void hitPL(int, int) {}

}  // namespace mw
