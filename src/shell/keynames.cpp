// The names of keys and pad buttons, as the controls screen, the help and the hints print them.
#include <raylib.h>

#include <cctype>
#include <string>

#include "shell/bindings.h"

#ifndef __EMSCRIPTEN__
#include <GLFW/glfw3.h>
#endif

namespace mw {

namespace {

struct xkeyname {
    int key;
    const char* name;
};

// Every key the game lets a player bind. Letters and digits are named by their place's letter on
// a US keyboard; keyname asks the platform for the player's own.
constexpr xkeyname keyNameTable[] = {
    {KEY_APOSTROPHE, "'"}, {KEY_COMMA, ","}, {KEY_MINUS, "-"}, {KEY_PERIOD, "."}, {KEY_SLASH, "/"},
    {KEY_ZERO, "0"}, {KEY_ONE, "1"}, {KEY_TWO, "2"}, {KEY_THREE, "3"}, {KEY_FOUR, "4"}, {KEY_FIVE, "5"},
    {KEY_SIX, "6"}, {KEY_SEVEN, "7"}, {KEY_EIGHT, "8"}, {KEY_NINE, "9"}, {KEY_SEMICOLON, ";"}, {KEY_EQUAL, "="},
    {KEY_A, "A"}, {KEY_B, "B"}, {KEY_C, "C"}, {KEY_D, "D"}, {KEY_E, "E"}, {KEY_F, "F"}, {KEY_G, "G"},
    {KEY_H, "H"}, {KEY_I, "I"}, {KEY_J, "J"}, {KEY_K, "K"}, {KEY_L, "L"}, {KEY_M, "M"}, {KEY_N, "N"},
    {KEY_O, "O"}, {KEY_P, "P"}, {KEY_Q, "Q"}, {KEY_R, "R"}, {KEY_S, "S"}, {KEY_T, "T"}, {KEY_U, "U"},
    {KEY_V, "V"}, {KEY_W, "W"}, {KEY_X, "X"}, {KEY_Y, "Y"}, {KEY_Z, "Z"}, {KEY_LEFT_BRACKET, "["},
    {KEY_BACKSLASH, "\\"}, {KEY_RIGHT_BRACKET, "]"}, {KEY_GRAVE, "`"}, {KEY_SPACE, "Space"},
    {KEY_ESCAPE, "Esc"}, {KEY_ENTER, "Enter"}, {KEY_TAB, "Tab"}, {KEY_BACKSPACE, "Backspace"},
    {KEY_INSERT, "Insert"}, {KEY_DELETE, "Delete"}, {KEY_RIGHT, "Right"}, {KEY_LEFT, "Left"},
    {KEY_DOWN, "Down"}, {KEY_UP, "Up"}, {KEY_PAGE_UP, "Page Up"}, {KEY_PAGE_DOWN, "Page Down"},
    {KEY_HOME, "Home"}, {KEY_END, "End"}, {KEY_CAPS_LOCK, "Caps Lock"}, {KEY_SCROLL_LOCK, "Scroll Lock"},
    {KEY_NUM_LOCK, "Num Lock"}, {KEY_PRINT_SCREEN, "Print"}, {KEY_PAUSE, "Pause"}, {KEY_F1, "F1"},
    {KEY_F2, "F2"}, {KEY_F3, "F3"}, {KEY_F4, "F4"}, {KEY_F5, "F5"}, {KEY_F6, "F6"}, {KEY_F7, "F7"},
    {KEY_F8, "F8"}, {KEY_F9, "F9"}, {KEY_F10, "F10"}, {KEY_F11, "F11"}, {KEY_F12, "F12"},
    {KEY_KP_0, "Pad 0"}, {KEY_KP_1, "Pad 1"}, {KEY_KP_2, "Pad 2"}, {KEY_KP_3, "Pad 3"}, {KEY_KP_4, "Pad 4"},
    {KEY_KP_5, "Pad 5"}, {KEY_KP_6, "Pad 6"}, {KEY_KP_7, "Pad 7"}, {KEY_KP_8, "Pad 8"}, {KEY_KP_9, "Pad 9"},
    {KEY_KP_DECIMAL, "Pad ."}, {KEY_KP_DIVIDE, "Pad /"}, {KEY_KP_MULTIPLY, "Pad *"},
    {KEY_KP_SUBTRACT, "Pad -"}, {KEY_KP_ADD, "Pad +"}, {KEY_KP_ENTER, "Pad Enter"}, {KEY_KP_EQUAL, "Pad ="},
    {KEY_LEFT_SHIFT, "Left Shift"}, {KEY_LEFT_CONTROL, "Left Ctrl"}, {KEY_LEFT_ALT, "Left Alt"},
    {KEY_LEFT_SUPER, "Left Super"}, {KEY_RIGHT_SHIFT, "Right Shift"}, {KEY_RIGHT_CONTROL, "Right Ctrl"},
    {KEY_RIGHT_ALT, "Right Alt"}, {KEY_RIGHT_SUPER, "Right Super"}, {KEY_KB_MENU, "Menu"},
};

// Pad buttons in raylib's order, from the directional pad's up (1) to the right stick's press (17).
constexpr const char* padNameTable[] = {"",   "Up",   "Right", "Down", "Left", "Y",    "B",  "A",  "X",
                                    "LB", "LT",   "RB",    "RT",   "View", "Home", "Menu", "LS", "RS"};

// The default font draws plain ASCII only: a name in another script falls back to the game's.
bool plainAscii(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c <= 0x20 || c > 0x7e) return false;
    return true;
}

}  // namespace

const char* builtinkeyname(int key) {
    for (const xkeyname& k : keyNameTable)
        if (k.key == key) return k.name;
    return "";
}

namespace {
// The keys the game names by the one character they print.
bool printingkey(int key) { return std::string(builtinkeyname(key)).size() == 1; }
}  // namespace

void setlayoutname(int key, char32_t typed) {
    if (key > 0 && key < static_cast<int>(layoutnames.size()) && printingkey(key))
        layoutnames[static_cast<std::size_t>(key)] = typed;
}

int domkey(int domKey) {
    // The browser's codes for the keys that print, as the browser's GLFW turns them into raylib's.
    if ((domKey >= '0' && domKey <= '9') || (domKey >= 'A' && domKey <= 'Z')) return domKey;
    switch (domKey) {
    case 0xDE: return KEY_APOSTROPHE;
    case 0xBC: return KEY_COMMA;
    case 0xAD: case 0xBD: return KEY_MINUS;
    case 0xBE: return KEY_PERIOD;
    case 0xBF: return KEY_SLASH;
    case 0x3B: return KEY_SEMICOLON;
    case 0x3D: case 0xBB: return KEY_EQUAL;
    case 0xDB: return KEY_LEFT_BRACKET;
    case 0xDC: return KEY_BACKSLASH;
    case 0xDD: return KEY_RIGHT_BRACKET;
    case 0xC0: return KEY_GRAVE;
    default: return 0;
    }
}

std::string keyname(int key) {
    // What the key typed on the player's layout, where the browser told it, if the font draws it.
    if (key > 0 && key < static_cast<int>(layoutnames.size())) {
        const char32_t typed = layoutnames[static_cast<std::size_t>(key)];
        if (typed > 0x20 && typed < 0x7f)
            return std::string(1, static_cast<char>(std::toupper(static_cast<int>(typed))));
    }
#ifndef __EMSCRIPTEN__
    // raylib's key codes are GLFW's, which names the plainAscii keys by the player's layout.
    // Only the keys that print one character: the pad's digits keep their "Pad" names.
    if (IsWindowReady() && printingkey(key)) {
        const char* own = glfwGetKeyName(key, 0);
        std::string name = own != nullptr ? own : "";
        if (plainAscii(name)) {
            for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return name;
        }
    }
#endif
    return builtinkeyname(key);
}

namespace {
std::string inCase(std::string s, bool capitals) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(capitals ? std::toupper(u) : std::tolower(u));
    }
    return s;
}

template <std::size_t N>
int firstFilled(const std::array<int, N>& slots) {
    for (int k : slots)
        if (k != noKey) return k;
    return noKey;
}
}  // namespace

std::string actionkey(int act, bool capitals) {
    if (act < 0 || act >= actionCount) return "";
    return inCase(keyname(firstFilled(bindings[static_cast<std::size_t>(act)].keys)), capitals);
}

std::string actionpad(int act) {
    if (act < 0 || act >= actionCount) return "";
    return inCase(padname(firstFilled(bindings[static_cast<std::size_t>(act)].pads)), false);
}

const char* padname(int button) {
    constexpr int count = static_cast<int>(sizeof padNameTable / sizeof padNameTable[0]);
    return button > 0 && button < count ? padNameTable[button] : "";
}

}  // namespace mw
