// The dungeon: building levels and filling their rooms, the placement searches, traps,
// furnishings, room objects, exits and room changes, the final level, gas traps and switches.
#pragma once

#include "dungeon/levelgen.h"
#include "dungeon/placement.h"
#include "dungeon/traps.h"
#include "dungeon/furnishings.h"
#include "dungeon/roomobjects.h"
#include "dungeon/exits.h"
#include "dungeon/finallevel.h"
#include "dungeon/gas.h"
#include "dungeon/switches.h"
