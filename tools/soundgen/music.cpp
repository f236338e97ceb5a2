/*
 * Turns songs written as text into finished stereo loops. A song function fills sections with
 * chords, melody lines and 16-step patterns; renderSong walks them bar by bar, collects notes with
 * absolute start steps and puts the drums straight into the mixer. The note lists then pass
 * through instruments, which render each note into a mono buffer of its own, and the buffers are
 * added to a ring as long as the track. The bars are counted first because the ring needs its
 * length before any sound is added, and finish comes last because it reads the filled buses.
 */
#include "music.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace sg {

namespace {

// ---------- notes and chords ----------

// Parses a note name such as "c5", "f#4" or "bb3" into a MIDI number (c4 = 60); -1 if not a note.
int noteMidi(const char*& p) {
    // The table is indexed by letter from a, while octaves start at c, so a and b hold the high
    // values 9 and 11. "f#4" gives 5 + 1 = 6 semitones, then 12 * 5 + 6 = 66.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    // Nothing has been consumed at this point, so on failure the caller's pointer still shows the
    // offending text for its error message.
    if (*p < 'a' || *p > 'g') return -1;
    int semis = base[*p - 'a'];
    ++p;
    if (*p == '#') {
        ++semis;
        // The b counts as a flat only when a digit follows; in "bb3" the first b is the note and
        // the second lowers it, giving 12 * 4 + 10 = 58.
        ++p;
    } else if (*p == 'b' && p[1] >= '0' && p[1] <= '9') {
        --semis;
        ++p;
    }
    int octave = 0;
    while (*p >= '0' && *p <= '9') octave = octave * 10 + (*p++ - '0');
    return 12 * (octave + 1) + semis;
}

struct Chord {
    int root = 0;          // pitch class 0..11 (c = 0)
    // Semitones above the root: a major triad plus the octave. parseChord overwrites single
    // entries for the other chord kinds.
    int tones[4] = {0, 4, 7, 12};
};

// "Am", "F", "E7", "F#dim", "Bb"...
Chord parseChord(const std::string& s) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};
    Chord c;
    size_t i = 0;
    // The name must begin with a letter from A to G in either case, because that letter indexes
    // the table directly.
    c.root = base[std::tolower(s[i++]) - 'a'];
    // A flat adds 11 instead of subtracting 1, so the value stays positive for the modulo: "Bb"
    // gives 11 + 11 = 22, which wraps to 10.
    if (i < s.size() && s[i] == '#') c.root += 1, ++i;
    else if (i < s.size() && s[i] == 'b') c.root += 11, ++i;
    c.root %= 12;
    std::string q = s.substr(i);
    // The sevenths replace the octave tone, so an arpeggio digit 3 plays the seventh over "E7" but
    // the octave over "E".
    if (q == "m") c.tones[1] = 3;
    else if (q == "dim") c.tones[1] = 3, c.tones[2] = 6;
    else if (q == "7") c.tones[3] = 10;
    else if (q == "m7") c.tones[1] = 3, c.tones[3] = 10;
    else if (!q.empty()) {
        std::fprintf(stderr, "soundgen: unknown chord %s\n", s.c_str());
        std::exit(1);
    }
    return c;
}

struct Note {
    double step;   // start, in sixteenths from the start of the track
    double len;    // length in sixteenths
    int midi;
    double vel;
};

// Reads a melody line: notes with "/n" lengths in sixteenths ("a4/4 c5/2"), "r/n" for rests
// and "|" bar lines, which are checked so a miscounted bar stops the build.
std::vector<Note> parseLine(const char* text, double startStep, double vel) {
    std::vector<Note> out;
    // The length carries over from note to note: one written without "/n" repeats the previous
    // length, and the first defaults to 4.
    double step = startStep, len = 4;
    const char* p = text;
    int bar = 0;
    while (*p) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        if (*p == '|') {
            ++bar;
            // The position must equal 16 steps for each bar line passed so far. Lengths 4, 2, 2,
            // 4, 2, 2 reach 16 at the first line and pass; a total of 15 or 17 stops the program.
            if (std::fmod(step - startStep, 16.0) != 0.0 || (step - startStep) != bar * 16.0) {
                std::fprintf(stderr, "soundgen: bar %d of \"%.30s...\" does not add up\n", bar, text);
                std::exit(1);
            }
            ++p;
            continue;
        }
        int midi = -1;
        if (*p == 'r') ++p;
        else {
            midi = noteMidi(p);
            if (midi < 0) {
                std::fprintf(stderr, "soundgen: bad note at \"%.10s\"\n", p);
                std::exit(1);
            }
        }
        if (*p == '/') {
            ++p;
            // strtod moves p past the number. Keep a space before the next note, because "4e5"
            // would be read as one number in exponent form.
            len = std::strtod(p, const_cast<char**>(&p));
        }
        // A rest keeps midi at -1, so it adds no note but still moves the position on.
        if (midi >= 0) out.push_back({step, len, midi, vel});
        step += len;
    }
    return out;
}

// ---------- instruments: each renders one note, tail included ----------

using Instrument = std::function<Mono(double freq, double gate, double vel)>;

// Calls f once per sample in rising time order. The instruments rely on this, since their
// oscillators and filters advance by one sample per call; their lambdas hold copies of that state,
// so every note starts fresh.
Mono render(double seconds, const std::function<double(double)>& f) {
    Mono m(frames(seconds));
    for (size_t i = 0; i < m.size(); ++i) m[i] = (float)f((double)i / SR);
    return m;
}

// Square-ish lead with a gentle filter sweep and a vibrato that comes in as the note is held.
Mono leadPulse(double f, double gate, double vel) {
    Osc o, lfo;
    SVF lp;
    // The buffer outlasts the gate by more than the 0.2 s release, so the envelope has reached
    // zero before the samples end.
    return render(gate + 0.25, [=](double t) mutable {
        // The vibrato depth is zero until 0.18 s and full at 0.48 s, so short notes stay steady.
        double vib = 1.0 + 0.006 * clamp01((t - 0.18) / 0.3) * lfo.sine(5.5);
        double pw = 0.3 + 0.1 * std::sin(TAU * 0.7 * t);
        // The cutoff is a multiple of the note's frequency, rising to 8 times it within 10 ms and
        // settling towards 2 times, so high and low notes keep a similar colour.
        lp.run(o.pulse(f * vib, pw), f * (2.0 + 6.0 * envAD(t, 0.01, 0.15)), 0.9);
        return lp.lp * envADSR(t, 0.008, 0.12, 0.7, 0.2, gate) * vel;
    });
}

// Bright saw lead for the driving track.
Mono leadSaw(double f, double gate, double vel) {
    Osc a, b, lfo;
    SVF lp;
    return render(gate + 0.2, [=](double t) mutable {
        double vib = 1.0 + 0.007 * clamp01((t - 0.15) / 0.25) * lfo.sine(6.0);
        // The second saw runs 0.4 percent sharp, so the two drift in and out of phase and thicken
        // the tone.
        double x = 0.5 * (a.saw(f * vib) + b.saw(f * vib * 1.004));
        lp.run(x, f * (3.0 + 8.0 * envAD(t, 0.005, 0.12)), 1.2);
        return lp.lp * envADSR(t, 0.005, 0.1, 0.75, 0.15, gate) * vel;
    });
}

// Glassy bell for the mysterious track and counter-melodies.
Mono bellLead(double f, double gate, double vel) {
    Osc car, mod;
    return render(gate + 1.2, [=](double t) mutable {
        // The modulation fades with a time constant of 0.35 s against 0.6 s for the loudness, so
        // the note starts bright and ends close to a plain sine. The gate only sets how long the
        // buffer is.
        double idx = 1.5 * envAD(t, 0.001, 0.35);
        double x = car.sine(f * (1.0 + 0.5 * idx * mod.sine(f * 3.5)));
        return x * envAD(t, 0.002, 0.6) * vel;
    });
}

// Soft flute-like lead: sine and triangle with breath.
Mono softLead(double f, double gate, double vel) {
    Osc a, b, lfo;
    // Seeding from the frequency gives a pitch the same breath noise each time it is played, which
    // keeps the output repeatable.
    Rng rng((uint64_t)(f * 100));
    SVF bp;
    return render(gate + 0.3, [=](double t) mutable {
        double vib = 1.0 + 0.008 * clamp01((t - 0.2) / 0.3) * lfo.sine(5.0);
        bp.run(rng.bi(), f * 2, 2);
        double x = 0.7 * a.sine(f * vib) + 0.25 * b.tri(f * vib) + 0.08 * bp.bp;
        return x * envADSR(t, 0.04, 0.1, 0.8, 0.25, gate) * vel;
    });
}

// Bass: saw and a sub square under a plucky low pass.
Mono bass(double f, double gate, double vel) {
    Osc a, b;
    SVF lp;
    return render(gate + 0.08, [=](double t) mutable {
        // The pulse runs at half the frequency, one octave below the written note.
        double x = 0.6 * a.saw(f) + 0.5 * b.pulse(f * 0.5, 0.5);
        lp.run(x, f * (2.5 + 10.0 * envAD(t, 0.003, 0.08)), 1.1);
        return lp.lp * envADSR(t, 0.004, 0.2, 0.75, 0.06, gate) * vel;
    });
}

// Pad: three detuned saws, slow attack, dark filter.
Mono pad(double f, double gate, double vel) {
    Osc o[3];
    SVF lp;
    return render(gate + 0.8, [=](double t) mutable {
        double x = (o[0].saw(f * 0.997) + o[1].saw(f) + o[2].saw(f * 1.0035)) / 3.0;
        // This cutoff ignores the pitch and swings between 600 and 1200 Hz once every four
        // seconds.
        lp.run(x, 900 + 300 * std::sin(TAU * 0.25 * t), 0.7);
        // The 0.8 s release fills the extra buffer time exactly; shortening the buffer alone would
        // cut the fade off.
        return lp.lp * envADSR(t, 0.35, 0.5, 0.8, 0.8, gate) * vel;
    });
}

// Arpeggio pluck.
Mono pluck(double f, double gate, double vel) {
    Osc o;
    SVF lp;
    return render(gate + 0.15, [=](double t) mutable {
        lp.run(o.pulse(f, 0.5), f * (1.5 + 8.0 * envAD(t, 0.001, 0.05)), 0.8);
        return lp.lp * envAD(t, 0.002, 0.12) * vel;
    });
}

// ---- drums ----
Mono kick() {
    Osc o;
    return render(0.35, [=](double t) mutable {
        // The pitch falls from 160 to 45 Hz in 80 ms. The second term has no oscillator: it is a
        // very short pulse that gives the click at the start.
        return o.sine(glide(160, 45, t / 0.08)) * envAD(t, 0.001, 0.12) + 0.3 * envAD(t, 0.0002, 0.003);
    });
}
Mono snare() {
    Osc o;
    Rng rng(77);
    SVF bp;
    return render(0.25, [=](double t) mutable {
        // Filtered noise around 2000 Hz supplies the rattle, while the short falling sine below it
        // supplies the body.
        bp.run(rng.bi(), 2000, 0.6);
        return 0.45 * o.sine(glide(230, 170, t / 0.03)) * envAD(t, 0.001, 0.05) + 0.8 * bp.bp * envAD(t, 0.001, 0.07);
    });
}
Mono hat(bool open) {
    Rng rng(open ? 79 : 78);
    SVF hp;
    return render(open ? 0.3 : 0.06, [=](double t) mutable {
        hp.run(rng.bi(), 7500, 0.8);
        return hp.hp * envAD(t, 0.0005, open ? 0.09 : 0.015);
    });
}
Mono tom(double f) {
    Osc o;
    return render(0.4, [=](double t) mutable { return o.sine(glide(f * 1.6, f, t / 0.05)) * envAD(t, 0.001, 0.15); });
}

// ---------- the mixer ----------

// Three buses (dry, reverb send, echo send), each a stereo ring of the track's exact length:
// anything that rings past the end is folded onto the start, which is what makes the loop
// seamless.
struct Mix {
    double stepSec;
    size_t length;
    Stereo dry, send, echo;
    // A step is a quarter of a beat: at 96 bpm it lasts 0.15625 s, so a bar takes 2.5 s.
    Mix(double bpm, int bars) : stepSec(60.0 / bpm / 4.0) {
        length = (size_t)std::lround(bars * 16 * stepSec * SR);
        for (Stereo* b : {&dry, &send, &echo}) {
            b->l.assign(length, 0.f);
            b->r.assign(length, 0.f);
        }
    }
    void add(const Mono& m, double step, double gain, double pan, double sendAmount, double echoAmount = 0) {
        // The position is worked out from the start of the track each time, so rounding to whole
        // samples does not build up over many bars.
        size_t at = (size_t)std::lround(step * stepSec * SR) % length;
        // Constant-power panning: the squares of the two gains add up to gain squared, and the
        // centre gives 0.707 on each side. The pan must stay within -1 to 1 for the square roots.
        double gl = gain * std::sqrt(0.5 * (1.0 - pan)), gr = gain * std::sqrt(0.5 * (1.0 + pan));
        for (size_t i = 0; i < m.size(); ++i) {
            size_t j = (at + i) % length;
            dry.l[j] += (float)(m[i] * gl);
            dry.r[j] += (float)(m[i] * gr);
            send.l[j] += (float)(m[i] * gl * sendAmount);
            send.r[j] += (float)(m[i] * gr * sendAmount);
            echo.l[j] += (float)(m[i] * gl * echoAmount);
            echo.r[j] += (float)(m[i] * gr * echoAmount);
        }
    }
    // gateFrac shortens only the held part, so the release starts before the next note. Four steps
    // at 116 bpm with 0.92 are held for about 0.476 s.
    void notes(const std::vector<Note>& ns, const Instrument& inst, double gateFrac, double gain, double pan,
               double sendAmount, double echoAmount = 0) {
        for (const Note& n : ns)
            add(inst(mtof(n.midi), n.len * stepSec * gateFrac, n.vel), n.step, gain, pan, sendAmount, echoAmount);
    }
    // Runs the effects twice round the ring, keeping the second lap: the tails from the end of
    // the track are then already sounding at the start.
    Stereo finish(double wet) {
        // The right reverb gets longer delay lines, so the two sides ring differently and the tail
        // sounds wide.
        Reverb rl(0.82, 0.35, 0), rr(0.82, 0.35, 23);
        // A ping-pong echo: a dotted eighth on the left, a quarter on the right, feeding across.
        const size_t dl = (size_t)std::lround(3 * stepSec * SR), dr = (size_t)std::lround(4 * stepSec * SR);
        std::vector<float> el(dl, 0.f), er(dr, 0.f);
        size_t il = 0, ir = 0;
        OnePole darkL, darkR;
        // The dry bus is copied once and not touched by the laps, so running the effects twice
        // does not double it.
        Stereo out = dry;
        for (int lap = 0; lap < 2; ++lap)
            for (size_t i = 0; i < length; ++i) {
                double yl = rl.run(send.l[i]), yr = rr.run(send.r[i]);
                // Both outputs are read before either line is written, so each side feeds on the
                // other's delayed sample. The slots read here are then reused for new input, which
                // makes the ring size the delay time.
                double outL = el[il], outR = er[ir];
                el[il] = (float)(darkL.run(echo.l[i] + 0.45 * outR, 3500));
                er[ir] = (float)(darkR.run(echo.r[i] + 0.45 * outL, 3500));
                il = (il + 1) % dl;
                ir = (ir + 1) % dr;
                // The first lap only fills the delay lines and reverbs. The echo is added at full
                // level because its amount was already set per note, whereas the reverb is scaled
                // by wet.
                if (lap == 1) {
                    out.l[i] += (float)(wet * yl + outL);
                    out.r[i] += (float)(wet * yr + outR);
                }
            }
        double peak = 0;
        for (size_t i = 0; i < length; ++i) peak = std::max({peak, (double)std::fabs(out.l[i]), (double)std::fabs(out.r[i])});
        // One gain for both channels keeps the stereo balance and brings the loudest sample to
        // 0.85, so the gains used elsewhere matter only relative to each other. A silent track
        // keeps gain 1 and avoids a division by zero.
        double g = peak > 0 ? 0.85 / peak : 1.0;
        for (size_t i = 0; i < length; ++i) {
            out.l[i] = (float)(out.l[i] * g);
            out.r[i] = (float)(out.r[i] * g);
        }
        return out;
    }
};

// ---------- songs ----------

// One section of a song: its chords (one per bar), the lines played over them and its drums.
struct Section {
    std::vector<std::string> chords;
    const char* melody = "";   // lead line, bars separated by "|"
    const char* counter = "";  // second line for the bell or soft lead
    const char* bass = "";     // 16 steps: R root, O octave, 5 fifth, 3 third, "." hold, "-" rest
    const char* arp = "";      // 16 steps: 0-3 chord tone, "." hold, "-" rest
    bool pad = true;
    const char* kick = "";     // 16 steps of "x"; the last bar of the section uses the fill
    // An "x" is a snare hit and a "t" is a tom.
    const char* snare = "";
    const char* hat = "";      // "x" closed, "o" open
    // Null means the normal pattern carries on in the last bar; an empty string would silence that
    // drum there.
    const char* fillKick = nullptr;
    const char* fillSnare = nullptr;
    const char* fillHat = nullptr;
};

struct Song {
    double bpm;
    // lead plays the melody lines and second plays the counter lines.
    Instrument lead, second;
    double leadGain, secondGain;
    std::vector<Section> sections;
    // Drives only the small random changes in drum loudness.
    uint64_t seed;
};

// The chord's idx-th tone as the first such pitch at or above `lowest` (the octave tone one
// octave higher).
int chordTone(const Chord& c, int idx, int lowest) {
    int offset = c.tones[idx % 4];
    int pc = (c.root + offset) % 12;
    // The remainder can be negative in C++, hence the added 12 and second modulo. For an A root
    // with lowest 36, (9 - 36) % 12 is -3, which becomes 9 and gives 45. Tones may come out
    // inverted: above 69, an E chord has its root at 76 but its fifth at 71.
    return lowest + ((pc - lowest) % 12 + 12) % 12 + (offset >= 12 ? 12 : 0);
}

// Turns a 16-step pattern into notes, each held until the next symbol.
template <class PitchOf>
void patternNotes(const char* pat, double barStep, PitchOf pitchOf, double vel, std::vector<Note>& out) {
    size_t n = std::strlen(pat);
    for (size_t i = 0; i < n; ++i) {
        char ch = pat[i];
        if (ch == '.' || ch == '-') continue;
        size_t j = i + 1;
        while (j < n && pat[j] == '.') ++j;
        int midi = pitchOf(ch);
        // A hold ends with the pattern, so no note runs into the next bar. "R.......R...O..."
        // gives lengths 8, 4 and 4. Notes off the beat are softer, and a symbol that pitchOf
        // answers with -1 is dropped.
        if (midi >= 0) out.push_back({barStep + (double)i, (double)(j - i), midi, vel * (i % 4 == 0 ? 1.0 : 0.85)});
    }
}

Stereo renderSong(const Song& song) {
    int bars = 0;
    for (const Section& s : song.sections) bars += (int)s.chords.size();
    Mix mix(song.bpm, bars);
    // These hits are rendered once and reused; toms are rendered per hit because their pitch
    // depends on the step.
    const Mono kk = kick(), sn = snare(), hc = hat(false), ho = hat(true);
    Rng rng(song.seed);

    std::vector<Note> lead, second, bassNotes, padNotes, arpNotes;
    int bar = 0;
    for (const Section& s : song.sections) {
        // Taken before the chord loop advances bar, so melody and counter start together with the
        // section's first chord.
        double start = bar * 16.0;
        if (*s.melody) {
            auto v = parseLine(s.melody, start, 1.0);
            lead.insert(lead.end(), v.begin(), v.end());
        }
        if (*s.counter) {
            auto v = parseLine(s.counter, start, 1.0);
            second.insert(second.end(), v.begin(), v.end());
        }
        for (size_t b = 0; b < s.chords.size(); ++b, ++bar) {
            Chord c = parseChord(s.chords[b]);
            double at = bar * 16.0;
            if (*s.bass)
                patternNotes(s.bass, at, [&](char ch) {
                    // The root lies between 36 and 47. The fifth and third are searched upwards
                    // from it, so they never fall below the root.
                    int root = chordTone(c, 0, 36);
                    switch (ch) {
                    case 'R': return root;
                    case 'O': return root + 12;
                    case '5': return chordTone(c, 2, root);
                    case '3': return chordTone(c, 1, root);
                    default: return -1;
                    }
                }, 1.0, bassNotes);
            if (*s.arp)
                patternNotes(s.arp, at, [&](char ch) { return ch >= '0' && ch <= '3' ? chordTone(c, ch - '0', 69) : -1; },
                             1.0, arpNotes);
            if (s.pad)
                for (int k = 0; k < 3; ++k) padNotes.push_back({at, 16.0, chordTone(c, k, 55), 1.0});
            bool last = b + 1 == s.chords.size();
            const char* kp = last && s.fillKick ? s.fillKick : s.kick;
            const char* sp = last && s.fillSnare ? s.fillSnare : s.snare;
            const char* hp = last && s.fillHat ? s.fillHat : s.hat;
            for (int i = 0; i < 16; ++i) {
                // A random number is drawn on every step, hit or not, so editing a drum pattern
                // leaves the accents of later steps unchanged.
                double accent = (i % 4 == 0 ? 1.0 : 0.8) * (0.92 + 0.08 * rng.uni());
                if (i < (int)std::strlen(kp) && kp[i] == 'x') mix.add(kk, at + i, 0.9 * accent, 0.0, 0.05);
                if (i < (int)std::strlen(sp) && sp[i] == 'x') mix.add(sn, at + i, 0.5 * accent, 0.1, 0.25);
                // The pitch cycles through 110, 140 and 170 Hz, so "tttt" on steps 12 to 15 plays
                // 110, 140, 170, 110.
                if (i < (int)std::strlen(sp) && sp[i] == 't') mix.add(tom(110 + 30 * (i % 3)), at + i, 0.6 * accent, -0.2, 0.2);
                if (i < (int)std::strlen(hp) && hp[i] == 'x') mix.add(hc, at + i, 0.22 * accent, 0.3, 0.05);
                if (i < (int)std::strlen(hp) && hp[i] == 'o') mix.add(ho, at + i, 0.2 * accent, 0.3, 0.1);
            }
        }
    }
    mix.notes(lead, song.lead, 0.92, song.leadGain, -0.05, 0.3, 0.22);
    mix.notes(second, song.second, 0.9, song.secondGain, 0.35, 0.45, 0.15);
    mix.notes(bassNotes, bass, 0.85, 0.55, 0.0, 0.05);
    // The pad's three chord tones spread across the stereo field.
    for (size_t k = 0; k < padNotes.size(); ++k) {
        const Note& n = padNotes[k];
        // Pad notes are held for the full bar, so their release overlaps the slow attack of the
        // next chord.
        mix.add(pad(mtof(n.midi), n.len * mix.stepSec, n.vel), n.step, 0.16, (double)(k % 3) * 0.5 - 0.5, 0.5);
    }
    mix.notes(arpNotes, pluck, 0.8, 0.13, -0.4, 0.35);
    return mix.finish(0.35);
}

// 1: the main dungeon theme, A minor, a steady walk through mossy halls.
Song songHalls() {
    Song s;
    s.bpm = 116;
    s.lead = leadPulse;
    s.second = bellLead;
    s.leadGain = 0.32;
    s.secondGain = 0.2;
    s.seed = 1;
    Section intro;
    intro.chords = {"Am", "F", "G", "E"};
    intro.counter = "a4/2 e5/2 a5/4 e5/4 c5/4 | a4/2 c5/2 f5/4 c5/4 a4/4 | b4/2 d5/2 g5/4 d5/4 b4/4 | g#4/4 b4/4 e5/8";
    intro.bass = "R.......R...O...";
    intro.kick = "x.......x.......";
    intro.hat = "x.x.x.x.x.x.x.x.";
    intro.fillSnare = "............xxxx";
    Section a;
    a.chords = {"Am", "F", "C", "G", "Am", "F", "G", "E"};
    // Adjacent literals join into one line, so the "|" before the break is needed: without it the
    // next bar line would be counted as the fourth at step 80 instead of 64.
    a.melody = "a4/4 c5/2 e5/2 a5/4 g5/2 e5/2 | f5/6 e5/2 c5/4 a4/4 | g4/4 c5/2 e5/2 g5/6 e5/2 | d5/8 b4/4 g4/4 |"
               "a4/4 c5/2 e5/2 a5/4 b5/2 c6/2 | a5/6 g5/2 f5/4 e5/4 | d5/4 e5/2 f5/2 g5/4 f5/2 d5/2 | e5/8 g#4/4 b4/4";
    a.bass = "R...R.O.R...5.R.";
    a.kick = "x.....x.x.......";
    a.snare = "....x.......x...";
    a.hat = "x.x.x.x.x.x.x.xo";
    // A fill replaces the whole bar, so it has to repeat the regular hits on steps 4 and 12.
    a.fillSnare = "....x.......x.xx";
    Section b;
    b.chords = {"Dm", "Am", "F", "E", "Dm", "Am", "F", "E7"};
    b.melody = "d5/2 f5/2 a5/4 g5/2 f5/2 e5/4 | c5/4 e5/4 a4/8 | f4/2 a4/2 c5/2 f5/2 e5/4 c5/4 | b4/6 g#4/2 e4/8 |"
               "d5/2 f5/2 a5/4 c6/4 a5/4 | e6/6 d6/2 c6/4 b5/4 | a5/4 c6/4 a5/2 f5/2 e5/4 | e5/4 g#5/4 b5/8";
    // The rests keep each bar at 16 steps, so the two short phrases land in bars two and four.
    b.counter = "r/16 | r/8 e6/4 c6/4 | r/16 | r/8 b5/4 g#5/4 | r/16 | r/16 | r/16 | r/16";
    b.bass = "R.R.O.R.R.R.O.5.";
    b.arp = "0123012301230123";
    b.kick = "x.....x.x.....x.";
    b.snare = "....x.......x...";
    b.hat = "xxxxxxxxxxxxxxxx";
    b.fillSnare = "....x...x.xxtttt";
    // This copies the section as it stands here, so later changes to a would not reach it.
    Section a2 = a;
    a2.melody = "a4/4 c5/2 e5/2 a5/4 g5/2 e5/2 | f5/6 e5/2 c5/4 a4/4 | g4/4 c5/2 e5/2 g5/6 e5/2 | d5/4 g5/4 b5/4 d6/4 |"
                "c6/4 b5/2 a5/2 e5/4 a5/4 | a5/6 g5/2 f5/4 e5/4 | d5/4 e5/2 f5/2 g5/4 f5/2 d5/2 | e5/4 d5/2 c5/2 b4/8";
    a2.arp = "0.1.2.1.0.1.2.1.";
    Section outro;
    outro.chords = {"F", "G", "Am", "E"};
    outro.counter = "c5/8 a4/8 | d5/8 b4/8 | e5/16 | g#4/8 b4/8";
    outro.bass = "R.......R.......";
    outro.kick = "x.......x.......";
    outro.hat = "x...x...x...x...";
    outro.fillSnare = "........x.x.xxxx";
    // The last chord, E, leads back to the opening Am when the loop restarts.
    s.sections = {intro, a, b, a2, outro};
    return s;
}

// 2: the driving track, D minor, quick and urgent.
Song songChase() {
    Song s;
    s.bpm = 138;
    s.lead = leadSaw;
    s.second = pluck;
    s.leadGain = 0.28;
    s.secondGain = 0.22;
    s.seed = 2;
    Section intro;
    intro.chords = {"Dm", "Dm", "Bb", "C"};
    intro.bass = "R.R.O.R.R.R.O.R.";
    intro.arp = "0.1.2.3.2.1.0.1.";
    intro.kick = "x...x...x...x...";
    intro.hat = "..x...x...x...x.";
    intro.fillSnare = "........x.x.xxxx";
    intro.pad = false;
    Section a;
    a.chords = {"Dm", "Bb", "C", "Dm", "Dm", "Bb", "Gm", "A"};
    a.melody = "d5/3 d5/3 f5/2 a5/4 g5/2 f5/2 | f5/3 d5/3 bb4/2 d5/8 | e5/3 c5/3 g4/2 c5/4 e5/4 | f5/4 e5/4 d5/8 |"
               "d5/3 d5/3 f5/2 a5/4 c6/2 a5/2 | bb5/6 a5/2 g5/4 f5/4 | g5/3 f5/3 e5/2 d5/4 bb4/4 | a4/4 c#5/4 e5/4 a5/4";
    a.bass = "R.R.O.R.R.R.O.R.";
    a.kick = "x...x...x...x...";
    a.snare = "....x.......x...";
    a.hat = "xxoxxxoxxxoxxxox";
    a.fillSnare = "....x.......xxxx";
    Section b;
    b.chords = {"Gm", "Dm", "Bb", "A", "Gm", "Dm", "Eb", "A"};
    b.melody = "bb5/8 a5/4 g5/4 | f5/6 e5/2 d5/8 | d5/4 f5/4 bb5/4 a5/2 g5/2 | a5/12 r/4 |"
               "g5/2 a5/2 bb5/4 d6/8 | c6/4 a5/4 f5/4 d5/4 | eb5/4 g5/4 bb5/4 g5/4 | a5/4 g5/2 f5/2 e5/4 c#5/4";
    b.arp = "0120012001200120";
    // The holds give lengths 3, 1, 3, 1, 3, 1, 2, 2, which add up to 16.
    b.bass = "R..RR..RR..RO.5.";
    b.kick = "x..x..x.x..x..x.";
    b.snare = "....x.......x...";
    b.hat = "x.x.x.x.x.x.x.x.";
    b.fillSnare = "....x..x.xttttxx";
    Section a2 = a;
    a2.arp = "0.2.1.2.0.2.1.2.";
    Section brk;
    brk.chords = {"Bb", "C", "Dm", "A"};
    brk.counter = "d6/2 bb5/2 f5/2 d5/2 bb4/8 | e6/2 c6/2 g5/2 e5/2 c5/8 | f6/2 d6/2 a5/2 f5/2 d5/8 | e6/2 c#6/2 a5/2 e5/2 c#5/8";
    brk.bass = "R.......R.......";
    brk.kick = "x.........x.....";
    brk.snare = "........x.......";
    brk.hat = "x...x...x...x...";
    brk.fillSnare = "........x.xxtttt";
    // The second pass through b has the same notes but other drum accents, because the random
    // sequence runs on.
    s.sections = {intro, a, b, brk, a2, b};
    return s;
}

// 16: the mysterious track, E minor with a raised seventh, slow and watchful.
Song songDepths() {
    Song s;
    s.bpm = 96;
    s.lead = bellLead;
    s.second = softLead;
    s.leadGain = 0.34;
    s.secondGain = 0.24;
    s.seed = 16;
    Section intro;
    intro.chords = {"Em", "Em", "C", "B"};
    intro.bass = "R.......5...O...";
    intro.arp = "0.1.2.1.0.1.2.1.";
    intro.kick = "x...............";
    intro.hat = "....x.......x...";
    intro.fillSnare = "............tttt";
    Section a;
    a.chords = {"Em", "C", "Am", "B", "Em", "C", "Am", "B"};
    a.melody = "e5/4 g5/4 b5/6 a5/2 | g5/4 e5/4 c5/8 | a4/4 c5/4 e5/4 d5/2 c5/2 | b4/8 d#5/4 f#5/4 |"
               "e5/4 g5/4 b5/4 e6/4 | d6/4 c6/4 b5/4 g5/4 | a5/4 g5/2 f#5/2 e5/4 c5/4 | d#5/8 f#5/4 b4/4";
    a.bass = "R.......5...O...";
    a.kick = "x.......x.......";
    a.snare = "....x.......x...";
    a.hat = "..x...x...x...x.";
    a.fillSnare = "....x.......x.tt";
    Section b;
    b.chords = {"Am", "Em", "C", "B", "Am", "Em", "F", "B7"};
    // The roles swap here: the soft lead carries the tune while the bell rests for half of each
    // bar and then answers.
    b.counter = "c6/6 b5/2 a5/8 | g5/6 f#5/2 e5/8 | e5/4 g5/4 c6/4 b5/2 a5/2 | b5/12 a5/2 f#5/2 |"
                "a5/4 c6/4 e6/8 | d6/4 b5/4 g5/4 e5/4 | f5/4 a5/4 c6/4 a5/4 | d#6/8 b5/4 f#5/4";
    b.melody = "r/8 e5/8 | r/8 b4/8 | r/8 g5/8 | r/8 f#5/8 | r/8 e5/8 | r/8 b4/8 | r/8 a5/8 | r/8 b5/8";
    b.arp = "0.1.2.3.2.1.0.1.";
    b.bass = "R.....R.5.....O.";
    b.kick = "x.......x.....x.";
    b.snare = "....x.......x...";
    b.hat = "x.x.x.x.x.x.x.x.";
    b.fillSnare = "....x.......tttt";
    Section outro;
    // Six chords make this section six bars long, bringing the track to 34 bars, or 85 s at 96
    // bpm.
    outro.chords = {"Em", "C", "Am", "B", "C", "B"};
    outro.melody = "e5/16 | g5/8 e5/8 | c5/16 | b4/16 | c5/8 e5/8 | d#5/8 b4/8";
    outro.bass = "R.......5.......";
    outro.arp = "0.1.2.1.0.1.2.1.";
    outro.kick = "x.......x.......";
    outro.hat = "....x.......x...";
    outro.fillSnare = "........tttttttt";
    s.sections = {intro, a, b, a, outro};
    return s;
}

} // namespace

// A new track number has to be added both here and in makeMusic, which renders the third song for
// any number other than 1 or 2.
bool isMusicFile(int n) { return n == 1 || n == 2 || n == 16; }

Stereo makeMusic(int n) {
    if (n == 1) return renderSong(songHalls());
    if (n == 2) return renderSong(songChase());
    return renderSong(songDepths());
}

} // namespace sg
