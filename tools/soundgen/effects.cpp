#include "effects.h"

#include <functional>

namespace sg {

namespace {

// Fills `seconds` of sound from a function of time.
Mono gen(double seconds, const std::function<double(double)>& f) {
    Mono m(frames(seconds));
    for (size_t i = 0; i < m.size(); ++i) m[i] = (float)f((double)i / SR);
    return m;
}

// Mixes `src` into `dst` starting at `at` seconds, growing `dst` if needed.
void mixAt(Mono& dst, const Mono& src, double at, double gain = 1.0) {
    size_t off = (size_t)frames(at);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += (float)(src[i] * gain);
}

// A low body thump: a sine falling in pitch, the core of hits and explosions.
Mono thump(double f0, double f1, double fall, double tau, double seconds) {
    Osc o;
    return gen(seconds, [=](double t) mutable { return o.sine(glide(f0, f1, t / fall)) * envAD(t, 0.002, tau); });
}

// A band of noise whose centre moves from fa to fb.
Mono noiseBand(uint64_t seed, double seconds, double fa, double fb, double sweep, double q, double attack,
               double tau) {
    Rng rng(seed);
    SVF f;
    return gen(seconds, [=](double t) mutable {
        f.run(rng.bi(), glide(fa, fb, t / sweep), q);
        return f.bp * envAD(t, attack, tau);
    });
}

// A struck bell or chime: frequency-modulated sine whose brightness fades with the ring.
Mono bell(double f, double ratio, double index, double tau, double seconds) {
    Osc car, mod;
    return gen(seconds, [=](double t) mutable {
        double e = envAD(t, 0.001, tau);
        double m = mod.sine(f * ratio) * index * envAD(t, 0.001, tau * 0.4);
        return car.sine(f * (1.0 + m * 0.5)) * e;
    });
}

// A brass-like note: two slightly detuned saws through a low pass that opens on the attack.
Mono brass(double f, double gate, double seconds) {
    Osc a, b;
    SVF lp;
    return gen(seconds, [=](double t) mutable {
        double env = envADSR(t, 0.03, 0.15, 0.7, 0.25, gate);
        double bright = 1.5 + 5.0 * envAD(t, 0.04, 0.25);
        double x = 0.5 * (a.saw(f) + b.saw(f * 1.006));
        lp.run(x, f * bright, 0.8);
        return lp.lp * env;
    });
}

// ---- the effects, by file number ----

// 3: the sword swing, a quick airy whoosh that rises and falls.
Mono swordSwing() {
    Rng rng(3);
    SVF f;
    return gen(0.3, [=](double t) mutable {
        double fc = t < 0.09 ? glide(500, 3800, t / 0.09) : glide(3800, 1200, (t - 0.09) / 0.2);
        f.run(rng.bi(), fc, 2.5);
        double e = std::pow(std::sin(PI * clamp01(t / 0.26)), 2.0);
        return f.bp * e;
    });
}

// 4: an enemy hit, a dull body thump with a slap on top.
Mono enemyHitThud() {
    Mono m = thump(190, 55, 0.12, 0.06, 0.22);
    mixAt(m, noiseBand(4, 0.08, 1400, 900, 0.08, 1.2, 0.0008, 0.02), 0, 0.8);
    return m;
}

// 5: the other enemy hit, a crunchy bitten-down square with gritty noise.
Mono enemyHitCrunch() {
    Osc o;
    SVF lp;
    Rng rng(5);
    double held = 0;
    int count = 0;
    return gen(0.2, [=](double t) mutable {
        lp.run(o.pulse(glide(340, 90, t / 0.15), 0.35), 1800, 0.9);
        if (count-- <= 0) {  // sample-and-hold noise: a grainy, bit-crushed texture
            held = rng.bi();
            count = 9;
        }
        return 0.7 * lp.lp * envAD(t, 0.001, 0.05) + 0.5 * held * envAD(t, 0.0005, 0.035);
    });
}

// 6: a spring, a wobbling "boing" that bends upwards.
Mono springBoing() {
    Osc a, b;
    return gen(0.6, [=](double t) mutable {
        double wob = 1.0 + 0.3 * std::sin(TAU * 13.0 * t) * std::exp(-t / 0.25);
        double f = 200 * wob * glide(1.0, 1.7, t / 0.6);
        return (0.7 * a.tri(f) + 0.4 * b.sine(f * 2.01)) * envAD(t, 0.003, 0.2);
    });
}

// 7: a soft two-note wooden blip (kept in the set for completeness).
Mono softBlip() {
    Mono m = bell(523.25, 1.0, 0.6, 0.06, 0.25);
    mixAt(m, bell(784.0, 1.0, 0.6, 0.08, 0.3), 0.09);
    return m;
}

// 8: the oil barrel's fiery roar after the crack, rumbling and crackling out.
Mono barrelRoar() {
    Rng rng(8);
    OnePole lp1, lp2;
    Osc sub;
    Mono m = gen(1.6, [=](double t) mutable {
        double fc = glide(1500, 160, t / 1.2);
        double rumble = lp2.run(lp1.run(rng.bi(), fc), fc) * 3.0;
        double crackle = (rng.uni() < 0.004 * std::exp(-t / 0.5)) ? rng.bi() * 2.0 : 0.0;
        double low = sub.sine(glide(75, 32, t / 0.8)) * envAD(t, 0.004, 0.35);
        return rumble * envAD(t, 0.01, 0.45) + crackle + 0.9 * low;
    });
    return withReverb(m, 0.3, 0.8, 0.3);
}

// 9: a power-up block breaking: crumbling stone grains, then a little sparkle.
Mono blockBreak() {
    Mono m(frames(0.6), 0.f);
    Rng rng(9);
    for (int k = 0; k < 7; ++k) {
        double at = k * 0.045 + rng.uni() * 0.02;
        double fc = 700 + rng.uni() * 1800;
        mixAt(m, noiseBand(90 + k, 0.08, fc, fc * 0.7, 0.08, 3.0, 0.0005, 0.018), at, 1.0 - k * 0.08);
    }
    mixAt(m, thump(160, 70, 0.08, 0.05, 0.15), 0, 0.6);
    const double notes[3] = {1760.0, 2217.5, 2637.0};
    for (int k = 0; k < 3; ++k) mixAt(m, bell(notes[k], 2.0, 0.5, 0.08, 0.25), 0.16 + k * 0.06, 0.35);
    return m;
}

// 10: an enemy dies, a falling "poof" with a puff of air.
Mono enemyPoof() {
    Osc o;
    SVF lp;
    Mono m = gen(0.45, [=](double t) mutable {
        lp.run(o.pulse(glide(900, 110, t / 0.3), 0.25), glide(4500, 400, t / 0.3), 1.2);
        return lp.lp * envAD(t, 0.002, 0.12);
    });
    mixAt(m, noiseBand(10, 0.35, 700, 300, 0.3, 1.0, 0.01, 0.1), 0.02, 0.7);
    return m;
}

// 11: an item picked up, a bright rising four-note arpeggio.
Mono itemPickup() {
    Mono m(frames(0.45), 0.f);
    const double notes[4] = {659.26, 830.61, 987.77, 1318.5};
    for (int k = 0; k < 4; ++k) {
        Osc a, b;
        double f = notes[k];
        double tau = k == 3 ? 0.12 : 0.05;
        mixAt(m, gen(0.25, [=](double t) mutable { return (0.6 * a.tri(f) + 0.25 * b.pulse(f, 0.5)) * envAD(t, 0.002, tau); }),
              k * 0.055);
    }
    return m;
}

// 12: a teleport starting, a shimmering sweep that climbs and fades.
Mono teleportShimmer() {
    Osc o[4], trem;
    Rng rng(12);
    SVF hp;
    Mono m = gen(1.1, [=](double t) mutable {
        double base = glide(280, 1900, t / 1.0);
        double v = 0;
        const double det[4] = {1.0, 1.5, 2.003, 3.01};
        for (int k = 0; k < 4; ++k) v += o[k].sine(base * det[k] * (1 + 0.01 * std::sin(TAU * 6 * t + k))) / (1 + k);
        hp.run(rng.bi(), glide(2000, 9000, t), 0.7);
        double shimmer = 0.6 + 0.4 * trem.sine(18.0);
        double e = std::sin(PI * clamp01(t / 1.05));
        return (0.6 * v * shimmer + 0.25 * hp.hp) * e;
    });
    return withReverb(m, 0.35, 0.75, 0.4);
}

// 13: an oil barrel blowing up, the sharp crack that comes first.
Mono barrelCrack() {
    Rng rng(13);
    SVF lp;
    Mono m = gen(0.45, [=](double t) mutable {
        double n = rng.bi();
        lp.run(n, 900, 0.7);
        return n * envAD(t, 0.0003, 0.025) + 1.6 * lp.lp * envAD(t, 0.001, 0.11);
    });
    mixAt(m, thump(130, 40, 0.15, 0.12, 0.4), 0, 0.9);
    return m;
}

// 14: chain lightning, an electric zap that jumps in pitch and crackles.
Mono lightningZap() {
    Osc o;
    Rng rng(14);
    SVF hp;
    double f = 120;
    int hold = 0;
    return gen(0.5, [=](double t) mutable {
        if (hold-- <= 0) {  // the arc jumps to a new pitch every few milliseconds
            f = 60 + rng.uni() * 220;
            hold = frames(0.008 + rng.uni() * 0.015);
        }
        double buzz = std::tanh(3.0 * o.saw(f));
        hp.run(rng.bi(), 3500, 0.7);
        double crack = (rng.uni() < 0.3) ? hp.hp * 1.5 : 0.0;
        return (0.55 * buzz + 0.6 * crack) * envAD(t, 0.002, 0.16);
    });
}

// 15: a floor switch, a mechanical click and a lower clack.
Mono switchClick() {
    Mono m(frames(0.3), 0.f);
    mixAt(m, noiseBand(15, 0.03, 3200, 3200, 1, 8, 0.0003, 0.004), 0);
    mixAt(m, bell(1850, 1.0, 0.2, 0.012, 0.05), 0, 0.6);
    mixAt(m, noiseBand(16, 0.04, 2000, 2000, 1, 6, 0.0003, 0.006), 0.11);
    mixAt(m, bell(1150, 1.0, 0.2, 0.018, 0.06), 0.11, 0.6);
    mixAt(m, thump(160, 90, 0.04, 0.03, 0.1), 0.11, 0.5);
    return m;
}

// 17: a run starts, a short brass fanfare over a drum.
Mono runFanfare() {
    Mono m(frames(1.7), 0.f);
    const double notes[4] = {392.0, 523.25, 659.26, 783.99};
    for (int k = 0; k < 3; ++k) mixAt(m, brass(notes[k], 0.12, 0.4), k * 0.14, 0.8);
    mixAt(m, brass(783.99, 0.9, 1.25), 0.42, 0.8);
    mixAt(m, brass(523.25, 0.9, 1.25), 0.42, 0.45);
    mixAt(m, brass(659.26, 0.9, 1.25), 0.42, 0.45);
    mixAt(m, thump(110, 70, 0.2, 0.25, 0.6), 0.42, 0.7);
    return withReverb(m, 0.25, 0.7, 0.1);
}

// 18: the knight is hurt, a short voiced "oof" with the impact.
Mono knightHurt() {
    Osc o;
    SVF f1, f2;
    Mono m = gen(0.4, [=](double t) mutable {
        double x = o.saw(glide(200, 105, t / 0.3));
        f1.run(x, 650, 5);
        f2.run(x, 1100, 6);
        return (f1.bp + 0.6 * f2.bp) * envADSR(t, 0.01, 0.06, 0.6, 0.2, 0.12);
    });
    mixAt(m, noiseBand(18, 0.06, 1800, 900, 0.06, 1.0, 0.0005, 0.015), 0, 0.6);
    return m;
}

// 19: the exit reached, a climbing chime arpeggio that rings out.
Mono exitChime() {
    Mono m(frames(1.1), 0.f);
    const double notes[5] = {523.25, 659.26, 783.99, 1046.5, 1318.5};
    for (int k = 0; k < 5; ++k) mixAt(m, bell(notes[k], 3.5, 1.2, 0.45, 0.8), k * 0.075, 0.5);
    return withReverb(m, 0.4, 0.8, 0.5);
}

// 20: entering the shop, a small shop-door bell rung twice.
Mono shopBell() {
    const double ratios[4] = {1.0, 2.76, 5.40, 8.93};
    const double taus[4] = {0.5, 0.25, 0.12, 0.06};
    Mono m(frames(1.1), 0.f);
    for (int k = 0; k < 2; ++k)
        mixAt(m, gen(0.9, [=](double t) { return metal(t, 1320, ratios, taus, 4) * envAD(t, 0.001, 10); }), k * 0.17,
              k == 0 ? 1.0 : 0.8);
    return m;
}

// 21: a chest opening, a creaking lid and a treasure sparkle.
Mono chestOpen() {
    Osc o;
    SVF bp;
    Rng rng(21);
    Mono m = gen(0.45, [=](double t) mutable {
        double f = 45 + 25 * std::sin(TAU * 3.0 * t) + 8 * rng.bi();  // stick-slip friction of the hinge
        bp.run(o.pulse(f, 0.1), 900, 3);
        return bp.bp * std::sin(PI * clamp01(t / 0.45));
    });
    const double notes[4] = {880.0, 1108.7, 1318.5, 1760.0};
    for (int k = 0; k < 4; ++k) mixAt(m, bell(notes[k], 2.0, 0.8, 0.3, 0.6), 0.4 + k * 0.06, 0.45);
    return withReverb(m, 0.3, 0.7, 0.3);
}

// 22: a coin, the bright two-tone "bling".
Mono coinBling() {
    Osc o;
    return gen(0.4, [=](double t) mutable {
        double f = t < 0.07 ? 987.77 : 1318.5;
        double e = t < 0.07 ? 1.0 : envAD(t - 0.07, 0.001, 0.11);
        return 0.6 * o.pulse(f, 0.5) * e;
    });
}

// 23: the end of the run, a victory jingle.
Mono victoryJingle() {
    Mono m(frames(2.5), 0.f);
    const double run[4] = {523.25, 659.26, 783.99, 1046.5};
    for (int k = 0; k < 4; ++k) mixAt(m, brass(run[k], 0.1, 0.35), k * 0.12, 0.7);
    mixAt(m, brass(880.0, 0.14, 0.4), 0.5, 0.7);
    mixAt(m, brass(987.77, 0.14, 0.4), 0.66, 0.7);
    for (double f : {1046.5, 783.99, 659.26, 523.25}) mixAt(m, brass(f, 1.1, 1.6), 0.82, f > 1000 ? 0.7 : 0.4);
    for (int k = 0; k < 3; ++k) mixAt(m, bell(run[k + 1] * 2, 3.5, 1.0, 0.5, 1.0), 0.82 + k * 0.08, 0.25);
    mixAt(m, thump(100, 60, 0.2, 0.3, 0.8), 0.82, 0.6);
    return withReverb(m, 0.3, 0.75, 0.3);
}

// 24: a gas trap going off, a pop and a long venting hiss.
Mono gasHiss() {
    Rng rng(24);
    SVF f;
    Mono m = gen(1.3, [=](double t) mutable {
        f.run(rng.bi(), glide(6500, 2600, t / 1.2), 1.2);
        double e = envAD(t, 0.06, 0.45);
        return f.bp * e;
    });
    mixAt(m, thump(220, 90, 0.05, 0.04, 0.12), 0, 0.7);
    return m;
}

// 25: a shop item bought, the till's clack and bell, with a jingle of coins.
Mono tillChing() {
    const double ratios[4] = {1.0, 2.0, 3.0, 4.2};
    const double taus[4] = {0.4, 0.2, 0.1, 0.05};
    Mono m(frames(0.9), 0.f);
    mixAt(m, noiseBand(25, 0.03, 2500, 2500, 1, 5, 0.0003, 0.006), 0);
    mixAt(m, noiseBand(26, 0.03, 1700, 1700, 1, 5, 0.0003, 0.006), 0.05);
    mixAt(m, gen(0.8, [=](double t) { return metal(t, 2093, ratios, taus, 4); }), 0.09, 0.7);
    Rng rng(27);
    for (int k = 0; k < 6; ++k) mixAt(m, bell(3000 + rng.uni() * 2000, 1.4, 0.3, 0.03, 0.1), 0.12 + rng.uni() * 0.2, 0.35);
    return m;
}

// 26: a purchase refused, a low two-step "no" buzz.
Mono refuseBuzz() {
    Osc o;
    SVF lp;
    return gen(0.45, [=](double t) mutable {
        double f = t < 0.17 ? 155 : 110;
        double gate = (t < 0.15) || (t > 0.19 && t < 0.42) ? 1.0 : 0.0;
        lp.run(o.pulse(f, 0.5), 1600, 0.8);
        return lp.lp * gate;
    });
}

// 27: the knight poisoned, a queasy wobbling slide downwards.
Mono poisoned() {
    Osc a, b;
    SVF bp;
    return gen(0.8, [=](double t) mutable {
        double f = glide(480, 190, t / 0.8) * (1 + 0.06 * std::sin(TAU * 7 * t));
        double x = 0.6 * a.saw(f) + 0.4 * b.sine(f * 1.5);
        bp.run(x, 600 + 500 * std::sin(TAU * 2.5 * t), 3);
        double gurgle = 0.7 + 0.3 * std::sin(TAU * 24 * t);
        return bp.bp * gurgle * envAD(t, 0.02, 0.35);
    });
}

// 28: bubbles under water, a few soft rising blips.
Mono bubbles() {
    Mono m(frames(0.45), 0.f);
    const double at[4] = {0.0, 0.08, 0.17, 0.27};
    const double f0[4] = {620, 840, 540, 760};
    for (int k = 0; k < 4; ++k) {
        Osc o;
        double f = f0[k];
        mixAt(m, gen(0.12, [=](double t) mutable { return o.sine(f * (1 + 12 * t)) * envAD(t, 0.002, 0.03); }), at[k],
              1.0 - k * 0.12);
    }
    return m;
}

// 29: a chest that is locked, a heavy metal rattle twice.
Mono lockedRattle() {
    const double ratios[4] = {1.0, 1.47, 2.09, 2.56};
    const double taus[4] = {0.05, 0.04, 0.03, 0.02};
    Mono m(frames(0.35), 0.f);
    for (int k = 0; k < 2; ++k) {
        mixAt(m, gen(0.15, [=](double t) { return metal(t, 420, ratios, taus, 4); }), k * 0.1, 0.8);
        mixAt(m, thump(120, 70, 0.05, 0.04, 0.1), k * 0.1, 0.6);
    }
    return m;
}

// 30: a spear striking, a short whoosh and a ringing metal impact.
Mono spearStab() {
    const double ratios[3] = {1.0, 2.32, 4.25};
    const double taus[3] = {0.08, 0.05, 0.03};
    Mono m = noiseBand(30, 0.06, 2500, 6000, 0.05, 2, 0.02, 0.02);
    mixAt(m, thump(140, 60, 0.08, 0.06, 0.2), 0.045, 0.9);
    mixAt(m, gen(0.25, [=](double t) { return metal(t, 2400, ratios, taus, 3); }), 0.045, 0.5);
    return m;
}

// 31: the vine saves the knight, a rustle of leaves and a warm rising glow.
Mono vineSave() {
    Rng rng(31);
    SVF bp;
    OnePole am;
    Osc o[3];
    Mono m = gen(1.2, [=](double t) mutable {
        bp.run(rng.bi(), 2600, 1.5);
        double flutter = std::max(0.0, am.run(rng.bi(), 30) * 8.0);  // leaves: noise in irregular bursts
        double rustle = bp.bp * flutter * envAD(t, 0.02, 0.3);
        const double chord[3] = {349.23, 440.0, 523.25};
        double glow = 0;
        for (int k = 0; k < 3; ++k) glow += o[k].sine(chord[k] * glide(0.75, 1.0, t / 0.5));
        glow *= envADSR(t, 0.35, 0.2, 0.7, 0.5, 0.6) / 3.0;
        return 0.8 * rustle + glow;
    });
    return withReverb(m, 0.35, 0.8, 0.4);
}

// 32: an air bomb exploding, a deep concussion that echoes away.
Mono airBombBlast() {
    Rng rng(32);
    OnePole lp;
    Mono m = gen(1.3, [=](double t) mutable {
        double body = lp.run(rng.bi(), glide(2500, 300, t / 0.4)) * 2.5 * envAD(t, 0.001, 0.18);
        return body;
    });
    mixAt(m, thump(100, 28, 0.5, 0.4, 1.2), 0, 1.2);
    return withReverb(m, 0.55, 0.85, 0.6);
}

// 33: the boss hurt, a deep distorted growl with a heavy thump.
Mono bossGrowl() {
    Osc o, sub;
    SVF lp;
    Mono m = gen(0.55, [=](double t) mutable {
        double f = glide(78, 48, t / 0.5);
        double x = std::tanh(4.0 * (o.saw(f) + 0.5 * sub.pulse(f * 0.5, 0.3)));
        lp.run(x, 900, 1.2);
        double rough = 0.65 + 0.35 * std::sin(TAU * 31 * t);
        return lp.lp * rough * envADSR(t, 0.01, 0.1, 0.7, 0.25, 0.25);
    });
    mixAt(m, thump(90, 40, 0.1, 0.08, 0.25), 0, 0.8);
    return m;
}

// 34: blades cutting, a fast metallic "shing".
Mono bladesShing() {
    const double ratios[4] = {1.0, 1.73, 2.61, 3.9};
    const double taus[4] = {0.15, 0.1, 0.07, 0.04};
    Mono m = noiseBand(34, 0.12, 7500, 3000, 0.08, 3, 0.005, 0.03);
    mixAt(m, gen(0.3, [=](double t) { return metal(t, 3100, ratios, taus, 4); }), 0.01, 0.5);
    return m;
}

// Loudness of the loudest 50 ms, after a high pass so that deep booms aren't judged louder
// than they sound.
double loudestRms(const Mono& m) {
    Mono w(m.size());
    SVF hp;
    for (size_t i = 0; i < m.size(); ++i) {
        hp.run(m[i], 150, 0.7);
        w[i] = (float)hp.hp;
    }
    const size_t win = frames(0.05), hop = frames(0.01);
    double best = 0;
    for (size_t s = 0; s + 1 < w.size(); s += hop) {
        size_t e = std::min(w.size(), s + win);
        double sum = 0;
        for (size_t i = s; i < e; ++i) sum += (double)w[i] * w[i];
        best = std::max(best, std::sqrt(sum / (double)win));
    }
    return best;
}

} // namespace

bool isEffectFile(int n) { return n >= 3 && n <= 34 && n != 16; }

void normaliseEffect(Mono& m) {
    // Trim the silent tail, then fade both ends so the sound starts and stops without a click.
    size_t end = m.size();
    while (end > 0 && std::fabs(m[end - 1]) < 1e-4f) --end;
    m.resize(std::max<size_t>(end, (size_t)frames(0.05)));
    const size_t fadeIn = frames(0.001), fadeOut = std::min(m.size() / 4, (size_t)frames(0.02));
    for (size_t i = 0; i < fadeIn && i < m.size(); ++i) m[i] *= (float)i / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i) m[m.size() - 1 - i] *= (float)i / fadeOut;

    double peak = 0;
    for (float v : m) peak = std::max(peak, (double)std::fabs(v));
    double rms = loudestRms(m);
    if (peak <= 0 || rms <= 0) return;
    const double targetRms = 0.2, maxPeak = 0.95;
    double gain = std::min(targetRms / rms, maxPeak / peak);
    for (float& v : m) v = (float)(v * gain);
}

Mono makeEffect(int n) {
    Mono m;
    switch (n) {
    case 3: m = swordSwing(); break;
    case 4: m = enemyHitThud(); break;
    case 5: m = enemyHitCrunch(); break;
    case 6: m = springBoing(); break;
    case 7: m = softBlip(); break;
    case 8: m = barrelRoar(); break;
    case 9: m = blockBreak(); break;
    case 10: m = enemyPoof(); break;
    case 11: m = itemPickup(); break;
    case 12: m = teleportShimmer(); break;
    case 13: m = barrelCrack(); break;
    case 14: m = lightningZap(); break;
    case 15: m = switchClick(); break;
    case 17: m = runFanfare(); break;
    case 18: m = knightHurt(); break;
    case 19: m = exitChime(); break;
    case 20: m = shopBell(); break;
    case 21: m = chestOpen(); break;
    case 22: m = coinBling(); break;
    case 23: m = victoryJingle(); break;
    case 24: m = gasHiss(); break;
    case 25: m = tillChing(); break;
    case 26: m = refuseBuzz(); break;
    case 27: m = poisoned(); break;
    case 28: m = bubbles(); break;
    case 29: m = lockedRattle(); break;
    case 30: m = spearStab(); break;
    case 31: m = vineSave(); break;
    case 32: m = airBombBlast(); break;
    case 33: m = bossGrowl(); break;
    case 34: m = bladesShing(); break;
    default: return m;
    }
    normaliseEffect(m);
    return m;
}

} // namespace sg
