// Items: the power-up catalogue and what the knight owns, the inventory and the shop.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell.h"

namespace mw {

// What the knight owns: flags, counts and the timers of the power-ups.
struct xmod {
    bool axe = false, santa = false, snowon = false, fireball = false, vine = false, key = false,
         apple = false, planty = false, medikit = false, wallet = false, exitmap = false,
         firetrail = false, hppotion = false, invisible = false, orbital = false,
         chainlightning = false, recharge = false, anchor = false, umbrella = false, socks = false,
         flood = false, peace = false, alien = false, airstrike = false, fireworks = false,
         carrot = false;
    int axeN = 0, fireballN = 0, bounceN = 0, keyN = 0, appleN = 0, firetrailN = 0, hppotionN = 0,
        coffeeN = 0, atkrangeN = 0, atkdmgN = 0, orbitalN = 0, hpringN = 0, armorN = 0, cherryN = 0,
        cakeN = 0;
    int32_t axeT = 0, axeT2 = 0, santaT = 0;
};

// The most of each countable power-up the knight may hold.
struct xmax {
    int axe = 0, fireball = 0, bounce = 0, key = 0, apple = 0, firetrail = 0, hppotion = 0, coffee = 0,
        atkrange = 0, atkdmg = 0, orbital = 0, hpring = 0, armor = 0, cherry = 0, cake = 0;
};

inline xmod mods{};  // what the knight owns this run
inline xmax max{};   // the most of each count, set when the knight is made

// ---- Catalogue ----

// What a copy of an item that is already held does.
enum class Again {
    Stack,     // the stack grows up to its maximum, then the copy is sold for a coin
    Sold,      // always sold for a coin
    Armor,     // stacks, repairs full-count armour, else sold
    Mario,     // the bonus stage runs again
    Teleport,  // used at once, never held
};

// How an item is tinted: a fixed colour, or a fresh random one of a family when it is made.
enum class Tint { White, Red, SkyBlue, Yellow, DarkGreen, Brown, Grey, Orange, Cyan };

// One row of the catalogue. Owned items name their flag in `mods`; counted ones their count and
// its maximum in `max`.
struct ItemKind {
    const char* name;
    const char* desc;
    Tint tint;
    int etcIndex;           // picture in the atlas list etc; -1 for the fireball's strip
    Again again;
    int xmod::*count;       // stacked items only
    int xmax::*most;
    const char* soldName;   // the name the "max / extra sold" text shows, when not `name`
    bool xmod::*flag;       // set while owned
};

inline constexpr int itemKindCount = 35;
inline constexpr float itemSide = bsU * 1.5f;  // side of an item lying in a room (24)

// Row k of the catalogue (0..34); the draw of a broken power-up block picks k.
const ItemKind& itemKind(int k);
// Catalogue row of an item name, or -1 for a name that is not an item.
int itemIndex(const std::string& name);
// A fresh item of row k centred on `centre`, ready to lie in a room.
xblok makeItem(int k, Vector2 centre);
// The one way an item reaches the knight, from the floor, the shop or a test run's start:
// a copy already held stacks or is sold, a new one enters the inventory, then the effect is
// granted. Names that are not items are ignored.
void grantItem(const xblok& item);
// Grants the catalogue item of that name; false when no item has the name.
bool grantItemNamed(const std::string& name);

// ---- Pickups ----
void destroyPowerupBlok(int blokNum);
void makechestitem(int blokNum);
void collectInven(int blokNum);
void birthdaycake();

// ---- Inventory ----
void delInven(const std::string& name);
void clearinven(const std::string& name);
void drawInven();
void drawInvenDetail();

// ---- Shop ----
inline int shopRoomNum = 0;     // the room that holds the shop; -1 when the level has none
inline float shopExitY = 0;     // where the knight stands after leaving the shop
inline int shopnum = 0;         // highlighted entry: 0..3 an offer, 4 the exit

void makeshop();
void drawShop();
void addshopitem(int k);

}  // namespace mw
