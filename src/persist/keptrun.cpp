// The kept run's file: its text, the safe write, and refusing what it does not understand.
#include "persist/keptrun.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "persist/persist.h"
#include "persist/platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace mw {

namespace {

// Puts a run into one string, a head of text lines followed by the raw snapshot, and takes it
// apart again under strict checks. Reading walks the head line by line with a shared position,
// which ends up at the snapshot's first byte; version, layout, length and checksum must all agree
// before the caller's run is touched. The file functions wrap this text form: they write it, read
// it back, move a rejected file aside or remove it, and report failures on standard error.
constexpr const char* magic = "mosswick-run";

// Passing an earlier result as `h` continues that hash, so fnv1a(b, fnv1a(a)) equals the hash of a
// and b joined, without building the joined string. The bytes are taken as unsigned char because a
// negative char would change the upper bits too.
uint64_t fnv1a(const std::string& bytes, uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Always 16 digits, padded with zeros (5 gives "0000000000000005"), as the checksum is compared as
// text. The buffer holds these and the final zero.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Even with the widest numbers in every field the head stays well under 256 characters, so
// snprintf doesn't cut it. The check line is left out because its value is computed from this
// text.
std::string headText(const xkeptrun& run) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s %d\nlayout %s\nlevel %d\ntime %d:%02d\nsize %dx%d\nbytes %zu\n", magic,
                  keptRunVersion, hex(run.layout).c_str(), run.level, run.mins, run.secs, run.width, run.height,
                  run.snapshot.size());
    return buf;
}

// One "name value" line of the head, from `at`; false when the line is not there whole.
bool headLine(const std::string& text, std::size_t& at, const char* name, std::string& value) {
    // `at` moves on only when the line matched, and the prefix includes the space, so "level" does
    // not accept a line starting "levels".
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;
    const std::string line = text.substr(at, end - at);
    const std::string prefix = std::string(name) + " ";
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    value = line.substr(prefix.size());
    at = end + 1;
    return true;
}

// The whole of `text` read as the numbers of `format`, nothing left over.
template <typename... T>
bool scanned(const std::string& text, const char* format, int want, T*... v) {
    // %n stores how many characters were consumed and isn't counted in sscanf's result; it stays
    // -1 when matching stops earlier. "3x" against "%d" gives one number but used 1 of 2, so it is
    // refused.
    int used = -1;
    std::string f = std::string(format) + "%n";
    const int got = std::sscanf(text.c_str(), f.c_str(), v..., &used);
    return got == want && used == static_cast<int>(text.size());
}

bool fail(std::string& fault, const std::string& why) {
    fault = why;
    return false;
}

}  // namespace

std::string keptRunText(const xkeptrun& run) {
    const std::string head = headText(run);
    const std::string check = "check " + hex(fnv1a(run.snapshot, fnv1a(head))) + "\n";
    std::string text;
    text.reserve(head.size() + check.size() + run.snapshot.size());  // one buffer for the whole file
    text += head;
    text += check;
    text += run.snapshot;
    return text;
}

bool keptRunFromText(const std::string& text, uint64_t layout, xkeptrun& out, std::string& fault) {
    std::size_t at = 0;
    std::string v, layoutHex, check;
    if (!headLine(text, at, magic, v)) return fail(fault, "not a kept run");
    int version = 0;
    if (!scanned(v, "%d", 1, &version)) return fail(fault, "not a kept run");
    // Judged before the other lines are looked for, so a file of another format is named as such
    // and not called damaged.
    if (version != keptRunVersion) return fail(fault, "kept by another version of the game (format " + v + ")");
    xkeptrun run;
    unsigned long long wideLayout = 0;
    std::size_t bytes = 0;
    std::string level, time, size, count;
    if (!headLine(text, at, "layout", layoutHex) || !headLine(text, at, "level", level) ||
        !headLine(text, at, "time", time) || !headLine(text, at, "size", size) ||
        !headLine(text, at, "bytes", count) || !headLine(text, at, "check", check))
        return fail(fault, "truncated or damaged head");
    if (!scanned(layoutHex, "%16llx", 1, &wideLayout) || !scanned(level, "%d", 1, &run.level) ||
        !scanned(time, "%d:%d", 2, &run.mins, &run.secs) || !scanned(size, "%dx%d", 2, &run.width, &run.height) ||
        !scanned(count, "%zu", 1, &bytes))
        return fail(fault, "damaged head");
    if (wideLayout != layout) return fail(fault, "kept by another build of the game (layout " + layoutHex + ")");
    // `at` now stands just past the check line. The length must match exactly, so extra bytes are
    // refused as well as missing ones.
    if (text.size() - at != bytes) return fail(fault, "truncated: " + std::to_string(text.size() - at) + " of " +
                                                          std::to_string(bytes) + " bytes");
    run.layout = wideLayout;
    run.snapshot = text.substr(at);
    // The lines above have each been scanned as pure numbers, so the first "check " is the check
    // line itself. Hashing the text as read, not one rebuilt from the numbers, also catches a head
    // that was altered but still parses, such as "time 12:4" for "time 12:04".
    const std::string head = text.substr(0, text.find("check "));
    if (hex(fnv1a(run.snapshot, fnv1a(head))) != check) return fail(fault, "damaged: the checksum does not match");
    // Only a run that passed everything reaches `out`; moving it spares a second copy of the
    // snapshot.
    out = std::move(run);
    return true;
}

bool writeKeptRun(const xkeptrun& run, std::string& why) {
    std::string step;
    if (platform::replacefile(keptRunFile, keptRunText(run), step, why)) return true;
    // The reason from the failed step becomes the tail of the full sentence, which the caller gets
    // as well as standard error.
    why = "cannot " + step + " " + keptRunFile + ": " + why;
    std::fprintf(stderr, "mosswick: the run could not be kept: %s\n", why.c_str());
    std::fflush(stderr);
    return false;
}

KeptRead readKeptRun(uint64_t layout, xkeptrun& out) {
    std::string text, step, why;
    switch (platform::readfile(keptRunFile, text, step, why)) {
        case platform::ReadResult::missing: return KeptRead::none;
        // Nothing is moved here, unlike a file whose text is refused below: it stays under its own
        // name for the next start.
        case platform::ReadResult::unreadable:
            std::fprintf(stderr, "mosswick: %s: cannot %s the kept run (%s); a new run starts\n", keptRunFile.c_str(),
                         step.c_str(), why.c_str());
            std::fflush(stderr);
            return KeptRead::refused;
        case platform::ReadResult::ok: break;
    }
    std::string fault;
    if (keptRunFromText(text, layout, out, fault)) return KeptRead::ok;
    // Kept, not deleted: a player can send it in with a bug report. An older one makes room.
    std::error_code ec;
    const std::string aside = keptRunFile + ".bad";
    std::filesystem::remove(platform::fspath(aside), ec);
    // rename sets `ec` afresh, so the message tells of the move alone and not of a failed removal
    // of the older ".bad" file.
    std::filesystem::rename(platform::fspath(keptRunFile), platform::fspath(aside), ec);
    const std::string where = ec ? "it could not be moved aside (" + ec.message() + ")" : "moved aside as " + aside;
    std::fprintf(stderr, "mosswick: %s: %s; %s, a new run starts\n", keptRunFile.c_str(), fault.c_str(),
                 where.c_str());
    std::fflush(stderr);
    return KeptRead::refused;
}

bool removeKeptRun() {
    std::error_code ec;
    // Removing a file that isn't there sets no error, so that counts as success.
    std::filesystem::remove(platform::fspath(keptRunFile), ec);
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.mosswickSaved) Module.mosswickSaved(); });  // the removal reaches IndexedDB too
#endif
    if (!ec) return true;
    std::fprintf(stderr, "mosswick: cannot remove the kept run %s (%s)\n", keptRunFile.c_str(), ec.message().c_str());
    std::fflush(stderr);
    return false;
}

// Asks only whether the file is there; a damaged one counts too, and readKeptRun decides whether
// it can be used.
bool keptRunThere() { return !platform::absent(keptRunFile); }

}  // namespace mw
