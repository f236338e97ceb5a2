// The game's own files missing or damaged: every shipped file is taken away, then cut to half its
// length, and the game must say which file and carry on (or, for the atlas, refuse to start).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "persist/platform.h"
#include "shell/assets.h"
#include "shell/shell.h"
#include "testsupport.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { Atlas, Music, Sound, Shader };
struct Asset {
    std::string path;  // as the game names it, relative to its folder
    Kind kind;
    int slot;          // track, sound index or shader pass
};

// Every file the game loads, from the game's own tables.
std::vector<Asset> shippedAssets() {
    std::vector<Asset> all{{mw::atlasFile, Kind::Atlas, 0}};
    for (int t = 0; t < mw::musicTracks; ++t)
        all.push_back({"audio/" + std::to_string(mw::musicFileNumber(t)) + ".ogg", Kind::Music, t});
    for (int i = 0; i < mw::sfxCount; ++i)
        all.push_back({"audio/" + std::to_string(mw::sfxFileNumber(i)) + ".ogg", Kind::Sound, i});
    int pass = 0;
    for (const char* f : {mw::bloomFile, mw::grayscaleFile, mw::sobelFile}) all.push_back({f, Kind::Shader, pass++});
    return all;
}

// A scratch game folder whose files are links to the run folder's, so one of them can be taken
// away or cut short without copying the rest. The test works inside it and leaves it after.
class DamagedAssets : public ::testing::Test {
protected:
    fs::path runDir, scratch;
    Texture2D savedAtlas{};

    void SetUp() override {
        mwtest::openWindow();
        runDir = fs::current_path();
        scratch = mwtest::scratchFolder("mw-assets");
        savedAtlas = mw::imgs;
    }
    void TearDown() override {
        mw::unloadshaders();
        mw::unloadaudio();
        mw::imgs = savedAtlas;
        fs::current_path(runDir);
        fs::remove_all(scratch);
    }
    void linkEverything() {
        for (const Asset& a : shippedAssets()) {
            fs::create_directories((scratch / a.path).parent_path());
            fs::remove(scratch / a.path);
#ifdef _WIN32  // links need rights a player's account seldom has: copies stand in
            fs::copy_file(runDir / a.path, scratch / a.path);
#else
            fs::create_symlink(runDir / a.path, scratch / a.path);
#endif
        }
    }
    // The file's first half in place of the link.
    void cutInHalf(const std::string& path) {
        std::ifstream in(runDir / path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove(scratch / path);
        std::ofstream(scratch / path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
};

// What the game says and does about one damaged file: its loader runs in the scratch folder.
std::string loadAndListen(const Asset& a) {
    testing::internal::CaptureStderr();
    switch (a.kind) {
        case Kind::Atlas:
            EXPECT_FALSE(mw::loadatlas()) << "a game without its atlas must not start";
            break;
        case Kind::Music:
        case Kind::Sound:
            mw::makeaudio();
            // Playing on: the empty slot plays as silence.
            mw::playsfx(a.kind == Kind::Sound ? a.slot : 0);
            mw::bgMusicNum = a.kind == Kind::Music ? a.slot : 0;
            mw::startmusic();
            mw::upaudio();
            break;
        case Kind::Shader:
            mw::loadshaders();
            break;
    }
    return testing::internal::GetCapturedStderr();
}

TEST_F(DamagedAssets, EveryShippedFileMissingOrCutShortIsNamedAndTheGamePlaysOn) {
    // The table covers what is shipped: nothing in the run folder goes unchecked.
    std::set<std::string> shipped, listed;
    for (const Asset& a : shippedAssets()) listed.insert(a.path);
    for (const char* folder : {"img", "audio", "shaders"})
        for (const auto& e : fs::directory_iterator(runDir / folder))
            shipped.insert(std::string(folder) + "/" + e.path().filename().string());
    EXPECT_EQ(shipped, listed);

    fs::current_path(scratch);
    for (const Asset& a : shippedAssets()) {
        for (bool missing : {true, false}) {
            SCOPED_TRACE(a.path + (missing ? " missing" : " cut in half"));
            linkEverything();
            if (missing) {
                fs::remove(scratch / a.path);
            } else {
                cutInHalf(a.path);
            }
            const std::string said = loadAndListen(a);
            std::string fault = missing ? "is missing" : "is cut off";
            if (a.kind == Kind::Shader && !missing) fault = "does not compile";
            // The game names the file as its system writes paths (backslashes on Windows).
            const std::string name = mw::platform::utf8path((scratch / a.path).lexically_normal());
            EXPECT_NE(said.find(name + " " + fault), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line: " << said;
            switch (a.kind) {
                case Kind::Atlas:
                    EXPECT_NE(said.find("cannot start"), std::string::npos) << said;
                    break;
                case Kind::Music:
                    EXPECT_FALSE(IsMusicValid(mw::backMusic[static_cast<std::size_t>(a.slot)]));
                    EXPECT_NE(said.find("playing on without that music"), std::string::npos) << said;
                    // The music streams keep their files open, and Windows removes no open file.
                    mw::unloadaudio();
                    break;
                case Kind::Sound:
                    EXPECT_FALSE(IsSoundValid(mw::sfx[static_cast<std::size_t>(a.slot)]));
                    EXPECT_NE(said.find("playing on without that sound"), std::string::npos) << said;
                    mw::unloadaudio();
                    break;
                case Kind::Shader: {
                    const bool ready[3] = {mw::bloomReady, mw::grayReady, mw::edgeReady};
                    for (int p = 0; p < 3; ++p) EXPECT_EQ(ready[p], p != a.slot) << "pass " << p;
                    EXPECT_NE(said.find(" is off"), std::string::npos) << said;
                    mw::unloadshaders();
                    break;
                }
            }
        }
    }
}

// The whole set as shipped loads without a word.
TEST_F(DamagedAssets, TheShippedSetLoadsQuietly) {
    fs::current_path(scratch);
    linkEverything();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(mw::loadatlas());
    mw::makeaudio();
    mw::loadshaders();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "");
    EXPECT_TRUE(mw::bloomReady && mw::grayReady && mw::edgeReady);
    EXPECT_EQ(mw::imgs.width, 1216);
    UnloadTexture(mw::imgs);
    for (const Asset& a : shippedAssets()) EXPECT_EQ(mw::assetFault(a.path.c_str()), "") << a.path;
}

}  // namespace
