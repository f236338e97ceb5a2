// What one frame of play costs to draw: room 0 of level 1 and the crowded room of level 5,
// through each post-processing pipeline. Needs a display (the suite runs under Xvfb); without
// one the benchmarks are skipped. mwperf sets these frames beside the bare-raylib floor.
#include <benchmark/benchmark.h>

#include "scenes.h"

namespace {

void drawFrames(benchmark::State& state, void (*enter)()) {
    if (!scenes::openGame()) {
        state.SkipWithError("no display");
        return;
    }
    enter();
    const int pipeline = static_cast<int>(state.range(0));
    int k = 0;
    for (auto _ : state) scenes::gameFrame(scenes::walkInput(k++), pipeline);
}

void BM_Level1Room0Frame(benchmark::State& state) { drawFrames(state, scenes::enterLevel1Room0); }
void BM_CrowdedRoomFrame(benchmark::State& state) { drawFrames(state, scenes::enterCrowdedRoom); }

}  // namespace

// Pipelines 0 to 5: direct, bloom, gray, edge, bloom then gray, bloom then edges.
BENCHMARK(BM_Level1Room0Frame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdedRoomFrame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
