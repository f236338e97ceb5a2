// Where every picture lies in the atlas image "img/imgs.png". This one table is read by the game
// (makeimgs fills the region lists from it), by the atlas generator in tools/atlasgen (which draws
// exactly these places) and by the atlas tests. Any place the game reads a picture from is listed
// here, including the strips that other subsystems step through by fixed coordinates (enemy
// strips, the knight's rows, the bosses, the companions, the chest, the HUD coin).
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

namespace mw::atlascat {

// Size of the atlas image.
inline constexpr int atlasW = 1216;
inline constexpr int atlasH = 1792;

// ---- Region lists ----------------------------------------------------------------------------

// Miscellaneous pictures, by fixed index (items, HUD icons, room objects, the intro cards...).
inline constexpr Rectangle etcRegions[59] = {
    {2, 36, 18, 18},       // 0  spare (a pouch)
    {24, 36, 16, 16},      // 1  health potion
    {42, 36, 16, 16},      // 2  heart
    {60, 36, 16, 16},      // 3  throwing axe
    {77, 36, 18, 18},      // 4  santa
    {99, 36, 16, 16},      // 5  bounce
    {115, 36, 16, 16},     // 6  vine
    {132, 35, 17, 17},     // 7  key
    {151, 35, 16, 16},     // 8  apple
    {170, 36, 17, 17},     // 9  mr planty
    {192, 36, 18, 18},     // 10 medi kit
    {215, 38, 16, 16},     // 11 wallet
    {235, 38, 15, 15},     // 12 recharge
    {898, 0, 32, 32},      // 13 spare (a lantern), clear of the shop
    {993, 156, 104, 104},  // 14 shop building
    {1132, 228, 17, 17},   // 15 snowflake
    {1157, 229, 15, 15},   // 16 snowflake
    {1182, 228, 15, 15},   // 17 snowflake
    {254, 37, 16, 16},     // 18 turret
    {274, 38, 14, 14},     // 19 turret shot
    {292, 36, 16, 16},     // 20 oil barrel
    {344, 60, 15, 15},     // 21 switch, one state
    {361, 60, 15, 15},     // 22 switch, other state
    {445, 58, 17, 17},     // 23 chest (first frame of its opening strip)
    {717, 37, 12, 12},     // 24 switch arrow
    {998, 414, 200, 200},  // 25 night light
    {731, 33, 18, 18},     // 26 gas trap
    {256, 16, 16, 16},     // 27 power-up block
    {820, 34, 18, 18},     // 28 map
    {842, 32, 18, 18},     // 29 firetrail
    {863, 35, 16, 16},     // 30 invisible
    {883, 33, 17, 17},     // 31 coffee
    {905, 34, 18, 18},     // 32 teleport
    {927, 35, 16, 16},     // 33 attack range
    {945, 35, 16, 16},     // 34 attack damage
    {587, 58, 16, 16},     // 35 orbital
    {607, 58, 16, 16},     // 36 chain lightning
    {624, 57, 16, 16},     // 37 health ring
    {641, 57, 16, 16},     // 38 armor, the HUD shield
    {661, 56, 18, 18},     // 39 anchor
    {681, 55, 18, 18},     // 40 umbrella
    {705, 57, 14, 14},     // 41 spare (a bell)
    {724, 56, 18, 18},     // 42 moldy socks
    {748, 56, 17, 17},     // 43 cherry
    {770, 58, 15, 15},     // 44 fish
    {789, 57, 18, 18},     // 45 birthday cake
    {811, 58, 16, 16},     // 46 peace
    {831, 58, 16, 16},     // 47 mr alien
    {850, 57, 16, 16},     // 48 air strike, the bomber
    {893, 58, 14, 14},     // 49 fireworks rocket
    {909, 58, 14, 14},     // 50 mr carrot, the carrot shot
    {870, 55, 18, 18},     // 51 mario (the bonus stage)
    {1132, 80, 64, 64},    // 52 footprints
    {966, 35, 16, 16},     // 53 level exit, drawn three times its size like a floor tile
    {41, 1219, 565, 300},  // 54 title card
    {748, 1214, 308, 305}, // 55 second logo card, the end picture
    {10, 1532, 256, 256},  // 56 first logo card
    {938, 104, 20, 20},    // 57 third boss's shot
    {841, 818, 128, 128},  // 58 gas cloud
};

// Room plants: one irregular row, sizes 11 to 18.
inline constexpr Rectangle plantRegions[10] = {
    {315, 35, 14, 14}, {330, 33, 16, 16}, {347, 38, 11, 11}, {359, 34, 15, 15}, {375, 32, 17, 17},
    {393, 36, 13, 13}, {407, 34, 15, 15}, {423, 33, 16, 16}, {440, 37, 12, 12}, {453, 35, 14, 14},
};

// A run of n regions of one size, side by side (step dx) or stacked (step dy).
struct Run {
    float x, y, w, h;
    int n;
    float dx, dy;
    Rectangle at(int i) const { return {x + dx * i, y + dy * i, w, h}; }
};

inline constexpr Run floortileRun{0, 0, 16, 16, 56, 16, 0};
inline constexpr Run walltileRun{0, 16, 16, 16, 16, 16, 0};
inline constexpr Run batRun{1, 351, 16, 16, 3, 0, 16};
inline constexpr Run skullRun{474, 34, 16, 16, 7, 16, 0};
inline constexpr Run candleRun{586, 34, 16, 16, 3, 16, 0};
inline constexpr Run signRun{634, 34, 16, 16, 5, 16, 0};
inline constexpr Run splatRun{0, 1072, 128, 128, 6, 128, 0};
inline constexpr Run statueRun{0, 175, 48, 48, 16, 48, 0};
inline constexpr Run mushroomRun{751, 34, 16, 16, 4, 16, 0};
inline constexpr Run gemRun{0, 297, 32, 32, 8, 32, 0};

// Background patterns of the bonus stage: two rows, taken column by column.
inline constexpr float patternXs[6] = {2, 130, 258, 386, 514, 642};
inline constexpr float patternYs[2] = {798, 926};
inline constexpr float patternSize = 128;

// The alien companion: 3 frames by 4 rows (down, left, right, up).
inline constexpr float alienXs[3] = {1008, 1072, 1136};
inline constexpr float alienYs[4] = {770, 834, 898, 962};
inline constexpr float alienSize = 64;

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
// facings).
struct StripDef {
    const char* name;
    float xl, yt, W, h;
    int frames;
    float pitch;
    int drawn;
    int rows;
    Rectangle frame(int i, int row = 0) const { return {xl + pitch * i, yt + h * row, W, h}; }
};

// In the order makeimgs fills them.
inline constexpr StripDef strips[18] = {
    {"rabbit1", 68, 335, 16, 16, 3, 16, 4, 4},
    {"fireballPlayer", 1, 60, 16, 16, 3, 17, 3, 1},
    {"burn", 72, 60, 16, 16, 3, 17, 3, 1},
    {"plantBull", 276, 60, 16, 16, 4, 16, 4, 1},
    {"spikes", 0, 90, 32, 32, 13, 32, 14, 1},
    {"spring", 382, 59, 16, 16, 2, 16, 3, 1},
    {"posiongas", 686, 638, 128, 128, 3, 128, 3, 1},
    {"mushBull", 516, 59, 16, 16, 3, 16, 4, 1},
    {"blades", 456, 92, 32, 32, 7, 32, 8, 1},
    {"spear", 1004, 5, 16, 64, 7, 16, 8, 1},
    {"firetrailanim", 724, 82, 16, 16, 3, 16, 4, 1},
    {"orbitalanim", 800, 84, 16, 16, 5, 16, 6, 1},
    {"floodanim", 900, 82, 16, 16, 3, 16, 4, 1},
    {"fishR", 724, 105, 16, 16, 3, 16, 4, 1},
    {"fishL", 794, 105, 16, 16, 3, 16, 4, 1},
    {"airstrikeanim", 664, 614, 32, 32, 3, 32, 4, 1},
    {"boss1anim", 977, 83, 16, 16, 3, 16, 4, 1},
    {"boss2anim", 866, 107, 16, 16, 3, 16, 4, 1},
};

// Strips that other subsystems step through by their own coordinates: enemies (frameNum + 1
// frames), companions, bosses (3 frames by 4 rows), the chest's opening and the HUD coin.
inline constexpr StripDef fixedStrips[] = {
    {"spikehog", 0, 404, 44, 44, 16, 44, 16, 1},
    {"ghostL", 4, 506, 44, 44, 10, 44, 10, 1},
    {"ghostR", 454, 506, 44, 44, 10, 44, 10, 1},
    {"slimeL", 4, 556, 44, 44, 10, 44, 10, 1},
    {"slimeR", 458, 556, 44, 44, 10, 44, 10, 1},
    {"rockL", 4, 608, 22, 22, 14, 22, 14, 1},
    {"rockR", 318, 608, 22, 22, 14, 22, 14, 1},
    {"mushroomL", 4, 634, 32, 32, 14, 32, 14, 1},
    {"mushroomR", 4, 668, 32, 32, 14, 32, 14, 1},
    {"bat0", 1, 351, 16, 16, 4, 16, 4, 1},
    {"bat1", 1, 367, 16, 16, 4, 16, 4, 1},
    {"bat2", 1, 383, 16, 16, 4, 16, 4, 1},
    {"carrotL", 0, 248, 38, 38, 6, 38, 6, 1},
    {"carrotR", 228, 248, 38, 38, 6, 38, 6, 1},
    {"plantyL", 0, 454, 44, 44, 8, 44, 8, 1},
    {"plantyR", 352, 454, 44, 44, 8, 44, 8, 1},
    {"boss1", 308, 1561, 48, 48, 3, 48, 3, 4},
    {"boss2", 450, 1561, 48, 48, 3, 48, 3, 4},
    {"boss3", 593, 1561, 48, 48, 3, 48, 3, 4},
    {"chest", 445, 58, 17, 17, 3, 24, 3, 1},
    {"coin", 1120, 250, 16, 16, 5, 16, 5, 1},
};

// The HUD coin's first frame; the coin steps 16 pixels at a time through five frames.
inline constexpr Rectangle coinStart{1120, 250, 16, 16};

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

// Pictures that the game lays side by side to join up (tiles, background patterns, spike trails,
// the flood's wave, the escape vine) are drawn to their edges in the direction they join; every
// other picture keeps a clear pixel round it. The night light and the white square fill theirs.
struct EdgeToEdge {
    bool acrossX, acrossY;
};
inline EdgeToEdge edgeToEdge(const Area& a) {
    const int vine = 6, nightLight = 25;
    if (a.group == "floortiles" || a.group == "walltiles" || a.group == "patterns" || a.group == "spikes" ||
        a.group == "white" || (a.group == "etc" && a.index == nightLight))
        return {true, true};
    if (a.group == "etc" && a.index == vine) return {false, true};
    if (a.group == "floodanim") return {true, false};
    return {false, false};
}

// How many atlas pixels make one pixel of a picture. The whole set shares one pixel size on
// screen, so a picture the game shows smaller than its atlas size is drawn in bigger blocks: the
// footprints (64 pixels shown at 32, like a 16-pixel icon at twice its size) and the splats (128
// pixels laid over the 72-pixel knight, like the knight's own 32-pixel frames) are drawn in blocks
// of four.
inline int artPixel(const Area& a) {
    const int footprints = 52;
    return a.group == "splats" || (a.group == "etc" && a.index == footprints) ? 4 : 1;
}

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
