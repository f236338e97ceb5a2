// Demos: recording and playback (the file format is demofile.cpp), the --shot pictures, the
// timedemo report, the soft-lock watch and the summary line at the end of a run.
#include "shell/demo.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "persist/persist.h"
#include "persist/platform.h"
#include "rlgl.h"
#include "player/player.h"
#include "screens/screens.h"
#include "shell/keptplay.h"
#include "shell/measure.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell/snapshot.h"

namespace mw {

namespace {

// Demos and pictures go through the files' platform layer, so their paths may hold any letters.
bool readFile(const std::string& path, std::string& text) {
    std::string step, why;
    return platform::readfile(path, text, step, why) == platform::ReadResult::ok;
}

bool writePng(const Image& picture, const std::string& path) {
    int size = 0;
    unsigned char* png = ExportImageToMemory(picture, ".png", &size);
    if (png == nullptr) return false;
    std::FILE* f = platform::openfile(path, "wb");
    bool ok = f != nullptr && std::fwrite(png, 1, static_cast<std::size_t>(size), f) == static_cast<std::size_t>(size);
    if (f != nullptr && std::fclose(f) != 0) ok = false;
    MemFree(png);
    return ok;
}

// The knight's death on a chosen frame (--die-at), through the game's own damage: one last hit
// point, no grace time left, then a hit. The invincible option still saves it.
void fatalhit() {
    pl.hp = 1;
    pl.hppause = 0;
    pl.peaceT = 0;
    startdmgT = 0;
    hitPL(0, 2);
}

// ---- This run -----------------------------------------------------------------------------------

xdemo played;            // the demo being replayed
bool playing = false;
xdemoreader reader{&played};
xdemo recorded;          // the demo being recorded (always kept; written only with --record)
uint64_t seed = 0;
int runFrame = 0;        // frames of this run so far
bool shotFailed = false;
double frameStart = 0, firstFrameStart = 0, slowestFrame = 0;
constexpr int stuckLimit = 10 * fps;  // frames walled in that make a soft-lock
int stuckFrames = 0;                  // frames in a row the knight could not step anywhere
bool softlocked = false;
int replayFrame = 0;     // frames of the played demo used so far (a seeded run restarts runFrame)
std::string startworld;  // the world as start-up built it, before its first frame
bool seededNext = false; // the run in play gives way to a seeded one at the end of this frame
uint64_t seededSeed = 0;

// A soft-lock: the knight in play with no step open in any of the four directions, for ten
// seconds on end. A moving block or a closing trap may hold it for a moment; for ten seconds, the
// run can no longer go on.
void watchstuck() {
    stuckFrames = knightWalledIn() ? stuckFrames + 1 : 0;
    if (stuckFrames < stuckLimit) return;
    std::fprintf(stderr, "mosswick: soft-lock at frame %d: the knight at %g,%g in room %d of level %d had no step "
                 "for %d frames\n", runFrame, static_cast<double>(pl.cnt.x - levRec.x),
                 static_cast<double>(pl.cnt.y - levRec.y), roomNum, levelnum, stuckLimit);
    softlocked = true;
    quitgame = true;
}

bool refuse(const std::string& line) {
    std::fprintf(stderr, "mosswick: %s\n", line.c_str());
    return false;
}

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// FNV-1a, fed value by value, so padding inside records never counts.
class xhash {
public:
    template <typename T>
    void add(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    void add(const Rectangle& r) { add(r.x), add(r.y), add(r.width), add(r.height); }
    void add(const Vector2& v) { add(v.x), add(v.y); }
    // A list's length as 64 bits on every system: size_t is half that wide in the browser.
    void count(std::size_t n) { add(static_cast<uint64_t>(n)); }
    uint64_t value() const { return h_; }
private:
    uint64_t h_ = 14695981039346656037ull;
};

void hashRoom(xhash& h, const xroom& room) {
    h.add(room.visited);
    for (const auto* list : {&room.movBloks, &room.etc, &room.innerBloks, &room.spikes}) {
        h.count(list->size());
        for (const xblok& b : *list) {
            h.add(b.rec);
            h.add(b.onoff);
        }
    }
    h.count(room.enemies.size());
    for (const xenemy& e : room.enemies) {
        h.add(e.rec);
        h.add(e.hp);
    }
}

// Enemies killed this run, of every kind.
int killCount() {
    return kills.bunnies + kills.bats + kills.mushrooms + kills.rocks + kills.slimes + kills.spikehogs + kills.ghosts;
}

// A rectangle in room pixels, from the room's top-left corner.
std::string roomRect(Rectangle r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%g %g %g %g", static_cast<double>(r.x - levRec.x),
                  static_cast<double>(r.y - levRec.y), static_cast<double>(r.width), static_cast<double>(r.height));
    return buf;
}

// The start room as text, so a test or a bug report can see where things stand before a frame
// is drawn: the knight's collision box, what blocks its way and every room object by name.
int printedRoom = -1, printedLevel = -1;  // the room --print-room listed last

void printroom() {
    const xroom* current = currentRoom();
    if (current == nullptr) return;
    printedRoom = roomNum;
    printedLevel = levelnum;
    const xroom& room = *current;
    std::printf("room %d of %zu, level %d, frame %d\n", roomNum, level.size(), levelnum, runFrame);
    std::printf("knight %s\n", roomRect(pl.crec).c_str());
    for (int64_t side : room.doorSides) std::printf("door %lld\n", static_cast<long long>(side));
    for (const xblok& b : room.innerBloks)
        if (b.solid) std::printf("block %s\n", roomRect(b.crec).c_str());
    for (const xblok& b : room.movBloks) std::printf("moving %s\n", roomRect(b.rec).c_str());
    for (const xblok& b : room.spikes) std::printf("spikes %s\n", roomRect(b.rec).c_str());
    for (const xblok& b : room.etc) {
        if (!b.onoff) continue;
        std::printf("%s %s %s %d\n", b.solid ? "solid" : "object", b.name.c_str(), roomRect(b.rec).c_str(),
                    b.slideDIR);
    }
    // The companion the knight brought in, where the room entry set it down.
    const struct { bool owned; const char* name; const xcompanion& c; } companions[] = {
        {mods.carrot, "carrot", mrcarrot}, {mods.alien, "alien", mralien}, {mods.planty, "planty", mrplanty}};
    for (const auto& k : companions)
        if (k.owned) std::printf("companion %s %s\n", k.name, roomRect(k.c.rec).c_str());
    // What pays out coins when touched: gems and coin switches, with the coins they hold.
    for (const xblok& b : room.etc) {
        if (b.onoff && b.numCoins > 0)
            std::printf("coins %s %s %d\n", b.name.c_str(), roomRect(b.rec).c_str(), b.numCoins);
    }
    std::fflush(stdout);
}

}  // namespace

// In play means the room runs and the keys move the knight: no screen on top, not dying, not
// sliding, not leaving the level.
bool knightWalledIn() {
    const bool inPlay = !pause && !intro && !introcount && !marioon && !died && !endgame && !nextlevelscreen &&
                        !teleporton && !pl.escape && !pl.slide && pl.hp > 0 &&
                        currentRoom() != nullptr;
    return inPlay && !checkplayermove(1) && !checkplayermove(2) && !checkplayermove(3) && !checkplayermove(4);
}

uint64_t statechecksum() {
    xhash h;
    h.add(levelnum);
    h.add(roomNum);
    h.add(pl.cnt);
    h.add(pl.hp);
    h.add(pl.coins);
    h.add(pl.armor);
    h.add(pl.direc);
    h.add(pl.atkTimer);
    h.add(mins);
    h.add(secs);
    h.add(runT);
    h.add(pause);
    h.add(intro);
    h.count(level.size());
    for (const xroom& room : level) hashRoom(h, room);
    h.count(plProj.size());
    h.count(enProj.size());
    h.count(fx.size());
    h.count(inven.size());
    h.add(randomFingerprint());  // every draw from the generator shows here
    return h.value();
}

std::string summaryLine() {
    char clock[32];
    std::snprintf(clock, sizeof clock, "%d:%02d", mins, secs);
    char knight[64];
    std::snprintf(knight, sizeof knight, "%g,%g", static_cast<double>(pl.cnt.x - levRec.x),
                  static_cast<double>(pl.cnt.y - levRec.y));
    return "summary frames=" + std::to_string(runFrame) + " level=" + std::to_string(levelnum) +
           " room=" + std::to_string(roomNum) + " hp=" + std::to_string(pl.hp) + " coins=" +
           std::to_string(pl.coins) + " time=" + clock + " knight=" + knight + " screen=" + shownscreen() +
           " kills=" + std::to_string(killCount()) + " companionshots=" + std::to_string(companionShots) +
           " seed=" + std::to_string(seed) + " checksum=" + hex(statechecksum());
}

// A run of recorded frames in a snapshot: its length, then its input in few bytes.
void keep(xsnap& s, xdemorun& run) {
    keep(s, run.count);
    keepinput(s, run.in);
}

void keepdemo(xsnap& s) {
    keepall(s, seed, runFrame, recorded.seed, recorded.width, recorded.height, recorded.startLevel, recorded.intro,
            recorded.settings, recorded.runs, recorded.frames, recorded.keptAt);
}

void followkeptrun() {
    reader = xdemoreader{&played};
    for (int k = 0; k < runFrame; ++k) reader.next();
    replayFrame = runFrame;
}

void recordframe(const xinput& in) { addDemoFrame(recorded, in); }

void recordtakeup() { recorded.keptAt.push_back(runFrame); }

bool replaykeptafter(int frame) {
    return playing && std::find(played.keptAt.begin(), played.keptAt.end(), frame) != played.keptAt.end();
}

int playedframes() { return runFrame; }

// ---- This run -----------------------------------------------------------------------------------

bool preparerun() {
    runFrame = 0;
    replayFrame = 0;
    seededNext = false;
    stuckFrames = 0;
    softlocked = false;
    quitgame = false;
    playing = !runopts.play.empty();
    if (playing) {
        std::string text, fault;
        if (!readFile(runopts.play, text)) return refuse(runopts.play + ": cannot read the demo file");
        played = xdemo{};
        if (!demoFromText(text, played, fault)) return refuse(runopts.play + ": " + fault);
        if (runopts.width != 0 && (runopts.width != played.width || runopts.height != played.height))
            return refuse(runopts.play + ": recorded at " + std::to_string(played.width) + "x" +
                          std::to_string(played.height) + ", cannot play at --size " + std::to_string(runopts.width) +
                          "x" + std::to_string(runopts.height));
        reader = xdemoreader{&played};
        seed = played.seed;
    } else {
        seed = runopts.seedGiven ? runopts.seed : systemSeed();
    }
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    return true;
}

int runWidth() { return runopts.width != 0 ? runopts.width : (playing ? played.width : 0); }
int runHeight() { return runopts.height != 0 ? runopts.height : (playing ? played.height : 0); }
uint64_t runSeed() { return seed; }

bool checkrunsize(int width, int height) {
    if (!playing || (width == played.width && height == played.height)) return true;
    return refuse(runopts.play + ": recorded at " + std::to_string(played.width) + "x" + std::to_string(played.height) +
                  ", this screen is " + std::to_string(width) + "x" + std::to_string(height));
}

bool applydemosettings() {
    if (!playing) return false;
    applysettings(played.settings, runopts.play.c_str());
    return true;
}

namespace {
// A new recorded demo for the run starting now.
void beginrecording(int startLevel, bool intro) {
    recorded = xdemo{};
    recorded.seed = seed;
    recorded.width = scrW;
    recorded.height = scrH;
    recorded.startLevel = startLevel;
    recorded.intro = intro;
    recorded.settings = settingsText();
}

// The seeded run replaces the one in play: every start value back as start-up left them, then the
// generator on the new seed draws the world again in start-up's order, and play begins at once.
void startseededrun() {
    seededNext = false;
    closeOptionsMenu();
    droppedrun();
    restoreworld(startworld);
    seed = seededSeed;
    seedRandom(seed);
    makeworld();
    runFrame = 0;
    stuckFrames = 0;
    beginrecording(1, false);
    skipintro();
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
}
}  // namespace

void seededrun(uint64_t newSeed) {
    seededNext = true;
    seededSeed = newSeed;
}

void startrun() {
    const int startLevel = playing ? played.startLevel : runopts.startLevel;
    const bool intro = playing ? played.intro : !runopts.skipIntro;
    startworld = worldsnapshot();
    beginrecording(startLevel, intro);
    if (startLevel != 1) startonlevel(startLevel);
    if (!intro) skipintro();
    for (const std::string& item : runopts.gives) grantItemNamed(item);
    offerkeptrun();
    if (runopts.printRoom) printroom();
    firstFrameStart = frameStart = GetTime();
}

void readframeinput() {
    if (playing) keysPressed.clear();  // a replay's keys are its record's alone
    if (playing) ++replayFrame;
    input = playing ? reader.next() : readinput();
    recordframe(input);
    if (runopts.dieAt == runFrame + 1) fatalhit();
}

void afterframedrawn() {
    for (const xshot& shot : runopts.shots) {
        if (shot.frame != runFrame + 1) continue;
        rlDrawRenderBatchActive();  // what is still queued belongs to the picture too
        Image picture = LoadImageFromScreen();
        if (!writePng(picture, shot.path)) {
            std::fprintf(stderr, "mosswick: --shot %d: cannot write %s\n", shot.frame, shot.path.c_str());
            shotFailed = true;
        }
        UnloadImage(picture);
    }
}

namespace {
// For the start-up benchmark: the wall clock when the first frame was shown, which the script
// that started the game sets beside its own clock at the start.
void reportFirstFrame() {
    std::printf("firstframe_ns=%lld\n", wallClockNs());
    std::fflush(stdout);
}
}  // namespace

void afterframe() {
    ++runFrame;
    if (runopts.measure && runFrame == 1) reportFirstFrame();
    // Wall-clock time is measured for the timedemo report only; nothing in the game reads it.
    const double now = GetTime();
    if (now - frameStart > slowestFrame) slowestFrame = now - frameStart;
    frameStart = now;
    if (runopts.printRoom && (roomNum != printedRoom || levelnum != printedLevel)) printroom();
    if (runopts.watchStuck) watchstuck();
    afterkeptframe();
    if (runopts.putAsideAt == runFrame) {
        std::string why;
        if (!putaside(why)) shotFailed = true;  // the exit status says a file was not written
        quitgame = true;
    }
    if (playing && replayFrame >= played.frames) quitgame = true;
    if (runopts.frames > 0 && runFrame >= runopts.frames) quitgame = true;
    if (seededNext && !quitgame) startseededrun();
}

int finishrun() {
    int status = softlocked ? 3 : shotFailed ? 1 : 0;
    if (!runopts.record.empty()) {
        const std::string path = runopts.record;
        if (!writeFileSafely(path.c_str(), demoText(recorded))) status = 1;
    }
    if (playing || runopts.frames > 0 || !runopts.record.empty()) std::printf("%s\n", summaryLine().c_str());
    if (!runopts.summary.empty() && !writeFileSafely(runopts.summary.c_str(), summaryLine() + "\n")) status = 1;
    if (runopts.timedemo) {
        const double seconds = frameStart - firstFrameStart;
        std::printf("timedemo frames=%d seconds=%.3f fps=%.1f slowest_ms=%.1f\n", runFrame, seconds,
                    seconds > 0 ? runFrame / seconds : 0.0, slowestFrame * 1000.0);
    }
    if (runopts.measure) std::printf("rss_kb=%ld\n", residentKb());
    std::fflush(stdout);
    return status;
}

}  // namespace mw
