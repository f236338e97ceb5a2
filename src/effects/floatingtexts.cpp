// Floating texts: short messages over objects in the room, and the coin and item texts that rise
// beside the room's bottom right corner.
#include <cmath>
#include <utility>

#include "audio/audio.h"
#include "effects/effects.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr int32_t txtAbove = 20;  // a text over an object starts this far above it

int32_t linesOf(const xtxt& t) { return t.txt2.empty() ? 1 : 2; }

int32_t widthOf(const xtxt& t, int size) {
    const int w1 = MeasureText(t.txt.c_str(), size);
    const int w2 = MeasureText(t.txt2.c_str(), size);
    return w1 > w2 ? w1 : w2;
}

// Texts made before any of them was drawn (in one frame, or while the game was paused) would all
// start on the same spot and hide each other; a new one goes below those still waiting there.
// A text that has not been drawn yet still has its full opacity.
int32_t freeSpot(const std::vector<xtxt>& list, const xtxt& t, int size) {
    const int32_t w = widthOf(t, size);
    int32_t y = t.y;
    for (const xtxt& other : list) {
        const bool waiting = other.onoff && other.fade >= 1;
        const bool sideBySide = other.x <= t.x + w && t.x <= other.x + widthOf(other, size);
        const bool inTheWay = other.y >= t.y && other.y < y + size * linesOf(t);
        if (waiting && sideBySide && inTheWay) y = other.y + size * linesOf(other);
    }
    return y;
}

void addTxt(std::vector<xtxt>& list, xtxt t, int size) {
    t.y = freeSpot(list, t, size);
    list.push_back(std::move(t));
}

void addSideTxt(const char* txt, const std::string& txt2) {
    const Vector2 at = sideTxtPos();
    addTxt(txtSoldlist, xtxt{txt, txt2, static_cast<int32_t>(at.x), static_cast<int32_t>(at.y), 1, WHITE, true},
           txU2);
}

}  // namespace

Vector2 sideTxtPos() {
    const int32_t x = static_cast<int32_t>(levX + levW) + bsUi32;
    const int32_t y = static_cast<int32_t>(levY + levW) - bsU5i32;
    return Vector2{static_cast<float>(x), static_cast<float>(y)};
}

void txtHere(const std::string& txt, Rectangle rec) {
    const int w = MeasureText(txt.c_str(), gameTxtSize);
    const int32_t x = static_cast<int32_t>(rec.x + rec.width / 2) - w / 2;
    const int32_t y = static_cast<int32_t>(rec.y - txtAbove);
    addTxt(gametxt, xtxt{txt, "", x, y, 1, txt == "poisoned" ? GREEN : WHITE, true}, gameTxtSize);
}

void txtSold(const std::string& name) {
    playsfx(sfxCoins);
    addSideTxt((name + " max").c_str(), "extra sold");
}

void txtAddCoin() {
    playsfx(sfxCoins);
    addSideTxt("+1 coin", "");
    pl.coins += 1;
}

void txtAddCoinMulti() {
    playsfx(sfxCoins);
    addSideTxt("jackpot", "");
    pl.coins += 1;
}

void txtCompanion() { addSideTxt("1 companion", "allowed"); }

bool ageTxt(xtxt& t, int lifeFrames) {
    t.y -= 1;
    const long stepsLeft = lifeFrames > 0 ? std::lround(t.fade * static_cast<float>(lifeFrames)) - 1 : 0;
    t.fade = lifeFrames > 0 ? static_cast<float>(stepsLeft) / static_cast<float>(lifeFrames) : 0;
    if (stepsLeft <= 0) t.onoff = false;
    return t.onoff;
}

}  // namespace mw
