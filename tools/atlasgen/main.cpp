// The atlas generator: draws every region of the atlas catalogue from our own drawing code and
// writes img/imgs.png, plus a labelled contact sheet for review.
//   atlasgen <atlas.png> <contact-sheet.png>
#include <cstdio>
#include <string>
#include <vector>

#include "art.h"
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

Canvas drawArea(const cat::Area& a, bool& ok) {
    Canvas c(int(a.r.width), int(a.r.height));
    ok = atlasgen::drawSmall(a.group, a.index, c) || atlasgen::drawBig(a.group, a.index, c) ||
         atlasgen::drawCreature(a.group, a.index, c);
    return c;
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
        int cw = std::max(p.w * s, labelW) + 8, ch = p.h * s + 14;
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
        atlasgen::drawText(sheet, areas[i].label, c.x, c.y + p.h * c.s + 3, atlasgen::rgb(255, 240, 160));
    }
    return sheet;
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
        atlas.draw(c, int(a.r.x), int(a.r.y));
        pics.push_back(c);
    }
    if (failures) return 1;
    if (!save(atlas, argv[1])) return 1;
    if (!save(contactSheet(areas, pics), argv[2])) return 1;
    std::printf("atlasgen: %zu areas drawn into %s\n", areas.size(), argv[1]);
    return 0;
}
