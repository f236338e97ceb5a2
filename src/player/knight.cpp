// The knight's record, its per-frame step and the one way it gets hurt.
#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"
#include "screens/screens.h"

namespace mw {

// Sets only the fields named here: coins, armour, poison and the timers keep what the record
// already held.
void makeplayer() {
    pl.cnt = cnt;
    pl.ori = Vector2{36, 36};
    if (!knight.empty()) pl.img = knight[0];
    pl.rec = Rectangle{pl.cnt.x - 36, pl.cnt.y - 36, 72, 72};
    pl.crec = Rectangle{pl.rec.x + 24, pl.rec.y + 24, 24, 36};
    pl.arec = pl.rec;
    pl.atkrec = Rectangle{pl.rec.x - bsU, pl.rec.y - bsU, 72 + bsU2, 72 + bsU2};
    pl.orbimg1 = orbitalanim.recTL;
    pl.orbimg2 = orbitalanim.recTL;
    pl.siz = 72;
    pl.vel = 4;
    pl.sizImg = 32;
    pl.framesAtk = 6;
    pl.framesWalk = 8;
    pl.hp = 5;
    pl.hpmax = 5;
    pl.atkDMG = 1;

    max.axe = 10;
    max.fireball = 8;
    max.bounce = 4;
    max.key = 3;
    max.apple = 3;
    max.firetrail = 3;
    max.hppotion = 3;
    max.coffee = 5;
    max.atkrange = 3;
    max.atkdmg = 2;
    // drawPlayer shows the second ball only when orbitalN is exactly 2, so a count of 3 would show
    // just one.
    max.orbital = 2;
    max.hpring = 3;
    max.armor = 3;
    max.cherry = 99;
    max.cake = 99;
}

namespace {
void centreOn(Rectangle& r, Vector2 c) {
    r.x = c.x - r.width / 2;
    r.y = c.y - r.height / 2;
}

// Walk and attack strips both advance every fourth frame and wrap to their first frame.
void stepKnight(float firstX, int frameCount) {
    if (frames % 4 != 0) return;
    stepStrip(pl.img, firstX, frameCount, pl.sizImg, StripWrap::atEnd);
}

// Under the flood's surface the knight holds its breath: one heart every three seconds.
void upUnderWater() {
    // The flood is kept in screen coordinates and the knight in world ones, so the surface is
    // converted through the camera. Since y grows downwards, the knight is under once the top of
    // his collision rectangle is below the surface.
    float surface = GetScreenToWorld2D(Vector2{0, floodRec.y}, cam2).y;
    if (pl.crec.y > surface) {
        pl.underWater = true;
        pl.waterT++;
        if (pl.waterT >= fps * 3) {
            hitPL(0, 2);
            // The count restarts even if hitPL swallowed the hit, so the next try is a full three
            // seconds away.
            pl.waterT = 0;
        }
    } else {
        pl.waterT = 0;
        pl.underWater = false;
        waterY = 0;
    }
}

void upPoison() {
    // The timer drops before the test, so a poisoning that starts with poisonT at 0 hurts at once.
    // With poisonCount 3 the hits fall at 0, 3 and 6 seconds, and the last ends it. The two
    // seconds of invulnerability after a hit are over before the next is due.
    pl.poisonT--;
    if (pl.poisonT > 0) return;
    hitPL(0, 2);
    pl.poisonCount--;
    if (pl.poisonCount <= 0) {
        pl.poisonT = 0;
        pl.poison = false;
    } else {
        pl.poisonT = fps * 3;
    }
}

void upSlide() {
    if (checkplayermove(pl.slideDIR)) {
        float step = pl.vel * 2;
        switch (pl.slideDIR) {
            case 1: pl.cnt.y -= step; break;
            case 2: pl.cnt.x += step; break;
            case 3: pl.cnt.y += step; break;
            case 4: pl.cnt.x -= step; break;
            default: break;
        }
    }
    upPlayerRec();
    // Time runs down even when the way is blocked, so a wall cannot hold the knight in a slide for
    // good.
    pl.slideT--;
    if (pl.slideT <= 0) pl.slide = false;
}
}  // namespace

// Call this after changing pl.cnt: the step tests read pl.crec, which would otherwise still
// describe the old place.
void upPlayerRec() {
    pl.rec.x = pl.cnt.x - pl.rec.width / 2;
    pl.rec.y = pl.cnt.y - pl.rec.width / 2;
    pl.rec.height = pl.rec.width;
    centreOn(pl.crec, pl.cnt);
    centreOn(pl.arec, pl.cnt);
    centreOn(pl.atkrec, pl.cnt);
}

void upplayer() {
    if (mods.flood) upUnderWater();

    if (pl.peaceT > 0) pl.peaceT--;
    if (pl.hppotionT > 0) pl.hppotionT--;
    if (pl.hppause > 0) {
        pl.hppause--;
        // The flags for the hit mark are cleared on the last frame of the pause, so the next hit
        // starts without them.
        if (pl.hppause == 1) {
            pl.revived = false;
            pl.armorHit = false;
        }
    }
    if (pl.poisonCollisT > 0) pl.poisonCollisT--;
    if (pl.poison) upPoison();

    if (pl.escape) escapeplayer();
    if (pl.slide) upSlide();

    upPlayerMods();

    // Facing rows in the atlas run right, up, left, down.
    if (knight.size() >= 4) {
        // Only the row changes, so a turn in mid-stride keeps its place in the strip. Any other
        // direction leaves the last facing.
        switch (pl.direc) {
            case 1: pl.img.y = knight[1].y; break;
            case 2: pl.img.y = knight[0].y; break;
            case 3: pl.img.y = knight[3].y; break;
            case 4: pl.img.y = knight[2].y; break;
            default: break;
        }
    }

    // An attack takes precedence over walking, and a knight doing neither rests on the first walk
    // picture.
    if (pl.atk) {
        stepKnight(pl.imgAtkX, pl.framesAtk);
    } else if (pl.move) {
        stepKnight(pl.imgWalkX, pl.framesWalk);
    } else {
        pl.img.x = pl.imgWalkX;
    }

    upRoomCrossing();

    if (pl.atkTimer > 0) {
        pl.atkTimer--;
        if (pl.atkTimer == 1) {
            // The attack strip has its own x, so the picture must go back to the walk strip when
            // the blow ends.
            pl.img.x = pl.imgWalkX;
            pl.atk = false;
        }
    }
}

// Type 1 takes the damage of projectile numEnProj, and type 2 takes one heart and ignores the
// number. Any other type costs no health but still spends armour or leaves blood and a sound.
void hitPL(int numEnProj, int numType) {
    // A projectile hit names the projectile; one that is not in the list hurts nothing.
    const bool projectile = numType == 1;
    if (projectile && (numEnProj < 0 || static_cast<std::size_t>(numEnProj) >= enProj.size())) return;
    // Invulnerability, peace and the start of a run swallow a hit without a trace.
    if (pl.hppause != 0 || pl.peaceT != 0 || startdmgT != 0) return;
    // This is set before the armour test, so an absorbed hit also gives two seconds of
    // invulnerability.
    pl.hppause = fps * 2;
    hpHitY = 0;
    hpHitF = 1;
    if (pl.armor > 0) {
        // One piece of armour absorbs the whole hit, whatever its damage, and the return skips the
        // blood and the sound.
        pl.armor--;
        pl.armorHit = true;
        return;
    }
    if (!invincible) {
        if (projectile) {
            pl.hp -= enProj[static_cast<std::size_t>(numEnProj)].dmg;
        } else if (numType == 2) {
            pl.hp -= 1;
        }
    }

    if (xroom* room = currentRoom()) {
        xblok blood;
        blood.name = "playerblood";
        blood.rec = pl.rec;
        blood.cnt = pl.cnt;
        if (!splats.empty()) blood.img = splats[static_cast<std::size_t>(rInt(0, static_cast<int>(splats.size())))];
        blood.color = ranRed();
        blood.fade = 0.5f;
        blood.onoff = true;
        // Appending may move the list's storage, so a caller must not keep references into
        // room->etc across hitPL.
        room->etc.push_back(blood);
    }

    if (pl.hp <= 0 && !invincible) {
        // Damage can overshoot: 1 heart less 3 gives -2, which becomes 0 here.
        pl.hp = 0;
        if (mods.medikit) {
            pl.hp = pl.hpmax;
            pl.revived = true;
            // Replaces the two seconds set above with three. Clearing the flag and the inventory
            // entry below makes the kit work once.
            pl.hppause = fps * 3;
            reviveY = 0;
            reviveF = 1;
            mods.medikit = false;
            clearinven("medi kit");
        } else {
            diedscrT = fps * 3;
            pause = true;
            died = true;
            diedRec = Rectangle{cnt.x - bsU, cnt.y - bsU, bsU2, bsU2};
            if (!splats.empty()) diedIMG = splats[static_cast<std::size_t>(rInt(0, static_cast<int>(splats.size())))];
        }
    }
    playsfx(sfxHurt);
}

}  // namespace mw
