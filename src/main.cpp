#include <string>
#include <vector>

#include "persist/platform.h"
#include "shell/assets.h"
#include "shell/demo.h"
#include "shell/keptplay.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/version.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#endif

namespace {

// After the last frame: the summary, the game's resources, the window. The run's exit status.
int shutdown() {
    const int end = mw::finishrun();
    mw::unload();
    CloseWindow();
    return end;
}

#ifdef __EMSCRIPTEN__
// The browser calls the frame (emscripten_set_main_loop), so the page never blocks and nothing
// busy-waits. The world still steps 60 times a second, whatever the display's rate: each
// callback runs the frames that came due since the last one. A timedemo runs one per callback,
// called back as soon as the browser can.
int shownFrames = 0;
double lastCall = 0, owed = 0;

void browserframe() {
    const double now = emscripten_get_now() / 1000.0;
    const int due = mw::runopts.timedemo ? 1 : mw::framesdue(owed, now - lastCall);
    lastCall = now;
    for (int k = 0; k < due && !mw::quitgame; ++k) {
        mw::frameloop();
        ++shownFrames;
    }
    // The browser draws in another process, and a timedemo's frames, called back without
    // waiting for the display, would only queue their drawing there: reading back one pixel
    // waits until the frame is drawn, so the timedemo measures the drawing too.
    if (mw::runopts.timedemo) {
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }
    if (!mw::quitgame) return;
    emscripten_cancel_main_loop();
    const int status = shutdown();
    EM_ASM({ if (Module.mosswickEnded) Module.mosswickEnded($0); }, status);
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// For the page and its tests: the frames run so far, which every wait counts.
extern "C" EMSCRIPTEN_KEEPALIVE int mosswick_frames() { return shownFrames; }
// For the page: it is being hidden, perhaps closed; a run in play is kept (the page plays on if
// it comes back).
extern "C" EMSCRIPTEN_KEEPALIVE void mosswick_putaside() { mw::keeponhide(); }
#endif

// Start-up, the frame loop and shutdown of Mosswick.
int main(int argc, char** argv) {
    mw::platform::useparentconsole();
    mw::platform::keepsystemlibraries();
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
#ifdef __EMSCRIPTEN__
    lastCall = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(browserframe, 0, 0);  // at the display's rate
    if (mw::runopts.timedemo) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);  // or faster
    return 0;  // the page keeps the program alive; browserframe shuts it down
#else
    while (!WindowShouldClose() && !mw::quitgame) mw::frameloop();
    // The window's close button keeps a run in play; the End key leaves at once and keeps nothing.
    if (!mw::quitgame && !IsKeyDown(KEY_END)) mw::keeponclose();
    return shutdown();
#endif
}
