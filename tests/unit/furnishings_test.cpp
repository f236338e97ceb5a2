// Room furnishings: kinds, counts and limits per room, where springs go, and the clearances of
// the spaced searches. Levels are built from their shells and the fillers that come before
// and include makeetc, over many seeds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "items/items.h"
#include "testsupport.h"

using namespace mw;

namespace {

// The level as makelevel has it right after makeetc: shells, inner and moving blocks,
// statues and furnishings, nothing tidied away yet.
void buildFurnishedLevel(uint64_t seed, int lev) {
    mwtest::screenValues();
    makeimgs();
    seedRandom(seed);
    levelnum = lev;
    level.clear();
    int n = rInt(7, 13);
    makeRoomShells(n);
    growLevMap(n);
    findDoors();
    cutDoorGaps();
    makeInnerBloks();
    makemovebloks();
    makestatues();
    makeetc();
}

std::map<std::string, int> countNames(const xroom& room) {
    std::map<std::string, int> n;
    for (const xblok& b : room.etc) n[b.name]++;
    return n;
}

bool isWallSpring(const xblok& b) { return b.name == "spring" && b.cnt.x == 0 && b.cnt.y == 0; }

Rectangle grow(Rectangle r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

bool same(Rectangle a, Rectangle b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

constexpr int kSeeds = 40;

}  // namespace

TEST(Furnishings, CountsAndLimitsPerRoom) {
    std::map<std::string, int> seenMax;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 1 + seed % 5);
        for (std::size_t r = 0; r < level.size(); ++r) {
            auto n = countNames(level[r]);
            SCOPED_TRACE("seed " + std::to_string(seed) + " room " + std::to_string(r));
            for (const char* always : {"skull", "plant", "mushroom"}) {
                EXPECT_GE(n[always], 1) << always;
                EXPECT_LE(n[always], 4) << always;
            }
            for (const char* single : {"gascloudtrap", "switch", "chest", "powerupBlok", "springblok", "sign", "statue"})
                EXPECT_LE(n[single], 1) << single;
            EXPECT_LE(n["candle"], 2);
            EXPECT_LE(n["oilbarrel"], 2);
            int wallSprings = 0, blockSprings = 0;
            for (const xblok& b : level[r].etc) {
                if (isWallSpring(b)) wallSprings++;
                else if (b.name == "spring") blockSprings++;
            }
            EXPECT_LE(wallSprings, 3);
            EXPECT_LE(blockSprings, 4 * n["springblok"]);
            for (auto& [name, count] : n) seenMax[name] = std::max(seenMax[name], count);
        }
    }
    // Over this many rooms every kind turns up, and the kinds that may come twice do.
    for (const char* kind : {"gascloudtrap", "switch", "chest", "candle", "sign", "powerupBlok", "oilbarrel",
                             "spring", "springblok", "statue"})
        EXPECT_GE(seenMax[kind], 1) << kind;
    EXPECT_EQ(seenMax["candle"], 2);
    EXPECT_EQ(seenMax["oilbarrel"], 2);
    EXPECT_EQ(seenMax["skull"], 4);
}

TEST(Furnishings, KindsCarryTheirLooks) {
    for (int seed = 1; seed <= 10; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 2);
        for (const xroom& room : level) {
            for (const xblok& b : room.etc) {
                SCOPED_TRACE(b.name);
                EXPECT_TRUE(b.onoff);
                if (b.name == "skull") {
                    EXPECT_GE(b.rec.width, 12);
                    EXPECT_LT(b.rec.width, 24);
                    EXPECT_FALSE(b.solid);
                } else if (b.name == "chest") {
                    EXPECT_EQ(b.rec.width, 40);
                    EXPECT_TRUE(same(b.crec, grow(b.rec, 8)));
                    EXPECT_TRUE(same(b.img, etc[23]));
                    EXPECT_FALSE(b.solid);
                } else if (b.name == "powerupBlok" || b.name == "oilbarrel" || b.name == "springblok") {
                    EXPECT_TRUE(b.solid);
                } else if (b.name == "statue") {
                    EXPECT_TRUE(b.solid);
                    EXPECT_GE(b.rec.width, 48);
                    EXPECT_LT(b.rec.width, 80);
                } else if (b.name == "gascloudtrap") {
                    EXPECT_TRUE(same(b.drec, makeDrec(b.rec)));
                    EXPECT_TRUE(same(b.img, etc[26]));
                }
                // Centres: every kind but statues and wall springs sits on its rectangle's centre.
                if (b.name != "statue" && b.name != "spring") {
                    EXPECT_FLOAT_EQ(b.cnt.x, b.rec.x + b.rec.width / 2);
                    EXPECT_FLOAT_EQ(b.cnt.y, b.rec.y + b.rec.height / 2);
                }
            }
        }
    }
}

TEST(Furnishings, SwitchShowsItsStartingStateAndCoins) {
    int switches = 0, coinSwitches = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 3);
        for (const xroom& room : level) {
            for (const xblok& b : room.etc) {
                if (b.name != "switch") continue;
                switches++;
                EXPECT_TRUE(same(b.img, b.onoffswitch ? etc[21] : etc[22]));
                EXPECT_GE(b.numType, 1);
                EXPECT_LE(b.numType, 6);
                if (b.numType == 6) {
                    coinSwitches++;
                    EXPECT_GE(b.numCoins, 3);
                    EXPECT_LE(b.numCoins, 10);
                } else {
                    EXPECT_EQ(b.numCoins, 0);
                }
            }
        }
    }
    EXPECT_GT(switches, 10);
    EXPECT_GT(coinSwitches, 0);
}

TEST(Furnishings, WallSpringsLieFlushAndClearOfDoorGaps) {
    mwtest::screenValues();  // levRecInner is read before the first level is built
    const Rectangle in = levRecInner;
    int springs = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 1);
        for (const xroom& room : level) {
            for (const xblok& b : room.etc) {
                if (!isWallSpring(b)) continue;
                springs++;
                EXPECT_EQ(b.rec.width, 32);
                EXPECT_TRUE(same(b.crec, b.rec));
                EXPECT_TRUE(same(b.drec, makeDrec(b.rec)));
                for (const Rectangle& gap : room.doorExitRecs) EXPECT_FALSE(CheckCollisionRecs(b.rec, gap));
                // It throws the knight away from its wall and turns its picture to match.
                switch (b.slideDIR) {
                    case 3: EXPECT_EQ(b.rec.y, in.y); EXPECT_EQ(b.ro, 180); break;
                    case 4: EXPECT_EQ(b.rec.x + 32, in.x + in.width); EXPECT_EQ(b.ro, 270); break;
                    case 1: EXPECT_EQ(b.rec.y + 32, in.y + in.height); EXPECT_EQ(b.ro, 0); break;
                    case 2: EXPECT_EQ(b.rec.x, in.x); EXPECT_EQ(b.ro, 90); break;
                    default: ADD_FAILURE() << "slideDIR " << b.slideDIR;
                }
                // Along the wall it stays on the floor.
                EXPECT_GE(b.rec.x, in.x);
                EXPECT_LE(b.rec.x + 32, in.x + in.width);
                EXPECT_GE(b.rec.y, in.y);
                EXPECT_LE(b.rec.y + 32, in.y + in.height);
            }
        }
    }
    EXPECT_GT(springs, 50);
}

TEST(Furnishings, SpringsAroundASpringBlockPushAwayFromIt) {
    int blocks = 0, springs = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 4);
        for (const xroom& room : level) {
            const xblok* block = nullptr;
            for (const xblok& b : room.etc)
                if (b.name == "springblok") block = &b;
            if (!block) continue;
            blocks++;
            for (const xblok& s : room.etc) {
                if (s.name != "spring" || isWallSpring(s)) continue;
                springs++;
                EXPECT_FALSE(s.solid);
                EXPECT_EQ(s.cnt.x, block->cnt.x);
                EXPECT_EQ(s.cnt.y, block->cnt.y);
                float dx = s.rec.x - block->rec.x, dy = s.rec.y - block->rec.y;
                struct { int dir; float ro, dx, dy; } sides[] = {{2, 90, 32, 0}, {4, 270, -32, 0}, {3, 180, 0, 32}, {1, 0, 0, -32}};
                bool matched = false;
                for (auto& side : sides) {
                    if (s.slideDIR != side.dir) continue;
                    matched = true;
                    EXPECT_EQ(s.ro, side.ro);
                    EXPECT_NEAR(dx, side.dx, 1e-3);
                    EXPECT_NEAR(dy, side.dy, 1e-3);
                }
                EXPECT_TRUE(matched) << s.slideDIR;
            }
        }
    }
    EXPECT_GT(blocks, 20);
    EXPECT_GT(springs, blocks);
}

TEST(Furnishings, SpacedSearchesKeepTheirClearance) {
    // A power-up block keeps 4 pixels from everything its search tests, a spring block 32: door
    // gaps, moving and inner blocks, and the solid objects placed before it.
    const struct { const char* name; float space; } kinds[] = {{"powerupBlok", 4}, {"springblok", 32}, {"chest", 8},
                                                              {"oilbarrel", 8}, {"statue", 32}};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 5);
        for (const xroom& room : level) {
            for (std::size_t i = 0; i < room.etc.size(); ++i) {
                const xblok& b = room.etc[i];
                for (const auto& kind : kinds) {
                    if (b.name != kind.name) continue;
                    // Just inside the clearance: the shrunken margin may touch but never overlap.
                    Rectangle zone = grow(b.rec, kind.space - 0.01f);
                    for (const Rectangle& gap : room.doorExitRecs) EXPECT_FALSE(CheckCollisionRecs(zone, gap)) << b.name;
                    for (const xblok& m : room.movBloks) EXPECT_FALSE(CheckCollisionRecs(zone, m.rec)) << b.name;
                    for (const xblok& ib : room.innerBloks) EXPECT_FALSE(CheckCollisionRecs(zone, ib.rec)) << b.name;
                    for (std::size_t j = 0; j < i; ++j) {
                        if (!room.etc[j].solid) continue;
                        EXPECT_FALSE(CheckCollisionRecs(zone, room.etc[j].rec)) << b.name << " near " << room.etc[j].name;
                    }
                }
            }
        }
    }
}

TEST(Furnishings, StatuesComeBeforeTheRestAndAreSometimesMissing) {
    int rooms = 0, withStatue = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 1);
        for (const xroom& room : level) {
            rooms++;
            if (!room.etc.empty() && room.etc.front().name == "statue") withStatue++;
            for (std::size_t i = 1; i < room.etc.size(); ++i) EXPECT_NE(room.etc[i].name, "statue");
        }
    }
    // One room in three, roughly.
    EXPECT_GT(withStatue, rooms / 6);
    EXPECT_LT(withStatue, rooms / 2);
}
