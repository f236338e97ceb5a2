// Room objects at play.
#include "dungeon/roomobjects.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

// Marks (blood, slime, footprints, fire, bombs) fade out and are then switched off.
void fadeOut(xblok& b, float rate) {
    b.fade -= rate;
    if (b.fade <= 0) b.onoff = false;
}

// The shop's marker: a small triangle rising over the entrance, starting again at the bottom.
void drawShopMarker(xblok& shop) {
    if (shop.v2s.size() < 6) return;
    DrawTriangle(shop.v2s[4], shop.v2s[3], shop.v2s[5], Fade(SKYBLUE, 0.8f));
    if (frames % 3 == 0) {
        for (std::size_t k = 3; k < 6; ++k) shop.v2s[k].y -= 1;
        if (shop.rec.y + shop.rec.height > shop.v2s[4].y)
            for (std::size_t k = 3; k < 6; ++k) shop.v2s[k] = shop.v2s[k - 3];
    }
}

// A spring throws the knight once, then rests for 3 seconds while its coil plays out.
void upspring(xblok& s) {
    if (CheckCollisionRecs(pl.crec, s.crec) && s.timer == 0) {
        s.timer = 3 * fps;
        s.onoffswitch = true;
        pl.slide = true;
        pl.slideT = fps / 2;
        pl.slideDIR = s.slideDIR;
        playsfx(sfxSpring);
    }
    if (frames % 4 != 0) return;
    if (s.onoffswitch) {
        stepStrip(s.img, atlascat::springStrip, StripWrap::pastEnd);
        if (s.img.x == spring.xl) s.onoffswitch = false;  // the strip wrapped: the spring is down again
    } else if (s.img.x > spring.xl) {
        s.img.x = std::max(spring.xl, s.img.x - spring.W);
    }
}

// The chest's picture moves along its opening strip; once it has reached the strip's last
// frame the chest is open for good and no longer reacts.
constexpr atlascat::StripDef chestStrip = atlascat::fixedStrip("chest");
constexpr float chestOpenedX = chestStrip.xl + chestStrip.pitch * static_cast<float>(chestStrip.frames - 1);

void upchest(std::size_t i) {
    xblok& c = currentRoom()->etc[i];
    if (c.img.x >= chestOpenedX) return;
    bool reached = CheckCollisionRecs(pl.arec, c.crec);
    if (reached && mods.key && !c.onoffswitch) {
        playsfx(sfxChestOpened);
        c.onoffswitch = true;
        if (mods.keyN == 1) mods.key = false;
        mods.keyN -= 1;
        delInven("key");
        makechestitem(static_cast<int>(i));  // the drop joins this list
    } else if (reached && !mods.key && !c.onoffswitch && c.txtT == 0) {
        txtHere("locked", c.rec);
        c.txtT = 3 * fps;
        playsfx(sfxChestLocked);
    }
    xblok& opened = currentRoom()->etc[i];
    if (opened.onoffswitch && frames % 6 == 0) stepStrip(opened.img, chestStrip, StripWrap::atEnd);
}

// How each kind is drawn: turned about its centre (through drec) or straight into rec, with or
// without a shadow, and how far its faint glow copy wanders (0: no glow). Kinds not listed are
// drawn straight, with a shadow and a glow of 4.
struct Look {
    std::string_view name;
    bool turned, shadow;
    float glow;
};
constexpr Look looks[] = {
    {"turret", true, true, 0},        {"spring", true, false, 4},        {"gascloudtrap", true, false, 4},
    {"footprints", true, false, 4},   {"spear", true, false, 4},         {"slimetrail", false, false, 7},
    {"playerblood", false, false, 7}, {"blades", false, true, 4},        {"powerupBlok", false, true, 0},
    {"flamefiretrail", false, false, 4}, {"airbomb", false, false, 4},
};
constexpr Look plainLook{"", false, true, 4};

const Look& lookOf(const std::string& name) {
    for (const Look& l : looks)
        if (l.name == name) return l;
    return plainLook;
}

void drawByLook(const xblok& b) {
    const Look& look = lookOf(b.name);
    if (look.turned) {
        drawBlokDrec(b, look.shadow, look.glow > 0, look.glow);
    } else {
        drawBlok(b, look.shadow, look.glow > 0, look.glow);
    }
}

// Draws the object the way its kind needs and runs its own behaviour. Behaviours may append to
// the room's list (gas clouds, blood, drops), so the object is looked up by its index for each
// step and no reference into the list is held across one.
void drawAndAct(std::size_t i) {
    auto obj = [&]() -> xblok& { return currentRoom()->etc[i]; };
    const std::string name = obj().name;
    if (name == "gascloud") {  // a cloud draws itself as it drifts
        drawUpGasCloud(static_cast<int>(i));
        return;
    }
    drawByLook(obj());
    if (name == "turret") {
        upturret(static_cast<int>(i));
    } else if (name == "spring") {
        upspring(obj());
    } else if (name == "gascloudtrap") {
        upgastrap(static_cast<int>(i));
    } else if (name == "slimetrail" || name == "playerblood") {
        const bool touched = name == "slimetrail" && CheckCollisionRecs(pl.crec, obj().crec);
        fadeOut(obj(), 0.005f);
        if (touched) poisonPL(false);
    } else if (name == "footprints") {
        fadeOut(obj(), 0.01f);
    } else if (name == "blades") {
        upblades(static_cast<int>(i));
    } else if (name == "spear") {
        upspear(static_cast<int>(i));
    } else if (name == "flamefiretrail") {
        if (frames % 3 == 0) stepStrip(obj().img, atlascat::firetrailStrip, StripWrap::pastEnd);
        fadeOut(obj(), 0.005f);
    } else if (name == "airbomb") {
        if (frames % 5 == 0) {
            if (obj().img.x == airstrikeanim.xl) playsfx(sfxAirBomb);
            stepStrip(obj().img, atlascat::airstrikeStrip, StripWrap::pastEnd);
        }
        fadeOut(obj(), 0.03f);
    } else if (name == "exit") {
        drawUpExit(obj());
    } else if (name == "chest") {
        upchest(i);
    }
}

// What the knight's body touches: gems, switches and items.
void touch(std::size_t i) {
    xblok& b = currentRoom()->etc[i];
    if (!b.onoff || !CheckCollisionRecs(pl.crec, b.rec)) return;
    if (b.name == "gem") {
        pl.coins += b.numCoins;
        b.onoff = false;
        txtAddCoinMulti();
    } else if (b.name == "switch") {
        if (b.timer == 0) upswitch(static_cast<int>(i));
    } else if (isPickupName(b.name)) {
        collectInven(static_cast<int>(i));
        currentRoom()->etc[i].onoff = false;
    }
}

// The shop opens when the knight walks into its door, unless it has just come out of it or is
// being lifted away by the vine.
void shopEntrance(std::size_t i) {
    xblok& b = currentRoom()->etc[i];
    if (b.name != "shop" || !CheckCollisionRecs(pl.crec, b.crec2) || pl.escape || shopExitT != 0) return;
    playsfx(sfxShopEntered);
    shopExitY = b.rec.y + b.rec.height + bsU2;
    shopon = true;
    pause = true;
}

// The sword breaks barrels and power-up blocks.
void attack(std::size_t i) {
    const xblok& b = currentRoom()->etc[i];
    if (!pl.atk || !b.onoff || !CheckCollisionRecs(pl.atkrec, b.rec)) return;
    smashEtc(i, Breaker::sword);
}

}  // namespace

bool isPickupName(const std::string& name) {
    return itemIndex(name) >= 0;  // every catalogue item can be picked up
}

void drawBlok(const xblok& blok, bool shadow, bool blur, float blurDist) {
    const Rectangle& r = blok.rec;
    if (shadow) DrawTexturePro(imgs, blok.img, {r.x - 5, r.y + 5, r.width, r.height}, {0, 0}, blok.ro, Fade(BLACK, 0.8f));
    if (blok.name == "candle") {
        // A new radius and colour every frame make the light flicker.
        // One draw a statement, in the order demos were recorded with: radius, fade, colour.
        const float radius = rF32(bsU3, bsU5);
        const float fade = rF32(0.05f, 0.3f);
        const Color inner = Fade(ranYellow(), fade);
        DrawCircleGradient({static_cast<float>(static_cast<int>(blok.cnt.x)), static_cast<float>(static_cast<int>(blok.cnt.y))},
                           radius, inner, BLANK);
    }
    DrawTexturePro(imgs, blok.img, r, {0, 0}, blok.ro, Fade(blok.color, blok.fade));
    if (blur) {
        // Small things get a tighter glow.
        float d = (blok.name == "skull" || blok.name == "candle") ? blurDist / 2 : blurDist;
        float ox = rF32(-d, d);
        float oy = rF32(-d, d);
        DrawTexturePro(imgs, blok.img, {r.x - ox, r.y - oy, r.width, r.height}, {0, 0}, blok.ro,
                       Fade(blok.color, rF32(0.05f, 0.2f)));
    }
}

void drawBlokDrec(const xblok& blok, bool shadow, bool blur, float blurDist) {
    const Rectangle& r = blok.drec;
    Vector2 origin{r.width / 2, r.height / 2};
    if (shadow) DrawTexturePro(imgs, blok.img, {r.x - 5, r.y + 5, r.width, r.height}, origin, blok.ro, Fade(BLACK, 0.8f));
    DrawTexturePro(imgs, blok.img, r, origin, blok.ro, Fade(blok.color, blok.fade));
    if (blur) {
        float ox = rF32(-blurDist, blurDist);
        float oy = rF32(-blurDist, blurDist);
        DrawTexturePro(imgs, blok.img, {r.x - ox, r.y - oy, r.width, r.height}, origin, blok.ro,
                       Fade(blok.color, rF32(0.05f, 0.2f)));
    }
}

void poisonPL(bool withSound) {
    if (pl.poison || pl.poisonCollisT != 0) return;
    pl.poisonCollisT = 3 * fps;
    if (mods.apple) {
        if (mods.appleN == 1) mods.apple = false;
        mods.appleN -= 1;
        delInven("apple");
        return;
    }
    pl.poison = true;
    pl.poisonCount = 2;
    pl.poisonT = 3 * fps;
    txtHere("poisoned", pl.rec);
    if (withSound) playsfx(sfxPoisoned);
}

void drawUpEtc() {
    if (currentRoom() == nullptr) return;
    // Objects may append to this list while the pass runs (blood, drops, clouds), so every
    // object is looked up by its index after anything that may have grown the list.
    bool removalDue = false;
    for (std::size_t i = 0; i < currentRoom()->etc.size(); ++i) {
        xblok& b = currentRoom()->etc[i];
        if (!b.onoff) {
            removalDue = true;
            continue;
        }
        if (b.timer > 0) b.timer--;
        if (b.txtT > 0) b.txtT--;
        if (b.name == "shop") drawShopMarker(b);
        drawAndAct(i);
        touch(i);
        shopEntrance(i);
        attack(i);
    }
    // Switched-off objects go; one that slides into a freed place waits for the next frame.
    if (removalDue) sweepOnoff(currentRoom()->etc);
    if (exited) upLevelExit();
}

}  // namespace mw
