// The step tests every mover asks before it moves. Nothing moves by physics: a mover takes
// its whole step when the test allows it, and none of it otherwise.
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {
Rectangle moved(Rectangle r, float dx, float dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

// The corners in the order top-left, top-right, bottom-right, bottom-left.
bool anyCornerIn(Rectangle r, Rectangle area) {
    return CheckCollisionPointRec(Vector2{r.x, r.y}, area) ||
           CheckCollisionPointRec(Vector2{r.x + r.width, r.y}, area) ||
           CheckCollisionPointRec(Vector2{r.x + r.width, r.y + r.height}, area) ||
           CheckCollisionPointRec(Vector2{r.x, r.y + r.height}, area);
}

bool allCornersIn(Rectangle r, Rectangle area) {
    return CheckCollisionPointRec(Vector2{r.x, r.y}, area) &&
           CheckCollisionPointRec(Vector2{r.x + r.width, r.y}, area) &&
           CheckCollisionPointRec(Vector2{r.x + r.width, r.y + r.height}, area) &&
           CheckCollisionPointRec(Vector2{r.x, r.y + r.height}, area);
}

}  // namespace

// A projectile or blade that runs into a barrel or a power-up block breaks it. An object that
// is already broken this frame (switched off, waiting for the sweep) still blocks but cannot
// be broken a second time, so it never drops two items or explodes twice.
void smashEtc(std::size_t i, Breaker by) {
    xroom* room = currentRoom();
    if (room == nullptr || i >= room->etc.size()) return;
    xblok& obj = room->etc[i];
    if (!obj.onoff) return;
    if (obj.name == "oilbarrel") {
        makeFX(fxKindOilFire, obj.cnt);
        room->etc[i].onoff = false;
        playsfx(sfxBarrelCrack);
        playsfx(sfxBarrelBlast);
    } else if (obj.name == "powerupBlok") {
        if (by == Breaker::sword && mods.fireworks) {
            fireworksCnt = obj.cnt;
            makeProjectile("fireworks");
        }
        destroyPowerupBlok(static_cast<int>(i));
        xblok& blok = room->etc[i];  // the drop may have grown the list
        if (by == Breaker::shot) makeFX(fxKindWoodFire, blok.cnt);
        blok.onoff = false;
        playsfx(sfxBlockBroken);
    }
}

bool knightBlockedAt(const xroom& room, Rectangle body) {
    // The corner test refuses a step that would just touch a wall's left or top edge.
    for (const xblok& wall : room.walls)
        if (anyCornerIn(body, wall.rec) || CheckCollisionRecs(body, wall.rec)) return true;
    for (const xblok& b : room.movBloks)
        if (CheckCollisionRecs(body, b.rec)) return true;
    for (const xblok& e : room.etc)
        if (e.solid && CheckCollisionRecs(body, e.rec)) return true;
    for (const xblok& b : room.innerBloks)
        if (b.solid && CheckCollisionRecs(body, b.crec)) return true;
    return false;
}

bool checkplayermove(int direc) {
    const xroom* current = currentRoom();
    if (current == nullptr) return true;
    Rectangle next = pl.crec;
    switch (direc) {
        case 1: next.y -= pl.vel; break;
        case 2: next.x += pl.vel; break;
        case 3: next.y += pl.vel; break;
        case 4: next.x -= pl.vel; break;
        default: break;
    }
    return !knightBlockedAt(*current, next);
}

bool checkNextMove(Rectangle rec, float velx, float vely, bool destroyEtc) {
    const xroom* room = currentRoom();
    if (room == nullptr) return false;
    Rectangle next = moved(rec, velx, vely);
    bool allowed = allCornersIn(next, levRecInner);
    if (allowed) {
        for (const xblok& b : room->movBloks)
            if (CheckCollisionRecs(next, b.rec)) allowed = false;
    }
    if (allowed) {
        // By index: breaking a power-up block may append its drop to the list.
        for (std::size_t i = 0; i < room->etc.size(); ++i) {
            const xblok& e = room->etc[i];
            if (!e.solid || e.name == "turret" || !CheckCollisionRecs(next, e.rec)) continue;
            allowed = false;
            if (destroyEtc) smashEtc(i);
        }
    }
    if (allowed) {
        for (const xblok& b : room->innerBloks)
            if (b.solid && CheckCollisionRecs(next, b.crec)) allowed = false;
    }
    return allowed;
}

bool checknextmoveV2innerRec(Vector2 point, float velx, float vely) {
    return CheckCollisionPointRec(Vector2{point.x + velx, point.y + vely}, levRecInner);
}

bool checkMoveBlok(int num) {
    const xroom* current = currentRoom();
    if (current == nullptr) return false;
    const xroom& room = *current;
    if (num < 0 || static_cast<std::size_t>(num) >= room.movBloks.size()) return false;
    const xblok& blok = room.movBloks[static_cast<std::size_t>(num)];
    Rectangle next = blok.rec;
    if (blok.velX != 0) next.x += blok.velX;
    if (blok.velY != 0) next.y += blok.velY;

    if (CheckCollisionRecs(next, pl.crec)) return false;
    if (room.movBloks.size() > 1) {
        for (std::size_t i = 0; i < room.movBloks.size(); ++i)
            if (i != static_cast<std::size_t>(num) && CheckCollisionRecs(next, room.movBloks[i].rec)) return false;
    }
    for (const xblok& b : room.innerBloks)
        if (CheckCollisionRecs(next, b.crec)) return false;
    return allCornersIn(next, levRecInner);
}

}  // namespace mw
