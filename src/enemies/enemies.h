// Enemies: kinds and spawning, movement, drawing, hits and kills, and their projectiles.
#pragma once

#include "shell/shell.h"

namespace mw {

// Kills of the run, one counter per kind.
struct xkills {
    int bunnies = 0, bats = 0, mushrooms = 0, rocks = 0, slimes = 0, spikehogs = 0, ghosts = 0;
};
inline xkills kills{};

void makeEnemyTypes();
void makeenemies();
void moveenemy(int num);
void drawUpEnemies();
void addkill(int num);
void playenemyhit();
void makeProjectileEnemy(int num, Vector2 cnt);
void drawUpEnProj();

}  // namespace mw
