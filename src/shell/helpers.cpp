#include "shell/helpers.h"

#include <random>

namespace mw {

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
// Uniform integer in [lo, hi], both inclusive.
int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(generator()); }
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

int rInt(int min, int max) {
    if (max <= min) return min;  // an empty range gives its lower bound instead of failing
    return between(min, max - 1);
}
int32_t rI32(int min, int max) { return static_cast<int32_t>(rInt(min, max)); }
float rF32(float min, float max) {
    double u = std::uniform_real_distribution<double>(0.0, 1.0)(generator());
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
