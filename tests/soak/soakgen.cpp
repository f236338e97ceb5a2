// Writes one soak run: a demo of seeded random play and the extra options to play it with.
//   mw_soakgen SEED FRAMES DEMO    writes DEMO and prints the options to play it with, one
//                                  argument a line (items to give, a death)
// The same seed always writes the same run. The input goes through the game's own demo format
// and the field names of the input record, so the soak plays exactly what a player could press.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "items/items.h"
#include "persist/persist.h"
#include "shell/demo.h"

namespace {

// splitmix64: a small generator whose sequence is the same on every machine and library.
struct xdice {
    uint64_t s;
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int in(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }  // [lo, hi]
    bool oneIn(int n) { return in(1, n) == 1; }
    float unit() { return static_cast<float>(in(-100, 100)) / 100.0f; }  // -1 .. 1 in steps of 0.01
};

struct xsoak {
    xdice dice;
    mw::xdemo demo;
    int frames = 0;  // frames wanted in all
    bool full() const { return demo.frames >= frames; }
    void add(const mw::xinput& in, int count = 1) {
        for (int k = 0; k < count && !full(); ++k) mw::addDemoFrame(demo, in);
    }
};

// One press of a menu key (or a click somewhere on the screen), as the screens read them.
mw::xinput menuPress(xsoak& s) {
    mw::xinput in;
    switch (s.dice.in(0, 12)) {
        case 0: in.upPressed = true; break;
        case 1: in.downPressed = true; break;
        case 2: in.space = true; break;
        case 3: in.keyA = true; break;
        case 4: in.keyD = true; break;
        case 5: in.keyLeft = true; break;
        case 6: in.keyRight = true; break;
        case 7: in.keyN = true; break;
        case 8: in.keyW = true; break;
        case 9: in.keyS = true; break;
        case 10: in.padA = in.padAvailable = true; break;
        case 11:
            in.mouseX = static_cast<float>(s.dice.in(0, s.demo.width - 1));
            in.mouseY = static_cast<float>(s.dice.in(0, s.demo.height - 1));
            in.mouseClick = true;
            break;
        default: in.keyY = s.dice.oneIn(20); break;  // seldom: Y confirms leaving the game
    }
    return in;
}

// Walking: one or two keys held for a while, the sword swung now and then.
void walk(xsoak& s) {
    mw::xinput in;
    const int keys = s.dice.in(1, 2);
    for (int k = 0; k < keys; ++k) {
        switch (s.dice.in(0, 3)) {
            case 0: in.up = true; break;
            case 1: in.down = true; break;
            case 2: in.left = true; break;
            default: in.right = true; break;
        }
    }
    const int len = s.dice.in(10, 150), swingEvery = s.dice.in(4, 40);
    for (int f = 0; f < len; ++f) {
        mw::xinput now = in;
        now.space = f % swingEvery == 0;
        s.add(now);
    }
}

// The pad: stick and directional pad, A and the trigger; pulling the pad out opens the menu.
void padWalk(xsoak& s) {
    mw::xinput in;
    in.padAvailable = true;
    in.stickX = s.dice.unit();
    in.stickY = s.dice.unit();
    in.padUp = s.dice.oneIn(5);
    in.padRight = s.dice.oneIn(5);
    const int len = s.dice.in(10, 120);
    for (int f = 0; f < len; ++f) {
        mw::xinput now = in;
        now.padA = f % 17 == 0;
        now.padTrigger = f % 29 == 0;
        now.padY = s.dice.oneIn(200);
        now.padB = s.dice.oneIn(200);
        now.padMenu = s.dice.oneIn(300);
        s.add(now);
    }
    if (s.dice.oneIn(2)) s.add(mw::xinput{}, s.dice.in(1, 30));  // the pad is pulled out
}

// A screen opened by `opener`, browsed with random menu keys, then closed by `closer`.
void browse(xsoak& s, mw::xinput opener, mw::xinput closer, int most) {
    s.add(opener);
    const int presses = s.dice.in(1, most);
    for (int k = 0; k < presses; ++k) {
        s.add(menuPress(s));
        s.add(mw::xinput{}, s.dice.in(1, 20));
    }
    s.add(closer);
    s.add(mw::xinput{}, s.dice.in(1, 10));
}

// The bonus stage's keys: run, jump, and the pad's A.
void platform(xsoak& s) {
    const int len = s.dice.in(30, 240);
    const bool right = s.dice.oneIn(2);
    for (int f = 0; f < len; ++f) {
        mw::xinput in;
        (right ? in.right : in.left) = true;
        in.up = f % 40 < 8;
        in.upPressed = f % 40 == 0;
        in.keyRight = right && f == 0;
        in.keyLeft = !right && f == 0;
        s.add(in);
    }
}

void play(xsoak& s) {
    mw::xinput tab, ctrl, esc, padB;
    tab.tab = true;
    ctrl.rightCtrl = true;
    esc.escape = true;
    padB.padB = padB.padAvailable = true;
    while (!s.full()) {
        const int act = s.dice.in(0, 99);
        if (act < 38) walk(s);
        else if (act < 46) padWalk(s);
        else if (act < 52) s.add(mw::xinput{}, s.dice.in(10, 120));
        else if (act < 60) browse(s, tab, s.dice.oneIn(2) ? tab : esc, 12);
        else if (act < 64) browse(s, ctrl, s.dice.oneIn(2) ? ctrl : padB, 3);
        else if (act < 72) browse(s, esc, esc, 20);
        else if (act < 90) {
            for (int k = s.dice.in(1, 8); k > 0; --k) {  // whatever screen is up: died, next level, shop
                s.add(menuPress(s));
                s.add(mw::xinput{}, s.dice.in(1, 40));
            }
        } else {
            platform(s);
        }
    }
}

std::string randomSettings(xdice& d) {
    auto flag = [&](int oneIn) { return std::string(d.oneIn(oneIn) ? "1" : "0"); };
    return flag(1) + "," + flag(4) + "," + flag(4) + "," + flag(4) + "," + flag(4) + "," + flag(2) + "," +
           flag(1) + "," + flag(4) + "," + std::to_string(d.in(0, 2)) + "," + std::to_string(d.in(0, 10)) + "," +
           flag(6);
}

// The items to start with: a few of the catalogue at random, the bonus stage's ticket often.
void gives(xdice& d, std::vector<std::string>& args) {
    auto give = [&](int k) {
        args.push_back("--give");
        args.push_back(mw::itemKind(k).name);
    };
    for (int count = d.in(0, 4); count > 0; --count) give(d.in(0, mw::itemKindCount - 1));
    if (d.oneIn(4)) {
        for (int k = 0; k < mw::itemKindCount; ++k)
            if (mw::itemKind(k).again == mw::Again::Mario) give(k);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mw_soakgen SEED FRAMES DEMO\n");
        return 2;
    }
    xsoak s;
    const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    s.dice.s = seed;
    s.frames = std::atoi(argv[2]);
    s.demo.seed = seed;
    const bool big = s.dice.oneIn(4);  // mostly a tiny screen: software GL draws it far faster
    s.demo.width = big ? 320 : 128;
    s.demo.height = big ? 180 : 72;
    const int levels[] = {1, 1, 1, 2, 3, 4, 5, 6, 6, 6};
    s.demo.startLevel = levels[s.dice.in(0, 9)];
    s.demo.intro = s.dice.oneIn(4);
    s.demo.settings = randomSettings(s.dice);
    std::vector<std::string> args;
    gives(s.dice, args);
    if (s.dice.oneIn(3)) {
        args.push_back("--die-at");
        args.push_back(std::to_string(s.dice.in(60, s.frames * 3 / 4 + 60)));
    }
    play(s);
    FILE* out = std::fopen(argv[3], "w");
    if (out == nullptr) {
        std::perror(argv[3]);
        return 1;
    }
    std::fputs(mw::demoText(s.demo).c_str(), out);
    std::fclose(out);
    for (const std::string& a : args) std::printf("%s\n", a.c_str());
    return 0;
}
