// A snapshot of the world: every subsystem writes its own state into one byte string and reads
// it back in the same order, so a run put aside is taken up exactly where it stood. Each
// subsystem's keep function lives beside its state; keepworld calls them in turn.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "shell/records.h"

namespace mw {

// Writes values into `bytes`, or reads them back from it in the same order. A read past the end
// or a list longer than what is left marks the snapshot broken; nothing is read after that.
class xsnap {
public:
    // A writer with room for `expected` bytes, so a large snapshot grows its buffer once instead
    // of copying it at every doubling.
    static xsnap writer(std::size_t expected = 0) {
        xsnap s(false, {});
        s.bytes_.reserve(expected);
        return s;
    }
    static xsnap reader(std::string bytes) { return xsnap(true, std::move(bytes)); }

    bool reading() const { return reading_; }
    bool broken() const { return broken_; }
    bool allRead() const { return !broken_ && pos_ == bytes_.size(); }
    const std::string& bytes() const { return bytes_; }
    std::string release() { return std::move(bytes_); }  // the written bytes, handed over without a copy
    void fail() { broken_ = true; }  // what was read makes no sense

    // Plain values and records without lists or text, byte for byte.
    template <typename T>
    void raw(T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!reading_) {
            bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
        } else if (take(sizeof v)) {
            std::memcpy(&v, bytes_.data() + pos_ - sizeof v, sizeof v);
        }
    }
    // A length, 64 bits wide on every system; on reading, false when the rest could not hold
    // `n` entries of at least `least` bytes each.
    bool count(std::size_t& n, std::size_t least);

private:
    xsnap(bool reading, std::string bytes) : reading_(reading), bytes_(std::move(bytes)) {}
    bool take(std::size_t n);
    bool reading_;
    std::string bytes_;
    std::size_t pos_ = 0;
    bool broken_ = false;
};

void keep(xsnap& s, std::string& v);
void keep(xsnap& s, std::vector<bool>& v);
void keep(xsnap& s, xblok& b);
void keep(xsnap& s, xenemy& e);
void keep(xsnap& s, xroom& r);
void keep(xsnap& s, xproj& p);
void keep(xsnap& s, xfx& f);
void keep(xsnap& s, xtxt& t);

template <typename T>
    requires std::is_trivially_copyable_v<T>
void keep(xsnap& s, T& v) { s.raw(v); }

template <typename T>
void keep(xsnap& s, std::vector<T>& list) {
    std::size_t n = list.size();
    if (!s.count(n, 1)) return;
    if (s.reading()) list.assign(n, T{});
    for (T& v : list) {
        keep(s, v);
        if (s.broken()) return;
    }
}

// Several values in a row.
template <typename... T>
void keepall(xsnap& s, T&... v) { (keep(s, v), ...); }

// ---- Each subsystem's own state (beside its header's declarations) -------------------------
void keepshell(xsnap& s);     // screens, timers, the rooms of the level, the generator
void keepdungeon(xsnap& s);   // level, room, exits, teleport, the bosses
void keepplayer(xsnap& s);    // the knight, its shots, powers and companions
void keepenemies(xsnap& s);   // kills, enemy shots, the kinds' templates
void keepitems(xsnap& s);     // what the knight owns, the shop
void keepeffects(xsnap& s);   // effects, texts, snow, rain, scan lines
void keepscreens(xsnap& s);   // died and win screens, the best-times entry of the run
void keepbonus(xsnap& s);     // the bonus stage
void keepatlas(xsnap& s);     // the atlas regions that animate in place

// The whole world, in one fixed order.
void keepworld(xsnap& s);

}  // namespace mw
