// Creatures: the knight, the seven enemy kinds and the companions.
#include <cmath>

#include "art.h"

namespace atlasgen {

namespace {

// ---- The knight --------------------------------------------------------------------------------
// facing: 0 right, 1 up, 2 left, 3 down (the atlas rows' order). walk: 0..7. atk: -1 or 0..5.

void knightSword(Canvas& c, float hx, float hy, float ang, float len) {
    float dx = std::cos(ang), dy = std::sin(ang);
    float px = -dy, py = dx;
    c.line(hx - dx * 2, hy - dy * 2, hx, hy, pal::brown, 1.5f);                       // grip
    c.line(hx + px * 2.5f, hy + py * 2.5f, hx - px * 2.5f, hy - py * 2.5f, pal::gold, 1.3f);  // guard
    c.line(hx + dx, hy + dy, hx + dx * len, hy + dy * len, pal::steelLight, 2.2f);   // blade
    c.line(hx + dx * 2 + px * 0.6f, hy + dy * 2 + py * 0.6f, hx + dx * (len - 1) + px * 0.6f,
           hy + dy * (len - 1) + py * 0.6f, pal::steel);
}

void swoosh(Canvas& c, float cx, float cy, float a0, float a1, float r) {
    float lo = std::min(a0, a1), hi = std::max(a0, a1);
    for (float a = lo; a <= hi; a += 0.02f)
        for (float rr = r - 3; rr <= r; rr += 0.5f) {
            float t = (a - lo) / std::max(0.01f, hi - lo);
            if (a1 < a0) t = 1 - t;
            c.blend(int(cx + std::cos(a) * rr), int(cy + std::sin(a) * rr), rgb(255, 255, 255, int(60 + 140 * t)));
        }
}

void knightFrame(Canvas& c, int facing, int walk, int atk) {
    bool flip = facing == 2;
    if (flip) facing = 0;
    float ph = walk >= 0 ? walk * 2 * kPi / 8 : 0;
    float bob = walk >= 0 ? -std::fabs(std::sin(ph)) * 1.2f : 0;
    float stride = walk >= 0 ? std::sin(ph) * 2.5f : 0;
    if (atk >= 0) bob = atk >= 1 && atk <= 3 ? 1 : 0;
    // Steel kept a little dark: the bloom pass brightens light sprites, and the helm must not blow out.
    const Color steel = rgb(146, 158, 178), steelD = rgb(82, 94, 120), tab = pal::blue, tabD = pal::blueDark;
    Canvas k(32, 32);
    int by = int(std::round(bob));

    // Attack arcs, by facing (angles in screen degrees; y grows downward).
    float swingA = 0;
    bool swinging = atk >= 0;
    const float arcDown[6] = {200, 165, 115, 70, 30, 20};
    const float arcRight[6] = {-110, -70, -25, 20, 60, 70};
    const float arcUp[6] = {20, -15, -60, -110, -150, -160};
    if (swinging) {
        const float* arc = facing == 3 ? arcDown : facing == 1 ? arcUp : arcRight;
        swingA = arc[atk] * kPi / 180;
    }

    if (facing == 3) {  // facing down, the front
        float l = stride, r = -stride;
        k.rect(12, 24 + by + int(std::min(0.f, l)), 3, 5 - int(std::min(0.f, l)), steelD);
        k.rect(17, 24 + by + int(std::min(0.f, r)), 3, 5 - int(std::min(0.f, r)), steelD);
        k.rect(12, 28 + int(std::min(0.f, l) * 0.5f), 3, 2, pal::brownDark);
        k.rect(17, 28 + int(std::min(0.f, r) * 0.5f), 3, 2, pal::brownDark);
        k.rect(10, 14 + by, 12, 11, steel);      // body armour
        k.rect(12, 15 + by, 8, 10, tab);         // tabard
        k.rect(15, 16 + by, 2, 7, pal::gold), k.rect(13, 18 + by, 6, 2, pal::gold);
        k.hline(11, 20, 23 + by, pal::brown);
        k.circle(16, 9 + by, 6.2f, steel);       // helm
        k.rect(11, 9 + by, 10, 2, pal::ink);     // visor slit
        k.set(16, 12 + by, steelD), k.set(16, 13 + by, steelD);
        k.poly({{14, 3.f + by}, {18, 3.f + by}, {17, 0.f + by}, {15, 0.f + by}}, pal::red);  // plume
        k.rect(8, 15 + by, 3, 7, steelD), k.rect(21, 15 + by, 3, 7, steelD);  // arms
        // Shield on the knight's left arm (our right).
        k.poly({{21, 15.f + by}, {28, 15.f + by}, {28, 21.f + by}, {24.5f, 25.f + by}, {21, 21.f + by}}, tab);
        k.poly({{24.5f, 15.f + by}, {28, 15.f + by}, {28, 21.f + by}, {24.5f, 25.f + by}}, tabD);
        k.set(24, 18 + by, pal::gold), k.set(25, 18 + by, pal::gold);
        if (swinging) {
            if (atk >= 1 && atk <= 4) swoosh(k, 16, 17, arcDown[std::max(0, atk - 1)] * kPi / 180, swingA, 14);
            knightSword(k, 9 + 7 * std::cos(swingA) * 0.3f, 19 + by + 3 * std::sin(swingA) * 0.3f, swingA, 12);
        } else {
            knightSword(k, 8, 21 + by - stride * 0.3f, kPi / 2 + 0.15f, 8);
        }
    } else if (facing == 1) {  // facing up, the back
        float l = stride, r = -stride;
        if (swinging) {
            if (atk >= 1 && atk <= 4) swoosh(k, 16, 14, arcUp[std::max(0, atk - 1)] * kPi / 180, swingA, 14);
            knightSword(k, 22 + 2 * std::cos(swingA), 16 + 2 * std::sin(swingA), swingA, 12);
        } else {
            knightSword(k, 23, 17 + by + stride * 0.3f, -kPi / 2 - 0.15f, 9);
        }
        k.rect(12, 24 + by + int(std::min(0.f, l)), 3, 5 - int(std::min(0.f, l)), steelD);
        k.rect(17, 24 + by + int(std::min(0.f, r)), 3, 5 - int(std::min(0.f, r)), steelD);
        k.rect(12, 28, 3, 2, pal::brownDark), k.rect(17, 28, 3, 2, pal::brownDark);
        k.rect(10, 14 + by, 12, 11, steel);
        k.poly({{10, 14.f + by}, {22, 14.f + by}, {23, 27.f + by}, {9, 27.f + by}}, pal::red);  // cape
        k.vline(13, 16 + by, 26 + by, pal::redDark), k.vline(18, 16 + by, 26 + by, pal::redDark);
        k.circle(16, 9 + by, 6.2f, steel);
        k.rect(14, 4 + by, 4, 10, steelD);
        k.poly({{14, 3.f + by}, {18, 3.f + by}, {17, 0.f + by}, {15, 0.f + by}}, pal::red);
        k.rect(8, 15 + by, 3, 7, steelD), k.rect(21, 15 + by, 3, 7, steelD);
        k.poly({{4, 15.f + by}, {10, 15.f + by}, {10, 21.f + by}, {7, 25.f + by}, {4, 21.f + by}}, tabD);  // shield back
        k.rect(6, 17 + by, 2, 5, pal::brown);
    } else {  // facing right, the side
        float fx = stride, bx = -stride;
        k.rect(int(13 + bx), 24 + by, 3, 5, darker(steelD, 0.8f));
        k.rect(int(13 + bx), 28, 4, 2, pal::brownDark);
        k.poly({{9, 15.f + by}, {12, 15.f + by}, {12, 27.f + by}, {8, 26.f + by}}, pal::red);  // cape behind
        k.rect(11, 14 + by, 10, 11, steel);
        k.rect(14, 15 + by, 6, 10, tab);
        k.rect(16, 16 + by, 2, 6, pal::gold);
        k.hline(12, 20, 23 + by, pal::brown);
        k.rect(int(16 + fx), 24 + by, 3, 5, steelD);
        k.rect(int(16 + fx), 28, 5, 2, pal::brownDark);
        k.circle(16, 9 + by, 6.2f, steel);
        k.rect(17, 8 + by, 6, 2, pal::ink);  // visor
        k.rect(20, 10 + by, 2, 2, steelD);
        k.poly({{13, 3.f + by}, {16, 3.f + by}, {11, 0.f + by}, {8, 2.f + by}}, pal::red);
        k.poly({{9, 15.f + by}, {14, 15.f + by}, {14, 21.f + by}, {11.5f, 24.f + by}, {9, 21.f + by}}, tabD);  // shield
        k.set(11, 18 + by, pal::gold);
        if (swinging) {
            if (atk >= 1 && atk <= 4) swoosh(k, 17, 17, arcRight[std::max(0, atk - 1)] * kPi / 180, swingA, 14);
            knightSword(k, 19 + 2 * std::cos(swingA), 18 + by + 2 * std::sin(swingA), swingA, 12);
        } else {
            knightSword(k, 20, 20 + by - stride * 0.3f, -kPi / 2 + 0.5f, 9);
        }
        k.rect(18, 16 + by, 3, 5, steelD);  // sword arm
    }
    autoshade(k, 0.18f, 0.78f);
    k.outline(pal::ink);
    c.draw(flip ? k.flippedH() : k, 0, 0);
}

// ---- Enemies ------------------------------------------------------------------------------------

// Two eyes for a 24- or 32-pixel creature: 2 by 3 whites, each with a 1 by 2 pupil on the side it looks
// to (look -1 left, 0 ahead, 1 right), at (x, y) and gap pixels further right.
void smallEyes(Canvas& c, int x, int y, int gap, int look) {
    for (int ex : {x, x + gap}) {
        c.rect(ex, y, 2, 3, pal::white);
        c.rect(ex + (look > 0 ? 1 : 0), y + 1, 1, 2, pal::ink);
        if (look == 0) c.set(ex + 1, y + 1, pal::ink), c.set(ex, y + 1, pal::white);
    }
}

// Facing the viewer, spines up; 16 frames of a trot: the feet step in turn, the spines ripple and
// the body bobs every other step.
void spikehog(Canvas& c, int f) {
    const float ph = f * 2 * kPi / 16;
    const int bob = (f / 4) % 2 ? -1 : 0;
    const float cx = 16, cy = 20.5f + bob;
    const Color tip = rgb(214, 178, 236);
    Canvas s(32, 32);
    for (int k = 0; k < 7; k++) {  // spines over the back, left to right, pale at the tips
        float a = kPi + 0.35f + k * (kPi - 0.7f) / 6;
        float len = 12 + std::round(std::sin(ph + k * 1.7f));
        auto at = [&](float ang, float r) { return Vector2{cx + std::cos(ang) * r, cy + std::sin(ang) * r}; };
        s.poly({at(a - 0.3f, 5), at(a, len), at(a + 0.3f, 5)}, k % 2 ? pal::purpleDark : darker(pal::purple, 0.85f));
        s.poly({at(a - 0.12f, len - 4), at(a, len), at(a + 0.12f, len - 4)}, tip);
    }
    s.ellipse(cx, cy, 9.5f, 6.5f, pal::purple);
    for (int k = 0; k < 4; k++) {  // feet, lifted in turn
        float lift = std::round(std::max(0.f, std::sin(ph + k * kPi / 2)) * 1.5f);
        s.rect(int(cx) - 8 + k * 4 + (k > 1 ? 1 : 0), int(cy + 5 - lift), 3, 2, pal::purpleDark);
    }
    s.ellipse(cx, cy + 2.5f, 5.5f, 3.5f, pal::pink);  // face
    autoshade(s, 0.25f, 0.75f);
    smallEyes(s, int(cx) - 4, int(cy) - 2, 6, 0);
    s.rect(int(cx) - 1, int(cy) + 2, 2, 1, pal::ink);  // snout
    s.set(int(cx) - 3, int(cy) + 3, pal::redDark), s.set(int(cx) + 2, int(cy) + 3, pal::redDark);
    s.outline(pal::ink);
    c.draw(s, 0, 0);
}

// Drawn looking left (the right strip is the mirror image); 10 frames per facing: it bobs, the
// hem ripples, the arms wave and the mouth opens and closes.
void ghost(Canvas& c, int f, bool right) {
    const float ph = f * 2 * kPi / 10;
    const int bob = int(std::round(std::sin(ph) * 1.5f));
    const Color body = rgb(232, 240, 252), bodyD = rgb(178, 192, 226);
    const float cx = 16;
    const int top = 4 + bob;
    Canvas s(32, 32);
    s.circle(cx, top + 9, 9, body);
    s.rect(int(cx) - 9, top + 9, 18, 11, body);
    for (int x = int(cx) - 9; x < int(cx) + 9; x++) {  // the hem, a wave that runs along it
        int h = int(std::round(1.6f * std::sin((x - cx) * 0.9f + ph * 2)));
        for (int y = top + 20; y < top + 22 + h; y++) s.set(x, y, body);
    }
    s.ellipse(cx - 9.5f, top + 13 + std::round(std::sin(ph + 1)), 3, 2, body);  // arms
    s.ellipse(cx + 9.5f, top + 13 + std::round(std::sin(ph + 2)), 3, 2, body);
    for (int y = 0; y < 32; y++)  // the side away from the light, top left
        for (int x = 0; x < 32; x++)
            if (s.solid(x, y) && std::hypot(x - (cx - 5), y - (top + 3.f)) > 16) s.set(x, y, bodyD);
    autoshade(s, 0.3f, 0.8f);
    const int look = -1;
    s.rect(int(cx) - 5 + look, top + 6, 2, 4, pal::ink), s.rect(int(cx) + 2 + look, top + 6, 2, 4, pal::ink);
    s.set(int(cx) - 5 + look, top + 6, pal::white), s.set(int(cx) + 2 + look, top + 6, pal::white);
    const int open = int(std::round(std::fabs(std::sin(ph)) * 2));
    s.rect(int(cx) - 2 + look, top + 12, 3, 1 + open, pal::ink);
    s.outline(rgb(44, 48, 88));
    c.draw(right ? s.flippedH() : s, 0, 0);
}

// Drawn looking left (the right strip is the mirror image); 10 frames per facing of a squash and
// stretch, the shine sliding over the top.
void slime(Canvas& c, int f, bool right) {
    const float ph = f * 2 * kPi / 10;
    const float sq = std::sin(ph);
    const float w = 11 + sq * 1.5f, h = 14 - sq * 3;
    const float cx = 16;
    const int base = 28;
    Canvas s(32, 32);
    s.ellipse(cx, base, w, h, pal::green);
    s.ellipse(cx, base - 1, w + 1, 2.5f, pal::greenDark);  // the foot it oozes on
    s.ellipse(cx, base - 2, w - 1, 1.5f, pal::green);
    s.rect(0, base, 32, 32 - base, pal::none);
    autoshade(s, 0.3f, 0.75f);
    const float shine = std::round(std::cos(ph) * 2);
    const int sx = int(cx - w * 0.45f + shine), sy = int(base - h * 0.75f);
    s.rect(sx, sy, 3, 2, pal::greenLight), s.set(sx, sy, pal::white);
    const int ey = base - int(h * 0.55f);
    smallEyes(s, int(cx) - 5, ey, 5, -1);
    s.hline(int(cx) - 5, int(cx) - 1, ey + 5, pal::greenDark);
    s.set(int(cx + w * 0.5f), base - 3, pal::greenLight);
    s.outline(pal::ink);
    c.draw(right ? s.flippedH() : s, 0, 0);
}

void rock(Canvas& c, int f, bool right) {  // 14 frames per facing, rolling
    float a = (right ? 1 : -1) * f * 2 * kPi / 14;
    Canvas s(22, 22);
    Color st = rgb(160, 150, 138), sd = rgb(110, 102, 96);
    s.circle(11, 11.5f, 9, st);
    for (int k = 0; k < 3; k++) {
        float aa = a + k * 2 * kPi / 3;
        s.line(11 + std::cos(aa) * 3, 11.5f + std::sin(aa) * 3, 11 + std::cos(aa + 0.4f) * 8, 11.5f + std::sin(aa + 0.4f) * 8, sd);
        s.circle(11 + std::cos(aa + 1) * 5, 11.5f + std::sin(aa + 1) * 5, 1, rgb(190, 182, 170));
    }
    autoshade(s, 0.3f, 0.7f);
    float look = right ? 1.5f : -1.5f;
    s.rect(int(6 + look), 8, 3, 3, pal::white), s.rect(int(12 + look), 8, 3, 3, pal::white);
    s.set(int(7 + look + (right ? 1 : 0)), 9, pal::ink), s.set(int(13 + look + (right ? 1 : 0)), 9, pal::ink);
    s.line(5 + look, 6, 9 + look, 7, pal::ink), s.line(16 + look, 6, 12 + look, 7, pal::ink);
    s.outline(pal::ink);
    c.draw(s, 0, 0);
}

void mushroomWalker(Canvas& c, int f, bool right) {  // 14 frames per facing
    float ph = f * 2 * kPi / 14;
    float bob = std::fabs(std::sin(ph)) * 1.5f + (std::cos(ph) > 0 ? 0.6f : 0);
    Canvas s(32, 32);
    float lf = std::sin(ph) * 3;
    s.ellipse(12 + lf, 29, 3.5f, 2, pal::brownDark);
    s.ellipse(20 - lf, 29, 3.5f, 2, pal::brownDark);
    s.rect(10, int(16 - bob), 12, int(12 + bob), pal::bone);
    s.ellipse(16, 13 - bob, 14, 9, pal::red);
    s.rect(0, int(14 - bob), 32, 3, pal::none);
    s.ellipse(16, 13 - bob, 14, 9, pal::red);
    s.rect(1, int(16 - bob), 30, 5, pal::none);
    s.rect(10, int(16 - bob), 12, int(12 + bob), pal::bone);
    s.hline(3, 28, int(15 - bob), pal::redDark);
    s.circle(9, 8 - bob, 2.2f, pal::white), s.circle(19, 6 - bob, 2.6f, pal::white), s.circle(24, 11 - bob, 1.6f, pal::white);
    s.circle(14, 11 - bob, 1.4f, pal::white);
    // Drawn facing right; the left strip is the mirror image.
    s.rect(14, int(20 - bob), 2, 3, pal::ink), s.rect(19, int(20 - bob), 2, 3, pal::ink);
    s.hline(16, 19, int(25 - bob), pal::brownDark);
    autoshade(s, 0.2f, 0.8f);
    s.outline(pal::ink);
    c.draw(right ? s : s.flippedH(), 0, 0);
}

void bat(Canvas& c, int f, int v) {  // 4 frames: wings up, level, down, level
    const Color bodies[3] = {pal::purple, pal::brown, rgb(90, 100, 140)};
    Color b = bodies[v], bd = darker(b, 0.7f);
    const float wing[4] = {-5, 0, 4, 0};
    float wy = wing[f];
    c.poly({{8, 7}, {1, 6 + wy}, {0.5f, 9 + wy * 0.5f}, {3, 8.5f + wy * 0.3f}, {5, 10}}, bd);
    c.poly({{8, 7}, {15, 6 + wy}, {15.5f, 9 + wy * 0.5f}, {13, 8.5f + wy * 0.3f}, {11, 10}}, bd);
    if (f == 3) c.rect(0, 0, 16, 16, pal::none);  // the upstroke: wings level, the body lifted
    if (f == 3) {
        c.poly({{8, 6}, {1, 5}, {0.5f, 8}, {3, 7.5f}, {5, 9}}, bd);
        c.poly({{8, 6}, {15, 5}, {15.5f, 8}, {13, 7.5f}, {11, 9}}, bd);
    }
    float by = f == 3 ? -1 : 0;
    c.ellipse(8, 9 + by, 3.4f, 4, b);
    int iy = int(by);
    c.poly({{5.5f, 6 + by}, {6, 3 + by}, {7.5f, 6 + by}}, b), c.poly({{10.5f, 6 + by}, {10, 3 + by}, {8.5f, 6 + by}}, b);
    c.set(7, 8 + iy, pal::yellow), c.set(9, 8 + iy, pal::yellow);
    c.set(7, 11 + iy, pal::white), c.set(9, 11 + iy, pal::white);
    c.outline(pal::ink);
}

void rabbit(Canvas& c, int f, int row) {  // rows: down, up, right, left; tinted by the game
    const float hop[4] = {0, -2, -3, -1};
    float h = hop[f];
    Canvas s(16, 16);
    if (row <= 1) {
        s.ellipse(8, 11 + h * 0.5f, 4.5f, 4, ng(3));
        s.circle(8, 6.5f + h, 3.6f, ng(4));
        s.ellipse(6, 2 + h, 1.2f, 3, ng(4)), s.ellipse(10, 2 + h, 1.2f, 3, ng(4));
        if (row == 0) {
            s.set(6, 6 + int(h), pal::ink), s.set(10, 6 + int(h), pal::ink), s.set(8, 8 + int(h), ng(1));
            s.vline(6, 1 + int(h), 3 + int(h), ng(2)), s.vline(10, 1 + int(h), 3 + int(h), ng(2));
        } else {
            s.circle(8, 14 + h * 0.5f, 1.6f, ng(4));
        }
        s.ellipse(5, 14.5f, 1.6f, 1, ng(2)), s.ellipse(11, 14.5f, 1.6f, 1, ng(2));
    } else {
        s.ellipse(7, 11 + h * 0.5f, 5, 3.5f, ng(3));
        s.circle(11.5f, 7.5f + h, 3.2f, ng(4));
        s.ellipse(10, 3 + h, 1.2f, 3, ng(4)), s.ellipse(12, 2.5f + h, 1.1f, 3, ng(3));
        s.set(12, 7 + int(h), pal::ink), s.set(14, 8 + int(h), ng(1));
        s.circle(2, 10 + h * 0.5f, 1.6f, ng(4));
        s.ellipse(9 - h, 14.5f, 2, 1, ng(2)), s.ellipse(4 + h, 14, 1.6f, 1, ng(2));
        if (row == 3) s = s.flippedH();
    }
    autoshade(s, 0.2f, 0.85f);
    s.outline(pal::inkSoft);
    c.draw(s, 0, 0);
}

// ---- Companions -----------------------------------------------------------------------------------

// The companions are drawn 48 room units wide, so at 24 pixels.

// Drawn facing right (the left strip is the mirror image); 6 frames per facing: the legs step and
// the leaves sway.
void carrotCompanion(Canvas& c, int f, bool right) {
    const float ph = f * 2 * kPi / 6;
    const int leg = int(std::round(std::sin(ph) * 2));
    const int sway = std::cos(ph) > 0 ? 1 : -1;
    const int bob = leg == 0 ? 0 : -1;
    Canvas s(24, 24);
    s.rect(9 + leg / 2, 19, 2, 3, pal::brownDark), s.rect(13 - leg / 2, 19, 2, 3, pal::brownDark);  // legs
    s.poly({{6, 7.f + bob}, {18, 7.f + bob}, {13, 21.f + bob}, {11, 21.f + bob}}, pal::orange);
    s.rect(4, 11 + bob - leg / 2, 3, 1, pal::orange), s.rect(17, 11 + bob + leg / 2, 3, 1, pal::orange);  // arms
    for (int k = 0; k < 3; k++) {  // the leaves
        float lx = 12 + (k - 1) * 3.6f + (k == 1 ? 0 : sway * 0.6f);
        s.ellipse(lx, 4 + bob + (k == 1 ? -0.5f : 0.5f), 1.3f, 3.2f, k == 1 ? pal::green : pal::greenDark);
    }
    autoshade(s, 0.3f, 0.75f);
    const Color ridge = darker(pal::orange, 0.78f);  // the rings of a carrot's skin
    s.hline(9, 10, 15 + bob, ridge), s.hline(11, 12, 18 + bob, ridge);
    smallEyes(s, 11, 9 + bob, 3, 1);
    s.hline(13, 15, 13 + bob, pal::ink);
    s.outline(pal::ink);
    c.draw(right ? s : s.flippedH(), 0, 0);
}

// A flower in a walking pot, drawn facing right (the left strip is the mirror image); 8 frames per
// facing: the stem sways, the leaves flutter and the feet step.
void plantyCompanion(Canvas& c, int f, bool right) {
    const float ph = f * 2 * kPi / 8;
    const int sway = int(std::round(std::sin(ph) * 1.4f));
    const int flutter = std::cos(ph) > 0.3f ? 1 : (std::cos(ph) < -0.3f ? -1 : 0);
    const int leg = int(std::round(std::sin(ph) * 1.5f));
    Canvas s(24, 24);
    s.rect(8 + leg, 20, 2, 2, pal::brownDark), s.rect(14 - leg, 20, 2, 2, pal::brownDark);  // feet
    s.poly({{6, 13}, {18, 13}, {16.5f, 21}, {7.5f, 21}}, pal::brown);                     // the pot
    s.rect(5, 12, 14, 2, pal::brownLight);                                                // its rim
    s.line(12, 12, 12 + sway, 5, pal::greenDark);                                         // stem
    s.ellipse(8 + sway * 0.5f, 8 + flutter, 3.5f, 1.6f, pal::green);                       // leaves
    s.ellipse(16 + sway * 0.5f, 7 - flutter, 3.5f, 1.6f, pal::green);
    s.circle(12 + sway, 3.5f, 2.5f, pal::greenLight);  // the bud
    autoshade(s, 0.3f, 0.75f);
    s.rect(12 + sway - (sway > 0 ? 1 : 0), 3, 1, 1, pal::yellow);
    smallEyes(s, 10, 15, 3, 1);
    s.hline(11, 13, 19, pal::brownDark);
    s.outline(pal::ink);
    c.draw(right ? s : s.flippedH(), 0, 0);
}

// A saucer with its pilot under a glass dome; rows down, left, right, up; 3 frames: it bobs and
// its lights chase round the rim.
void alienSaucer(Canvas& c, int f, int row) {
    const int bob = f == 1 ? -1 : 0;
    const int look = row == 1 ? -1 : (row == 2 ? 1 : 0);
    const float tilt = look * 1.f;
    const float cy = 13 + bob;
    Canvas s(24, 24);
    s.ellipse(12, cy - 3, 5.5f, 5, rgb(178, 232, 242));  // the dome
    s.circle(12 + look, cy - 2.5f, 2.6f, row == 3 ? pal::greenDark : pal::green);  // the pilot's head
    s.line(11 + look, cy - 5, 10 + look, cy - 7, pal::green), s.line(13 + look, cy - 5, 14 + look, cy - 7, pal::green);
    s.poly({{2, cy + 1 - tilt}, {22, cy + 1 + tilt}, {19, cy + 4 + tilt * 0.5f}, {5, cy + 4 - tilt * 0.5f}}, pal::steel);
    s.ellipse(12, cy + 0.5f, 10, 1.6f, pal::steelLight);  // the rim
    s.ellipse(12, cy + 5, 4, 1.2f, pal::steelDark);       // the hull's underside
    autoshade(s, 0.2f, 0.8f);
    s.set(9, int(cy) - 6, pal::white);  // the glint on the glass
    if (row != 3) {  // eyes, looking the way it flies
        s.rect(11 + look, int(cy) - 3, 1, 2, pal::ink);
        s.rect(13 + look, int(cy) - 3, 1, 2, pal::ink);
    }
    for (int k = 0; k < 4; k++) {  // the rim's lights, one lit in turn
        const int lx = 5 + k * 4 + (k > 1 ? 1 : 0);
        const float ly = cy + 2 + tilt * (k - 1.5f) / 2.5f;
        s.set(lx, int(std::round(ly)), (k + f) % 3 == 0 ? pal::yellow : pal::red);
    }
    s.outline(pal::ink);
    c.draw(s, 0, 0);
}

}  // namespace

bool drawCreature(const std::string& g, int i, Canvas& c) {
    if (g == "knightWalk") return knightFrame(c, i / 8, i % 8, -1), true;
    if (g == "knightAtk") return knightFrame(c, i / 6, -1, i % 6), true;
    if (g == "spikehog") return spikehog(c, i), true;
    if (g == "ghostL") return ghost(c, i, false), true;
    if (g == "ghostR") return ghost(c, i, true), true;
    if (g == "slimeL") return slime(c, i, false), true;
    if (g == "slimeR") return slime(c, i, true), true;
    if (g == "rockL") return rock(c, i, false), true;
    if (g == "rockR") return rock(c, i, true), true;
    if (g == "mushroomL") return mushroomWalker(c, i, false), true;
    if (g == "mushroomR") return mushroomWalker(c, i, true), true;
    if (g == "bat0") return bat(c, i, 0), true;
    if (g == "bat1") return bat(c, i, 1), true;
    if (g == "bat2") return bat(c, i, 2), true;
    if (g == "rabbit1") return rabbit(c, i % 4, i / 4), true;
    if (g == "carrotL") return carrotCompanion(c, i, false), true;
    if (g == "carrotR") return carrotCompanion(c, i, true), true;
    if (g == "plantyL") return plantyCompanion(c, i, false), true;
    if (g == "plantyR") return plantyCompanion(c, i, true), true;
    if (g == "alien") return alienSaucer(c, i % 3, i / 3), true;
    return false;
}

}  // namespace atlasgen
