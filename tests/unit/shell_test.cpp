// Screen values, the camera zoom table and the choice of post-processing passes.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/shell.h"

using namespace mw;

TEST(Screen, ZoomFollowsTheScreenHeight) {
    const struct { int height; float zoom; } cases[] = {
        {4320, 3.0f}, {2160, 3.0f}, {2159, 2.0f}, {1440, 2.0f}, {1439, 1.65f}, {1201, 1.65f},
        {1200, 1.65f}, {1199, 1.5f}, {1080, 1.5f}, {1051, 1.5f}, {1050, 1.35f}, {990, 1.35f},
        {989, 1.2f}, {900, 1.2f}, {899, 1.0f}, {720, 1.0f}, {719, 0.8f}, {600, 0.8f},
        {599, 0.5f}, {301, 0.5f}, {300, 0.4f}, {299, 0.2f}, {1, 0.2f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(zoomForHeight(c.height), c.zoom) << c.height;
    // Wherever the table leaves the choice to us, the room still fits the screen.
    for (int h : {1201, 1300, 1439, 300}) EXPECT_LE(zoomForHeight(h) * 720, h) << h;
}

TEST(Screen, ValuesOfAFullHdDesktop) {
    initScreenValues(1920, 1080);
    EXPECT_FLOAT_EQ(cam2.zoom, 1.5f);
    EXPECT_FLOAT_EQ(cnt.x, 960);
    EXPECT_FLOAT_EQ(cnt.y, 540);
    EXPECT_FLOAT_EQ(levRec.x, 600);
    EXPECT_FLOAT_EQ(levRec.y, 180);
    EXPECT_FLOAT_EQ(levRec.width, 720);
    EXPECT_FLOAT_EQ(levRecInner.x, 616);
    EXPECT_FLOAT_EQ(levRecInner.width, 688);
    EXPECT_FLOAT_EQ(bsU2, 32);
    EXPECT_FLOAT_EQ(bsU12, 192);
    EXPECT_EQ(bsU10i, 160);
    EXPECT_EQ(bsU2i32, 32);
    EXPECT_EQ(txU4, 40);
    EXPECT_EQ(txU10, 100);
    EXPECT_EQ(txtSize, 20);
    EXPECT_EQ(introT1, 120);
    EXPECT_EQ(introT3, 180);
    // The 720-pixel room fills the 1080 lines.
    EXPECT_FLOAT_EQ(levW * cam2.zoom, 1080);
}

TEST(Screen, PipelineForEachShaderFlagCombination) {
    // Grayscale and edges are never on together (the floor switches keep it so).
    const struct { bool bloom, gray, edge; Pipeline want; } cases[] = {
        {true, true, false, Pipeline::BloomGray}, {true, false, true, Pipeline::BloomEdge},
        {true, false, false, Pipeline::Bloom},    {false, true, false, Pipeline::Gray},
        {false, false, true, Pipeline::Edge},     {false, false, false, Pipeline::Direct},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choosePipeline(c.bloom, c.gray, c.edge), c.want) << c.bloom << c.gray << c.edge;
}

TEST(Screen, CameraKeepsTheRoomCentredAndTurnsOnlyWhenFlipped) {
    initScreenValues(2560, 1440);
    flipcam = true;
    optionson = false;
    cams();
    EXPECT_FLOAT_EQ(cam2.rotation, 180);
    EXPECT_FLOAT_EQ(cam2.offset.x, 1280);
    EXPECT_FLOAT_EQ(cam2.target.y, 720);
    EXPECT_FLOAT_EQ(cam2.zoom, 2.0f);
    optionson = true;
    cams();
    EXPECT_FLOAT_EQ(cam2.rotation, 0);
    flipcam = false;
    optionson = false;
}

// The browser calls the frame at the display's rate: ten seconds of callbacks, each a little
// early or late, run 600 world frames at every rate. At 60 Hz each callback runs exactly one;
// faster displays never run two in one callback, slower ones never skip a frame's step.
TEST(BrowserPacing, SixtyStepsASecondAtAnyDisplayRate) {
    const struct { double hz; int most; } rates[] = {{30, 3}, {50, 2}, {60, 1}, {75, 1}, {120, 1}, {144, 1}, {240, 1}};
    for (const auto& r : rates) {
        double owed = 0;
        int total = 0, least = 99, most = 0;
        const int calls = static_cast<int>(10 * r.hz);
        for (int k = 0; k < calls; ++k) {
            const double jitter = (k % 3 - 1) * 0.0005;  // half a millisecond early, on time, late
            const int due = framesdue(owed, 1.0 / r.hz + jitter);
            total += due;
            least = std::min(least, due);
            most = std::max(most, due);
        }
        EXPECT_NEAR(total, 600, 1) << r.hz << " Hz";
        EXPECT_LE(most, r.most) << r.hz << " Hz";
        if (r.hz == 60) {
            EXPECT_EQ(least, 1) << "a 60 Hz display shows every frame once";
        }
    }
}

TEST(BrowserPacing, AStallCatchesUpAFewFramesOnly) {
    double owed = 0;
    EXPECT_EQ(framesdue(owed, 5.0), catchUpFrames);  // a hidden tab for five seconds
    EXPECT_EQ(owed, 0.0);
    EXPECT_EQ(framesdue(owed, 1.0 / 60), 1);  // then on as before
    EXPECT_EQ(framesdue(owed, 0.0), 0);
}
