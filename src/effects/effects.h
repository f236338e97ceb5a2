// Particle effects and floating texts.
#pragma once

#include <string>

#include "shell/shell.h"

namespace mw {

void makeFX(int numType, Vector2 cnt);
void drawupfx();
void makefxinitial();
void makesnow();

void txtHere(const std::string& txt, Rectangle rec);
void txtSold(const std::string& name);
void txtAddCoin();
void txtAddCoinMulti();

}  // namespace mw
