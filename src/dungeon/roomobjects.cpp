// Room objects at play.
#include "dungeon/dungeon.h"

namespace mw {

void drawUpEtc() {}
void drawBlok(const xblok&, bool, bool, float) {}
void drawBlokDrec(const xblok&, bool, bool, float) {}

}  // namespace mw
