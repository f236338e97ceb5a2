// Granting an item: the stacking and selling rules, the inventory entry, and the effect of
// owning it. Pickups, the shop, the birthday cake and a test run's starting items all come here.
#include <algorithm>
#include <cstddef>

#include "audio/audio.h"
#include "bonus/bonus.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

constexpr int teleportRings = 10;
constexpr int heartsMost = 10;  // the cake adds hearts up to this many

bool isCompanion(const std::string& name) {
    return name == "mr planty" || name == "mr alien" || name == "mr carrot";
}

xcompanion& companionOf(const std::string& name) {
    if (name == "mr alien") return mralien;
    if (name == "mr carrot") return mrcarrot;
    return mrplanty;
}

// Only one companion follows the knight: another one than the one it has is turned away.
bool companionRefused(const ItemKind& kind) {
    if (!isCompanion(kind.name)) return false;
    const bool any = mods.planty || mods.alien || mods.carrot;
    return any && !(mods.*kind.flag);
}

void sell(const ItemKind& kind) {
    pl.coins += 1;
    txtSold(kind.soldName != nullptr ? kind.soldName : kind.name);
}

bool belowMost(const ItemKind& kind) { return mods.*kind.count < max.*kind.most; }

// A copy of an item whose entry is already in the inventory. True when it was sold for a coin
// instead of being granted.
bool takeAgain(xblok& entry, const ItemKind& kind) {
    switch (kind.again) {
        case Again::Stack:
            if (!belowMost(kind)) break;
            entry.numof += 1;
            playsfx(sfxPickup);
            return false;
        case Again::Armor:
            if (belowMost(kind)) {
                entry.numof += 1;
                if (pl.armor < pl.armorMax) pl.armor += 1;
                playsfx(sfxPickup);
                return false;
            }
            // A full set of pieces: a damaged one is mended instead of selling the copy.
            if (mods.armorN == max.armor && pl.armor < pl.armorMax) {
                pl.armor += 1;
                return false;
            }
            break;
        case Again::Mario:
        case Again::Teleport:
            return false;
        case Again::Sold:
            break;
    }
    sell(kind);
    return true;
}

void startTeleport() {
    pl.hppause = 5 * fps;
    teleportRadius.clear();
    for (int k = 0; k < teleportRings; ++k) teleportRadius.push_back(scrWF32 / 2 - static_cast<float>(k) * bsU4);
    teleportRoomNum = level.empty() ? 0 : rInt(0, static_cast<int>(level.size()));
    teleporton = true;
    playsfx(sfxTeleport);
}

void joinCompanion(const std::string& name) { placeCompanion(companionOf(name), pl.cnt); }

// What a counted item adds when its count has just gone up by one.
void countRaised(const std::string& name) {
    if (name == "throwing axe") {
        mods.axeT = fps * (max.axe - mods.axeN);
    } else if (name == "coffee") {
        pl.vel += 1;
    } else if (name == "attack range") {
        pl.atkrec = Rectangle{pl.atkrec.x - bsU, pl.atkrec.y - bsU, pl.atkrec.width + bsU2, pl.atkrec.height + bsU2};
    } else if (name == "attack damage") {
        pl.atkDMG += 1;
    } else if (name == "orbital") {
        if (mods.orbitalN == 1) pl.orbital1 = Vector2{pl.cnt.x + bsU4, pl.cnt.y + bsU4};
        else pl.orbital2 = Vector2{pl.cnt.x - bsU7, pl.cnt.y - bsU7};
    } else if (name == "health ring") {
        pl.hpmax += 1;
        if (pl.hp < pl.hpmax) pl.hp += 1;
    } else if (name == "armor") {
        pl.armorMax += 1;
        pl.armor += 1;
    } else if (name == "cherry") {
        pl.coins += rInt(1, 6);
        txtAddCoinMulti();  // the jackpot adds one more
    } else if (name == "birthday cake") {
        birthdaycake();
    }
}

// What an item does on being granted whatever its count.
void granted(const std::string& name) {
    if (name == "throwing axe") {
        mods.axeT = std::max(mods.axeT, fps);
    } else if (name == "santa") {
        mods.santaT = fps * (7 + rInt(0, 14));
    } else if (name == "fish") {
        floodRec = Rectangle{0, scrHF32 + bsU, scrWF32, scrHF32};  // the water waits below the screen
        makefish();
    } else if (name == "air strike") {
        airstrikeT = fps * (3 + rInt(0, 5));
    } else if (name == "teleport") {
        startTeleport();
    } else if (name == "mario") {
        makemario();
        pause = true;
        marioon = true;
    } else if (isCompanion(name)) {
        joinCompanion(name);
    }
}

void applyEffect(const ItemKind& kind) {
    if (kind.flag != nullptr) mods.*kind.flag = true;
    if (kind.count != nullptr && belowMost(kind)) {
        mods.*kind.count += 1;
        countRaised(kind.name);
    }
    granted(kind.name);
}

// The cake's armour piece: one more of each, and the inventory entry keeps count with it. A
// present, not a pickup, so no stacking rule and no pickup sound.
void cakeArmour() {
    mods.armorN += 1;
    pl.armorMax += 1;
    pl.armor += 1;
    const auto entry = std::find_if(inven.begin(), inven.end(), [](const xblok& b) { return b.name == "armor"; });
    if (entry != inven.end()) entry->numof += 1;
    else inven.push_back(makeItem(itemIndex("armor"), pl.cnt));
}

}  // namespace

void grantItem(const xblok& item) {
    const int k = itemIndex(item.name);
    if (k < 0) return;
    const ItemKind& kind = itemKind(k);
    bool held = false;
    bool sold = false;
    for (xblok& entry : inven) {
        if (entry.name != item.name) continue;
        held = true;
        sold = takeAgain(entry, kind) || sold;
    }
    if (!held && kind.again != Again::Teleport) {
        xblok entry = item;
        entry.numof = 1;  // a shop offer carries no count of its own
        inven.push_back(entry);
        playsfx(sfxPickup);
    }
    if (sold) return;
    // A refused companion still joins the inventory, so a second copy of it sells for a coin.
    if (companionRefused(kind)) txtCompanion();
    else applyEffect(kind);
}

void birthdaycake() {
    enum Present { FullHeal, ExtraHeart, FirstArmour, MoreArmour, ArmourRefill };
    // Only presents that would change something are drawn; with none left the cake pays coins.
    Present open[5];
    int n = 0;
    if (pl.hp < pl.hpmax) open[n++] = FullHeal;
    if (pl.hpmax < heartsMost) open[n++] = ExtraHeart;
    if (mods.armorN == 0 && max.armor > 0) open[n++] = FirstArmour;
    if (mods.armorN > 0 && mods.armorN < max.armor) open[n++] = MoreArmour;
    if (pl.armor > 0 && pl.armor < pl.armorMax) open[n++] = ArmourRefill;
    if (n == 0) {
        pl.coins += rInt(1, 6);
        txtAddCoinMulti();
        return;
    }
    switch (open[rInt(0, n)]) {
        case FullHeal: pl.hp = pl.hpmax; break;
        case ExtraHeart: pl.hpmax += 1; break;
        case FirstArmour:
        case MoreArmour: cakeArmour(); break;
        case ArmourRefill: pl.armor = pl.armorMax; break;
    }
}

}  // namespace mw
