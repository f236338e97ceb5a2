// Chain lightning, the air strike and the flood.
#pragma once

#include "shell/shell.h"

namespace mw {

inline bool chainLightOn = false;
inline bool airstrikeOn = false;
inline int32_t airstrikeT = 0;
inline Rectangle floodRec{};            // the flood's water; its top is the surface
inline Vector2 fishV2{}, fish2V2{};
inline float fishSiz = 0, fishSiz2 = 0;
inline bool fishLR = false, fish2LR = false;
inline Rectangle fish1{}, fish2{};      // the fish's current frames

void makeChainLightning();
void drawChainLight();
void makeairstrike();
void drawUpAirStrike();
void makefish();
// The two fish swimming across the risen flood, one step a frame.
void upfish();

}  // namespace mw
