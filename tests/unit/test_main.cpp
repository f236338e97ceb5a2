#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "shell/shell.h"
#include "testsupport.h"

namespace mwtest {

void screenValues() { mw::initScreenValues(1920, 1080); }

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

}  // namespace mwtest

// Every operator new and delete of the binary passes here to keep heapInUse; the array and
// no-throw forms, and the sized deletes, come here by way of these in the standard library.
void* operator new(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    mwtest::newBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    mwtest::newBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    mw::seedRandom(12345);
    int result = RUN_ALL_TESTS();
    if (IsWindowReady()) CloseWindow();
    return result;
}
