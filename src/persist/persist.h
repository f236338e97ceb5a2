// The two state files: the player's options ("etc/st.000") and the best times ("etc/sc.000").
// Both are one line of comma-separated text without a line end, read once at start and rewritten
// whole when they change.
#pragma once

#include <string>
#include <vector>

namespace mw {

inline constexpr const char* settingsFile = "etc/st.000";
inline constexpr const char* timesFile = "etc/sc.000";
inline constexpr int settingsFields = 11;  // fields of the settings line
inline constexpr int resetTimeSecs = 600;  // a reset table reads 10:00 everywhere

inline std::vector<int> times;        // best times in seconds, fastest first; length fixed by the file
inline int minsEND = 0, secsEND = 0;  // the winning run's time, frozen when the boss falls
inline bool besttime = false;         // the last win entered the best-times table
inline std::vector<std::string> unreadableStateFiles;  // there but unreadable at start: never written over

// Reads the options from the settings file into the option globals (shell.h). A missing,
// unreadable or short file (fewer than eleven fields) prints "File reading error", the file and
// the reason, and leaves every option as it was; a file that is there but cannot be read is
// also never written over for the rest of the run (see isUnreadable). A track outside 0..2
// becomes track 0 and a volume outside 0..10 is clamped. The path is a parameter only so that tests can use a scratch folder.
void makesettings(const char* path = settingsFile);
// The same for a settings line held elsewhere (a demo's); `source` names it in the error line.
bool applysettings(const std::string& text, const char* source);
// Writes the option globals to the settings file, through a temporary file renamed over it, so a
// failed write leaves the old file whole. A file that could not be read at start is left alone.
void savesettings(const char* path = settingsFile);
// Reads the best-times file into `times`, sorted ascending; a missing or unreadable file leaves
// it empty, and an unreadable one is never written over.
void maketimes(const char* path = timesFile);
// Writes `times` to the best-times file, through a temporary file renamed over it; a file that
// could not be read at start is left alone.
void savetimes(const char* path = timesFile);
// Puts the finishing time minsEND:secsEND into the table in place of its slowest entry when it is
// faster than that entry, and writes the file; the table keeps its length.
void addtime(const char* path = timesFile);
// Sets every best time to ten minutes and writes the file (the reset-times confirmation).
void resetbesttimes(const char* path = timesFile);

// The settings line for the current option globals, e.g. "1,0,0,1,0,0,1,1,0,2,0".
std::string settingsText();
// A best-times file's text as a table, sorted ascending (a field that is not a number is 0).
std::vector<int> timesFromText(const std::string& text);
// A table as the file holds it, e.g. "300,360,420".
std::string timesText(const std::vector<int>& table);
// True if `path` was there but could not be read when it was last read.
bool isUnreadable(const char* path);
// Writes `text` to `path` through "<path>.tmp" and a rename, keeping the old file's permission
// bits; prints the error and returns false when any step fails, leaving the old file untouched.
bool writeFileSafely(const char* path, const std::string& text);

}  // namespace mw
