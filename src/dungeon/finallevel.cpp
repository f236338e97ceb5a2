// The final level and its bosses.
#include "dungeon/finallevel.h"

#include <cstddef>
#include <string_view>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "persist/persist.h"
#include "player/player.h"
#include "screens/screens.h"

namespace mw {

namespace {

constexpr int frameStepEvery = 6;  // frames between two steps of the boss's walk
constexpr int maxBarrelSearches = 100;

// The three bosses as the atlas draws them: 3 frames by 4 rows each.
constexpr std::string_view bossStrips[3] = {"boss1", "boss2", "boss3"};

bool haveBoss() { return bossnum >= 0 && static_cast<std::size_t>(bossnum) < bosses.size(); }

xboss makeboss(const atlascat::StripDef& strip) {
    xboss b;
    b.img = {strip.xl, strip.yt, strip.W, strip.h};
    b.xl = strip.xl;
    b.yt = strip.yt;
    b.rec = bossStartRec();
    b.crec = bossCrec(b.rec);
    // Its own centre from the start, so the first volleys leave the boss and not the knight.
    b.cnt = makeCnt(b.rec);
    b.vel = rF32(bsU / 8, bsU / 4);
    b.velX = rF32(-b.vel, b.vel);
    b.velY = rF32(-b.vel, b.vel);
    b.hp = b.hpmax = bossHP;
    b.timer = bossFirstShotT;
    b.direc = 3;  // looking down into the room
    b.atkType = rInt(1, 4);
    return b;
}

// ---- Building the last room ----

void placeFurnishings() {
    for (int k = 0; k < 2; ++k)
        if (flipcoin()) placeSwitch(0);
    placeSkulls(0, rInt(1, 5));
    const int barrels = rInt(2, 7);
    int added = 0;
    for (int tries = 0; added < barrels && tries < maxBarrelSearches; ++tries)
        if (placeBarrel(0)) added++;
}

// ---- The boss at play ----

void drawBoss(xboss& b) {
    DrawTexturePro(imgs, b.img, {b.rec.x - 4, b.rec.y + 4, b.rec.width, b.rec.height}, {0, 0}, 0, Fade(BLACK, 0.7f));
    DrawTexturePro(imgs, b.img, b.rec, {0, 0}, 0, b.hppause > 0 ? ranCol() : WHITE);
    if (frames % frameStepEvery == 0)
        stepStrip(b.img, atlascat::fixedStrip(bossStrips[static_cast<std::size_t>(bossnum)]), StripWrap::atEnd);
    // Atlas rows: down, left, right, up.
    int row = 0;
    switch (b.direc) {
        case 1: row = 3; break;
        case 2: row = 2; break;
        case 4: row = 1; break;
        default: row = 0; break;
    }
    b.img.y = b.yt + static_cast<float>(row) * b.img.height;
}

void drawHealthSquares(const xboss& b) {
    constexpr float side = 4, gap = 5;
    const float y = b.rec.y + b.rec.height + 5;
    const float x0 = b.rec.x + b.rec.width / 2 - static_cast<float>(b.hpmax) * gap / 2;
    for (int k = 0; k < b.hpmax; ++k) {
        const Rectangle sq{x0 + static_cast<float>(k) * gap, y, side, side};
        DrawRectangleLinesEx(sq, 1, WHITE);
        if (k < b.hp) DrawRectangleRec(sq, RED);
    }
}

// Volley kinds of the enemy projectiles: four orbs, eight glowing orbs, or the growing star.
void shoot(xboss& b) {
    b.timer--;
    if (b.timer >= 1) return;
    b.timer = fps * rI32(1, 4);
    makeProjectileEnemy(6 + b.atkType, b.cnt);
}

void swordHit(xboss& b) {
    if (!pl.atk || b.hppause != 0 || !CheckCollisionRecs(pl.atkrec, b.crec)) return;
    b.hppause = bossHitPauseT;
    b.hp -= pl.atkDMG;
    if (b.hp < 1) defeatboss();
    playsfx(sfxBossHurt);
}

// One power-up's hit: lands only while the boss is not flashing, so at most one a second.
void powerupHit(bool byFireTrail) {
    xboss& b = bosses[static_cast<std::size_t>(bossnum)];
    if (b.hppause != 0) return;
    b.hppause = bossHitPauseT;
    b.hp -= 1;
    if (b.hp < 1) defeatboss(byFireTrail);
    playsfx(sfxBossHurt);
}

// Marks of the room that hurt the boss: footprints of the moldy socks, air bombs, fire trail.
void markHits(std::string_view name, bool byCrec, bool byFireTrail) {
    const xroom* room = currentRoom();
    if (room == nullptr) return;
    const std::vector<xblok>& list = room->etc;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const xblok& m = list[i];
        if (m.name != name) continue;
        if (CheckCollisionRecs(byCrec ? m.crec : m.rec, bosses[static_cast<std::size_t>(bossnum)].crec))
            powerupHit(byFireTrail);
    }
}

void powerupDamage() {
    const bool inRoom = currentRoom() != nullptr;
    const Rectangle crec = bosses[static_cast<std::size_t>(bossnum)].crec;
    if (mods.socks && inRoom) markHits("footprints", false, false);
    if (mods.orbital) {
        if (CheckCollisionRecs(pl.orbrec1, crec)) powerupHit(false);
        if (mods.orbitalN == 2 && CheckCollisionRecs(pl.orbrec2, crec)) powerupHit(false);
    }
    if (mods.airstrike && inRoom) markHits("airbomb", true, false);
    if (mods.firetrail && inRoom) markHits("flamefiretrail", false, true);
}

bool bossMoveAllowed(const xboss& b) {
    const Rectangle t{b.crec.x + b.velX, b.crec.y + b.velY, b.crec.width, b.crec.height};
    const Vector2 corners[4] = {{t.x, t.y}, {t.x + t.width, t.y}, {t.x + t.width, t.y + t.height}, {t.x, t.y + t.height}};
    for (const Vector2& c : corners)
        if (!CheckCollisionPointRec(c, levRecInner)) return false;
    const xroom* room = currentRoom();
    if (room == nullptr) return true;
    for (const xblok& block : room->innerBloks)
        if (CheckCollisionRecs(t, block.crec)) return false;
    return true;
}

}  // namespace

// Every block goes, not only the last one found: one left behind would hold the boss for good.
void clearBossStart() {
    if (level.empty()) return;
    const Rectangle start = bossStartRec();
    std::erase_if(level[0].innerBloks, [&start](const xblok& b) { return CheckCollisionRecs(b.rec, start); });
}

Rectangle bossStartRec() { return {cnt.x - bsU8 / 2, levRecInner.y + bsU2, bsU8, bsU8}; }

Rectangle bossCrec(Rectangle rec) {
    return {rec.x + rec.width / 4, rec.y + rec.height / 5, rec.width / 2, rec.height * 4 / 5};
}

void makebosses() {
    bosses.clear();
    for (std::string_view name : bossStrips) bosses.push_back(makeboss(atlascat::fixedStrip(name)));
}

void makeendlevel() {
    for (xroom& room : level) emptyRoom(room);
    level.clear();
    roomNum = 0;
    shopRoomNum = -1;  // the last room has no shop, so the map marks none
    // Each final level meets a fresh boss: an earlier run's may have fallen already.
    makebosses();
    bossnum = rInt(0, static_cast<int>(bosses.size()));
    makeRoomShells(1);
    // The level map shows the one room, not the level before.
    levMap.assign(1, Rectangle{cnt.x - mapRecSize / 2, cnt.y - mapRecSize / 2, mapRecSize, mapRecSize});
    shopRoomNum = -1;
    exitRoomNum = -1;
    placeFurnishings();
    makeInnerBloks();
    makemovebloks();
    makeblades();
    maketurrets();
    makespears();
    makespikes();
    clearBossStart();
    cleanlevel();
}

void drawUpBoss() {
    if (!haveBoss()) return;
    xboss& b = bosses[static_cast<std::size_t>(bossnum)];
    if (b.off) return;
    drawBoss(b);
    if (hpBarsOn) drawHealthSquares(b);
    shoot(b);
    if (b.hppause > 0) b.hppause--;
    swordHit(b);
    if (b.off) return;
    moveboss();
}

void moveboss() {
    if (!haveBoss()) return;
    xboss& b = bosses[static_cast<std::size_t>(bossnum)];
    if (bossMoveAllowed(b)) {
        b.rec.x += b.velX;
        b.rec.y += b.velY;
        b.crec = bossCrec(b.rec);
        b.cnt = makeCnt(b.rec);
        if (b.hppause == 0) powerupDamage();
    } else {
        b.velX = rF32(-b.vel, b.vel);
        b.velY = rF32(-b.vel, b.vel);
    }
    if (getabs(b.velX) > getabs(b.velY)) b.direc = b.velX > 0 ? 2 : 4;
    else b.direc = b.velY > 0 ? 3 : 1;
}

void defeatboss(bool byFireTrail, int32_t showT) {
    if (!haveBoss()) return;
    xboss& b = bosses[static_cast<std::size_t>(bossnum)];
    b.off = true;
    makeFX(fxKindEnemy, b.cnt);
    // The same screen for every kill of its kind, so a second win in one sitting shows as long as the first.
    openEndGame(showT, byFireTrail ? fireTrailWinLockT : 0);
}

}  // namespace mw
