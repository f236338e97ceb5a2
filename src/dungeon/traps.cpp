// Traps and moving blocks.
#include "dungeon/traps.h"

#include <cstddef>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "player/player.h"

namespace mw {

namespace {

// The square of the block's size centred on its centre point.
void recenter(xblok& b) {
    b.rec.x = b.cnt.x - b.rec.width / 2;
    b.rec.y = b.cnt.y - b.rec.width / 2;
}

bool cornersInside(Rectangle rec, Rectangle area) {
    return CheckCollisionPointRec({rec.x, rec.y}, area) &&
           CheckCollisionPointRec({rec.x + rec.width, rec.y}, area) &&
           CheckCollisionPointRec({rec.x + rec.width, rec.y + rec.height}, area) &&
           CheckCollisionPointRec({rec.x, rec.y + rec.height}, area);
}

}  // namespace

// ---- Moving blocks ---------------------------------------------------------------------------

void makemovebloks() {
    // One look for every moving block of the level.
    Rectangle tile = walltiles.empty() ? Rectangle{} : walltiles[static_cast<std::size_t>(rInt(0, static_cast<int>(walltiles.size())))];
    for (std::size_t r = 0; r < level.size(); ++r) {
        int n = rInt(0, 5);
        for (int k = 0; k < n; ++k) {
            for (int tries = 0; tries < moveBlokTries; ++tries) {
                xblok b = makeBlokGenNoRecNoCntr();
                RecPos pos = findRecPos(bsU2, static_cast<int>(r));
                b.rec = pos.rec;
                b.cnt = makeCnt(b.rec);
                b.color = ranPink();
                b.img = tile;
                b.velX = 0;
                b.velY = 0;
                b.vel = bsU * 0.5f;
                if (!pos.found || overlapsAny(b.rec, level[r].movBloks)) continue;
                if (flipcoin()) {
                    b.movType = 1;
                    b.velX = rF32(b.vel / 4, b.vel);
                    if (roll12() == 12) b.velY = rF32(b.vel / 4, b.vel);
                } else {
                    b.movType = 2;
                    b.velY = rF32(b.vel / 4, b.vel);
                    if (roll12() == 12) b.velX = rF32(b.vel / 4, b.vel);
                }
                level[r].movBloks.push_back(b);
                break;
            }
        }
    }
}

void movebloks() {
    xroom* room = currentRoom();
    if (room == nullptr) return;
    std::vector<xblok>& blocks = room->movBloks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        xblok& b = blocks[i];
        if (checkMoveBlok(static_cast<int>(i))) {
            b.cnt.x += b.velX;
            b.cnt.y += b.velY;
            recenter(b);
        } else if (b.movType == 1 || b.movType == 2) {
            // Blocked: turn round on both axes (a zero speed stays zero).
            b.velX = -b.velX;
            b.velY = -b.velY;
        }
        // A block that ends up on the knight jumps out of the way, up and to the left.
        if (CheckCollisionRecs(b.rec, pl.crec)) {
            b.cnt.x -= b.rec.width * 2;
            b.cnt.y -= b.rec.width * 2;
            recenter(b);
        }
    }
}

// ---- Spike trails ----------------------------------------------------------------------------

void makespikes() {
    for (xroom& room : level) {
        if (!flipcoin()) continue;
        Vector2 p = findRanCntV2();
        int n = rInt(10, 30);
        for (int k = 0; k < n; ++k) {
            xblok s = makeBlokGenNoRecNoCntr();
            s.rec = {p.x - bsU2 / 2, p.y - bsU2 / 2, bsU2, bsU2};
            s.cnt = p;
            s.color = ranBlue();
            s.img = spikes.recTL;
            s.fade = 1;
            s.name = "spikes";
            // Tiles that would stick out of the floor are left out, so a trail may come out short.
            if (cornersInside(s.rec, levRecInner)) room.spikes.push_back(s);
            switch (rInt(1, 5)) {
                case 1: p.y -= bsU2; break;
                case 2: p.x += bsU2; break;
                case 3: p.y += bsU2; break;
                default: p.x -= bsU2; break;
            }
        }
    }
}

// ---- Turrets ---------------------------------------------------------------------------------

void maketurrets() {
    for (std::size_t r = 0; r < level.size(); ++r) {
        if (!flipcoin()) continue;
        int n = rInt(1, 4);
        for (int k = 0; k < n; ++k) {
            xblok t = makeBlokGenNoRecNoCntr();
            Vector2 c{};
            do {
                c = findRanCntV2();
                t.rec = {c.x - bsU, c.y - bsU, bsU2, bsU2};
            } while (!checkInnerBloksExits(static_cast<int>(r), t.rec));
            t.cnt = c;
            t.name = "turret";
            t.img = etcImg(18);
            t.solid = true;
            t.fade = 1;
            t.onoff = true;
            t.color = WHITE;
            t.crec = t.rec;
            t.drec = makeDrec(t.rec);
            t.ori = {t.rec.width / 2, t.rec.height / 2};
            t.ro = rF32(0, 360);
            t.timer = fps * rI32(1, 3);
            level[r].etc.push_back(t);
        }
    }
}

void upturret(int num) {
    xblok& t = currentRoom()->etc[static_cast<std::size_t>(num)];
    t.ro += 1;
    // drawUpEtc has already counted the timer down this frame.
    if (t.timer < 1) {
        t.timer = fps * rI32(1, 3);
        Vector2 at = t.cnt;
        makeProjectileEnemy(1, at);
    }
}

// ---- Spears ----------------------------------------------------------------------------------

void makespears() {
    const Rectangle in = levRecInner;
    for (std::size_t r = 0; r < level.size(); ++r) {
        xblok s = makeBlokGenNoRecNoCntr();
        int wall = rInt(1, 5);
        float w = 2 * spear.recTL.width;
        float h = 2 * spear.recTL.height;
        s.rec = {0, 0, w, h};
        switch (wall) {
            case 1: s.ro = 180; s.rec.x = in.x; s.rec.y = in.y; break;
            case 2: s.ro = 270; s.rec.x = in.x + in.width - bsU - h / 2; s.rec.y = in.y + bsU - h / 2; break;
            case 3: s.ro = 0; s.rec.x = in.x; s.rec.y = in.y + in.height - h; break;
            default: s.ro = 90; s.rec.x = in.x + bsU3; s.rec.y = in.y + bsU - h / 2; break;
        }
        // Slide along the wall until clear of door gaps and inner blocks; every refusal pushes
        // further on, and a spear pushed past the end of its wall is dropped below.
        do {
            if (wall == 1 || wall == 3) s.rec.x += rF32(0, in.width - bsU2);
            else s.rec.y += rF32(0, in.width - bsU2);
        } while (!checkInnerBloksExits(static_cast<int>(r), s.rec));
        s.drec = makeDrec(s.rec);
        s.ori = {s.drec.width / 2, s.drec.height / 2};
        s.cnt = makeCnt(s.rec);
        // The side spears lie across the floor in front of their wall when they strike.
        if (wall == 1 || wall == 3) {
            s.crec = s.rec;
        } else if (wall == 2) {
            s.crec = {in.x + in.width - 2 * spear.recTL.height, s.rec.y + h / 2 - bsU, 2 * spear.recTL.height,
                      2 * spear.recTL.width};
        } else {
            s.crec = {s.rec.x - bsU3, s.rec.y + h / 2 - bsU, 2 * spear.recTL.height, 2 * spear.recTL.width};
        }
        s.img = spear.recTL;
        s.name = "spear";
        if (s.rec.x > in.x && s.rec.x < in.x + in.width && s.rec.y >= in.y && s.rec.y < in.y + in.width)
            level[r].etc.push_back(s);
    }
}

void upspear(int num) {
    xblok& s = currentRoom()->etc[static_cast<std::size_t>(num)];
    if (CheckCollisionRecs(pl.crec, s.crec)) {
        Rectangle img = s.img;
        bool thrust = frames % 4 == 0;
        // hitPL leaves blood in this same list, so the spear is looked up again afterwards.
        hitPL(0, 2);
        xblok& sp = currentRoom()->etc[static_cast<std::size_t>(num)];
        if (thrust) {
            if (img.x == spear.xl) playsfx(sfxSpear);
            stepStrip(sp.img, atlascat::spearStrip, StripWrap::pastEnd);
        }
    } else if (frames % 4 == 0 && s.img.x > spear.xl) {
        s.img.x -= spear.W;
        if (s.img.x < spear.xl) s.img.x = spear.xl;
    }
}

// ---- Blades ----------------------------------------------------------------------------------

void makeblades() {
    for (std::size_t r = 0; r < level.size(); ++r) {
        if (!flipcoin()) continue;
        float side = rF32(bsU2, bsU4);
        RecPos pos = findRecPos(side, static_cast<int>(r));
        xblok b = makeBlokGenNoRecNoCntr();
        b.rec = pos.rec;
        b.cnt = makeCnt(b.rec);
        b.img = blades.recTL;
        b.name = "blades";
        b.vel = bsU * 0.25f;
        b.velX = rF32(-b.vel, b.vel);
        b.velY = rF32(-b.vel, b.vel);
        if (pos.found) level[r].etc.push_back(b);
    }
}

void upblades(int num) {
    const std::size_t i = static_cast<std::size_t>(num);
    if (frames % 2 == 0) stepStrip(currentRoom()->etc[i].img, atlascat::bladesStrip, StripWrap::pastEnd);
    Rectangle rec = currentRoom()->etc[i].rec;
    float vx = currentRoom()->etc[i].velX, vy = currentRoom()->etc[i].velY;
    // The step test may smash a barrel or a power-up block, whose drops join this list.
    bool free = checkNextMove(rec, vx, vy, true);
    xblok& b = currentRoom()->etc[i];
    if (free) {
        b.rec.x += b.velX;
        b.rec.y += b.velY;
        b.cnt = makeCnt(b.rec);
    } else {
        // Each new speed lies within plus or minus the old one: a blade never speeds up.
        b.velX = rF32(-b.velX, b.velX);
        b.velY = rF32(-b.velY, b.velY);
    }
    if (CheckCollisionRecs(pl.crec, b.rec)) {
        playsfxifidle(sfxBlades);
        hitPL(0, 2);
    }
}

}  // namespace mw
