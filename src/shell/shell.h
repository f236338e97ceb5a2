// The game shell: window, frame loop and render pipeline, the per-frame update, input, the
// two draw passes, and the program-wide state they share. Everything runs on one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "shell/helpers.h"
#include "shell/records.h"

namespace mw {

// ---- Screen values, set once at start from the desktop size -------------------------------
inline int scrW = 0, scrH = 0;
inline int32_t scrW32 = 0, scrH32 = 0;
inline float scrWF32 = 0, scrHF32 = 0;
inline Vector2 cnt{};                  // screen centre
inline Vector2 ori{0, 0};              // origin for sprites drawn without rotation
inline float levW = 720;               // side of a room
inline float borderWallBlokSiz = 16;   // thickness of the room's border wall
inline float levX = 0, levY = 0;       // top-left of the room on screen
inline Rectangle levRec{};             // the room, centred on the screen
inline Rectangle levRecInner{};        // the walkable inside
inline constexpr int32_t fps = 60;     // every timer counts these frames
inline int frames = 0;                 // frame counter
inline Camera2D cam2{};

// ---- Units ---------------------------------------------------------------------------------
inline constexpr float bsU = 16;
inline constexpr int bsUi = 16;
inline constexpr int32_t bsUi32 = 16;
inline constexpr int32_t txU = 10;
inline float bsU2 = 0, bsU3 = 0, bsU4 = 0, bsU5 = 0, bsU6 = 0, bsU7 = 0, bsU8 = 0, bsU9 = 0,
             bsU10 = 0, bsU11 = 0, bsU12 = 0;
inline int bsU2i = 0, bsU3i = 0, bsU4i = 0, bsU5i = 0, bsU6i = 0, bsU7i = 0, bsU8i = 0, bsU9i = 0,
           bsU10i = 0;
inline int32_t bsU2i32 = 0, bsU3i32 = 0, bsU4i32 = 0, bsU5i32 = 0, bsU6i32 = 0, bsU7i32 = 0,
               bsU8i32 = 0, bsU9i32 = 0, bsU10i32 = 0;
inline int32_t txU2 = 0, txU3 = 0, txU4 = 0, txU5 = 0, txU6 = 0, txU7 = 0, txU8 = 0, txU9 = 0,
               txU10 = 0;
inline int32_t txtSize = 0;

// ---- Graphics resources --------------------------------------------------------------------
inline Texture2D imgs{};               // the sprite atlas
inline RenderTexture2D renderTarget{}; // off-screen target of screen size, made when first drawn into
inline RenderTexture2D renderTarget2{};  // the second pass's target, so no pass reads what it draws into (also made when first needed)
inline Shader shader{}, shader2{}, shader3{};  // bloom, grayscale, edges
inline bool bloomReady = false, grayReady = false, edgeReady = false;  // compiled; a pass without its shader is left out
inline constexpr const char* atlasFile = "img/imgs.png";
inline constexpr const char* bloomFile = "shaders/bloom.fs";
inline constexpr const char* grayscaleFile = "shaders/grayscale.fs";
inline constexpr const char* sobelFile = "shaders/sobel.fs";

// ---- Options (the settings file keeps these) ------------------------------------------------
inline bool hpBarsOn = true;      // enemy and boss health squares
inline bool scanlineson = false;
inline bool artifactson = false;  // speckle noise
inline bool shaderon = false;     // bloom
inline bool platkrecon = false;   // show the knight's attack range
inline bool invincible = false;
inline bool musicon = false;
inline int bgMusicNum = 0;        // music track 0..2
inline float volume = 0.2f;
inline bool hardcore = false;
inline bool optionsChange = false;  // options changed since the menu opened

// ---- Pad ------------------------------------------------------------------------------------
inline bool isController = false;
inline bool useController = true;
inline bool contolleron = true;
inline bool controllerWasOn = false;
inline bool controllerDisconnect = false;

// ---- Screens and run state --------------------------------------------------------------------
inline bool pause = false;
inline bool intro = false, introcount = false;
inline int32_t introT1 = 120, introT2 = 120, introT3 = 180;
inline float introF1 = 0, introF2 = 0, introF3 = 0;
inline bool optionson = false, timeson = false, shopon = false, marioon = false, endgame = false,
            nextlevelscreen = false, died = false, levMapOn = false, invenon = false,
            teleporton = false;
inline bool exiton = false, resettimes = false, restarton = false, creditson = false, helpon = false;
inline int optionnum = 0;
inline bool shader2on = false, shader3on = false;  // grayscale and edge passes (floor switches)
inline bool flipcam = false;                       // view turned upside down (floor switch)
inline bool night = false;                         // darkness around the knight (floor switch)

// ---- Timers -----------------------------------------------------------------------------------
inline int32_t shopExitT = 0;
inline int32_t runT = 0;
inline int secs = 0, mins = 0;      // run clock
inline int32_t anchorT = 0;
inline int32_t roomChangedTimer = 0;
inline bool roomChanged = false;
inline int32_t keypressT = 0;
inline int32_t optionT = 0;
inline int32_t startdmgT = 0;
inline float fadeblink = 0.5f, fadeblink2 = 0.5f;
inline bool fadeblinkon = false, fadeblinkon2 = false;
inline Vector2 mousev2cam{};

// ---- Program-wide lists -----------------------------------------------------------------------
inline std::vector<xroom> level;  // the rooms of the level being played
inline std::vector<float> teleportRadius;

// ---- Frame loop and window (window.cpp) ----------------------------------------------------------
void initScreenValues(int width, int height);  // screen values, units, levRec, zoom
float zoomForHeight(int height);
// Opens the window; when it cannot, prints one line saying why and returns false.
bool openwindow(int width, int height, const char* title);
// The start-up builders in order. False when the atlas is missing or damaged: one line names it
// and nothing else is loaded or written, so the game can leave at once.
bool initialWindow();
// The atlas into `imgs`, checked to be whole and of the catalogue's size; false (with the reason
// on standard error) otherwise.
bool loadatlas();
// The three shaders, each left out with a warning when missing or broken, and the render targets.
void makeshaders();
void loadshaders();    // the shaders alone
void unloadshaders();  // the shaders that loaded, and every pass marked off
void frameloop();   // one frame: draw passes, shader pipeline, overlays, update
// The browser's pacing: it calls back once per display frame, at the display's rate.
struct xpacing {
    double period = 1.0 / fps;  // the display's frame time as measured so far, in seconds
    int samples = 0;            // display frames measured into `period` (at most 64)
    double owed = 0;            // world time not yet stepped, in seconds (displays far from 60 Hz)
};
// The frames to run in a display frame that came `elapsed` seconds after the last one. The world
// steps 60 times a second whatever the display's rate, and steps by whole display frames, so a
// callback that comes a few milliseconds early or late runs the same as one on time: a display
// near 60 Hz steps the world exactly once per display frame, a missed display frame is caught up
// in the next one. After a long stall (a hidden tab) only a few frames are caught up; the rest
// is let go.
int framesdue(xpacing& pace, double elapsed);
inline constexpr int catchUpFrames = 4;
void renderScene(); // the frame's drawing: both passes through the chosen shaders, then the overlays
void drawnoRender();
void unload();

// The post-processing passes a frame goes through, chosen from the three shader flags.
enum class Pipeline { Direct, Bloom, Gray, Edge, BloomGray, BloomEdge };
Pipeline choosePipeline(bool bloom, bool gray, bool edge);

// ---- Per-frame update (update.cpp) ---------------------------------------------------------------
void up();
void cams();
void restartgame();
void startonlevel(int n);  // the run begins on level n (1 to 6) instead of level 1
void exitgame();

// ---- Input (input.cpp) ----------------------------------------------------------------------------
void checkcontroller();
void inp();

// ---- Draw passes (drawpasses.cpp) -----------------------------------------------------------------
void drawcam();
void drawnocam();
// The world a run starts with, drawn from the generator in this one order (rain, level, the died
// screen's splat), so a seed always builds the same start.
void makeworld();
void skipintro();  // straight into play, as when the countdown ends

}  // namespace mw
