// Room furnishings: kinds, counts and limits per room, where springs go, and the clearances of
// the spaced searches. Levels are built from their shells and the fillers that come before
// and include makeetc, over many seeds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "items/items.h"
#include "testsupport.h"

using namespace mw;

namespace {

// The level as makelevel has it right after makeetc: shells, inner and moving blocks,
// statues and furnishings, nothing tidied away yet.
void buildFurnishedLevel(uint64_t seed, int lev) {
    // The steps run in a fixed order because each works on what the ones before left in the
    // globals: the map is grown from shells, and furnishings go in last so that their searches can
    // test gaps, blocks and statues.
    mwtest::screenValues();
    makeimgs();
    // Seeding comes before the first draw, rInt(7, 13), so the same seed gives the same number of
    // rooms and the same furnishings. A draw placed ahead of it would depend on whatever was built
    // before.
    seedRandom(seed);
    levelnum = lev;
    // The level is a global that outlives the call, and the tests call this once per seed, so the
    // rooms of the last seed have to go first.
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

// The map is returned by value, so callers may index it freely: a kind the room lacks is added
// with a count of 0, which lets upper limits pass and lower limits fail without a separate lookup.
std::map<std::string, int> countNames(const xroom& room) {
    std::map<std::string, int> n;
    for (const xblok& b : room.etc) n[b.name]++;
    return n;
}

// Both sorts of spring share one name and differ in their centre. A wall spring leaves it at
// exactly (0, 0), while a spring beside a spring block carries that block's centre.
bool isWallSpring(const xblok& b) { return b.name == "spring" && b.cnt.x == 0 && b.cnt.y == 0; }

// The margin goes on each side, so both sizes rise by twice its value: {10, 10, 40, 40} grown by 8
// becomes {2, 2, 56, 56}, still about the same centre.
Rectangle grow(Rectangle r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

using mwtest::same;

constexpr int kSeeds = 40;

}  // namespace

TEST(Furnishings, CountsAndLimitsPerRoom) {
    // Holds the highest count of each kind found in a single room. The limits inside the loop
    // would also pass for a kind that is never placed, so these maxima are needed afterwards to
    // show that the kinds do appear.
    std::map<std::string, int> seenMax;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // The level number runs through 1 to 5 as the seed rises: seed 1 gives level 2, seed 4
        // gives level 5 and seed 5 gives level 1.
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
            // The limit follows the number of blocks: one block allows four springs, one for each
            // side, and a room without a block allows none, so a stray spring with a centre fails
            // here.
            EXPECT_LE(blockSprings, 4 * n["springblok"]);
            for (auto& [name, count] : n) seenMax[name] = std::max(seenMax[name], count);
        }
    }
    // Over this many rooms every kind turns up, and the kinds that may come twice do.
    for (const char* kind : {"gascloudtrap", "switch", "chest", "candle", "sign", "powerupBlok", "oilbarrel",
                             "spring", "springblok", "statue"})
        EXPECT_GE(seenMax[kind], 1) << kind;
    // Equality works together with the limits per room. Those keep the maximum from passing 2, and
    // this shows that at least one room reached it.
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
                    // The chest's collision rectangle reaches 8 pixels beyond its picture on each
                    // side, so a 40-pixel chest has one 56 pixels wide.
                    EXPECT_TRUE(same(b.crec, grow(b.rec, 8)));
                    // The bare etc is the atlas list of picture rectangles, not the room's own etc
                    // list that is being walked.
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
                    // The name check leaves out the springs around a block as well, since they
                    // hold the block's centre instead of their own. Comparing as floats allows for
                    // the rounding of the halved sizes.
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
                // The picture is chosen once from the starting state, so a switch placed as on
                // must already show etc[21], before anyone has stepped on it.
                EXPECT_TRUE(same(b.img, b.onoffswitch ? etc[21] : etc[22]));
                EXPECT_GE(b.numType, 1);
                EXPECT_LE(b.numType, 6);
                // Type 6 is the coin switch and starts with 3 to 10 coins. The other five types
                // must hold none, so a coin count by itself also tells the kind of switch.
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
    // The checks above sit behind a name test and would pass on levels with no switches at all.
    // These totals make sure that both branches were really run.
    EXPECT_GT(switches, 10);
    EXPECT_GT(coinSwitches, 0);
}

TEST(Furnishings, WallSpringsLieFlushAndClearOfDoorGaps) {
    mwtest::screenValues();  // levRecInner is read before the first level is built
    // One copy serves the whole test although each build calls screenValues again, so the test
    // relies on that call giving the same rectangle every time.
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
                    // With y growing downwards, 3 belongs to the top wall, 4 to the right, 1 to
                    // the bottom and 2 to the left. For the right and bottom walls the 32-pixel
                    // size is added first, because it is the far edge that must meet the wall.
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
            // Rooms without a block have nothing to compare against. The pointer stays valid
            // because the room's list does not change while it is read, and if there were several
            // blocks the last would be taken.
            if (!block) continue;
            blocks++;
            for (const xblok& s : room.etc) {
                if (s.name != "spring" || isWallSpring(s)) continue;
                springs++;
                EXPECT_FALSE(s.solid);
                // The spring borrows the block's centre, which is what keeps isWallSpring from
                // counting it as a wall spring.
                EXPECT_EQ(s.cnt.x, block->cnt.x);
                EXPECT_EQ(s.cnt.y, block->cnt.y);
                // Block and spring are both 32 pixels wide, so comparing their top-left corners is
                // enough: a spring touching one side is 32 away on one axis and 0 on the other.
                float dx = s.rec.x - block->rec.x, dy = s.rec.y - block->rec.y;
                // Each row ties a direction to its turn and its place. A spring to the right of
                // the block (dx 32) pushes right with slideDIR 2 and is turned by 90 degrees.
                struct { int dir; float ro, dx, dy; } sides[] = {{2, 90, 32, 0}, {4, 270, -32, 0}, {3, 180, 0, 32}, {1, 0, 0, -32}};
                bool matched = false;
                for (auto& side : sides) {
                    if (s.slideDIR != side.dir) continue;
                    matched = true;
                    EXPECT_EQ(s.ro, side.ro);
                    EXPECT_NEAR(dx, side.dx, 1e-3);
                    EXPECT_NEAR(dy, side.dy, 1e-3);
                }
                // A direction outside the table would skip the three checks above without a sound,
                // so it has to be caught here.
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
                    // A 24-pixel power-up block is tested as 24 + 2 * 3.99 = 31.98 pixels wide, so
                    // a gap exactly 4 pixels away passes and one 3.9 pixels away fails.
                    for (const Rectangle& gap : room.doorExitRecs) EXPECT_FALSE(CheckCollisionRecs(zone, gap)) << b.name;
                    for (const xblok& m : room.movBloks) EXPECT_FALSE(CheckCollisionRecs(zone, m.rec)) << b.name;
                    for (const xblok& ib : room.innerBloks) EXPECT_FALSE(CheckCollisionRecs(zone, ib.rec)) << b.name;
                    // Objects are listed in the order they were placed, and a search can test only
                    // what already stands. Later ones may come closer by their own smaller
                    // clearance: a chest needs 8 pixels from a statue, although the statue's own
                    // clearance is 32.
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
            // The check for an empty room comes first because front() on an empty vector is
            // undefined. With the loop below, a statue can be only the first object or absent, and
            // there can be no second one.
            if (!room.etc.empty() && room.etc.front().name == "statue") withStatue++;
            for (std::size_t i = 1; i < room.etc.size(); ++i) EXPECT_NE(room.etc[i].name, "statue");
        }
    }
    // One room in three, roughly.
    EXPECT_GT(withStatue, rooms / 6);
    // Both bounds are whole-number divisions around the expected third: 360 rooms would give
    // limits of 60 and 180 about an expected 120.
    EXPECT_LT(withStatue, rooms / 2);
}

// Over a few thousand rooms each furnishing turns up about as often as its dice say. The
// tolerances are wide: they catch a wrong die or a wrong comparison, not the luck of the seeds.
TEST(Furnishings, SharesOverManyRoomsFollowTheirDice) {
    enum Stat { Present, ExactlyOne, ExactlyTwo, Mean };
    const struct {
        const char* kind;
        Stat stat;
        // The wanted values follow from even dice. One to four skulls average (1 + 2 + 3 + 4) / 4
        // = 2.5. One candle in two thirds of the rooms and two in the rest average 4/3. Half the
        // rooms with one to three wall springs average 1/2 * 2 = 1.
        double want, tolerance;
    } table[] = {
        {"gascloudtrap", Present, 1.0 / 6, 0.04}, {"switch", Present, 1.0 / 6, 0.04},
        {"chest", Present, 1.0 / 6, 0.04},        {"powerupBlok", Present, 2.0 / 3, 0.05},
        {"statue", Present, 1.0 / 3, 0.05},       {"springblok", Present, 1.0 / 2, 0.06},
        {"wall spring", Present, 1.0 / 2, 0.05},  {"wall spring", Mean, 1.0, 0.12},
        {"sign", ExactlyOne, 1.0, 0.02},          {"candle", ExactlyTwo, 1.0 / 3, 0.05},
        {"candle", Mean, 4.0 / 3, 0.1},           {"oilbarrel", ExactlyTwo, 1.0 / 3, 0.05},
        {"skull", Mean, 2.5, 0.15},               {"plant", Mean, 2.5, 0.15},
        {"mushroom", Mean, 2.5, 0.15},
    };
    std::vector<std::map<std::string, int>> rooms;
    for (int seed = 1; seed <= 300; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 1 + seed % 5);
        for (const xroom& room : level) {
            auto n = countNames(room);
            // No object bears this name. The key is added so that the table can ask for wall
            // springs alone, while the plain "spring" count still mixes both sorts.
            for (const xblok& b : room.etc) n["wall spring"] += isWallSpring(b);
            rooms.push_back(n);
        }
    }
    // This has to stop the test, since the tolerances suit a large sample. With 2500 independent
    // rooms a share of 1/6 strays by about 0.0075 through chance, so 0.04 leaves more than five
    // times that.
    ASSERT_GT(rooms.size(), 2500u);
    for (const auto& row : table) {
        double sum = 0;
        for (auto& n : rooms) {
            const int c = n[row.kind];
            switch (row.stat) {
                case Present: sum += c > 0; break;
                case ExactlyOne: sum += c == 1; break;
                case ExactlyTwo: sum += c == 2; break;
                case Mean: sum += c; break;
            }
        }
        EXPECT_NEAR(sum / static_cast<double>(rooms.size()), row.want, row.tolerance)
            << row.kind << (row.stat == Mean ? " per room" : " share of rooms");
    }
}

// Every kind's size, fade, colour and picture, as the furnishing table has them.
TEST(Furnishings, EachKindHasItsSizeFadeColourAndPicture) {
    // Both ends of each channel are included, unlike the size and fade ranges below. Equal ends
    // ask for one exact value, as in sky.
    struct Range { int r0, r1, g0, g1, b0, b1; };
    const Range white{255, 255, 255, 255, 255, 255}, sky{102, 102, 191, 191, 255, 255},
        orange{255, 255, 70, 169, 0, 49}, grey{170, 219, 170, 219, 170, 219}, brown{100, 149, 50, 119, 30, 89},
        green{0, 59, 140, 255, 0, 59}, yellow{255, 255, 240, 240, 31, 31}, darkGreen{0, 0, 117, 117, 44, 44};
    struct Kind {
        const char* name;
        float side0, side1;  // [side0, side1), or exactly side0 when side1 is 0
        float fade0, fade1;  // the same for the fade
        Range colour;
        std::vector<Rectangle> pictures;  // any of these; none: the level's wall tile
    };
    buildFurnishedLevel(1, 2);  // fills the atlas lists; brown walls and spring blocks on level 2
    const Range levelTwoWall = brown;
    // The table copies its rectangles out of the atlas lists, so it can be filled only after the
    // build above. Later builds call makeimgs again, and the comparison relies on the same
    // rectangles coming back.
    const Kind kinds[] = {
        {"gascloudtrap", 32, 0, 1, 0, sky, {etc[26]}},
        {"switch", 32, 0, 1, 0, sky, {etc[21], etc[22]}},
        {"chest", 40, 0, 0.5f, 0.8f, orange, {etc[23]}},
        {"skull", 12, 24, 0.3f, 0.6f, grey, skulls},
        {"candle", 24, 32, 0.5f, 0.8f, white, candles},
        {"sign", 24, 32, 0.4f, 0.7f, brown, signs},
        {"plant", 24, 32, 0.3f, 0.6f, green, plants},
        {"mushroom", 16, 24, 0.3f, 0.6f, white, mushrooms},
        {"powerupBlok", 24, 0, 1, 0, yellow, {etc[27]}},
        {"oilbarrel", 32, 0, 1, 0, darkGreen, {etc[20]}},
        {"spring", 32, 0, 1, 0, white, {spring.recTL}},
        {"springblok", 32, 0, 1, 0, levelTwoWall, {}},
        {"statue", 48, 80, 1, 0, white, statues},
    };
    std::map<std::string, int> seen;
    for (int seed = 1; seed <= 20; ++seed) {
        buildFurnishedLevel(static_cast<uint64_t>(seed), 2);
        for (const xroom& room : level) {
            for (const xblok& b : room.etc) {
                const Kind* k = nullptr;
                for (const Kind& kind : kinds)
                    if (b.name == kind.name) k = &kind;
                // The test must end here for an unknown name, because the checks below read
                // through the pointer.
                ASSERT_NE(k, nullptr) << "an unknown furnishing " << b.name;
                SCOPED_TRACE(b.name);
                seen[b.name]++;
                EXPECT_EQ(b.rec.width, b.rec.height);
                if (k->side1 == 0) {
                    EXPECT_EQ(b.rec.width, k->side0);
                } else {
                    EXPECT_GE(b.rec.width, k->side0);
                    EXPECT_LT(b.rec.width, k->side1);
                }
                if (k->fade1 == 0) {
                    EXPECT_EQ(b.fade, k->fade0);
                } else {
                    EXPECT_GE(b.fade, k->fade0);
                    EXPECT_LT(b.fade, k->fade1);
                }
                const Range& c = k->colour;
                // Transparency is kept in the separate fade value, so the colour itself must stay
                // fully opaque with an alpha of 255.
                EXPECT_TRUE(b.color.r >= c.r0 && b.color.r <= c.r1 && b.color.g >= c.g0 && b.color.g <= c.g1 &&
                            b.color.b >= c.b0 && b.color.b <= c.b1 && b.color.a == 255)
                    << int(b.color.r) << "," << int(b.color.g) << "," << int(b.color.b);
                bool known = k->pictures.empty() && same(b.img, wallT);
                for (const Rectangle& p : k->pictures) known = known || same(b.img, p);
                EXPECT_TRUE(known) << "picture at " << b.img.x << "," << b.img.y;
            }
        }
    }
    // A kind that never appeared would have had none of its row checked, so its absence counts as
    // a failure.
    for (const Kind& kind : kinds) EXPECT_GT(seen[kind.name], 0) << kind.name << " never placed";
}
