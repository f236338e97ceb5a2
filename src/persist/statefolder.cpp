// Where the game keeps the player's state files when not beside itself, and their first copy
// from the shipped ones.
#include <cstdio>
#include <string>

#include "persist/bindings.h"
#include "persist/keptrun.h"
#include "persist/persist.h"
#include "persist/platform.h"
#include "shell/options.h"

namespace mw {

namespace {

const char* const stateNames[] = {"st.000", "sc.000"};

bool absolutePosix(const char* path) { return path != nullptr && path[0] == '/'; }

// "C:\..." (or "C:/...") or a network share "\\server\...": relative or drive-relative paths
// would move with the working folder.
bool absoluteWindows(const char* path) {
    if (path == nullptr) return false;
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    const bool letter = (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
    if (letter && path[1] == ':' && separator(path[2])) return true;
    return separator(path[0]) && separator(path[1]);
}

void warnFolder(const std::string& folder, const char* what, const std::string& why) {
    std::fprintf(stderr, "mosswick: cannot %s the folder %s for options and best times (%s)\n", what,
                 folder.c_str(), why.c_str());
    std::fflush(stderr);
}

// Copies the shipped file into the player's folder when the player has none. Only a file that is
// plainly not there is copied: one that cannot even be looked at may still hold the player's data.
// A run that keeps the saves adds nothing to the folder either.
void copyIfMissing(const std::string& shipped, const std::string& own) {
    if (!platform::absent(own) || runopts.keepSaves) return;
    std::string text, step, why;
    if (platform::readfile(shipped, text, step, why) != platform::ReadResult::ok) {
        std::fprintf(stderr, "mosswick: cannot read the shipped %s (%s); %s starts empty\n", shipped.c_str(),
                     why.c_str(), own.c_str());
        std::fflush(stderr);
        return;
    }
    writeFileSafely(own.c_str(), text);
}

}  // namespace

std::string userdatafolder(const char* xdgDataHome, const char* home) {
    if (absolutePosix(xdgDataHome)) return std::string(xdgDataHome) + "/mosswick";
    if (absolutePosix(home)) return std::string(home) + "/.local/share/mosswick";
    return "";
}

std::string appdatafolder(const char* appdata) {
    if (!absoluteWindows(appdata)) return "";
    std::string folder = appdata;
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + "Mosswick";
}

bool usestatefolder(const std::string& folder, const std::string& shippedFolder) {
    // A Windows folder goes on with its own separator, so messages name one clean path.
    const std::string sep = folder.find('\\') != std::string::npos ? "\\" : "/";
    settingsFile = folder + sep + stateNames[0];
    timesFile = folder + sep + stateNames[1];
    bindingsFile = folder + sep + "ky.000";  // none is shipped: the game's own keys need no file
    keptRunFile = folder + sep + "rn.000";  // made by play only: nothing shipped to copy
    std::string why;
    if (!platform::makefolders(folder, why)) {
        warnFolder(folder, "make", why);
        return false;
    }
    for (const char* name : stateNames) copyIfMissing(shippedFolder + "/" + name, folder + sep + name);
    return true;
}

}  // namespace mw
