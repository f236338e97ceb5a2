// Room objects at play: drawn each frame, and reacting to the knight.
#pragma once

#include "shell/shell.h"

namespace mw {

void drawUpEtc();
void drawBlok(const xblok& blok, bool shadow, bool blur, float blurDist);
void drawBlokDrec(const xblok& blok, bool shadow, bool blur, float blurDist);

}  // namespace mw
