// Putting a run aside and taking it up happen while the player waits (leaving, starting), so
// both must stay far below the blink of an eye, even after an hour of play: 216,000 frames of
// recorded input, a level 5 furnished, the knight holding a crowd of powers.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "items/items.h"
#include "persist/keptrun.h"
#include "player/player.h"
#include "shell/demo.h"
#include "shell/keptplay.h"
#include "shell/shell.h"

namespace {

constexpr int hourOfFrames = 216000;

// The world after an hour: level 5, the crowd of powers, and an hour of input in which the keys
// held change ten times a second.
void playAnHour() {
    static bool done = false;
    if (done) return;
    done = true;
    mw::initScreenValues(1920, 1080);
    mw::makeimgs();
    mw::seedRandom(1);
    mw::levelnum = 5;
    mw::level.clear();
    mw::makelevel();
    mw::makeplayer();
    mw::pl.cnt = mw::cnt;
    mw::upPlayerRec();
    for (const char* item : {"santa", "umbrella", "fish", "mr carrot", "mr alien", "mr planty", "orbital", "firetrail"})
        mw::grantItemNamed(item);
    for (int f = 0; f < hourOfFrames; ++f) {
        mw::xinput in;
        const int step = (f / 6) % 8;
        in.right = step == 1 || step == 2;
        in.up = step == 3;
        in.left = step == 5 || step == 6;
        in.space = step == 7;
        mw::recordframe(in);
    }
    mw::keptRunFile = (std::filesystem::temp_directory_path() / "mosswick-bench-rn.000").string();
}

void BM_putaside(benchmark::State& state) {
    playAnHour();
    std::string why;
    for (auto _ : state) {
        if (!mw::putaside(why)) state.SkipWithError(why.c_str());
    }
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(mw::keptRunFile)) / 1024.0;
}
BENCHMARK(BM_putaside)->Unit(benchmark::kMillisecond);

void BM_takeup(benchmark::State& state) {
    playAnHour();
    std::string why;
    if (!mw::putaside(why)) state.SkipWithError(why.c_str());
    for (auto _ : state) {
        mw::xkeptrun run;
        if (mw::readKeptRun(mw::snapshotLayout(), run) != mw::KeptRead::ok || !mw::restoreworld(run.snapshot))
            state.SkipWithError("the kept run did not come back");
    }
    std::filesystem::remove(mw::keptRunFile);
}
BENCHMARK(BM_takeup)->Unit(benchmark::kMillisecond);

}  // namespace
