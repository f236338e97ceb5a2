// Building blocks of the game's sound generator: oscillators, noise, envelopes, filters and
// a small reverb. Everything is deterministic (fixed seeds), so a rebuild writes the same sounds.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sg {

constexpr int SR = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

using Mono = std::vector<float>;
struct Stereo {
    Mono l, r;
};

inline int frames(double seconds) { return (int)std::lround(seconds * SR); }
inline double mtof(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
// Exponential glide from a to b as t goes 0..1 (sounds even across octaves).
inline double glide(double a, double b, double t) { return a * std::pow(b / a, clamp01(t)); }

// xorshift noise: cheap, and the same every run.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    double uni() { return (double)(next() >> 11) * (1.0 / 9007199254740992.0); } // [0,1)
    double bi() { return uni() * 2.0 - 1.0; }                                     // [-1,1)
};

// Band-limited step correction for saw and pulse waves, so high notes don't alias into hiss.
inline double polyblep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One phase accumulator; call one wave function per sample with the current frequency.
struct Osc {
    double ph = 0.0;
    void adv(double f) {
        ph += f / SR;
        ph -= std::floor(ph);
    }
    double sine(double f) {
        double v = std::sin(TAU * ph);
        adv(f);
        return v;
    }
    double saw(double f) {
        double dt = std::min(f / SR, 0.5);
        double v = 2.0 * ph - 1.0 - polyblep(ph, dt);
        adv(f);
        return v;
    }
    double pulse(double f, double pw = 0.5) {
        double dt = std::min(f / SR, 0.5);
        double v = ph < pw ? 1.0 : -1.0;
        v += polyblep(ph, dt);
        double t2 = ph - pw;
        t2 -= std::floor(t2);
        v -= polyblep(t2, dt);
        adv(f);
        return v;
    }
    double tri(double f) {
        double v = 4.0 * std::fabs(ph - 0.5) - 1.0;
        adv(f);
        return v;
    }
};

// Attack (linear), then exponential decay with time constant tau.
inline double envAD(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Classic ADSR; `gate` is how long the note is held.
inline double envADSR(double t, double a, double d, double s, double r, double gate) {
    auto held = [&](double u) {
        if (u < a) return u / a;
        if (u < a + d) return 1.0 - (1.0 - s) * (u - a) / d;
        return s;
    };
    if (t < 0) return 0;
    if (t < gate) return held(t);
    double level = held(gate);
    double u = t - gate;
    return u >= r ? 0.0 : level * (1.0 - u / r) * (1.0 - u / r);
}

// Zero-delay state-variable filter: low, band and high pass from one structure, cutoff may move
// every sample (sweeps, envelopes).
struct SVF {
    double ic1 = 0, ic2 = 0;
    double lp = 0, bp = 0, hp = 0;
    void run(double x, double fc, double q) {
        fc = std::clamp(fc, 10.0, SR * 0.45);
        double g = std::tan(PI * fc / SR);
        double k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        lp = v2;
        bp = v1;
        hp = x - k * v1 - v2;
    }
};

// One-pole low pass, for smoothing noise into rumbles.
struct OnePole {
    double z = 0;
    double run(double x, double fc) {
        double a = std::exp(-TAU * fc / SR);
        z = x * (1.0 - a) + z * a;
        return z;
    }
};

// Inharmonic metal: a few sines at fixed ratios, each decaying at its own speed.
inline double metal(double t, double f, const double* ratios, const double* taus, int n, double phase = 0) {
    double v = 0;
    for (int i = 0; i < n; ++i) v += std::sin(TAU * f * ratios[i] * t + phase * i) * std::exp(-t / taus[i]) / (1 + i * 0.5);
    return v;
}

// Small Schroeder reverb (four combs, two all-passes). Used on the music bus and a few effects.
struct Reverb {
    struct Comb {
        std::vector<float> buf;
        size_t i = 0;
        double fb, damp, z = 0;
        double run(double x) {
            double y = buf[i];
            z = y * (1 - damp) + z * damp;
            buf[i] = (float)(x + z * fb);
            if (++i == buf.size()) i = 0;
            return y;
        }
    };
    struct AllPass {
        std::vector<float> buf;
        size_t i = 0;
        double run(double x) {
            double b = buf[i];
            double y = -x + b;
            buf[i] = (float)(x + b * 0.5);
            if (++i == buf.size()) i = 0;
            return y;
        }
    };
    Comb c[4];
    AllPass a[2];
    Reverb(double size, double damp, int spread) {
        const int cl[4] = {1557, 1617, 1491, 1422};
        const int al[2] = {556, 441};
        for (int k = 0; k < 4; ++k) {
            c[k].buf.assign(cl[k] + spread, 0.f);
            c[k].fb = size;
            c[k].damp = damp;
        }
        for (int k = 0; k < 2; ++k) a[k].buf.assign(al[k] + spread / 2, 0.f);
    }
    double run(double x) {
        double y = 0;
        for (auto& cb : c) y += cb.run(x);
        y *= 0.25;
        for (auto& ap : a) y = ap.run(y);
        return y;
    }
};

// Adds reverb to a mono effect, letting the tail ring out after the dry sound.
inline Mono withReverb(const Mono& dry, double wet, double size, double tailSeconds) {
    Mono out(dry.size() + frames(tailSeconds), 0.f);
    Reverb rv(size, 0.3, 0);
    for (size_t i = 0; i < out.size(); ++i) {
        double x = i < dry.size() ? dry[i] : 0.0;
        out[i] = (float)(x + wet * rv.run(x));
    }
    return out;
}

} // namespace sg
