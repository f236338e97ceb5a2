// Items still to come: these keep their callers working until they are built.
#include "items/items.h"

namespace mw {

void destroyPowerupBlok(int) {}
void makechestitem(int) {}
void collectInven(int) {}
void birthdaycake() {}
void delInven(const std::string&) {}
void clearinven(const std::string&) {}
void drawInven() {}
void drawInvenDetail() {}
void makeshop() {}
void drawShop() {}
void addshopitem(int) {}

}  // namespace mw
