// The options menu's seeded run: the player types a seed (digits on the keyboard, or on the pad
// up and down turn the digit under the cursor and left and right move it), confirms, answers "Y",
// and a new run starts on that seed, the run a shared seed promises.
#include <cstdint>
#include <limits>

#include "screens/screens.h"
#include "shell/demo.h"
#include "shell/input.h"
#include "shell/readnumber.h"

namespace mw {

namespace {

constexpr std::size_t seedDigitsMost = 20;  // the longest seed there is: 18446744073709551615

// The typed digits as a seed, when they make one.
bool seedValue(const std::string& text, uint64_t& out) {
    return readNumber<uint64_t>(text, 0, std::numeric_limits<uint64_t>::max(), out);
}

// Keeps a change only when the digits still make a seed.
bool tryText(const std::string& text) {
    uint64_t v = 0;
    if (text.size() > seedDigitsMost || !seedValue(text, v)) return false;
    seedText = text;
    return true;
}

int slots() { return static_cast<int>(seedText.size()) + (seedText.size() < seedDigitsMost ? 1 : 0); }

int digitsY() { return static_cast<int>(cnt.y) - txU6; }
float slotW() { return static_cast<float>(txU4); }

// Digit `i`'s box, the row centred under the title.
Rectangle slotBox(int i) {
    const float left = cnt.x - slotW() * static_cast<float>(slots()) / 2;
    return Rectangle{left + slotW() * static_cast<float>(i), static_cast<float>(digitsY()), slotW() - 2,
                     static_cast<float>(txU5)};
}

Rectangle startBox() {
    const float w = static_cast<float>(MeasureText("start", txU4) + txU4);
    return Rectangle{cnt.x - w / 2, static_cast<float>(digitsY() + txU8), w, static_cast<float>(txU5)};
}

void askToStart() {
    uint64_t v = 0;
    if (!seedValue(seedText, v)) return;  // nothing typed yet
    seedconfirm = true;
    exitLR = false;  // a confirmation opens on "N"
}

void readKeys(const xinput& in) {
    for (int d = 0; d < 10; ++d)
        if (in.*digitKeys[d]) typeSeedDigit(d);
    if (in.keyBackspace) eraseSeedDigit();
    const bool up = in.upPressed || stickPushed(in.stickY, -1) || in.padUp;
    const bool down = in.downPressed || stickPushed(in.stickY, 1) || in.padDown;
    const bool left = in.keyA || in.keyLeft || stickPushed(in.stickX, -1) || in.padLeft;
    const bool right = in.keyD || in.keyRight || stickPushed(in.stickX, 1) || in.padRight;
    if (optionT != 0) return;
    if (up != down) turnSeedDigit(up ? 1 : -1);
    else if (left != right) moveSeedCursor(right ? 1 : -1);
    else return;
    optionT = menuNavDelay;
}

// A click on a digit puts the cursor there and turns it, up on its upper half, down on its lower.
void readClicks() {
    for (int i = 0; i < slots(); ++i) {
        const Rectangle box = slotBox(i);
        if (!clicked(box)) continue;
        seedCursor = i;
        turnSeedDigit(clickAt().y < box.y + box.height / 2 ? 1 : -1);
        return;
    }
    if (clicked(startBox())) askToStart();
}

void drawDigits() {
    for (int i = 0; i < slots(); ++i) {
        const Rectangle box = slotBox(i);
        if (i == seedCursor) DrawRectangleRec(box, Fade(GREEN, fadeblink2 + 0.2f));
        DrawRectangleLinesEx(box, 1, WHITE);
        const char digit[2] = {i < static_cast<int>(seedText.size()) ? seedText[static_cast<std::size_t>(i)] : ' ', '\0'};
        const int x = static_cast<int>(box.x) + (static_cast<int>(box.width) - MeasureText(digit, txU4)) / 2;
        DrawText(digit, x, static_cast<int>(box.y) + txU / 2, txU4, WHITE);
    }
}

void answer() {
    const std::string shown = "seed " + seedText;
    drawTextCentred(shown.c_str(), static_cast<int>(cnt.y) - txU8 - txU5, txU3, LIGHTGRAY);
    switch (askYesNo("seeded run", true, false)) {
        case Answer::Yes: {
            uint64_t v = 0;
            if (seedValue(seedText, v)) seededrun(v);
            closeOptionsMenu();
            break;
        }
        case Answer::No: seedconfirm = false; break;
        case Answer::None: break;
    }
}

}  // namespace

bool typeSeedDigit(int digit) {
    if (digit < 0 || digit > 9) return false;
    std::string text = seedText;
    text.insert(static_cast<std::size_t>(seedCursor), 1, static_cast<char>('0' + digit));
    if (!tryText(text)) return false;
    ++seedCursor;
    if (seedCursor >= slots()) seedCursor = slots() - 1;
    return true;
}

void eraseSeedDigit() {
    if (seedCursor == 0) return;
    seedText.erase(static_cast<std::size_t>(seedCursor - 1), 1);
    --seedCursor;
}

void turnSeedDigit(int dir) {
    std::string text = seedText;
    const auto at = static_cast<std::size_t>(seedCursor);
    if (at == text.size()) text += '0';  // the empty slot turns as a 0
    text[at] = static_cast<char>('0' + (text[at] - '0' + 10 + dir) % 10);
    tryText(text);
}

void moveSeedCursor(int dir) {
    const int to = seedCursor + dir;
    if (to >= 0 && to < slots()) seedCursor = to;
}

void openSeedEntry() {
    seedon = true;
    seedconfirm = false;
    seedText.clear();
    seedCursor = 0;
}

void drawSeedEntry() {
    if (seedconfirm) {
        answer();
        return;
    }
    drawTextCentred("seeded run", titleY(), txU5, WHITE);
    drawTextCentred("type a seed, or up / down and left / right", titleY() + txU7, txtSize, LIGHTGRAY);
    const xinput& in = input;
    // A confirm reads the digits as they stood when it was pressed.
    if (confirmPressed()) askToStart();
    else readKeys(in);
    readClicks();
    if (seedconfirm) return;  // the question shows from the next frame on
    drawDigits();
    DrawRectangleLinesEx(startBox(), 1, WHITE);
    drawTextCentred("start", static_cast<int>(startBox().y) + txU / 2, txU4, WHITE);
}

}  // namespace mw
