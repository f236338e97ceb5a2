#pragma once
// Reading whole numbers from the words of option lines and demo files.
#include <charconv>
#include <string>

namespace mw {

// Reads the whole of `text` as a number in [lo, hi]; anything else is malformed.
template <typename T>
bool readNumber(const std::string& text, T lo, T hi, T& out) {
    const char* end = text.data() + text.size();
    T v{};
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc{} || p != end || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace mw
