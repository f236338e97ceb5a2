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

// The browser calls the frame once per display frame: ten seconds of callbacks, each a little
// early or late, run 600 world frames at every rate. At 60 Hz each callback runs exactly one;
// faster displays never run two in one callback, slower ones never skip a frame's step.
TEST(BrowserPacing, SixtyStepsASecondAtAnyDisplayRate) {
    const struct { double hz; int most; } rates[] = {{30, 3}, {50, 2}, {60, 1}, {75, 1}, {120, 1}, {144, 1}, {240, 1}};
    for (const auto& r : rates) {
        xpacing pace;
        int total = 0, least = 99, most = 0;
        const int calls = static_cast<int>(10 * r.hz);
        for (int k = 0; k < calls; ++k) {
            const double jitter = (k % 3 - 1) * 0.0005;  // half a millisecond early, on time, late
            const int due = framesdue(pace, 1.0 / r.hz + jitter);
            total += due;
            least = std::min(least, due);
            most = std::max(most, due);
        }
        EXPECT_NEAR(total, 600, 2) << r.hz << " Hz";
        EXPECT_LE(most, r.most) << r.hz << " Hz";
        if (r.hz == 60) {
            EXPECT_EQ(least, 1) << "a 60 Hz display shows every frame once";
        }
    }
}

// A busy main thread comes to each display frame up to 4 ms early or late (the display itself
// keeps its pace): at 60 Hz still one step per display frame, never a frame without a step
// followed by one with two. Near 60 Hz (a 59.94 Hz display) the same.
TEST(BrowserPacing, JitterOfFourMillisecondsStepsEvenly) {
    for (const double hz : {60.0, 59.94, 60.5}) {
        xpacing pace;
        uint32_t noise = 12345;  // a fixed sequence: the same verdict on every run
        auto late = [&noise] {
            noise = noise * 1664525u + 1013904223u;
            return (static_cast<double>(noise >> 8) / (1u << 24) * 8.0 - 4.0) / 1000.0;  // -4 to +4 ms
        };
        double shown = late();
        int uneven = 0, total = 0;
        for (int k = 1; k <= 600; ++k) {
            const double now = k / hz + late();
            const int due = framesdue(pace, now - shown);
            shown = now;
            total += due;
            if (due != 1) ++uneven;
        }
        EXPECT_EQ(uneven, 0) << hz << " Hz";
        EXPECT_EQ(total, 600) << hz << " Hz";
    }
}

// A display frame the browser skipped is caught up in the next callback; a hidden tab's five
// seconds only a few frames.
TEST(BrowserPacing, AMissedFrameCatchesUpAStallOnlyAFew) {
    for (const double hz : {60.0, 144.0}) {
        xpacing pace;
        for (int k = 0; k < 120; ++k) framesdue(pace, 1.0 / hz);
        int stepped = 0;
        for (int k = 0; k < 12; ++k) stepped += framesdue(pace, 1.0 / hz);
        const int skipped = framesdue(pace, 2.0 / hz);
        for (int k = 0; k < 12; ++k) stepped += framesdue(pace, 1.0 / hz);
        EXPECT_NEAR(stepped + skipped, 26 * 60 / hz, 1) << hz << " Hz: no time is lost over a skipped display frame";
        EXPECT_EQ(framesdue(pace, 5.0), catchUpFrames) << hz << " Hz: a hidden tab";
        EXPECT_EQ(pace.owed, 0.0);
        EXPECT_LE(framesdue(pace, 1.0 / hz), 1) << hz << " Hz: then on as before";
    }
}
