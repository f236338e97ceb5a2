// Furnishing the rooms.
#include "dungeon/furnishings.h"

#include <cstddef>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"

namespace mw {

namespace {

// rInt leaves out its upper bound, so the index runs from 0 to size - 1. An empty list gives a
// zero rectangle instead of an index out of range.
Rectangle pickFrom(const std::vector<Rectangle>& list) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(rInt(0, static_cast<int>(list.size())))];
}



// A small loose object found with findRecPos: side drawn from [minSide, maxSide).
struct Loose {
    const char* name;
    float minSide, maxSide;
    float minFade, maxFade;
    // A function rather than a colour, because it is called afresh for each object placed.
    Color (*shade)();
    // Points at the atlas list instead of copying it, so the pictures are looked up at placement
    // time even though each kind is a static built once.
    const std::vector<Rectangle>* images;
};

// Gives untinted kinds a shade function of the same form as ranBrown and its like.
Color white() { return WHITE; }

// One search for a loose object; appends it when a place is found.
bool placeLoose(std::size_t r, const Loose& kind) {
    xblok b = makeBlokGenNoRecNoCntr();
    float side = rF32(kind.minSide, kind.maxSide);
    RecPos pos = findRecPos(side, static_cast<int>(r));
    b.name = kind.name;
    b.rec = pos.rec;
    b.cnt = makeCnt(b.rec);
    // Fade, shade and picture are chosen even when the search failed, so a failed try still uses
    // up random numbers. Returning early would shift every later draw of the level.
    b.fade = rF32(kind.minFade, kind.maxFade);
    b.color = kind.shade();
    b.img = pickFrom(*kind.images);
    if (pos.found) level[r].etc.push_back(b);
    return pos.found;
}

// Searches until n objects have been added.
void placeExactly(std::size_t r, const Loose& kind, int n) {
    int added = 0;
    while (added < n)
        if (placeLoose(r, kind)) added++;
}

// One search is always made; more follow while fewer than n have been added. So n = 0 may
// still give one object, and n = 1 or 2 give exactly that many.
void placeAtLeastOneTry(std::size_t r, int n, bool (*place)(std::size_t)) {
    int added = 0;
    do {
        if (place(r)) added++;
    } while (added < n);
}

// An object of fixed size found with findRecPoswithSpacing; the caller fills in the rest.
xblok spaced(std::size_t r, const char* name, float side, float space, bool& found) {
    xblok b = makeBlokGenNoRecNoCntr();
    RecPos pos = findRecPoswithSpacing(side, space, static_cast<int>(r));
    b.name = name;
    b.rec = pos.rec;
    b.cnt = makeCnt(b.rec);
    // Overwritten on every call, so a caller may reuse one flag for several objects. The block
    // comes back filled in either way, and the caller must check the flag before adding it to the
    // room.
    found = pos.found;
    return b;
}

bool placeCandle(std::size_t r) {
    static const Loose candle{"candle", 1.5f * bsU, 2 * bsU, 0.5f, 0.8f, white, &candles};
    return placeLoose(r, candle);
}
bool placeSign(std::size_t r) {
    static const Loose sign{"sign", 1.5f * bsU, 2 * bsU, 0.4f, 0.7f, ranBrown, &signs};
    return placeLoose(r, sign);
}
// Adapter: placeAtLeastOneTry wants a function taking std::size_t, while the shared placeBarrel
// takes an int.
bool placeBarrelIn(std::size_t r) { return placeBarrel(static_cast<int>(r)); }

// A spring: throws the knight in direction dir (1 up, 2 right, 3 down, 4 left), drawn turned by ro.
xblok makeSpring(Rectangle rec, float ro, int dir) {
    xblok s = makeBlokGenNoRecNoCntr();
    s.name = "spring";
    s.rec = rec;
    s.img = spring.recTL;
    s.ro = ro;
    s.slideDIR = dir;
    s.drec = makeDrec(rec);
    // Half the size is the square's own middle, so a turn by ro pivots there and not on a corner.
    s.ori = {rec.width / 2, rec.height / 2};
    s.crec = rec;
    return s;
}

void placeWallSpring(std::size_t r) {
    const Rectangle in = levRecInner;
    // Chosen once, before the loop: 0 top, 1 right, 2 bottom, 3 left. Only the place along that
    // wall is drawn again when a door gap is hit.
    int wall = rInt(0, 4);
    Rectangle rec{0, 0, bsU2, bsU2};
    float ro = 0;
    int dir = 0;
    // Slide along the chosen wall until clear of every door gap.
    do {
        // Taking off the spring's own side keeps its far end on the floor. The width serves for
        // both axes here and for the bottom wall below, which relies on the floor being square.
        float along = rF32(0, in.width - bsU2);
        switch (wall) {
            // Every case throws away from its wall: a spring at the top has dir 3, down into the
            // room, and one on the right has dir 4, to the left.
            case 0: rec.x = in.x + along; rec.y = in.y; ro = 180; dir = 3; break;
            case 1: rec.x = in.x + in.width - bsU2; rec.y = in.y + along; ro = 270; dir = 4; break;
            case 2: rec.x = in.x + along; rec.y = in.y + in.width - bsU2; ro = 0; dir = 1; break;
            default: rec.x = in.x; rec.y = in.y + along; ro = 90; dir = 2; break;
        }
    } while (overlapsAny(rec, level[r].doorExitRecs));
    // Wall springs keep a zero centre.
    level[r].etc.push_back(makeSpring(rec, ro, dir));
}

void placeSpringBlock(std::size_t r) {
    bool found = false;
    // The spacing asked for equals a spring's side, the depth that the springs added below take up
    // beside the block.
    xblok b = spaced(r, "springblok", bsU2, bsU2, found);
    b.solid = true;
    b.img = wallT;
    b.color = levelColours().innerBlok();  // spring blocks wear the inner blocks' colours
    if (!found) return;
    level[r].etc.push_back(b);
    // Springs on the block's sides throw the knight away from it; they keep the block's centre.
    struct Side { float dx, dy, ro; int dir; };
    // dx and dy count whole block widths from the block's corner. The first entry, {1, 0, 90, 2},
    // sits bsU2 to the right of the block and throws right.
    static const Side sides[4] = {{1, 0, 90, 2}, {-1, 0, 270, 4}, {0, 1, 180, 3}, {0, -1, 0, 1}};
    for (const Side& side : sides) {
        // Each side has its own flip, so a block may end up with no springs, all four or any
        // number between.
        if (!flipcoin()) continue;
        Rectangle rec{b.rec.x + side.dx * bsU2, b.rec.y + side.dy * bsU2, bsU2, bsU2};
        xblok s = makeSpring(rec, side.ro, side.dir);
        s.cnt = b.cnt;
        level[r].etc.push_back(s);
    }
}

}  // namespace

bool placeSwitch(int room) {
    bool found = false;
    xblok s = spaced(static_cast<std::size_t>(room), "switch", bsU2, bsU / 2, found);
    // Gives 1 to 6. Only type 6 carries coins, 3 to 10 of them.
    s.numType = rInt(1, 7);
    if (s.numType == 6) s.numCoins = rInt(3, 11);
    s.onoffswitch = flipcoin();
    // The picture must agree with the starting state just drawn.
    s.img = etcImg(s.onoffswitch ? switchOnImg : switchOffImg);
    s.color = SKYBLUE;
    if (found) level[static_cast<std::size_t>(room)].etc.push_back(s);
    return found;
}

void placeSkulls(int room, int n) {
    static const Loose skull{"skull", 0.75f * bsU, 1.5f * bsU, 0.3f, 0.6f, ranGrey, &skulls};
    placeExactly(static_cast<std::size_t>(room), skull, n);
}

// The result lets callers count real barrels: the final level goes on searching until it has
// enough or its tries run out.
bool placeBarrel(int room) {
    bool found = false;
    xblok b = spaced(static_cast<std::size_t>(room), "oilbarrel", bsU2, bsU / 2, found);
    b.solid = true;
    b.color = DARKGREEN;
    b.img = etcImg(20);
    if (found) level[static_cast<std::size_t>(room)].etc.push_back(b);
    return found;
}

void makestatues() {
    for (std::size_t r = 0; r < level.size(); ++r) {
        // Only a 5 or a 6 goes on. There is a single search, so a room with no free place gets no
        // statue.
        if (roll6() <= 4) continue;
        float side = rF32(bsU3, bsU5);
        RecPos pos = findRecPoswithSpacing(side, bsU2, static_cast<int>(r));
        xblok s = makeBlokGenNoRecNoCntr();
        s.name = "statue";
        s.rec = pos.rec;
        s.solid = true;
        s.img = pickFrom(statues);
        if (pos.found) level[r].etc.push_back(s);
    }
}

// Takes the rooms one by one, rolling for each kind in turn. All the draws share one random
// sequence, so adding, removing or reordering a step changes everything placed after it for the
// same sequence.
void makeetc() {
    static const Loose plant{"plant", 1.5f * bsU, 2 * bsU, 0.3f, 0.6f, ranGreen, &plants};
    static const Loose mushroom{"mushroom", bsU, 1.5f * bsU, 0.3f, 0.6f, white, &mushrooms};

    for (std::size_t r = 0; r < level.size(); ++r) {
        bool found = false;

        if (roll6() == 6) {
            xblok g = spaced(r, "gascloudtrap", bsU2, bsU / 2, found);
            g.color = SKYBLUE;
            g.img = etcImg(26);
            // upgastrap turns the trap a little each frame, hence the separate drawing rectangle.
            // It also releases its cloud at the centre that spaced has set.
            g.drec = makeDrec(g.rec);
            g.ori = {16, 16};
            if (found) level[r].etc.push_back(g);
        }

        if (roll6() == 6) placeSwitch(static_cast<int>(r));

        if (roll6() == 6) {
            float side = bsU2 + bsU / 2;
            xblok c = spaced(r, "chest", side, bsU / 2, found);
            c.fade = rF32(0.5f, 0.8f);
            c.color = ranOrange();
            // Reaches half a unit beyond the chest on every side: the corner moves back by bsU / 2
            // and the size grows by a full bsU.
            c.crec = {c.rec.x - bsU / 2, c.rec.y - bsU / 2, c.rec.width + bsU, c.rec.height + bsU};
            c.img = etcImg(23);
            if (found) level[r].etc.push_back(c);
        }

        placeSkulls(static_cast<int>(r), rInt(1, 5));
        // Draws 0 to 2, but a 0 still makes one search, so a room with a free place gets at least
        // one candle. Signs and barrels follow the same rule.
        placeAtLeastOneTry(r, rInt(0, 3), placeCandle);
        placeAtLeastOneTry(r, rInt(0, 2), placeSign);
        placeExactly(r, plant, rInt(1, 5));
        placeExactly(r, mushroom, rInt(1, 5));

        // Four faces out of six pass, so about two rooms in three try for a power-up block.
        if (roll6() > 2) {
            xblok p = spaced(r, "powerupBlok", 1.5f * bsU, bsU / 4, found);
            p.solid = true;
            p.color = Color{255, 240, 31, 255};
            p.img = etcImg(27);
            if (found) level[r].etc.push_back(p);
        }

        placeAtLeastOneTry(r, rInt(0, 3), placeBarrelIn);

        if (flipcoin()) {
            // One to three springs, each picking its own wall, so two may share one.
            int n = rInt(1, 4);
            for (int k = 0; k < n; ++k) placeWallSpring(r);
        }

        if (flipcoin()) placeSpringBlock(r);
    }
}

}  // namespace mw
