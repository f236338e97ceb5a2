// The bonus stage's part of a kept run.
#include "bonus/bonus.h"
#include "shell/snapshot.h"

namespace mw {

void keepbonus(xsnap& s) {
    keepall(s, marioT, mariojump, mariojumpT, mariorecs, marioCols, mariocoins, mariocoinonoff);
    keepall(s, marioPL, marioV2L, marioV2R, marioImg, marioScreenRec, patternRec);
}

}  // namespace mw
