// The options menu: nineteen entries for display, cheats, pad, music and volume, and the ways to
// restart, see the best times, read help and credits, reset the times, start a run on a chosen
// seed and quit.
#include <cmath>

#include "audio/audio.h"
#include "persist/persist.h"
#include "screens/screens.h"
#include "shell/input.h"

namespace mw {

namespace {

enum Entry {
    entryHpBars, entryScanLines, entryArtifacts, entryBloom, entryAtkRange, entryInvincible,
    entryController, entryMusic, entryTrack, entryVolume, entryRestart, entryTimes, entryHelp,
    entryCredits, entryResetTimes, entryHardcore, entryControls, entrySeeded, entryExit, entryCount
};

const char* const labels[entryCount] = {
    "hp bars",      "scan lines",        "pixel artifacts", "bloom 'fuzzy'", "player atk range", "invincible",
    "use controller", "music",           "music track",     "volume - 0 is off", "restart game", "best times",
    "help",         "credits",           "reset times",     "hardcore",      "controls",         "seeded run",
    "exit"};

constexpr int hintLineAfter = entryVolume;  // the hint takes the empty line after this entry

// The option an on/off entry shows, or none for the value and action entries.
bool* flagOf(int num) {
    switch (num) {
        case entryHpBars: return &hpBarsOn;
        case entryScanLines: return &scanlineson;
        case entryArtifacts: return &artifactson;
        case entryBloom: return &shaderon;
        case entryAtkRange: return &platkrecon;
        case entryInvincible: return &invincible;
        case entryController: return &useController;
        case entryMusic: return &musicon;
        case entryHardcore: return &hardcore;
        default: return nullptr;
    }
}

// Lines of the list are one and a half text heights apart.
int lineY(int top, int line) { return top + txU7 + line * txtSize * 3 / 2; }

// The line of entry `num`, the hint's line left empty.
int entryY(int top, int num) { return lineY(top, num > hintLineAfter ? num + 1 : num); }

void switchController() {
    const bool on = isController && !useController;
    useController = on;
    contolleron = on;
}

void switchMusic() {
    if (musicon) {
        musicon = false;
        StopMusicStream(music);  // a stream nobody feeds any more should not linger
    } else {
        startmusic();
        musicon = true;
    }
}

void switchHardcore() {
    hardcore = !hardcore;
    restartgame();
    closeOptionsMenu();
}

void navigate(const xinput& in) {
    const bool up = in.upPressed || stickPushed(in.stickY, -1) || in.padUp;
    const bool down = in.downPressed || stickPushed(in.stickY, 1) || in.padDown;
    if (optionT != 0 || up == down) return;
    optionnum = (optionnum + (up ? entryCount - 1 : 1)) % entryCount;
    optionT = menuNavDelay;
}

void adjust(const xinput& in) {
    if (optionnum != entryTrack && optionnum != entryVolume) return;
    const bool left = in.keyA || in.keyLeft || stickPushed(in.stickX, -1) || in.padLeft;
    const bool right = in.keyD || in.keyRight || stickPushed(in.stickX, 1) || in.padRight;
    if (optionT != 0 || left == right) return;
    adjustOption(optionnum, right ? 1 : -1);
}

// An entry's whole line, as the highlight covers it.
Rectangle entryBar(int top, int num) {
    return Rectangle{cnt.x - bsU7 - bsU / 2, static_cast<float>(entryY(top, num)) - bsU / 4, bsU * 17,
                     bsU2 - bsU / 4};
}

int boxX() { return static_cast<int>(cnt.x - bsU7) + static_cast<int>(levW / 3) - 2 * txtSize; }

// Where an on/off entry's box stands (onoff draws it and answers a click on it by itself).
Rectangle flagBox(int top, int num) {
    return Rectangle{static_cast<float>(boxX()), static_cast<float>(entryY(top, num)), static_cast<float>(txtSize * 2),
                     static_cast<float>(txtSize)};
}

// A click or tap on an entry's line chooses it and does what it does; on the music track and the
// volume the left half of the line turns down and the right half up.
void tapEntry(int top) {
    for (int num = 0; num < entryCount; ++num) {
        const Rectangle bar = entryBar(top, num);
        if (!clicked(bar)) continue;
        optionnum = num;
        if (num == entryTrack || num == entryVolume) adjustOption(num, clickAt().x < bar.x + bar.width / 2 ? -1 : 1);
        else if (flagOf(num) == nullptr || !clicked(flagBox(top, num))) activateOption(num);
        return;
    }
}

void drawHighlight(int top) { DrawRectangleRec(entryBar(top, optionnum), Fade(ranCol(), fadeblink2)); }

void drawHint(int top) {
    const char* hint = nullptr;
    if (optionnum == entryController && !isController) hint = "no controller detected";
    else if (optionnum == entryTrack || optionnum == entryVolume) hint = "use left / right to adjust";
    else if (optionnum == entryHardcore) hint = "more enemies > game will restart";
    else if (optionnum == entrySeeded) hint = "a new run on a seed you type";
    if (hint != nullptr) drawTextCentred(hint, lineY(top, hintLineAfter + 1), txtSize, ranCol());
}

// Labels and boxes. A click on an on/off box does what activating its entry does.
void drawEntries(int top) {
    const int labelX = static_cast<int>(cnt.x - bsU7);
    for (int num = 0; num < entryCount; ++num) {
        const int y = entryY(top, num);
        DrawText(labels[num], labelX, y, txtSize, WHITE);
        if (const bool* flag = flagOf(num)) {
            if (onoff(boxX(), y, *flag, txtSize) != *flag) activateOption(num);
        } else if (num == entryTrack) {
            updownswitch(boxX(), y, 2, txtSize, static_cast<float>(bgMusicNum));
        } else if (num == entryVolume) {
            updownswitch(boxX(), y, 1, txtSize, volume);
        }
        if (!optionson) return;  // hardcore restarted the run: the menu is gone
    }
}

// The sub-screen on top of the list, if one is open, checked in this order.
bool drawSubScreen() {
    if (creditson) drawCredits();
    else if (controlson) drawControls();
    else if (timeson) drawTimes();
    else if (helpon) drawHelp();
    else if (exiton) drawExit();
    else if (resettimes) drawresettimes();
    else if (restarton) drawrestartconfirm();
    else if (seedon) drawSeedEntry();
    else return false;
    return true;
}

}  // namespace

float stepVolume(float vol, int dir) {
    int tenths = static_cast<int>(std::lround(vol * volumeSteps)) + dir;
    if (tenths < 0) tenths = 0;
    if (tenths > volumeSteps) tenths = volumeSteps;
    return static_cast<float>(tenths) / volumeSteps;
}

void closeOptionsMenu() {
    if (optionsChange) savesettings();
    optionson = creditson = helpon = exiton = resettimes = restarton = false;
    controlson = resetkeyson = bindwaiting = false;
    seedon = seedconfirm = false;
}

void activateOption(int num) {
    optionsChange = true;
    if (bool* flag = flagOf(num); flag != nullptr && num != entryController && num != entryMusic &&
                                  num != entryHardcore) {
        *flag = !*flag;
        return;
    }
    switch (num) {
        case entryController: switchController(); break;
        case entryMusic: switchMusic(); break;
        // a confirmation always opens on "N", so one press can never restart, wipe or quit
        case entryRestart: restarton = true; exitLR = false; break;
        case entryTimes: timeson = true; break;
        case entryHelp: helpon = true; break;
        case entryCredits: creditson = true; break;
        case entryResetTimes: resettimes = true; exitLR = false; break;
        case entryHardcore: switchHardcore(); break;
        case entryControls: openControls(); break;
        case entrySeeded: openSeedEntry(); break;
        case entryExit: exiton = true; exitLR = false; break;
        default: break;  // the track and the volume change only with left and right
    }
}

void adjustOption(int num, int dir) {
    if (num == entryTrack) {
        bgMusicNum = (bgMusicNum + dir + musicTracks) % musicTracks;
        startmusic();
    } else if (num == entryVolume) {
        volume = stepVolume(volume, dir);
        upvolume();
    } else {
        return;
    }
    optionT = menuNavDelay;
    optionsChange = true;
}

void drawOptions() {
    blackFill();
    if (drawSubScreen()) return;
    const int top = static_cast<int>(levY + txU);
    drawTextCentred("options", top, txU5, WHITE);
    const xinput& in = input;
    navigate(in);
    // A screen this opens shows from the next frame on, so the same press cannot also answer it.
    if (confirmPressed()) activateOption(optionnum);
    else tapEntry(top);
    if (!optionson) return;  // hardcore restarted the run
    drawHighlight(top);
    drawEntries(top);
    if (!optionson) return;
    drawHint(top);
    drawSeedLine();
    adjust(in);
}

bool onoff(int32_t x, int32_t y, bool value, int32_t size) {
    const Rectangle box{static_cast<float>(x), static_cast<float>(y), static_cast<float>(size * 2),
                        static_cast<float>(size)};
    DrawRectangleRec(box, BLACK);
    if (value) DrawRectangleRec(Rectangle{box.x + size, box.y, static_cast<float>(size), box.height}, GREEN);
    else DrawRectangleRec(Rectangle{box.x, box.y, static_cast<float>(size), box.height}, RED);
    DrawRectangleLinesEx(box, 1, WHITE);
    return clicked(box) ? !value : value;
}

float updownswitch(int32_t x, int32_t y, int kind, int32_t size, float value) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fs = static_cast<float>(size);
    const Rectangle box{fx, fy, fs * 3, fs};
    DrawRectangleRec(box, BLACK);
    DrawRectangleRec(Rectangle{fx, fy, fs - 2, fs}, RED);
    DrawRectangleRec(Rectangle{fx + fs * 2 + 2, fy, fs - 2, fs}, GREEN);
    DrawRectangleLinesEx(box, 1, WHITE);
    const long shown = kind == 1 ? std::lround(value * volumeSteps) : std::lround(value);
    const std::string text = std::to_string(shown);
    DrawText(text.c_str(), x + (size * 3 - MeasureText(text.c_str(), txtSize)) / 2, y + 1, txtSize, WHITE);
    return value;
}

}  // namespace mw
