// The player's keys: the table and its swap rule, the keys file, the record a bound key makes,
// and the controls screen that changes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "knightroom.h"
#include "persist/bindings.h"
#include "persist/persist.h"
#include "screens/screens.h"
#include "shell/bindings.h"
#include "shell/demo.h"
#include "testsupport.h"

using namespace mw;

namespace {

namespace fs = std::filesystem;

// ---- The table -------------------------------------------------------------------------------

TEST(Bindings, TheDefaultsAreTheGamesOwnKeys) {
    // Up, right and attack are compared as whole pairs, so an unexpected second key would fail
    // here too. For attack the second slot has to be noKey. The remaining actions are checked on
    // their first slot.
    const xbindings t = defaultbindings();
    EXPECT_EQ(t[actUp].keys, (std::array<int, 2>{KEY_W, KEY_UP}));
    EXPECT_EQ(t[actRight].keys, (std::array<int, 2>{KEY_D, KEY_RIGHT}));
    EXPECT_EQ(t[actAttack].keys, (std::array<int, 2>{KEY_SPACE, noKey}));
    EXPECT_EQ(t[actAttack].pads,
              (std::array<int, 2>{GAMEPAD_BUTTON_RIGHT_FACE_DOWN, GAMEPAD_BUTTON_RIGHT_TRIGGER_2}));
    EXPECT_EQ(t[actInventory].keys[0], KEY_TAB);
    EXPECT_EQ(t[actInventory].pads[0], GAMEPAD_BUTTON_RIGHT_FACE_UP);
    EXPECT_EQ(t[actMap].keys[0], KEY_RIGHT_CONTROL);
    EXPECT_EQ(t[actMap].pads[0], GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    EXPECT_EQ(t[actOptions].keys[0], KEY_ESCAPE);
    EXPECT_EQ(t[actOptions].pads[0], GAMEPAD_BUTTON_MIDDLE_RIGHT);
}

// Each case starts from a fresh default table, so the cases don't build on each other. Both sides
// of a swap are checked, and the other actions are compared with a copy taken before the call, so
// a binding that disturbs a third action fails as well.
TEST(Bindings, ANewKeyMovesOverAndTheOtherActionTakesTheOldOne) {
    struct Case {
        const char* what;
        bool pad;
        // pad picks bindpad over bindkey and, with it, which pair of slots is compared. key then
        // holds a button code instead of a key code.
        int act, slot, key;
        BindResult result;
        int changedAct;                  // the other action that changed, or -1
        // theirs is read only when changedAct names an action. Cases with -1 leave it empty.
        std::array<int, 2> mine, theirs;  // the slots of both afterwards
    };
    // The displaced code goes to the slot the new one came from. W into attack's first slot pushes
    // Space out, so up changes from {W, Up} to {Space, Up}. W into attack's empty second slot
    // pushes out noKey, so up keeps {noKey, Up}. Tab can't move that way: it is the inventory's
    // one key, and trading it for noKey would leave the inventory without any, hence lastOne and
    // an unchanged table.
    const Case cases[] = {
        {"a free key", false, actAttack, 0, KEY_J, BindResult::done, -1, {KEY_J, noKey}, {}},
        {"a second key", false, actAttack, 1, KEY_J, BindResult::done, -1, {KEY_SPACE, KEY_J}, {}},
        {"W from up: up takes Space", false, actAttack, 0, KEY_W, BindResult::done, actUp, {KEY_W, noKey},
         {KEY_SPACE, KEY_UP}},
        {"Up into up's first slot: the two trade", false, actUp, 0, KEY_UP, BindResult::done, -1,
         {KEY_UP, KEY_W}, {}},
        {"Tab into an empty slot would leave the inventory keyless", false, actAttack, 1, KEY_TAB,
         BindResult::lastOne, -1, {KEY_SPACE, noKey}, {}},
        {"W into an empty slot: up keeps Up", false, actAttack, 1, KEY_W, BindResult::done, actUp,
         {KEY_SPACE, KEY_W}, {noKey, KEY_UP}},
        {"the key already there", false, actAttack, 0, KEY_SPACE, BindResult::same, -1, {KEY_SPACE, noKey}, {}},
        {"End, the instant exit", false, actAttack, 0, KEY_END, BindResult::refused, -1, {KEY_SPACE, noKey}, {}},
        {"a code without a key", false, actAttack, 0, 999, BindResult::refused, -1, {KEY_SPACE, noKey}, {}},
        {"pad B from the map: the map takes A", true, actAttack, 0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT,
         BindResult::done, actMap, {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, GAMEPAD_BUTTON_RIGHT_TRIGGER_2},
         {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, noKey}},
        {"a free shoulder", true, actInventory, 1, GAMEPAD_BUTTON_LEFT_TRIGGER_1, BindResult::done, -1,
         {GAMEPAD_BUTTON_RIGHT_FACE_UP, GAMEPAD_BUTTON_LEFT_TRIGGER_1}, {}},
        {"button 0 is no button", true, actInventory, 0, 0, BindResult::refused, -1,
         {GAMEPAD_BUTTON_RIGHT_FACE_UP, noKey}, {}},
    };
    for (const Case& c : cases) {
        xbindings t = defaultbindings();
        // Taken before the bind, as the reference for the actions that must not change.
        const xbindings before = t;
        const BindResult r = c.pad ? bindpad(t, c.act, c.slot, c.key) : bindkey(t, c.act, c.slot, c.key);
        EXPECT_EQ(r, c.result) << c.what;
        const auto slots = [&](int act) { return c.pad ? t[act].pads : t[act].keys; };
        EXPECT_EQ(slots(c.act), c.mine) << c.what;
        // The bound action was compared above. Of the others, changedAct must hold theirs and the
        // rest must equal the copy. With changedAct at -1 no action matches it, so the whole
        // remaining table has to be unchanged.
        for (int act = 0; act < actionCount; ++act) {
            if (act == c.act) continue;
            if (act == c.changedAct) EXPECT_EQ(slots(act), c.theirs) << c.what;
            else EXPECT_EQ(slots(act), c.pad ? before[act].pads : before[act].keys) << c.what << ", action " << act;
        }
    }
}

// ---- The record a bound key makes ------------------------------------------------------------

// A keyboard and pad holding the keys of one frame.
std::set<int> heldKeys, heldPads;
// These two stand in for the real devices. They read the sets above instead of capturing anything,
// so a test chooses what is held by filling the sets before it calls bindinput.
bool keyHeld(int key) { return heldKeys.count(key) > 0; }
bool padHeld(int button) { return heldPads.count(button) > 0; }

// Builds the input record for one frame. Both sets are replaced on each call, so leaving out pads
// means no button is held, whatever the previous call used. The same function answers both key
// questions and both pad questions. The true in xdevices reports a pad as present, which is why
// these records read at least "padAvailable".
xinput recordOf(const xbindings& t, std::set<int> keys, std::set<int> pads = {}) {
    heldKeys = std::move(keys);
    heldPads = std::move(pads);
    xinput in;
    bindinput(in, t, xdevices{keyHeld, keyHeld, padHeld, padHeld, true}, false);
    return in;
}

// Records are compared as text: the bound key on the changed table must give the same text as the
// default key on the default table. Code that reads the record therefore can't tell which key was
// pressed.
TEST(Bindings, ABoundKeyMakesTheRecordItsDefaultMade) {
    struct Case {
        int act, slot, own, bound;
    };
    // own has to be the default key of that act and slot, and bound a key no action uses. A bound
    // key taken from another action would cause a swap, and its old key would then still do
    // something.
    const Case cases[] = {
        {actAttack, 0, KEY_SPACE, KEY_J},       {actUp, 0, KEY_W, KEY_I},     {actUp, 1, KEY_UP, KEY_KP_8},
        {actLeft, 0, KEY_A, KEY_J},             {actLeft, 1, KEY_LEFT, KEY_H}, {actRight, 1, KEY_RIGHT, KEY_L},
        {actInventory, 0, KEY_TAB, KEY_E},      {actMap, 0, KEY_RIGHT_CONTROL, KEY_M},
        {actOptions, 0, KEY_ESCAPE, KEY_F1},
    };
    for (const Case& c : cases) {
        xbindings t = defaultbindings();
        ASSERT_EQ(bindkey(t, c.act, c.slot, c.bound), BindResult::done);
        const xinput own = recordOf(defaultbindings(), {c.own});
        EXPECT_NE(inputText(own), "") << actionWord(c.act);
        EXPECT_EQ(inputText(recordOf(t, {c.bound})), inputText(own)) << actionWord(c.act);
        // "padAvailable" alone comes from the pad flag that recordOf sets, so this text means that
        // the old key added nothing.
        EXPECT_EQ(inputText(recordOf(t, {c.own})), "padAvailable") << "the old key does nothing now";
    }
    xbindings t = defaultbindings();
    ASSERT_EQ(bindpad(t, actAttack, 0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT), BindResult::done);
    EXPECT_EQ(inputText(recordOf(t, {}, {GAMEPAD_BUTTON_RIGHT_FACE_LEFT})),
              inputText(recordOf(defaultbindings(), {}, {GAMEPAD_BUTTON_RIGHT_FACE_DOWN})));
    EXPECT_EQ(inputText(recordOf(defaultbindings(), {KEY_Y, KEY_N})), "padAvailable keyY keyN")
        << "Y and N answer a question whatever they are bound to";
    // A digit types only while a seed is typed; in play it is only what it is bound to.
    heldKeys = {KEY_KP_8, KEY_BACKSPACE};
    // Here the pad is reported absent, so the text holds just the typed keys. The last argument
    // turns typing on: keypad 8 arrives as key8. Without it the same two held keys leave no trace
    // in the record, as the last check shows.
    xinput typing;
    bindinput(typing, defaultbindings(), xdevices{keyHeld, keyHeld, padHeld, padHeld, false}, false, true);
    EXPECT_EQ(inputText(typing), "key8 keyBackspace");
    EXPECT_EQ(inputText(recordOf(defaultbindings(), {KEY_KP_8, KEY_BACKSPACE})), "padAvailable");
}

// Once F1 has taken over the options action, Escape reaches the record only through bindinput's
// fourth argument, which stands for the controls screen being open. Without that rule a player who
// moved the options key could not leave the screen with Escape.
TEST(Bindings, EscapeLeavesTheControlsScreenWhateverIsBound) {
    xbindings t = defaultbindings();
    ASSERT_EQ(bindkey(t, actOptions, 0, KEY_F1), BindResult::done);
    heldKeys = {KEY_ESCAPE};
    xinput in;
    bindinput(in, t, xdevices{keyHeld, keyHeld, padHeld, padHeld, false}, true);
    EXPECT_TRUE(in.escape);
    xinput play;
    bindinput(play, t, xdevices{keyHeld, keyHeld, padHeld, padHeld, false}, false);
    EXPECT_FALSE(play.escape) << "in play Escape is no longer the options key";
}

// A run of frames pressed with J on attack is recorded as the same demo as one with Space.
TEST(Bindings, ADemoRecordedWithABoundKeyIsTheDemoOfTheDefault) {
    xbindings withJ = defaultbindings();
    ASSERT_EQ(bindkey(withJ, actAttack, 0, KEY_J), BindResult::done);
    xdemo space, j;
    // Both demos get the same seed, so a difference between the texts can come only from the
    // recorded frames.
    space.seed = j.seed = 7;
    // The pattern mixes held and single-frame keys. D is down for 20 frames out of 40, W on frames
    // 5, 35, 65 and 95, and attack on frames 3, 28, 53, 78 and 103. Attack thus falls both on
    // frames with D held, such as 3 and 53, and on frames without it, such as 28.
    for (int f = 0; f < 120; ++f) {
        std::set<int> moves;
        if (f % 40 < 20) moves.insert(KEY_D);
        if (f % 30 == 5) moves.insert(KEY_W);
        std::set<int> a = moves, b = moves;
        if (f % 25 == 3) {
            a.insert(KEY_SPACE);
            b.insert(KEY_J);
        }
        addDemoFrame(space, recordOf(defaultbindings(), a));
        addDemoFrame(j, recordOf(withJ, b));
    }
    EXPECT_EQ(demoText(j), demoText(space));
}

// ---- The keys file ---------------------------------------------------------------------------

std::string defaultsFile() { return bindingsText(defaultbindings()); }

// Edits the first match only. A missing piece fails the test, because otherwise a case would go on
// with the unedited file and check something other than what its name says.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The tables are compared through their text. back starts out empty, so what it holds afterwards
// must have come from the file and can't be a default that was already there.
TEST(BindingsFile, WhatIsWrittenReadsBackTheSame) {
    xbindings t = defaultbindings();
    bindkey(t, actAttack, 0, KEY_J);
    bindkey(t, actUp, 1, KEY_KP_8);
    bindpad(t, actMap, 0, GAMEPAD_BUTTON_LEFT_TRIGGER_1);
    for (const xbindings& table : {defaultbindings(), t}) {
        xbindings back{};
        std::string fault;
        ASSERT_TRUE(bindingsFromText(bindingsText(table), back, fault)) << fault;
        EXPECT_EQ(bindingsText(back), bindingsText(table));
    }
    EXPECT_EQ(defaultsFile().substr(0, defaultsFile().find('\n')), "mosswick-keys 1");
    // A line holds the action's word, its two keys and its two pad buttons, with 0 for an empty
    // slot. Attack is Space (32) with no second key, then the pad's lower face button (7) and
    // right trigger (12).
    EXPECT_NE(defaultsFile().find("\nattack,32,0,7,12\n"), std::string::npos) << defaultsFile();
}

// A good text replaces the table completely. A refused one leaves it alone and names the reason in
// the fault line. The cases look for just a part of that line, so the rest of its wording is free
// to change.
TEST(BindingsFile, ReadsGoodFilesAndRefusesBrokenOnes) {
    const std::string good = defaultsFile();
    struct Case {
        const char* what;
        std::string text;
        const char* fault;  // a part of the fault line, or null for a good file
    };
    // Turns each line end into a carriage return and line feed, so the reader has to accept both
    // forms.
    std::string crlf;
    for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Case cases[] = {
        {"as written", good, nullptr},
        {"edited on Windows", crlf, nullptr},
        {"without its last line end", good.substr(0, good.size() - 1), nullptr},
        {"empty", "", "line 1"},
        {"another game's file", "1,0,0,1\n", "line 1"},
        {"a later version", replaced(good, "keys 1", "keys 2"), "line 1"},
        {"an action short", good.substr(0, good.rfind("options")), "7 actions"},
        {"an action more", good + "jump,74,0,1,0\n", "9 actions"},
        {"actions out of order", replaced(replaced(good, "up,", "xx,"), "down,", "up,"), "line 2"},
        {"a word for a code", replaced(good, "attack,32", "attack,space"), "line 6"},
        {"a negative code", replaced(good, "attack,32", "attack,-32"), "line 6"},
        {"a code without a key", replaced(good, "attack,32", "attack,999"), "'999' is no key"},
        {"End bound", replaced(good, "attack,32", "attack,269"), "'269' is no key"},
        {"a button past the last", replaced(good, "attack,32,0,7", "attack,32,0,18"), "no pad button"},
        {"a field short", replaced(good, "attack,32,0,7,12", "attack,32,0,7"), "line 6"},
        {"one key on two actions", replaced(good, "attack,32", "attack,87"), "W is bound twice"},
        {"an action without a key", replaced(good, "inventory,258", "inventory,0"), "inventory has no key"},
        {"an action without a button", replaced(good, "map,345,0,6", "map,345,0,0"), "map has no pad button"},
    };
    for (const Case& c : cases) {
        xbindings out = defaultbindings();
        // J also makes the table differ from the good text, so a successful read has to have
        // replaced it.
        bindkey(out, actAttack, 0, KEY_J);  // a table that a refused file must leave alone
        const xbindings before = out;
        std::string fault;
        const bool ok = bindingsFromText(c.text, out, fault);
        EXPECT_EQ(ok, c.fault == nullptr) << c.what << ": " << fault;
        if (ok) {
            EXPECT_EQ(bindingsText(out), good) << c.what;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
            EXPECT_EQ(bindingsText(out), bindingsText(before)) << c.what;
        }
    }
}

// Gives each test an empty folder and a path to a keys file that doesn't exist yet. The game's
// shared table is put back to the defaults afterwards, as later tests read it too.
class BindingsAtStart : public ::testing::Test {
protected:
    fs::path dir;
    std::string path;
    void SetUp() override {
        dir = mwtest::scratchFolder("mw-keys");
        path = (dir / "ky.000").string();
    }
    void TearDown() override {
        bindings = defaultbindings();
        fs::remove_all(dir);
    }
    // Reads the keys file as the game does at its start and returns what was printed meanwhile.
    // The capture covers this one call, so the tests can compare the whole output, including that
    // nothing was said.
    std::string readAtStart() {
        testing::internal::CaptureStdout();
        makebindings(path.c_str());
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(BindingsAtStart, AMissingFileIsAFirstStartAndABrokenOneIsKept) {
    // The table is changed first, so the defaults found after the call must have been put there by
    // makebindings.
    bindkey(bindings, actAttack, 0, KEY_J);
    EXPECT_EQ(readAtStart(), "") << "a first start says nothing";
    EXPECT_EQ(bindingsText(bindings), defaultsFile());
    EXPECT_FALSE(fs::exists(path)) << "and writes nothing";

    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before it is read. Binary mode keeps the line ends as given on Windows, which the later
    // comparison of the contents relies on.
    std::ofstream(path, std::ios::binary) << "mosswick-keys 9\nup,1,2\n";
    const std::string said = readAtStart();
    EXPECT_EQ(said, "File reading error " + path + ": line 1: not 'mosswick-keys 1'; the game's own keys are used\n");
    EXPECT_EQ(bindingsText(bindings), defaultsFile());
    EXPECT_EQ(mwtest::readFile(path), "mosswick-keys 9\nup,1,2\n") << "a broken file stays as it is";
}

TEST_F(BindingsAtStart, ASavedTableIsReadAtTheNextStart) {
    bindkey(bindings, actAttack, 0, KEY_J);
    savebindings(path.c_str());
    const std::string saved = bindingsText(bindings);
    // Without this reset the checks below would pass even if the file were not read at all.
    bindings = defaultbindings();
    EXPECT_EQ(readAtStart(), "");
    EXPECT_EQ(bindingsText(bindings), saved);
    EXPECT_EQ(bindings[actAttack].keys[0], KEY_J);
}

// ---- The help and the hints ------------------------------------------------------------------

TEST_F(BindingsAtStart, TheHelpNamesTheKeysAsBound) {
    mwtest::openWindow();
    const std::vector<std::string> own = helptext();
    EXPECT_EQ(own[3], "WASD keys / xbox left stick/dpad > move");
    EXPECT_EQ(own[4], "SPACE key / xbox a > attack");
    EXPECT_EQ(own[5], "TAB key / xbox y > inventory");
    EXPECT_EQ(own[6], "RIGHT CTRL key / xbox b > map");
    EXPECT_EQ(own[7], "ESC key / xbox menu > options/exit");
    bindkey(bindings, actAttack, 0, KEY_J);
    bindkey(bindings, actMap, 0, KEY_LEFT_CONTROL);
    bindpad(bindings, actInventory, 0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT);
    // Up is already up's second key, so its slots trade places and become {Up, W}. The help names
    // the first slot, so the move line now starts with UP. With a name longer than one letter in
    // the group, the four are separated by slashes instead of run together as WASD.
    bindkey(bindings, actUp, 0, KEY_UP);
    const std::vector<std::string> now = helptext();
    EXPECT_EQ(now[3], "UP/A/S/D keys / xbox left stick/dpad > move");
    EXPECT_EQ(now[4], "J key / xbox a > attack");
    EXPECT_EQ(now[5], "TAB key / xbox x > inventory");
    EXPECT_EQ(now[6], "LEFT CTRL key / xbox b > map");
}

// The browser tells what a key types only as the player types it: the page passes each press's
// key code and character, and the names follow the player's layout from then on.
class LayoutNames : public ::testing::Test {
protected:
    // Typed names are shared state as well: a name left over from one test would change what the
    // next one reads.
    void TearDown() override {
        layoutnames = {};
        bindings = defaultbindings();
    }
};

TEST_F(LayoutNames, TheBrowsersKeyCodesArriveAsTheKeysTheGameBinds) {
    // Letters and digits arrive under their capital ASCII codes, punctuation under codes of its
    // own. Minus is listed twice because browsers report it under either code. 0 means that the
    // key takes no typed name. 0x61 is the keypad's 1 here, not a small a, since letter keys
    // report capitals.
    const std::pair<int, int> cases[] = {
        {'Q', KEY_Q}, {'1', KEY_ONE}, {0xBC, KEY_COMMA}, {0xBD, KEY_MINUS}, {0xAD, KEY_MINUS},
        {0xDE, KEY_APOSTROPHE}, {0xC0, KEY_GRAVE}, {0xDB, KEY_LEFT_BRACKET},
        {0x20, 0}, {0x1B, 0}, {0x70, 0}, {0x61, 0}};  // Space, Esc, F1 and the pad's 1 name themselves
    for (const auto& [dom, key] : cases) EXPECT_EQ(domkey(dom), key) << "key code " << dom;
}

TEST_F(LayoutNames, ATypedCharacterNamesTheKeyWhereTheFontDrawsIt) {
    // Attack gets a key from the digit row, so the last check can show that actionkey follows the
    // typed name.
    bindkey(bindings, actAttack, 0, KEY_ONE);
    EXPECT_EQ(actionkey(actAttack, true), "1") << "untold, the game's own name";
    setlayoutname(domkey('1'), U'&');  // the digit row of a French keyboard
    setlayoutname(domkey('A'), U'q');
    setlayoutname(domkey('2'), U'\u00e9');  // an accented letter the game's font cannot draw
    // The keypad's 1 and Space both type a character the font could draw, yet they must keep their
    // own names: a plain "1" would look like the digit row, and a blank would show nothing.
    setlayoutname(KEY_KP_1, U'1');
    setlayoutname(KEY_SPACE, U' ');
    EXPECT_EQ(keyname(KEY_ONE), "&");
    EXPECT_EQ(keyname(KEY_A), "Q") << "letters in capitals, as the game's own names";
    EXPECT_EQ(keyname(KEY_TWO), "2") << "a character the font cannot draw keeps the game's name";
    EXPECT_EQ(keyname(KEY_KP_1), "Pad 1") << "only keys that print one character take a typed name";
    EXPECT_EQ(keyname(KEY_SPACE), "Space");
    EXPECT_EQ(actionkey(actAttack, true), "&") << "the help and the hints follow";
}

}  // namespace

// ---- The controls screen ---------------------------------------------------------------------

namespace {

using knighttest::keys;

// Runs one frame of the menu: it draws under the room's camera, acts on the input, then counts
// optionT down by one. Called without an argument it is a frame with no input, which the tests use
// to let optionT run out.
void screenFrame(const xinput& in = {}) {
    ++frames;
    input = in;
    BeginMode2D(cam2);
    drawOptions();
    EndMode2D();
    inpFrom(in);
    if (optionT > 0) --optionT;
}

// Starts each test with the controls screen open, reached through the menu as a player would. The
// keys file is saved under etc in the current folder, so the fixture moves to a scratch folder,
// which keeps the tests away from a player's real file.
class Controls : public ::testing::Test {
protected:
    fs::path oldDir, dir;
    void SetUp() override {
        mwtest::openWindow();
        knighttest::freshWorld();
        oldDir = fs::current_path();
        dir = mwtest::scratchFolder("mw-controls");
        fs::create_directory(dir / "etc");
        fs::current_path(dir);
        bindings = defaultbindings();
        intro = mw::pause = false;
        optionson = false;
        optionT = 0;
        inpFrom(keys({&xinput::escape}));  // the options menu, as from play
        // Puts the choice straight on the entry that opens the controls screen. The Space below
        // then selects it.
        optionnum = 16;
        screenFrame(keys({&xinput::space}));
    }
    void TearDown() override {
        closeOptionsMenu();
        mw::pause = false;
        // Leave the scratch folder before removing it: Windows refuses to delete a process's
        // current folder.
        fs::current_path(oldDir);
        fs::remove_all(dir);
        bindings = defaultbindings();
        input = xinput{};
    }
    // Moves down n lines. After each press, empty frames run until optionT reaches 0, so that the
    // next press counts as a new step.
    static void down(int n) {
        for (int k = 0; k < n; ++k) {
            screenFrame(keys({&xinput::downPressed}));
            while (optionT > 0) screenFrame();
        }
    }
    // A file that doesn't exist reads as "", so a test can check that nothing was written with an
    // ordinary comparison.
    std::string keysFile() const { return fs::exists(dir / "etc/ky.000") ? mwtest::readFile(dir / "etc/ky.000") : ""; }
};

TEST_F(Controls, TheOptionsEntryOpensItAndEscapeGoesBackToTheList) {
    ASSERT_TRUE(controlson);
    EXPECT_STREQ(shownscreen(), "controls");
    screenFrame(keys({&xinput::escape}));
    EXPECT_FALSE(controlson);
    EXPECT_TRUE(optionson) << "back to the options list, not out of the menu";
}

TEST_F(Controls, ChoosingASlotAndPressingAKeyBindsItAndKeepsIt) {
    // The lines follow the order of the actions, so the action's number is also the count of steps
    // from the first line. The column is still the first key.
    down(actAttack);
    screenFrame(keys({&xinput::space}));
    ASSERT_TRUE(bindwaiting);
    // The awaited key is passed in as a raw code, outside the input record, since a record holds
    // actions and can't name an arbitrary key such as J.
    controlsKey(KEY_END);
    EXPECT_TRUE(bindwaiting) << "End is the instant exit and never bound";
    controlsKey(KEY_J);
    EXPECT_FALSE(bindwaiting);
    EXPECT_EQ(bindings[actAttack].keys[0], KEY_J);
    EXPECT_EQ(keysFile(), bindingsText(bindings)) << "the change is kept at once";
    EXPECT_TRUE(controlson);
}

TEST_F(Controls, EscapeOrPadBCancelsTheWaitThenLeaves) {
    down(actInventory);
    screenFrame(keys({&xinput::space}));
    ASSERT_TRUE(bindwaiting);
    screenFrame(keys({&xinput::escape}));
    EXPECT_FALSE(bindwaiting);
    EXPECT_TRUE(controlson) << "the first Escape only cancels";
    EXPECT_EQ(keysFile(), "") << "nothing changed, nothing written";

    // The columns run from the two keys to the pad buttons, so two steps right lead from the first
    // key to the first pad button.
    screenFrame(keys({&xinput::keyD}));  // to the second key, then the first pad button
    while (optionT > 0) screenFrame();
    screenFrame(keys({&xinput::keyD}));
    screenFrame(keys({&xinput::space}));
    ASSERT_TRUE(bindwaiting);
    // This button is the map's by default. While the screen waits it cancels instead of being
    // bound, so the inventory keeps its own button.
    controlsButton(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    EXPECT_FALSE(bindwaiting) << "the pad's B cancels";
    EXPECT_EQ(bindings[actInventory].pads[0], GAMEPAD_BUTTON_RIGHT_FACE_UP);
}

TEST_F(Controls, EscapeLeavesEvenWithTheOptionsKeyElsewhere) {
    bindkey(bindings, actOptions, 0, KEY_F1);
    heldKeys = {KEY_ESCAPE};
    xinput in;
    // Uses bindinput instead of a ready-made record, because the rule under test lies there: the
    // fourth argument is true while the controls screen is open and lets Escape through although
    // F1 now holds the options action.
    bindinput(in, bindings, xdevices{keyHeld, keyHeld, padHeld, padHeld, false}, optionson && controlson);
    screenFrame(in);
    EXPECT_FALSE(controlson);
}

TEST_F(Controls, ResetToDefaultsAsksFirstAndOpensOnN) {
    bindkey(bindings, actAttack, 0, KEY_J);
    down(actionCount);  // "reset to defaults"
    screenFrame(keys({&xinput::space}));
    ASSERT_TRUE(resetkeyson);
    EXPECT_FALSE(exitLR) << "the question opens on N";
    screenFrame(keys({&xinput::space}));
    EXPECT_FALSE(resetkeyson);
    EXPECT_EQ(bindings[actAttack].keys[0], KEY_J) << "N keeps the keys";

    // Answering N left the choice on the reset line, so Space asks again. Y then answers at once,
    // without first moving the choice off N.
    screenFrame(keys({&xinput::space}));
    screenFrame(keys({&xinput::keyY}));
    EXPECT_EQ(bindingsText(bindings), bindingsText(defaultbindings()));
    EXPECT_EQ(keysFile(), bindingsText(defaultbindings()));
    EXPECT_TRUE(controlson) << "back on the table";
}

// A click at a point of the room.
xinput clickAt(float x, float y) {
    // The record carries the mouse in screen pixels while the tests think in room coordinates, so
    // the point goes through the same camera that screenFrame draws with.
    xinput click;
    const Vector2 at = GetWorldToScreen2D(Vector2{x, y}, cam2);
    click.mouseX = at.x;
    click.mouseY = at.y;
    click.mouseClick = true;
    return click;
}

TEST_F(Controls, TheMouseChoosesASlotAndLeaves) {
    // Lines one and a half text heights apart under the column heads; the last two a little apart.
    const float firstY = levY + txU + txU7 + txtSize * 3 / 2;
    const float rowH = txtSize * 3 / 2;
    // The 5 added to the line's top puts the click inside the line, not on its edge.
    screenFrame(clickAt(cnt.x + 10, firstY + static_cast<float>(actInventory) * rowH + 5));  // the inventory's second key
    EXPECT_TRUE(bindwaiting);
    EXPECT_EQ(controlsRow, actInventory);
    EXPECT_EQ(controlsCol, 1);
    // The first click left the screen waiting for a key. This Escape ends the wait, so the next
    // click lands on the table in its normal state. "back" is the second line below the actions,
    // set off by half a text height.
    screenFrame(keys({&xinput::escape}));
    screenFrame(clickAt(cnt.x - bsU * 20, firstY + static_cast<float>(actionCount + 1) * rowH + txtSize / 2 + 5));  // "back"
    EXPECT_FALSE(controlson);
    EXPECT_TRUE(optionson);
}

}  // namespace
