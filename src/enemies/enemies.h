// Enemies: kinds and spawning, movement, drawing, hits and kills, and their projectiles.
#pragma once

#include <vector>

#include "shell/shell.h"

namespace mw {

// Kills of the run, one counter per kind.
struct xkills {
    int bunnies = 0, bats = 0, mushrooms = 0, rocks = 0, slimes = 0, spikehogs = 0, ghosts = 0;
};
inline xkills kills{};

// The kinds copied from a template when placed; makeEnemyTypes fills them.
inline std::vector<xproj> enProj;  // shots flying at the knight
inline xenemy enSpikes{};    // "spikehog": runs along one axis
inline xenemy enGhost{};     // "ghost": flies, chases the knight inside its alert area
inline xenemy enSlime{};     // "slime": leaves a slime trail
inline xenemy enRock{};      // "rock": splits off smaller rocks
inline xenemy enMushroom{};  // "mushroom": shoots spores at the knight

inline constexpr int32_t enemyHitPause = fps / 2;  // frames an enemy ignores hits after one

// ---- Kinds and spawning (spawning.cpp) ----
void makeEnemyTypes();
void makeenemies();
// The body rectangle a kind collides with, for a drawn square rec.
Rectangle enemyBody(const std::string& name, Rectangle rec);
// A ghost's alert area around its body: the knight inside it is chased.
Rectangle ghostAlertArea(Rectangle body);

// A fresh random velocity, each axis anywhere within the enemy's speed either way.
void randomVelocity(xenemy& e);
// A spikehog turns to a random axis and sense, always along one axis.
void turnSpikehog(xenemy& e);

// ---- Movement and behaviour (enemymoves.cpp) ----
void moveenemy(int num);
// A velocity from start towards target: the longer axis at full vel, the other in proportion.
Vector2 moveFollow(Vector2 start, Vector2 target, float vel);

// ---- Drawing, hits and kills (enemyhits.cpp) ----
void drawUpEnemies();
// The one way anything hurts an enemy: hits enemy `num` of the current room for `dmg`. It gives
// the enemy its hit pause (the flash), then plays a hit sound if it lives, or marks it dead,
// counts the kill and bursts it. An enemy already dead (or an index outside the room) is refused
// and nothing happens, so a kill is counted and burst once however many things hit it in a frame.
// The caller tests its own conditions first (most sources skip an enemy whose hppause is not 0).
// Returns true when the hit landed.
bool hitEnemy(int num, int dmg);
void addkill(int num);
void playenemyhit();

// ---- Projectiles flying at the knight (enemyshots.cpp) ----
void makeProjectileEnemy(int num, Vector2 cnt);
// A mushroom's spore, aimed from `from` at the knight.
void makeMushBull(Vector2 from);
void drawUpEnProj();

}  // namespace mw
