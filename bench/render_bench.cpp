// What one frame of play costs to draw: a furnished room through each post-processing pipeline.
// Needs a display (the suite runs under Xvfb); without one the benchmarks are skipped.
#include <benchmark/benchmark.h>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "player/player.h"
#include "shell/shell.h"

namespace {

bool openGame() {
    static bool tried = false, ready = false;
    if (tried) return ready;
    tried = true;
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(1920, 1080, "MOSSWICK - benchmark");
    if (!IsWindowReady()) return false;
    mw::seedRandom(7);
    mw::initScreenValues(1920, 1080);
    mw::imgs = LoadTexture("img/imgs.png");
    mw::makeshaders();
    mw::makeimgs();
    mw::setShapesFromAtlas();
    mw::levelnum = 1;
    mw::makelevel();
    mw::makeplayer();
    mw::cams();
    mw::roomNum = 0;
    mw::pause = false;
    mw::intro = false;
    ready = true;
    return true;
}

void drawRoomFrame(benchmark::State& state, bool bloom, bool gray, bool edge = false) {
    if (!openGame()) {
        state.SkipWithError("no display");
        return;
    }
    mw::shaderon = bloom;
    mw::shader2on = gray;
    mw::shader3on = edge;
    for (auto _ : state) {
        BeginDrawing();
        ClearBackground(BLACK);
        mw::renderScene();
        EndDrawing();
    }
    mw::shaderon = mw::shader2on = mw::shader3on = false;
}

void BM_RoomFrameDirect(benchmark::State& state) { drawRoomFrame(state, false, false); }
void BM_RoomFrameBloom(benchmark::State& state) { drawRoomFrame(state, true, false); }
void BM_RoomFrameGray(benchmark::State& state) { drawRoomFrame(state, false, true); }
void BM_RoomFrameEdge(benchmark::State& state) { drawRoomFrame(state, false, false, true); }
void BM_RoomFrameBloomGray(benchmark::State& state) { drawRoomFrame(state, true, true); }

}  // namespace

BENCHMARK(BM_RoomFrameDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameBloom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameGray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameEdge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameBloomGray)->Unit(benchmark::kMillisecond);
