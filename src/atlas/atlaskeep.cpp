// The atlas's part of a kept run: the regions that step along their strips in place.
#include "atlas/atlas.h"
#include "shell/snapshot.h"

namespace mw {

void keepatlas(xsnap& s) {
    keepall(s, coin, floodImg, rabbit1, fireballPlayer, burn, plantBull, spikes, spring, posiongas, mushBull, blades,
            spear, firetrailanim, orbitalanim, floodanim, fishR, fishL, airstrikeanim, boss1anim, boss2anim);
}

}  // namespace mw
