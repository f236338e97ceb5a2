// Music and sound.
#pragma once

#include <vector>

#include "raylib.h"

namespace mw {

inline std::vector<Music> backMusic;  // the three looping tracks
inline std::vector<Sound> sfx;        // the sound effects, by index
inline Music music{};                 // the current track

void makeaudio();
void upaudio();
void upvolume();
// Stops the music, releases every stream and sound, closes the audio device.
void unloadaudio();

}  // namespace mw
