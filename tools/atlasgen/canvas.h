// A small RGBA pixel canvas with the drawing operations the atlas art is made of: pixel grids
// with palettes, filled shapes, lines, outlines and alpha blending. Everything is drawn here
// first and then copied into the atlas image.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "raylib.h"

namespace atlasgen {

// Channels are clamped before they are narrowed to bytes, so a sum that overshoots stays at the
// limit: 300 gives 255 instead of wrapping to 44.
inline Color rgb(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)std::clamp(r, 0, 255), (unsigned char)std::clamp(g, 0, 255),
                 (unsigned char)std::clamp(b, 0, 255), (unsigned char)std::clamp(a, 0, 255)};
}
inline Color grey(int v, int a = 255) { return rgb(v, v, v, a); }
inline Color withA(Color c, int a) { return rgb(c.r, c.g, c.b, a); }
// Alpha is mixed along with the colour. Adding 0.5 before truncating rounds to the nearest value:
// 10 and 21 at t 0.5 give 16. A t outside 0 to 1 extrapolates until rgb clamps it.
inline Color mix(Color a, Color b, float t) {
    return rgb(int(a.r + (b.r - a.r) * t + 0.5f), int(a.g + (b.g - a.g) * t + 0.5f),
               int(a.b + (b.b - a.b) * t + 0.5f), int(a.a + (b.a - a.a) * t + 0.5f));
}
inline Color darker(Color c, float f = 0.7f) { return rgb(int(c.r * f), int(c.g * f), int(c.b * f), c.a); }
// Moves each channel the fraction f of its way to 255, so it cannot overshoot while f is at most
// 1: with f 0.5, 55 becomes 155. Alpha is kept.
inline Color lighter(Color c, float f = 0.35f) {
    return rgb(int(c.r + (255 - c.r) * f), int(c.g + (255 - c.g) * f), int(c.b + (255 - c.b) * f), c.a);
}

// The house palette: every sprite takes its colours from here so the art hangs together.
namespace pal {
inline const Color none = rgb(0, 0, 0, 0);
inline const Color ink = rgb(28, 22, 36);        // outlines of coloured sprites
inline const Color inkSoft = rgb(50, 46, 60);    // outlines of neutral (tinted) sprites: dark under any tint
inline const Color white = rgb(250, 250, 246);
inline const Color light = rgb(222, 222, 218);
inline const Color mid = rgb(182, 182, 178);
inline const Color shade = rgb(140, 140, 138);
inline const Color dark = rgb(98, 98, 100);
inline const Color steel = rgb(170, 184, 200);
inline const Color steelDark = rgb(96, 110, 134);
inline const Color steelLight = rgb(226, 234, 244);
inline const Color red = rgb(214, 52, 58);
inline const Color redDark = rgb(136, 26, 44);
inline const Color orange = rgb(238, 132, 40);
inline const Color yellow = rgb(250, 214, 72);
inline const Color gold = rgb(214, 158, 36);
inline const Color goldDark = rgb(142, 92, 26);
inline const Color green = rgb(92, 186, 72);
inline const Color greenDark = rgb(40, 112, 56);
inline const Color greenLight = rgb(172, 226, 110);
inline const Color moss = rgb(104, 140, 60);
inline const Color blue = rgb(64, 120, 214);
inline const Color blueDark = rgb(36, 58, 128);
inline const Color cyan = rgb(96, 210, 232);
inline const Color brown = rgb(146, 92, 52);
inline const Color brownDark = rgb(92, 54, 34);
inline const Color brownLight = rgb(196, 142, 88);
inline const Color skin = rgb(240, 196, 150);
inline const Color pink = rgb(242, 136, 178);
inline const Color purple = rgb(132, 72, 186);
inline const Color purpleDark = rgb(72, 36, 112);
inline const Color bone = rgb(236, 228, 206);
}  // namespace pal

// Pixels are stored row by row, (x, y) at y * w + x, so w, h and px must change together. The
// drawing methods reach px through set and blend, which ignore positions outside the canvas;
// shapes may therefore hang over any edge without clipping of their own.
struct Canvas {
    int w = 0, h = 0;
    std::vector<Color> px;

    Canvas() = default;
    // A new canvas starts fully transparent. The cast makes the multiplication happen in size_t
    // rather than int.
    Canvas(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_, pal::none) {}

    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // Reading outside gives transparent, which lets outline probe neighbours and rotated look up
    // source points without bounds checks.
    Color get(int x, int y) const { return in(x, y) ? px[size_t(y) * w + x] : pal::none; }
    bool solid(int x, int y) const { return get(x, y).a > 0; }
    // Overwrites the pixel, alpha included, so a translucent colour replaces what was there and
    // pal::none erases it. Use blend to mix instead.
    void set(int x, int y, Color c) {
        if (in(x, y)) px[size_t(y) * w + x] = c;
    }
    // Alpha "over" blending.
    void blend(int x, int y, Color c) {
        if (!in(x, y) || c.a == 0) return;
        Color& d = px[size_t(y) * w + x];
        float sa = c.a / 255.f, da = d.a / 255.f;
        // Combined coverage of both layers. White with alpha 128 over opaque black has sa of about
        // 0.5 and oa 1, giving grey 128 with alpha 255.
        float oa = sa + da * (1 - sa);
        if (oa <= 0) return;
        // Colours are stored without alpha multiplied in, so the weighted sum is divided by oa.
        // Over an empty pixel da is 0 and the source colour comes out unchanged; without the
        // division it would darken.
        auto ch = [&](int s, int dd) { return int((s * sa + dd * da * (1 - sa)) / oa + 0.5f); };
        d = rgb(ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), int(oa * 255 + 0.5f));
    }
    void fill(Color c) { std::fill(px.begin(), px.end(), c); }
    void rect(int x, int y, int rw, int rh, Color c) {
        for (int j = y; j < y + rh; j++)
            for (int i = x; i < x + rw; i++) set(i, j, c);
    }
    // Visits each pixel once, so a translucent colour lays an even tone over the area.
    void rectBlend(int x, int y, int rw, int rh, Color c) {
        for (int j = y; j < y + rh; j++)
            for (int i = x; i < x + rw; i++) blend(i, j, c);
    }
    void frame(int x, int y, int rw, int rh, Color c) {
        // The border lies inside the rw by rh rectangle. Corners are written by both loops, which
        // does no harm because set overwrites; with blend a translucent corner would come out
        // stronger.
        for (int i = x; i < x + rw; i++) set(i, y, c), set(i, y + rh - 1, c);
        for (int j = y; j < y + rh; j++) set(x, j, c), set(x + rw - 1, j, c);
    }
    void hline(int x0, int x1, int y, Color c) {
        // Both ends are included and may come in either order: 5 and 2 set the four pixels 2 to 5.
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); x++) set(x, y, c);
    }
    void vline(int x, int y0, int y1, Color c) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); y++) set(x, y, c);
    }
    // Ellipse centred on (cx, cy) in pixel-centre coordinates.
    void ellipse(float cx, float cy, float rx, float ry, Color c) {
        // The box is a pixel wider than the shape on each side; the test inside decides what is
        // filled.
        for (int y = int(std::floor(cy - ry - 1)); y <= int(std::ceil(cy + ry + 1)); y++)
            for (int x = int(std::floor(cx - rx - 1)); x <= int(std::ceil(cx + rx + 1)); x++) {
                // Measured from the pixel's centre in units of the radii. For a circle at (4, 4)
                // with radius 2, pixel (2, 3) gives 0.5625 + 0.0625 and is filled, while (2, 2)
                // gives 1.125 and is not, leaving a 4 by 4 disc without its corners.
                float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                if (dx * dx + dy * dy <= 1.0f) set(x, y, c);
            }
    }
    void circle(float cx, float cy, float r, Color c) { ellipse(cx, cy, r, r, c); }
    void ring(float cx, float cy, float r0, float r1, Color c) {
        for (int y = int(cy - r1 - 1); y <= int(cy + r1 + 1); y++)
            for (int x = int(cx - r1 - 1); x <= int(cx + r1 + 1); x++) {
                float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // Both radii are inclusive, and an r0 of 0 fills the whole disc.
                if (d >= r0 && d <= r1) set(x, y, c);
            }
    }
    void line(float x0, float y0, float x1, float y1, Color c, float thick = 1) {
        float len = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
        // Two steps per pixel along the longer axis leave no gaps. The minimum of 1 keeps the
        // division below valid when both ends coincide, which draws a single dot.
        int n = std::max(1, int(len * 2));
        for (int i = 0; i <= n; i++) {
            float t = float(i) / n;
            float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            // Floor sends -0.5 to pixel -1, where it is clipped; truncation would put it in column
            // 0. Thick lines are stamped as circles, so their ends are round and reach thick / 2
            // past the end points.
            if (thick <= 1)
                set(int(std::floor(x)), int(std::floor(y)), c);
            else
                circle(x, y, thick / 2, c);
        }
    }
    // Filled polygon (even-odd rule, pixel centres).
    void poly(std::initializer_list<Vector2> pts, Color c) {
        std::vector<Vector2> p(pts);
        // Start values beyond any drawing coordinate. With no points they stay crossed over and
        // the row loop never runs.
        float miny = 1e9, maxy = -1e9;
        for (auto& v : p) miny = std::min(miny, v.y), maxy = std::max(maxy, v.y);
        for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); y++) {
            float sy = y + 0.5f;
            std::vector<float> xs;
            for (size_t i = 0; i < p.size(); i++) {
                // The modulo closes the shape from the last point to the first. The test below
                // counts an edge's upper end but not its lower one, so a corner shared by two
                // edges is not counted twice in passing, crossings stay even in number, and
                // horizontal edges never reach the division.
                Vector2 a = p[i], b = p[(i + 1) % p.size()];
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                    xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            // Sorted crossings pair up as entry and exit. Pixels whose centres lie between them
            // are filled: crossings at 2 and 6 fill 2 to 5.
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = int(std::ceil(xs[i] - 0.5f)); x <= int(std::floor(xs[i + 1] - 0.5f)); x++)
                    set(x, y, c);
        }
    }
    // A pixel grid: one string per row, one character per pixel, '.' or ' ' transparent.
    void grid(const std::vector<std::string>& rows, const std::map<char, Color>& palette, int ox = 0,
              int oy = 0) {
        for (size_t j = 0; j < rows.size(); j++)
            for (size_t i = 0; i < rows[j].size(); i++) {
                // Characters absent from the palette are skipped, leaving the pixel below as it
                // was; that is all that makes '.' and ' ' transparent, so a palette must not
                // define them. Rows may differ in length.
                auto it = palette.find(rows[j][i]);
                if (it != palette.end()) set(ox + int(i), oy + int(j), it->second);
            }
    }
    // Rings every opaque shape with a 1-pixel line on its transparent neighbours.
    void outline(Color c, bool diagonal = false) {
        // Neighbours are read from the untouched canvas and the line goes into the copy. Written
        // in place, new line pixels would count as solid and the line would spread. A shape
        // touching the canvas edge gets no line on that side.
        Canvas o = *this;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                if (solid(x, y)) continue;
                bool near = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
                if (diagonal)
                    near = near || solid(x - 1, y - 1) || solid(x + 1, y - 1) || solid(x - 1, y + 1) ||
                           solid(x + 1, y + 1);
                if (near) o.set(x, y, c);
            }
        *this = o;
    }
    // Copies the opaque pixels of src onto this canvas at (ox, oy), blending.
    void draw(const Canvas& src, int ox, int oy) {
        // Translucent source pixels mix with what is beneath, and transparent ones leave it alone.
        for (int y = 0; y < src.h; y++)
            for (int x = 0; x < src.w; x++) blend(ox + x, oy + y, src.get(x, y));
    }
    Canvas flippedH() const {
        Canvas c(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) c.set(w - 1 - x, y, get(x, y));
        return c;
    }
    // Rotated about the centre by `deg` degrees (nearest pixel), same size.
    Canvas rotated(float deg) const {
        Canvas c(w, h);
        float a = deg * 3.14159265f / 180.f, cs = std::cos(a), sn = std::sin(a);
        float cx = w / 2.f, cy = h / 2.f;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                // Works backwards, finding the source point for each target pixel, so no holes
                // appear. At 90 degrees the pixel below the centre takes the one to its right, a
                // clockwise turn on screen. Corners turned past the edge are lost.
                float sx = cs * dx + sn * dy + cx, sy = -sn * dx + cs * dy + cy;
                c.set(x, y, get(int(std::floor(sx)), int(std::floor(sy))));
            }
        return c;
    }
    // Scaled copy (nearest pixel).
    Canvas scaled(int nw, int nh) const {
        Canvas c(nw, nh);
        for (int y = 0; y < nh; y++)
            for (int x = 0; x < nw; x++) c.set(x, y, get(x * w / nw, y * h / nh));
        return c;
    }
    // Replaces every opaque colour by its grey value mapped into [lo, hi]: used to turn a coloured
    // drawing into the light neutral tones that the game tints.
    void neutralise(int lo = 120, int hi = 255) {
        for (auto& c : px)
            if (c.a) {
                // The weights add up to 100, so v stays within 0 to 255. Pure green gives 150,
                // which the default range maps to 120 + 135 * 150 / 255 = 199.
                int v = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
                c = rgb(lo + (hi - lo) * v / 255, lo + (hi - lo) * v / 255, lo + (hi - lo) * v / 255, c.a);
            }
    }
    // Counts any alpha above zero, as solid does; the generator treats a count of zero as a failed
    // drawing.
    int opaqueCount() const {
        int n = 0;
        for (auto& c : px) n += c.a > 0;
        return n;
    }
};

// Deterministic randomness so every build draws the same atlas.
struct Rng {
    // Every draw advances this shared state, so adding, removing or reordering calls changes all
    // later values from the same seed.
    std::mt19937 g;
    explicit Rng(unsigned seed) : g(seed) {}
    float f(float a = 0, float b = 1) { return std::uniform_real_distribution<float>(a, b)(g); }
    // Here and in f, a must not be greater than b.
    int i(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }  // inclusive
};

}  // namespace atlasgen
