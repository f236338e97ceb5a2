// The shop: where it stands, its four offers, moving the highlight, buying with coins or a
// wallet, and where the knight comes out.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "knightroom.h"
#include "ownedstate.h"

using namespace mw;

namespace {

class Shop : public ::testing::Test {
protected:
    void SetUp() override {
        knighttest::freshWorld();
        ownedtest::resetOwned();
        seedRandom(17);
        optionT = 0;
        shopExitT = 0;
        shopnum = 0;
        shopitems.clear();
    }
    // The sounds played since `before` (the play counts then), by index, each as often as it played.
    static std::vector<int> heardSince(const std::vector<long>& before) {
        std::vector<int> heard;
        for (std::size_t i = 0; i < sfxPlays.size(); ++i)
            for (long n = before[i]; n < sfxPlays[i]; ++n) heard.push_back(static_cast<int>(i));
        return heard;
    }
    void TearDown() override {
        ownedtest::resetOwned();
        shopitems.clear();
        shopnum = 0;
        optionT = 0;
        shopExitT = 0;
        shopRoomNum = 0;
        levelnum = 1;
        level.clear();
    }
    // One offer at a known price, the highlight on it.
    static xblok& offer(const char* name, int price) {
        seedRandom(1);
        makeshop();
        shopitems[0].name = name;
        shopitems[0].desc = itemKind(itemIndex(name)).desc;
        shopitems[0].shopprice = price;
        shopitems[0].shopoff = false;
        shopnum = 0;
        return shopitems[0];
    }
    static int held(const std::string& name) {
        for (const xblok& e : inven)
            if (e.name == name) return e.numof;
        return 0;
    }
    static xinput press(bool xinput::*key) {
        xinput in;
        in.*key = true;
        return in;
    }
};

TEST_F(Shop, HighlightFollowsTheTable) {
    // New entry for each old one (offers 0-3, exit 4), per direction.
    const struct { const char* dir; bool xinput::*key; int to[5]; } table[] = {
        {"left", &xinput::keyA, {4, 0, 1, 2, 3}},
        {"right", &xinput::keyD, {1, 2, 3, 4, 0}},
        {"down", &xinput::keyS, {2, 3, 4, 4, 0}},
        {"up", &xinput::keyW, {4, 4, 0, 1, 0}},
    };
    for (const auto& row : table) {
        for (int from = 0; from < 5; ++from) {
            shopnum = from;
            optionT = 0;
            shopNavigate(press(row.key));
            EXPECT_EQ(shopnum, row.to[from]) << row.dir << " from " << from;
            EXPECT_EQ(optionT, 12);
        }
    }
    // The pad's buttons and a stick pushed well over act the same.
    const struct { const char* what; xinput in; int to; } pads[] = {
        {"pad left", {.padLeft = true}, 4}, {"pad down", {.padDown = true}, 2},
        {"stick right", {.stickX = 1}, 1},  {"stick up", {.stickY = -0.8f}, 4},
    };
    for (const auto& p : pads) {
        shopnum = 0;
        optionT = 0;
        shopNavigate(p.in);
        EXPECT_EQ(shopnum, p.to) << p.what;
    }
}

TEST_F(Shop, OneMoveAtATimeAndNoneFromArrowsOrADriftingStick) {
    // Left is tested first: with left and up held together the highlight goes left.
    shopNavigate(xinput{.padUp = true, .padLeft = true});
    EXPECT_EQ(shopnum, 4);
    // While the wait runs nothing moves; a held button moves again after 12 frames.
    for (int f = 0; f < 11; ++f) {
        shopNavigate(xinput{.padRight = true});
        --optionT;
    }
    EXPECT_EQ(shopnum, 4);
    --optionT;
    shopNavigate(xinput{.padRight = true});
    EXPECT_EQ(shopnum, 0);
    // The arrows (held or pressed) and a stick resting a little off centre do nothing.
    const xinput still[] = {{.up = true, .down = true, .left = true, .right = true},
                            {.upPressed = true, .downPressed = true, .keyLeft = true, .keyRight = true},
                            {.stickX = 0.1f, .stickY = -0.1f}};
    for (const xinput& in : still) {
        optionT = 0;
        shopNavigate(in);
        EXPECT_EQ(shopnum, 0);
        EXPECT_EQ(optionT, 0);
    }
}

TEST_F(Shop, FourDifferentOffersAtTwoToSevenCoins) {
    std::set<int> prices;
    for (uint64_t seed = 0; seed < 50; ++seed) {
        seedRandom(seed);
        makeshop();
        ASSERT_EQ(shopitems.size(), 4u);
        std::set<std::string> names;
        for (const xblok& o : shopitems) {
            names.insert(o.name);
            prices.insert(o.shopprice);
            EXPECT_GE(itemIndex(o.name), 0) << o.name;
            EXPECT_FALSE(o.shopoff);
            if (o.name == "key") {
                EXPECT_EQ(o.desc, "open locked things");
            }
        }
        EXPECT_EQ(names.size(), 4u) << "seed " << seed;
    }
    EXPECT_EQ(prices, (std::set<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(Shop, StandsClearOfTheStartAndTheDoors) {
    int inFirstRoom = 0;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        seedRandom(seed);
        level.clear();
        makelevel();
        ASSERT_GE(shopRoomNum, 0) << "seed " << seed;
        const xroom& room = level[static_cast<std::size_t>(shopRoomNum)];
        int shops = 0;
        for (const xblok& b : room.etc) {
            if (b.name != "shop") continue;
            ++shops;
            EXPECT_TRUE(b.solid && b.onoff);
            for (const Rectangle& door : room.doorExitRecs) EXPECT_FALSE(CheckCollisionRecs(b.rec, door)) << "seed " << seed;
            if (shopRoomNum == 0) {
                EXPECT_FALSE(CheckCollisionRecs(b.rec, startSquare())) << "seed " << seed;
            }
            EXPECT_FLOAT_EQ(b.crec2.width, 96 + 16);
            ASSERT_EQ(b.v2s.size(), 6u);
            EXPECT_FLOAT_EQ(b.v2s[0].y, b.rec.y + b.rec.height + bsU);
        }
        EXPECT_EQ(shops, 1) << "seed " << seed;  // the level's clean-up left it standing
        inFirstRoom += shopRoomNum == 0;
    }
    EXPECT_GT(inFirstRoom, 0);  // the first room may hold it, only off the start
}

// (coins, price, wallet, already sold) -> (coins after, bought, wallet after).
TEST_F(Shop, BuyingWithCoinsOrAWallet) {
    const struct { int coins, price; bool wallet, sold; int coinsAfter; bool bought; } cases[] = {
        {5, 5, false, false, 0, true},   // exactly enough
        {4, 5, false, false, 4, false},  // one short
        {0, 7, true, false, 0, true},    // the wallet pays whatever the price
        {9, 3, true, false, 9, true},    // and keeps the coins
        {9, 3, false, true, 9, false},   // sold is sold
        {9, 3, true, true, 9, false},    // with a wallet too, which is then kept
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(std::to_string(c.coins) + " coins, price " + std::to_string(c.price) + (c.wallet ? ", wallet" : "") +
                     (c.sold ? ", sold" : ""));
        if (c.wallet) grantItemNamed("wallet");
        xblok& o = offer("apple", c.price);
        o.shopoff = c.sold;
        pl.coins = c.coins;
        shopActivate(xinput{.space = true});
        EXPECT_EQ(pl.coins, c.coinsAfter);
        EXPECT_EQ(held("apple"), c.bought ? 1 : 0);
        EXPECT_TRUE(shopitems[0].shopoff == (c.bought || c.sold));
        const bool walletLeft = c.wallet && !c.bought;
        EXPECT_EQ(mods.wallet, walletLeft);
        EXPECT_EQ(held("wallet"), walletLeft ? 1 : 0);
    }
}

// A click or a finger's tap at a place in the room, through the camera as the game draws.
class ShopTaps : public Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        cam2 = Camera2D{cnt, cnt, 0, zoomForHeight(scrH)};
        shopon = mw::pause = true;
    }
    void TearDown() override {
        input = xinput{};
        cam2 = Camera2D{};
        shopon = mw::pause = false;
        Shop::TearDown();
    }
    static void tapAt(float wx, float wy) {
        input = xinput{};
        input.mouseClick = true;
        const Vector2 at = GetWorldToScreen2D(Vector2{wx, wy}, cam2);
        input.mouseX = at.x;
        input.mouseY = at.y;
        shopActivate(input);
    }
};

TEST_F(ShopTaps, ATapHighlightsAnOfferTheNextOnItBuysItAndExitLeaves) {
    offer("apple", 2);
    shopitems[1].shopprice = 3;
    shopitems[1].shopoff = false;
    pl.coins = 5;
    // The second offer's box is the top right one: 2.5 boxes of 80 right of the first, which
    // starts two boxes left of the centre, 96 under the room's top.
    const float x = cnt.x + 40 + 40, y = levY + 96 + 40;
    tapAt(x, y);
    EXPECT_EQ(shopnum, 1);
    EXPECT_EQ(pl.coins, 5) << "the first tap only highlights";
    tapAt(x, y);
    EXPECT_EQ(pl.coins, 2) << "the second buys";
    EXPECT_TRUE(shopitems[1].shopoff);
    tapAt(cnt.x - 160 + 40, y);
    EXPECT_EQ(shopnum, 0) << "a tap on another offer moves the highlight";
    EXPECT_FALSE(shopitems[0].shopoff);
    tapAt(cnt.x, levY + 532);  // "exit", under the purse
    EXPECT_FALSE(shopon);
    EXPECT_FALSE(mw::pause);
}

TEST_F(Shop, AnOfferOverItsMaximumIsPaidForAndOneCoinComesBack) {
    for (int i = 0; i < 3; ++i) grantItemNamed("key");
    offer("key", 4);
    pl.coins = 6;
    shopActivate(xinput{.padA = true});
    EXPECT_EQ(pl.coins, 6 - 4 + 1);
    EXPECT_EQ(mods.keyN, 3);
    EXPECT_TRUE(shopitems[0].shopoff);
    ASSERT_FALSE(txtSoldlist.empty());
    EXPECT_EQ(txtSoldlist.back().txt, "key max");
    // A first key from the shop keeps the shop's own line in the inventory.
    SetUp();
    offer("key", 2).desc = "open locked things";
    pl.coins = 2;
    shopActivate(xinput{.padTrigger = true});
    ASSERT_EQ(inven.size(), 1u);
    EXPECT_EQ(inven[0].desc, "open locked things");
    EXPECT_EQ(inven[0].numof, 1);
}

TEST_F(Shop, LeavingSetsTheKnightDownBelowOrBesideTheShop) {
    xblok shop = knighttest::blok({cnt.x - 64, cnt.y - 200, 128, 128}, true, "shop");
    level[0].etc.push_back(shop);
    shopExitY = shop.rec.y + shop.rec.height + bsU2;
    const float doorX = shop.rec.x + 40;
    // Out by the exit entry: below the door, with the door shut for two seconds.
    knighttest::placeKnight(doorX, shop.rec.y + 100);
    shopon = mw::pause = true;
    shopnum = shopExitEntry;
    shopActivate(xinput{.space = true});
    EXPECT_FALSE(shopon || mw::pause);
    EXPECT_EQ(shopExitT, 2 * fps);
    EXPECT_FLOAT_EQ(pl.cnt.x, doorX);
    EXPECT_FLOAT_EQ(pl.cnt.y, shopExitY);
    // With a block right under the door the knight is set down beside the shop instead, free.
    level[0].innerBloks.push_back(knighttest::blok({shop.rec.x - 16, shopExitY - 40, 160, 80}));
    knighttest::placeKnight(doorX, shop.rec.y + 100);
    shopExitT = 0;
    shopon = mw::pause = true;
    leaveShop(false);  // Escape: no shut door
    EXPECT_EQ(shopExitT, 0);
    EXPECT_FALSE(CheckCollisionRecs(pl.crec, level[0].innerBloks[0].rec));
    EXPECT_FALSE(CheckCollisionRecs(pl.crec, shop.rec));
    EXPECT_TRUE(checkplayermove(1) || checkplayermove(2) || checkplayermove(3) || checkplayermove(4));
}

// What the knight hears: each way an item comes or does not come, and the sounds played, in
// order, by their names.
TEST_F(Shop, BuyingRefusingAndPickingUpPlayTheirSounds) {
    const auto pickUp = [](const char* name) {
        level[0].etc.push_back(makeItem(itemIndex(name), pl.cnt));
        collectInven(static_cast<int>(level[0].etc.size()) - 1);
        level[0].etc.pop_back();
    };
    std::vector<long> before;
    const auto listen = [&] { before = sfxPlays; };
    const auto buy = [&](const char* name, int price, int coins, bool wallet, bool sold) {
        return [=, &listen] {
            if (wallet) grantItemNamed("wallet");
            offer(name, price).shopoff = sold;
            pl.coins = coins;
            listen();
            shopActivate(xinput{.space = true});
        };
    };
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<int> sounds;
    } cases[] = {
        {"a first key picked up", [&] { pickUp("key"); }, {sfxPickup}},
        {"a second key stacks", [&] { pickUp("key"); listen(); pickUp("key"); }, {sfxPickup}},
        {"a fourth key is sold", [&] { for (int k = 0; k < 3; ++k) pickUp("key"); listen(); pickUp("key"); },
         {sfxCoins}},
        {"a full set of armour mends quietly",
         [&] { for (int k = 0; k < 3; ++k) pickUp("armor"); pl.armor -= 1; listen(); pickUp("armor"); }, {}},
        {"bought with coins", buy("apple", 3, 5, false, false), {sfxPickup, sfxBought}},
        {"bought with the wallet", buy("apple", 9, 0, true, false), {sfxPickup, sfxBought}},
        {"one coin short", buy("apple", 3, 2, false, false), {sfxRefused}},
        {"already sold", buy("apple", 3, 5, false, true), {sfxRefused}},
        {"already sold, with a wallet", buy("apple", 3, 5, true, true), {sfxRefused}},
    };
    for (const auto& c : cases) {
        SetUp();
        listen();
        c.act();
        EXPECT_EQ(heardSince(before), c.sounds) << c.what;
    }
}

}  // namespace
