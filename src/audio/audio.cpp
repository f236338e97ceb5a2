// Music and sound.
#include "audio/audio.h"

#include <string>

#include "shell/assets.h"
#include "shell/shell.h"

namespace mw {

namespace {
int endSoundFrame = -2;  // the last frame on which the end screen asked for its sound

std::string audioPath(int fileNumber) { return "audio/" + std::to_string(fileNumber) + ".ogg"; }
}  // namespace

int musicFileNumber(int track) {
    static const int files[musicTracks] = {1, 2, 16};
    return files[track];
}

// The sounds fill files 3..34 around the third music track's file 16.
int sfxFileNumber(int index) { return index <= 12 ? index + 3 : index + 4; }

namespace {
// Releases every loaded stream and sound and leaves empty slots behind, so playing a sound
// afterwards does nothing instead of touching freed memory.
void releaseAudio() {
    for (Music& m : backMusic)
        if (IsMusicValid(m)) UnloadMusicStream(m);
    for (Sound& s : sfx)
        if (IsSoundValid(s)) UnloadSound(s);
    backMusic.assign(musicTracks, Music{});
    sfx.assign(sfxCount, Sound{});
}

// A track from its file, or an empty slot and a warning when the file is missing or damaged.
// raylib would stream a cut-off file as far as it goes, so the file is looked at first.
Music loadTrack(int track) {
    const std::string path = audioPath(musicFileNumber(track));
    std::string fault = assetFault(path.c_str());
    Music m{};
    if (fault.empty()) {
        m = LoadMusicStream(path.c_str());
        if (!IsMusicValid(m)) fault = "cannot be decoded";
    }
    if (fault.empty()) return m;
    warnAsset(path.c_str(), fault, "playing on without that music");
    return Music{};
}

// A sound the same way. The file is decoded before it meets the audio device, so a machine
// without sound still learns of a damaged file.
Sound loadEffect(int index) {
    const std::string path = audioPath(sfxFileNumber(index));
    std::string fault = assetFault(path.c_str());
    Sound s{};
    if (fault.empty()) {
        Wave wave = LoadWave(path.c_str());
        if (IsWaveValid(wave)) {
            s = LoadSoundFromWave(wave);
        } else {
            fault = "cannot be decoded";
        }
        UnloadWave(wave);
    }
    if (fault.empty()) return s;
    warnAsset(path.c_str(), fault, "playing on without that sound");
    return Sound{};
}
}  // namespace

void makeaudio() {
    releaseAudio();
    for (int i = 0; i < musicTracks; ++i) backMusic[i] = loadTrack(i);
    for (int i = 0; i < sfxCount; ++i) sfx[i] = loadEffect(i);
    music = backMusic[0];
    upvolume();
}

void upaudio() { UpdateMusicStream(music); }

void upvolume() {
    SetMusicVolume(music, volume);
    for (const Sound& s : sfx) SetSoundVolume(s, volume + 0.1f);
    SetMasterVolume(volume);
}

void startmusic() {
    StopMusicStream(music);
    if (bgMusicNum >= 0 && bgMusicNum < (int)backMusic.size()) music = backMusic[(size_t)bgMusicNum];
    music.looping = true;
    SetMusicVolume(music, volume);
    PlayMusicStream(music);
}

void playsfx(int index) {
    if (index < 0 || index >= (int)sfx.size()) return;
    sfxPlays[(size_t)index] += 1;
    PlaySound(sfx[(size_t)index]);
}

void playsfxifidle(int index) {
    if (index >= 0 && index < (int)sfx.size() && !IsSoundPlaying(sfx[(size_t)index])) PlaySound(sfx[(size_t)index]);
}

void upendsound() {
    if (frames != endSoundFrame + 1) playsfx(sfxEndScreen);
    endSoundFrame = frames;
}

void unloadaudio() {
    StopMusicStream(music);
    releaseAudio();
    music = Music{};
    CloseAudioDevice();
}

}  // namespace mw
