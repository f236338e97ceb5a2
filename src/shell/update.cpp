// The per-frame update step, the camera, restart and quit.
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "persist/persist.h"
#include "shell/demo.h"
#include "player/player.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace mw {

namespace {

// The world's own step: only the moving blocks move by themselves.
void uplevel() { movebloks(); }

// The run clock and the timers that stand still while the game is paused.
void timers() {
    if (shopExitT > 0) --shopExitT;
    ++runT;
    if (runT % fps == 0) {
        ++secs;
        runT = 0;
    }
    if (secs == 60) {
        secs = 0;
        ++mins;
    }
    if (anchorT > 0) --anchorT;
    if (roomChangedTimer > 0) {
        --roomChangedTimer;
        if (roomChangedTimer == 1) roomChanged = false;
    }
}

void countDown(int32_t& timer) {
    if (timer > 0) --timer;
}

// A value that swings between low and high by step, turning at either end.
void blink(float& value, bool& rising, float step, float low, float high) {
    if (rising) {
        if (value < high) value += step;
        else rising = false;
    } else {
        if (value > low) value -= step;
        else rising = true;
    }
}

}  // namespace

void up() {
    if (!pause) {
        uplevel();
        upplayer();
        timers();
    }
    checkcontroller();
    countDown(keypressT);
    countDown(optionT);
    countDown(startdmgT);
    inp();
    mousev2cam = GetScreenToWorld2D(Vector2{input.mouseX, input.mouseY}, cam2);
    if (musicon) upaudio();
    blink(fadeblink, fadeblinkon, 0.05f, 0.1f, 0.5f);
    blink(fadeblink2, fadeblinkon2, 0.03f, 0.1f, 0.3f);
}

void cams() {
    cam2.target = cnt;
    cam2.offset = Vector2{scrWF32 * 0.5f, scrHF32 * 0.5f};
    cam2.rotation = (flipcam && !optionson) ? 180.0f : 0.0f;
}

void restartgame() {
    for (xroom& room : level) emptyRoom(room);
    kills = xkills{};
    inven.clear();
    mods = xmod{};
    airstrikeT = 0;
    airstrikeOn = false;
    companionShots = 0;
    fx.clear();
    plProj.clear();
    enProj.clear();
    flipcam = false;
    cam2.rotation = 0;
    pl.coins = 0;
    pl.armor = 0;
    pl.armorMax = 0;
    floodRec.y = scrHF32 + bsU;
    pl.atk = false;
    pl.slide = false;
    pl.escape = false;
    pl.revived = false;
    pl.poison = false;
    night = false;
    level.clear();
    shader2on = false;
    shader3on = false;
    levelnum = 1;
    makeplayer();
    makelevel();
    pl.cnt = cnt;
    roomNum = 0;
    // A new run skips the logo and title cards and goes straight to the countdown.
    introcount = true;
    introT3 = fps * 3;
    intro = true;
    startdmgT = fps * 7;
    playsfx(sfxRunStarts);
}

void startonlevel(int n) {
    for (xroom& room : level) emptyRoom(room);
    level.clear();
    levelnum = n;
    if (levelnum == 6) makeendlevel();
    else makelevel();
    roomNum = 0;
    pl.cnt = cnt;
    upPlayerRec();
}

// Saves, then leaves through the frame loop's one door: no frame is drawn or updated after this.
void exitgame() {
    if (optionsChange) savesettings();
    savetimes();
    quitgame = true;
}

}  // namespace mw
