#include <string>
#include <vector>

#include "persist/platform.h"
#include "shell/assets.h"
#include "shell/bindings.h"
#include "shell/demo.h"
#include "shell/keptplay.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/version.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#endif

namespace {

// After the last frame: the summary, the game's resources, the window. The run's exit status.
int shutdown() {
    const int end = mw::finishrun();
    mw::unload();
    CloseWindow();
    return end;
}

// Everything before the first frame: the command line, the window, the run. The program's exit
// status when it ends here (after --help, or when something cannot start), else `running`.
constexpr int running = -1;
int startgame(int argc, char** argv) {
    const std::vector<std::string> args = mw::platform::commandline(argc, argv);
    std::vector<const char*> argp;
    for (const std::string& a : args) argp.push_back(a.c_str());
    const int status = mw::readcommandline(argc, argp.data());
    if (status >= 0) return status;  // --help, or a malformed option
    SetTraceLogLevel(LOG_ERROR);
    mw::entergamefolder();            // the game's files lie beside it, wherever it was started from
    if (!mw::preparerun()) return 2;  // a demo that cannot be played; nothing is opened or written
    const bool sized = mw::runWidth() != 0;
    SetConfigFlags(FLAG_MSAA_4X_HINT | (sized ? FLAG_WINDOW_UNDECORATED : 0) |
                   (mw::runopts.hidden ? FLAG_WINDOW_HIDDEN : 0));
    const std::string title = std::string("MOSSWICK - https://mosswick.example - version ") + mw::gameVersion;
    if (!mw::openwindow(mw::runWidth(), mw::runHeight(), title.c_str())) return 1;
    InitAudioDevice();
    if (!sized) SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    int width = GetScreenWidth();
    int height = GetScreenHeight();
    SetWindowSize(width, height);
    if (!mw::checkrunsize(width, height)) {
        CloseAudioDevice();
        CloseWindow();
        return 2;
    }
    mw::seedRandom(mw::runSeed());
    mw::initScreenValues(width, height);
    if (!mw::initialWindow()) {  // no atlas: said so, and nothing was written
        CloseAudioDevice();
        CloseWindow();
        return 1;
    }
    mw::startrun();
    return running;
}

#ifdef __EMSCRIPTEN__
// The browser calls the frame, so the page never blocks and nothing busy-waits: once per display
// frame (emscripten_request_animation_frame_loop), with the time the display shows it at, which
// stays even however late the main thread comes to it. The world still steps 60 times a second,
// whatever the display's rate (framesdue). A timedemo runs one frame per callback, called back
// as soon as the browser can (emscripten_set_main_loop).
int shownFrames = 0;
double lastShown = -1;
mw::xpacing pace;

void runframes(int due) {
    for (int k = 0; k < due && !mw::quitgame; ++k) {
        mw::frameloop();
        ++shownFrames;
    }
}

// After the last frame: shut down and tell the page how the run ended.
void endrun() {
    const int status = shutdown();
    EM_ASM({ if (Module.mosswickEnded) Module.mosswickEnded($0); }, status);
}

// The page holds the game (a phone held upright): no frame runs, and the time held is not owed.
bool held = false;

EM_BOOL displayframe(double shownMs, void*) {
    if (held) {
        lastShown = -1;
        return EM_TRUE;
    }
    const int due = lastShown < 0 ? 1 : mw::framesdue(pace, (shownMs - lastShown) / 1000.0);
    lastShown = shownMs;
    runframes(due);
    if (!mw::quitgame) return EM_TRUE;
    endrun();
    return EM_FALSE;
}

void timedemoframe() {
    if (held) return;
    runframes(1);
    // The browser draws in another process, and a timedemo's frames, called back without
    // waiting for the display, would only queue their drawing there: reading back one pixel
    // waits until the frame is drawn, so the timedemo measures the drawing too.
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    if (!mw::quitgame) return;
    emscripten_cancel_main_loop();
    endrun();
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// For the page and its tests: the frames run so far, which every wait counts.
extern "C" EMSCRIPTEN_KEEPALIVE int mosswick_frames() { return shownFrames; }
// For the page: it is being hidden, perhaps closed; a run in play is kept (the page plays on if
// it comes back).
extern "C" EMSCRIPTEN_KEEPALIVE void mosswick_putaside() { mw::keeponhide(); }
// For the page: hold the game (1) while the phone stands upright, and let it go on (0).
extern "C" EMSCRIPTEN_KEEPALIVE void mosswick_hold(int on) { held = on != 0; }
// For the page: the key with the browser's key code `domKey` typed `typed` on the player's layout,
// so the key lists name it as the player's keyboard does.
extern "C" EMSCRIPTEN_KEEPALIVE void mosswick_keyname(int domKey, int typed) {
    if (typed > 0) mw::setlayoutname(mw::domkey(domKey), static_cast<char32_t>(typed));
}
#endif

// Start-up, the frame loop and shutdown of Mosswick.
int main(int argc, char** argv) {
    mw::platform::useparentconsole();
    mw::platform::keepsystemlibraries();
    const int status = startgame(argc, argv);
#ifdef __EMSCRIPTEN__
    if (status != running) {  // the page shows what the game said, in place of "Loading"
        EM_ASM({ if (Module.mosswickEnded) Module.mosswickEnded($0); }, status);
        return status;
    }
    if (mw::runopts.timedemo) {
        emscripten_set_main_loop(timedemoframe, 0, 0);
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);  // not waiting for the display
    } else {
        emscripten_request_animation_frame_loop(displayframe, nullptr);
    }
    return 0;  // the page keeps the program alive; the last frame shuts it down
#else
    if (status != running) return status;
    SetTargetFPS(mw::runopts.timedemo ? 0 : mw::fps);  // a timedemo draws as fast as it can
    while (!WindowShouldClose() && !mw::quitgame) mw::frameloop();
    // The window's close button keeps a run in play; the End key leaves at once and keeps nothing.
    if (!mw::quitgame && !IsKeyDown(KEY_END)) mw::keeponclose();
    return shutdown();
#endif
}
