#include "scenes.h"

#include <cstddef>

#include "dungeon/dungeon.h"
#include "effects/effects.h"
#include "items/items.h"
#include "player/player.h"
#include "shell/options.h"
#include "shell/shell.h"

namespace scenes {

namespace {
constexpr unsigned long long level1Seed = 7;
constexpr unsigned long long crowdSeed = 5;  // level 5 of this seed has a room of many enemies
constexpr int crowdedLevel = 5;
// Everything that fills the screen beside the enemies: snow, rain, the flood, the three
// companions, orbitals and a long fire trail.
const char* const crowdItems[] = {"santa",     "umbrella",  "fish",     "mr carrot", "mr alien",
                                  "mr planty", "orbital",   "orbital",  "firetrail", "firetrail",
                                  "firetrail", "firetrail", "fireball", "axe"};
constexpr int sideFrames = 40;  // frames along each side of the walk's square
constexpr int swingEvery = 20;  // frames between sword swings on the walk

void startInPlay() {
    mw::skipintro();
    mw::pl.cnt = mw::cnt;
    mw::upPlayerRec();
}

// The room of the level with the most enemies, leaving out the shop and the exit.
int busiestRoom() {
    int best = 0;
    std::size_t most = 0;
    for (std::size_t r = 0; r < mw::level.size(); ++r) {
        const int room = static_cast<int>(r);
        if (room == mw::shopRoomNum || room == mw::exitRoomNum) continue;
        if (mw::level[r].enemies.size() > most) {
            most = mw::level[r].enemies.size();
            best = room;
        }
    }
    return best;
}
}  // namespace

bool openGame(int width, int height) {
    static bool tried = false, ready = false;
    if (tried) return ready;
    tried = true;
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN | FLAG_MSAA_4X_HINT);
    InitWindow(width, height, "MOSSWICK - benchmark");
    if (!IsWindowReady()) return false;
    SetTraceLogLevel(LOG_ERROR);
    mw::seedRandom(level1Seed);
    mw::initScreenValues(width, height);
    if (!mw::initialWindow()) return false;
    mw::musicon = false;
    SetTargetFPS(0);  // as fast as it draws
    ready = true;
    return true;
}

void enterLevel1Room0() {
    mw::seedRandom(level1Seed);
    mw::invincible = false;
    mw::restartgame();
    startInPlay();
}

void enterCrowdedRoom() {
    mw::seedRandom(crowdSeed);
    mw::restartgame();
    mw::startonlevel(crowdedLevel);
    mw::roomNum = busiestRoom();
    mw::level[static_cast<std::size_t>(mw::roomNum)].visited = true;
    startInPlay();
    for (const char* item : crowdItems) mw::grantItemNamed(item);
    mw::invincible = true;
}

int enemiesInRoom() { return static_cast<int>(mw::level[static_cast<std::size_t>(mw::roomNum)].enemies.size()); }

mw::xinput walkInput(int k) {
    mw::xinput in;
    switch ((k / sideFrames) % 4) {
        case 0: in.right = true; break;
        case 1: in.down = true; break;
        case 2: in.left = true; break;
        default: in.up = true; break;
    }
    in.space = k % swingEvery == 0;
    return in;
}

void gameFrame(const mw::xinput& in, int pipeline) {
    ++mw::frames;
    mw::input = in;
    mw::runopts.pipeline = pipeline;
    BeginDrawing();
    ClearBackground(BLACK);
    mw::renderScene();
    mw::up();
    EndDrawing();
}

}  // namespace scenes
