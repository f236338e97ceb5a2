// mwfloor: the floor picture as a program of its own, with bare raylib only, for what a whole
// process costs: start-up to the first frame and resident memory, set beside the game's.
//   mwfloor [--size WxH] [--frames N] [--sprites N] [--pipeline NAME] [--bare] [--measure]
// --bare opens the window and shows one empty frame: the quickest start raylib allows.
// --measure prints the wall clock (ns) when the first frame was shown and, at the end, the
// resident memory (kB), in the words the game prints with its own --measure.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "floor.h"
#include "shell/measure.h"

namespace {

struct Args {
    int width = 1920, height = 1080, frames = 300, sprites = 2300, pipeline = 1;
    bool bare = false, measure = false;
};

bool readArgs(int argc, char** argv, Args& a) {
    for (int k = 1; k < argc; ++k) {
        const std::string o = argv[k];
        const char* v = k + 1 < argc ? argv[k + 1] : nullptr;
        if (o == "--bare") a.bare = true;
        else if (o == "--measure") a.measure = true;
        else if (o == "--size" && v && std::sscanf(v, "%dx%d", &a.width, &a.height) == 2) ++k;
        else if (o == "--frames" && v) a.frames = std::atoi(argv[++k]);
        else if (o == "--sprites" && v) a.sprites = std::atoi(argv[++k]);
        else if (o == "--pipeline" && v) {
            a.pipeline = -1;
            for (int p = 0; p < floorpic::pipelineCount; ++p)
                if (std::strcmp(v, floorpic::pipelineNames[p]) == 0) a.pipeline = p;
            if (a.pipeline < 0) return false;
            ++k;
        } else return false;
    }
    return a.width > 0 && a.height > 0 && a.frames > 0 && a.sprites >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!readArgs(argc, argv, a)) {
        std::fprintf(stderr, "usage: mwfloor [--size WxH] [--frames N] [--sprites N] [--pipeline NAME] [--bare] [--measure]\n");
        return 2;
    }
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_MSAA_4X_HINT | FLAG_WINDOW_UNDECORATED);  // as the game asks for a sized window
    InitWindow(a.width, a.height, "floor");
    if (!IsWindowReady()) return 1;
    floorpic::Floor f{};
    if (!a.bare) {
        f = floorpic::openFloor(a.width, a.height);
        floorpic::placeSprites(f, a.sprites);
    }
    for (int frame = 1; frame <= a.frames; ++frame) {
        if (a.bare) {
            BeginDrawing();
            ClearBackground(BLACK);
            EndDrawing();
        } else {
            floorpic::floorFrame(f, a.pipeline);
        }
        if (frame == 1 && a.measure) std::printf("firstframe_ns=%lld\n", mw::wallClockNs());
    }
    if (a.measure) std::printf("rss_kb=%ld\n", mw::residentKb());
    if (!a.bare) floorpic::closeFloor(f);
    CloseWindow();
    return 0;
}
