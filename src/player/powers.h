// Chain lightning, the air strike and the flood: power-ups that act on the whole room.
#pragma once

#include <vector>

#include <cstdint>

#include "shell/shell.h"

namespace mw {

// ---- Chain lightning ----
inline std::vector<Vector2> chainV2;  // the bolt's points, one for each enemy it links
inline bool chainLightOn = false;     // a bolt is linking the room's enemies
inline int32_t chainLightTimer = 0;   // frames until the bolt strikes

// ---- Air strike ----
inline std::vector<Vector2> airstrikeV2;  // the bombers' centres, lead first
inline int airstrikeDir = 1;          // 1 flies down, 2 left, 3 up, 4 right
inline bool airstrikeOn = false;      // the formation is in the air
inline int32_t airstrikebombT = 0;    // frames to the next salvo
inline int32_t airstrikeT = 0;        // frames to the next strike, run by the power-up step

// ---- Flood (screen space) ----
inline Rectangle floodRec{};            // the water; its top is the surface
inline Vector2 fishV2{}, fish2V2{};     // the two fish's centres
inline float fishSiz = 0, fishSiz2 = 0; // their sizes
inline bool fishLR = false;             // the first fish swims left
inline bool fish2LR = false;            // the second fish swims right
inline Rectangle fish1{}, fish2{};      // the fish's current frames
inline Rectangle fishRec{}, fishRec2{}; // where the fish were set down

// Links the current room's enemies with a bolt that strikes a third of a second later.
void makeChainLightning();
// Draws the bolt, lets it follow the enemies and strikes when its time is up.
void drawChainLight();
// Sends three bombers across the room from a random side.
void makeairstrike();
// Draws and flies the bombers and drops their bombs.
void drawUpAirStrike();
// Sets the two fish off from either side of the screen.
void makefish();
// One frame of an owned flood: the water rises to near the top of the room, then the fish swim.
void upflood();

}  // namespace mw
