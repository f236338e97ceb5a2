// Play on a touch screen: a floating stick under the left thumb, an attack button at the lower
// right and small buttons for the inventory, the map and the options along the top edge. Touches
// become the input record's own fields (the stick's axes, the pad's buttons, a tap as a mouse
// click), so touch play records and replays as demos like any other input.
#pragma once

#include <vector>

#include "raylib.h"
#include "shell/input.h"

namespace mw {

// One finger on the screen, as the browser reports it: its own number while it stays down, and
// where it is in screen pixels.
struct xfinger {
    int id = 0;
    Vector2 at{};
    bool slid = false;  // it moved before any frame saw it down: it still acts where it landed
    Vector2 landed{};   // where it landed, when it slid
};

// The three small buttons along the top edge, in the order they stand.
enum TouchButton { touchInven, touchMap, touchOptions, touchButtonCount };

inline bool touchon = false;              // the controls show: since a touch, until a key or pad press
inline std::vector<int> touchDown;        // the fingers down in the last frame, by id
inline int stickFinger = -1;              // the finger on the stick, or -1
inline Vector2 stickBase{};               // the stick's centre: where that finger landed, dragged along
inline Vector2 stickKnob{};               // where that finger is now
inline int attackFinger = -1;             // the finger holding the attack button, or -1
inline std::vector<xfinger> glassFingers;  // the fingers on the glass now, as the touch events tell
inline std::vector<xfinger> quickTaps;     // fingers that landed and lifted before a frame saw them

// The fingers down now, read from the browser's touch points.
std::vector<xfinger> readfingers();
// The touch events as they come, between two frames: a finger landed or moved, a finger lifted.
void fingerAt(int id, Vector2 at);
void fingerLifted(int id);
// Once a frame: the fingers on the glass, and those whose whole tap fell between two frames, so a
// quick tap still counts (a frame sees it down, the next one lifted).
std::vector<xfinger> takefingers();
// Adds this frame's touches to a record already holding the keyboard, pad and mouse. A key or
// pad press in `in`, or `otherKey` (one the record has no field for), hides the controls; a new
// finger shows them and acts where it lands.
void touchFrom(const std::vector<xfinger>& fingers, xinput& in, bool otherKey = false);
void readtouch(xinput& in);  // touchFrom with the fingers down now

// The screen places of the controls, from the screen's size.
Rectangle touchButtonRec(int button);
Vector2 attackCentre();
float attackRadius();
float stickRadius();
// The stick and the attack button serve while the world runs (the bonus stage's too); over the
// other screens a tap is a click.
bool touchPlays();

void drawtouch();  // the controls over everything, when they show

}  // namespace mw
