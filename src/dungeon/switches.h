// Floor switches: stepping on one plays its effect, and it can be used again after 2 seconds.
#pragma once

#include <cstddef>
#include <vector>

#include "shell/shell.h"

namespace mw {

// The switch's two pictures in the etc atlas list.
inline constexpr std::size_t switchOnImg = 21, switchOffImg = 22;
inline constexpr int32_t switchRestT = 2 * fps;  // frames before a switch answers again

// The six things a switch can do, its numType.
enum SwitchEffect { switchArrows = 1, switchNight, switchFlip, switchGray, switchEdges, switchCoins };

// One arrow of a switch's wall of arrows: the enemy projectile kind and where it starts.
struct ArrowLaunch {
    int kind;
    Vector2 at;
};

// The wall of arrows from one side (1 top, 2 right, 3 bottom, 4 left), an arrow every 32 pixels.
std::vector<ArrowLaunch> switchArrowRow(int side);
// Fires the wall of arrows from a random side.
void makeSwitchArrows();
// A switch stepped on (num indexes the current room's etc list): click, flip, act.
void upswitch(int num);

}  // namespace mw
