// The bonus platform stage: a few seconds of running and jumping for coins, seen from the side.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/input.h"
#include "shell/shell.h"

namespace mw {

inline int32_t marioT = 0;             // frames left in the stage
inline bool mariojump = false;         // a jump is under way; no new one until landing
inline int32_t mariojumpT = 0;         // frames of rising left in the jump
inline std::vector<Rectangle> mariorecs;    // floor and platform blocks
inline std::vector<Color> marioCols;        // each block's tint, in the same order
inline std::vector<Rectangle> mariocoins;   // coins
inline std::vector<bool> mariocoinonoff;    // coin still there, in the same order
inline Rectangle marioPL{};            // the knight's box
inline Vector2 marioV2L{}, marioV2R{};  // foot probes under the box's bottom corners
inline Rectangle marioImg{};           // the knight's sprite frame
inline Rectangle marioScreenRec{};     // the world area the camera shows
inline Rectangle patternRec{};         // background pattern

inline constexpr int32_t marioTime = fps * 5;   // a stage lasts five seconds
inline constexpr float marioBlock = 64;         // side of a block and of the knight's box
inline constexpr float marioWalk = 8;           // pixels a frame sideways
inline constexpr float marioRise = 12;          // pixels a frame while jumping
inline constexpr float marioFall = 8;           // pixels a frame while falling
inline constexpr int32_t marioJumpFrames = fps / 3;

// Builds a new stage: floor, two tiers of platforms, coins, the knight on the floor.
void makemario();
// One frame of the stage: its keys, drawing, coins, falling and its end.
void drawUpMario();

// The pieces of a frame, in the order drawUpMario runs them.
void marioKeys(const xinput& in);   // walking and the start of a jump
void marioCoins();                  // on every sixth frame: the coin turns, touched coins are taken
void marioVertical();               // rising, standing on a block or falling
void marioEnd();                    // time up or off the view: back to the dungeon

}  // namespace mw
