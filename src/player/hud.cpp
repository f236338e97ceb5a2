// Drawing the knight with everything attached to it, and the heads-up display beside the room.
#include <cmath>
#include <string>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {
// The atlas pictures the knight's drawing uses, by their place in the etc list.
constexpr std::size_t etcHeart = 2, etcVine = 6, etcNightLight = 25, etcShield = 38, etcPeace = 46;

// An index past the end of etc gives an all-zero rectangle instead of reading out of bounds.
Rectangle etcImg(std::size_t k) { return k < etc.size() ? etc[k] : Rectangle{}; }

void drawImg(Rectangle img, Rectangle dest, Color tint) { DrawTexturePro(imgs, img, dest, ori, 0, tint); }

// An icon with a faint, jittering copy of itself for glow.
void drawGlowing(Rectangle img, Rectangle dest, Color tint) {
    // Each call takes three random numbers, one for the fade and two in BlurRec, so the count of
    // glowing icons shifts what later random draws receive.
    drawImg(img, dest, tint);
    // One draw a statement, in the order demos were recorded with: the fade, then the jitter.
    const float fade = rF32(0.1f, 0.3f);
    const Rectangle jittered = BlurRec(dest, 2);
    drawImg(img, jittered, Fade(tint, fade));
}

void drawVine() {
    // The strip is worked out afresh from the knight's position. A tile is drawn wherever its top
    // is not past the strip's end, so the last one can overshoot: a strip three bsU tall gets
    // tiles at 0 and 2 bsU and reaches 4 bsU. drawPlayer draws the knight afterwards, over the
    // overlap.
    plVineRec = Rectangle{pl.cnt.x - bsU2 / 2, levRec.y, bsU2, pl.rec.y - levRec.y};
    for (float y = plVineRec.y; y <= plVineRec.y + plVineRec.height; y += bsU2)
        drawImg(etcImg(etcVine), Rectangle{plVineRec.x, y, bsU2, bsU2}, DARKGREEN);
}

void drawBubbles() {
    Vector2 b{pl.crec.x + pl.crec.width / 2 - bsU / 2, pl.crec.y - waterY};
    drawImg(plantBull.recTL, Rectangle{b.x, b.y, bsU, bsU}, Fade(ranCyan(), waterF));
    float small = bsU - rF32(2, bsU / 2);
    // The two flags choose one of the four diagonal places around the first bubble.
    Rectangle second{b.x + (waterLR ? bsU : -bsU), b.y + (waterUP ? bsU : -bsU), small, small};
    drawImg(plantBull.recTL, second, Fade(ranCyan(), waterF));
    waterY += rF32(2, 5);
    waterF -= 0.02f;
    // The end of a climb restores the opacity and picks new sides. At 0.02 a frame the opacity is
    // spent after 50 frames, and Fade clamps anything below zero if the climb lasts longer.
    if (waterY > bsU10) {
        waterY = 0;
        waterF = 1;
        waterLR = flipcoin();
        waterUP = flipcoin();
    }
    if (roll18() == 1) playsfx(sfxBubbles);
}

// What rises above the knight after a hit: the "revived" text, a shield or a heart.
void drawHitMark(Vector2 c) {
    // A revival replaces the icon for as long as the flag is set. At 0.05 a frame the text is gone
    // after 20 frames, having risen 40 pixels, and stays invisible while hppause runs on.
    if (pl.revived) {
        const char* txt = "revived";
        int x = static_cast<int>(c.x) - MeasureText(txt, txU2) / 2;
        int y = static_cast<int>(pl.rec.y - reviveY - static_cast<float>(txU2));
        DrawText(txt, x, y, txU2, Fade(WHITE, reviveF));
        reviveY += 2;
        reviveF -= 0.05f;
        return;
    }
    Rectangle at{pl.crec.x + pl.crec.width / 2 - bsU / 2, pl.crec.y - hpHitY, bsU, bsU};
    // hitPL sets armorHit when armour took the blow, so the icon tells which of the two was spent.
    if (pl.armorHit) {
        drawImg(etcImg(etcShield), at, Fade(ranCyan(), hpHitF));
    } else {
        drawImg(etcImg(etcHeart), at, Fade(RED, hpHitF));
    }
    hpHitY += 2;
    hpHitF -= 0.05f;
}

// One orbiting ball: placed beside the knight after a room change, otherwise turned about it
// and pulled back whenever it strays past its radius.
void upOrbital(Vector2& orb, Rectangle& orbimg, Rectangle& orbrec, float limit, float angleStep, float side) {
    if (roomChanged) {
        // With side 1 the ball starts below and to the right of the knight, with -1 above and to
        // the left.
        orb = Vector2{pl.cnt.x + side * limit, pl.cnt.y + side * limit};
    } else {
        // The angle arrives in degrees, becomes radians for this turn and then gains the next step
        // in degrees. What was left over shrinks by PI / 180 each time, so a lone ball with step 4
        // settles at about 4.07 degrees a frame. Both balls share pl.angle, so the order of the
        // calls matters.
        pl.angle = pl.angle * PI / 180.0f;
        float dx = orb.x - pl.cnt.x, dy = orb.y - pl.cnt.y;
        float cs = std::cos(pl.angle), sn = std::sin(pl.angle);
        orb = Vector2{pl.cnt.x + dx * cs - dy * sn, pl.cnt.y + dx * sn + dy * cs};
        pl.angle += angleStep;
        // The limit is tested on each axis by itself. A ball starts at a full limit on both axes,
        // so turning it carries one axis past the limit and the pull brings it back by an eighth
        // of a unit a frame.
        float pull = 0.125f * bsU;
        if (absdiff(orb.x, pl.cnt.x) > limit) orb.x += orb.x > pl.cnt.x ? -pull : pull;
        if (absdiff(orb.y, pl.cnt.y) > limit) orb.y += orb.y > pl.cnt.y ? -pull : pull;
    }
    float side15 = 1.5f * bsU;
    orbrec = Rectangle{orb.x - side15 / 2, orb.y - side15 / 2, side15, side15};
    drawImg(orbimg, orbrec, WHITE);
    if (frames % 3 == 0) {
        orbimg.x += orbitalanim.W;
        if (orbimg.x > orbitalanim.xl + orbitalanim.W * orbitalanim.frames) orbimg.x = orbitalanim.xl;
    }
}

// A night room is dark but for a circle of light around the knight.
void drawNight() {
    Rectangle img = etcImg(etcNightLight);
    Rectangle light{pl.cnt.x - img.width / 2, pl.cnt.y - img.height / 2, img.width, img.height};
    drawImg(img, light, WHITE);
    Color dark = Fade(BLACK, 0.6f);
    float top = light.y, bottom = light.y + light.height;
    float left = light.x, right = light.x + light.width;
    float roomBottom = levRec.y + levRec.height, roomRight = levRec.x + levRec.width;
    // A band has no width or height left when the light reaches past that edge of the room, and is
    // skipped.
    auto fill = [&](float x, float y, float w, float h) {
        if (w > 0 && h > 0) DrawRectangleRec(Rectangle{x, y, w, h}, dark);
    };
    // The upper and lower bands span the whole room, while the side bands are only as tall as the
    // light. Overlapping bands would darken the shared area twice.
    fill(levRec.x, levRec.y, levRec.width, top - levRec.y);
    fill(levRec.x, bottom, levRec.width, roomBottom - bottom);
    fill(levRec.x, top, left - levRec.x, light.height);
    fill(right, top, roomRight - right, light.height);
}
}  // namespace

std::string clockText(int minutes, int seconds) {
    // Only values below ten are padded, so 100 minutes and 5 seconds read "100:05".
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minutes) + ":" + two(seconds);
}

void drawPlayer() {
    Vector2 c{pl.rec.x + pl.rec.width / 2, pl.rec.y + pl.rec.height / 2};
    Vector2 shadow{c.x - 7, c.y + 7};
    if (!pl.move && !pl.atk && roll18() == 1) {  // standing still, the knight breathes
        // Only the local copies are lifted, so the knight's collision rectangles stay where they
        // are.
        c.y -= 2;
        shadow.y -= 2;
    }
    if (platkrecon && pl.atkTimer > 0) DrawRectangleRec(pl.atkrec, Fade(Color{139, 0, 0, 255}, 0.3f));
    if (pl.escape) drawVine();
    if (mods.flood && pl.underWater) drawBubbles();
    if (pl.hppause != 0) drawHitMark(c);
    if (pl.peaceT > 0)
        drawImg(etcImg(etcPeace), Rectangle{pl.crec.x + pl.crec.width / 2 - bsU / 2, pl.crec.y - bsU, bsU, bsU},
                WHITE);

    // DrawTexturePro puts the origin point at the rectangle's x and y, so a centre is passed here
    // and pl.ori must stay half the drawn size.
    DrawTexturePro(imgs, pl.img, Rectangle{shadow.x, shadow.y, pl.rec.width, pl.rec.height}, pl.ori, pl.ro,
                   Fade(BLACK, 0.7f));
    DrawTexturePro(imgs, pl.img, Rectangle{c.x, c.y, pl.rec.width, pl.rec.height}, pl.ori, pl.ro,
                   pl.hppause > 0 ? ranCol() : WHITE);

    if (mods.orbital) {
        if (mods.orbitalN >= 1) upOrbital(pl.orbital1, pl.orbimg1, pl.orbrec1, bsU4, 4, 1);
        if (mods.orbitalN == 2) upOrbital(pl.orbital2, pl.orbimg2, pl.orbrec2, bsU7, 6, -1);
    }
    // This call also moves the companions and fires their shots, so they stand still in any frame
    // that is not drawn.
    if (mods.planty || mods.alien || mods.carrot) drawUpCompanions();
    // Night comes last so that its darkness also covers the balls and companions.
    if (night) drawNight();
}

void drawPlayerInfo() {
    const float x0 = levX + levW + bsU / 2;
    const float icon = 1.5f * bsU;

    DrawText(clockText(mins, secs).c_str(), static_cast<int>(levRec.x + levRec.width + bsU / 2),
             static_cast<int>(levY + bsU / 4), txU3, WHITE);

    const float heartsTop = levY + bsU2 + bsU / 2;
    for (int i = 0; i < pl.hpmax; ++i)
        drawImg(etcImg(etcHeart), Rectangle{x0, heartsTop + icon * static_cast<float>(i), icon, icon}, DARKGRAY);
    const Color heartCol = pl.poison ? GREEN : RED;
    for (int i = 0; i < pl.hp; ++i)
        drawGlowing(etcImg(etcHeart), Rectangle{x0, heartsTop + icon * static_cast<float>(i), icon, icon}, heartCol);

    // Counting from hpmax rather than hp keeps the shields in place as hearts are lost. With hpmax
    // 5 they start 8 bsU below the first heart: five icons of 1.5 and a gap of 0.5.
    const float shieldsTop = heartsTop + icon * static_cast<float>(pl.hpmax) + bsU / 2;
    for (int i = 0; i < pl.armorMax; ++i)
        drawImg(etcImg(etcShield), Rectangle{x0, shieldsTop + icon * static_cast<float>(i), icon, icon}, DARKGRAY);
    for (int i = 0; i < pl.armor; ++i)
        drawGlowing(etcImg(etcShield), Rectangle{x0, shieldsTop + icon * static_cast<float>(i), icon, icon},
                    ranCyan());

    // The coin turns through its five frames, one step every sixth frame.
    const float coinY = levY + levW - bsU2 - bsU / 2;
    drawImg(coin, Rectangle{x0, coinY, bsU2, bsU2}, WHITE);
    if (frames % 6 == 0) {
        coin.x += 16;
        // The offsets run 0, 16, 32, 48, 64, and 80 wraps to 0, so a full turn takes 30 frames.
        if (coin.x >= atlascat::coinStart.x + 16 * 5) coin.x = atlascat::coinStart.x;
    }
    const int textX = static_cast<int>(x0 + bsU2) + bsUi32 / 2;
    DrawText("x ", textX, static_cast<int>(coinY), txU3, WHITE);
    DrawText(std::to_string(pl.coins).c_str(), textX + MeasureText("x ", txU3), static_cast<int>(coinY) + 2, txU3,
             WHITE);

    for (xtxt& t : txtSoldlist) {
        if (!t.onoff) continue;
        DrawText(t.txt.c_str(), t.x, t.y, txU2, Fade(t.col, t.fade));
        DrawText(t.txt2.c_str(), t.x, t.y + txU2, txU2, Fade(t.col, t.fade));
        ageTxt(t, sideTxtLife);
    }
    // The sweep waits for the loop to end, because erasing from a list inside a range-for would
    // invalidate its iterators.
    sweepOnoff(txtSoldlist);
}

// Shifts a copy by up to dist on each axis and keeps its size. Separate statements fix the order
// of the two random draws, x before y.
Rectangle BlurRec(Rectangle rec, float dist) {
    rec.x += rF32(-dist, dist);
    rec.y += rF32(-dist, dist);
    return rec;
}

}  // namespace mw
