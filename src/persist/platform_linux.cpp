// Linux and the other POSIX desktops: where the player's folder is, and nothing to do once a file
// was replaced (the rest of the layer is platform_posix.cpp, which the browser shares).
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "persist/persist.h"
#include "persist/platform.h"

namespace mw::platform {

namespace {

// The player's home: $HOME, else the account's home folder; nullptr when there is none.
const char* homefolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* account = ::getpwuid(::getuid());
    return account != nullptr ? account->pw_dir : nullptr;
}

}  // namespace

const bool stateinplayerfolder = false;

std::string playerfolder() { return userdatafolder(std::getenv("XDG_DATA_HOME"), homefolder()); }

void filereplaced(const std::string&) {}  // the disk keeps it

}  // namespace mw::platform
