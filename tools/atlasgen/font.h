// A 5 by 7 pixel font of our own, for the contact sheet's labels and the lettering of the cards.
#pragma once

#include <cctype>
#include <string>

#include "canvas.h"

namespace atlasgen {

// Seven rows of five pixels per glyph, '#' set.
inline const char* glyph(char ch) {
    // Each string must hold exactly 35 characters, since drawText reads pixel (i, j) at j * 5 + i
    // without checking the length. Lower case shares the capitals' shapes. The cast is needed
    // because toupper is undefined for negative char values.
    switch (std::toupper((unsigned char)ch)) {
    case 'A': return ".###.#...##...#######...##...##...#";
    case 'B': return "####.#...#####.#...##...##...#####.";
    case 'C': return ".###.#...##....#....#....#...#.###.";
    case 'D': return "####.#...##...##...##...##...#####.";
    case 'E': return "######....####.#....#....#....#####";
    case 'F': return "######....####.#....#....#....#....";
    case 'G': return ".###.#...##....#.####...##...#.####";
    case 'H': return "#...##...##...#######...##...##...#";
    case 'I': return ".###...#....#....#....#....#...###.";
    case 'J': return "..###...#....#....#....#.#..#..##..";
    case 'K': return "#...##..#.#.#..##...#.#..#..#.#...#";
    case 'L': return "#....#....#....#....#....#....#####";
    case 'M': return "#...###.###.#.##...##...##...##...#";
    case 'N': return "#...###..##.#.##..###...##...##...#";
    case 'O': return ".###.#...##...##...##...##...#.###.";
    case 'P': return "####.#...##...#####.#....#....#....";
    case 'Q': return ".###.#...##...##...##.#.##..#..##.#";
    case 'R': return "####.#...##...#####.#.#..#..#.#...#";
    case 'S': return ".#####....#.....###.....#....#####.";
    case 'T': return "#####..#....#....#....#....#....#..";
    case 'U': return "#...##...##...##...##...##...#.###.";
    case 'V': return "#...##...##...##...#.#.#..#.#...#..";
    case 'W': return "#...##...##...##.#.##.#.###.###...#";
    case 'X': return "#...##...#.#.#...#...#.#.#...##...#";
    case 'Y': return "#...##...#.#.#...#....#....#....#..";
    case 'Z': return "#####....#...#...#...#...#....#####";
    case '0': return ".###.#...##..###.#.###..##...#.###.";
    case '1': return "..#...##....#....#....#....#...###.";
    case '2': return ".###.#...#....#...#...#...#...#####";
    case '3': return "#####...#...#.....#.....##...#.###.";
    case '4': return "...#...##..#.#.#..#.#####...#....#.";
    case '5': return "######....####.....#....##...#.###.";
    case '6': return "..##..#...#....####.#...##...#.###.";
    case '7': return "#####....#...#...#...#....#....#...";
    case '8': return ".###.#...##...#.###.#...##...#.###.";
    case '9': return ".###.#...##...#.####....#...#..##..";
    case '.': return "..........................##...##..";
    case ',': return ".....................##...##..#....";
    case ':': return ".......##...##.........##...##.....";
    case '-': return "................###................";
    case '_': return "..............................#####";
    case '(': return "...#...#...#....#....#.....#.....#.";
    case ')': return ".#.....#.....#....#....#...#...#...";
    case '/': return ".........#...#...#...#...#.........";
    case '!': return "..#....#....#....#....#.........#..";
    case '\'': return "..#....#...........................";
    // A space or an unknown character yields a full-length blank, so drawText can read it like any
    // other glyph and still moves on by one cell.
    default: return "...................................";
    }
}

// Draws text at (x, y), each font pixel a scale × scale block; returns the width drawn.
inline int drawText(Canvas& c, const std::string& s, int x, int y, Color col, int scale = 1) {
    // Left edge of the current glyph's cell; x is kept to work out the width at the end.
    int cx = x;
    for (char ch : s) {
        const char* g = glyph(ch);
        for (int j = 0; j < 7; j++)
            for (int i = 0; i < 5; i++)
                if (g[j * 5 + i] == '#') c.rect(cx + i * scale, y + j * scale, scale, scale, col);
        // Five columns of glyph and one of space.
        cx += 6 * scale;
    }
    // The space after the last character is included: two characters at scale 2 return 24, though
    // the glyph cells end at 22.
    return cx - x;
}
// Must use the same advance as drawText, because the contact sheet sizes its cells with this
// before there is a canvas to draw on. Both count bytes, so a multi-byte character takes several
// cells.
inline int textWidth(const std::string& s, int scale = 1) { return int(s.size()) * 6 * scale; }

}  // namespace atlasgen
