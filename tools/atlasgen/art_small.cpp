// Small pictures: items and HUD icons, room furnishings, tiles, projectiles and small strips.
#include <cmath>

#include "art.h"
#include "font.h"

namespace atlasgen {

namespace {

constexpr float kPi = 3.14159265f;

// ---- Items and icons (the etc list) -----------------------------------------------------------

void potion(Canvas& c) {  // tinted red by the game
    c.rect(6, 1, 4, 2, ng(1));
    c.rect(6, 3, 4, 3, ng(3));
    c.circle(8, 10, 5.2f, ng(3));
    c.ellipse(8, 11.2f, 4.2f, 3.2f, ng(4));
    c.set(6, 8, ng(4)), c.set(5, 9, ng(4));
    finish(c, true);
}

void heart(Canvas& c) {  // tinted red, green or grey by the HUD
    c.circle(5, 6, 3.6f, ng(3));
    c.circle(11, 6, 3.6f, ng(3));
    c.poly({{1.4f, 6.5f}, {14.6f, 6.5f}, {8, 14.2f}}, ng(3));
    c.set(4, 4, ng(4)), c.set(4, 5, ng(4)), c.set(5, 4, ng(4));
    finish(c, true);
}

// An upright axe: a crescent blade flaring from a narrow neck on the left of the haft, a small
// spike behind it and the grip wrapped near the foot. Drawn big in its box so it still reads when
// it spins.
void axe(Canvas& c) {  // tinted sky blue; also the spinning axe projectile
    c.poly({{3, 1.5f}, {5.5f, 3.5f}, {7.5f, 5.2f}, {9, 5.4f}, {9, 7.6f}, {7.5f, 7.8f}, {5.5f, 9.5f}, {3, 11.5f},
            {2, 9}, {1.6f, 6.5f}, {2, 4}},
           ng(3));
    for (int y = 1; y <= 11; y++)  // the ground edge, bright
        for (int x = 1; x < 6; x++)
            if (c.solid(x, y)) {
                c.set(x, y, ng(4));
                break;
            }
    c.rect(9, 2, 2, 12, ng(1));
    c.vline(9, 2, 13, ng(2));
    c.hline(9, 10, 11, ng(0)), c.hline(9, 10, 13, ng(0));
    c.poly({{11, 5.6f}, {12.8f, 6.5f}, {11, 7.4f}}, ng(2));
    finish(c, true, false);
}

void santaHat(Canvas& c) {
    c.poly({{3, 13}, {15, 13}, {12, 5}, {8, 2}, {4, 4}}, pal::red);
    c.poly({{4, 4}, {8, 2}, {3, 7}}, pal::red);
    c.rect(2, 12, 14, 4, pal::white);
    c.circle(3.5f, 6, 2.2f, pal::white);
    c.set(5, 14, pal::light), c.set(9, 13, pal::light), c.set(13, 14, pal::light);
    finish(c, false);
}

// A ball coming off the ground: the ball high on the right, the dotted path it fell and rose
// along, and the ground it struck.
void bounceBall(Canvas& c) {  // tinted yellow
    c.circle(11, 4.5f, 3.2f, ng(3));
    c.set(10, 2, ng(4)), c.set(11, 2, ng(4)), c.set(10, 3, ng(4));
    c.set(13, 5, ng(1)), c.set(12, 6, ng(1)), c.set(13, 6, ng(1));
    c.hline(2, 13, 13, ng(1));
    finish(c, true, false);
    for (auto [x, y] : {std::pair{2, 2}, {3, 5}, {4, 8}, {5, 11}, {7, 10}, {8, 8}})  // the path, unlined
        c.set(x, y, ng(4));
}

void vine(Canvas& c) {  // tinted dark green; tiled top to bottom for the escape vine, so only the
                        // sides keep a clear column
    auto stemX = [&](float y) { return 8 + 2 * std::sin(y * 2 * kPi / c.h); };
    auto leaf = [&](float y, float dir) {
        float x = stemX(y);
        c.line(x, y, x + dir * 2.5f, y - 1, ng(2));
        c.ellipse(x + dir * 3.5f, y - 1.5f, 2.1f, 1.6f, ng(4));
        c.set(int(x + dir * 3.5f), int(y - 1.5f), ng(3));
    };
    leaf(4, 1), leaf(8.5f, -1), leaf(12.5f, 1), leaf(16.5f, -1);
    for (int y = 0; y < c.h; y++) {
        float x = stemX(y + 0.5f);
        c.set(int(x), y, ng(2)), c.set(int(x) + 1, y, ng(3));
    }
    c.outline(pal::inkSoft);
    for (int y = 0; y < c.h; y++) c.set(0, y, pal::none), c.set(c.w - 1, y, pal::none);
}

void key(Canvas& c) {
    c.ring(5, 5, 2, 4.2f, pal::gold);
    c.line(7.5f, 7.5f, 14, 14, pal::gold, 2);
    c.line(11, 14, 12.5f, 12.5f, pal::gold, 2);
    c.line(13, 16, 15, 14, pal::gold);
    c.set(3, 3, pal::yellow), c.set(4, 2, pal::yellow);
    finish(c, false);
}

void apple(Canvas& c) {
    c.circle(6, 9.5f, 5, pal::red);
    c.circle(10, 9.5f, 5, pal::red);
    c.line(8, 5, 9, 2, pal::brownDark);
    c.ellipse(11.5f, 3.5f, 2.5f, 1.4f, pal::green);
    c.set(4, 7, pal::white), c.set(4, 8, lighter(pal::red, 0.6f));
    finish(c, false);
}

void mrPlantyIcon(Canvas& c) {
    c.poly({{4, 10}, {13, 10}, {12, 16}, {5, 16}}, pal::brown);
    c.rect(3, 9, 11, 2, pal::brownLight);
    c.ellipse(5, 5, 3.2f, 2, pal::green);
    c.ellipse(12, 5, 3.2f, 2, pal::green);
    c.line(8.5f, 9, 8.5f, 3, pal::greenDark);
    c.circle(8.5f, 3, 1.6f, pal::greenLight);
    c.set(6, 12, pal::ink), c.set(10, 12, pal::ink);
    c.hline(7, 9, 14, pal::brownDark);
    finish(c, false);
}

void mediKit(Canvas& c) {
    c.rect(2, 5, 14, 11, pal::white);
    c.frame(6, 2, 6, 4, pal::dark);
    c.rect(7, 7, 4, 8, pal::red);
    c.rect(5, 9, 8, 4, pal::red);
    c.hline(2, 15, 15, pal::light);
    finish(c, false);
}

// A leather wallet, wider than tall, stitched round its edge, its flap fastened with a stud and a
// card peeping out of the top.
void wallet(Canvas& c) {  // tinted brown
    c.rect(3, 2, 5, 3, ng(4));
    c.rect(1, 4, 14, 9, ng(2));
    for (int x = 2; x <= 13; x += 2) c.set(x, 5, ng(4)), c.set(x + 1, 11, ng(4));
    for (int y = 7; y <= 9; y += 2) c.set(2, y, ng(4));
    c.poly({{9, 6}, {15, 6}, {15, 10}, {9, 10}, {8, 8}}, ng(3));
    c.rect(11, 7, 2, 2, ng(0));
    c.set(11, 7, ng(4));
    finish(c, true);
}

void recharge(Canvas& c) {
    c.rect(3, 2, 9, 12, pal::steelDark);
    c.rect(5, 0, 5, 2, pal::steel);
    c.rect(4, 3, 7, 10, pal::cyan);
    c.poly({{8, 3.5f}, {5, 8.5f}, {7.5f, 8.5f}, {6.5f, 12.5f}, {10, 7}, {7.5f, 7}}, pal::yellow);
    finish(c, false);
}

void turret(Canvas& c) {
    for (int k = 0; k < 4; k++) {
        float a = k * kPi / 2;
        c.line(8 + std::cos(a) * 3, 8 + std::sin(a) * 3, 8 + std::cos(a) * 7, 8 + std::sin(a) * 7,
               pal::steelDark, 2.6f);
    }
    c.circle(8, 8, 4.6f, pal::steel);
    c.circle(8, 8, 2, pal::red);
    c.set(7, 7, pal::pink);
    finish(c, false);
}

void star(Canvas& c, float cx, float cy, float r0, float r1, int n, Color col, float rot = 0) {
    std::vector<Vector2> pts;
    for (int k = 0; k < n * 2; k++) {
        float a = rot + k * kPi / n;
        float r = k % 2 ? r0 : r1;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    // poly takes an initializer list; fill by triangles from the centre instead.
    for (size_t k = 0; k < pts.size(); k++) {
        Vector2 a = pts[k], b = pts[(k + 1) % pts.size()];
        c.poly({{cx, cy}, a, b}, col);
    }
}

// A four-bladed throwing star, each blade lit on one side and shaded on the other round a dark hub.
// A four-bladed throwing star with hooked blades, like a pinwheel, round a punched hole; each blade
// lit on its leading face. Hooked so that it never reads as a cross.
void ninjaStar(Canvas& c) {  // tinted cyan, spins
    const float m = 7;
    for (int k = 0; k < 4; k++) {
        float a = k * kPi / 2;
        auto at = [&](float ang, float r) { return Vector2{m + std::cos(ang) * r, m + std::sin(ang) * r}; };
        Vector2 tip = at(a + 0.45f, 6), back = at(a - kPi / 4, 2.6f), front = at(a + kPi / 4, 2.6f);
        c.poly({{m, m}, back, tip}, ng(4));
        c.poly({{m, m}, tip, front}, ng(2));
    }
    c.circle(m, m, 1.2f, pal::none);
    c.outline(pal::ink);
    c.set(6, 6, pal::ink), c.set(7, 6, pal::ink), c.set(6, 7, pal::ink), c.set(7, 7, pal::ink);
}

// An upright drum: the lid with its bung, two iron hoops, bulging staves lit from the left and an
// oil drop marked on the front.
void oilBarrel(Canvas& c) {  // tinted dark green, so the wood stays light
    c.grid({"................",
            "....oooooooo....",
            "...o44444444o...",
            "..o4422kk2244o..",
            "..o3444444443o..",
            "..o0000000000o..",
            ".o434333k33221o.",
            ".o43433kk33221o.",
            ".o4343kkkk3221o.",
            ".o4343kkkk3221o.",
            ".o43433kk33221o.",
            "..o0000000000o..",
            "..o4343333221o..",
            "...o22222211o...",
            "....oooooooo....",
            "................"},
           {{'o', pal::inkSoft}, {'k', pal::ink}, {'0', ng(0)}, {'1', ng(1)}, {'2', ng(2)}, {'3', ng(3)},
            {'4', ng(4)}});
}

void floorSwitch(Canvas& c, bool on) {  // tinted sky blue
    c.rect(1, 9, 13, 5, ng(2));
    c.hline(2, 12, 9, ng(3));
    float tip = on ? 3.f : 11.f;
    c.line(7, 10, tip, 2, ng(4), 2);
    c.circle(tip, 2.5f, 1.8f, ng(4));
    c.circle(7, 10.5f, 2, ng(1));
    finish(c, true);
}

// A treasure chest: a rounded lid over a planked body, two iron bands and a lock plate with its
// keyhole. Opening, the lid lifts and tips back over the dark inside, where something glints.
void chestFrame(Canvas& c, int f) {  // tinted orange; closed, opening, open
    const int lidTop[3] = {3, 2, 1}, lidRows[3] = {5, 3, 2};
    const int top = lidTop[f], bottom = top + lidRows[f] - 1;
    c.rect(2, 8, 13, 7, ng(2));
    c.hline(2, 14, 8, ng(0));
    c.hline(2, 14, 11, ng(1));
    if (f > 0) {
        c.rect(2, bottom + 1, 13, 8 - bottom - 1, grey(64));  // the inside, in shadow
        c.set(6, 7, ng(4)), c.set(10, 7, ng(4)), c.set(8, 6, ng(4));
    }
    c.rect(2, top + 1, 13, lidRows[f] - 1, ng(3));
    c.hline(3, 13, top, ng(3));
    c.hline(3, 13, top + 1, ng(4));
    for (int x : {4, 12}) {  // the iron bands, riveted
        c.vline(x, top, bottom, ng(0)), c.vline(x, 8, 14, ng(0));
        c.set(x, 9, ng(4)), c.set(x, 13, ng(4));
    }
    if (f == 0) {  // the lock
        c.rect(7, 7, 3, 3, ng(4));
        c.set(8, 8, pal::ink), c.set(8, 9, ng(1));
    }
    finish(c, true);
}

void arrowDiag(Canvas& c) {  // points up-right; tinted orange
    c.line(1.5f, 10.5f, 9, 3, ng(2), 1.6f);
    c.poly({{11.5f, 0.5f}, {11.5f, 6.5f}, {5.5f, 0.5f}}, ng(4));
    c.line(0.5f, 9, 2.5f, 11, ng(3));
    finish(c, true, false);
}

// A round floor vent: a dark riveted plate, a black mouth and a skull warning over it.
// A puff of poison with a skull in it, billowing out of a round vent: uneven lobes so the outline
// reads as a cloud, not a cog, however the trap is turned.
void gasTrap(Canvas& c) {  // tinted sky blue, turns slowly
    const float m = 9;
    c.circle(m, m, 4.8f, ng(3));
    const float lobes[][3] = {{-4.2f, -2.5f, 3}, {-0.5f, -4.6f, 3.2f}, {3.6f, -3.2f, 2.8f}, {4.8f, 1, 2.6f},
                              {2.6f, 4.6f, 2.9f}, {-1.8f, 4.9f, 2.5f}, {-4.9f, 1.9f, 2.6f}};
    for (auto& l : lobes) c.circle(m + l[0], m + l[1], l[2], ng(3));
    autoshade(c, 0.5f, 0.7f);
    c.grid({".kkkkk.", "k44444k", "4kk4kk4", "4kk4kk4", "k44k44k", ".k444k.", "..4k4.."},
           {{'4', ng(4)}, {'k', pal::ink}}, 6, 5);
    c.outline(pal::inkSoft);
}

void powerupBlock(Canvas& c) {  // tinted yellow
    c.rect(1, 1, 14, 14, ng(3));
    c.hline(1, 14, 1, ng(4)), c.vline(1, 1, 14, ng(4));
    c.hline(1, 14, 14, ng(1)), c.vline(14, 1, 14, ng(1));
    c.grid({".###.", "#...#", "...#.", "..#..", "..#..", ".....", "..#.."}, {{'#', ng(0)}}, 5, 4);
    c.set(2, 2, ng(2)), c.set(13, 2, ng(2)), c.set(2, 13, ng(2)), c.set(13, 13, ng(2));
    c.outline(pal::inkSoft);
}

// A folded map: three panels turned alternately to the light, a dashed route and a cross where
// the way out lies.
void mapScroll(Canvas& c) {  // tinted grey
    c.poly({{1, 3}, {6, 2}, {11, 3}, {16, 2}, {16, 14}, {11, 15}, {6, 14}, {1, 15}}, ng(4));
    c.poly({{6, 2}, {11, 3}, {11, 15}, {6, 14}}, ng(2));
    for (auto [x, y] : {std::pair{3, 12}, {4, 10}, {6, 9}, {8, 10}, {10, 9}, {11, 7}})
        c.set(x, y, ng(0));
    c.line(12, 4, 15, 7, pal::redDark), c.line(15, 4, 12, 7, pal::redDark);
    finish(c, true);
}

void flame(Canvas& c, float cx, float by, float hgt, float wid, float lean, Color outer, Color inner) {
    c.poly({{cx - wid, by}, {cx + wid, by}, {cx + wid * 0.8f + lean * 0.4f, by - hgt * 0.5f},
            {cx + lean, by - hgt}, {cx - wid * 0.8f + lean * 0.4f, by - hgt * 0.5f}},
           outer);
    c.circle(cx, by - wid * 0.6f, wid, outer);
    c.poly({{cx - wid * 0.5f, by - 1}, {cx + wid * 0.5f, by - 1}, {cx + lean * 0.6f, by - hgt * 0.6f}}, inner);
}

void fireTrailIcon(Canvas& c) {  // tinted orange
    flame(c, 4, 16, 6, 2, 0.5f, ng(2), ng(4));
    flame(c, 9, 13, 8, 2.5f, 0.5f, ng(2), ng(4));
    flame(c, 14, 10, 9, 2.6f, 0.8f, ng(2), ng(4));
    finish(c, true, false);
}

// Nobody there: a hat and a pair of dark glasses floating over a see-through head and shoulders,
// which show only as a dotted outline.
void invisibleIcon(Canvas& c) {
    Canvas body(c.w, c.h);
    body.circle(8, 7, 3, pal::white);
    body.poly({{2, 14}, {14, 14}, {13.5f, 12.2f}, {11, 11}, {5, 11}, {2.5f, 12.2f}}, pal::white);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if (body.solid(x, y)) c.set(x, y, rgb(200, 230, 255, 60));
    body.outline(pal::steelDark);
    for (int y = 5; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if (body.get(x, y).a && body.get(x, y).r == pal::steelDark.r && (x + y) % 2 == 0)
                c.set(x, y, pal::steelLight);
    Canvas hat(c.w, c.h);  // what the nobody wears
    hat.rect(6, 1, 4, 2, pal::dark);
    hat.hline(6, 9, 2, pal::redDark);
    hat.hline(4, 11, 3, pal::dark);
    hat.set(6, 1, pal::mid);
    hat.outline(pal::ink);
    c.draw(hat, 0, 0);
    c.rect(5, 6, 2, 2, pal::ink), c.rect(9, 6, 2, 2, pal::ink), c.hline(7, 8, 6, pal::ink);
    c.set(5, 6, pal::steel), c.set(9, 6, pal::steel);
}

void coffee(Canvas& c) {
    c.rect(2, 7, 10, 9, pal::white);
    c.ring(13, 11, 1.5f, 3, pal::white);
    c.rect(3, 8, 8, 2, pal::brown);
    for (int k = 0; k < 2; k++)
        for (int y = 1; y < 6; y++) c.set(5 + k * 3 + ((y / 2) % 2), y, rgb(220, 220, 230, 200));
    finish(c, false);
}

void teleportIcon(Canvas& c) {
    c.circle(9, 9, 8.2f, pal::purpleDark);
    for (int k = 0; k < 3; k++) {
        float r = 7 - k * 2.2f;
        for (float a = 0; a < 2 * kPi * 0.8f; a += 0.05f) {
            float aa = a + k * 1.7f;
            c.set(int(9 + std::cos(aa) * r * (1 - a / 12)), int(9 + std::sin(aa) * r * (1 - a / 12)),
                  k == 1 ? pal::pink : pal::cyan);
        }
    }
    c.circle(9, 9, 1.6f, pal::white);
    finish(c, false, false);
}

void swordUp(Canvas& c, float x, float y0, float y1, Color blade) {
    c.rect(int(x) - 1, int(y0), 3, int(y1 - y0), blade);
    c.set(int(x), int(y0) - 1, blade);
    c.hline(int(x) - 3, int(x) + 3, int(y1), pal::gold);
    c.rect(int(x), int(y1) + 1, 1, 2, pal::brown);
    c.set(int(x), int(y1) + 3, pal::gold);
    c.vline(int(x) - 1, int(y0), int(y1) - 1, pal::steelLight);
}

void attackRange(Canvas& c) {
    swordUp(c, 8, 2, 11, pal::steel);
    for (int k = 0; k < 3; k++) c.set(1 + k, 7 - k, pal::cyan), c.set(1 + k, 7 + k, pal::cyan);
    for (int k = 0; k < 3; k++) c.set(14 - k, 7 - k, pal::cyan), c.set(14 - k, 7 + k, pal::cyan);
    c.hline(1, 3, 7, pal::cyan), c.hline(12, 14, 7, pal::cyan);
    finish(c, false, false);
}

void attackDamage(Canvas& c) {
    swordUp(c, 6, 2, 11, pal::steel);
    c.rect(12, 2, 1, 5, pal::red), c.rect(10, 4, 5, 1, pal::red);
    c.circle(12, 11, 2, pal::red);
    c.set(12, 8, pal::red);
    finish(c, false, false);
}

// Two glowing orbs chasing each other round a dotted orbit about a bright core.
// Two orbs flying round a small bright core along a dotted ring, each trailing a fading streak of
// its path like a comet.
void orbitalIcon(Canvas& c) {
    const float m = 8, r = 5.8f;
    auto on = [&](float a) { return Vector2{m + std::cos(a) * r, m + std::sin(a) * r}; };
    const float a0 = -3 * kPi / 4;
    c.circle(m, m, 1.2f, pal::yellow);  // what they circle
    for (float side : {0.f, kPi}) {
        Vector2 p = on(a0 + side);
        c.circle(p.x, p.y, 1.8f, pal::cyan);
        c.set(int(p.x) - 1, int(p.y) - 1, pal::white), c.set(int(p.x), int(p.y) - 1, pal::white);
    }
    c.outline(pal::ink);
    const Color streak[3] = {pal::cyan, mix(pal::cyan, pal::blue, 0.5f), pal::blue};
    for (int k = 0; k < 48; k++) {  // the ring, with the streak behind each orb
        float t = k * 2 * kPi / 48;
        Vector2 p = on(a0 + t);
        int x = int(p.x), y = int(p.y);
        if (c.solid(x, y)) continue;
        float behind = std::fmod(2 * kPi - t, kPi);  // how far behind the nearer orb, counter-clockwise
        if (behind < 1.2f) c.set(x, y, streak[std::min(2, int(behind / 0.4f))]);
        else if (k % 2 == 0) c.set(x, y, pal::steelLight);
    }
}

void bolt(Canvas& c, float ox, float oy, float s, Color col) {
    c.poly({{ox + 9 * s, oy}, {ox + 3 * s, oy + 8 * s}, {ox + 7 * s, oy + 8 * s}, {ox + 5 * s, oy + 15 * s},
            {ox + 12 * s, oy + 6 * s}, {ox + 8 * s, oy + 6 * s}, {ox + 11 * s, oy}},
           col);
}

void chainLightning(Canvas& c) {
    bolt(c, 1, 0.5f, 1, pal::yellow);
    c.set(9, 2, pal::white), c.set(8, 4, pal::white), c.set(6, 7, pal::white);
    finish(c, false);
}

void healthRing(Canvas& c) {
    c.ring(8, 9.5f, 3.2f, 5.6f, pal::gold);
    c.circle(8, 3.5f, 2.8f, pal::red);
    c.set(7, 2, pal::pink);
    finish(c, false);
}

void shield(Canvas& c, bool neutral) {  // armour; the HUD tints it cyan or grey
    Color body = neutral ? ng(2) : pal::steel, rim = neutral ? ng(4) : pal::steelLight,
          band = neutral ? ng(0) : pal::steelDark;
    c.poly({{1.5f, 1.5f}, {14.5f, 1.5f}, {14.5f, 7.5f}, {8, 15}, {1.5f, 7.5f}}, rim);
    c.poly({{3, 3}, {13, 3}, {13, 7.5f}, {8, 13}, {3, 7.5f}}, body);
    c.rect(7, 3, 2, 9, band), c.rect(3, 6, 10, 2, band);
    c.rect(7, 6, 2, 2, rim);
    finish(c, true);
}

void anchor(Canvas& c) {  // white item, tinted cyan over anchored enemies
    Color s = rgb(214, 222, 232);
    c.ring(9, 3, 1, 2.4f, s);
    c.rect(8, 5, 2, 10, s);
    c.rect(5, 6, 8, 2, s);
    for (float a = 0.15f; a < kPi - 0.15f; a += 0.03f) c.circle(9 + std::cos(a) * 6, 10 + std::sin(a) * 5, 0.9f, s);
    c.poly({{1, 10}, {4, 9}, {4, 12}}, s), c.poly({{17, 10}, {14, 9}, {14, 12}}, s);
    finish(c, false);
}

void umbrella(Canvas& c) {
    c.ellipse(9, 8, 8, 6.5f, pal::red);
    c.rect(0, 8, 18, 7, pal::none);
    for (int x = 0; x < 18; x++)
        for (int y = 0; y < 8; y++)
            if (c.solid(x, y) && ((x + 1) / 3) % 2) c.set(x, y, pal::white);
    c.vline(9, 1, 15, pal::dark);
    c.set(8, 16, pal::dark), c.set(7, 15, pal::dark), c.set(7, 14, pal::dark);
    finish(c, false);
}

void bell(Canvas& c) {
    c.poly({{2, 11}, {12, 11}, {10, 6}, {9, 3}, {5, 3}, {4, 6}}, pal::gold);
    c.circle(7, 3, 2, pal::gold);
    c.circle(7, 12, 1.4f, pal::goldDark);
    finish(c, false);
}

void socks(Canvas& c) {
    auto sock = [&](float ox, Color col) {
        c.rect(int(ox), 1, 5, 9, col);
        c.poly({{ox, 9}, {ox + 5, 9}, {ox + 8, 13}, {ox + 7, 16}, {ox + 1, 15}}, col);
        c.hline(int(ox), int(ox) + 4, 2, pal::red);
    };
    sock(2, pal::white);
    sock(8, pal::bone);
    c.circle(5, 12, 1.2f, pal::green), c.circle(12, 6, 1, pal::green), c.circle(14, 14, 1.2f, pal::moss);
    finish(c, false);
    c.set(16, 1, pal::green), c.set(17, 3, pal::green), c.set(0, 5, pal::green);
}

void cherry(Canvas& c) {
    c.line(5, 11, 9, 2, pal::greenDark);
    c.line(12, 10, 9, 2, pal::greenDark);
    c.ellipse(12, 2.5f, 3, 1.3f, pal::green);
    c.circle(4.5f, 12, 3.6f, pal::red);
    c.circle(11.5f, 11.5f, 3.6f, pal::red);
    c.set(3, 11, pal::pink), c.set(10, 10, pal::pink);
    finish(c, false);
}

void fishIcon(Canvas& c) {  // tinted cyan
    c.ellipse(6, 7.5f, 5, 4, ng(3));
    c.poly({{9.5f, 7.5f}, {13.6f, 3}, {13.6f, 12}}, ng(2));
    c.poly({{5, 3.5f}, {8, 2.2f}, {8, 4}}, ng(2));
    c.set(3, 6, pal::ink);
    c.line(6, 5, 6, 10, ng(2));
    c.hline(2, 6, 9, ng(4));
    finish(c, true);
}

void cake(Canvas& c) {
    c.rect(2, 9, 14, 7, pal::pink);
    c.rect(2, 9, 14, 2, pal::white);
    c.set(4, 11, pal::white), c.set(9, 11, pal::white), c.set(13, 11, pal::white);
    c.hline(2, 15, 14, pal::brownLight);
    for (int k = 0; k < 3; k++) {
        int x = 5 + k * 4;
        c.rect(x, 5, 1, 4, k == 1 ? pal::cyan : pal::yellow);
        c.set(x, 3, pal::orange), c.set(x, 4, pal::yellow);
    }
    finish(c, false);
}

// The peace sign as a badge: a ring cut by an upright bar with two legs falling from its middle,
// light on a dark disc so the thin strokes stay apart.
void peace(Canvas& c) {
    c.circle(8, 8, 6.3f, pal::blueDark);
    c.ring(8, 8, 5.3f, 6.3f, pal::cyan);
    c.rect(7, 2, 2, 12, pal::cyan);
    for (int k = 0; k < 3; k++) c.set(6 - k, 9 + k, pal::cyan), c.set(9 + k, 9 + k, pal::cyan);  // the legs
    c.set(7, 2, lighter(pal::cyan, 0.5f)), c.set(3, 6, lighter(pal::cyan, 0.5f)), c.set(4, 4, lighter(pal::cyan, 0.5f));
    finish(c, false, false);
}

void alienHead(Canvas& c) {
    c.ellipse(8, 7, 6.5f, 6, pal::green);
    c.poly({{3, 9}, {13, 9}, {8, 15.5f}}, pal::green);
    c.ellipse(5, 8, 2.2f, 1.4f, pal::ink);
    c.ellipse(11, 8, 2.2f, 1.4f, pal::ink);
    c.set(4, 7, pal::white), c.set(10, 7, pal::white);
    finish(c, false);
}

void bomber(Canvas& c) {  // top view, nose up
    Color body = rgb(120, 140, 112), dk = rgb(80, 96, 76);
    c.rect(7, 1, 2, 14, body);
    c.poly({{8, 4}, {15.5f, 8}, {15.5f, 9.5f}, {8, 8}, {0.5f, 9.5f}, {0.5f, 8}}, body);
    c.poly({{8, 12}, {11.5f, 14.5f}, {11.5f, 15.5f}, {4.5f, 15.5f}, {4.5f, 14.5f}}, dk);
    c.set(7, 2, pal::cyan), c.set(8, 2, pal::cyan);
    c.set(2, 8, pal::red), c.set(13, 8, pal::red);
    finish(c, false);
}

void rocket(Canvas& c) {  // points up-right
    Canvas r(14, 14);
    r.rect(5, 3, 4, 8, pal::red);
    r.poly({{5, 3}, {9, 3}, {7, 0}}, pal::white);
    r.rect(5, 6, 4, 1, pal::white);
    r.poly({{5, 9}, {3, 12}, {5, 11}}, pal::blue);
    r.poly({{9, 9}, {11, 12}, {9, 11}}, pal::blue);
    r.set(6, 12, pal::yellow), r.set(7, 12, pal::orange), r.set(7, 13, pal::yellow);
    r = r.rotated(45);
    c.draw(r, 0, 0);
    finish(c, false);
}

void carrot(Canvas& c) {  // the carrot item and its spinning shot
    c.poly({{2, 12.5f}, {9.5f, 3}, {12, 5.5f}}, pal::orange);
    c.line(4, 10, 6, 10, darker(pal::orange)), c.line(7, 7, 8.5f, 7.5f, darker(pal::orange));
    c.poly({{10, 4}, {12, 0.5f}, {11, 3.5f}}, pal::green);
    c.poly({{10.5f, 4.5f}, {13.5f, 2}, {12, 5}}, pal::green);
    c.poly({{10.5f, 4.5f}, {13.5f, 5}, {11.5f, 5.5f}}, pal::greenDark);
    finish(c, false);
}

void bonusIcon(Canvas& c) {  // the bonus stage: a coin over a brick ledge
    c.rect(1, 12, 16, 5, pal::brown);
    c.hline(1, 16, 14, pal::brownDark);
    c.vline(5, 12, 13, pal::brownDark), c.vline(12, 12, 13, pal::brownDark), c.vline(8, 15, 16, pal::brownDark);
    c.ellipse(9, 5.5f, 3.6f, 4.6f, pal::gold);
    c.ellipse(9, 5.5f, 2, 3, pal::yellow);
    c.vline(9, 3, 8, pal::goldDark);
    finish(c, false);
    c.set(2, 2, pal::white), c.set(15, 4, pal::white), c.set(14, 1, pal::yellow);
}

// A stairwell seen from above: a stone rim round full-width steps, each tread lit and each riser in
// shadow, going down into the dark. The way out of every level, so it must read at a glance.
// Stairs down: a stone archway over the dark, with a flight of steps going down into it, each step
// lit on its tread and deeper in shadow than the one above. The way out of every level, so it
// must read at a glance under any tint.
void exitStairs(Canvas& c) {  // tinted brown, drawn three times its size like the floor tiles
    c.grid({"................",
            ".....oooooo.....",
            "...oo444443oo...",
            "..o4433333322o..",
            ".o443kkkkkk221o.",
            ".o43kkkkkkkk21o.",
            ".o4344kkkkkk21o.",
            ".o4322kkkkkk21o.",
            ".o432233kkkk21o.",
            ".o432211kkkk21o.",
            ".o43221122kk21o.",
            ".o43221100kk21o.",
            ".o432211001121o.",
            ".o444444444443o.",
            ".oooooooooooooo.",
            "................"},
           {{'o', pal::ink}, {'k', pal::ink}, {'0', ng(0)}, {'1', ng(1)}, {'2', ng(2)}, {'3', ng(3)},
            {'4', ng(4)}});
}

void boss3Shot(Canvas& c) {  // a spinning violet star, drawn large by the game
    star(c, 10, 10, 3.5f, 9.6f, 5, pal::purple, -kPi / 2);
    star(c, 10, 10, 2, 5.5f, 5, pal::pink, -kPi / 2);
    c.circle(10, 10, 1.8f, pal::white);
    finish(c, false, false);
}

void pouch(Canvas& c) {
    c.ellipse(9, 12, 6.5f, 5, pal::brownLight);
    c.poly({{6, 8}, {12, 8}, {14, 3}, {4, 3}}, pal::brownLight);
    c.hline(5, 13, 8, pal::gold);
    c.set(9, 13, pal::gold), c.set(8, 12, pal::yellow);
    finish(c, false);
}

void lantern(Canvas& c) {
    c.ring(16, 5, 2, 3.5f, pal::dark);
    c.rect(9, 8, 14, 3, pal::dark);
    c.rect(10, 11, 12, 14, rgb(255, 220, 120));
    c.vline(13, 11, 24, pal::dark), c.vline(18, 11, 24, pal::dark);
    c.ellipse(16, 19, 2, 3.5f, pal::white);
    c.rect(9, 25, 14, 3, pal::dark);
    finish(c, false);
}

void snowflake(Canvas& c, int variant) {
    float cx = c.w / 2.f, cy = c.h / 2.f, r = c.w / 2.f - 1.2f;
    for (int k = 0; k < 6; k++) {
        float a = k * kPi / 3 + variant * 0.3f;
        float ex = cx + std::cos(a) * r, ey = cy + std::sin(a) * r;
        c.line(cx, cy, ex, ey, pal::white);
        float bx = cx + std::cos(a) * r * 0.55f, by = cy + std::sin(a) * r * 0.55f;
        float bl = variant == 1 ? 2.5f : 2;
        c.line(bx, by, bx + std::cos(a + 0.8f) * bl, by + std::sin(a + 0.8f) * bl, pal::white);
        c.line(bx, by, bx + std::cos(a - 0.8f) * bl, by + std::sin(a - 0.8f) * bl, pal::white);
    }
    if (variant == 2) c.circle(cx, cy, 1.8f, pal::white);
    c.outline(rgb(150, 190, 230, 140));
}

// ---- Furnishings ------------------------------------------------------------------------------

void skull(Canvas& c, int v) {  // tinted grey
    float cy = v == 6 ? 8.5f : 7;
    float r = v == 5 ? 4.5f : 5.4f;
    if (v == 3) {  // crossed bones behind
        c.line(2, 14, 14, 9, ng(3), 2), c.line(2, 9, 14, 14, ng(3), 2);
    }
    if (v == 4) {  // a little pile
        c.circle(4, 12, 3.2f, ng(2)), c.circle(12, 12, 3.2f, ng(2));
    }
    c.circle(8, cy, r, ng(4));
    c.rect(int(8 - r * 0.6f), int(cy + r * 0.5f), int(r * 1.2f) + 1, 3, ng(3));
    bool side = v == 2;
    c.circle(side ? 9 : 6, cy, 1.5f, ng(0));
    if (!side) c.circle(10, cy, 1.5f, ng(0));
    c.set(8, int(cy + 2), ng(1));
    for (int x = int(8 - r * 0.5f); x <= int(8 + r * 0.5f); x += 2) c.set(x, int(cy + r * 0.5f + 2), ng(1));
    if (v == 1) c.line(7, cy - r + 1, 9, cy - 1, ng(1));
    if (v == 5) {  // horns
        c.poly({{3, cy - 2}, {0.5f, cy - 6}, {4.5f, cy - 4}}, ng(3));
        c.poly({{13, cy - 2}, {15.5f, cy - 6}, {11.5f, cy - 4}}, ng(3));
    }
    finish(c, true);
}

void candles(Canvas& c, int n) {
    const float xs[3][3] = {{8, 0, 0}, {5, 11, 0}, {4, 8.5f, 13}};
    const float hs[3] = {7, 9, 5};
    for (int k = 0; k < n + 1; k++) {
        float x = xs[n][k], h = hs[(k + n) % 3];
        c.rect(int(x) - 1, int(15 - h), 3, int(h), pal::bone);
        c.set(int(x), int(14 - h), pal::dark);
        c.set(int(x), int(12 - h), pal::yellow), c.set(int(x), int(13 - h), pal::orange);
        c.set(int(x), int(11 - h), rgb(255, 250, 200));
    }
    c.hline(1, 14, 15, pal::dark);
    finish(c, false);
}

void sign(Canvas& c, int v) {  // tinted brown
    if (v == 4) {  // hanging sign
        c.hline(1, 14, 1, ng(1)), c.vline(1, 1, 15, ng(1));
        c.rect(4, 5, 10, 7, ng(3));
        c.vline(5, 2, 4, ng(1)), c.vline(12, 2, 4, ng(1));
        c.hline(6, 11, 8, ng(1));
    } else {
        c.rect(7, 6, 2, 10, ng(1));
        if (v == 0) c.poly({{1, 2}, {12, 2}, {15, 5}, {12, 8}, {1, 8}}, ng(3));
        if (v == 1) c.rect(1, 2, 14, 8, ng(3));
        if (v == 2) c.poly({{8, 0.5f}, {15, 10}, {1, 10}}, ng(3)), c.vline(8, 4, 6, ng(0)), c.set(8, 8, ng(0));
        if (v == 3) {
            c.poly({{1, 1}, {11, 1}, {13, 3}, {11, 5}, {1, 5}}, ng(3));
            c.poly({{4, 7}, {15, 7}, {15, 11}, {4, 11}, {2, 9}}, ng(3));
        }
        if (v != 2) {
            c.hline(3, 10, 4, ng(1));
            if (v == 1) c.hline(3, 12, 6, ng(1));
        }
    }
    finish(c, true);
}

void mushroomDecor(Canvas& c, int v) {
    const Color caps[4] = {pal::red, pal::brownLight, pal::cyan, pal::purple};
    auto shroom = [&](float x, float base, float h, float r, Color cap) {
        c.rect(int(x) - 1, int(base - h), 3, int(h), pal::bone);
        c.ellipse(x, base - h, r, r * 0.7f, cap);
        c.rect(int(x - r) - 1, int(base - h) + 1, int(r * 2) + 3, 4, pal::none);
        c.rect(int(x) - 1, int(base - h) + 1, 3, int(h) - 1, pal::bone);
        c.set(int(x - r / 2), int(base - h - r * 0.35f), pal::white);
    };
    if (v == 0) shroom(8, 15, 5, 6, caps[0]), c.set(10, 7, pal::white), c.set(5, 8, pal::white);
    if (v == 1) shroom(5, 15, 4, 4, caps[1]), shroom(11, 15, 7, 4.5f, caps[1]);
    if (v == 2) shroom(4, 15, 3, 3, caps[2]), shroom(9, 15, 6, 4, caps[2]), shroom(13, 15, 3, 2.5f, caps[2]);
    if (v == 3) shroom(8, 15, 9, 4, caps[3]);
    finish(c, false);
}

void plant(Canvas& c, int v) {  // tinted green
    int s = c.w;
    float cx = s / 2.f;
    Rng r(100 + v);
    switch (v % 5) {
    case 0:  // grass tuft: tapered blades leaning out from the middle
        for (int k = 0; k < 5; k++) {
            float x = cx + (k - 2) * s * 0.15f, top = r.f(1, s * 0.45f), lean = (k - 2) * r.f(0.8f, 2);
            c.poly({{x - 1.2f, s - 0.5f}, {x + 1.2f, s - 0.5f}, {x + lean, top}}, ng(2 + k % 3));
        }
        break;
    case 1:  // fern: two fronds with paired leaflets
        for (int side = -1; side <= 1; side += 2) {
            float x = cx, y = s - 1.f;
            for (int t = 0; t < s - 3; t++) {
                float a = -kPi / 2 + side * (0.25f + 0.6f * t / s);
                float nx = x + std::cos(a), ny = y + std::sin(a);
                c.set(int(nx), int(ny), ng(1));
                if (t % 2 == 1 && t > 1) {
                    float l = 0.8f + (s - t) * 0.18f;
                    c.line(nx, ny, nx - std::sin(a) * l - std::cos(a) * 0.5f, ny + std::cos(a) * l, ng(3));
                    c.line(nx, ny, nx + std::sin(a) * l - std::cos(a) * 0.5f, ny - std::cos(a) * l, ng(4));
                }
                x = nx, y = ny;
            }
        }
        break;
    case 2:  // bush
        c.circle(cx - s * 0.2f, s * 0.62f, s * 0.3f, ng(3));
        c.circle(cx + s * 0.2f, s * 0.6f, s * 0.3f, ng(3));
        c.circle(cx, s * 0.38f, s * 0.3f, ng(3));
        for (int k = 0; k < 5; k++) c.set(r.i(2, s - 3), r.i(3, s - 3), ng(4));
        break;
    case 3:  // flower
        c.line(cx, s - 1.f, cx, s * 0.4f, ng(2));
        c.ellipse(cx - 2.5f, s * 0.7f, 2, 1, ng(3));
        for (int k = 0; k < 5; k++) {
            float a = k * 2 * kPi / 5;
            c.circle(cx + std::cos(a) * s * 0.18f, s * 0.32f + std::sin(a) * s * 0.18f, s * 0.13f, ng(4));
        }
        c.circle(cx, s * 0.32f, 1.2f, ng(1));
        break;
    default:  // broad leaves
        for (int k = 0; k < 3; k++) {
            float a = -kPi / 2 + (k - 1) * 0.8f;
            c.ellipse(cx + std::cos(a) * s * 0.25f, s * 0.55f + std::sin(a) * s * 0.3f, s * 0.17f, s * 0.3f,
                      ng(3));
        }
        c.line(cx, s - 1.f, cx, s * 0.4f, ng(1));
    }
    finish(c, true);
}

// ---- Tiles ------------------------------------------------------------------------------------

// Floor tiles are drawn faint (10 to 25 percent) and tinted, so they are light with soft lines.
void floorTile(Canvas& c, int v) {
    Rng r(500 + v);
    int fam = v % 8, var = v / 8;
    Color base = ng(3), line = ng(1), hi = ng(4);
    c.fill(base);
    for (int k = 0; k < 10 + var * 3; k++) c.set(r.i(0, 15), r.i(0, 15), r.f() < 0.5f ? ng(2) : hi);
    switch (fam) {
    case 0:  // square slabs
        c.hline(0, 15, 0, line), c.vline(0, 0, 15, line);
        if (var % 2) c.hline(0, 15, 8, line), c.vline(8, 0, 15, line);
        break;
    case 1:  // running bond
        c.hline(0, 15, 0, line), c.hline(0, 15, 8, line);
        c.vline(4 + var, 0, 7, line), c.vline(12 - var, 8, 15, line);
        break;
    case 2:  // planks
        for (int x = 0; x < 16; x += 4 + (var % 2) * 4) c.vline(x, 0, 15, line);
        c.hline(1, 3, (var * 5) % 16, line), c.hline(9, 11, (var * 7 + 9) % 16, line);
        break;
    case 3:  // diamonds
        for (int k = 0; k < 16; k++) c.set(k, (k + var) % 16, line), c.set(k, (16 - k + var) % 16, line);
        break;
    case 4:  // cobbles
        c.fill(ng(1));
        for (int k = 0; k < 7; k++) c.circle(r.f(0, 16), r.f(0, 16), r.f(3, 5), ng(3));
        for (int k = 0; k < 4; k++) c.circle(r.f(0, 16), r.f(0, 16), r.f(2.5f, 4), ng(4));
        break;
    case 5:  // checker
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                if (((x / (4 + var % 2 * 4)) + (y / (4 + var % 2 * 4))) % 2) c.set(x, y, ng(2));
        break;
    case 6:  // cracked stone
        c.hline(0, 15, 0, line), c.vline(0, 0, 15, line);
        {
            float x = r.f(3, 12), y = 1;
            while (y < 15) {
                float nx = x + r.f(-2, 2), ny = y + r.f(2, 4);
                c.line(x, y, nx, ny, line);
                x = nx, y = ny;
            }
        }
        break;
    default:  // mossy dots
        for (int k = 0; k < 6 + var; k++) {
            int x = r.i(1, 14), y = r.i(1, 14);
            c.set(x, y, hi), c.set(x + 1, y, ng(2)), c.set(x, y + 1, ng(2));
        }
        c.hline(0, 15, 0, ng(2)), c.vline(0, 0, 15, ng(2));
    }
}

void wallTile(Canvas& c, int v) {  // tinted by the level's wall colour
    Rng r(900 + v);
    c.fill(ng(3));
    int fam = v % 4;
    Color mortar = ng(0);
    if (fam == 0) {  // bricks
        for (int y = 0; y < 16; y += 4) {
            c.hline(0, 15, y + 3, mortar);
            int off = (y / 4) % 2 ? 4 : 0;
            for (int x = off; x < 16; x += 8) c.vline(x, y, y + 2, mortar);
        }
    } else if (fam == 1) {  // big blocks
        c.hline(0, 15, 7, mortar), c.hline(0, 15, 15, mortar);
        c.vline(7 + (v / 4) % 3, 0, 6, mortar), c.vline(3 + (v / 4), 8, 14, mortar);
    } else if (fam == 2) {  // rough stones
        c.fill(mortar);
        c.rect(1, 1, 7, 6, ng(3)), c.rect(9, 0, 6, 5, ng(3)), c.rect(0, 8, 5, 7, ng(3)), c.rect(6, 7, 9, 4, ng(3));
        c.rect(6, 12, 9, 3, ng(2)), c.rect(9, 5, 6, 1, ng(2));
    } else {  // bevelled block
        c.hline(0, 15, 0, ng(4)), c.vline(0, 0, 15, ng(4));
        c.hline(0, 15, 15, ng(1)), c.vline(15, 0, 15, ng(1));
        c.rect(4, 4, 8, 8, ng(2 + (v / 4) % 2));
    }
    // highlight on the top edge of each stone, a little grit
    for (int y = 1; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (c.get(x, y - 1).r == mortar.r && c.get(x, y).r == ng(3).r) c.set(x, y, ng(4));
    for (int k = 0; k < 6 + v; k++) {
        int x = r.i(0, 15), y = r.i(0, 15);
        if (c.get(x, y).r > mortar.r) c.set(x, y, ng(2));
    }
}

// ---- Strips ---------------------------------------------------------------------------------------

void spikeFrame(Canvas& c, int f) {  // tinted red; rise and fall over 13 frames (the 14th is a rest)
    // Rising through the even heights and sinking through the odd ones: no two frames alike.
    const int hs[14] = {0, 2, 4, 6, 8, 10, 12, 11, 9, 7, 5, 3, 1, 0};
    int h = hs[f];
    c.rect(1, 1, 30, 30, ng(2));
    c.frame(1, 1, 30, 30, ng(1));
    c.hline(2, 29, 2, ng(3)), c.vline(2, 2, 29, ng(3));
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            float x = 6 + i * 10, y = 9 + j * 9;
            c.ellipse(x, y + 1, 3, 1.6f, ng(0));
            if (h > 0) {
                c.poly({{x - 2.6f, y + 1}, {x + 2.6f, y + 1}, {x, y + 1.f - h}}, ng(4));
                c.vline(int(x), int(y + 1 - h), int(y), ng(4));
                c.line(x + 0.2f, y, x + 1.2f, y, ng(2));
            }
        }
    c.outline(pal::inkSoft);
}

void bladeFrame(Canvas& c, int f) {  // a spinning saw; a quarter turn over 8 frames loops
    float rot = f * (kPi / 2) / 8;
    Canvas s(32, 32);
    star(s, 16, 16, 9, 15.2f, 8, pal::steel, rot);
    s.circle(16, 16, 10, pal::steel);
    s.ring(16, 16, 6.5f, 8, pal::steelDark);
    for (int k = 0; k < 4; k++) {
        float a = rot + k * kPi / 2;
        s.circle(16 + std::cos(a) * 4, 16 + std::sin(a) * 4, 1.4f, pal::steelDark);
    }
    s.circle(16, 16, 2.6f, pal::red);
    s.line(16 + std::cos(rot - 2.3f) * 12, 16 + std::sin(rot - 2.3f) * 12, 16 + std::cos(rot - 1.9f) * 12,
           16 + std::sin(rot - 1.9f) * 12, pal::steelLight, 1.5f);
    finish(s, false);
    c.draw(s, 0, 0);
}

void spearFrame(Canvas& c, int f) {  // base at the bottom, thrusting up
    const int ext[8] = {0, 8, 17, 26, 34, 40, 44, 46};
    int top = 48 - ext[f];  // tip y
    c.rect(1, 57, 14, 7, pal::dark);
    c.rect(2, 58, 12, 5, pal::ink);
    c.hline(1, 14, 57, pal::mid);
    c.rect(7, top + 9, 3, 57 - top - 9, pal::brown);
    c.vline(7, top + 9, 56, pal::brownLight);
    c.poly({{8.5f, float(top)}, {13, top + 8.f}, {8.5f, top + 10.f}, {4, top + 8.f}}, pal::steel);
    c.poly({{8.5f, float(top)}, {8.5f, top + 10.f}, {4, top + 8.f}}, pal::steelLight);
    c.rect(5, top + 10, 7, 2, pal::gold);
    c.outline(pal::ink);
}

void springFrame(Canvas& c, int f) {  // base at the bottom; compressed, rising, stretched
    int top = f == 0 ? 9 : (f == 1 ? 5 : 1);
    c.rect(1, 13, 14, 3, pal::dark);
    int n = 3;
    for (int k = 0; k < n; k++) {
        float y0 = 13 - (13.f - top - 2) * k / n, y1 = 13 - (13.f - top - 2) * (k + 0.5f) / n;
        float y2 = 13 - (13.f - top - 2) * (k + 1) / n;
        c.line(3, y0, 12, y1, pal::steelLight, 1.2f);
        c.line(12, y1, 3, y2, pal::steel, 1.2f);
    }
    c.rect(1, top, 14, 2, pal::red);
    c.hline(1, 14, top, pal::pink);
    c.outline(pal::ink);
}

void flameFrame(Canvas& c, int f, int n, float scale) {  // tinted orange: fire, burning, trails
    float ph = f * 2 * kPi / n;
    float cx = c.w / 2.f, by = c.h - 1.5f;
    flame(c, cx - 3 * scale, by, (7 + 2 * std::sin(ph + 1)) * scale, 2.2f * scale, -1.2f * std::sin(ph), ng(2), ng(3));
    flame(c, cx + 3 * scale, by, (8 + 2 * std::sin(ph + 3)) * scale, 2.2f * scale, 1.2f * std::sin(ph + 2), ng(2),
          ng(3));
    flame(c, cx, by, (11 + 2.5f * std::sin(ph)) * scale, 3.2f * scale, 1.5f * std::cos(ph), ng(3), ng(4));
    c.set(int(cx + 4 * std::sin(ph * 2)), int(by - 12 * scale - 1), ng(3));
    c.outline(pal::inkSoft);
}

void fireballFrame(Canvas& c, int f) {  // tinted orange; flies to the right
    float ph = f * 2 * kPi / 3;
    for (int k = 0; k < 5; k++) {
        float x = 9 - k * 1.8f, y = 8 + std::sin(ph + k * 1.3f) * (k * 0.45f);
        c.circle(x, y, 4.8f - k * 0.8f, ng(2 + (k < 2)));
    }
    c.circle(10.5f, 8, 4.4f, ng(3));
    c.circle(11, 7.5f, 2.4f, ng(4));
    c.outline(pal::inkSoft);
}

void roundShot(Canvas& c, int f, int n) {  // tinted green or cyan: seeds and bubbles
    float a = f * 2 * kPi / n;
    c.circle(8, 8, 5.4f, ng(3));
    c.circle(8, 8, 3.6f, ng(2));
    c.circle(8 + std::cos(a) * 2.6f, 8 + std::sin(a) * 2.6f, 1.5f, ng(4));
    c.set(6, 5, ng(4)), c.set(5, 6, ng(4));
    c.outline(pal::inkSoft);
}

void sporeFrame(Canvas& c, int f) {  // tinted cyan or red
    float a = f * kPi / 2;
    for (int k = 0; k < 5; k++) {
        float aa = a + k * 2 * kPi / 5;
        c.circle(8 + std::cos(aa) * 3.6f, 8 + std::sin(aa) * 3.6f, 2 + 0.6f * ((k + f) % 2), ng(3));
    }
    c.circle(8, 8, 2.6f, ng(4));
    c.outline(pal::inkSoft);
}

void orbFrame(Canvas& c, int f, int n, Color a, Color b) {
    float ph = f * 2 * kPi / n;
    c.circle(8, 8, 5.6f + 0.6f * std::sin(ph), withA(a, 120));
    c.circle(8, 8, 4.2f, a);
    c.circle(8, 8, 2.6f, b);
    c.set(int(8 + std::cos(ph) * 3.5f), int(8 + std::sin(ph) * 3.5f), pal::white);
    c.set(int(8 - std::cos(ph) * 3.5f), int(8 - std::sin(ph) * 3.5f), lighter(a, 0.6f));
    c.set(7, 7, pal::white);
    c.outline(withA(pal::ink, 200));
}

void waveFrame(Canvas& c, int f) {  // tinted sky blue; tiles side by side along the water line
    float ph = f * 2 * kPi / 3;
    for (int x = 0; x < 16; x++) {
        float y = 7 + 2.2f * std::sin(x * 2 * kPi / 16 + ph);
        for (int yy = int(y); yy < 16; yy++) c.set(x, yy, yy < y + 2 ? ng(4) : ng(2));
        if (std::sin(x * 2 * kPi / 16 + ph) > 0.8f) c.set(x, int(y) - 1, ng(4));
    }
}

void fishFrame(Canvas& c, int f, bool right) {  // tinted sky blue
    float wag = std::sin(f * 2 * kPi / 3) * 2;
    c.ellipse(7, 8, 5.2f, 3.6f, ng(3));
    c.poly({{11, 8}, {15, 4.5f + wag}, {15, 11.5f + wag}}, ng(2));
    c.poly({{5, 5}, {9, 5}, {7, 2.5f}}, ng(2));
    c.set(4, 7, ng(0));
    c.hline(4, 8, 9, ng(4));
    c.outline(pal::inkSoft);
    if (right) c = c.flippedH();
}

void explosionFrame(Canvas& c, int f) {  // the air-strike bomb bursting
    Rng r(77 + f);
    const float rad[4] = {8, 13, 15, 12};
    float R = rad[f];
    if (f == 3) {
        for (int k = 0; k < 7; k++) c.circle(16 + r.f(-7, 7), 16 + r.f(-7, 7), r.f(3, 6), pal::dark);
        for (int k = 0; k < 5; k++) c.circle(16 + r.f(-6, 6), 16 + r.f(-6, 6), r.f(2, 4), pal::orange);
        return;
    }
    for (int k = 0; k < 10; k++) {
        float a = k * 2 * kPi / 10 + r.f(0, 0.5f);
        c.circle(16 + std::cos(a) * R * 0.55f, 16 + std::sin(a) * R * 0.55f, R * 0.45f, pal::red);
    }
    c.circle(16, 16, R * 0.75f, pal::orange);
    c.circle(16, 16, R * 0.45f, pal::yellow);
    c.circle(16, 16, R * 0.2f + (f == 0 ? 2 : 0), pal::white);
    if (f == 0)
        for (int k = 0; k < 8; k++) {
            float a = k * kPi / 4;
            c.line(16 + std::cos(a) * 9, 16 + std::sin(a) * 9, 16 + std::cos(a) * 14, 16 + std::sin(a) * 14,
                   pal::yellow);
        }
}

void coinFrame(Canvas& c, int f) {  // the HUD coin turning
    const float wid[5] = {6.6f, 5, 2.2f, 0.9f, 4};
    float w = wid[f];
    c.ellipse(8, 8, w + 0.5f, 7, pal::goldDark);
    c.ellipse(8 - (f == 4 ? -0.5f : 0.5f), 8, w, 6.6f, pal::gold);
    if (w > 3) {
        c.ellipse(8, 8, w * 0.6f, 4.4f, pal::yellow);
        c.vline(8, 5, 11, pal::goldDark);
    }
    c.set(int(8 - w * 0.5f), 4, pal::white);
    c.outline(pal::ink);
}

void gem(Canvas& c, int e) {  // worth 5 + e coins: bigger and finer with value
    const Color cols[8] = {pal::green, pal::cyan, pal::blue, pal::purple, pal::pink, pal::red, pal::yellow,
                           pal::white};
    Color col = cols[e];
    float s = 8 + e * 0.8f;
    float cx = 16, cy = 16;
    if (e % 2 == 0) {  // cut like a diamond
        c.poly({{cx - s, cy - s * 0.25f}, {cx - s * 0.5f, cy - s * 0.8f}, {cx + s * 0.5f, cy - s * 0.8f},
                {cx + s, cy - s * 0.25f}, {cx, cy + s}},
               col);
        c.poly({{cx - s * 0.5f, cy - s * 0.25f}, {cx + s * 0.5f, cy - s * 0.25f}, {cx, cy + s * 0.9f}},
               lighter(col, 0.25f));
        c.hline(int(cx - s), int(cx + s), int(cy - s * 0.25f), lighter(col, 0.55f));
    } else {  // an oval cabochon
        c.ellipse(cx, cy, s * 0.8f, s, darker(col, 0.8f));
        c.ellipse(cx, cy, s * 0.55f, s * 0.75f, col);
        c.ellipse(cx - s * 0.2f, cy - s * 0.3f, s * 0.2f, s * 0.25f, lighter(col, 0.6f));
    }
    finish(c, false);
    c.set(int(cx - s * 0.4f), int(cy - s * 0.5f), pal::white);
    if (e >= 4) c.set(int(cx + s * 0.7f), int(cy - s), pal::white), c.set(int(cx + s * 0.7f) + 1, int(cy - s), pal::white);
}

}  // namespace

bool drawSmall(const std::string& g, int i, Canvas& c) {
    // Items smaller than their region are drawn into an inner canvas and centred.
    auto inner = [&](int w, int h, auto fn) {
        Canvas s(w, h);
        fn(s);
        c.draw(s, (c.w - w) / 2, (c.h - h) / 2);
    };
    if (g == "etc") {
        switch (i) {
        case 0: pouch(c); return true;
        case 1: potion(c); return true;
        case 2: heart(c); return true;
        case 3: axe(c); return true;
        case 4: santaHat(c); return true;
        case 5: bounceBall(c); return true;
        case 6: vine(c); return true;
        case 7: key(c); return true;
        case 8: apple(c); return true;
        case 9: mrPlantyIcon(c); return true;
        case 10: mediKit(c); return true;
        case 11: wallet(c); return true;
        case 12: recharge(c); return true;
        case 13: lantern(c); return true;
        case 15: snowflake(c, 0); return true;
        case 16: snowflake(c, 1); return true;
        case 17: snowflake(c, 2); return true;
        case 18: turret(c); return true;
        case 19: ninjaStar(c); return true;
        case 20: oilBarrel(c); return true;
        case 21: floorSwitch(c, true); return true;
        case 22: floorSwitch(c, false); return true;
        case 23: chestFrame(c, 0); return true;
        case 24: arrowDiag(c); return true;
        case 26: gasTrap(c); return true;
        case 27: powerupBlock(c); return true;
        case 28: mapScroll(c); return true;
        case 29: fireTrailIcon(c); return true;
        case 30: invisibleIcon(c); return true;
        case 31: coffee(c); return true;
        case 32: teleportIcon(c); return true;
        case 33: attackRange(c); return true;
        case 34: attackDamage(c); return true;
        case 35: orbitalIcon(c); return true;
        case 36: chainLightning(c); return true;
        case 37: healthRing(c); return true;
        case 38: shield(c, true); return true;
        case 39: anchor(c); return true;
        case 40: umbrella(c); return true;
        case 41: bell(c); return true;
        case 42: socks(c); return true;
        case 43: cherry(c); return true;
        case 44: fishIcon(c); return true;
        case 45: cake(c); return true;
        case 46: peace(c); return true;
        case 47: alienHead(c); return true;
        case 48: bomber(c); return true;
        case 49: rocket(c); return true;
        case 50: carrot(c); return true;
        case 51: bonusIcon(c); return true;
        case 53: exitStairs(c); return true;
        case 57: boss3Shot(c); return true;
        default: return false;
        }
    }
    if (g == "plants") return plant(c, i), true;
    if (g == "skulls") return skull(c, i), true;
    if (g == "candles") return candles(c, i), true;
    if (g == "signs") return sign(c, i), true;
    if (g == "mushrooms") return mushroomDecor(c, i), true;
    if (g == "floortiles") return floorTile(c, i), true;
    if (g == "walltiles") return wallTile(c, i), true;
    if (g == "gems") return gem(c, i), true;
    if (g == "coin") return coinFrame(c, i), true;
    if (g == "chest") return chestFrame(c, i), true;
    if (g == "spikes") return spikeFrame(c, i), true;
    if (g == "blades") return bladeFrame(c, i), true;
    if (g == "spear") return spearFrame(c, i), true;
    if (g == "spring") return springFrame(c, i), true;
    if (g == "burn") return flameFrame(c, i, 3, 1.1f), true;
    if (g == "firetrailanim") return flameFrame(c, i, 4, 1.1f), true;
    if (g == "fireballPlayer") return fireballFrame(c, i), true;
    if (g == "plantBull") return roundShot(c, i, 4), true;
    if (g == "mushBull") return sporeFrame(c, i), true;
    if (g == "boss1anim") return orbFrame(c, i, 4, pal::orange, pal::yellow), true;
    if (g == "boss2anim") return orbFrame(c, i, 4, pal::purple, pal::pink), true;
    if (g == "orbitalanim") return orbFrame(c, i, 6, pal::blue, pal::cyan), true;
    if (g == "floodanim") return waveFrame(c, i), true;
    if (g == "fishR") return fishFrame(c, i, true), true;
    if (g == "fishL") return fishFrame(c, i, false), true;
    if (g == "airstrikeanim") return explosionFrame(c, i), true;
    if (g == "white") return c.fill(pal::white), true;
    (void)inner;
    return false;
}

}  // namespace atlasgen
