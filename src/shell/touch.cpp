// Touch play: fingers turned into the input record's fields once a frame, and the controls drawn.
#include "shell/touch.h"

#include <algorithm>
#include <cmath>

#include "shell/shell.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace mw {

namespace {

// The stick's axes move in twentieths, so a demo holds short numbers, and a thumb resting a
// quarter of the ring off centre does not walk: the walk reads any push at all.
constexpr float stickSteps = 20;
constexpr float stickDeadZone = 0.25f;

// The controls' sizes follow the screen's height, so they are the same under the thumb on any
// screen; the drawn ring is this share of the height.
constexpr float stickShare = 0.13f;
constexpr float attackShare = 0.1f;
constexpr float attackLift = 0.1f;  // the button's gap above the screen's bottom
constexpr float buttonShare = 0.085f;
constexpr float marginShare = 0.03f;

const char* const buttonLabels[touchButtonCount] = {"bag", "map", "menu"};

// A key or pad button pressed or held: the player went back to them, and the controls hide.
bool keyOrPad(const xinput& in) {
    const bool keys = in.escape || in.tab || in.rightCtrl || in.space || in.up || in.down || in.left || in.right;
    const bool pad = in.padMenu || in.padB || in.padY || in.padA || in.padTrigger || in.padUp || in.padDown ||
                     in.padLeft || in.padRight;
    return keys || pad || in.keyY || in.keyN;
}

bool wasDown(int id) { return std::find(touchDown.begin(), touchDown.end(), id) != touchDown.end(); }

const xfinger* fingerOf(const std::vector<xfinger>& fingers, int id) {
    for (const xfinger& f : fingers)
        if (f.id == id) return &f;
    return nullptr;
}

float lengthOf(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// One axis of the stick: -1 to 1 in twentieths, nothing inside the dead zone.
float stickAxis(float offset) {
    float v = std::clamp(offset / stickRadius(), -1.0f, 1.0f);
    if (std::fabs(v) < stickDeadZone) return 0;
    return std::round(v * stickSteps) / stickSteps;
}

// The stick follows a thumb that slides past its ring, so it never has to come back to push again.
void dragStick(Vector2 at) {
    stickKnob = at;
    const Vector2 d{at.x - stickBase.x, at.y - stickBase.y};
    const float len = lengthOf(d), reach = stickRadius();
    if (len <= reach) return;
    stickBase.x = at.x - d.x * reach / len;
    stickBase.y = at.y - d.y * reach / len;
}

// A finger that has just come down acts where it landed.
void pressAt(int id, Vector2 at, xinput& in) {
    for (int b = 0; b < touchButtonCount; ++b) {
        if (!CheckCollisionPointRec(at, touchButtonRec(b))) continue;
        if (b == touchInven) in.padY = true;
        else if (b == touchMap) in.padB = true;
        else in.padMenu = true;
        return;
    }
    if (touchPlays()) {
        const Vector2 c = attackCentre();
        const Vector2 d{at.x - c.x, at.y - c.y};
        if (lengthOf(d) <= attackRadius() * 1.3f) {  // a thumb lands a little wide of the mark
            in.padA = true;
            attackFinger = id;
            return;
        }
        if (at.x < scrWF32 / 2 && stickFinger < 0) {
            stickFinger = id;
            stickBase = stickKnob = at;
            return;
        }
    }
    in.mouseX = at.x;
    in.mouseY = at.y;
    in.mouseClick = true;
}

// Fingers that left the screen let go of what they held: the stick's finger stops the walk.
void releaseLifted(const std::vector<xfinger>& fingers) {
    if (stickFinger >= 0 && fingerOf(fingers, stickFinger) == nullptr) stickFinger = -1;
    if (attackFinger >= 0 && fingerOf(fingers, attackFinger) == nullptr) attackFinger = -1;
}

}  // namespace

float stickRadius() { return scrHF32 * stickShare; }
float attackRadius() { return scrHF32 * attackShare; }

// At the lower right, but above the coin count the heads-up display keeps in that corner.
Vector2 attackCentre() {
    const float margin = scrHF32 * marginShare, r = attackRadius();
    return Vector2{scrWF32 - margin - r, scrHF32 - scrHF32 * attackLift - r};
}

// Along the top edge on the left, the inventory bar's side of the room, left of the bar itself,
// and low enough to leave the bonus stage's countdown clear: the stage draws it in the screen's
// top left corner, a unit in from the corner at the room's zoom.
Rectangle touchButtonRec(int button) {
    const float side = scrHF32 * buttonShare, margin = scrHF32 * marginShare;
    const float zoom = cam2.zoom > 0 ? cam2.zoom : 1;
    const float countdownBottom = (bsU + static_cast<float>(txtSize)) * zoom;
    return Rectangle{margin + static_cast<float>(button) * (side + margin), countdownBottom + margin, side, side};
}

bool touchPlays() { return marioon || (!pause && !intro); }

void fingerAt(int id, Vector2 at) {
    for (xfinger& f : glassFingers)
        if (f.id == id) {
            if (!f.slid && !wasDown(id)) f.landed = f.at;  // a thumb landed and pushed the stick at once
            f.slid = f.slid || !wasDown(id);
            f.at = at;
            return;
        }
    // A new landing is a new press, even under a number the last frame saw down.
    touchDown.erase(std::remove(touchDown.begin(), touchDown.end(), id), touchDown.end());
    glassFingers.push_back(xfinger{id, at});
}

// A finger no frame has seen down yet is kept for the next frame, where it lands and, one frame
// later, lifts: a tap shorter than a frame still presses what it touched.
void fingerLifted(int id) {
    for (auto f = glassFingers.begin(); f != glassFingers.end(); ++f) {
        if (f->id != id) continue;
        if (!wasDown(id)) quickTaps.push_back(*f);
        glassFingers.erase(f);
        return;
    }
}

std::vector<xfinger> takefingers() {
    std::vector<xfinger> fingers = glassFingers;
    for (const xfinger& f : quickTaps)
        if (fingerOf(fingers, f.id) == nullptr) fingers.push_back(f);
    quickTaps.clear();
    return fingers;
}

#ifdef __EMSCRIPTEN__
namespace {
// In the browser the fingers come straight from the page's touch events, each by its own number;
// an event names the fingers it changed.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    const float sx = cssW > 0 ? scrWF32 / static_cast<float>(cssW) : 1, sy = cssH > 0 ? scrHF32 / static_cast<float>(cssH) : 1;
    const bool ending = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    for (int k = 0; k < e->numTouches; ++k) {
        const EmscriptenTouchPoint& t = e->touches[k];
        if (!t.isChanged) continue;
        const int id = static_cast<int>(t.identifier);
        if (ending) fingerLifted(id);
        else fingerAt(id, Vector2{static_cast<float>(t.targetX) * sx, static_cast<float>(t.targetY) * sy});
    }
    return EM_TRUE;  // no scrolling, no zoom, no mouse made up from the touch
}
}  // namespace

std::vector<xfinger> readfingers() {
    static bool listening = false;
    if (!listening) {  // after raylib's own, which these take the place of
        listening = true;
        emscripten_set_touchstart_callback("#canvas", nullptr, EM_TRUE, onTouch);
        emscripten_set_touchmove_callback("#canvas", nullptr, EM_TRUE, onTouch);
        emscripten_set_touchend_callback("#canvas", nullptr, EM_TRUE, onTouch);
        emscripten_set_touchcancel_callback("#canvas", nullptr, EM_TRUE, onTouch);
    }
    return takefingers();
}
#else
std::vector<xfinger> readfingers() {
    std::vector<xfinger> fingers;
    const int count = GetTouchPointCount();
    for (int k = 0; k < count; ++k) fingers.push_back(xfinger{GetTouchPointId(k), GetTouchPosition(k)});
    return fingers;
}
#endif

// Any key at all hides the controls, a shift or a letter the game has no use for too.
void readtouch(xinput& in) { touchFrom(readfingers(), in, !keysPressed.empty()); }

void touchFrom(const std::vector<xfinger>& fingers, xinput& in, bool otherKey) {
    if (otherKey || keyOrPad(in)) touchon = false;
    // Touches own the pointer while any finger is down or has just lifted: the browser's own
    // mouse from a touch would click a second time, or click a button's place on a menu.
    if (!fingers.empty() || !touchDown.empty()) in.mouseClick = false;
    releaseLifted(fingers);
    for (const xfinger& f : fingers) {
        if (wasDown(f.id)) continue;
        touchon = true;
        pressAt(f.id, f.slid ? f.landed : f.at, in);
    }
    touchDown.clear();
    for (const xfinger& f : fingers) touchDown.push_back(f.id);
    if (!touchPlays()) stickFinger = attackFinger = -1;
    if (const xfinger* f = stickFinger >= 0 ? fingerOf(fingers, stickFinger) : nullptr) {
        dragStick(f->at);
        in.stickX = stickAxis(stickKnob.x - stickBase.x);
        in.stickY = stickAxis(stickKnob.y - stickBase.y);
    }
    in.touch = touchon;
}

void drawtouch() {
    if (!touchon) return;
    // The game's own look: white outlines and text with a black shadow, green for what is held.
    const Color line = Fade(WHITE, 0.5f), held = Fade(GREEN, 0.5f), shade = Fade(BLACK, 0.35f);
    const float size = static_cast<float>(txU2) * scrHF32 / levW * 1.5f;
    for (int b = 0; b < touchButtonCount; ++b) {
        const Rectangle r = touchButtonRec(b);
        DrawRectangleRec(r, shade);
        DrawRectangleLinesEx(r, 2, line);
        // A label wider than its button ("menu") is written smaller, to stay inside the frame.
        int font = static_cast<int>(size), w = MeasureText(buttonLabels[b], font);
        while (font > 6 && static_cast<float>(w) > r.width - 8) w = MeasureText(buttonLabels[b], --font);
        const int x = static_cast<int>(r.x + (r.width - static_cast<float>(w)) / 2);
        const int y = static_cast<int>(r.y + (r.height - static_cast<float>(font)) / 2);
        DrawText(buttonLabels[b], x - 2, y + 2, font, Fade(BLACK, 0.5f));
        DrawText(buttonLabels[b], x, y, font, line);
    }
    if (!touchPlays()) return;
    const Vector2 a = attackCentre();
    DrawCircleV(a, attackRadius(), attackFinger >= 0 ? held : shade);
    DrawCircleLinesV(a, attackRadius(), line);
    const int atk = MeasureText("atk", static_cast<int>(size * 1.4f));
    DrawText("atk", static_cast<int>(a.x) - atk / 2, static_cast<int>(a.y - size * 0.7f), static_cast<int>(size * 1.4f), line);
    if (stickFinger < 0) return;
    DrawCircleV(stickBase, stickRadius(), shade);
    DrawCircleLinesV(stickBase, stickRadius(), line);
    DrawCircleV(stickKnob, stickRadius() * 0.45f, held);
}

}  // namespace mw
