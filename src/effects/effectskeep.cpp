// The effects' part of a kept run: bursts, texts, snow, rain and the scan lines.
#include "effects/effects.h"
#include "shell/snapshot.h"

namespace mw {

void keepeffects(xsnap& s) {
    keepall(s, fx, spareFx, gametxt, txtSoldlist, snow, rain, scanlinev2);
}

}  // namespace mw
