/*
 * Turns each part of the scene list into a call on the object that draws it. Parts that belong to
 * no single shelf are handled in a first switch and return there; what is left is looked up by
 * shelf id and handled in a second one. The objects are fetched from ShopObjects on each call, so
 * nothing is cached here.
 */
#include "game/screen/ShopSceneLinks.h"
#include "game/floor/EatTables.h"

#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/state/WorldState.h"

namespace game::screen {

void ShopSceneLinks::DrawPart(Graphics* g, Part part, int32_t id, int32_t x, int32_t y,
                              int32_t frame) {
    data::ShopObjects& shop = data::ShopObjects::Get();
    switch (part) {
        case Part::Oven:
            for (data::Oven& o : shop.oven_)
                o.Draw(g);
            return;
        case Part::SucretOnConveyor:
            for (data::TempSucret& s : shop.sucretOnConveyor)
                s.Draw(g);
            return;
        case Part::SucretOnTableAll:
            floor::DrawSucretOnTableAll(g);
            return;
        case Part::Tyoutyo:
            GameForm::DrawTyoutyo(g);
            return;
        case Part::VarPass:
            GameForm::DrawVarPass(g, x, y, frame, id);
            return;
        case Part::Suzume:
            GameForm::DrawSuzume(g);
            return;
        case Part::AutoDoor:
            GameForm::DrawAutoDoor(g);
            return;
        case Part::Shutter:
            GameForm::DrawShutter(g);
            return;
        case Part::DoughAll:
            // Walks from the last dough to the first. The test lowers i before the body runs, so
            // size 3 visits 2, 1, 0 and an empty stock visits nothing, without the unsigned index
            // passing below zero.
            for (size_t i = shop.doughStock_.size(); i-- > 0;) {
                data::Dough& d = shop.doughStock_[i];
                d.Draw(g, d.x_, d.y_ + 8);
            }
            return;
        default:
            break;
    }
    auto& shelves = shop.shelf_;
    // The sign is tested before the cast, since a negative id would turn into a huge size_t.
    if (id < 0 || size_t(id) >= shelves.size())
        return;
    data::Shelf& s = shelves[size_t(id)];
    switch (part) {
        case Part::Shelf:
            s.Draw(g, x, y, frame);
            break;
        case Part::ShelfGreenSquare:
            s.DrawGreenSquare(g);
            break;
        case Part::ShelfRedSquare:
            s.DrawRedSquare(g);
            break;
        default:
            break;
    }
}

bool ShopSceneLinks::NotDraw() {
    return state::WorldState::Get().notDraw_;
}

int32_t ShopSceneLinks::ViewW() {
    return state::WorldState::Get().VIEW_W;
}

ShopSceneLinks& ShopSceneLinks::Instance() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static ShopSceneLinks links;
    return links;
}

}  // namespace game::screen
