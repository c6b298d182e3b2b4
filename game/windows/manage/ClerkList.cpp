// What the staff windows draw alike: a clerk's figure through a display
// person re-dressed at each draw, and the clerk list page (kind 94's item
// mode; kind 14 adds its hiring parts).
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/input/Touch.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::windows::manage {

using boot::GameView;
using persons::Human;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::Graphics;
namespace tables = state::tables;
using namespace parts;

namespace {

constexpr int32_t SEB_STAT = 183;
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

// One row of the picture sets, drawn from the looks it is given.
data::Character& Figure() {
    static data::Character figure;
    return figure;
}

}  // namespace

// Fills the caller's display person with the clerk's looks, creating it at first use and keeping
// it for later draws. Returns null when `display` already holds an object that is not a Human.
Human* DressDisplay(core::Ref<core::Object>& display, const Human& clerk) {
    if (!display)
        display = core::New<Human>();
    auto* shown = dynamic_cast<Human*>(display.get());
    if (!shown)
        return nullptr;
    // Only the id, the looks and the sex are taken over. Stats, name and position are not copied,
    // and the clerk in the shop is left unchanged.
    shown->id_ = clerk.id_;
    shown->bodyUpper_ = clerk.bodyUpper_;
    shown->bodyLower_ = clerk.bodyLower_;
    shown->head_ = clerk.head_;
    shown->male_ = clerk.male_;
    shown->exist_ = true;
    shown->flagClerk_ = true;
    // The pose is fixed, whatever the clerk is doing in the shop at that moment.
    shown->direction_ = 2;
    shown->state_ = 0;
    return shown;
}

// Goes through the display person and then the shared figure. If the display object is of another
// type, nothing is drawn.
void ClerkFigure(const Paint& p, const Human& clerk, core::Ref<core::Object>& display, int32_t x,
                 int32_t y) {
    const Human* shown = DressDisplay(display, clerk);
    if (!shown)
        return;
    data::Character& f = Figure();
    f.head_ = shown->head_;
    f.bodyUpper_ = shown->bodyUpper_;
    f.bodyLower_ = shown->bodyLower_;
    f.Draw(p, x, y, data::Character::DIRECTION_DOWN, false);
}

// Takes the looks straight from the clerk, so the list can draw many heads without a display
// person for each.
void ClerkHead(const Paint& p, const Human& clerk, int32_t x, int32_t y) {
    data::Character& f = Figure();
    f.head_ = clerk.head_;
    f.bodyUpper_ = clerk.bodyUpper_;
    f.bodyLower_ = clerk.bodyLower_;
    f.DrawClerkHead(p, x, y, data::Character::DIRECTION_DOWN, false);
}

namespace {

void DrawListPage(SubForm& w, const Paint& p, bool itemMode) {
    auto& m = SubForm::Shared().manage;
    // The title is rebuilt only when the page changes, since this runs at every draw. Page 0 has
    // key 1000 and ends in 1/2; page 1 has key 1001 and ends in 2/2.
    const int32_t key = 1000 + w.page_;
    if (w.drawTitlePage_ != key) {
        w.drawTitle_ =
            String(u"店員教育 ") + java::lang::JInteger::ToString(w.page_ + 1) + String(u"/2");
        w.drawTitlePage_ = key;
    }
    AppData::DrawWindow(p, 220, 180, 10, w.drawTitle_);
    AppData::DrawBox(p, 18, 78, 220, 199);
    if (w.page_ == 0) {
        Text(p, Lit(u"名前"), 69, 63, Graphics::ANCHOR_LEFT, kBlack);
        Text(p, Lit(u"担当"), 127, 63, Graphics::ANCHOR_LEFT, kBlack);
        Text(p, Lit(u"月給"), 176, 63, Graphics::ANCHOR_LEFT, kBlack);
    } else {
        Text(p, Lit(u"名前"), 69, 63, Graphics::ANCHOR_LEFT, kBlack);
        Text(p, Lit(u"調理"), 136, 63, Graphics::ANCHOR_CENTER, kBlack);
        Text(p, Lit(u"速さ"), 167, 63, Graphics::ANCHOR_CENTER, kBlack);
        Text(p, Lit(u"品出し"), 198, 63, Graphics::ANCHOR_CENTER, kBlack);
    }
    const auto& roster = WorldState::Get().clerkManage_;
    // The smaller of the two counts, so that no slot past the end of the roster is asked for.
    const int32_t rows = std::min<int32_t>(AppData::GetClerkMax(), int32_t(roster.size()));
    const int32_t hired = persons::GetEmployeeClerkAmount();
    std::array<char16_t, 32> buf;
    // The grey boxes of empty slots come first, then the selection bar, then heads and text. In
    // another order the bar would vanish under a grey box or cover the names.
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = 88 + 18 * i;
        if (!itemMode && !educate::ClerkOfSlot(i)) {
            p->SetColor(tables::ColorOfRGB(220, 220, 220));
            p->FillRect(42, float(y - 2), 171, 16);
        }
    }
    p->SetColor(tables::ColorOfRGB(255, 170, 160));
    // The bar starts two pixels above the row's text, like the grey boxes. For slot 2 the text is
    // at y 124 and the bar covers 122 to 138.
    p->FillRect(42, float(86 + 18 * m.clerkSelectNow_), 171, 16);
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = 88 + 18 * i;
        // In the hiring list an empty slot offers recruiting, while in item mode the same row
        // stays blank.
        if (!itemMode && !educate::ClerkOfSlot(i))
            Text(p, Lit(u"募集する"), 130, y, Graphics::ANCHOR_CENTER, kBlack);
        if (const Human* c = educate::ClerkOfSlot(i)) {
            ClerkHead(p, *c, 31, y + 25);
            Text(p, c->name_, 46, y, Graphics::ANCHOR_LEFT, kBlack);
            if (w.page_ == 0) {
                // There are two labels, so any role other than ROLE_CHARGE_AND_REGI is shown as
                // kitchen.
                Text(p, c->role_ == Human::ROLE_CHARGE_AND_REGI ? Lit(u"ﾎｰﾙ") : Lit(u"ｷｯﾁﾝ"), 127,
                     y, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
                Text(p, CommaMoney(c->salary_, buf, u'Ｇ'), 210, y, Graphics::ANCHOR_RIGHT, kBlack);
            } else {
                const int32_t xs[3] = {147, 178, 209};
                const int32_t vs[3] = {c->makingSpeed_, c->speed_, c->charge_};
                for (size_t k = 0; k < 3; ++k)
                    AppData::DrawNumImage(p, SEB_STAT, vs[k], xs[k], y + 1, vs[k] > 999 ? -1 : 0,
                                          Graphics::ANCHOR_RIGHT);
            }
        }
        // In item mode only as many rows as there are employees can be tapped, the same range in
        // which the picker's keys wrap. In the hiring list empty rows can be tapped too. The row
        // number travels in the value added to VALUE_SELECT_CLERK.
        if (!itemMode || i < hired)
            TapRow(p, GameView::ID_LIST, 25, y, 190, 18, SubForm::VALUE_SELECT_CLERK + i);
    }
    DecideMarker(p, 220, 94 + 18 * m.clerkSelectNow_);
    PageArrows(p, w.frame_, 47);
    // Item mode ends here, before the hiring button and its touch area are added.
    if (itemMode) {
        Text(p, Lit(u"アイテムで強化する店員をタッチ"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
        return;
    }
    p->SetColor(tables::ColorOfRGB(205, 246, 164));
    p->FillRect(50, 201, 140, 16);
    Text(p, Lit(u"新しい店員を探す"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    // The touch area carries KEYID_POUND, so the button is tied to that key and not to a list row.
    if (Graphics* g = p->GetGraphics())
        GameView::AddTouch(
            g, GameView::ID_KEYPRESS, 50, 201, 140, 16, GameView::KEYID_POUND,
            tovel::vanta::ui::TouchOption::Create(tovel::vanta::ui::TouchOption::FLAG_MAX_PRIORITY)
                ->Margin(12, 12, 5, 5));
    // Switches between two pictures every 10 frames while a new clerk exists.
    if (WorldState::Get().CheckNewClerkExist())
        Sprite(p, parts::COM, 50, 200, 148, (w.frame_ / 10) % 2);
}

}  // namespace

void DrawClerkList(SubForm& w, const Paint& p, bool itemMode) {
    // The other languages' names and roles need the smaller font to fit.
    if (boot::MyFormBase::Jp()) {
        DrawListPage(w, p, itemMode);
        return;
    }
    // The size in use is kept and put back afterwards, so that later drawing with the same painter
    // does not stay at 10.
    const int32_t kept = p->FontSize();
    p->SetFontSize(10);
    DrawListPage(w, p, itemMode);
    p->SetFontSize(kept);
}

namespace kinds {

// Passing true selects item mode: no hiring parts, and only employed clerks can be tapped.
void DrawClerkItemPicker(SubForm& w, Graphics* g) {
    Paint p(g);
    w.DrawMedalInfo(p, 0, 0);
    DrawClerkList(w, p, true);
}

}  // namespace kinds

}  // namespace game::windows::manage
