// Effects: the bursts and fires that mark events in the room, the particle lists of the rain,
// scan-line and snow overlays, and the floating texts that rise and fade.
#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"

namespace mw {

// ---- Lists ------------------------------------------------------------------------------------
inline std::vector<xfx> fx;              // event effects in the room, oldest first
inline std::vector<xfx> spareFx;         // effects swept out, kept for their lists' room: a new burst reuses one
inline std::vector<xtxt> gametxt;        // texts over objects, in world coordinates
inline std::vector<xtxt> txtSoldlist;    // coin and item texts beside the room, in screen coordinates
inline std::vector<ximg> snow;           // falling flakes of the santa power-up
inline std::vector<Rectangle> rain;      // the umbrella's 300 drops, recycled above the screen
inline std::vector<Vector2> scanlinev2;  // left ends of the scan lines, 3 pixels apart

// ---- Effect kinds, as makeFX numbers them ----------------------------------------------------------
inline constexpr int fxKindBarrel = 1;     // brown splinters of a smashed power-up block
inline constexpr int fxKindEnemy = 2;      // red blobs where an enemy or boss died
inline constexpr int fxKindWoodFire = 3;   // one to three flames in a short trail
inline constexpr int fxKindOilFire = 4;    // a patchy field of flames round an oil barrel

inline constexpr int fxParticles = 20;      // particles of a burst
inline constexpr int burstLife = fps * 2;  // frames a burst lives
inline constexpr int fireLife = fps * 4;   // frames a flame lives
inline constexpr int flameWalkSteps = 21;  // steps a wood flame may take to get back on the floor

// ---- Floating texts -------------------------------------------------------------------------------
inline constexpr int gameTxtLife = 50;      // frames a text over an object lives, rising a pixel each
inline constexpr int sideTxtLife = 100;     // frames a coin or item text beside the room lives
inline constexpr int gameTxtSize = 20;      // font size of texts over objects

// ---- Particles (particles.cpp) ------------------------------------------------------------------
// Appends effect `numType` (1-4 above) made at `cnt` in world coordinates; other numbers do nothing.
void makeFX(int numType, Vector2 cnt);
// Draws and advances every effect; flames burn the knight; finished effects are swept out.
void drawupfx();
// The rain drops and scan lines, made once at start from the screen size.
void makefxinitial();
// One batch of 50-99 snow flakes above the room.
void makesnow();

// ---- Floating texts (floatingtexts.cpp) ---------------------------------------------------------
// Where every coin and item text starts: beside the bottom right corner of the room.
Vector2 sideTxtPos();
// A text centred over `rec`, 20 pixels above it; "poisoned" is green, the rest white.
void txtHere(const std::string& txt, Rectangle rec);
// "<item> max" / "extra sold": a pickup or purchase of an item already at its maximum.
void txtSold(const std::string& name);
// "+1 coin", and the coin.
void txtAddCoin();
// "jackpot", and one coin on top of whatever the caller added.
void txtAddCoinMulti();
// "1 companion" / "allowed": a second companion was refused.
void txtCompanion();
// One frame of a text's life: it rises a pixel and fades by one step of `lifeFrames`. The opacity
// is kept on whole steps, so a text lives exactly `lifeFrames` frames however its steps would
// add up in floating point. Returns false once the text has faded out (it is then switched off).
bool ageTxt(xtxt& t, int lifeFrames);

}  // namespace mw
