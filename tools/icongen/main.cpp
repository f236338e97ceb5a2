// The icon generator: the desktop icon is the knight from the game's own atlas, facing the
// player, enlarged pixel for pixel onto a mossy tile.
//   icongen <atlas.png> <out-folder> <side>...   writes <out-folder>/icon-<side>.png for each side
#include <cstdio>
#include <cstdlib>
#include <string>

#include "atlas/catalogue.h"
#include "raylib.h"

namespace cat = mw::atlascat;

namespace {

constexpr int knightDown = 3;             // the row of the knight that faces the player
constexpr Color moss{38, 74, 46, 255};    // the tile behind the knight
constexpr Color rim{20, 40, 26, 255};     // its border
constexpr float tileRound = 0.25f;        // corner rounding of the tile, a share of its side

// One icon: a rounded tile with the knight on it, enlarged by a whole factor so every atlas pixel
// stays a sharp square.
Image drawIcon(const Image& atlas, int side) {
    const Rectangle knight{cat::knightWalkX, cat::knightRowYs[knightDown], cat::knightSize, cat::knightSize};
    Image icon = GenImageColor(side, side, BLANK);
    const int border = side / 32 > 0 ? side / 32 : 1;
    const Rectangle tile{0, 0, static_cast<float>(side), static_cast<float>(side)};
    const Rectangle inner{static_cast<float>(border), static_cast<float>(border), static_cast<float>(side - 2 * border),
                          static_cast<float>(side - 2 * border)};
    // Rounded tiles from two rectangles and four corner circles, since Image drawing has no
    // rounded rectangle of its own.
    auto roundedTile = [&icon](Rectangle r, Color c) {
        const int rad = static_cast<int>(r.width * tileRound);
        const int x = static_cast<int>(r.x), y = static_cast<int>(r.y), w = static_cast<int>(r.width);
        ImageDrawRectangle(&icon, x + rad, y, w - 2 * rad, w, c);
        ImageDrawRectangle(&icon, x, y + rad, w, w - 2 * rad, c);
        for (int cx : {x + rad, x + w - rad - 1})
            for (int cy : {y + rad, y + w - rad - 1}) ImageDrawCircle(&icon, cx, cy, rad, c);
    };
    roundedTile(tile, rim);
    roundedTile(inner, moss);
    const int scale = static_cast<int>(inner.width * 0.9f) / static_cast<int>(cat::knightSize);
    Image sprite = ImageFromImage(atlas, knight);
    ImageResizeNN(&sprite, sprite.width * (scale > 0 ? scale : 1), sprite.height * (scale > 0 ? scale : 1));
    const float at = static_cast<float>(side - sprite.width) / 2;
    ImageDraw(&icon, sprite, {0, 0, static_cast<float>(sprite.width), static_cast<float>(sprite.height)},
              {at, at, static_cast<float>(sprite.width), static_cast<float>(sprite.height)}, WHITE);
    UnloadImage(sprite);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icongen <atlas.png> <out-folder> <side>...\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    Image atlas = LoadImage(argv[1]);
    if (!IsImageValid(atlas)) {
        std::fprintf(stderr, "icongen: cannot read the atlas %s\n", argv[1]);
        return 1;
    }
    ImageFormat(&atlas, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    for (int k = 3; k < argc; ++k) {
        const int side = std::atoi(argv[k]);
        if (side < 16) {
            std::fprintf(stderr, "icongen: icon side %s is not 16 or more\n", argv[k]);
            return 2;
        }
        Image icon = drawIcon(atlas, side);
        const std::string out = std::string(argv[2]) + "/icon-" + std::to_string(side) + ".png";
        const bool saved = ExportImage(icon, out.c_str());
        UnloadImage(icon);
        if (!saved) {
            std::fprintf(stderr, "icongen: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    UnloadImage(atlas);
    return 0;
}
