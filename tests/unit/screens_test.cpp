// The options menu and the screens around it: navigation, what each entry does, the yes/no
// confirmations, which ways of closing the menu save the options, and how the died, next-level
// and win screens lead on. Each test runs in a scratch folder, so the state files it writes never
// touch the run folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "knightroom.h"
#include "persist/persist.h"
#include "screens/screens.h"
#include "shell/demo.h"
#include "shell/keptplay.h"

using namespace mw;

namespace {

namespace fs = std::filesystem;

using knighttest::keys;

// A left click at a point in room coordinates, as the pointer fields carry it (a tap too).
xinput clickAtRoom(Vector2 world) {
    // The room point goes through cam2, the camera frame() draws under, because the pointer fields
    // hold screen pixels. Tests can then work out a click from the menu's own layout values.
    const Vector2 screen = GetWorldToScreen2D(world, cam2);
    xinput in;
    in.mouseX = screen.x;
    in.mouseY = screen.y;
    in.mouseClick = true;
    return in;
}

// Only the two stick axes are set, so a reaction in the screen under test must come from the
// stick. Positive y is down: in the navigation cases stick(0, 1) moves from entry 5 to 6.
xinput stick(float x, float y) {
    xinput in;
    in.stickX = x;
    in.stickY = y;
    return in;
}

// One frame of a screen as the world pass draws it, with `in` as the frame's input. Nothing is
// shown, so no frame is presented.
void frame(void (*screen)(), const xinput& in = {}) {
    // The global input keeps this value after the call. Calling frame() with no second argument
    // therefore gives a neutral frame, which stands for the player letting go of the keys.
    input = in;
    BeginMode2D(cam2);
    screen();
    EndMode2D();
}

// The update step's part in the menus: the navigation delay runs out one frame at a time.
void tick() {
    // frame() does not call this, so the delay stands still between frames unless a test ticks it
    // or sets optionT to 0 itself.
    if (optionT > 0) --optionT;
}

using mwtest::readFile;

// Runs each test against known options, times and counters, in a scratch folder that is the
// current directory for as long as the test lasts. The members copy the globals when the fixture
// object is built, SetUp overwrites the globals, and TearDown puts the copies back. An option that
// a new test changes needs the same three steps, or its value leaks into later tests.
class Screens : public ::testing::Test {
protected:
    fs::path oldDir, dir;
    // These initialisers run when the fixture object is constructed, which googletest does before
    // SetUp, so they catch the values from before the test. Copying them inside SetUp after its
    // assignments would save the test's own values instead.
    bool hp = hpBarsOn, scan = scanlineson, art = artifactson, bloom = shaderon, atkRange = platkrecon,
         inv = invincible, music = musicon, hard = hardcore;
    int track = bgMusicNum;
    float vol = volume, blink = fadeblink2;
    std::vector<int> savedTimes = times;

    void SetUp() override {
        mwtest::openWindow();
        seedRandom(5);
        knighttest::freshWorld();
        oldDir = fs::current_path();
        dir = mwtest::scratchFolder("mw-screens");
        // The state files are opened as etc/st.000, etc/sc.000 and etc/rn.000 relative to the
        // current directory, so the subfolder has to stand ready before a screen saves.
        fs::create_directory(dir / "etc");
        fs::current_path(dir);
        hpBarsOn = true;
        scanlineson = artifactson = shaderon = platkrecon = invincible = musicon = hardcore = false;
        bgMusicNum = 0;
        volume = 0.2f;
        // Three best times in seconds, smallest first. The gaps matter to the win test, where a
        // run of 350 has to land between 300 and 400.
        times = {300, 400, 600};
        quitgame = exitLR = besttime = false;
        optionT = besttimesT = endPauseT = nextlevelT = endgameT = diedscrT = 0;
        mins = secs = 0;
        input = xinput{};
    }
    void TearDown() override {
        // Step out of the scratch folder before deleting it, since some platforms refuse to remove
        // the current directory.
        fs::current_path(oldDir);
        fs::remove_all(dir);
        hpBarsOn = hp, scanlineson = scan, artifactson = art, shaderon = bloom, platkrecon = atkRange;
        invincible = inv, musicon = music, hardcore = hard, bgMusicNum = track, volume = vol;
        fadeblink2 = blink;
        times = savedTimes;
        quitgame = exitLR = besttime = false;
        optionT = besttimesT = endPauseT = nextlevelT = endgameT = 0;
        input = xinput{};
        knighttest::freshWorld();
    }

    // The options menu as Escape opens it from play.
    static void openMenu(int entry = 0) {
        // Escape also closes an open menu, so optionson has to be false before the key is sent.
        // The sub-screen flags are cleared too, so that a case starts on the list and not in a
        // screen the previous one left open.
        optionson = creditson = helpon = timeson = exiton = resettimes = restarton = false;
        intro = mw::pause = false;
        inpFrom(keys({&xinput::escape}));
        // Set after the menu has opened, so that this is the entry the next drawn frame works on.
        optionnum = entry;
    }
    bool settingsWritten() const { return fs::exists(dir / "etc/st.000"); }
    std::string settings() const { return readFile(dir / "etc/st.000"); }
};

// ---- Menu navigation and entries ------------------------------------------------------------

TEST_F(Screens, NavigationMovesOneEntryAndWrapsAtBothEnds) {
    struct Case {
        const char* what;
        xinput in;
        int before, after;
    };
    // Entries run from 0 to 18, so up from 0 gives 18 and down from 18 gives 0. The last two cases
    // must not move: a stick at 0.2 is too small a push, and a held up key differs from a fresh
    // press.
    const Case cases[] = {
        {"W or Up from the first entry", keys({&xinput::upPressed}), 0, 18},
        {"S or Down from the last entry", keys({&xinput::downPressed}), 18, 0},
        {"pad up held", keys({&xinput::padUp}), 5, 4},
        {"pad down held", keys({&xinput::padDown}), 5, 6},
        {"stick pushed fully up", stick(0, -1), 5, 4},
        {"stick pushed fully down", stick(0, 1), 5, 6},
        {"stick resting a little off centre", stick(0, 0.2f), 5, 5},
        {"held W/Up is not a press", keys({&xinput::up}), 5, 5},
    };
    for (const Case& c : cases) {
        openMenu(c.before);
        // A delay left from the previous case would swallow the held pad and stick moves.
        optionT = 0;
        frame(drawOptions, c.in);
        EXPECT_EQ(optionnum, c.after) << c.what;
        // A move starts a delay of a fifth of a second, while input that moves nothing leaves the
        // delay at 0.
        EXPECT_EQ(optionT, c.after == c.before ? 0 : fps / 5) << c.what;
    }
}

TEST_F(Screens, HoldingThePadMovesOneEntryEveryTwelveFrames) {
    openMenu(0);
    // The first frame moves to entry 1 and starts a delay of 12, which the ticks bring to 0 by the
    // end of the twelfth frame. The thirteenth moves to entry 2, and the next move would fall on
    // the twenty-fifth, so 24 frames give exactly two moves.
    for (int f = 0; f < 24; ++f) {
        frame(drawOptions, keys({&xinput::padDown}));
        tick();
    }
    EXPECT_EQ(optionnum, 2);
}

TEST_F(Screens, ActivatingAnEntrySwitchesItsOptionOrOpensItsScreen) {
    struct Case {
        int entry;
        bool* flag;
    };
    // Entries 6, 8, 9 and 15 are left to other tests: the controller entry depends on a pad, the
    // track and the volume have no flag to flip, and hardcore closes the menu, which would fail
    // the optionson check below.
    const Case cases[] = {
        {0, &hpBarsOn},  {1, &scanlineson}, {2, &artifactson}, {3, &shaderon},   {4, &platkrecon},
        {5, &invincible}, {7, &musicon},    {10, &restarton},  {11, &timeson},   {12, &helpon},
        {13, &creditson}, {14, &resettimes}, {16, &controlson}, {17, &seedon}, {18, &exiton},
    };
    const xinput confirms[] = {keys({&xinput::space}), keys({&xinput::padA}), keys({&xinput::padTrigger})};
    int k = 0;
    for (const Case& c : cases) {
        openMenu(c.entry);
        // Start with the answer on Y, so that a confirmation which opens on N is seen to have
        // reset it.
        exitLR = true;
        const bool before = *c.flag;
        // The three confirm inputs take turns through the table: entry 0 gets Space, entry 1 pad
        // A, entry 2 the trigger, entry 3 Space again.
        frame(drawOptions, confirms[k++ % 3]);
        EXPECT_NE(*c.flag, before) << "entry " << c.entry;
        EXPECT_TRUE(optionsChange) << "entry " << c.entry;
        EXPECT_TRUE(optionson) << "entry " << c.entry;
        if (c.flag == &restarton || c.flag == &resettimes || c.flag == &exiton) {
            EXPECT_FALSE(exitLR) << "a confirmation opens on N, entry " << c.entry;
        }
        // Close whatever the entry opened before the next case. controlson in particular is not
        // among the flags openMenu() clears.
        creditson = timeson = helpon = exiton = resettimes = restarton = controlson = false;
    }
}

TEST_F(Screens, TheOpenedScreenIgnoresThePressThatOpenedIt) {
    openMenu(18);
    frame(drawOptions, keys({&xinput::space}));
    ASSERT_TRUE(exiton);
    // A neutral frame follows the opening press. Had that press also counted as an answer, it
    // would have picked N and closed the question.
    frame(drawOptions);
    EXPECT_TRUE(exiton) << "the exit question stays until it is answered";
    EXPECT_FALSE(quitgame);
}

TEST_F(Screens, SpaceOnTrackOrVolumeChangesNothingButCountsAsAChange) {
    for (int entry : {8, 9}) {
        openMenu(entry);
        frame(drawOptions, keys({&xinput::space}));
        EXPECT_EQ(bgMusicNum, 0);
        EXPECT_FLOAT_EQ(volume, 0.2f);
        EXPECT_TRUE(optionsChange);
    }
}

TEST_F(Screens, UseControllerNeedsAPad) {
    openMenu(6);
    isController = false;
    // Both flags start on although no pad is present, so the first press shows them being forced
    // off and the second shows that the entry does not simply toggle back on.
    useController = contolleron = true;
    frame(drawOptions, keys({&xinput::space}));
    EXPECT_FALSE(useController);
    EXPECT_FALSE(contolleron);
    frame(drawOptions, keys({&xinput::padA}));
    EXPECT_FALSE(useController) << "with no pad it cannot be switched on";

    isController = true;
    frame(drawOptions, keys({&xinput::space}));
    EXPECT_TRUE(useController);
    EXPECT_TRUE(contolleron);
}

TEST_F(Screens, LeftAndRightAdjustTrackAndVolumeWithinTheirRanges) {
    struct Case {
        const char* what;
        int entry;
        xinput in;
        int trackBefore, trackAfter;
        float volBefore, volAfter;
        bool change;  // left or right on these entries counts as a change even at an end
    };
    // Volume stops at 0 and 1, while the track wraps round among 0, 1 and 2. A step that is cut
    // off at an end still counts as a change and still starts the delay; a resting stick, or right
    // on an unrelated entry, does neither.
    const Case cases[] = {
        {"D on volume", 9, keys({&xinput::keyD}), 0, 0, 0.2f, 0.3f, true},
        {"Right on volume", 9, keys({&xinput::keyRight}), 0, 0, 0.2f, 0.3f, true},
        {"A at silence stays silent", 9, keys({&xinput::keyA}), 0, 0, 0.0f, 0.0f, true},
        {"Left at full", 9, keys({&xinput::keyLeft}), 0, 0, 1.0f, 0.9f, true},
        {"stick right at full stays full", 9, stick(1, 0), 0, 0, 1.0f, 1.0f, true},
        {"resting stick", 9, stick(0.2f, 0), 0, 0, 0.5f, 0.5f, false},
        {"right from the last track wraps", 8, keys({&xinput::padRight}), 2, 0, 0.2f, 0.2f, true},
        {"left from the first track wraps", 8, keys({&xinput::keyLeft}), 0, 2, 0.2f, 0.2f, true},
        {"right on another entry", 3, keys({&xinput::keyRight}), 1, 1, 0.2f, 0.2f, false},
    };
    for (const Case& c : cases) {
        openMenu(c.entry);
        bgMusicNum = c.trackBefore;
        volume = c.volBefore;
        optionT = 0;
        frame(drawOptions, c.in);
        EXPECT_EQ(bgMusicNum, c.trackAfter) << c.what;
        EXPECT_FLOAT_EQ(volume, c.volAfter) << c.what;
        EXPECT_EQ(optionsChange, c.change) << c.what;
        EXPECT_EQ(optionT, c.change ? fps / 5 : 0) << c.what << ": a held key waits before the next step";
    }
}

TEST_F(Screens, VolumeStaysOnWholeTenths) {
    volume = 0.2f;
    // From 0.2, eight steps up must give exactly 1.0, and ten down exactly 0. The comparison is
    // exact on purpose, because repeatedly adding 0.1f would drift.
    for (int i = 0; i < 8; ++i) volume = stepVolume(volume, 1);
    EXPECT_EQ(volume, 1.0f);
    for (int i = 0; i < 10; ++i) volume = stepVolume(volume, -1);
    EXPECT_EQ(volume, 0.0f) << "ten steps down from full is silence, not a float's leftover";
    // The old value is brought to the nearest tenth before the step: 0.29999 counts as 0.3, and
    // one step up makes 0.4.
    EXPECT_EQ(stepVolume(0.29999f, 1), 0.4f);
}

// A tap (a click) anywhere on an entry's line: an on/off entry switches, the music track and the
// volume turn down on the left half and up on the right, and an action entry opens its screen.
TEST_F(Screens, ATapOnAnEntrysLineChoosesAndDoesIt) {
    // Cut to a whole pixel, as in the label test below, so that both place the lines from the same
    // top edge.
    const float top = static_cast<float>(static_cast<int>(levY + txU));
    // dx is measured from the room's centre, so its sign picks the left or right half. line counts
    // drawn rows, not entries: row 10 holds the hint, so entries from 10 on sit one row lower, and
    // help, entry 12, is on row 13. The last term aims at the middle of the text height.
    const auto tapAt = [&](float dx, int line) {
        return clickAtRoom(Vector2{cnt.x + dx, top + txU7 + line * txtSize * 1.5f + txtSize / 2.0f});
    };
    openMenu(0);
    const bool bars = hpBarsOn;
    frame(drawOptions, tapAt(-100, 0));  // on the label "hp bars", not its box
    EXPECT_NE(hpBarsOn, bars);
    const float vol = volume;
    frame(drawOptions, tapAt(120, 9));
    EXPECT_EQ(optionnum, 9);
    EXPECT_FLOAT_EQ(volume, stepVolume(vol, 1)) << "the right half turns the volume up";
    // No tick runs between these two taps, yet both must count: the volume goes from 0.3 to 0.2
    // and then to 0.1.
    frame(drawOptions, tapAt(-100, 9));
    frame(drawOptions, tapAt(-100, 9));
    EXPECT_FLOAT_EQ(volume, stepVolume(stepVolume(vol, 1), -2)) << "the left half down, once a tap";
    frame(drawOptions, tapAt(0, 13));  // "help", one line further down past the hint line
    EXPECT_TRUE(helpon);
    frame(drawOptions, tapAt(0, 0));
    EXPECT_FALSE(helpon) << "a tap anywhere leaves the help";
}

TEST_F(Screens, AClickOnABoxActsLikeActivatingItsEntry) {
    // The music entry's box, in room coordinates as the menu lays it out.
    const float boxX = cnt.x - bsU7 + levW / 3 - 2 * txtSize;
    const float top = static_cast<float>(static_cast<int>(levY + txU));
    const auto clickAt = [&](int line) {
        // One text height in from the box's left edge and half a text height down, which puts the
        // pointer inside the box and not on its border.
        return clickAtRoom(Vector2{boxX + txtSize, top + txU7 + line * txtSize * 1.5f + txtSize / 2.0f});
    };
    openMenu(0);
    frame(drawOptions, clickAt(7));
    EXPECT_TRUE(musicon);
    EXPECT_TRUE(optionsChange) << "the click counts as a change, so closing saves it";
    EXPECT_EQ(optionnum, 7) << "the clicked line is chosen, once";

    // The same position with the click taken out, to tell hovering from pressing. A toggle here
    // would switch the music off again.
    xinput moved = clickAt(7);
    moved.mouseClick = false;
    frame(drawOptions, moved);
    EXPECT_TRUE(musicon) << "the mouse over a box without a click changes nothing";

    frame(drawOptions, clickAt(16));  // hardcore, one line further down past the hint line
    EXPECT_TRUE(hardcore);
    EXPECT_FALSE(optionson);
    EXPECT_TRUE(intro) << "hardcore starts a new run";
    // The saved line reflects what the test set up: health bars on in the first field, the music
    // just clicked on, the volume 0.2 stored as 2, and hardcore on at the end. Adding or
    // reordering a saved option changes this text.
    EXPECT_EQ(settings(), "1,0,0,0,0,0,0,1,0,2,1");
}

// ---- Which ways out of the menu save the options -----------------------------------------------

TEST_F(Screens, EveryWayOfClosingTheMenuSavesAChangedOption) {
    // One way out of the menu. The lambdas in the table capture nothing, so they convert to a
    // plain function pointer.
    struct Path {
        const char* what;
        void (*close)();
    };
    const Path paths[] = {
        {"Escape", [] { inpFrom(keys({&xinput::escape})); }},
        {"pad B", [] { inpFrom(keys({&xinput::padB})); }},
        {"pad menu", [] { inpFrom(keys({&xinput::padMenu})); }},
        {"hardcore", [] {
             optionnum = 15;
             frame(drawOptions, keys({&xinput::space}));
         }},
        {"restart confirmed", [] {
             restarton = true;
             frame(drawOptions, keys({&xinput::keyY}));
         }},
        {"exit confirmed", [] {
             exiton = true;
             frame(drawOptions, keys({&xinput::keyY}));
             afterkeptframe();  // the run is kept, and the game leaves, once the frame is over
         }},
    };
    for (const Path& p : paths) {
        // Remove the file written by the previous path, so that each one has to save for itself.
        fs::remove(dir / "etc/st.000");
        hpBarsOn = true;
        useController = true;
        openMenu(0);
        frame(drawOptions, keys({&xinput::space}));  // health bars off
        ASSERT_FALSE(hpBarsOn);
        p.close();
        // Confirming the exit may leave the menu flag set, so quitgame is accepted as proof of
        // leaving as well.
        EXPECT_TRUE(!optionson || quitgame) << p.what;
        ASSERT_TRUE(settingsWritten()) << p.what;
        EXPECT_EQ(settings().substr(0, 2), "0,") << p.what;
        // Otherwise a later path that failed to close the menu would still pass the check above.
        quitgame = false;
    }
}

TEST_F(Screens, ClosingAnUnchangedMenuWritesNothing) {
    openMenu(3);
    // Moving the highlight is not a change of an option, so the Escape that follows has nothing to
    // save.
    frame(drawOptions, keys({&xinput::downPressed}));
    inpFrom(keys({&xinput::escape}));
    EXPECT_FALSE(optionson);
    EXPECT_FALSE(settingsWritten());
}

// ---- Confirmations ----------------------------------------------------------------------------

TEST_F(Screens, ConfirmationAnswersFlipOnlyForTheirKeysAndRealPushes) {
    struct Case {
        const char* what;
        bool* screen;
        xinput in;
        bool flips;
    };
    // The reset question flips on A and D but not on the arrow keys, while exit and restart do
    // take the arrows. Stick positions of 0.2 and -0.29 lie inside the rest zone and must leave
    // the answer alone.
    const Case cases[] = {
        {"A on reset", &resettimes, keys({&xinput::keyA}), true},
        {"D on reset", &resettimes, keys({&xinput::keyD}), true},
        {"Left arrow on reset", &resettimes, keys({&xinput::keyLeft}), false},
        {"Right arrow on reset", &resettimes, keys({&xinput::keyRight}), false},
        {"Left arrow on exit", &exiton, keys({&xinput::keyLeft}), true},
        {"Right arrow on restart", &restarton, keys({&xinput::keyRight}), true},
        {"pad right on exit", &exiton, keys({&xinput::padRight}), true},
        {"stick fully left", &restarton, stick(-1, 0), true},
        {"stick resting at 0.2", &resettimes, stick(0.2f, 0), false},
        {"stick resting at -0.29", &exiton, stick(-0.29f, 0), false},
    };
    for (const Case& c : cases) {
        openMenu(0);
        *c.screen = true;
        exitLR = false;
        // The answer shares the menu's delay, so a flip in one case would block the next one
        // without this.
        optionT = 0;
        frame(drawOptions, c.in);
        EXPECT_EQ(exitLR, c.flips) << c.what;
        EXPECT_TRUE(*c.screen) << c.what;
        *c.screen = false;
    }
}

TEST_F(Screens, AnAnswerWaitsOutTheDelayBeforeFlippingBack) {
    openMenu(0);
    exiton = true;
    frame(drawOptions, keys({&xinput::padLeft}));
    EXPECT_TRUE(exitLR);
    // A left push flips the answer whichever way it stands, so without the delay this second push
    // would turn it back to N.
    frame(drawOptions, keys({&xinput::padLeft}));
    EXPECT_TRUE(exitLR) << "the delay has not run out";
}

TEST_F(Screens, ResetTimesAnswers) {
    openMenu(0);
    resettimes = true;
    // exitLR is still false from SetUp, which means N is highlighted, and Space takes the
    // highlighted answer.
    frame(drawOptions, keys({&xinput::space}));  // "N" is selected
    EXPECT_FALSE(resettimes);
    EXPECT_EQ(times, (std::vector<int>{300, 400, 600}));

    resettimes = true;
    // Highlight Y first, so that the N key has to overrule the highlight and not merely agree with
    // it.
    exitLR = true;
    frame(drawOptions, keys({&xinput::keyN}));
    EXPECT_FALSE(resettimes) << "N closes whatever is selected";
    EXPECT_EQ(times, (std::vector<int>{300, 400, 600}));

    resettimes = true;
    exitLR = true;
    frame(drawOptions, keys({&xinput::space}));
    EXPECT_FALSE(resettimes);
    // A reset fills all three places with 600 seconds, shown as 10:00, and writes the file at once
    // without waiting for the menu to close.
    EXPECT_EQ(times, (std::vector<int>{600, 600, 600}));
    EXPECT_EQ(readFile(dir / "etc/sc.000"), "600,600,600");
    EXPECT_TRUE(optionson) << "back to the list";
}

TEST_F(Screens, YOnTheExitQuestionKeepsTheRunAndQuitsAfterSaving) {
    openMenu(18);
    exiton = true;
    // N is highlighted, so only the Y key itself can cause the exit.
    exitLR = false;
    frame(drawOptions, keys({&xinput::keyY}));
    EXPECT_FALSE(quitgame) << "the frame plays out before the run is kept";
    afterkeptframe();
    EXPECT_TRUE(quitgame) << "Y quits whatever is highlighted";
    EXPECT_EQ(readFile(dir / "etc/sc.000"), "300,400,600");
    // rfind with position 0 can match only at the very start, so a result of 0 means that the file
    // begins with this text.
    EXPECT_EQ(readFile(dir / "etc/rn.000").rfind("mosswick-run ", 0), 0u) << "the run in play was kept";
}

TEST_F(Screens, RestartConfirmedStartsANewRunAndLeavesTheMenu) {
    openMenu(10);
    // A level other than 1, so that the return to level 1 shows a new run really began.
    levelnum = 3;
    restarton = true;
    exitLR = true;
    frame(drawOptions, keys({&xinput::padTrigger}));
    EXPECT_FALSE(optionson);
    EXPECT_FALSE(restarton);
    EXPECT_EQ(levelnum, 1);
    EXPECT_TRUE(intro && introcount);
    EXPECT_TRUE(mw::pause) << "the countdown holds the world until it ends";
}

// ---- Information screens ----------------------------------------------------------------------

TEST_F(Screens, TimesShowAsMinutesAndSeconds) {
    // Minutes are padded to two digits but may grow wider: 6000 seconds are 100 minutes. A
    // negative time shows as zero.
    const std::pair<int, const char*> cases[] = {
        {125, "02:05"}, {600, "10:00"}, {9, "00:09"}, {0, "00:00"}, {-7, "00:00"}, {6000, "100:00"}};
    for (const auto& [secsIn, text] : cases) EXPECT_EQ(formatTime(secsIn), text) << secsIn;
}

TEST_F(Screens, HelpCreditsAndTimesCloseBackToTheList) {
    for (bool* screen : {&helpon, &creditson, &timeson}) {
        openMenu(12);
        *screen = true;
        // A neutral frame must leave the screen open; only then does the press show what closes
        // it.
        frame(drawOptions);
        EXPECT_TRUE(*screen);
        frame(drawOptions, keys({&xinput::space}));
        EXPECT_FALSE(*screen);
        EXPECT_TRUE(optionson);
        EXPECT_EQ(optionnum, 12);
    }
}

// The best times opened from the menu close back to the menu and the run goes on as it was.
TEST_F(Screens, BestTimesOpenedFromTheMenuNeverRestartTheRun) {
    // Values a new run would not have, since it starts at level 1 with no coins. If closing the
    // list restarted the run, both checks below would fail.
    levelnum = 4;
    pl.coins = 7;
    openMenu(11);
    frame(drawOptions, keys({&xinput::space}));
    ASSERT_TRUE(timeson);
    frame(drawOptions);
    frame(drawOptions, keys({&xinput::space}));
    EXPECT_FALSE(timeson);
    EXPECT_TRUE(optionson);
    EXPECT_EQ(levelnum, 4);
    EXPECT_EQ(pl.coins, 7);
    EXPECT_FALSE(intro);
}

// The menu as drawn, against each label drawn alone where it belongs: eighteen labels in
// their order, one and a half text heights apart, with the empty line after the volume left
// for the hint, which shows there.
TEST_F(Screens, TheLabelsStandInOrderAroundTheHintLine) {
    const char* const labels[] = {"hp bars",        "scan lines",   "pixel artifacts",   "bloom 'fuzzy'",
                                  "player atk range", "invincible", "use controller",    "music",
                                  "music track",    "volume - 0 is off", "restart game", "best times",
                                  "help",           "credits",      "reset times",       "hardcore",
                                  "controls",       "seeded run",   "exit"};
    const auto picture = [](const std::function<void()>& draw) { return mwtest::drawnPicture(scrW, scrH, draw); };
    openMenu(8);        // the track: the hint line shows
    fadeblink2 = 0;     // and the highlight bar does not
    const int top = static_cast<int>(levY + txU);
    const int labelX = static_cast<int>(cnt.x - bsU7);
    // The multiplication comes before the division, so at most half a pixel is dropped per line.
    // Working out 3 / 2 first would give 1 and squeeze the lines together.
    const auto lineY = [&](int line) { return top + txU7 + line * txtSize * 3 / 2; };
    // The menu is drawn directly and not through frame(), so input is cleared here by hand.
    // Otherwise the Escape that opened the menu could still be acting.
    Image menu = picture([] {
        input = xinput{};
        drawOptions();
    });
    Image alone = picture([&] {
        // Entries 0 to 9 use the row of their own number, and later ones move down by one: the
        // volume, entry 9, is on row 9, while restart, entry 10, is on row 11.
        for (int k = 0; k < 19; ++k) DrawText(labels[k], labelX, lineY(k < 10 ? k : k + 1), txtSize, WHITE);
    });
    for (int k = 0; k < 19; ++k) {
        const int y = lineY(k < 10 ? k : k + 1), w = MeasureText(labels[k], txtSize);
        int differ = 0;
        // Compares just the rectangle of the label's own text, because the menu also draws boxes
        // and values that the picture with the labels alone lacks.
        for (int py = y; py < y + txtSize; ++py)
            for (int px = labelX; px < labelX + w; ++px)
                differ += ColorToInt(GetImageColor(menu, px, py)) != ColorToInt(GetImageColor(alone, px, py));
        EXPECT_EQ(differ, 0) << "\"" << labels[k] << "\" is not where it belongs";
    }
    int hint = 0;
    // Counts the pixels on row 10 that are not black, across the whole width, so the test depends
    // neither on the hint's wording nor on where it starts.
    for (int py = lineY(10); py < lineY(10) + txtSize; ++py)
        for (int px = 0; px < scrW; ++px) {
            const Color c = GetImageColor(menu, px, py);
            hint += c.r + c.g + c.b > 0;
        }
    EXPECT_GT(hint, 50) << "the hint shows on the empty line";
    // Pictures live in ordinary memory that raylib does not free by itself, so the test has to
    // unload both.
    UnloadImage(menu);
    UnloadImage(alone);
}

// ---- Died, next level, win -----------------------------------------------------------------------

void die() {
    // One hit point left and both waiting times cleared, so a single hit is enough to kill. The
    // assertion at the end leaves only this helper: after a failure the calling test still runs
    // on.
    pl.hp = 1;
    pl.hppause = 0;
    startdmgT = 0;
    hitPL(0, 2);
    ASSERT_TRUE(died);
}

TEST_F(Screens, TheDiedScreenMovesOnByItselfWhenTheSplashReachesTheTop) {
    die();
    int shown = 0;
    // The limit of 1000 turns a screen that does not close into a failed count instead of an
    // endless loop.
    while (died && shown < 1000) {
        frame(drawDied);
        ++shown;
    }
    EXPECT_EQ(shown, 164) << "the splash grows two pixels a side per frame from the centre";
    EXPECT_TRUE(timeson);
    // The list opens with a one-second wait, which keeps a key still held from closing it at once.
    EXPECT_EQ(besttimesT, fps);
}

TEST_F(Screens, RightAfterDyingTheTriggerWaitsButSpaceAndPadADoNot) {
    const xinput presses[] = {keys({&xinput::space}), keys({&xinput::padA})};
    for (const xinput& in : presses) {
        die();
        // The trigger is tried first, while the screen is still up, so that one death serves for
        // both the refused and the accepted input.
        frame(drawDied, keys({&xinput::padTrigger}));
        EXPECT_TRUE(died) << "the trigger waits for the first three seconds";
        frame(drawDied, in);
        EXPECT_FALSE(died);
        died = timeson = false;
    }
    die();
    // One frame before the wait ends: the next frame finishes it and takes the trigger in the same
    // step.
    diedscrT = 1;
    frame(drawDied, keys({&xinput::padTrigger}));
    EXPECT_FALSE(died) << "after three seconds the trigger moves on";
}

TEST_F(Screens, AfterADeathTheBestTimesLeadToANewRun) {
    die();
    frame(drawDied, keys({&xinput::space}));
    ASSERT_TRUE(timeson);
    levelnum = 4;
    frame(drawTimes, keys({&xinput::space}));
    EXPECT_TRUE(timeson) << "a press held over from the died screen does not skip the list";
    // drawTimes counts its own wait down, as tick() touches only optionT. A full second of neutral
    // frames is enough to use it up.
    for (int f = 0; f < fps; ++f) frame(drawTimes);
    frame(drawTimes, keys({&xinput::space}));
    EXPECT_FALSE(timeson);
    EXPECT_EQ(levelnum, 1);
    EXPECT_TRUE(intro);
}

TEST_F(Screens, TheNextLevelScreenWaitsThenClosesOnSpaceOrAPadInUse) {
    nextlevelscreen = true;
    mw::pause = true;
    nextlevelT = fps;
    // Space is pressed on each of these frames, including the one that brings the counter to 0, so
    // the screen starts listening on the frame after that.
    for (int f = 0; f < fps; ++f) frame(drawnextlevelscreen, keys({&xinput::space}));
    EXPECT_TRUE(nextlevelscreen) << "keys are ignored for the first second";
    EXPECT_EQ(nextlevelT, 0);

    // The same kind of pad press is tried with the pad out of use and then in use, so the setting
    // alone accounts for the difference.
    useController = false;
    frame(drawnextlevelscreen, keys({&xinput::padA}));
    EXPECT_TRUE(nextlevelscreen) << "a pad not in use does not count";
    EXPECT_EQ(startdmgT, fps * 5) << "the knight stays safe while the screen waits";

    useController = true;
    frame(drawnextlevelscreen, keys({&xinput::padTrigger}));
    EXPECT_FALSE(nextlevelscreen);
    EXPECT_FALSE(mw::pause);
}

TEST_F(Screens, AWinFreezesTheTimeAndRecordsIt) {
    // 5 minutes and 50 seconds are 350 seconds. That goes in between 300 and 400, and 600 drops
    // off the end because the list keeps three times.
    mins = 5;
    secs = 50;
    openEndGame(fps * 3);
    EXPECT_TRUE(endgame);
    EXPECT_TRUE(mw::pause);
    EXPECT_EQ(endgameT, fps * 3);
    EXPECT_EQ(times, (std::vector<int>{300, 350, 400}));
    EXPECT_EQ(readFile(dir / "etc/sc.000"), "300,350,400");
    EXPECT_TRUE(besttime);

    // The clock moves on and the win is opened again while it is already showing. Neither the
    // recorded seconds nor the remaining display time may change.
    secs = 59;
    openEndGame(fps * 5);
    EXPECT_EQ(secsEND, 50) << "a run already won keeps its time";
    EXPECT_EQ(endgameT, fps * 3);
}

TEST_F(Screens, TheWinScreenRaisesItsPictureThenStartsANewRunEveryTime) {
    // Taken before the first win, as the fixed point that both rounds are measured against.
    const Rectangle start = endPictureStart();
    // The second round fails if the first leaves its picture raised or a counter part-way.
    for (int win = 0; win < 2; ++win) {
        levelnum = 6;
        openEndGame(fps * 3);
        int shown = 0;
        while (endgame && shown < 1000) {
            frame(drawEndGame);
            ++shown;
            if (shown == fps * 2) {
                // y grows downwards, so after two seconds the picture stands exactly its own
                // height above where it began.
                EXPECT_FLOAT_EQ(endpicrec.y, start.y - start.height) << "risen into the room";
            }
        }
        EXPECT_EQ(shown, fps * 3) << "win " << win << " is shown for its whole time";
        EXPECT_FLOAT_EQ(endpicrec.y, start.y) << "the picture waits under the room again";
        EXPECT_EQ(levelnum, 1);
        EXPECT_FALSE(besttime);
    }
}

TEST_F(Screens, TheWinScreenCannotBeLeftWhileLocked) {
    keypressT = 0;
    // The second argument locks the screen for that many frames. Here it equals the display time,
    // so Space has no effect on any frame and the screen ends by itself on the last one.
    openEndGame(fps * 5, fps * 5);
    for (int f = 0; f < fps * 5 - 1; ++f) frame(drawEndGame, keys({&xinput::space}));
    EXPECT_TRUE(endgame);
    frame(drawEndGame);
    EXPECT_FALSE(endgame);

    // Without the lock argument the screen may be left early, but keypressT still holds a press
    // back until it has run down to 0.
    openEndGame(fps * 5);
    keypressT = 10;  // the swing that felled the boss
    frame(drawEndGame, keys({&xinput::space}));
    EXPECT_TRUE(endgame);
    keypressT = 0;
    frame(drawEndGame, keys({&xinput::padA}));
    EXPECT_FALSE(endgame);
}

}  // namespace

// ---- Seeded run ---------------------------------------------------------------------------------

// Typing, pad and mouse all edit the same digits; a digit that would take the seed past the
// largest one is refused.
TEST_F(Screens, SeededRunDigitsTypePadAndClick) {
    openMenu(17);
    frame(drawOptions, keys({&xinput::space}));
    ASSERT_TRUE(seedon);
    frame(drawOptions, keys({&xinput::key1}));
    // Typed digits follow one another with no reset of optionT, so unlike the pad moves further
    // down they do not wait for the menu delay.
    frame(drawOptions, keys({&xinput::key2}));
    frame(drawOptions, keys({&xinput::key7}));
    EXPECT_EQ(seedText, "127");
    frame(drawOptions, keys({&xinput::keyBackspace}));
    EXPECT_EQ(seedText, "12");
    EXPECT_EQ(seedCursor, 2) << "the cursor waits on the empty slot after the digits";
    optionT = 0;
    frame(drawOptions, keys({&xinput::padLeft}));
    EXPECT_EQ(seedCursor, 1);
    // The move left just before started the delay, so this push is dropped. After the reset, the
    // next push turns the 2 under the cursor into 3.
    frame(drawOptions, keys({&xinput::padUp}));
    EXPECT_EQ(seedText, "12") << "one move of the pad every menu step";
    optionT = 0;
    frame(drawOptions, keys({&xinput::padUp}));
    EXPECT_EQ(seedText, "13");
    optionT = 0;
    // Four steps down on the second digit, the first by stick and the rest by pad: 13 becomes 12,
    // 11, 10 and then 19. The first digit stays 1, as a wrap does not borrow from its neighbour.
    frame(drawOptions, stick(0, 1));
    optionT = 0;
    frame(drawOptions, keys({&xinput::padDown}));
    optionT = 0;
    frame(drawOptions, keys({&xinput::padDown}));
    optionT = 0;
    frame(drawOptions, keys({&xinput::padDown}));
    EXPECT_EQ(seedText, "19") << "down from 0 wraps round to 9";
    optionT = 0;
    // Moves the cursor from the second digit to the empty slot, where the typed 5 is added instead
    // of replacing the 9.
    frame(drawOptions, keys({&xinput::padRight}));
    frame(drawOptions, keys({&xinput::key5}));
    EXPECT_EQ(seedText, "195");

    // The largest unsigned 64-bit value, with twenty digits. Turning its leading 1 into 2 would
    // overflow, so the digit must stay as it is.
    seedText = "18446744073709551615";
    seedCursor = 0;
    EXPECT_FALSE(typeSeedDigit(1)) << "a 21st digit";
    turnSeedDigit(1);
    EXPECT_EQ(seedText, "18446744073709551615") << "2 in front would pass the largest seed";
    // The same number without its last digit, with the cursor on the empty slot. Adding 6 would be
    // one more than 64 bits can hold, while 5 gives exactly the largest seed.
    seedText = "1844674407370955161";
    seedCursor = 19;
    EXPECT_FALSE(typeSeedDigit(6));
    EXPECT_TRUE(typeSeedDigit(5));
    EXPECT_EQ(seedCursor, 19) << "twenty digits leave no empty slot";

    // A click on a digit's upper half turns it up and puts the cursor there.
    openSeedEntry();
    frame(drawOptions, keys({&xinput::key4}));
    frame(drawOptions, keys({&xinput::key4}));
    frame(drawOptions);
    // The slots are centred on cnt.x and each is txU4 wide, so three of them begin one and a half
    // widths to the left.
    const float left = cnt.x - static_cast<float>(txU4) * 3 / 2;  // two digits and the empty slot
    // Three pixels into the first slot and near the top of its upper half: 44 becomes 54.
    frame(drawOptions, clickAtRoom(Vector2{left + 3, cnt.y - static_cast<float>(txU6) + 2}));
    EXPECT_EQ(seedText, "54");
    EXPECT_EQ(seedCursor, 0);
}

// Space asks first, opening on "N"; N goes back to the digits; Y starts the run at the end of the
// frame. The run is the seed's own whatever was played before it, and it records from frame 0.
TEST_F(Screens, SeededRunConfirmedStartsTheSeedsRun) {
    seedRandom(7);
    makeworld();
    startrun();  // start-up: the start values a seeded run goes back to
    // Plays the whole way from the menu to the started run and returns a checksum of the state,
    // with the level and coins of the earlier run as parameters so that two different pasts can be
    // compared.
    const auto seeded = [&](int levelBefore, int coinsBefore) {
        levelnum = levelBefore;
        pl.coins = coinsBefore;
        openMenu(17);
        frame(drawOptions, keys({&xinput::space}));
        for (auto key : {&xinput::key4, &xinput::key0, &xinput::key2}) frame(drawOptions, keys({key}));
        // Put the answer on Y beforehand, so that the question has to set it back to N by itself.
        exitLR = true;
        frame(drawOptions, keys({&xinput::padA}));
        EXPECT_TRUE(seedconfirm);
        EXPECT_FALSE(exitLR) << "the question opens on N";
        frame(drawOptions, keys({&xinput::space}));
        EXPECT_FALSE(seedconfirm) << "N goes back to the digits";
        EXPECT_EQ(seedText, "402");
        // Asks the question a second time, since N closed it. The digits were kept, so they need
        // no retyping.
        frame(drawOptions, keys({&xinput::space}));
        frame(drawOptions, keys({&xinput::keyY}));
        EXPECT_FALSE(optionson);
        EXPECT_EQ(levelnum, levelBefore) << "the run changes only when the frame is over";
        // The confirmed start is carried out here, between frames, so the level and coins must be
        // checked after this call.
        afterframe();
        EXPECT_EQ(runSeed(), 402u);
        EXPECT_EQ(playedframes(), 0);
        EXPECT_EQ(levelnum, 1);
        EXPECT_EQ(pl.coins, 0);
        EXPECT_FALSE(intro || mw::pause) << "in play at once";
        return statechecksum();
    };
    const uint64_t first = seeded(3, 40);
    // These draws move the generator on. An equal checksum afterwards shows that the run depends
    // on its seed and not on where the generator stood.
    for (int k = 0; k < 5; ++k) rInt(0, 10);  // more play draws from the generator
    EXPECT_EQ(seeded(5, 2), first);
}
