// A kept run: the file refuses what it does not understand and moves it aside, and the world's
// snapshot brings back a world that steps on exactly as the one it was taken from.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "ownedstate.h"
#include "persist/keptrun.h"
#include "player/player.h"
#include "shell/demo.h"
#include "shell/keptplay.h"
#include "shell/shell.h"
#include "shell/snapshot.h"
#include "testsupport.h"

using namespace mw;
namespace fs = std::filesystem;

namespace {

xkeptrun sampleRun() {
    xkeptrun run;
    run.level = 4;
    run.mins = 12;
    run.secs = 5;
    run.width = 640;
    run.height = 360;
    run.layout = snapshotLayout();
    run.snapshot = std::string("\0\1\2snapshot\nbytes\xff", 18);
    return run;
}

class KeptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = mwtest::scratchFolder("mw-kept");
        savedPath = keptRunFile;
        keptRunFile = (dir / "rn.000").string();
    }
    void TearDown() override {
        keptRunFile = savedPath;
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string savedPath;
};

}  // namespace

TEST_F(KeptFileTest, TextReadsBackAsWritten) {
    const xkeptrun run = sampleRun();
    xkeptrun back;
    std::string fault;
    ASSERT_TRUE(keptRunFromText(keptRunText(run), run.layout, back, fault)) << fault;
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.mins, 12);
    EXPECT_EQ(back.secs, 5);
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 360);
    EXPECT_EQ(back.snapshot, run.snapshot);
    EXPECT_EQ(keptRunText(back), keptRunText(run));
}

TEST_F(KeptFileTest, RefusesWhatItDoesNotUnderstand) {
    const std::string good = keptRunText(sampleRun());
    std::string flipped = good;
    flipped[flipped.size() - 3] ^= 0x20;  // one bit of the snapshot
    std::string level = good;
    level.replace(level.find("level 4"), 7, "level 5");  // the head changed by hand
    const struct {
        const char* what;
        std::string text;
        uint64_t layout;
        const char* fault;
    } cases[] = {
        {"empty", "", snapshotLayout(), "not a kept run"},
        {"garbage", "\x89PNG\r\n\x1a\n....", snapshotLayout(), "not a kept run"},
        {"another version", "mosswick-run 7\n" + good.substr(good.find('\n') + 1), snapshotLayout(), "another version"},
        {"another build", good, snapshotLayout() + 1, "another build"},
        {"truncated body", good.substr(0, good.size() - 5), snapshotLayout(), "truncated"},
        {"truncated head", good.substr(0, 40), snapshotLayout(), "truncated"},
        {"longer", good + "x", snapshotLayout(), "truncated"},
        {"a flipped bit", flipped, snapshotLayout(), "checksum"},
        {"an edited head", level, snapshotLayout(), "checksum"},
    };
    for (const auto& c : cases) {
        xkeptrun out;
        std::string fault;
        EXPECT_FALSE(keptRunFromText(c.text, c.layout, out, fault)) << c.what;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
}

TEST_F(KeptFileTest, ARefusedFileIsMovedAsideAndAMissingOneIsNone) {
    xkeptrun out;
    EXPECT_EQ(readKeptRun(snapshotLayout(), out), KeptRead::none);
    std::string why;
    ASSERT_TRUE(writeKeptRun(sampleRun(), why)) << why;
    EXPECT_EQ(readKeptRun(snapshotLayout(), out), KeptRead::ok);
    std::string text = mwtest::readFile(keptRunFile);
    text.back() ^= 1;
    std::ofstream(keptRunFile, std::ios::binary) << text;
    EXPECT_EQ(readKeptRun(snapshotLayout(), out), KeptRead::refused);
    EXPECT_FALSE(fs::exists(keptRunFile));
    EXPECT_EQ(mwtest::readFile(keptRunFile + ".bad"), text);  // kept whole for a bug report
    EXPECT_TRUE(removeKeptRun());  // nothing there any more is not a failure
}

namespace {

// A level with the knight at its start, in play, as after the countdown.
class SnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        mwtest::screenValues();
        mwtest::levelOneAtStart(33);
        musicon = false;
        mw::pause = intro = introcount = nextlevelscreen = false;
        input = xinput{};
    }
    void TearDown() override {
        ownedtest::resetOwned();
        mw::pause = nextlevelscreen = false;
        fx.clear();
        level.clear();
        input = xinput{};
    }
    // Frames of the world's update with the sword swung now and then, so enemies, effects and the
    // generator all move.
    static void play(int n) {
        for (int i = 0; i < n; ++i) {
            input = xinput{};
            input.space = i % 40 == 0;
            input.right = (i / 30) % 2 == 0;
            up();
        }
    }
};

}  // namespace

TEST_F(SnapshotTest, ATakenUpWorldStepsOnAsTheOneItWasTakenFrom) {
    const struct {
        const char* what;
        void (*setup)();
    } cases[] = {
        {"a room in play", [] {}},
        {"the next-level screen", [] { makenewlevel(); }},
        {"items and their powers", [] {
             for (const char* item : {"air strike", "santa", "fish", "mr carrot", "orbital", "firetrail"})
                 grantItemNamed(item);
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.setup();
        play(90);
        const std::string kept = worldsnapshot();
        play(240);
        const std::string whole = summaryLine();
        ASSERT_TRUE(restoreworld(kept)) << c.what;
        EXPECT_TRUE(worldsnapshot() == kept) << c.what << ": read back, the snapshot is not the same";
        play(240);
        EXPECT_EQ(summaryLine(), whole) << c.what;
        TearDown();
    }
}

TEST_F(SnapshotTest, BytesThatDoNotReadWholeChangeNothing) {
    play(30);
    const std::string kept = worldsnapshot();
    play(60);
    const std::string now = summaryLine();
    for (const std::string& bad : {kept.substr(0, kept.size() / 2), kept + "x", std::string()}) {
        EXPECT_FALSE(restoreworld(bad));
        EXPECT_EQ(summaryLine(), now);
    }
}

// A frame of recorded input comes back from its few bytes field for field; bytes that would write
// back otherwise (a bit past the fields, a value of 0 marked as set) do not read whole.
TEST(KeptInput, AFrameComesBackAndOnlyItsOwnSpellingReads) {
    xinput in;
    in.right = in.space = in.key7 = in.keyBackspace = true;
    in.stickX = -0.75f;
    in.mouseY = 312.5f;
    xsnap w = xsnap::writer();
    keepinput(w, in);
    EXPECT_EQ(w.bytes().size(), sizeof(uint64_t) + 2 * sizeof(float));
    xinput back;
    back.up = true;  // whatever was there goes
    xsnap r = xsnap::reader(w.bytes());
    keepinput(r, back);
    ASSERT_TRUE(r.allRead());
    EXPECT_EQ(inputText(back), inputText(in));

    std::string pastFields = w.bytes();
    pastFields[7] = static_cast<char>(0x80);  // the number's top bit: no field has it
    xsnap bad = xsnap::reader(pastFields);
    keepinput(bad, back);
    EXPECT_TRUE(bad.broken());
    std::string zero = w.bytes();
    std::memset(zero.data() + sizeof(uint64_t), 0, sizeof(float));
    xsnap bad2 = xsnap::reader(zero);
    keepinput(bad2, back);
    EXPECT_TRUE(bad2.broken());
}
