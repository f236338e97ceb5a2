// Writes the demo the boss fight test plays: a run from the final level on a fixed seed, where a
// simple player walks at the boss and swings the sword whenever it is in reach, until the boss
// falls and the win screen has been up for a moment.
//
// It plays the game itself, frame for frame as the game's own loop does (the same start-up, the
// same drawing, the same update), only taking its input from the player below instead of the
// devices, and keeps that input as a demo. Played back by the game, the demo gives the same run.
//
//   mw_bossbot SEED WIDTHxHEIGHT DEMOFILE     (run in a copy of the game's run folder)
// Exit status 0 when the boss fell and the demo was written, 1 when the knight did not win.
// Besides the demo it prints what the test checks the replay against, one fact a line:
//   squares FRAME X Y W H   where the boss's health squares lie on the screen at that frame
//   hp FRAME N              the boss's hit points after that frame (squares and hp are noted
//                           at the start of the fight and in the middle of it)
//   win FRAME M:SS          the frame the boss fell in and the run time it fell at
//   summary ...             the game's own summary line of the run
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dungeon/dungeon.h"
#include "persist/persist.h"
#include "player/player.h"
#include "shell/demo.h"
#include "shell/input.h"
#include "shell/options.h"
#include "shell/shell.h"

namespace {

using namespace mw;

constexpr int giveUpFrames = 60 * fps;  // a fight still going after a minute is lost
constexpr int winScreenFrames = 90;     // frames of the win screen the demo keeps
constexpr float nearEnough = 6;         // pixels off the boss's centre that need no step
constexpr int startFrame = 5;           // the squares are noted at the start of the fight, before the knight can reach the boss,
constexpr int midFightFrame = 600;      // and again at the first frame from here on where nothing of the knight is near them
constexpr float squaresClearance = 24;  // pixels kept between the knight or its sword and the squares
constexpr int stuckFrames = 12;         // frames without progress before stepping round a block
constexpr int detourFrames = 40;        // frames of the step round

// Walks at the boss's centre, around whatever stops it, and swings when the boss is in reach.
struct Player {
    Vector2 last{};
    int still = 0;
    int detour = 0;
    bool detourUp = false;

    xinput next() {
        xinput in;
        if (bossnum < 0 || static_cast<std::size_t>(bossnum) >= bosses.size() || pause) return in;
        const xboss& boss = bosses[static_cast<std::size_t>(bossnum)];
        const float dx = boss.cnt.x - pl.cnt.x, dy = boss.cnt.y - pl.cnt.y;
        if (detour > 0) {
            detour--;
            // Across the blocked way, then on again.
            if (getabs(dx) > getabs(dy)) (detourUp ? in.up : in.down) = true;
            else (detourUp ? in.left : in.right) = true;
        } else {
            in.right = dx > nearEnough;
            in.left = dx < -nearEnough;
            in.down = dy > nearEnough;
            in.up = dy < -nearEnough;
        }
        const bool moved = getabs(pl.cnt.x - last.x) + getabs(pl.cnt.y - last.y) > 0.5f;
        still = moved || !(in.right || in.left || in.up || in.down) ? 0 : still + 1;
        if (still > stuckFrames && detour == 0) {
            detour = detourFrames;
            detourUp = !detourUp;
            still = 0;
        }
        last = pl.cnt;
        in.space = !pl.atk && !boss.off && CheckCollisionRecs(pl.atkrec, boss.crec);
        return in;
    }
};

const xboss& boss() { return bosses[static_cast<std::size_t>(bossnum)]; }

// The row of health squares under the boss, in screen pixels.
// The row of health squares under the boss, in room pixels.
Rectangle squaresRec() {
    const xboss& b = boss();
    return {b.rec.x + b.rec.width / 2 - b.hpmax * 5 / 2.0f, b.rec.y + b.rec.height + 5, b.hpmax * 5.0f, 4};
}

void printSquares(int frame) {
    const Rectangle r = squaresRec();
    const Vector2 a = GetWorldToScreen2D({r.x, r.y}, cam2);
    const Vector2 z = GetWorldToScreen2D({r.x + r.width, r.y + r.height}, cam2);
    std::printf("squares %d %d %d %d %d\n", frame, static_cast<int>(a.x), static_cast<int>(a.y),
                static_cast<int>(z.x - a.x), static_cast<int>(z.y - a.y));
}

// Whether the knight and its sword keep clear of the squares, so a picture shows all of them.
bool squaresInView() {
    const Rectangle r = squaresRec();
    const Rectangle wide{r.x - squaresClearance, r.y - squaresClearance, r.width + 2 * squaresClearance,
                         r.height + 2 * squaresClearance};
    return !CheckCollisionRecs(wide, pl.rec) && !CheckCollisionRecs(wide, pl.atkrec);
}

bool parseSize(const char* text, int& w, int& h) { return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0; }

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 4 || !parseSize(argv[2], width, height)) {
        std::fprintf(stderr, "usage: mw_bossbot SEED WIDTHxHEIGHT DEMOFILE\n");
        return 2;
    }
    runopts.seedGiven = true;
    runopts.seed = std::strtoull(argv[1], nullptr, 10);
    runopts.width = width;
    runopts.height = height;
    runopts.startLevel = 6;
    runopts.skipIntro = true;
    if (!preparerun()) return 2;
    // The same window and start-up as the game's own main.
    SetConfigFlags(FLAG_MSAA_4X_HINT | FLAG_WINDOW_UNDECORATED);
    SetTraceLogLevel(LOG_ERROR);
    InitWindow(width, height, "MOSSWICK - bossbot");
    InitAudioDevice();
    SetWindowSize(width, height);
    seedRandom(runSeed());
    initScreenValues(width, height);
    if (!initialWindow()) return 1;  // the atlas is missing or damaged; it said which
    startrun();
    SetTargetFPS(0);  // nobody watches: as fast as it draws
    // Nor does anybody look at the pictures: without the bloom pass the frames draw faster and the
    // run is the same, as the pass changes pixels only.
    shaderon = false;

    xdemo demo;
    demo.seed = runSeed();
    demo.width = width;
    demo.height = height;
    demo.startLevel = 6;
    demo.intro = false;
    demo.settings = settingsText();
    Player player;
    int afterWin = 0;
    bool midNoted = false;
    for (int f = 1; f <= giveUpFrames && afterWin < winScreenFrames && !died; ++f) {
        ++frames;
        input = player.next();
        addDemoFrame(demo, input);
        const int hpBefore = boss().hp;
        BeginDrawing();
        ClearBackground(BLACK);
        renderScene();
        if (!quitgame) up();
        EndDrawing();
        afterframe();
        // The middle of the fight is noted on a frame that took no hit, so the squares drawn and
        // the hit points agree, with the knight away from them and the boss still standing.
        const bool midFight = !midNoted && f >= midFightFrame && !endgame && boss().hp == hpBefore &&
                              boss().hp > 0 && squaresInView();
        if (f == startFrame || midFight) {
            printSquares(f);
            std::printf("hp %d %d\n", f, boss().hp);
            midNoted = midNoted || midFight;
        }
        if (endgame && afterWin++ == 0) std::printf("win %d %d:%02d\n", f, minsEND, secsEND);
    }
    const bool won = afterWin >= winScreenFrames;
    std::printf("bossbot: %s after %d frames, knight hp %d\n", won ? "won" : "lost", demo.frames, pl.hp);
    std::printf("%s\n", summaryLine().c_str());
    if (won && !writeFileSafely(argv[3], demoText(demo))) return 1;
    unload();
    CloseWindow();
    return won ? 0 : 1;
}
