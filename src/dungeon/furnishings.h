// Furnishing the rooms: barrels, chests, springs, switches, plants, skulls, statues and the rest.
#pragma once

#include "shell/shell.h"

namespace mw {

void makeetc();
void makestatues();

}  // namespace mw
