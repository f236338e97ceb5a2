// Keys and pad buttons: the screen stack, the sword, the knight's steps and the pad's comings
// and goings. Frames of input are made up here and handed to the same code the devices feed.
#include <gtest/gtest.h>

#include "enemies/enemies.h"
#include "knightroom.h"

using namespace mw;
using knighttest::blok;
using knighttest::placeKnight;

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { knighttest::freshWorld(); }
    void TearDown() override {
        level.clear();
        plProj.clear();
        mods = xmod{};
        anchorT = 0;
        chainLightOn = false;
        chainV2.clear();
    }
};

using knighttest::keys;

TEST_F(Input, HeldKeysStepTheKnightDiagonallyAndTurnIt) {
    const Vector2 start = pl.cnt;
    inpFrom(keys({&xinput::up, &xinput::right}));
    EXPECT_FLOAT_EQ(pl.cnt.x, start.x + pl.vel);
    EXPECT_FLOAT_EQ(pl.cnt.y, start.y - pl.vel);
    EXPECT_EQ(pl.direc, 2) << "the last key in the order up, down, left, right sets the facing";
    EXPECT_TRUE(pl.move);
    EXPECT_FLOAT_EQ(pl.crec.x + pl.crec.width / 2, pl.cnt.x);

    inpFrom(xinput{});
    EXPECT_FALSE(pl.move) << "no key, no walk animation";
}

TEST_F(Input, AKeyTowardAWallTurnsTheKnightAndPlaysTheWalkInPlace) {
    level[0].innerBloks.push_back(blok({pl.crec.x - 30, pl.crec.y, 28, 40}));
    const Vector2 start = pl.cnt;
    inpFrom(keys({&xinput::left}));
    EXPECT_FLOAT_EQ(pl.cnt.x, start.x);
    EXPECT_EQ(pl.direc, 4);
    EXPECT_TRUE(pl.move);
}

TEST_F(Input, ADiagonalStepNeverCutsIntoABlockCorner) {
    // A block diagonally up and to the right: each step alone is free, both together are not.
    level[0].innerBloks.push_back(blok({pl.crec.x + pl.crec.width + 2, pl.crec.y - 42, 40, 40}));
    const Vector2 start = pl.cnt;
    inpFrom(keys({&xinput::up, &xinput::right}));
    for (const xblok& b : level[0].innerBloks) EXPECT_FALSE(CheckCollisionRecs(pl.crec, b.crec));
    EXPECT_FLOAT_EQ(pl.cnt.y, start.y - pl.vel) << "the first step is taken";
    EXPECT_FLOAT_EQ(pl.cnt.x, start.x);
}

TEST_F(Input, SpaceSwingsOnlyWhenTheLastSwingIsOver) {
    inpFrom(keys({&xinput::space}));
    EXPECT_TRUE(pl.atk);
    EXPECT_EQ(pl.atkTimer, 20);
    EXPECT_FLOAT_EQ(pl.img.x, pl.imgAtkX) << "first attack frame at once";
    EXPECT_EQ(keypressT, fps / 2);
    EXPECT_FALSE(pl.move);

    pl.atkTimer = 7;
    keypressT = 3;
    inpFrom(keys({&xinput::space}));
    EXPECT_EQ(pl.atkTimer, 7);
    EXPECT_EQ(keypressT, fps / 2) << "the key press is still noted";

    // Walking during a swing moves the knight but does not play the walk cycle.
    const float x = pl.cnt.x;
    inpFrom(keys({&xinput::right}));
    EXPECT_FLOAT_EQ(pl.cnt.x, x + pl.vel);
    EXPECT_FALSE(pl.move);
}

TEST_F(Input, SlidingIgnoresMovementButNotTheSword) {
    pl.slide = true;
    useController = true;
    const Vector2 start = pl.cnt;
    xinput in = keys({&xinput::left, &xinput::padTrigger});
    in.stickY = -1;
    inpFrom(in);
    EXPECT_FLOAT_EQ(pl.cnt.x, start.x);
    EXPECT_FLOAT_EQ(pl.cnt.y, start.y);
    EXPECT_TRUE(pl.atk);
}

TEST_F(Input, PadAndKeyboardStepsAddUpAndPadNeedsPadInputOn) {
    const float x = pl.cnt.x;
    xinput in = keys({&xinput::right});
    in.stickX = 0.4f;
    useController = true;
    inpFrom(in);
    EXPECT_FLOAT_EQ(pl.cnt.x, x + 2 * pl.vel);
    EXPECT_TRUE(pl.move) << "keyboard walking animates with pad input on";

    useController = false;
    inpFrom(in);
    EXPECT_FLOAT_EQ(pl.cnt.x, x + 3 * pl.vel) << "only the keyboard step";

    useController = true;
    const float y = pl.cnt.y;
    inpFrom(keys({&xinput::padDown}));
    EXPECT_FLOAT_EQ(pl.cnt.y, y + pl.vel);
    EXPECT_EQ(pl.direc, 3);
}

TEST_F(Input, NothingMovesWhilePausedOrEscaping) {
    const Vector2 start = pl.cnt;
    mw::pause = true;
    inpFrom(keys({&xinput::right, &xinput::space}));
    mw::pause = false;
    pl.escape = true;
    inpFrom(keys({&xinput::right, &xinput::space}));
    EXPECT_FLOAT_EQ(pl.cnt.x, start.x);
    EXPECT_FALSE(pl.atk);
}

// The screen stack under Escape: each row sets screen flags, presses Escape once and checks.
TEST_F(Input, EscapeStepsBackThroughTheScreens) {
    struct State {
        bool options, exit, shop, map, inven, credits, help, times, paused;
    };
    const struct {
        const char* what;
        State before, after;
    } cases[] = {
        {"play: opens the options", {}, {.options = true, .paused = true}},
        {"options list: closes", {.options = true, .paused = true}, {}},
        {"exit confirmation: back to the list", {.options = true, .exit = true, .paused = true},
         {.options = true, .paused = true}},
        {"credits: back to the list", {.options = true, .credits = true, .paused = true},
         {.options = true, .paused = true}},
        {"help: back to the list", {.options = true, .help = true, .paused = true}, {.options = true, .paused = true}},
        {"best times from the menu: back to the list", {.options = true, .times = true, .paused = true},
         {.options = true, .paused = true}},
        {"map: back to play", {.map = true, .paused = true}, {}},
        {"inventory: back to play", {.inven = true, .paused = true}, {}},
    };
    for (const auto& c : cases) {
        optionson = c.before.options;
        exiton = c.before.exit;
        shopon = c.before.shop;
        levMapOn = c.before.map;
        invenon = c.before.inven;
        creditson = c.before.credits;
        helpon = c.before.help;
        timeson = c.before.times;
        mw::pause = c.before.paused;
        optionnum = 5;
        inpFrom(keys({&xinput::escape}));
        EXPECT_EQ(optionson, c.after.options) << c.what;
        EXPECT_EQ(exiton, c.after.exit) << c.what;
        EXPECT_EQ(levMapOn, c.after.map) << c.what;
        EXPECT_EQ(invenon, c.after.inven) << c.what;
        EXPECT_EQ(creditson, c.after.credits) << c.what;
        EXPECT_EQ(helpon, c.after.help) << c.what;
        EXPECT_EQ(timeson, c.after.times) << c.what;
        EXPECT_EQ(mw::pause, c.after.paused) << c.what;
    }
    // Opening resets the selection and the change mark.
    optionson = mw::pause = false;
    optionsChange = true;
    optionnum = 4;
    inpFrom(keys({&xinput::escape}));
    EXPECT_EQ(optionnum, 0);
    EXPECT_FALSE(optionsChange);
}

TEST_F(Input, EscapeLeavesTheShopBelowItsDoor) {
    shopon = mw::pause = true;
    shopExitY = cnt.y + 123;
    inpFrom(keys({&xinput::escape}));
    EXPECT_FALSE(shopon);
    EXPECT_FALSE(mw::pause);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y + 123);
    EXPECT_FLOAT_EQ(pl.crec.y + pl.crec.height / 2, cnt.y + 123);
}

TEST_F(Input, EscapeIsIgnoredOnScreensThatReadTheirOwnKeys) {
    bool* screens[] = {&died, &nextlevelscreen, &marioon};
    for (bool* screen : screens) {
        *screen = true;
        mw::pause = true;
        inpFrom(keys({&xinput::escape}));
        EXPECT_FALSE(optionson);
        EXPECT_TRUE(mw::pause);
        *screen = false;
    }
}

TEST_F(Input, DuringTheIntroEscapeTogglesTheMenuAndTheIntroStaysPaused) {
    intro = mw::pause = true;
    inpFrom(keys({&xinput::escape}));
    EXPECT_TRUE(optionson);
    EXPECT_TRUE(mw::pause);
    inpFrom(keys({&xinput::escape}));
    EXPECT_FALSE(optionson);
    EXPECT_TRUE(mw::pause) << "closing over the intro does not start play";
    inpFrom(keys({&xinput::space, &xinput::right}));
    EXPECT_FALSE(pl.atk) << "no swing during the intro";
}

TEST_F(Input, TabAndRightControlToggleInventoryAndMapWithThePause) {
    inpFrom(keys({&xinput::tab}));
    EXPECT_TRUE(invenon);
    EXPECT_TRUE(mw::pause);
    inpFrom(keys({&xinput::rightCtrl}));
    EXPECT_FALSE(levMapOn) << "no map over the inventory";
    inpFrom(keys({&xinput::tab}));
    EXPECT_FALSE(invenon);
    EXPECT_FALSE(mw::pause);
    inpFrom(keys({&xinput::rightCtrl}));
    EXPECT_TRUE(levMapOn);
    EXPECT_TRUE(mw::pause);
    inpFrom(keys({&xinput::tab}));
    EXPECT_FALSE(invenon) << "no inventory over the map";
    inpFrom(keys({&xinput::rightCtrl}));
    EXPECT_FALSE(levMapOn);
    EXPECT_FALSE(mw::pause);

    // Screens that end a run keep these keys off: closing them would let the world run behind.
    timeson = mw::pause = true;
    inpFrom(keys({&xinput::tab}));
    inpFrom(keys({&xinput::rightCtrl}));
    EXPECT_FALSE(invenon);
    EXPECT_FALSE(levMapOn);
}

TEST_F(Input, PadButtonsFollowTheScreenStack) {
    useController = true;
    inpFrom(keys({&xinput::padB}));
    EXPECT_TRUE(levMapOn);
    EXPECT_TRUE(mw::pause);
    inpFrom(keys({&xinput::padB}));
    EXPECT_FALSE(levMapOn);
    EXPECT_FALSE(mw::pause);

    inpFrom(keys({&xinput::padY}));
    EXPECT_TRUE(invenon);
    inpFrom(keys({&xinput::padB}));
    EXPECT_FALSE(invenon) << "B closes the inventory";
    EXPECT_FALSE(mw::pause);

    inpFrom(keys({&xinput::padMenu}));
    EXPECT_TRUE(optionson);
    EXPECT_TRUE(mw::pause);
    helpon = true;
    inpFrom(keys({&xinput::padB}));
    EXPECT_FALSE(helpon);
    EXPECT_TRUE(optionson) << "B steps back from help to the list";
    restarton = true;
    inpFrom(keys({&xinput::padB}));
    EXPECT_FALSE(optionson) << "B closes the whole menu from a confirmation";
    EXPECT_FALSE(mw::pause);

    // With pad input off the pad does nothing.
    useController = false;
    inpFrom(keys({&xinput::padMenu}));
    inpFrom(keys({&xinput::padB}));
    inpFrom(keys({&xinput::padA}));
    EXPECT_FALSE(optionson);
    EXPECT_FALSE(levMapOn);
    EXPECT_FALSE(pl.atk);
}

TEST_F(Input, PadMenuClosesTheWholeMenuEvenWithBestTimesOnTop) {
    useController = true;
    optionson = timeson = mw::pause = true;
    inpFrom(keys({&xinput::padMenu}));
    EXPECT_FALSE(optionson);
    EXPECT_FALSE(timeson) << "the list goes with the menu: play resumes with nothing over it";
    EXPECT_FALSE(mw::pause);

    // After a death the list stands alone; the menu button must not open the options over it.
    timeson = mw::pause = true;
    inpFrom(keys({&xinput::padMenu}));
    EXPECT_FALSE(optionson);
    EXPECT_TRUE(timeson);
    EXPECT_TRUE(mw::pause);
}

TEST_F(Input, EscapeOnTheListAfterADeathLeavesTheList) {
    timeson = mw::pause = true;
    inpFrom(keys({&xinput::escape}));
    EXPECT_FALSE(timeson);
    EXPECT_FALSE(optionson) << "straight on to a new run, not into the options";
}

// The pad's comings and goings, frame by frame.
TEST_F(Input, APadTurnsPadInputOnWhenItIsPluggedIn) {
    useController = true;  // the start value
    checkcontrollerWith(false);
    EXPECT_FALSE(useController) << "no pad, no pad input";
    checkcontrollerWith(true);
    EXPECT_TRUE(isController);
    EXPECT_TRUE(useController);
    EXPECT_TRUE(controllerWasOn);
    EXPECT_FALSE(controllerDisconnect);
}

TEST_F(Input, ThePlayersChoiceOfNoPadHoldsWhileThePadStaysConnected) {
    checkcontrollerWith(true);
    ASSERT_TRUE(useController);
    // The options menu's "use controller" entry switches both off.
    useController = contolleron = false;
    for (int frame = 0; frame < 5; ++frame) checkcontrollerWith(true);
    EXPECT_FALSE(useController);
    EXPECT_FALSE(contolleron);
    // Pulled out: no menu, the pad was not in use.
    checkcontrollerWith(false);
    EXPECT_FALSE(optionson);
    EXPECT_FALSE(mw::pause);
    // Plugged in again: a newly connected pad is a new wish to play with it.
    checkcontrollerWith(true);
    EXPECT_TRUE(useController);
    EXPECT_TRUE(contolleron);
}

TEST_F(Input, PullingThePadOutInPlayOpensTheMenuOnce) {
    checkcontrollerWith(true);
    checkcontrollerWith(false);
    EXPECT_TRUE(optionson);
    EXPECT_TRUE(mw::pause);
    EXPECT_EQ(optionnum, 0);
    EXPECT_FALSE(useController);
    optionson = mw::pause = false;
    for (int frame = 0; frame < 3; ++frame) checkcontrollerWith(false);
    EXPECT_FALSE(optionson) << "once per disconnection";
}

TEST_F(Input, APadPulledWhilePausedOpensTheMenuWhenPlayResumes) {
    checkcontrollerWith(true);
    invenon = mw::pause = true;
    checkcontrollerWith(false);
    EXPECT_FALSE(optionson);
    invenon = mw::pause = false;
    checkcontrollerWith(false);
    EXPECT_TRUE(optionson);
    EXPECT_TRUE(mw::pause);
}

// The volley comes with the swing that the key starts, as many fireballs as are owned, and
// only while fireballs are owned; a key held through the swing throws no second volley.
TEST_F(Input, ASwingThrowsTheOwnedVolleyOnce) {
    inpFrom(keys({&xinput::space}));
    EXPECT_TRUE(plProj.empty()) << "no fireballs owned";

    pl.atkTimer = 0;
    mods.fireball = true;
    mods.fireballN = 3;
    inpFrom(keys({&xinput::space}));
    ASSERT_EQ(plProj.size(), 3u);
    for (const xproj& p : plProj) {
        EXPECT_EQ(p.name, "fireball");
        EXPECT_FLOAT_EQ(p.cnt.x, pl.cnt.x);
        EXPECT_FLOAT_EQ(p.cnt.y, pl.cnt.y);
    }
    inpFrom(keys({&xinput::space}));
    EXPECT_EQ(plProj.size(), 3u) << "the swing is still on";
}

// Chain lightning as the game calls it: the key swings, the sword lands on one of three slimes
// (trying the lightning on a third of the swings failing), the bolt links all three and twenty
// frames later strikes each for a point, the one the sword hurt too.
TEST_F(Input, ASwordHitCallsChainLightningDownOnTheRoom) {
    mwtest::openWindow();  // the enemy pass draws as it hits
    makeEnemyTypes();
    mods.chainlightning = true;
    anchorT = 1000;      // the slimes stand still
    pl.hppause = 10000;  // and do not hurt
    inpFrom(keys({&xinput::space}));
    const Rectangle sword = pl.atkrec;
    const auto slimeAt = [](float x, float y) {
        xenemy e = enSlime;
        e.rec.x = x;
        e.rec.y = y;
        e.crec = enemyBody(e.name, e.rec);
        e.cnt = Vector2{x + e.rec.width / 2, y + e.rec.height / 2};
        return e;
    };
    level[0].enemies = {slimeAt(sword.x, sword.y), slimeAt(levRecInner.x + 40, levRecInner.y + 40),
                        slimeAt(levRecInner.x + levRecInner.width - 120, levRecInner.y + 40)};
    ASSERT_FALSE(CheckCollisionRecs(level[0].enemies[1].rec, sword));
    ASSERT_FALSE(CheckCollisionRecs(level[0].enemies[2].rec, sword));
    const auto worldFrame = [] {
        frames++;
        if (chainLightOn) drawChainLight();
        drawUpEnemies();
    };
    int swings = 0;
    for (; swings < 30 && !chainLightOn; ++swings) {
        pl.atkTimer = 0;
        level[0].enemies[0].hppause = 0;
        inpFrom(keys({&xinput::space}));
        worldFrame();
    }
    ASSERT_TRUE(chainLightOn) << "no bolt in 30 swings";
    const int struck = enSlime.hp - swings * pl.atkDMG;
    ASSERT_GT(struck, 1) << "the sword must not kill here";
    EXPECT_EQ(level[0].enemies[0].hp, struck);
    ASSERT_EQ(chainV2.size(), 3u) << "the bolt links the three";
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(chainV2[k].x, level[0].enemies[k].cnt.x);
        EXPECT_EQ(chainV2[k].y, level[0].enemies[k].cnt.y);
    }
    for (int f = 1; f < fps / 3; ++f) worldFrame();
    EXPECT_EQ(level[0].enemies[1].hp, enSlime.hp) << "not yet";
    worldFrame();
    EXPECT_FALSE(chainLightOn);
    EXPECT_EQ(level[0].enemies[0].hp, struck - 1);
    EXPECT_EQ(level[0].enemies[1].hp, enSlime.hp - 1);
    EXPECT_EQ(level[0].enemies[2].hp, enSlime.hp - 1);
}

}  // namespace
