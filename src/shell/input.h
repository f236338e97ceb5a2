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
};

xinput readinput();
void inpFrom(const xinput& in);
void checkcontrollerWith(bool padAvailable);

}  // namespace mw
