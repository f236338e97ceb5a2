// The screens shown over the options menu: help, credits, best times and the three yes/no
// confirmations (restart, reset times, exit). The best-times list also follows a death.
#include <cmath>

#include "persist/persist.h"
#include "screens/screens.h"
#include "shell/bindings.h"
#include "shell/input.h"
#include "shell/keptplay.h"

namespace mw {

namespace {

const char* textOf(const char* line) { return line; }
const char* textOf(const std::string& line) { return line.c_str(); }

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

// A title and lines of small text down the left of the centre, as help and credits show them.
template <typename Lines>
void drawTextPage(const char* title, const Lines& lines, int gapBefore) {
    blackFill();
    drawTextCentred(title, titleY(), txU5, WHITE);
    const int x = static_cast<int>(cnt.x - bsU9);
    const int step = txtSize + txU / 4;
    int y = titleY() + txU7;
    int i = 0;
    for (const auto& line : lines) {
        if (i++ == gapBefore) y += step;
        DrawText(textOf(line), x, y, txtSize, WHITE);
        y += step;
    }
}

// The four move keys as the help names them: "WASD" when each is one letter, else by names.
std::string moveKeys() {
    std::string letters, names;
    bool short4 = true;
    for (int act : {actUp, actLeft, actDown, actRight}) {
        const std::string k = actionkey(act, true);
        short4 = short4 && k.size() == 1;
        letters += k;
        names += (names.empty() ? "" : "/") + k;
    }
    return short4 ? letters : names;
}

std::string movePads() {
    const xbindings own = defaultbindings();
    bool dpad = true;
    std::string names;
    for (int act : {actUp, actLeft, actDown, actRight}) {
        dpad = dpad && bindings[static_cast<std::size_t>(act)].pads == own[static_cast<std::size_t>(act)].pads;
        names += "/" + actionpad(act);
    }
    return dpad ? "left stick/dpad" : "left stick" + names;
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
    const Rectangle no{left, boxY, bsU3, bsU2}, yes{left + bsU3, boxY, bsU3, bsU2};
    drawAnswer(no, "N", !exitLR, RED);
    drawAnswer(yes, "Y", exitLR, GREEN);

    const xinput& in = input;
    if (in.keyY || clicked(yes)) return Answer::Yes;
    if (in.keyN || clicked(no)) return Answer::No;
    if (confirmPressed()) return exitLR ? Answer::Yes : Answer::No;
    const bool toLeft = in.keyA || (arrows && in.keyLeft) || stickPushed(in.stickX, -1) || in.padLeft;
    const bool toRight = in.keyD || (arrows && in.keyRight) || stickPushed(in.stickX, 1) || in.padRight;
    if (optionT == 0 && (toLeft || toRight)) {
        exitLR = !exitLR;
        optionT = answerDelay;
    }
    return Answer::None;
}

std::vector<std::string> helptext() {
    const auto line = [](int act, const char* what) {
        return actionkey(act, true) + " key / xbox " + actionpad(act) + " > " + what;
    };
    return {"five levels collect power ups",
            "kill enemies avoid traps",
            "last level defeat boss",
            moveKeys() + " keys / xbox " + movePads() + " > move",
            line(actAttack, "attack"),
            line(actInventory, "inventory"),
            line(actMap, "map"),
            line(actOptions, "options/exit"),
            "END key > exits game"};
}

void drawHelp() {
    drawTextPage("help", helptext(), helpGapBefore);
    if (confirmOrTap()) helpon = false;
}

void drawCredits() {
    drawTextPage("credits", creditLines, -1);
    if (confirmOrTap()) creditson = false;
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
    if (besttimesT < 1 && confirmOrTap()) {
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
