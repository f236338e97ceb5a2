// libFuzzer target: the kept run's reader. A kept file may be anything a disk, a crash or a
// curious player leaves; reading it must never crash or hang. A file it accepts must write out
// and read again to the same text, and a snapshot that reads whole must write out to the same
// bytes (the input is tried both as a whole file and as a bare snapshot).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persist/keptrun.h"
#include "shell/snapshot.h"

namespace {

constexpr uint64_t layout = 0x55ec6a461c5666d6ull;  // any fixed layout: the reader only compares it

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void checkFile(const std::string& text) {
    mw::xkeptrun run;
    std::string fault;
    if (!mw::keptRunFromText(text, layout, run, fault)) {
        if (fault.empty()) fail("a kept file was refused without a reason");
        return;
    }
    const std::string written = mw::keptRunText(run);
    mw::xkeptrun again;
    if (!mw::keptRunFromText(written, layout, again, fault) || mw::keptRunText(again) != written)
        fail("an accepted kept file does not read again as written");
}

void checkSnapshot(const std::string& bytes) {
    mw::xsnap in = mw::xsnap::reader(bytes);
    mw::keepworld(in);
    if (!in.allRead()) return;
    mw::xsnap out = mw::xsnap::writer();
    mw::keepworld(out);
    if (out.bytes() != bytes) fail("a snapshot that read whole writes out to other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkFile(text);
    checkSnapshot(text);
    return 0;
}
