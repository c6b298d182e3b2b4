// The recipe lists' drawing: title, count line, the six rows in one of two
// views with their marks, the footer and, in the box, the SP footer; and the
// recommendation menu's two panels.

#include <array>

#include "framework/input/Touch.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/data/SalesDraw.h"
#include "game/making/MakingForm.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/RecipeLists.h"
#include "game/windows/recipe/RecipeSprites.h"

namespace game::windows::recipe {

using boot::GameView;
using state::AppData;
using state::WorldState;
using sweets::Sweets;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using windows::WindowKinds;
namespace parts = manage::parts;
namespace tables = state::tables;
using W = WindowKinds;

namespace {

// Draws the recipe lists and the two-panel recommendation menu. DrawAllSucretWindow works from top
// to bottom: frame and title, header, then one pass over the rows that also finds the recipe under
// the cursor, and last a footer that may need that recipe. Marks and the two row views paint a
// single row at the height they are given, and the changing texts come from static caches keyed by
// the values they depend on. The menu is reached through the registry instead, with a pre-draw
// step that may push a talk window. Touch areas are registered while drawing, next to the pictures
// they belong to.
constexpr int32_t kBlack = tables::ColorOfRGB(0, 0, 0);
constexpr int32_t kBlue = tables::COLOR_TEXT_BLUE;

String Lit(std::u16string_view s) {
    return parts::Lit(s);
}

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(Lit(s));
}

// The key joins the window kind, the page and the last page, which are all the values the text
// depends on. page_ and pageMax must each stay below 65536, or their bits would run into the next
// field.
const String& Title(const SubForm& w, int32_t pageMax) {
    static manage::CachedText cache;
    const int64_t key = (int64_t(w.type_) << 32) + (int64_t(w.page_) << 16) + pageMax;
    return cache.Get(key, [&] {
        using boot::MyFormBase;
        // Pages count from zero inside and from one on screen: page_ 1 with pageMax 3 gives 2 and
        // 4. The tab form fills the numbered places of a template, the slash form is appended as
        // it stands.
        const std::string pages = std::to_string(w.page_ + 1) + "\t" + std::to_string(pageMax + 1);
        const std::string plain = std::to_string(w.page_ + 1) + "/" + std::to_string(pageMax + 1);
        // With a single page (pageMax 0) the title carries no page numbers.
        auto own = [&](std::u16string_view t) {
            return pageMax > 0 ? Lt(t) + String(u" ") + String::FromUtf8(plain) : Lt(t);
        };
        switch (w.type_) {
            case W::TYPE_RECIPE_LABO:
                return own(u"強化ﾚｼﾋﾟを選択");
            case W::TYPE_SELECT_OSUSUME_MYSHOP:
                return own(u"当店のｵｽｽﾒお菓子選択");
            case W::TYPE_RECIPE:
                return pageMax > 0
                           ? MyFormBase::LT(Lit(u"ﾚｼﾋﾟBOX <0>/<1>"), String::FromUtf8(pages))
                           : Lt(u"ﾚｼﾋﾟBOX");
            default:
                // The translated name fills <0>; the tab put before the page numbers moves them on
                // to <1> and <2>.
                return pageMax > 0
                           ? MyFormBase::LT(Lit(u"<0>一覧 <1>/<2>"),
                                            Lt(u"商品ﾚｼﾋﾟ") + String::FromUtf8("\t" + pages))
                           : MyFormBase::LT(Lit(u"<0>一覧"), Lt(u"商品ﾚｼﾋﾟ"));
        }
    });
}

// capacity takes the low 16 bits of the key, so it must stay below 65536 for two different pairs
// to keep different keys.
const String& CountLine(int32_t count, int32_t capacity) {
    static manage::CachedText cache;
    return cache.Get((int64_t(count) << 16) + capacity, [&] {
        return boot::MyFormBase::LT(
            Lit(u"所持数 <0>/<1>個"),
            String::FromUtf8(std::to_string(count) + "\t" + std::to_string(capacity)));
    });
}

const String& SaleLine(int32_t points) {
    static manage::CachedText cache;
    return cache.Get(points, [&] {
        return boot::MyFormBase::LT(Lit(u"売却時獲得 <co=0000FF><0>SP</co>"),
                                    String::FromUtf8(std::to_string(points)));
    });
}

// Truncates twice, and the order matters: with a product factor of 1.5, final 3 and kyouka 2, the
// inner cast gives 4 and the result is 8, where a single cast at the end would give 9.
int32_t Grade(double kyouka, int32_t final) {
    const double product = making::GetProductMag();
    return making::MakingForm::CheckGrade(int32_t(kyouka * double(int32_t(product * final))));
}

// Tells whether the recipe fills one of the three shared trip places. The test for a negative id
// keeps a row without a recipe from matching a place that holds the same negative number.
bool TripChosen(const Sweets& s) {
    const auto& r = SubForm::Shared().recipe;
    return s.recipeId_ >= 0 &&
           (s.recipeId_ == r.nowMoveSucret_1 || s.recipeId_ == r.nowMoveSucret_2 ||
            s.recipeId_ == r.nowMoveSucret_3);
}

// The slot counts as filled only with a valid id and more than one entry in haveMaterial_, so an
// id left behind in an emptied slot marks no row.
bool InLab(const Sweets& s) {
    const Sweets& lab = LabSlot();
    return lab.recipeId_ >= 0 && lab.haveMaterial_.Size() > 1 && lab.recipeId_ == s.recipeId_;
}

// Makes an outline by drawing the word in dark grey at the eight neighbouring positions, then in
// red on top. The red must come last or the outline would cover it; the second red copy, one pixel
// to the right, thickens the strokes.
void LabMark(const Paint& g, int32_t y) {
    static const String lab = Lit(u"ﾗﾎﾞ");
    g->SetColor(tables::ColorOfRGB(64, 64, 64));
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            if (dx || dy)
                g->DrawString(lab, float(9 + dx), float(y + 2 + dy), Graphics::ANCHOR_LEFT);
    g->SetColor(tables::ColorOfRGB(255, 0, 0));
    g->DrawString(lab, 9, float(y + 2), Graphics::ANCHOR_LEFT);
    g->DrawString(lab, 10, float(y + 2), Graphics::ANCHOR_LEFT);
}

// Paints the small signs at the left of a row. Several share nearly the same spot, so later ones
// cover earlier ones, and most blink on their own period taken from frame_ so that the signs
// beneath show through in turn.
void Marks(SubForm& w, const Paint& g, const Sweets& s, int32_t y) {
    Graphics* gr = g->GetGraphics();
    if (gr)
        s.DrawMiniIcon(gr, 25, y - 3);
    if (s.haveOrder_)
        parts::Sprite(g, parts::COM, 22, y - 3, SEB_ORDER_MIN, 0);
    if (s.CheckFriendSweets())
        parts::Sprite(g, parts::COM, 24, y + 1, SEB_FRIEND_LAMP, (w.frame_ / 10) % 2);
    // The new sign shows for ten frames out of twenty, and only while the shared scroll page is 0.
    if (s.CheckNewSweets() && SubForm::Shared().core.scrollPageNow_ == 0 && (w.frame_ / 10) % 2)
        parts::Sprite(g, parts::COM, 22, y + 3, SEB_SWEETS_NEW_ICON, 0);
    const bool trip = w.type_ == W::TYPE_RECIPE_MOVESALE_SET;
    if (!trip && InLab(s))
        LabMark(g, y);
    // Visible for 16 frames out of 32. From 10 up, the plus moves left from 26 to 23 and the
    // centre of the number from 35 to 34, which makes room for the second digit.
    if (s.kyoukaAmount_ > 0 && (w.frame_ / 16) % 2 == 0) {
        const int32_t n = s.kyoukaAmount_;
        parts::Sprite(g, parts::COM, n > 9 ? 23 : 26, y, SEB_NUM_LOG_PLUS, 10);
        AppData::DrawNumImage(g, SEB_NUM_LOG_PLUS, n, n >= 10 ? 34 : 35, y,
                              Graphics::ANCHOR_CENTER);
    }
    // The same sign has two meanings: chosen for the trip in the trip list, on sale in the other
    // lists.
    if (trip ? TripChosen(s) : s.sellingNow_)
        parts::Sprite(g, parts::COM, 10, y, SEB_USE_RECIPE, 0);
    if (w.type_ == W::TYPE_RECIPE && s.CheckNowSellBonus() && (w.frame_ / 14) % 2 == 0)
        parts::Sprite(g, parts::COM, 22, y, SEB_SELL_2BAI_ICON, 0);
}

// Name, trend gauge and three grades. The clip ends at x 130 (45 + 85), so a long name is cut
// before the gauge at 138; it must be popped before the gauge and grades are drawn, since they lie
// outside it.
void RowView0(const Paint& g, const Sweets& s, int32_t y) {
    g->PushClip(45, float(y - 2), 85, 18);
    parts::Text(g, s.name_, 45, y + 2, Graphics::ANCHOR_LEFT, kBlack);
    g->PopClip();
    const int32_t grades[3] = {Grade(s.GetKyoukaMagVolume(), s.finalAppearance_),
                               Grade(s.GetKyoukaMagTaste(), s.finalTaste_),
                               Grade(s.GetKyoukaMagFlavor(), s.finalFlavor_)};
    const int32_t xs[3] = {167, 184, 201};
    for (int32_t i = 0; i < 3; ++i)
        parts::Sprite(g, parts::COM, xs[i], y, AppData::RESCOM_SEB_GRADE, grades[i]);
    data::SalesDraw::DrawTrendGaugeMini(g, 138, y + 1, s.GetTrendBoost());
}

// Sweet, texture and colour in place of name and grades. The icons and the colour sample need the
// raw Graphics, so without one the row stays empty apart from its marks.
void RowView1(const Paint& g, const Sweets& s, int32_t y) {
    Graphics* gr = g->GetGraphics();
    if (!gr)
        return;
    Sweets::DrawSweetIcon(gr, s.sweet_, 57, y + 2);
    parts::Sprite(g, parts::COM, 72, y + 2, SEB_SWEET_INFO_STRING, Sweets::GetSweetSeb(s.sweet_));
    Sweets::DrawTexIcon(gr, s.tex_, 122, y + 2);
    parts::Sprite(g, parts::COM, 137, y + 2, SEB_TEX_INFO_STRING, Sweets::GetTexSeb(s.tex_));
    s.DrawImageColorSample(gr, 188, y);
}

void BoxFooter(const Paint& g) {
    parts::Sprite(g, parts::COM, 0, 225, SEB_RECIPE_AMOUNT_FRAME, 0);
    parts::Text(g, Lt(u"拡張する"), 45, 230, Graphics::ANCHOR_CENTER, kBlack);
    // The touch area sends the pound key, the same key with which UpdateBox opens the question
    // about enlarging the box.
    if (Graphics* gr = g->GetGraphics())
        GameView::AddTouch(gr, GameView::ID_KEYPRESS, 15, 230, 60, 21, GameView::KEYID_POUND,
                           TouchOption::Create()->Margin(8, 8, 8, 8));
    // The second rectangle is one pixel smaller on each side, which leaves the first visible as a
    // border.
    SubForm::FillRect(g, 171, 223, 46, 27, tables::ColorOfRGB(255, 196, 59));
    SubForm::FillRect(g, 172, 224, 44, 25, tables::ColorOfRGB(255, 247, 178));
    // The font size belongs to the shared graphics object, so it is put back for whatever is drawn
    // next.
    const int32_t size = g->FontSize();
    g->SetFontSize(10);
    parts::Text(g, Lt(u"所持SP"), 194, 226, Graphics::ANCHOR_CENTER, kBlack);
    g->SetFontSize(size);
    AppData::DrawNumImage(g, AppData::RESCOM_SEB_NUMBER00_GREEN,
                          AppData::GetInstance() ? AppData::GetInstance()->GetRecyclePoint() : 0,
                          194, 238, Graphics::ANCHOR_CENTER);
}

}  // namespace

// Shared by the box, the shelf choice, the lab, the recommendation choice and the trip list; type_
// decides which parts each one gets.
void DrawAllSucretWindow(SubForm& w, const Paint& g) {
    const int32_t kind = w.type_;
    if (kind == W::TYPE_RECIPE || kind == W::TYPE_RECIPE_SET || kind == W::TYPE_RECIPE_LABO ||
        kind == W::TYPE_SELECT_OSUSUME_MYSHOP)
        w.DrawMedalInfo(g, 0, 0);
    const int32_t pageMax = SubForm::Shared().travel.pageMaxNow_;
    AppData::DrawWindow(g, 220, 180, 10, Title(w, pageMax));
    // Only the shelf choice can switch to the second view; its soft key flips recipePage_ between
    // 0 and 1.
    AppData::DrawBox(g, 18, 78, 220, 199);
    const int32_t view =
        kind == W::TYPE_RECIPE_SET && w.HasManageParts() ? w.Manage().recipePage_ : 0;
    const int32_t count = making::GetHaveRecipeAmount();
    if (view == 0) {
        parts::Text(g, CountLine(count, making::GetNowStockRecipeLimit()), 76, 63,
                    Graphics::ANCHOR_CENTER, kBlue);
        parts::Sprite(g, parts::COM, 151, 62, SEB_STATUS_INFO, 1);
    } else {
        parts::Sprite(g, parts::EFFECT, 72, 63, EFF_DATA_ICON, 0);
        parts::Sprite(g, parts::EFFECT, 133, 63, EFF_DATA_ICON, 1);
        parts::Sprite(g, parts::EFFECT, 181, 63, EFF_DATA_ICON, 2);
    }
    // Stays null when the selected row is empty, and the sale line in the footer is then left out.
    const Sweets* cursor = nullptr;
    int32_t skip = 0;
    bool any = false;
    for (int32_t r = 0; r < kListRows; ++r) {
        // skip carries over to the following rows. If entry 1 of page 0 is unavailable, row 0
        // shows entry 0, row 1 moves on to entry 2, and row 2 starts at 0 + 2 + 1 = 3.
        int32_t at = kListRows * w.page_ + r + skip;
        while (at < count && !making::GetSelectRecipe(at).recipeAvailable_)
            ++at, ++skip;
        if (at >= count)
            break;
        const Sweets& s = making::GetSelectRecipe(at);
        any = true;
        const int32_t y = 88 + 18 * r;
        // The highlight is filled before the marks and texts so that it lies behind them.
        if (r == w.select_) {
            cursor = &s;
            SubForm::FillRect(g, 42, y, 172, 15, tables::COLOR_SELECT_FILL);
            parts::Sprite(g, parts::COM, 222, y + 7, AppData::RESCOM_SEB_FINGER_L, 0);
        }
        Marks(w, g, s, y);
        if (view == 0)
            RowView0(g, s, y);
        else
            RowView1(g, s, y);
        // Either way the row number travels in the low bits of the touch value, next to
        // VALUE_SELECT.
        if (kind == W::TYPE_RECIPE_MOVESALE_SET)
            parts::TapRow(g, GameView::ID_LIST, 25, 87 + 18 * r, 190, 16,
                          SubForm::VALUE_SELECT | r);
        else
            parts::MarkedRow(g, GameView::ID_LIST, 25, 87 + 18 * r, 190, 16,
                             SubForm::VALUE_SELECT | r);
    }
    if (kind == W::TYPE_RECIPE) {
        if (cursor) {
            parts::MarkedText(g, SaleLine(cursor->GetRecyclePoint()), 120, 203,
                              Graphics::ANCHOR_CENTER, kBlack);
            if (cursor->CheckNowSellBonus())
                parts::Sprite(g, parts::COM, 200, 202, SEB_SELL_2BAI_ICON, 0);
        }
        BoxFooter(g);
    } else if (any) {
        // The hint to touch a row makes no sense in an empty list, hence the test of any.
        parts::Text(g, Lt(u"タッチで詳細情報"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    }
    // pageMax is the index of the last page, so 1 already means two pages.
    if (pageMax >= 1)
        parts::PageArrows(g, w.frame_, 47);
}

// ---- kind 109

namespace {

// Pushes the introduction on the first visit only. The flag is set in the same pass; otherwise the
// next pre-draw would push the talk again.
bool PreDrawMenu(SubForm& w, Graphics*) {
    WorldState& world = WorldState::Get();
    if (!world.GetFlag(state::Flag::FLAG_FIRST_OSUSUME_MENU)) {
        w.Push(SubForm::MakeTalkForm(
            Lt(u"ここからフレンドのお店を見たり、オススメお菓子レシピを購入できます。\t広い世の中"
               u"にはどんなレシピが発明されてるのか…ドキドキしちゃいますね。\tフレンドから見た時"
               u"の、自分のお店のオススメお菓子も設定できますよ。")));
        world.SetFlag(state::Flag::FLAG_FIRST_OSUSUME_MENU);
    }
    return true;
}

// The figure is static, so the player's parts are copied in on each draw to keep it current. While
// moving it rises one pixel for five frames out of ten.
void Avatar(const Paint& g, bool moving, int32_t frame) {
    static data::Character figure;
    const WorldState& world = WorldState::Get();
    figure.head_ = world.myself_head;
    figure.bodyUpper_ = world.myself_upper;
    figure.bodyLower_ = world.myself_lower;
    const int32_t bob = moving ? (frame / 5) % 2 : 0;
    figure.Draw(g, 204, 165 - bob, data::Character::DIRECTION_DOWN, false);
}

// select_ is 0 or 1 for a chosen panel. With another value, such as the -1 set by the factory,
// neither panel is dimmed, no finger is drawn and the line at the bottom asks which to take.
void DrawMenu(SubForm& w, Graphics* graphics) {
    const Paint g(graphics);
    AppData::DrawWindow(g, 222, 149, 10, Lt(u"当店のオススメ"));
    const int32_t xs[2] = {19, 122};
    for (int32_t i = 0; i < 2; ++i) {
        SubForm::FillRect(g, xs[i], 88, 98, 84, tables::ColorOfRGB(255, 236, 214));
        SubForm::DrawRect(g, xs[i], 88, 98, 84, tables::ColorOfRGB(231, 172, 121));
        if (Graphics* gr = g->GetGraphics())
            GameView::AddTouch(gr, GameView::ID_DLGCMD, xs[i], 88, 98, 84,
                               SubForm::VALUE_SELECT | i);
    }
    parts::Text(g, Lt(u"他店を見に行く"), 68, 92, Graphics::ANCHOR_CENTER,
                tables::ColorOfRGB(254, 52, 90));
    parts::Text(g, Lt(u"現在の設定"), 171, 92, Graphics::ANCHOR_CENTER,
                tables::ColorOfRGB(23, 82, 251));
    // The runner steps through frames 0 to 7, two ticks each, while its panel is selected, and
    // otherwise stands on frame 0.
    parts::Sprite(g, parts::COM, 25, 131, SEB_SUGOROKU_TIYOKO_DASH,
                  w.select_ == 0 ? (w.frame_ / 2) % 8 : 0);
    Avatar(g, w.select_ == 1, w.frame_);
    if (w.select_ == 0 || w.select_ == 1) {
        // Covers the panel that is not chosen: select_ 0 picks xs[1], which is 122. It has to
        // follow the panel's texts and figures to dim them as well.
        SubForm::FillRect(g, xs[1 - w.select_], 88, 98, 84, int32_t(0x80000000));
        parts::Sprite(g, parts::COM, xs[w.select_] + 49, 84, AppData::RESCOM_SEB_FINGER_L, 0);
    }
    const std::u16string_view line = w.select_ == 0 ? u"ﾌﾚﾝﾄﾞのお菓子を見れちゃいます"
                                     : w.select_ == 1 ? u"ｵｽｽﾒお菓子を友人に宣伝しよう"
                                                      : u"どちらにしましょう？";
    parts::Text(g, Lt(line), 120, 176, Graphics::ANCHOR_CENTER, kBlack);
}

}  // namespace

// RegisterRecipeListKinds calls this, so the menu's drawing is registered together with its
// update.
void RegisterOsusumeMenuDraw(windows::KindRegistry& r) {
    r.PreDraw(&PreDrawMenu, {W::TYPE_SELECT_OSUSUME_MENU});
    r.Draw(3, &DrawMenu, {W::TYPE_SELECT_OSUSUME_MENU});
}

}  // namespace game::windows::recipe
