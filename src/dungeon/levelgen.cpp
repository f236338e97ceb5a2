// Building a level: rooms on the level map, walls, floor, door gaps.
#include "dungeon/levelgen.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

using Picker = Color (*)();

Rectangle pickTile(const std::vector<Rectangle>& tiles) {
    if (tiles.empty()) return Rectangle{};  // no atlas catalogue yet: the room is still built
    return tiles[static_cast<std::size_t>(rInt(0, static_cast<int>(tiles.size())))];
}

xblok wallBlok(float x, float y, Picker pick) {
    xblok b;
    b.img = wallT;
    b.rec = Rectangle{x, y, borderWallBlokSiz, borderWallBlokSiz};
    b.fade = 1;
    b.color = pick();
    return b;
}

// The floor area just inside a door gap on the given side; objects are kept out of it.
Rectangle doorRec(int64_t side) {
    const float s = borderWallBlokSiz;
    switch (side) {
        case 1: return Rectangle{levX + levW / 2 - 2.5f * s, levY, 5 * s, bsU5};
        case 2: return Rectangle{levX + levW - bsU5, levY + levW / 2 - 2.5f * s, bsU5, 5 * s};
        case 3: return Rectangle{levX + levW / 2 - 2.5f * s, levY + levW - bsU5, 5 * s, bsU5};
        default: return Rectangle{levX, levY + levW / 2 - 2.5f * s, bsU5, 5 * s};
    }
}

}  // namespace

xroom* currentRoom() {
    if (roomNum < 0 || static_cast<std::size_t>(roomNum) >= level.size()) return nullptr;
    return &level[static_cast<std::size_t>(roomNum)];
}

const LevelColours& levelColours() {
    // Levels 1 to 5, then the final level, whose inner blocks stand out from its red walls.
    static const LevelColours looks[6] = {
        {ranBlue, ranBlue, ranRed},         {ranBrown, ranBrown, ranDarkGreen},
        {ranOrange, ranOrange, ranDarkBlue}, {ranDarkBlue, ranDarkBlue, ranDarkGrey},
        {ranCol, ranCol, ranDarkBlue},       {ranRed, ranOrange, ranRed},
    };
    const int row = levelnum < 1 ? 0 : levelnum > 6 ? 5 : levelnum - 1;
    return looks[row];
}

void emptyRoom(xroom& room) {
    room.etc.clear();
    room.enemies.clear();
    room.doorExitRecs.clear();
    room.doorSides.clear();
    room.floor.clear();
    room.innerBloks.clear();
    room.movBloks.clear();
    room.nextRooms.clear();
    room.spikes.clear();
    room.walls.clear();
    room.visited = false;
}

Rectangle startSquare() { return Rectangle{cnt.x - bsU4, cnt.y - bsU4, bsU8, bsU8}; }
Rectangle smallStartSquare() { return Rectangle{cnt.x - bsU2, cnt.y - bsU2, bsU4, bsU4}; }

void makeRoomShells(int numRooms) {
    const Rectangle floorTile = pickTile(floortiles);
    wallT = pickTile(walltiles);
    const Picker wallCol = levelColours().wall;
    const Picker floorCol = levelColours().floor;
    const float s = borderWallBlokSiz;

    for (int r = 0; r < numRooms; ++r) {
        xroom room;
        room.floorT = floorTile;
        room.wallT = wallT;
        room.walls.reserve(180);  // 2 x 45 + 2 x 43 blocks, before the gaps are cut
        room.floor.reserve(225);  // 15 x 15 tiles
        // Positions are counted in whole blocks from the corner so no rounding creeps in.
        for (int i = 0; levX + s * static_cast<float>(i) < levX + levW; ++i) {
            const float x = levX + s * static_cast<float>(i);
            room.walls.push_back(wallBlok(x, levY, wallCol));
            room.walls.push_back(wallBlok(x, levY + levW - s, wallCol));
        }
        for (int i = 1; levY + s * static_cast<float>(i) < levY + levW - s; ++i) {
            const float y = levY + s * static_cast<float>(i);
            room.walls.push_back(wallBlok(levX, y, wallCol));
            room.walls.push_back(wallBlok(levX + levW - s, y, wallCol));
        }
        for (int row = 0; levY + bsU3 * static_cast<float>(row) < levY + levW; ++row) {
            for (int col = 0; levX + bsU3 * static_cast<float>(col) < levX + levW; ++col) {
                xblok tile;
                tile.img = floorTile;
                tile.rec = Rectangle{levX + bsU3 * static_cast<float>(col),
                                     levY + bsU3 * static_cast<float>(row), bsU3, bsU3};
                tile.fade = 0.1f + 0.15f * rF32(0, 1);
                tile.color = floorCol();
                room.floor.push_back(tile);
            }
        }
        level.push_back(std::move(room));
    }
}

void growLevMap(int numRooms) {
    levMap.clear();
    levMap.push_back(Rectangle{cnt.x - mapRecSize / 2, cnt.y - mapRecSize / 2, mapRecSize, mapRecSize});
    int failed = 0;
    while (static_cast<int>(levMap.size()) < numRooms && failed < mapGrowthGiveUp) {
        const std::size_t from =
            levMap.size() == 1 ? 0 : static_cast<std::size_t>(rInt(0, static_cast<int>(levMap.size())));
        const Rectangle cell = levMap[from];
        float dx = 0, dy = 0;
        switch (rInt(1, 5)) {
            case 1: dy = -mapRecSize; break;
            case 2: dx = mapRecSize; break;
            case 3: dy = mapRecSize; break;
            default: dx = -mapRecSize; break;
        }
        const Vector2 next{cell.x + cell.width / 2 + dx, cell.y + cell.height / 2 + dy};
        bool taken = false;
        for (const Rectangle& other : levMap) {
            if (CheckCollisionPointRec(next, other)) {
                taken = true;
                break;
            }
        }
        if (taken) {
            ++failed;
        } else {
            levMap.push_back(Rectangle{cell.x + dx, cell.y + dy, cell.width, cell.height});
        }
    }
}

void findDoors() {
    const std::size_t cells = levMap.size() < level.size() ? levMap.size() : level.size();
    for (std::size_t a = 0; a < cells; ++a) {
        const Rectangle& cell = levMap[a];
        const float cx = cell.x + cell.width / 2, cy = cell.y + cell.height / 2, w = cell.width;
        const Vector2 sidePoints[4] = {{cx, cy - w}, {cx + w, cy}, {cx, cy + w}, {cx - w, cy}};
        for (int k = 0; k < 4; ++k) {
            for (std::size_t b = 0; b < cells; ++b) {
                if (b == a || !CheckCollisionPointRec(sidePoints[k], levMap[b])) continue;
                level[a].doorSides.push_back(k + 1);
                level[a].nextRooms.push_back(static_cast<int64_t>(b));
            }
        }
    }
}

void cutDoorGaps() {
    const float half = borderWallBlokSiz / 2;
    for (xroom& room : level) {
        for (int64_t side : room.doorSides) {
            Vector2 middle{};
            Vector2 along{};  // one wall block towards left or up
            switch (side) {
                case 1: middle = {levX + levW / 2, levY + half}; along = {-borderWallBlokSiz, 0}; break;
                case 2: middle = {levX + levW - half, levY + levW / 2}; along = {0, -borderWallBlokSiz}; break;
                case 3: middle = {levX + levW / 2, levY + levW - half}; along = {-borderWallBlokSiz, 0}; break;
                default: middle = {levX + half, levY + levW / 2}; along = {0, -borderWallBlokSiz}; break;
            }
            room.doorExitRecs.push_back(doorRec(side));
            const Vector2 points[5] = {middle,
                                       {middle.x + along.x, middle.y + along.y},
                                       {middle.x + 2 * along.x, middle.y + 2 * along.y},
                                       {middle.x - along.x, middle.y - along.y},
                                       {middle.x - 2 * along.x, middle.y - 2 * along.y}};
            for (const Vector2& p : points) {
                std::erase_if(room.walls, [&p](const xblok& b) { return CheckCollisionPointRec(p, b.rec); });
            }
        }
    }
}

void makelevel() {
    level.clear();
    const int numRooms = rInt(7, 13);
    level.reserve(static_cast<std::size_t>(numRooms));
    makeRoomShells(numRooms);
    growLevMap(numRooms);
    findDoors();
    cutDoorGaps();
    level[0].visited = true;

    makeInnerBloks();
    makemovebloks();
    makestatues();
    makeshop();
    makeetc();
    if (levelnum > 3) {
        makeblades();
        maketurrets();
    }
    if (levelnum > 2) makespears();
    if (levelnum > 1) makespikes();
    makeenemies();
    makeexit();
    cleanlevel();
}

void cleanlevel() {
    for (xroom& room : level) {
        std::erase_if(room.etc, [](const xblok& b) { return b.name.empty(); });
    }
    if (level.empty()) return;
    xroom& first = level[0];

    // Normally only room 0's first inner block can land on the start square. Should a search have
    // run out and left a second one there, it goes too: the knight must never start inside a block.
    const Rectangle start = startSquare();
    std::erase_if(first.innerBloks, [&start](const xblok& b) { return CheckCollisionRecs(b.rec, start); });

    const Rectangle small = smallStartSquare();
    for (xblok& b : first.etc) {
        if (CheckCollisionRecs(b.rec, small)) b.onoff = false;
    }
    // A moving block over the start steps aside. Its centre goes with it: the block's step
    // redraws it around its centre, which would otherwise put it straight back.
    for (xblok& b : first.movBloks) {
        if (!CheckCollisionRecs(b.rec, small)) continue;
        b.rec.x -= bsU4;
        b.cnt.x -= bsU4;
    }
}

void makenewlevel() {
    nextlevelscreen = true;
    ++levelnum;
    for (xroom& room : level) emptyRoom(room);
    level.clear();
    fx.clear();
    plProj.clear();
    enProj.clear();
    floodRec.y = scrHF32 + bsU;
    if (levelnum == 6) {
        // The last fight is the knight's alone: companions and strikes stay behind.
        // Their inventory entries go with them, so the list shows only what still works.
        mods.planty = false;
        mods.carrot = false;
        mods.alien = false;
        mods.vine = false;
        mods.airstrike = false;
        for (const char* left : {"mr planty", "mr carrot", "mr alien", "vine", "air strike"}) clearinven(left);
        makeendlevel();
    } else {
        makelevel();
    }
    nextlevelT = fps;
    pl.cnt = cnt;
    placeCompanions(cnt);
    roomNum = 0;
}

}  // namespace mw
