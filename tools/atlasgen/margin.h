// Keeping a clear pixel round every picture. A picture that reaches its edge looks cut off where
// the game draws it, and its neighbours in the atlas bleed into it when the texture is filtered.
// Pictures drawn edge to edge are brought in by taking out the columns or rows that cost the
// picture least (those most like their neighbour, usually the middle of a fill), then moving it
// off the edge. The frames of one animation are fitted together, so they stay in step.
#pragma once

#include <cstdlib>
#include <vector>

#include "canvas.h"

namespace atlasgen {

namespace margin {

struct Box {
    int x0, y0, x1, y1;  // inclusive; x1 < x0 when nothing is drawn
};

inline Box opaqueBox(const std::vector<Canvas*>& frames) {
    Box b{1 << 20, 1 << 20, -1, -1};
    for (const Canvas* c : frames)
        for (int y = 0; y < c->h; y++)
            for (int x = 0; x < c->w; x++)
                if (c->solid(x, y)) b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x),
                                    b.y1 = std::max(b.y1, y);
    return b;
}

inline int colourDistance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + 2 * std::abs(a.a - b.a);
}

// Copies of the frames turned a quarter (x and y swapped), so rows can be treated as columns.
inline Canvas transposed(const Canvas& c) {
    Canvas t(c.h, c.w);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) t.set(y, x, c.get(x, y));
    return t;
}

// Takes out one column at k from every frame: the columns right of it move one to the left and the
// last column comes in clear.
inline void dropColumn(Canvas& c, int k) {
    for (int y = 0; y < c.h; y++) {
        for (int x = k; x < c.w - 1; x++) c.set(x, y, c.get(x + 1, y));
        c.set(c.w - 1, y, pal::none);
    }
}

// Takes out the columns that cost the frames' drawing least until it is at most `room` columns
// wide.
inline void narrowTo(const std::vector<Canvas*>& frames, int room) {
    Box b = opaqueBox(frames);
    if (b.x1 < b.x0) return;
    const int w = frames[0]->w;
    while (b.x1 - b.x0 + 1 > room) {
        int best = -1;
        long bestCost = 0;
        for (int k = b.x0 + 1; k <= b.x1; k++) {
            long cost = 0;
            for (const Canvas* c : frames)
                for (int y = 0; y < c->h; y++) cost += colourDistance(c->get(k, y), c->get(k - 1, y));
            // On a tie, the column nearer the middle, so the picture narrows evenly.
            bool nearer = best >= 0 && std::abs(2 * k - w) < std::abs(2 * best - w);
            if (best < 0 || cost < bestCost || (cost == bestCost && nearer)) best = k, bestCost = cost;
        }
        for (Canvas* c : frames) dropColumn(*c, best);
        b = opaqueBox(frames);
    }
}

// Narrows the frames until their drawing leaves a clear column on both sides, then moves it off
// the edge by as little as it needs.
inline void fitColumns(const std::vector<Canvas*>& frames) {
    const int w = frames[0]->w;
    narrowTo(frames, w - 2);
    Box b = opaqueBox(frames);
    if (b.x1 < b.x0) return;
    int shift = b.x0 < 1 ? 1 - b.x0 : (b.x1 > w - 2 ? (w - 2) - b.x1 : 0);
    if (shift == 0) return;
    for (Canvas* c : frames) {
        Canvas moved(c->w, c->h);
        moved.draw(*c, shift, 0);
        *c = moved;
    }
}

}  // namespace margin

// Gives the frames a clear pixel on their left and right sides (`sides`) and at their top and
// bottom (`ends`).
inline void keepClearBorder(const std::vector<Canvas*>& frames, bool sides, bool ends) {
    if (frames.empty()) return;
    if (sides) margin::fitColumns(frames);
    if (!ends) return;
    std::vector<Canvas> turned;
    for (const Canvas* c : frames) turned.push_back(margin::transposed(*c));
    std::vector<Canvas*> turnedFrames;
    for (Canvas& t : turned) turnedFrames.push_back(&t);
    margin::fitColumns(turnedFrames);
    for (size_t i = 0; i < frames.size(); i++) *frames[i] = margin::transposed(turned[i]);
}

// Brings a drawing made for a canvas of another size onto a w by h canvas: a bigger drawing loses
// the columns and rows that cost it least until it fits inside a clear pixel, and the drawing is
// centred on the new canvas. Used where a picture's region is smaller than the drawing made for it.
inline void refit(Canvas& c, int w, int h) {
    if (c.w == w && c.h == h) return;
    margin::narrowTo({&c}, w - 2);
    Canvas t = margin::transposed(c);
    margin::narrowTo({&t}, h - 2);
    c = margin::transposed(t);
    margin::Box b = margin::opaqueBox({&c});
    Canvas out(w, h);
    if (b.x1 >= b.x0) out.draw(c, (w - (b.x1 - b.x0 + 1)) / 2 - b.x0, (h - (b.y1 - b.y0 + 1)) / 2 - b.y0);
    c = out;
}

}  // namespace atlasgen
