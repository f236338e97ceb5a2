// Putting a run aside and taking it up again: the snapshot of the world written to the kept
// file (persist/keptrun.h) when the player leaves in the middle of a run, and the first screen
// of the next start that offers to continue it.
#pragma once

#include <cstdint>
#include <string>

namespace mw {

inline bool keptscreenon = false;  // a run is kept: the first screen offers "continue" or "new run"
inline int keptchoice = 0;         // the highlighted entry: 0 "continue", 1 "new run"
inline bool keptconfirm = false;   // "new run" asks to confirm before the kept run is thrown away
inline int32_t resumeT = 0;        // frames of the 3-2-1 countdown before a run taken up plays on
inline bool keepfailedon = false;  // leaving could not keep the run: quit without it, or stay
inline std::string keptfault;      // the one line that says why
inline std::string keptnotice;     // a kept file refused at start, said on screen for a while
inline int32_t keptnoticeT = 0;    // frames the notice still shows
inline std::string keptsummary;    // the kept run as the first screen shows it: "level 3 - 12:34"

// The records' byte layout that a snapshot depends on; a file written with another is refused.
uint64_t snapshotLayout();
// The whole world and the run's demo so far as bytes, and back. Restoring bytes that do not read
// whole leaves the world as it was and returns false.
std::string worldsnapshot();
bool restoreworld(const std::string& bytes);

// A run in play, which leaving keeps: past the intro, neither died nor won nor ended.
bool runinplay();
// This start may keep the player's run: not a demo or a test's run (options.h, demoRun).
bool maykeeprun();
// Writes the kept file; false with the reason in `why`.
bool putaside(std::string& why);
// The menu's "exit": keeps a run in play at the end of the frame and leaves; when the run cannot
// be kept, the exit screen asks whether to quit without it. A demo replayed past such an exit
// closes the menu there, as taking the run up did.
void leavegame();
// The window is closing (not the End key): a run in play is kept, or said on standard error why not.
void keeponclose();
// The page is hidden (the browser): a run in play is kept; play goes on if the page comes back.
void keeponhide();

// Start-up, after the run is set up: reads the kept file and opens the first screen, or takes
// the run up at once (--continue), or throws it away (--new).
void offerkeptrun();
// The kept run back in play: the world restored, any options menu closed, then the countdown
// (none when a demo feeds the frames that follow).
void takeup();
// Top of a frame: runs the first screen or the countdown instead of the world's frame; true
// when it did.
bool keptrunframe();
// End of a frame: a kept file this run wrote goes when the run ends (died, won, restarted).
void afterkeptframe();
// The run in play ends for another (a seeded run): a kept file it wrote goes with it.
void droppedrun();
// The notice of a refused kept file, drawn over the first seconds of play.
void drawkeptnotice();

// The first screen, drawn and answered (screens/keptscreen.cpp).
void drawkeptscreen();
void drawkeepfailed();

}  // namespace mw
