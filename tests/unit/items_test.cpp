// The item catalogue and pickups: stacking, selling and the armour repair, the teleport and the
// companions, the cake's presents, what power-up blocks and chests drop, and the inventory's order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "effects/effects.h"
#include "knightroom.h"
#include "ownedstate.h"

using namespace mw;

namespace {

class Items : public ::testing::Test {
protected:
    void SetUp() override {
        knighttest::freshWorld();
        ownedtest::resetOwned();
        seedRandom(16);
    }
    void TearDown() override {
        ownedtest::resetOwned();
        level.clear();
    }
    // Picks up `n` copies of an item, each from the room's floor under the knight.
    static void pickUp(const std::string& name, int n = 1) {
        for (int i = 0; i < n; ++i) {
            level[0].etc.push_back(makeItem(itemIndex(name), pl.cnt));
            collectInven(static_cast<int>(level[0].etc.size()) - 1);
            level[0].etc.pop_back();
        }
    }
    static const xblok* entry(const std::string& name) {
        for (const xblok& e : inven)
            if (e.name == name) return &e;
        return nullptr;
    }
    static int entryCount(const std::string& name) {
        const xblok* e = entry(name);
        return e == nullptr ? 0 : e->numof;
    }
    // What the jackpot text itself adds on top of the coins its caller gave.
    static int jackpotCoin() {
        const int before = pl.coins;
        txtAddCoinMulti();
        const int extra = pl.coins - before;
        pl.coins = before;
        txtSoldlist.clear();
        return extra;
    }
};

TEST_F(Items, CatalogueNamesEveryPickupOnceWithAPicture) {
    std::set<std::string> names;
    for (int k = 0; k < itemKindCount; ++k) {
        const xblok item = makeItem(k, cnt);
        names.insert(item.name);
        EXPECT_TRUE(isPickupName(item.name)) << item.name;
        EXPECT_GT(item.img.width, 0) << item.name;
        EXPECT_FALSE(item.desc.empty()) << item.name;
        EXPECT_FLOAT_EQ(item.rec.width, 24) << item.name;
        EXPECT_EQ(item.numof, 1);
        EXPECT_TRUE(item.onoff);
    }
    EXPECT_EQ(names.size(), 35u);
    EXPECT_EQ(itemIndex("gem"), -1);
}

// (item, copies already picked up, armour damage) -> (count in mods, inventory count, coins, text).
TEST_F(Items, PickupsStackSellAndRepair) {
    const struct {
        const char* name;
        int before;    // copies picked up first
        int damage;    // armour points lost before the last pickup
        int count;     // its count in mods afterwards (-1: no count)
        int numof;     // its inventory count afterwards
        int coins;     // coins from selling
        const char* text;  // the sale's floating text, empty when nothing was sold
    } cases[] = {
        {"key", 0, 0, 1, 1, 0, ""},           {"key", 2, 0, 3, 3, 0, ""},
        {"key", 3, 0, 3, 3, 1, "key max"},    // a fourth key is sold
        {"map", 0, 0, -1, 1, 0, ""},          {"map", 1, 0, -1, 1, 1, "map max"},
        {"armor", 0, 0, 1, 1, 0, ""},         {"armor", 2, 0, 3, 3, 0, ""},
        {"armor", 3, 1, 3, 3, 0, ""},         // a full set mends a damaged piece instead
        {"armor", 3, 0, 3, 3, 1, "armor max"},  // and sells when nothing is damaged
        {"throwing axe", 10, 0, 10, 10, 1, "axe max"}, {"moldy socks", 1, 0, -1, 1, 1, "socks max"},
        {"bounce", 4, 0, 4, 4, 1, "bounce max"},       {"mr planty", 1, 0, -1, 1, 1, "mr planty max"},
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.before));
        pickUp(c.name, c.before);
        pl.armor -= c.damage;
        const int armourBefore = pl.armor;
        txtSoldlist.clear();
        pickUp(c.name);
        const int k = itemIndex(c.name);
        if (c.count >= 0) {
            EXPECT_EQ(mods.*itemKind(k).count, c.count);
        }
        EXPECT_EQ(entryCount(c.name), c.numof);
        EXPECT_EQ(pl.coins, c.coins);
        EXPECT_EQ(inven.size(), 1u);
        if (c.text[0] == '\0') {
            EXPECT_TRUE(txtSoldlist.empty());
        } else {
            ASSERT_EQ(txtSoldlist.size(), 1u);
            EXPECT_EQ(txtSoldlist[0].txt, c.text);
            EXPECT_EQ(txtSoldlist[0].txt2, "extra sold");
        }
        if (c.damage > 0) {
            EXPECT_EQ(pl.armor, armourBefore + 1);
        }
    }
}

TEST_F(Items, TeleportIsUsedAtOnceAndNeverHeld) {
    knighttest::freshWorld(4);
    pickUp("teleport", 2);
    EXPECT_TRUE(inven.empty());
    EXPECT_TRUE(teleporton);
    EXPECT_EQ(pl.hppause, 5 * fps);
    ASSERT_EQ(teleportRadius.size(), 10u);
    EXPECT_FLOAT_EQ(teleportRadius[0], scrWF32 / 2);
    EXPECT_FLOAT_EQ(teleportRadius[9], scrWF32 / 2 - 9 * bsU4);
    EXPECT_GE(teleportRoomNum, 0);
    EXPECT_LT(teleportRoomNum, 4);
}

TEST_F(Items, OnlyOneCompanionAndARefusedOneIsStillHeld) {
    pickUp("mr alien");
    EXPECT_TRUE(mods.alien);
    EXPECT_FLOAT_EQ(mralien.rec.x, pl.cnt.x - mralien.rec.width / 2);
    // Refused: the companion stays away, but the item joins the inventory with its sound.
    const long pickups = sfxPlays[sfxPickup];
    pickUp("mr carrot");
    EXPECT_FALSE(mods.carrot);
    EXPECT_TRUE(mods.alien);
    EXPECT_EQ(entryCount("mr carrot"), 1);
    EXPECT_EQ(sfxPlays[sfxPickup] - pickups, 1);
    ASSERT_EQ(txtSoldlist.size(), 1u);
    EXPECT_EQ(txtSoldlist[0].txt, "1 companion");
    EXPECT_EQ(txtSoldlist[0].txt2, "allowed");
    EXPECT_EQ(pl.coins, 0);
    // So a second carrot is a copy held already, and sells.
    pickUp("mr carrot");
    EXPECT_FALSE(mods.carrot);
    EXPECT_EQ(entryCount("mr carrot"), 1);
    EXPECT_EQ(pl.coins, 1);
    ASSERT_EQ(txtSoldlist.size(), 2u);
    EXPECT_EQ(txtSoldlist[1].txt, "mr carrot max");
    EXPECT_EQ(txtSoldlist[1].txt2, "extra sold");
}

TEST_F(Items, MarioStartsTheStageEveryTime) {
    for (int i = 0; i < 2; ++i) {
        marioon = false;
        mw::pause = false;
        pickUp("mario");
        EXPECT_TRUE(marioon);
        EXPECT_TRUE(mw::pause);
    }
    EXPECT_EQ(entryCount("mario"), 1);
    EXPECT_EQ(pl.coins, 0);
}

// What each item does to the knight when granted, and that it stops at its maximum.
TEST_F(Items, GrantedEffectsAndTheirLimits) {
    pickUp("coffee", 7);
    EXPECT_FLOAT_EQ(pl.vel, 4 + 5);
    pickUp("attack range", 4);
    EXPECT_FLOAT_EQ(pl.atkrec.width, 72 + 32 + 3 * 32);
    pickUp("attack damage", 3);
    EXPECT_EQ(pl.atkDMG, 1 + 2);
    pl.hp = 3;
    pickUp("health ring", 4);
    EXPECT_EQ(pl.hpmax, 5 + 3);
    EXPECT_EQ(pl.hp, 6);
    pickUp("orbital");
    EXPECT_FLOAT_EQ(pl.orbital1.x, pl.cnt.x + bsU4);
    pickUp("orbital");
    EXPECT_FLOAT_EQ(pl.orbital2.y, pl.cnt.y - bsU7);
    pickUp("throwing axe");
    EXPECT_EQ(mods.axeT, 9 * fps);
    pickUp("throwing axe", 9);
    EXPECT_EQ(mods.axeT, fps);  // never faster than one a second
    pickUp("santa");
    EXPECT_GE(mods.santaT, 7 * fps);
    EXPECT_LE(mods.santaT, 20 * fps);
    pickUp("air strike");
    EXPECT_GE(airstrikeT, 3 * fps);
    EXPECT_LE(airstrikeT, 7 * fps);
    pickUp("fish");
    EXPECT_TRUE(mods.flood);
    EXPECT_FLOAT_EQ(floodRec.y, scrHF32 + bsU);
}

TEST_F(Items, CherryPaysOneToFiveAndTheJackpot) {
    const int jackpot = jackpotCoin();
    std::set<int> seen;
    for (int i = 0; i < 90; ++i) {  // below the 99 cherries that are the most
        pl.coins = 0;
        pickUp("cherry");
        seen.insert(pl.coins - jackpot);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(Items, ShopOfferWithNoCountEntersAsOne) {
    xblok offer = makeItem(itemIndex("key"), cnt);
    offer.numof = 0;
    grantItem(offer);
    EXPECT_EQ(entryCount("key"), 1);
    // A used key then empties the entry instead of leaving a count of 0 or below.
    delInven("key");
    EXPECT_EQ(entry("key"), nullptr);
}

TEST_F(Items, CakeAlwaysGivesSomething) {
    // Whole and at the most of everything: no present applies, so the cake pays coins.
    pl.hpmax = 10;
    pl.hp = 10;
    pickUp("armor", 3);
    const int jackpot = jackpotCoin();
    pickUp("birthday cake");
    EXPECT_GE(pl.coins, 1 + jackpot);
    EXPECT_LE(pl.coins, 5 + jackpot);
    EXPECT_EQ(mods.cakeN, 1);
}

TEST_F(Items, CakeArmourGivesOneOfEachQuietlyAndKeepsTheInventoryInStep) {
    // With hearts full and at most, only the armour presents apply.
    for (int i = 0; i < 3; ++i) {
        pl.hpmax = 10;
        pl.hp = 10;
        const long pickups = sfxPlays[sfxPickup];
        pickUp("birthday cake");
        EXPECT_EQ(mods.armorN, i + 1);
        EXPECT_EQ(entryCount("armor"), mods.armorN);
        EXPECT_EQ(pl.armorMax, i + 1);
        EXPECT_EQ(pl.armor, i + 1);
        EXPECT_EQ(sfxPlays[sfxPickup] - pickups, 1) << "the cake's own pickup sound, none for the present";
    }
}

TEST_F(Items, CakePresentsAreEachGivenInTime) {
    // From a damaged knight with some armour every present applies; each must turn up.
    std::set<std::string> given;
    for (int i = 0; i < 200; ++i) {
        SetUp();
        seedRandom(static_cast<uint64_t>(i));
        pickUp("armor");
        pl.armor = 0;
        pl.hp = 2;
        pickUp("armor");  // second piece: armor 2 of 2 after the pickup's mending
        pl.armor = 1;
        const xplayer before = pl;
        const int piecesBefore = mods.armorN;
        pickUp("birthday cake");
        if (pl.hp == pl.hpmax && before.hp < before.hpmax && pl.hpmax == before.hpmax) given.insert("heal");
        if (pl.hpmax == before.hpmax + 1) given.insert("heart");
        if (mods.armorN == piecesBefore + 1) {
            given.insert("armour");
            // One more piece: one more point of armour, even on damaged armour.
            EXPECT_EQ(pl.armorMax, before.armorMax + 1) << "seed " << i;
            EXPECT_EQ(pl.armor, before.armor + 1) << "seed " << i;
        }
        if (pl.armor == pl.armorMax && mods.armorN == piecesBefore) given.insert("refill");
    }
    EXPECT_EQ(given, (std::set<std::string>{"heal", "heart", "armour", "refill"}));
}

TEST_F(Items, PowerupBlockDropsAnyItemAtItsCentre) {
    xblok block = knighttest::blok({400, 300, 48, 48}, true, "powerupBlok");
    std::vector<int> seen(itemKindCount, 0);
    for (int i = 0; i < 35 * 40; ++i) {
        level[0].etc.assign(1, block);
        destroyPowerupBlok(0);
        ASSERT_EQ(level[0].etc.size(), 2u);
        const xblok& item = level[0].etc[1];
        EXPECT_FLOAT_EQ(item.cnt.x, block.cnt.x);
        EXPECT_FLOAT_EQ(item.rec.width, 24);
        seen[itemIndex(item.name)]++;
    }
    for (int k = 0; k < itemKindCount; ++k) EXPECT_GT(seen[k], 10) << itemKind(k).name;
    // A bad index drops nothing.
    level[0].etc.assign(1, block);
    destroyPowerupBlok(5);
    destroyPowerupBlok(-1);
    EXPECT_EQ(level[0].etc.size(), 1u);
}

TEST_F(Items, ChestDropsAGemWorthItsStone) {
    xblok chest = knighttest::blok({400, 300, 48, 48}, true, "chest");
    std::set<int> values;
    for (int i = 0; i < 100; ++i) {
        level[0].etc.assign(1, chest);
        makechestitem(0);
        ASSERT_EQ(level[0].etc.size(), 2u);
        const xblok& gem = level[0].etc[1];
        EXPECT_EQ(gem.name, "gem");
        EXPECT_FLOAT_EQ(gem.cnt.y, chest.cnt.y - bsU2);
        int e = 0;
        while (gems[static_cast<std::size_t>(e)].x != gem.img.x || gems[static_cast<std::size_t>(e)].y != gem.img.y) ++e;
        EXPECT_EQ(gem.numCoins, 5 + e);
        values.insert(gem.numCoins);
    }
    EXPECT_EQ(values.size(), 8u);
}

TEST_F(Items, UsingAndRemovingKeepTheOthersInOrder) {
    auto names = [] {
        std::string s;
        for (const xblok& e : inven) s += e.name + "=" + std::to_string(e.numof) + " ";
        return s;
    };
    pickUp("key", 3);
    pickUp("apple", 2);
    pickUp("vine");
    pickUp("map");
    EXPECT_EQ(names(), "key=3 apple=2 vine=1 map=1 ");
    delInven("apple");
    EXPECT_EQ(names(), "key=3 apple=1 vine=1 map=1 ");
    delInven("apple");
    EXPECT_EQ(names(), "key=3 vine=1 map=1 ");
    clearinven("key");
    EXPECT_EQ(names(), "vine=1 map=1 ");
    clearinven("wallet");  // not held: nothing happens
    delInven("wallet");
    EXPECT_EQ(names(), "vine=1 map=1 ");
    pickUp("apple");  // a kind acquired again goes to the end
    EXPECT_EQ(names(), "vine=1 map=1 apple=1 ");
}

TEST_F(Items, TheLastLevelTakesTheCompanionAndVineWithTheirEntries) {
    pickUp("key");
    pickUp("mr planty");
    pickUp("vine");
    pickUp("air strike");
    levelnum = 5;
    makenewlevel();
    EXPECT_FALSE(mods.planty || mods.vine || mods.airstrike);
    ASSERT_EQ(inven.size(), 1u);
    EXPECT_EQ(inven[0].name, "key");
    EXPECT_EQ(shopRoomNum, -1);
    nextlevelscreen = false;
    levelnum = 1;
}

}  // namespace
