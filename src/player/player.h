// The knight: its record, creation, update, damage, step tests, drawing and HUD.
// The knight's attacks, special powers, companions and power-up effects have headers of their own,
// included at the end so that this header lists everything the knight owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/shell.h"

namespace mw {

struct xplayer {
    Vector2 cnt{};       // centre; every rectangle is derived from it
    Vector2 ori{};       // rotation origin for drawing
    Vector2 orbital1{};  // centres of the two orbiting balls
    Vector2 orbital2{};
    Rectangle img{};     // current atlas frame
    Rectangle rec{};     // drawn square, centred on cnt
    Rectangle crec{};    // collision rectangle
    Rectangle arec{};    // reach for chests
    Rectangle atkrec{};  // sword reach
    Rectangle orbimg1{};
    Rectangle orbimg2{};
    Rectangle orbrec1{};
    Rectangle orbrec2{};
    int32_t atkTimer = 0;
    int32_t hppause = 0;     // invulnerability after a hit
    int32_t slideT = 0;
    int32_t poisonT = 0;
    int32_t poisonCollisT = 0;
    int32_t hppotionT = 0;
    int32_t peaceT = 0;
    int32_t waterT = 0;
    bool move = false;
    bool atk = false;
    bool slide = false;
    bool escape = false;
    bool revived = false;
    bool poison = false;
    bool armorHit = false;
    bool underWater = false;
    float siz = 0;
    float ro = 0;
    float vel = 0;
    float imgAtkX = 0;
    float imgWalkX = 0;
    float sizImg = 0;
    float angle = 0;
    int direc = 0;
    int framesAtk = 0;
    int framesWalk = 0;
    int hp = 0;
    int hpmax = 0;
    int coins = 0;
    int atkDMG = 0;
    int slideDIR = 0;
    int poisonCount = 0;
    int armor = 0;
    int armorMax = 0;
    int rechargeN = 0;
};

inline xplayer pl{};

// Rise and fade of the hit icon, the "revived" text and the bubbles under water.
inline float hpHitY = 0, hpHitF = 0, reviveY = 0, reviveF = 0, waterY = 0;
inline float waterF = 1;                      // opacity of the rising bubbles
inline bool waterLR = false, waterUP = false;  // side of the second, smaller bubble
inline Rectangle plVineRec{};                 // the vine strip from the room's top to the knight
inline int32_t diedscrT = 0;

// ---- Record, update and damage ----
void makeplayer();
void upPlayerRec();
void upplayer();
void hitPL(int numEnProj, int numType);

// ---- Step tests shared by every mover ----
bool checkplayermove(int direc);
// True when the knight's body at `body` would overlap anything he cannot walk through in `room`.
bool knightBlockedAt(const xroom& room, Rectangle body);
bool checkNextMove(Rectangle rec, float velx, float vely, bool destroyEtc);
bool checknextmoveV2innerRec(Vector2 point, float velx, float vely);
bool checkMoveBlok(int num);
// Who breaks a barrel or a power-up block: a shot or a blade sets the block's splinters alight;
// the sword's blow sends up the fireworks, when held, instead.
enum class Breaker { shot, sword };
// Breaks object i of the room if it is a barrel or a power-up block that is still whole.
void smashEtc(std::size_t i, Breaker by = Breaker::shot);

// ---- Drawing and HUD ----
void drawPlayer();
void drawPlayerInfo();
Rectangle BlurRec(Rectangle rec, float dist);
// The run clock as the HUD shows it: two digits each for minutes and seconds, "01:05".
std::string clockText(int minutes, int seconds);

}  // namespace mw

#include "player/attacks.h"
#include "player/companions.h"
#include "player/powers.h"
#include "player/powerups.h"
