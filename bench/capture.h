// The game's frames as raylib sees them. Every drawing call the game hands raylib is kept with
// its arguments (the atlas regions, places, tints, rotations, cameras, targets and shader
// passes), so that the floor can draw exactly the same frames again with bare raylib calls and
// no game behind them: a game frame set beside its replay tells what the game adds to what
// drawing that picture costs. mwperf is linked with these recorders in front of raylib's own
// drawing functions; they pass every call on and keep nothing until `record` is switched on.
#pragma once

#include "raylib.h"

namespace capture {

// Starts keeping calls (forgetting those kept before), or stops.
void record(bool on);
// Whole frames kept, each from BeginDrawing to EndDrawing.
int frames();
// Draws kept frame `frame` again, BeginDrawing to EndDrawing, with the same raylib calls.
void replay(int frame);

// How much a kept frame asks of the renderer: its drawing calls, and the pixels they cover as
// a multiple of the screen (before clipping; text and outlines by their boxes and strokes).
struct Load {
    long calls = 0;
    double screens = 0;
};
Load load(int frame);

// The next EndDrawing first reads the finished picture into `into` (the caller unloads it).
void grabNextFrame(Image* into);

}  // namespace capture
