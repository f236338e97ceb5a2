// The tiles floor: a room's worth of sprites drawn from the game's atlas with bare raylib calls,
// 16-pixel tiles side by side, through a camera like the game's and the same render targets and
// shader passes, and nothing else: no game logic, no texture switch, no text. It needs no game
// code, so mwfloor measures a whole process with it (start-up, memory). Frame by frame the game
// is measured against its own drawing calls replayed (capture.h); the tiles show what the same
// number of sprites costs when they cover the screen about once.
#pragma once

#include <vector>

#include "raylib.h"

namespace floorpic {

// The render pipelines in the game's order; the names are those of --pipeline.
inline constexpr int pipelineCount = 6;
inline constexpr const char* pipelineNames[pipelineCount] = {"direct", "bloom", "gray", "edge", "bloomgray",
                                                             "bloomedge"};
inline constexpr int pipeBloom = 1, pipeGray = 2, pipeEdge = 3, pipeBloomGray = 4, pipeBloomEdge = 5;

struct Floor {
    Texture2D atlas{};
    Shader bloom{}, gray{}, edge{};
    RenderTexture2D target{}, target2{};
    Camera2D cam{};
    std::vector<Rectangle> regions;  // 16-pixel tiles of the atlas, drawn in turn
    std::vector<Rectangle> places;   // where each sprite goes, in room pixels
};

// Loads the atlas and the three shaders from the run folder and makes the targets at screen
// size, with the game's camera for this screen height.
Floor openFloor(int width, int height);
void closeFloor(Floor& f);
// `sprites` sprites over the room, tile by tile, wrapping round when there are more than fit.
void placeSprites(Floor& f, int sprites);
// One frame, from BeginDrawing to EndDrawing.
void floorFrame(const Floor& f, int pipeline);

float zoomFor(int height);  // the game's zoom for a screen height (bands of the camera table)

}  // namespace floorpic
