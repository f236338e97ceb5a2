// The screens' part of a kept run: the died and win screens' pictures and timers, the run's end time.
#include "persist/persist.h"
#include "screens/screens.h"
#include "shell/snapshot.h"

namespace mw {

void keepscreens(xsnap& s) {
    keepall(s, diedRec, diedIMG, endgameT, endpicrec, exitLR, besttimesT, endPauseT);
    keepall(s, minsEND, secsEND, besttime);
}

}  // namespace mw
