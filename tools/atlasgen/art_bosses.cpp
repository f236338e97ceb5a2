// The three bosses of the last level: a horned ogre, a great eye on spider legs and a crowned
// skeleton king. Each is a 64-pixel picture (the game shows it 128 units wide, so its pixels are
// the set's), 3 walking frames by 4 rows: facing down, left, right and up.
#include <cmath>

#include "art.h"

namespace atlasgen {

namespace {

constexpr int bossSide = 64;

enum class Facing { front, side, back };  // side views face right; the left row is their mirror

// Volume for one part of a body: lit along its top and left, a two-step shadow along its bottom
// and right, so a part reads as round at a glance.
void shadePart(Canvas& p) {
    Canvas o = p;
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            if (!p.solid(x, y)) continue;
            Color c = p.get(x, y);
            if (!p.solid(x + 1, y) || !p.solid(x, y + 1))
                o.set(x, y, darker(c, 0.68f));
            else if (!p.solid(x + 2, y + 1) || !p.solid(x + 1, y + 2) || !p.solid(x + 2, y + 2))
                o.set(x, y, darker(c, 0.84f));
            else if (!p.solid(x - 1, y) || !p.solid(x, y - 1))
                o.set(x, y, lighter(c, 0.28f));
        }
    p = o;
}

// A shaded part laid over the picture with a dark line round it, so parts that overlap (an arm
// over the body, the eye in its socket) stay apart.
void layPart(Canvas& c, Canvas part, Color line) {
    shadePart(part);
    part.outline(line);
    c.draw(part, 0, 0);
}

Canvas blank() { return Canvas(bossSide, bossSide); }

// ---- The horned ogre ----------------------------------------------------------------------------

void ogreHorns(Canvas& c, float cx, float top) {
    Canvas h = blank();
    for (int s = -1; s <= 1; s += 2) {
        h.poly({{cx + s * 6.f, top + 6}, {cx + s * 12.f, top + 2}, {cx + s * 16.f, top - 6}, {cx + s * 14.f, top + 4},
                {cx + s * 9.f, top + 9}},
               pal::bone);
        h.set(int(cx + s * 15.f), int(top - 4), rgb(150, 136, 110));
        h.set(int(cx + s * 15.f), int(top - 5), rgb(150, 136, 110));
    }
    layPart(c, h, pal::ink);
}

void ogre(Canvas& c, Facing face, int f) {
    const Color skin = rgb(206, 88, 66), skinD = rgb(150, 56, 50), belly = rgb(232, 142, 104);
    const Color cloth = pal::brown, clothD = pal::brownDark;
    const float ph = f * 2 * kPi / 3;
    const int bob = int(std::lround(std::sin(ph))), step = int(std::lround(std::sin(ph) * 2.5f));
    const float cx = 32, headY = 15.f + bob, bodyY = 33.f + bob;
    // Legs and feet: side by side from the front, a stride from the side.
    Canvas legs = blank();
    if (face == Facing::side) {
        legs.rect(26 + step, 46, 8, 12, skinD), legs.rect(27 + step, 56, 10, 4, skinD);
        legs.rect(30 - step, 46, 8, 12, skin), legs.rect(31 - step, 56, 10, 4, skin);
    } else {
        legs.rect(20, 46 - std::max(0, step), 9, 12, skin), legs.rect(18, 56 - std::max(0, step), 12, 4, skin);
        legs.rect(35, 46 - std::max(0, -step), 9, 12, skin), legs.rect(34, 56 - std::max(0, -step), 12, 4, skin);
    }
    layPart(c, legs, pal::ink);
    // The far arm, behind the body, seen from the side.
    if (face == Facing::side) {
        Canvas far = blank();
        far.ellipse(cx - 6 - step, bodyY, 5, 10, skinD), far.circle(cx - 7 - step, bodyY + 10, 4.5f, skinD);
        layPart(c, far, pal::ink);
    }
    // Body with its belly and loincloth.
    Canvas body = blank();
    body.ellipse(cx, bodyY, face == Facing::side ? 15 : 19, 14, skin);
    if (face == Facing::front) body.ellipse(cx, bodyY + 3, 11, 8, belly);
    if (face == Facing::side) body.ellipse(cx + 7, bodyY + 3, 6, 8, belly);
    if (face == Facing::back) body.vline(int(cx), int(bodyY - 10), int(bodyY + 6), skinD);
    body.rect(int(cx) - (face == Facing::side ? 15 : 18), int(bodyY) + 8, face == Facing::side ? 30 : 36, 4, clothD);
    body.poly({{cx - 12, bodyY + 11}, {cx + 12, bodyY + 11}, {cx + 8, bodyY + 16}, {cx - 8, bodyY + 16}}, cloth);
    if (face != Facing::back) body.rect(int(cx) - 2 + (face == Facing::side ? 8 : 0), int(bodyY) + 8, 5, 4, pal::gold);
    layPart(c, body, pal::ink);
    // Arms: swinging against the legs, a big fist at the end of each.
    Canvas arms = blank();
    if (face == Facing::side) {
        arms.ellipse(cx + 2 + step, bodyY, 5, 10, skin), arms.circle(cx + 3 + step, bodyY + 10, 5, skin);
    } else {
        arms.ellipse(cx - 20, bodyY - 1 + step * 0.5f, 6, 10, skin), arms.circle(cx - 21, bodyY + 10 + step * 0.5f, 5, skin);
        arms.ellipse(cx + 20, bodyY - 1 - step * 0.5f, 6, 10, skin), arms.circle(cx + 21, bodyY + 10 - step * 0.5f, 5, skin);
    }
    layPart(c, arms, pal::ink);
    // Leather bands round the wrists.
    if (face == Facing::side) c.rect(int(cx) - 1 + step, int(bodyY) + 5, 9, 2, clothD);
    else
        for (int s = -1; s <= 1; s += 2) c.rect(int(cx) + s * 20 - 5 + (s > 0), int(bodyY + 5 - s * step * 0.5f), 10, 2, clothD);
    // Head: a heavy brow, yellow eyes, tusks; from behind only the skull and a tuft of hair.
    const float hx = face == Facing::side ? cx + 4 : cx;
    Canvas head = blank();
    head.circle(hx, headY, 12, skin);
    if (face == Facing::side) head.rect(int(hx) + 6, int(headY) + 1, 6, 7, skin);  // the jaw juts forward
    layPart(c, head, pal::ink);
    if (face == Facing::back) {
        c.rect(int(hx) - 3, int(headY) - 11, 6, 3, pal::ink);
        c.rect(int(hx) - 2, int(headY) - 10, 4, 2, rgb(70, 40, 40));
    } else {
        const int eyes = face == Facing::side ? 1 : 2;
        for (int k = 0; k < eyes; k++) {
            const int ex = face == Facing::side ? int(hx) + 4 : int(hx) - 8 + k * 10;
            const bool inner = face == Facing::side || k == 1;  // the brow slopes down to the nose
            c.rect(ex, int(headY) - 3, 6, 4, pal::yellow);
            c.rect(ex + (face == Facing::side ? 4 : (k ? 1 : 3)), int(headY) - 2, 2, 3, pal::ink);
            for (int i = 0; i < 7; i++) c.set(ex - 1 + i, int(headY) - 5 + (inner ? i / 3 : 2 - i / 3), skinD),
                                        c.set(ex - 1 + i, int(headY) - 4 + (inner ? i / 3 : 2 - i / 3), skinD);
        }
        const int mx = face == Facing::side ? int(hx) + 3 : int(hx) - 7, mw = face == Facing::side ? 9 : 15;
        c.rect(mx, int(headY) + 4, mw, 4, pal::ink);
        c.rect(mx + 1, int(headY) + 6, mw - 2, 1, pal::redDark);
        for (int x = mx + 3; x < mx + mw - 3; x += 2) c.set(x, int(headY) + 4, pal::bone);  // teeth
        c.rect(mx + 1, int(headY) + 1, 2, 4, pal::bone);  // tusks
        if (face == Facing::front) c.rect(mx + mw - 3, int(headY) + 1, 2, 4, pal::bone);
        if (face == Facing::front) c.rect(int(hx) - 1, int(headY) + 1, 3, 2, skinD);  // nose
    }
    ogreHorns(c, hx, headY - 10);
}

// ---- The great eye on spider legs ----------------------------------------------------------------

void eyeLegs(Canvas& c, Facing face, float ph, float bodyY) {
    const Color leg = rgb(96, 52, 132), legD = pal::purpleDark;
    // Four legs a side, fanned round the body from front to back: each bends at a raised knee and
    // reaches down to the floor, lifting in turn as the boss walks.
    for (int k = 3; k >= 0; k--)
        for (int s = -1; s <= 1; s += 2) {
            Canvas l = blank();
            const float lift = std::max(0.f, std::sin(ph + k * kPi / 2 + (s > 0 ? kPi : 0))) * 3;
            const float spread = face == Facing::side ? 0.55f : 1.f;
            const float a = (-35 + 30 * k) * kPi / 180, ca = std::cos(a) * spread, sa = std::sin(a);
            const float kneeX = 32 + s * ca * 21, kneeY = bodyY + sa * 18 - 7 - lift;
            const float footX = 32 + s * ca * 28, footY = bodyY + sa * 22 + 8 - lift * 0.5f;
            const Color col = k % 2 ? legD : leg;
            l.line(32 + s * ca * 8, bodyY + sa * 6, kneeX, kneeY, col, 3);
            l.line(kneeX, kneeY, footX, footY, col, 2);
            layPart(c, l, pal::ink);
        }
}

void eyeBoss(Canvas& c, Facing face, int f) {
    const Color hide = pal::purple, spine = rgb(236, 120, 170);
    const float ph = f * 2 * kPi / 3;
    const int bob = int(std::lround(std::sin(ph) * 1.5f));
    const float cx = 32, cy = 27.f + bob;
    eyeLegs(c, face, ph, cy);
    // Spines along the crown of the body.
    Canvas sp = blank();
    for (int k = 0; k < 5; k++) {
        const float a = kPi * (0.2f + 0.15f * k), x = cx - std::cos(a) * 14, y = cy - std::sin(a) * 14;
        sp.poly({{x - 3, y + 3}, {x + 3, y + 3}, {x - std::cos(a) * 7, y - std::sin(a) * 7}}, spine);
    }
    layPart(c, sp, pal::ink);
    Canvas body = blank();
    body.circle(cx, cy, 16, hide);
    if (face == Facing::back)
        for (int k = 0; k < 4; k++) body.circle(cx - 7 + (k % 2) * 14, cy - 5 + (k / 2) * 10, 3, spine);
    layPart(c, body, pal::ink);
    if (face == Facing::back) return;
    // The eye: it looks the way the boss walks, and its iris flares red once a cycle.
    const float look = face == Facing::side ? 6 : 0;
    Canvas eye = blank();
    eye.ellipse(cx + look, cy, face == Facing::side ? 8 : 11, 10, pal::white);
    eye.line(cx + look - 9, cy - 4, cx + look - 5, cy - 2, rgb(220, 120, 130));
    eye.line(cx + look - 8, cy + 5, cx + look - 4, cy + 3, rgb(220, 120, 130));
    layPart(c, eye, pal::purpleDark);
    const float ix = cx + look * 1.5f + (face == Facing::front ? std::sin(ph) * 1.5f : 0);
    c.circle(ix, cy + 1, 6.5f, f == 1 ? pal::red : pal::orange);
    c.circle(ix, cy + 1, 4.5f, f == 1 ? pal::redDark : rgb(214, 96, 30));
    c.ellipse(ix, cy + 1, 1.6f, 4.5f, pal::ink);
    c.rect(int(ix) - 4, int(cy) - 4, 2, 2, pal::white);
    // Fangs under the body.
    if (face == Facing::front)
        for (int s = -1; s <= 1; s += 2) c.poly({{cx + s * 5.f, cy + 13}, {cx + s * 2.f, cy + 13}, {cx + s * 3.5f, cy + 19}}, pal::bone);
}

// ---- The crowned skeleton king -------------------------------------------------------------------

void kingStaff(Canvas& c, float x, float top, int f) {
    const Color orb[3] = {pal::cyan, pal::pink, rgb(190, 130, 250)};
    Canvas s = blank();
    s.rect(int(x) - 1, int(top) + 4, 3, 58 - int(top) - 4, pal::brown);
    s.rect(int(x) - 3, int(top) + 5, 7, 2, pal::gold);
    layPart(c, s, pal::ink);
    Canvas o = blank();
    o.circle(x + 0.5f, top + 1, 4.5f, orb[f]);
    layPart(c, o, pal::ink);
    c.rect(int(x) - 2, int(top) - 2, 2, 2, pal::white);
    // Its glow: a few sparks round the orb that move from frame to frame.
    for (int k = 0; k < 3; k++) {
        const float a = f * 0.7f + k * 2 * kPi / 3;
        c.set(int(x + std::cos(a) * 8), int(top + 1 + std::sin(a) * 8), lighter(orb[f], 0.5f));
    }
}

void skeletonKing(Canvas& c, Facing face, int f) {
    const Color robe = pal::purple, robeD = pal::purpleDark, bone = pal::bone, boneD = rgb(176, 164, 138);
    const float ph = f * 2 * kPi / 3;
    const int bob = int(std::lround(std::sin(ph))), step = int(std::lround(std::sin(ph) * 2));
    const float cx = face == Facing::side ? 28 : 30, headY = 15.f + bob;
    const float staffX = face == Facing::side ? 44 : 50;
    if (face == Facing::back) kingStaff(c, staffX, 8.f + bob, f);
    // Bony feet peeping under the hem.
    Canvas feet = blank();
    feet.rect(int(cx) - 9 + step, 56, 7, 3, boneD), feet.rect(int(cx) + 3 - step, 56, 7, 3, boneD);
    layPart(c, feet, pal::ink);
    // The robe, gold along its hem and down its middle.
    Canvas r = blank();
    r.poly({{cx - 11, 24.f + bob}, {cx + 11, 24.f + bob}, {cx + 17, 57}, {cx - 17, 57}}, robe);
    r.rect(int(cx) - 17, 54, 34, 3, pal::gold);
    if (face == Facing::front) r.rect(int(cx) - 2, 25 + bob, 4, 30, pal::gold), r.rect(int(cx) - 1, 30 + bob, 2, 2, pal::red);
    if (face == Facing::back) r.poly({{cx - 12, 26.f + bob}, {cx + 12, 26.f + bob}, {cx + 15, 53}, {cx - 15, 53}}, robeD);
    layPart(c, r, pal::ink);
    // A white fur collar with dark spots.
    Canvas col = blank();
    col.ellipse(cx, 25.f + bob, 13, 4, pal::white);
    layPart(c, col, pal::ink);
    for (int k = 0; k < 4; k++) c.set(int(cx) - 8 + k * 5, 25 + bob, pal::ink);
    // Skull and jaw.
    const float hx = face == Facing::side ? cx + 2 : cx;
    Canvas head = blank();
    head.circle(hx, headY, 9, bone);
    head.rect(int(hx) - 5 + (face == Facing::side ? 3 : 0), int(headY) + 5, 10, 5, bone);
    layPart(c, head, pal::ink);
    if (face != Facing::back) {
        const int eyes = face == Facing::side ? 1 : 2;
        for (int k = 0; k < eyes; k++) {
            const int ex = face == Facing::side ? int(hx) + 3 : int(hx) - 6 + k * 7;
            c.rect(ex, int(headY) - 1, 5, 4, pal::ink);
            c.rect(ex + 2, int(headY), 2, 2, f == 1 ? pal::orange : pal::red);
        }
        const int nx = face == Facing::side ? int(hx) + 7 : int(hx) - 1;
        c.rect(nx, int(headY) + 4, 2, 2, pal::ink);
        for (int k = 0; k < 4; k++) c.vline(int(hx) - 3 + k * 2 + (face == Facing::side ? 4 : 0), int(headY) + 7, int(headY) + 9, pal::ink);
    } else {
        c.vline(int(hx), int(headY) + 2, int(headY) + 8, boneD);
    }
    // The crown, its points catching the light.
    Canvas cr = blank();
    cr.rect(int(hx) - 9, int(headY) - 9, 19, 4, pal::gold);
    for (int k = 0; k < 5; k++) cr.poly({{hx - 9.f + k * 4.5f, headY - 8}, {hx - 7.f + k * 4.5f, headY - 14}, {hx - 5.f + k * 4.5f, headY - 8}}, pal::gold);
    layPart(c, cr, pal::ink);
    if (face != Facing::back) c.rect(int(hx) - 1, int(headY) - 8, 3, 2, pal::red);
    if (face == Facing::back) return;
    // The staff in a bony hand, its sleeve reaching from the shoulder.
    kingStaff(c, staffX, 8.f + bob, f);
    Canvas arm = blank();
    arm.line(cx + 8, 28.f + bob, staffX - 2, 34.f + bob, robe, 5);
    layPart(c, arm, pal::ink);
    Canvas hand = blank();
    hand.circle(staffX + 0.5f, 34.f + bob, 3, bone);
    layPart(c, hand, pal::ink);
}

void bossFrame(Canvas& c, int boss, int f, int row) {
    // Rows: down, left, right, up.
    const Facing face = row == 0 ? Facing::front : (row == 3 ? Facing::back : Facing::side);
    Canvas s = blank();
    if (boss == 0) ogre(s, face, f);
    else if (boss == 1) eyeBoss(s, face, f);
    else skeletonKing(s, face, f);
    c.draw(row == 1 ? s.flippedH() : s, (c.w - bossSide) / 2, (c.h - bossSide) / 2);
}

}  // namespace

bool drawBoss(const std::string& g, int i, Canvas& c) {
    const char* names[3] = {"boss1", "boss2", "boss3"};
    for (int b = 0; b < 3; b++)
        if (g == names[b]) return bossFrame(c, b, i % 3, i / 3), true;
    return false;
}

}  // namespace atlasgen
