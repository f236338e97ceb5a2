// The three companions that follow the knight.
#pragma once

#include "shell/shell.h"

namespace mw {

inline xcompanion mrplanty{}, mralien{}, mrcarrot{};

void makecompanions();
void drawUpCompanions();

}  // namespace mw
