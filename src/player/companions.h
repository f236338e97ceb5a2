// The three companions: mr carrot, mr alien and mr planty. The knight keeps one at a time; it
// wanders the room, bounces off whatever blocks it and shoots on its own clock.
#pragma once

#include "shell/shell.h"

namespace mw {

// The records exist from the start whether or not a companion is owned; ownership is the
// carrot, alien and planty flags of mods.
inline xcompanion mrcarrot{};  // shoots two spinning carrots every 1 to 4 seconds
inline xcompanion mralien{};   // shoots eight slow shots all round every 3 to 7 seconds
inline xcompanion mrplanty{};  // spits one seed sideways every half second
inline int companionShots = 0;  // volleys the companions have fired this run

// Fills the three records once at start, after the atlas is built.
void makecompanions();
// Steps, shoots with and draws every owned companion, carrot first, then alien, then planty.
void drawUpCompanions();
// Sets a companion square on its current width, centred on `at`.
void placeCompanion(xcompanion& c, Vector2 at);
// Every owned companion goes to `at`: the knight has been moved by the game.
void placeCompanions(Vector2 at);

}  // namespace mw
