#include <string>
#include <vector>

#include "persist/platform.h"
#include "shell/assets.h"
#include "shell/demo.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/version.h"

// Start-up, the frame loop and shutdown of Mosswick.
int main(int argc, char** argv) {
    mw::platform::useparentconsole();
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
    while (!WindowShouldClose() && !mw::quitgame) mw::frameloop();
    const int end = mw::finishrun();
    mw::unload();
    CloseWindow();
    return end;
}
