// The key table: the game's own keys, binding with a swap, and turning held keys into the record.
#include "shell/bindings.h"

#include <raylib.h>

#include "shell/input.h"

namespace mw {

namespace {

const char* const actionLabels[actionCount] = {"move up", "move down", "move left", "move right",
                                         "attack", "inventory", "level map", "options / back"};
const char* const actionWords[actionCount] = {"up", "down", "left", "right", "attack", "inventory", "map", "options"};

// Where `key` sits in `slots`, or -1.
template <std::size_t N>
int slotWith(const std::array<int, N>& slots, int key) {
    for (std::size_t i = 0; i < N; ++i)
        if (slots[i] == key) return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
int filledSlots(const std::array<int, N>& slots) {
    int n = 0;
    for (int k : slots) n += k != noKey ? 1 : 0;
    return n;
}

// The one binding rule for keys and buttons alike; `slotsOf` picks the keys or the pads.
template <typename Slots>
BindResult bindSlot(xbindings& table, int act, int slot, int key, Slots slotsOf) {
    auto& mine = slotsOf(table[static_cast<std::size_t>(act)]);
    const int old = mine[static_cast<std::size_t>(slot)];
    if (old == key) return BindResult::same;
    const int ownSlot = slotWith(mine, key);
    if (ownSlot >= 0) {  // the action's other slot: the two trade places
        mine[static_cast<std::size_t>(ownSlot)] = old;
        mine[static_cast<std::size_t>(slot)] = key;
        return BindResult::done;
    }
    for (int other = 0; other < actionCount; ++other) {
        auto& theirs = slotsOf(table[static_cast<std::size_t>(other)]);
        const int at = slotWith(theirs, key);
        if (other == act || at < 0) continue;
        if (old == noKey && filledSlots(theirs) == 1) return BindResult::lastOne;
        theirs[static_cast<std::size_t>(at)] = old;
    }
    mine[static_cast<std::size_t>(slot)] = key;
    return BindResult::done;
}

template <std::size_t N>
bool anyHeld(const std::array<int, N>& slots, bool (*ask)(int)) {
    for (int k : slots)
        if (k != noKey && ask(k)) return true;
    return false;
}

bool slotHeld(int key, bool (*ask)(int)) { return key != noKey && ask(key); }

}  // namespace

xbindings defaultbindings() {
    xbindings t{};
    t[actUp] = {{KEY_W, KEY_UP}, {GAMEPAD_BUTTON_LEFT_FACE_UP, noKey}};
    t[actDown] = {{KEY_S, KEY_DOWN}, {GAMEPAD_BUTTON_LEFT_FACE_DOWN, noKey}};
    t[actLeft] = {{KEY_A, KEY_LEFT}, {GAMEPAD_BUTTON_LEFT_FACE_LEFT, noKey}};
    t[actRight] = {{KEY_D, KEY_RIGHT}, {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, noKey}};
    t[actAttack] = {{KEY_SPACE, noKey}, {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, GAMEPAD_BUTTON_RIGHT_TRIGGER_2}};
    t[actInventory] = {{KEY_TAB, noKey}, {GAMEPAD_BUTTON_RIGHT_FACE_UP, noKey}};
    t[actMap] = {{KEY_RIGHT_CONTROL, noKey}, {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, noKey}};
    t[actOptions] = {{KEY_ESCAPE, noKey}, {GAMEPAD_BUTTON_MIDDLE_RIGHT, noKey}};
    return t;
}

BindResult bindkey(xbindings& table, int act, int slot, int key) {
    if (act < 0 || act >= actionCount || slot < 0 || slot >= keySlots || !bindablekey(key)) return BindResult::refused;
    return bindSlot(table, act, slot, key, [](xbinding& b) -> std::array<int, keySlots>& { return b.keys; });
}

BindResult bindpad(xbindings& table, int act, int slot, int button) {
    if (act < 0 || act >= actionCount || slot < 0 || slot >= padSlots || !bindablepad(button))
        return BindResult::refused;
    return bindSlot(table, act, slot, button, [](xbinding& b) -> std::array<int, padSlots>& { return b.pads; });
}

const char* actionLabel(int act) { return act >= 0 && act < actionCount ? actionLabels[act] : ""; }
const char* actionWord(int act) { return act >= 0 && act < actionCount ? actionWords[act] : ""; }

bool bindablekey(int key) { return key != KEY_END && builtinkeyname(key)[0] != '\0'; }
bool bindablepad(int button) { return padname(button)[0] != '\0'; }

void bindinput(xinput& in, const xbindings& t, const xdevices& dev, bool controls, bool typing) {
    const auto pressed = [&](int act) { return anyHeld(t[static_cast<std::size_t>(act)].keys, dev.keyPressed); };
    const auto held = [&](int act) { return anyHeld(t[static_cast<std::size_t>(act)].keys, dev.keyDown); };
    in.escape = pressed(actOptions) || (controls && dev.keyPressed(KEY_ESCAPE));
    in.tab = pressed(actInventory);
    in.rightCtrl = pressed(actMap);
    in.space = pressed(actAttack);
    in.up = held(actUp);
    in.down = held(actDown);
    in.left = held(actLeft);
    in.right = held(actRight);
    in.upPressed = pressed(actUp);
    in.downPressed = pressed(actDown);
    // The menus tell a move's first key from its second (one confirmation answers to A and D, not
    // to the arrows; the shop walks with W and S alone).
    in.keyA = slotHeld(t[actLeft].keys[0], dev.keyPressed);
    in.keyLeft = slotHeld(t[actLeft].keys[1], dev.keyPressed);
    in.keyD = slotHeld(t[actRight].keys[0], dev.keyPressed);
    in.keyRight = slotHeld(t[actRight].keys[1], dev.keyPressed);
    in.keyW = slotHeld(t[actUp].keys[0], dev.keyPressed);
    in.keyS = slotHeld(t[actDown].keys[0], dev.keyPressed);
    // Y and N answer a question by their letters, whatever else they do.
    in.keyY = dev.keyPressed(KEY_Y);
    in.keyN = dev.keyPressed(KEY_N);
    // Digits type a seed, from the row above the letters or the number pad.
    for (int d = 0; d < 10; ++d)
        in.*digitKeys[d] = typing && (dev.keyPressed(KEY_ZERO + d) || dev.keyPressed(KEY_KP_0 + d));
    in.keyBackspace = typing && dev.keyPressed(KEY_BACKSPACE);
    in.padAvailable = dev.padAvailable;
    if (!dev.padAvailable) return;
    const auto padPressed = [&](int act) { return anyHeld(t[static_cast<std::size_t>(act)].pads, dev.padPressed); };
    const auto padHeld = [&](int act) { return anyHeld(t[static_cast<std::size_t>(act)].pads, dev.padDown); };
    in.padMenu = padPressed(actOptions);
    in.padB = padPressed(actMap);
    in.padY = padPressed(actInventory);
    // The died screen lets the first attack button through at once and the second only later.
    in.padA = slotHeld(t[actAttack].pads[0], dev.padPressed);
    in.padTrigger = slotHeld(t[actAttack].pads[1], dev.padPressed);
    in.padUp = padHeld(actUp);
    in.padDown = padHeld(actDown);
    in.padLeft = padHeld(actLeft);
    in.padRight = padHeld(actRight);
}

}  // namespace mw
