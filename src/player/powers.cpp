// Chain lightning, the air strike and the flood's fish.
#include <cstddef>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr int bomberImage = 48;       // etc entry of the bomber plane
constexpr float bomberSpeed = 7;      // pixels per frame
constexpr float floodRise = 4;        // pixels per frame

xroom* currentRoom() {
    if (roomNum < 0 || static_cast<std::size_t>(roomNum) >= level.size()) return nullptr;
    return &level[static_cast<std::size_t>(roomNum)];
}

// ---- Chain lightning ----

// The bolt passes through every enemy of the room's list, in order, the one the sword has just
// killed included (it waits in the list until the next pass). An enemy still at the room's
// origin has not been placed yet and is left out.
void collectChainPoints(const xroom& room) {
    chainV2.clear();
    for (const xenemy& e : room.enemies) {
        if (e.cnt.x > levRecInner.x && e.cnt.y > levRecInner.y) chainV2.push_back(e.cnt);
    }
}

void strikeChain() {
    chainLightOn = false;
    xroom* room = currentRoom();
    if (room == nullptr) return;
    // Every enemy of the room loses a point, flashing or not; the shared hit refuses one already dead.
    for (std::size_t i = 0; i < room->enemies.size(); ++i) hitEnemy(static_cast<int>(i), 1);
}

// ---- Air strike ----

int32_t nextSalvoTime() { return fps / 4 + rI32(0, 2 * fps - fps / 4); }

bool alongX() { return airstrikeDir == 1 || airstrikeDir == 3; }

Vector2 flightStep() {
    switch (airstrikeDir) {
        case 1: return Vector2{0, bomberSpeed};
        case 2: return Vector2{-bomberSpeed, 0};
        case 3: return Vector2{0, -bomberSpeed};
        default: return Vector2{bomberSpeed, 0};
    }
}

float bomberRotation() {
    switch (airstrikeDir) {
        case 1: return 180;
        case 2: return 270;
        case 3: return 0;
        default: return 90;
    }
}

// The formation is over once its second plane has left the room on the far side.
bool formationGone() {
    if (airstrikeV2.size() < 2) return true;
    const Vector2 p = airstrikeV2[1];
    switch (airstrikeDir) {
        case 1: return p.y > levRec.y + levRec.width;
        case 2: return p.x < levRec.x - bsU2;
        case 3: return p.y < levRec.y - bsU2;
        default: return p.x > levRec.x + levRec.width;
    }
}

Rectangle squareAround(Vector2 c, float side) { return Rectangle{c.x - side / 2, c.y - side / 2, side, side}; }

void dropBombs(xroom& room) {
    for (const Vector2& plane : airstrikeV2) {
        xblok bomb;
        bomb.name = "airbomb";
        bomb.onoff = true;
        bomb.fade = 1;
        bomb.color = WHITE;
        bomb.img = airstrikeanim.recTL;
        bomb.cnt = plane;
        const float aside = rF32(-bsU4, bsU4);  // bombs land beside the flight line
        if (alongX()) bomb.cnt.x += aside;
        else bomb.cnt.y += aside;
        bomb.rec = squareAround(bomb.cnt, bsU8);
        bomb.crec = squareAround(bomb.cnt, bsU4);
        room.etc.push_back(bomb);
    }
}

// ---- Flood ----

float fishDepth() { return rF32(scrHF32 / 3, scrHF32); }

void swimFish() {
    if (fishLR) {
        fishV2.x -= 5;
        if (fishV2.x < -fishSiz) {
            fishLR = false;
            fish1 = fishR.recTL;
            fishV2.y = fishDepth();
        }
    } else {
        fishV2.x += 7;
        if (fishV2.x > scrWF32) {
            fishLR = true;
            fish1 = fishL.recTL;
            fishV2.y = fishDepth();
        }
    }
    if (fish2LR) {
        fish2V2.x += 4;
        if (fish2V2.x > scrWF32) {
            fish2LR = false;
            fish2 = fishL.recTL;
            fish2V2.y = fishDepth();
        }
    } else {
        fish2V2.x -= 7;
        if (fish2V2.x < 0) {
            fish2LR = true;
            fish2 = fishR.recTL;
            fish2V2.y = fishDepth();
        }
    }
}

}  // namespace

void makeChainLightning() {
    chainV2.clear();
    const xroom* room = currentRoom();
    // A bolt needs two ends; a try in a room without them leaves a running bolt's time as it is
    // (its points come back on its next frame).
    if (room == nullptr || room->enemies.size() < 2) return;
    collectChainPoints(*room);
    chainLightTimer = fps / 3;
    chainLightOn = true;
    playsfx(sfxLightning);
}

void drawChainLight() {
    for (std::size_t i = 1; i < chainV2.size(); ++i) {
        // One draw a statement, in the order demos were recorded with: thickness, fade, colour.
        const float thick = 2 + 10 * rF32(0, 1);
        const float fade = 0.2f + 0.3f * rF32(0, 1);
        DrawLineEx(chainV2[i], chainV2[i - 1], thick, Fade(ranCyan(), fade));
    }
    // The bolt belongs to whichever room the knight is in, and follows its enemies.
    const xroom* room = currentRoom();
    if (room != nullptr) collectChainPoints(*room);
    else chainV2.clear();
    chainLightTimer -= 1;
    if (chainLightTimer <= 0) strikeChain();
}

void makeairstrike() {
    airstrikeV2.clear();
    airstrikeDir = 1 + rInt(0, 4);
    const Rectangle& in = levRecInner;
    const float side = in.width;
    const float from = alongX() ? in.x : in.y;
    const float r = rF32(from + bsU4, from + side - bsU8);
    const float u = bsU4;
    Vector2 lead{};
    Vector2 wing1{}, wing2{};  // the two trailing planes' offsets from the lead
    switch (airstrikeDir) {
        case 1: lead = {r, in.y - u}; wing1 = {-u, -u}; wing2 = {u, -u}; break;
        case 2: lead = {in.x + side + u, r}; wing1 = {u, -u}; wing2 = {u, u}; break;
        case 3: lead = {r, in.y + side + u}; wing1 = {-u, u}; wing2 = {u, u}; break;
        default: lead = {in.x - u, r}; wing1 = {-u, -u}; wing2 = {-u, u}; break;
    }
    airstrikeV2.push_back(lead);
    airstrikeV2.push_back(Vector2{lead.x + wing1.x, lead.y + wing1.y});
    airstrikeV2.push_back(Vector2{lead.x + wing2.x, lead.y + wing2.y});
    airstrikebombT = nextSalvoTime();
    airstrikeOn = true;
}

void drawUpAirStrike() {
    const Rectangle plane = etc.size() > bomberImage ? etc[bomberImage] : Rectangle{};
    const Vector2 step = flightStep();
    for (Vector2& p : airstrikeV2) {
        DrawTexturePro(imgs, plane, Rectangle{p.x, p.y, bsU2, bsU2}, Vector2{bsU, bsU}, bomberRotation(), WHITE);
        p.x += step.x;
        p.y += step.y;
    }
    if (formationGone()) {
        airstrikeOn = false;
        return;
    }
    airstrikebombT -= 1;
    // A salvo that comes due while the lead is still outside waits until it is over the floor.
    if (airstrikebombT > 0 || !CheckCollisionPointRec(airstrikeV2[0], levRecInner)) return;
    xroom* room = currentRoom();
    if (room != nullptr) dropBombs(*room);
    airstrikebombT = nextSalvoTime();
}

void makefish() {
    fishSiz = rF32(bsU4, bsU7);
    fishSiz2 = rF32(bsU4, bsU7);
    fishV2 = Vector2{-fishSiz, fishDepth()};
    fish2V2 = Vector2{scrWF32 + fishSiz2, fishDepth()};
    fishRec = squareAround(fishV2, fishSiz);
    fishRec2 = squareAround(fish2V2, fishSiz2);
    fish1 = fishR.recTL;
    fish2 = fishL.recTL;
}

void upflood() {
    if (marioon) {
        floodRec.y = scrHF32 + bsU;  // held below the screen through the bonus stage
        return;
    }
    if (levelnum == 6) return;  // the last level stays dry
    const float highWater = GetWorldToScreen2D(Vector2{levRecInner.x, levRecInner.y}, cam2).y + bsU12;
    if (floodRec.y > highWater) floodRec.y -= floodRise;
    else swimFish();
}

}  // namespace mw
