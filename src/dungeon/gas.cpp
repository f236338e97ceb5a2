// Gas traps and their poison clouds.
#include "dungeon/gas.h"

#include <cstddef>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr std::size_t etcGasCloud = 58;  // the cloud's picture in the etc atlas list

bool haveRoom() { return roomNum >= 0 && static_cast<std::size_t>(roomNum) < level.size(); }

xblok* roomObject(int num) {
    if (!haveRoom()) return nullptr;
    std::vector<xblok>& list = level[static_cast<std::size_t>(roomNum)].etc;
    if (num < 0 || static_cast<std::size_t>(num) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(num)];
}

// A trap stood on for minutes would otherwise fill the room with clouds for the rest of the
// level: at the limit the oldest cloud still on goes.
void thinOutClouds(std::vector<xblok>& list) {
    int clouds = 0;
    for (const xblok& b : list)
        if (b.onoff && b.name == "gascloud") clouds++;
    if (clouds < gasCloudsPerRoom) return;
    for (xblok& b : list) {
        if (b.onoff && b.name == "gascloud") {
            b.onoff = false;
            return;
        }
    }
}

void drawCloud(const xblok& c, Rectangle dest, float minFade, float maxFade) {
    const Rectangle img = etcGasCloud < etc.size() ? etc[etcGasCloud] : c.img;
    // One draw a statement, in the order demos were recorded with: the fade, then the colour.
    const float fade = rF32(minFade, maxFade);
    const Color tint = ranGreen();
    DrawTexturePro(imgs, img, dest, c.ori, c.ro, Fade(tint, fade));
}

}  // namespace

void makegascloud(Vector2 centre) {
    if (!haveRoom()) return;
    std::vector<xblok>& list = level[static_cast<std::size_t>(roomNum)].etc;
    thinOutClouds(list);
    const float s = bsU10;
    xblok c = makeBlokGenNoRecNoCntr();
    c.name = "gascloud";
    c.rec = {centre.x - s / 2, centre.y - s / 2, s, s};
    c.crec = {c.rec.x + s / 4, c.rec.y + s / 4, s / 2, s / 2};  // only the thick middle poisons
    c.drec = makeDrec(c.rec);
    c.ori = {s / 2, s / 2};
    c.cnt = centre;
    c.color = ranGreen();
    c.img = posiongas.recTL;
    c.vel = bsU * 0.25f;
    c.velX = rF32(-c.vel, c.vel);
    c.velY = rF32(-c.vel, c.vel);
    list.push_back(c);
}

void upgastrap(int num) {
    xblok* trap = roomObject(num);
    if (trap == nullptr) return;
    trap->ro += 1;
    if (!CheckCollisionRecs(pl.crec, trap->rec) || trap->timer != 0) return;
    trap->timer = gasTrapRestT;
    const Vector2 at = trap->cnt;
    makegascloud(at);  // may grow the list: the trap is not touched after this
    playsfx(sfxGasTrap);
}

void drawUpGasCloud(int num) {
    xblok* c = roomObject(num);
    if (c == nullptr) return;
    drawCloud(*c, c->drec, 0.3f, 0.8f);
    if (CheckCollisionRecs(pl.crec, c->crec)) poisonPL(true);
    drawCloud(*c, BlurRec(c->drec, 5), 0.1f, 0.3f);
    drawCloud(*c, BlurRec(c->drec, 7), 0.1f, 0.3f);
    c->ro += 5;
    if (checknextmoveV2innerRec(c->cnt, c->velX, c->velY)) {
        for (Rectangle* r : {&c->rec, &c->drec, &c->crec}) {
            r->x += c->velX;
            r->y += c->velY;
        }
        c->cnt.x += c->velX;
        c->cnt.y += c->velY;
    } else {
        c->velX = rF32(-c->vel, c->vel);
        c->velY = rF32(-c->vel, c->vel);
    }
}

}  // namespace mw
