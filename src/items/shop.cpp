// The shop: one per level, four offers from a list of fifteen, bought with coins or a wallet.
#include <cstddef>
#include <string>

#include "atlas/atlas.h"
#include "audio/audio.h"
#include "dungeon/dungeon.h"
#include "items/items.h"
#include "player/player.h"
#include "screens/screens.h"

namespace mw {

namespace {

constexpr int shopTries = 100;   // rooms tried before the level goes without a shop
constexpr int shopEtcImg = 14;
constexpr int walletEtcImg = 11;
constexpr int lowestPrice = 2;
constexpr int priceSpread = 6;   // prices 2 to 7

const char* const offerNames[] = {"health potion", "throwing axe", "bounce", "key", "apple",
                                  "map", "fireball", "firetrail", "invisible", "coffee",
                                  "orbital", "recharge", "anchor", "peace", "fireworks"};
constexpr int offerKinds = 15;

// The highlight's next entry for each old one (offers 0-3, exit 4): the offers stand in two rows
// with the exit below both, and left and right run through all five in a ring.
constexpr int moveLeft[5] = {4, 0, 1, 2, 3};
constexpr int moveRight[5] = {1, 2, 3, 4, 0};
constexpr int moveDown[5] = {2, 3, 4, 4, 0};
constexpr int moveUp[5] = {4, 4, 0, 1, 0};

xblok makeOffer(int k) {
    const xblok item = makeItem(itemIndex(offerNames[k]), Vector2{});
    xblok offer;
    offer.name = item.name;
    offer.desc = item.name == "key" ? "open locked things" : item.desc;
    offer.img = item.img;
    offer.color = item.color;
    offer.fade = 1;
    offer.onoff = true;
    return offer;
}

bool offered(const std::string& name) {
    for (const xblok& o : shopitems)
        if (o.name == name) return true;
    return false;
}

void makeOffers() {
    while (shopitems.size() < static_cast<std::size_t>(shopOfferCount)) {
        xblok offer = makeOffer(rInt(0, offerKinds));
        if (offered(offer.name)) continue;
        offer.shopprice = lowestPrice + rInt(0, priceSpread);
        shopitems.push_back(offer);
    }
}

xblok makeShopObject(Rectangle rec) {
    xblok shop;
    shop.name = "shop";
    shop.solid = true;
    shop.onoff = true;
    shop.img = etcImg(shopEtcImg);
    shop.rec = rec;
    shop.cnt = makeCnt(rec);
    const float w = rec.width, h = rec.height;
    shop.crec = Rectangle{rec.x + w / 8, rec.y, 3 * w / 4, h};
    shop.crec2 = Rectangle{shop.crec.x - bsU / 2, rec.y - bsU / 2, shop.crec.width + bsU, h + bsU};
    shop.color = WHITE;
    shop.fade = 1;
    // The marker arrow under the door, twice: the second copy rises and starts again.
    const float cx = rec.x + w / 2;
    const Vector2 tip{cx, rec.y + h + bsU};
    const Vector2 right{cx + bsU / 4, rec.y + h + 1.5f * bsU};
    const Vector2 left{cx - bsU / 4, rec.y + h + 1.5f * bsU};
    shop.v2s = {tip, right, left, tip, right, left};
    return shop;
}

// A free place for the shop: off the door gaps (the spaced search keeps them clear) and, in the
// first room, off the knight's start square, which the level's clean-up keeps empty.
bool findShopPlace(int& room, Rectangle& rec) {
    for (int t = 0; t < shopTries; ++t) {
        room = rInt(0, static_cast<int>(level.size()));
        const RecPos pos = findRecPoswithSpacing(bsU8, bsU4, room);
        if (!pos.found) continue;
        if (room == 0 && CheckCollisionRecs(pos.rec, startSquare())) continue;
        rec = pos.rec;
        return true;
    }
    return false;
}

// ---- Leaving ----

// A spot the knight could stand on: inside the room and clear of everything his steps refuse.
bool knightFitsAt(Vector2 c) {
    const xroom* room = currentRoom();
    if (room == nullptr) return true;
    const Rectangle body{c.x - pl.crec.width / 2, c.y - pl.crec.height / 2, pl.crec.width, pl.crec.height};
    const Rectangle& in = levRecInner;
    if (body.x < in.x || body.y < in.y || body.x + body.width > in.x + in.width || body.y + body.height > in.y + in.height)
        return false;
    return !knightBlockedAt(*room, body);
}

const xblok* shopHere() {
    const xroom* room = currentRoom();
    if (room == nullptr) return nullptr;
    for (const xblok& b : room->etc)
        if (b.name == "shop") return &b;
    return nullptr;
}

// Below the shop where the knight went in; if something solid stands there, below its middle,
// then left, right or above it.
Vector2 shopExitSpot() {
    const Vector2 below{pl.cnt.x, shopExitY};
    if (knightFitsAt(below)) return below;
    const xblok* shop = shopHere();
    if (shop == nullptr) return below;
    const Rectangle& r = shop->rec;
    const float midX = r.x + r.width / 2, midY = r.y + r.height / 2;
    const Vector2 others[] = {{midX, shopExitY}, {r.x - bsU2, midY}, {r.x + r.width + bsU2, midY}, {midX, r.y - bsU2}};
    for (const Vector2& spot : others)
        if (knightFitsAt(spot)) return spot;
    return below;
}

// ---- Drawing ----

constexpr float box = 80;  // side of an offer's box (bsU5)

Rectangle offerBox(int k) {
    const float x = cnt.x - 2 * box + (k % 2 == 1 ? 2.5f * box : 0);
    const float y = levY + bsU6 + (k >= 2 ? 2 * box : 0);
    return Rectangle{x, y, box, box};
}

void drawOffer(int k) {
    const xblok& o = shopitems[static_cast<std::size_t>(k)];
    const Rectangle b = offerBox(k);
    if (shopnum == k) DrawRectangleRec(b, Fade(o.shopoff ? RED : GREEN, fadeblink));
    const Color tint = o.shopoff ? ranRed() : o.color;
    DrawTexturePro(imgs, o.img, b, Vector2{0, 0}, 0, tint);
    DrawTexturePro(imgs, o.img, BlurRec(b, 2), Vector2{0, 0}, 0, Fade(tint, 0.2f));
    if (!o.shopoff) {
        DrawTexturePro(imgs, coin, Rectangle{b.x + box + bsU, b.y + bsU, box / 2, box / 2}, ori, 0, WHITE);
        const std::string price = "x" + std::to_string(o.shopprice);
        const int px = static_cast<int>(b.x + box + bsU + box / 4) - MeasureText(price.c_str(), txtSize) / 2;
        DrawText(price.c_str(), px, static_cast<int>(b.y + bsU + box / 2) + bsUi32 / 3, txtSize, WHITE);
    }
    const int nx = static_cast<int>(b.x + box / 2) - MeasureText(o.name.c_str(), txtSize) / 2;
    DrawText(o.name.c_str(), nx, static_cast<int>(b.y + box) + bsUi32 / 4, txtSize, WHITE);
}

void drawPurse(float y2) {
    const float rowY = y2 + box + bsU4;
    if (mods.wallet) {
        const float side = box - box / 4;
        DrawTexturePro(imgs, etcImg(walletEtcImg), Rectangle{cnt.x - 2 * box + box / 8, rowY + box / 8, side, side}, ori, 0,
                       ranBrown());
    }
    DrawTexturePro(imgs, coin, Rectangle{cnt.x - box, rowY, box, box}, ori, 0, WHITE);
    const std::string coins = "x" + std::to_string(pl.coins);
    DrawText(coins.c_str(), static_cast<int>(cnt.x), static_cast<int>(rowY + box / 4), 2 * txtSize, WHITE);
    // The coin turns through its five frames, one every sixth frame.
    if (frames % 6 == 0) stepStrip(coin, atlascat::coinStrip, StripWrap::atEnd);
}

// The row under the offers: the purse, then the exit entry below it.
float purseRowY() { return levY + bsU6 + 2 * box; }

// The exit entry's box, around its word.
Rectangle exitEntryBox(float y2) {
    const int w = MeasureText("exit", 2 * txtSize);
    const int ty = static_cast<int>(y2 + box + bsU4 + box + bsU2);
    return Rectangle{cnt.x - (bsU2 + static_cast<float>(w)) / 2, static_cast<float>(ty) - bsU / 4,
                     bsU2 + static_cast<float>(w), bsU / 2 + static_cast<float>(2 * txtSize)};
}

void drawExitEntry(float y2) {
    const int size = 2 * txtSize;
    const int w = MeasureText("exit", size);
    const int ty = static_cast<int>(y2 + box + bsU4 + box + bsU2);
    const Rectangle b = exitEntryBox(y2);
    if (shopnum == shopExitEntry) DrawRectangleRec(b, ranRed());
    else DrawRectangleLinesEx(b, 2, ranCol());
    const int tx = static_cast<int>(cnt.x) - w / 2;
    DrawText("exit", tx - 2, ty + 2, size, BLACK);
    DrawText("exit", tx, ty, size, WHITE);
}

// The world area the camera shows, so the black covers the view at any zoom.
Rectangle visibleArea() {
    const Vector2 tl = GetScreenToWorld2D(Vector2{0, 0}, cam2);
    const Vector2 br = GetScreenToWorld2D(Vector2{scrWF32, scrHF32}, cam2);
    return Rectangle{std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x), std::abs(br.y - tl.y)};
}

}  // namespace

void makeshop() {
    shopitems.clear();
    shopnum = 0;
    shopRoomNum = -1;
    int room = 0;
    Rectangle rec{};
    // A shop squeezed in where the search failed could block a door: better no shop at all.
    if (!level.empty() && findShopPlace(room, rec)) {
        shopRoomNum = room;
        level[static_cast<std::size_t>(room)].etc.push_back(makeShopObject(rec));
    }
    makeOffers();
}

void shopNavigate(const xinput& in) {
    const bool left = in.keyA || stickPushed(in.stickX, -1) || in.padLeft;
    const bool right = in.keyD || stickPushed(in.stickX, 1) || in.padRight;
    const bool down = in.keyS || stickPushed(in.stickY, 1) || in.padDown;
    const bool up = in.keyW || stickPushed(in.stickY, -1) || in.padUp;
    if (optionT != 0 || shopnum < 0 || shopnum > shopExitEntry) return;
    const int* table = left ? moveLeft : right ? moveRight : down ? moveDown : up ? moveUp : nullptr;
    if (table == nullptr) return;
    shopnum = table[shopnum];
    optionT = fps / 5;  // a held stick or button moves once every 12 frames
}

namespace {
// A click or tap on an offer highlights it, a second one on the highlighted offer buys it; one
// on "exit" leaves. Returns whether the pointer chose something, which then acts as confirming.
bool shopTapped() {
    if (clicked(exitEntryBox(purseRowY()))) {
        shopnum = shopExitEntry;
        return true;
    }
    for (int k = 0; k < static_cast<int>(shopitems.size()) && k < shopOfferCount; ++k) {
        if (!clicked(offerBox(k))) continue;
        const bool again = shopnum == k;
        shopnum = k;
        return again;
    }
    return false;
}
}  // namespace

void shopActivate(const xinput& in) {
    const bool tapped = shopTapped();
    if (!(in.space || in.padA || in.padTrigger || tapped)) return;
    if (shopnum == shopExitEntry) {
        leaveShop(true);
        return;
    }
    if (shopnum < 0 || static_cast<std::size_t>(shopnum) >= shopitems.size()) return;
    xblok& offer = shopitems[static_cast<std::size_t>(shopnum)];
    const bool affordable = mods.wallet || offer.shopprice <= pl.coins;
    if (offer.shopoff || !affordable) {
        playsfx(sfxRefused);
        return;
    }
    if (mods.wallet) {
        // The wallet pays for one offer, whatever it costs.
        mods.wallet = false;
        clearinven("wallet");
    } else {
        pl.coins -= offer.shopprice;
    }
    offer.shopoff = true;
    addshopitem(shopnum);
    playsfx(sfxBought);
}

void leaveShop(bool byExit) {
    if (byExit) shopExitT = 2 * fps;
    shopon = false;
    pl.cnt = shopExitSpot();
    upPlayerRec();
    pause = false;
}

void addshopitem(int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= shopitems.size()) return;
    const xblok offer = shopitems[static_cast<std::size_t>(k)];
    grantItem(offer);
}

void drawShop() {
    DrawRectangleRec(visibleArea(), BLACK);
    shopNavigate(input);
    shopActivate(input);
    if (!shopon) return;  // left by the exit this frame
    drawTextCentred("shop", static_cast<int>(levY) + txU, txU5, WHITE);
    for (int k = 0; k < static_cast<int>(shopitems.size()) && k < shopOfferCount; ++k) drawOffer(k);
    const float y2 = purseRowY();
    drawPurse(y2);
    drawExitEntry(y2);
}

}  // namespace mw
