// Where the game finds its files and keeps the player's state: beside the executable in the build
// folder, or an installed game's share/mosswick with the state in the player's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "persist/persist.h"
#include "persist/platform.h"
#include "shell/assets.h"
#include "shell/shell.h"
#include "testsupport.h"

namespace {

namespace fs = std::filesystem;

using mwtest::readFile;

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A scratch folder; the state file names and the unreadable list are put back afterwards.
class GameFolders : public ::testing::Test {
protected:
    fs::path dir;
    std::string savedSettings, savedTimes;
    std::vector<std::string> savedUnreadable;
    std::vector<int> savedTable;

    void SetUp() override {
        dir = mwtest::scratchFolder("mw-folders");
        savedSettings = mw::settingsFile;
        savedTimes = mw::timesFile;
        savedUnreadable = mw::unreadableStateFiles;
        savedTable = mw::times;
    }
    void TearDown() override {
        mw::settingsFile = savedSettings;
        mw::timesFile = savedTimes;
        mw::unreadableStateFiles = savedUnreadable;
        mw::times = savedTable;
        fs::remove_all(dir);
    }
    // The shipped state files of an installed game.
    fs::path shipped() {
        writeFile(dir / "share/etc/st.000", "1,0,0,1,0,0,1,1,0,5,0");
        writeFile(dir / "share/etc/sc.000", "300,600");
        return dir / "share/etc";
    }
};

TEST_F(GameFolders, TheGameFolderIsBesideTheExecutableElseTheInstalledShareFolder) {
    struct Case {
        const char* layout;
        bool besideExe, inShare;
        const char* expected;  // relative to the scratch folder
    };
    const Case cases[] = {
        {"build folder", true, false, "bin"},
        {"installed", false, true, "share/mosswick"},
        {"both: the one beside wins", true, true, "bin"},
        {"neither: the atlas is named as missing beside it", false, false, "bin"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "bin");
        fs::remove_all(dir / "share");
        fs::create_directories(dir / "bin");
        if (c.besideExe) writeFile(dir / "bin" / mw::atlasFile, "png");
        if (c.inShare) writeFile(dir / "share/mosswick" / mw::atlasFile, "png");
        // The executable's folder comes with a trailing slash, as raylib gives it.
        const std::string found = mw::gamefolder((dir / "bin").string() + "/");
        // Compared without the trailing separator, which Windows' file calls do not take.
        fs::path got = mw::platform::fspath(found);
        if (!got.has_filename()) got = got.parent_path();
        EXPECT_TRUE(fs::equivalent(got, dir / c.expected)) << c.layout << ": " << found;
    }
}

TEST_F(GameFolders, ThePlayersDataFolderFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/mosswick"},
        {nullptr, "/home/ann", "/home/ann/.local/share/mosswick"},
        {"", "/home/ann", "/home/ann/.local/share/mosswick"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/mosswick"},  // only absolute paths count
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mw::userdatafolder(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

// On Windows the folder is %APPDATA%'s, whatever the XDG variables say (Wine passes the host's
// through); only an absolute path counts.
TEST_F(GameFolders, ThePlayersFolderOnWindowsIsInAppData) {
    struct Case {
        const char* appdata;
        std::string expected;
    };
    const Case cases[] = {
        {"C:\\Users\\ann\\AppData\\Roaming", "C:\\Users\\ann\\AppData\\Roaming\\Mosswick"},
        {"d:/profiles/ann/", "d:/profiles/ann/Mosswick"},
        {"\\\\server\\ann", "\\\\server\\ann\\Mosswick"},
        {"C:relative", ""},
        {"\\no-drive", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(mw::appdatafolder(c.appdata), c.expected) << (c.appdata ? c.appdata : "(unset)");
}

// A player's folder with letters beyond ASCII (here as Windows would name it from the account)
// holds the state files like any other: made, filled from the shipped files, saved and read.
TEST_F(GameFolders, AFolderNamedInAnyLettersWorks) {
    const fs::path from = shipped();
    const std::string own = mw::platform::utf8path(dir) + "/J\u00f6rg \u00c5se \u0141\u00e9a \u65e5\u672c/Mosswick";
    ASSERT_TRUE(mw::usestatefolder(own, from.string()));
    mw::maketimes();
    EXPECT_EQ(mw::times, (std::vector<int>{300, 600}));
    mw::times = {100, 200};
    mw::savetimes();
    mw::maketimes();
    EXPECT_EQ(mw::times, (std::vector<int>{100, 200}));
    EXPECT_EQ(readFile(mw::platform::fspath(own) / "sc.000"), "100,200") << "under its own name, not a mangled one";
}

// The first start: the folder is made, private to the player, and the shipped files are copied in
// and read from there.
TEST_F(GameFolders, AFirstStartCopiesTheShippedStateIntoANewPrivateFolder) {
    const fs::path from = shipped();
    const fs::path own = dir / "home/.local/share/mosswick";
    ASSERT_TRUE(mw::usestatefolder(own.string(), from.string()));
    EXPECT_EQ(mw::settingsFile, (own / "st.000").string());
    EXPECT_EQ(mw::timesFile, (own / "sc.000").string());
    EXPECT_EQ(readFile(own / "st.000"), readFile(from / "st.000"));
    EXPECT_EQ(readFile(own / "sc.000"), readFile(from / "sc.000"));
#ifndef _WIN32  // Windows keeps %APPDATA% private by its own rights
    for (const fs::path& made : {dir / "home", dir / "home/.local/share", own})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
#endif
    mw::maketimes();
    EXPECT_EQ(mw::times, (std::vector<int>{300, 600}));
}

// Later starts: what the player has is theirs, whether it reads or not; only a missing file is
// filled in again.
TEST_F(GameFolders, ThePlayersOwnFilesAreNeverReplaced) {
    const fs::path from = shipped();
    const fs::path own = dir / "own";
    writeFile(own / "st.000", "0,0,0,0,0,0,1,0,2,3,1");
    fs::create_directories(own / "sc.000" / "x");  // a folder where the file should be: it cannot be read
    ASSERT_TRUE(mw::usestatefolder(own.string(), from.string()));
    EXPECT_EQ(readFile(own / "st.000"), "0,0,0,0,0,0,1,0,2,3,1");
    EXPECT_TRUE(fs::is_directory(own / "sc.000" / "x"));

    fs::remove(own / "st.000");
    ASSERT_TRUE(mw::usestatefolder(own.string(), from.string()));
    EXPECT_EQ(readFile(own / "st.000"), readFile(from / "st.000")) << "a missing file comes back from the shipped one";
    EXPECT_TRUE(fs::is_directory(own / "sc.000" / "x"));
#ifndef _WIN32
    // A link to itself cannot be read either, and is not even looked through.
    fs::remove_all(own / "sc.000");
    fs::create_symlink("sc.000", own / "sc.000");
    ASSERT_TRUE(mw::usestatefolder(own.string(), from.string()));
    EXPECT_EQ(fs::read_symlink(own / "sc.000"), "sc.000");
#endif
}

// A data folder that cannot be made: one warning, and nothing is written anywhere else.
TEST_F(GameFolders, AFolderThatCannotBeMadeIsNamedAndTheShippedFilesStayAlone) {
    const fs::path from = shipped();
    writeFile(dir / "blocker", "a file where a folder should be");
    const std::string own = (dir / "blocker").string() + "/mosswick";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(mw::usestatefolder(own, from.string()));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot make the folder " + own), std::string::npos) << err;
    EXPECT_EQ(mw::timesFile, own + (own.find('\\') != std::string::npos ? "\\" : "/") + "sc.000")
        << "saves fail there rather than land elsewhere";
    EXPECT_EQ(readFile(from / "sc.000"), "300,600");
}

}  // namespace
