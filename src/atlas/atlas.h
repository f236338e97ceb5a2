// The sprite atlas catalogue: every picture in the game is a region of the one texture `imgs`.
// The places themselves are tabled once in atlas/catalogue.h, which the atlas generator draws.
#pragma once

#include <vector>

#include "atlas/catalogue.h"
#include "shell/records.h"

namespace mw {

// Region lists, read by index or at random; filled once by makeimgs and only read afterwards.
inline std::vector<Rectangle> etc;         // 59 miscellaneous pictures by fixed index
inline std::vector<Rectangle> plants;      // 10 room plants
inline std::vector<Rectangle> floortiles;  // 56 floor tiles, one chosen per level
inline std::vector<Rectangle> walltiles;   // 16 wall tiles, one chosen per level
inline std::vector<Rectangle> bats;        // 3 bat strips' first frames
inline std::vector<Rectangle> knight;      // 0-3 first walk frame per facing row, 4-7 first attack frame
inline std::vector<Rectangle> skulls;      // 7
inline std::vector<Rectangle> candles;     // 3
inline std::vector<Rectangle> signs;       // 5
inline std::vector<Rectangle> splats;      // 6 blood and slime marks, 128 square
inline std::vector<Rectangle> statues;     // 16, 48 square
inline std::vector<Rectangle> mushrooms;   // 4
inline std::vector<Rectangle> patterns;    // 12 bonus-stage backgrounds, rows 798 and 926 alternating
inline std::vector<Rectangle> padglyphs;   // 17; pad button b at b - 1 (the controls screen)
inline std::vector<Rectangle> gems;        // 8; entry e is worth 5 + e coins
inline std::vector<Rectangle> alien;       // 12 alien companion frames, row by row

// Single regions animated in place.
inline Rectangle coin{1120, 250, 16, 16};      // HUD coin, steps through five frames
inline Rectangle floodImg{900, 82, 16, 16};    // the flood's wave frame

// Animation strips.
inline xanim rabbit1, fireballPlayer, burn, plantBull, spikes, spring, posiongas, mushBull, blades, spear,
    firetrailanim, orbitalanim, floodanim, fishR, fishL, airstrikeanim, boss1anim, boss2anim;

// Where a strip player goes back to the first frame: after the strip's last counted frame
// (atEnd), or one step later, after the frame at xl + frames × pitch (pastEnd), for the strips
// the atlas draws one frame longer than they count.
enum class StripWrap { atEnd, pastEnd };
// One frame further along a strip that starts at xl: `frames` frames `pitch` apart, wrapped by `wrap`.
void stepStrip(Rectangle& img, float xl, int frames, float pitch, StripWrap wrap);
// The same along a catalogue strip, by its own pitch and frame count.
void stepStrip(Rectangle& img, const atlascat::StripDef& strip, StripWrap wrap);

// The etc picture k, or an empty region where there is none (an index past the list, or the
// atlas not yet loaded).
Rectangle etcImg(int k);

// Fills every list, strip and the knight's frame columns; run once at start, after the atlas
// texture is loaded.
void makeimgs();
// Points raylib's shape drawing at a white atlas region so shapes and sprites batch together.
void setShapesFromAtlas();

}  // namespace mw
