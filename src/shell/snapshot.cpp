// The snapshot's byte string, the shared records and the shell's own state (shell.h).
#include "shell/snapshot.h"

#include "shell/helpers.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace mw {

// The bytes left are found by subtraction, which can't wrap because pos_ never passes the size.
// With 10 bytes and pos_ at 8, asking for 4 fails and leaves pos_ at 8. On success pos_ has
// already moved, so raw copies from just behind it.
bool xsnap::take(std::size_t n) {
    if (broken_ || bytes_.size() - pos_ < n) {
        broken_ = true;
        return false;
    }
    pos_ += n;
    return true;
}

bool xsnap::count(std::size_t& n, std::size_t least) {
    uint64_t wide = n;
    raw(wide);
    if (!reading_) return true;
    // Dividing what is left avoids the overflow that wide * least could hit with a damaged length.
    // With 12 bytes left and least 4, a count of 3 passes and 4 breaks the snapshot. least must
    // not be zero.
    if (broken_ || wide > (bytes_.size() - pos_) / least) {
        broken_ = true;
        return false;
    }
    n = static_cast<std::size_t>(wide);
    return true;
}

void keep(xsnap& s, std::string& v) {
    std::size_t n = v.size();
    if (!s.count(n, 1)) return;
    // The length is checked by now, so a damaged one can't ask for a huge buffer here.
    if (s.reading()) v.assign(n, '\0');
    for (char& c : v) s.raw(c);
}

void keep(xsnap& s, std::vector<bool>& v) {
    std::size_t n = v.size();
    if (!s.count(n, 1)) return;
    if (s.reading()) v.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        // vector<bool> packs its bits and has no bool to refer to, so each goes through a local;
        // when writing, the same value is put back.
        bool b = v[i];
        s.raw(b);
        v[i] = b;
    }
}

void keep(xsnap& s, xblok& b) {
    // This order is the byte layout for writing and reading alike, so moving, adding or dropping a
    // field makes earlier snapshots unreadable.
    keepall(s, b.name, b.desc, b.img, b.rec, b.crec, b.crec2, b.drec, b.color, b.fade, b.cnt, b.ori, b.velX, b.velY,
            b.vel, b.ro, b.v2s, b.timer, b.txtT, b.movType, b.numof, b.slideDIR, b.numType, b.numCoins, b.shopprice,
            b.bump, b.onoff, b.solid, b.onoffswitch, b.fadeswitch, b.shopoff);
}

void keep(xsnap& s, xenemy& e) {
    keepall(s, e.img, e.rec, e.imgl, e.imgr, e.crec, e.arec, e.cnt, e.ori, e.ro, e.vel, e.velX, e.velY, e.xImg,
            e.xImg2, e.fade, e.frameNum, e.direc, e.hp, e.hpmax, e.spawnN, e.fly, e.anim, e.off, e.name, e.col,
            e.hppause, e.T1);
}

void keep(xsnap& s, xroom& r) {
    keepall(s, r.floor, r.walls, r.movBloks, r.etc, r.innerBloks, r.spikes, r.doorSides, r.nextRooms, r.visited,
            r.exit, r.floorT, r.wallT, r.enemies, r.doorExitRecs);
}

void keep(xsnap& s, xproj& p) {
    keepall(s, p.cnt, p.drec, p.rec, p.crec, p.img, p.ori, p.onoff, p.col, p.dmg, p.bounceN, p.name, p.ro, p.vel,
            p.velx, p.vely, p.fade);
}

void keep(xsnap& s, xfx& f) { keepall(s, f.timer, f.onoff, f.name, f.cnt, f.rec, f.img, f.col, f.fade, f.recs); }

void keep(xsnap& s, xtxt& t) { keepall(s, t.txt, t.txt2, t.x, t.y, t.fade, t.col, t.onoff); }

void keepshell(xsnap& s) {
    keepall(s, pause, intro, introcount, introT1, introT2, introT3, introF1, introF2, introF3);
    keepall(s, optionson, timeson, shopon, marioon, endgame, nextlevelscreen, died, levMapOn, invenon, teleporton);
    keepall(s, exiton, resettimes, restarton, creditson, helpon, optionnum, shader2on, shader3on, flipcam, night);
    keepall(s, shopExitT, runT, secs, mins, anchorT, roomChangedTimer, roomChanged, keypressT, optionT, startdmgT);
    keepall(s, fadeblink, fadeblink2, fadeblinkon, fadeblinkon2, mousev2cam, frames, cam2, input);
    keepall(s, level, teleportRadius);
    // Holds the current state when writing; when reading, the stored text replaces it.
    std::string generator = randomState();
    keep(s, generator);
    // Only the generator's own way of writing its state is taken, so a snapshot read whole
    // writes out to the same bytes.
    if (s.reading() && !s.broken() && (!setRandomState(generator) || randomState() != generator)) s.fail();
}

// No check is needed between the calls: once broken, raw leaves its values untouched and count
// refuses each list.
void keepworld(xsnap& s) {
    keepshell(s);
    keepdungeon(s);
    keepplayer(s);
    keepenemies(s);
    keepitems(s);
    keepeffects(s);
    keepscreens(s);
    keepbonus(s);
    keepatlas(s);
}

}  // namespace mw
