// The screens that end a stretch of play: the knight died, the next level is ready, the run is won.
#include <string>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "persist/persist.h"
#include "player/player.h"
#include "screens/screens.h"
#include "shell/bindings.h"
#include "shell/input.h"

namespace mw {

namespace {
constexpr int winPicture = 55;      // the second logo card's picture rises into the room
constexpr float splashGrowth = 2;   // pixels the died splash grows on each side per frame
constexpr float splashJitter = 10;  // how far its glow copy strays
constexpr float winPictureRise = 2; // pixels per frame

// "you" above the centre and the verdict below it, as the died and win screens both show.
void drawVerdict(const char* verdict) {
    drawShadowed("you", static_cast<int>(cnt.y) - txU8, txU8);
    drawShadowed(verdict, static_cast<int>(cnt.y) + txU, txU8);
}

// The winning time under the verdict, and whether it entered the best times.
void drawWinningTime() {
    const int y = static_cast<int>(cnt.y) + txU * 12;
    const std::string time = "time " + formatTime(minsEND * 60 + secsEND);
    drawShadowed(time.c_str(), y, txU4);
    if (besttime) drawShadowed("new best time", y + txU5, txU4);
}

void leaveEndGame() {
    endgame = false;
    endgameT = 0;
    endpicrec = endPictureStart();
    besttime = false;
    restartgame();
}
}  // namespace

Rectangle endPictureStart() { return Rectangle{cnt.x - bsU4, levRec.y + levRec.height, bsU8, bsU8}; }

void openEndGame(int32_t showT, int32_t lockT) {
    if (endgame) return;
    minsEND = mins;
    secsEND = secs;
    addtime();
    endgame = true;
    pause = true;
    endgameT = showT;
    endPauseT = lockT;
    endpicrec = endPictureStart();
}

void drawEndGame() {
    pause = true;
    blackFill();
    shaderon = false;  // the win is shown plain; the next intro brings the bloom back
    if (endPauseT > 0) --endPauseT;
    if (endgameT > 0) {
        --endgameT;
        if (endpicrec.y > levRec.y + levRec.height - endpicrec.height) endpicrec.y -= winPictureRise;
    }
    DrawTexturePro(imgs, etcImg(winPicture), endpicrec, ori, 0, WHITE);
    upendsound();
    drawVerdict("win");
    drawWinningTime();
    drawSeedLine();
    // The swing that felled the boss must not also close the screen that celebrates it.
    if (keypressT != 0 || endPauseT != 0) return;
    if (confirmOrTap() || endgameT <= 0) leaveEndGame();
}

void drawDied() {
    blackFill();
    if (diedscrT > 0) --diedscrT;
    DrawTexturePro(imgs, diedIMG, diedRec, ori, 0, ranRed());
    // One draw a statement, in the order demos were recorded with: fade, colour, jitter.
    const float fade = rF32(0.1f, 0.4f);
    const Color glow = ranRed();
    const Rectangle jittered = BlurRec(diedRec, splashJitter);
    DrawTexturePro(imgs, diedIMG, jittered, ori, 0, Fade(glow, fade));
    diedRec.x -= splashGrowth;
    diedRec.y -= splashGrowth;
    diedRec.width += splashGrowth * 2;
    diedRec.height += splashGrowth * 2;
    drawVerdict("died");
    drawSeedLine();
    // The trigger waits out the first seconds, so a player still firing does not skip the screen.
    const bool key = input.space || input.padA || input.mouseClick || (input.padTrigger && diedscrT == 0);
    if (diedRec.y <= levRecInner.y || key) {
        died = false;
        besttime = false;
        timeson = true;
        besttimesT = fps;
    }
}

void drawnextlevelscreen() {
    const std::string title = "prepare for level " + std::to_string(levelnum);
    drawTextCentred(title.c_str(), static_cast<int>(cnt.y) - 20, 40, WHITE);
    const std::string hint = "press " + actionkey(actAttack, false) + " or button to continue";
    drawTextCentred(hint.c_str(), static_cast<int>(cnt.y) + 30, 20, WHITE);
    if (nextlevelT >= 1) {
        --nextlevelT;
        return;
    }
    startdmgT = fps * 5;  // the knight is safe while the screen waits, and for a moment after
    const xinput& in = input;
    if (in.space || in.mouseClick || (padHeard(in) && (in.padA || in.padTrigger))) {
        nextlevelscreen = false;
        pause = false;
    }
}

}  // namespace mw
