// A friend's shop on the friends screen, assembled from the interior styles
// and the hall-of-fame points the online service sent: both are outside
// input, so every style goes through the checked picture lookup and any
// point value picks a level.

#include <array>

#include "framework/render/Graphics.h"
#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/screen/InteriorDraw.h"
#include "game/state/DrawingSets.h"
#include "game/sweets/Sweets.h"

namespace game::screen {

namespace {

using data::Shelf;
using namespace interior;

// Paints a small picture of another player's shop from three inputs: the sweets, the interior
// styles and the points. The points pick a level, which sets how many shelves and tables appear
// and the kind of shelf. A single shared shelf object is filled once and drawn at each chosen
// spot. Pictures go down in painter's order, so moving a draw call changes what covers what.
constexpr int32_t RESCOM_SEB_CONVEYOR = 64;
constexpr int32_t RESCOM_SEB_OVEN = 79;
constexpr int32_t RESCOM_SEB_CONVEYOR_TATE = 88;
constexpr int32_t RESBACK_SEB_STOCK_TABLE = 10;
constexpr int32_t RESBACK_IMAGE_FLOOR = 1, RESBACK_IMAGE_REGI_TOP = 2,
                  RESBACK_IMAGE_INNER_FLOOR = 5, RESBACK_IMAGE_REGI = 7,
                  RESBACK_IMAGE_KITCHEN_TABLE = 8;

// Interior data in the order of the visit record.
constexpr int32_t DATA_GENKAN = 0, DATA_HASHIRA = 1, DATA_HISASHI = 2, DATA_INNER_SHOP = 3,
                  DATA_KADAN = 4, DATA_TABLE = 6, DATA_YANE = 7;

// Gives -1 for an index the record does not reach, so a short record is not read past its end. The
// cast turns a negative index into a huge one, which fails the same test.
int32_t Style(std::span<const int32_t> data, int32_t i) {
    return size_t(i) < data.size() ? data[size_t(i)] : -1;
}

}  // namespace

// Tests run from the highest bound down and the first match wins: 2999 points stop at the 1000
// row, 3000 at the one above. Zero and negative points fall through to the last row.
GameForm::FriendShopLevel GameForm::GetFriendShopLevel(int32_t p) {
    if (p > 99999)
        return {4, 7, Shelf::KIND_GOUKA_HUGE};
    if (p >= 10000)
        return {4, 6, Shelf::KIND_NORMAL_LARGE};
    if (p >= 3000)
        return {3, 5, Shelf::KIND_ZIMI_MIDDLE};
    if (p >= 1000)
        return {3, 4, Shelf::KIND_ZIMI_MIDDLE};
    if (p >= 500)
        return {2, 4, Shelf::KIND_NORMAL_SMALL};
    return {2, 3, Shelf::KIND_NORMAL_SMALL};
}

void GameForm::DrawFriendShopInterior(const state::Paint& g, const sweets::Sweets& friendSweets,
                                      std::span<const int32_t> interiorData, int32_t /*gameHeight*/,
                                      int32_t dendouPoint) {
    state::Painter& p = *g;
    // This shelf belongs to the shared shop objects, not to the call, so its goods, kind and
    // amounts stay changed afterwards and are written anew by each draw.
    Shelf& shelf = data::ShopObjects::Get().temp_shelf_friend;
    shelf.available_ = true;
    friendSweets.CopySweets(shelf.goods_);
    const FriendShopLevel level = GetFriendShopLevel(dendouPoint);

    // Moves everything up to PopOrigin 13 higher, so the coordinates below are relative to the
    // raised origin.
    p.PushOrigin(float(p.GetOriginX()), float(p.GetOriginY() - 13));
    p.PushClip(7, 39, 225, 184);

    auto* com = state::drawing::Common();
    DrawBackImage(p, RESBACK_IMAGE_FLOOR, 18, 63);
    // Lays 17 pieces 9 apart, the last exactly at 193. The loop after it continues from x 199 down
    // to the point 207, 122.
    for (int32_t x = 49; x <= 193; x += 9)
        state::drawing::DrawSet(p, com, float(x), 98, RESCOM_SEB_CONVEYOR, 0);
    for (int32_t i = 0; i < 5; ++i)
        state::drawing::DrawSet(p, com, float(199 + 2 * i), float(98 + 6 * i),
                                RESCOM_SEB_CONVEYOR_TATE, 0);
    for (int32_t x : {59, 91, 123, 155})
        state::drawing::DrawSet(p, com, float(x), 79, RESCOM_SEB_OVEN, 0);
    DrawBackImage(p, RESBACK_IMAGE_KITCHEN_TABLE, 59, 108);

    DrawStyle(p, 0, 0, interior::FURNITURE_INNER_SHOP, Style(interiorData, DATA_INNER_SHOP));
    DrawStyle(p, 0, 0, interior::FURNITURE_GENKAN, Style(interiorData, DATA_GENKAN));
    DrawStyle(p, 0, 0, interior::FURNITURE_YANE, Style(interiorData, DATA_YANE));
    DrawStyle(p, 0, 0, interior::FURNITURE_HASHIRA, Style(interiorData, DATA_HASHIRA));
    DrawStyle(p, 0, 0, interior::FURNITURE_HISASHI, Style(interiorData, DATA_HISASHI));
    DrawStyle(p, 0, 0, interior::FURNITURE_KADAN, Style(interiorData, DATA_KADAN));

    DrawBackImage(p, RESBACK_IMAGE_INNER_FLOOR, 0, 59);
    state::drawing::DrawSet(p, state::AppData::Context().resBack_.get(), 0, 125,
                            RESBACK_SEB_STOCK_TABLE, 0);
    DrawBackImage(p, RESBACK_IMAGE_REGI, 146, 142);
    DrawBackImage(p, RESBACK_IMAGE_REGI_TOP, 147, 123);

    shelf.kind_ = level.kind;
    // Has to come before the amounts are copied: the kind decides the maximum, and copying the
    // maximum shows each shelf full.
    shelf.SetMaxAboutKind(level.kind);
    shelf.amountsOfGoods_ = shelf.maxAmountsOfGoods_;
    std::array<ShelfSpot, 7> spots{};
    const int32_t n = FriendShelfSpots(level.shelves, spots);
    // Without a graphics object just the shelves are skipped. The tables, the border and both pops
    // still run.
    if (auto* gr = p.GetGraphics())
        for (int32_t i = 0; i < n; ++i)
            shelf.Draw(gr, spots[size_t(i)].x, spots[size_t(i)].y, 0);

    DrawTableSet(p, Style(interiorData, DATA_TABLE), level.tables);

    // The clip goes before the border is drawn, so it cannot cut the line. The origin stays until
    // after it, so the border is raised along with the picture.
    p.PopClip();
    p.SetColor(tovel::vanta::ui::SebCanvas::GetColorOfRGB(173, 12, 8));
    p.DrawRect(7, 39, 224, 183);
    p.PopOrigin();
}

// Fills the first entries of out and returns how many, leaving the rest untouched. Counts under 3
// still give 3 spots and counts over 7 give 7, so the array cannot overflow.
int32_t GameForm::FriendShelfSpots(int32_t shelves, std::array<ShelfSpot, 7>& out) {
    // The back row fills from the right; the front row has its fourth from 4.
    static constexpr std::array<ShelfSpot, 7> kSpots{
        {{20, 142}, {60, 142}, {100, 142}, {20, 178}, {60, 178}, {140, 178}, {180, 178}}};
    const int32_t back = shelves >= 7 ? 3 : shelves == 6 ? 2 : shelves == 5 ? 1 : 0;
    const int32_t front = shelves > 3 ? 4 : 3;
    int32_t n = 0;
    // The first three table entries are the back row. For 5 shelves, back is 1 and front is 4, so
    // i runs from 2 to 6: the spot at 100, 142, then the whole front row. Back spots come first,
    // so front shelves are drawn over them.
    for (int32_t i = 3 - back; i < 3 + front; ++i)
        out[size_t(n++)] = kSpots[size_t(i)];
    return n;
}

}  // namespace game::screen
