/*
 * Draws a fixed picture of atlas tiles, straight to the screen or through one or two shader
 * passes. `openFloor` needs an open window and sets the camera, from which `placeSprites` works
 * out the room's corner, so it comes first. `floorFrame` then only reads the Floor and can be
 * repeated until `closeFloor` releases what was loaded.
 */
#include "floor.h"

namespace floorpic {

namespace {
constexpr float roomSide = 720;  // a room's side in room pixels
constexpr float tile = 16;       // the atlas's floor tiles and the room's grid
constexpr int atlasTiles = 56;   // floor tiles in the atlas's first row

void drawSprites(const Floor& f) {
    BeginMode2D(f.cam);
    for (std::size_t k = 0; k < f.places.size(); ++k) {
        // Regions repeat when sprites outnumber them: with 56 regions, sprite 56 takes region 0
        // again. There must be at least one region once there are places.
        DrawTexturePro(f.atlas, f.regions[k % f.regions.size()], f.places[k], Vector2{0, 0}, 0, WHITE);
    }
    EndMode2D();
}

void drawInto(const RenderTexture2D& target, const Floor& f) {
    BeginTextureMode(target);
    ClearBackground(BLACK);
    drawSprites(f);
    EndTextureMode();
}

void copyThrough(const RenderTexture2D& source, const Shader& pass) {
    BeginShaderMode(pass);
    DrawTextureRec(source.texture,
                   Rectangle{0, 0, static_cast<float>(source.texture.width), -static_cast<float>(source.texture.height)},
                   Vector2{0, 0}, WHITE);
    EndShaderMode();
}
}  // namespace

// The first band that fits wins, so they must stand from tallest to lowest: 1080 misses 1200 and
// gets 1.5.
float zoomFor(int height) {
    if (height >= 2160) return 3.0f;
    if (height >= 1440) return 2.0f;
    if (height >= 1200) return 1.65f;
    if (height >= 1051) return 1.5f;
    if (height >= 990) return 1.35f;
    if (height >= 900) return 1.2f;
    if (height >= 720) return 1.0f;
    if (height >= 600) return 0.8f;
    return 0.5f;
}

Floor openFloor(int width, int height) {
    Floor f;
    f.atlas = LoadTexture("img/imgs.png");
    f.bloom = LoadShader(nullptr, "shaders/bloom.fs");
    f.gray = LoadShader(nullptr, "shaders/grayscale.fs");
    f.edge = LoadShader(nullptr, "shaders/sobel.fs");
    f.target = LoadRenderTexture(width, height);
    f.target2 = LoadRenderTexture(width, height);
    const Vector2 centre{width * 0.5f, height * 0.5f};
    // With offset and target both at the centre, zooming leaves the middle of the screen in place.
    f.cam.offset = centre;
    f.cam.target = centre;
    f.cam.zoom = zoomFor(height);
    for (int k = 0; k < atlasTiles; ++k) f.regions.push_back(Rectangle{k * tile, 0, tile, tile});
    return f;
}

void closeFloor(Floor& f) {
    UnloadShader(f.bloom);
    UnloadShader(f.gray);
    UnloadShader(f.edge);
    UnloadRenderTexture(f.target);
    UnloadRenderTexture(f.target2);
    UnloadTexture(f.atlas);
}

void placeSprites(Floor& f, int sprites) {
    const int perRow = static_cast<int>(roomSide / tile);
    const float left = f.cam.target.x - roomSide / 2, top = f.cam.target.y - roomSide / 2;
    f.places.clear();
    for (int k = 0; k < sprites; ++k) {
        // The room holds 45 by 45 = 2025 cells. Sprite 46 lands in column 1 of row 1, and sprite
        // 2025 starts a second layer at cell 0.
        const int cell = k % (perRow * perRow);
        f.places.push_back(Rectangle{left + (cell % perRow) * tile, top + (cell / perRow) * tile, tile, tile});
    }
}

void floorFrame(const Floor& f, int pipeline) {
    BeginDrawing();
    ClearBackground(BLACK);
    if (pipeline == 0) {
        drawSprites(f);
    } else if (pipeline == pipeBloomGray || pipeline == pipeBloomEdge) {
        drawInto(f.target, f);
        // A second target is needed because a texture cannot be read by a shader while it is being
        // drawn into.
        BeginTextureMode(f.target2);
        ClearBackground(BLACK);
        copyThrough(f.target, f.bloom);
        EndTextureMode();
        copyThrough(f.target2, pipeline == pipeBloomGray ? f.gray : f.edge);
    } else {
        drawInto(f.target, f);
        copyThrough(f.target, pipeline == pipeBloom ? f.bloom : pipeline == pipeGray ? f.gray : f.edge);
    }
    EndDrawing();
}

}  // namespace floorpic
