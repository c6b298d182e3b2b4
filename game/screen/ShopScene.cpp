// The shop scene: the off-screen target's layout and layers, the scene
// list built from the world every frame, sorted and drawn, and the
// overlays above it in their fixed order. The list keeps its rows between
// frames, so a steady frame allocates nothing.

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

#include "framework/app/FormHooks.h"
#include "framework/core/Config.h"
#include "framework/render/Graphics.h"
#include "framework/render/Offscreen.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/floor/EatTables.h"
#include "game/floor/FloorDraw.h"
#include "game/floor/FloorLists.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"
#include "game/state/GameContext.h"
#include "game/state/ScenePictures.h"
#include "game/travel/TripWindows.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace {

using Res = state::SceneSet;
// Handed to DrawSetSeb in the frame position for the background tiles and the lamps; the snow and
// rain pass a frame worked out from frame_ instead.
constexpr int32_t kRunning = state::kRunningFrame;
// The largest int32_t. A balloon's list entry carries it in the position where the scene's other
// entries carry 0.
constexpr int32_t kBalloonSeb = 2147483647;

constexpr int32_t RESEFFECT_SEB_SOUSAKU_YOHAKU_LOOP = 88;
constexpr int32_t RESCOM_SEB_LIGHT00 = 42;
constexpr int32_t RESCOM_SEB_PAPER_SNOW = 101;
constexpr int32_t RESCOM_SEB_SNOW00 = 196;
constexpr int32_t RESCOM_SEB_RAIN00 = 197;

// The money pop-up's rise by frames shown.
constexpr std::array<int32_t, 140> kRise = [] {
    std::array<int32_t, 140> a{};
    // The rise slows down as it goes: steps of 3, then 2, then 1 at the end.
    constexpr int32_t head[] = {4, 7, 10, 13, 15, 17, 19, 21, 22, 23};
    // Indexes 0 to 9 come from head and 10 to 139 hold 24, so a[9] is 23 and a[10] is 24.
    // DrawEffect halves the value, which makes the whole climb 12 units.
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = i < 10 ? head[i] : 24;
    return a;
}();

// Each pair is the x and y of one lamp, relative to the shifted scene origin. RenderGameScreen
// draws all six once the time reaches 68400.
constexpr int32_t kLamps[6][2] = {{10, 10}, {69, 10}, {129, 10}, {190, 10}, {-14, 65}, {215, 65}};

// The fixed objects in the order they enter the list: type, depth, x, y.
struct Fixed {
    int32_t type, depth, x, y;
};
// Entries with id, seb and frame 0. Two rows share depth 120, so which of them is drawn first
// rests on how Zsort treats equal depths.
constexpr Fixed kFixed[] = {
    {state::AppData::GOBJTYPE_COFFEE_STOCK, 120, 100, 100},
    {state::AppData::GOBJTYPE_DOOR, 164, 100, 100},
    {state::AppData::GOBJTYPE_BACKGROUND_SHOP, 165, 0, 0},
    {state::AppData::GOBJTYPE_BACKGROUND_SHOPGENKAN, 152, 0, 0},
    {state::AppData::GOBJTYPE_DRAW_SHOP_INFO_FRAME, 166, 0, 0},
    {state::AppData::GOBJTYPE_BACKGROUND_SHOP_OUTSIDE_OPTION, 400, 0, 0},
    {state::AppData::GOBJTYPE_BACKGROUND_SHOP_INSIDE, 110, 0, 0},
    {state::AppData::GOBJTYPE_BACKGROUND_KITCHEN, 25, 20, 50},
    {state::AppData::GOBJTYPE_BACKGROUND_KITCHEN_TABLE, 105, 20, 50},
    {state::AppData::GOBJTYPE_SHOP_ENTRANCE_LIGHT, 153, 0, 0},
    {state::AppData::GOBJTYPE_REGI, 124, 0, 0},
    {state::AppData::GOBJTYPE_CONVEYOR_SUCRET, 90, 0, 0},
    {state::AppData::GOBJTYPE_SUCRET_AND_TOREI, 120, 0, 0},
};

// VIEW_W and VIEW_H for the scene, put back on every way out.
class ViewSizeHold {
  public:
    // The old sizes are copied in the initialiser list, before the body overwrites them. Swapping
    // that order would save the new sizes and lose the old ones.
    ViewSizeHold(state::WorldState& w, int32_t width, int32_t height)
        : w_(w), width_(w.VIEW_W), height_(w.VIEW_H) {
        w.VIEW_W = width;
        w.VIEW_H = height;
    }
    // Runs on every return from RenderGameScreen, including the early one for states past
    // STATE_PREPARE, so the rest of the program finds the sizes it had set.
    ~ViewSizeHold() {
        w_.VIEW_W = width_;
        w_.VIEW_H = height_;
    }
    // A copy would write the saved sizes back a second time, perhaps over newer ones.
    ViewSizeHold(const ViewSizeHold&) = delete;
    ViewSizeHold& operator=(const ViewSizeHold&) = delete;

  private:
    state::WorldState& w_;
    int32_t width_, height_;
};

bool HaveItem(int32_t id) {
    return making::CheckHaveItem(id);
}

}  // namespace

int32_t GameForm::SurfaceW() {
    return tovel::vanta::form::FormHooks::Get().GetGameWidth();
}

int32_t GameForm::SurfaceH() {
    return boot::GameView::ViewGameHeight();
}

void GameForm::GameScreenLayout(int32_t& width, int32_t& height,
                                tovel::vanta::ui::Image::Format& format,
                                tovel::vanta::ui::Image::Filter& filter) {
    // Scales the surface by 100/60 and adds 1 to make up for the truncating division. A surface
    // 250 wide gives 25000 / 60 = 416, then 417. Multiplying first keeps the fraction from being
    // lost early.
    width = GameForm::SurfaceW() * 100 / 60 + 1;
    height = GameForm::SurfaceH() * 100 / 60 + 1;
    format = tovel::vanta::ui::Image::Format::ARGB32;
    filter = tovel::vanta::ui::Image::Filter::Point;
}

// Draws nothing and ignores both arguments. It empties the scene list and lowers resetOffscreen_;
// the next RenderGameScreen fills the list again.
bool GameForm::StaticRender(Graphics*, tovel::vanta::ui::Offscreen*) {
    state::AppData::GetInstance()->ClearZSortObjects();
    state::WorldState::Get().resetOffscreen_ = false;
    return true;
}

int32_t GameForm::GetGameWidth() {
    return GameForm::SurfaceW();
}

int32_t GameForm::GetGameHeight() {
    // Leaves out the same 24 rows that the scene and the tick subtract for VIEW_H; the three
    // places must change together.
    return GameForm::SurfaceH() - 24;
}

bool GameForm::IsTopForm() const {
    return formMan_ && formMan_->IsTop(this);
}

bool GameForm::TopWindowIs(int32_t kind) const {
    if (!formMan_)
        return false;
    // Mostly the screen itself, which is no window.
    static_assert(!std::is_base_of_v<windows::SubForm, GameForm>);
    // With this form on top the answer is known to be no, so the reference and the dynamic_cast
    // below are skipped.
    if (formMan_->IsTop(this))
        return false;
    const auto top = formMan_->GetTopForm();
    // dynamic_cast gives null for an empty top as well as for a form that is no SubForm, so one
    // test on window covers both.
    const auto* window = dynamic_cast<const windows::SubForm*>(top.get());
    return window && window->type_ == kind;
}

// Works in layers: background tiles, the sorted scene list, gauges and effects in scene
// coordinates, then weather, info and menus in surface coordinates. The order of the calls is the
// drawing order, so moving one changes what covers what.
bool GameForm::RenderGameScreen(Graphics* g, tovel::vanta::ui::Offscreen*) {
    state::AppData& app = *state::AppData::GetInstance();
    state::WorldState& w = state::WorldState::Get();
    auto& shelves = data::ShopObjects::Get().shelf_;
    const int32_t W = GameForm::SurfaceW(), H = GameForm::SurfaceH();

    if (H >= 19)
        for (int32_t k = 0; k < H / 19; ++k)
            state::DrawSetSeb(g, Res::Effect, RESEFFECT_SEB_SOUSAKU_YOHAKU_LOOP, kRunning, 0,
                              float(19 * k));

    // From here to the end of the function the scene sees a view 24 rows shorter than the surface;
    // ShopSceneLinks::ViewW reads this width while the list is drawn.
    ViewSizeHold view(w, W, H - 24);
    // Centres a scene 407 high and moves it 51 down. With no adjustment, H = 407 gives an offset
    // of 51 and H = 507 gives 50 + 51 = 101.
    g->SetOrigin(0, float(w.ANDROID_Y_ADJUST + (H - 407) / 2 + 51));
    // Cleared before the state test, so a state past STATE_PREPARE leaves an empty list and not
    // the last frame's entries.
    app.ClearZSortObjects();
    if (state_ > STATE_PREPARE)
        return true;

    // Any nonzero phase counts here, while the belt and the gauge tests further down compare with
    // exactly 1.
    const bool prepare = app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) != 0;
    for (int32_t i = 0; i < int32_t(shelves.size()); ++i) {
        const data::Shelf& s = shelves[size_t(i)];
        // The frames get higher depths than their shelf. For y_ = 100 the shelf has depth 98 and
        // the green frame 99; the red frame has 99 too, or 100 during the prepare phase, while all
        // three are placed at y 98.
        app.InsertGameObject(state::AppData::GOBJTYPE_SHELF_GREENFRAME, i, s.y_ - 1, 0, s.frame_,
                             s.x_, s.y_ - 2);
        if (i == w.selectShelf_)
            app.InsertGameObject(state::AppData::GOBJTYPE_SHELF_REDFRAME, i,
                                 prepare ? s.y_ : s.y_ - 1, 0, s.frame_, s.x_, s.y_ - 2);
        app.InsertGameObject(state::AppData::GOBJTYPE_SHELF, i, s.y_ - 2, 0, s.frame_, s.x_,
                             s.y_ - 2);
    }

    // errCode_ marks how far the frame has come: 100 while the list is filled, 110 before the
    // sort, 130 once it is drawn, and so on upwards.
    w.errCode_ = 100;
    for (const Fixed& f : kFixed)
        app.InsertGameObject(f.type, 0, f.depth, 0, 0, f.x, f.y);

    // The belt stands on frame 0 unless the shop is running. Otherwise it steps through 0, 1, 2
    // every 5 counts of frame_, or every 3 with item 10: at frame_ 17 that is 17 / 5 % 3 = 0, or
    // 17 / 3 % 3 = 2.
    int32_t belt = 0;
    if (state_ == STATE_MAIN && !w.setSweetsNow_ && !w.infoViewNow_ &&
        app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) != 1)
        belt = w.frame_ / (HaveItem(10) ? 3 : 5) % 3;
    app.InsertGameObject(state::AppData::GOBJTYPE_CONVEYOR, 0, 26, 0, belt, 0, 0);
    app.InsertGameObject(state::AppData::GOBJTYPE_CONVEYOR_TATE, 0, 26, 0, belt, 0, 0);
    app.InsertGameObject(state::AppData::GOBJTYPE_OVEN, 0, 26, 0, 0, 0, 0);

    if (HaveItem(40))
        app.InsertGameObject(state::AppData::GOBJTYPE_ENTRANCE_POP, 0, 186, 0, 0, 0, 0);
    app.InsertGameObject(state::AppData::GOBJTYPE_FURNITURE_TABLE, 0, 185, 0, 0, 0, 0);
    app.InsertGameObject(state::AppData::GOBJTYPE_FURNITURE_CHAIR, 0, 177, 0, 0, 0, 0);
    app.InsertGameObject(state::AppData::GOBJTYPE_EAT_ON_TABLE, 0, 187, 0, 0, 0, 0);
    app.InsertGameObject(state::AppData::GOBJTYPE_TYOUTYO, 0, 185, 0, 0, 100, 100);
    app.InsertGameObject(state::AppData::GOBJTYPE_BACKGROUND_UEKI, 0, 166, 0, 0, 0, 0);

    // A slot is in use while varPass_ is above 0, and that same value is passed on as the frame.
    // The depth is the passer's own y, but the drawing sits 18 higher.
    for (size_t i = 0; i < w.varPass_.size(); ++i)
        if (w.varPass_[i] > 0)
            app.InsertGameObject(state::AppData::GOBJTYPE_VARIOUS_PASSER, w.varPassKind_[i],
                                 w.varPassY_[i], 0, w.varPass_[i], int32_t(w.varPassX_[i]),
                                 w.varPassY_[i] - 18);
    app.InsertGameObject(state::AppData::GOBJTYPE_SUZUME, 0, 186, 0, 0, 100, 100);

    // Each burst entry draws the person's whole list: k particles cost k
    // squared draws, which stays small at the burst sizes the floor makes.
    // The floor's reads come in batches (no room made per frame).
    std::array<floor::ScenePerson, 32> persons;
    // Declared outside the loop because the clerks' loop below uses it again.
    size_t got = 0;
    // The body does not move from, so progress depends on ScenePersons advancing it; a count of 0
    // ends the loop.
    for (int32_t from = 0; (got = floor::ScenePersons(from, persons)) > 0;) {
        for (const auto& p : std::span(persons.data(), got)) {
            // Each further burst lies one depth lower, and all lie below the person. At y 200 two
            // bursts get depths 181 and 180, and the person gets 182.
            for (int32_t k = 0; k < p.bursts; ++k)
                app.InsertGameObject(state::AppData::GOBJTYPE_BURST_EFFECT, p.i, p.y - 19 - k, 0,
                                     p.frame, p.x, p.y - 18);
            // The limit on y holds for the person alone; the bursts above enter the list wherever
            // the person stands.
            if (p.y < 300)
                app.InsertGameObject(state::AppData::GOBJTYPE_HUMAN, p.i, p.y - 18, 0, p.frame, p.x,
                                     p.y - 18);
        }
        // A batch that is not full is the last one, which saves a call that would return 0. With
        // 40 persons the batches are 32 and 8, and the loop stops after the second.
        if (got < persons.size())
            break;
    }

    app.InsertGameObject(state::AppData::GOBJTYPE_DOUGH, 0, 30, 0, 0, 0, 0);

    // Every clerk of the list: a hired clerk keeps its place by id.
    std::array<floor::SceneClerk, 8> clerks;
    for (int32_t from = 0; (got = floor::SceneClerks(from, clerks)) > 0;) {
        for (const auto& c : std::span(clerks.data(), got)) {
            // State 5 has the fixed depth 106, one above the kitchen table's 105, whatever the
            // clerk's y is.
            if (c.y < 210)
                app.InsertGameObject(state::AppData::GOBJTYPE_CLERK, c.i,
                                     c.state == 5 ? 106 : c.y - 19, 0, c.frame, c.x, c.y - 18);
            // A balloon of -1 means none, and balloonWait must have run down to 0 first. The test
            // stands outside the y limit, so a clerk who is not drawn can still have a balloon.
            if (c.balloon != -1 && c.balloonWait < 1)
                app.InsertGameObject(state::AppData::GOBJTYPE_FUKIDASHI, c.balloon, c.y + 130,
                                     kBalloonSeb, c.balloon, c.x, c.y - 40);
        }
        if (got < clerks.size())
            break;
    }

    w.errCode_ = 110;
    // Every insert has to be done by now: the list is sorted once and drawn straight after.
    app.Zsort();
    {
        // The entries are mostly sprites under one state: checked once.
        const Graphics::SpriteRun run(*g);
        app.DrawZSortObjects(g);
    }

    // From here on things are drawn directly and not through the list, so they cover the sorted
    // scene whatever their depth.
    floor::DrawSucretOnTableAllGauge(g);
    w.errCode_ = 130;
    floor::DrawAllFukidashi(g);
    DrawEffect(g);

    const int32_t t = app.GetTime();
    if (t >= 68400)
        for (const auto& lamp : kLamps)
            state::DrawSetSeb(g, Res::Com, RESCOM_SEB_LIGHT00, kRunning, float(lamp[0]),
                              float(lamp[1]));

    // Shown from 32400 up to 34799, or while a shelf is being chosen outside the prepare phase.
    // Phase 1 has its own call below, after the weather.
    if ((t >= 32400 && t < 34800) || (w.selectChelfFlag_ && !prepare))
        floor::DrawAllTrendGauge(g);
    floor::DrawRareMochiEffect(g, 0);
    floor::DrawCustomerForcedEffect(g, 0);
    floor::DrawMakeCoffeeEffect(g, 0);

    // Back to the surface's own corner: the weather must not move with the centred scene.
    g->SetOrigin(0, 0);
    if (w.paperSnowOn_ >= 1) {
        state::DrawSetSeb(g, Res::Com, RESCOM_SEB_PAPER_SNOW, w.frame_ / 4, 0, 20);
        // A second layer of the same animation at another point of its cycle. At frame_ 10 the
        // first layer passes 10 / 4 = 2 and this one 70 % 40 / 4 = 7.
        state::DrawSetSeb(g, Res::Com, RESCOM_SEB_PAPER_SNOW, (w.frame_ + 60) % 40 / 4, 0, 20);
    } else {
        const int32_t weather = app.GetThisMonthWeather();
        // -1 stands for weather with nothing to draw. Paper snow replaces snow and rain, as this
        // branch is skipped while it is on.
        const int32_t seb = weather == state::AppData::WEATHER_SNOW   ? RESCOM_SEB_SNOW00
                            : weather == state::AppData::WEATHER_RAIN ? RESCOM_SEB_RAIN00
                                                                      : -1;
        if (seb >= 0) {
            state::DrawSetSeb(g, Res::Com, seb, w.frame_ / 6, 0, -10);
            state::DrawSetSeb(g, Res::Com, seb, (w.frame_ + 60) % 40 / 6, 0, -10);
        }
    }

    if (app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) == 1) {
        floor::DrawAllTrendGauge(g);
        if (w.selectChelfFlag_) {
            // While a mail order is under way the info is drawn 17 higher. The origin is put back
            // at once, or the blossom would be shifted too.
            const bool truck = travel::TripChecks::CheckMailOrderNow();
            if (truck)
                g->SetOrigin(0, -17);
            DrawBottomInfo(g, 0);
            if (truck)
                g->SetOrigin(0, 0);
        }
    }

    DrawBlossom(g);
    w.errCode_ = 140;
    w.android_zureY = H - 240;
    g->SetOrigin(0, 0);
    g->SetColor(0xFF000000);
    w.errCode_ = 150;
    w.errCode_ = 170;
    w.errCode_ = 180;
    w.errCode_ = 200;
    if (tovel::common::cfg::Config::DEBUG && w.debugDrawRivalSweets_)
        DebugDrawRival(g);
    w.errCode_ = 210;
    screen::DrawSugorokuMap(g);

    // The trip panels are left out as soon as another form lies on top of the shop.
    if (IsTopForm()) {
        if (w.showMoveSellInfo_)
            trip::Trip::DrawMiniMoveSalesParam(g, H - 16, false);
        if (trip::Trip::GetMoveSalesEndTime() < app.GetAppliTime())
            trip::Trip::DrawMiniMoveSalesParam(g, H - 16, true);
        trip::Trip::DrawMailOrderProgress(g, H);
    }

    DrawMonthlyNews(g, true);

    bool windowOnTop = false;
    if (formMan_ && formMan_->IsTop(this)) {
        // Mostly the screen itself: no reference to take.
        windowOnTop = GetId() == state::AppData::FORMID_SUB;
    } else if (formMan_) {
        // The reference keeps the top form alive while its id is read; with no top form the answer
        // stays false.
        const auto top = formMan_->GetTopForm();
        windowOnTop = top && top->GetId() == state::AppData::FORMID_SUB;
    }
    if ((windowOnTop || w.mainMenuOn_) && w.drawMenuBlack)
        if (g)
            DrawScreenBlack(g);

    // Drawn after the darkening, so the bottom data and the command window keep their full
    // brightness under an open menu.
    DrawBottomData(g);
    DrawCommandWindowWithoutString(g);
    return true;
}

// Draws the money pop-ups. Slots of other effect kinds are skipped, and the height comes from
// kRise by the number of frames shown.
void GameForm::DrawEffect(const state::Paint& g) {
    const state::WorldState& w = state::WorldState::Get();
    auto* com = state::AppData::Context().resCom_.get();
    for (size_t s = 0; s < w.effect_.size(); ++s) {
        if (w.effect_[s] != EFFECT_USE_MONEY)
            continue;
        // effectFrame_ is taken from the full duration to get the frames shown. With a duration of
        // 60 and 57 left, d is 3, kRise[3] is 13 and the text sits at 78 - 6 = 72. A d past the
        // table uses its last entry, which gives 66.
        const int32_t d = TEST_money_frame - w.effectFrame_[s];
        if (d < 0)
            break;
        state::AppData::DrawNumMoneyCommaImage(
            g, com, state::AppData::RESCOM_SEB_NUMBER00, state::AppData::NO_SEB, w.effectValue_[s],
            state::AppData::NO_SEB, 165,
            78 - kRise[size_t(std::min<int32_t>(d, int32_t(kRise.size()) - 1))] / 2, 0, 2);
    }
}

}  // namespace game::screen
