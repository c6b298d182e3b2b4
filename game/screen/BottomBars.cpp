// What the shop screen draws at the bottom of its view and over it: the
// selected shelf's information bar, the command bar with its "new" badges,
// the business-command panel, the night fade of the monthly news, and the
// reset of the top bar's cached values.

#include "framework/lang/Language.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/screen/MonthlyReport.h"
#include "game/state/ScenePictures.h"
#include "game/state/StateTables.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/WindowKinds.h"

namespace game::screen {

namespace {

using Res = state::SceneSet;
using tovel::vanta::ui::Graphics;

constexpr int32_t RESCOM_SEB_BOTTOM_INFOBAR_NORMAL = 50;
constexpr int32_t RESCOM_SEB_NUM_SUCRET_NEHUDA = 69;
constexpr int32_t RESCOM_SEB_NUMBER2 = 93;
constexpr int32_t RESCOM_SEB_NEW_ICON = 148;
constexpr int32_t RESCOM_SEB_ORDER_MAX = 191;
constexpr int32_t RESCOM_SEB_SWEETS_NEW_ICON = 193;
constexpr int32_t RESCOM_SEB_ANDROID_MENU = 248;
constexpr int32_t RESCOM_SEB_ANDROID_EIGYOU_COMMAND = 249;
constexpr int32_t RESCOM_SEB_ANDROID_MENU_LARGE = 280;

// A fixed text without a copy: the bars draw every frame.
template <size_t N>
core::String Lit(const char16_t (&text)[N]) {
    // The array's size counts its closing zero, so the mark u"新" has N = 2 and becomes a String of
    // length 1.
    return core::String::Static(text, int32_t(N - 1));
}

bool HaveItem(int32_t id) {
    return making::CheckHaveItem(id);
}

void Sprite(const state::Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    state::DrawSetSeb(g->GetGraphics(), Res::Com, seb, frame, float(x), float(y));
}

void Text(const state::Paint& g, const core::String& s, int32_t x, int32_t y, int32_t anchor,
          int32_t color) {
    g->SetColor(color);
    g->DrawString(s, float(x), float(y), anchor);
}

// The origin saved and set, put back on every way out.
class OriginHold {
  public:
    OriginHold(const state::Paint& g, float x, float y) : g_(g) { g_->PushOrigin(x, y); }
    ~OriginHold() { g_->PopOrigin(); }
    // A copy would pop the same origin a second time when it is destroyed.
    OriginHold(const OriginHold&) = delete;
    OriginHold& operator=(const OriginHold&) = delete;

  private:
    // Only a reference is kept, so the Paint must outlive the hold; DrawBottomInfo passes its own
    // parameter, which does.
    const state::Paint& g_;
};

// The "new" badge of a command button.
void NewBadge(const state::Paint& g, int32_t x, int32_t y, bool grey) {
    // For zh-CN the badge is a drawn character and takes no notice of grey; the other languages
    // use the sprite at the end.
    if (tovel::vanta::util::Language::GetLanguageCode() == Lit(u"zh-CN")) {
        const core::String mark = Lit(u"新");
        if (Graphics* gr = g->GetGraphics()) {
            // The badge changes the font of a Graphics that other draws share, so the font found
            // here is kept and set again after the mark.
            const tovel::vanta::ui::Font kept = gr->GetFont();
            tovel::vanta::ui::Font bold = kept;
            bold.SetStyle(tovel::vanta::ui::Font::STYLE_BOLD);
            bold.SetSize(6, true);
            gr->SetFont(bold);
            gr->SetColor(251, 236, 62);
            gr->DrawString(mark, float(x), float(y), Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                           gr->GetColorOfRGB(88, 65, 18));
            gr->SetFont(kept);
        } else {
            // Without a Graphics the mark goes through the Paint, in the same yellow: 0xFFFBEC3E
            // holds 251, 236, 62.
            g->SetFontSize(6);
            Text(g, mark, x, y, 0, int32_t(0xFFFBEC3Eu));
        }
        return;
    }
    // A grey badge stays on frame 2. Otherwise the picture changes every ten frames: counts 0 to 9
    // give frame 0, 10 to 19 give 1, and 20 is back at 0.
    Sprite(g, RESCOM_SEB_NEW_ICON, grey ? 2 : state::WorldState::Get().frame_ / 10 % 2, x, y);
}

}  // namespace

void GameForm::DrawBottomInfo(const state::Paint& g, int32_t drawZureY) {
    // The hold has to be a named local: an unnamed one would be destroyed, and the shift by
    // drawZureY undone, at the end of this very statement.
    OriginHold origin(g, 0, float(drawZureY));
    state::WorldState& w = state::WorldState::Get();
    // This stands before the top-form test, so the result view is drawn even while another form is
    // on top.
    if (w.infoViewNow_) {
        DrawResultGameForm(g);
        return;
    }
    if (!IsTopForm())
        return;
    auto& shelves = data::ShopObjects::Get().shelf_;
    // A negative selection or one past the list draws no bar, which keeps the reference taken
    // below within the list.
    if (w.selectShelf_ < 0 || size_t(w.selectShelf_) >= shelves.size())
        return;
    data::Shelf& s = shelves[size_t(w.selectShelf_)];
    const int32_t H = GameForm::SurfaceH();

    // A shelf that is not available ends here with frame 1 and a notice, before any of its goods
    // are read.
    if (!s.available_) {
        Sprite(g, RESCOM_SEB_BOTTOM_INFOBAR_NORMAL, 1, 0, H - 41);
        Text(g, Lit(u"棚が設置されていません"), 120, H - 32, Graphics::ANCHOR_CENTER,
             state::AppData::COLOR_TEXT_BLACK);
        return;
    }

    Sprite(g, RESCOM_SEB_BOTTOM_INFOBAR_NORMAL, 0, 0, H - 41);
    if (Graphics* gr = g->GetGraphics()) {
        apdat_->DrawHasen(gr, 100, H - 35, 135, 1);
        apdat_->DrawHasen(gr, 100, H - 19, 135, 1);
    }
    const sweets::Sweets& sweet = s.goods_;
    if (tovel::vanta::util::Language::Japanese())
        Text(g, sweet.name_, 165, H - 48, Graphics::ANCHOR_CENTER,
             state::AppData::COLOR_TEXT_BLACK);
    else
        g->DrawTextBox(sweet.name_, 100, float(H - 49), 135, 16, state::AppData::COLOR_TEXT_BLACK,
                       0, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);

    // A cleared shelf points at recipe 100, past the recipe list: its
    // figures stay empty rather than reading beyond the list.
    const auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    // With a list of 100 entries, ids 0 to 99 pass and 100 gives null. The pointer is only
    // borrowed from the list for this draw; an entry that is itself empty gives null too, and both
    // figures are then skipped.
    const int32_t id = sweet.recipeId_;
    const sweets::Sweets* recipe =
        id >= 0 && size_t(id) < recipes.size() ? recipes[size_t(id)].get() : nullptr;

    Text(g, Lit(u"利益"), 109, H - 32, 0, state::tables::COLOR_TEXT_BLUE);
    if (recipe) {
        // The text is built again only when the figure changes. The null test covers the first
        // draw, where the figure may happen to equal the cached value although no text exists yet.
        if (bottomProfit_.value != recipe->totalSellMoney_ || bottomProfit_.text.IsNull())
            bottomProfit_ = {recipe->totalSellMoney_,
                             state::AppData::CommaSeparate(recipe->totalSellMoney_) +
                                 state::AppData::GetCurrncy()};
        Text(g, bottomProfit_.text, 227, H - 32, Graphics::ANCHOR_RIGHT,
             sweet.totalSellMoney_ < 0 ? state::tables::COLOR_TEXT_RED
                                       : state::AppData::COLOR_TEXT_BLACK);
    }
    Text(g, Lit(u"売上"), 109, H - 16, 0, state::tables::COLOR_TEXT_BLUE);
    if (recipe) {
        if (bottomSold_.value != recipe->totalSellAmount_ || bottomSold_.text.IsNull())
            bottomSold_ = {recipe->totalSellAmount_,
                           apdat_->Replace(Lit(u"<0>個"), state::AppData::CommaSeparate(
                                                              recipe->totalSellAmount_))};
        Text(g, bottomSold_.text, 227, H - 16, Graphics::ANCHOR_RIGHT,
             state::AppData::COLOR_TEXT_BLACK);
    }

    if (Graphics* gr = g->GetGraphics()) {
        s.goods_.DrawSucretDetailInfo(gr, H - 41);
        // A clip still set at this point would also cut the price and the icons drawn below.
        gr->ClearClip();
    }
    state::AppData::DrawNehudaNumImage(g, RESCOM_SEB_NUM_SUCRET_NEHUDA, sweet.sellPrice_, 43,
                                       H - 22, Graphics::ANCHOR_CENTER);
    if (sweet.haveOrder_ > 0)
        Sprite(g, RESCOM_SEB_ORDER_MAX, state::kRunningFrame, 5, H - 50);
    // The icon changes picture every eight frames: counts 0 to 7 give frame 0, 8 to 15 give frame
    // 1.
    if (sweet.CheckNewSweets())
        Sprite(g, RESCOM_SEB_SWEETS_NEW_ICON, w.frame_ / 8 % 2, 13, H - 29);
}

void GameForm::DrawBottomData(const state::Paint& g) {
    state::WorldState& w = state::WorldState::Get();
    if (w.nowReformMode_)
        return;
    const bool grey = GameForm::HideBottomInfo();
    // Drawing changes state here: while HideBottomInfo holds, the selected button is dropped. It
    // happens before the two returns below, so the selection is cleared even when the strip itself
    // is not drawn.
    if (grey)
        w.nowAndroidMenuSelect_ = -1;
    if (TopWindowIs(windows::WindowKinds::TYPE_CONCOUR_SAMPLING))
        return;
    // In the EIGYOU mode the strip is left to DrawCommandWindowWithoutString, whose panel starts
    // at the same height, H - BOTTOM_DATA_HEIGHT.
    if (w.nowBottomInfoMode == state::WorldState::BOTTOM_DATA_MODE_EIGYOU ||
        w.nowBottomInfoMode == 2)
        return;
    const int32_t H = GameForm::SurfaceH();
    g->SetColor(int32_t(0xFF0000FFu));
    g->FillRect(0, float(H - BOTTOM_DATA_HEIGHT), 240, BOTTOM_DATA_HEIGHT);

    const int32_t seb = HaveItem(67) ? RESCOM_SEB_ANDROID_MENU_LARGE : RESCOM_SEB_ANDROID_MENU;
    for (int32_t i = 0; i < 5; ++i) {
        // Each menu set holds three rows of five frames: plain, selected and grey. Button 2 takes
        // frame 2, 7 or 12, and grey wins over a selection.
        const int32_t frame = grey ? i + 10 : i == w.nowAndroidMenuSelect_ ? i + 5 : i;
        Sprite(g, seb, frame, 48 * i, H - BOTTOM_DATA_HEIGHT);
        screen::DrawInvestProgressGauge(g->GetGraphics(), 48, H - BOTTOM_DATA_HEIGHT, 0, false);
    }

    // Entry i belongs to the button at x = 48 * i, so the order here must follow the menu picture.
    // The middle two have no badge, and new gatya counts only once its flag is set.
    const bool badge[5] = {
        w.CheckNewMaterialExist() || w.CheckNewConcourExist(),
        w.CheckNewInvestExist() || w.CheckNewClerkExist() || w.CheckNewProductionExist(),
        false,
        false,
        w.CheckNewShopExist() || w.CheckNewInteriorExist() ||
            (w.CheckNewGatyaExist() && w.GetFlag(state::Flag::FLAG_GATYA_AVAILABLE)),
    };
    // The badges get a loop of their own after all the buttons, so that no button is painted over
    // one.
    for (int32_t i = 0; i < 5; ++i)
        if (badge[i])
            NewBadge(g, 48 * i + 3, H - 50, grey);
}

void GameForm::DrawCommandWindowWithoutString(const state::Paint& g) {
    state::WorldState& w = state::WorldState::Get();
    if (!HaveItem(38) || w.nowBottomInfoMode != state::WorldState::BOTTOM_DATA_MODE_EIGYOU)
        return;
    state::AppData& app = *state::AppData::GetInstance();
    const int32_t H = GameForm::SurfaceH();
    const int32_t top = H - BOTTOM_DATA_HEIGHT;
    Sprite(g, RESCOM_SEB_ANDROID_EIGYOU_COMMAND, 0, 0, top);
    const int32_t command = w.command_select;
    // Frame 0 is the whole panel and command + 1 its highlighted column, 60 wide: a command value
    // of 2 takes frame 3 at x = 120. A value outside the range highlights nothing.
    if (command >= COMMAND_RARE_MOCHI && command <= COMMAND_COFFEE)
        Sprite(g, RESCOM_SEB_ANDROID_EIGYOU_COMMAND, command + 1, 60 * command, top);

    // The price comes from the same function that ActMedalActAllShelf charges by, so the two agree
    // as shelves open. With no command selected, the saved medal need of the event is shown
    // instead.
    const int32_t n = command >= COMMAND_RARE_MOCHI && command <= COMMAND_COFFEE
                          ? CommandMedalPrice(command)
                          : app.GetSaveInt(state::AppData::SAVEI_EVENT_NEED_MEDAL);
    g->SetColor(int32_t(0xFFFFFFFFu));

    const int32_t t = app.GetTime();
    // The time is in seconds of the day: commands are open from 08:00 (28800) up to, but not
    // including, 22:00 (79200), and only while no window hides the strip.
    if (t >= 28800 && t < 79200 && !GameForm::HideBottomInfo()) {
        state::AppData::DrawNumImage(g, RESCOM_SEB_NUMBER2, n, 35, H - 16, Graphics::ANCHOR_CENTER);
    } else {
        // Frame 5 goes over the panel and any highlight drawn above, and no price is written.
        Sprite(g, RESCOM_SEB_ANDROID_EIGYOU_COMMAND, 5, 0, top);
        g->SetColor(int32_t(0xFFB4B4B4u));
    }

    if (state::AppData::WeeklyBonusNow(3)) {
        w.showEigyouInfo = -1;
        // The banner moves one pixel up and down, between H - 30 and H - 29, changing every ten
        // frames.
        if (Graphics* yg = g->GetGraphics())
            DrawYoubiInfo2(yg, 47, H - 30 + w.frame_ / 10 % 2, 4);
    }
}

void GameForm::DrawMonthlyNews(Graphics* g, bool) {
    state::WorldState& w = state::WorldState::Get();
    const int32_t t = state::AppData::GetInstance()->GetTime();
    if (t >= 21600) {
        // From 06:00 on, each call puts the counter back to 0 and draws nothing.
        w.monthNewsFrame_ = 0;
        return;
    }
    // OriginHold needs a Paint and this method has only the Graphics, so the origin is saved and
    // put back by hand; a return added in between must restore it too.
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    // Centres a band 240 high on the surface and lifts it by 10: a surface of 320 gives 80 / 2 -
    // 10 = 30.
    g->SetOrigin(0, float((GameForm::SurfaceH() - 240) / 2 - 10));
    // The strip fades in over the first half hour and out over the last
    // hour before 06:00.
    auto ratio = [](int32_t seconds) {
        // The division comes before the doubling, so the result climbs in steps of two: 900
        // seconds give 114300 / 1800 = 63, hence 126. It reaches 254 at 1800 seconds and stays at
        // 255 from 1815 on.
        const int32_t v = 127 * seconds;
        return v < 230400 ? v / 1800 * 2 : 255;
    };
    if (t < 3600) {
        const int32_t s = ratio(t);
        // The news and the picture beneath it share 255 between them, so the blend does not
        // brighten. The mode must go back to OP_REPL afterwards, or later draws would be blended
        // as well.
        g->SetRenderMode(Graphics::OP_ADD, s, 255 - s);
        screen::DrawMonthlyNews3(g, false, false);
        g->SetRenderMode(Graphics::OP_REPL, 255, 0);
    } else if (t < 18000) {
        screen::DrawMonthlyNews3(g, false, false);
    } else {
        // The shares are swapped for the way out: at 05:15 d is 126 and the news keeps 129.
        // Shortly after 05:30 d is 255, so the news has no share left for the rest of the time
        // until 06:00.
        const int32_t d = ratio(t - 18000);
        g->SetRenderMode(Graphics::OP_ADD, 255 - d, d);
        screen::DrawMonthlyNews3(g, false, false);
        g->SetRenderMode(Graphics::OP_REPL, 255, 0);
    }
    g->SetOrigin(ox, oy);
}

void GameForm::DrawFillBlackAlpha(Graphics* g) {
    if (g)
        DrawScreenBlack(g);
}

void GameForm::ResetTopBar() {
    updateTopBar_ = true;
    // No hour or minute can be -1, so these cached values cannot pass for current ones.
    offSeason_ = offHour_ = offMinute_ = offYear_ = offMonth_ = -1;
    offMoney_ = -1;
}

}  // namespace game::screen
