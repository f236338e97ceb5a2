// Items still to come: these keep their callers working until they are built.
#include "items/items.h"

namespace mw {

void makeshop() {}
void drawShop() {}
void addshopitem(int) {}

}  // namespace mw
