// The two draw passes: the intro's cards and countdown, the overlays that update themselves while
// drawn (rain, scan lines, teleport rings), the level map's colours, and the room's own lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"
#include "shell/input.h"
#include "testsupport.h"

#include "rlgl.h"  // after raylib.h

using namespace mw;

namespace {

class DrawPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::openWindow();
        mwtest::levelOneAtStart(8);
        mods = xmod{};
        intro = introcount = optionson = levMapOn = teleporton = scanlineson = artifactson = false;
        mw::pause = false;
        musicon = false;
    }
    void TearDown() override {
        intro = introcount = levMapOn = teleporton = scanlineson = false;
        mods = xmod{};
        rain.clear();
        scanlinev2.clear();
        gametxt.clear();
        snow.clear();
        level.clear();
        musicon = true;
        input = xinput{};
        shaderon = shader2on = shader3on = false;
        mw::pause = false;
        unloadshaders();
        for (RenderTexture2D* t : {&renderTarget, &renderTarget2}) {
            if (t->id != 0) UnloadRenderTexture(*t);
            *t = RenderTexture2D{};
        }
    }
};

// Runs the overlay pass once as a frame would, outside any render target.
void overlayFrame() {
    BeginDrawing();
    drawnocam();
    EndDrawing();
}

void worldFrame() {
    BeginDrawing();
    BeginMode2D(cam2);
    drawcam();
    EndMode2D();
    EndDrawing();
}

// The overlay pass drawn into a screen-sized picture, read back the right way up.
Image overlayPicture() { return mwtest::drawnPicture(scrW, scrH, drawnocam); }

// The hue a faint fill shows over black.
std::string hueOf(Color c) {
    if (c.r < 8 && c.g < 8 && c.b < 8) return "black";
    if (c.g > 2 * c.r && c.g > 2 * c.b) return "green";
    if (c.r > 2 * c.g && c.b > 2 * c.g) return "magenta";
    if (c.r > 2 * c.b && c.g > 2 * c.b) return "yellow";
    if (c.b > c.r && c.b > c.g) return "blue";
    if (c.r > 2 * c.g && c.r > 2 * c.b) return "red";
    return "other";
}

}  // namespace

TEST_F(DrawPassTest, IntroShowsTwoLogoCardsThenTheTitleWithBloom) {
    intro = true;
    introT1 = introT2 = 120;
    introT3 = 180;
    introF1 = introF2 = introF3 = 0;
    shaderon = true;
    overlayFrame();
    EXPECT_FALSE(shaderon) << "the logo cards are shown without bloom";
    EXPECT_EQ(introT1, 119);
    EXPECT_NEAR(introF1, 0.01f, 1e-6);
    for (int i = 0; i < 119; ++i) overlayFrame();
    EXPECT_EQ(introT1, 0);
    EXPECT_EQ(introT2, 120);
    for (int i = 0; i < 120; ++i) overlayFrame();
    EXPECT_EQ(introT2, 0);
    EXPECT_NEAR(introF2, 1.0f, 1e-4);  // faded in fully and held there
    EXPECT_FALSE(shaderon);
    overlayFrame();
    EXPECT_TRUE(shaderon) << "bloom comes on with the title";
    for (int i = 0; i < 300; ++i) overlayFrame();
    EXPECT_FLOAT_EQ(introF3, 1.0f);
    EXPECT_TRUE(intro);
    EXPECT_FALSE(introcount) << "the title waits for the player";
    EXPECT_EQ(introT3, 180);

    // With the options menu open the intro stands still.
    optionson = true;
    const float f3 = introF3;
    overlayFrame();
    EXPECT_EQ(introF3, f3);
    optionson = false;
}

TEST_F(DrawPassTest, SpaceInTheFramesInputSkipsEachCardAndStartsTheCountdown) {
    intro = true;
    introcount = false;
    introT1 = introT2 = 120;
    introT3 = 180;
    introF3 = 0;
    input.space = true;
    overlayFrame();
    EXPECT_EQ(introT1, 0);
    EXPECT_EQ(introT2, 120);
    overlayFrame();
    EXPECT_EQ(introT2, 0);
    EXPECT_FALSE(introcount);
    overlayFrame();
    EXPECT_TRUE(introcount) << "even before the title has faded in";
    EXPECT_EQ(startdmgT, fps * 7);
}

TEST_F(DrawPassTest, SkippingTheIntroStartsPlayAsTheCountdownWould) {
    intro = mw::pause = true;
    shaderon = false;
    secs = 7;
    startdmgT = 0;
    skipintro();
    EXPECT_FALSE(intro);
    EXPECT_FALSE(mw::pause);
    EXPECT_TRUE(shaderon) << "bloom is on after every intro";
    EXPECT_EQ(secs, 0);
    EXPECT_EQ(startdmgT, fps * 7);
}

TEST_F(DrawPassTest, CountdownEndsTheIntroAndStartsTheClock) {
    intro = introcount = true;
    introT1 = introT2 = 0;
    introT3 = 180;
    mw::pause = true;
    runT = 33;
    secs = 9;
    mins = 2;
    for (int i = 0; i < 179; ++i) overlayFrame();
    EXPECT_TRUE(intro);
    EXPECT_TRUE(mw::pause);
    EXPECT_EQ(introT3, 1);
    overlayFrame();
    EXPECT_FALSE(intro);
    EXPECT_FALSE(mw::pause);
    EXPECT_EQ(runT, 0);
    EXPECT_EQ(secs, 0);
    EXPECT_EQ(mins, 0);
}

TEST_F(DrawPassTest, CountdownDigitsAreGreenAtTheCentre) {
    intro = introcount = true;
    introT1 = introT2 = 0;
    const struct { int32_t left; const char* digit; } cases[] = {{181, "3"}, {121, "2"}, {61, "1"}};
    for (const auto& c : cases) {
        introT3 = c.left;
        Image img = overlayPicture();
        // The digit's strokes: count green pixels in the digit's box.
        const int w = MeasureText(c.digit, 200);
        int green = 0;
        for (int y = static_cast<int>(cnt.y) - 100; y < static_cast<int>(cnt.y) + 100; y += 2)
            for (int x = static_cast<int>(cnt.x) - w / 2; x < static_cast<int>(cnt.x) + w / 2; x += 2)
                if (hueOf(GetImageColor(img, x, y)) == "green") ++green;
        UnloadImage(img);
        EXPECT_GT(green, 100) << c.digit;
    }
    intro = introcount = false;
}

TEST_F(DrawPassTest, RainFallsAndComesBackAboveTheScreen) {
    mods.umbrella = true;
    rain = {{100, 50, 2, 20}, {200, scrHF32 - 4, 2, 20}};
    for (int frame = 0; frame < 3; ++frame) {
        overlayFrame();
        EXPECT_FLOAT_EQ(rain[0].y, 50 + 8.0f * static_cast<float>(frame + 1));
        if (frame == 0) {
            EXPECT_GE(rain[1].y, -scrHF32);
            EXPECT_LT(rain[1].y, -16);
        }
    }
    // Without the umbrella the drops stay where they are.
    mods.umbrella = false;
    const float y = rain[0].y;
    overlayFrame();
    EXPECT_FLOAT_EQ(rain[0].y, y);
}

TEST_F(DrawPassTest, ScanLinesCrawlDownAndWrapToTheTop) {
    scanlineson = true;
    scanlinev2 = {{0, 5}, {0, scrHF32 + 2}, {0, scrHF32 + 1}};
    overlayFrame();
    EXPECT_FLOAT_EQ(scanlinev2[0].y, 6);
    EXPECT_FLOAT_EQ(scanlinev2[1].y, 0);
    EXPECT_FLOAT_EQ(scanlinev2[2].y, scrHF32 + 2);  // not past the bottom yet
}

TEST_F(DrawPassTest, TeleportArrivesClearOfABlockWithCompanions) {
    level[3].innerBloks = {makeBlokGenNoRecNoCntr()};
    const Rectangle block{cnt.x - 40, levRecInner.y + 10, 80, 80};  // over the arrival spot
    level[3].innerBloks[0].rec = block;
    level[3].innerBloks[0].crec = block;
    teleportRoomNum = 3;
    teleportRadius = {64, 40};
    teleporton = true;
    mods.carrot = true;
    mrcarrot.rec = {0, 0, 30, 12};
    mralien.rec = {0, 0, 30, 12};  // not owned: stays put

    overlayFrame();
    overlayFrame();
    EXPECT_TRUE(teleporton);
    EXPECT_EQ(roomNum, 0);
    overlayFrame();  // 40 - 3 x 16 is below 0
    EXPECT_FALSE(teleporton);
    EXPECT_EQ(roomNum, 3);
    EXPECT_FLOAT_EQ(teleportRadius[0], 16);

    EXPECT_FLOAT_EQ(pl.cnt.y, levRecInner.y + 48);
    EXPECT_FALSE(CheckCollisionRecs(pl.crec, block));
    EXPECT_FLOAT_EQ(pl.crec.x, block.x + block.width + 4);  // just right of the block
    EXPECT_FLOAT_EQ(mrcarrot.rec.width, 30);
    EXPECT_FLOAT_EQ(mrcarrot.rec.height, 30);
    EXPECT_FLOAT_EQ(mrcarrot.rec.x + 15, pl.cnt.x);
    EXPECT_FLOAT_EQ(mrcarrot.rec.y + 15, pl.cnt.y);
    EXPECT_FLOAT_EQ(mralien.rec.x, 0);
    EXPECT_FALSE(level[3].visited);  // a teleport does not count as a visit
}

TEST_F(DrawPassTest, TeleportToAnOpenSpotStaysAtTheTopMiddle) {
    level[2].innerBloks.clear();
    teleportRoomNum = 2;
    teleportRadius = {10};
    teleporton = true;
    overlayFrame();
    EXPECT_FALSE(teleporton);
    EXPECT_FLOAT_EQ(pl.cnt.x, levRecInner.x + levRecInner.width / 2);
    EXPECT_FLOAT_EQ(pl.cnt.y, levRecInner.y + 48);
}

// Each room's cell shows what the player knows of it; the first matching rule wins.
TEST_F(DrawPassTest, LevelMapColoursEachRoomByWhatIsKnown) {
    levMapOn = true;
    levelnum = 3;
    level.assign(6, xroom{});
    levMap.clear();
    for (int i = 0; i < 6; ++i) levMap.push_back({cnt.x - 288 + 96.0f * static_cast<float>(i), cnt.y - 48, 96, 96});
    const struct {
        const char* what;
        int current, shop, exitRoom;
        bool exitmap;
        bool visited[6];
        const char* left[6];
        const char* right[6];
    } cases[] = {
        {"start of a level", 0, 2, 4, false, {true},
         {"green", "red", "magenta", "red", "red", "red"}, {"green", "red", "magenta", "red", "red", "red"}},
        {"standing in the shop", 2, 2, 4, false, {true, true, true},
         {"blue", "blue", "green", "red", "red", "red"}, {"blue", "blue", "magenta", "red", "red", "red"}},
        {"standing in the exit room", 4, 2, 4, false, {true, false, false, false, true},
         {"blue", "red", "magenta", "red", "green", "red"}, {"blue", "red", "magenta", "red", "yellow", "red"}},
        {"exit seen after a visit", 0, 2, 4, false, {true, false, false, false, true, true},
         {"green", "red", "magenta", "red", "yellow", "blue"}, {"green", "red", "magenta", "red", "yellow", "blue"}},
        {"exit shown by the map item", 5, 1, 3, true, {false},
         {"red", "magenta", "red", "yellow", "red", "green"}, {"red", "magenta", "red", "yellow", "red", "green"}},
    };
    for (const auto& c : cases) {
        roomNum = c.current;
        shopRoomNum = c.shop;
        exitRoomNum = c.exitRoom;
        mods.exitmap = c.exitmap;
        for (int i = 0; i < 6; ++i) level[static_cast<size_t>(i)].visited = c.visited[i];
        Image img = overlayPicture();
        for (int i = 0; i < 6; ++i) {
            const Rectangle cell = levMap[static_cast<size_t>(i)];
            const int y = static_cast<int>(cell.y + 48);
            EXPECT_EQ(hueOf(GetImageColor(img, static_cast<int>(cell.x + 24), y)), c.left[i]) << c.what << " room " << i;
            EXPECT_EQ(hueOf(GetImageColor(img, static_cast<int>(cell.x + 72), y)), c.right[i]) << c.what << " room " << i;
        }
        // The black outline between two cells.
        EXPECT_EQ(hueOf(GetImageColor(img, static_cast<int>(levMap[1].x), static_cast<int>(cnt.y))), "black") << c.what;
        // The title at the top and the legend at the bottom are written.
        int white = 0, legendGreen = 0;
        for (int x = static_cast<int>(cnt.x) - 80; x < static_cast<int>(cnt.x) + 80; ++x) {
            for (int y = 10; y < 50; ++y) {
                Color p = GetImageColor(img, x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
            }
        }
        for (int x = static_cast<int>(cnt.x) - 300; x < static_cast<int>(cnt.x) - 150; ++x) {
            for (int y = scrH - 50; y < scrH - 10; ++y) {
                if (hueOf(GetImageColor(img, x, y)) == "green") ++legendGreen;
            }
        }
        EXPECT_GT(white, 50) << c.what;
        EXPECT_GT(legendGreen, 50) << c.what << ": the word player starts the legend";
        UnloadImage(img);
    }
    mods.exitmap = false;
}

TEST_F(DrawPassTest, RoomPassAgesTextsSnowAndSpikes) {
    gametxt = {xtxt{"poisoned", "", 700, 400, 0.04f, GREEN, true}, xtxt{"gone", "", 0, 0, 0, WHITE, false},
               xtxt{"locked", "", 710, 420, 1.0f, WHITE, true}};
    ximg flake;
    flake.rec = {900, scrHF32 - 1, 8, 8};
    flake.fade = 1;
    ximg flake2 = flake;
    flake2.rec.y = 100;
    snow = {flake, flake2};
    xblok spike = makeBlokGenNoRecNoCntr();
    spike.rec = {levX + 100, levY + 100, 32, 32};
    spike.img = spikes.recTL;
    spike.img.x += (spikes.frames - 1) * 32;  // the strip's last frame
    level[0].spikes = {spike};

    frames = 3;  // a frame on which spikes step on
    worldFrame();
    ASSERT_EQ(gametxt.size(), 2u) << "the text found switched off is swept out";
    EXPECT_EQ(gametxt[0].txt, "poisoned");
    EXPECT_NEAR(gametxt[0].fade, 0.02f, 1e-6);
    EXPECT_EQ(gametxt[0].y, 399);
    EXPECT_TRUE(gametxt[0].onoff);
    ASSERT_EQ(snow.size(), 1u) << "a flake past the bottom goes";
    EXPECT_FLOAT_EQ(snow[0].rec.y, 102);
    EXPECT_FLOAT_EQ(snow[0].ro, 2);
    EXPECT_FLOAT_EQ(level[0].spikes[0].img.x, spikes.xl) << "back to the strip's first frame";

    frames = 4;
    worldFrame();
    EXPECT_FALSE(gametxt[0].onoff);
    EXPECT_FLOAT_EQ(level[0].spikes[0].img.x, spikes.xl) << "spikes step only every third frame";
    frames = 6;
    worldFrame();
    EXPECT_FLOAT_EQ(level[0].spikes[0].img.x, spikes.xl + 32);
    ASSERT_EQ(gametxt.size(), 1u);
    EXPECT_EQ(gametxt[0].txt, "locked");

    // While paused the room, and with it all of this, stands still.
    mw::pause = true;
    frames = 9;
    worldFrame();
    EXPECT_FLOAT_EQ(level[0].spikes[0].img.x, spikes.xl + 32);
    EXPECT_EQ(gametxt[0].y, 417);
    mw::pause = false;
}

TEST_F(DrawPassTest, FloodWaveAndFishStepAlongTheirStrips) {
    mods.flood = true;
    floodRec = {0, scrHF32 / 2, scrWF32, scrHF32};
    floodImg = floodanim.recTL;
    floodImg.x = floodanim.xl + (floodanim.frames - 1) * floodanim.W;  // the wave's last frame
    fishLR = false;
    fish2LR = true;
    fish1 = fishR.recTL;
    fish1.x += fishR.W;  // second frame, swimming right
    fish2 = fishL.recTL; // still showing left, but now swimming right: picks up the right strip
    fishSiz = fishSiz2 = 64;
    fishV2 = {300, 800};
    fish2V2 = {900, 700};

    frames = 29;  // neither a third nor a tenth frame
    overlayFrame();
    EXPECT_FLOAT_EQ(floodImg.x, floodanim.xl + (floodanim.frames - 1) * floodanim.W);
    EXPECT_FLOAT_EQ(fish1.x, fishR.xl + fishR.W);
    frames = 30;  // both
    overlayFrame();
    EXPECT_FLOAT_EQ(floodImg.x, floodanim.xl) << "the wave wraps to its first frame";
    EXPECT_FLOAT_EQ(fish1.x, fishR.xl + 2 * fishR.W);
    EXPECT_FLOAT_EQ(fish2.x, fishR.xl);
    EXPECT_FLOAT_EQ(fish2.y, fishR.yt);
    frames = 33;
    overlayFrame();
    EXPECT_FLOAT_EQ(floodImg.x, floodanim.xl + floodanim.W);
    EXPECT_FLOAT_EQ(fish1.x, fishR.xl + 2 * fishR.W) << "fish step every tenth frame only";
}

// Each row of the render pipeline, drawn for real through the shipped shaders: the level map's
// title stays in the top band (a pass that forgot to turn the render texture the right way up
// would put it at the bottom), and the rows that end in the grayscale pass leave no colour.
TEST_F(DrawPassTest, EveryPipelineRowKeepsThePictureUprightAndTheGrayRowsGray) {
    makeshaders();
    ASSERT_TRUE(bloomReady && grayReady && edgeReady) << "the run folder's shaders";
    // Nothing but the map on black: its white title centred at the top, its coloured legend
    // spread wide at the bottom, its coloured cells in between.
    mw::pause = true;
    levMapOn = true;
    const struct { bool bloom, gray, edge; bool grayOut; } rows[] = {
        {true, true, false, true},  {true, false, true, false},  {true, false, false, false},
        {false, true, false, true}, {false, false, true, false}, {false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "bloom " << row.bloom << " gray " << row.gray << " edge " << row.edge);
        shaderon = row.bloom;
        shader2on = row.gray;
        shader3on = row.edge;
        BeginDrawing();
        ClearBackground(BLACK);
        renderScene();
        rlDrawRenderBatchActive();  // the direct row's drawing may still wait in the batch
        Image shot = LoadImageFromScreen();
        EndDrawing();
        ASSERT_EQ(shot.height, scrH);
        Color* px = LoadImageColors(shot);
        // The bright pixels of the top band lie in a short run about the middle: the title,
        // not the wide legend turned upside down.
        const int band = txU + txU4 + bsUi;
        int left = scrW, right = -1;
        for (int y = 0; y < band; ++y) {
            for (int x = 0; x < scrW; ++x) {
                const Color c = px[y * scrW + x];
                if ((c.r + c.g + c.b) / 3 < 150) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        EXPECT_GE(right, left) << "the title is in the top band";
        EXPECT_LT(right - left, MeasureText("level 1", txU4) + bsU4i) << "and nothing as wide as the legend";
        int coloured = 0;
        for (int i = 0; i < scrW * scrH; ++i) {
            const Color c = px[i];
            const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
            coloured += spread > 3;
        }
        if (row.grayOut) {
            EXPECT_EQ(coloured, 0) << "pixels with colour left";
        } else {
            EXPECT_GT(coloured, 1000) << "the map's colours show";
        }
        UnloadImageColors(px);
        UnloadImage(shot);
    }
}
