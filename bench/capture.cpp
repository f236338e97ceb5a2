/*
 * Keeps the game's raylib calls as plain values in one flat list, to be drawn or measured later. A
 * wrapped call enters through its recorder, which builds the matching struct and goes through
 * `pass`, so raylib still draws while the call is kept. A second list marks where frames begin,
 * and texts lie in a shared store that calls point into by offset. `replay` and `load` walk one
 * frame's stretch of the list and pick an overload by the call's type. Recording has to be stopped
 * before a replay; measuring has no such condition.
 */
#include "capture.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "rlgl.h"

namespace capture {

namespace {

// One kept call per raylib function the game draws with, holding its arguments.
struct BeginFrame {};
struct EndFrame {};
struct Clear { Color color; };
struct View { Camera2D cam; };
struct EndView {};
// Targets, shaders and textures are kept as raylib's small handle structs, without their GPU
// contents, so whatever a kept call names must still be loaded when it is replayed.
struct Target { RenderTexture2D target; };
struct EndTarget {};
struct Pass { Shader shader; };
struct EndPass {};
struct Flush {};
struct Sprite { Texture2D tex; Rectangle source, dest; Vector2 origin; float rotation; Color tint; };
struct SpriteAt { Texture2D tex; Rectangle source; Vector2 at; Color tint; };
struct Box { Rectangle rec; Color color; };
// Kept apart from Box so that a replay goes through the same raylib function as the game did, with
// the same integers.
struct BoxInt { int x, y, w, h; Color color; };
struct Outline { Rectangle rec; float thick; Color color; };
struct Line { Vector2 from, to; float thick; Color color; };
struct Triangle { Vector2 a, b, c; Color color; };
struct Circle { Vector2 centre; float radius; Color color; };
struct Ring { int x, y; float radius; Color color; };
struct Glow { Vector2 centre; float radius; Color inner, outer; };
struct Text { std::size_t at; int x, y, size; Color color; };  // at: offset in the text store

using Call = std::variant<BeginFrame, EndFrame, Clear, View, EndView, Target, EndTarget, Pass, EndPass, Flush,
                          Sprite, SpriteAt, Box, BoxInt, Outline, Line, Triangle, Circle, Ring, Glow, Text>;

bool recording = false;
int depth = 0;  // raylib calling its own wrapped functions (text draws sprites): not the game's calls
std::vector<Call> calls;
std::vector<std::size_t> frameStarts;  // index of each kept frame's BeginFrame
std::string texts;                     // the kept texts, each ended by a zero
// Borrowed from whoever asked for the picture: it must stay valid until the next outermost
// EndDrawing fills it. Null when no picture is wanted.
Image* grabInto = nullptr;

void keep(const Call& c) {
    if (!recording || depth > 0) return;
    // Noted before the push, while the list's size is still the index this BeginFrame is about to
    // take: after 40 kept calls the new frame starts at 40.
    if (std::holds_alternative<BeginFrame>(c)) frameStarts.push_back(calls.size());
    calls.push_back(c);
}

// Puts a text the game draws into the store, when it is kept; where it starts.
std::size_t keepText(const char* s) {
    // An offset stays right when the string grows and moves, where a pointer would not. With "Hi"
    // stored first, the store holds three bytes and the next text starts at 3.
    const std::size_t at = texts.size();
    // The same test as in `keep`, so a text is stored exactly when its call is; otherwise the
    // offset ends up in a call that is dropped.
    if (!recording || depth > 0) return at;
    texts.append(s != nullptr ? s : "");
    texts.push_back('\0');
    return at;
}

// Keeps the call, then hands it to raylib; calls raylib makes inside it are its own business.
template <class Real, class... Args>
void pass(const Call& c, Real real, Args... args) {
    // Kept before the depth rises: a game call arrives at depth 0 and is kept, while wrapped calls
    // made from inside `real` arrive at 1 or more and are not.
    keep(c);
    ++depth;
    real(args...);
    --depth;
}

// The calls drawn again through raylib's public functions: the floor's bare raylib.
void draw(const BeginFrame&) { BeginDrawing(); }
void draw(const EndFrame&) { EndDrawing(); }
void draw(const Clear& c) { ClearBackground(c.color); }
void draw(const View& c) { BeginMode2D(c.cam); }
void draw(const EndView&) { EndMode2D(); }
void draw(const Target& c) { BeginTextureMode(c.target); }
void draw(const EndTarget&) { EndTextureMode(); }
void draw(const Pass& c) { BeginShaderMode(c.shader); }
void draw(const EndPass&) { EndShaderMode(); }
void draw(const Flush&) { rlDrawRenderBatchActive(); }
void draw(const Sprite& c) { DrawTexturePro(c.tex, c.source, c.dest, c.origin, c.rotation, c.tint); }
void draw(const SpriteAt& c) { DrawTextureRec(c.tex, c.source, c.at, c.tint); }
void draw(const Box& c) { DrawRectangleRec(c.rec, c.color); }
void draw(const BoxInt& c) { DrawRectangle(c.x, c.y, c.w, c.h, c.color); }
void draw(const Outline& c) { DrawRectangleLinesEx(c.rec, c.thick, c.color); }
void draw(const Line& c) { DrawLineEx(c.from, c.to, c.thick, c.color); }
void draw(const Triangle& c) { DrawTriangle(c.a, c.b, c.c, c.color); }
void draw(const Circle& c) { DrawCircleV(c.centre, c.radius, c.color); }
void draw(const Ring& c) { DrawCircleLines(c.x, c.y, c.radius, c.color); }
void draw(const Glow& c) { DrawCircleGradient(c.centre, c.radius, c.inner, c.outer); }
void draw(const Text& c) { DrawText(texts.c_str() + c.at, c.x, c.y, c.size, c.color); }

// Pixels a call covers, in its own units (the camera's zoom is applied by the caller).
constexpr float pi = 3.14159265f;
constexpr float glyphWidth = 0.6f;  // the default font's letters are about this wide for their height
double area(const Sprite& c) { return static_cast<double>(c.dest.width) * c.dest.height; }
// Drawn unscaled, so the source gives the size. A negative width or height only flips the picture,
// hence the absolute value.
double area(const SpriteAt& c) { return std::abs(static_cast<double>(c.source.width) * c.source.height); }
double area(const Box& c) { return static_cast<double>(c.rec.width) * c.rec.height; }
double area(const BoxInt& c) { return static_cast<double>(c.w) * c.h; }
// Perimeter times thickness, which counts the corners twice: 100 by 50 with thickness 2 gives 600,
// where 584 are painted.
double area(const Outline& c) { return 2.0 * (c.rec.width + c.rec.height) * c.thick; }
double area(const Line& c) {
    const float dx = c.to.x - c.from.x, dy = c.to.y - c.from.y;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy)) * c.thick;
}
// Half the cross product of two sides; the absolute value makes the corners' order irrelevant.
// (0,0), (10,0), (0,10) gives 50.
double area(const Triangle& c) {
    return std::abs(static_cast<double>((c.b.x - c.a.x) * (c.c.y - c.a.y) - (c.c.x - c.a.x) * (c.b.y - c.a.y))) / 2;
}
double area(const Circle& c) { return pi * c.radius * c.radius; }
// The circumference, taking the stroke as one pixel wide.
double area(const Ring& c) { return 2 * pi * c.radius; }
double area(const Glow& c) { return pi * c.radius * c.radius; }
// Each byte counts as a box 0.6 of the size wide and the full size high: five letters at size 20
// give 0.6 * 20 * 20 * 5 = 1200.
double area(const Text& c) { return glyphWidth * c.size * c.size * static_cast<double>(std::strlen(texts.c_str() + c.at)); }
// Chosen when no overload above fits: frame marks, clears, cameras, targets, shader passes and
// flushes. A new drawing struct needs its own overload, or it silently counts as nothing.
template <class Other>
double area(const Other&) { return 0; }

// One past the frame's last call. With starts 0 and 40 and 95 calls kept, frame 0 ends at 40 and
// frame 1 at 95. Calls kept before the first BeginFrame belong to no frame.
std::size_t frameEnd(int frame) {
    const std::size_t next = static_cast<std::size_t>(frame) + 1;
    return next < frameStarts.size() ? frameStarts[next] : calls.size();
}

}  // namespace

void record(bool on) {
    // Emptied on starting only, so that stopping leaves the frames ready for `replay` and `load`.
    // All three go together, because the starts and text offsets mean nothing without the lists
    // they index.
    if (on) {
        calls.clear();
        frameStarts.clear();
        texts.clear();
    }
    recording = on;
}

int frames() { return static_cast<int>(frameStarts.size()); }

void replay(int frame) {
    // Redrawn calls go through the recorders as well. With recording on they would be appended to
    // the very list being walked, and the last frame, which ends at the list's size, would never
    // finish.
    if (recording || frame < 0 || frame >= frames()) return;
    for (std::size_t k = frameStarts[static_cast<std::size_t>(frame)]; k < frameEnd(frame); ++k)
        std::visit([](const auto& c) { draw(c); }, calls[k]);
}

Load load(int frame) {
    Load l;
    if (frame < 0 || frame >= frames()) return l;
    float zoom = 1;
    for (std::size_t k = frameStarts[static_cast<std::size_t>(frame)]; k < frameEnd(frame); ++k) {
        const Call& c = calls[k];
        // The zoom holds from one BeginMode2D to the EndMode2D after it; outside a camera, units
        // are screen pixels.
        if (const View* cam = std::get_if<View>(&c)) zoom = cam->cam.zoom;
        if (std::holds_alternative<EndView>(c)) zoom = 1;
        const double pixels = std::visit([](const auto& d) { return area(d); }, c);
        if (pixels > 0) ++l.calls;
        // Zoom stretches both directions, so it counts twice: a 16 by 16 box at zoom 1.5 covers 24
        // by 24, or 576 pixels.
        l.screens += pixels * zoom * zoom;
    }
    // Uses the window's size at the time of asking, so the window must be open. 2,300 such boxes
    // on 1920 by 1080 make about 0.64 screens.
    l.screens /= static_cast<double>(GetScreenWidth()) * GetScreenHeight();
    return l;
}

void grabNextFrame(Image* into) { grabInto = into; }

}  // namespace capture

// ---- The recorders: the linker sends the game's calls of these raylib functions here first ----
using namespace capture;

extern "C" {
// The `__real_` names reach raylib's own functions past the recorders. C linkage carries no types,
// so the linker will not notice a signature here that differs from raylib's.
void __real_BeginDrawing();
void __real_EndDrawing();
void __real_ClearBackground(Color);
void __real_BeginMode2D(Camera2D);
void __real_EndMode2D();
void __real_BeginTextureMode(RenderTexture2D);
void __real_EndTextureMode();
void __real_BeginShaderMode(Shader);
void __real_EndShaderMode();
void __real_rlDrawRenderBatchActive();
void __real_DrawTexturePro(Texture2D, Rectangle, Rectangle, Vector2, float, Color);
void __real_DrawTextureRec(Texture2D, Rectangle, Vector2, Color);
void __real_DrawRectangleRec(Rectangle, Color);
void __real_DrawRectangle(int, int, int, int, Color);
void __real_DrawRectangleLinesEx(Rectangle, float, Color);
void __real_DrawLineEx(Vector2, Vector2, float, Color);
void __real_DrawTriangle(Vector2, Vector2, Vector2, Color);
void __real_DrawCircleV(Vector2, float, Color);
void __real_DrawCircleLines(int, int, float, Color);
void __real_DrawCircleGradient(Vector2, float, Color, Color);
void __real_DrawText(const char*, int, int, int, Color);

void __wrap_BeginDrawing() { pass(BeginFrame{}, __real_BeginDrawing); }
void __wrap_EndDrawing() {
    if (grabInto != nullptr && depth == 0) {
        // raylib batches its drawing, so what is still waiting must reach the framebuffer before
        // it is read. Called by its real name, this extra flush is not kept as one of the game's
        // calls.
        __real_rlDrawRenderBatchActive();
        *grabInto = LoadImageFromScreen();
        // One picture for each request. It is read before the real EndDrawing, which swaps the
        // buffers and may leave the finished picture out of reach.
        grabInto = nullptr;
    }
    pass(EndFrame{}, __real_EndDrawing);
}
void __wrap_ClearBackground(Color c) { pass(Clear{c}, __real_ClearBackground, c); }
void __wrap_BeginMode2D(Camera2D c) { pass(View{c}, __real_BeginMode2D, c); }
void __wrap_EndMode2D() { pass(EndView{}, __real_EndMode2D); }
void __wrap_BeginTextureMode(RenderTexture2D t) { pass(Target{t}, __real_BeginTextureMode, t); }
void __wrap_EndTextureMode() { pass(EndTarget{}, __real_EndTextureMode); }
void __wrap_BeginShaderMode(Shader s) { pass(Pass{s}, __real_BeginShaderMode, s); }
void __wrap_EndShaderMode() { pass(EndPass{}, __real_EndShaderMode); }
void __wrap_rlDrawRenderBatchActive() { pass(Flush{}, __real_rlDrawRenderBatchActive); }
void __wrap_DrawTexturePro(Texture2D t, Rectangle s, Rectangle d, Vector2 o, float r, Color c) {
    pass(Sprite{t, s, d, o, r, c}, __real_DrawTexturePro, t, s, d, o, r, c);
}
void __wrap_DrawTextureRec(Texture2D t, Rectangle s, Vector2 at, Color c) {
    pass(SpriteAt{t, s, at, c}, __real_DrawTextureRec, t, s, at, c);
}
void __wrap_DrawRectangleRec(Rectangle r, Color c) { pass(Box{r, c}, __real_DrawRectangleRec, r, c); }
void __wrap_DrawRectangle(int x, int y, int w, int h, Color c) {
    pass(BoxInt{x, y, w, h, c}, __real_DrawRectangle, x, y, w, h, c);
}
void __wrap_DrawRectangleLinesEx(Rectangle r, float t, Color c) {
    pass(Outline{r, t, c}, __real_DrawRectangleLinesEx, r, t, c);
}
void __wrap_DrawLineEx(Vector2 a, Vector2 b, float t, Color c) { pass(Line{a, b, t, c}, __real_DrawLineEx, a, b, t, c); }
void __wrap_DrawTriangle(Vector2 a, Vector2 b, Vector2 v, Color c) {
    pass(Triangle{a, b, v, c}, __real_DrawTriangle, a, b, v, c);
}
void __wrap_DrawCircleV(Vector2 p, float r, Color c) { pass(Circle{p, r, c}, __real_DrawCircleV, p, r, c); }
void __wrap_DrawCircleLines(int x, int y, float r, Color c) { pass(Ring{x, y, r, c}, __real_DrawCircleLines, x, y, r, c); }
void __wrap_DrawCircleGradient(Vector2 p, float r, Color a, Color b) {
    pass(Glow{p, r, a, b}, __real_DrawCircleGradient, p, r, a, b);
}
void __wrap_DrawText(const char* s, int x, int y, int size, Color c) {
    // The text is stored before `pass` raises the depth, so `keepText` and `keep` decide alike.
    // raylib itself still gets the caller's own pointer.
    pass(Text{keepText(s), x, y, size, c}, __real_DrawText, s, x, y, size, c);
}
}
