// Where an installed game keeps the player's state files, and their first copy from the shipped
// ones.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "persist/persist.h"

namespace mw {

namespace {

constexpr mode_t privateFolder = 0700;  // the player's data is nobody else's business
const char* const stateNames[] = {"st.000", "sc.000"};

bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

void warnFolder(const std::string& folder, const char* what, int err) {
    std::fprintf(stderr, "mosswick: cannot %s the folder %s for options and best times (%s)\n", what,
                 folder.c_str(), std::strerror(err));
    std::fflush(stderr);
}

// mkdir -p: makes each missing folder along `folder`; false with errno set when one cannot be
// made or a part of the path is not a folder.
bool makeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), privateFolder) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat s;
    if (::stat(folder.c_str(), &s) != 0) return false;
    if (!S_ISDIR(s.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// Copies the shipped file into the player's folder when the player has none. Only a file that is
// plainly not there is copied: one that cannot even be looked at may still hold the player's data.
void copyIfMissing(const std::string& shipped, const std::string& own) {
    struct stat s;
    if (::lstat(own.c_str(), &s) == 0 || errno != ENOENT) return;
    std::ifstream in(shipped, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        std::fprintf(stderr, "mosswick: cannot read the shipped %s; %s starts empty\n", shipped.c_str(), own.c_str());
        std::fflush(stderr);
        return;
    }
    writeFileSafely(own.c_str(), text);
}

}  // namespace

std::string userdatafolder(const char* xdgDataHome, const char* home) {
    if (absolute(xdgDataHome)) return std::string(xdgDataHome) + "/mosswick";
    if (absolute(home)) return std::string(home) + "/.local/share/mosswick";
    return "";
}

bool usestatefolder(const std::string& folder, const std::string& shippedFolder) {
    settingsFile = folder + "/" + stateNames[0];
    timesFile = folder + "/" + stateNames[1];
    if (!makeFolders(folder)) {
        warnFolder(folder, "make", errno);
        return false;
    }
    for (const char* name : stateNames) copyIfMissing(shippedFolder + "/" + name, folder + "/" + name);
    return true;
}

}  // namespace mw
