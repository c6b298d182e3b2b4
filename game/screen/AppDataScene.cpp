// The depth-sorted scene list of the shop floor: rows inserted every frame,
// sorted back to front, drawn by type with the evening dimming, then the
// night shade.

#include <algorithm>
#include <array>

#include "framework/core/Config.h"
#include "framework/core/IntMath.h"
#include "framework/render/Graphics.h"
#include "framework/render/MeshManager.h"
#include "game/floor/Customers.h"
#include "game/floor/EatTables.h"
#include "game/floor/FloorDraw.h"
#include "game/making/KitchenLine.h"
#include "game/screen/GameForm.h"
#include "game/screen/ShopSceneRows.h"
#include "game/state/AppData.h"
#include "game/state/ScenePictures.h"
#include "game/state/WorldState.h"

namespace game::state {

using tovel::vanta::ui::Graphics;

namespace {

// Dims the drawing that follows by r (plain replace at ratio r).
void Dim(Graphics* g, int32_t r) {
    g->SetRenderMode(Graphics::OP_REPL, r, 0);
}
void Restore(Graphics* g) {
    g->SetRenderMode(Graphics::OP_REPL, 255, 0);
}

int32_t DoorRatio(int32_t d) {
    if (d <= 140)
        return 128;
    if (d <= 160)
        return 145;
    if (d <= 180)
        return 165;
    if (d <= 200)
        return 190;
    if (d <= 220)
        return 210;
    if (d <= 240)
        return 230;
    return 250;
}

// The people's evening ratio: brighter in the first two evening hours. The
// factors are single precision, so 200 at 19:30 gives 230 and not 229.
int32_t PersonRatio(int32_t t, int32_t d) {
    float r = float(d);
    if (t >= 64800 && t < 68400)
        r = float(d) * 1.3f;
    else if (t >= 68400 && t < 72000)
        r = float(d) * 1.15f;
    return std::min(core::FloatToInt(r), 255);
}

constexpr int32_t kNight = 35999;  // the last second before 10:00
constexpr int32_t kOpen = 36000;   // 10:00

}  // namespace

void AppData::GrowGameObjects() {
    gameObjects_.resize(gameObjects_.size() + GAME_OBJECT_GROW);
}

void AppData::Zsort() {
    const size_t n = size_t(gameObjectSize_);
    if (n == 0)
        return;
    // The sort's lists are as long as the object list, so that a scene with
    // more objects than any before does not grow them in its frame.
    const size_t room = gameObjects_.size();
    if (gameObjectDepth_.size() < n)
        gameObjectDepth_.resize(room);
    if (zsortKeys_.size() < n)
        zsortKeys_.resize(room);
    if (zsortOrder_.size() < n)
        zsortOrder_.resize(room);
    if (zsortRows_.size() != room)
        zsortRows_.resize(room);
    // Keys are unique below 1000 rows; the row index settles the rare tie
    // beyond, so the order never depends on the sort's internals. The index
    // rides in a key's low bits, so the sort moves and compares single
    // words (depth * 1000 + k times 2^21 stays within 63 bits).
    constexpr int kRowBits = 21;
    constexpr int64_t kRowMask = (int64_t(1) << kRowBits) - 1;
    if (n > size_t(kRowMask)) [[unlikely]] {
        zsortOrderSize_ = 0;
        std::vector<std::pair<int64_t, int32_t>> keys(n);
        for (size_t k = 0; k < n; ++k)
            keys[k] = {int64_t(gameObjects_[k][GOBJP_DEPTH]) * 1000 + int64_t(k), int32_t(k)};
        std::sort(keys.begin(), keys.end());
        std::copy_n(gameObjects_.begin(), n, zsortRows_.begin());
        for (size_t k = 0; k < n; ++k) {
            gameObjects_[k] = zsortRows_[size_t(keys[k].second)];
            gameObjectDepth_[k] = keys[k].first;
        }
        return;
    }
    // Locals: a key's store could alias the members, which would be read
    // again for every row.
    const GameObjectRow* rows = gameObjects_.data();
    auto key = [rows](size_t k) {
        const int64_t depth = int64_t(rows[k][GOBJP_DEPTH]) * 1000 + int64_t(k);
        return depth * (kRowMask + 1) + int64_t(k);
    };
    // The keys in the last sort's order, then the rows it did not have: a
    // scene puts the same rows in the same sequence every frame and they move
    // little, so the keys come nearly sorted and one insertion pass settles
    // them. Past a few moves a row the full sort takes over; the keys are
    // unique, so both give the same order.
    int64_t* keys = zsortKeys_.data();
    int32_t* order = zsortOrder_.data();
    const size_t last = zsortOrderSize_;
    size_t m = 0;
    for (size_t j = 0; j < last; ++j)
        if (const size_t k = size_t(order[j]); k < n)
            keys[m++] = key(k);
    for (size_t k = last; k < n; ++k)
        keys[m++] = key(k);
    size_t budget = 4 * n + 16;
    for (size_t i = 1; i < n; ++i) {
        const int64_t v = keys[i];
        size_t j = i;
        for (; j > 0 && keys[j - 1] > v; --j)
            keys[j] = keys[j - 1];
        keys[j] = v;
        if (i - j > budget) {
            std::sort(keys, keys + n);
            break;
        }
        budget -= i - j;
    }
    GameObjectRow* sorted = zsortRows_.data();
    int64_t* depths = gameObjectDepth_.data();
    for (size_t k = 0; k < n; ++k) {
        const int64_t v = keys[k];
        const size_t row = size_t(v & kRowMask);
        sorted[k] = rows[row];
        depths[k] = v >> kRowBits;
        order[k] = int32_t(row);
    }
    zsortOrderSize_ = n;
    gameObjects_.swap(zsortRows_);
}

void AppData::DrawZSortObjects(Graphics* g) {
    const WorldState& w = WorldState::Get();
    if (tovel::common::cfg::Config::DEBUG && w.enableDrawZSort)
        return;
    DrawZSortObjects(g, false, 0);

    const int32_t t = GetTime();
    if (t > kNight || !w.alphaEnable_)
        return;
    const int32_t d = GetSaveInt(SAVEI_DARK_RATIO);
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    g->SetOrigin(0, 0);
    // Over the shop screen's whole surface.
    g->SetClip(0, 23, float(screen::GameForm::SurfaceW()), float(screen::GameForm::SurfaceH()));
    const int32_t slide = (255 - d) * 100 / 126 * 720 / 100;
    DrawSetSeb(g, SceneSet::Back, RESBACK_SEB_SHOP_NIGHT_BLACK, kRunningFrame, 0, float(slide));
    g->ClearClip();
    g->SetOrigin(ox, oy);
}

void AppData::DrawZSortObjects(Graphics* g, bool, int32_t) {
    const int32_t t = GetTime();
    const int32_t d = GetSaveInt(SAVEI_DARK_RATIO);
    auto* meshes = g->GetMeshManager();
    for (int32_t k = 0; k < gameObjectSize_; ++k) {
        const GameObjectRow& row = gameObjects_[size_t(k)];
        if (meshes)
            meshes->SetDepth(row[GOBJP_DEPTH] * 1200, false);
        DrawZSortRow(g, row, t, d);
    }
    if (meshes)
        meshes->SetDepthFront();
}

// The shop's wall layers sit between the other rows by depth: the inner
// wall over the kitchen, the entrance floor under the door, the front over
// the floor; each leaves open what the rows below it show.
void AppData::DrawZSortRow(Graphics* g, const GameObjectRow& row, int32_t t, int32_t d) {
    const WorldState& w = WorldState::Get();
    const int32_t id = row[GOBJP_ID], frame = row[GOBJP_FRAME];
    const int32_t x = row[GOBJP_X], y = row[GOBJP_Y];
    const int32_t month = GetSaveInt(SAVEI_MONTH);
    const bool open = t >= kOpen;

    switch (row[GOBJP_TYPE]) {
        case GOBJTYPE_FUKIDASHI:
            DrawFukidashi(g, x, y, id);
            break;
        case GOBJTYPE_CLERK:
            floor::DrawClerkAt(g, id, x, y, frame);
            break;
        case GOBJTYPE_BURST_EFFECT:
            floor::DrawPoolPersonBurst(g, id);
            break;
        case GOBJTYPE_SHELF_GREENFRAME:
            screen::DrawShelfGreenSquare(g, id);
            break;
        case GOBJTYPE_SHELF_REDFRAME:
            screen::DrawShelfRedSquare(g, id);
            break;
        case GOBJTYPE_CONVEYOR_SUCRET:
            making::DrawSucretOnConveyor(g);
            break;
        case GOBJTYPE_SUCRET_AND_TOREI:
            making::DrawSucretStockAndTorei(g);
            break;
        case GOBJTYPE_STOCK_BOX:
            making::DrawStock(g);
            break;
        case GOBJTYPE_OVEN:
            making::DrawOven(g);
            break;
        case GOBJTYPE_DOUGH:
            making::DrawDoughAll(g);
            break;
        case GOBJTYPE_DRAW_SHOP_INFO_FRAME:
            screen::GameForm::DrawFlashShopArea(g);
            screen::GameForm::DrawShopInfoFrame(g);
            break;
        case GOBJTYPE_EAT_ON_TABLE:
            floor::DrawSucretOnTableAll(g);
            break;
        case GOBJTYPE_TYOUTYO:
            screen::GameForm::DrawTyoutyo(g);
            break;
        case GOBJTYPE_VARIOUS_PASSER:
            screen::GameForm::DrawVarPass(g, x, y, frame, id);
            break;
        case GOBJTYPE_SUZUME:
            screen::GameForm::DrawSuzume(g);
            break;
        case GOBJTYPE_HUMAN: {
            const bool evening = t >= 64800 && floor::PoolPersonY(id) > 210;
            if (evening && !screen::GameForm::NotDraw() && w.alphaEnable_)
                Dim(g, PersonRatio(t, d));
            floor::DrawPoolPerson(g, id, x, y, frame);
            if (evening)
                Restore(g);
            break;
        }
        case GOBJTYPE_SHELF: {
            const bool alphaQuality = GetSaveInt(SAVEI_QUALITY) == 1 && alphaRectPossible_;
            if (alphaQuality && t >= 3600 && t <= 28799 && GetSaveInt(SAVEI_PREPARE_PHASE_NOW) == 0)
                Dim(g, d);
            screen::DrawShelf(g, id, x, y, frame);
            if (alphaQuality)
                Restore(g);
            break;
        }
        case GOBJTYPE_DOOR: {
            const bool drawn = !screen::GameForm::NotDraw();
            if (drawn) {
                screen::GameForm::DrawAutoDoor(g);
                if (t >= 79216)
                    Dim(g, DoorRatio(d));
            }
            screen::GameForm::DrawShutter(g);
            if (open)
                Restore(g);
            break;
        }
        case GOBJTYPE_BACKGROUND_SHOP:
            if (open)
                Dim(g, d);
            DrawSetSeb(g, SceneSet::Back, RESBACK_SEB_SHOP_BACK, month == 11 || month == 0 ? 1 : 0,
                       0, 0);
            DrawShopBack(g);
            Restore(g);
            if (month == 11) {
                DrawSetImage(g, SceneSet::Back, RESBACK_IMG_XMAS_LIGHT, 0, 25);
                if (t >= 68400)
                    DrawSetImage(g, SceneSet::Back, frameCount_ / 40 % 2 == 1 ? 34 : 35, 0, 10);
            }
            break;
        case GOBJTYPE_BACKGROUND_KITCHEN:
            DrawSetImage(g, SceneSet::Back, 1, 18, 46);
            break;
        case GOBJTYPE_REGI:
            DrawSetImage(g, SceneSet::Back, 7, 146, 126);
            DrawSetImage(g, SceneSet::Back, 2, 147, 107);
            break;
        case GOBJTYPE_BACKGROUND_SHOP_INSIDE:
            g->SetClip(0, 23, 240, 217);
            DrawShopInnerBack(g);
            // Hour 0 gives frame -1, which draws nothing: kept as the clock shows it.
            DrawSetSeb(g, SceneSet::Com, RESCOM_SEB_TOKEI, (t / 3600 - 1) % 12, 195, 47);
            g->ClearClip();
            if (!screen::GameForm::NotDraw() && GetSaveInt(SAVEI_PREPARE_PHASE_NOW) == 0)
                DrawSetImage(g, SceneSet::Back, 5, 0, 41);
            break;
        case GOBJTYPE_SHOP_ENTRANCE_LIGHT:
            g->SetClip(0, 163, 240, 100);
            if ((t < 3600 || t >= 28800) && w.alphaEnable_) {
                int32_t light = -1;
                if (t >= 64800)
                    light = 1;
                else if (t >= 61200)
                    light = 2;
                else if (t >= 57600)
                    light = 3;
                else if (t >= 54000)
                    light = 4;
                if (light >= 0)
                    DrawSetSeb(g, SceneSet::Com, RESCOM_SEB_SHOP_ENTRANCE_LIGHT, light, 0, -15);
                if (t >= 68400)
                    DrawSetSeb(g, SceneSet::Com, RESCOM_SEB_SHOP_ENTRANCE_LIGHT, 0, 0, -15);
            }
            g->ClearClip();
            break;
        case GOBJTYPE_BACKGROUND_UEKI: {
            int32_t wood = 0;
            if (month == 11 || month == 0 || GetThisMonthWeather() == WEATHER_SNOW)
                wood = 2;
            else if (month == 3)
                wood = 1;
            else if (month == 9 || month == 10)
                wood = 3;
            if (open)
                Dim(g, d);
            DrawSetSeb(g, SceneSet::Com, RESCOM_SEB_BACK_WOOD, wood, 0, 104);
            if (open)
                Restore(g);
            break;
        }
        case GOBJTYPE_CONVEYOR:
            for (int32_t px = 49; px <= 193; px += 9)
                DrawSetSebFrame(g, SceneSet::Com, RESCOM_SEB_CONVEYOR, frame, float(px), 81);
            break;
        case GOBJTYPE_BACKGROUND_KITCHEN_TABLE:
            DrawSetImage(g, SceneSet::Back, 8, 59, 91);
            break;
        case GOBJTYPE_CONVEYOR_TATE:
            for (int32_t i = 0; i < 5; ++i)
                DrawSetSebFrame(g, SceneSet::Com, RESCOM_SEB_CONVEYOR_TATE, frame,
                                float(199 + 2 * i), float(81 + 6 * i));
            break;
        case GOBJTYPE_FURNITURE_TABLE:
        case GOBJTYPE_FURNITURE_CHAIR: {
            const bool table = row[GOBJP_TYPE] == GOBJTYPE_FURNITURE_TABLE;
            const int32_t seb = table ? 11 : 1;
            const float py = table ? 174 : 165;
            const int32_t xs[4] = {table ? 16 : 35, table ? 60 : 77, table ? 156 : 151,
                                   table ? 200 : 193};
            const int32_t tables = floor::GetHaveTableAmount();
            const int32_t style = GetInteriorTable();
            if (tables >= 3)
                DrawSetSeb(g, SceneSet::Furniture, seb, style, float(xs[0]), py);
            DrawSetSeb(g, SceneSet::Furniture, seb, style, float(xs[1]), py);
            g->SetFlipMode(1);
            DrawSetSeb(g, SceneSet::Furniture, seb, style, float(xs[2]), py);
            if (tables >= 4)
                DrawSetSeb(g, SceneSet::Furniture, seb, style, float(xs[3]), py);
            g->SetFlipMode(0);
            if (table)
                Restore(g);
            break;
        }
        case GOBJTYPE_ENTRANCE_POP:
            if (open)
                Dim(g, d);
            DrawSetSeb(g, SceneSet::Com, RESCOM_SEB_ENTRANCE_POP, kRunningFrame, 155, 189);
            if (open)
                Restore(g);
            break;
        case GOBJTYPE_COFFEE_STOCK:
            floor::DrawCoffeeStock(g, 146, 90);
            break;
        case GOBJTYPE_BACKGROUND_SHOP_OUTSIDE_OPTION: {
            int32_t option = 2;
            if (month >= 2 && month <= 8)
                option = 0;
            else if (month == 9 || month == 10)
                option = 1;
            if (open)
                Dim(g, d);
            DrawSetSeb(g, SceneSet::Back, RESBACK_SEB_SHOP_OUTSIDE_OPTION, option, 0, 258);
            Restore(g);
            break;
        }
        case GOBJTYPE_BACKGROUND_SHOPGENKAN:
            if (open)
                Dim(g, d);
            DrawShopBackGenkan(g);
            Restore(g);
            break;
        default:
            break;  // kinds that draw nothing
    }
}

}  // namespace game::state
