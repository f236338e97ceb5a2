// The game's own files: the atlas, the music and sounds, the shaders. raylib takes a missing or
// cut-off file quietly (an empty texture, a shorter track, its default shader), so the game
// looks at each file itself before using it and says what is wrong with it.
#pragma once

#include <string>

namespace mw {

// Why the file at `path` cannot be used, or "" when it looks whole: "is missing", "cannot be
// read (reason)", "is empty", and for PNG and Ogg files "is cut off" when it does not end the
// way such a file ends (the PNG end chunk, an Ogg end-of-stream page).
std::string assetFault(const char* path);
// The file's full path, so a message names it wherever the game was started from.
std::string assetName(const char* path);
// One warning line on standard error, e.g.
// "mosswick: /games/mosswick/audio/7.ogg is missing; playing on without that sound".
void warnAsset(const char* path, const std::string& fault, const char* consequence);

// The folder that holds the game's files for an executable in `exeFolder`: that folder itself
// when the atlas lies beside the executable (the build's run folder, or a copy of it), else
// "<exeFolder>/../share/mosswick" when the atlas lies there (an installed game), else
// `exeFolder`, where the missing atlas will be named.
std::string gamefolder(const std::string& exeFolder);

// Start-up, before anything is loaded: the game enters the folder of its files (gamefolder),
// wherever it was started from. Beside the executable it keeps its state files in that folder's
// "etc/"; installed, in the player's data folder, first copied from the shipped ones. Paths given
// on the command line are made absolute first, as the player named them from where they stood.
// False (with a warning) when the folder cannot be entered; the game then tries the working
// folder.
bool entergamefolder();

}  // namespace mw
