// Bursts and fires in the room, and the particle lists of the rain, scan-line and snow overlays.
#include <cstddef>
#include <utility>

#include "atlas/atlas.h"
#include "effects/effects.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr int rainDrops = 300;
constexpr float scanLineGap = 3;
constexpr int snowFlakeFirst = 15;  // etc entries 15-17 are the three flake pictures
constexpr int snowFlakePictures = 3;
constexpr int snowBatchFewest = 50, snowBatchMost = 100;  // flakes in one batch of santa's snow
// Batches come at least 14 seconds apart, and a flake falls for at most a screen height at two
// pixels a frame: three batches at once on the tallest screens. Room for them from the start, so
// that snow never has to grow its list in play.
constexpr int snowFlakesAtOnce = snowBatchMost * 3;
// Effects alive at once in a busy room: the flames of two oil fires and a fight's bursts. The
// lists get that much room at start, and the spare pool starts full, each spare with a burst's
// particles: a crowded room's fight can have more than a dozen kills' bursts alive at once, and
// a pool that started smaller would reach the heap at each new peak of them in play.
constexpr std::size_t effectsAtOnce = 64;

// A uniform value in [0, 1).
float unit() { return rF32(0, 1); }

// A new effect, in the storage of one swept out before when there is one: kills and smashed
// blocks come often in a crowded room, and a burst's twenty particles would each time go to the
// heap. Each takes the spare that fits it best, so flames leave the bursts' particle room alone.
xfx freshFX(const char* name, Vector2 at, int32_t life, std::size_t particles = 0) {
    xfx e;
    std::size_t best = spareFx.size();
    for (std::size_t k = 0; k < spareFx.size(); ++k) {
        const std::size_t room = spareFx[k].recs.capacity();
        if (room >= particles && (best == spareFx.size() || room < spareFx[best].recs.capacity())) best = k;
    }
    if (best < spareFx.size()) {
        e.name = std::move(spareFx[best].name);
        e.recs = std::move(spareFx[best].recs);
        e.recs.clear();
        spareFx.erase(spareFx.begin() + static_cast<std::ptrdiff_t>(best));
    }
    e.recs.reserve(particles);
    e.name = name;
    e.onoff = true;
    e.cnt = at;
    e.timer = life;
    return e;
}

// Brown splinters flying apart from the point, shrinking as they fade.
void makeSplinters(Vector2 at) {
    xfx e = freshFX("fxBarrel", at, burstLife, fxParticles);
    for (int i = 0; i < fxParticles; ++i) {
        xrec p;
        p.rec = Rectangle{at.x, at.y, bsU / 2, bsU / 2};
        p.velX = rF32(-bsU, bsU);
        p.velY = rF32(-bsU, bsU);
        p.col = BROWN;
        p.fade = 0.8f;
        e.recs.push_back(p);
    }
    fx.push_back(std::move(e));
}

// Red blobs of random size centred on the point, flying apart and swelling.
void makeBlobs(Vector2 at) {
    xfx e = freshFX("fxEnemy", at, burstLife, fxParticles);
    for (int i = 0; i < fxParticles; ++i) {
        xrec p;
        const float side = rF32(bsU, bsU3);
        p.rec = Rectangle{at.x - side / 2, at.y - side / 2, side, side};
        p.velX = rF32(-bsU, bsU);
        p.velY = rF32(-bsU, bsU);
        p.col = ranRed();
        p.fade = 0.7f + 0.4f * unit();  // may pass 1; drawing clamps it
        e.recs.push_back(p);
    }
    fx.push_back(std::move(e));
}

// One flame on the square of side bsU2 centred at `at`.
void addFlame(const char* name, Vector2 at) {
    xfx e = freshFX(name, at, fireLife);
    e.rec = Rectangle{at.x - bsU2 / 2, at.y - bsU2 / 2, bsU2, bsU2};
    e.img = burn.recTL;
    fx.push_back(std::move(e));
}

// A short random trail of one to three flames, each walking one step or more on from the last
// until it stands on the floor. A flame whose walk runs out outside the floor is not lit: it
// would sit in the wall.
void makeWoodFire(Vector2 at) {
    static constexpr Vector2 neighbours[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                              {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
    const int flames = rInt(1, 4);
    Vector2 walker = at;
    for (int f = 0; f < flames; ++f) {
        int steps = 0;
        do {
            const Vector2 dir = neighbours[rInt(0, 8)];
            walker.x += dir.x * bsU2;
            walker.y += dir.y * bsU2;
            ++steps;
        } while (!CheckCollisionPointRec(walker, levRecInner) && steps < flameWalkSteps);
        if (CheckCollisionPointRec(walker, levRecInner)) addFlame("fxBurnWoodBarrel", walker);
    }
}

// Flames on a coin flip in each cell round the barrel, first the ring of 8, then the 5x5 square
// round it (so the inner ring may burn twice); never on the barrel itself or off the floor.
void makeOilFire(Vector2 at) {
    const float s = bsU2;
    for (int reach = 1; reach <= 2; ++reach) {
        for (int row = -reach; row <= reach; ++row) {
            for (int col = -reach; col <= reach; ++col) {
                if (row == 0 && col == 0) continue;
                const Vector2 centre{at.x + s * static_cast<float>(col), at.y + s * static_cast<float>(row)};
                if (flipcoin() && CheckCollisionPointRec(centre, levRecInner)) addFlame("fxBurnOilBarrel", centre);
            }
        }
    }
}

void drawSplinters(xfx& e) {
    for (xrec& p : e.recs) {
        DrawRectangleRec(p.rec, Fade(p.col, p.fade));
        p.rec.x += p.velX;
        p.rec.y += p.velY;
        p.fade -= 0.05f;
        p.rec.width -= 0.05f;
        p.rec.height -= 0.05f;
    }
}

void drawBlobs(xfx& e) {
    for (xrec& p : e.recs) {
        const Vector2 centre{p.rec.x + p.rec.width / 2, p.rec.y + p.rec.height / 2};
        DrawCircleV(centre, p.rec.width / 2, Fade(p.col, p.fade));
        p.rec.x += p.velX;
        p.rec.y += p.velY;
        p.fade -= 0.05f;
        p.rec.width += 0.1f;
        p.rec.height += 0.1f;
    }
}

// A flickering flame with its glow; it steps through the burn strip every third frame and burns
// the knight standing in it (the knight's invulnerability decides whether that costs a point).
void drawUpFlame(xfx& e) {
    const Color tint = ranOrange();
    DrawTexturePro(imgs, e.img, e.rec, ori, 0, tint);
    const Rectangle glow = BlurRec(e.rec, 4);
    DrawTexturePro(imgs, e.img, glow, ori, 0, Fade(tint, 0.2f + 0.3f * unit()));
    if (frames % 3 == 0) stepStrip(e.img, atlascat::burnStrip, StripWrap::atEnd);
    if (CheckCollisionRecs(pl.crec, e.rec)) hitPL(0, 2);
}

}  // namespace

void makeFX(int numType, Vector2 cnt) {
    switch (numType) {
        case fxKindBarrel: makeSplinters(cnt); break;
        case fxKindEnemy: makeBlobs(cnt); break;
        case fxKindWoodFire: makeWoodFire(cnt); break;
        case fxKindOilFire: makeOilFire(cnt); break;
        default: break;
    }
}

void drawupfx() {
    bool anyOff = false;
    // By index: a burn goes through hitPL, and a knight's death may empty the list under us.
    for (std::size_t i = 0; i < fx.size(); ++i) {
        if (fx[i].name == "fxEnemy") drawBlobs(fx[i]);
        else if (fx[i].name == "fxBarrel") drawSplinters(fx[i]);
        else if (fx[i].name == "fxBurnWoodBarrel" || fx[i].name == "fxBurnOilBarrel") drawUpFlame(fx[i]);
        if (i >= fx.size()) break;
        // Switched off in one frame, drawn once more and swept out in the next.
        xfx& e = fx[i];
        if (e.onoff) {
            if (--e.timer <= 0) e.onoff = false;
        } else {
            anyOff = true;
        }
    }
    // Only what the sweep removes becomes a spare; the entry it leaves for the next frame is
    // still whole then. Past a busy room's worth the storage goes back to the heap.
    if (anyOff) {
        sweep(fx, [](xfx& e) {
            if (e.onoff) return false;
            if (spareFx.size() < effectsAtOnce) spareFx.push_back(std::move(e));
            return true;
        });
    }
}

void makefxinitial() {
    rain.clear();
    for (int i = 0; i < rainDrops; ++i) {
        const float side = 2 + 3 * unit();
        const float x = scrWF32 * unit();
        const float y = rF32(-scrHF32, -bsU);
        rain.push_back(Rectangle{x, y, side, side});
    }
    snow.reserve(snowFlakesAtOnce);
    fx.reserve(effectsAtOnce);
    spareFx.reserve(effectsAtOnce);
    while (spareFx.size() < effectsAtOnce) {
        spareFx.emplace_back();
        spareFx.back().recs.reserve(fxParticles);
        spareFx.back().name.reserve(sizeof "fxBurnWoodBarrel");  // the longest name, one past the short-string room
    }
    scanlinev2.clear();
    float y = -2;
    do {
        scanlinev2.push_back(Vector2{0, y});
        y += scanLineGap;
    } while (y < scrHF32 + 1);
}

void makesnow() {
    const int flakes = rInt(snowBatchFewest, snowBatchMost);
    for (int i = 0; i < flakes; ++i) {
        ximg flake;
        const float x = rF32(0, scrWF32);
        const float y = levY - rF32(bsU, scrHF32);
        const float side = rF32(bsU, bsU3);
        flake.img = etcImg(snowFlakeFirst + rInt(0, snowFlakePictures));
        flake.rec = Rectangle{x, y, side, side};
        flake.ro = rF32(0, 360);
        flake.fade = 0.3f + 0.4f * unit();
        flake.cnt = Vector2{x + side / 2, y + side / 2};
        flake.ori = Vector2{side / 2, side / 2};
        flake.col = WHITE;
        flake.off = false;
        snow.push_back(flake);
    }
}

}  // namespace mw
