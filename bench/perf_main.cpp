// mwperf: the game's frame set beside the floor, its draw calls, its heap allocations in steady
// play and the slowest level to build. `bash scripts/bench.sh` runs it all in full; the suite runs
// each part with --smoke (a few frames: it checks the parts work and print their figures, and
// times nothing against a goal).
//   mwperf frames [--smoke]             ms per frame, game and floor, for every pipeline; fails
//                                       when the floor's replay is not the game's picture
//   mwperf drawcalls [--smoke] [--max N] GL draw calls per frame; fails above N (default 20)
//   mwperf allocs [--smoke] [--where]   heap allocations per steady frame; fails above 0
//                                       (frames that bring a new object, text or room are counted apart)
//   mwperf levels [--seeds N] [--level N]  the slowest seed to build each level (default 1000)
// --size WxH draws at that size (default 1920x1080 for frames, else and with --smoke 640x360).
// Run it in the game's run folder (it reads the atlas and shaders from there).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "atlas/atlas.h"
#include "capture.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "floor.h"
#include "glcount.h"
#include "scenes.h"
#include "shell/shell.h"

// ---- The counting allocator: every operator new of the process passes here -------------------
namespace {
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};
bool showWhere = false;  // print where each counted allocation came from

void* countedAlloc(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        if (showWhere) {
            void* frames[24];
            const int depth = backtrace(frames, 24);
            std::fprintf(stderr, "allocation of %zu bytes:\n", n);
            backtrace_symbols_fd(frames, depth, 2);
        }
    }
    if (n == 0) n = 1;
    return std::malloc(n);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

struct Scene {
    const char* name;
    void (*enter)();
    double goal;  // the game frame's most time as a multiple of the floor's
};
const Scene sceneList[] = {
    {"level1-room0", scenes::enterLevel1Room0, 1.1},
    {"crowded-level5", scenes::enterCrowdedRoom, 1.25},
};

bool has(int argc, char** argv, const char* flag) {
    for (int k = 2; k < argc; ++k)
        if (std::strcmp(argv[k], flag) == 0) return true;
    return false;
}

int number(int argc, char** argv, const char* flag, int fallback) {
    for (int k = 2; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], flag) == 0) return std::atoi(argv[k + 1]);
    return fallback;
}

// Enters the scene and plays `frames` frames of the walk; the frame number goes on from there.
int play(const Scene& s, int frames, int pipeline) {
    s.enter();
    for (int k = 0; k < frames; ++k) scenes::gameFrame(scenes::walkInput(k), pipeline);
    return frames;
}

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// ---- frames: the game against the floor -----------------------------------------------------
// The floor replays the game's own drawing calls of the frames just played (bench/capture.cpp):
// the same picture with bare raylib and no game behind it. The tiles floor draws as many 16-pixel
// tiles side by side instead: what the picture would cost if it covered the screen about once.
// Plays one frame and draws it again from its kept calls; true when both pictures are the same
// to the last pixel, which tells that the floor replays everything the game draws.
bool replaysSamePicture(int& k, int pipeline) {
    Image game{}, again{};
    capture::record(true);
    capture::grabNextFrame(&game);
    scenes::gameFrame(scenes::walkInput(k++), pipeline);
    capture::record(false);
    capture::grabNextFrame(&again);
    capture::replay(0);
    const bool same = game.data != nullptr && again.data != nullptr && game.width == again.width &&
                      game.height == again.height && game.format == again.format &&
                      std::memcmp(game.data, again.data,
                                  static_cast<std::size_t>(GetPixelDataSize(game.width, game.height, game.format))) == 0;
    UnloadImage(game);
    UnloadImage(again);
    return same;
}

// Wall-clock and processor time (all threads of the process: llvmpipe rasterises on its own
// threads) of a stretch of frames, in ms. On a shared machine the wall clock also counts the
// time spent waiting for a core; processor time counts the work alone.
struct Spent {
    double wall = 0, cpu = 0;
};

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

template <class Draw>
void spend(Spent& into, Draw draw) {
    const Clock::time_point at = Clock::now();
    const double cpuAt = cpuMs();
    draw();
    into.cpu += cpuMs() - cpuAt;
    into.wall += msSince(at);
}

struct FrameTimes {
    Spent game, replay, tiles;  // per frame
    capture::Load load;         // of the game's frames, per frame
};

// Each game frame is followed at once by its replay and a tiles frame, so that a change in the
// machine's load falls on all three alike.
FrameTimes timeFrames(const floorpic::Floor& f, int frames, int& k, int pipeline) {
    FrameTimes out;
    for (int n = 0; n < frames; ++n) {
        capture::record(true);
        spend(out.game, [&] { scenes::gameFrame(scenes::walkInput(k++), pipeline); });
        capture::record(false);
        spend(out.replay, [] { capture::replay(0); });
        spend(out.tiles, [&] { floorpic::floorFrame(f, pipeline); });
        const capture::Load l = capture::load(0);
        out.load.calls += l.calls;
        out.load.screens += l.screens;
    }
    for (Spent* s : {&out.game, &out.replay, &out.tiles}) *s = Spent{s->wall / frames, s->cpu / frames};
    out.load = capture::Load{out.load.calls / frames, out.load.screens / frames};
    return out;
}

double ratio(double a, double b) { return b > 0 ? a / b : 0; }

int frameRatios(bool smoke) {
    const int warm = smoke ? 2 : 30, measured = smoke ? 2 : 40;
    floorpic::Floor f = floorpic::openFloor(GetScreenWidth(), GetScreenHeight());
    std::printf("ms per frame, wall clock and processor time; ratio = game / floor\n");
    std::printf("%-15s %-10s %5s %7s %8s %8s %6s %8s %8s %6s %5s %8s %8s %s\n", "scene", "pipeline", "calls",
                "screens", "game_ms", "floor_ms", "ratio", "game_cpu", "flr_cpu", "ratio", "goal", "tiles_ms",
                "tile_cpu", "");
    int figures = 0;
    bool allSame = true;
    for (const Scene& s : sceneList) {
        for (int p = 0; p < floorpic::pipelineCount; ++p) {
            // The warm-up grows the lists and counts what a frame draws, for the tiles to match.
            glcount::reset();
            int k = play(s, warm, p);
            const int copies = p == 0 ? 0 : (p >= floorpic::pipeBloomGray ? 2 : 1);
            floorpic::placeSprites(f, static_cast<int>(glcount::counts().primitives() / warm - copies));
            const bool same = replaysSamePicture(k, p);
            allSame = allSame && same;
            const FrameTimes t = timeFrames(f, measured, k, p);
            const double wallRatio = ratio(t.game.wall, t.replay.wall), cpuRatio = ratio(t.game.cpu, t.replay.cpu);
            std::printf("%-15s %-10s %5ld %7.2f %8.1f %8.1f %6.2f %8.1f %8.1f %6.2f %5.2f %8.1f %8.1f %s%s\n", s.name,
                        floorpic::pipelineNames[p], t.load.calls, t.load.screens, t.game.wall, t.replay.wall,
                        wallRatio, t.game.cpu, t.replay.cpu, cpuRatio, s.goal, t.tiles.wall, t.tiles.cpu,
                        cpuRatio <= s.goal ? "" : "over ", same ? "" : "NOT THE SAME PICTURE");
            if (wallRatio > 0 && cpuRatio > 0) ++figures;
        }
    }
    floorpic::closeFloor(f);
    if (!allSame)
        std::printf("the floor's replay differs from the game's picture: the game draws with a raylib function that "
                    "bench/capture.cpp does not keep\n");
    return figures == 2 * floorpic::pipelineCount && allSame ? 0 : 1;
}

// ---- drawcalls: what one steady frame asks of GL ----------------------------------------------
int drawCalls(bool smoke, int most) {
    const int warm = smoke ? 30 : 240, measured = smoke ? 10 : 120;
    std::printf("%-15s %-10s %6s %6s %8s %s\n", "scene", "pipeline", "draws", "binds", "sprites", "(most in one frame)");
    bool over = false;
    for (const Scene& s : sceneList) {
        for (int p = 0; p < floorpic::pipelineCount; ++p) {
            int k = play(s, warm, p);
            glcount::Counts worst;
            for (int m = 0; m < measured; ++m) {
                glcount::reset();
                scenes::gameFrame(scenes::walkInput(k++), p);
                const glcount::Counts& c = glcount::counts();
                worst.draws = std::max(worst.draws, c.draws);
                worst.binds = std::max(worst.binds, c.binds);
                worst.quads = std::max(worst.quads, c.primitives());
            }
            std::printf("%-15s %-10s %6ld %6ld %8ld %s\n", s.name, floorpic::pipelineNames[p], worst.draws, worst.binds,
                        worst.quads, worst.draws <= most ? "" : "over");
            over = over || worst.draws > most;
        }
    }
    return over ? 1 : 0;
}

// ---- allocs: the heap in steady play ----------------------------------------------------------
// What a frame made that is new to the room: a dropped item or power-up, a text, another room or
// level. Such a frame may allocate (a new object holds its own name and description); every
// other frame must not.
struct Newcomers {
    std::size_t objects = 0, texts = 0, sideTexts = 0;
    int room = 0, level = 0;
};

Newcomers newcomers() {
    const mw::xroom& room = mw::level[static_cast<std::size_t>(mw::roomNum)];
    return Newcomers{room.etc.size(), mw::gametxt.size(), mw::txtSoldlist.size(), mw::roomNum, mw::levelnum};
}

bool somethingNew(const Newcomers& before, const Newcomers& after) {
    return after.objects > before.objects || after.texts > before.texts || after.sideTexts > before.sideTexts ||
           after.room != before.room || after.level != before.level;
}

int allocationsPerFrame(bool smoke) {
    // Long enough for every list of the room to reach its full size; then not one allocation.
    const int warm = smoke ? 400 : 1200, measured = smoke ? 200 : 1800;
    long steadyTotal = 0;
    std::printf("%-15s %6s %14s %18s %14s\n", "scene", "frames", "steady_allocs", "frames_with_new", "their_allocs");
    for (const Scene& s : sceneList) {
        int k = play(s, warm, 0);
        long steady = 0, eventful = 0, eventFrames = 0;
        for (int m = 0; m < measured; ++m) {
            const Newcomers before = newcomers();
            allocations = 0;
            counting = true;
            scenes::gameFrame(scenes::walkInput(k++), 0);
            counting = false;
            if (somethingNew(before, newcomers())) {
                ++eventFrames;
                eventful += allocations.load();
            } else {
                steady += allocations.load();
            }
        }
        std::printf("%-15s %6d %14ld %18ld %14ld\n", s.name, measured, steady, eventFrames, eventful);
        steadyTotal += steady;
    }
    return steadyTotal == 0 ? 0 : 1;
}

// ---- levels: the slowest seed to build ----------------------------------------------------------
// Microseconds to build level `lev` from `seed`.
double buildTime(int lev, int seed) {
    mw::seedRandom(static_cast<unsigned long long>(seed));
    mw::levelnum = lev;
    mw::level.clear();
    const Clock::time_point at = Clock::now();
    mw::makelevel();
    return msSince(at) * 1000;
}

// On a busy machine one build in a thousand is slow only because it was interrupted, so the
// slowest few seeds are built again and keep their quickest time: a seed is slow when it is slow
// every time.
int slowestLevels(int seeds, int onlyLevel) {
    constexpr int suspects = 5, retries = 5;
    mw::initScreenValues(1920, 1080);
    mw::makeimgs();
    std::printf("%-6s %6s %10s %10s %12s  (the slowest seeds built again, their quickest time)\n", "level", "seeds",
                "median_us", "slowest_us", "slowest_seed");
    for (int lev = 1; lev <= 5; ++lev) {
        if (onlyLevel != 0 && lev != onlyLevel) continue;
        std::vector<std::pair<double, int>> took;
        for (int seed = 1; seed <= seeds; ++seed) took.emplace_back(buildTime(lev, seed), seed);
        std::sort(took.begin(), took.end());
        const double middle = took[took.size() / 2].first;
        double worst = 0;
        int worstSeed = 0;
        for (std::size_t k = took.size() - std::min<std::size_t>(suspects, took.size()); k < took.size(); ++k) {
            double quickest = took[k].first;
            for (int r = 0; r < retries; ++r) quickest = std::min(quickest, buildTime(lev, took[k].second));
            if (quickest > worst) {
                worst = quickest;
                worstSeed = took[k].second;
            }
        }
        std::printf("%-6d %6d %10.1f %10.1f %12d\n", lev, seeds, middle, worst, worstSeed);
    }
    mw::level.clear();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes, also into a file
    const std::string what = argc > 1 ? argv[1] : "";
    const bool smoke = has(argc, argv, "--smoke");
    if (what == "levels") return slowestLevels(number(argc, argv, "--seeds", smoke ? 20 : 1000), number(argc, argv, "--level", 0));
    if (what != "frames" && what != "drawcalls" && what != "allocs") {
        std::fprintf(stderr, "usage: mwperf frames|drawcalls|allocs|levels [--smoke] [--max N] [--where] "
                             "[--seeds N] [--level N] [--size WxH]\n");
        return 2;
    }
    // Draw calls and allocations do not depend on the screen's size, and software GL fills a
    // small screen many times faster: they and the smoke runs draw at 640x360.
    const bool small = smoke || what != "frames";
    int width = small ? 640 : 1920, height = small ? 360 : 1080;
    for (int k = 2; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], "--size") == 0) std::sscanf(argv[k + 1], "%dx%d", &width, &height);
    if (!scenes::openGame(width, height)) {
        std::fprintf(stderr, "mwperf: no display\n");
        return 1;
    }
    glcount::install();
    std::printf("renderer: %s, %dx%d\n", glcount::renderer(), width, height);
    showWhere = has(argc, argv, "--where");
    if (what == "frames") return frameRatios(smoke);
    if (what == "drawcalls") return drawCalls(smoke, number(argc, argv, "--max", 20));
    return allocationsPerFrame(smoke);
}
