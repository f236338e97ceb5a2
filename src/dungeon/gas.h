// Gas traps: a trap stepped on releases a drifting cloud of poison gas.
#pragma once

#include "shell/shell.h"

namespace mw {

inline constexpr int32_t gasTrapRestT = 3 * fps;  // frames between two clouds of one trap
inline constexpr int gasCloudsPerRoom = 8;       // more and the oldest cloud thins away

// A cloud centred on cnt in the current room; a room at its limit loses its oldest cloud.
void makegascloud(Vector2 cnt);
// Per frame inside the room-object pass; num indexes the current room's etc list.
void upgastrap(int num);       // a gas trap stepped on releases a cloud
void drawUpGasCloud(int num);  // a cloud drifts, poisons and draws itself

}  // namespace mw
