// The game's own saves under a kill: `write` saves two alternating sets of options, best times
// keys and kept runs as fast as it can until it is killed; `check` reads the files back the way
// the game does at start and says whether each holds one whole set, old or new.
//   mw_savekill write DIR     (runs until killed; DIR/etc/ must exist)
//   mw_savekill check DIR     status 0 when both files are whole; prints what it found
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persist/bindings.h"
#include "persist/keptrun.h"
#include "persist/persist.h"
#include "shell/keptplay.h"
#include "shell/shell.h"

namespace {

// Two sets of unequal lengths, so a file cut short or mixed from both shows.
const char* const settingsSets[2] = {"1,0,0,1,0,0,1,1,0,2,0", "0,1,1,0,1,1,1,0,2,10,1"};
const std::vector<int> timesSets[2] = {{300, 360, 420, 480, 540, 600, 720, 840, 960, 1200},
                                       {61, 1999, 2048, 30000, 100000, 777777, 8888888, 9999999, 12345678, 99999999}};

// The game's own keys, and a table with attack, a second up key and the map's button moved.
mw::xbindings keysSet(int set) {
    mw::xbindings t = mw::defaultbindings();
    if (set == 1) {
        mw::bindkey(t, mw::actAttack, 0, KEY_J);
        mw::bindkey(t, mw::actUp, 1, KEY_KP_8);
        mw::bindpad(t, mw::actMap, 0, GAMEPAD_BUTTON_LEFT_TRIGGER_1);
    }
    return t;
}

// Two kept runs of unequal sizes, each snapshot a run of one byte value.
mw::xkeptrun keptSet(int set) {
    mw::xkeptrun run;
    run.level = set + 1;
    run.width = 640;
    run.height = 360;
    run.layout = mw::snapshotLayout();
    run.snapshot = std::string(set == 0 ? 150000 : 90000, static_cast<char>('a' + set));
    return run;
}

std::string whole(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

int writeForever() {
    for (unsigned k = 0;; ++k) {
        const int set = static_cast<int>(k % 2);
        mw::applysettings(settingsSets[set], "set");
        mw::savesettings();
        mw::times = timesSets[set];
        mw::savetimes();
        mw::bindings = keysSet(set);
        mw::savebindings();
        std::string why;
        mw::writeKeptRun(keptSet(set), why);
    }
}

// Both checks: the bytes are one set exactly, and the game's reader takes them as that set.
int check() {
    const std::string st = whole(mw::settingsFile.c_str()), sc = whole(mw::timesFile.c_str());
    mw::makesettings();
    mw::maketimes();
    bool stOk = false, scOk = false;
    for (int set = 0; set < 2; ++set) {
        stOk = stOk || (st == settingsSets[set] && mw::settingsText() == settingsSets[set]);
        scOk = scOk || (sc == mw::timesText(timesSets[set]) && mw::times == timesSets[set]);
    }
    const std::string ky = whole(mw::bindingsFile.c_str());
    mw::makebindings();
    bool kyOk = false;
    for (int set = 0; set < 2; ++set) {
        const std::string text = mw::bindingsText(keysSet(set));
        kyOk = kyOk || (ky == text && mw::bindingsText(mw::bindings) == text);
    }
    // No kept run yet (killed before the first one was written) is whole too.
    mw::xkeptrun kept;
    const mw::KeptRead read = mw::readKeptRun(mw::snapshotLayout(), kept);
    bool rnOk = read == mw::KeptRead::none;
    for (int set = 0; set < 2; ++set) rnOk = rnOk || (read == mw::KeptRead::ok && kept.snapshot == keptSet(set).snapshot);
    std::printf("settings '%s' %s, times '%s' %s, keys %s, kept run %s\n", st.c_str(), stOk ? "whole" : "BROKEN",
                sc.c_str(), scOk ? "whole" : "BROKEN", kyOk ? "whole" : "BROKEN", rnOk ? "whole" : "BROKEN");
    return stOk && scOk && kyOk && rnOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || chdir(argv[2]) != 0) {
        std::fprintf(stderr, "usage: mw_savekill write|check DIR\n");
        return 2;
    }
    if (std::strcmp(argv[1], "write") == 0) {
        std::freopen("/dev/null", "w", stdout);
        return writeForever();
    }
    if (std::strcmp(argv[1], "check") == 0) return check();
    std::fprintf(stderr, "usage: mw_savekill write|check DIR\n");
    return 2;
}
