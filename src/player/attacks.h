// The knight's projectiles.
#pragma once

#include <vector>

#include <string>

#include "shell/shell.h"

namespace mw {

inline std::vector<xproj> plProj;  // the knight's and the companions' shots in flight
inline bool chainLightingSwingOnOff = false;  // chain lightning tried once this swing
inline Vector2 fireworksCnt{};                 // where the next fireworks go up

void makeProjectile(const std::string& name);
void drawUpPlayerProj();

}  // namespace mw
