// Shared set-up for the game's tests: a hidden window for tests that draw or load textures,
// and the screen values of a 1920x1080 desktop.
#pragma once

namespace mwtest {

// Opens one hidden 1920x1080 window for the whole test binary (needs a display) and fills the
// screen values as the game does at start. Safe to call from every test.
void openWindow();
// Screen values only, no window: enough for level building and movement tests.
void screenValues();
// Bytes the test binary holds through operator new right now. The GL driver's own mallocs come
// and go with the drawing, so a test that watches the game's heap reads this instead.
long long heapInUse();

}  // namespace mwtest
