// The keys file ("ky.000"), beside the options: the player's bindings, one action a line.
//   mosswick-keys 1                 name and version
//   up,87,265,1,0                   action, two keys, two pad buttons (raylib codes, 0 for none)
//   ...                             one line for each action, in the controls screen's order
// Written only when the player changes a binding, so a file the game cannot read stays as it is
// until then; a broken file gives the game's own keys.
#pragma once

#include <string>

#include "shell/bindings.h"

namespace mw {

inline std::string bindingsFile = "etc/ky.000";  // the keys file, as the game names it
inline constexpr int bindingsVersion = 1;

// The table as the file holds it.
std::string bindingsText(const xbindings& table);
// Reads a keys file's text. False, with the first fault in `fault`, for anything but a whole
// table the game could have written: another name or version, a missing or extra action, a key
// without a name, End, a key or button on two actions, an action without a key or a button.
bool bindingsFromText(const std::string& text, xbindings& out, std::string& fault);
// At start: the bindings from the keys file. A missing file is a first start and leaves the
// game's own keys quietly; a broken or unreadable one leaves them with one line.
void makebindings(const char* path = bindingsFile.c_str());
// Writes `bindings` to the keys file through the safe write.
void savebindings(const char* path = bindingsFile.c_str());

}  // namespace mw
