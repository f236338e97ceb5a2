// The step tests every mover asks before it moves.
#include "player/player.h"

namespace mw {

bool checkplayermove(int) { return false; }
bool checkNextMove(Rectangle, float, float, bool) { return false; }
bool checknextmoveV2innerRec(Vector2, float, float) { return false; }
bool checkMoveBlok(int) { return false; }

}  // namespace mw
