// Traps and moving blocks.
#pragma once

#include "shell/shell.h"

namespace mw {

void makemovebloks();
void makespikes();
void maketurrets();
void makespears();
void makeblades();
void movebloks();

}  // namespace mw
