// What the keyboard and pad did in one frame. `inp` reads it from the devices and acts on it;
// tests hand a made-up frame to `inpFrom` and `checkcontrollerWith`.
#pragma once

namespace mw {

struct xinput {
    // keyboard: pressed this frame
    bool escape = false, tab = false, rightCtrl = false, space = false;
    // keyboard: held (W or Up, S or Down, A or Left, D or Right)
    bool up = false, down = false, left = false, right = false;
    // pad 0: pressed this frame (menu, B, Y, A, right trigger)
    bool padMenu = false, padB = false, padY = false, padA = false, padTrigger = false;
    // pad 0: directional pad held, left stick (negative is left / up)
    bool padUp = false, padDown = false, padLeft = false, padRight = false;
    float stickX = 0, stickY = 0;
    // keyboard, for the menus: pressed this frame (W or Up, S or Down; A, D, Left and Right apart,
    // as one confirmation answers to A and D only), and the Y and N answers
    bool upPressed = false, downPressed = false, keyA = false, keyD = false, keyLeft = false,
         keyRight = false, keyY = false, keyN = false;
    // mouse: position on the screen, left button pressed this frame
    float mouseX = 0, mouseY = 0;
    bool mouseClick = false;
};

// The input of the current frame, read once before the frame is drawn: the screens act on it
// while drawing, the update step (`inp`) after.
inline xinput frameinput{};

xinput readinput();
// Reads the devices into `frameinput`; the frame loop calls it first thing in a frame.
void pollinput();
void inpFrom(const xinput& in);
void checkcontrollerWith(bool padAvailable);

}  // namespace mw
