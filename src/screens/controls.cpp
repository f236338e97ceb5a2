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

constexpr int rowReset = actionCount;     // "reset to defaults"
constexpr int rowBack = actionCount + 1;  // "back"
constexpr int rowCount = actionCount + 2;
constexpr int colCount = keySlots + padSlots;
constexpr int32_t navDelay = fps / 5;
constexpr int padButtons = GAMEPAD_BUTTON_RIGHT_THUMB;  // raylib's buttons run from 1 to this

int titleY() { return static_cast<int>(levY + txU); }
int headY() { return titleY() + txU7; }
// Actions from the line under the column heads; the last two lines a little apart.
int rowY(int row) { return headY() + (row + 1) * txtSize * 3 / 2 + (row >= rowReset ? txtSize / 2 : 0); }
int labelX() { return static_cast<int>(cnt.x) - bsUi * 21; }

// The slots' boxes: two wide ones for key names, two narrow ones for pad buttons.
Rectangle cellRec(int row, int col) {
    static constexpr int lefts[colCount] = {-150, 0, 160, 250};
    const float w = col < keySlots ? 140.0f : 80.0f;
    return Rectangle{cnt.x + static_cast<float>(lefts[col]), static_cast<float>(rowY(row)) - 3, w,
                     static_cast<float>(txtSize) + 6};
}

Rectangle lineRec(int row) {
    return Rectangle{static_cast<float>(labelX()) - bsU / 2, static_cast<float>(rowY(row)) - 3, bsU * 14,
                     static_cast<float>(txtSize) + 6};
}

int& slotOf(int row, int col) {
    xbinding& b = bindings[static_cast<std::size_t>(row)];
    return col < keySlots ? b.keys[static_cast<std::size_t>(col)] : b.pads[static_cast<std::size_t>(col - keySlots)];
}

std::string slotName(int row, int col) {
    const int code = slotOf(row, col);
    return col < keySlots ? keyname(code) : padname(code);
}

void leave() {
    controlson = resetkeyson = bindwaiting = false;
    controlsNote.clear();
}

void chooseLine() {
    controlsUsedFrame = frames;  // the key that chose the slot is not the one it gets
    if (controlsRow == rowReset) {
        resetkeyson = true;
        exitLR = false;  // the question opens on "N"
    } else if (controlsRow == rowBack) {
        leave();
    } else {
        bindwaiting = true;
        controlsNote.clear();
    }
}

void bound(BindResult result, const std::string& name) {
    controlsUsedFrame = frames;
    if (result == BindResult::refused) {
        controlsNote = name + " cannot be bound";
        return;  // still waiting for another
    }
    bindwaiting = false;
    if (result == BindResult::lastOne) controlsNote = name + " is another action's only one";
    if (result == BindResult::done) savebindings();
}

// The key or button pressed while waiting, from the devices themselves: the record holds actions.
void catchKey() {
    if (controlsUsedFrame == frames) return;
    if (controlsCol < keySlots) {
        for (int key = GetKeyPressed(); key != 0 && bindwaiting; key = GetKeyPressed()) controlsKey(key);
        return;
    }
    if (!IsGamepadAvailable(0)) return;
    for (int button = 1; button <= padButtons; ++button) {
        if (!IsGamepadButtonPressed(0, button)) continue;
        controlsButton(button);
        return;
    }
}

void navigate(const xinput& in) {
    const bool up = in.upPressed || stickPushed(in.stickY, -1) || in.padUp;
    const bool down = in.downPressed || stickPushed(in.stickY, 1) || in.padDown;
    const bool left = in.keyA || in.keyLeft || stickPushed(in.stickX, -1) || in.padLeft;
    const bool right = in.keyD || in.keyRight || stickPushed(in.stickX, 1) || in.padRight;
    if (optionT != 0) return;
    if (up != down) controlsRow = (controlsRow + (up ? rowCount - 1 : 1)) % rowCount;
    else if (left != right) controlsCol = (controlsCol + (left ? colCount - 1 : 1)) % colCount;
    else return;
    optionT = navDelay;
    controlsNote.clear();
}

// A click on a slot chooses it and waits for its key; on the last two lines, does what they say.
void readClicks() {
    for (int row = 0; row < rowCount; ++row) {
        if (row >= rowReset) {
            if (!clickedIn(lineRec(row))) continue;
            controlsRow = row;
            chooseLine();
            return;
        }
        for (int col = 0; col < colCount; ++col) {
            if (!clickedIn(cellRec(row, col))) continue;
            controlsRow = row;
            controlsCol = col;
            chooseLine();
            return;
        }
    }
}

// A pad button as its glyph from the atlas, two room units to its pixel, at the left of `box`, and
// its short name beside it: the glyph says where it sits, the name which one it is.
bool drawGlyph(int button, Rectangle box) {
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

void drawCell(int row, int col) {
    const Rectangle box = cellRec(row, col);
    const bool chosen = row == controlsRow && col == controlsCol;
    if (chosen) DrawRectangleRec(box, Fade(bindwaiting ? RED : ranCol(), bindwaiting ? 0.6f : fadeblink2));
    DrawRectangleLinesEx(box, chosen ? 2 : 1, Fade(WHITE, chosen ? 1.0f : 0.5f));
    if (col >= keySlots && !(chosen && bindwaiting) && drawGlyph(slotOf(row, col), box)) return;
    const std::string name = chosen && bindwaiting ? "?" : slotName(row, col);
    const int size = MeasureText(name.c_str(), txtSize) > box.width - 6 ? txtSize * 3 / 4 : txtSize;
    const int x = static_cast<int>(box.x + (box.width - static_cast<float>(MeasureText(name.c_str(), size))) / 2);
    DrawText(name.c_str(), x, static_cast<int>(box.y) + 3 + (txtSize - size) / 2, size, WHITE);
}

void drawTable() {
    drawTextCentred("controls", titleY(), txU5, WHITE);
    DrawText("keys", static_cast<int>(cellRec(0, 0).x), headY(), txtSize, GRAY);
    DrawText("pad", static_cast<int>(cellRec(0, keySlots).x), headY(), txtSize, GRAY);
    for (int row = 0; row < actionCount; ++row) {
        DrawText(actionLabel(row), labelX(), rowY(row), txtSize, WHITE);
        for (int col = 0; col < colCount; ++col) drawCell(row, col);
    }
    for (int row : {rowReset, rowBack}) {
        if (row == controlsRow) DrawRectangleRec(lineRec(row), Fade(ranCol(), fadeblink2));
        DrawText(row == rowReset ? "reset to defaults" : "back", labelX(), rowY(row), txtSize, WHITE);
    }
}

void drawPrompt() {
    std::string line = controlsNote;
    if (bindwaiting) {
        const bool key = controlsCol < keySlots;
        line = std::string(key ? "press a key for " : "press a button for ") + actionLabel(controlsRow) +
               (key ? " - esc cancels" : " - b cancels");
    }
    if (!line.empty()) drawTextCentred(line.c_str(), rowY(rowBack) + txU5, txtSize, ranCol());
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
    bound(bindkey(bindings, controlsRow, controlsCol, key), keyname(key));
}

void controlsButton(int button) {
    if (!bindwaiting || controlsCol < keySlots) return;
    if (button == GAMEPAD_BUTTON_RIGHT_FACE_RIGHT) {  // the pad's B cancels, like Escape
        bindwaiting = false;
        controlsUsedFrame = frames;
        return;
    }
    bound(bindpad(bindings, controlsRow, controlsCol - keySlots, button), padname(button));
}

void controlsBack() {
    if (bindwaiting) bindwaiting = false;
    else if (resetkeyson) resetkeyson = false;
    else leave();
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
    drawTable();
    if (bindwaiting) {
        catchKey();
        if (bindwaiting) readClicks();  // a click on another slot waits there instead
    } else {
        navigate(input);
        if (controlsRow < actionCount || controlsRow >= rowReset) {
            if (confirmPressed()) chooseLine();
            else readClicks();
        }
    }
    drawPrompt();
}

}  // namespace mw
