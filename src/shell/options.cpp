// The command line as a table: one row per option.
#include "shell/options.h"

#include <cstdio>
#include <iterator>
#include <limits>

#include "items/items.h"
#include "shell/readnumber.h"
#include "shell/version.h"

namespace mw {

namespace {

// Turns the words of the command line into `runopts`, the shared record the rest of the game
// reads. Each word is looked up in the `options` table, and the row found says whether a value
// word follows and which setter stores it. A setter writes straight into `runopts`, and when it
// refuses a value it leaves the reason in `problem` for the parser to print. Checks across several
// options wait until every word is read, so they do not depend on the order typed. The help text
// is built from the same table, and `demoRun` judges the finished `runopts`, so it means something
// only after `readcommandline`.
constexpr int maxSide = 16384;  // a window side beyond any screen
constexpr int lastLevel = 6;    // the final room

// Options that only switch something on.
template <bool xrunoptions::*flag>
bool setFlag(const std::string&, std::string&) {
    // The member pointer is a template argument, so each switch gets a plain function of its own
    // that fits the table's `set` pointer.
    runopts.*flag = true;
    return true;
}

bool setSeed(const std::string& v, std::string& problem) {
    // 0 is a valid seed, so the value alone cannot tell whether one was given; `conflict` and
    // `demoRun` look at this flag instead.
    runopts.seedGiven = true;
    // The type is spelled out because the literal 0 is an int and the upper limit a uint64_t, from
    // which the compiler could not deduce one T.
    if (readNumber<uint64_t>(v, 0, std::numeric_limits<uint64_t>::max(), runopts.seed)) return true;
    problem = "expected a whole number from 0 to 18446744073709551615";
    return false;
}

bool setFrames(const std::string& v, std::string& problem) {
    if (readNumber(v, 1, std::numeric_limits<int>::max(), runopts.frames)) return true;
    problem = "expected a number of frames, 1 or more";
    return false;
}

bool setSize(const std::string& v, std::string& problem) {
    // Filled in before parsing, so every failing return below carries it; after a success the
    // caller ignores it.
    problem = "expected WIDTHxHEIGHT, each 1 to " + std::to_string(maxSide) + ", as in 1280x720";
    // Splits at the first small x: "1280x720" gives "1280" and "720". "1x2x3" leaves "2x3" for the
    // height, which `readNumber` refuses because it must use up the whole text.
    const std::size_t x = v.find('x');
    if (x == std::string::npos) return false;
    return readNumber(v.substr(0, x), 1, maxSide, runopts.width) &&
           readNumber(v.substr(x + 1), 1, maxSide, runopts.height);
}

bool setShot(const std::string& v, std::string& problem) {
    problem = "expected FRAME:PATH with a frame of 1 or more and a path ending in .png";
    // Only the first colon splits, so the path may hold more of them: "10:a:b.png" is frame 10 and
    // path "a:b.png".
    const std::size_t colon = v.find(':');
    if (colon == std::string::npos) return false;
    xshot shot;
    shot.path = v.substr(colon + 1);
    const std::string png = ".png";
    // The length test refuses a bare ".png" and also keeps the unsigned subtraction after it from
    // wrapping round. The ending is compared by case, so "a.PNG" is refused.
    if (shot.path.size() <= png.size() || shot.path.compare(shot.path.size() - png.size(), png.size(), png) != 0)
        return false;
    if (!readNumber(v.substr(0, colon), 1, std::numeric_limits<int>::max(), shot.frame)) return false;
    runopts.shots.push_back(shot);
    return true;
}

bool setRecord(const std::string& v, std::string& problem) {
    runopts.record = v;
    problem = "expected a file name";
    return !v.empty();
}

bool setSummary(const std::string& v, std::string& problem) {
    runopts.summary = v;
    problem = "expected a file name";
    return !v.empty();
}

bool setPlay(const std::string& v, std::string& problem) {
    runopts.play = v;
    problem = "expected a demo file";
    return !v.empty();
}

bool setTimedemo(const std::string& v, std::string& problem) {
    runopts.timedemo = true;
    // Shares `runopts.play` with --play, so the checks on a demo cover both; `timedemo` alone
    // tells them apart.
    return setPlay(v, problem);
}

bool setLevel(const std::string& v, std::string& problem) {
    // The message below and the --level help row write the 6 out as text, so they have to change
    // together with `lastLevel`.
    if (readNumber(v, 1, lastLevel, runopts.startLevel)) return true;
    problem = "expected a level from 1 to 6";
    return false;
}

bool setGive(const std::string& v, std::string& problem) {
    problem = "expected an item's name, as in --give key or --give \"birthday cake\"";
    if (itemIndex(v) < 0) return false;
    // Repeats are kept: naming an item twice adds two entries.
    runopts.gives.push_back(v);
    return true;
}

bool setDieAt(const std::string& v, std::string& problem) {
    // The lower limit of 1 leaves 0 free to mean "never".
    if (readNumber(v, 1, std::numeric_limits<int>::max(), runopts.dieAt)) return true;
    problem = "expected a frame, 1 or more";
    return false;
}

bool setPutAsideAt(const std::string& v, std::string& problem) {
    if (readNumber(v, 1, std::numeric_limits<int>::max(), runopts.putAsideAt)) return true;
    problem = "expected a frame, 1 or more";
    return false;
}

// The render pipelines by name, in the order of Pipeline.
const char* const pipelineNames[] = {"direct", "bloom", "gray", "edge", "bloomgray", "bloomedge"};

bool setPipeline(const std::string& v, std::string& problem) {
    for (int k = 0; k < static_cast<int>(std::size(pipelineNames)); ++k) {
        if (v == pipelineNames[k]) {
            // The position in `pipelineNames` is what gets stored, "gray" giving 2, so reordering
            // the names changes what each one selects.
            runopts.pipeline = k;
            return true;
        }
    }
    problem = "expected direct, bloom, gray, edge, bloomgray or bloomedge";
    return false;
}

// `value` does two jobs: it is the help's placeholder, and its being nullptr tells the parser to
// take no further word.
struct xoption {
    const char* name;
    const char* value;  // what the option takes, as the help shows it; nullptr for a switch
    const char* help;
    bool (*set)(const std::string& value, std::string& problem);
};

const xoption options[] = {
    {"--seed", "N", "seed the run's random generator (the seed is printed at start either way)", setSeed},
    {"--frames", "N", "quit after N frames", setFrames},
    {"--size", "WxH", "open a window of that size instead of the desktop's", setSize},
    {"--shot", "FRAME:PATH", "save that frame's picture as a PNG file (repeatable)", setShot},
    {"--record", "FILE", "write the run's demo to FILE when the game ends", setRecord},
    {"--play", "FILE", "replay a demo at the normal speed, then print a summary line", setPlay},
    {"--summary", "FILE", "write the summary line to FILE too (a console can lose a program's last lines)",
     setSummary},
    {"--timedemo", "FILE", "replay a demo as fast as the machine draws and report the speed", setTimedemo},
    {"--level", "N", "start the run on level N (1 to 6; 6 is the final room)", setLevel},
    {"--skip-intro", nullptr, "start in play, without the intro cards and the countdown",
     setFlag<&xrunoptions::skipIntro>},
    {"--give", "ITEM", "start the run holding ITEM, granted as if picked up (repeatable; a demo does not "
                       "hold it, so give the same items when playing one)", setGive},
    {"--print-room", nullptr, "list what stands in each room as it is entered, in room pixels",
     setFlag<&xrunoptions::printRoom>},
    {"--pipeline", "NAME", "draw every frame through one render pipeline (direct, bloom, gray, edge, "
                           "bloomgray, bloomedge), whatever the game's shader switches say", setPipeline},
    {"--measure", nullptr, "print when the first frame was shown (wall clock, ns) and, at the end, the "
                           "resident memory (kB), for the start-up and memory benchmarks",
     setFlag<&xrunoptions::measure>},
    {"--die-at", "FRAME", "the knight takes a fatal hit on that frame (unless invincible)", setDieAt},
    {"--hidden", nullptr, "keep the window hidden; the game runs and draws as usual",
     setFlag<&xrunoptions::hidden>},
    {"--watch-stuck", nullptr, "end the run with status 3 if the knight, in play, cannot take a step in any "
                               "direction for 10 seconds of frames",
     setFlag<&xrunoptions::watchStuck>},
    {"--keep-saves", nullptr, "write no option and no best time in this run, whatever it does in the "
                              "menus (a demo that is watched, not played)",
     setFlag<&xrunoptions::keepSaves>},
    {"--continue", nullptr, "take up the kept run without asking (with --play, the demo's frames after the "
                            "kept one's follow it)", setFlag<&xrunoptions::continueRun>},
    {"--new", nullptr, "start a new run without asking; a kept run is thrown away", setFlag<&xrunoptions::newRun>},
    {"--putaside-at", "FRAME", "keep the run at the end of that frame, as leaving through the menu does, and "
                               "leave", setPutAsideAt},
    {"--version", nullptr, "print the game's version", setFlag<&xrunoptions::version>},
    {"--help", nullptr, "list the options", setFlag<&xrunoptions::help>},
};

// Matches the whole word, so "--seed=5" or a shortened name is unknown.
const xoption* findOption(const std::string& name) {
    for (const xoption& o : options) {
        if (name == o.name) return &o;
    }
    return nullptr;
}

int malformed(const std::string& line) {
    std::fprintf(stderr, "mosswick: %s\n", line.c_str());
    return 2;
}

// Options that make no sense together; the demo being played holds its own seed and start.
std::string conflict() {
    // Stands before the early return because this pair clashes with or without a demo.
    if (runopts.continueRun && runopts.newRun) return "--continue and --new cannot be used together";
    if (runopts.play.empty()) return "";
    const char* mode = runopts.timedemo ? "--timedemo" : "--play";
    if (runopts.seedGiven) return std::string("--seed cannot be used with ") + mode + ": the demo holds its seed";
    // Compares with the default, so an explicit "--level 1" counts as no level given.
    if (runopts.startLevel != 1) return std::string("--level cannot be used with ") + mode + ": the demo holds its level";
    if (runopts.skipIntro) return std::string("--skip-intro cannot be used with ") + mode + ": the demo holds its start";
    if (!runopts.record.empty()) return std::string("--record cannot be used with ") + mode;
    return "";
}

}  // namespace

bool demoRun() {
    // The options that change the run itself; the ones that only watch it (--frames, --size,
    // --shot, --summary and the like) leave the player's kept run to the player.
    const xrunoptions& o = runopts;
    // An option that changes the run itself needs a term here, or its run will count as the
    // player's own.
    return !o.play.empty() || !o.record.empty() || o.seedGiven || o.startLevel != 1 || o.skipIntro ||
           !o.gives.empty() || o.dieAt > 0 || o.putAsideAt > 0;
}

std::string optionsHelp() {
    std::string text = "usage: mosswick [options]\n";
    for (const xoption& o : options) {
        std::string left = std::string("  ") + o.name + (o.value != nullptr ? std::string(" ") + o.value : "");
        // Pads the left column to 26 characters so the help lines align: "  --seed N" is 10 long
        // and gains 16 spaces. The test matters, since `resize` would cut a longer entry short.
        if (left.size() < 26) left.resize(26, ' ');
        text += left + " " + o.help + "\n";
    }
    return text;
}

int readcommandline(int argc, const char* const* argv) {
    // Starts from the defaults, so nothing from an earlier call survives.
    runopts = xrunoptions{};
    int playOptions = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const xoption* o = findOption(name);
        if (o == nullptr) return malformed("unknown option '" + name + "' (--help lists the options)");
        std::string value;
        if (o->value != nullptr) {
            if (i + 1 >= argc) return malformed(name + " needs a value: " + o->value);
            // Takes the next word whatever it looks like, so "--record --help" records to a file
            // named "--help". Stepping `i` keeps the loop from reading the value as an option.
            value = argv[++i];
        }
        // Counted by setter, because a second demo would silently overwrite the first in
        // `runopts.play`.
        if (o->set == setPlay || o->set == setTimedemo) ++playOptions;
        std::string problem;
        if (!o->set(value, problem)) return malformed(name + " '" + value + "': " + problem);
    }
    if (playOptions > 1) return malformed("give one demo to play: --play or --timedemo, once");
    if (const std::string c = conflict(); !c.empty()) return malformed(c);
    // Reached only when the whole line is well formed: "--help" beside an unknown option still
    // ends with status 2. With --version also given, the help wins.
    if (runopts.help) {
        std::fputs(optionsHelp().c_str(), stdout);
        return 0;
    }
    if (runopts.version) {
        std::printf("mosswick %s\n", gameVersion);
        return 0;
    }
    return -1;
}

}  // namespace mw
