// Start-up, the frame and its render pipeline, and shutdown.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "persist/bindings.h"
#include "persist/persist.h"
#include "player/player.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/demo.h"
#include "shell/input.h"
#include "shell/keptplay.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/touch.h"

#include "rlgl.h"  // after raylib.h, whose matrix type it takes (for the default shader's id)

namespace mw {

namespace {
bool resourcesLoaded = false;

// raylib tells why a window cannot be opened only in its warnings; while it tries, they are
// kept here instead of printed (errors still print as raylib prints them).
std::string windowTrouble;
bool troubleNamed = false;  // the windowing library's own words are in windowTrouble

void noteWindowTrouble(int level, const char* format, va_list args) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    if (level >= LOG_ERROR) {
        std::printf("ERROR: %s\n", line);
        return;
    }
    // The windowing library's first words say it best: "X11: The DISPLAY environment ...".
    const std::string text = line;
    const std::string said = "Description: ";
    const std::size_t at = text.find(said);
    if (at != std::string::npos && !troubleNamed) {
        windowTrouble = text.substr(at + said.size());
        troubleNamed = true;
    } else if (windowTrouble.empty()) {
        windowTrouble = text;
    }
}

// One pass of the pipeline: its shader from the file, or none when the file is missing or
// does not compile (raylib then hands back its default shader, which would draw the frame plain).
Shader loadPass(const char* path, const char* effect, bool& ready) {
    std::string fault = assetFault(path);
    Shader pass{};
    if (fault.empty()) {
        pass = LoadShader(nullptr, path);
        if (!IsShaderValid(pass) || pass.id == rlGetShaderIdDefault()) {
            UnloadShader(pass);
            pass = Shader{};
            fault = "does not compile";
        }
    }
    ready = fault.empty();
    if (!ready) warnAsset(path, fault, (std::string(effect) + " is off").c_str());
    return pass;
}

void drawScene() {
    BeginMode2D(cam2);
    drawcam();
    EndMode2D();
    drawnocam();
}

// A screen-sized target is made when a pipeline first draws through it rather than at start:
// each one (a picture and a depth buffer) costs tens of milliseconds on software GL, the logos
// of the intro are drawn without one, and the second is for the two-pass pipelines only,
// which the floor switches bring seldom.
RenderTexture2D& madeTarget(RenderTexture2D& target) {
    if (target.id == 0) target = LoadRenderTexture(scrW32, scrH32);
    return target;
}

void drawSceneInto(RenderTexture2D& target) {
    BeginTextureMode(madeTarget(target));
    ClearBackground(BLACK);
    drawScene();
    EndTextureMode();
}

// Copies a target through a shader; the negative height turns the render texture the right way
// up. A pass whose shader failed to load copies the picture as it is.
void copyThrough(const RenderTexture2D& source, const Shader& pass, bool ready) {
    if (ready) BeginShaderMode(pass);
    DrawTextureRec(source.texture, Rectangle{0, 0, static_cast<float>(source.texture.width),
                                             -static_cast<float>(source.texture.height)},
                   Vector2{0, 0}, WHITE);
    if (ready) EndShaderMode();
}
}  // namespace

float zoomForHeight(int height) {
    if (height >= 2160) return 3.0f;
    if (height >= 1440) return 2.0f;
    if (height > 1200) return 1.65f;  // the room still fits whole, as at 1200
    if (height == 1200) return 1.65f;
    if (height >= 1051) return 1.5f;
    if (height >= 990) return 1.35f;
    if (height >= 900) return 1.2f;
    if (height >= 720) return 1.0f;
    if (height >= 600) return 0.8f;
    if (height >= 301) return 0.5f;
    if (height == 300) return 0.4f;   // the largest tenth at which the room fits 300 lines
    return 0.2f;
}

void initScreenValues(int width, int height) {
    scrW = width;
    scrH = height;
    scrW32 = width;
    scrH32 = height;
    scrWF32 = static_cast<float>(width);
    scrHF32 = static_cast<float>(height);
    cnt = Vector2{scrWF32 * 0.5f, scrHF32 * 0.5f};

    float* fMul[] = {&bsU2, &bsU3, &bsU4, &bsU5, &bsU6, &bsU7, &bsU8, &bsU9, &bsU10, &bsU11, &bsU12};
    for (int k = 0; k < 11; ++k) *fMul[k] = bsU * static_cast<float>(k + 2);
    int* iMul[] = {&bsU2i, &bsU3i, &bsU4i, &bsU5i, &bsU6i, &bsU7i, &bsU8i, &bsU9i, &bsU10i};
    int32_t* i32Mul[] = {&bsU2i32, &bsU3i32, &bsU4i32, &bsU5i32, &bsU6i32,
                         &bsU7i32, &bsU8i32, &bsU9i32, &bsU10i32};
    int32_t* txMul[] = {&txU2, &txU3, &txU4, &txU5, &txU6, &txU7, &txU8, &txU9, &txU10};
    for (int k = 0; k < 9; ++k) {
        *iMul[k] = bsUi * (k + 2);
        *i32Mul[k] = bsUi32 * (k + 2);
        *txMul[k] = txU * (k + 2);
    }
    txtSize = txU2;
    introT1 = fps * 2;
    introT2 = fps * 2;
    introT3 = fps * 3;

    cam2.zoom = zoomForHeight(height);
    levX = cnt.x - levW * 0.5f;
    levY = cnt.y - levW * 0.5f;
    levRec = Rectangle{levX, levY, levW, levW};
    levRecInner = Rectangle{levX + borderWallBlokSiz, levY + borderWallBlokSiz,
                            levW - borderWallBlokSiz * 2, levW - borderWallBlokSiz * 2};
}

Pipeline choosePipeline(bool bloom, bool gray, bool edge) {
    if (bloom && gray) return Pipeline::BloomGray;
    if (bloom && edge) return Pipeline::BloomEdge;
    if (bloom) return Pipeline::Bloom;
    if (gray) return Pipeline::Gray;
    if (edge) return Pipeline::Edge;
    return Pipeline::Direct;
}

bool openwindow(int width, int height, const char* title) {
    windowTrouble.clear();
    troubleNamed = false;
    SetTraceLogCallback(noteWindowTrouble);
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(width, height, title);
    SetTraceLogLevel(LOG_ERROR);
    SetTraceLogCallback(nullptr);
    if (IsWindowReady()) return true;
    if (windowTrouble.empty()) windowTrouble = "the graphics library gave no reason";
    std::fprintf(stderr, "mosswick: cannot open a window: %s\n", windowTrouble.c_str());
    std::fflush(stderr);
    return false;
}

bool loadatlas() {
    std::string fault = assetFault(atlasFile);
    Image picture{};
    if (fault.empty()) {
        picture = LoadImage(atlasFile);
        if (!IsImageValid(picture)) {
            fault = "cannot be decoded";
        } else if (picture.width != atlascat::atlasW || picture.height != atlascat::atlasH) {
            fault = "is " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + ", not " +
                    std::to_string(atlascat::atlasW) + "x" + std::to_string(atlascat::atlasH);
        }
    }
    if (fault.empty()) {
        imgs = LoadTextureFromImage(picture);
        if (!IsTextureValid(imgs)) fault = "cannot be made into a texture";
    }
    UnloadImage(picture);
    if (fault.empty()) return true;
    // Every sprite is drawn from the atlas: without it there is nothing to play.
    std::fprintf(stderr, "mosswick: cannot start: the sprite atlas %s %s\n", assetName(atlasFile).c_str(),
                 fault.c_str());
    std::fflush(stderr);
    return false;
}

void loadshaders() {
    shader = loadPass(bloomFile, "bloom", bloomReady);
    shader2 = loadPass(grayscaleFile, "the grayscale pass", grayReady);
    shader3 = loadPass(sobelFile, "the edge pass", edgeReady);
}

void unloadshaders() {
    if (bloomReady) UnloadShader(shader);
    if (grayReady) UnloadShader(shader2);
    if (edgeReady) UnloadShader(shader3);
    shader = shader2 = shader3 = Shader{};
    bloomReady = grayReady = edgeReady = false;
}

void makeshaders() {
    loadshaders();  // the render targets come with the first frame that draws through them
}

bool initialWindow() {
    SetExitKey(KEY_END);
    HideCursor();
    if (!loadatlas()) return false;  // before the settings: a game that cannot start touches no file
    pause = true;
    intro = true;
    hpBarsOn = true;
    if (!applydemosettings()) makesettings();  // a demo replays with the options it was recorded with
    makebindings();
    makeshaders();
    resourcesLoaded = true;
    makeaudio();
    makeimgs();
    setShapesFromAtlas();
    makeworld();
    maketimes();
    if (bgMusicNum < 0 || bgMusicNum >= static_cast<int>(backMusic.size())) bgMusicNum = 0;
    if (!backMusic.empty()) {
        music = backMusic[static_cast<size_t>(bgMusicNum)];
        music.looping = true;
    }
    upvolume();
    return true;
}

void makeworld() {
    makefxinitial();
    makebosses();
    makelevel();
    makecompanions();
    makeplayer();
    cams();
    diedRec = Rectangle{cnt.x - bsU, cnt.y - bsU, bsU2, bsU2};
    if (!splats.empty()) diedIMG = splats[static_cast<size_t>(rInt(0, static_cast<int>(splats.size())))];
    endgameT = winScreenT;
    endpicrec = endPictureStart();
}

void frameloop() {
    if (keptrunframe()) return;  // the first screen, or the countdown of a run taken up
    ++frames;
    readframeinput();
    BeginDrawing();
    ClearBackground(BLACK);
    renderScene();
    drawkeptnotice();
    if (!quitgame) up();  // after the exit screen's save nothing moves any more
    afterframedrawn();
    EndDrawing();
    afterframe();
}

namespace {
constexpr double shortestFrame = 1.0 / 360, longestFrame = 1.0 / 20;  // the displays there are
constexpr int periodSamples = 64;  // display frames the measured frame time averages over
constexpr int settledSamples = 8;  // measured frames before a skipped display frame can be told
constexpr double nearSixty = 0.05;  // a display this close to 60 Hz steps once per display frame

// Each callback's own time jitters with the main thread's load, but the display's frames come
// evenly: the average spacing of the callbacks is the display's frame time. Once that settled, a
// spacing of a display frame and a half or more is a frame the browser skipped, left out.
void measureperiod(xpacing& pace, double elapsed) {
    if (elapsed < shortestFrame || elapsed > longestFrame) return;  // a stall, or no display
    if (pace.samples >= settledSamples && elapsed >= 1.5 * pace.period) return;
    pace.samples = std::min(pace.samples + 1, periodSamples);
    pace.period += (elapsed - pace.period) / pace.samples;
}

// A display counts as a 60 Hz one while its measured frame time is near 1/60 s. The average of
// the first few spacings is still off by up to a few milliseconds over their count: the
// nearness allowed shrinks as they come in.
bool sixtyhertz(const xpacing& pace) {
    if (pace.samples == 0) return true;
    return std::abs(pace.period * fps - 1.0) < std::max(nearSixty, 0.5 / pace.samples);
}

// Whole frames of `period` in `elapsed`, to the nearest: at least the one being shown.
int wholeframes(double elapsed, double period) {
    return std::max(1, static_cast<int>(std::floor(elapsed / period + 0.5)));
}
}  // namespace

int framesdue(xpacing& pace, double elapsed) {
    measureperiod(pace, elapsed);
    // A display at or near 60 Hz: one world step per display frame, the frames it skipped
    // caught up.
    if (sixtyhertz(pace)) {
        pace.owed = 0;
        return std::min(wholeframes(elapsed, 1.0 / fps), catchUpFrames);
    }
    // Other rates: each display frame brings its measured time, stepped to the nearest frame.
    pace.owed += wholeframes(elapsed, pace.period) * pace.period;
    const int due = static_cast<int>(std::floor(pace.owed * fps + 0.5));
    if (due > catchUpFrames) {
        pace.owed = 0;
        return catchUpFrames;
    }
    pace.owed -= static_cast<double>(due) / fps;
    return due;
}

void renderScene() {
    // A benchmark may force one pipeline; the game's own switches stay as they are. A pass whose
    // shader failed to load is left out of the game's choice.
    const Pipeline pipeline = runopts.pipeline >= 0
                                  ? static_cast<Pipeline>(runopts.pipeline)
                                  : choosePipeline(shaderon && bloomReady, shader2on && grayReady, shader3on && edgeReady);
    switch (pipeline) {
        case Pipeline::Direct:
            drawScene();
            break;
        case Pipeline::Bloom:
            drawSceneInto(renderTarget);
            copyThrough(renderTarget, shader, bloomReady);
            break;
        case Pipeline::Gray:
            drawSceneInto(renderTarget);
            copyThrough(renderTarget, shader2, grayReady);
            break;
        case Pipeline::Edge:
            drawSceneInto(renderTarget);
            copyThrough(renderTarget, shader3, edgeReady);
            break;
        case Pipeline::BloomGray:
        case Pipeline::BloomEdge:
            drawSceneInto(renderTarget);
            BeginTextureMode(madeTarget(renderTarget2));
            ClearBackground(BLACK);
            copyThrough(renderTarget, shader, bloomReady);
            EndTextureMode();
            if (pipeline == Pipeline::BloomGray) {
                copyThrough(renderTarget2, shader2, grayReady);
            } else {
                copyThrough(renderTarget2, shader3, edgeReady);
            }
            break;
    }
    drawnoRender();
}

void drawnoRender() {
    if (invenon) {
        BeginMode2D(cam2);
        drawInvenDetail();
        EndMode2D();
    }
    drawtouch();  // over everything, and never through the shaders
}

void unload() {
    if (!resourcesLoaded) return;  // every resource goes exactly once, whichever way we leave
    resourcesLoaded = false;
    unloadshaders();
    for (RenderTexture2D* target : {&renderTarget, &renderTarget2}) {
        if (target->id != 0) UnloadRenderTexture(*target);
        *target = RenderTexture2D{};
    }
    UnloadTexture(imgs);
    unloadaudio();
}

}  // namespace mw
