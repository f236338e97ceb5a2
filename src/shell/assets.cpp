// Looking at the game's own files before they are used, and finding them from anywhere.
#include "shell/assets.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "persist/persist.h"
#include "persist/platform.h"
#include "raylib.h"
#include "shell/options.h"
#include "shell/shell.h"

namespace mw {

namespace {

constexpr const char* installedFiles = "../share/mosswick";  // from the executable's folder
constexpr const char* shippedStateFolder = "etc";              // in the game's folder

constexpr long oggLongestPage = 27 + 255 + 255 * 255;  // header, lacing values, largest body
constexpr std::string_view pngSignature{"\x89PNG\r\n\x1a\n", 8};
// The PNG end chunk: no data, its type, and the checksum of that type.
constexpr std::string_view pngEnd{"\0\0\0\0IEND\xae\x42\x60\x82", 12};

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// An Ogg stream ends with a whole page that carries the end-of-stream flag. "OggS" may also
// turn up inside a page's data, so the search walks back until a page ends exactly at the end.
bool oggEndsWhole(std::string_view tail) {
    for (std::size_t at = tail.rfind("OggS"); at != std::string_view::npos; at = tail.rfind("OggS", at - 1)) {
        constexpr std::size_t header = 27;
        if (at + header <= tail.size()) {
            const auto flags = static_cast<unsigned char>(tail[at + 5]);
            const std::size_t lacings = static_cast<unsigned char>(tail[at + 26]);
            if (at + header + lacings <= tail.size()) {
                std::size_t length = header + lacings;
                for (std::size_t k = 0; k < lacings; ++k) length += static_cast<unsigned char>(tail[at + header + k]);
                if (at + length == tail.size()) return (flags & 0x04) != 0;
            }
        }
        if (at == 0) break;
    }
    return false;
}

// The first `headLength` bytes and the last `tailLength` of a file; false with errno set when it
// cannot be read.
bool readEnds(const char* path, std::size_t headLength, long tailLength, std::string& head, std::string& tail) {
    std::FILE* f = platform::openfile(path, "rb");
    if (f == nullptr) return false;
    head.assign(headLength, '\0');
    head.resize(std::fread(head.data(), 1, headLength, f));
    bool ok = !std::ferror(f) && std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && std::fseek(f, size > tailLength ? size - tailLength : 0, SEEK_SET) == 0;
    if (ok) {
        tail.assign(static_cast<std::size_t>(size > tailLength ? tailLength : size), '\0');
        tail.resize(std::fread(tail.data(), 1, tail.size(), f));
        ok = !std::ferror(f);
    }
    const int err = errno;
    std::fclose(f);
    errno = err;
    return ok;
}

}  // namespace

std::string assetFault(const char* path) {
    std::error_code ec;
    const std::filesystem::path file = platform::fspath(path);
    const std::filesystem::file_status s = std::filesystem::status(file, ec);
    if (s.type() == std::filesystem::file_type::not_found) return "is missing";
    if (ec) return "cannot be read (" + ec.message() + ")";
    if (s.type() == std::filesystem::file_type::directory) return "is a folder, not a file";
    if (std::filesystem::file_size(file, ec) == 0 && !ec) return "is empty";
    std::string head, tail;
    if (!readEnds(path, pngSignature.size(), oggLongestPage, head, tail))
        return std::string("cannot be read (") + std::strerror(errno) + ")";
    const std::string_view name{path};
    if (endsWith(name, ".png")) {
        if (head != pngSignature) return "is not a PNG picture";
        if (!endsWith(tail, pngEnd)) return "is cut off";
    } else if (endsWith(name, ".ogg")) {
        if (head.compare(0, 4, "OggS") != 0) return "is not an Ogg file";
        if (!oggEndsWhole(tail)) return "is cut off";
    }
    return "";
}

std::string assetName(const char* path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(platform::fspath(path), ec);
    return ec ? std::string(path) : platform::utf8path(full.lexically_normal());
}

void warnAsset(const char* path, const std::string& fault, const char* consequence) {
    std::fprintf(stderr, "mosswick: %s %s; %s\n", assetName(path).c_str(), fault.c_str(), consequence);
    std::fflush(stderr);
}

std::string gamefolder(const std::string& exeFolder) {
    const std::filesystem::path exe = platform::fspath(exeFolder);
    std::error_code ec;
    if (std::filesystem::exists(exe / atlasFile, ec)) return exeFolder;
    const std::filesystem::path installed = exe / installedFiles;
    if (std::filesystem::exists(installed / atlasFile, ec)) return platform::utf8path(installed.lexically_normal());
    return exeFolder;
}

namespace {

// An installed game's own folder is shared and usually not writable (on Windows, any folder the
// game was unpacked to may not be): the player's options and best times live in the player's
// data folder instead.
void usePlayersStateFolder() {
    const std::string folder = platform::playerfolder();
    if (folder.empty()) {
        std::fprintf(stderr, "mosswick: no home folder to keep options and best times in; using %s\n",
                     assetName(shippedStateFolder).c_str());
        std::fflush(stderr);
        return;
    }
    usestatefolder(folder, shippedStateFolder);
}

}  // namespace

bool entergamefolder() {
    // The player named these from where the game was started; keep them pointing there.
    auto pin = [](std::string& p) {
        std::error_code ec;
        if (!p.empty()) p = platform::utf8path(std::filesystem::absolute(platform::fspath(p), ec));
    };
    pin(runopts.play);
    pin(runopts.record);
    pin(runopts.summary);
    for (xshot& shot : runopts.shots) pin(shot.path);

    const std::string exeFolder = platform::executablefolder();
    const std::string folder = gamefolder(exeFolder);
    std::string why;
    if (!platform::enterfolder(folder, why)) {
        std::fprintf(stderr, "mosswick: cannot enter the game's folder %s (%s); looking for its files here\n",
                     folder.c_str(), why.c_str());
        std::fflush(stderr);
        return false;
    }
    if (folder != exeFolder || platform::stateinplayerfolder) usePlayersStateFolder();
    return true;
}

}  // namespace mw
