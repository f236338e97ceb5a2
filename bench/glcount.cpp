/*
 * Counts raylib's OpenGL work by replacing its loaded function pointers with functions that add to
 * one shared tally and then call the originals. Counts pile up until they are reset, so a caller
 * resets before the stretch it wants to measure.
 */
#include "glcount.h"

// raylib's GL loader keeps one pointer per GL function under these names.
using DrawElementsFn = void (*)(unsigned mode, int count, unsigned type, const void* indices);
using DrawArraysFn = void (*)(unsigned mode, int first, int count);
using BindTextureFn = void (*)(unsigned target, unsigned texture);
extern "C" DrawElementsFn glad_glDrawElements;
extern "C" DrawArraysFn glad_glDrawArrays;
extern "C" BindTextureFn glad_glBindTexture;
extern "C" const unsigned char* (*glad_glGetString)(unsigned name);

namespace glcount {

namespace {
constexpr unsigned glLines = 0x0001;
constexpr unsigned glTriangles = 0x0004;
constexpr int indicesPerQuad = 6;

Counts tally;
DrawElementsFn realDrawElements = nullptr;
DrawArraysFn realDrawArrays = nullptr;
BindTextureFn realBindTexture = nullptr;

void countedDrawElements(unsigned mode, int count, unsigned type, const void* indices) {
    ++tally.draws;
    // One draw can carry a whole batch: 600 indices add 1 draw and 100 quads.
    tally.quads += count / indicesPerQuad;
    realDrawElements(mode, count, type, indices);
}

void countedDrawArrays(unsigned mode, int first, int count) {
    ++tally.draws;
    // Two vertices make a line and three a triangle; other modes count as a draw without
    // primitives.
    if (mode == glLines) tally.lines += count / 2;
    else if (mode == glTriangles) tally.triangles += count / 3;
    realDrawArrays(mode, first, count);
}

void countedBindTexture(unsigned target, unsigned texture) {
    ++tally.binds;
    realBindTexture(target, texture);
}
}  // namespace

void install() {
    // Wrapping twice would save the counting function as the real one, which would then call
    // itself without end. A null pointer means GL is not loaded yet; nothing is changed, so a
    // later call can still install.
    if (realDrawElements != nullptr || glad_glDrawElements == nullptr) return;
    realDrawElements = glad_glDrawElements;
    realDrawArrays = glad_glDrawArrays;
    realBindTexture = glad_glBindTexture;
    glad_glDrawElements = countedDrawElements;
    glad_glDrawArrays = countedDrawArrays;
    glad_glBindTexture = countedBindTexture;
}

Counts& counts() { return tally; }

const char* renderer() {
    constexpr unsigned glRenderer = 0x1F01;
    // The string belongs to GL and must not be freed.
    const unsigned char* name = glad_glGetString != nullptr ? glad_glGetString(glRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace glcount
