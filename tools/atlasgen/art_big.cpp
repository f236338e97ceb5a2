// Large pictures: statues, marks, clouds, patterns, the night light, the shop and the three cards;
// and the shots, orbitals and bursts drawn at the set's pixel.
#include <cmath>
#include <map>

#include "art.h"
#include "font.h"

namespace atlasgen {

namespace {

// Clamps the position of x between a and b to 0..1, then bends it so that the curve is flat at
// both ends: a quarter of the way gives 0.156, half way gives 0.5. It divides by b - a, so the two
// bounds must differ.
float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// A cheap value noise for soft edges.
float hashf(int x, int y, int seed) {
    // The sums are done in unsigned, where overflow wraps by definition and a negative coordinate
    // converts cleanly. The result depends on nothing but the three inputs, so a picture comes out
    // the same on each run. The low 16 bits over 65535 give a value from 0 to 1, both ends
    // included.
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + unsigned(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h & 0xffff) / 65535.f;
}
// Blends the hashed values at the four corners of the unit cell that holds the point. The cell is
// found with floor and not by a plain cast, which would round -0.5 up to 0 and leave a negative
// fraction.
float noise(float x, float y, int seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // Bending the two fractions makes the slope zero at cell borders; with straight fractions the
    // borders would show as creases.
    fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
    float a = hashf(xi, yi, seed), b = hashf(xi + 1, yi, seed), c = hashf(xi, yi + 1, seed),
          d = hashf(xi + 1, yi + 1, seed);
    // The two-way blend multiplied out. At fx = fy = 0 it gives a, and at fx = fy = 1 the terms
    // cancel down to d, so neighbouring cells agree along their shared edge.
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}
// Three layers, each at twice the detail of the one before. The weights 0.55, 0.3 and 0.15 add up
// to 1, so the result stays within 0..1, and callers that scale it into a grey level, an opacity
// or a height count on that. Each layer has its own seed, so the finer ones don't repeat the
// coarse one's corner values.
float fbm(float x, float y, int seed) {
    return 0.55f * noise(x, y, seed) + 0.3f * noise(x * 2, y * 2, seed + 1) + 0.15f * noise(x * 4, y * 4, seed + 2);
}

// ---- Night light: darkness with a soft round hole, matching the 0.6 black drawn around it ----
void nightLight(Canvas& c) {
    float cx = c.w / 2.f, cy = c.h / 2.f;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            // Distance from the centre to the middle of the pixel, in half widths, so 1 is the
            // left or right edge. The corners of a square canvas come to about 1.41, which
            // smoothstep clamps to full darkness.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / (c.w / 2.f);
            // Fully clear out to a quarter of the half width and fully dark from 0.98 on, just
            // inside the edge. The darkest alpha is 153, which is 0.6 of 255; changing it here
            // alone would show the square's border against the black around it.
            float a = smoothstep(0.25f, 0.98f, d);
            c.set(x, y, rgb(0, 0, 0, int(153 * a + 0.5f)));
        }
}

// ---- Clouds (tinted green): puffs of soft white --------------------------------------------------
void cloud(Canvas& c, int seed, float top) {
    // The seed fixes the sequence of random numbers, so adding or reordering a draw changes the
    // shape of the cloud. `top` keeps that many rows out of the circle that bounds the cloud, and
    // R is half of the height left over.
    Rng r(seed);
    float cx = c.w / 2.f, cy = top + (c.h - top) / 2.f, R = (c.h - top) / 2.f;
    std::vector<Vector3> puffs;
    for (int k = 0; k < 9; k++) {
        // A puff's centre lies at most 0.45 R out and its radius is at most 0.5 R, so no puff
        // reaches past 0.95 R.
        float a = r.f(0, 2 * kPi), d = r.f(0, R * 0.45f);
        puffs.push_back({cx + std::cos(a) * d, cy + std::sin(a) * d, r.f(R * 0.3f, R * 0.5f)});
    }
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            float v = 0;
            // The strongest puff wins: v is 1 at a puff's centre and 0 at its rim. Taking the
            // largest and not the sum lets puffs overlap without a bright seam where they meet.
            for (auto& p : puffs) {
                float d = std::hypot(x + 0.5f - p.x, y + 0.5f - p.y) / p.z;
                v = std::max(v, 1 - d);
            }
            float edge = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / R;
            // Fades the outer fifth of the bounding circle, so a puff that reaches far out ends
            // softly and not against a hard limit.
            v *= 1 - smoothstep(0.8f, 1.0f, edge);
            if (v <= 0) continue;
            float n = fbm(x / 14.f, y / 14.f, seed);
            // Opacity climbs over the first 0.35 of v and is then thinned by noise to between 0.6
            // and 1 of itself, so the body of the cloud varies from 153 to 255. The grey climbs
            // more slowly, from 200 at the rim to 255 at v = 0.6.
            int a = int(255 * smoothstep(0, 0.35f, v) * (0.6f + 0.4f * n));
            int g = 200 + int(55 * smoothstep(0, 0.6f, v));
            c.set(x, y, grey(g, a));
        }
}

// ---- Splats (tinted red or green) ----------------------------------------------------------------
// The game lays a splat over a body about 72 pixels across, so a splat is a 32-pixel picture held
// in blocks of four (see artPixel): its pixels then match the knight's on screen.
constexpr int splatGrid = 32;

void splatDrawing(Canvas& c, int v) {
    // The variant v sets the seed, the size and the number of lobes, so each index gives its own
    // splat. The blot's base radius is 6.5 pixels for v = 0 and grows by half a pixel a step.
    Rng r(300 + v);
    const float m = splatGrid / 2.f;
    float cx = m + r.f(-1.5f, 1.5f), cy = m + r.f(-1.5f, 1.5f);
    float R = 6.5f + v * 0.5f;
    for (int y = 0; y < splatGrid; y++)
        for (int x = 0; x < splatGrid; x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float a = std::atan2(dy, dx), d = std::hypot(dx, dy);
            // The rim's distance for this angle: noise and a wave of 5 + v lobes move it between
            // 0.55 R and 1.4 R, so for v = 0 between about 3.6 and 9.1 pixels. The lobe count is a
            // whole number, so the wave meets itself where atan2 jumps from pi to -pi.
            float rr = R * (0.75f + 0.45f * noise(a * 2.5f + 10, 0.5f, v) + 0.2f * std::sin(a * (5 + v)));
            // The last pixel inside the rim is drawn darker, which gives the blot an edge even
            // after tinting.
            if (d < rr) c.set(x, y, d < rr - 1 ? grey(236, 235) : grey(212, 235));
        }
    for (int k = 0; k < 10 + v; k++) {  // droplets flung outward, kept inside the clear border
        // Drops start just beyond the base radius and end 13 pixels out, so for v = 0 between 7.15
        // and 13. The lower bound grows with v and stays below 13 up to v = 10.
        float a = r.f(0, 2 * kPi), d = r.f(R * 1.1f, m - 3);
        // Drops shrink with distance: at 13 pixels out only 0.35 of the size is left, which could
        // be as little as 0.18. The floor of 0.6 below keeps such a drop from vanishing.
        float s = r.f(0.5f, 1.3f) * (1 - d / 20);
        c.circle(cx + std::cos(a) * d, cy + std::sin(a) * d, std::max(0.6f, s), grey(228, 235));
    }
    c.circle(cx + r.f(-R / 3, R / 3), cy + r.f(-R / 3, R / 3), 1.2f, grey(250, 240));
    // This has to come after all the drawing. With the centre shifted by 1.5, a drop can sit at 16
    // + 1.5 + 13 = 30.5, and its radius of at least 0.6 carries it into the last column, 31.
    for (int k = 0; k < splatGrid; k++)  // the clear border
        c.set(k, 0, pal::none), c.set(k, splatGrid - 1, pal::none), c.set(0, k, pal::none),
            c.set(splatGrid - 1, k, pal::none);
}

void splat(Canvas& c, int v) {
    Canvas s(splatGrid, splatGrid);
    splatDrawing(s, v);
    c = s.scaled(c.w, c.h);  // the picture comes at its own 32 pixels; kept for any other size
}

// ---- Patterns of the bonus stage: tileable white line work ------------------------------------------
void pattern(Canvas& c, int v) {
    Color w = grey(250), s = grey(200);
    // The loops cover a fixed 128 by 128 area whatever the canvas's size, and their steps of 16
    // and 32 divide it evenly. A new pattern should keep to such a period, or its lines will break
    // where two tiles meet. An index without a case of its own draws the crosses.
    switch (v) {
    case 0:  // grid
        for (int k = 0; k < 128; k += 16) c.vline(k, 0, 127, w), c.hline(0, 127, k, w);
        break;
    case 1:  // diagonal stripes
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++)
                if ((x + y) % 16 < 4) c.set(x, y, w);
        break;
    case 2:  // dots
        for (int y = 8; y < 128; y += 16)
            for (int x = 8; x < 128; x += 16) c.circle(x + ((y / 16) % 2) * 8.f, float(y), 3, w);
        break;
    case 3:  // waves
        for (int k = 0; k < 128; k += 16)
            for (int x = 0; x < 128; x++) {
                // One wave is 32 pixels long, so four fit the tile. In the first row y dips below
                // 0, and adding 128 before the remainder brings it back in at the bottom: -3
                // becomes 125. The second pixel, one lower, makes the line two thick.
                int y = k + int(4 * std::sin(x * 2 * kPi / 32));
                c.set(x, (y + 128) % 128, w), c.set(x, (y + 129) % 128, w);
            }
        break;
    case 4:  // bricks
        for (int y = 0; y < 128; y += 16) {
            c.hline(0, 127, y, w);
            // Every other course starts 16 pixels in, half a brick. There are eight courses, an
            // even number, so the stagger carries on into the tile below.
            for (int x = ((y / 16) % 2) * 16; x < 128; x += 32) c.vline(x, y, y + 15, w);
        }
        break;
    case 5:  // concentric squares
        for (int by = 0; by < 128; by += 32)
            for (int bx = 0; bx < 128; bx += 32)
                for (int k = 2; k < 16; k += 5) c.frame(bx + k, by + k, 32 - 2 * k, 32 - 2 * k, w);
        break;
    case 6:  // chevrons
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++)
                if ((y + std::abs((x % 32) - 16)) % 16 < 3) c.set(x, y, w);
        break;
    case 7:  // rings
        for (int by = 0; by < 128; by += 32)
            for (int bx = 0; bx < 128; bx += 32) c.ring(bx + 16.f, by + 16.f, 9, 12, w), c.circle(bx + 16.f, by + 16.f, 3, s);
        break;
    case 8:  // stars
        for (int by = 0; by < 128; by += 32)
            for (int bx = 0; bx < 128; bx += 32) {
                c.vline(bx + 16, by + 8, by + 24, w), c.hline(bx + 8, bx + 24, by + 16, w);
                c.line(bx + 11.f, by + 11.f, bx + 21.f, by + 21.f, s), c.line(bx + 21.f, by + 11.f, bx + 11.f, by + 21.f, s);
            }
        break;
    case 9:  // checks
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++)
                if (((x / 16) + (y / 16)) % 2) c.set(x, y, s);
        break;
    case 10:  // scales
        for (int by = 0; by < 128; by += 16)
            for (int bx = 0; bx < 128; bx += 16)
                for (float a = 0; a < kPi; a += 0.05f) {
                    // Each arc hangs below its row, and odd rows are shifted by half a scale. The
                    // last scale of a shifted row runs past column 127, and the remainder below
                    // wraps it round to the left edge.
                    int x = bx + 8 * ((by / 16) % 2) + int(8 + 8 * std::cos(a)), y = by + int(8 * std::sin(a));
                    c.set(x % 128, y % 128, w);
                }
        break;
    default:  // crosses
        for (int by = 0; by < 128; by += 16)
            for (int bx = 0; bx < 128; bx += 16) c.rect(bx + 6, by + 2, 4, 12, w), c.rect(bx + 2, by + 6, 12, 4, w);
    }
}

// ---- Footprints (tinted green): two boot prints heading up ------------------------------------
// Two boot prints on a 16-pixel picture; the atlas holds it in blocks of four (see artPixel).
void footprints(Canvas& c) {  // tinted green
    const std::vector<std::string> boot = {".33.", "3223", "3333", "3223", "3333", ".33.", "....", ".22.", "3333", ".33."};
    c.grid(boot, {{'3', ng(3)}, {'2', ng(2)}}, 3, 4);
    // The second boot stands two rows higher than the first, which makes a stride of the pair.
    c.grid(boot, {{'3', ng(3)}, {'2', ng(2)}}, 9, 2);
    c.outline(pal::inkSoft);
}

// ---- Statues: stone figures on plinths ----------------------------------------------------------
void statue(Canvas& c, int v) {
    Color st = rgb(188, 186, 180), sd = rgb(140, 138, 134), sl = rgb(222, 220, 212);
    // The index holds two choices: the remainder picks the figure, and 8 or more picks the mossy
    // kind. So 2 is a cracked gargoyle and 10 the same gargoyle with moss.
    int design = v % 8;
    bool mossy = v >= 8;
    // The plinth goes down first, so that figures reaching row 37 or lower are painted over it and
    // stand on it without a gap.
    c.rect(8, 40, 32, 7, sd);       // plinth
    c.rect(10, 37, 28, 4, st);
    switch (design) {
    case 0:  // knight with sword
        c.circle(24, 9, 5, st);
        c.rect(18, 14, 12, 16, st);
        c.rect(19, 30, 4, 7, st), c.rect(25, 30, 4, 7, st);
        c.rect(23, 2, 2, 35, sl);
        c.hline(19, 28, 13, sd);
        c.poly({{13, 16}, {19, 16}, {19, 26}, {16, 29}, {13, 26}}, sd);
        break;
    case 1:  // angel
        c.circle(24, 10, 4.5f, st);
        c.poly({{18, 16}, {30, 16}, {33, 37}, {15, 37}}, st);
        c.poly({{18, 17}, {6, 8}, {8, 22}, {17, 27}}, sl);
        c.poly({{30, 17}, {42, 8}, {40, 22}, {31, 27}}, sl);
        c.ring(24, 4, 2.5f, 3.5f, sl);
        break;
    case 2:  // gargoyle
        c.ellipse(24, 26, 11, 10, st);
        c.circle(24, 15, 7, st);
        c.poly({{18, 10}, {16, 3}, {21, 9}}, st), c.poly({{30, 10}, {32, 3}, {27, 9}}, st);
        c.poly({{13, 22}, {4, 12}, {12, 32}}, sd), c.poly({{35, 22}, {44, 12}, {36, 32}}, sd);
        c.set(21, 14, pal::ink), c.set(27, 14, pal::ink);
        c.hline(21, 27, 19, sd);
        break;
    case 3:  // urn
        c.ellipse(24, 26, 10, 9, st);
        c.rect(19, 12, 10, 6, st);
        c.rect(17, 10, 14, 3, sl);
        c.ring(13, 22, 2, 3.5f, st), c.ring(35, 22, 2, 3.5f, st);
        c.hline(15, 33, 26, sd);
        c.rect(20, 34, 8, 3, sd);
        break;
    case 4:  // obelisk
        c.poly({{19, 37}, {29, 37}, {27, 8}, {21, 8}}, st);
        c.poly({{21, 8}, {27, 8}, {24, 2}}, sl);
        for (int y = 14; y < 34; y += 5) c.hline(23, 25, y, sd);
        break;
    case 5:  // broken column
        c.rect(17, 14, 14, 23, st);
        for (int x = 19; x < 31; x += 3) c.vline(x, 15, 36, sd);
        c.poly({{16, 14}, {32, 14}, {32, 10}, {27, 13}, {23, 8}, {16, 12}}, sl);
        c.rect(30, 33, 6, 4, st);
        break;
    case 6:  // bust on a pillar
        c.rect(19, 24, 10, 13, st);
        c.ellipse(24, 20, 9, 4, st);
        c.circle(24, 11, 6, st);
        c.rect(22, 16, 4, 3, st);
        c.hline(21, 27, 10, sd);
        c.set(22, 11, sd), c.set(26, 11, sd);
        break;
    default:  // hooded figure
        c.poly({{24, 3}, {32, 12}, {34, 37}, {14, 37}, {16, 12}}, st);
        c.ellipse(24, 12, 4, 5, sd);
        c.line(24, 20, 24, 36, sd);
        c.poly({{18, 22}, {30, 22}, {24, 27}}, sl);
        break;
    }
    // Shading comes before the moss and the cracks, so those keep their plain colours, and the
    // outline comes last, round the finished shape.
    autoshade(c, 0.25f, 0.78f);
    if (mossy) {
        Rng r(40 + v);
        for (int k = 0; k < 40; k++) {
            int x = r.i(4, 44), y = r.i(2, 46);
            // Moss takes hold only where there is stone here and none two rows up, that is on the
            // top two pixels of a surface. Tries that miss are dropped, so the 40 tries give fewer
            // tufts, and a different number for each figure.
            if (c.solid(x, y) && !c.solid(x, y - 2)) c.set(x, y, pal::moss), c.set(x, y + 1, pal::greenDark);
        }
        // A second scattering over the plinth's rows, this time on any stone and not just on top
        // surfaces.
        for (int k = 0; k < 30; k++) {
            int x = r.i(8, 40), y = r.i(36, 46);
            if (c.solid(x, y)) c.set(x, y, r.f() < 0.5f ? pal::moss : pal::greenDark);
        }
    } else {
        Rng r(60 + v);
        float x = r.f(14, 34), y = 12;
        // The crack wanders down from row 12 until it leaves the stone or reaches row 36. Each
        // step goes down by at least 2, so the loop must end. A figure with no stone at the
        // starting point gets no crack.
        while (y < 36 && c.solid(int(x), int(y))) {
            float nx = x + r.f(-2, 2), ny = y + r.f(2, 4);
            c.line(x, y, nx, ny, sd);
            x = nx, y = ny;
        }
    }
    c.outline(pal::ink);
}

// ---- The shop building: a 64-pixel picture, shown 128 units wide -------------------------------
void shop(Canvas& c) {
    const Color wall = rgb(214, 178, 124), wallD = rgb(168, 128, 84), wood = pal::brown, woodD = pal::brownDark;
    // The house gets a canvas of its own so that autoshade works on its large shapes only. The
    // sign, awning, window and door are added to c afterwards and keep the colours given here.
    Canvas house(c.w, c.h);
    house.rect(7, 26, 50, 33, wall);  // plank walls
    for (int y = 29; y < 58; y += 4) house.hline(8, 55, y, wallD);
    house.rect(41, 3, 6, 12, pal::dark);  // chimney with a lighter cap
    house.rect(40, 3, 8, 2, pal::mid);
    house.poly({{2, 27}, {32, 5}, {62, 27}}, pal::red);  // roof, shingled in darker rows
    // Each row is 4 pixels higher and 6.5 narrower at either end: k = 0 runs from column 3 to 61
    // in row 25, k = 4 from 29 to 35 in row 9.
    for (int k = 0; k < 5; k++) house.hline(int(8 + k * 6.5f) - 5, int(56 - k * 6.5f) + 5, 25 - k * 4, pal::redDark);
    house.rect(2, 26, 60, 2, pal::redDark);  // the eave
    house.rect(4, 56, 56, 3, pal::shade);  // a stone step along the front
    autoshade(house);
    c.draw(house, 0, 0);
    // The sign board under the roof's peak.
    c.rect(17, 14, 30, 11, wood);
    c.frame(17, 14, 30, 11, woodD);
    drawText(c, "SHOP", 21, 16, pal::yellow);
    // A striped awning over the window and the door, its lower edge scalloped.
    for (int x = 6; x < 58; x++) {
        // Stripes are 4 columns wide, counted from the awning's left edge. Its 52 columns make 13
        // stripes, so it begins and ends in green.
        const Color stripe = ((x - 6) / 4) % 2 ? pal::white : pal::green;
        for (int y = 29; y < 34; y++) c.set(x, y, y == 29 ? lighter(stripe, 0.3f) : stripe);
        // Row 34 leaves out the fourth column of each stripe, and those notches make the scallops.
        if ((x - 6) % 4 != 3) c.set(x, 34, darker(stripe, 0.8f));
    }
    // The window with goods: a red potion, a gold coin and a blue gem.
    c.rect(10, 38, 20, 15, rgb(56, 42, 40));
    c.frame(10, 38, 20, 15, woodD);
    // The shelf. The goods below are placed to stand on it: the potion, for one, fills rows 42 to
    // 47, right above.
    c.hline(10, 29, 48, woodD);
    c.rect(13, 42, 3, 6, pal::red), c.rect(14, 41, 1, 1, pal::bone);
    c.circle(20.5f, 45.5f, 2.5f, pal::gold), c.set(20, 44, pal::yellow);
    c.poly({{24, 45}, {26, 42}, {28, 45}, {26, 48}}, pal::cyan);
    // The door, its two leaves and their brass knobs, and a lamp beside it.
    c.rect(37, 38, 16, 18, wood);
    c.frame(37, 38, 16, 18, woodD);
    c.vline(45, 39, 55, woodD);
    c.set(43, 47, pal::gold), c.set(47, 47, pal::gold);
    c.rect(55, 39, 2, 3, pal::yellow);
    c.outline(pal::ink);
}

// ---- Shots, orbitals and bursts, drawn at the set's pixel ------------------------------------------

// The fireball (tinted orange), 12 pixels flying right: a hot round head and a tapering tail whose
// tip flickers up and down.
void fireballFrame(Canvas& c, int f) {
    // The tail's tip height for each frame, so f must be 0, 1 or 2; nothing checks it here.
    const float tipY[3] = {4, 6, 8};
    c.poly({{8, 2.5f}, {8, 9.5f}, {1.5f, tipY[f]}}, ng(2));
    // The bright streak ends half way between the head's height of 6 and the tip, so it bends with
    // the tail: for f = 0 it ends at 5.
    c.line(7, 6, 3, (tipY[f] + 6) / 2, ng(3));
    c.circle(7.5f, 6, 2.7f, ng(3));
    c.circle(8, 5.5f, 1.3f, ng(4));
    c.outline(pal::inkSoft);
}

// A glowing orb `n` frames round: a shaded ball in colour `a` with a lighter heart `b`, a halo that
// swells and shrinks, and a glint that runs round its rim.
void orbFrame(Canvas& c, int f, int n, Color a, Color b) {
    // One full turn is shared out over n frames, so the frame after the last would equal the first
    // and the loop has no jump. The radius stays 2.5 short of the edge to leave room for the
    // halo's swell of 0.6 and the outline.
    const float ph = f * 2 * kPi / n, m = c.w / 2.f, r = c.w / 2.f - 2.5f;
    c.circle(m, m, r + 0.6f * std::sin(ph), withA(a, 110));
    // On its own canvas the ball borders on clear pixels, which is how autoshade finds an edge;
    // the halo would otherwise lie all round it.
    Canvas ball(c.w, c.h);
    ball.circle(m, m, r * 0.75f, a);
    ball.circle(m - r * 0.12f, m - r * 0.12f, r * 0.42f, b);
    autoshade(ball, 0.35f, 0.7f);
    c.draw(ball, 0, 0);
    const float g = r * 0.55f;
    // The glint circles at 0.55 r, inside the ball's 0.75 r, and moves 60 degrees a frame when n
    // is 6. The fixed white pixel after it is the highlight from the top left.
    c.set(int(m + std::cos(ph) * g), int(m + std::sin(ph) * g), pal::white);
    c.set(int(m - r * 0.3f), int(m - r * 0.3f), pal::white);
    c.outline(withA(pal::ink, 200));
}

// The first boss's fire orb, 24 pixels: a burning ball with four tongues of flame that turn.
void fireOrbFrame(Canvas& c, int f) {
    const float m = c.w / 2.f;
    Canvas fire(c.w, c.h);
    for (int k = 0; k < 4; k++) {
        // The tongues stand 90 degrees apart and turn 22.5 degrees a frame, so four frames bring
        // the picture back to its start.
        const float a = (k * 90 + f * 22.5f) * kPi / 180, ca = std::cos(a), sa = std::sin(a);
        fire.poly({{m + ca * 5 - sa * 3, m + sa * 5 + ca * 3}, {m + ca * 10.5f, m + sa * 10.5f},
                   {m + ca * 5 + sa * 3, m + sa * 5 - ca * 3}},
                  pal::red);
    }
    // The ball must follow the tongues: their base corners lie about 5.8 pixels out, and its
    // radius of 6.5 covers them.
    fire.circle(m, m, 6.5f, pal::orange);
    fire.circle(m - 1, m - 1, 3.8f, pal::yellow);
    fire.circle(m - 1.5f, m - 1.5f, 1.6f, pal::white);
    autoshade(fire, 0.25f, 0.75f);
    fire.outline(pal::ink);
    c.draw(fire, 0, 0);
}

// The second boss's violet orb, 24 pixels: a ball in a ring that tilts round as it flies.
void ringOrbFrame(Canvas& c, int f) {
    // The ring turns 45 degrees a frame. After four frames its outline is the same but front and
    // back have changed places, so a full cycle takes eight.
    const float m = c.w / 2.f, a = f * kPi / 4;
    Canvas orb(c.w, c.h);
    for (float t = 0; t < 2 * kPi; t += 0.05f) {  // the back half of the ring
        const float x = m + std::cos(t) * 10, y = m + std::sin(t) * 3.5f;
        const float rx = m + (x - m) * std::cos(a) - (y - m) * std::sin(a), ry = m + (x - m) * std::sin(a) + (y - m) * std::cos(a);
        // Depth comes from the order of drawing: this half, then the ball over it, then the other
        // half over the ball. The test uses the angle along the ring before it is turned, so the
        // split turns with the ring.
        if (std::sin(t) < 0) orb.set(int(rx), int(ry), pal::pink);
    }
    Canvas ball(c.w, c.h);
    ball.circle(m, m, 6.5f, pal::purple);
    ball.circle(m - 1.5f, m - 1.5f, 3.f, rgb(190, 130, 250));
    autoshade(ball, 0.35f, 0.7f);
    ball.set(int(m - 3), int(m - 3), pal::white);
    orb.draw(ball, 0, 0);
    for (float t = 0; t < 2 * kPi; t += 0.05f) {  // the front half
        const float x = m + std::cos(t) * 10, y = m + std::sin(t) * 3.5f;
        const float rx = m + (x - m) * std::cos(a) - (y - m) * std::sin(a), ry = m + (x - m) * std::sin(a) + (y - m) * std::cos(a);
        if (std::sin(t) >= 0) orb.set(int(rx), int(ry), pal::pink);
    }
    orb.outline(pal::ink);
    c.draw(orb, 0, 0);
}

// The air-strike bomb bursting, 64 pixels: a flash, a fireball, its widest, then smoke.
void explosionFrame(Canvas& c, int f) {
    Rng r(77 + f);
    const float m = c.w / 2.f, rad[4] = {11, 20, 26, 22};
    // f picks the radius from four values, so it must lie in 0..3.
    const float R = rad[f];
    Canvas b(c.w, c.h);
    if (f == 3) {
        for (int k = 0; k < 9; k++) b.circle(m + r.f(-14, 14), m + r.f(-14, 14), r.f(6, 10), k < 6 ? pal::dark : pal::shade);
        for (int k = 0; k < 4; k++) b.circle(m + r.f(-8, 8), m + r.f(-8, 8), r.f(2, 4), pal::orange);
    } else {
        for (int k = 0; k < 11; k++) {  // a ragged red rim of puffs
            // The puffs are about 0.57 radians apart and the random shift is at most 0.4, so the
            // rim looks ragged but no puff overtakes the next.
            const float a = k * 2 * kPi / 11 + r.f(0, 0.4f);
            b.circle(m + std::cos(a) * R * 0.6f, m + std::sin(a) * R * 0.6f, R * 0.42f, f == 2 ? pal::redDark : pal::red);
        }
        b.circle(m, m, R * 0.72f, pal::orange);
        b.circle(m - R * 0.08f, m - R * 0.08f, R * 0.45f, pal::yellow);
        b.circle(m - R * 0.12f, m - R * 0.12f, R * 0.2f + (f == 0 ? 2 : 0), pal::white);
        if (f == 0)
            for (int k = 0; k < 8; k++) {  // the flash's rays
                const float a = k * kPi / 4;
                // The rays start 13 pixels out, while the first frame's fireball ends at about 11,
                // so they stand clear of it.
                b.line(m + std::cos(a) * 13, m + std::sin(a) * 13, m + std::cos(a) * 24, m + std::sin(a) * 24, pal::yellow, 2);
            }
    }
    autoshade(b, 0.25f, 0.75f);
    b.outline(pal::ink);
    c.draw(b, 0, 0);
}

// ---- Cards -----------------------------------------------------------------------------------------

// The title's own bold letters, 8 by 10 with strokes two wide.
const std::vector<std::string>& titleGlyph(char ch) {
    static const std::map<char, std::vector<std::string>> g = {
        {'M', {"##....##", "###..###", "########", "##.##.##", "##....##", "##....##", "##....##", "##....##",
               "##....##", "##....##"}},
        {'O', {".######.", "########", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##",
               "########", ".######."}},
        {'S', {".#######", "########", "##......", "##......", "#######.", ".#######", "......##", "......##",
               "########", "#######."}},
        {'W', {"##....##", "##....##", "##....##", "##....##", "##.##.##", "##.##.##", "########", "########",
               ".##..##.", ".##..##."}},
        {'I', {"########", "########", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
               "########", "########"}},
        {'C', {".#######", "########", "##......", "##......", "##......", "##......", "##......", "##......",
               "########", ".#######"}},
        {'K', {"##....##", "##...###", "##..###.", "##.###..", "#####...", "#####...", "##.###..", "##..###.",
               "##...###", "##....##"}},
    };
    // Only the seven letters in the table can be asked for; any other makes at() throw
    // std::out_of_range. The table is built on the first call and lives until the program ends, so
    // the returned reference stays good.
    return g.at(ch);
}

// Big stone letters: bevelled, speckled, with moss along their tops.
void stoneText(Canvas& c, const std::string& s, int x, int y, int scale, int gap, int seed) {
    // The letters are first stamped in plain white on t, which then serves only as a mask. Stone,
    // bevel and moss are painted on a copy, so the edge tests keep reading the untouched letter
    // shapes.
    Canvas t(c.w, c.h);
    int cx = x;
    for (char ch : s) {
        Canvas big(8 * scale, 10 * scale);
        for (int j = 0; j < 10; j++)
            for (int i = 0; i < 8; i++)
                if (titleGlyph(ch)[j][i] == '#') big.rect(i * scale, j * scale, scale, scale, pal::white);
        t.draw(big, cx, y);
        cx += 8 * scale + gap;
    }
    Canvas shaded = t;
    for (int yy = 0; yy < c.h; yy++)
        for (int xx = 0; xx < c.w; xx++) {
            if (!t.solid(xx, yy)) continue;
            float n = fbm(xx / 6.f, yy / 6.f, seed);
            Color base = grey(150 + int(60 * n));
            // The bevel is 3 pixels deep, found by looking that far left and up, then right and
            // down. A pixel near both kinds of edge is lightened and then darkened.
            if (!t.solid(xx - 3, yy) || !t.solid(xx, yy - 3)) base = lighter(base, 0.35f);
            if (!t.solid(xx + 3, yy) || !t.solid(xx, yy + 3)) base = darker(base, 0.7f);
            // The hash picks about 4 pixels in 100 as dark specks, the same ones each time for a
            // given seed.
            if (hashf(xx, yy, seed) < 0.04f) base = darker(base, 0.8f);
            shaded.set(xx, yy, base);
        }
    Rng r(seed);
    for (int xx = 0; xx < c.w; xx++)
        for (int yy = 1; yy < c.h; yy++)
            if (t.solid(xx, yy) && !t.solid(xx, yy - 1)) {
                // The depth is at least 2 and follows smooth noise along x, so neighbouring
                // columns differ little and the moss ends in a wavy fringe. Its last pixel is
                // darker, and the mask keeps it from hanging into the gaps between strokes.
                int depth = 2 + int(5 * noise(xx / 5.f, 3, seed));
                for (int k = 0; k < depth; k++)
                    if (t.solid(xx, yy + k)) shaded.set(xx, yy + k, k < depth - 1 ? pal::green : pal::greenDark);
                if (r.f() < 0.06f) {  // a drip
                    int len = r.i(3, 12);
                    for (int k = 0; k < len; k++)
                        if (t.solid(xx, yy + depth + k)) shaded.set(xx, yy + depth + k, pal::moss);
                }
            }
    // The second outline goes round the first at less than half its opacity, which softens the
    // edge against the slab.
    shaded.outline(pal::ink);
    shaded.outline(withA(pal::ink, 120));
    c.draw(shaded, 0, 0);
}

// Draws the sword point down. y0 lies near the guard and not at the top: the pommel reaches up to
// y0 - 18 and the point down to y0 + len + 2 * wdt, so the canvas needs room at both ends.
void sword(Canvas& c, float cx, float y0, float len, float wdt) {
    c.poly({{cx - wdt, y0 + 8}, {cx + wdt, y0 + 8}, {cx + wdt, y0 + len}, {cx, y0 + len + wdt * 2},
            {cx - wdt, y0 + len}},
           pal::steel);
    c.rect(int(cx - wdt), int(y0 + 8), int(wdt), int(len - 8), pal::steelLight);
    c.vline(int(cx), int(y0 + 10), int(y0 + len), pal::steelDark);
    c.rect(int(cx - wdt * 4), int(y0 + 4), int(wdt * 8), 4, pal::gold);
    c.rect(int(cx - 2), int(y0 - 12), 4, 16, pal::brown);
    c.circle(cx, y0 - 14, 4, pal::gold);
}

void titleCard(Canvas& c) {  // etc 54: MOSSWICK
    int W = c.w, H = c.h;
    // A dark slab with a rough stone border.
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Distance to the nearest edge, which decides between rim, border and slab. The later
            // tests below override the earlier ones, so their order matters.
            float ex = std::min({x, W - 1 - x, y, H - 1 - y}) * 1.f;
            float n = fbm(x / 18.f, y / 18.f, 5);
            // Pixels skipped here stay clear. At (2, 5) the sum is 7 and the pixel is cut; at (2,
            // 6) it is 8 and the pixel stays.
            if (ex < 3 && (std::min(x, W - 1 - x) + std::min(y, H - 1 - y)) < 8) continue;  // rounded corners
            Color bg = mix(rgb(16, 22, 20), rgb(34, 46, 38), n);
            if (ex < 10) bg = mix(rgb(70, 74, 70), rgb(120, 122, 116), n);
            if (ex < 1) bg = pal::ink;
            c.set(x, y, bg);
        }
    // Hanging vines along the top.
    Rng r(9);
    for (int k = 0; k < 22; k++) {
        float x = r.f(12, W - 12.f), len = r.f(14, 60);
        for (int y = 8; y < 8 + len; y++) {
            int xx = int(x + 2 * std::sin(y / 6.f + k));
            c.set(xx, y, pal::greenDark), c.set(xx + 1, y, pal::moss);
            if (y % 7 == 0) c.ellipse(xx + 3.f, float(y), 2.5f, 1.5f, pal::green);
        }
    }
    // The word, and a sword laid beneath it.
    stoneText(c, "MOSSWICK", (W - (8 * 56 + 7 * 10)) / 2, 54, 7, 10, 21);
    Canvas sw(W, H);
    // The sword is drawn upright about the middle of the canvas, turned to lie flat, then moved so
    // that its middle falls on row 200. It is outlined after the turn, so the outline itself isn't
    // rotated.
    sword(sw, W / 2.f, H / 2.f - 100, 200, 5);
    sw = sw.rotated(-90);
    sw.outline(pal::ink);
    c.draw(sw, 0, 200 - H / 2);
    // Six gems for the six levels of a run, the last one the boss's.
    for (int k = 0; k < 6; k++) {
        float x = W / 2.f - 88 + k * 30;
        c.poly({{x, 246}, {x + 8, 238}, {x + 16, 246}, {x + 8, 254}}, k == 5 ? pal::red : pal::gold);
        c.poly({{x + 3, 246}, {x + 8, 241}, {x + 13, 246}, {x + 8, 251}}, k == 5 ? pal::pink : pal::yellow);
    }
    // Moss along the bottom edge.
    for (int x = 10; x < W - 10; x++) {
        // The height runs from 2 to 10 along one line of noise, and the strip grows up from the
        // border's inner edge.
        int h = 2 + int(8 * fbm(x / 9.f, 0, 3));
        for (int y = H - 10 - h; y < H - 10; y++) c.set(x, y, y < H - 10 - h + 2 ? pal::green : pal::moss);
    }
}

void logoMoth(Canvas& c) {  // etc 56, the first card: a lantern with a moth in a round badge
    int W = c.w;
    float cx = W / 2.f, cy = W / 2.f;
    for (int y = 0; y < W; y++)
        for (int x = 0; x < W; x++) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // From outside in: gold down to radius 116, dark gold down to 112, then the blue
            // field, blended by distance. The radii are fixed, so the badge needs a canvas at
            // least 248 pixels wide.
            if (d < 124) c.set(x, y, d > 116 ? pal::gold : (d > 112 ? pal::goldDark : mix(rgb(20, 30, 44), rgb(36, 56, 80), 1 - d / 112)));
        }
    // Glow.
    for (int y = 0; y < W; y++)
        for (int x = 0; x < W; x++) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - 140);
            // The glow is limited to radius 112 so that it doesn't tint the gold ring, and it is
            // laid before the lantern so that it shines from behind it. Its alpha falls from 110
            // at the centre to 55 at 40 pixels and 0 at 80.
            if (d < 80 && c.solid(x, y) && std::hypot(x + 0.5f - cx, y + 0.5f - cy) < 112)
                c.blend(x, y, rgb(255, 210, 120, int(110 * (1 - d / 80))));
        }
    // Lantern.
    c.ring(cx, 68, 7, 11, pal::dark);
    c.rect(int(cx) - 34, 78, 68, 10, pal::dark);
    c.poly({{cx - 28, 88}, {cx + 28, 88}, {cx + 24, 180}, {cx - 24, 180}}, rgb(255, 214, 120));
    c.vline(int(cx) - 10, 90, 178, pal::dark), c.vline(int(cx) + 10, 90, 178, pal::dark);
    c.ellipse(cx, 146, 9, 18, pal::white);
    c.ellipse(cx, 150, 5, 10, pal::yellow);
    c.rect(int(cx) - 34, 180, 68, 10, pal::dark);
    // Moth.
    float mx = cx + 44, my = 112;
    c.ellipse(mx - 10, my, 11, 7, pal::bone), c.ellipse(mx + 10, my, 11, 7, pal::bone);
    c.ellipse(mx - 8, my + 9, 7, 5, pal::skin), c.ellipse(mx + 8, my + 9, 7, 5, pal::skin);
    c.ellipse(mx, my + 3, 2.5f, 9, pal::brownDark);
    c.line(mx, my - 6, mx - 6, my - 14, pal::brownDark), c.line(mx, my - 6, mx + 6, my - 14, pal::brownDark);
    // A band of small diamonds.
    for (int k = 0; k < 9; k++) {
        float x = cx - 64 + k * 16;
        c.poly({{x, 212}, {x + 4, 208}, {x + 8, 212}, {x + 4, 216}}, pal::gold);
    }
    // Moss at the badge's foot.
    for (int x = 30; x < W - 30; x++) {
        int h = int(10 * fbm(x / 8.f, 1, 8));
        for (int y = 0; y < h; y++) {
            int yy = 236 - y;
            // Keeps the moss off the outer gold ring. The top pixel of each column is the lighter
            // green.
            if (std::hypot(x + 0.5f - cx, yy + 0.5f - cy) < 116) c.set(x, yy, y > h - 2 ? pal::greenLight : pal::green);
        }
    }
}

void logoCrest(Canvas& c) {  // etc 55, the second card and the end picture: helm, swords and laurels
    int W = c.w, H = c.h;
    float cx = W / 2.f, cy = H / 2.f;
    // Crossed swords.
    Canvas sw(W, H);
    // One upright sword serves for both: it is copied at 35 degrees to either side, and each copy
    // is outlined after turning. The shield is drawn later and hides the crossing.
    sword(sw, cx, 30, 200, 5);
    Canvas a = sw.rotated(35), b = sw.rotated(-35);
    a.outline(pal::ink), b.outline(pal::ink);
    c.draw(a, 0, 0), c.draw(b, 0, 0);
    // Shield.
    Canvas sh(W, H);
    sh.poly({{cx - 80, 70}, {cx + 80, 70}, {cx + 80, 160}, {cx, 250}, {cx - 80, 160}}, pal::blue);
    sh.poly({{cx, 70}, {cx + 80, 70}, {cx + 80, 160}, {cx, 250}}, pal::blueDark);
    // The rim is 10 pixels wide and the field drawn next starts 14 pixels in, so a strip of 4 lies
    // between them. The field has to follow this polygon, which would otherwise wipe it out.
    sh.poly({{cx - 70, 80}, {cx + 70, 80}, {cx + 70, 155}, {cx, 236}, {cx - 70, 155}}, pal::none);
    sh.poly({{cx - 66, 84}, {cx + 66, 84}, {cx + 66, 152}, {cx, 230}, {cx - 66, 152}}, pal::blue);
    sh.poly({{cx, 84}, {cx + 66, 84}, {cx + 66, 152}, {cx, 230}}, rgb(52, 96, 180));
    // Helm on the shield.
    sh.ellipse(cx, 140, 34, 38, pal::steel);
    sh.rect(int(cx) - 34, 140, 68, 34, pal::steel);
    sh.rect(int(cx) - 26, 134, 52, 6, pal::ink);
    sh.rect(int(cx) - 3, 110, 6, 60, pal::steelDark);
    for (int k = 0; k < 4; k++) sh.rect(int(cx) - 20 + k * 12, 150, 4, 16, pal::steelDark);
    sh.ellipse(cx - 14, 118, 8, 12, pal::steelLight);
    sh.poly({{cx - 6, 104}, {cx + 6, 104}, {cx + 30, 70}, {cx + 10, 78}, {cx, 66}}, pal::red);
    // Each outline goes round the one before, which gives the shield a gold line between two dark
    // ones.
    sh.outline(pal::ink);
    sh.outline(pal::gold);
    sh.outline(pal::ink);
    c.draw(sh, 0, 0);
    // Laurel wreath.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 11; k++) {
            // The angle is measured from straight down and runs from 0.35 to 2.35, so each branch
            // climbs from beside the shield's foot to above the middle and leaves the top open.
            // `side` mirrors the branch.
            float t = 0.35f + k * 0.2f;
            float x = cx + side * std::sin(t) * 130, y = cy + 20 + std::cos(t) * 120;
            // Each leaf has its own canvas so that its outline goes round that leaf alone and
            // still shows where the next one overlaps it.
            Canvas leaf(W, H);
            leaf.ellipse(x, y, 7, 14, k % 2 ? pal::green : pal::greenLight);
            leaf.outline(pal::greenDark);
            c.draw(leaf, 0, 0);
        }
    // Ribbon.
    c.poly({{cx - 100, 262}, {cx + 100, 262}, {cx + 110, 290}, {cx - 110, 290}}, pal::red);
    c.poly({{cx - 110, 268}, {cx - 130, 284}, {cx - 110, 296}}, pal::redDark);
    c.poly({{cx + 110, 268}, {cx + 130, 284}, {cx + 110, 296}}, pal::redDark);
    for (int k = 0; k < 5; k++) {
        float x = cx - 48 + k * 24;
        c.poly({{x, 276}, {x + 6, 270}, {x + 12, 276}, {x + 6, 282}}, pal::yellow);
    }
    (void)cy;
}

}  // namespace

// Returns true once the picture is drawn, and false with the canvas untouched when the group or
// the `etc` index isn't one of these. The index goes on unchecked, so for the fireball it must be
// 0 to 2 and for the air strike 0 to 3, the sizes of the tables they read.
bool drawBig(const std::string& g, int i, Canvas& c) {
    if (g == "etc") {
        switch (i) {
        case 14: shop(c); return true;
        case 25: nightLight(c); return true;
        case 52: footprints(c); return true;
        case 54: titleCard(c); return true;
        case 55: logoCrest(c); return true;
        case 56: logoMoth(c); return true;
        case 58: cloud(c, 58, 2); return true;
        default: return false;
        }
    }
    // The drawing functions return nothing; the comma runs the call and then yields true. The
    // seeds from 600 up keep these clouds different from the single one in `etc`, and the larger
    // `top` leaves 12 clear rows above them.
    if (g == "posiongas") return cloud(c, 600 + i, 12), true;
    if (g == "fireballPlayer") return fireballFrame(c, i), true;
    if (g == "orbitalanim") return orbFrame(c, i, 6, pal::blue, pal::cyan), true;
    if (g == "boss1anim") return fireOrbFrame(c, i), true;
    if (g == "boss2anim") return ringOrbFrame(c, i), true;
    if (g == "airstrikeanim") return explosionFrame(c, i), true;
    if (g == "splats") return splat(c, i), true;
    if (g == "patterns") return pattern(c, i), true;
    if (g == "statues") return statue(c, i), true;
    return false;
}

}  // namespace atlasgen
