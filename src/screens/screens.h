// The options menu and the information and end screens. Each screen is one draw function that
// also reads its own keys from the frame's input record; all are drawn through the camera in room
// coordinates, so they scale with the zoom.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/shell.h"

namespace mw {

// ---- Screen state ----------------------------------------------------------------------------
inline Rectangle diedRec{};        // the died screen's splash, growing from the knight
inline Rectangle diedIMG{};        // the splat it shows, drawn at start
inline int32_t endgameT = 0;       // frames the win screen still shows
inline Rectangle endpicrec{};      // the win picture rising into the room
inline bool exitLR = false;        // a confirmation's selected answer: true is "Y"
inline int32_t besttimesT = 0;     // the best-times list after a death ignores confirm until 0
inline int32_t endPauseT = 0;      // frames the win screen ignores keys (after a fire-trail kill)
inline bool controlson = false;    // the controls screen is shown over the options menu
inline bool resetkeyson = false;   // its "reset to defaults" question is shown over it
inline int controlsRow = 0;        // its selected line: an action, then "reset to defaults", "back"
inline int controlsCol = 0;        // the selected slot: the two keys, then the two pad buttons
inline bool bindwaiting = false;   // a key or button for the selected slot is awaited
inline int controlsUsedFrame = -1; // the frame the controls screen used the frame's keys itself
inline std::string controlsNote;   // why the last key was not bound, shown under the table
inline bool seedon = false;        // the seeded run's digits are shown over the options menu
inline bool seedconfirm = false;   // its question before the run in play is thrown away
inline std::string seedText;       // the seed typed so far, digits only
inline int seedCursor = 0;         // the digit under the cursor; seedText's length is the empty slot after it

// A stick must be pushed further than this before a menu counts it, so a pad resting a little
// off centre never moves a selection or flips an answer.
inline constexpr float menuStickDeadZone = 0.3f;
inline constexpr int32_t menuNavDelay = fps / 5;  // frames between two moves or adjustments of a menu
inline constexpr int volumeSteps = 10;  // the volume box counts whole tenths, 0 (silent) to 10

// ---- The win ---------------------------------------------------------------------------------
inline constexpr int32_t winScreenT = 5 * fps;  // the win screen leaves by itself after this
// The boss has fallen: freezes the run clock into minsEND:secsEND, records it among the best times
// (addtime), pauses, and opens the win screen for `showT` frames with its picture back under the
// room. `lockT` frames must pass before a key can leave it. A run already won is left as it is.
void openEndGame(int32_t showT = winScreenT, int32_t lockT = 0);
// Where the win picture starts: a square just under the room, rising into it while the screen runs.
Rectangle endPictureStart();

// ---- Options menu ----------------------------------------------------------------------------
void drawOptions();
// An on/off box of 2 x size by size; returns the value, flipped when the mouse clicked the box.
bool onoff(int32_t x, int32_t y, bool value, int32_t size);
// A value box of 3 x size by size; kind 1 shows a volume (0..10), kind 2 a track number.
float updownswitch(int32_t x, int32_t y, int kind, int32_t size, float value);
// What activating an entry does (Space, pad A, trigger, or a click on its box).
void activateOption(int num);
// Left (-1) or right (+1) on the music track or volume entry.
void adjustOption(int num, int dir);
// Closes the menu and every screen on it, saving the options first when one changed.
void closeOptionsMenu();
// The volume one tenth up (+1) or down (-1), kept to whole tenths between 0 and 1.
float stepVolume(float vol, int dir);

// ---- Controls screen, shown over the options menu ------------------------------------------------
// Lists every action with its keys and pad buttons; choose a slot, then press the new key.
void drawControls();
void openControls();
// Escape or the back button on the controls screen: stops waiting for a key, closes the
// reset question, or goes back to the options list, in that order.
void controlsBack();
// A key (or pad button) pressed while the screen waits for one: bound to the chosen slot, or, for
// End and a key without a name, refused with a note while the wait goes on. The pad's B cancels.
void controlsKey(int key);
void controlsButton(int button);

// ---- Seeded run, shown over the options menu ---------------------------------------------------
// Digits typed (Backspace deletes), or turned by up and down under a cursor that left and right
// move; confirmed, and answered "Y", a new run starts on that seed as `--seed` would start it.
void openSeedEntry();
void drawSeedEntry();
// The typed seed's digits changed one at a time; a change that would leave the seed's range is refused.
bool typeSeedDigit(int digit);   // at the cursor, which moves on past it
void eraseSeedDigit();           // the one before the cursor
void turnSeedDigit(int dir);     // the one under the cursor, +1 or -1, 9 and 0 wrapping round
void moveSeedCursor(int dir);    // -1 left, +1 right, over the digits and the empty slot after them

// ---- Information screens, shown over the options menu ------------------------------------------
void drawHelp();
// The help's lines, the controls named as they are bound ("SPACE key / xbox a > attack").
std::vector<std::string> helptext();
void drawCredits();
void drawTimes();
void drawrestartconfirm();
void drawresettimes();
void drawExit();

// ---- End screens, chosen by the world pass -----------------------------------------------------
void drawDied();
void drawnextlevelscreen();
void drawEndGame();

// A screen that covers the room while its flag is on.
struct ScreenPart {
    const bool* on;
    const char* name;  // as shownscreen names it
    void (*draw)();
};
// The covering screen that is on, the first of times, shop, bonus, win, next level and died, as
// the world pass draws it (the options menu goes before all of them); null when none is on.
const ScreenPart* coveringScreen();

// The screen the player sees, by name: "intro", "options", "help", "credits", "times", "exit",
// "resettimes", "restart", "seed", "controls", "resetkeys", "shop", "bonus", "win", "nextlevel", "died", "map", "inventory" or "play".
const char* shownscreen();

// ---- Pieces the screens share ------------------------------------------------------------------
enum class Answer { None, Yes, No };
// Draws a yes/no question and reads its keys and clicks; the answer starts on `exitLR`. `arrows` lets Left
// and Right change the answer as well as A and D; `boxesUnderTitle` starts the boxes at the
// title's left edge instead of the centre.
Answer askYesNo(const char* title, bool arrows, bool boxesUnderTitle);
// A time in whole seconds as "mm:ss", each part two digits ("02:05" for 125).
std::string formatTime(int seconds);
// Space, pad A or the right trigger pressed this frame.
bool confirmPressed();
// The same, or a click (or a tap) anywhere: the screens that only wait to be passed.
bool confirmOrTap();
// The mouse clicked, or a finger tapped, inside `box`, measured in room coordinates.
bool clicked(Rectangle box);
Vector2 clickAt();  // the pointer in room coordinates
// A stick axis pushed past the dead zone towards `dir` (-1 left or up, +1 right or down).
bool stickPushed(float axis, int dir);
void blackFill();
// The run's seed at the foot of the room, so a player can share the run (died, win, options).
void drawSeedLine();
void drawTextCentred(const char* text, int y, int size, Color col);
// Where a full-page screen's title stands (the best times, the credits, the seeded run).
int titleY();
// White text with a black copy 3 pixels left and 3 lower behind it, centred.
void drawShadowed(const char* text, int y, int size);

}  // namespace mw
