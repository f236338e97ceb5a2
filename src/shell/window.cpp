// Start-up, the frame and its render pipeline, and shutdown.
#include <cstdio>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "persist/persist.h"
#include "player/player.h"
#include "screens/screens.h"
#include "shell/input.h"
#include "shell/demo.h"
#include "shell/options.h"
#include "shell/shell.h"

namespace mw {

namespace {
// A second target of the same size, so the two-shader rows never read the texture they draw into.
RenderTexture2D renderTarget2{};
bool resourcesLoaded = false;

void drawScene() {
    BeginMode2D(cam2);
    drawcam();
    EndMode2D();
    drawnocam();
}

void drawSceneInto(RenderTexture2D& target) {
    BeginTextureMode(target);
    ClearBackground(BLACK);
    drawScene();
    EndTextureMode();
}

// Copies a target through a shader; the negative height turns the render texture the right way up.
void copyThrough(const RenderTexture2D& source, const Shader& pass) {
    BeginShaderMode(pass);
    DrawTextureRec(source.texture, Rectangle{0, 0, static_cast<float>(source.texture.width),
                                             -static_cast<float>(source.texture.height)},
                   Vector2{0, 0}, WHITE);
    EndShaderMode();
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

void makeshaders() {
    shader = LoadShader(nullptr, "shaders/bloom.fs");
    shader2 = LoadShader(nullptr, "shaders/grayscale.fs");
    shader3 = LoadShader(nullptr, "shaders/sobel.fs");
    renderTarget = LoadRenderTexture(scrW32, scrH32);
    renderTarget2 = LoadRenderTexture(scrW32, scrH32);
}

void initialWindow() {
    SetExitKey(KEY_END);
    HideCursor();
    imgs = LoadTexture("img/imgs.png");
    pause = true;
    intro = true;
    hpBarsOn = true;
    if (!applydemosettings()) makesettings();  // a demo replays with the options it was recorded with
    makeshaders();
    resourcesLoaded = true;
    makeaudio();
    makefxinitial();
    makeimgs();
    setShapesFromAtlas();
    makebosses();
    makelevel();
    makecompanions();
    makeplayer();
    maketimes();
    cams();
    if (bgMusicNum < 0 || bgMusicNum >= static_cast<int>(backMusic.size())) bgMusicNum = 0;
    if (!backMusic.empty()) {
        music = backMusic[static_cast<size_t>(bgMusicNum)];
        music.looping = true;
    }
    upvolume();
    diedRec = Rectangle{cnt.x - bsU, cnt.y - bsU, bsU2, bsU2};
    if (!splats.empty()) diedIMG = splats[static_cast<size_t>(rInt(0, static_cast<int>(splats.size())))];
    endgameT = fps * 5;
    endpicrec = endPictureStart();
}

void frameloop() {
    ++frames;
    readframeinput();
    BeginDrawing();
    ClearBackground(BLACK);
    renderScene();
    if (!quitgame) up();  // after the exit screen's save nothing moves any more
    afterframedrawn();
    EndDrawing();
    afterframe();
}

void renderScene() {
    // A benchmark may force one pipeline; the game's own switches stay as they are.
    const Pipeline pipeline = runopts.pipeline >= 0 ? static_cast<Pipeline>(runopts.pipeline)
                                                    : choosePipeline(shaderon, shader2on, shader3on);
    switch (pipeline) {
        case Pipeline::Direct:
            drawScene();
            break;
        case Pipeline::Bloom:
            drawSceneInto(renderTarget);
            copyThrough(renderTarget, shader);
            break;
        case Pipeline::Gray:
            drawSceneInto(renderTarget);
            copyThrough(renderTarget, shader2);
            break;
        case Pipeline::Edge:
            drawSceneInto(renderTarget);
            copyThrough(renderTarget, shader3);
            break;
        case Pipeline::BloomGray:
        case Pipeline::BloomEdge:
            drawSceneInto(renderTarget);
            BeginTextureMode(renderTarget2);
            ClearBackground(BLACK);
            copyThrough(renderTarget, shader);
            EndTextureMode();
            copyThrough(renderTarget2, shader2on ? shader2 : shader3);
            break;
    }
    drawnoRender();
}

void drawnoRender() {
    if (!invenon) return;
    BeginMode2D(cam2);
    drawInvenDetail();
    EndMode2D();
}

void unload() {
    if (!resourcesLoaded) return;  // every resource goes exactly once, whichever way we leave
    resourcesLoaded = false;
    UnloadShader(shader);
    UnloadShader(shader2);
    UnloadShader(shader3);
    UnloadRenderTexture(renderTarget);
    UnloadRenderTexture(renderTarget2);
    UnloadTexture(imgs);
    unloadaudio();
}

}  // namespace mw
