// The two state files: the player's options ("st.000") and the best times ("sc.000"). Both are one
// line of comma-separated text without a line end, read once at start and rewritten whole when
// they change. Run from its build folder the game keeps them in its own "etc/"; installed, in the
// player's data folder (see usestatefolder).
#pragma once

#include <string>
#include <vector>

namespace mw {

inline std::string settingsFile = "etc/st.000";  // the options file, as the game names it
inline std::string timesFile = "etc/sc.000";     // the best-times file, as the game names it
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
void makesettings(const char* path = settingsFile.c_str());
// The same for a settings line held elsewhere (a demo's); `source` names it in the error line.
bool applysettings(const std::string& text, const char* source);
// Writes the option globals to the settings file, through a temporary file renamed over it, so a
// failed write leaves the old file whole. A file that could not be read at start is left alone,
// and so is every file in a run that keeps the saves (--keep-saves).
void savesettings(const char* path = settingsFile.c_str());
// Reads the best-times file into `times`, sorted ascending; a missing or unreadable file leaves
// it empty, and an unreadable one is never written over.
void maketimes(const char* path = timesFile.c_str());
// Writes `times` to the best-times file, through a temporary file renamed over it; a file that
// could not be read at start is left alone, as is every file in a run that keeps the saves.
void savetimes(const char* path = timesFile.c_str());
// Puts the finishing time minsEND:secsEND into the table in place of its slowest entry when it is
// faster than that entry, and writes the file; the table keeps its length.
void addtime(const char* path = timesFile.c_str());
// Sets every best time to ten minutes and writes the file (the reset-times confirmation).
void resetbesttimes(const char* path = timesFile.c_str());

// The data folder of an installed game for this player: "$XDG_DATA_HOME/mosswick", else
// "$HOME/.local/share/mosswick". A variable that is unset, empty or not an absolute path counts
// as not given; "" when neither is.
std::string userdatafolder(const char* xdgDataHome, const char* home);
// The same on Windows, from %APPDATA%: "<APPDATA>\Mosswick", or "" when it is unset or not an
// absolute path ("C:\..." or "\\server\...").
std::string appdatafolder(const char* appdata);
// Keeps the state files in `folder` from now on, making it (and any missing parent, private to
// the player) when it is not there. A state file the folder lacks is copied from
// `shippedFolder`, so a first start begins with the game's own best times and options; a file
// that is there, readable or not, is never touched, and a run that keeps the saves copies
// nothing. False, with one warning line, when the
// folder cannot be made: the files keep their names there, and reading and saving say they fail.
bool usestatefolder(const std::string& folder, const std::string& shippedFolder);

// The settings line for the current option globals, e.g. "1,0,0,1,0,0,1,1,0,2,0".
std::string settingsText();
// A best-times file's text as a table, sorted ascending (a field that is not a number is 0).
std::vector<int> timesFromText(const std::string& text);
// A table as the file holds it, e.g. "300,360,420".
std::string timesText(const std::vector<int>& table);
// True if `path` was there but could not be read when it was last read.
bool isUnreadable(const char* path);
// Writes `text` to `path` through "<path>.tmp" and an atomic replace (platform::replacefile),
// keeping the old file's permission bits; prints one line and returns false when any step fails,
// leaving the old file untouched.
bool writeFileSafely(const char* path, const std::string& text);

}  // namespace mw
