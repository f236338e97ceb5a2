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

inline xmod mods{};
inline xmax max{};

inline int shopRoomNum = 0;  // the room that holds the shop
inline float shopExitY = 0;  // where the knight stands after leaving the shop

// ---- Catalogue and pickups ----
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
void makeshop();
void drawShop();
void addshopitem(int k);

}  // namespace mw
