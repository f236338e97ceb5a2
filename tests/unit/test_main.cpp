#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>
#include <thread>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "persist/platform.h"
#include "player/player.h"
#include "shell/shell.h"
#include "testsupport.h"

namespace mwtest {

void screenValues() { mw::initScreenValues(1920, 1080); }

void levelOneAtStart(unsigned seed) {
    mw::seedRandom(seed);
    mw::makeimgs();
    mw::levelnum = 1;
    mw::level.clear();
    mw::makelevel();
    mw::makeplayer();
    mw::pl.cnt = mw::cnt;
    mw::upPlayerRec();
    mw::roomNum = 0;
}

std::filesystem::path scratchFolder(const std::string& name) {
    static std::mt19937_64 names{std::random_device{}()};  // only names folders, never decides a test
    for (;;) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(names()));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
        if (ec) {
            std::fprintf(stderr, "no scratch folder in %s: %s\n", dir.parent_path().string().c_str(), ec.message().c_str());
            std::exit(2);
        }
    }
}

std::atomic<long long> newBytes{0};  // held through operator new, as malloc sized each block

long long heapInUse() { return newBytes.load(); }

void openWindow() {
    static bool open = false;
    if (!open) {
        SetTraceLogLevel(LOG_ERROR);
        SetConfigFlags(FLAG_WINDOW_HIDDEN);
        // A busy X server now and then refuses a connection; try again before giving up, and
        // never go on without a GL context (every draw call would crash).
        for (int attempt = 0; attempt < 10 && !IsWindowReady(); ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            InitWindow(1920, 1080, "MOSSWICK - tests");
        }
        if (!IsWindowReady()) {
            std::fprintf(stderr, "no window could be opened (is DISPLAY set?)\n");
            std::exit(2);
        }
        open = true;
    }
    screenValues();
}

Image drawnPicture(int w, int h, const std::function<void()>& draw) {
    RenderTexture2D target = LoadRenderTexture(w, h);
    BeginDrawing();
    BeginTextureMode(target);
    ClearBackground(BLACK);
    draw();
    EndTextureMode();
    EndDrawing();
    Image img = LoadImageFromTexture(target.texture);
    ImageFlipVertical(&img);
    UnloadRenderTexture(target);
    return img;
}

}  // namespace mwtest

// The bytes malloc really gave a block.
static long long blockSize(void* p) {
#ifdef _WIN32
    return static_cast<long long>(_msize(p));
#else
    return static_cast<long long>(malloc_usable_size(p));
#endif
}

// Every operator new and delete of the binary passes here to keep heapInUse; the array and
// no-throw forms, and the sized deletes, come here by way of these in the standard library.
void* operator new(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    mwtest::newBytes += blockSize(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    mwtest::newBytes -= blockSize(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    mw::platform::keepsystemlibraries();
    mw::seedRandom(12345);
    int result = RUN_ALL_TESTS();
    if (IsWindowReady()) CloseWindow();
    // A filter that picks nothing is a mistake in the test command (a suite renamed, or one
    // built only on another system), not a pass: say so and fail.
    if (!testing::GTEST_FLAG(list_tests) && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "no test matches the filter '%s'\n", testing::GTEST_FLAG(filter).c_str());
        return 1;
    }
    return result;
}
