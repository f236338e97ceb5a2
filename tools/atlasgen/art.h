// The atlas art: one drawing function per kind of picture. Each draws one region's canvas at the
// region's own size; main.cpp places the canvases where the catalogue says.
#pragma once

#include <string>

#include "canvas.h"

namespace atlasgen {

// Every drawing that goes round a circle shares the one value.
constexpr float kPi = 3.14159265f;

// Lights the upper-left edges and darkens the lower-right edges of every shape: the house style's
// one light source, top left.
inline void autoshade(Canvas& c, float hi = 0.3f, float lo = 0.74f) {
    Canvas o = c;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            if (!c.solid(x, y)) continue;
            Color p = c.get(x, y);
            bool tl = !c.solid(x - 1, y) || !c.solid(x, y - 1);
            bool br = !c.solid(x + 1, y) || !c.solid(x, y + 1);
            if (br && !tl)
                o.set(x, y, darker(p, lo));
            else if (tl && !br)
                o.set(x, y, lighter(p, hi));
        }
    c = o;
}

// Shading and the outline: ink for coloured sprites, a soft grey for sprites that the game tints.
inline void finish(Canvas& c, bool neutral, bool shade = true) {
    if (shade) autoshade(c);
    c.outline(neutral ? pal::inkSoft : pal::ink);
}

// A light grey scale for tinted sprites: v in 0..4 from darkest to white.
inline Color ng(int v) {
    static const int vals[5] = {118, 156, 192, 224, 252};
    return grey(vals[std::clamp(v, 0, 4)]);
}

// A canvas for a picture of w by h pixels: the size its drawing was made for where that differs
// (the item icons were drawn for 14 to 18 pixels and are brought down to 12, see refit).
Canvas designCanvas(const std::string& group, int index, int w, int h);

bool drawSmall(const std::string& group, int index, Canvas& c);
bool drawBig(const std::string& group, int index, Canvas& c);
bool drawCreature(const std::string& group, int index, Canvas& c);
bool drawBoss(const std::string& group, int index, Canvas& c);

}  // namespace atlasgen
