// Gas traps and floor switches.
#pragma once

#include "shell/shell.h"

namespace mw {

void makegascloud(Vector2 cnt);
void makeSwitchArrows();

}  // namespace mw
