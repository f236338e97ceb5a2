// The inventory: one entry per kind of item held, in the order each was first acquired, shown
// as a column of icons beside the room and, on Tab, as a list with descriptions.
#include <cstddef>
#include <string>

#include "atlas/atlas.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr float iconSide = bsU * 1.5f;       // column icons
constexpr float iconGap = bsU * 0.25f;
constexpr float detailLine = bsU * 0.25f + bsU;  // one line of the list screen

// A count in the lower right corner of an icon, over a dark copy that keeps it readable.
void drawCount(int count, float cornerX, float cornerY) {
    const std::string n = std::to_string(count);
    const int x = static_cast<int>(cornerX) - txU / 2;
    const int y = static_cast<int>(cornerY) - txU / 2;
    DrawText(n.c_str(), x - 2, y - 2, txU, BLACK);
    DrawText(n.c_str(), x, y, txU, WHITE);
}

void drawCentred(const char* text, int y, int size) {
    DrawText(text, static_cast<int>(cnt.x) - MeasureText(text, size) / 2, y, size, WHITE);
}

}  // namespace

void delInven(const std::string& name) {
    bool emptied = false;
    for (xblok& entry : inven) {
        if (entry.name != name) continue;
        entry.numof -= 1;
        if (entry.numof <= 0) emptied = true;
    }
    if (emptied) clearinven(name);
}

void clearinven(const std::string& name) {
    std::size_t found = inven.size();
    for (std::size_t i = 0; i < inven.size(); ++i) {
        if (inven[i].name == name) found = i;
    }
    removeAt(inven, found);
}

void drawInven() {
    const float x = levX - bsU2;
    float y = levY + bsU * 0.5f;
    for (const xblok& entry : inven) {
        const Rectangle box{x, y, iconSide, iconSide};
        DrawTexturePro(imgs, entry.img, box, ori, 0, entry.color);
        // One draw a statement, in the order demos were recorded with: the glow's fade, then its jitter.
        const float glow = 0.1f + 0.1f * rF32(0, 1);
        const Rectangle jittered = BlurRec(box, 1);
        DrawTexturePro(imgs, entry.img, jittered, ori, 0, Fade(entry.color, glow));
        if (entry.numof > 1) drawCount(entry.numof, x + iconSide, y + iconSide);
        y += iconSide + iconGap;
    }
}

void drawInvenDetail() {
    if (inven.empty()) {
        drawCentred("you have nothing...", static_cast<int>(cnt.y) - txU8, txU8);
        drawCentred("find something", static_cast<int>(cnt.y) + txU, txU8);
        return;
    }
    float d = levY + bsU * 0.25f;                // top of the line's icon
    int e = static_cast<int>(d) + txU / 4;       // top of the line's text
    for (const xblok& entry : inven) {
        const std::string line = entry.name + " - " + entry.desc;
        const int tx = static_cast<int>(cnt.x) - MeasureText(line.c_str(), txU) / 2;
        DrawText(line.c_str(), tx - 1, e + 1, txU, BLACK);
        DrawText(line.c_str(), tx, e, txU, WHITE);
        const float iconX = static_cast<float>(tx) - bsU * 1.5f;
        DrawTexturePro(imgs, entry.img, Rectangle{iconX, d, bsU, bsU}, ori, 0, entry.color);
        if (entry.numof > 1) drawCount(entry.numof, iconX + bsU, d + bsU);
        e += static_cast<int>(detailLine);
        d += detailLine;
    }
}

}  // namespace mw
