// What the game's files need from the operating system, behind one small interface with one
// implementation per system, side by side: platform_posix.cpp with platform_linux.cpp (Linux),
// platform_posix.cpp with platform_web.cpp (the browser), and platform_windows.cpp. The build
// compiles exactly one set.
//
// Paths are UTF-8 text everywhere in the game; an implementation converts them to what its
// system takes (wide characters on Windows, so a player's folder with any letters works). Files
// are read and written as bytes, never as text, so a file holds the same bytes on every system.
// A failure comes back as its reason in words (the C library's text for the matching errno), so
// the game's one-line messages read the same everywhere.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace mw::platform {

// What reading a whole file came to.
enum class ReadResult { ok, missing, unreadable };

// Reads the whole file at `path` into `text`. Otherwise `step` names what failed ("open",
// "read") and `why` the reason: `missing` when nothing is there, `unreadable` when something is
// there that cannot be read (no permission, a folder, a link loop, a failing disk).
ReadResult readfile(const std::string& path, std::string& text, std::string& step, std::string& why);

// Replaces the file at `path` with `text` so that a failure, a crash or a kill at any moment
// leaves either the old contents or the new, whole: the text goes to "<path>.tmp", is flushed to
// the disk, and only then takes the old file's name, in one step. The new file keeps the old
// one's permission bits where the system has them (Windows: its hidden, system, archive and
// not-indexed attributes). On Windows the replace is tried again for about a second while
// another program holds the old file (a virus scanner, the search indexer), and a read-only file
// is not replaced. False when a step fails: `step` ("open", "write", "rename") and `why` say
// which and why (on Windows with the system's error number and words); the temporary file is
// removed again and the old file is untouched.
bool replacefile(const std::string& path, const std::string& text, std::string& step, std::string& why);

// Makes `folder` and every missing folder above it (private to the player where the system has
// such bits). True when `folder` is a folder afterwards, else false with the reason.
bool makefolders(const std::string& folder, std::string& why);

// True only when nothing at all is at `path`, not even a broken link; false when something is
// there or the system cannot tell.
bool absent(const std::string& path);

// The player's own folder for the options and best times, from the environment, or "" when the
// environment names none: userdatafolder on POSIX, appdatafolder on Windows (persist.h).
std::string playerfolder();
// True where the state files live in the player's folder wherever the game lies (Windows: a
// game unpacked or installed anywhere may not be able to write beside itself); false where only
// an installed game keeps them there.
extern const bool stateinplayerfolder;

// Called by the POSIX layer after a file was replaced: the browser hands the player's folder on
// to its IndexedDB store; Linux has nothing to do.
void filereplaced(const std::string& path);

// The folder that holds the running executable, ending with a separator.
std::string executablefolder();
// Makes `folder` the working folder; false with the reason when it cannot.
bool enterfolder(const std::string& folder, std::string& why);

// The program's arguments in UTF-8: argv itself on POSIX; on Windows they are read again from
// the wide-character command line, as argv holds them in the narrow code page.
std::vector<std::string> commandline(int argc, char** argv);

// Start-up: where the game has no console of its own (a Windows program started from Explorer),
// its output goes to the console it was started from, if any, unless already sent elsewhere.
void useparentconsole();

// Start-up: the input and window libraries that GLFW loads and frees again on its own are held
// loaded until the process ends (Windows), so that no thread of theirs, still winding down after
// the window closes, runs code that was unloaded under it. Nothing elsewhere.
void keepsystemlibraries();

// std::fopen for a UTF-8 path.
std::FILE* openfile(const std::string& path, const char* mode);

// A UTF-8 path as a std::filesystem path and back: the plain std::string forms take the system's
// narrow code page on Windows, which cannot hold every letter.
inline std::filesystem::path fspath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string utf8path(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

}  // namespace mw::platform
