// Pieces every screen shares: the black page, centred and shadowed text, time format, confirm keys.
#include <cstdio>

#include "bonus/bonus.h"
#include "items/items.h"
#include "screens/screens.h"
#include "shell/demo.h"
#include "shell/input.h"

namespace mw {

std::string formatTime(int seconds) {
    if (seconds < 0) seconds = 0;  // a broken times file must not print "-1:-5"
    // Sixteen bytes hold even the largest int: 2147483647 seconds prints as "35791394:07", eleven
    // characters and the ending zero. Minutes never roll over into hours, so 6000 gives "100:00".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

int titleY() { return static_cast<int>(levY + txU); }

const ScreenPart* coveringScreen() {
    // The table keeps the flags' addresses, so one static copy sees their current values on each
    // call, and the pointer returned stays valid afterwards.
    static const ScreenPart parts[] = {
        {&timeson, "times", drawTimes},     {&shopon, "shop", drawShop},
        {&marioon, "bonus", drawUpMario},   {&endgame, "win", drawEndGame},
        {&nextlevelscreen, "nextlevel", drawnextlevelscreen}, {&died, "died", drawDied},
    };
    for (const ScreenPart& part : parts)
        if (*part.on) return &part;
    return nullptr;
}

const char* shownscreen() {
    // These tests follow the order of drawSubScreen in the options menu; change both together, or
    // the name may differ from the screen drawn. Best times opened from the menu is named here,
    // while the list after a death is found through coveringScreen.
    if (optionson) {
        if (creditson) return "credits";
        if (controlson) return resetkeyson ? "resetkeys" : "controls";
        if (timeson) return "times";
        if (helpon) return "help";
        if (exiton) return "exit";
        if (resettimes) return "resettimes";
        if (restarton) return "restart";
        if (seedon) return "seed";
        return "options";
    }
    if (intro) return "intro";
    if (const ScreenPart* part = coveringScreen()) return part->name;
    if (levMapOn) return "map";
    if (invenon) return "inventory";
    return "play";
}

bool confirmPressed() { return input.space || input.padA || input.padTrigger; }

bool confirmOrTap() { return confirmPressed() || input.mouseClick; }

// Going back through the camera lets callers test a click against the same rectangle they draw.
Vector2 clickAt() { return GetScreenToWorld2D(Vector2{input.mouseX, input.mouseY}, cam2); }

bool clicked(Rectangle box) { return input.mouseClick && CheckCollisionPointRec(clickAt(), box); }

// Multiplying by the direction lets one comparison serve both ways: -0.5 towards -1 gives 0.5 and
// counts, towards +1 it stays -0.5 and does not.
bool stickPushed(float axis, int dir) { return axis * static_cast<float>(dir) > menuStickDeadZone; }

void drawSeedLine() {
    const std::string line = "seed " + std::to_string(runSeed());
    drawTextCentred(line.c_str(), static_cast<int>(levRec.y + levRec.height) - txU3, txtSize, LIGHTGRAY);
}

void blackFill() { DrawRectangle(0, 0, scrW32, scrH32, BLACK); }

void drawTextCentred(const char* text, int y, int size, Color col) {
    DrawText(text, static_cast<int>(cnt.x) - MeasureText(text, size) / 2, y, size, col);
}

void drawShadowed(const char* text, int y, int size) {
    const int x = static_cast<int>(cnt.x) - MeasureText(text, size) / 2;
    // The black copy goes first so that the white text covers it where they overlap.
    DrawText(text, x - 3, y + 3, size, BLACK);
    DrawText(text, x, y, size, WHITE);
}

}  // namespace mw
