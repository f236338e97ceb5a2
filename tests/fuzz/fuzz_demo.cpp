// libFuzzer target: the demo loader. A demo file may be anything a player sends in a bug report;
// loading it must never crash or hang, and a demo it accepts must write out and load again to
// the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/demo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    mw::xdemo demo;
    std::string fault;
    if (!mw::demoFromText(text, demo, fault)) {
        if (fault.empty()) {
            std::fprintf(stderr, "a demo was refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const std::string written = mw::demoText(demo);
    mw::xdemo again;
    if (!mw::demoFromText(written, again, fault) || mw::demoText(again) != written) {
        std::fprintf(stderr, "a loaded demo does not load again as written: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
