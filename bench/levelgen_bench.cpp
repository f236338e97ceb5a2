// Building a level happens between two frames (a new level, a restart), so it must stay far
// below a frame's 16 ms to never show as a hitch.
#include <benchmark/benchmark.h>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"

namespace {

void setUpScreen() {
    mw::initScreenValues(1920, 1080);
    mw::makeimgs();
    mw::seedRandom(1);
}

// A whole level, fillers included, for each of the five built levels.
void BM_makelevel(benchmark::State& state) {
    setUpScreen();
    mw::levelnum = static_cast<int>(state.range(0));
    for (auto _ : state) {
        mw::level.clear();
        mw::makelevel();
        benchmark::DoNotOptimize(mw::level.data());
    }
    state.counters["rooms"] = static_cast<double>(mw::level.size());
    mw::level.clear();
    mw::levelnum = 1;
}
BENCHMARK(BM_makelevel)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

// The rooms' shells alone (walls, floor, map, doors, inner blocks), to tell their cost from the
// fillers'.
void BM_levelShell(benchmark::State& state) {
    setUpScreen();
    mw::levelnum = 1;
    for (auto _ : state) {
        mw::level.clear();
        mw::makeRoomShells(12);
        mw::growLevMap(12);
        mw::findDoors();
        mw::cutDoorGaps();
        mw::makeInnerBloks();
        benchmark::DoNotOptimize(mw::level.data());
    }
    mw::level.clear();
}
BENCHMARK(BM_levelShell)->Unit(benchmark::kMicrosecond);

// The free-place search in a furnished room, as the fillers call it many times per level.
void BM_findRecPoswithSpacing(benchmark::State& state) {
    setUpScreen();
    mw::levelnum = 1;
    mw::level.clear();
    mw::makelevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mw::findRecPoswithSpacing(mw::bsU3, mw::bsU, 1));
    }
    mw::level.clear();
}
BENCHMARK(BM_findRecPoswithSpacing);

}  // namespace

BENCHMARK_MAIN();
