// Saves on Windows against what a player's machine does to a freshly written file: a virus
// scanner or the search indexer holding it open or mapped for a moment, hidden or read-only
// attributes. Runs under Wine with the cross-built tests.
#ifdef _WIN32
// Only the system's file and memory calls: its drawing and window parts share names with raylib's
// (Rectangle, CloseWindow), which the tests' shared header brings in.
#define WIN32_LEAN_AND_MEAN
#define NOGDI
#define NOUSER
#define NOMINMAX
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "persist/persist.h"
#include "testsupport.h"

namespace {

namespace fs = std::filesystem;

// Another program's hold on the best-times file, as a scanner takes it: a handle that lets
// nobody rename or delete the file, or the file mapped into memory through a handle that would.
class Hold {
public:
    Hold(const std::wstring& path, bool mapped) {
        const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | (mapped ? FILE_SHARE_DELETE : 0);
        file = CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!mapped || file == INVALID_HANDLE_VALUE) return;
        mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        view = mapping != nullptr ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
        CloseHandle(file);  // the mapping alone holds the file now
        file = INVALID_HANDLE_VALUE;
    }
    bool held() const { return file != INVALID_HANDLE_VALUE || view != nullptr; }
    void release() {
        if (view != nullptr) UnmapViewOfFile(view);
        if (mapping != nullptr) CloseHandle(mapping);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        view = nullptr, mapping = nullptr, file = INVALID_HANDLE_VALUE;
    }
    ~Hold() { release(); }

private:
    HANDLE file = INVALID_HANDLE_VALUE, mapping = nullptr;
    void* view = nullptr;
};

class WindowsSaves : public ::testing::Test {
protected:
    fs::path dir;
    std::string sc;
    const std::string oldTimes = "300,360,420,480,540,600";
    const std::string newTimes = "61,300,360,420,480,540";

    void SetUp() override {
        dir = mwtest::scratchFolder("mw-winsaves");
        sc = (dir / "sc.000").string();
        std::ofstream(sc, std::ios::binary) << oldTimes;
    }
    void TearDown() override {
        SetFileAttributesW(fs::path(sc).c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(dir);
    }
    // Saves the new table; the one line the game printed, if any, goes to `said`.
    bool save(std::string& said) {
        testing::internal::CaptureStdout();
        const bool ok = mw::writeFileSafely(sc.c_str(), newTimes);
        said = testing::internal::GetCapturedStdout();
        return ok;
    }
};

struct HoldCase {
    const char* what;
    bool mapped;
};
const HoldCase holds[] = {{"held open", false}, {"mapped", true}};

// A hold of a moment ends while the replace still waits: the save goes through, whole.
TEST_F(WindowsSaves, ASaveWaitsOutAShortHold) {
    for (const HoldCase& c : holds) {
        SCOPED_TRACE(c.what);
        std::ofstream(sc, std::ios::binary) << oldTimes;
        // On a machine so busy that the holder wakes only after the replace gave up, the trial
        // shows nothing either way: it is played again, a few times at most.
        for (int trial = 1;; ++trial) {
            Hold hold(fs::path(sc).wstring(), c.mapped);
            ASSERT_TRUE(hold.held()) << "the test could not take hold of " << sc;
            std::atomic<ULONGLONG> releasedAt{0};
            std::thread holder([&] {
                Sleep(150);
                hold.release();
                releasedAt = GetTickCount64();
            });
            std::string said;
            const bool saved = save(said);
            const ULONGLONG savedAt = GetTickCount64();
            holder.join();
            if (!saved && releasedAt >= savedAt && trial < 3) continue;
            EXPECT_TRUE(saved) << said << "(the hold ended " << (long long)(releasedAt - savedAt) << " ms after the save)";
            EXPECT_TRUE(said.empty()) << said;
            EXPECT_EQ(mwtest::readFile(sc), newTimes);
            EXPECT_FALSE(fs::exists(sc + ".tmp"));
            break;
        }
    }
}

// A hold that outlasts the wait: the save fails with one line naming the system's error, and
// the old file is whole, with no temporary file left beside it.
TEST_F(WindowsSaves, AHoldThatOutlastsTheWaitKeepsTheOldFile) {
    for (const HoldCase& c : holds) {
        SCOPED_TRACE(c.what);
        Hold hold(fs::path(sc).wstring(), c.mapped);
        ASSERT_TRUE(hold.held());
        std::string said;
        const ULONGLONG start = GetTickCount64();
        EXPECT_FALSE(save(said));
        const ULONGLONG waited = GetTickCount64() - start;
        hold.release();
        EXPECT_GE(waited, 900u) << "the replace gave up before the hold could pass";
        EXPECT_NE(said.find(sc + " not saved (rename " + sc + ".tmp: "), std::string::npos) << said;
        // The system's number and words, whichever of its errors for a held file it gave: access
        // denied, a sharing or lock violation, a mapped file.
        EXPECT_TRUE(std::regex_search(said, std::regex(", Windows error (5|32|33|1224): [A-Za-z][^)]*\\); the old file is kept")))
            << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(mwtest::readFile(sc), oldTimes);
        EXPECT_FALSE(fs::exists(sc + ".tmp"));
    }
}

// The new file takes the old one's attributes, as it takes its permission bits on Linux; a
// read-only file too is replaced and stays read-only.
TEST_F(WindowsSaves, TheNewFileKeepsTheOldOnesAttributes) {
    const std::wstring path = fs::path(sc).wstring();
    for (DWORD attributes : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
                             FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN}) {
        SCOPED_TRACE(attributes);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        std::ofstream(sc, std::ios::binary) << oldTimes;
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
        ASSERT_EQ(GetFileAttributesW(path.c_str()) & attributes, attributes) << "the file system keeps no such attribute";
        std::string said;
        EXPECT_TRUE(save(said)) << said;
        EXPECT_EQ(mwtest::readFile(sc), newTimes);
        EXPECT_EQ(GetFileAttributesW(path.c_str()) & attributes, attributes);
        EXPECT_FALSE(fs::exists(sc + ".tmp"));
    }
}

}  // namespace
#endif
