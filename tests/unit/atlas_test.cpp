// The atlas catalogue and the generated atlas image agree: every place the game reads lies inside
// the image and shows something, strips animate, and the lists have the lengths and layouts the
// rest of the game counts on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "atlas/atlas.h"
#include "items/items.h"
#include "player/player.h"
#include "testsupport.h"

namespace {

namespace cat = mw::atlascat;

using mwtest::same;

// The generated atlas, loaded once without a window (raylib's image functions need none).
class AtlasImage : public ::testing::Test {
protected:
    static Image img;
    static void SetUpTestSuite() {
        SetTraceLogLevel(LOG_ERROR);
        const char* dir = std::getenv("MW_RUN_DIR");
        std::string path = std::string(dir ? dir : ".") + "/img/imgs.png";
        img = LoadImage(path.c_str());
        if (img.data) ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    }
    static void TearDownTestSuite() { UnloadImage(img); }

    static Color px(int x, int y) { return static_cast<Color*>(img.data)[y * img.width + x]; }
    static bool inside(Rectangle r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= img.width && r.y + r.height <= img.height;
    }
    static int visible(Rectangle r) {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); y++)
            for (int x = int(r.x); x < int(r.x + r.width); x++) n += px(x, y).a > 0;
        return n;
    }
    static bool samePixels(Rectangle a, Rectangle b) {
        for (int y = 0; y < int(a.height); y++)
            for (int x = 0; x < int(a.width); x++) {
                Color p = px(int(a.x) + x, int(a.y) + y), q = px(int(b.x) + x, int(b.y) + y);
                if (std::memcmp(&p, &q, sizeof p) != 0) return false;
            }
        return true;
    }
};
Image AtlasImage::img{};

TEST(Atlas, ListsHaveTheirLengths) {
    mw::makeimgs();
    struct Case {
        const char* name;
        const std::vector<Rectangle>& list;
        size_t n;
    } cases[] = {{"etc", mw::etc, 59},          {"plants", mw::plants, 10},  {"floortiles", mw::floortiles, 56},
                 {"walltiles", mw::walltiles, 16}, {"bats", mw::bats, 3},    {"knight", mw::knight, 8},
                 {"skulls", mw::skulls, 7},     {"candles", mw::candles, 3}, {"signs", mw::signs, 5},
                 {"splats", mw::splats, 6},     {"statues", mw::statues, 16}, {"mushrooms", mw::mushrooms, 4},
                 {"patterns", mw::patterns, 12}, {"gems", mw::gems, 8},      {"alien", mw::alien, 12},
                 {"padglyphs", mw::padglyphs, 17}};
    for (const Case& c : cases) EXPECT_EQ(c.list.size(), c.n) << c.name;
    // A second call must not grow the lists.
    mw::makeimgs();
    EXPECT_EQ(mw::etc.size(), 59u);
    EXPECT_EQ(mw::alien.size(), 12u);
}

TEST(Atlas, LayoutsTheGameCountsOn) {
    mw::makeimgs();
    // Patterns alternate the two rows.
    for (size_t i = 0; i < mw::patterns.size(); i++) EXPECT_EQ(mw::patterns[i].y, i % 2 ? 926 : 798) << i;
    EXPECT_EQ(mw::patterns[2].x, 130);
    // Alien frames run left to right, then down.
    EXPECT_TRUE(same(mw::alien[3], {672, 1888, 24, 24}));
    EXPECT_TRUE(same(mw::alien[11], {720, 1936, 24, 24}));
    // The knight: walk columns first, then attack columns, rows right, up, left, down.
    EXPECT_TRUE(same(mw::knight[0], {935, 268, 32, 32}));
    EXPECT_TRUE(same(mw::knight[3], {935, 364, 32, 32}));
    EXPECT_TRUE(same(mw::knight[4], {735, 268, 32, 32}));
    EXPECT_EQ(mw::pl.imgWalkX, 935);
    EXPECT_EQ(mw::pl.imgAtkX, 735);
    // Cards and the night light keep the sizes they are drawn at.
    EXPECT_TRUE(same(mw::etc[25], {998, 414, 200, 200}));
    EXPECT_TRUE(same(mw::etc[54], {41, 1219, 565, 300}));
    EXPECT_TRUE(same(mw::etc[55], {748, 1214, 308, 305}));
    EXPECT_TRUE(same(mw::etc[56], {10, 1532, 256, 256}));
    EXPECT_TRUE(same(mw::bats[2], {1, 383, 16, 16}));
    EXPECT_TRUE(same(mw::gems[7], {224, 297, 12, 12}));
    EXPECT_TRUE(same(mw::coin, {1120, 250, 16, 16}));
    EXPECT_TRUE(same(mw::floodImg, mw::floodanim.recTL));
}

TEST(Atlas, StripsHaveTheirFrames) {
    mw::makeimgs();
    struct Case {
        const char* name;
        const mw::xanim& a;
        float xl, yt, frames, W, h;
        float side = 0;  // the picture's side where it is smaller than its W by h frame
    } cases[] = {
        {"rabbit1", mw::rabbit1, 68, 335, 3, 16, 16},       {"fireballPlayer", mw::fireballPlayer, 780, 2116, 3, 12, 12},
        {"burn", mw::burn, 72, 60, 3, 16, 16},              {"plantBull", mw::plantBull, 276, 60, 4, 16, 16},
        {"spikes", mw::spikes, 0, 90, 13, 32, 32, 16},         {"spring", mw::spring, 382, 59, 2, 16, 16},
        {"posiongas", mw::posiongas, 686, 638, 3, 128, 128}, {"mushBull", mw::mushBull, 516, 59, 3, 16, 16},
        {"blades", mw::blades, 456, 92, 7, 32, 32},         {"spear", mw::spear, 1004, 5, 7, 16, 64},
        {"firetrailanim", mw::firetrailanim, 724, 82, 3, 16, 16}, {"orbitalanim", mw::orbitalanim, 830, 2116, 5, 12, 12},
        {"floodanim", mw::floodanim, 900, 82, 3, 16, 16},   {"fishR", mw::fishR, 724, 105, 3, 16, 16},
        {"fishL", mw::fishL, 794, 105, 3, 16, 16},          {"airstrikeanim", mw::airstrikeanim, 580, 2048, 3, 64, 64},
        {"boss1anim", mw::boss1anim, 580, 2116, 3, 24, 24},   {"boss2anim", mw::boss2anim, 680, 2116, 3, 24, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.xl, c.xl) << c.name;
        EXPECT_EQ(c.a.yt, c.yt) << c.name;
        EXPECT_EQ(c.a.frames, c.frames) << c.name;
        EXPECT_EQ(c.a.W, c.W) << c.name;
        const float w = c.side > 0 ? c.side : c.W, h = c.side > 0 ? c.side : c.h;
        EXPECT_TRUE(same(c.a.recTL, {c.xl, c.yt, w, h})) << c.name;
    }
}

TEST_F(AtlasImage, HasTheCataloguedSize) {
    ASSERT_NE(img.data, nullptr) << "img/imgs.png is missing";
    EXPECT_EQ(img.width, cat::atlasW);
    EXPECT_EQ(img.height, cat::atlasH);
}

TEST_F(AtlasImage, EveryPlaceTheGameReadsShowsSomething) {
    ASSERT_NE(img.data, nullptr);
    for (const cat::Area& a : cat::allAreas()) {
        ASSERT_TRUE(inside(a.r)) << a.label;
        // A picture, not a stray pixel: at least a tenth of a small region, or 40 pixels of a big one.
        int need = std::min(40, int(a.r.width * a.r.height / 10));
        EXPECT_GE(visible(a.r), need) << a.label;
    }
    // The lists that makeimgs fills, including those not listed area by area.
    mw::makeimgs();
    for (const std::vector<Rectangle>* list : {&mw::etc, &mw::plants, &mw::floortiles, &mw::walltiles, &mw::bats,
                                               &mw::knight, &mw::skulls, &mw::candles, &mw::signs, &mw::splats,
                                               &mw::statues, &mw::mushrooms, &mw::patterns, &mw::gems, &mw::alien,
                                               &mw::padglyphs})
        for (Rectangle r : *list) {
            ASSERT_TRUE(inside(r));
            EXPECT_GT(visible(r), 0) << r.x << "," << r.y;
        }
}

TEST_F(AtlasImage, StripFramesDiffer) {
    ASSERT_NE(img.data, nullptr);
    auto check = [&](const cat::StripDef& s) {
        for (int row = 0; row < s.rows; row++) {
            // The frames the strip counts are all different pictures...
            for (int i = 0; i < s.frames && i < s.drawn; i++)
                for (int j = i + 1; j < s.frames && j < s.drawn; j++)
                    EXPECT_FALSE(samePixels(s.frame(i, row), s.frame(j, row)))
                        << s.name << " row " << row << " frames " << i << " and " << j;
            // ...and each frame held in the atlas differs from the one before it.
            for (int i = 1; i < s.drawn; i++)
                EXPECT_FALSE(samePixels(s.frame(i - 1, row), s.frame(i, row))) << s.name << " frame " << i;
        }
    };
    for (const cat::StripDef& s : cat::strips) check(s);
    for (const cat::StripDef& s : cat::fixedStrips) check(s);
    // The knight's walk and attack rows.
    for (float y : cat::knightRowYs) {
        for (int i = 1; i < cat::knightWalkFrames; i++)
            EXPECT_FALSE(samePixels({cat::knightWalkX + 32 * (i - 1), y, 32, 32}, {cat::knightWalkX + 32 * i, y, 32, 32}));
        for (int i = 1; i < cat::knightAtkFrames; i++)
            EXPECT_FALSE(samePixels({cat::knightAtkX + 32 * (i - 1), y, 32, 32}, {cat::knightAtkX + 32 * i, y, 32, 32}));
    }
}

// Two places that share pixels would show parts of each other. The only shared places are the
// same region listed twice.
TEST_F(AtlasImage, PlacesDoNotShowPartsOfEachOther) {
    ASSERT_NE(img.data, nullptr);
    std::vector<cat::Area> areas = cat::allAreas();
    for (size_t i = 0; i < areas.size(); i++)
        for (size_t j = i + 1; j < areas.size(); j++) {
            const cat::Area &a = areas[i], &b = areas[j];
            if (!CheckCollisionRecs(a.r, b.r) || same(a.r, b.r)) continue;
            Rectangle o = GetCollisionRec(a.r, b.r);
            EXPECT_EQ(visible(o), 0) << a.label << " overlaps " << b.label;
        }
}

TEST_F(AtlasImage, NightLightIsASoftHoleInTheDark) {
    ASSERT_NE(img.data, nullptr);
    Rectangle r = mw::atlascat::etcRegions[25];
    int cx = int(r.x + r.width / 2), cy = int(r.y + r.height / 2);
    EXPECT_EQ(px(cx, cy).a, 0);
    // Corners match the 0.6 black drawn around the light, and the dark deepens outward smoothly.
    Color corner = px(int(r.x), int(r.y));
    EXPECT_NEAR(corner.a, 153, 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
    int last = 0;
    for (int d = 0; d < r.width / 2; d++) {
        int a = px(cx + d, cy).a;
        EXPECT_GE(a, last) << d;
        EXPECT_LE(a - last, 8) << d;
        last = a;
    }
}

}  // namespace

// Every picture leaves a clear pixel round its edge, so none looks cut off where it is drawn and
// no neighbour's pixels bleed in when the texture is filtered. Only the pictures that tile are
// drawn to their edges, and only along the direction in which they join up.
TEST_F(AtlasImage, PicturesKeepAClearBorderUnlessTheyTile) {
    ASSERT_NE(img.data, nullptr);
    struct Tiling {
        const char* group;
        int index;  // -1: every picture of the group
        bool acrossX, acrossY;
    };
    const Tiling tiling[] = {
        {"floortiles", -1, true, true}, {"walltiles", -1, true, true}, {"patterns", -1, true, true},
        {"etc", 6, false, true},         // the vine segment, stacked into the escape vine
        {"floodanim", -1, true, false},  // the wave, side by side along the water line
        {"etc", 25, true, true},         // the night light: a hole in a dark that fills the screen
    };
    for (const cat::Area& a : cat::allAreas()) {
        if (a.group == "white") continue;  // the shapes' white square is meant to be solid
        bool clearX = true, clearY = true;
        for (const Tiling& t : tiling)
            if (a.group == t.group && (t.index < 0 || t.index == a.index)) clearX = !t.acrossX, clearY = !t.acrossY;
        int x0 = int(a.r.x), y0 = int(a.r.y), x1 = x0 + int(a.r.width) - 1, y1 = y0 + int(a.r.height) - 1;
        int touches = 0;
        if (clearX)
            for (int y = y0; y <= y1; y++) touches += (px(x0, y).a > 0) + (px(x1, y).a > 0);
        if (clearY)
            for (int x = x0; x <= x1; x++) touches += (px(x, y0).a > 0) + (px(x, y1).a > 0);
        EXPECT_EQ(touches, 0) << a.label << " touches its edge";
    }
}

// One pixel size for the whole set. For every picture the game scales, its pixel on screen (atlas
// pixels per block times the room units the game gives an atlas pixel) lies within the slack of the
// set's pixel, unless the catalogue says why it cannot; and no picture holds detail finer than its
// blocks: every block, counted from the picture's corner, is one colour.
TEST_F(AtlasImage, PicturesShareOnePixelSize) {
    ASSERT_NE(img.data, nullptr);
    int matched = 0, blocky = 0;
    for (const cat::Area& a : cat::allAreas()) {
        const cat::ShownAt* shown = cat::shownAtFor(a.group, a.index);
        if (shown == nullptr) continue;
        const int n = cat::artPixel(a);
        ASSERT_EQ(int(a.r.width) % n, 0) << a.label;
        ASSERT_EQ(int(a.r.height) % n, 0) << a.label;
        if (shown->unmatched == nullptr) {
            const float pixel = n * cat::unitsPerAtlasPixel(*shown, a.r.width);
            EXPECT_NEAR(pixel / cat::setPixel, 1, cat::pixelSlack + 1e-4f)
                << a.label << ": one pixel covers " << pixel << " room units";
            matched++;
        }
        if (n == 1) continue;
        blocky++;
        int finer = 0;
        for (int y = 0; y < int(a.r.height); y++)
            for (int x = 0; x < int(a.r.width); x++) {
                Color p = px(int(a.r.x) + x, int(a.r.y) + y);
                Color corner = px(int(a.r.x) + x / n * n, int(a.r.y) + y / n * n);
                finer += std::memcmp(&p, &corner, sizeof p) != 0;
            }
        EXPECT_EQ(finer, 0) << a.label << " has detail finer than its " << n << "-pixel blocks";
    }
    // Blocks are really checked: the footprints, the six splats, the 16 wall tiles, the 7 skulls and
    // the 4 frames of the companions' seeds are drawn in them.
    EXPECT_GE(blocky, 1 + 6 + 16 + 7 + 4);
    EXPECT_GE(matched, 300);
}

// A freshly made knight, put back as it was afterwards.
class KnightMade : public ::testing::Test {
protected:
    mw::xplayer saved;
    void SetUp() override {
        saved = mw::pl;
        mw::makeplayer();
    }
    void TearDown() override { mw::pl = saved; }
};

// The sizes the catalogue says the game draws at are the game's own, and every picture the game
// reads is either listed there or one of the few it does not scale.
TEST_F(KnightMade, DrawSizesAreTheGames) {
    struct Case {
        const char* group;
        int index;
        float drawn;
    } cases[] = {
        {"etc", 1, mw::itemSide},          // an item lying in a room
        {"gems", 3, mw::itemSide},         // a gem from a chest
        {"walltiles", 0, mw::borderWallBlokSiz},
        {"knightWalk", 0, mw::pl.rec.width},
        {"knightAtk", 5, mw::pl.rec.width},
    };
    for (const Case& c : cases) {
        const cat::ShownAt* s = cat::shownAtFor(c.group, c.index);
        ASSERT_NE(s, nullptr) << c.group;
        EXPECT_EQ(s->least, c.drawn) << c.group;
        EXPECT_EQ(s->most, c.drawn) << c.group;
    }
    const std::pair<const char*, int> unscaled[] = {{"etc", 0},  {"etc", 13}, {"etc", 25}, {"etc", 41}, {"etc", 54},
                                                    {"etc", 55}, {"etc", 56}, {"posiongas", -1}, {"white", -1}};
    for (const cat::Area& a : cat::allAreas()) {
        bool skip = false;
        for (auto [g, i] : unscaled) skip = skip || (a.group == g && (i < 0 || a.index == i));
        if (!skip) {
            EXPECT_NE(cat::shownAtFor(a.group, a.index), nullptr) << a.label << " has no drawn size";
        }
    }
}
