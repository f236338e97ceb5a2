// The records that several subsystems share. Fields stay in this order: other code and
// the tests build these with designated initialisers and aggregate copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

namespace mw {

// Any placed thing: floor tile, wall, inner or moving block, spike, room object, pickup,
// shop offer or inventory entry. Kinds are told apart by `name`.
struct xblok {
    std::string name;          // kind of object or item
    std::string desc;          // item description for the shop and inventory detail
    Rectangle img{};           // atlas region; animated objects step img.x along a strip
    Rectangle rec{};           // placement and drawing rectangle
    Rectangle crec{};          // collision rectangle
    Rectangle crec2{};         // second collision rectangle
    Rectangle drec{};          // drawing rectangle used with a rotation origin
    Color color{};             // tint
    float fade = 0;            // opacity 0..1 applied to color
    Vector2 cnt{};             // centre
    Vector2 ori{};             // rotation origin
    float velX = 0;            // pixels per frame
    float velY = 0;
    float vel = 0;             // base speed
    float ro = 0;              // rotation in degrees
    std::vector<Vector2> v2s;  // extra points (the shop's marker triangle)
    int32_t timer = 0;         // countdown or animation counter in frames
    int32_t txtT = 0;          // countdown of a text the object shows
    int movType = 0;       // moving blocks: 1 horizontal, 2 vertical
    int numof = 0;         // how many are held
    int slideDIR = 0;      // 1 up, 2 right, 3 down, 4 left
    int numType = 0;       // sub-kind number
    int numCoins = 0;      // coins the object gives
    int shopprice = 0;     // price in coins
    bool bump = false;         // never set by any block
    bool onoff = false;        // active and present
    bool solid = false;        // blocks movement
    bool onoffswitch = false;  // state of a two-state object
    bool fadeswitch = false;   // unused
    bool shopoff = false;      // bought, no longer offered
};

// One enemy of a room.
struct xenemy {
    Rectangle img{};    // current frame
    Rectangle rec{};    // drawing rectangle
    Rectangle imgl{};   // facing left
    Rectangle imgr{};   // facing right
    Rectangle crec{};   // collision rectangle
    Rectangle arec{};   // alert area
    Vector2 cnt{};
    Vector2 ori{};
    float ro = 0;
    float vel = 0;
    float velX = 0;
    float velY = 0;
    float xImg = 0;     // atlas x of the left-facing (or only) strip
    float xImg2 = 0;    // atlas x of the right-facing strip
    float fade = 0;
    int frameNum = 0;  // a strip shows frameNum + 1 frames
    int direc = 0;     // heading after every step
    int hp = 0;
    int hpmax = 0;
    int spawnN = 0;    // rocks: splits still to come
    bool fly = false;
    bool anim = false;
    bool off = false;      // dead; removed by the next pass
    std::string name;
    Color col{};
    int32_t hppause = 0;   // frames during which hits are ignored
    int32_t T1 = 0;        // general countdown
};

// A room of the level. Every room sits at the same screen place; only level[roomNum] is live.
struct xroom {
    std::vector<xblok> floor;
    std::vector<xblok> walls;
    std::vector<xblok> movBloks;
    std::vector<xblok> etc;
    std::vector<xblok> innerBloks;
    std::vector<xblok> spikes;
    std::vector<int64_t> doorSides;  // 1 up, 2 right, 3 down, 4 left
    std::vector<int64_t> nextRooms;  // room behind each door of doorSides
    bool visited = false;
    bool exit = false;
    Rectangle floorT{};
    Rectangle wallT{};
    std::vector<xenemy> enemies;
    std::vector<Rectangle> doorExitRecs;
};

// A projectile of the knight (plProj) or of an enemy or trap (enProj).
struct xproj {
    Vector2 cnt{};
    Rectangle drec{};
    Rectangle rec{};
    Rectangle crec{};
    Rectangle img{};
    Vector2 ori{};
    bool onoff = false;
    Color col{};
    int dmg = 0;
    int bounceN = 0;
    std::string name;
    float ro = 0;
    float vel = 0;
    float velx = 0;
    float vely = 0;
    float fade = 0;
};

// One coloured particle of an effect.
struct xrec {
    Rectangle rec{};
    Color col{};
    float fade = 0;
    float velX = 0;
    float velY = 0;
};

// One visual effect.
struct xfx {
    int32_t timer = 0;
    bool onoff = false;
    std::string name;
    Vector2 cnt{};
    Rectangle rec{};
    Rectangle img{};
    Color col{};
    float fade = 0;
    std::vector<xrec> recs;
};

// One floating text.
struct xtxt {
    std::string txt;
    std::string txt2;
    int32_t x = 0;
    int32_t y = 0;
    float fade = 0;
    Color col{};
    bool onoff = false;
};

// One drifting image particle (snow).
struct ximg {
    Rectangle img{};
    Rectangle rec{};
    float ro = 0;
    float fade = 0;
    Vector2 cnt{};
    Vector2 ori{};
    Color col{};
    bool off = false;
};

// One animation strip of the atlas.
struct xanim {
    float xl = 0;      // x of the first frame
    float yt = 0;      // y of the strip's top
    float frames = 0;  // number of frames
    float W = 0;       // width of one frame
    Rectangle recTL{}; // the first frame
};

// A boss of the last level.
struct xboss {
    Rectangle img{};
    Rectangle rec{};
    Rectangle crec{};
    float yt = 0;
    float xl = 0;
    float vel = 0;
    float velX = 0;
    float velY = 0;
    int32_t hppause = 0;
    int32_t timer = 0;
    int hp = 0;
    int hpmax = 0;
    int direc = 0;
    int atkType = 0;
    Vector2 cnt{};
    bool off = false;
};

// A companion following the knight.
struct xcompanion {
    Rectangle img{};
    Rectangle imgl{};
    Rectangle imgr{};
    Rectangle rec{};
    Rectangle crec{};
    int hp = 0;
    int hpmax = 0;
    int frames = 0;
    float vel = 0;
    float velx = 0;
    float vely = 0;
    Vector2 cnt{};
    int32_t timer = 0;
};

}  // namespace mw
