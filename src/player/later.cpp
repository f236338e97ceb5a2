// Knight powers still to come: these keep their callers working until they are built.
#include "player/player.h"

namespace mw {

void makeProjectile(const std::string&) {}
void drawUpPlayerProj() {}
void makeChainLightning() {}
void drawChainLight() {}
void makeairstrike() {}
void drawUpAirStrike() {}
void makefish() {}
void makecompanions() {}
void drawUpCompanions() {}
void upfish() {}

}  // namespace mw
