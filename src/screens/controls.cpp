// The controls screen, over the options menu: every action with its two keys and two pad
// buttons. Choose a slot, press the new key or button; Escape (or the pad's B) takes it back.
#include <string>

#include "atlas/atlas.h"
#include "persist/bindings.h"
#include "screens/screens.h"
#include "shell/bindings.h"
#include "shell/input.h"

namespace mw {

namespace {

constexpr int controlsRowReset = actionCount;     // "reset to defaults"
constexpr int controlsRowBack = actionCount + 1;  // "back"
constexpr int controlsRows = actionCount + 2;
constexpr int controlsCols = keySlots + padSlots;
constexpr int32_t controlsNavDelay = fps / 5;
constexpr int padButtonCount = GAMEPAD_BUTTON_RIGHT_THUMB;  // raylib's buttons run from 1 to this

int controlsTitleY() { return static_cast<int>(levY + txU); }
int controlsHeadY() { return controlsTitleY() + txU7; }
// Actions from the line under the column heads; the last two lines a little apart.
int controlsRowY(int row) { return controlsHeadY() + (row + 1) * txtSize * 3 / 2 + (row >= controlsRowReset ? txtSize / 2 : 0); }
int controlsLabelX() { return static_cast<int>(cnt.x) - bsUi * 21; }

// The slots' boxes: two wide ones for key names, two narrow ones for pad buttons.
Rectangle controlsCellRec(int row, int col) {
    static constexpr int lefts[controlsCols] = {-150, 0, 160, 250};
    const float w = col < keySlots ? 140.0f : 80.0f;
    return Rectangle{cnt.x + static_cast<float>(lefts[col]), static_cast<float>(controlsRowY(row)) - 3, w,
                     static_cast<float>(txtSize) + 6};
}

Rectangle controlsLineRec(int row) {
    return Rectangle{static_cast<float>(controlsLabelX()) - bsU / 2, static_cast<float>(controlsRowY(row)) - 3, bsU * 14,
                     static_cast<float>(txtSize) + 6};
}

int& controlsSlot(int row, int col) {
    xbinding& b = bindings[static_cast<std::size_t>(row)];
    return col < keySlots ? b.keys[static_cast<std::size_t>(col)] : b.pads[static_cast<std::size_t>(col - keySlots)];
}

std::string controlsSlotName(int row, int col) {
    const int code = controlsSlot(row, col);
    return col < keySlots ? keyname(code) : padname(code);
}

void leaveControls() {
    controlson = resetkeyson = bindwaiting = false;
    controlsNote.clear();
}

void chooseControlsLine() {
    controlsUsedFrame = frames;  // the key that chose the slot is not the one it gets
    if (controlsRow == controlsRowReset) {
        resetkeyson = true;
        exitLR = false;  // the question opens on "N"
    } else if (controlsRow == controlsRowBack) {
        leaveControls();
    } else {
        bindwaiting = true;
        controlsNote.clear();
    }
}

void afterBinding(BindResult result, const std::string& name) {
    controlsUsedFrame = frames;
    if (result == BindResult::refused) {
        controlsNote = name + " cannot be afterBinding";
        return;  // still waiting for another
    }
    bindwaiting = false;
    if (result == BindResult::lastOne) controlsNote = name + " is another action's only one";
    if (result == BindResult::done) savebindings();
}

// The key or button pressed while waiting, from the devices themselves: the record holds actions.
void catchControlsKey() {
    if (controlsUsedFrame == frames) return;
    if (controlsCol < keySlots) {
        for (const int key : keysPressed) {
            if (!bindwaiting) break;
            controlsKey(key);
        }
        return;
    }
    if (!IsGamepadAvailable(0)) return;
    for (int button = 1; button <= padButtonCount; ++button) {
        if (!IsGamepadButtonPressed(0, button)) continue;
        controlsButton(button);
        return;
    }
}

void navigateControls(const xinput& in) {
    const bool up = in.upPressed || stickPushed(in.stickY, -1) || in.padUp;
    const bool down = in.downPressed || stickPushed(in.stickY, 1) || in.padDown;
    const bool left = in.keyA || in.keyLeft || stickPushed(in.stickX, -1) || in.padLeft;
    const bool right = in.keyD || in.keyRight || stickPushed(in.stickX, 1) || in.padRight;
    if (optionT != 0) return;
    if (up != down) controlsRow = (controlsRow + (up ? controlsRows - 1 : 1)) % controlsRows;
    else if (left != right) controlsCol = (controlsCol + (left ? controlsCols - 1 : 1)) % controlsCols;
    else return;
    optionT = controlsNavDelay;
    controlsNote.clear();
}

// A click on a slot chooses it and waits for its key; on the last two lines, does what they say.
void readControlsClicks() {
    for (int row = 0; row < controlsRows; ++row) {
        if (row >= controlsRowReset) {
            if (!clicked(controlsLineRec(row))) continue;
            controlsRow = row;
            chooseControlsLine();
            return;
        }
        for (int col = 0; col < controlsCols; ++col) {
            if (!clicked(controlsCellRec(row, col))) continue;
            controlsRow = row;
            controlsCol = col;
            chooseControlsLine();
            return;
        }
    }
}

// A pad button as its glyph from the atlas, two room units to its pixel, at the left of `box`, and
// its short name beside it: the glyph says where it sits, the name which one it is.
bool drawPadGlyph(int button, Rectangle box) {
    if (button < 1 || button > static_cast<int>(padglyphs.size())) return false;
    const Rectangle glyph = padglyphs[static_cast<std::size_t>(button - 1)];
    const float side = glyph.width * 2;
    const Rectangle at{box.x + 4, box.y + (box.height - side) / 2, side, side};
    DrawTexturePro(imgs, glyph, at, Vector2{}, 0, WHITE);
    const int size = txtSize * 3 / 4;
    DrawText(padname(button), static_cast<int>(at.x + side) + 4, static_cast<int>(box.y + (box.height - size) / 2),
             size, WHITE);
    return true;
}

void drawControlsCell(int row, int col) {
    const Rectangle box = controlsCellRec(row, col);
    const bool chosen = row == controlsRow && col == controlsCol;
    if (chosen) DrawRectangleRec(box, Fade(bindwaiting ? RED : ranCol(), bindwaiting ? 0.6f : fadeblink2));
    DrawRectangleLinesEx(box, chosen ? 2 : 1, Fade(WHITE, chosen ? 1.0f : 0.5f));
    if (col >= keySlots && !(chosen && bindwaiting) && drawPadGlyph(controlsSlot(row, col), box)) return;
    const std::string name = chosen && bindwaiting ? "?" : controlsSlotName(row, col);
    const int size = MeasureText(name.c_str(), txtSize) > box.width - 6 ? txtSize * 3 / 4 : txtSize;
    const int x = static_cast<int>(box.x + (box.width - static_cast<float>(MeasureText(name.c_str(), size))) / 2);
    DrawText(name.c_str(), x, static_cast<int>(box.y) + 3 + (txtSize - size) / 2, size, WHITE);
}

void drawControlsTable() {
    drawTextCentred("controls", controlsTitleY(), txU5, WHITE);
    DrawText("keys", static_cast<int>(controlsCellRec(0, 0).x), controlsHeadY(), txtSize, GRAY);
    DrawText("pad", static_cast<int>(controlsCellRec(0, keySlots).x), controlsHeadY(), txtSize, GRAY);
    for (int row = 0; row < actionCount; ++row) {
        DrawText(actionLabel(row), controlsLabelX(), controlsRowY(row), txtSize, WHITE);
        for (int col = 0; col < controlsCols; ++col) drawControlsCell(row, col);
    }
    for (int row : {controlsRowReset, controlsRowBack}) {
        if (row == controlsRow) DrawRectangleRec(controlsLineRec(row), Fade(ranCol(), fadeblink2));
        DrawText(row == controlsRowReset ? "reset to defaults" : "back", controlsLabelX(), controlsRowY(row), txtSize, WHITE);
    }
}

void drawControlsPrompt() {
    std::string line = controlsNote;
    if (bindwaiting) {
        const bool key = controlsCol < keySlots;
        line = std::string(key ? "press a key for " : "press a button for ") + actionLabel(controlsRow) +
               (key ? " - esc cancels" : " - esc or b cancels");
    }
    if (!line.empty()) drawTextCentred(line.c_str(), controlsRowY(controlsRowBack) + txU5, txtSize, ranCol());
}

}  // namespace

void openControls() {
    controlson = true;
    resetkeyson = bindwaiting = false;
    controlsRow = controlsCol = 0;
    controlsNote.clear();
}

void controlsKey(int key) {
    // Escape and End are the screen's and the game's own.
    if (!bindwaiting || controlsCol >= keySlots || key == KEY_ESCAPE || key == KEY_END) return;
    afterBinding(bindkey(bindings, controlsRow, controlsCol, key), keyname(key));
}

void controlsButton(int button) {
    if (!bindwaiting || controlsCol < keySlots) return;
    if (button == GAMEPAD_BUTTON_RIGHT_FACE_RIGHT) {  // the pad's B cancels, like Escape
        bindwaiting = false;
        controlsUsedFrame = frames;
        return;
    }
    afterBinding(bindpad(bindings, controlsRow, controlsCol - keySlots, button), padname(button));
}

void controlsBack() {
    if (bindwaiting) bindwaiting = false;
    else if (resetkeyson) resetkeyson = false;
    else leaveControls();
}

void drawControls() {
    if (resetkeyson) {
        switch (askYesNo("reset to defaults", true, false)) {
            case Answer::Yes:
                bindings = defaultbindings();
                savebindings();
                resetkeyson = false;
                break;
            case Answer::No: resetkeyson = false; break;
            case Answer::None: break;
        }
        return;
    }
    drawControlsTable();
    if (bindwaiting) {
        catchControlsKey();
        if (bindwaiting) readControlsClicks();  // a click on another slot waits there instead
    } else {
        navigateControls(input);
        if (controlsRow < actionCount || controlsRow >= controlsRowReset) {
            if (confirmPressed()) chooseControlsLine();
            else readControlsClicks();
        }
    }
    drawControlsPrompt();
}

}  // namespace mw
