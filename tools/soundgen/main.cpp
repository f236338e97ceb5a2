// soundgen: writes the game's music and sound effects, "audio/1.ogg" .. "audio/34.ogg", into the
// folder given on the command line. Usage: soundgen OUTDIR [--music-quality Q] [FILE_NUMBER...]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "effects.h"
#include "music.h"
#include "oggwriter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen OUTDIR [--music-quality Q] [FILE_NUMBER...]\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The browser build asks for smaller music (Vorbis quality -0.1 to 1): a player downloads it
    // before the first frame.
    float musicQuality = 0.3f;
    int first = 2;
    if (argc > 3 && std::string(argv[2]) == "--music-quality") {
        musicQuality = static_cast<float>(std::atof(argv[3]));
        first = 4;
    }
    std::vector<int> jobs;
    for (int i = first; i < argc; ++i) jobs.push_back(std::atoi(argv[i]));
    if (jobs.empty()) {
        // The long music tracks first, so the short effects fill in around them on other cores.
        jobs = {1, 2, 16};
        for (int n = 3; n <= 34; ++n)
            if (sg::isEffectFile(n)) jobs.push_back(n);
    }

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        for (size_t k; (k = next++) < jobs.size();) {
            int n = jobs[k];
            std::string path = dir + "/" + std::to_string(n) + ".ogg";
            bool ok;
            if (sg::isMusicFile(n)) {
                sg::Stereo s = sg::makeMusic(n);
                ok = sg::writeOgg(path, s.l, &s.r, musicQuality);
            } else if (sg::isEffectFile(n)) {
                ok = sg::writeOgg(path, sg::makeEffect(n), nullptr, 0.5f);
            } else {
                std::fprintf(stderr, "soundgen: no sound numbered %d\n", n);
                ok = false;
            }
            if (!ok) failed = true;
        }
    };
    unsigned count = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < count; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    return failed ? 1 : 0;
}
