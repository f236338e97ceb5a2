// Keyboard and pad: the screens the global keys open and close, the sword and the knight's steps.
#include "shell/input.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "items/items.h"
#include "persist/persist.h"
#include "player/player.h"
#include "screens/screens.h"
#include "shell/bindings.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace mw {

namespace {
constexpr int pad = 0;

void saveIfChanged() {
    if (optionsChange) savesettings();
}

void closeOptions() {
    closeOptionsMenu();
    pause = false;
}

// The controls screen used this frame's key itself (it was waiting for it): nothing else acts on it.
bool controlsTookKey() { return controlsUsedFrame == frames; }

void openOptions() {
    pause = true;
    creditson = helpon = exiton = resettimes = restarton = seedon = seedconfirm = false;
    controlson = resetkeyson = bindwaiting = false;
    optionson = true;
    optionsChange = false;
    optionnum = 0;
}

// A screen that ends a run stands alone: the best-times list after a death and the end screen.
// Play keys must not open a menu over them, whose closing would let the world run behind them.
bool runEndScreen() { return endgame || (timeson && !optionson); }

void onEscape() {
    if (optionson && controlson) {
        if (!controlsTookKey()) controlsBack();
        return;
    }
    const bool over = shopon || levMapOn || invenon || creditson || helpon || timeson;
    if (optionson && !exiton && !over) {
        closeOptions();
    } else if (optionson && exiton) {
        exiton = false;
    } else if (!optionson && !over) {
        if (!endgame) openOptions();
    } else if (shopon) {
        leaveShop(false);
    } else if (levMapOn) {
        levMapOn = false;
        pause = false;
    } else if (invenon) {
        invenon = false;
        pause = false;
    } else if (creditson) {
        creditson = false;
        optionson = true;
    } else if (helpon) {
        helpon = false;
    } else if (timeson) {
        timeson = false;
        if (!optionson) restartgame();
    }
}

// During the intro the options menu toggles over the cards; the intro keeps the game paused.
void onIntroKeys(const xinput& in) {
    if (optionson && controlson) {
        if ((in.escape || (padHeard(in) && in.padB)) && !controlsTookKey()) controlsBack();
        return;
    }
    if (in.escape || (padHeard(in) && in.padMenu)) {
        if (optionson) {
            saveIfChanged();
            optionson = false;
        } else {
            optionsChange = false;
            optionnum = 0;
            optionson = true;
        }
    }
    if (optionson && padHeard(in) && in.padB) {
        saveIfChanged();
        optionson = false;
    }
}

void onPadMenu() {
    if (controlsTookKey()) return;
    if (optionson) {
        closeOptions();
        timeson = false;  // the whole menu closes, a best-times list shown over it included
    } else {
        creditson = helpon = exiton = resettimes = restarton = seedon = seedconfirm = false;
        controlson = resetkeyson = bindwaiting = false;
        optionsChange = false;
        optionson = true;
        optionnum = 0;
        pause = true;
    }
}

void onPadB() {
    if (optionson && controlson) {
        if (!controlsTookKey()) controlsBack();
        return;
    }
    const bool over = shopon || timeson || nextlevelscreen || helpon || creditson;
    if (!optionson && !invenon && !over) {
        if (!runEndScreen()) {
            levMapOn = !levMapOn;
            pause = levMapOn;
        }
    } else if (optionson && !over) {
        closeOptions();
    } else if (invenon && !over) {
        invenon = false;
        pause = false;
    } else if (optionson && timeson) {
        timeson = false;
    } else if (optionson && helpon) {
        helpon = false;
    } else if (optionson && creditson) {
        creditson = false;
    }
}

void attack() {
    if (pl.atkTimer == 0) {
        playsfx(sfxSwing);
        chainLightingSwingOnOff = false;
        pl.atk = true;
        pl.atkTimer = fps / 3;
        pl.img.x = pl.imgAtkX;  // the first attack frame shows at once
        if (mods.fireball) makeProjectile("fireball");
    }
    keypressT = fps / 2;
}

// One step of the knight. It turns to face the key even against a wall, and its legs move.
void step(int direc) {
    if (checkplayermove(direc)) {
        switch (direc) {
            case 1: pl.cnt.y -= pl.vel; break;
            case 2: pl.cnt.x += pl.vel; break;
            case 3: pl.cnt.y += pl.vel; break;
            case 4: pl.cnt.x -= pl.vel; break;
            default: break;
        }
        // Re-centred at once, so a second key in the same frame tests from where the knight
        // now stands and a diagonal step can never cut into the corner of a block.
        upPlayerRec();
    }
    pl.direc = direc;
    if (pl.atkTimer == 0) pl.move = true;
}

void walk(bool up, bool down, bool left, bool right) {
    if (up) step(1);
    if (down) step(3);
    if (left) step(4);
    if (right) step(2);
}
}  // namespace

namespace {
bool keyDown(int key) { return IsKeyDown(key); }
bool keyPressed(int key) { return IsKeyPressed(key); }
bool padDown(int button) { return IsGamepadButtonDown(pad, button); }
bool padPressed(int button) { return IsGamepadButtonPressed(pad, button); }
}  // namespace

// A new field is read here and named in `inputFields` (inputtext.cpp), which demos go through.
// The keys and buttons go through the player's bindings, so the record holds actions, not keys.
xinput readinput() {
    xinput in;
    keysPressed.clear();
    for (int key = GetKeyPressed(); key != 0; key = GetKeyPressed()) keysPressed.push_back(key);
    const Vector2 mouse = GetMousePosition();
    in.mouseX = mouse.x;
    in.mouseY = mouse.y;
    in.mouseClick = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    const xdevices devices{keyDown, keyPressed, padDown, padPressed, IsGamepadAvailable(pad)};
    bindinput(in, bindings, devices, optionson && controlson, optionson && seedon && !seedconfirm);
    if (in.padAvailable) {
        in.stickX = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X);
        in.stickY = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_Y);
    }
    readtouch(in);
    return in;
}

void checkcontroller() { checkcontrollerWith(input.padAvailable); }

void checkcontrollerWith(bool padAvailable) {
    // Only a pad that has just been plugged in switches pad input back on; a pad that stays
    // connected leaves the player's choice from the options menu alone.
    const bool newlyConnected = padAvailable && !isController;
    isController = padAvailable;
    if (newlyConnected) contolleron = true;
    if (padAvailable && contolleron) useController = true;
    if (!padAvailable) {
        useController = false;
        controllerDisconnect = true;
    }
    if (padAvailable) {
        controllerDisconnect = false;
        controllerWasOn = true;
    }
    // A pad pulled out in play opens the options menu once; a pad the player had switched
    // off was not in use, so pulling it interrupts nothing.
    if (controllerDisconnect && controllerWasOn && !pause) {
        controllerWasOn = false;
        if (contolleron) {
            contolleron = false;
            optionson = true;
            optionnum = 0;
            pause = true;
        }
    }
}

bool padHeard(const xinput& in) { return useController || in.touch; }

void inp() { inpFrom(input); }

void inpFrom(const xinput& in) {
    if (in.escape && !intro && !marioon && !died && !nextlevelscreen) {
        onEscape();
    } else if (intro) {
        onIntroKeys(in);
    }
    if (padHeard(in) && in.padMenu && !invenon && !shopon && !levMapOn && !intro && !marioon && !died &&
        !nextlevelscreen && !runEndScreen())
        onPadMenu();
    if (intro || marioon || died) return;

    if (in.tab && !optionson && !levMapOn && !shopon && !nextlevelscreen && !runEndScreen()) {
        invenon = !invenon;
        pause = invenon;
    }
    if (in.rightCtrl && !optionson && !invenon && !shopon && !nextlevelscreen && !runEndScreen()) {
        levMapOn = !levMapOn;
        pause = levMapOn;
    }
    if (padHeard(in)) {
        if (in.padB) onPadB();
        if (in.padY && !optionson && !levMapOn && !shopon && !timeson && !nextlevelscreen && !helpon &&
            !creditson && !endgame) {
            invenon = !invenon;
            pause = invenon;
        }
    }
    if (pause || pl.escape) return;

    if (in.space) attack();
    pl.move = false;
    if (!pl.slide) walk(in.up, in.down, in.left, in.right);
    if (padHeard(in)) {
        if (in.padA || in.padTrigger) attack();
        if (!pl.slide)
            walk(in.stickY < 0 || in.padUp, in.stickY > 0 || in.padDown, in.stickX < 0 || in.padLeft,
                 in.stickX > 0 || in.padRight);
    }
    upPlayerRec();
}

}  // namespace mw
