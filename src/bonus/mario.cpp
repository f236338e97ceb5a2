// The bonus stage: five seconds of running and jumping over two tiers of platforms for coins.
#include <cstddef>
#include <string>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "bonus/bonus.h"
#include "dungeon/dungeon.h"
#include "player/player.h"
#include "screens/screens.h"

namespace mw {

namespace {

constexpr float coinSide = 32;         // bsU2
constexpr float patternTile = 160;     // bsU10

// A block of the stage, with a coin floating one block above it on a roll of 5 or 6.
void addBlock(float x, float y, Color tint) {
    mariorecs.push_back(Rectangle{x, y, marioBlock, marioBlock});
    marioCols.push_back(tint);
    if (roll6() >= 5) {
        mariocoins.push_back(Rectangle{x, y - marioBlock, coinSide, coinSide});
        mariocoinonoff.push_back(true);
    }
}

// A platform of 5 to 8 blocks somewhere in the left or right half of the view.
void addPlatform(float y, bool rightHalf, Color (*tint)()) {
    const int n = 5 + rInt(0, 4);
    const float half = marioScreenRec.width / 2;
    const float x0 = marioScreenRec.x + (rightHalf ? half : 0) + rF32(0, 1) * (half - static_cast<float>(n) * marioBlock);
    for (int i = 0; i < n; ++i) addBlock(x0 + static_cast<float>(i) * marioBlock, y, tint());
}

void moveKnight(float dx, float dy) {
    marioPL.x += dx;
    marioPL.y += dy;
    marioV2L.x += dx;
    marioV2L.y += dy;
    marioV2R.x += dx;
    marioV2R.y += dy;
}

bool onABlock() {
    for (const Rectangle& r : mariorecs)
        if (CheckCollisionPointRec(marioV2L, r) || CheckCollisionPointRec(marioV2R, r)) return true;
    return false;
}

// Another screen opened in the same frame as the stage (the level's exit, a death) still
// needs the game held when the stage is over.
bool anotherScreenOpen() {
    return shopon || optionson || timeson || endgame || nextlevelscreen || died || invenon || levMapOn || intro;
}

Rectangle wallTile() {
    if (const xroom* room = currentRoom()) return room->wallT;
    return wallT;
}

void drawBackground() {
    const Rectangle& v = marioScreenRec;
    for (float y = v.y; y < v.y + v.height; y += patternTile)
        for (float x = v.x; x < v.x + v.width; x += patternTile)
            DrawTexturePro(imgs, patternRec, Rectangle{x, y, patternTile, patternTile}, ori, 0, Fade(ranCol(), 0.05f));
}

void drawBlocks() {
    const Rectangle tile = wallTile();
    for (std::size_t i = 0; i < mariorecs.size(); ++i) {
        DrawTexturePro(imgs, tile, mariorecs[i], ori, 0, marioCols[i]);
        DrawTexturePro(imgs, tile, BlurRec(mariorecs[i], 2), ori, 0, Fade(marioCols[i], 0.2f));
    }
}

void drawCoins() {
    for (std::size_t i = 0; i < mariocoins.size(); ++i)
        if (mariocoinonoff[i]) DrawTexturePro(imgs, coin, mariocoins[i], ori, 0, WHITE);
}

void drawKnight() {
    const Rectangle& b = marioPL;
    DrawTexturePro(imgs, marioImg, Rectangle{b.x - b.width / 4, b.y - b.height / 4, 1.5f * b.width, 1.5f * b.height}, ori,
                   0, WHITE);
    if (frames % 4 != 0) return;
    stepStrip(marioImg, pl.imgWalkX, pl.framesWalk, pl.sizImg, StripWrap::atEnd);  // the knight's own walk
}

}  // namespace

void makemario() {
    const float h = marioBlock;
    mariorecs.clear();
    marioCols.clear();
    mariocoins.clear();
    mariocoinonoff.clear();
    marioT = marioTime;
    mariojump = false;
    mariojumpT = 0;
    if (!knight.empty()) marioImg = knight[0];
    const float zoom = cam2.zoom > 0 ? cam2.zoom : 1;
    marioScreenRec = Rectangle{cnt.x - scrWF32 / (2 * zoom), cnt.y - scrHF32 / (2 * zoom), scrWF32 / zoom, scrHF32 / zoom};
    if (!patterns.empty()) patternRec = patterns[static_cast<std::size_t>(rInt(0, static_cast<int>(patterns.size())))];

    // The floor runs one block above the room's bottom edge, from x 0 for a screen's width in
    // world units: zoomed out, the view shows past both of its ends.
    const float y0 = levRec.width + levRecInner.y - (bsU + h);
    for (float x = 0; x < scrWF32; x += h) addBlock(x, y0, ranBrown());

    marioPL = Rectangle{scrWF32 / 2, y0 - h, h, h};
    marioV2L = Vector2{scrWF32 / 2, y0 + 2};
    marioV2R = Vector2{scrWF32 / 2 + h, y0 + 2};

    addPlatform(y0 - 3 * h, false, ranGreen);
    addPlatform(y0 - 3 * h, true, ranOrange);
    addPlatform(y0 - 6 * h, false, ranCyan);
    addPlatform(y0 - 6 * h, true, ranPink);
}

void marioKeys(const xinput& in) {
    if (in.right || stickPushed(in.stickX, 1) || in.padRight) {
        moveKnight(marioWalk, 0);
        if (!knight.empty()) marioImg.y = knight[0].y;
    } else if (in.left || stickPushed(in.stickX, -1) || in.padLeft) {
        moveKnight(-marioWalk, 0);
        if (knight.size() > 2) marioImg.y = knight[2].y;
    }
    if ((in.upPressed || in.padA || in.padTrigger) && !mariojump) {
        mariojump = true;
        mariojumpT = marioJumpFrames;
    }
}

// The coin strip turns one frame for each coin still there, so the more coins are left, the
// faster they spin.
void marioCoins() {
    if (marioT % 6 != 0) return;
    for (std::size_t i = 0; i < mariocoins.size(); ++i) {
        if (!mariocoinonoff[i]) continue;
        stepStrip(coin, atlascat::coinStrip, StripWrap::atEnd);
        if (!CheckCollisionRecs(marioPL, mariocoins[i])) continue;
        mariocoinonoff[i] = false;
        pl.coins += 1;
        playsfx(sfxCoins);
    }
}

void marioVertical() {
    if (mariojumpT > 0) {
        mariojumpT -= 1;
        moveKnight(0, -marioRise);
    } else if (onABlock()) {
        mariojump = false;
    } else {
        moveKnight(0, marioFall);
    }
}

void marioEnd() {
    const Rectangle& v = marioScreenRec;
    const bool offLeft = marioPL.x + marioPL.width < v.x;
    const bool offRight = marioPL.x > v.x + v.width;
    if (marioT > 0 && !offLeft && !offRight) return;
    marioon = false;
    pause = anotherScreenOpen();
}

void drawUpMario() {
    const std::string left = std::to_string(marioT);
    DrawText(left.c_str(), static_cast<int>(marioScreenRec.x) + bsUi32, static_cast<int>(marioScreenRec.y) + bsUi32,
             txtSize, WHITE);
    marioT -= 1;
    marioKeys(input);
    drawBackground();
    drawBlocks();
    drawCoins();
    marioCoins();
    drawKnight();
    marioVertical();
    marioEnd();
}

}  // namespace mw
