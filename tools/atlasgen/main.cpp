// The atlas generator: draws every region of the atlas catalogue from our own drawing code and
// writes img/imgs.png, plus a labelled contact sheet for review.
//   atlasgen <atlas.png> <contact-sheet.png> [<icons.png> <icons-tinted.png>]
// The icon sheets show the item and object icons alone, enlarged, as a new player meets them:
// once as drawn and once with the colour the game lays over them.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art.h"
#include "margin.h"
#include "atlas/catalogue.h"
#include "font.h"

using atlasgen::Canvas;
namespace cat = mw::atlascat;

namespace {

bool save(const Canvas& c, const std::string& path) {
    Image img{};
    img.data = const_cast<Color*>(c.px.data());
    img.width = c.w;
    img.height = c.h;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return ExportImage(img, path.c_str());
}

// The colour the game multiplies each picture by when it draws it; random tints are shown at the
// middle of their range. White where the game draws a picture as it is.
Color gameTint(const cat::Area& a) {
    using atlasgen::rgb;
    const Color red = rgb(230, 41, 55), skyBlue = rgb(102, 191, 255), darkGreen = rgb(0, 117, 44);
    const Color cyan = rgb(60, 228, 203), orange = rgb(255, 120, 25), brown = rgb(125, 85, 60);
    const Color grey = rgb(195, 195, 195), green = rgb(30, 198, 30), white = rgb(255, 255, 255);
    if (a.group == "etc") switch (a.index) {
        case 1: case 2: return red;
        case 3: case 21: case 22: case 26: return skyBlue;
        case 5: return rgb(253, 249, 0);
        case 6: case 20: return darkGreen;
        case 11: return rgb(127, 106, 79);
        case 19: case 38: case 44: return cyan;
        case 23: case 24: case 29: return orange;
        case 27: return rgb(255, 240, 31);
        case 28: return grey;
        case 52: case 58: return green;
        case 53: return brown;
        default: return white;
        }
    if (a.group == "plants") return green;
    if (a.group == "skulls") return grey;
    if (a.group == "signs") return brown;
    if (a.group == "chest" || a.group == "firetrailanim" || a.group == "fireballPlayer" || a.group == "burn")
        return orange;
    if (a.group == "fishR" || a.group == "fishL" || a.group == "floodanim") return skyBlue;
    if (a.group == "posiongas") return green;
    if (a.group == "splats" || a.group == "mushBull" || a.group == "spikes") return rgb(197, 29, 29);
    return white;
}

Canvas tinted(const Canvas& c, Color t) {
    Canvas o = c;
    for (Color& p : o.px) p = atlasgen::rgb(p.r * t.r / 255, p.g * t.g / 255, p.b * t.b / 255, p.a);
    return o;
}

bool isWhite(Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// One picture at its picture size: the region's size over its pixel size (cat::artPixel). A
// drawing made for a canvas of another size is brought to it (see refit).
Canvas drawArea(const cat::Area& a, bool& ok) {
    const int n = cat::artPixel(a);
    const int w = int(a.r.width) / n, h = int(a.r.height) / n;
    Canvas c = atlasgen::designCanvas(a.group, a.index, w, h);
    ok = atlasgen::drawSmall(a.group, a.index, c) || atlasgen::drawBig(a.group, a.index, c) ||
         atlasgen::drawCreature(a.group, a.index, c) || atlasgen::drawBoss(a.group, a.index, c);
    atlasgen::refit(c, w, h);
    return c;
}

// A picture blown up to its region's size, each picture pixel an n by n block.
Canvas atAtlasSize(const cat::Area& a, const Canvas& pic) {
    return pic.scaled(int(a.r.width), int(a.r.height));
}

// Every area enlarged on a checkerboard with its label, laid out in rows.
Canvas contactSheet(const std::vector<cat::Area>& areas, const std::vector<Canvas>& pics) {
    const int sheetW = 2400;
    struct Cell { int x, y, s; };
    std::vector<Cell> cells;
    int x = 8, y = 8, rowH = 0;
    std::string lastGroup;
    for (size_t i = 0; i < areas.size(); i++) {
        const Canvas& p = pics[i];
        int big = std::max(p.w, p.h);
        int s = std::clamp(96 / big, 1, 4);
        int labelW = atlasgen::textWidth(areas[i].label);
        int copies = isWhite(gameTint(areas[i])) ? 1 : 2;  // tinted pictures also show as the game draws them
        int cw = std::max(p.w * s * copies + (copies - 1) * 2, labelW) + 8, ch = p.h * s + 14;
        bool newGroup = areas[i].group != lastGroup && areas[i].group != "etc";
        if (x + cw > sheetW || (newGroup && x > 8 && x > sheetW * 2 / 3)) x = 8, y += rowH, rowH = 0;
        cells.push_back({x, y, s});
        x += cw;
        rowH = std::max(rowH, ch);
        lastGroup = areas[i].group;
    }
    Canvas sheet(sheetW, y + rowH + 8);
    for (int yy = 0; yy < sheet.h; yy++)
        for (int xx = 0; xx < sheet.w; xx++)
            sheet.set(xx, yy, ((xx / 8) + (yy / 8)) % 2 ? atlasgen::rgb(46, 50, 58) : atlasgen::rgb(58, 62, 72));
    for (size_t i = 0; i < areas.size(); i++) {
        const Canvas& p = pics[i];
        Cell c = cells[i];
        Canvas big = p.scaled(p.w * c.s, p.h * c.s);
        sheet.draw(big, c.x, c.y);
        Color t = gameTint(areas[i]);
        if (!isWhite(t)) sheet.draw(tinted(big, t), c.x + big.w + 2, c.y);
        atlasgen::drawText(sheet, areas[i].label, c.x, c.y + p.h * c.s + 3, atlasgen::rgb(255, 240, 160));
    }
    return sheet;
}

// The item and object icons (the small pictures of the etc list) at four times their size, in
// rows, each with its index; tinted as the game draws them when `tint` is set.
Canvas iconSheet(const std::vector<cat::Area>& areas, const std::vector<Canvas>& pics, bool tint) {
    const int scale = 4, cell = 24 * scale + 12, perRow = 10;
    std::vector<size_t> icons;
    for (size_t i = 0; i < areas.size(); i++)
        if (areas[i].group == "etc" && areas[i].r.width <= 24 && areas[i].r.height <= 24) icons.push_back(i);
    int rows = int(icons.size() + perRow - 1) / perRow;
    Canvas sheet(perRow * cell + 8, rows * (cell + 12) + 8);
    sheet.fill(atlasgen::rgb(64, 60, 56));  // a dim floor, like the rooms the icons lie in
    for (size_t k = 0; k < icons.size(); k++) {
        size_t i = icons[k];
        Canvas big = pics[i].scaled(pics[i].w * scale, pics[i].h * scale);
        if (tint) big = tinted(big, gameTint(areas[i]));
        int x = 8 + int(k % perRow) * cell, y = 8 + int(k / perRow) * (cell + 12);
        sheet.draw(big, x + (cell - 12 - big.w) / 2, y + (cell - 12 - big.h) / 2);
        atlasgen::drawText(sheet, std::to_string(areas[i].index), x, y + cell - 6, atlasgen::rgb(255, 240, 160));
    }
    return sheet;
}

// The pictures fitted together when they are brought off their edges: the frames of one
// animation (the knight's walk and attack frames as one), the two states of the floor switch, and
// the chest's first frame with the chest's strip; every other picture alone.
std::string fitKey(const cat::Area& a) {
    auto isStrip = [&](const std::string& g) {
        for (const cat::StripDef& s : cat::strips)
            if (g == s.name) return true;
        for (const cat::StripDef& s : cat::fixedStrips)
            if (g == s.name) return true;
        return false;
    };
    if (a.group == "knightWalk" || a.group == "knightAtk") return "knight";
    if (a.group == "etc" && (a.index == 21 || a.index == 22)) return "switch";
    if (a.group == "etc" && a.index == 23) return "chest";
    if (isStrip(a.group)) return a.group;
    return a.label;
}

// Brings every picture that does not tile off the edges of its region (see margin.h), at its
// picture size, so a picture drawn in blocks keeps a clear block round it.
void keepClearBorders(const std::vector<cat::Area>& areas, std::vector<Canvas>& pics) {
    std::map<std::string, std::vector<size_t>> groups;
    for (size_t i = 0; i < areas.size(); i++) groups[fitKey(areas[i])].push_back(i);
    for (auto& [key, members] : groups) {
        std::vector<Canvas*> frames;
        for (size_t i : members) frames.push_back(&pics[i]);
        cat::EdgeToEdge e = cat::edgeToEdge(areas[members[0]]);
        atlasgen::keepClearBorder(frames, !e.acrossX, !e.acrossY);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: atlasgen <atlas.png> <contact-sheet.png>\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    std::vector<cat::Area> areas = cat::allAreas();
    Canvas atlas(cat::atlasW, cat::atlasH);
    std::vector<Canvas> pics;
    int failures = 0;
    for (const cat::Area& a : areas) {
        bool ok = false;
        Canvas c = drawArea(a, ok);
        if (!ok || c.opaqueCount() == 0) {
            std::fprintf(stderr, "atlasgen: nothing drawn for %s\n", a.label.c_str());
            failures++;
        }
        if (a.r.x < 0 || a.r.y < 0 || a.r.x + a.r.width > cat::atlasW || a.r.y + a.r.height > cat::atlasH) {
            std::fprintf(stderr, "atlasgen: %s lies outside the atlas\n", a.label.c_str());
            failures++;
        }
        pics.push_back(c);
    }
    if (failures) return 1;
    keepClearBorders(areas, pics);
    for (size_t i = 0; i < areas.size(); i++) pics[i] = atAtlasSize(areas[i], pics[i]);
    for (size_t i = 0; i < areas.size(); i++) atlas.draw(pics[i], int(areas[i].r.x), int(areas[i].r.y));
    if (!save(atlas, argv[1])) return 1;
    if (!save(contactSheet(areas, pics), argv[2])) return 1;
    if (argc >= 5 && (!save(iconSheet(areas, pics, false), argv[3]) || !save(iconSheet(areas, pics, true), argv[4])))
        return 1;
    std::printf("atlasgen: %zu areas drawn into %s\n", areas.size(), argv[1]);
    return 0;
}
