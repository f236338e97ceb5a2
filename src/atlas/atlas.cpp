#include "atlas/atlas.h"

#include "player/player.h"
#include "shell/shell.h"

namespace mw {

namespace {

void fillRun(std::vector<Rectangle>& list, const atlascat::Run& run) {
    for (int i = 0; i < run.n; i++) list.push_back(run.at(i));
}

xanim makeStrip(const atlascat::StripDef& s) {
    xanim a;
    a.xl = s.xl;
    a.yt = s.yt;
    a.frames = static_cast<float>(s.frames);
    a.W = s.W;
    a.recTL = {s.xl, s.yt, s.W, s.h};
    return a;
}

}  // namespace

void makeimgs() {
    using namespace atlascat;
    // Filled once; emptied first so that a second call cannot double the lists.
    for (std::vector<Rectangle>* list : {&etc, &plants, &floortiles, &walltiles, &bats, &knight, &skulls,
                                         &candles, &signs, &splats, &statues, &mushrooms, &patterns,
                                         &gems, &alien})
        list->clear();

    etc.assign(std::begin(etcRegions), std::end(etcRegions));
    plants.assign(std::begin(plantRegions), std::end(plantRegions));
    fillRun(floortiles, floortileRun);
    fillRun(walltiles, walltileRun);
    fillRun(bats, batRun);
    for (float y : knightRowYs) knight.push_back({knightWalkX, y, knightSize, knightSize});
    for (float y : knightRowYs) knight.push_back({knightAtkX, y, knightSize, knightSize});
    fillRun(skulls, skullRun);
    fillRun(candles, candleRun);
    fillRun(signs, signRun);
    fillRun(splats, splatRun);
    fillRun(statues, statueRun);
    fillRun(mushrooms, mushroomRun);
    for (float x : patternXs)
        for (float y : patternYs) patterns.push_back({x, y, patternSize, patternSize});
    fillRun(gems, gemRun);
    for (float y : alienYs)
        for (float x : alienXs) alien.push_back({x, y, alienSize, alienSize});

    pl.imgWalkX = knightWalkX;
    pl.imgAtkX = knightAtkX;

    xanim* targets[18] = {&rabbit1, &fireballPlayer, &burn,    &plantBull,   &spikes,        &spring,
                          &posiongas, &mushBull,     &blades,  &spear,       &firetrailanim, &orbitalanim,
                          &floodanim, &fishR,        &fishL,   &airstrikeanim, &boss1anim,   &boss2anim};
    for (int i = 0; i < 18; i++) {
        *targets[i] = makeStrip(strips[i]);
        if (targets[i] == &floodanim) floodImg = floodanim.recTL;
    }
    coin = coinStart;
}

void setShapesFromAtlas() { SetShapesTexture(imgs, atlascat::whiteRegion); }

bool copyFontIntoAtlas(Image& picture) {
    const Font font = GetFontDefault();
    const Rectangle place = atlascat::fontRegion;
    if (font.texture.width > place.width || font.texture.height > place.height) return false;
    Image glyphs = LoadImageFromTexture(font.texture);
    if (!IsImageValid(glyphs)) return false;
    // Pixel for pixel, not blended: the glyphs must come out exactly as raylib's own texture.
    ImageFormat(&picture, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    ImageFormat(&glyphs, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            ImageDrawPixel(&picture, static_cast<int>(place.x) + x, static_cast<int>(place.y) + y,
                           GetImageColor(glyphs, x, y));
        }
    }
    UnloadImage(glyphs);
    return true;
}

void makeAtlasFont() {
    atlasFont = GetFontDefault();
    atlasGlyphs.assign(atlasFont.recs, atlasFont.recs + atlasFont.glyphCount);
    for (Rectangle& glyph : atlasGlyphs) {
        glyph.x += atlascat::fontRegion.x;
        glyph.y += atlascat::fontRegion.y;
    }
    atlasFont.recs = atlasGlyphs.data();
    atlasFont.texture = imgs;
}

void drawText(const char* text, int x, int y, int size, Color colour) {
    // As DrawText does it: never below the font's own 10 pixels, a pixel of spacing per 10.
    constexpr int baseSize = 10;
    if (atlasFont.texture.id == 0 || atlasFont.texture.id != imgs.id) {
        DrawText(text, x, y, size, colour);  // the glyphs are not in this atlas texture
        return;
    }
    if (size < baseSize) size = baseSize;
    DrawTextEx(atlasFont, text, Vector2{static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(size),
               static_cast<float>(size / baseSize), colour);
}

}  // namespace mw
