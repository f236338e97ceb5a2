// mwwebperf: the game's frame in the browser set beside its floor, in the same browser: each game
// frame's drawing calls are kept (bench/capture.cpp) and drawn again at once by bare raylib, so
// the ratio is what the game adds, compiled for the web, to what drawing its picture costs there.
// It plays the benchmarks' two rooms (level 1 room 0, the crowded level 5 room) through the
// direct pipeline and through bloom, one after the other in one page, and prints a line for each:
//   webbench floor SCENE PIPELINE game_ms=.. floor_ms=.. ratio=.. calls=.. [NOT THE SAME PICTURE]
// then "webbench floor done". As on the desktop, the first measured frame's replay must give the
// game's picture to the last pixel, or the floor would be drawing something else. bench/webbench.sh opens it (bench/webfloor.html) in headless
// Chromium beside the game's own site.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstring>

#include "capture.h"
#include "scenes.h"

namespace {

struct Scene {
    const char* name;
    void (*enter)();
};
const Scene sceneList[] = {{"level1-room0", scenes::enterLevel1Room0}, {"crowded-level5", scenes::enterCrowdedRoom}};
struct Pipe {
    const char* name;
    int pipeline;
};
const Pipe pipeList[] = {{"direct", 0}, {"bloom", 1}};
constexpr int sceneCount = 2, pipeCount = 2;
// Warm-up frames grow the lists and compile the shaders before anything is timed.
constexpr int warmFrames = 30, measuredFrames = 60;

int scene = 0, pipe = 0, step = 0, walk = 0;
double gameMs = 0, floorMs = 0;
long calls = 0;

// The browser draws in another process: reading back one pixel waits until what was asked is
// drawn, so both sides are timed to the finished picture.
void finish() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

template <class Draw>
double timed(Draw draw) {
    const double at = emscripten_get_now();
    draw();
    finish();
    return emscripten_get_now() - at;
}

bool same = true;  // the last warm-up frame's replay gave the game's own picture

// The game's frame and its replay, each read back from the screen, compared to the last pixel.
bool replaysSamePicture(int pipeline) {
    Image game{}, again{};
    capture::record(true);
    capture::grabNextFrame(&game);
    scenes::gameFrame(scenes::walkInput(walk++), pipeline);
    capture::record(false);
    capture::grabNextFrame(&again);
    capture::replay(0);
    const bool equal = game.data != nullptr && again.data != nullptr && game.width == again.width &&
                       game.height == again.height && game.format == again.format &&
                       std::memcmp(game.data, again.data,
                                   static_cast<std::size_t>(GetPixelDataSize(game.width, game.height, game.format))) == 0;
    UnloadImage(game);
    UnloadImage(again);
    return equal;
}

void report() {
    const double game = gameMs / measuredFrames, floor = floorMs / measuredFrames;
    std::printf("webbench floor %s %s game_ms=%.2f floor_ms=%.2f ratio=%.2f calls=%ld%s\n", sceneList[scene].name,
                pipeList[pipe].name, game, floor, floor > 0 ? game / floor : 0.0, calls / measuredFrames,
                same ? "" : " NOT THE SAME PICTURE");
}

// One game frame per call, and, once warm, its replay by the floor.
void tick() {
    const int pipeline = pipeList[pipe].pipeline;
    if (step == 0) sceneList[scene].enter();
    if (step < warmFrames - 1) {
        timed([&] { scenes::gameFrame(scenes::walkInput(walk++), pipeline); });
    } else if (step == warmFrames - 1) {
        same = replaysSamePicture(pipeline);
    } else {
        capture::record(true);
        gameMs += timed([&] { scenes::gameFrame(scenes::walkInput(walk++), pipeline); });
        capture::record(false);
        floorMs += timed([] { capture::replay(0); });
        calls += capture::load(0).calls;
    }
    if (++step < warmFrames + measuredFrames) return;
    report();
    step = walk = 0;
    gameMs = floorMs = 0;
    calls = 0;
    if (++pipe < pipeCount) return;
    pipe = 0;
    if (++scene < sceneCount) return;
    std::printf("webbench floor done\n");
    emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    if (!scenes::openGame(1280, 720)) {  // the size the browser's timedemo draws at
        std::printf("webbench floor: the game could not start (no WebGL 2?)\n");
        return 1;
    }
    emscripten_set_main_loop(tick, 0, 0);
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);  // not waiting for the display
    return 0;
}
