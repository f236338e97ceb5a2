// libFuzzer target: the settings reader. Any bytes may sit in etc/st.000; reading them must
// never crash, and a line the reader accepts must come back unchanged through a save and a
// second read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persist/persist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::freopen("/dev/null", "w", stdout);  // the reader's error lines, a million times over
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!mw::applysettings(text, "fuzz")) return 0;
    const std::string saved = mw::settingsText();
    if (!mw::applysettings(saved, "fuzz") || mw::settingsText() != saved) {
        std::fprintf(stderr, "settings '%s' do not read back as written\n", saved.c_str());
        std::abort();
    }
    return 0;
}
