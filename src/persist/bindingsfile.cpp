// Reading and writing the keys file.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "persist/bindings.h"
#include "persist/persist.h"
#include "persist/platform.h"

namespace mw {

namespace {

// Turns the table of bindings into lines of text and back, taking a text over only as a whole.
// Loading first puts the built-in table into the global `bindings`; the parser replaces it only
// after every line, and then the table as a whole, has passed, so a rejected file leaves the
// built-in table standing. Saving writes the same global out again. In both directions a line's
// position is its action's index, counted after the header.
const std::string keysHeader = "mosswick-keys " + std::to_string(bindingsVersion);

// A whole field as a number from 0 up; -1 for anything else.
int keyCode(const std::string& f) {
    // from_chars stops at the first character that doesn't fit, so the end pointer has to be
    // checked too: "87x" yields 87 but stops early and becomes -1, as do "-5", " 87" and a number
    // too large for int.
    int v = -1;
    const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
    return ec == std::errc() && ptr == f.data() + f.size() && !f.empty() && v >= 0 ? v : -1;
}

std::vector<std::string> commaFields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    // getline gives no field after a final comma, so the empty one is added here: "up,87,265,1,"
    // counts as five fields and fails on its empty last code, not on the field count.
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

// One action's line into `b`; the fault otherwise.
bool readActionLine(const std::string& line, int act, xbinding& b, std::string& fault) {
    const std::vector<std::string> f = commaFields(line);
    const std::string where = std::string("line ") + std::to_string(act + 2) + ": ";
    // The count is tested first: an empty line has no fields at all, and f[0] and the codes below
    // may be read only once it is right.
    if (f.size() != 1 + keySlots + padSlots || f[0] != actionWord(act)) {
        fault = where + "expected '" + actionWord(act) + "' and four codes";
        return false;
    }
    for (int i = 0; i < keySlots + padSlots; ++i) {
        const int c = keyCode(f[static_cast<std::size_t>(1 + i)]);
        const bool key = i < keySlots;
        // noKey is accepted in any slot here; whether the action still has a key and a button is
        // left to wholeKeyTable.
        if (c != noKey && !(key ? bindablekey(c) : bindablepad(c))) {
            fault = where + "'" + f[static_cast<std::size_t>(1 + i)] + "' is no " + (key ? "key" : "pad button");
            return false;
        }
        (key ? b.keys[static_cast<std::size_t>(i)] : b.pads[static_cast<std::size_t>(i - keySlots)]) = c;
    }
    return true;
}

// Every action has a key and a button, and none is on two actions (or twice on one).
bool wholeKeyTable(const xbindings& t, std::string& fault) {
    // Both lists grow across all actions, so a code is caught whether its first use was on an
    // earlier action or in this one's other slot.
    std::vector<int> keys, pads;
    for (int act = 0; act < actionCount; ++act) {
        const xbinding& b = t[static_cast<std::size_t>(act)];
        int nk = 0, np = 0;
        for (int k : b.keys) {
            if (k == noKey) continue;
            ++nk;
            // The loop runs on after a fault, and a later fault of the same action overwrites this
            // one; the test after both loops ends the check. `fault` must therefore come in empty,
            // or a good table would be refused.
            if (std::find(keys.begin(), keys.end(), k) != keys.end()) fault = std::string(builtinkeyname(k)) + " is bound twice";
            keys.push_back(k);
        }
        for (int p : b.pads) {
            if (p == noKey) continue;
            ++np;
            if (std::find(pads.begin(), pads.end(), p) != pads.end()) fault = std::string(padname(p)) + " is bound twice";
            pads.push_back(p);
        }
        if (nk == 0 || np == 0) fault = std::string(actionWord(act)) + " has no " + (nk == 0 ? "key" : "pad button");
        if (!fault.empty()) return false;
    }
    return true;
}

}  // namespace

std::string bindingsText(const xbindings& table) {
    std::string s = keysHeader + "\n";
    for (int act = 0; act < actionCount; ++act) {
        s += actionWord(act);
        const xbinding& b = table[static_cast<std::size_t>(act)];
        for (int k : b.keys) s += "," + std::to_string(k);
        for (int p : b.pads) s += "," + std::to_string(p);
        s += "\n";
    }
    return s;
}

bool bindingsFromText(const std::string& text, xbindings& out, std::string& fault) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a file edited on Windows
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || lines[0] != keysHeader) {
        fault = "line 1: not '" + keysHeader + "'";
        return false;
    }
    // Trailing empty lines are gone by now, but an empty line between actions still counts as one.
    if (lines.size() != 1 + actionCount) {
        fault = std::to_string(lines.size() - 1) + " actions, not " + std::to_string(actionCount);
        return false;
    }
    // Filled apart from `out`, which is assigned only after the last check, so a failure halfway
    // never leaves a mix of old and new bindings.
    xbindings table{};
    for (int act = 0; act < actionCount; ++act)
        if (!readActionLine(lines[static_cast<std::size_t>(act + 1)], act, table[static_cast<std::size_t>(act)], fault))
            return false;
    if (!wholeKeyTable(table, fault)) return false;
    out = table;
    return true;
}

void makebindings(const char* path) {
    // Set before the file is looked at, since each way out below except a successful parse relies
    // on it.
    bindings = defaultbindings();
    std::string text, step, why, fault;
    const platform::ReadResult read = platform::readfile(path, text, step, why);
    if (read == platform::ReadResult::missing) return;  // a first start: the game's own keys
    // An unreadable file and a rejected text both end at the one message below; only a table that
    // was taken over returns here.
    if (read == platform::ReadResult::unreadable) fault = step + ": " + why;
    else if (bindingsFromText(text, bindings, fault)) return;
    std::printf("File reading error %s: %s; the game's own keys are used\n", path, fault.c_str());
    std::fflush(stdout);
}

void savebindings(const char* path) { writeFileSafely(path, bindingsText(bindings)); }

}  // namespace mw
