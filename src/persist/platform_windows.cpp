// The files' platform layer on Windows (see platform.h). Paths arrive as UTF-8 and go to the
// system's wide-character calls; files are opened in binary and replaced with MoveFileExW, since
// a plain rename fails once the file exists, and that replace waits out a scanner that holds the
// file for a moment.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "persist/persist.h"
#include "persist/platform.h"

namespace mw::platform {

namespace {

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
    std::wstring out((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), out.data(), n);
    return out;
}

std::string narrow(const std::wstring& w) {
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), nullptr, 0, nullptr, nullptr);
    std::string out((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), out.data(), n, nullptr, nullptr);
    return out;
}

// The system's error as the errno it stands for, so messages and tests read as on Linux.
int errnoOf(DWORD err) {
    switch (err) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS: return EEXIST;
        case ERROR_DIRECTORY: return ENOTDIR;
        default: return EIO;
    }
}

bool failed(std::string& why, DWORD err) {
    why = std::strerror(errnoOf(err));
    return false;
}

// The system's own number and words for an error ("Windows error 32: The process cannot access
// the file because it is being used by another process"), which a player can look up.
std::string systemText(DWORD err) {
    wchar_t* buf = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, err, 0, reinterpret_cast<LPWSTR>(&buf), 0, nullptr);
    std::string text = n > 0 ? narrow(std::wstring(buf, n)) : "";
    if (buf != nullptr) LocalFree(buf);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return "Windows error " + std::to_string(err) + (text.empty() ? "" : ": " + text);
}

// A failed save says both: the reason as on Linux, then the system's number and words.
bool saveFailed(std::string& why, DWORD err) {
    why = std::string(std::strerror(errnoOf(err))) + ", " + systemText(err);
    return false;
}

// Antivirus programs and the search indexer open a freshly written file for a moment, and
// while they hold it (or have it mapped) the replace fails; such a hold passes, so the replace
// is tried again until it does, for at most about a second.
bool passing(DWORD err) {
    return err == ERROR_SHARING_VIOLATION || err == ERROR_ACCESS_DENIED || err == ERROR_LOCK_VIOLATION ||
           err == ERROR_USER_MAPPED_FILE;
}
constexpr ULONGLONG replaceWaitMs = 1000;

// Puts the flushed temporary file in the target's place in one step; 0, or the system's error
// once the target is still held after the wait.
DWORD moveOver(const std::wstring& tmp, const std::wstring& target) {
    const ULONGLONG until = GetTickCount64() + replaceWaitMs;
    DWORD pause = 5;
    while (!MoveFileExW(tmp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD err = GetLastError();
        if (!passing(err) || GetTickCount64() >= until) return err;
        Sleep(pause);
        pause = pause < 80 ? pause * 2 : 100;  // quick for a short hold, few tries for a long one
    }
    return 0;
}

// The old file's attributes that the new one takes over, as the permission bits on Linux:
// hidden, system, archive, kept out of the index, read-only.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_READONLY;

// `attributes` as SetFileAttributesW and CreateFileW take them: none at all is "normal".
DWORD orNormal(DWORD attributes) { return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL; }

// Opens for reading with every sharing allowed, so a file another program has open still reads.
HANDLE openForReading(const std::wstring& path) {
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Writes all of `text`; false with the system's error set when the disk takes no more.
bool writeAll(HANDLE h, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const DWORD chunk = left > (1u << 20) ? (1u << 20) : (DWORD)left;
        DWORD n = 0;
        if (!WriteFile(h, p, chunk, &n, nullptr)) return false;
        if (n == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

const bool stateinplayerfolder = true;

ReadResult readfile(const std::string& path, std::string& text, std::string& step, std::string& why) {
    auto fail = [&](const char* op, DWORD err) {
        step = op;
        why = std::strerror(errnoOf(err));
        return errnoOf(err) == ENOENT ? ReadResult::missing : ReadResult::unreadable;
    };
    // A folder opens only with backup semantics, so it fails here as unreadable, as on Linux.
    HANDLE h = openForReading(wide(path));
    if (h == INVALID_HANDLE_VALUE) return fail("open", GetLastError());
    text.clear();
    char buf[4096];
    while (true) {
        DWORD n = 0;
        if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            const DWORD err = GetLastError();
            CloseHandle(h);
            return fail("read", err);
        }
        if (n == 0) break;
        text.append(buf, n);
    }
    CloseHandle(h);
    return ReadResult::ok;
}

bool replacefile(const std::string& path, const std::string& text, std::string& step, std::string& why) {
    const std::wstring target = wide(path), tmp = wide(path + ".tmp");
    const DWORD old = GetFileAttributesW(target.c_str());
    const DWORD kept = old != INVALID_FILE_ATTRIBUTES ? old & keptAttributes : 0;
    const bool readOnly = (kept & FILE_ATTRIBUTE_READONLY) != 0;
    step = "open";
    // A temporary file left hidden by a save cut short would refuse to be opened afresh as a plain one.
    SetFileAttributesW(tmp.c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           orNormal(kept & ~FILE_ATTRIBUTE_READONLY), nullptr);
    if (h == INVALID_HANDLE_VALUE) return saveFailed(why, GetLastError());
    step = "write";
    // The new contents must be on disk before the name points at them; the file is closed
    // whether or not that worked, so a failing disk leaks no handle.
    const DWORD wrote = writeAll(h, text) && FlushFileBuffers(h) ? 0 : GetLastError();
    const DWORD closed = CloseHandle(h) ? 0 : GetLastError();
    if (wrote != 0 || closed != 0) {
        DeleteFileW(tmp.c_str());
        return saveFailed(why, wrote != 0 ? wrote : closed);
    }
    step = "rename";
    // Windows replaces no read-only file: it is made writable for the replace, and the new file
    // read-only after it, as Linux keeps a read-only file's bits.
    if (readOnly) SetFileAttributesW(target.c_str(), orNormal(kept & ~FILE_ATTRIBUTE_READONLY));
    const DWORD moved = moveOver(tmp, target);
    if (readOnly) SetFileAttributesW(target.c_str(), kept);
    if (moved != 0) {
        DeleteFileW(tmp.c_str());
        return saveFailed(why, moved);
    }
    return true;
}

bool makefolders(const std::string& folder, std::string& why) {
    std::error_code ec;
    const std::filesystem::path p = fspath(folder);
    std::filesystem::create_directories(p, ec);
    if (std::filesystem::is_directory(p)) return true;
    // A file where a folder should be is the usual cause; the library's own words otherwise.
    why = !ec || std::filesystem::exists(p) ? std::strerror(ENOTDIR) : ec.message();
    return false;
}

bool absent(const std::string& path) {
    if (GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD err = GetLastError();
    return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND;
}

// %APPDATA%, read as wide characters; Wine passes the host's XDG variables through, so they are
// never looked at here.
std::string playerfolder() {
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    return appdatafolder(appdata != nullptr ? narrow(appdata).c_str() : nullptr);
}

std::string executablefolder() {
    std::wstring exe(MAX_PATH, L'\0');
    while (true) {
        const DWORD n = GetModuleFileNameW(nullptr, exe.data(), (DWORD)exe.size());
        if (n == 0) return "";
        if (n < exe.size()) {
            exe.resize(n);
            break;
        }
        exe.resize(exe.size() * 2);  // a long path: try again with room for it
    }
    return narrow(exe.substr(0, exe.find_last_of(L"\\/") + 1));
}

bool enterfolder(const std::string& folder, std::string& why) {
    if (SetCurrentDirectoryW(wide(folder).c_str())) return true;
    return failed(why, GetLastError());
}

std::vector<std::string> commandline(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr || count != argc) {  // cannot happen; the narrow ones are better than none
        if (wide != nullptr) LocalFree(wide);
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> args;
    for (int k = 0; k < count; ++k) args.push_back(narrow(wide[k]));
    LocalFree(wide);
    return args;
}

void useparentconsole() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE) return;  // a redirection, or a console already
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;          // started from Explorer: nowhere to print
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

void keepsystemlibraries() {
    for (const wchar_t* name : {L"dinput8.dll", L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll", L"xinput1_2.dll",
                                L"xinput1_1.dll", L"dwmapi.dll", L"shcore.dll"})
        LoadLibraryW(name);  // a library that is not there is simply not held
}

std::FILE* openfile(const std::string& path, const char* mode) {
    return _wfopen(wide(path).c_str(), wide(mode).c_str());
}

}  // namespace mw::platform
