// The enemies' part of a kept run (each room keeps its own enemies): kills, shots, the templates.
#include "enemies/enemies.h"
#include "shell/snapshot.h"

namespace mw {

void keepenemies(xsnap& s) {
    keepall(s, kills, enProj, enSpikes, enGhost, enSlime, enRock, enMushroom);
}

}  // namespace mw
