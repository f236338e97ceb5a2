// The knight's part of a kept run: itself, its shots, its powers and its companions.
#include "player/attacks.h"
#include "player/companions.h"
#include "player/player.h"
#include "player/powers.h"
#include "shell/snapshot.h"

namespace mw {

void keepplayer(xsnap& s) {
    keepall(s, pl, hpHitY, hpHitF, reviveY, reviveF, waterY, waterF, waterLR, waterUP, plVineRec, diedscrT);
    keepall(s, plProj, chainLightingSwingOnOff, fireworksCnt);
    keepall(s, mrcarrot, mralien, mrplanty, companionShots);
    keepall(s, chainV2, chainLightOn, chainLightTimer);
    keepall(s, airstrikeV2, airstrikeDir, airstrikeOn, airstrikebombT, airstrikeT);
    keepall(s, floodRec, fishV2, fish2V2, fishSiz, fishSiz2, fishLR, fish2LR, fish1, fish2, fishRec, fishRec2);
}

}  // namespace mw
