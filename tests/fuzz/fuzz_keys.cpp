// libFuzzer target: the keys file's reader. Any bytes may sit in etc/ky.000; reading them must
// never crash, and a table the reader accepts must come back unchanged through a save and a
// second read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persist/bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    mw::xbindings table{};
    std::string fault;
    if (!mw::bindingsFromText(text, table, fault)) return 0;
    const std::string saved = mw::bindingsText(table);
    mw::xbindings back{};
    if (!mw::bindingsFromText(saved, back, fault) || mw::bindingsText(back) != saved) {
        std::fprintf(stderr, "keys '%s' do not read back as written (%s)\n", saved.c_str(), fault.c_str());
        std::abort();
    }
    return 0;
}
