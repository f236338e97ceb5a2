// The screens shown over the options menu: help, credits, best times and the three yes/no
// confirmations (restart, reset times, exit). The best-times list also follows a death.
#include <cmath>

#include "persist/persist.h"
#include "screens/screens.h"
#include "shell/input.h"
#include "shell/keptplay.h"

namespace mw {

namespace {

const char* const helpLines[] = {
    "five levels collect power ups",
    "kill enemies avoid traps",
    "last level defeat boss",
    "WASD keys / xbox left stick/dpad > move",
    "SPACE key / xbox a > attack",
    "TAB key / xbox y > inventory",
    "RIGHT CTRL key / xbox b > map",
    "ESC key / xbox menu > options/exit",
    "END key > exits game",
};
constexpr int helpGapBefore = 3;  // the controls stand a little apart from the goals

// Everything the game is made of is drawn, composed and coded by us; these are the places it
// comes from and the tools it is built and tested with.
const char* const creditLines[] = {
    "mosswick.example - the game",
    "mosswick.example/art - our sprites",
    "mosswick.example/sound - our music and sounds",
    "mosswick.example/shaders - our screen passes",
    "www.raylib.com - drawing, input, audio",
    "www.glfw.org - window and game pad",
    "xiph.org/vorbis - ogg vorbis",
    "www.khronos.org/opengl - graphics",
    "gcc.gnu.org - compiler",
    "cmake.org - build",
    "www.debian.org - packages",
    "github.com/google/googletest - tests",
    "github.com/google/benchmark - benchmarks",
    "www.mesa3d.org - software drawing",
    "www.x.org - virtual display",
    "github.com/jordansissel/xdotool - test keys",
    "imagemagick.org - picture checks",
    "git-scm.com - history",
};

constexpr int32_t answerDelay = fps / 5;

int titleY() { return static_cast<int>(levY + txU); }

// A title and lines of small text down the left of the centre, as help and credits show them.
template <std::size_t N>
void drawTextPage(const char* title, const char* const (&lines)[N], int gapBefore) {
    blackFill();
    drawTextCentred(title, titleY(), txU5, WHITE);
    const int x = static_cast<int>(cnt.x - bsU9);
    const int step = txtSize + txU / 4;
    int y = titleY() + txU7;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        if (i == gapBefore) y += step;
        DrawText(lines[i], x, y, txtSize, WHITE);
        y += step;
    }
}

// One answer box with its letter; the selected one is filled.
void drawAnswer(Rectangle box, const char* letter, bool selected, Color fill) {
    if (selected) DrawRectangleRec(box, fill);
    DrawRectangleLinesEx(box, 1, WHITE);
    const int x = static_cast<int>(box.x) + (static_cast<int>(box.width) - MeasureText(letter, txU3)) / 2;
    const int y = static_cast<int>(box.y);
    DrawText(letter, x - 2, y + 4, txU3, BLACK);
    DrawText(letter, x, y + 2, txU3, WHITE);
}

}  // namespace

Answer askYesNo(const char* title, bool arrows, bool boxesUnderTitle) {
    const int y = static_cast<int>(cnt.y) - txU8;
    drawTextCentred(title, y, txU5, WHITE);
    const float left = boxesUnderTitle ? cnt.x - static_cast<float>(MeasureText(title, txU5) / 2) : cnt.x - bsU3;
    const float boxY = std::floor(cnt.y + static_cast<float>(txU6 - txU8));
    drawAnswer(Rectangle{left, boxY, bsU3, bsU2}, "N", !exitLR, RED);
    drawAnswer(Rectangle{left + bsU3, boxY, bsU3, bsU2}, "Y", exitLR, GREEN);

    const xinput& in = input;
    if (in.keyY) return Answer::Yes;
    if (in.keyN) return Answer::No;
    if (confirmPressed()) return exitLR ? Answer::Yes : Answer::No;
    const bool toLeft = in.keyA || (arrows && in.keyLeft) || stickPushed(in.stickX, -1) || in.padLeft;
    const bool toRight = in.keyD || (arrows && in.keyRight) || stickPushed(in.stickX, 1) || in.padRight;
    if (optionT == 0 && (toLeft || toRight)) {
        exitLR = !exitLR;
        optionT = answerDelay;
    }
    return Answer::None;
}

void drawHelp() {
    drawTextPage("help", helpLines, helpGapBefore);
    if (confirmPressed()) helpon = false;
}

void drawCredits() {
    drawTextPage("credits", creditLines, -1);
    if (confirmPressed()) creditson = false;
}

void drawTimes() {
    if (besttimesT > 0) --besttimesT;
    blackFill();
    drawTextCentred("best times", titleY(), txU5, WHITE);
    const int size = txtSize * 2;
    const int bottom = static_cast<int>(levRec.y + levRec.height) - size;
    int y = titleY() + txU7;
    for (int t : times) {
        if (y > bottom) break;  // a long times file shows what fits in the room
        drawTextCentred(formatTime(t).c_str(), y, size, WHITE);
        y += txU / 2 + size;
    }
    if (besttimesT < 1 && confirmPressed()) {
        timeson = false;
        if (!optionson) restartgame();  // the list followed a death
    }
}

void drawrestartconfirm() {
    switch (askYesNo("restart", true, false)) {
        case Answer::Yes:
            restartgame();
            closeOptionsMenu();
            break;
        case Answer::No: restarton = false; break;
        case Answer::None: break;
    }
}

void drawresettimes() {
    switch (askYesNo("reset times", false, false)) {
        case Answer::Yes:
            resetbesttimes();
            resettimes = false;
            break;
        case Answer::No: resettimes = false; break;
        case Answer::None: break;
    }
}

void drawExit() {
    if (keepfailedon) {
        drawkeepfailed();
        return;
    }
    switch (askYesNo("exit", true, true)) {
        case Answer::Yes: leavegame(); break;
        case Answer::No: exiton = false; break;
        case Answer::None: break;
    }
}

}  // namespace mw
