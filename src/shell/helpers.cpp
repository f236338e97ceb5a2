#include "shell/helpers.h"

#include <random>
#include <sstream>

namespace mw {

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
// The high and low 64 bits of a * b, from 32-bit halves, so no build needs a 128-bit type.
void multiply(uint64_t a, uint64_t b, uint64_t& high, uint64_t& low) {
    const uint64_t aLo = a & 0xffffffffu, aHi = a >> 32, bLo = b & 0xffffffffu, bHi = b >> 32;
    const uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    low = (middle << 32) | (ll & 0xffffffffu);
    high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}
}  // namespace

// The standard libraries map a random word onto a range each in their own way, so a seed would
// build another dungeon in a build on another library (the browser's). The game maps it itself,
// the way the desktop builds always have: the word times the range's size, its high half, with
// the few low products that would favour some numbers drawn again.
uint64_t belowBound(uint64_t word, uint64_t bound, uint64_t (*next)()) {
    uint64_t high, low;
    multiply(word, bound, high, low);
    if (low < bound) {
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) multiply(next(), bound, high, low);
    }
    return high;
}
double unitFromWord(uint64_t word) {
    // The word's nearest double over 2^64, kept below 1 where it rounds up to it.
    const double u = static_cast<double>(word) / 18446744073709551616.0;
    return u < 1.0 ? u : 0x1.fffffffffffffp-1;
}

namespace {
uint64_t nextWord() { return generator()(); }
// Uniform integer in [lo, hi], both inclusive.
int between(int lo, int hi) {
    const uint64_t size = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(belowBound(nextWord(), size, nextWord)));
}
uint8_t channel(int lo, int hi) { return static_cast<uint8_t>(between(lo, hi)); }
Color pick(int r0, int r1, int g0, int g1, int b0, int b1) {
    // Red first, then green, then blue: the order matters for reproducible seeded runs.
    uint8_t r = channel(r0, r1);
    uint8_t g = channel(g0, g1);
    uint8_t b = channel(b0, b1);
    return Color{r, g, b, 255};
}
}  // namespace

void seedRandom(uint64_t seed) { generator().seed(seed); }
void seedRandomFromSystem() { generator().seed(std::random_device{}()); }
uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}
uint64_t randomFingerprint() {
    std::mt19937_64 copy = generator();
    return copy();
}

std::string randomState() {
    std::ostringstream out;
    out << generator();
    return out.str();
}

bool setRandomState(const std::string& text) {
    std::istringstream in(text);
    std::mt19937_64 state;
    in >> state;
    if (in.fail()) return false;
    generator() = state;
    return true;
}

int rInt(int min, int max) {
    if (max <= min) return min;  // an empty range gives its lower bound instead of failing
    return between(min, max - 1);
}
int32_t rI32(int min, int max) { return static_cast<int32_t>(rInt(min, max)); }
float rF32(float min, float max) {
    const double u = unitFromWord(generator()());
    return static_cast<float>(static_cast<double>(min) + u * (static_cast<double>(max) - min));
}
int roll6() { return rInt(1, 7); }
int roll12() { return rInt(1, 13); }
int roll18() { return rInt(1, 19); }
int roll36() { return rInt(1, 37); }
bool flipcoin() { return rInt(0, 100001) > 50000; }

float absdiff(float a, float b) { return a > b ? a - b : b - a; }
float getabs(float x) { return x < 0 ? -x : x; }

Color ranCol() { return pick(0, 255, 0, 255, 0, 255); }
Color ranDarkGreen() { return pick(0, 29, 40, 89, 0, 39); }
Color ranGreen() { return pick(0, 59, 140, 255, 0, 59); }
Color ranRed() { return pick(140, 255, 0, 59, 0, 59); }
Color ranPink() { return pick(200, 255, 10, 109, 130, 179); }
Color ranBlue() { return pick(0, 59, 0, 59, 140, 255); }
Color ranDarkBlue() { return pick(0, 19, 0, 19, 100, 159); }
Color ranCyan() { return pick(0, 119, 200, 255, 150, 255); }
Color ranYellow() { return pick(245, 255, 200, 255, 0, 99); }
Color ranOrange() { return pick(255, 255, 70, 169, 0, 49); }
Color ranBrown() { return pick(100, 149, 50, 119, 30, 89); }
Color ranGrey() { return pick(170, 219, 170, 219, 170, 219); }
Color ranDarkGrey() { return pick(90, 119, 90, 119, 90, 119); }

}  // namespace mw
