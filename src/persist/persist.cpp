// Settings and best-times files.
#include "persist/persist.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "persist/platform.h"
#include "shell/options.h"
#include "shell/shell.h"

namespace mw {

namespace {

using platform::ReadResult;

void forgetUnreadable(const char* path) { std::erase(unreadableStateFiles, std::string(path)); }

// Reads the whole file. A missing file prints "File reading error" and the reason; a file that
// is there but cannot be read prints the same and is put on the list of files never written
// over, so what the player had is still there when the trouble is mended.
ReadResult readWhole(const char* path, std::string& text) {
    std::string op, why;
    const ReadResult result = platform::readfile(path, text, op, why);
    if (result == ReadResult::ok || result == ReadResult::missing) forgetUnreadable(path);
    if (result == ReadResult::missing) std::printf("File reading error %s %s: %s\n", op.c_str(), path, why.c_str());
    if (result == ReadResult::unreadable) {
        if (!isUnreadable(path)) unreadableStateFiles.emplace_back(path);
        std::printf("File reading error %s %s: %s (the file is kept as it is)\n", op.c_str(), path, why.c_str());
    }
    std::fflush(stdout);
    return result;
}

// Saving over a file that could not be read would lose it for good: say so and leave it. A run
// that keeps the saves (a watched demo) is not the player's own play: nothing of it is kept.
bool mayWrite(const char* path) {
    if (runopts.keepSaves) {
        std::printf("%s not written: this run keeps the saves as they are\n", path);
        std::fflush(stdout);
        return false;
    }
    if (!isUnreadable(path)) return true;
    std::printf("%s not written: it could not be read at start\n", path);
    std::fflush(stdout);
    return false;
}

// Splits at every ",", trimming spaces and line ends around each field (a hand-edited file often
// gains a final newline).
std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string f = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t a = f.find_first_not_of(" \t\r\n"), b = f.find_last_not_of(" \t\r\n");
        out.push_back(a == std::string::npos ? std::string() : f.substr(a, b - a + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// A whole field as a decimal integer; anything else, including numbers that don't fit, is 0.
int parseInt(const std::string& f) {
    const char* first = f.data();
    const char* last = f.data() + f.size();
    if (first != last && *first == '+') ++first;
    int v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last || first == last) return 0;
    return v;
}

const char* flag(bool on) { return on ? "1" : "0"; }

}  // namespace

bool isUnreadable(const char* path) {
    return std::find(unreadableStateFiles.begin(), unreadableStateFiles.end(), path) != unreadableStateFiles.end();
}

namespace {
// One line for a save that failed, whatever step failed: what was not saved, why, and that the
// file from before is still there.
bool notSaved(const char* path, const char* step, const std::string& file, const char* why) {
    std::printf("%s not saved (%s %s: %s); the old file is kept\n", path, step, file.c_str(), why);
    std::fflush(stdout);
    return false;
}
}  // namespace

bool writeFileSafely(const char* path, const std::string& text) {
    std::string step, why;
    if (platform::replacefile(path, text, step, why)) return true;
    return notSaved(path, step.c_str(), std::string(path) + ".tmp", why.c_str());
}

std::string settingsText() {
    std::string s;
    for (bool b : {hpBarsOn, scanlineson, artifactson, shaderon, platkrecon, invincible, useController, musicon}) {
        s += flag(b);
        s += ',';
    }
    s += std::to_string(bgMusicNum);
    s += ',';
    s += std::to_string((long)std::lround(volume * 10.0f));
    s += ',';
    s += flag(hardcore);
    return s;
}

void makesettings(const char* path) {
    std::string text;
    if (readWhole(path, text) != ReadResult::ok) return;
    applysettings(text, path);
}

bool applysettings(const std::string& text, const char* source) {
    std::vector<std::string> f = splitFields(text);
    // A short file is a truncated or foreign one: none of it can be trusted field by field.
    if ((int)f.size() < settingsFields) {
        std::printf("File reading error %s: %d of %d fields\n", source, (int)f.size(), settingsFields);
        std::fflush(stdout);
        return false;
    }
    hpBarsOn = f[0] == "1";
    scanlineson = f[1] == "1";
    artifactson = f[2] == "1";
    shaderon = f[3] == "1";
    platkrecon = f[4] == "1";
    invincible = f[5] == "1";
    // Field 7 is written for the pad but not read back: pad use always starts on.
    useController = true;
    contolleron = true;
    musicon = f[7] == "1";
    bgMusicNum = parseInt(f[8]);
    if (bgMusicNum < 0 || bgMusicNum > 2) bgMusicNum = 0;
    volume = (float)std::clamp(parseInt(f[9]), 0, 10) / 10.0f;
    hardcore = f[10] == "1";
    return true;
}

void savesettings(const char* path) {
    if (mayWrite(path)) writeFileSafely(path, settingsText());
}

std::vector<int> timesFromText(const std::string& text) {
    std::vector<int> table;
    // An empty file is an empty table, not one entry of 0 seconds.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return table;
    for (const std::string& f : splitFields(text)) table.push_back(parseInt(f));
    std::sort(table.begin(), table.end());
    return table;
}

std::string timesText(const std::vector<int>& table) {
    std::string s;
    for (size_t i = 0; i < table.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(table[i]);
    }
    return s;
}

void maketimes(const char* path) {
    times.clear();
    std::string text;
    if (readWhole(path, text) != ReadResult::ok) return;
    times = timesFromText(text);
}

void savetimes(const char* path) {
    if (mayWrite(path)) writeFileSafely(path, timesText(times));
}

void addtime(const char* path) {
    const int t = minsEND * 60 + secsEND;
    // The slowest entry that the new time beats; the first one if the slowest value repeats.
    int slot = -1;
    for (size_t i = 0; i < times.size(); ++i)
        if (times[i] > t && (slot < 0 || times[i] > times[(size_t)slot])) slot = (int)i;
    if (slot < 0) return;
    times[(size_t)slot] = t;
    std::sort(times.begin(), times.end());
    besttime = true;
    savetimes(path);
}

void resetbesttimes(const char* path) {
    std::fill(times.begin(), times.end(), resetTimeSecs);
    savetimes(path);
}

}  // namespace mw
