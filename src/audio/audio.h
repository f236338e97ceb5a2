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

// Both lists start with empty entries, so playing a sound before `makeaudio` (or after a failed
// load) does nothing instead of reading past the end.
inline std::vector<Music> backMusic = std::vector<Music>(musicTracks);  // the three looping tracks
inline std::vector<Sound> sfx = std::vector<Sound>(sfxCount);           // the sound effects, by index
inline Music music{};                                                   // the current track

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
