// Hand-built rooms for the knight's tests: border walls with door gaps where asked, and
// blocks placed exactly where a test needs them, so collision cases read as geometry.
#pragma once

#include <initializer_list>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "shell/input.h"
#include "testsupport.h"

namespace knighttest {

// One frame of input with the named keys held.
inline mw::xinput keys(std::initializer_list<bool mw::xinput::*> on) {
    mw::xinput in;
    for (auto field : on) in.*field = true;
    return in;
}

inline mw::xblok blok(Rectangle r, bool solid = true, const char* name = "") {
    mw::xblok b;
    b.name = name;
    b.rec = r;
    b.crec = r;
    b.cnt = Vector2{r.x + r.width / 2, r.y + r.height / 2};
    b.solid = solid;
    b.onoff = true;
    b.fade = 1;
    return b;
}

// A room with its 16-pixel border wall; each side in `doors` (1 top, 2 right, 3 bottom, 4 left)
// loses its five middle blocks and gets the door's floor area.
inline mw::xroom walledRoom(std::initializer_list<int> doors = {}) {
    using namespace mw;
    xroom room;
    auto isGap = [&](int side, float along) {
        for (int d : doors) {
            float mid = side == 1 || side == 3 ? levX + levW / 2 : levY + levW / 2;
            if (d == side && along >= mid - 40 && along < mid + 40) return true;
        }
        return false;
    };
    for (float x = levX; x < levX + levW; x += 16) {
        if (!isGap(1, x)) room.walls.push_back(blok({x, levY, 16, 16}));
        if (!isGap(3, x)) room.walls.push_back(blok({x, levY + levW - 16, 16, 16}));
    }
    for (float y = levY + 16; y < levY + levW - 16; y += 16) {
        if (!isGap(4, y)) room.walls.push_back(blok({levX, y, 16, 16}));
        if (!isGap(2, y)) room.walls.push_back(blok({levX + levW - 16, y, 16, 16}));
    }
    for (int d : doors) {
        switch (d) {
            case 1: room.doorExitRecs.push_back({levX + levW / 2 - 40, levY, 80, bsU5}); break;
            case 2: room.doorExitRecs.push_back({levX + levW - bsU5, levY + levW / 2 - 40, bsU5, 80}); break;
            case 3: room.doorExitRecs.push_back({levX + levW / 2 - 40, levY + levW - bsU5, 80, bsU5}); break;
            default: room.doorExitRecs.push_back({levX, levY + levW / 2 - 40, bsU5, 80}); break;
        }
    }
    return room;
}

// A fresh run state around `rooms` closed rooms: the knight made and standing at the centre of
// room 0, nothing owned, no screen open, no grace time.
inline void freshWorld(int rooms = 1) {
    using namespace mw;
    mwtest::screenValues();
    pl = xplayer{};
    makeimgs();  // also gives the knight its walk and attack columns
    level.clear();
    for (int i = 0; i < rooms; ++i) level.push_back(walledRoom());
    roomNum = 0;
    shopRoomNum = 0;
    levelnum = 1;
    mods = xmod{};
    inven.clear();
    plProj.clear();
    enProj.clear();
    fx.clear();
    txtSoldlist.clear();
    makeplayer();
    upPlayerRec();
    startdmgT = 0;
    invincible = false;
    mw::pause = intro = introcount = died = nextlevelscreen = marioon = endgame = false;
    optionson = timeson = shopon = levMapOn = invenon = teleporton = false;
    exiton = resettimes = restarton = creditson = helpon = false;
    optionsChange = false;
    optionnum = 0;
    roomChanged = false;
    roomChangedTimer = 0;
    keypressT = 0;
    anchorT = 0;
    useController = false;
    contolleron = true;
    isController = false;
    controllerWasOn = controllerDisconnect = false;
    exited = escaped = escapeRoomFound = false;
    frames = 0;
    cams();
}

// Puts the knight's centre somewhere and re-derives its rectangles.
inline void placeKnight(float x, float y) {
    mw::pl.cnt = Vector2{x, y};
    mw::upPlayerRec();
}

}  // namespace knighttest
