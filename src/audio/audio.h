// Music and sound: three looping music tracks and the sound effects, all Ogg Vorbis files in
// "audio/", loaded once at start. Sounds are played by their index in `sfx`:
//   0 swing, 1-2 enemy hit, 3 spring, 4 (unused), 5 barrel blast after 10, 6 power-up block broken,
//   7 enemy killed, 8 item picked up, 9 teleport, 10 barrel crack, 11 lightning / boss hit by a
//   projectile, 12 switch, 13 run starts, 14 knight hurt, 15 exit, 16 shop entered, 17 chest opened,
//   18 coins, 19 end screen, 20 gas trap, 21 bought, 22 can't buy, 23 poisoned, 24 bubbles,
//   25 chest locked, 26 spear, 27 vine saves, 28 air bomb, 29 boss hurt, 30 blades.
// Without an audio device everything here still runs and the game is silent.
#pragma once

#include <vector>

#include "raylib.h"

namespace mw {

inline constexpr int musicTracks = 3;
inline constexpr int sfxCount = 31;

// The sounds by name (4 is unused).
inline constexpr int sfxSwing = 0;        // the sword swung
inline constexpr int sfxEnemyHit1 = 1;    // an enemy hit, first of two
inline constexpr int sfxEnemyHit2 = 2;    // an enemy hit, second of two
inline constexpr int sfxSpring = 3;       // a spring throws the knight
inline constexpr int sfxBarrelBlast = 5;  // an oil barrel blows up, after its crack
inline constexpr int sfxBlockBroken = 6;  // a power-up block broken
inline constexpr int sfxEnemyKilled = 7;  // an enemy killed
inline constexpr int sfxPickup = 8;       // an item picked up
inline constexpr int sfxTeleport = 9;     // the knight teleported
inline constexpr int sfxBarrelCrack = 10; // an oil barrel cracks
inline constexpr int sfxLightning = 11;   // chain lightning, and the boss hit by a shot
inline constexpr int sfxSwitch = 12;      // a floor switch pressed
inline constexpr int sfxRunStarts = 13;   // a run starts
inline constexpr int sfxHurt = 14;        // the knight hurt
inline constexpr int sfxExit = 15;        // the level exit taken
inline constexpr int sfxShopEntered = 16; // the shop entered
inline constexpr int sfxChestOpened = 17; // a chest opened
inline constexpr int sfxCoins = 18;       // coins gained
inline constexpr int sfxEndScreen = 19;   // the end screen opens
inline constexpr int sfxGasTrap = 20;     // a gas trap releases its cloud
inline constexpr int sfxBought = 21;      // an offer bought
inline constexpr int sfxRefused = 22;     // an offer the knight cannot buy
inline constexpr int sfxPoisoned = 23;    // the knight poisoned
inline constexpr int sfxBubbles = 24;     // bubbles under water
inline constexpr int sfxChestLocked = 25; // a locked chest, no key
inline constexpr int sfxSpear = 26;       // a spear trap thrusts
inline constexpr int sfxVine = 27;        // the vine escape saves the knight
inline constexpr int sfxAirBomb = 28;     // an air-strike bomb falls
inline constexpr int sfxBossHurt = 29;    // the boss hurt
inline constexpr int sfxBlades = 30;      // the blade trap spins

// Both lists start with empty entries, so playing a sound before `makeaudio` (or after a failed
// load) does nothing instead of reading past the end.
inline std::vector<Music> backMusic = std::vector<Music>(musicTracks);  // the three looping tracks
inline std::vector<Sound> sfx = std::vector<Sound>(sfxCount);           // the sound effects, by index
inline Music music{};                                                   // the current track
// How many times `playsfx` has played each sound since start, device or none: a silent run (and
// its tests) can tell which sounds an event played.
inline std::vector<long> sfxPlays = std::vector<long>(sfxCount);

// File number in "audio/" of music track `track` (1, 2, 16) and of sound `index` (3..15, 17..34).
int musicFileNumber(int track);
int sfxFileNumber(int index);

// Loads the three tracks and the 31 sounds in order, then applies the volume.
void makeaudio();
// Feeds the current music stream; the frame loop calls it while music is on.
void upaudio();
// Music at `volume`, every sound at `volume` + 0.1, master at `volume` (0 silences everything).
void upvolume();
// Stops the current track, takes backMusic[bgMusicNum] as the current one, looping, and starts it
// (music switched on, track changed, end of the intro countdown).
void startmusic();
// Plays sound `index`, restarting it if it is already playing; out-of-range indices do nothing.
void playsfx(int index);
// Plays sound `index` only when it is not already playing (the blades' cut).
void playsfxifidle(int index);
// Called by the end screen on every frame it is drawn: plays sound 19 once when the screen opens
// (the first frame after a frame without it), so the victory jingle is heard whole instead of
// restarting every frame.
void upendsound();
// Stops the music, releases every stream and sound, closes the audio device.
void unloadaudio();

}  // namespace mw
