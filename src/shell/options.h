// The command line: seeds, demos and the switches tests use. Every option is one row of the
// table in options.cpp (its name, its value, its help line and what it sets), so a new option is
// one new row and `--help` lists it at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mw {

// A picture of one frame to save as a PNG file (--shot FRAME:PATH).
struct xshot {
    int frame = 0;
    std::string path;
};

// What the command line asked for.
struct xrunoptions {
    bool seedGiven = false;
    uint64_t seed = 0;          // the one generator's seed (--seed); else one from the system
    int frames = 0;             // quit after this many frames; 0 plays until the player quits
    int width = 0, height = 0;  // window size (--size); 0 opens at the desktop's size
    std::vector<xshot> shots;
    std::string record;         // demo file to write when the game ends
    std::string summary;        // file to write the summary line to as well (--summary)
    std::string play;           // demo file to replay (also --timedemo)
    bool timedemo = false;      // replay without a frame cap and report the speed
    int startLevel = 1;         // level the run starts on (--level), 6 being the final room
    bool skipIntro = false;     // start in play, without the intro cards and countdown
    bool printRoom = false;     // list each room's contents on standard output as it is entered
    std::vector<std::string> gives;  // items granted at the start of the run (--give), in order
    int pipeline = -1;          // render pipeline forced for every frame (--pipeline), -1: the game's
    bool measure = false;       // report the first frame's wall-clock time and the resident memory
    int dieAt = 0;              // the knight takes a fatal hit on this frame (0: never)
    bool hidden = false;        // keep the window hidden (soak runs under a virtual display)
    bool watchStuck = false;    // end the run with status 3 when the knight is walled in (soak runs)
    bool keepSaves = false;     // write no option and no best time (a demo watched from a page's link)
    bool continueRun = false;   // take up the kept run without asking (with --play: for checks)
    bool newRun = false;        // start a new run without asking, the kept one thrown away
    int putAsideAt = 0;         // keep the run at the end of this frame and leave (0: never)
    bool help = false;
    bool version = false;       // print the version and leave
};

inline xrunoptions runopts;  // the command line of this run

// Reads the command line into `runopts`. Returns -1 to go on with the game; otherwise the
// program's exit status: 0 after --help (the options listed on standard output) or --version
// ("mosswick 1.0.0"), 2 after a
// malformed option (one line naming it on standard error).
int readcommandline(int argc, const char* const* argv);

// A run for a demo or a test (--play, --record, --seed, --level, --give and the like): it never
// reads, writes or removes the player's kept run unless --continue or --putaside-at asks.
bool demoRun();

// The options and their help lines, as --help prints them.
std::string optionsHelp();

}  // namespace mw
