// Screens still to come: these keep their callers working until they are built.
#include "screens/screens.h"

namespace mw {

void drawOptions() {}
bool onoff(int32_t, int32_t, bool value, int32_t) { return value; }
float updownswitch(int32_t, int32_t, int, int32_t, float value) { return value; }
void drawHelp() {}
void drawCredits() {}
void drawTimes() {}
void drawrestartconfirm() {}
void drawresettimes() {}
void drawExit() {}
void drawDied() {}
void drawnextlevelscreen() {}
void drawEndGame() {}

}  // namespace mw
