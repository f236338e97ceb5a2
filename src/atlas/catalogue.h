// Where every picture lies in the atlas image "img/imgs.png". This one table is read by the game
// (makeimgs fills the region lists from it), by the atlas generator in tools/atlasgen (which draws
// exactly these places) and by the atlas tests. Any place the game reads a picture from is listed
// here, including the strips that other subsystems step through by fixed coordinates (enemy
// strips, the knight's rows, the bosses, the companions, the chest, the HUD coin).
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "raylib.h"

namespace mw::atlascat {

// Size of the atlas image.
inline constexpr int atlasW = 1216;
inline constexpr int atlasH = 2304;

// ---- Region lists ----------------------------------------------------------------------------

// Miscellaneous pictures, by fixed index (items, HUD icons, room objects, the intro cards...).
inline constexpr Rectangle etcRegions[59] = {
    {2, 36, 18, 18},       // 0  spare (a pouch)
    {24, 36, 12, 12},      // 1  health potion
    {42, 36, 12, 12},      // 2  heart
    {60, 36, 12, 12},      // 3  throwing axe
    {77, 36, 12, 12},      // 4  santa
    {99, 36, 12, 12},      // 5  bounce
    {115, 36, 16, 16},     // 6  vine
    {132, 35, 12, 12},     // 7  key
    {151, 35, 12, 12},     // 8  apple
    {170, 36, 12, 12},     // 9  mr planty
    {192, 36, 12, 12},     // 10 medi kit
    {215, 38, 12, 12},     // 11 wallet
    {235, 38, 12, 12},     // 12 recharge
    {898, 0, 32, 32},      // 13 spare (a lantern), clear of the shop
    {840, 2048, 64, 64},   // 14 shop building
    {1132, 228, 17, 17},   // 15 snowflake
    {1157, 229, 15, 15},   // 16 snowflake
    {1182, 228, 15, 15},   // 17 snowflake
    {254, 37, 16, 16},     // 18 turret
    {274, 38, 8, 8},       // 19 turret shot
    {292, 36, 16, 16},     // 20 oil barrel
    {344, 60, 16, 16},     // 21 switch, one state
    {361, 60, 16, 16},     // 22 switch, other state
    {445, 58, 17, 17},     // 23 chest (first frame of its opening strip)
    {717, 37, 16, 16},     // 24 switch arrow
    {998, 414, 200, 200},  // 25 night light
    {734, 33, 16, 16},     // 26 gas trap
    {256, 16, 12, 12},     // 27 power-up block
    {820, 34, 12, 12},     // 28 map
    {842, 32, 12, 12},     // 29 firetrail
    {863, 35, 12, 12},     // 30 invisible
    {883, 33, 12, 12},     // 31 coffee
    {905, 34, 12, 12},     // 32 teleport
    {927, 35, 12, 12},     // 33 attack range
    {945, 35, 12, 12},     // 34 attack damage
    {587, 58, 12, 12},     // 35 orbital
    {607, 58, 12, 12},     // 36 chain lightning
    {624, 57, 12, 12},     // 37 health ring
    {641, 57, 12, 12},     // 38 armor, the HUD shield
    {661, 56, 12, 12},     // 39 anchor
    {681, 55, 12, 12},     // 40 umbrella
    {705, 57, 14, 14},     // 41 spare (a bell)
    {724, 56, 12, 12},     // 42 moldy socks
    {748, 56, 12, 12},     // 43 cherry
    {770, 58, 12, 12},     // 44 fish
    {789, 57, 12, 12},     // 45 birthday cake
    {811, 58, 12, 12},     // 46 peace
    {831, 58, 12, 12},     // 47 mr alien
    {850, 57, 12, 12},     // 48 air strike, the bomber
    {893, 58, 12, 12},     // 49 fireworks rocket
    {909, 58, 12, 12},     // 50 mr carrot, the carrot shot
    {870, 55, 12, 12},     // 51 mario (the bonus stage)
    {1132, 80, 64, 64},    // 52 footprints
    {966, 35, 24, 24},     // 53 level exit, drawn twice its size like a floor tile
    {41, 1219, 565, 300},  // 54 title card
    {748, 1214, 308, 305}, // 55 second logo card, the end picture
    {10, 1532, 256, 256},  // 56 first logo card
    {938, 104, 24, 24},    // 57 third boss's shot
    {841, 818, 80, 80},    // 58 gas cloud
};

// Room plants: one row, 14 pixels each (the room draws them 24 to 32 wide).
inline constexpr Rectangle plantRegions[10] = {
    {315, 34, 14, 14}, {330, 34, 14, 14}, {345, 34, 14, 14}, {360, 34, 14, 14}, {375, 34, 14, 14},
    {390, 34, 14, 14}, {405, 34, 14, 14}, {420, 34, 14, 14}, {435, 34, 14, 14}, {450, 34, 14, 14},
};

// A run of n regions of one size, side by side (step dx) or stacked (step dy); a run with
// `perRow` set starts a new row `rowStep` lower after every perRow regions.
struct Run {
    float x, y, w, h;
    int n;
    float dx, dy;
    int perRow = 0;
    float rowStep = 0;
    Rectangle at(int i) const {
        const int col = perRow > 0 ? i % perRow : i, row = perRow > 0 ? i / perRow : 0;
        return {x + dx * col, y + dy * col + rowStep * row, w, h};
    }
};

// Floor tiles: 24 pixels, 18 to a row, in the clear space right of the splats.
inline constexpr Run floortileRun{776, 1076, 24, 24, 56, 24, 0, 18, 24};
inline constexpr Run walltileRun{0, 16, 16, 16, 16, 16, 0};
inline constexpr Run batRun{1, 351, 16, 16, 3, 0, 16};
inline constexpr Run skullRun{474, 34, 16, 16, 7, 16, 0};
inline constexpr Run candleRun{586, 34, 16, 16, 3, 16, 0};
inline constexpr Run signRun{634, 34, 16, 16, 5, 16, 0};
inline constexpr Run splatRun{0, 1072, 128, 128, 6, 128, 0};
inline constexpr Run statueRun{0, 175, 32, 32, 16, 48, 0};
inline constexpr Run mushroomRun{751, 34, 10, 10, 4, 16, 0};
inline constexpr Run gemRun{0, 297, 12, 12, 8, 32, 0};
// Pad buttons for the controls screen: 12 pixels, raylib's buttons 1 to 17 in their order.
inline constexpr Run padglyphRun{240, 316, 12, 12, 17, 14, 0};

// Background patterns of the bonus stage: two rows, taken column by column.
inline constexpr float patternXs[6] = {2, 130, 258, 386, 514, 642};
inline constexpr float patternYs[2] = {798, 926};
inline constexpr float patternSize = 128;

// The alien companion: 3 frames by 4 rows (down, left, right, up), 24 pixels each: the companions
// are drawn 48 room units wide.
inline constexpr float alienXs[3] = {672, 696, 720};
inline constexpr float alienYs[4] = {1864, 1888, 1912, 1936};
inline constexpr float alienSize = 24;

// The knight: four facing rows (right, up, left, down), 8 walk frames from imgWalkX and
// 6 attack frames from imgAtkX, 32 pixels each.
inline constexpr float knightWalkX = 935;
inline constexpr float knightAtkX = 735;
inline constexpr float knightRowYs[4] = {268, 300, 332, 364};
inline constexpr float knightSize = 32;
inline constexpr int knightWalkFrames = 8;
inline constexpr int knightAtkFrames = 6;

// ---- Animation strips ------------------------------------------------------------------------

// One strip: `frames` as the game counts them; `pitch` the step between frames; `drawn` the
// frames the atlas holds, which is one more than `frames` where a player of the strip shows the
// frame at xl + frames × pitch before wrapping; `rows` stacked rows `h` apart (the rabbit's four
// facings); `side`, where set, the square picture at the top left of each W by h frame when the
// picture is smaller than the frame the game counts in (the spike plate's 16 pixels in 32).
struct StripDef {
    const char* name;
    float xl, yt, W, h;
    int frames;
    float pitch;
    int drawn;
    int rows;
    float side = 0;
    Rectangle frame(int i, int row = 0) const {
        return {xl + pitch * i, yt + h * row, side > 0 ? side : W, side > 0 ? side : h};
    }
};

// In the order makeimgs fills them.
inline constexpr StripDef strips[18] = {
    {"rabbit1", 68, 335, 16, 16, 3, 16, 4, 4},
    {"fireballPlayer", 780, 2116, 12, 12, 3, 17, 3, 1},
    {"burn", 72, 60, 16, 16, 3, 17, 3, 1},
    {"plantBull", 276, 60, 16, 16, 4, 16, 4, 1},
    {"spikes", 0, 90, 32, 32, 13, 32, 14, 1, 16},
    {"spring", 382, 59, 16, 16, 2, 16, 3, 1},
    {"posiongas", 686, 638, 128, 128, 3, 128, 3, 1},
    {"mushBull", 516, 59, 16, 16, 3, 16, 4, 1},
    {"blades", 456, 92, 32, 32, 7, 32, 8, 1},
    {"spear", 1004, 5, 16, 64, 7, 16, 8, 1},
    {"firetrailanim", 724, 82, 16, 16, 3, 16, 4, 1},
    {"orbitalanim", 830, 2116, 12, 12, 5, 12, 6, 1},
    {"floodanim", 900, 82, 16, 16, 3, 16, 4, 1},
    {"fishR", 724, 105, 16, 16, 3, 16, 4, 1},
    {"fishL", 794, 105, 16, 16, 3, 16, 4, 1},
    {"airstrikeanim", 580, 2048, 64, 64, 3, 64, 4, 1},
    {"boss1anim", 580, 2116, 24, 24, 3, 24, 4, 1},
    {"boss2anim", 680, 2116, 24, 24, 3, 24, 4, 1},
};

// The strips the game steps by name, with the pitch and frame count it steps them by.
inline constexpr const StripDef& rabbitStrip = strips[0];
inline constexpr const StripDef& fireballStrip = strips[1];
inline constexpr const StripDef& burnStrip = strips[2];
inline constexpr const StripDef& plantBullStrip = strips[3];
inline constexpr const StripDef& spikesStrip = strips[4];
inline constexpr const StripDef& springStrip = strips[5];
inline constexpr const StripDef& mushBullStrip = strips[7];
inline constexpr const StripDef& bladesStrip = strips[8];
inline constexpr const StripDef& spearStrip = strips[9];
inline constexpr const StripDef& firetrailStrip = strips[10];
inline constexpr const StripDef& orbitalStrip = strips[11];
inline constexpr const StripDef& floodStrip = strips[12];
inline constexpr const StripDef& fishRStrip = strips[13];
inline constexpr const StripDef& fishLStrip = strips[14];
inline constexpr const StripDef& airstrikeStrip = strips[15];
inline constexpr const StripDef& boss1ShotStrip = strips[16];
inline constexpr const StripDef& boss2ShotStrip = strips[17];

// The enemies' strips, which the enemies step through themselves: frameNum + 1 frames side by
// side, a frame's width apart. The spikehog has one strip; the others a left-facing and a
// right-facing one. Spikehogs, ghosts, slimes and mushrooms are drawn 64 room units wide and rocks
// 48, so 32-pixel frames (22 for the rock) give them the set's pixel.
inline constexpr StripDef spikehogStrip{"spikehog", 0, 1800, 32, 32, 16, 32, 16, 1};
inline constexpr StripDef ghostLStrip{"ghostL", 512, 1800, 32, 32, 10, 32, 10, 1};
inline constexpr StripDef ghostRStrip{"ghostR", 832, 1800, 32, 32, 10, 32, 10, 1};
inline constexpr StripDef slimeLStrip{"slimeL", 0, 1832, 32, 32, 10, 32, 10, 1};
inline constexpr StripDef slimeRStrip{"slimeR", 320, 1832, 32, 32, 10, 32, 10, 1};
inline constexpr StripDef rockLStrip{"rockL", 4, 608, 22, 22, 14, 22, 14, 1};
inline constexpr StripDef rockRStrip{"rockR", 318, 608, 22, 22, 14, 22, 14, 1};
inline constexpr StripDef mushroomLStrip{"mushroomL", 4, 634, 32, 32, 14, 32, 14, 1};
inline constexpr StripDef mushroomRStrip{"mushroomR", 4, 668, 32, 32, 14, 32, 14, 1};

// The carrot's and the planty's strips, a left-facing and a right-facing one each; the companions
// step them themselves. 24-pixel frames, drawn 48 room units wide.
inline constexpr StripDef carrotLStrip{"carrotL", 0, 1864, 24, 24, 6, 24, 6, 1};
inline constexpr StripDef carrotRStrip{"carrotR", 144, 1864, 24, 24, 6, 24, 6, 1};
inline constexpr StripDef plantyLStrip{"plantyL", 288, 1864, 24, 24, 8, 24, 8, 1};
inline constexpr StripDef plantyRStrip{"plantyR", 480, 1864, 24, 24, 8, 24, 8, 1};

// The coin that turns in the HUD, the shop and the bonus stage: five frames, 16 pixels apart.
inline constexpr StripDef coinStrip{"coin", 1120, 250, 16, 16, 5, 16, 5, 1};

// Strips that other subsystems step through by their own coordinates: enemies, companions,
// bosses (3 frames by 4 rows), the chest's opening and the HUD coin.
inline constexpr StripDef fixedStrips[] = {
    spikehogStrip, ghostLStrip, ghostRStrip, slimeLStrip, slimeRStrip,
    rockLStrip, rockRStrip, mushroomLStrip, mushroomRStrip,
    {"bat0", 1, 351, 16, 16, 4, 16, 4, 1},
    {"bat1", 1, 367, 16, 16, 4, 16, 4, 1},
    {"bat2", 1, 383, 16, 16, 4, 16, 4, 1},
    carrotLStrip, carrotRStrip, plantyLStrip, plantyRStrip,
    {"boss1", 0, 2048, 64, 64, 3, 64, 3, 4},
    {"boss2", 192, 2048, 64, 64, 3, 64, 3, 4},
    {"boss3", 384, 2048, 64, 64, 3, 64, 3, 4},
    {"chest", 445, 58, 17, 17, 3, 24, 3, 1},
    coinStrip,
};

// The strip of fixedStrips called `name`, or an empty one where there is none.
constexpr StripDef fixedStrip(std::string_view name) {
    for (const StripDef& s : fixedStrips)
        if (name == s.name) return s;
    return {};
}

// The HUD coin's first frame.
inline constexpr Rectangle coinStart{coinStrip.xl, coinStrip.yt, coinStrip.W, coinStrip.h};

// A plain white square: raylib's shapes are drawn from it so they batch with the sprites.
inline constexpr Rectangle whiteRegion{1150, 150, 8, 8};

// ---- Everything at once ------------------------------------------------------------------------

// One place the game reads: a group name (what it shows), an index within the group and the
// region. `group` is what the generator draws; `label` is what the contact sheet writes.
struct Area {
    std::string group;
    int index;
    Rectangle r;
    std::string label;
};

// Pictures that the game lays side by side to join up (tiles, background patterns,
// the flood's wave, the escape vine) are drawn to their edges in the direction they join; every
// other picture keeps a clear pixel round it. The night light and the white square fill theirs.
struct EdgeToEdge {
    bool acrossX, acrossY;
};
inline EdgeToEdge edgeToEdge(const Area& a) {
    const int vine = 6, nightLight = 25;
    if (a.group == "floortiles" || a.group == "walltiles" || a.group == "patterns" ||
        a.group == "white" || (a.group == "etc" && a.index == nightLight))
        return {true, true};
    if (a.group == "etc" && a.index == vine) return {false, true};
    if (a.group == "floodanim") return {true, false};
    return {false, false};
}

// ---- How big the game shows each picture ------------------------------------------------------

// The whole set shares one pixel size on screen: a picture pixel covers `setPixel` room units, as
// a 16-pixel icon drawn over 32 units does (the barrel, the turret, the switch, a bat). The room
// is drawn through the camera, 1.5 times at 1920 by 1080, so that is 3 screen pixels there and 4
// at 2560 by 1440.
inline constexpr float setPixel = 2;
// How far a picture's pixel may stray from the set's: a fifth either way. (A 16-pixel icon shown
// over 24 units, a quarter too fine, is out.)
inline constexpr float pixelSlack = 0.2f;

// Where and how big the game draws each picture: widths in room units (before the camera's zoom),
// `least` to `most` where the game picks a size at random. A picture whose pixel cannot be brought
// to the set's says why in `unmatched`. Pictures not listed are drawn at their own size (the intro
// cards, the night light), are never drawn (the spares, the first gas frame) or are the white
// square behind raylib's shapes.
struct ShownAt {
    const char* group;
    int first, last;  // indices within the group; last -1: to the end
    float least, most;
    const char* where;
    const char* unmatched;
};
inline constexpr ShownAt shownAt[] = {
    {"etc", 1, 5, 24, 24, "items lying in a room, the inventory column, the HUD hearts", nullptr},
    {"etc", 6, 6, 32, 32, "the escape vine's segments", nullptr},
    {"etc", 7, 12, 24, 24, "items lying in a room and in the inventory column", nullptr},
    {"etc", 14, 14, 128, 128, "the shop building", nullptr},
    {"etc", 15, 17, 16, 48, "snowflakes", nullptr},
    {"etc", 18, 18, 32, 32, "turrets", nullptr},
    {"etc", 19, 19, 16, 16, "the turret's shot", nullptr},
    {"etc", 20, 22, 32, 32, "oil barrels, floor switches", nullptr},
    {"etc", 23, 23, 40, 40, "chests", nullptr},
    {"etc", 24, 24, 32, 32, "the floor switch's arrows", nullptr},
    {"etc", 26, 26, 32, 32, "gas traps", nullptr},
    {"etc", 27, 27, 24, 24, "power-up blocks", nullptr},
    {"etc", 28, 40, 24, 24, "items lying in a room and in the inventory column", nullptr},
    {"etc", 42, 51, 24, 24, "items lying in a room and in the inventory column", nullptr},
    {"etc", 52, 52, 32, 32, "footprints", nullptr},
    {"etc", 53, 53, 48, 48, "the level exit", nullptr},
    {"etc", 57, 57, 48, 48, "the third boss's shot", nullptr},
    {"etc", 58, 58, 160, 160, "gas clouds", nullptr},
    {"plants", 0, -1, 24, 32, "room plants", nullptr},
    {"floortiles", 0, -1, 48, 48, "the room's floor", nullptr},
    {"walltiles", 0, -1, 16, 16, "the room's border wall (inner blocks stretch the same tile over 64 to 128)",
     nullptr},
    {"skulls", 0, -1, 12, 24, "skulls", nullptr},
    {"candles", 0, -1, 24, 32, "candles", nullptr},
    {"signs", 0, -1, 24, 32, "signs", nullptr},
    {"splats", 0, -1, 72, 72, "blood under the knight (slime trails 64)", nullptr},
    {"statues", 0, -1, 48, 80, "statues", nullptr},
    {"mushrooms", 0, -1, 16, 24, "room mushrooms", nullptr},
    {"gems", 0, -1, 24, 24, "gems from chests", nullptr},
    {"patterns", 0, -1, 160, 160, "the bonus stage's background",
     "line patterns at 5 percent opacity; left at their 128 pixels"},
    {"alien", 0, -1, 48, 48, "the alien companion", nullptr},
    {"padglyphs", 0, -1, 24, 24, "pad buttons on the controls screen", nullptr},
    {"knightWalk", 0, -1, 72, 72, "the knight", nullptr},
    {"knightAtk", 0, -1, 72, 72, "the knight", nullptr},
    {"rabbit1", 0, -1, 32, 32, "rabbits", nullptr},
    {"fireballPlayer", 0, -1, 24, 24, "fireballs", nullptr},
    {"burn", 0, -1, 32, 32, "fires", nullptr},
    {"plantBull", 0, -1, 16, 16, "the companions' shots", nullptr},
    {"spikes", 0, -1, 32, 32, "spike trails", nullptr},
    {"spring", 0, -1, 32, 32, "springs", nullptr},
    {"mushBull", 0, -1, 32, 32, "the mushroom's shot", nullptr},
    {"blades", 0, -1, 32, 64, "blade traps", "drawn 32 to 64 wide: no one block size fits both"},
    {"spear", 0, -1, 32, 32, "spear traps", nullptr},
    {"firetrailanim", 0, -1, 32, 32, "the fire trail", nullptr},
    {"orbitalanim", 0, -1, 24, 24, "orbitals", nullptr},
    {"floodanim", 0, -1, 32, 32, "the flood's wave (screen pixels)",
     "drawn over the screen, not the room: its size does not follow the camera's zoom"},
    {"fishR", 0, -1, 64, 112, "fish in the flood (screen pixels)", "drawn over the screen, not the room"},
    {"fishL", 0, -1, 64, 112, "fish in the flood (screen pixels)", "drawn over the screen, not the room"},
    {"airstrikeanim", 0, -1, 128, 128, "the air strike's bursts", nullptr},
    {"boss1anim", 0, -1, 48, 48, "the first boss's shot", nullptr},
    {"boss2anim", 0, -1, 48, 48, "the second boss's shot", nullptr},
    {"spikehog", 0, -1, 64, 64, "spikehogs", nullptr},
    {"ghostL", 0, -1, 64, 64, "ghosts", nullptr},
    {"ghostR", 0, -1, 64, 64, "ghosts", nullptr},
    {"slimeL", 0, -1, 64, 64, "slimes", nullptr},
    {"slimeR", 0, -1, 64, 64, "slimes", nullptr},
    {"rockL", 0, -1, 48, 48, "rocks", nullptr},
    {"rockR", 0, -1, 48, 48, "rocks", nullptr},
    {"mushroomL", 0, -1, 64, 64, "mushroom enemies", nullptr},
    {"mushroomR", 0, -1, 64, 64, "mushroom enemies", nullptr},
    {"bat0", 0, -1, 32, 32, "bats", nullptr},
    {"bat1", 0, -1, 32, 32, "bats", nullptr},
    {"bat2", 0, -1, 32, 32, "bats", nullptr},
    {"carrotL", 0, -1, 48, 48, "the carrot companion", nullptr},
    {"carrotR", 0, -1, 48, 48, "the carrot companion", nullptr},
    {"plantyL", 0, -1, 48, 48, "the planty companion", nullptr},
    {"plantyR", 0, -1, 48, 48, "the planty companion", nullptr},
    {"boss1", 0, -1, 128, 128, "the first boss", nullptr},
    {"boss2", 0, -1, 128, 128, "the second boss", nullptr},
    {"boss3", 0, -1, 128, 128, "the third boss", nullptr},
    {"chest", 0, -1, 40, 40, "chests opening", nullptr},
    {"coin", 0, -1, 32, 32, "the HUD coin", nullptr},
};

// The row of shownAt for a picture, or null.
inline const ShownAt* shownAtFor(const std::string& group, int index) {
    for (const ShownAt& s : shownAt)
        if (group == s.group && index >= s.first && (s.last < 0 || index <= s.last)) return &s;
    return nullptr;
}

// Room units per atlas pixel where the game draws the picture; for a random size, the middle of
// the range (the geometric mean, so a range twice as wide as it is narrow counts both ends alike).
inline float unitsPerAtlasPixel(const ShownAt& s, float regionWidth) {
    return std::sqrt(s.least * s.most) / regionWidth;
}

// How many atlas pixels make one pixel of a picture: the whole number that brings the picture's
// pixel nearest the set's, so a picture the game shows smaller than its atlas size is drawn in
// bigger blocks (the footprints, 64 pixels drawn at 32, in blocks of four). One for the pictures
// whose pixel cannot match (see `unmatched`) and those the game does not scale.
inline int artPixel(const std::string& group, int index, float regionWidth) {
    const ShownAt* s = shownAtFor(group, index);
    if (s == nullptr || s->unmatched != nullptr) return 1;
    const float unit = unitsPerAtlasPixel(*s, regionWidth);
    int best = 1;
    for (int n = 2; n <= 8; n++)
        if (std::fabs(std::log(n * unit / setPixel)) < std::fabs(std::log(best * unit / setPixel))) best = n;
    return best;
}
inline int artPixel(const Area& a) { return artPixel(a.group, a.index, a.r.width); }

// Every area in the atlas, in drawing order. Strip frames are listed one by one, rows included.
inline std::vector<Area> allAreas() {
    std::vector<Area> a;
    auto add = [&](const std::string& g, int i, Rectangle r, const std::string& label) {
        a.push_back({g, i, r, label});
    };
    for (int i = 0; i < 59; i++) add("etc", i, etcRegions[i], "etc " + std::to_string(i));
    for (int i = 0; i < 10; i++) add("plants", i, plantRegions[i], "plants " + std::to_string(i));
    auto run = [&](const char* g, const Run& r) {
        for (int i = 0; i < r.n; i++) add(g, i, r.at(i), std::string(g) + " " + std::to_string(i));
    };
    run("floortiles", floortileRun);
    run("walltiles", walltileRun);
    run("skulls", skullRun);
    run("candles", candleRun);
    run("signs", signRun);
    run("splats", splatRun);
    run("statues", statueRun);
    run("mushrooms", mushroomRun);
    run("gems", gemRun);
    run("padglyphs", padglyphRun);
    for (int i = 0; i < 12; i++)
        add("patterns", i, {patternXs[i / 2], patternYs[i % 2], patternSize, patternSize},
            "patterns " + std::to_string(i));
    for (int i = 0; i < 12; i++)
        add("alien", i, {alienXs[i % 3], alienYs[i / 3], alienSize, alienSize},
            "alien " + std::to_string(i));
    for (int row = 0; row < 4; row++) {
        for (int f = 0; f < knightWalkFrames; f++)
            add("knightWalk", row * knightWalkFrames + f,
                {knightWalkX + knightSize * f, knightRowYs[row], knightSize, knightSize},
                "walk r" + std::to_string(row) + " " + std::to_string(f));
        for (int f = 0; f < knightAtkFrames; f++)
            add("knightAtk", row * knightAtkFrames + f,
                {knightAtkX + knightSize * f, knightRowYs[row], knightSize, knightSize},
                "attack r" + std::to_string(row) + " " + std::to_string(f));
    }
    auto strip = [&](const StripDef& s) {
        for (int row = 0; row < s.rows; row++)
            for (int f = 0; f < s.drawn; f++)
                add(s.name, row * s.drawn + f, s.frame(f, row),
                    std::string(s.name) + (s.rows > 1 ? " r" + std::to_string(row) : "") + " " +
                        std::to_string(f));
    };
    for (const StripDef& s : strips) strip(s);
    for (const StripDef& s : fixedStrips) strip(s);
    add("white", 0, whiteRegion, "white");
    return a;
}

}  // namespace mw::atlascat
