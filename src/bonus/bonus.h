// The bonus platform stage.
#pragma once

#include "shell/shell.h"

namespace mw {

void makemario();
void drawUpMario();

}  // namespace mw
