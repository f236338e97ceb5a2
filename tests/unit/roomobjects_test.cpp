// The room-object pass: springs, fading marks, the removal sweep and its lag, gems and pickups,
// chests, the sword on barrels and power-up blocks, the shop entrance and marker, slime
// poison, and the level exit at the end of the pass.
#include <gtest/gtest.h>

#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"
#include "ownedstate.h"
#include "testsupport.h"

using namespace mw;

namespace {

const Rectangle kBody{900, 500, 24, 36};

void knightAway() {
    pl = xplayer{};
    pl.crec = {0, 0, 1, 1};
    pl.rec = pl.arec = pl.atkrec = pl.crec;
    pl.hp = pl.hpmax = 5;
}

// The knight standing with its body, reach and sword area all on kBody.
void knightOn() {
    knightAway();
    pl.crec = pl.rec = pl.arec = pl.atkrec = kBody;
    pl.cnt = {kBody.x + 12, kBody.y + 18};
}

void oneRoom() {
    mwtest::openWindow();
    makeimgs();
    level.assign(1, xroom{});
    roomNum = 0;
    frames = 0;
    mw::pause = false;
    exited = false;
    shopon = false;
    shopExitT = 0;
    ownedtest::resetOwned();
    startdmgT = 0;
    knightAway();
}

xblok thing(const std::string& name, Rectangle rec) {
    xblok b = makeBlokGenNoRecNoCntr();
    b.name = name;
    b.rec = rec;
    b.crec = rec;
    b.drec = makeDrec(rec);
    b.cnt = makeCnt(rec);
    return b;
}

// An object right on the knight.
xblok onKnight(const std::string& name) { return thing(name, {kBody.x - 4, kBody.y, 32, 32}); }

void passes(int n) {
    for (int k = 0; k < n; ++k) {
        frames++;
        drawUpEtc();
    }
}

std::vector<xblok>& objects() { return level[0].etc; }

// Pickups now grant their items: whatever a test picked up is given back afterwards.
class RoomObjects : public ::testing::Test {
protected:
    void TearDown() override {
        ownedtest::resetOwned();
        level.clear();
    }
};

}  // namespace

TEST_F(RoomObjects, SpringThrowsOnceThenRestsThreeSeconds) {
    oneRoom();
    xblok s = onKnight("spring");
    s.img = spring.recTL;
    s.slideDIR = 2;
    objects().push_back(s);
    knightOn();
    std::vector<int> throws;
    for (int f = 1; f <= 400; ++f) {
        pl.slide = false;
        passes(1);
        if (pl.slide) {
            throws.push_back(f);
            EXPECT_EQ(pl.slideDIR, 2);
            EXPECT_EQ(pl.slideT, 30);
            EXPECT_EQ(objects()[0].timer, 180);
        }
    }
    ASSERT_EQ(throws.size(), 3u);
    EXPECT_EQ(throws[1] - throws[0], 180);
    EXPECT_EQ(throws[2] - throws[1], 180);
}

TEST_F(RoomObjects, SpringCoilPlaysOutAndSettles) {
    oneRoom();
    xblok s = onKnight("spring");
    s.img = spring.recTL;
    s.slideDIR = 1;
    objects().push_back(s);
    knightOn();
    passes(1);
    ASSERT_TRUE(objects()[0].onoffswitch);
    knightAway();
    // One frame on every fourth frame, through the whole strip, then back to rest.
    passes(3);
    EXPECT_FLOAT_EQ(objects()[0].img.x, spring.xl + spring.W);
    passes(4 * static_cast<int>(spring.frames));
    EXPECT_FLOAT_EQ(objects()[0].img.x, spring.xl);
    EXPECT_FALSE(objects()[0].onoffswitch);
    passes(20);
    EXPECT_FLOAT_EQ(objects()[0].img.x, spring.xl);

    // A spring left part-way steps back down to its first frame and stays there.
    objects()[0].img.x = spring.xl + 2 * spring.W;
    passes(4);
    EXPECT_FLOAT_EQ(objects()[0].img.x, spring.xl + spring.W);
    passes(8);
    EXPECT_FLOAT_EQ(objects()[0].img.x, spring.xl);
}

TEST_F(RoomObjects, MarksFadeAwayInTheirTime) {
    const struct { const char* name; float fade; int frames; } cases[] = {
        {"playerblood", 0.5f, 100}, {"slimetrail", 1, 200}, {"footprints", 1, 100},
        {"flamefiretrail", 1, 200}, {"airbomb", 1, 34},
    };
    for (const auto& c : cases) {
        oneRoom();
        xblok m = thing(c.name, {700, 300, 64, 64});
        m.fade = c.fade;
        m.img = c.name == std::string("airbomb") ? airstrikeanim.recTL : firetrailanim.recTL;
        objects().push_back(m);
        int lived = 0;
        while (objects()[0].onoff && lived < 1000) {
            passes(1);
            lived++;
        }
        // Sums of small float steps may land a hair either side of zero.
        EXPECT_NEAR(lived, c.frames, 1) << c.name;
        ASSERT_EQ(objects().size(), 1u) << c.name;
        passes(1);
        EXPECT_TRUE(objects().empty()) << c.name << " is gone the frame after it faded out";
    }
}

// Each animated object steps along its strip on its own beat, counted from the frame counter:
// the fire trail every third frame, the air bomb every fifth, blades every second, an opening
// chest every sixth and a sprung spring's coil every fourth.
TEST_F(RoomObjects, AnimatedObjectsStepOnTheirOwnBeat) {
    const struct {
        const char* name;
        int beat;
        int stepsSeen;    // steps checked; the chest's strip has only two left to open
        bool knightOnIt;  // what sets it going
    } cases[] = {
        {"flamefiretrail", 3, 3, false}, {"airbomb", 5, 3, false}, {"blades", 2, 3, false},
        {"chest", 6, 2, false},          {"spring", 4, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        oneRoom();
        const std::string name = c.name;
        xblok b = name == "spring" ? onKnight(name) : thing(name, {700, 300, 32, 32});
        if (name == "flamefiretrail") b.img = firetrailanim.recTL;
        if (name == "airbomb") b.img = airstrikeanim.recTL;
        if (name == "blades") b.img = blades.recTL;
        if (name == "spring") b.img = spring.recTL;
        if (name == "chest") {
            b.img = etc[23];
            b.onoffswitch = true;  // opened: its strip plays
        }
        objects().push_back(b);
        if (c.knightOnIt) knightOn();
        std::vector<int> steps;
        for (int f = 1; f <= 30; ++f) {
            const float before = objects()[0].img.x;
            passes(1);
            if (c.knightOnIt) knightAway();
            if (objects()[0].img.x != before) steps.push_back(frames);
        }
        std::vector<int> want;
        for (int k = 1; k <= c.stepsSeen; ++k) want.push_back(k * c.beat);
        ASSERT_GE(steps.size(), want.size());
        steps.resize(want.size());  // a strip that ends may rest or start again
        EXPECT_EQ(steps, want);
    }
}

TEST_F(RoomObjects, RemovalSweepLeavesTheSecondOfTwoNeighboursForTheNextFrame) {
    oneRoom();
    for (const char* n : {"a", "b", "c", "d", "e"}) objects().push_back(thing(n, {700, 300, 16, 16}));
    objects()[1].onoff = false;
    objects()[2].onoff = false;
    objects()[4].onoff = false;
    passes(1);
    ASSERT_EQ(objects().size(), 3u);
    EXPECT_EQ(objects()[0].name, "a");
    EXPECT_EQ(objects()[1].name, "c");
    EXPECT_EQ(objects()[2].name, "d");
    passes(1);
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_EQ(objects()[1].name, "d");
}

TEST_F(RoomObjects, GemGivesItsCoinsOnceAndGoesTheNextFrame) {
    oneRoom();
    // What the coin text itself adds, if anything, on top of the gem's own coins.
    pl.coins = 0;
    txtAddCoinMulti();
    const int jackpotExtra = pl.coins;

    xblok g = onKnight("gem");
    g.numCoins = 9;
    objects().push_back(g);
    knightOn();
    passes(1);
    EXPECT_EQ(pl.coins, 9 + jackpotExtra);
    ASSERT_EQ(objects().size(), 1u);  // switched off after it was drawn, still listed this frame
    EXPECT_FALSE(objects()[0].onoff);
    passes(1);
    EXPECT_EQ(pl.coins, 9 + jackpotExtra);
    EXPECT_TRUE(objects().empty());
}

TEST_F(RoomObjects, ItemsArePickedUpOnTouchAndFurnitureIsNot) {
    const char* items[] = {"key", "map", "fish", "vine", "mario", "peace", "santa", "apple", "armor",
                           "bounce", "coffee", "anchor", "cherry", "wallet", "orbital", "recharge",
                           "fireball", "teleport", "medi kit", "umbrella", "mr alien", "invisible",
                           "mr carrot", "mr planty", "firetrail", "fireworks", "air strike", "health ring",
                           "moldy socks", "attack range", "throwing axe", "attack damage", "birthday cake",
                           "health potion", "chain lightning"};
    for (const char* name : items) {
        oneRoom();
        objects().push_back(onKnight(name));
        knightOn();
        passes(1);
        ASSERT_FALSE(objects().empty()) << name;
        EXPECT_FALSE(objects()[0].onoff) << name;
    }
    for (const char* name : {"plant", "skull", "statue", "candle", "sign", "mushroom", "shop", "chest"}) {
        oneRoom();
        objects().push_back(onKnight(name));
        knightOn();
        passes(1);
        EXPECT_TRUE(objects()[0].onoff) << name;
    }
    // An item out of reach stays.
    oneRoom();
    objects().push_back(thing("key", {700, 300, 24, 24}));
    knightOn();
    passes(1);
    EXPECT_TRUE(objects()[0].onoff);
}

TEST_F(RoomObjects, ChestOpensWithAKeyAndUsesOne) {
    const struct { int keys; bool flagAfter; } cases[] = {{1, false}, {3, true}};
    for (const auto& c : cases) {
        oneRoom();
        xblok chest = onKnight("chest");
        chest.img = etc[23];
        chest.crec = {chest.rec.x - 8, chest.rec.y - 8, chest.rec.width + 16, chest.rec.height + 16};
        objects().push_back(chest);
        mods.key = true;
        mods.keyN = c.keys;
        knightOn();
        passes(1);
        EXPECT_TRUE(objects()[0].onoffswitch) << c.keys;
        EXPECT_EQ(mods.keyN, c.keys - 1);
        EXPECT_EQ(mods.key, c.flagAfter);
        // Standing there does not use another key.
        passes(30);
        EXPECT_EQ(mods.keyN, c.keys - 1);
    }
}

TEST_F(RoomObjects, OpenChestPlaysItsStripOnceAndStops) {
    oneRoom();
    xblok chest = onKnight("chest");
    chest.img = etc[23];
    chest.onoffswitch = true;
    objects().push_back(chest);
    float x0 = chest.img.x;
    passes(6);
    EXPECT_FLOAT_EQ(objects()[0].img.x, x0 + 24);
    passes(600);
    // It moves on by 24 every sixth frame until it reaches x 493, then no more.
    EXPECT_GE(objects()[0].img.x, 493);
    EXPECT_LT(objects()[0].img.x, 493 + 24);
}

TEST_F(RoomObjects, LockedChestSaysSoAtMostEveryThreeSeconds) {
    oneRoom();
    xblok chest = onKnight("chest");
    chest.img = etc[23];
    objects().push_back(chest);
    knightOn();
    int said = 0;
    for (int f = 0; f < 400; ++f) {
        passes(1);
        if (objects()[0].txtT == 180) said++;
    }
    EXPECT_EQ(said, 3);  // frames 1, 181 and 361
    EXPECT_FALSE(objects()[0].onoffswitch);
}

TEST_F(RoomObjects, SwordBreaksBarrelsAndPowerupBlocks) {
    const struct { const char* name; bool atk; bool fireworks; bool broken; bool fired; } cases[] = {
        {"oilbarrel", true, false, true, false},   {"oilbarrel", false, false, false, false},
        {"powerupBlok", true, false, true, false}, {"powerupBlok", true, true, true, true},
        {"powerupBlok", false, true, false, false}, {"plant", true, false, false, false},
    };
    for (const auto& c : cases) {
        oneRoom();
        xblok b = onKnight(c.name);
        b.solid = true;
        objects().push_back(b);
        knightOn();
        pl.atk = c.atk;
        mods.fireworks = c.fireworks;
        fireworksCnt = {-1, -1};
        passes(1);
        SCOPED_TRACE(std::string(c.name) + (c.atk ? " hit" : " not hit") + (c.fireworks ? " fireworks" : ""));
        EXPECT_EQ(!objects()[0].onoff, c.broken);
        // Fireworks go up from the block's centre before it breaks.
        EXPECT_EQ(fireworksCnt.x == b.cnt.x && fireworksCnt.y == b.cnt.y, c.fired);
    }
}

TEST_F(RoomObjects, ShopOpensAtItsEntranceUnlessEscapingOrJustLeft) {
    const struct { bool escape; int32_t exitT; bool atDoor; bool opens; } cases[] = {
        {false, 0, true, true}, {true, 0, true, false}, {false, 30, true, false}, {false, 0, false, false},
    };
    for (const auto& c : cases) {
        oneRoom();
        xblok shop = thing("shop", {860, 380, 104, 104});
        shop.crec2 = c.atDoor ? kBody : Rectangle{600, 200, 10, 10};
        objects().push_back(shop);
        knightOn();
        pl.escape = c.escape;
        shopExitT = c.exitT;
        passes(1);
        EXPECT_EQ(shopon, c.opens) << c.escape << " " << c.exitT << " " << c.atDoor;
        EXPECT_EQ(mw::pause, c.opens);
        if (c.opens) {
            EXPECT_FLOAT_EQ(shopExitY, 380 + 104 + 32);
        }
    }
}

TEST_F(RoomObjects, ShopMarkerRisesAndStartsAgain) {
    oneRoom();
    xblok shop = thing("shop", {860, 380, 104, 100});
    shop.crec2 = {0, 0, 1, 1};
    shop.v2s = {{900, 492}, {912, 505}, {924, 492}, {900, 492}, {912, 505}, {924, 492}};
    objects().push_back(shop);
    passes(3);
    EXPECT_FLOAT_EQ(objects()[0].v2s[4].y, 504);
    EXPECT_FLOAT_EQ(objects()[0].v2s[3].y, 491);
    EXPECT_FLOAT_EQ(objects()[0].v2s[1].y, 505);  // the start points stay
    // Once its tip is above the shop's lower edge (480), it starts again from the bottom.
    passes(3 * 24);
    EXPECT_FLOAT_EQ(objects()[0].v2s[4].y, 480);
    passes(3);
    EXPECT_FLOAT_EQ(objects()[0].v2s[4].y, 505);
    EXPECT_FLOAT_EQ(objects()[0].v2s[3].y, 492);
}

TEST_F(RoomObjects, SlimeTrailPoisonsOrUsesAnApple) {
    const struct { int apples; bool poisoned; int applesAfter; bool appleFlagAfter; } cases[] = {
        {0, true, 0, false}, {1, false, 0, false}, {2, false, 1, true},
    };
    for (const auto& c : cases) {
        oneRoom();
        objects().push_back(onKnight("slimetrail"));
        objects()[0].fade = 1;
        knightOn();
        mods.apple = c.apples > 0;
        mods.appleN = c.apples;
        passes(1);
        SCOPED_TRACE(c.apples);
        EXPECT_EQ(pl.poison, c.poisoned);
        EXPECT_EQ(pl.poisonCollisT, 180);
        EXPECT_EQ(mods.appleN, c.applesAfter);
        EXPECT_EQ(mods.apple, c.appleFlagAfter);
        if (c.poisoned) {
            EXPECT_EQ(pl.poisonCount, 2);
            EXPECT_EQ(pl.poisonT, 180);
        }
    }
}

TEST_F(RoomObjects, PoisonIsNotRenewedWhilePoisonedOrSoonAfterContact) {
    oneRoom();
    objects().push_back(onKnight("slimetrail"));
    knightOn();
    pl.poison = true;
    pl.poisonCount = 1;
    pl.poisonT = 50;
    passes(1);
    EXPECT_EQ(pl.poisonCount, 1);
    EXPECT_EQ(pl.poisonT, 50);
    EXPECT_EQ(pl.poisonCollisT, 0);

    pl.poison = false;
    pl.poisonCollisT = 10;
    passes(1);
    EXPECT_FALSE(pl.poison);
}

TEST_F(RoomObjects, TouchingTheExitBuildsTheNextLevelAtTheEndOfThePass) {
    oneRoom();
    levelnum = 1;
    nextlevelscreen = false;
    objects().push_back(onKnight("exit"));
    objects().push_back(thing("plant", {700, 300, 24, 24}));
    knightOn();
    passes(1);
    EXPECT_FALSE(exited);
    EXPECT_TRUE(mw::pause);
    EXPECT_TRUE(nextlevelscreen);
    EXPECT_EQ(levelnum, 2);
    EXPECT_GE(level.size(), 7u);
    EXPECT_EQ(roomNum, 0);
}
