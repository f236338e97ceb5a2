// The final level and its bosses.
#pragma once

#include "shell/shell.h"

namespace mw {

inline int bossnum = 0;  // which of the three bosses guards the last room

void makebosses();
void makeendlevel();
void drawUpBoss();
void moveboss();

}  // namespace mw
