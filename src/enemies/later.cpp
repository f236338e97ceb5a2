// Enemies still to come: these keep their callers working until they are built.
#include "enemies/enemies.h"

namespace mw {

void makeEnemyTypes() {}
void makeenemies() {}
void moveenemy(int) {}
void drawUpEnemies() {}
void addkill(int) {}
void playenemyhit() {}
void makeProjectileEnemy(int, Vector2) {}
void drawUpEnProj() {}

}  // namespace mw
