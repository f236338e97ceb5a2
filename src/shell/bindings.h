// The player's keys and pad buttons: which key or button does which action. `readinput` turns the
// bound keys into the input record's fields, so nothing after it (the knight, the menus, demos)
// knows which key was pressed: a demo recorded with attack on J replays as one recorded with Space.
//
// Keys are raylib key codes, which name a key by its place on the keyboard, so the same place
// plays on every layout; only the name shown follows the player's layout (keyname).
#pragma once

#include <array>
#include <string>

namespace mw {

// What a key can do. Moves are held; the rest act when pressed.
enum Action { actUp, actDown, actLeft, actRight, actAttack, actInventory, actMap, actOptions, actionCount };

inline constexpr int keySlots = 2;  // keyboard keys per action (W and Up both move up)
inline constexpr int padSlots = 2;  // pad buttons per action (A and the right trigger both attack)
inline constexpr int noKey = 0;     // an empty slot

struct xbinding {
    std::array<int, keySlots> keys{};  // raylib key codes, noKey where empty
    std::array<int, padSlots> pads{};  // raylib pad buttons, noKey where empty
};
using xbindings = std::array<xbinding, actionCount>;

xbindings defaultbindings();  // the game's own keys
inline xbindings bindings = defaultbindings();  // the keys in use, read from the keys file at start

// What came of binding a key or button to a slot.
enum class BindResult {
    done,      // bound (another action that had it took the slot's old key)
    same,      // it was already there: nothing changed
    refused,   // End, or a key the game has no name for: never bound
    lastOne,   // it is another action's only key and the slot was empty: that action would be left without
};
// Puts `key` into keyboard slot `slot` of `act`. A key another action uses moves over, and that
// action takes the slot's old key in its place, so no action is ever left without a key.
BindResult bindkey(xbindings& table, int act, int slot, int key);
// The same for a pad button.
BindResult bindpad(xbindings& table, int act, int slot, int button);

// The action's label on the controls screen ("move up", "attack"...) and in the keys file ("up").
const char* actionLabel(int act);
const char* actionWord(int act);

// A key's name as the player's keyboard prints it where the platform tells ("Q" on one layout,
// "A" on another for the same place), else the game's own ("Left Ctrl", "Space"); "" for none.
std::string keyname(int key);
// The game's own name of a key, whatever the layout; "" for a key it does not know.
const char* builtinkeyname(int key);
// What each printable key types on the player's layout, where the platform tells it only as the
// player types (the browser, through its key events); 0 where untold. keyname prefers it.
inline std::array<char32_t, 512> layoutnames{};
// Notes what key `key` typed: `typed` is a Unicode character, kept only where `key` is one of the
// keys that print one character (the letters, digits and punctuation).
void setlayoutname(int key, char32_t typed);
// The raylib key the browser's key code `domKey` (a keydown event's keyCode) arrives as, for the
// keys that print one character; 0 for the rest.
int domkey(int domKey);
// A pad button's short name ("A", "RT", "Menu", "Up" for the directional pad); "" for none.
const char* padname(int button);
// The first key of an action in use, by name, all in capitals ("RIGHT CTRL") or in small letters
// ("space"), as the help and the hints print it; the first pad button likewise in small letters.
std::string actionkey(int act, bool capitals);
std::string actionpad(int act);
// The keys the player may bind: every key with a name except End, the fixed instant exit.
bool bindablekey(int key);
bool bindablepad(int button);

// What the devices hold this frame, asked through these so tests can stand in for them.
struct xdevices {
    bool (*keyDown)(int key);
    bool (*keyPressed)(int key);
    bool (*padDown)(int button);
    bool (*padPressed)(int button);
    bool padAvailable;
};
struct xinput;
// Fills the record's key and button fields from the devices through `table`. With `controls`
// (the controls screen is open) Escape always counts as the options key, so no binding can lock
// the player in that screen. With `typing` (a seed is being typed) the digits and Backspace are
// recorded too; at any other time a digit is only what it is bound to.
void bindinput(xinput& in, const xbindings& table, const xdevices& dev, bool controls, bool typing = false);

}  // namespace mw
