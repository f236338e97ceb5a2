// What the start-up and memory benchmarks read from a running program: the wall clock and the
// resident memory. Header-only, so the bare-raylib floor program reads them the same way
// without linking the game.
#pragma once

#include <cstdio>
#include <ctime>

namespace mw {

// Nanoseconds since the epoch: set beside the clock of the script that started the program.
inline long long wallClockNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The program's resident memory in kB (VmRSS), or -1 where the system does not say.
inline long residentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

}  // namespace mw
