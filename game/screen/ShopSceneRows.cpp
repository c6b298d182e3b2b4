/*
 * Draws a shelf or one of its frames by row id, with one shared lookup that returns null for an id
 * outside the list.
 */
#include "game/screen/ShopSceneRows.h"

#include "game/data/ShopObjects.h"

namespace game::screen {

namespace {

data::Shelf* ShelfAt(int32_t id) {
    auto& shelves = data::ShopObjects::Get().shelf_;
    if (id < 0 || size_t(id) >= shelves.size())
        return nullptr;
    // Points into the shop's own list, so use it at once and do not store it.
    return &shelves[size_t(id)];
}

}  // namespace

void DrawShelf(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t frame) {
    if (data::Shelf* s = ShelfAt(id))
        s->Draw(g, x, y, frame);
}

void DrawShelfGreenSquare(Graphics* g, int32_t id) {
    if (data::Shelf* s = ShelfAt(id))
        s->DrawGreenSquare(g);
}

void DrawShelfRedSquare(Graphics* g, int32_t id) {
    if (data::Shelf* s = ShelfAt(id))
        s->DrawRedSquare(g);
}

}  // namespace game::screen
