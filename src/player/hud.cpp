// Drawing the knight and the heads-up display.
#include "player/player.h"

namespace mw {

void drawPlayer() {}
void drawPlayerInfo() {}
Rectangle BlurRec(Rectangle rec, float dist) {
    rec.x += rF32(-dist, dist);
    rec.y += rF32(-dist, dist);
    return rec;
}

}  // namespace mw
