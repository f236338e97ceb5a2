// Knight powers still to come: these keep their callers working until they are built.
#include "player/player.h"

namespace mw {

void makeProjectile(const std::string&) {}
void drawUpPlayerProj() {}

}  // namespace mw
