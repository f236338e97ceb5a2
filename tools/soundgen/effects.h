// The game's 31 sound effects, one recipe per file number ("audio/3.ogg" .. "audio/34.ogg",
// without 16, which is music).
#pragma once
#include "synth.h"

namespace sg {

// True for the file numbers that hold a sound effect.
bool isEffectFile(int fileNumber);

// Synthesises the effect stored as "audio/<fileNumber>.ogg", trimmed, faded and loudness-matched.
Mono makeEffect(int fileNumber);

// Scales a finished effect so that its loudest moment matches every other effect's, keeping the
// peak below full scale; also softens the very first and last samples so nothing clicks.
void normaliseEffect(Mono& m);

} // namespace sg
