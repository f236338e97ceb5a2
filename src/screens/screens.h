// The options menu and the information and end screens.
#pragma once

#include <cstdint>

#include "shell/shell.h"

namespace mw {

inline int32_t endPauseT = 0;  // frames the win screen ignores keys (after a fire-trail kill)

void drawOptions();
bool onoff(int32_t x, int32_t y, bool value, int32_t size);
float updownswitch(int32_t x, int32_t y, int kind, int32_t size, float value);

void drawHelp();
void drawCredits();
void drawTimes();
void drawrestartconfirm();
void drawresettimes();
void drawExit();
void drawDied();
void drawnextlevelscreen();
void drawEndGame();

}  // namespace mw
