// Small pictures: items and HUD icons, room furnishings, tiles, projectiles and small strips.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art.h"
#include "font.h"

namespace atlasgen {

namespace {

// ---- Items and icons (the etc list) -----------------------------------------------------------

// A drawing that uses the whole 10 by 10 inside an item's clear border: the grid is centred, ringed
// by its outline where there is room, and the border is cleared again where the shape reaches it.
void drawWide(Canvas& c, const std::vector<std::string>& rows, const std::map<char, Color>& colours,
              Color ink) {
    c.grid(rows, colours, (c.w - int(rows[0].size())) / 2, (c.h - int(rows.size())) / 2);
    c.outline(ink);
    for (int k = 0; k < c.w; k++) c.set(k, 0, pal::none), c.set(k, c.h - 1, pal::none);
    for (int k = 0; k < c.h; k++) c.set(0, k, pal::none), c.set(c.w - 1, k, pal::none);
}

// A drawing laid out pixel for pixel over the whole picture, clear border and outline included:
// for the icons too small to leave their outline to `outline`.
void drawExact(Canvas& c, const std::vector<std::string>& rows, const std::map<char, Color>& colours) {
    c.grid(rows, colours, (c.w - int(rows[0].size())) / 2, (c.h - int(rows.size())) / 2);
}

// The light greys of a tinted picture, '0' darkest to '4' white, its soft outline 'k', and any
// untinted extras.
std::map<char, Color> tintGreys(std::map<char, Color> extra = {}) {
    extra.emplace('k', pal::inkSoft);
    for (int v = 0; v <= 4; v++) extra.emplace(char('0' + v), ng(v));
    return extra;
}

void santaHat(Canvas& c) {
    c.poly({{3, 13}, {15, 13}, {12, 5}, {8, 2}, {4, 4}}, pal::red);
    c.poly({{4, 4}, {8, 2}, {3, 7}}, pal::red);
    c.rect(2, 12, 14, 4, pal::white);
    c.circle(3.5f, 6, 2.2f, pal::white);
    c.set(5, 14, pal::light), c.set(9, 13, pal::light), c.set(13, 14, pal::light);
    finish(c, false);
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

// A gas trap seen from above, so it reads however the game turns it: a round floor grate, barred,
// and over it a puff of poison gas with a small skull in it.
void gasTrap(Canvas& c) {  // tinted sky blue, turns slowly
    const float m = c.w / 2.f;
    c.circle(m, m, 6.6f, ng(2));  // the grate's rim and its dark hole, barred
    c.circle(m, m, 5.4f, pal::inkSoft);
    for (int x = 4; x <= 11; x += 2)
        for (int y = 0; y < c.h; y++)
            if (std::hypot(x + 0.5f - m, y + 0.5f - m) < 4.9f) c.set(x, y, ng(1));
    c.circle(m - 2.2f, m - 0.6f, 2.1f, ng(3));  // the puff of gas
    c.circle(m + 2.2f, m - 0.6f, 2.1f, ng(3));
    c.circle(m, m - 1.6f, 2.4f, ng(4));
    c.set(7, 6, pal::inkSoft), c.set(9, 6, pal::inkSoft);  // the skull's eyes and teeth
    c.set(8, 8, pal::inkSoft);
    c.outline(pal::inkSoft);
}

void flame(Canvas& c, float cx, float by, float hgt, float wid, float lean, Color outer, Color inner) {
    c.poly({{cx - wid, by}, {cx + wid, by}, {cx + wid * 0.8f + lean * 0.4f, by - hgt * 0.5f},
            {cx + lean, by - hgt}, {cx - wid * 0.8f + lean * 0.4f, by - hgt * 0.5f}},
           outer);
    c.circle(cx, by - wid * 0.6f, wid, outer);
    c.poly({{cx - wid * 0.5f, by - 1}, {cx + wid * 0.5f, by - 1}, {cx + lean * 0.6f, by - hgt * 0.6f}}, inner);
}

void coffee(Canvas& c) {
    c.rect(2, 7, 10, 9, pal::white);
    c.ring(13, 11, 1.5f, 3, pal::white);
    c.rect(3, 8, 8, 2, pal::brown);
    for (int k = 0; k < 2; k++)
        for (int y = 1; y < 6; y++) c.set(5 + k * 3 + ((y / 2) % 2), y, rgb(220, 220, 230, 200));
    finish(c, false);
}

void swordUp(Canvas& c, float x, float y0, float y1, Color blade) {
    c.rect(int(x) - 1, int(y0), 3, int(y1 - y0), blade);
    c.set(int(x), int(y0) - 1, blade);
    c.hline(int(x) - 3, int(x) + 3, int(y1), pal::gold);
    c.rect(int(x), int(y1) + 1, 1, 2, pal::brown);
    c.set(int(x), int(y1) + 3, pal::gold);
    c.vline(int(x) - 1, int(y0), int(y1) - 1, pal::steelLight);
}

void attackDamage(Canvas& c) {
    swordUp(c, 6, 2, 11, pal::steel);
    c.rect(12, 2, 1, 5, pal::red), c.rect(10, 4, 5, 1, pal::red);
    c.circle(12, 11, 2, pal::red);
    c.set(12, 8, pal::red);
    finish(c, false, false);
}

// Chain lightning: a thin zigzag bolt striking down to the left, and where it kinks a second,
// fainter arc jumps off it to the right, as the lightning leaps on to the next target.
void chainLightning(Canvas& c) {
    drawExact(c,
              {"............",
               "........kk..",
               ".......kWyk.",
               "......kWyk..",
               ".....kWyk...",
               "....kWyyyk..",
               ".....kWykgk.",
               "....kWykkgk.",
               "...kWykkgk..",
               "..kWyk.kgk..",
               "...kk...k...",
               "............"},
              {{'k', pal::ink}, {'W', pal::white}, {'y', pal::yellow}, {'g', pal::gold}});
}

// An umbrella: a domed canopy whose hem dips to a point at each rib, over a straight shaft that
// ends in a hooked handle.
void umbrella(Canvas& c) {
    drawWide(c,
             {"....rr....", "..rlrrrr..", ".rlrrRrrr.", "rlrrRrrRrr", "rrrRrrrrRr", "r..r.hr..r",
              ".....h....", ".....h....", "..h..h....", "...hh....."},
             {{'r', pal::red}, {'l', lighter(pal::red, 0.45f)}, {'R', pal::redDark}, {'h', pal::brownLight}},
             pal::ink);
}

void bell(Canvas& c) {
    c.poly({{2, 11}, {12, 11}, {10, 6}, {9, 3}, {5, 3}, {4, 6}}, pal::gold);
    c.circle(7, 3, 2, pal::gold);
    c.circle(7, 12, 1.4f, pal::goldDark);
    finish(c, false);
}

// A moldy sock, side on: a soft knitted tube with a ribbed cuff of two red stripes, bent at a
// rounded heel into a foot that ends in a rounded red toe, with no sole. Green mould spots it and
// two wavy lines of stink rise off it.
void socks(Canvas& c) {
    drawExact(c,
              {"............",
               ".kkkkk..s.s.",
               ".krrrk.s.s..",
               ".kwwwk.s.s..",
               ".krrrk..s.s.",
               ".kbgbk......",
               ".kbbbbkk....",
               ".kbbbgbbkk..",
               ".krbbbbbrrk.",
               "..krbGbbrrk.",
               "...kkkkkkk..",
               "............"},
              {{'k', pal::ink}, {'w', pal::white}, {'r', pal::red}, {'b', pal::bone}, {'g', pal::green},
               {'G', pal::moss}, {'s', pal::greenLight}});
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

// The alien: a big bald green head narrowing to the chin, two large slanted black eyes with a
// glint, and antennae with glowing tips: eyes and antennae, which a slime has neither of.
void alienHead(Canvas& c) {
    drawExact(c,
              {"..k......k..",
               ".kyk....kyk.",
               "..kdk..kdk..",
               "...kkkkkk...",
               "..kGGGGGGk..",
               ".kGGGGGGGGk.",
               ".kgwkggkwgk.",
               ".kkkkggkkkk.",
               ".kgkkggkkgk.",
               "..kggggggk..",
               "...kgddgk...",
               "....kkkk...."},
              {{'k', pal::ink}, {'y', pal::yellow}, {'w', pal::white}, {'g', pal::green}, {'G', pal::greenLight},
               {'d', pal::greenDark}});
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

// A stairwell seen from above: a stone rim round full-width steps, each tread lit and each riser in
// shadow, going down into the dark. The way out of every level, so it must read at a glance.
// Stairs down: a stone archway over the dark, with a flight of steps going down into it, each step
// lit on its tread and deeper in shadow than the one above. The way out of every level, so it
// must read at a glance under any tint.
void exitStairs(Canvas& c) {  // tinted brown, drawn twice its size like the floor tiles
    const float mx = c.w / 2.f, top = 9.5f;
    // The stone arch: lit on its left, in shade on its right.
    c.rect(2, int(top), c.w - 4, c.h - 3 - int(top), ng(3));
    c.circle(mx, top + 0.5f, mx - 2, ng(3));
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if (c.solid(x, y) && x >= int(mx) + 5) c.set(x, y, ng(2));
    c.vline(2, int(top), c.h - 4, ng(4)), c.vline(3, int(top), c.h - 4, ng(4));
    // The dark doorway under it, and the steps going down into the dark: each tread lit less than
    // the one above and reaching further in.
    c.rect(6, int(top), c.w - 12, c.h - 4 - int(top), pal::ink);
    c.circle(mx, top + 0.5f, mx - 6, pal::ink);
    const int steps = 5;
    for (int k = 0; k < steps; k++) {
        const int y = int(top) + 1 + 2 * k, reach = 6 + 3 + 2 * k;
        c.hline(6, reach, y, ng(4 - k));
        c.hline(6, reach - 1, y + 1, ng(std::max(0, 3 - k) / 2));
    }
    c.hline(2, c.w - 3, c.h - 4, ng(4));  // the sill
    c.outline(pal::ink);
}

void boss3Shot(Canvas& c) {  // a spinning violet star, drawn large by the game
    const float m = c.w / 2.f, k = c.w / 20.f;  // drawn for 20 pixels
    star(c, m, m, 3.5f * k, 9.6f * k, 5, pal::purple, -kPi / 2);
    star(c, m, m, 2 * k, 5.5f * k, 5, pal::pink, -kPi / 2);
    c.circle(m, m, 1.8f * k, pal::white);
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

// ---- The 12-pixel icons --------------------------------------------------------------------------
// Items and the HUD's hearts and shields are 12 pixels: the game lays an item in a room, lists it in
// the inventory and shows a heart over 24 units, two units to a pixel of the set. Each is a drawing
// of up to 8 by 8, one character a pixel, centred and ringed by its outline; `loose` pixels go on
// after the outline, unlined.
struct Icon {
    std::vector<std::string> fill;
    std::map<char, Color> colours;
    bool neutral;  // light greys that the game tints
    std::vector<std::pair<int, int>> loose = {};
    Color looseColour = pal::none;
};

void drawIcon(Canvas& c, const Icon& icon) {
    std::map<char, Color> colours = icon.colours;
    if (icon.neutral)
        for (int v = 0; v <= 4; v++) colours.emplace(char('0' + v), ng(v));
    const int ox = (c.w - int(icon.fill[0].size())) / 2, oy = (c.h - int(icon.fill.size())) / 2;
    c.grid(icon.fill, colours, ox, oy);
    c.outline(icon.neutral ? pal::inkSoft : pal::ink);
    for (auto [x, y] : icon.loose) c.set(ox + x, oy + y, icon.looseColour);
}

const Icon* icon12(int etcIndex) {
    static const std::map<int, Icon> icons = {
        {1,  // a round-bellied flask: a wide cork, a narrow neck, the potion filling the belly
         {{"..1111..", "...44...", "..4443..", ".444443.", "42222221", "42222221", ".222211.", "..1111.."}, {}, true}},
        {2,  // a heart
         {{"........", ".44..33.", "44433333", "44333333", "43333332", ".333332.", "..3332..", "...32..."}, {}, true}},
        {19,  // a throwing star, its four blades hooked like a pinwheel round a dark middle
         {{".4..", ".334", "432.", "..4."}, {}, true}},
        {27,  // a block with a question mark
         {{"44444443", "43300332", "43033032", "43330332", "43303332", "43333332", "43303332", "32222222"}, {}, true}},
        {28,  // a folded map: three panels, a dotted way and a red cross
         {{"44422244", "44422R4R", "444222R4", "44402R4R", "44022244", "40422244", "04422244", "........"},
          {{'R', pal::redDark}},
          true}},
        {30,  // an eye struck out
         {{"......R.", "..wwwR..", ".wwbRww.", "wwbRbbww", "wwRbbbww", ".Rwbbww.", "R.www...", "........"},
          {{'w', pal::white}, {'b', pal::blue}, {'R', pal::red}},
          false}},
        {37,  // a gold ring set with a red heart
         {{"..r.r...", ".rrrrr..", ".gRrRg..", "g.rRr.g.", "g..R..g.", "g.....g.", ".g...g..", "..ggg..."},
          {{'r', pal::red}, {'R', pal::redDark}, {'g', pal::gold}},
          false}},
        {38,  // a shield with a cross on it
         {{"44444443", "44411432", "41111112", "44411432", "44411432", ".441142.", "..4432..", "...32..."}, {}, true}},
        {44,  // a fish swimming left: a fin on its back, an eye, a forked tail
         {{"..44....", ".44433.3", "40333333", "3333332.", "33333222", ".22222.2"}, {}, true}},
        {48,  // a bomber seen from above, nose up
         {{"...gg...", "...gg...", ".ggGGgg.", "ggggGggg", "...gG...", "...gG...", "..gggg..", "...rr..."},
          {{'g', pal::moss}, {'G', pal::greenDark}, {'r', pal::red}},
          false}},
        {51,  // the bonus stage: a coin over a brick ledge
         {{"..yyy...", ".yGyyy..", ".yGyyy..", "..yyy...", "........", "bbbbbbbb", "bBbbbBbb", "bbbBbbbb"},
          {{'y', pal::yellow}, {'G', pal::gold}, {'b', pal::brownLight}, {'B', pal::brownDark}},
          false}},
    };
    auto it = icons.find(etcIndex);
    return it == icons.end() ? nullptr : &it->second;
}

// A throwing axe: a short haft running up to the right, and on its top a wide crescent blade facing
// left, its horns reaching past the eye above and below and its cutting edge the brightest part.
void throwingAxe(Canvas& c) {  // tinted sky blue
    drawExact(c,
              {"............",
               ".kkk........",
               ".k44kk......",
               ".k4433kk.kk.",
               ".k433332khk.",
               ".k4332221Hk.",
               ".k43322hHkk.",
               ".k4332khHk..",
               ".k443khHk...",
               ".kkkkhHk....",
               "....khHk....",
               "....kkk....."},
              tintGreys({{'h', pal::brownLight}, {'H', pal::brown}}));
}

// Teleport: a figure on a glowing pad, its head and shoulders already breaking up into sparks that
// rise out of the beam.
void teleport(Canvas& c) {
    drawExact(c,
              {"............",
               "..c..C...c..",
               "....C..C....",
               "...C.ss..C..",
               ".c..Css.C...",
               "...C.bb.C...",
               "..c.kbbk..c.",
               "...kbbbbk...",
               "...kbbbbk...",
               ".kkkbkkbkkk.",
               ".kpCCCCCCpk.",
               "..kkkkkkkk.."},
              {{'k', pal::ink}, {'c', pal::cyan}, {'C', rgb(200, 245, 255)}, {'s', pal::skin}, {'b', pal::blue},
               {'p', pal::purple}});
}

// Attack range: a sword lying flat under a double-headed arrow as long as it: how far it reaches.
void attackRange(Canvas& c) {
    drawExact(c,
              {"............",
               "...y....y...",
               "..y......y..",
               ".yyyyyyyyyy.",
               "..y......y..",
               "...y....y...",
               "............",
               "..kgkkkkkk..",
               ".kbgSSSSSSk.",
               ".kbgssssskk.",
               "..kgkkkkk...",
               "............"},
              {{'k', pal::ink}, {'y', pal::yellow}, {'g', pal::gold}, {'b', pal::brown}, {'S', pal::steelLight},
               {'s', pal::steel}});
}

// A wallet: a plump leather coin purse shut by a bright clasp with two knobs, and gold coins
// spilling out in front of it, the last rolled away: the coins say money and the clasp says purse,
// where a billfold with notes read as a machine. Coins are the most coloured pixels, so they still
// show gold through the tint.
void wallet(Canvas& c) {  // tinted leather brown
    drawExact(c,
              {"............",
               "...k4kk4k...",
               "...kk44kk...",
               "..k333333k..",
               ".k22222222k.",
               ".k21111kkk..",
               ".k1111kYwYk.",
               ".k1111kYYyk.",
               "..k11kkyyyk.",
               "...kkYwkkk..",
               "....kyyk....",
               "............"},
              tintGreys({{'Y', pal::yellow}, {'y', pal::gold}, {'w', pal::white}}));
}

// The fire trail: flames left burning along a scorched streak on the ground, a tall teardrop
// flame with its tip curling back and a small one behind it, each with a bright core. Light greys,
// tinted orange by the game.
void fireTrail(Canvas& c) {
    drawExact(c,
              {"............",
               "........k...",
               ".......k3k..",
               "......k3k...",
               "......k34k..",
               "..k..k3443k.",
               ".k3k.k3443k.",
               ".k34kk3443k.",
               ".k34k34443k.",
               ".k22222222k.",
               "..kkkkkkkk..",
               "............"},
              tintGreys());
}

// A bouncing ball: the ball in the air on the right, and behind it the dotted way it came, down to
// the floor and straight back up.
void bounce(Canvas& c) {  // tinted yellow
    drawExact(c,
              {"............",
               "......kkk...",
               ".....k443k..",
               ".3..k44332k.",
               ".3..k43321k.",
               "..3..k321k..",
               "..3...kkk...",
               "...3..3.....",
               "...3.3......",
               "....3.......",
               ".1111111111.",
               "............"},
              tintGreys());
}

// The orbital: a blue core with its round orbit drawn about it and two small moons riding the orbit
// on opposite sides.
void orbital(Canvas& c) {
    const float cx = c.w / 2.f, cy = c.h / 2.f, orbit = 4.1f;
    c.ring(cx, cy, orbit - 0.5f, orbit + 0.5f, mix(pal::cyan, pal::blue, 0.35f));
    Canvas bodies(c.w, c.h);
    bodies.circle(cx, cy, 2.1f, pal::blue);
    bodies.set(int(cx) - 2, int(cy) - 1, pal::cyan), bodies.set(int(cx) - 1, int(cy) - 2, pal::white);
    bodies.set(int(cx) + 1, int(cy) + 1, pal::blueDark), bodies.set(int(cx), int(cy) + 1, pal::blueDark);
    for (float a : {-3 * kPi / 4, kPi / 4}) {
        const int x = int(cx + std::cos(a) * orbit) - 1, y = int(cy + std::sin(a) * orbit) - 1;
        bodies.rect(x, y, 2, 2, pal::cyan);
        bodies.set(x, y, pal::white);
    }
    bodies.outline(pal::ink);
    c.draw(bodies, 0, 0);
}

// A tall anchor: the ring on top, the stock across just under it, a thin shank, and the arms
// curving up from its foot to a fluke on each side. Thin light lines with no outline, so the floor
// shows between the arms and the shank and it cannot be taken for a solid bag.
void anchor(Canvas& c) {  // light, tinted cyan over anchored enemies
    c.grid({"...444...", "...4k4...", "...434...", ".4444443.", "....4....", "....3....", "4...3...3",
            "44..3..32", ".4..3..2.", "..44322.."},
           {{'k', pal::inkSoft}, {'2', ng(2)}, {'3', ng(3)}, {'4', ng(4)}}, 1, 1);
}

// Peace: a white dove in flight, seen from the side, its wing raised, flying left with a green
// olive sprig hanging from its beak.
void peace(Canvas& c) {
    drawExact(c,
              {"............",
               "........kkk.",
               ".......kWWk.",
               "..kkk.kWWLk.",
               ".kWkWkkWLk..",
               ".oWWWWWWLkk.",
               ".gkWWWWWWWk.",
               ".g.kLLWWLLk.",
               "..G.kkkkLk..",
               "........k...",
               "............",
               "............"},
              {{'k', pal::ink}, {'W', pal::white}, {'L', pal::mid}, {'o', pal::orange}, {'g', pal::green},
               {'G', pal::greenDark}});
}

// A key laid corner to corner: a round bow with a hole through it at the top left, a straight
// shaft running down to the right, and two teeth hanging off the shaft.
void key(Canvas& c) {
    drawExact(c,
              {"............",
               "..kkkk......",
               ".kyyyyk.....",
               ".ky..gk.....",
               ".ky..gkk....",
               ".kyggggyk...",
               "..kkkGgyyk..",
               "...kGGGgyyk.",
               "...kGkGkgyk.",
               "...kGkGkkgk.",
               "....k.k..k..",
               "............"},
              {{'k', pal::ink}, {'y', pal::yellow}, {'g', pal::gold}, {'G', pal::goldDark}});
}

// ---- Furnishings ------------------------------------------------------------------------------

// Skulls are 8 pixels: the room drops them 12 to 24 units wide, two units to a pixel of the set.
void skull(Canvas& c, int v) {  // tinted grey
    static const std::vector<std::string> looks[7] = {
        {"........", "..kkkk..", ".k4444k.", ".k0440k.", ".k4444k.", "..k33k..", "...kk...", "........"},
        {"........", "..kkkk..", ".k4414k.", ".k0410k.", ".k4444k.", "..k33k..", "...kk...", "........"},
        {"........", "..kkkk..", ".k4444k.", ".k4404k.", ".k4444k.", ".kk33k..", "..kkk...", "........"},
        {"........", ".kkkkkk.", "k3k44k3k", ".k0440k.", ".k4444k.", "k3k33k3k", ".k.kk.k.", "........"},
        {"........", "...kk...", "..k44k..", ".kk00kk.", "k44kk44k", "k04kk04k", ".kk..kk.", "........"},
        {"........", "kk....kk", "k3kkkk3k", ".k0440k.", ".k4444k.", "..k33k..", "...kk...", "........"},
        {"........", "........", "..kkkk..", ".k4444k.", ".k0440k.", ".k4334k.", "..kkkk..", "........"},
    };
    c.grid(looks[v % 7], {{'k', pal::inkSoft}, {'0', ng(0)}, {'1', ng(1)}, {'3', ng(3)}, {'4', ng(4)}});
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

// Room mushrooms are 10 pixels, an 8-pixel drawing with its clear border: the room sets them 16 to
// 24 units wide.
void mushroomDecor(Canvas& c, int v) {
    const Color caps[4] = {pal::red, pal::brownLight, pal::cyan, pal::purple};
    static const std::vector<std::string> looks[4] = {
        {"........", "..kkkk..", ".kcwcck.", "kcccwcck", ".kkbbkk.", "..kbbk..", "..kbbk..", "........"},
        {"........", "....kkk.", ".kk.kcck", "kcck.kbk", "kkbk.kbk", ".kbk.kbk", ".kbk.kbk", "........"},
        {"........", "........", "...kkk..", ".kkcwck.", "kcck.bk.", "kbbkkbk.", ".kbk.kbk", "........"},
        {"........", "..kkkk..", ".kcwcck.", ".kkbbkk.", "..kbbk..", "..kbbk..", "..kbbk..", "........"},
    };
    c.grid(looks[v % 4], {{'k', pal::ink}, {'c', caps[v % 4]}, {'w', pal::white}, {'b', pal::bone}});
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
// They are 24 pixels: the room lays each over 48 units, two to a pixel of the set.
void floorTile(Canvas& c, int v) {
    Rng r(500 + v);
    const int S = c.w, E = S - 1, half = S / 2, q = S / 4;
    int fam = v % 8, var = v / 8;
    Color base = ng(3), line = ng(1), hi = ng(4);
    c.fill(base);
    for (int k = 0; k < 14 + var * 4; k++) c.set(r.i(0, E), r.i(0, E), r.f() < 0.5f ? ng(2) : hi);
    switch (fam) {
    case 0:  // square slabs
        c.hline(0, E, 0, line), c.vline(0, 0, E, line);
        if (var % 2) c.hline(0, E, half, line), c.vline(half, 0, E, line);
        break;
    case 1:  // running bond
        c.hline(0, E, 0, line), c.hline(0, E, half, line);
        c.vline(q + var, 0, half - 1, line), c.vline(S - q - var, half, E, line);
        break;
    case 2:  // planks
        for (int x = 0; x < S; x += q + (var % 2) * q) c.vline(x, 0, E, line);
        c.hline(1, 3, (var * 7) % S, line), c.hline(half + 1, half + 3, (var * 11 + half) % S, line);
        break;
    case 3:  // diamonds
        for (int k = 0; k < S; k++) c.set(k, (k + var) % S, line), c.set(k, (S - k + var) % S, line);
        break;
    case 4:  // cobbles
        c.fill(ng(1));
        for (int k = 0; k < 9; k++) c.circle(r.f(0, S), r.f(0, S), r.f(S * 0.18f, S * 0.3f), ng(3));
        for (int k = 0; k < 5; k++) c.circle(r.f(0, S), r.f(0, S), r.f(S * 0.15f, S * 0.24f), ng(4));
        break;
    case 5:  // checker
        for (int y = 0; y < S; y++)
            for (int x = 0; x < S; x++) {
                const int cell = var % 2 ? half : q;
                if (((x / cell) + (y / cell)) % 2) c.set(x, y, ng(2));
            }
        break;
    case 6:  // cracked stone
        c.hline(0, E, 0, line), c.vline(0, 0, E, line);
        {
            float x = r.f(q, S - q), y = 1;
            while (y < E) {
                float nx = x + r.f(-2, 2), ny = y + r.f(2, 4);
                c.line(x, y, nx, ny, line);
                x = nx, y = ny;
            }
        }
        break;
    default:  // mossy dots
        for (int k = 0; k < 9 + var; k++) {
            int x = r.i(1, E - 1), y = r.i(1, E - 1);
            c.set(x, y, hi), c.set(x + 1, y, ng(2)), c.set(x, y + 1, ng(2));
        }
        c.hline(0, E, 0, ng(2)), c.vline(0, 0, E, ng(2));
    }
}

// Wall tiles are 8 pixels: the border wall shows each over 16 room units, two to a pixel of the set.
void wallTile(Canvas& c, int v) {  // tinted by the level's wall colour
    Rng r(900 + v);
    c.fill(ng(3));
    const int fam = v % 4, vary = v / 4;
    const Color mortar = ng(0);
    if (fam == 0) {  // bricks, two courses
        for (int y = 0; y < 8; y += 4) {
            c.hline(0, 7, y + 3, mortar);
            const int off = (y / 4 + vary) % 2 ? 2 : 0;
            for (int x = off; x < 8; x += 4) c.vline(x, y, y + 2, mortar);
        }
    } else if (fam == 1) {  // big blocks
        c.hline(0, 7, 3, mortar), c.hline(0, 7, 7, mortar);
        c.vline(3 + vary % 3, 0, 2, mortar), c.vline(1 + vary, 4, 6, mortar);
    } else if (fam == 2) {  // rough stones
        c.fill(mortar);
        c.rect(0, 0, 4, 3, ng(3)), c.rect(5, 0, 3, 2 + vary % 2, ng(3)), c.rect(0, 4, 2, 4, ng(3));
        c.rect(3, 4 - vary % 2, 5, 2, ng(3)), c.rect(3, 7, 5, 1, ng(2));
    } else {  // bevelled block
        c.hline(0, 7, 0, ng(4)), c.vline(0, 0, 7, ng(4));
        c.hline(0, 7, 7, ng(1)), c.vline(7, 0, 7, ng(1));
        c.rect(2, 2, 4, 4, ng(2 + vary % 2));
    }
    // highlight on the top edge of each stone, a little grit
    for (int y = 1; y < 8; y++)
        for (int x = 0; x < 8; x++)
            if (c.get(x, y - 1).r == mortar.r && c.get(x, y).r == ng(3).r) c.set(x, y, ng(4));
    for (int k = 0; k < 1 + v / 3; k++) {
        int x = r.i(0, 7), y = r.i(0, 7);
        if (c.get(x, y).r > mortar.r) c.set(x, y, ng(2));
    }
}

// ---- Strips ---------------------------------------------------------------------------------------

// One spike standing `rise` pixels out of the bottom of its 2 by 2 hole at (x, y): a lit left
// half and a shaded right half, a single-pixel point, ringed in ink so it reads under any tint.
void spike(Canvas& c, int x, int y, int rise) {
    c.rect(x, y, 2, 2, pal::inkSoft);  // the hole
    if (rise <= 0) return;
    const int top = y + 2 - rise, bottom = y + 1;
    c.vline(x - 1, top, bottom, pal::inkSoft), c.vline(x + 2, top, bottom, pal::inkSoft);
    c.vline(x, top, bottom, ng(4)), c.vline(x + 1, top + 1, bottom, ng(2));
    c.set(x + 1, top, pal::inkSoft), c.set(x, top - 1, pal::inkSoft);
}

// A floor plate with four holes in two staggered rows. Over the 13 frames the game counts the
// spikes rise 6 pixels and sink back, the lower row one frame behind the upper, so rising and
// sinking frames differ; the 14th frame, never shown, is the plate at rest. Tinted red. The rim
// is drawn, not grown round the shape, so a spike's ink beside it stays inside the rim.
void spikeFrame(Canvas& c, int f) {
    const int rises[13] = {0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0};
    auto rise = [&](int k) { return k >= 0 && k < 13 ? rises[k] : 0; };
    c.rect(2, 2, 12, 12, ng(2));
    c.hline(2, 13, 2, ng(3)), c.vline(2, 2, 13, ng(3));
    c.hline(3, 13, 13, ng(1)), c.vline(13, 3, 13, ng(1));
    for (int x : {2, 8}) spike(c, x, 7, rise(f));
    for (int x : {5, 11}) spike(c, x, 11, rise(f - 1));
    c.frame(1, 1, 14, 14, pal::inkSoft);
    for (int x : {1, 14})
        for (int y : {1, 14}) c.set(x, y, pal::none);  // rounded corners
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

// Seeds and bubbles are 8 pixels: the companions shoot them 16 units wide.
void roundShot(Canvas& c, int f, int n) {  // tinted green or cyan: seeds and bubbles
    (void)n;
    static const int glint[4][2] = {{4, 2}, {5, 4}, {3, 5}, {2, 3}};
    c.circle(4, 4, 2.4f, ng(3));
    c.circle(4, 4, 1.2f, ng(2));
    c.set(glint[f % 4][0], glint[f % 4][1], ng(4));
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
    const float k = c.w / 32.f;  // drawn for 32 pixels
    float s = (8 + e * 0.8f) * k;
    float cx = c.w / 2.f, cy = c.h / 2.f;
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

// ---- Pad buttons, for the controls screen ------------------------------------------------------

// A pad button as the controls screen shows it, raylib's button `b` (1 to 17): the face buttons as
// discs in their usual colours with their letter, the directional pad as a cross with the pressed
// arm lit, shoulders as flat bars and triggers as tall rounded paddles with their side's letter,
// the three middle buttons by their marks, and the sticks as rings with their side's letter.
void letterIn(Canvas& c, char letter, int x, int y, Color col) { drawText(c, std::string(1, letter), x, y, col); }

void faceButton(Canvas& c, char letter, Color col) {
    c.circle(5.5f, 5.5f, 5.4f, col);
    c.circle(5.5f, 5.5f, 4.2f, lighter(col));
    letterIn(c, letter, 4, 2, pal::ink);
    c.outline(pal::ink);
}

void dpadArm(Canvas& c, int arm) {  // arm 1 up, 2 right, 3 down, 4 left
    c.rect(4, 1, 4, 10, pal::steelDark);
    c.rect(1, 4, 10, 4, pal::steelDark);
    const int ax[5] = {0, 4, 8, 4, 1}, ay[5] = {0, 1, 4, 8, 4};
    const int aw = arm % 2 == 1 ? 4 : 3, ah = arm % 2 == 1 ? 3 : 4;
    c.rect(ax[arm], ay[arm], aw, ah, pal::white);
    c.rect(5, 5, 2, 2, pal::ink);
    c.outline(pal::ink);
}

void shoulder(Canvas& c, char side, bool trigger) {
    if (trigger) {
        c.ellipse(5.5f, 4, 4.5f, 3.5f, pal::steelLight);
        c.rect(1, 4, 10, 7, pal::steelLight);
    } else {
        c.ellipse(5.5f, 4, 5, 2, pal::steelLight);
        c.rect(1, 4, 10, 5, pal::steelLight);
    }
    letterIn(c, side, 4, trigger ? 3 : 2, pal::ink);
    c.outline(pal::ink);
}

void middleButton(Canvas& c, int kind) {  // 0 view, 1 home, 2 menu
    c.circle(5.5f, 5.5f, 5.4f, pal::steel);
    if (kind == 0) {
        c.rect(3, 3, 4, 3, pal::white), c.rect(5, 5, 4, 3, pal::white), c.rect(6, 6, 2, 1, pal::steel);
    } else if (kind == 1) {
        c.circle(5.5f, 5.5f, 2.5f, pal::white);
    } else {
        for (int y : {3, 5, 7}) c.hline(3, 8, y, pal::white);
    }
    c.outline(pal::ink);
}

void stick(Canvas& c, char side) {
    c.circle(5.5f, 5.5f, 5.4f, pal::steelDark);
    c.circle(5.5f, 5.5f, 4.2f, pal::steel);
    letterIn(c, side, 4, 2, pal::white);
    c.outline(pal::ink);
}

void padGlyph(Canvas& c, int button) {
    switch (button) {
        case 1: case 2: case 3: case 4: dpadArm(c, button); return;
        case 5: faceButton(c, 'Y', pal::yellow); return;
        case 6: faceButton(c, 'B', pal::red); return;
        case 7: faceButton(c, 'A', pal::green); return;
        case 8: faceButton(c, 'X', pal::blue); return;
        case 9: shoulder(c, 'L', false); return;
        case 10: shoulder(c, 'L', true); return;
        case 11: shoulder(c, 'R', false); return;
        case 12: shoulder(c, 'R', true); return;
        case 13: middleButton(c, 0); return;
        case 14: middleButton(c, 1); return;
        case 15: middleButton(c, 2); return;
        case 16: stick(c, 'L'); return;
        default: stick(c, 'R'); return;
    }
}

}  // namespace

Canvas designCanvas(const std::string& group, int index, int w, int h) {
    // The drawings made for another size than their region's, and the size each was made for.
    static const std::map<int, int> etcDesign = {
        {4, 18},  {8, 16},  {9, 17},  {10, 18}, {12, 15}, {21, 15}, {22, 15}, {24, 12}, {31, 17},
        {34, 16}, {43, 17}, {45, 18}, {49, 14},
        {50, 14}};
    if (group == "etc") {
        auto it = etcDesign.find(index);
        if (it != etcDesign.end()) return Canvas(it->second, it->second);
    }
    if (group == "statues") return Canvas(48, 48);  // drawn for 48 pixels, brought down to 32
    return Canvas(w, h);
}

bool drawSmall(const std::string& g, int i, Canvas& c) {
    // Items smaller than their region are drawn into an inner canvas and centred.
    auto inner = [&](int w, int h, auto fn) {
        Canvas s(w, h);
        fn(s);
        c.draw(s, (c.w - w) / 2, (c.h - h) / 2);
    };
    if (g == "padglyphs") return padGlyph(c, i + 1), true;
    if (g == "etc") {
        if (const Icon* icon = icon12(i)) return drawIcon(c, *icon), true;
        switch (i) {
        case 0: pouch(c); return true;
        case 3: throwingAxe(c); return true;
        case 4: santaHat(c); return true;
        case 5: bounce(c); return true;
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
        case 20: oilBarrel(c); return true;
        case 21: floorSwitch(c, true); return true;
        case 22: floorSwitch(c, false); return true;
        case 23: chestFrame(c, 0); return true;
        case 24: arrowDiag(c); return true;
        case 26: gasTrap(c); return true;
        case 29: fireTrail(c); return true;
        case 31: coffee(c); return true;
        case 32: teleport(c); return true;
        case 33: attackRange(c); return true;
        case 34: attackDamage(c); return true;
        case 35: orbital(c); return true;
        case 36: chainLightning(c); return true;
        case 40: umbrella(c); return true;
        case 41: bell(c); return true;
        case 42: socks(c); return true;
        case 43: cherry(c); return true;
        case 39: anchor(c); return true;
        case 45: cake(c); return true;
        case 46: peace(c); return true;
        case 47: alienHead(c); return true;
        case 49: rocket(c); return true;
        case 50: carrot(c); return true;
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
    if (g == "plantBull") return roundShot(c, i, 4), true;
    if (g == "mushBull") return sporeFrame(c, i), true;
    if (g == "floodanim") return waveFrame(c, i), true;
    if (g == "fishR") return fishFrame(c, i, true), true;
    if (g == "fishL") return fishFrame(c, i, false), true;
    if (g == "white") return c.fill(pal::white), true;
    (void)inner;
    return false;
}

}  // namespace atlasgen
