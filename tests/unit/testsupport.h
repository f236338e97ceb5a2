// Shared set-up for the game's tests: a hidden window for tests that draw or load textures,
// and the screen values of a 1920x1080 desktop.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "raylib.h"

namespace mwtest {

// A new, empty folder of the test's own under the system's temporary folder, its name starting
// with `name`; the test removes it in TearDown.
std::filesystem::path scratchFolder(const std::string& name);

// Opens one hidden 1920x1080 window for the whole test binary (needs a display) and fills the
// screen values as the game does at start. Safe to call from every test.
void openWindow();
// Screen values only, no window: enough for level building and movement tests.
void screenValues();
// Level 1 built on `seed` with the knight at its start in room 0, as after the intro.
void levelOneAtStart(unsigned seed);
// Bytes the test binary holds through operator new right now. The GL driver's own mallocs come
// and go with the drawing, so a test that watches the game's heap reads this instead.
long long heapInUse();
// What `draw` puts on a black picture of w by h pixels, read back the right way up (needs the
// window). The caller unloads the image.
Image drawnPicture(int w, int h, const std::function<void()>& draw);

// The same rectangle, exactly.
inline bool same(Rectangle a, Rectangle b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
// A file's bytes, or "" when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace mwtest
