/*
 * Draws the pieces that several item windows have in common, registers their touch areas, and
 * turns left and right keys into amount or page changes. The small helpers wrap the paint and the
 * touch list, and the larger pieces are built from them. The owned-item list is read from
 * ShownItems(), while the cursor, the page limit and the amount live in the shared manage and
 * travel parts of SubForm, so windows using these pieces work on the same selection.
 * DrawSelectEquipWindow writes the page limit that AmountOrPageKeys reads for wrapping. The number
 * formatters write into a buffer of the caller and return a view of it.
 */
#include "game/windows/manage/ItemWindowsShared.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/JNumber.h"
#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextFormat.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindows.h"

namespace game::windows::manage::parts {

using boot::GameView;
using state::AppData;
using state::GameContext;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::TouchOption;
namespace tables = state::tables;

namespace {

constexpr int32_t SEB_FINGER = 6, SEB_PAGE_ARROWS = 16, SEB_NUMBER00 = 58, SEB_STATUS_GOLD = 162,
                  SEB_STATUS_ORANGE = 192, SEB_ZERO = 210, SEB_RED = 211, SEB_BLUE = 212,
                  SEB_HAKARI = 239, SEB_BATU = 274;
constexpr int32_t EFF_PLAN_FRAME = 40, EFF_REWARD_ICON = 52, EFF_PARAM_STR = 62, EFF_PUFF = 99;

// The manager is looked up in the current context at each call and not kept, so a replaced context
// takes effect at once. COM and any value outside the enum end in the common set.
ResourceManager* Res(int32_t set) {
    auto& c = GameContext::Current();
    switch (set) {
        case EFFECT:
            return c.resEffect_.get();
        case BOX:
            return c.resBox_.get();
        case COMBO:
            return c.resCombo_.get();
        default:
            return c.resCom_.get();
    }
}

String Num(int32_t v) {
    return java::lang::JInteger::ToString(v);
}

// Can be null; the callers test it and then register no touch area.
Graphics* G(const Paint& g) {
    return g->GetGraphics();
}

}  // namespace

void Sprite(const Paint& g, int32_t set, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*g, Res(set), float(x), float(y), seb, frame);
}

void DecideMarker(const Paint& g, int32_t x, int32_t y) {
    state::drawing::DrawSetRunning(*g, Res(COM), float(x), float(y), SEB_FINGER);
}

void Text(const Paint& g, const String& s, int32_t x, int32_t y, int32_t anchor, int32_t colour) {
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), anchor);
}

// Japanese text is drawn exactly where the caller put it. For other languages the format may
// replace the font size, position and anchor.
void FormattedText(const Paint& g, std::u16string_view format, const String& s, int32_t x,
                   int32_t y, int32_t anchor, int32_t colour) {
    if (boot::MyFormBase::Jp()) {
        Text(g, s, x, y, anchor, colour);
        return;
    }
    const auto* lf = tovel::vanta::ui::TextFormat::Create(Lit(format));
    const int32_t size = lf->GetFont(), kept = g->FontSize();
    // A size of -1 means the format names none. The font size belongs to the paint, so it is put
    // back after the text; otherwise whatever is drawn next would take this size.
    if (size != -1 && size != kept)
        g->SetFontSize(size);
    Text(g, s, int32_t(lf->GetX(float(x))), int32_t(lf->GetY(float(y))), lf->GetAnchor(anchor),
         colour);
    if (size != -1 && size != kept)
        g->SetFontSize(kept);
}

void MarkedText(const Paint& g, const String& s, int32_t x, int32_t y, int32_t anchor,
                int32_t colour) {
    g->DrawTextBox(s, float(x), float(y), -1, -1, colour, 0, anchor);
}

void PageArrows(const Paint& g, int32_t frame, int32_t y) {
    // Runs 0, 1, 2, 3 in steps of five frames and starts again after twenty: frame 37 gives 17 / 5
    // = 3. The left arrow subtracts it and the right one adds it, so the two move apart together.
    const int32_t b = (frame % 20) / 5;
    Graphics* gr = G(g);
    auto* seb = state::drawing::SebOf(Res(COM), SEB_PAGE_ARROWS);
    if (!gr || !seb)
        return;
    GameView::AddTouch(gr, GameView::ID_DLGPAGE, 114 - SubForm::ARROR_WIDTH - b, y, seb, 3,
                       GameView::KEYID_LEFT);
    GameView::AddTouch(gr, GameView::ID_DLGPAGE, 123 + SubForm::ARROR_WIDTH + b, y, seb, 2,
                       GameView::KEYID_RIGHT);
}

void MarkedRow(const Paint& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
               int32_t value) {
    if (Graphics* gr = G(g))
        GameView::AddTouch(gr, id, x, y, w, h, value,
                           TouchOption::Create(TouchOption::FLAG_MARKER));
}

void MarkedRow(const Paint& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
               int32_t value, const std::array<int32_t, 4>& m) {
    if (Graphics* gr = G(g))
        GameView::AddTouch(
            gr, id, x, y, w, h, value,
            TouchOption::Create(TouchOption::FLAG_MARKER)->Margin(m[0], m[1], m[2], m[3]));
}

void TapRow(const Paint& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value) {
    if (Graphics* gr = G(g))
        GameView::AddTouch(gr, id, x, y, w, h, value,
                           TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

void CommandArea(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (Graphics* gr = G(g))
        GameView::AddTouch(gr, GameView::ID_DLGCMD, x, y, w, h);
}

// The sign shows through the digit set, and the digits are the magnitude: -5 is a 5 in SEB_RED.
// Widening to 64 bits before std::abs keeps the lowest 32-bit value from overflowing.
void ItemValue(const Paint& g, int32_t value, int32_t x, int32_t y) {
    const int32_t seb = value == 0 ? SEB_ZERO : value < 0 ? SEB_RED : SEB_BLUE;
    AppData::DrawNumImage(g, seb, std::abs(int64_t(value)), x, y, Graphics::ANCHOR_RIGHT);
}

// The magnitude is drawn here too, so the digit set alone tells a weight below 1 from a larger
// one.
void ItemWeight(const Paint& g, int32_t weight) {
    Sprite(g, EFFECT, 18, 200, EFF_PLAN_FRAME, 1);
    Sprite(g, COM, 20, 211, SEB_HAKARI, 0);
    AppData::DrawNumImage(g, weight < 1 ? SEB_STATUS_GOLD : SEB_STATUS_ORANGE,
                          std::abs(int64_t(weight)), 28, 201, Graphics::ANCHOR_CENTER);
}

// Draws nothing while the effect runs or the amount is being chosen, and then leaves pageMaxNow_
// as it was. That return comes before PushOrigin, which keeps the push and the pop at the end
// paired.
void DrawSelectEquipWindow(SubForm& w, const Paint& g, int32_t offY, bool notDrawWindow) {
    auto& shared = SubForm::Shared();
    auto& m = shared.manage;
    auto& travel = shared.travel;
    if (m.useItemEffectFrame_ != 0 || m.itemAmountSelect_)
        return;
    const OwnedItemList& list = ShownItems();
    const int32_t n = list.count;
    // The index of the last page, not the number of pages: 6 items give 0, 7 give 1 and 13 give 2.
    // The titles therefore add one to it.
    travel.pageMaxNow_ = n > 0 ? (n - 1) / 6 : 0;
    const int32_t page = std::clamp(w.page_, 0, travel.pageMaxNow_);
    const bool jp = tovel::vanta::util::Language::Japanese();
    const bool paged = travel.pageMaxNow_ > 0;
    g->PushOrigin(float(g->GetOriginX()), float(g->GetOriginY() + offY));
    if (!notDrawWindow) {
        // The paged title is built once per page, not every frame.
        if (paged) {
            // The key joins page and last page, so the title is rebuilt when either changes: page
            // 1 of last page 2 is 1002. It does not record which of the two titles was built, so a
            // window has to keep to one value of notDrawWindow.
            if (w.drawTitlePage_ != page * 1000 + travel.pageMaxNow_) {
                w.drawTitle_ = String(u"所持ｱｲﾃﾑ一覧 ") + Num(page + 1) + String(u"/") +
                               Num(travel.pageMaxNow_ + 1);
                w.drawTitlePage_ = page * 1000 + travel.pageMaxNow_;
            }
        }
        AppData::DrawWindow(g, 222, 180, 12, paged ? w.drawTitle_ : Lit(u"所持ｱｲﾃﾑ一覧"));
        AppData::DrawBox(g, 18, 78, 220, 199);
        Text(g, Lit(u"名称"), 26, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
        Text(g, Lit(u"所持"), 113, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    } else {
        if (paged && w.drawTitlePage_ != page * 1000 + travel.pageMaxNow_) {
            w.drawTitle_ =
                String(u"所持ｱｲﾃﾑ ") + Num(page + 1) + String(u"/") + Num(travel.pageMaxNow_ + 1);
            w.drawTitlePage_ = page * 1000 + travel.pageMaxNow_;
        }
        Text(g, paged ? w.drawTitle_ : Lit(u"所持ｱｲﾃﾑ"), 68, 64, Graphics::ANCHOR_CENTER,
             tables::ColorOfRGB(0, 0, 0));
    }
    static constexpr int32_t kIconJp[] = {143, 168, 193}, kIconEn[] = {145, 175, 200};
    for (int32_t k = 0; k < 3; ++k)
        Sprite(g, EFFECT, jp ? kIconJp[k] : kIconEn[k], notDrawWindow ? 65 : 64, EFF_PARAM_STR, k);
    if (n == 0) {
        Text(g, Lit(u"何も持っていません"), 120, 133, Graphics::ANCHOR_CENTER,
             tables::ColorOfRGB(0, 0, 0));
    }
    for (int32_t r = 0; r < 6; ++r) {
        // An index into the whole list: row 2 on page 1 is entry 8. The cursor is compared with
        // this index, so when it stands on another page no row is highlighted and no caption or
        // weight is drawn.
        const int32_t i = page * 6 + r;
        if (i >= n)
            break;
        const int32_t y = 85 + 18 * r;
        const OwnedEntry& e = list.entries[size_t(i)];
        g->SetColor(i % 2 ? tables::ColorOfRGB(255, 245, 239) : tables::ColorOfRGB(255, 229, 213));
        g->FillRect(24, float(y), 192, 18);
        if (i == travel.equipSelect_) {
            g->SetColor(tables::COLOR_SELECT_FILL);
            g->FillRect(24, float(y), 192, 18);
        }
        if (game::trip::Equip::CheckItemEquip(e.id))
            Sprite(g, EFFECT, 10, y + 3, EFF_REWARD_ICON, 0);
        Text(g, game::trip::MoveItem::GetName(e.id), 28, y + 6, Graphics::ANCHOR_LEFT,
             tables::ColorOfRGB(0, 0, 0));
        SubForm::DrawRareGauge(g, game::trip::MoveItem::GetRare(e.id), 28, y);
        Sprite(g, COM, 113, y + 5, SEB_BATU, 0);
        AppData::DrawNumImage(g, SEB_NUMBER00, e.amount, 129, y + 4, Graphics::ANCHOR_CENTER);
        const auto& item = ItemValuesOf(e.id, e.amount);
        ItemValue(g, item[0], 163, y + 4);
        ItemValue(g, item[1], 188, y + 4);
        ItemValue(g, item[2], 213, y + 4);
        if (i == travel.equipSelect_) {
            MarkedText(g, game::trip::MoveItem::GetCaption(e.id), 130, 204, Graphics::ANCHOR_CENTER,
                       tables::ColorOfRGB(0, 0, 0));
            DecideMarker(g, 221, y + 11);
            ItemWeight(g, game::trip::MoveItem::GetWeight(e.id));
        }
        // The value sent carries the list index, not the row on the page, so a tap on any page
        // names the entry directly.
        MarkedRow(g, GameView::ID_SLIST, 25, y, 190, 17, SubForm::VALUE_SELECT_EQUIP_ITEM + i);
    }
    if (paged) {
        if (!notDrawWindow) {
            // With its own frame the list uses the common arrows. Without it, the areas have ids
            // and margins of their own and top priority, but bounce in the same way.
            PageArrows(g, w.frame_, 49);
        } else if (Graphics* gr = G(g)) {
            const int32_t b = (w.frame_ % 20) / 5;
            GameView::AddTouch(
                gr, GameView::ID_PREV2, 81 - SubForm::ARROR_WIDTH - b, 52, 60, 36,
                GameView::KEYID_LEFT,
                TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(50, 70, 100, -7));
            GameView::AddTouch(
                gr, GameView::ID_NEXT2, 126 + SubForm::ARROR_WIDTH + b, 52, 60, 36,
                GameView::KEYID_RIGHT,
                TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(90, 50, 100, -7));
        }
    }
    g->PopOrigin();
}

void NotAvailDraw(SubForm& w, const Paint& g) {
    Text(g, Lit(u"棚が設置されていません"), 120, 120, Graphics::ANCHOR_CENTER,
         tables::ColorOfRGB(0, 0, 0));
    g->SetColor(tables::COLOR_SELECT_FILL);
    g->FillRect(74, 201, 92, 15);
    Text(g, Lit(u"棚を設置する"), 120, 203, Graphics::ANCHOR_CENTER,
         tables::ColorOfRGB(22, 22, 22));
    DecideMarker(g, 170, 209);
    CommandArea(g, -40, 194, 320, 30);
    if (w.type_ == SubForm::TYPE_SUCRET_INFO_GAMEFORM)
        PageArrows(g, w.frame_, 47);
}

// The clip cuts the items off at the edges of a strip 39 high. At most ten are drawn, however many
// are used; the credit of experience is counted apart from this.
void FallingItems(const Paint& g, int32_t ef, int32_t amount) {
    g->PushClip(0, 23, 240, 39);
    const int32_t shown = std::min(amount, 10);
    for (int32_t i = 0; i < shown; ++i)
        Sprite(g, EFFECT, 48, itemuse::FallDrawY(ef, i, amount), EFF_REWARD_ICON, 0);
    g->PopClip();
}

// Counting m down from 9 to 1 gives the frames 0, 0, 1, 1, 2, 2, 3, 3, 4, and m = 10 gives 4. The
// integer divisions make each pair share a frame, so the formula cannot be simplified as ordinary
// algebra.
int32_t PuffFrame(int32_t m) {
    return (m / 10) * 5 - m / 2 + 4;
}

void Puff(const Paint& g, int32_t x, int32_t y, int32_t m) {
    Sprite(g, EFFECT, x, y, EFF_PUFF, PuffFrame(m));
}

// Four copies, each shifted by one pixel, form the outline. The light text must come last or they
// would cover it.
void PowerUpDone(const Paint& g, int32_t x, int32_t y) {
    const String s = Lit(u"パワーアップ完了!!");
    const int32_t outline = tables::ColorOfRGB(255, 111, 10);
    Text(g, s, x - 1, y, Graphics::ANCHOR_CENTER, outline);
    Text(g, s, x + 1, y, Graphics::ANCHOR_CENTER, outline);
    Text(g, s, x, y - 1, Graphics::ANCHOR_CENTER, outline);
    Text(g, s, x, y + 1, Graphics::ANCHOR_CENTER, outline);
    Text(g, s, x, y, Graphics::ANCHOR_CENTER, tables::ColorOfRGB(255, 255, 186));
}

// Digits are written from the end of buf backwards: -45 fills the last three places. Negating as
// unsigned makes the lowest 64-bit value work as well. The result points into buf, so buf must
// outlive it and must not be reused while it is needed.
String NumText(int64_t value, std::array<char16_t, 32>& buf) {
    const bool negative = value < 0;
    uint64_t v = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    size_t at = buf.size();
    do {
        buf[--at] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v > 0 && at > 1);
    if (negative)
        buf[--at] = u'-';
    return String::Static(buf.data() + at, int32_t(buf.size() - at));
}

// Built backwards like NumText, with the suffix first because it stands last. A comma goes in
// before the 4th, 7th and later digits counted from the right. The longest case, 19 digits with 6
// commas, a sign and a suffix, takes 27 of the 32 places.
String CommaMoney(int64_t value, std::array<char16_t, 32>& buf, char16_t suffix) {
    const bool negative = value < 0;
    uint64_t v = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    size_t at = buf.size();
    if (suffix)
        buf[--at] = suffix;
    int32_t digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            buf[--at] = u',';
        buf[--at] = char16_t(u'0' + v % 10);
        v /= 10;
        ++digits;
    } while (v > 0 && at > 1);
    if (negative)
        buf[--at] = u'-';
    return String::Static(buf.data() + at, int32_t(buf.size() - at));
}

// Null also for a cursor outside the list. The pointer refers to an entry that SortShowMoveItem
// overwrites in place, so take the id and amount from it before rebuilding the list.
const OwnedEntry* ChosenItem() {
    const OwnedItemList& list = ShownItems();
    const int32_t i = SubForm::Shared().travel.equipSelect_;
    return i >= 0 && i < list.count ? &list.entries[size_t(i)] : nullptr;
}

void AmountOrPageKeys(SubForm& w, const OwnedEntry* chosen) {
    using tovel::vanta::ui::CanvasInput;
    auto& m = SubForm::Shared().manage;
    const int32_t pages = SubForm::Shared().travel.pageMaxNow_;
    if (m.itemAmountSelect_) {
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            --m.nowUseItemAmount_;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            ++m.nowUseItemAmount_;
        // Runs without a key press too, so the amount is pulled back into range whenever the
        // chosen entry holds less. It stops at both ends, unlike the page; with no entry it is 1.
        m.nowUseItemAmount_ =
            std::clamp(m.nowUseItemAmount_, 1, chosen ? std::max(chosen->amount, 1) : 1);
    } else if (pages > 0) {
        // With last page 2, left from page 0 goes to 2 and right from 2 goes to 0.
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            w.page_ = w.page_ <= 0 ? pages : w.page_ - 1;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            w.page_ = w.page_ >= pages ? 0 : w.page_ + 1;
    }
}

}  // namespace game::windows::manage::parts
