// What the keyboard, pad and mouse did in one frame. Every input the game reads comes from the one
// record `input`, filled once at the top of each frame from the devices or from the demo being
// played; a recorded demo is exactly this record, frame by frame. `inp` acts on it; tests hand a
// made-up frame to `inpFrom` and `checkcontrollerWith`.
//
// The keys and buttons behind the fields are the player's (shell/bindings.h): `readinput` fills
// each field from whatever is bound to its action, so a field names an action, not a key, and the
// keys named below are the game's own.
//
// A new key or button: add a plain field (bool or float) here, fill it in `readinput` and give it
// its name in `inputFields` (inputtext.cpp). Demos then record and replay it with no other change.
#pragma once

#include <string>
#include <vector>

namespace mw {

struct xinput {
    // keyboard: pressed this frame
    bool escape = false, tab = false, rightCtrl = false, space = false;
    // keyboard: held (W or Up, S or Down, A or Left, D or Right)
    bool up = false, down = false, left = false, right = false;
    // pad 0: connected at all
    bool padAvailable = false;
    // pad 0: pressed this frame (menu, B, Y, A, right trigger)
    bool padMenu = false, padB = false, padY = false, padA = false, padTrigger = false;
    // pad 0: directional pad held, left stick (negative is left / up)
    bool padUp = false, padDown = false, padLeft = false, padRight = false;
    float stickX = 0, stickY = 0;
    // mouse pointer on the screen, in pixels, and the left button pressed this frame
    float mouseX = 0, mouseY = 0;
    bool mouseClick = false;
    // keyboard, for the menus: pressed this frame (W or Up, S or Down; A, D, Left and Right apart,
    // as one confirmation answers to A and D only), and the Y and N answers
    bool upPressed = false, downPressed = false, keyA = false, keyD = false, keyLeft = false,
         keyRight = false, keyY = false, keyN = false;
    // keyboard: the letters W and S alone pressed this frame (the shop's keys ignore the arrows)
    bool keyW = false, keyS = false;
    // the touch controls show: their stick and buttons came through the pad's fields above, which
    // then count whatever the pad option says
    bool touch = false;
    // keyboard: a digit (on the row or the number pad) or Backspace pressed this frame, for typing
    // a seed
    bool key0 = false, key1 = false, key2 = false, key3 = false, key4 = false, key5 = false, key6 = false,
         key7 = false, key8 = false, key9 = false, keyBackspace = false;
};

// The digit keys pressed this frame, 0 to 9 in order of their fields.
inline constexpr bool xinput::*digitKeys[10] = {&xinput::key0, &xinput::key1, &xinput::key2, &xinput::key3,
                                                &xinput::key4, &xinput::key5, &xinput::key6, &xinput::key7,
                                                &xinput::key8, &xinput::key9};

inline xinput input;  // this frame's input, the only one the game reads
// The keys pressed this frame, in order, as the keyboard gave them (none in a replay): the controls
// screen binds from them, and any key hides the touch controls. Read once, as raylib hands each
// press out only once.
inline std::vector<int> keysPressed;

xinput readinput();  // the devices as they are now
void inpFrom(const xinput& in);
void checkcontrollerWith(bool padAvailable);
// The pad's fields count: pad input is on, or the touch controls filled them.
bool padHeard(const xinput& in);

class xsnap;
// One frame of input in a kept run's snapshot: the fields that are on as the bits of one number,
// then the values that are not 0. An hour of recorded input keeps to a small file this way.
void keepinput(xsnap& s, xinput& in);

// One frame of input as demo text: the fields that are on, by name, floats as name=value,
// separated by spaces; an empty string for a frame without input.
std::string inputText(const xinput& in);
// Reads such a text back; on a word it does not know, it fills `error` and returns false.
bool inputFromText(const std::string& text, xinput& out, std::string& error);
// The names a demo knows, axes ending in "=".
std::vector<std::string> inputFieldNames();

}  // namespace mw
