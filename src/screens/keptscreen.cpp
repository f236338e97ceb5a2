// The first screen when a run is kept ("continue" or "new run"), and the question after a
// failed keep. Keyboard, pad and mouse answer both, as in the options menu.
#include "persist/keptrun.h"
#include "screens/screens.h"
#include "shell/input.h"
#include "shell/keptplay.h"

namespace mw {

namespace {

const char* const keptEntries[] = {"continue", "new run"};
constexpr int keptEntryCount = 2;

int entryY(int i) { return static_cast<int>(cnt.y) + i * txU6; }

// The entry's line as a box on the screen, for the highlight and the mouse.
Rectangle entryBox(int i) {
    const float w = static_cast<float>(MeasureText(keptEntries[i], txU4) + txU4);
    return Rectangle{cnt.x - w / 2, static_cast<float>(entryY(i) - txU / 2), w, static_cast<float>(txU5)};
}

void choose(int i) {
    if (i == 0) {
        takeup();
    } else {
        keptconfirm = true;
        exitLR = false;  // a confirmation opens on "N"
    }
}

void askNewRun() {
    switch (askYesNo("new run", true, false)) {
        case Answer::Yes:
            removeKeptRun();
            keptscreenon = keptconfirm = false;
            break;
        case Answer::No: keptconfirm = false; break;
        case Answer::None: break;
    }
}

void moveHighlight() {
    const xinput& in = input;
    const bool up = in.upPressed || stickPushed(in.stickY, -1) || in.padUp;
    const bool down = in.downPressed || stickPushed(in.stickY, 1) || in.padDown;
    if (optionT != 0 || up == down) return;
    keptchoice = (keptchoice + 1) % keptEntryCount;
    optionT = menuNavDelay;
}

}  // namespace

void drawkeptscreen() {
    blackFill();
    if (keptconfirm) {
        askNewRun();
        return;
    }
    const int top = static_cast<int>(cnt.y) - txU8 * 2;
    drawTextCentred("a run is kept", top, txU5, WHITE);
    drawTextCentred(keptsummary.c_str(), top + txU6, txU3, LIGHTGRAY);
    moveHighlight();
    for (int i = 0; i < keptEntryCount; ++i) {
        const Rectangle box = entryBox(i);
        if (clicked(box)) keptchoice = i;
        if (i == keptchoice) DrawRectangleRec(box, Fade(GREEN, fadeblink2 + 0.2f));
        drawTextCentred(keptEntries[i], entryY(i), txU4, WHITE);
    }
    if (confirmPressed() || clicked(entryBox(keptchoice))) choose(keptchoice);
}

void drawkeepfailed() {
    drawTextCentred(keptfault.c_str(), static_cast<int>(cnt.y) - txU8 * 2, txtSize, RED);
    switch (askYesNo("quit without the run", true, false)) {
        case Answer::Yes:
            keepfailedon = false;
            exitgame();
            break;
        case Answer::No: keepfailedon = exiton = false; break;
        case Answer::None: break;
    }
}

}  // namespace mw
