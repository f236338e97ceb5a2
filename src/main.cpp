#include "shell/shell.h"

// Start-up, the frame loop and shutdown of Mosswick.
int main() {
    SetConfigFlags(FLAG_MSAA_4X_HINT);
    SetTraceLogLevel(LOG_ERROR);
    InitWindow(0, 0, "MOSSWICK - https://mosswick.example");
    InitAudioDevice();
    SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    int width = GetScreenWidth();
    int height = GetScreenHeight();
    SetWindowSize(width, height);
    mw::seedRandomFromSystem();
    mw::initScreenValues(width, height);
    mw::initialWindow();
    SetTargetFPS(mw::fps);
    while (!WindowShouldClose() && !mw::quitgame) mw::frameloop();
    mw::unload();
    CloseWindow();
    return 0;
}
