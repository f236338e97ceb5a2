// The kept run ("rn.000"): a run put aside, beside the options and the best times, taken up once
// at the next start. The file is a few lines of text naming it, then the world's snapshot:
//   mosswick-run 1                  format and its version
//   layout 5d0c9a3e                 the records' byte layout the snapshot was written with
//   level 3                         what the first screen tells the player about the run
//   time 12:34
//   size 1920x1080                  the screen it was played on (positions depend on it)
//   bytes 81234                     the snapshot's length
//   check 0123456789abcdef          FNV-1a of everything above this line and of the snapshot
//   ...                             the snapshot's bytes (shell/snapshot.h)
#pragma once

#include <cstdint>
#include <string>

namespace mw {

inline std::string keptRunFile = "etc/rn.000";  // the kept run, as the game names it
inline constexpr int keptRunVersion = 2;

// What the kept file says about its run, readable without taking it up.
struct xkeptrun {
    int level = 1;
    int mins = 0, secs = 0;
    int width = 0, height = 0;
    uint64_t layout = 0;
    std::string snapshot;
};

std::string keptRunText(const xkeptrun& run);
// Reads a kept file's text; on a fault (not a kept run, another version or layout, truncated,
// a checksum that does not match) it says what in `fault` and returns false.
bool keptRunFromText(const std::string& text, uint64_t layout, xkeptrun& out, std::string& fault);

// Writes the kept file through the safe write; false (and `why`) when a step failed.
bool writeKeptRun(const xkeptrun& run, std::string& why);
enum class KeptRead { none, ok, refused };
// Reads the kept file. A file that is there but refused gets one line on standard error and is
// moved aside as "<file>.bad" (a player can send it in), so the next start begins afresh.
KeptRead readKeptRun(uint64_t layout, xkeptrun& out);
// Removes the kept file (a run taken up, or thrown away); false with one line when it stays.
bool removeKeptRun();
bool keptRunThere();

}  // namespace mw
