// Traps and moving blocks.
#include "dungeon/dungeon.h"

namespace mw {

void makemovebloks() {}
void makespikes() {}
void maketurrets() {}
void makespears() {}
void makeblades() {}
void movebloks() {}

}  // namespace mw
