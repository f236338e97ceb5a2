// Putting a run aside and taking it up again.
#include "shell/keptplay.h"

#include <cstdio>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "bonus/bonus.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "persist/keptrun.h"
#include "player/player.h"
#include "screens/screens.h"
#include "shell/demo.h"
#include "shell/input.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/snapshot.h"

namespace mw {

namespace {

constexpr int32_t resumeCountT = 3 * fps;   // the countdown's frames, as at the start of a run
constexpr int32_t noticeT = 6 * fps;        // how long a refused file's line stays on screen
xkeptrun kept;                             // the run the first screen offers
bool keptWritten = false;                  // this run wrote the kept file (a hidden page, a failed exit)
int screenFrames = 0;                      // frames of the first screen and the countdown, for --frames
// The menu's "exit" keeps the run once its frame is over, so the kept world is one between
// two frames, as a demo replays it.
bool keepAtEnd = false;

// The end of the frame in which "exit" was chosen: the run is kept and the game leaves, or the
// exit screen asks whether to quit without the run.
void keepandleave() {
    keepAtEnd = false;
    std::string why;
    if (putaside(why)) {
        exitgame();
        return;
    }
    keepfailedon = true;
    keptfault = "the run could not be kept: " + why;
    exitLR = false;  // like every confirmation, the answer starts on "N"
}

void say(const std::string& line) {
    std::fprintf(stderr, "mosswick: %s\n", line.c_str());
    std::fflush(stderr);
}

// What a player leaving from the options menu left open goes, as closing the menu does.
void closeKeptMenu() {
    if (!optionson) return;
    optionson = creditson = helpon = exiton = resettimes = restarton = timeson = false;
    pause = false;
}

// The run plays on: the kept file has done its work.
void backinplay() {
    if (keptRunThere()) removeKeptRun();
    keptWritten = false;
    if (musicon) startmusic();
}

void drawResumeCount() {
    const char* digit = resumeT > 2 * fps ? "3" : resumeT > fps ? "2" : "1";
    drawTextCentred(digit, static_cast<int>(cnt.y) - 100, 200, GREEN);
}

}  // namespace

uint64_t snapshotLayout() {
    // The sizes of the records the snapshot keeps byte for byte, and the file's version.
    uint64_t h = 14695981039346656037ull;
    for (std::size_t size : {sizeof(xplayer), sizeof(xmod), sizeof(xmax), sizeof(xkills), sizeof(xboss),
                             sizeof(xcompanion), sizeof(ximg), sizeof(xrec), sizeof(xinput), sizeof(xanim),
                             sizeof(xdemorun), sizeof(Rectangle), sizeof(Vector2), sizeof(Color), sizeof(Camera2D),
                             static_cast<std::size_t>(keptRunVersion)})
        h = (h ^ static_cast<uint64_t>(size)) * 1099511628211ull;
    return h;
}

std::string worldsnapshot() {
    // The last snapshot's size, and a little more: the next one is about as large.
    static std::size_t lastSize = 0;
    xsnap s = xsnap::writer(lastSize + lastSize / 8);
    keepdemo(s);
    keepworld(s);
    lastSize = s.bytes().size();
    return s.release();
}

bool restoreworld(const std::string& bytes) {
    const std::string before = worldsnapshot();
    xsnap s = xsnap::reader(bytes);
    keepdemo(s);
    keepworld(s);
    if (s.allRead()) return true;
    xsnap back = xsnap::reader(before);  // a snapshot that does not read whole changes nothing
    keepdemo(back);
    keepworld(back);
    return false;
}

bool runinplay() {
    return !intro && !died && !endgame && !(timeson && !optionson) && pl.hp > 0;
}

// A run watched with --keep-saves (a demo from a page's link) writes nothing, a kept run neither.
bool maykeeprun() { return !runopts.keepSaves && (!demoRun() || runopts.continueRun); }

bool putaside(std::string& why) {
    xkeptrun run;
    run.level = levelnum;
    run.mins = mins;
    run.secs = secs;
    run.width = scrW;
    run.height = scrH;
    run.layout = snapshotLayout();
    run.snapshot = worldsnapshot();
    if (!writeKeptRun(run, why)) return false;
    keptWritten = true;
    return true;
}

void leavegame() {
    if (maykeeprun() && runinplay()) {
        keepAtEnd = true;
    } else if (!replaykeptafter(playedframes() + 1)) {
        exitgame();
    }  // else a replay of a run kept here and taken up again: the frame's end closes the menu
}

// Before the run taken up plays (the first screen, the countdown) the kept file is still there,
// whole: nothing to write.
bool keepable() { return maykeeprun() && runinplay() && !keptscreenon && resumeT == 0; }

void keeponclose() {
    std::string why;
    if (keepable() && !quitgame) putaside(why);  // a failure is said on standard error
}

void keeponhide() {
    std::string why;
    if (keepable()) putaside(why);
}

void offerkeptrun() {
    if (!maykeeprun()) return;
    if (runopts.newRun) {
        if (keptRunThere()) removeKeptRun();
        return;
    }
    const KeptRead read = readKeptRun(snapshotLayout(), kept);
    if (read == KeptRead::refused) {
        keptnotice = "the kept run could not be read; a new run starts";
        keptnoticeT = noticeT;
    }
    if (read != KeptRead::ok) {
        if (runopts.continueRun) say("no run is kept; a new run starts");
        return;
    }
    if (kept.width != scrW || kept.height != scrH) {
        say("the kept run was played on a " + std::to_string(kept.width) + "x" + std::to_string(kept.height) +
            " screen, this one is " + std::to_string(scrW) + "x" + std::to_string(scrH) + "; a new run starts");
        return;
    }
    char shown[64];
    std::snprintf(shown, sizeof shown, "level %d - %d:%02d", kept.level, kept.mins, kept.secs);
    keptsummary = shown;
    if (runopts.continueRun) takeup();
    else keptscreenon = true;
}

void takeup() {
    keptscreenon = keptconfirm = false;
    if (!restoreworld(kept.snapshot)) {
        say(keptRunFile + ": the kept run does not fit this version of the game; a new run starts");
        keptnotice = "the kept run could not be read; a new run starts";
        keptnoticeT = noticeT;
        return;
    }
    closeKeptMenu();
    recordtakeup();
    if (!runopts.play.empty()) {
        followkeptrun();  // a check: the demo's frames go on at once, no countdown between
        backinplay();
        return;
    }
    kept.snapshot = worldsnapshot();  // with the menu closed: what the countdown comes back to
    resumeT = resumeCountT;
}

bool keptrunframe() {
    if (!keptscreenon && resumeT == 0) return false;
    input = readinput();  // nothing of this is the run's: it is not recorded
    // --frames counts the run's frames; a first screen nobody answers still ends in time.
    if (runopts.frames > 0 && ++screenFrames >= runopts.frames) quitgame = true;
    if (optionT > 0) --optionT;
    BeginDrawing();
    ClearBackground(BLACK);
    if (keptscreenon) {
        BeginMode2D(cam2);  // drawn at the room's scale, like the options menu
        drawkeptscreen();
        EndMode2D();
    } else {
        input = xinput{};  // the world only shows; it does not move or answer
        renderScene();
        drawResumeCount();
        if (--resumeT == 0) {
            restoreworld(kept.snapshot);  // what showing the room changed goes back
            kept = xkeptrun{};
            backinplay();
        }
    }
    EndDrawing();
    return true;
}

void afterkeptframe() {
    if (replaykeptafter(playedframes())) closeKeptMenu();  // a replay, where taking the run up closed it
    if (keepAtEnd) keepandleave();
    if (keptWritten && !runinplay()) {
        removeKeptRun();
        keptWritten = false;
    }
    if (keptnoticeT > 0) --keptnoticeT;
}

void droppedrun() {
    if (!keptWritten) return;
    removeKeptRun();
    keptWritten = false;
}

void drawkeptnotice() {
    if (keptnoticeT > 0) drawTextCentred(keptnotice.c_str(), scrH32 - txU5, txU3, RED);
}

}  // namespace mw
