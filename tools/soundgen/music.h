// The three background tracks: a small sequencer (melody, counter-melody, bass, pad, arpeggio,
// drums) over hand-written songs, rendered so that the end flows into the start without a click.
#pragma once
#include "synth.h"

namespace sg {

// True for the file numbers that hold music ("audio/1.ogg", "audio/2.ogg", "audio/16.ogg").
bool isMusicFile(int fileNumber);

// Renders the track stored as "audio/<fileNumber>.ogg" as stereo; its length is a whole number of
// bars and the tails of the last notes are folded onto the start, so the loop is seamless.
Stereo makeMusic(int fileNumber);

} // namespace sg
