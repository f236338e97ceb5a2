// The files' platform layer on Linux and other POSIX systems (see platform.h), and in the browser,
// where emscripten gives the same calls over files in memory. What differs between the two, the
// player's folder and what happens once a file was replaced, lives beside this file:
// platform_linux.cpp and platform_web.cpp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "persist/platform.h"
#include "raylib.h"

namespace mw::platform {

namespace {

constexpr mode_t privateFolder = 0700;  // the player's data is nobody else's business

bool failed(std::string& why, int err) {
    why = std::strerror(err);
    return false;
}

// Writes all of `text` to `fd`; false with errno set when the disk takes no more.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        left -= (size_t)n;
    }
    return true;
}

}  // namespace

ReadResult readfile(const std::string& path, std::string& text, std::string& step, std::string& why) {
    auto fail = [&](const char* op, int err) {
        step = op;
        why = std::strerror(err);
        return err == ENOENT ? ReadResult::missing : ReadResult::unreadable;
    };
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return fail("open", errno);
    text.clear();
    // Read straight into the text, sized from the file once (a kept run is megabytes); the loop
    // still reads to the end, should the file have grown since.
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size) + 1);
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {  // e.g. a folder where the file should be, or a failing disk
            const int err = errno;
            ::close(fd);
            return fail("read", err);
        }
        if (n == 0) break;
        text.append(buf, (size_t)n);
    }
    ::close(fd);
    return ReadResult::ok;
}

bool replacefile(const std::string& path, const std::string& text, std::string& step, std::string& why) {
    const std::string tmp = path + ".tmp";
    step = "open";
    int fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return failed(why, errno);
    // The new file takes the old one's permission bits: a private file stays private.
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    step = "write";
    if (!writeAll(fd, text)) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return failed(why, err);
    }
    // The new contents must be on disk before the name points at them.
    // The file is closed whether or not the sync worked, so a failing disk leaks no descriptor.
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        ::unlink(tmp.c_str());
        return failed(why, synced != 0 ? synced : closed);
    }
    step = "rename";
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return failed(why, err);
    }
    filereplaced(path);
    return true;
}

bool makefolders(const std::string& folder, std::string& why) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), privateFolder) != 0 && errno != EEXIST) return failed(why, errno);
        if (slash == std::string::npos) break;
    }
    struct stat s;
    if (::stat(folder.c_str(), &s) != 0) return failed(why, errno);
    if (!S_ISDIR(s.st_mode)) return failed(why, ENOTDIR);
    return true;
}

bool absent(const std::string& path) {
    struct stat s;
    return ::lstat(path.c_str(), &s) != 0 && errno == ENOENT;
}

std::string executablefolder() { return GetApplicationDirectory(); }

bool enterfolder(const std::string& folder, std::string& why) {
    if (::chdir(folder.c_str()) == 0) return true;
    return failed(why, errno);
}

std::vector<std::string> commandline(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void keepsystemlibraries() {}  // nothing here is unloaded under a running thread
void useparentconsole() {}  // standard output is always the terminal's or a redirection

std::FILE* openfile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

}  // namespace mw::platform
