/*
 * Turns the constant tables of atlas/catalogue.h into the region lists and animation strips the
 * game draws from, and moves a strip's rectangle from frame to frame. makeimgs has to run before
 * the lists are read, since they start empty. Stepping changes only x, so a rectangle stays on its
 * row.
 */
#include "atlas/atlas.h"

#include "player/player.h"
#include "shell/shell.h"

namespace mw {

namespace {

void fillRun(std::vector<Rectangle>& list, const atlascat::Run& run) {
    for (int i = 0; i < run.n; i++) list.push_back(run.at(i));
}

// The first frame's size comes from frame(0), so the spikes get a 16-pixel square while W stays
// 32.
xanim makeStrip(const atlascat::StripDef& s) {
    xanim a;
    a.xl = s.xl;
    a.yt = s.yt;
    a.frames = static_cast<float>(s.frames);
    a.W = s.W;
    a.recTL = s.frame(0);
    return a;
}

}  // namespace

void stepStrip(Rectangle& img, float xl, int frames, float pitch, StripWrap wrap) {
    img.x += pitch;
    // With xl 900, 3 frames and pitch 16, end is 948: atEnd wraps on reaching 948, while pastEnd
    // still shows 948 and wraps at 964.
    const float end = xl + pitch * static_cast<float>(frames);
    if (wrap == StripWrap::atEnd ? img.x >= end : img.x > end) img.x = xl;
}

void stepStrip(Rectangle& img, const atlascat::StripDef& strip, StripWrap wrap) {
    stepStrip(img, strip.xl, strip.frames, strip.pitch, wrap);
}

Rectangle etcImg(int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= etc.size()) return Rectangle{};
    return etc[static_cast<std::size_t>(k)];
}

void makeimgs() {
    using namespace atlascat;
    // Filled once; emptied first so that a second call cannot double the lists.
    for (std::vector<Rectangle>* list : {&etc, &plants, &floortiles, &walltiles, &bats, &knight, &skulls,
                                         &candles, &signs, &splats, &statues, &mushrooms, &patterns,
                                         &gems, &alien, &padglyphs})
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
    // With x outermost, entry i lies at patternXs[i / 2], patternYs[i % 2], the numbering allAreas
    // uses too.
    for (float x : patternXs)
        for (float y : patternYs) patterns.push_back({x, y, patternSize, patternSize});
    fillRun(gems, gemRun);
    fillRun(padglyphs, padglyphRun);
    for (float y : alienYs)
        for (float x : alienXs) alien.push_back({x, y, alienSize, alienSize});

    pl.imgWalkX = knightWalkX;
    pl.imgAtkX = knightAtkX;

    // Paired with atlascat::strips by position alone, so both orders must change together or a
    // strip takes another's frames.
    xanim* targets[18] = {&rabbit1, &fireballPlayer, &burn,    &plantBull,   &spikes,        &spring,
                          &posiongas, &mushBull,     &blades,  &spear,       &firetrailanim, &orbitalanim,
                          &floodanim, &fishR,        &fishL,   &airstrikeanim, &boss1anim,   &boss2anim};
    for (int i = 0; i < 18; i++) {
        *targets[i] = makeStrip(strips[i]);
        // Copied after makeStrip has filled floodanim; before that, recTL would not yet hold the
        // first frame.
        if (targets[i] == &floodanim) floodImg = floodanim.recTL;
    }
    coin = coinStart;
}

void setShapesFromAtlas() { SetShapesTexture(imgs, atlascat::whiteRegion); }

}  // namespace mw
