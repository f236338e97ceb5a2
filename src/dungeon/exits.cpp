// The level exit, room changes, the vine escape and the teleport.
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
constexpr int exitPlacementCalls = 1000;  // 500 candidates each; an empty room needs one

// Moves v toward target by step, settling on it when within one step.
void stepToward(float& v, float target, float step) {
    if (target - v > step) {
        v += step;
    } else if (v - target > step) {
        v -= step;
    } else {
        v = target;
    }
}

// Where the vine and the teleport set the knight down: the top middle of the floor, or the
// nearest place to it where the knight can stand and step.
Vector2 arrivalSpot(int room) {
    const Vector2 topMiddle{levRecInner.x + levRecInner.width / 2, levRecInner.y + bsU3};
    return findArrivalSpot(topMiddle, pl.crec.width, pl.crec.height, room);
}
}  // namespace

void makeexit() {
    const int numRooms = static_cast<int>(level.size());
    bool anyRoom = false;  // a room other than the start room and the shop
    for (int r = 1; r < numRooms; ++r) anyRoom = anyRoom || r != shopRoomNum;
    if (!anyRoom) return;
    do {
        exitRoomNum = rInt(1, numRooms);
    } while (exitRoomNum == shopRoomNum);
    xroom& room = level[static_cast<std::size_t>(exitRoomNum)];
    room.exit = true;

    xblok exitBlok = makeBlokGenNoRecNoCntr();
    exitBlok.name = "exit";
    exitBlok.img = etcImg(53);
    RecPos pos = findRecPoswithSpacing(bsU3, bsU2, exitRoomNum);
    for (int calls = 1; !pos.found && calls < exitPlacementCalls; ++calls)
        pos = findRecPoswithSpacing(bsU3, bsU2, exitRoomNum);
    exitBlok.rec = pos.rec;
    exitBlok.color = ranBrown();
    exitBlok.fade = 1;
    exitBlok.onoff = true;
    room.etc.push_back(exitBlok);
}

void drawUpExit(const xblok& exitBlok) {
    const char* label = "exit";
    int x = static_cast<int>(exitBlok.rec.x + exitBlok.rec.width / 2) - MeasureText(label, 20) / 2;
    int y = static_cast<int>(exitBlok.rec.y);
    DrawText(label, x - 3, y - 14, 20, BLACK);
    DrawText(label, x + 1, y - 18, 20, ranCol());
    if (CheckCollisionRecs(exitBlok.rec, pl.crec)) {
        playsfx(sfxExit);
        exited = true;
    }
}

void upLevelExit() {
    if (!exited) return;
    pause = true;
    DrawRectangle(0, 0, scrW32, scrH32, BLACK);
    makenewlevel();
    exited = false;
}

void upRoomCrossing() {
    if (roomChanged || CheckCollisionPointRec(pl.cnt, levRec)) return;
    roomChanged = true;
    roomChangedTimer = fps / 2;
    upRoomChange();

    int side;
    if (pl.cnt.x <= levX) {
        side = 4;
    } else if (pl.cnt.x >= levX + levW) {
        side = 2;
    } else if (pl.cnt.y <= levY) {
        side = 1;
    } else {
        side = 3;
    }

    if (const xroom* room = currentRoom()) {
        for (std::size_t i = 0; i < room->doorSides.size() && i < room->nextRooms.size(); ++i) {
            if (room->doorSides[i] != side) continue;
            const int from = roomNum;
            roomNum = static_cast<int>(room->nextRooms[i]);
            // A door to no room of this level leaves the knight where it was.
            if (xroom* arrived = currentRoom()) arrived->visited = true;
            else roomNum = from;
            break;
        }
    }

    // In through the opposite door, one unit inside the floor; the other coordinate stays.
    Vector2 companionsAt = pl.cnt;
    switch (side) {
        case 4:
            pl.cnt.x = levRecInner.x + levRecInner.width - bsU;
            companionsAt = Vector2{pl.cnt.x - bsU2, pl.cnt.y};
            break;
        case 2:
            pl.cnt.x = levRecInner.x + bsU;
            companionsAt = Vector2{pl.cnt.x + bsU2, pl.cnt.y};
            break;
        case 1:
            pl.cnt.y = levRecInner.y + levRecInner.width - bsU;
            companionsAt = Vector2{pl.cnt.x, pl.cnt.y - bsU2};
            break;
        default:
            pl.cnt.y = levRecInner.y + bsU;
            companionsAt = Vector2{pl.cnt.x, pl.cnt.y + bsU2};
            break;
    }
    placeCompanions(companionsAt);
}

void upRoomChange() {
    plProj.clear();
    enProj.clear();
    fx.clear();
    if (mods.flood) {
        pl.underWater = false;
        floodRec = Rectangle{0, bsU + scrHF32, scrWF32, scrHF32};
        makefish();
    }
    // Armour comes back one point every second room entered.
    if (mods.recharge && mods.armorN > 0) {
        int before = pl.rechargeN;
        pl.rechargeN++;
        if (before == 1) {
            pl.rechargeN = 0;
            if (pl.armor < pl.armorMax) pl.armor++;
        }
    }
    if (mods.peace) pl.peaceT = 2 * fps;
    if (mods.anchor) anchorT = 2 * fps;
}

void escapeplayer() {
    const float step = bsU * 0.25f;
    if (!escaped) {
        if (pl.cnt.y > levRecInner.y) {
            pl.cnt.y -= step;
            stepToward(pl.cnt.x, cnt.x, step);  // drifting to the room's centre line
            upPlayerRec();
        }
        if (pl.cnt.y > levRecInner.y) return;
        escaped = true;
        upRoomChange();
        pl.hp = 2;
    }
    if (!escapeRoomFound) {
        // Never back into the room the knight fled; a level of one room keeps it.
        if (level.size() > 1) {
            int next;
            do {
                next = rInt(0, static_cast<int>(level.size()));
            } while (next == roomNum);
            roomNum = next;
        }
        escapeRoomFound = true;
        escapeSpot = arrivalSpot(roomNum);
    }
    // Down from the top wall and across to the spot found for the knight.
    stepToward(pl.cnt.y, escapeSpot.y, step);
    stepToward(pl.cnt.x, escapeSpot.x, step);
    upPlayerRec();
    if (pl.cnt.x == escapeSpot.x && pl.cnt.y == escapeSpot.y) pl.escape = false;
}

void maketeleport() {
    teleportRadius.clear();
    float r = scrWF32 * 0.5f;
    for (int i = 0; i < 10; ++i) {
        teleportRadius.push_back(r);
        r -= bsU4;
    }
}

void drawUpTeleport() {
    if (!teleporton) return;
    bool arrived = false;
    for (float& r : teleportRadius) {
        DrawCircleLines(static_cast<int>(cnt.x), static_cast<int>(cnt.y), r, ranCol());
        r -= bsU;
        if (r <= 0) {
            arrived = true;
            break;
        }
    }
    if (!arrived) return;

    teleporton = false;
    pl.cnt = arrivalSpot(teleportRoomNum);
    upPlayerRec();
    placeCompanions(pl.cnt);
    // The old room's fires and bursts stay behind, as they do when leaving by a door: a flame
    // carried over would burn the knight in a room without a barrel.
    fx.clear();
    roomNum = teleportRoomNum;
}

}  // namespace mw
