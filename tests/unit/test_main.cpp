#include <gtest/gtest.h>

#include "shell/shell.h"
#include "testsupport.h"

namespace mwtest {

void screenValues() { mw::initScreenValues(1920, 1080); }

void openWindow() {
    static bool open = false;
    if (!open) {
        SetTraceLogLevel(LOG_ERROR);
        SetConfigFlags(FLAG_WINDOW_HIDDEN);
        InitWindow(1920, 1080, "MOSSWICK - tests");
        open = true;
    }
    screenValues();
}

}  // namespace mwtest

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    mw::seedRandom(12345);
    int result = RUN_ALL_TESTS();
    if (IsWindowReady()) CloseWindow();
    return result;
}
