// Dungeon parts still to come: these keep their callers working until they are built.
#include "dungeon/dungeon.h"

namespace mw {

void makebosses() {}
void makeendlevel() {}
void drawUpBoss() {}
void moveboss() {}
void makegascloud(Vector2) {}
void makeSwitchArrows() {}
void upgastrap(int) {}
void drawUpGasCloud(int) {}
void upswitch(int) {}

}  // namespace mw
