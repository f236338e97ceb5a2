// The final level and its bosses: one closed room full of traps, and one of three bosses that
// wanders, shoots volleys and ends the run when it falls.
#pragma once

#include <vector>

#include "screens/screens.h"
#include "shell/shell.h"

namespace mw {

inline std::vector<xboss> bosses;  // the three bosses of the last level, one of them on guard
inline int bossnum = 0;  // which of the three bosses guards the last room

inline constexpr int bossHP = 20;                   // hit points of a fresh boss
inline constexpr int32_t bossFirstShotT = 4 * fps;  // a fresh boss waits this long before its first volley
inline constexpr int32_t bossHitPauseT = fps;       // after any hit the boss flashes and cannot be hurt
inline constexpr int32_t fireTrailWinLockT = 5 * fps;  // keys wait this long after a fire-trail win

// The three boss records, fresh, in place of any earlier ones.
void makebosses();
// Level 6: one closed room with switches, skulls, barrels and every trap, and a fresh boss.
void makeendlevel();
// The boss's frame on level 6: draw, shoot, take sword hits, then move.
void drawUpBoss();
// Moves the boss and lets the knight's power-ups hurt it.
void moveboss();

// Takes away every inner block of the room over the boss's start square.
void clearBossStart();
// The boss's square at the top middle of the room, where it starts.
Rectangle bossStartRec();
// The part of the boss that can be hit, from its drawn square.
Rectangle bossCrec(Rectangle rec);
// The boss falls: its burst, and the first time in a run the win screen with the time recorded.
// Every kill goes through here, whatever made it; a fire-trail kill also locks the keys a while,
// and a shot's kill shows the win screen for showT frames, a little shorter than the others.
void defeatboss(bool byFireTrail = false, int32_t showT = winScreenT);

}  // namespace mw
