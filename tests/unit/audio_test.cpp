// Music and sound: the generated audio set, loading and playing with and without an audio device,
// and the volumes actually heard.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "audio/audio.h"
#include "screens/screens.h"
#include "shell/shell.h"

namespace {

std::string audioFile(int n) { return "audio/" + std::to_string(n) + ".ogg"; }
bool isMusicFile(int n) { return n == 1 || n == 2 || n == 16; }

struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<float> s;  // interleaved
    size_t frames() const { return channels ? s.size() / (size_t)channels : 0; }
    double seconds() const { return rate ? (double)frames() / rate : 0; }
};

Decoded decode(int n) {
    SetTraceLogLevel(LOG_ERROR);
    Decoded d;
    Wave w = LoadWave(audioFile(n).c_str());
    if (!IsWaveValid(w)) return d;
    float* f = LoadWaveSamples(w);
    d.channels = (int)w.channels;
    d.rate = (int)w.sampleRate;
    d.s.assign(f, f + (size_t)w.frameCount * w.channels);
    UnloadWaveSamples(f);
    UnloadWave(w);
    return d;
}

double peakOf(const Decoded& d) {
    double p = 0;
    for (float v : d.s) p = std::max(p, (double)std::fabs(v));
    return p;
}

// Root mean square of the loudest 50 ms, channels averaged.
double loudestWindow(const Decoded& d) {
    const size_t win = (size_t)d.rate / 20, hop = (size_t)d.rate / 100, n = d.frames();
    double best = 0;
    for (size_t start = 0; start + 1 < n; start += hop) {
        size_t end = std::min(n, start + win);
        double sum = 0;
        for (size_t i = start; i < end; ++i) {
            double m = 0;
            for (int c = 0; c < d.channels; ++c) m += d.s[i * (size_t)d.channels + (size_t)c];
            m /= d.channels;
            sum += m * m;
        }
        best = std::max(best, std::sqrt(sum / (double)win));
    }
    return best;
}

double rmsOf(const Decoded& d, size_t fromFrame, size_t frameCount) {
    double sum = 0;
    for (size_t i = fromFrame * (size_t)d.channels; i < (fromFrame + frameCount) * (size_t)d.channels; ++i)
        sum += (double)d.s[i] * d.s[i];
    return std::sqrt(sum / (double)(frameCount * (size_t)d.channels));
}

// ---- the generated set ----

TEST(AudioFiles, AllThirtyFourAreDecodableAndAudible) {
    std::map<std::string, int> seen;  // contents -> file, to catch one sound written twice
    double quietest = 1e9, loudest = 0;
    for (int n = 1; n <= 34; ++n) {
        SCOPED_TRACE(audioFile(n));
        Decoded d = decode(n);
        ASSERT_GT(d.frames(), 0u) << "missing or undecodable";
        EXPECT_EQ(d.rate, 44100);
        EXPECT_GT(peakOf(d), 0.2) << "silent or far too quiet";
        EXPECT_LE(peakOf(d), 1.0);
        std::string key(reinterpret_cast<const char*>(d.s.data()), d.s.size() * sizeof(float));
        EXPECT_TRUE(seen.emplace(key, n).second) << "same sound as file " << seen[key];
        if (isMusicFile(n)) {
            EXPECT_GE(d.seconds(), 60.0);
            EXPECT_EQ(d.channels, 2);
        } else {
            EXPECT_LT(d.seconds(), 3.0);
            double w = loudestWindow(d);
            quietest = std::min(quietest, w);
            loudest = std::max(loudest, w);
        }
    }
    // Effects are loudness-matched: none stands far out from the others.
    EXPECT_GT(quietest, 0.1);
    EXPECT_LT(loudest / quietest, 2.5) << "loudest " << loudest << ", quietest " << quietest;
}

// A loop restarts without a click: the step across the loop point is no bigger than the steps
// the music itself takes around it, and neither end falls silent.
TEST(AudioFiles, MusicLoopsWithoutAClick) {
    for (int n : {1, 2, 16}) {
        SCOPED_TRACE(audioFile(n));
        Decoded d = decode(n);
        ASSERT_GT(d.frames(), (size_t)d.rate);
        const size_t ch = (size_t)d.channels, frames = d.frames(), near = (size_t)d.rate / 10;
        auto at = [&](size_t frame, size_t c) { return (double)d.s[(frame % frames) * ch + c]; };
        for (size_t c = 0; c < ch; ++c) {
            // Second difference: how sharply the wave bends; a cut shows up as a spike.
            auto bend = [&](size_t f) { return std::fabs(at(f + 1, c) - 2 * at(f, c) + at(f + frames - 1, c)); };
            double around = 0;
            for (size_t k = 2; k < near; ++k) around = std::max({around, bend(k), bend(frames - k)});
            EXPECT_LE(bend(0), around) << "channel " << c;
            EXPECT_LE(bend(frames - 1), around) << "channel " << c;
        }
        EXPECT_GT(rmsOf(d, 0, (size_t)d.rate / 4), 0.01);
        EXPECT_GT(rmsOf(d, frames - (size_t)d.rate / 4, (size_t)d.rate / 4), 0.01);
    }
}

// ---- no audio device (what CI has): everything runs, silently ----

TEST(AudioNoDevice, EverythingRunsWithoutADevice) {
    if (IsAudioDeviceReady()) CloseAudioDevice();
    ASSERT_FALSE(IsAudioDeviceReady());
    // Before loading, the lists already have their entries, so indexing them is safe.
    EXPECT_EQ(mw::sfx.size(), 31u);
    EXPECT_EQ(mw::backMusic.size(), 3u);
    mw::playsfx(mw::sfxHurt);

    const float savedVolume = mw::volume;
    const int savedTrack = mw::bgMusicNum;
    mw::volume = 0.2f;
    mw::makeaudio();
    EXPECT_FLOAT_EQ(GetMasterVolume(), 0.2f);
    for (int i = -1; i <= 31; ++i) mw::playsfx(i);
    mw::playsfxifidle(mw::sfxBlades);
    mw::bgMusicNum = 2;
    mw::startmusic();
    for (int k = 0; k < 5; ++k) mw::upaudio();
    mw::volume = 0.0f;
    mw::upvolume();
    EXPECT_FLOAT_EQ(GetMasterVolume(), 0.0f);
    mw::upendsound();
    mw::unloadaudio();
    mw::volume = savedVolume;
    mw::bgMusicNum = savedTrack;
}

// ---- with a device: ALSA's null output, so the test hears the mix without a sound card ----

std::atomic<float> heardPeak{0.f};
std::atomic<long> heardChunks{0};

float peakOf(const void* buffer, unsigned int frames) {
    const float* f = static_cast<const float*>(buffer);
    float p = 0;
    for (unsigned i = 0; i < frames * 2; ++i) p = std::max(p, std::fabs(f[i]));
    return p;
}

// The music before the mixer scales it, and the gain the mix gave it. Both taps run on the mixer
// thread within one mixing pass, so the gain compares the same stretch of the track however the
// threads are scheduled.
std::atomic<float> musicPeakThisPass{0.f};
std::atomic<float> musicGain{0.f};
std::atomic<long> musicGainPasses{0};

void tapMusic(void* buffer, unsigned int frames) {
    musicPeakThisPass.store(std::max(musicPeakThisPass.load(), peakOf(buffer, frames)));
}

void listen(void* buffer, unsigned int frames) {
    const float p = peakOf(buffer, frames);
    heardPeak.store(std::max(heardPeak.load(), p));
    const float before = musicPeakThisPass.exchange(0.f);
    if (before > 0.05f) {  // loud enough that the ratio is not noise
        musicGain.store(p / before);
        musicGainPasses.fetch_add(1);
    }
    heardChunks.fetch_add(1);
}

bool waitUntil(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Lets the mixer run a little so everything started so far has reached the listener.
void settle() {
    long c = heardChunks.load();
    waitUntil([&] { return heardChunks.load() > c + 3; }, 1.0);
}

class AudioDevice : public ::testing::Test {
protected:
    static inline std::string alsaConf;
    float savedVolume = 0;
    int savedTrack = 0;

    static void SetUpTestSuite() {
        SetTraceLogLevel(LOG_ERROR);
#ifndef _WIN32  // Windows (and Wine) opens its own default device, if there is one
        char path[] = "/tmp/mw-alsa-XXXXXX";
        int fd = mkstemp(path);
        if (fd >= 0) close(fd);
        alsaConf = path;
        std::ofstream(alsaConf) << "pcm.!default { type null }\nctl.!default { type hw card 0 }\n";
        setenv("ALSA_CONFIG_PATH", alsaConf.c_str(), 1);
#endif
        InitAudioDevice();
        if (IsAudioDeviceReady()) {
            mw::makeaudio();
            AttachAudioMixedProcessor(listen);
        }
    }
    static void TearDownTestSuite() {
        if (IsAudioDeviceReady()) DetachAudioMixedProcessor(listen);
        mw::unloadaudio();
#ifndef _WIN32
        unsetenv("ALSA_CONFIG_PATH");
        std::remove(alsaConf.c_str());
#endif
    }
    void SetUp() override {
        if (!IsAudioDeviceReady()) GTEST_SKIP() << "no audio output could be opened, not even ALSA's null device";
        savedVolume = mw::volume;
        savedTrack = mw::bgMusicNum;
        StopMusicStream(mw::music);
        for (const Sound& s : mw::sfx) StopSound(s);
        settle();
    }
    void TearDown() override {
        mw::volume = savedVolume;
        mw::bgMusicNum = savedTrack;
        if (IsAudioDeviceReady()) {
            StopMusicStream(mw::music);
            mw::upvolume();
        }
    }
    // The loudest sample the listener hears while sound `index` plays through once.
    static float heardOf(int index) {
        settle();
        heardPeak = 0;
        mw::playsfx(index);
        waitUntil([&] { return !IsSoundPlaying(mw::sfx[(size_t)index]); }, 5.0);
        settle();
        return heardPeak.load();
    }
    // The gain the mix gives the current track, measured over a few mixing passes while it plays.
    static float gainOfMusic() {
        mw::startmusic();
        AttachAudioStreamProcessor(mw::music.stream, tapMusic);
        const long start = musicGainPasses.load();
        waitUntil([&] {
            mw::upaudio();
            return musicGainPasses.load() >= start + 5;
        }, 60.0);
        DetachAudioStreamProcessor(mw::music.stream, tapMusic);
        StopMusicStream(mw::music);
        return musicGainPasses.load() >= start + 5 ? musicGain.load() : 0.f;
    }
};

TEST_F(AudioDevice, EverySoundAndTrackIsLoadedFromItsFileInOrder) {
    const int musicFiles[3] = {1, 2, 16};
    for (int k = 0; k < 3; ++k) {
        Wave w = LoadWave(audioFile(musicFiles[k]).c_str());
        EXPECT_TRUE(IsMusicValid(mw::backMusic[(size_t)k]));
        EXPECT_EQ(mw::backMusic[(size_t)k].frameCount, w.frameCount) << "track " << k;
        UnloadWave(w);
    }
    ASSERT_EQ(mw::sfx.size(), 31u);
    for (int i = 0; i < 31; ++i) {
        // Sounds 0..12 are files 3..15, sounds 13..30 files 17..34 (16 is music).
        int file = i <= 12 ? i + 3 : i + 4;
        Wave w = LoadWave(audioFile(file).c_str());
        const Sound& s = mw::sfx[(size_t)i];
        EXPECT_TRUE(IsSoundValid(s)) << "sound " << i;
        // The device may run at another rate: compare lengths in seconds.
        double want = (double)w.frameCount / w.sampleRate, got = (double)s.frameCount / s.stream.sampleRate;
        EXPECT_NEAR(got, want, 0.002) << "sound " << i << " is not file " << file;
        UnloadWave(w);
    }
}

TEST_F(AudioDevice, SoundsAreHeardAtVolumePlusATenthAndMasterAtVolume) {
    mw::volume = 0.2f;
    mw::upvolume();
    EXPECT_FLOAT_EQ(GetMasterVolume(), 0.2f);
    float quiet = heardOf(7);
    mw::volume = 0.6f;
    mw::upvolume();
    EXPECT_FLOAT_EQ(GetMasterVolume(), 0.6f);
    float loud = heardOf(7);
    ASSERT_GT(quiet, 0.01f) << "the sound was not heard";
    EXPECT_NEAR(loud / quiet, 0.7 / 0.3, 0.08);
}

TEST_F(AudioDevice, MusicIsHeardAtVolume) {
    mw::bgMusicNum = 0;
    mw::volume = 0.2f;
    mw::upvolume();
    float quiet = gainOfMusic();
    mw::volume = 0.6f;
    mw::upvolume();
    float loud = gainOfMusic();
    ASSERT_GT(quiet, 0.01f) << "the music was not heard";
    EXPECT_NEAR(loud / quiet, 3.0, 0.05);
}

TEST_F(AudioDevice, StartMusicSwitchesToTheChosenTrackAndLoopsIt) {
    mw::bgMusicNum = 0;
    mw::startmusic();
    EXPECT_TRUE(IsMusicStreamPlaying(mw::backMusic[0]));
    mw::bgMusicNum = 2;
    mw::startmusic();
    EXPECT_FALSE(IsMusicStreamPlaying(mw::backMusic[0])) << "the old track goes on";
    EXPECT_EQ(mw::music.ctxData, mw::backMusic[2].ctxData);
    EXPECT_TRUE(mw::music.looping);
    EXPECT_TRUE(IsMusicStreamPlaying(mw::music));

    // Feed it past its end: it starts again from the top and keeps playing.
    float last = 0;
    bool wrapped = waitUntil([&] {
        mw::upaudio();
        float now = GetMusicTimePlayed(mw::music);
        bool back = now + 1.0f < last;
        last = std::max(last, now);
        return back;
    }, 60.0);
    EXPECT_TRUE(wrapped) << "played up to " << last << " s";
    EXPECT_TRUE(IsMusicStreamPlaying(mw::music));
}

// The menu's track entry really swaps the stream: left and right each leave the new track
// playing, looping, and the old one stopped.
TEST_F(AudioDevice, TheMenusTrackEntrySwitchesTheStream) {
    constexpr int trackEntry = 8;
    mw::bgMusicNum = 0;
    mw::startmusic();
    for (const auto& [dir, want] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{-1, 1}, std::pair{1, 2}, std::pair{1, 0}}) {
        const int was = mw::bgMusicNum;
        mw::adjustOption(trackEntry, dir);
        ASSERT_EQ(mw::bgMusicNum, want);
        EXPECT_EQ(mw::music.ctxData, mw::backMusic[(size_t)want].ctxData) << "track " << want;
        EXPECT_TRUE(mw::music.looping);
        EXPECT_TRUE(IsMusicStreamPlaying(mw::music));
        EXPECT_FALSE(IsMusicStreamPlaying(mw::backMusic[(size_t)was])) << "track " << was << " goes on";
    }
}

TEST_F(AudioDevice, EndScreenSoundPlaysOnceWhenTheScreenOpens) {
    // Whether the end screen's call on this frame starts its sound. Starting and stopping a sound
    // take effect at once, so this does not wait on the mixer and holds under any load.
    auto frameStarts = [](int frame) {
        StopSound(mw::sfx[19]);
        mw::frames = frame;
        mw::upendsound();
        return IsSoundPlaying(mw::sfx[19]);
    };
    EXPECT_TRUE(frameStarts(1000)) << "the screen opens";
    EXPECT_FALSE(frameStarts(1001)) << "still shown: no restart";
    EXPECT_FALSE(frameStarts(1002));
    EXPECT_TRUE(frameStarts(1500)) << "shown again after a while";
}

}  // namespace
