// The world pass through the camera and the overlay pass in screen coordinates. Much of the game's
// logic runs inside the draw-and-update calls made here, so this order is also the order in which
// things happen within a frame.
#include <cstddef>
#include <string>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "bonus/bonus.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "screens/screens.h"
#include "shell/bindings.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace mw {

namespace {

// The intro cards' small print: who made the tools, and where the game lives.
const char* const libraryAddress = "made with raylib - www.raylib.com";
const char* const toolchainAddress = "built with gcc and cmake - gcc.gnu.org";
const char* const makersAddress = "https://mosswick.example";

constexpr int introCardLogo1 = 56;
constexpr int introCardLogo2 = 55;
constexpr int introCardTitle = 54;

// Space, the pad's lower face button (button 7) or a click or tap moves the intro on.
bool startPressed() { return input.space || input.padA || input.mouseClick; }

// One strip frame further, back to the first after the last. A picture not on the strip (a fish
// that turned is still showing the other way's strip) starts it from its first frame.
void stepOnto(Rectangle& img, const atlascat::StripDef& strip) {
    const float end = strip.xl + strip.pitch * static_cast<float>(strip.frames);
    if (img.x < strip.xl || img.x >= end || img.y != strip.yt) {
        img.x = strip.xl;
        img.y = strip.yt;
        return;
    }
    stepStrip(img, strip, StripWrap::atEnd);
}

// ---- World pass pieces ----

void drawScreen() {
    if (optionson) drawOptions();
    else if (const ScreenPart* part = coveringScreen()) part->draw();
}

void drawUpSpikes() {
    for (std::size_t i = 0;; ++i) {
        xroom* room = currentRoom();
        if (room == nullptr || i >= room->spikes.size()) break;
        xblok& spike = room->spikes[i];
        const Rectangle shadow{spike.rec.x - 5, spike.rec.y + 5, spike.rec.width, spike.rec.height};
        DrawTexturePro(imgs, spike.img, shadow, ori, 0, Fade(BLACK, 0.8f));
        DrawTexturePro(imgs, spike.img, spike.rec, ori, 0, ranRed());
        if (frames % 3 == 0) stepStrip(spike.img, atlascat::spikesStrip, StripWrap::atEnd);
        if (CheckCollisionRecs(spike.rec, pl.crec)) hitPL(0, 2);
    }
}

void drawUpGameTxt() {
    bool anyOff = false;
    for (xtxt& t : gametxt) {
        if (!t.onoff) {
            anyOff = true;
            continue;
        }
        DrawText(t.txt.c_str(), t.x, t.y, gameTxtSize, Fade(t.col, t.fade));
        ageTxt(t, gameTxtLife);
    }
    if (anyOff) sweepOnoff(gametxt);
}

void drawUpSnow() {
    bool anyOff = false;
    for (ximg& flake : snow) {
        if (flake.off) continue;
        DrawTexturePro(imgs, flake.img, flake.rec, flake.ori, flake.ro, Fade(flake.col, flake.fade));
        flake.ro += 2;
        flake.rec.y += 2;
        if (flake.rec.y > scrHF32) {
            flake.off = true;
            anyOff = true;
        }
    }
    if (anyOff) sweepOff(snow);
}

void drawRoom() {
    xroom* room = currentRoom();
    if (room == nullptr) return;
    for (const xblok& b : room->floor) drawBlok(b, false, false, 0);
    drawUpSpikes();
    // From here on every call may change the level (an exit builds a new one), so the room is
    // looked up again each time instead of being held.
    if ((room = currentRoom()) == nullptr) return;
    for (const xblok& b : room->walls) drawBlok(b, false, false, 0);
    for (const xblok& b : room->innerBloks) drawBlok(b, false, true, 4);
    if (!enProj.empty()) drawUpEnProj();
    if (!fx.empty()) drawupfx();
    if ((room = currentRoom()) != nullptr && !room->etc.empty()) drawUpEtc();
    if (!plProj.empty()) drawUpPlayerProj();
    if (chainLightOn) drawChainLight();
    if ((room = currentRoom()) != nullptr && !room->enemies.empty()) drawUpEnemies();
    if (levelnum == 6) drawUpBoss();
    if ((room = currentRoom()) != nullptr) {
        for (const xblok& b : room->movBloks) drawBlok(b, true, false, 0);
    }
    drawPlayer();
    drawUpGameTxt();
    if (airstrikeOn) drawUpAirStrike();
    drawUpSnow();
    if (!inven.empty()) drawInven();
    drawPlayerInfo();
}

void drawSpeckles() {
    for (int i = 0; i < 100; ++i) {
        const float x = levX - bsU6 + rF32(0, levW + bsU12);
        const float y = levY + rF32(0, levW);
        const float side = rF32(1, 3);
        DrawRectangleRec(Rectangle{x, y, side, side}, BLACK);
    }
}

// ---- Overlay pass pieces ----

// A card at its own size in the middle of the screen, fading in.
Rectangle drawCard(int region, float& fade) {
    const Rectangle img = etcImg(region);
    const Rectangle dest{cnt.x - img.width / 2, cnt.y - img.height / 2, img.width, img.height};
    DrawTexturePro(imgs, img, dest, ori, 0, Fade(WHITE, fade));
    if (fade < 1) fade += 0.01f;
    if (fade > 1) fade = 1;
    return dest;
}

void drawLogoCard(int region, float& fade, int32_t& timer, const char* address) {
    shaderon = false;  // the logos are shown plain; bloom comes with the title
    const bool showAddress = fade > 0.5f;
    const Rectangle card = drawCard(region, fade);
    if (showAddress) {
        drawTextCentred(address, static_cast<int>(cnt.y + card.height / 2 + bsU / 2), 20, WHITE);
    }
    --timer;
    if (startPressed()) timer = 0;
}

void drawTitleCard() {
    const bool complete = introF3 >= 1;
    const bool showAddress = introF3 > 0.5f;
    const Rectangle card = drawCard(introCardTitle, introF3);
    if (complete) {
        const int y = static_cast<int>(card.y + card.height) + bsU2i32;
        const std::string start = "press " + actionkey(actAttack, false) + " or a button to start";
        const std::string options =
            "press " + actionkey(actOptions, false) + " or " + actionpad(actOptions) + " button for options";
        drawTextCentred(start.c_str(), y, 20, GREEN);
        drawTextCentred(options.c_str(), y + 30, 20, GREEN);
    }
    if (showAddress) drawTextCentred(makersAddress, scrH - 50, 40, GREEN);
    if (startPressed()) {
        introcount = true;
        startdmgT = fps * 7;
        playsfx(sfxRunStarts);
    }
}

// The countdown is over: the room shows, the world moves and the run clock starts.
void beginplay() {
    intro = false;
    pause = false;
    runT = 0;
    mins = 0;
    secs = 0;
    if (musicon) startmusic();
}

void drawCountdown() {
    --introT3;
    const char* digit = nullptr;
    if (introT3 > fps * 2) digit = "3";
    else if (introT3 > fps) digit = "2";
    else if (introT3 > 0) digit = "1";
    if (digit != nullptr) drawTextCentred(digit, static_cast<int>(cnt.y) - 100, 200, GREEN);
    if (introT3 <= 0) beginplay();
}

void drawIntro() {
    if (introT1 > 0) {
        drawLogoCard(introCardLogo1, introF1, introT1, libraryAddress);
    } else if (introT2 > 0) {
        drawLogoCard(introCardLogo2, introF2, introT2, toolchainAddress);
    } else {
        shaderon = true;
        if (!introcount) drawTitleCard();
        else drawCountdown();
    }
}

void drawFlood() {
    DrawRectangleRec(floodRec, Fade(SKYBLUE, rF32(0.07f, 0.12f)));
    const float waveY = floodRec.y - bsU2 / 2;
    for (float x = floodRec.x; x < scrWF32; x += bsU2) {
        DrawTexturePro(imgs, floodImg, Rectangle{x, waveY, bsU2, bsU2}, ori, 0, SKYBLUE);
    }
    if (frames % 3 == 0) stepOnto(floodImg, atlascat::floodStrip);
    DrawTexturePro(imgs, fish1, Rectangle{fishV2.x - fishSiz / 2, fishV2.y - fishSiz / 2, fishSiz, fishSiz}, ori, 0,
                   SKYBLUE);
    DrawTexturePro(imgs, fish2,
                   Rectangle{fish2V2.x - fishSiz2 / 2, fish2V2.y - fishSiz2 / 2, fishSiz2, fishSiz2}, ori, 0, SKYBLUE);
    if (frames % 10 == 0) {
        stepOnto(fish1, fishLR ? atlascat::fishLStrip : atlascat::fishRStrip);
        stepOnto(fish2, fish2LR ? atlascat::fishRStrip : atlascat::fishLStrip);
    }
}

void drawRain() {
    for (Rectangle& drop : rain) {
        const float fade = rF32(0.4f, 0.7f);  // before the colour, the order demos were recorded with
        DrawRectangleRec(drop, Fade(ranCyan(), fade));
        drop.y += 8;
        if (drop.y > scrHF32) drop.y = rF32(-scrHF32, -bsU);
    }
}

void drawScanLines() {
    for (Vector2& p : scanlinev2) {
        DrawRectangleRec(Rectangle{p.x, p.y, scrWF32, 1}, Fade(BLACK, 0.5f));
        p.y += 1;
        if (p.y > scrHF32 + 2) p.y = 0;
    }
}

// The fill of one room's cell on the level map: what the player knows about that room.
void fillMapCell(std::size_t i, Rectangle cell) {
    const int room = static_cast<int>(i);
    const bool current = room == roomNum;
    const bool isShop = room == shopRoomNum;
    const bool isExit = room == exitRoomNum;
    const bool visited = i < level.size() && level[i].visited;
    const Rectangle left{cell.x, cell.y, cell.width / 2, cell.height};
    const Rectangle right{cell.x + cell.width / 2, cell.y, cell.width / 2, cell.height};
    if (isShop && current) {
        DrawRectangleRec(left, Fade(GREEN, 0.2f));
        DrawRectangleRec(right, Fade(MAGENTA, 0.2f));
    } else if (isExit && current) {
        DrawRectangleRec(left, Fade(GREEN, 0.2f));
        DrawRectangleRec(right, Fade(YELLOW, 0.2f));
    } else if (isExit && (mods.exitmap || visited)) {
        DrawRectangleRec(cell, Fade(YELLOW, 0.2f));
    } else if (isShop) {
        DrawRectangleRec(cell, Fade(MAGENTA, 0.2f));
    } else if (current) {
        DrawRectangleRec(cell, Fade(GREEN, 0.2f));
    } else if (visited) {
        DrawRectangleRec(cell, Fade(BLUE, 0.2f));
    } else {
        DrawRectangleRec(cell, Fade(RED, 0.2f));
    }
    DrawRectangleLinesEx(cell, 1, BLACK);
}

void drawLevelMap() {
    const std::string title = "level " + std::to_string(levelnum);
    drawTextCentred(title.c_str(), txU, txU4, WHITE);
    for (std::size_t i = 0; i < levMap.size(); ++i) fillMapCell(i, levMap[i]);

    const struct { const char* word; Color col; } legend[] = {
        {"player ", GREEN}, {"visited ", BLUE}, {"shop ", MAGENTA}, {"exit ", YELLOW}};
    int x = static_cast<int>(cnt.x) - MeasureText("player visited shop exit", txU4) / 2;
    const int y = scrH32 - txU5;
    for (const auto& entry : legend) {
        DrawText(entry.word, x, y, txU4, entry.col);
        x += MeasureText(entry.word, txU4);
    }
}

}  // namespace

void skipintro() {
    shaderon = true;  // bloom comes on with the title card, as after every intro
    introcount = true;
    introT1 = introT2 = introT3 = 0;
    startdmgT = fps * 7;
    beginplay();
}

void drawcam() {
    drawScreen();
    if (!pause) drawRoom();
    if (artifactson) drawSpeckles();
}

void drawnocam() {
    if (intro && !optionson) drawIntro();
    if (mods.flood) drawFlood();
    if (mods.umbrella) drawRain();
    if (teleporton) drawUpTeleport();
    if (scanlineson) drawScanLines();
    if (levMapOn) drawLevelMap();
}

}  // namespace mw
