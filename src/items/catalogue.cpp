// The 35 power-ups: what each is called, how it looks, and what owning it means.
#include <cstddef>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

// itemPicture tests for this value before it calls etcImg, so -1 is not passed on as a picture
// number.
constexpr int fireballStrip = -1;  // the fireball shows the first frame of its strip

using A = Again;
using T = Tint;

// clang-format off
const ItemKind kinds[itemKindCount] = {
    {"health potion", "automatically used when health < 2", T::Red, 1, A::Stack, &xmod::hppotionN, &xmax::hppotion, nullptr, &xmod::hppotion},
    {"throwing axe", "fires at interval > collect more = faster fire rate", T::SkyBlue, 3, A::Stack, &xmod::axeN, &xmax::axe, "axe", &xmod::axe},
    {"santa", "snow when you don't need it", T::White, 4, A::Sold, nullptr, nullptr, nullptr, &xmod::santa},
    {"bounce", "projectiles bounce > collect more = more bounces", T::Yellow, 5, A::Stack, &xmod::bounceN, &xmax::bounce, nullptr, nullptr},
    {"vine", "automatically escape room at low hp - destroyed on use", T::DarkGreen, 6, A::Sold, nullptr, nullptr, nullptr, &xmod::vine},
    {"key", "open locked chests", T::White, 7, A::Stack, &xmod::keyN, &xmax::key, nullptr, &xmod::key},
    {"apple", "prevents poisoning - destroyed on use", T::White, 8, A::Stack, &xmod::appleN, &xmax::apple, nullptr, &xmod::apple},
    {"mr planty", "a companion to assist", T::White, 9, A::Sold, nullptr, nullptr, nullptr, &xmod::planty},
    {"medi kit", "resurrect from death - destroyed on use", T::White, 10, A::Sold, nullptr, nullptr, nullptr, &xmod::medikit},
    {"wallet", "purchase one shop item free - destroyed on use", T::Brown, 11, A::Sold, nullptr, nullptr, nullptr, &xmod::wallet},
    {"map", "reveals location of exit room", T::Grey, 28, A::Sold, nullptr, nullptr, nullptr, &xmod::exitmap},
    {"fireball", "fires on attack - collect more = more fireballs", T::Orange, fireballStrip, A::Stack, &xmod::fireballN, &xmax::fireball, nullptr, &xmod::fireball},
    {"firetrail", "trail of fire - does not effect flying enemies", T::Orange, 29, A::Stack, &xmod::firetrailN, &xmax::firetrail, nullptr, &xmod::firetrail},
    {"invisible", "enemies will not follow you", T::White, 30, A::Sold, nullptr, nullptr, nullptr, &xmod::invisible},
    {"coffee", "move faster - collect more = faster movement", T::White, 31, A::Stack, &xmod::coffeeN, &xmax::coffee, nullptr, nullptr},
    {"teleport", "transport to another room - destroyed on use", T::White, 32, A::Teleport, nullptr, nullptr, nullptr, nullptr},
    {"attack range", "increases range of sword swing", T::White, 33, A::Stack, &xmod::atkrangeN, &xmax::atkrange, nullptr, nullptr},
    {"attack damage", "increases damage of sword swing", T::White, 34, A::Stack, &xmod::atkdmgN, &xmax::atkdmg, nullptr, nullptr},
    {"orbital", "erratic revolving orbs that damage enemies", T::White, 35, A::Stack, &xmod::orbitalN, &xmax::orbital, nullptr, &xmod::orbital},
    {"chain lightning", "chance to damage all enemies on screen", T::White, 36, A::Sold, nullptr, nullptr, nullptr, &xmod::chainlightning},
    {"health ring", "adds another hp heart", T::White, 37, A::Stack, &xmod::hpringN, &xmax::hpring, nullptr, nullptr},
    {"armor", "protection that can be recharged", T::Cyan, 38, A::Armor, &xmod::armorN, &xmax::armor, nullptr, nullptr},
    {"recharge", "only works with armor - recharges 1 armor every 2 rooms", T::White, 12, A::Sold, nullptr, nullptr, nullptr, &xmod::recharge},
    {"anchor", "enemies pause for 2 seconds on entering room", T::White, 39, A::Sold, nullptr, nullptr, nullptr, &xmod::anchor},
    {"umbrella", "rain when you don't need it", T::White, 40, A::Sold, nullptr, nullptr, nullptr, &xmod::umbrella},
    {"moldy socks", "leaves a trail of damaging footprints", T::White, 42, A::Sold, nullptr, nullptr, "socks", &xmod::socks},
    {"cherry", "coin jackpot - random coin amount added", T::White, 43, A::Stack, &xmod::cherryN, &xmax::cherry, nullptr, nullptr},
    {"fish", "a not quite biblical flood", T::Cyan, 44, A::Sold, nullptr, nullptr, nullptr, &xmod::flood},
    {"birthday cake", "get a random present", T::White, 45, A::Stack, &xmod::cakeN, &xmax::cake, nullptr, nullptr},
    {"peace", "take no damage for 2 seconds on entering room", T::White, 46, A::Sold, nullptr, nullptr, nullptr, &xmod::peace},
    {"mr alien", "a strange companion", T::White, 47, A::Sold, nullptr, nullptr, nullptr, &xmod::alien},
    {"air strike", "support from above at random intervals", T::White, 48, A::Sold, nullptr, nullptr, nullptr, &xmod::airstrike},
    {"fireworks", "shoot fireworks when activating powerup block", T::White, 49, A::Sold, nullptr, nullptr, nullptr, &xmod::fireworks},
    {"mr carrot", "your friend the root vegetable", T::White, 50, A::Sold, nullptr, nullptr, nullptr, &xmod::carrot},
    {"mario", "collect extra coins", T::White, 51, A::Mario, nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

Color tintColour(Tint t) {
    // makeItem stores the result in the item's color, so the shades picked here for grey, orange
    // and cyan are drawn once per item. A shop offer and an inventory entry copy that stored
    // colour and keep the same shade from frame to frame.
    switch (t) {
        case Tint::Red: return RED;
        case Tint::SkyBlue: return SKYBLUE;
        case Tint::Yellow: return YELLOW;
        case Tint::DarkGreen: return DARKGREEN;
        case Tint::Brown: return BROWN;
        case Tint::Grey: return ranGrey();
        case Tint::Orange: return ranOrange();
        case Tint::Cyan: return ranCyan();
        // Covers Tint::White and also a Tint value without a case, so a newly added tint shows as
        // white until it gets its own line.
        default: return WHITE;
    }
}

// The rectangle is returned by value and kept in the item, so fireballPlayer has to be set up
// before a fireball is made; a later change to its strip does not reach items that already exist.
Rectangle itemPicture(int etcIndex) {
    if (etcIndex == fireballStrip) return fireballPlayer.recTL;
    return etcImg(etcIndex);
}

// Dereferences currentRoom() without a test, so call validObject first. The result is the room's
// live list, and appending to it can move its elements and leave references to them dangling.
std::vector<xblok>& roomObjects() { return currentRoom()->etc; }

// The null test has to come first, because roomObjects needs a room. In a room with 3 objects,
// numbers 0 to 2 pass and 3 fails.
bool validObject(int blokNum) {
    return currentRoom() != nullptr && blokNum >= 0 && static_cast<std::size_t>(blokNum) < roomObjects().size();
}

}  // namespace

const ItemKind& itemKind(int k) {
    // A row outside the table becomes row 0, the health potion: both -1 and 35 end there. Code
    // that must tell an unknown name apart therefore checks itemIndex for -1 before coming here,
    // as grantItem does.
    if (k < 0 || k >= itemKindCount) k = 0;
    return kinds[k];
}

// The match is exact, including case and spaces. The same strings are compared in the granting
// code and listed in the shop's offers, so renaming a row means changing them there too.
int itemIndex(const std::string& name) {
    for (int k = 0; k < itemKindCount; ++k) {
        if (name == kinds[k].name) return k;
    }
    return -1;
}

xblok makeItem(int k, Vector2 centre) {
    const ItemKind& kind = itemKind(k);
    xblok item = makeBlokGeneric(itemSide, centre);
    item.onoff = true;
    item.numof = 1;
    // The item does not carry its row number. grantItem finds the row again through this name,
    // which makes it the item's only link to its rules and effect.
    item.name = kind.name;
    item.desc = kind.desc;
    item.color = tintColour(kind.tint);
    item.img = itemPicture(kind.etcIndex);
    return item;
}

// True means only that the name is in the catalogue. The copy may still have been sold for a coin,
// or a companion turned away.
bool grantItemNamed(const std::string& name) {
    const int k = itemIndex(name);
    if (k < 0) return false;
    grantItem(makeItem(k, pl.cnt));
    return true;
}

// The block stays in the list; this adds the effect and the drop, and switching the block off is
// left to the caller.
void destroyPowerupBlok(int blokNum) {
    if (!validObject(blokNum)) return;
    // The drop is appended to the list the block lives in, so its centre is copied first.
    const Vector2 centre = roomObjects()[static_cast<std::size_t>(blokNum)].cnt;
    makeFX(fxKindBarrel, centre);
    // The upper bound is excluded, so k runs from 0 to 34 and is a valid row.
    const int k = rInt(0, itemKindCount);
    // Appending at the end keeps the numbers of the existing objects valid, though references to
    // them may not survive.
    roomObjects().push_back(makeItem(k, centre));
}

void makechestitem(int blokNum) {
    if (!validObject(blokNum)) return;
    const Vector2 chest = roomObjects()[static_cast<std::size_t>(blokNum)].cnt;
    // y grows downwards, so subtracting puts the gem above the chest's centre.
    xblok gem = makeBlokGeneric(itemSide, Vector2{chest.x, chest.y - bsU2});
    // No catalogue row has this name, so grantItem would ignore a gem. Its worth travels in
    // numCoins instead.
    gem.name = "gem";
    gem.numof = 1;
    gem.onoff = true;
    gem.color = WHITE;
    // With no gem pictures there is no index to draw, so the gem keeps the picture makeBlokGeneric
    // gave it and is worth the base 5 coins.
    if (!gems.empty()) {
        const int e = rInt(0, static_cast<int>(gems.size()));
        gem.img = gems[static_cast<std::size_t>(e)];
        // The position in gems sets the value: with four pictures, e is 0 to 3 and the gem pays 5
        // to 8 coins. Reordering that list changes the payouts.
        gem.numCoins = 5 + e;  // the rarer the stone, the more it is worth
    } else {
        gem.numCoins = 5;
    }
    roomObjects().push_back(gem);
}

// The object is neither removed nor switched off here, so a second call with the same number would
// grant it again.
void collectInven(int blokNum) {
    if (!validObject(blokNum)) return;
    const xblok item = roomObjects()[static_cast<std::size_t>(blokNum)];  // granting may grow the list
    grantItem(item);
}

}  // namespace mw
