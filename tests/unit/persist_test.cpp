// The settings and best-times files: exact formats, round trips, broken and missing files, and
// writes that fail without losing the old file.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "persist/persist.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "testsupport.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    bool hpBars, scan, artifacts, shader, platk, invinc, useCtl, ctlOn, music;
    int track;
    float vol;
    bool hard;
};

Options grabOptions() {
    using namespace mw;
    return {hpBarsOn, scanlineson, artifactson, shaderon, platkrecon, invincible, useController, contolleron,
            musicon, bgMusicNum, volume, hardcore};
}

void putOptions(const Options& o) {
    using namespace mw;
    hpBarsOn = o.hpBars, scanlineson = o.scan, artifactson = o.artifacts, shaderon = o.shader;
    platkrecon = o.platk, invincible = o.invinc, useController = o.useCtl, contolleron = o.ctlOn;
    musicon = o.music, bgMusicNum = o.track, volume = o.vol, hardcore = o.hard;
}

bool sameOptions(const Options& a, const Options& b) {
    return a.hpBars == b.hpBars && a.scan == b.scan && a.artifacts == b.artifacts && a.shader == b.shader &&
           a.platk == b.platk && a.invinc == b.invinc && a.useCtl == b.useCtl && a.ctlOn == b.ctlOn &&
           a.music == b.music && a.track == b.track && a.vol == b.vol && a.hard == b.hard;
}

// Each test works in its own scratch folder and puts the program-wide state back afterwards.
class StateFiles : public ::testing::Test {
protected:
    fs::path dir;
    std::string st, sc;
    Options saved{};
    std::vector<int> savedTimes;
    std::vector<std::string> savedUnreadable;

    void SetUp() override {
        dir = mwtest::scratchFolder("mw-persist");
        st = (dir / "st.000").string();
        sc = (dir / "sc.000").string();
        saved = grabOptions();
        savedTimes = mw::times;
        savedUnreadable = mw::unreadableStateFiles;
        mw::besttime = false;
    }
    void TearDown() override {
        putOptions(saved);
        mw::times = savedTimes;
        mw::unreadableStateFiles = savedUnreadable;
        mw::besttime = false;
        mw::runopts.keepSaves = false;
        fs::remove_all(dir);
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

Options knownOptions() { return {true, false, true, false, true, false, true, true, false, 2, 0.7f, true}; }

TEST_F(StateFiles, SettingsAreWrittenAsElevenFieldsWithoutLineEnd) {
    using namespace mw;
    // Health bars, bloom, pad use and music on, everything else off, track 0, volume 0.2.
    putOptions({true, false, false, true, false, false, true, true, true, 0, 0.2f, false});
    savesettings(st.c_str());
    EXPECT_EQ(read(st), "1,0,0,1,0,0,1,1,0,2,0");

    putOptions({false, true, true, false, true, true, false, false, false, 2, 1.0f, true});
    savesettings(st.c_str());
    EXPECT_EQ(read(st), "0,1,1,0,1,1,0,0,2,10,1");
}

TEST_F(StateFiles, SettingsRoundTrip) {
    using namespace mw;
    struct Case {
        float vol;
        const char* field;
    };
    for (Case c : {Case{0.5f, "5"}, Case{0.0f, "0"}, Case{0.2f, "2"}, Case{1.0f, "10"}, Case{0.30000001f, "3"}}) {
        Options o = knownOptions();
        o.vol = c.vol;
        putOptions(o);
        savesettings(st.c_str());
        EXPECT_EQ(read(st), std::string("1,0,1,0,1,0,1,0,2,") + c.field + ",1");
        putOptions({false, true, false, true, false, true, false, false, true, 0, 0.9f, false});
        makesettings(st.c_str());
        EXPECT_TRUE(sameOptions(grabOptions(), o)) << "volume " << c.vol << " read back as " << volume;
        EXPECT_FLOAT_EQ(volume, (float)std::stoi(c.field) / 10.0f);
    }
}

TEST_F(StateFiles, SettingsReadFlagsOnlyFromExactlyOneAndPadAlwaysStartsOn) {
    using namespace mw;
    putOptions({false, true, true, true, true, true, false, false, true, 1, 0.5f, true});
    write(st, "1,2,yes,11,true,0,0,1,1,4,x1");
    makesettings(st.c_str());
    EXPECT_TRUE(hpBarsOn);
    EXPECT_FALSE(scanlineson);
    EXPECT_FALSE(artifactson);
    EXPECT_FALSE(shaderon);
    EXPECT_FALSE(platkrecon);
    EXPECT_FALSE(invincible);
    EXPECT_TRUE(useController) << "field 7 is 0 but pad use starts on";
    EXPECT_TRUE(contolleron);
    EXPECT_TRUE(musicon);
    EXPECT_EQ(bgMusicNum, 1);
    EXPECT_FLOAT_EQ(volume, 0.4f);
    EXPECT_FALSE(hardcore);
}

TEST_F(StateFiles, SettingsNumbersThatDoNotParseOrAreOutOfRange) {
    using namespace mw;
    struct Case {
        const char* track;
        const char* vol;
        int wantTrack;
        float wantVol;
    };
    const Case cases[] = {
        {"abc", "zz", 0, 0.0f},   // garbage counts as 0
        {"2x", "5.5", 0, 0.0f},   // a number must be the whole field
        {"7", "15", 0, 1.0f},     // a track outside 0..2 plays track 0; volume is capped at 10
        {"-1", "-3", 0, 0.0f},
        {"2", "3\n", 2, 0.3f},    // a final line end from a hand edit is forgiven
        {"99999999999", "8", 0, 0.8f},
    };
    for (const Case& c : cases) {
        bgMusicNum = 1;
        volume = 0.5f;
        write(st, std::string("1,1,1,1,1,1,1,1,") + c.track + "," + c.vol + ",1");
        makesettings(st.c_str());
        EXPECT_EQ(bgMusicNum, c.wantTrack) << c.track;
        EXPECT_FLOAT_EQ(volume, c.wantVol) << c.vol;
        EXPECT_TRUE(hardcore);
    }
}

TEST_F(StateFiles, MissingUnreadableOrShortSettingsKeepEveryOption) {
    using namespace mw;
    fs::create_directory(dir / "folder");
    write((dir / "short").string(), "0,1,1,1,1,1,0,1,2");
    write((dir / "empty").string(), "");
    write((dir / "binary").string(), std::string("\x7f" "ELF\x02\x01\x00\xff\xfe", 9));
    for (const char* name : {"missing", "folder", "short", "empty", "binary"}) {
        putOptions(knownOptions());
        std::string path = (dir / name).string();
        testing::internal::CaptureStdout();
        makesettings(path.c_str());
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.rfind("File reading error", 0), 0u) << name << ": " << out;
        EXPECT_NE(out.find(path), std::string::npos) << name << ": " << out;
        EXPECT_TRUE(sameOptions(grabOptions(), knownOptions())) << name;
    }
}

TEST_F(StateFiles, TimesAreReadSortedAndGarbageCountsAsZero) {
    using namespace mw;
    struct Case {
        const char* text;
        std::vector<int> want;
    };
    const Case cases[] = {
        {"90,30", {30, 90}},
        {"600,125,9,0", {0, 9, 125, 600}},
        {"abc,45,,7x", {0, 0, 0, 45}},
        {"300,400\n", {300, 400}},
        {"", {}},
    };
    for (const Case& c : cases) {
        times = {1, 2, 3};
        write(sc, c.text);
        maketimes(sc.c_str());
        EXPECT_EQ(times, c.want) << '"' << c.text << '"';
    }
}

TEST_F(StateFiles, MissingTimesFileGivesAnEmptyTableThatNeverRecords) {
    using namespace mw;
    times = {100, 200};
    testing::internal::CaptureStdout();
    maketimes(sc.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("File reading error", 0), 0u) << out;
    EXPECT_TRUE(times.empty());

    minsEND = 0;
    secsEND = 1;
    addtime(sc.c_str());
    EXPECT_TRUE(times.empty());
    EXPECT_FALSE(fs::exists(sc)) << "nothing recorded, nothing written";
    EXPECT_FALSE(besttime);
}

TEST_F(StateFiles, AddTimeReplacesTheSlowestEntryItBeats) {
    using namespace mw;
    struct Case {
        std::vector<int> before;
        int mins, secs;
        std::vector<int> after;  // empty: unchanged and not written
    };
    const Case cases[] = {
        {{300, 400, 600}, 5, 50, {300, 350, 400}},
        {{300, 400, 600}, 11, 40, {}},         // 700 s beats nothing
        {{300, 400, 600}, 10, 0, {}},          // equal to the slowest is not better
        {{600, 600, 600}, 2, 5, {125, 600, 600}},
        {{300, 400, 600}, 0, 0, {0, 300, 400}},
    };
    for (const Case& c : cases) {
        fs::remove(sc);
        besttime = false;
        times = c.before;
        minsEND = c.mins;
        secsEND = c.secs;
        addtime(sc.c_str());
        if (c.after.empty()) {
            EXPECT_EQ(times, c.before);
            EXPECT_FALSE(fs::exists(sc));
            EXPECT_FALSE(besttime);
        } else {
            EXPECT_EQ(times, c.after);
            EXPECT_TRUE(besttime);
            std::string want;
            for (size_t i = 0; i < c.after.size(); ++i) want += (i ? "," : "") + std::to_string(c.after[i]);
            EXPECT_EQ(read(sc), want);
        }
    }
}

TEST_F(StateFiles, ResetSetsEveryEntryToTenMinutesAndWrites) {
    using namespace mw;
    write(sc, "125,9,300");
    maketimes(sc.c_str());
    resetbesttimes(sc.c_str());
    EXPECT_EQ(times, (std::vector<int>{600, 600, 600}));
    EXPECT_EQ(read(sc), "600,600,600");
    maketimes(sc.c_str());
    EXPECT_EQ(times, (std::vector<int>{600, 600, 600}));
}

TEST_F(StateFiles, ShippedBestTimesFileIsAValidTable) {
    using namespace mw;
    // The run folder's copy of the shipped file (tests run in the run folder).
    maketimes(timesFile.c_str());
    ASSERT_FALSE(times.empty());
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    for (int t : times) EXPECT_GT(t, 0);
}

// A write that fails part way must leave the previous file whole: the new text goes to a
// temporary file that only replaces the old one once it is complete.
TEST_F(StateFiles, FailedWritesLeaveTheOldFileWhole) {
    using namespace mw;
    const std::string old = "300,350,400,450,500,550,600";
    write(sc, old);
    maketimes(sc.c_str());
    std::string out;
#ifndef _WIN32
    times.assign(400, 123);  // a long table (1600 bytes), far over the size limit below

    // The disk fills after a few bytes.
    struct rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit small = before;
    small.rlim_cur = 200;  // above what the error message needs, far below the table
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStdout();
    savetimes(sc.c_str());
    out = testing::internal::GetCapturedStdout();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(out.find("sc.000.tmp"), std::string::npos) << out;
    EXPECT_EQ(read(sc), old);
    EXPECT_FALSE(fs::exists(sc + ".tmp")) << "no half-written file left behind";
#endif

    // The temporary file can't be created at all.
    fs::create_directory(sc + ".tmp");
    testing::internal::CaptureStdout();
    resetbesttimes(sc.c_str());
    out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(read(sc), old);
    fs::remove(sc + ".tmp");

    // Settings: the folder is missing; nothing is written and the game goes on.
    testing::internal::CaptureStdout();
    savesettings((dir / "nowhere" / "st.000").string().c_str());
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("No such file or directory"), std::string::npos) << out;
}

#ifndef _WIN32
// Files the program holds open, from its descriptor table.
int openFiles() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// A save whose last step fails (here the flush to disk: the temporary name is taken by a pipe,
// which cannot be synced) says so once, keeps the old file and closes what it opened, so a disk
// that keeps failing cannot use up the game's file handles.
TEST_F(StateFiles, AFailedFlushClosesTheFileAndKeepsTheOldOne) {
    using namespace mw;
    write(sc, "300,400");
    ASSERT_EQ(mkfifo((sc + ".tmp").c_str(), 0600), 0);
    times = {1, 2, 3};
    const int before = openFiles();
    testing::internal::CaptureStdout();
    savetimes(sc.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(read(sc), "300,400");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one line for the failed save: " << out;
    EXPECT_NE(out.find(sc + " not saved"), std::string::npos) << out;
}

#endif

// On Windows a plain rename fails once the file exists: every save after the first replaces it.
TEST_F(StateFiles, WritesReplaceTheWholeFileEveryTime) {
    using namespace mw;
    write(sc, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    for (const std::vector<int>& table : {std::vector<int>{42}, std::vector<int>{7, 8}, std::vector<int>{9}}) {
        times = table;
        savetimes(sc.c_str());
        EXPECT_EQ(read(sc), timesText(table)) << "the whole file is replaced, no old tail remains";
        EXPECT_FALSE(fs::exists(sc + ".tmp"));
    }
}

#ifndef _WIN32
TEST_F(StateFiles, WritesReplaceTheFileAndKeepItsPermissions) {
    using namespace mw;
    mode_t mask = umask(0);
    umask(mask);
    write(sc, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    times = {42};
    savetimes(sc.c_str());
    EXPECT_EQ(read(sc), "42") << "the whole file is replaced, no old tail remains";
    struct stat s;
    ASSERT_EQ(stat(sc.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0666u & ~mask) << "a file of our own making";

    for (mode_t mode : {0600u, 0640u, 0604u, 0444u}) {
        ASSERT_EQ(chmod(sc.c_str(), mode), 0);
        savetimes(sc.c_str());
        ASSERT_EQ(stat(sc.c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, mode) << std::oct << mode;
    }
    write(st, "1,0,0,1,0,0,1,1,0,2,0");
    ASSERT_EQ(chmod(st.c_str(), 0600), 0);
    savesettings(st.c_str());
    ASSERT_EQ(stat(st.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0600u) << "the settings file too";
}
#endif

// A state file that is there but cannot be read must survive the run: the player's options
// and best times come back once the trouble is mended. Only a missing file starts afresh.
TEST_F(StateFiles, FilesThatCannotBeReadAreNeverWrittenOver) {
    using namespace mw;
    struct Case {
        const char* why;
        std::string errorText;  // the step that failed and why
        void (*spoil)(const std::string& path);
    };
    const Case cases[] = {
    // A folder where the file should be: Linux opens it and fails to read, Windows fails to open.
#ifdef _WIN32
        {"folder", std::string("open %s: ") + std::strerror(EACCES), [](const std::string& p) { fs::create_directory(p); }},
#else
        {"folder", std::string("read %s: ") + std::strerror(EISDIR), [](const std::string& p) { fs::create_directory(p); }},
        // A link that leads to itself: every open fails, whoever runs the game.
        {"link loop", std::string("open %s: ") + std::strerror(ELOOP),
         [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }},
        // No read permission (the superuser reads anyway, so there the case proves nothing).
        {"no permission", std::string("open %s: ") + std::strerror(EACCES), [](const std::string& p) {
             std::ofstream(p) << "1,2,3";
             chmod(p.c_str(), 0);
         }},
#endif
    };
    auto untouched = [](const std::string& path, const char* why) {
        if (fs::is_symlink(path)) {
            EXPECT_EQ(fs::read_symlink(path), fs::path(path).filename()) << why;
        } else if (fs::is_directory(path)) {
            EXPECT_TRUE(fs::is_empty(path)) << why;
        } else {
#ifndef _WIN32
            struct stat s;
            ASSERT_EQ(stat(path.c_str(), &s), 0);
            EXPECT_EQ(s.st_mode & 0777, 0u) << why;
            EXPECT_EQ(s.st_size, 5) << why;
#endif
        }
        EXPECT_FALSE(fs::exists(path + ".tmp")) << why;
    };
    for (const Case& c : cases) {
#ifndef _WIN32
        if (std::string(c.why) == "no permission" && geteuid() == 0) continue;
#endif
        fs::remove_all(st);
        fs::remove_all(sc);
        c.spoil(st);
        c.spoil(sc);

        putOptions(knownOptions());
        testing::internal::CaptureStdout();
        makesettings(st.c_str());
        maketimes(sc.c_str());
        std::string out = testing::internal::GetCapturedStdout();
        for (const std::string& path : {st, sc}) {
            const std::string expected = "File reading error " + c.errorText.substr(0, c.errorText.find("%s")) + path +
                                         c.errorText.substr(c.errorText.find("%s") + 2);
            EXPECT_NE(out.find(expected), std::string::npos) << out;
            EXPECT_TRUE(isUnreadable(path.c_str())) << c.why;
        }
        EXPECT_TRUE(sameOptions(grabOptions(), knownOptions())) << c.why;
        EXPECT_TRUE(times.empty());

        // Everything that writes: the menu closing, quitting, a reset, a win.
        testing::internal::CaptureStdout();
        savesettings(st.c_str());
        savetimes(sc.c_str());
        resetbesttimes(sc.c_str());
        minsEND = 0;
        secsEND = 1;
        addtime(sc.c_str());
        out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(st + " not written: it could not be read at start"), std::string::npos) << out;
        EXPECT_NE(out.find(sc + " not written"), std::string::npos) << out;
        untouched(st, c.why);
        untouched(sc, c.why);

        // Once the file reads again it is saved as usual.
        fs::remove_all(sc);
        write(sc, "300,400");
        maketimes(sc.c_str());
        EXPECT_FALSE(isUnreadable(sc.c_str()));
        resetbesttimes(sc.c_str());
        EXPECT_EQ(read(sc), "600,600");
    }
}

// A missing file is not a broken one: the game starts from the defaults and saves as usual.
TEST_F(StateFiles, AMissingFileIsWrittenAfresh) {
    using namespace mw;
    testing::internal::CaptureStdout();
    makesettings(st.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(st + ": " + std::strerror(ENOENT)), std::string::npos) << out;
    EXPECT_FALSE(isUnreadable(st.c_str()));
    putOptions(knownOptions());
    savesettings(st.c_str());
    EXPECT_EQ(read(st), "1,0,1,0,1,0,1,0,2,7,1");
}

// A run that keeps the saves (a demo watched from a link) writes nothing, whatever its keys do:
// not the options, not a best time, not a reset, and no shipped file into an empty folder.
TEST_F(StateFiles, ARunThatKeepsTheSavesWritesNothing) {
    using namespace mw;
    write(st, "1,0,0,1,0,0,1,1,0,7,0");
    write(sc, "300,400,500");
    makesettings(st.c_str());
    maketimes(sc.c_str());
    runopts.keepSaves = true;
    testing::internal::CaptureStdout();
    volume = 0.3f;
    savesettings(st.c_str());
    savetimes(sc.c_str());
    minsEND = 0;
    secsEND = 10;
    addtime(sc.c_str());
    resetbesttimes(sc.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(read(st), "1,0,0,1,0,0,1,1,0,7,0");
    EXPECT_EQ(read(sc), "300,400,500");
    EXPECT_NE(out.find(st + " not written: this run keeps the saves as they are"), std::string::npos) << out;
    EXPECT_NE(out.find(sc + " not written: this run keeps the saves as they are"), std::string::npos) << out;

    const fs::path empty = dir / "empty";
    const std::string settingsWas = settingsFile, timesWas = timesFile;
    EXPECT_TRUE(usestatefolder(empty.string(), dir.string()));
    settingsFile = settingsWas;
    timesFile = timesWas;
    EXPECT_TRUE(fs::is_empty(empty)) << "the shipped files were copied in";
}

}  // namespace
