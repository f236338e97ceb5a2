// Furnishing the rooms.
#include "dungeon/dungeon.h"

namespace mw {

void makeetc() {}
void makestatues() {}

}  // namespace mw
