// How enemies move and think: one step a frame for each enemy of the knight's room. An enemy
// walks by its velocity while the floor is free, and picks a new one when it is not; after a
// step the knight's passive weapons may hurt it and its kind does its own thing.
#include <cmath>
#include <cstddef>

#include "atlas/atlas.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "player/player.h"

namespace mw {

namespace {

xenemy& enemyAt(int num) { return currentRoom()->enemies[static_cast<std::size_t>(num)]; }

bool allCornersOnFloor(Rectangle r) {
    return CheckCollisionPointRec(Vector2{r.x, r.y}, levRecInner) &&
           CheckCollisionPointRec(Vector2{r.x + r.width, r.y}, levRecInner) &&
           CheckCollisionPointRec(Vector2{r.x + r.width, r.y + r.height}, levRecInner) &&
           CheckCollisionPointRec(Vector2{r.x, r.y + r.height}, levRecInner);
}

// Only the floor's edges and the inner blocks stop an enemy; it walks over everything else.
bool enemyMayMove(Rectangle next) {
    if (!allCornersOnFloor(next)) return false;
    for (const xblok& b : currentRoom()->innerBloks)
        if (CheckCollisionRecs(next, b.crec)) return false;
    return true;
}

// Back the other way on each moving axis, at a new random speed; a still axis stays still.
float bounceAxis(float v, float vel) {
    if (v > 0) return rF32(-vel, 0);
    if (v < 0) return rF32(0, vel);
    return 0;
}

bool overlapsObject(Rectangle body, const char* name, bool byCrec) {
    for (const xblok& obj : currentRoom()->etc)
        if (obj.name == name && CheckCollisionRecs(byCrec ? obj.crec : obj.rec, body)) return true;
    return false;
}

// The knight's passive weapons: footprints, the orbitals, air-strike bombs and the fire trail.
void passiveDamage(int num) {
    const xenemy& e = enemyAt(num);
    const Rectangle body = e.crec;
    const bool walks = !e.fly;
    if (mods.socks && walks && e.hppause == 0 && overlapsObject(body, "footprints", false)) hitEnemy(num, 1);
    if (mods.orbital) {
        // Both orbitals test the pause as it was before the first struck: two can land at once.
        const bool open = enemyAt(num).hppause == 0;
        if (open && CheckCollisionRecs(pl.orbrec1, body)) hitEnemy(num, 1);
        if (open && mods.orbitalN == 2 && CheckCollisionRecs(pl.orbrec2, body)) hitEnemy(num, 1);
    }
    if (mods.airstrike) {
        // A bomb spares nobody: flying or flashing, the enemy dies.
        for (std::size_t k = 0; k < currentRoom()->etc.size(); ++k) {
            const xblok& bomb = currentRoom()->etc[k];
            if (bomb.name == "airbomb" && CheckCollisionRecs(bomb.crec, body)) hitEnemy(num, enemyAt(num).hp);
        }
    }
    if (mods.firetrail && walks && enemyAt(num).hppause == 0 && overlapsObject(body, "flamefiretrail", false))
        hitEnemy(num, 1);
}

void splitRock(int num) {
    xenemy& rock = enemyAt(num);
    rock.spawnN--;
    rock.T1 = rI32(2 * fps, 5 * fps);
    xenemy child = enRock;
    child.spawnN = 0;
    child.rec = rock.rec;
    child.crec = enemyBody(child.name, child.rec);
    child.cnt = rock.cnt;
    child.T1 = 0;
    randomVelocity(child);
    currentRoom()->enemies.push_back(child);  // rock is not used past this point
}

void dropSlimeTrail(xenemy& e) {
    e.T1 = rI32(fps / 2, 2 * fps);
    const Rectangle r = e.rec;
    xblok trail;
    trail.name = "slimetrail";
    trail.rec = r;
    trail.crec = Rectangle{r.x + r.width / 8, r.y + r.width / 8, r.width - r.width / 4, r.height - r.height / 4};
    trail.cnt = e.cnt;
    if (!splats.empty()) trail.img = splats[static_cast<std::size_t>(rInt(0, static_cast<int>(splats.size())))];
    trail.color = ranGreen();
    trail.fade = 0.7f;
    trail.onoff = true;
    currentRoom()->etc.push_back(trail);
}

void kindBehaviour(int num) {
    xenemy& e = enemyAt(num);
    if (e.name == "rock") {
        if (e.T1 == 0 && e.spawnN > 0) splitRock(num);
        if (roll18() == 1) randomVelocity(enemyAt(num));
    } else if (e.name == "slime") {
        if (e.T1 == 0) dropSlimeTrail(e);
        if (roll36() == 1) randomVelocity(e);
    } else if (e.name == "mushroom") {
        if (e.T1 == 0) {
            e.T1 = rI32(2 * fps, 5 * fps);
            makeMushBull(e.cnt);
        }
    } else if (e.name == "spikehog") {
        if (roll18() == 1) turnSpikehog(e);
    }
}

void stepTaken(int num) {
    xenemy& e = enemyAt(num);
    e.crec = enemyBody(e.name, e.rec);
    if (e.name == "ghost") e.arec = ghostAlertArea(e.crec);
    e.cnt = Vector2{e.rec.x + e.rec.width / 2, e.rec.y + e.rec.height / 2};

    passiveDamage(num);
    // An enemy the step's dangers just killed does nothing more.
    if (enemyAt(num).off) return;
    xenemy& alive = enemyAt(num);
    if (!mods.invisible && alive.name == "ghost" && CheckCollisionRecs(pl.rec, alive.arec)) {
        const Vector2 v = moveFollow(alive.cnt, pl.cnt, alive.vel);
        alive.velX = v.x;
        alive.velY = v.y;
    }
    kindBehaviour(num);
}

void stepRefused(xenemy& e) {
    if (e.name == "bat" || e.name == "rabbit1") {
        e.velX = bounceAxis(e.velX, e.vel);
        e.velY = bounceAxis(e.velY, e.vel);
    } else if (e.name == "spikehog") {
        turnSpikehog(e);
    } else {
        randomVelocity(e);
    }
}

// Heading code after every step; a tie counts as vertical.
int headingOf(float velX, float velY) {
    if (std::fabs(velX) > std::fabs(velY)) return velX > 0 ? 2 : 4;
    return velY > 0 ? 3 : 1;
}

}  // namespace

Vector2 moveFollow(Vector2 start, Vector2 target, float vel) {
    const float dx = std::fabs(start.x - target.x);
    const float dy = std::fabs(start.y - target.y);
    Vector2 v{};
    if (dx > dy) {
        v.x = vel;
        v.y = dy / (dx / vel);
    } else if (dy > 0) {
        v.y = vel;
        v.x = dx / (dy / vel);
    } else {
        // The two points meet: head straight down rather than divide nothing by nothing.
        v.y = vel;
        v.x = 0;
    }
    if (start.x > target.x) v.x = -v.x;
    if (start.y > target.y) v.y = -v.y;
    return v;
}

void moveenemy(int num) {
    xroom* room = currentRoom();
    if (room == nullptr || num < 0 || static_cast<std::size_t>(num) >= room->enemies.size()) return;
    xenemy& e = enemyAt(num);
    const Rectangle next{e.rec.x + e.velX, e.rec.y + e.velY, e.rec.width, e.rec.height};
    if (enemyMayMove(next)) {
        e.rec = next;
        stepTaken(num);
    } else {
        stepRefused(e);
    }
    xenemy& after = enemyAt(num);  // a split rock may have moved the list
    after.direc = headingOf(after.velX, after.velY);
}

}  // namespace mw
