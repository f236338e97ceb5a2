// Gas traps and floor switches.
#pragma once

#include "shell/shell.h"

namespace mw {

void makegascloud(Vector2 cnt);
void makeSwitchArrows();
// Per frame inside the room-object pass; num indexes the current room's etc list.
void upgastrap(int num);       // a gas trap stepped on releases a cloud
void drawUpGasCloud(int num);  // a cloud drifts, poisons and draws itself
void upswitch(int num);        // a floor switch stepped on acts

}  // namespace mw
