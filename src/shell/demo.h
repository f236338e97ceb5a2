// Demos: a run's seed, start and every frame of input, written to a file while playing and
// replayed frame for frame later. The same demo always gives the same run, however fast the
// machine draws, because every timer counts frames and every input comes from the record.
//
// A demo file is text:
//   mosswick-demo 1                 format and its version
//   seed 42                         the generator's seed
//   size 1920x1080                  the screen it was played on (positions depend on it)
//   level 1                         the level the run started on
//   intro 1                         1: the intro cards ran; 0: the run started in play
//   settings 1,0,0,1,0,0,1,1,0,2,0  the options the run started with
//   frames 300                      how many frames follow
//   185                             then runs of frames: a count and the inputs held or
//   30 right                        pressed in each of them (field names of xinput,
//   1 space                         values as name=0.5), nothing for frames without input
//   84
//   kept                            the run was put aside here and taken up again
//   end
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/input.h"

namespace mw {

inline constexpr int demoVersion = 1;

// Frames in a row with the same input.
struct xdemorun {
    int count = 0;
    xinput in;
};

struct xdemo {
    uint64_t seed = 0;
    int width = 0, height = 0;
    int startLevel = 1;
    bool intro = true;
    std::string settings;
    std::vector<xdemorun> runs;
    int frames = 0;  // the runs' counts added up
    // The frames after which the run was put aside and taken up again, in order; the file shows
    // each as a line "kept" between the runs.
    std::vector<int> keptAt;
};

std::string demoText(const xdemo& demo);
// Reads a demo; on a fault (not a demo, another version, truncated, garbage) it says what and
// where in `fault` and returns false.
bool demoFromText(const std::string& text, xdemo& out, std::string& fault);
void addDemoFrame(xdemo& demo, const xinput& in);  // one more frame, joined to the last run when equal
// The input of frame k (1 is the first); frames past the end have no input.
class xdemoreader {
public:
    explicit xdemoreader(const xdemo* demo) : demo_(demo) {}
    xinput next();
private:
    const xdemo* demo_;
    std::size_t run_ = 0;
    int used_ = 0;
};

// The run's end as one line: frames, level, room, hit points, coins, run time, the knight's
// centre in room pixels, the run's seed and a checksum of the game state, which two replays of
// one demo share.
std::string summaryLine();
uint64_t statechecksum();

// The knight in play (no screen on top, alive, not sliding or leaving) with no step open in any of
// the four directions: what --watch-stuck counts, ten seconds of it making a soft-lock.
bool knightWalledIn();

class xsnap;
// A kept run's part of this: the seed, the frames so far and the input recorded, so a run taken
// up records on as one demo.
void keepdemo(xsnap& s);
// A run taken up under --play: the demo's frames after the kept ones follow it.
void followkeptrun();
// One more frame of this run's recorded input (readframeinput records each frame through it).
void recordframe(const xinput& in);
// The run goes on as taken up after this frame: one more kept point of the recorded demo.
void recordtakeup();
// A demo is being played that was put aside and taken up after frame `frame`.
bool replaykeptafter(int frame);
int playedframes();  // frames of this run so far (the frame being played is one more)

// ---- This run (demo.cpp), driven by main and the frame loop -----------------------------------
inline bool quitgame = false;  // leave after this frame (the exit screen, a demo's end, --frames)

// Before the window opens: loads the demo to play and picks the seed, which it prints. A bad
// demo prints one line naming the file and the fault and returns false (exit status 2).
bool preparerun();
// The window size asked for: --size, else the demo's, else 0 x 0 for the desktop's.
int runWidth();
int runHeight();
// After the window opened: a demo played on a screen of another size is refused (false).
bool checkrunsize(int width, int height);
uint64_t runSeed();
// The options menu's seeded run: at the end of this frame the run in play gives way to a new one
// on `seed`, the very run `--seed` with `--skip-intro` starts, recorded as a demo of its own from
// its first frame (frames, shots and --frames count from there).
void seededrun(uint64_t seed);
// The settings a demo was recorded with, applied instead of reading the settings file; false
// when not playing a demo.
bool applydemosettings();
void startrun();           // after start-up: the start level and the intro as asked
void readframeinput();     // top of the frame: `input` from the devices or the demo
void afterframedrawn();    // before the frame is presented: the --shot pictures
void afterframe();         // end of the frame: counts frames, stops at the demo's end or --frames
int finishrun();           // after the last frame: writes the recorded demo, prints the summary;
                           // the exit status (1 when a file could not be written, 3 after
                           // a soft-lock seen by --watch-stuck)

}  // namespace mw
