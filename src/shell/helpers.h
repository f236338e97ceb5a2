// Small helpers used everywhere: the one random generator, dice, colour pickers,
// absolute differences and order-keeping removal from the program-wide lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"

namespace mw {

// Seeds the one generator; start-up seeds it from the system, tests with a fixed value.
void seedRandom(uint64_t seed);
void seedRandomFromSystem();
uint64_t systemSeed();         // a fresh seed from the system, for a run started without one
uint64_t randomFingerprint();  // where the generator stands, without drawing from it
// The generator's whole state as text, and back (a kept run); false when the text is not one.
std::string randomState();
bool setRandomState(const std::string& text);

// How a random 64-bit word becomes a number, the same with every standard library: a number
// below `bound` (drawing more words from `next` in rare cases), and a double in [0, 1).
uint64_t belowBound(uint64_t word, uint64_t bound, uint64_t (*next)());
double unitFromWord(uint64_t word);

int rInt(int min, int max);        // uniform in [min, max)
int32_t rI32(int min, int max);    // the same as int32
float rF32(float min, float max);  // uniform in [min, max)
int roll6();                       // 1..6
int roll12();                      // 1..12
int roll18();                      // 1..18
int roll36();                      // 1..36
bool flipcoin();                   // rInt(0, 100001) > 50000

float absdiff(float a, float b);
float getabs(float x);

// Colour pickers: each channel drawn on its own, bounds inclusive, alpha 255.
Color ranCol();
Color ranDarkGreen();
Color ranGreen();
Color ranRed();
Color ranPink();
Color ranBlue();
Color ranDarkBlue();
Color ranCyan();
Color ranYellow();
Color ranOrange();
Color ranBrown();
Color ranGrey();
Color ranDarkGrey();

// Order-keeping removal in place: element i goes and the rest close up behind it; an index
// past the end removes nothing. Every removal from the program-wide lists goes through here.
template <typename T>
void removeAt(std::vector<T>& list, std::size_t i) {
    if (i < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// The removal sweep run after a list's update pass: walks the list from the front and
// removes each switched-off entry; the entry that slides into the freed place is left for
// the next frame's sweep, as the game has always done.
template <typename T, typename IsOff>
void sweep(std::vector<T>& list, IsOff isOff) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (isOff(list[i])) removeAt(list, i);
    }
}
// The two usual switches: `onoff` false, or `off` true.
template <typename T>
void sweepOnoff(std::vector<T>& list) { sweep(list, [](const T& e) { return !e.onoff; }); }
template <typename T>
void sweepOff(std::vector<T>& list) { sweep(list, [](const T& e) { return e.off; }); }

}  // namespace mw
