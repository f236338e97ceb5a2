// Text is drawn from the atlas, so it batches with the sprites: it must still look exactly like
// raylib's own DrawText, letter for letter and pixel for pixel.
#include <gtest/gtest.h>

#include <cstring>

#include "atlas/atlas.h"
#include "shell/shell.h"
#include "testsupport.h"

using namespace mw;

namespace {

class AtlasFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::openWindow();
        savedAtlas = imgs;
        savedFont = atlasFont;
        ASSERT_TRUE(loadatlas());
        for (RenderTexture2D* t : {&plain, &fromAtlas}) *t = LoadRenderTexture(canvasW, canvasH);
    }
    void TearDown() override {
        for (RenderTexture2D* t : {&plain, &fromAtlas}) UnloadRenderTexture(*t);
        UnloadTexture(imgs);
        imgs = savedAtlas;
        atlasFont = savedFont;
    }

    // One line of text through a camera like the game's, into a target; the picture comes back.
    Image picture(RenderTexture2D& target, void (*draw)(const char*, int, int, int, Color), int size) {
        BeginTextureMode(target);
        ClearBackground(BLACK);
        BeginMode2D(Camera2D{{0, 0}, {0, 0}, 0, 1.5f});
        draw("Mosswick +1 coin: 0123456789 max!", 3, 5, size, Color{255, 200, 120, 230});
        EndMode2D();
        EndTextureMode();
        return LoadImageFromTexture(target.texture);
    }

    static constexpr int canvasW = 1400, canvasH = 160;
    Texture2D savedAtlas{};
    Font savedFont{};
    RenderTexture2D plain{}, fromAtlas{};
};

TEST_F(AtlasFontTest, DrawsExactlyWhatDrawTextDraws) {
    // Else drawText would fall back to DrawText and the comparison would prove nothing.
    ASSERT_EQ(atlasFont.texture.id, imgs.id);
    // Below the font's 10 pixels, its own size, the game's text sizes and a large one.
    for (int size : {6, 10, 20, 40, 90}) {
        Image want = picture(plain, [](const char* t, int x, int y, int s, Color c) { DrawText(t, x, y, s, c); }, size);
        Image got = picture(fromAtlas, drawText, size);
        ASSERT_EQ(want.width * want.height, got.width * got.height);
        const int bytes = GetPixelDataSize(want.width, want.height, want.format);
        long lit = 0;
        for (int k = 0; k < bytes; k += 4) lit += static_cast<unsigned char*>(want.data)[k] > 0;
        EXPECT_GT(lit, 100) << "size " << size << ": the text did not show";
        EXPECT_EQ(std::memcmp(want.data, got.data, static_cast<std::size_t>(bytes)), 0) << "size " << size;
        UnloadImage(want);
        UnloadImage(got);
    }
}

}  // namespace
