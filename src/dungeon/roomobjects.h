// Room objects at play: one pass a frame over the current room's etc list draws every object
// the way its kind needs, runs its behaviour, tests it against the knight, picks up items,
// breaks what the sword hits, sweeps out what was switched off and carries out a level exit.
#pragma once

#include <string>

#include "shell/shell.h"

namespace mw {

// The room-object pass; the world draw pass calls it while the room's etc list is not empty.
void drawUpEtc();

// Draw one record from the atlas: drawBlok from rec (turned about its top-left corner),
// drawBlokDrec from drec turned about its centre. The shadow lies 5 pixels left and down; the
// blur copy is jittered by up to blurDist pixels.
void drawBlok(const xblok& blok, bool shadow, bool blur, float blurDist);
void drawBlokDrec(const xblok& blok, bool shadow, bool blur, float blurDist);

// A poison source touched by the knight (slime trails; gas clouds use it with the sound):
// an owned apple is used up instead, and nothing renews a poisoning within 3 seconds.
void poisonPL(bool withSound);

// Names of the items that are picked up on contact.
bool isPickupName(const std::string& name);

}  // namespace mw
