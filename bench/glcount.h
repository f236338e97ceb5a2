// Counts what a frame asks of OpenGL: draw calls, the primitives they carry and texture binds.
// raylib reaches GL through function pointers that it loads when the window opens; `install`
// puts counting wrappers in front of the ones that draw, so a benchmark sees every call the
// renderer makes, its own flushes included.
#pragma once

namespace glcount {

struct Counts {
    long draws = 0;       // glDrawElements and glDrawArrays calls
    long quads = 0;       // sprites and rectangles: six indices each
    long triangles = 0;   // triangles drawn without indices
    long lines = 0;       // line segments
    long binds = 0;       // glBindTexture calls
    long primitives() const { return quads + triangles + lines; }
};

// After the window opened; a second call changes nothing.
void install();
Counts& counts();
inline void reset() { counts() = Counts{}; }
const char* renderer();  // the GL renderer's name, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"

}  // namespace glcount
