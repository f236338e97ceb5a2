// The demo file format: a run's seed, start and input frames as text, written and read back.
// Kept apart from the running of demos so that the reader can be tested and fuzzed on its own.
#include <limits>
#include <sstream>

#include "persist/persist.h"
#include "shell/demo.h"
#include "shell/readnumber.h"

namespace mw {

namespace {
constexpr const char* demoMagic = "mosswick-demo";
// The largest width or height that readSize accepts; the smallest is 1.
constexpr int maxDemoSide = 16384;

// ---- Reading a demo ---------------------------------------------------------------------------

bool readSize(const std::string& text, int& w, int& h) {
    // Splits at the first 'x', so "1920x1080" gives 1920 and 1080. Any later 'x' stays in the
    // second part and is left to readNumber.
    const std::size_t x = text.find('x');
    return x != std::string::npos && readNumber(text.substr(0, x), 1, maxDemoSide, w) &&
           readNumber(text.substr(x + 1), 1, maxDemoSide, h);
}

// Counts fields as commas plus one: "1,0,0,1,0,0,1,1,0,2,0" has ten commas, so eleven fields, and
// an empty text still counts as one. Extra fields pass, and the values themselves are not looked
// at here.
bool settingsLineOk(const std::string& text) {
    int fields = 1;
    for (char c : text) fields += c == ',' ? 1 : 0;
    return fields >= settingsFields;
}

// Walks a demo's lines, counting them for the fault messages.
class xlines {
public:
    explicit xlines(const std::string& text) : in_(text) {}
    bool next(std::string& line) {
        if (!std::getline(in_, line)) return false;
        while (!line.empty() && line.back() == '\r') line.pop_back();  // any run of CRs
        // Counted only after a successful read, so at() names the line last handed out, the first
        // being 1.
        ++number_;
        return true;
    }
    std::string at() const { return "line " + std::to_string(number_) + ": "; }
private:
    std::istringstream in_;
    int number_ = 0;
};

// One "key value" header line.
bool headerLine(xlines& lines, const char* key, std::string& value, std::string& fault) {
    std::string line;
    if (!lines.next(line)) {
        fault = std::string("truncated: the header ends before its '") + key + "' line";
        return false;
    }
    const std::string prefix = std::string(key) + " ";
    // Searching backwards from position 0 can match only at the start of the line. The prefix
    // includes the space, so a bare "seed" is refused.
    if (line.rfind(prefix, 0) != 0) {
        fault = lines.at() + "expected '" + key + " ...', found '" + line.substr(0, 40) + "'";
        return false;
    }
    value = line.substr(prefix.size());
    return true;
}

// Takes the header strictly in the order of the table below; a line that is left out or swapped is
// a fault. It leaves `lines` at the first run, with d.frames set for readRuns to check against.
bool readHeader(xlines& lines, xdemo& d, std::string& fault) {
    std::string line, v;
    if (!lines.next(line) || line.rfind(std::string(demoMagic) + " ", 0) != 0) {
        fault = "not a demo file (it does not start with 'mosswick-demo')";
        return false;
    }
    int version = 0;
    if (!readNumber(line.substr(std::string(demoMagic).size() + 1), 1, std::numeric_limits<int>::max(), version)) {
        fault = "not a demo file (bad format version '" + line.substr(0, 40) + "')";
        return false;
    }
    if (version != demoVersion) {
        fault = "demo format version " + std::to_string(version) + ", this game plays version " +
                std::to_string(demoVersion);
        return false;
    }
    int intro = 1;
    // Each entry checks a value and stores it. The intro goes through an int because it is read as
    // a number, 0 or 1, while the demo holds a bool.
    const struct {
        const char* key;
        bool (*ok)(const std::string&, xdemo&, int&);
    } keys[] = {
        {"seed", [](const std::string& s, xdemo& o, int&) {
             return readNumber<uint64_t>(s, 0, std::numeric_limits<uint64_t>::max(), o.seed); }},
        {"size", [](const std::string& s, xdemo& o, int&) { return readSize(s, o.width, o.height); }},
        {"level", [](const std::string& s, xdemo& o, int&) { return readNumber(s, 1, 6, o.startLevel); }},
        {"intro", [](const std::string& s, xdemo&, int& i) { return readNumber(s, 0, 1, i); }},
        {"settings", [](const std::string& s, xdemo& o, int&) {
             o.settings = s;
             return settingsLineOk(s); }},
        {"frames", [](const std::string& s, xdemo& o, int&) {
             return readNumber(s, 0, std::numeric_limits<int>::max(), o.frames); }},
    };
    for (const auto& k : keys) {
        if (!headerLine(lines, k.key, v, fault)) return false;
        if (!k.ok(v, d, intro)) {
            fault = lines.at() + "bad " + k.key + " '" + v.substr(0, 40) + "'";
            return false;
        }
    }
    d.intro = intro == 1;
    return true;
}

bool readRuns(xlines& lines, xdemo& d, std::string& fault) {
    int played = 0;
    std::string line;
    while (lines.next(line)) {
        if (line == "end") {
            if (played != d.frames) {
                fault = lines.at() + "'end' after " + std::to_string(played) + " of " + std::to_string(d.frames) +
                        " frames";
                return false;
            }
            // Blank lines after "end" are allowed, though only spaces and tabs count as blank.
            while (lines.next(line)) {
                if (line.find_first_not_of(" \t") != std::string::npos) {
                    fault = lines.at() + "text after 'end'";
                    return false;
                }
            }
            return true;
        }
        if (line == "kept") {
            // Stores the frames read so far. In the format's example 185 + 30 + 1 + 84 = 300, so
            // its "kept" becomes 300.
            d.keptAt.push_back(played);
            continue;
        }
        const std::size_t space = line.find(' ');
        xdemorun run;
        // Without a space `space` is npos, and substr then takes the whole line as the count.
        if (!readNumber(line.substr(0, space), 1, std::numeric_limits<int>::max(), run.count)) {
            fault = lines.at() + "expected a count of frames, found '" + line.substr(0, 40) + "'";
            return false;
        }
        // Compared with what is left, because played + run.count could overflow an int. With 300
        // frames and 216 played, a count of 85 is refused as only 84 remain.
        if (run.count > d.frames - played) {
            fault = lines.at() + "more frames than the " + std::to_string(d.frames) + " the header gives";
            return false;
        }
        std::string problem;
        if (!inputFromText(space == std::string::npos ? "" : line.substr(space + 1), run.in, problem)) {
            fault = lines.at() + problem;
            return false;
        }
        played += run.count;
        d.runs.push_back(run);
    }
    // Reached whenever "end" is missing, even if every frame was read.
    fault = "truncated: the file ends after " + std::to_string(played) + " of " + std::to_string(d.frames) + " frames";
    return false;
}

}  // namespace

// ---- The format ---------------------------------------------------------------------------------

std::string demoText(const xdemo& d) {
    std::string t = std::string(demoMagic) + " " + std::to_string(demoVersion) + "\n";
    t += "seed " + std::to_string(d.seed) + "\n";
    t += "size " + std::to_string(d.width) + "x" + std::to_string(d.height) + "\n";
    t += "level " + std::to_string(d.startLevel) + "\n";
    t += std::string("intro ") + (d.intro ? "1" : "0") + "\n";
    t += "settings " + d.settings + "\n";
    t += "frames " + std::to_string(d.frames) + "\n";
    std::size_t kept = 0;
    int played = 0;
    auto keptLines = [&] {
        // Relies on keptAt being in ascending order. `kept` only moves forward, so each point is
        // written once, and the call before the loop puts out points at frame 0.
        for (; kept < d.keptAt.size() && d.keptAt[kept] <= played; ++kept) t += "kept\n";
    };
    keptLines();
    for (const xdemorun& run : d.runs) {
        const std::string in = inputText(run.in);
        t += std::to_string(run.count) + (in.empty() ? "" : " " + in) + "\n";
        played += run.count;
        keptLines();
    }
    for (; kept < d.keptAt.size(); ++kept) t += "kept\n";
    return t + "end\n";
}

bool demoFromText(const std::string& text, xdemo& out, std::string& fault) {
    xdemo d;
    xlines lines(text);
    if (!readHeader(lines, d, fault) || !readRuns(lines, d, fault)) return false;
    // `out` is assigned only when header and runs both passed, so a failed read leaves the
    // caller's demo as it was.
    out = d;
    return true;
}

void addDemoFrame(xdemo& d, const xinput& in) {
    // A run of frames never spans a kept point, so the "kept" line can stand between two runs.
    const bool keptHere = !d.keptAt.empty() && d.keptAt.back() == d.frames;
    // The kept test above needs the count before this step: with a point at 300 and 300 frames so
    // far, frame 301 opens a new run.
    ++d.frames;
    // Inputs are equal when their written text is equal, which is all the file can hold of them.
    if (!d.runs.empty() && !keptHere && inputText(d.runs.back().in) == inputText(in)) {
        ++d.runs.back().count;
        return;
    }
    d.runs.push_back(xdemorun{1, in});
}

xinput xdemoreader::next() {
    // Moves on once a run is used up: with counts 185 and 30, the 186th call finds used_ at 185
    // and steps to the second run. The loop also passes over runs with a count of 0.
    while (run_ < demo_->runs.size() && used_ >= demo_->runs[run_].count) {
        ++run_;
        used_ = 0;
    }
    if (run_ >= demo_->runs.size()) return xinput{};
    ++used_;
    return demo_->runs[run_].in;
}

}  // namespace mw
