// The command line and the demo file: what parses, what is refused with status 2, and a demo
// that reads back to the same frames of input.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "knightroom.h"
#include "shell/demo.h"
#include "shell/options.h"
#include "shell/shell.h"

using namespace mw;

namespace {

int parse(std::vector<const char*> args) {
    args.insert(args.begin(), "mosswick");
    return readcommandline(static_cast<int>(args.size()), args.data());
}

class CommandLine : public ::testing::Test {
protected:
    void TearDown() override { runopts = xrunoptions{}; }
};

// A demo of 4 frames: two idle, then right held while space is pressed once, with a stick value.
xdemo smallDemo() {
    xdemo d;
    d.seed = 18446744073709551615ull;  // the largest seed survives the text
    d.width = 1280;
    d.height = 720;
    d.startLevel = 3;
    d.intro = false;
    d.settings = "1,0,0,1,0,0,1,1,0,2,0";
    xinput idle, pressed, held;
    pressed.right = pressed.space = true;
    pressed.stickX = -0.123456789f;
    held.right = true;
    held.mouseY = 17.5f;
    for (const xinput& in : {idle, idle, pressed, held}) addDemoFrame(d, in);
    return d;
}

const std::string demoHead =
    "mosswick-demo 1\nseed 5\nsize 1920x1080\nlevel 1\nintro 1\nsettings 1,0,0,1,0,0,1,1,0,2,0\n";

}  // namespace

TEST_F(CommandLine, OptionsFillTheRunAndGoOn) {
    EXPECT_EQ(parse({"--seed", "18446744073709551615", "--frames", "90", "--size", "1280x720", "--shot",
                     "10:a.png", "--shot", "90:dir/b.png", "--level", "6", "--skip-intro", "--record", "r.dem",
                     "--summary", "s.txt"}),
              -1);
    EXPECT_TRUE(runopts.seedGiven);
    EXPECT_EQ(runopts.seed, 18446744073709551615ull);
    EXPECT_EQ(runopts.frames, 90);
    EXPECT_EQ(runopts.width, 1280);
    EXPECT_EQ(runopts.height, 720);
    ASSERT_EQ(runopts.shots.size(), 2u);
    EXPECT_EQ(runopts.shots[1].frame, 90);
    EXPECT_EQ(runopts.shots[1].path, "dir/b.png");
    EXPECT_EQ(runopts.startLevel, 6);
    EXPECT_TRUE(runopts.skipIntro);
    EXPECT_EQ(runopts.record, "r.dem");
    EXPECT_EQ(runopts.summary, "s.txt");

    EXPECT_EQ(parse({"--timedemo", "t.dem", "--size", "800x600", "--pipeline", "bloomgray"}), -1);
    EXPECT_TRUE(runopts.timedemo);
    EXPECT_EQ(runopts.pipeline, static_cast<int>(Pipeline::BloomGray));
    EXPECT_EQ(runopts.play, "t.dem");
    EXPECT_EQ(parse({"--help"}), 0);
    EXPECT_NE(optionsHelp().find("--timedemo FILE"), std::string::npos);
}

TEST_F(CommandLine, MalformedOptionsExitWithStatusTwo) {
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},
        {"--seed"},                      // no value
        {"--seed", "-1"},
        {"--seed", "12abc"},
        {"--seed", "18446744073709551616"},  // one past the largest
        {"--frames", "0"},
        {"--size", "1280"},
        {"--size", "1280x"},
        {"--size", "0x720"},
        {"--size", "1280x720x3"},
        {"--shot", "10"},
        {"--shot", "0:a.png"},
        {"--shot", "10:a.jpg"},
        {"--shot", "10:.png"},
        {"--level", "7"},
        {"--level", "0"},
        {"--pipeline", "sepia"},
        {"--play", "a.dem", "--timedemo", "b.dem"},
        {"--play", "a.dem", "--seed", "4"},    // the demo holds its own seed,
        {"--play", "a.dem", "--level", "2"},   // its start level
        {"--play", "a.dem", "--skip-intro"},   // and whether the intro ran
        {"--play", "a.dem", "--record", "b.dem"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const char* a : args) line += std::string(a) + " ";
        EXPECT_EQ(parse(args), 2) << line;
    }
}

TEST(DemoFile, ReadsBackTheSameFramesInTheSameRuns) {
    const xdemo d = smallDemo();
    EXPECT_EQ(d.frames, 4);
    ASSERT_EQ(d.runs.size(), 3u) << "equal frames in a row share one run";
    xdemo back;
    std::string fault;
    ASSERT_TRUE(demoFromText(demoText(d), back, fault)) << fault;
    EXPECT_EQ(demoText(back), demoText(d));
    EXPECT_EQ(back.seed, d.seed);
    EXPECT_EQ(back.width, 1280);
    EXPECT_EQ(back.startLevel, 3);
    EXPECT_FALSE(back.intro);
    EXPECT_EQ(back.settings, d.settings);

    xdemoreader reader(&back);
    const xinput f1 = reader.next(), f2 = reader.next(), f3 = reader.next(), f4 = reader.next();
    EXPECT_EQ(inputText(f1), "");
    EXPECT_EQ(inputText(f2), "");
    EXPECT_TRUE(f3.space && f3.right);
    EXPECT_EQ(f3.stickX, -0.123456789f) << "axis values come back bit for bit";
    EXPECT_TRUE(f4.right && !f4.space);
    EXPECT_EQ(f4.mouseY, 17.5f);
    EXPECT_EQ(inputText(reader.next()), "") << "past the end there is no input";
}

// A run put aside and taken up records on in one demo: the points where it was taken up stand
// as "kept" lines between runs, a run of equal frames never spans one, and they read back.
TEST(DemoFile, KeptPointsStandBetweenRunsAndReadBack) {
    xdemo d;
    d.width = 640;
    d.height = 360;
    d.settings = "1,0,0,1,0,0,1,1,0,5,0";
    xinput right;
    right.right = true;
    addDemoFrame(d, right);
    addDemoFrame(d, right);
    d.keptAt.push_back(d.frames);
    addDemoFrame(d, right);
    d.keptAt.push_back(d.frames);
    ASSERT_EQ(d.runs.size(), 2u) << "the frames after a kept point start a run of their own";
    const std::string text = demoText(d);
    EXPECT_NE(text.find("2 right\nkept\n1 right\nkept\nend\n"), std::string::npos) << text;
    xdemo back;
    std::string fault;
    ASSERT_TRUE(demoFromText(text, back, fault)) << fault;
    EXPECT_EQ(back.keptAt, (std::vector<int>{2, 3}));
    EXPECT_EQ(demoText(back), text);
}

// A demo that went through an editor or a mail program may end its lines in one carriage return
// or several; none of them may stay in what is read, or the demo writes back different text.
TEST(DemoFile, CarriageReturnsBeforeLineEndsAreDropped) {
    const std::string plain = demoText(smallDemo());
    for (const char* end : {"\r\n", "\r\r\n"}) {
        std::string text;
        for (char ch : plain) text += ch == '\n' ? std::string(end) : std::string(1, ch);
        xdemo back;
        std::string fault;
        ASSERT_TRUE(demoFromText(text, back, fault)) << fault;
        EXPECT_EQ(demoText(back), plain) << (end[1] == '\r' ? "two" : "one") << " carriage returns";
    }
}

TEST(DemoFile, EveryInputNameSetsItsOwnFieldAndComesBack) {
    // Each key, button and axis alone: read from its name, written back the same, and no two
    // names land on the same field of the record.
    std::set<std::string> seen;
    for (const std::string& name : inputFieldNames()) {
        const std::string word = name.back() == '=' ? name + "0.25" : name;
        xinput in;
        std::string error;
        ASSERT_TRUE(inputFromText(word, in, error)) << error;
        EXPECT_EQ(inputText(in), word);
        EXPECT_TRUE(seen.insert(inputText(in)).second) << word;
    }
    EXPECT_GE(seen.size(), 22u);
}

// Axis values are read by the C library's reader on every build, held to one strict form: a
// number and nothing else, in range.
TEST(DemoFile, AxisNumbersAreReadStrictly) {
    const struct { const char* text; float value; } good[] = {
        {"0.25", 0.25f}, {"-1", -1.0f}, {"1e-3", 1e-3f}, {"2.5e+1", 25.0f}, {"-0.123456789", -0.123456789f}};
    for (const auto& g : good) {
        xinput in;
        std::string error;
        ASSERT_TRUE(inputFromText(std::string("stickX=") + g.text, in, error)) << g.text << ": " << error;
        EXPECT_EQ(in.stickX, g.value) << g.text;
    }
    for (const char* bad : {"", " 0.5", "+0.5", "0x1p-2", "inf", "nan", "1e99", "0.5x"}) {
        xinput in;
        std::string error;
        EXPECT_FALSE(inputFromText(std::string("stickX=") + bad, in, error)) << "'" << bad << "'";
    }
}

TEST(DemoFile, FaultsNameWhatIsWrong) {
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"empty", "", "not a demo file"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0junk", 16), "not a demo file"},
        {"other version", "mosswick-demo 2\nseed 5\n", "version 2, this game plays version 1"},
        {"header cut short", "mosswick-demo 1\nseed 5\nsize 1920x1080\n", "truncated"},
        {"bad size", "mosswick-demo 1\nseed 5\nsize big\n", "line 3: bad size"},
        {"short settings", "mosswick-demo 1\nseed 5\nsize 1920x1080\nlevel 1\nintro 1\nsettings 1,0\n",
         "line 6: bad settings"},
        {"cut inside the runs", demoHead + "frames 10\n4 right\n", "truncated: the file ends after 4 of 10 frames"},
        {"end too early", demoHead + "frames 10\n4 right\nend\n", "'end' after 4 of 10 frames"},
        {"too many frames", demoHead + "frames 3\n4 right\nend\n", "more frames than the 3"},
        {"unknown input", demoHead + "frames 3\n3 jump\nend\n", "line 8: unknown input 'jump'"},
        {"axis without number", demoHead + "frames 3\n3 stickX=left\nend\n", "input 'stickX' needs a number"},
        {"no count", demoHead + "frames 3\nright\nend\n", "expected a count of frames"},
        {"text after end", demoHead + "frames 1\n1\nend\nmore\n", "text after 'end'"},
    };
    for (const auto& c : cases) {
        xdemo d;
        std::string fault;
        EXPECT_FALSE(demoFromText(c.text, d, fault)) << c.name;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    }
}

// A knight alone in a plain room, put away after each test.
class FreshWorld : public ::testing::Test {
protected:
    void SetUp() override { knighttest::freshWorld(); }
    void TearDown() override {
        level.clear();
        pl = xplayer{};
        mw::pause = false;
    }
};

class Checksum : public FreshWorld {};

TEST_F(Checksum, FollowsTheGameState) {
    const uint64_t before = statechecksum();
    EXPECT_EQ(statechecksum(), before) << "reading the checksum changes nothing";
    pl.cnt.x += 1;
    EXPECT_NE(statechecksum(), before);
    pl.cnt.x -= 1;
    rInt(0, 10);
    EXPECT_NE(statechecksum(), before) << "a draw from the generator shows";
}

// The soak's soft-lock watch counts a frame only when the knight, in play, can step nowhere.
class SoftLock : public FreshWorld {};

TEST_F(SoftLock, OnlyAKnightClosedInOnAllFourSidesInPlayIsWalledIn) {
    const Rectangle k = pl.crec;
    const float t = 8;  // each block touches one side of the knight's box
    const Rectangle sides[] = {{k.x, k.y - t, k.width, t}, {k.x + k.width, k.y, t, k.height},
                               {k.x, k.y + k.height, k.width, t}, {k.x - t, k.y, t, k.height}};
    EXPECT_FALSE(knightWalledIn()) << "an open room";
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(knightWalledIn()) << s << " sides closed";
        level[0].innerBloks.push_back(knighttest::blok(sides[s]));
    }
    EXPECT_TRUE(knightWalledIn());
    mw::pause = true;
    EXPECT_FALSE(knightWalledIn()) << "a screen on top of the room";
    mw::pause = false;
    pl.hp = 0;
    EXPECT_FALSE(knightWalledIn()) << "a dead knight is not stuck";
}
