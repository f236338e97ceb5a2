// Floor switches and their wall of arrows.
#include "dungeon/switches.h"

#include <cstddef>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"

namespace mw {

namespace {


// The arrow kinds of the enemy projectiles, each flying away from its wall.
constexpr int arrowDown = 2, arrowRight = 3, arrowUp = 4, arrowLeft = 5;


bool sameRec(Rectangle a, Rectangle b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Bloom aside, the picture takes at most one of the two extra passes.
void toggleShader(bool& flag, bool& other) {
    flag = !flag;
    if (other) other = false;
}

void applyEffect(xblok& s) {
    switch (s.numType) {
        case switchArrows: makeSwitchArrows(); break;
        case switchNight: night = !night; break;
        case switchFlip:
            flipcam = !flipcam;
            cams();
            break;
        case switchGray: toggleShader(shader2on, shader3on); break;
        case switchEdges: toggleShader(shader3on, shader2on); break;
        case switchCoins:
            if (s.numCoins > 0) {
                s.numCoins--;
                txtAddCoin();
            }
            break;
        default: break;
    }
}

}  // namespace

std::vector<ArrowLaunch> switchArrowRow(int side) {
    const Rectangle in = levRecInner;
    const float far = in.width - bsU2;  // the last place an arrow fits against the far wall
    Vector2 pos{};
    Vector2 step{};
    int kind = 0;
    switch (side) {
        case 1: pos = {in.x + bsU, in.y}; step = {bsU2, 0}; kind = arrowDown; break;
        case 2: pos = {in.x + far, in.y + bsU}; step = {0, bsU2}; kind = arrowLeft; break;
        case 3: pos = {in.x + bsU, in.y + far}; step = {bsU2, 0}; kind = arrowUp; break;
        default: pos = {in.x, in.y + bsU}; step = {0, bsU2}; kind = arrowRight; break;
    }
    std::vector<ArrowLaunch> row;
    // The row runs along x for the top and bottom walls, along y for the sides.
    const bool alongX = step.x > 0;
    do {
        row.push_back({kind, {pos.x + bsU, pos.y + bsU}});
        pos.x += step.x;
        pos.y += step.y;
    } while ((alongX ? pos.x - in.x : pos.y - in.y) <= far);
    return row;
}

void makeSwitchArrows() {
    for (const ArrowLaunch& a : switchArrowRow(rInt(1, 5))) makeProjectileEnemy(a.kind, a.at);
}

void upswitch(int num) {
    xroom* room = currentRoom();
    if (room == nullptr) return;
    std::vector<xblok>& list = room->etc;
    if (num < 0 || static_cast<std::size_t>(num) >= list.size()) return;
    xblok& s = list[static_cast<std::size_t>(num)];
    playsfx(sfxSwitch);
    s.timer = switchRestT;
    s.onoffswitch = !s.onoffswitch;
    s.img = etcImg(sameRec(s.img, etcImg(switchOnImg)) ? switchOffImg : switchOnImg);
    applyEffect(s);
}

}  // namespace mw
