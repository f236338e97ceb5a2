// Effects still to come: these keep their callers working until they are built.
#include "effects/effects.h"

namespace mw {

void makeFX(int, Vector2) {}
void drawupfx() {}
void makefxinitial() {}
void makesnow() {}
void txtHere(const std::string&, Rectangle) {}
void txtSold(const std::string&) {}
void txtAddCoin() {}
void txtAddCoinMulti() {}

}  // namespace mw
