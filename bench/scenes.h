// The game set up for measuring: one hidden window at 1920x1080 started as the game starts, and
// the rooms the benchmarks play: room 0 of level 1, and the most crowded room we can build.
#pragma once

#include "shell/input.h"

namespace scenes {

// Opens a hidden window of that size and runs the game's start-up once; false without a
// display. It asks for multisampling as the game's own window does.
bool openGame(int width = 1920, int height = 1080);

// Room 0 of level 1, as a new run shows it after the countdown (seeded).
void enterLevel1Room0();
// Level 5 built through makelevel with a fixed seed, in the room with the most enemies (the
// shop's and the exit's rooms aside), with the knight holding snow, rain, the flood, the three
// companions, orbitals and a fire trail. Invincible, so nothing ends the run while measuring.
void enterCrowdedRoom();
// What is in the room now, for the report.
int enemiesInRoom();

// The knight's walk in a measured room: round a square, swinging the sword, so the fire trail,
// the companions and the hits keep coming. Frame k of the walk.
mw::xinput walkInput(int k);

// One frame of play as the frame loop runs it, with the given input and render pipeline
// (0 direct .. 5 bloomedge): the world and overlay passes, the shader passes and the update.
void gameFrame(const mw::xinput& in, int pipeline);

}  // namespace scenes
