#include "audio/audio.h"

namespace mw {

void makeaudio() {}
void upaudio() {}
void upvolume() {}
void unloadaudio() { CloseAudioDevice(); }

}  // namespace mw
