// Fingers on a touch screen turned into the input record: the stick under the left thumb, the
// attack button, the top-edge buttons, taps on the screens, and several fingers at once.
#include <gtest/gtest.h>

#include "knightroom.h"
#include "screens/screens.h"
#include "shell/touch.h"

using namespace mw;

namespace {

class Touch : public ::testing::Test {
protected:
    void SetUp() override {
        knighttest::freshWorld();
        mw::pause = intro = marioon = false;
    }
    void TearDown() override {
        touchon = false;
        touchDown.clear();
        stickFinger = attackFinger = -1;
        glassFingers.clear();
        quickTaps.clear();
        mw::pause = intro = marioon = false;
        useController = true;
        level.clear();
    }
    // One frame with these fingers down, on top of a record holding `keys`.
    static xinput frame(std::vector<xfinger> fingers, xinput keys = {}) {
        touchFrom(fingers, keys);
        return keys;
    }
    static Vector2 leftHalf(float dx = 0, float dy = 0) { return Vector2{scrWF32 * 0.2f + dx, scrHF32 * 0.6f + dy}; }
};

TEST_F(Touch, TheStickWalksWhereTheThumbPushesAndStopsWhenItLifts) {
    EXPECT_FALSE(touchon);
    xinput in = frame({{7, leftHalf()}});
    EXPECT_TRUE(touchon) << "the first touch shows the controls";
    EXPECT_TRUE(in.touch);
    EXPECT_EQ(in.stickX, 0) << "the thumb landed: the stick's centre, no push yet";
    EXPECT_FALSE(in.mouseClick) << "a thumb on the stick is not a click";

    const float r = stickRadius();
    struct Case { float dx, dy, x, y; const char* what; };
    const Case cases[] = {
        {r, 0, 1, 0, "a full push right"},
        {0, -r / 2, 0, -0.5f, "half up, back at the centre's height"},
        {r * 0.1f, 0, 0, 0, "inside the dead zone"},
        {-3 * r, 0, -1, 0, "far past the ring: full left, and the stick follows the thumb"},
    };
    for (const Case& c : cases) {
        stickBase = leftHalf();  // each case pushes from the landing place
        in = frame({{7, leftHalf(c.dx, c.dy)}});
        EXPECT_FLOAT_EQ(in.stickX, c.x) << c.what;
        EXPECT_FLOAT_EQ(in.stickY, c.y) << c.what;
    }
    EXPECT_FLOAT_EQ(stickBase.x, leftHalf(-2 * r).x) << "dragged along to a ring's reach behind the thumb";

    in = frame({});
    EXPECT_EQ(in.stickX, 0) << "the finger left the stick: the walk stops";
    EXPECT_EQ(stickFinger, -1);
    EXPECT_TRUE(touchon) << "the controls stay until a key or pad press";
}

TEST_F(Touch, MovingAndAttackingTogether) {
    frame({{1, leftHalf()}});
    const Vector2 a = attackCentre();
    xinput in = frame({{1, leftHalf(stickRadius(), 0)}, {2, a}});
    EXPECT_TRUE(in.padA) << "the second finger attacks";
    EXPECT_FLOAT_EQ(in.stickX, 1) << "while the first still walks";
    in = frame({{1, leftHalf(stickRadius(), 0)}, {2, a}});
    EXPECT_FALSE(in.padA) << "held, the button pressed once, as a pad's does";
    in = frame({{2, a}});
    EXPECT_EQ(in.stickX, 0) << "the stick's finger lifted, the attack's held on";

    // With the pad switched off in the options, touch still plays: the record says it was touch.
    pl.atkTimer = 0;
    useController = false;
    inpFrom(frame({{2, a}, {3, a}}));
    EXPECT_TRUE(pl.atk);
}

TEST_F(Touch, TopButtonsAreThePadsButtonsAndTapsElsewhereOnAScreenAreClicks) {
    struct Case { int button; bool xinput::*field; };
    for (const Case& c : {Case{touchInven, &xinput::padY}, Case{touchMap, &xinput::padB}, Case{touchOptions, &xinput::padMenu}}) {
        const Rectangle r = touchButtonRec(c.button);
        const xinput in = frame({{10 + c.button, Vector2{r.x + r.width / 2, r.y + r.height / 2}}});
        EXPECT_TRUE(in.*c.field) << "button " << c.button;
        EXPECT_FALSE(in.mouseClick) << "a button's tap never clicks what lies under it";
        frame({});
    }

    mw::pause = true;  // a screen covers the room: the left half is no stick there
    const xinput in = frame({{20, leftHalf()}});
    EXPECT_TRUE(in.mouseClick);
    EXPECT_FLOAT_EQ(in.mouseX, leftHalf().x);
    EXPECT_FLOAT_EQ(in.mouseY, leftHalf().y);
    EXPECT_EQ(stickFinger, -1);
    EXPECT_FALSE(frame({{20, leftHalf()}}).mouseClick) << "one tap, one click";
}

TEST_F(Touch, AKeyOrPadPressHidesTheControls) {
    frame({{1, leftHalf()}});
    frame({});
    xinput keys{};
    keys.space = true;
    frame({}, keys);
    EXPECT_FALSE(touchon);
    frame({{2, leftHalf()}});
    xinput pad{};
    pad.padA = true;
    const xinput in = frame({}, pad);
    EXPECT_FALSE(touchon);
    EXPECT_FALSE(in.touch) << "the pad's own press counts by the pad option again";
}

TEST_F(Touch, InTheBonusStageTheStickRunsAndTheButtonJumps) {
    marioon = true;
    mw::pause = true;
    frame({{1, leftHalf()}});
    const xinput in = frame({{1, leftHalf(stickRadius(), 0)}, {2, attackCentre()}});
    EXPECT_TRUE(stickPushed(in.stickX, 1));
    EXPECT_TRUE(in.padA);
}

// Touch events arrive between frames: a tap that lands and lifts before the next frame still
// presses what it touched, on that frame, and lets go on the one after.
TEST_F(Touch, ATapBetweenTwoFramesStillCounts) {
    fingerAt(4, attackCentre());
    fingerLifted(4);
    xinput in = frame(takefingers());
    EXPECT_TRUE(in.padA) << "the quick tap on the attack button attacks";
    in = frame(takefingers());
    EXPECT_FALSE(in.padA);
    EXPECT_EQ(attackFinger, -1) << "and lets go a frame later";

    mw::pause = true;
    fingerAt(5, leftHalf());
    fingerLifted(5);
    in = frame(takefingers());
    EXPECT_TRUE(in.mouseClick) << "on a screen, a quick tap is a click";
    EXPECT_FLOAT_EQ(in.mouseX, leftHalf().x);
    EXPECT_FALSE(frame(takefingers()).mouseClick) << "once";

    // Two quick taps of one finger number between two frames press once; a finger a frame saw
    // down presses nothing more when it lifts; the same number landing again presses again.
    fingerAt(6, leftHalf());
    fingerLifted(6);
    fingerAt(6, leftHalf());
    fingerLifted(6);
    EXPECT_EQ(takefingers().size(), 1u);
    fingerAt(7, leftHalf());
    EXPECT_TRUE(frame(takefingers()).mouseClick);
    fingerLifted(7);
    EXPECT_FALSE(frame(takefingers()).mouseClick) << "a held finger lifting is no second tap";
    fingerAt(8, leftHalf());
    frame(takefingers());
    fingerLifted(8);
    fingerAt(8, leftHalf());
    fingerLifted(8);
    EXPECT_TRUE(frame(takefingers()).mouseClick) << "a finger number seen down, landing anew, taps anew";
    fingerLifted(8);
    frame(takefingers());

    // A thumb that lands and pushes before a frame sees it: the stick stands where it landed.
    mw::pause = false;
    fingerAt(9, leftHalf());
    fingerAt(9, leftHalf(-stickRadius(), 0));
    in = frame(takefingers());
    EXPECT_FLOAT_EQ(stickBase.x, leftHalf().x);
    EXPECT_FLOAT_EQ(in.stickX, -1) << "pushed full left on its first frame";
}

}  // namespace
