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
#include "shell/shell.h"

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

void openOptions() {
    pause = true;
    creditson = helpon = exiton = resettimes = restarton = false;
    optionson = true;
    optionsChange = false;
    optionnum = 0;
}

// A screen that ends a run stands alone: the best-times list after a death and the end screen.
// Play keys must not open a menu over them, whose closing would let the world run behind them.
bool runEndScreen() { return endgame || (timeson && !optionson); }

void onEscape() {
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
    if (in.escape || (useController && in.padMenu)) {
        if (optionson) {
            saveIfChanged();
            optionson = false;
        } else {
            optionsChange = false;
            optionnum = 0;
            optionson = true;
        }
    }
    if (optionson && useController && in.padB) {
        saveIfChanged();
        optionson = false;
    }
}

void onPadMenu() {
    if (optionson) {
        closeOptions();
        timeson = false;  // the whole menu closes, a best-times list shown over it included
    } else {
        creditson = helpon = exiton = resettimes = restarton = false;
        optionsChange = false;
        optionson = true;
        optionnum = 0;
        pause = true;
    }
}

void onPadB() {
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
        playsfx(0);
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
// Every field of the record by its name in a demo file: the one list the demo format is read and
// written through. Names are never reused for another meaning; a field that changes meaning
// gets a new name, so old demos fail loudly instead of replaying something else.
struct xinputfield {
    const char* name;
    bool xinput::*flag;   // a key or button, or
    float xinput::*axis;  // a value such as a stick or the mouse
};
constexpr xinputfield inputFields[] = {
    {"escape", &xinput::escape, nullptr},
    {"tab", &xinput::tab, nullptr},
    {"rightCtrl", &xinput::rightCtrl, nullptr},
    {"space", &xinput::space, nullptr},
    {"up", &xinput::up, nullptr},
    {"down", &xinput::down, nullptr},
    {"left", &xinput::left, nullptr},
    {"right", &xinput::right, nullptr},
    {"padAvailable", &xinput::padAvailable, nullptr},
    {"padMenu", &xinput::padMenu, nullptr},
    {"padB", &xinput::padB, nullptr},
    {"padY", &xinput::padY, nullptr},
    {"padA", &xinput::padA, nullptr},
    {"padTrigger", &xinput::padTrigger, nullptr},
    {"padUp", &xinput::padUp, nullptr},
    {"padDown", &xinput::padDown, nullptr},
    {"padLeft", &xinput::padLeft, nullptr},
    {"padRight", &xinput::padRight, nullptr},
    {"stickX", nullptr, &xinput::stickX},
    {"stickY", nullptr, &xinput::stickY},
    {"mouseX", nullptr, &xinput::mouseX},
    {"mouseY", nullptr, &xinput::mouseY},
    {"mouseClick", &xinput::mouseClick, nullptr},
    {"upPressed", &xinput::upPressed, nullptr},
    {"downPressed", &xinput::downPressed, nullptr},
    {"keyA", &xinput::keyA, nullptr},
    {"keyD", &xinput::keyD, nullptr},
    {"keyLeft", &xinput::keyLeft, nullptr},
    {"keyRight", &xinput::keyRight, nullptr},
    {"keyY", &xinput::keyY, nullptr},
    {"keyN", &xinput::keyN, nullptr},
    {"keyW", &xinput::keyW, nullptr},
    {"keyS", &xinput::keyS, nullptr},
};

// A field added to xinput but not named above would be left out of every demo. This trips when
// the record changes size, as a reminder to name the new field there (then update both numbers).
static_assert(sizeof(xinput) == 48 && std::size(inputFields) == 33,
              "name every field of xinput in inputFields");

const xinputfield* findField(const std::string& name) {
    for (const xinputfield& f : inputFields) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// A float written with enough digits to come back bit for bit.
std::string floatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

bool parseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && p == end && std::isfinite(out);
}
}  // namespace

std::vector<std::string> inputFieldNames() {
    std::vector<std::string> names;
    for (const xinputfield& f : inputFields) names.push_back(f.name + std::string(f.axis != nullptr ? "=" : ""));
    return names;
}

std::string inputText(const xinput& in) {
    std::string text;
    for (const xinputfield& f : inputFields) {
        std::string word;
        if (f.flag != nullptr && in.*(f.flag)) word = f.name;
        if (f.axis != nullptr && in.*(f.axis) != 0) word = std::string(f.name) + "=" + floatText(in.*(f.axis));
        if (word.empty()) continue;
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

bool inputFromText(const std::string& text, xinput& out, std::string& error) {
    out = xinput{};
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const std::size_t eq = word.find('=');
        const std::string name = word.substr(0, eq);
        const xinputfield* f = findField(name);
        if (f == nullptr) {
            error = "unknown input '" + name + "'";
            return false;
        }
        if (f->flag != nullptr) {
            if (eq != std::string::npos) {
                error = "input '" + name + "' takes no value";
                return false;
            }
            out.*(f->flag) = true;
        } else if (eq == std::string::npos || !parseFloat(word.substr(eq + 1), out.*(f->axis))) {
            error = "input '" + name + "' needs a number, as in " + name + "=0.5";
            return false;
        }
    }
    return true;
}

xinput readinput() {
    xinput in;
    in.escape = IsKeyPressed(KEY_ESCAPE);
    in.tab = IsKeyPressed(KEY_TAB);
    in.rightCtrl = IsKeyPressed(KEY_RIGHT_CONTROL);
    in.space = IsKeyPressed(KEY_SPACE);
    in.up = IsKeyDown(KEY_W) || IsKeyDown(KEY_UP);
    in.down = IsKeyDown(KEY_S) || IsKeyDown(KEY_DOWN);
    in.left = IsKeyDown(KEY_A) || IsKeyDown(KEY_LEFT);
    in.right = IsKeyDown(KEY_D) || IsKeyDown(KEY_RIGHT);
    const Vector2 mouse = GetMousePosition();
    in.mouseX = mouse.x;
    in.mouseY = mouse.y;
    in.mouseClick = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    in.upPressed = IsKeyPressed(KEY_W) || IsKeyPressed(KEY_UP);
    in.downPressed = IsKeyPressed(KEY_S) || IsKeyPressed(KEY_DOWN);
    in.keyA = IsKeyPressed(KEY_A);
    in.keyD = IsKeyPressed(KEY_D);
    in.keyLeft = IsKeyPressed(KEY_LEFT);
    in.keyRight = IsKeyPressed(KEY_RIGHT);
    in.keyY = IsKeyPressed(KEY_Y);
    in.keyN = IsKeyPressed(KEY_N);
    in.keyW = IsKeyPressed(KEY_W);
    in.keyS = IsKeyPressed(KEY_S);
    in.padAvailable = IsGamepadAvailable(pad);
    if (in.padAvailable) {
        in.padMenu = IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_MIDDLE_RIGHT);
        in.padB = IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
        in.padY = IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_UP);
        in.padA = IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
        in.padTrigger = IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_TRIGGER_2);
        in.padUp = IsGamepadButtonDown(pad, GAMEPAD_BUTTON_LEFT_FACE_UP);
        in.padDown = IsGamepadButtonDown(pad, GAMEPAD_BUTTON_LEFT_FACE_DOWN);
        in.padLeft = IsGamepadButtonDown(pad, GAMEPAD_BUTTON_LEFT_FACE_LEFT);
        in.padRight = IsGamepadButtonDown(pad, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
        in.stickX = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X);
        in.stickY = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_Y);
    }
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

void inp() { inpFrom(input); }

void inpFrom(const xinput& in) {
    if (in.escape && !intro && !marioon && !died && !nextlevelscreen) {
        onEscape();
    } else if (intro) {
        onIntroKeys(in);
    }
    if (useController && in.padMenu && !invenon && !shopon && !levMapOn && !intro && !marioon && !died &&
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
    if (useController) {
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
    if (useController) {
        if (in.padA || in.padTrigger) attack();
        if (!pl.slide)
            walk(in.stickY < 0 || in.padUp, in.stickY > 0 || in.padDown, in.stickX < 0 || in.padLeft,
                 in.stickX > 0 || in.padRight);
    }
    upPlayerRec();
}

}  // namespace mw
