// libFuzzer target: the best-times reader. Whatever etc/sc.000 holds, the table read from it is
// sorted, and writing it and reading it again gives the same table.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "persist/persist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<int> table = mw::timesFromText(text);
    if (!std::is_sorted(table.begin(), table.end())) {
        std::fprintf(stderr, "a table of %zu times read out of order\n", table.size());
        std::abort();
    }
    if (mw::timesFromText(mw::timesText(table)) != table) {
        std::fprintf(stderr, "times '%s' do not read back as written\n", mw::timesText(table).c_str());
        std::abort();
    }
    return 0;
}
