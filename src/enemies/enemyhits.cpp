// The enemies of the knight's room, once a frame: their timers, contact with the knight, drawing
// with shadow, flash and animation, their step, and the sword. Also the one hit procedure every
// weapon uses, and the kill book.
#include <cstddef>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr std::size_t anchorIcon = 39;  // entry of the atlas list etc
constexpr float enemyShadowOffset = 5;

xenemy& enemyAt(std::size_t i) { return currentRoom()->enemies[i]; }

void drawEnemy(const xenemy& e) {
    DrawTexturePro(imgs, e.img, Rectangle{e.rec.x - enemyShadowOffset, e.rec.y + enemyShadowOffset, e.rec.width, e.rec.height},
                   e.ori, e.ro, Fade(BLACK, 0.8f));
    // A fresh colour every frame while the hit pause runs: the hit flash.
    const Color tint = e.hppause > 0 ? ranCol() : e.col;
    DrawTexturePro(imgs, e.img, e.rec, e.ori, e.ro, Fade(tint, e.fade));
    if (anchorT > 0) {
        const float x = e.crec.x + e.crec.width / 2 - bsU / 2;
        const float y = e.crec.y + e.crec.height / 2 - bsU / 2 - 2 * bsU;
        DrawTexturePro(imgs, etcImg(anchorIcon), Rectangle{x, y, bsU, bsU}, Vector2{}, 0, ranCyan());
    }
}

void animateEnemy(xenemy& e) {
    if (e.name == "bat") {
        if (frames % 8 == 0) stepStrip(e.img, e.xImg, e.frameNum, e.img.width, StripWrap::pastEnd);
    } else if (e.name == "spikehog") {
        if (frames % 4 == 0) stepStrip(e.img, e.xImg, e.frameNum, e.img.width, StripWrap::pastEnd);
    } else if (e.name == "rabbit1") {
        if (frames % 8 == 0) stepStrip(e.img, atlascat::rabbitStrip, StripWrap::pastEnd);
        // One row of the strip per heading: down, up, right, left.
        switch (e.direc) {
            case 1: e.img.y = rabbit1.yt + rabbit1.W; break;
            case 2: e.img.y = rabbit1.yt + 2 * rabbit1.W; break;
            case 4: e.img.y = rabbit1.yt + 3 * rabbit1.W; break;
            default: e.img.y = rabbit1.yt; break;
        }
    } else if (e.name == "rock" || e.name == "ghost" || e.name == "slime" || e.name == "mushroom") {
        const int every = e.name == "mushroom" ? 3 : 4;
        if (frames % every == 0) {
            // Each strip shows frameNum + 1 frames.
            stepStrip(e.imgr, e.xImg2, e.frameNum, e.img.width, StripWrap::pastEnd);
            stepStrip(e.imgl, e.xImg, e.frameNum, e.img.width, StripWrap::pastEnd);
        }
        e.img = e.velX > 0 ? e.imgr : e.imgl;
    }
}

// A white outline per hit point the kind has, filled red for each it still has.
void drawHealthSquares(const xenemy& e) {
    const float x0 = e.rec.x + e.rec.width / 2 - static_cast<float>(e.hpmax) * 5 / 2;
    const float y0 = e.rec.y + e.rec.height + 5;
    for (int k = 0; k < e.hpmax; ++k) DrawRectangleLinesEx(Rectangle{x0 + 5.0f * k, y0, 4, 4}, 1, WHITE);
    for (int k = 0; k < e.hp; ++k) DrawRectangleRec(Rectangle{x0 + 5.0f * k, y0, 4, 4}, RED);
}

// The sword hurts an enemy once per swing; a hit may also call down chain lightning, tried once
// per swing.
void swordHit(std::size_t i) {
    const xenemy& e = enemyAt(i);
    if (!pl.atk || e.off || e.hppause != 0 || !CheckCollisionRecs(pl.atkrec, e.rec)) return;
    hitEnemy(static_cast<int>(i), pl.atkDMG);
    if (mods.chainlightning && !chainLightingSwingOnOff) {
        chainLightingSwingOnOff = true;
        if (roll6() > 2) makeChainLightning();
    }
}

void upEnemy(std::size_t i) {
    xenemy& e = enemyAt(i);
    if (e.T1 > 0) e.T1--;
    if (e.hppause > 0) e.hppause--;
    if (pl.hppause == 0 && CheckCollisionRecs(pl.crec, e.crec)) hitPL(0, 2);
    drawEnemy(e);
    animateEnemy(e);
    if (hpBarsOn) drawHealthSquares(e);
    // Anchored enemies stand still, though their timers run on. The step may split a rock into
    // the list, so nothing here holds on to e past it.
    if (anchorT == 0) moveenemy(static_cast<int>(i));
    swordHit(i);
}

}  // namespace

void drawUpEnemies() {
    if (currentRoom() == nullptr) return;
    bool removalDue = false;
    // Rocks split during the pass; their children join in from the next frame.
    const std::size_t count = currentRoom()->enemies.size();
    for (std::size_t i = 0; i < count && currentRoom() != nullptr && i < currentRoom()->enemies.size(); ++i) {
        if (enemyAt(i).off) {
            removalDue = true;
            continue;
        }
        upEnemy(i);
    }
    if (removalDue && currentRoom() != nullptr) sweepOff(currentRoom()->enemies);
}

bool hitEnemy(int num, int dmg) {
    xroom* room = currentRoom();
    if (room == nullptr || num < 0 || static_cast<std::size_t>(num) >= room->enemies.size()) return false;
    xenemy& e = room->enemies[static_cast<std::size_t>(num)];
    if (e.off) return false;
    e.hppause = enemyHitPause;
    e.hp -= dmg;
    if (e.hp > 0) {
        playenemyhit();
        return true;
    }
    e.off = true;
    const Vector2 at = e.cnt;
    addkill(num);
    makeFX(fxKindEnemy, at);
    return true;
}

void addkill(int num) {
    xroom* room = currentRoom();
    if (room == nullptr || num < 0 || static_cast<std::size_t>(num) >= room->enemies.size()) return;
    const std::string& name = room->enemies[static_cast<std::size_t>(num)].name;
    if (name == "rabbit1") kills.bunnies++;
    else if (name == "bat") kills.bats++;
    else if (name == "mushroom") kills.mushrooms++;
    else if (name == "rock") kills.rocks++;
    else if (name == "slime") kills.slimes++;
    else if (name == "spikehog") kills.spikehogs++;
    else if (name == "ghost") kills.ghosts++;
    playsfx(sfxEnemyKilled);
}

void playenemyhit() { playsfx(flipcoin() ? sfxEnemyHit1 : sfxEnemyHit2); }

}  // namespace mw
