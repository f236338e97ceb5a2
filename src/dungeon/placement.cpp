// Searches for free places in a room, the record builders, and the rooms' inner blocks.
#include "dungeon/placement.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "dungeon/levelgen.h"

namespace mw {

namespace {

bool overlapsSolid(Rectangle rec, const std::vector<xblok>& list) {
    for (const xblok& b : list) {
        if (b.solid && CheckCollisionRecs(rec, b.rec)) return true;
    }
    return false;
}

// Inner blocks are tested by their collision box, as the knight's step test does.
bool overlapsInnerBlok(Rectangle rec, const std::vector<xblok>& list) {
    for (const xblok& b : list) {
        if (CheckCollisionRecs(rec, b.crec)) return true;
    }
    return false;
}

bool wholeOnFloor(Rectangle r) {
    return r.x >= levRecInner.x && r.y >= levRecInner.y && r.x + r.width <= levRecInner.x + levRecInner.width &&
           r.y + r.height <= levRecInner.y + levRecInner.height;
}

// A random top-left that keeps a side-long square inside the floor.
Rectangle randomSquareInside(float side) {
    const float x = rF32(levRecInner.x, levRecInner.x + levRecInner.width - side);
    const float y = rF32(levRecInner.y, levRecInner.y + levRecInner.width - side);
    return Rectangle{x, y, side, side};
}

}  // namespace

RecPos findRecPos(float wid, int numRoom) {
    const xroom& room = level[static_cast<std::size_t>(numRoom)];
    Rectangle rec{};
    for (int count = recPosTries; count >= 1; --count) {
        rec = randomSquareInside(wid);
        bool free = !overlapsAny(rec, room.movBloks);
        if (free) free = !overlapsAny(rec, room.innerBloks);
        if (free) free = !overlapsSolid(rec, room.etc);
        if (free && count > 1) return RecPos{rec, true};
    }
    return RecPos{rec, false};  // the last candidate never counts as found
}

RecPos findRecPoswithSpacing(float wid, float space, int numRoom) {
    const xroom& room = level[static_cast<std::size_t>(numRoom)];
    const float wid2 = wid + 2 * space;
    // The object sits in the middle of the larger square, so it keeps space from all it avoids.
    auto shrunk = [&](Rectangle r) { return Rectangle{r.x + space, r.y + space, wid, wid}; };
    Rectangle rec{};
    for (int count = recPosTries; count >= 1; --count) {
        rec = randomSquareInside(wid2);
        bool free = !overlapsAny(rec, room.doorExitRecs);
        if (free) free = !overlapsAny(rec, room.movBloks);
        if (free) free = !overlapsAny(rec, room.innerBloks);
        if (free) free = !overlapsSolid(rec, room.etc);
        if (free && count > 1) return RecPos{shrunk(rec), true};
    }
    return RecPos{shrunk(rec), false};
}

Vector2 findRanRecLoc(float w, float h, int numRoom) {
    const xroom& room = level[static_cast<std::size_t>(numRoom)];
    Vector2 tl{};
    for (int count = ranRecLocTries; count >= 1; --count) {
        tl.x = levRecInner.x + bsU2 + rF32(0, levRecInner.width - bsU4 - w);
        tl.y = levRecInner.y + bsU2 + rF32(0, levRecInner.width - bsU4 - h);
        if (!overlapsAny(Rectangle{tl.x, tl.y, w, h}, room.doorExitRecs)) return tl;
    }
    return tl;
}

Vector2 findArrivalSpot(Vector2 want, float w, float h, int numRoom) {
    if (numRoom < 0 || static_cast<std::size_t>(numRoom) >= level.size()) return cnt;
    const xroom& room = level[static_cast<std::size_t>(numRoom)];
    auto fits = [&](float x, float y) {
        const Rectangle box{x - w / 2, y - h / 2, w, h};
        return wholeOnFloor(box) && !overlapsInnerBlok(box, room.innerBloks) && !overlapsSolid(box, room.etc) &&
               !overlapsAny(box, room.movBloks);
    };
    // Ring k holds the points k steps away along either axis, tried from the middle of each
    // side towards its corners, so a spot straight beside a block beats one diagonally past it.
    // The rings reach past the room's far side from any spot on the floor.
    const int rings = static_cast<int>(levW / arrivalStep);
    for (int k = 0; k <= rings; ++k) {
        const float d = static_cast<float>(k) * arrivalStep;
        for (int j = 0; j <= 2 * k; ++j) {
            const int i = (j % 2 == 0) ? j / 2 : -(j + 1) / 2;  // 0, -1, 1, -2, 2, ...
            const float along = static_cast<float>(i) * arrivalStep;
            const Vector2 ring[4] = {{want.x + along, want.y - d}, {want.x + d, want.y + along},
                                     {want.x - along, want.y + d}, {want.x - d, want.y - along}};
            for (const Vector2& p : ring)
                if (fits(p.x, p.y)) return p;
        }
    }
    return cnt;
}

Vector2 findRanCntV2() {
    const float half = levW * 0.5f - bsU2;
    const float x = cnt.x + rF32(-half, half);
    const float y = cnt.y + rF32(-half, half);
    return Vector2{x, y};
}

bool checkInnerBloksExits(int roomN, Rectangle rec) {
    const xroom& room = level[static_cast<std::size_t>(roomN)];
    if (overlapsAny(rec, room.doorExitRecs)) return false;
    return !overlapsAny(rec, room.innerBloks);
}

xblok makeBlokGeneric(float siz, Vector2 centre) {
    xblok b;
    b.fade = 1;
    b.color = ranCol();
    b.cnt = centre;
    b.rec = Rectangle{centre.x - siz / 2, centre.y - siz / 2, siz, siz};
    return b;
}

xblok makeBlokGenNoRecNoCntr() {
    xblok b;
    b.fade = 1;
    b.color = WHITE;
    b.onoff = true;
    return b;
}

Vector2 makeCnt(Rectangle rec) { return Vector2{rec.x + rec.width * 0.5f, rec.y + rec.height * 0.5f}; }

Rectangle makeDrec(Rectangle rec) {
    return Rectangle{rec.x + rec.width * 0.5f, rec.y + rec.height * 0.5f, rec.width, rec.height};
}

void makeInnerBloks() {
    const Rectangle start = startSquare();
    for (std::size_t a = 0; a < level.size(); ++a) {
        xroom& room = level[a];
        const int n = rInt(3, 7);
        for (int k = 0; k < n; ++k) {
            for (int count = innerBlokTries; count >= 1; --count) {
                const float s = rF32(bsU4, bsU8);
                const Vector2 tl = findRanRecLoc(s, s, static_cast<int>(a));
                xblok b;
                b.rec = Rectangle{tl.x, tl.y, s, s};
                b.crec = b.rec;
                b.img = wallT;
                b.color = levelColours().innerBlok();
                b.fade = 1;
                b.solid = true;
                bool rejected = overlapsAny(b.rec, room.innerBloks);
                // Room 0 keeps the knight's start square free, once it holds a block; the first
                // block may still land there and is taken away again when the level is tidied.
                if (a == 0 && !room.innerBloks.empty() && CheckCollisionRecs(b.rec, start)) rejected = true;
                if (!rejected || count == 1) {
                    room.innerBloks.push_back(std::move(b));
                    break;
                }
            }
        }
    }
}

}  // namespace mw
