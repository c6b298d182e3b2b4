// The contest's item-set prize window (kind 97): ten items a page, all of
// them handed over when it closes.

#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/contest/ContestWindows.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::contest {

using core::String;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = windows::manage::parts;

namespace prize {

// Shows the items of a won item-set prize and hands them over when the player confirms or goes
// back. MakeGetConcourTresureResultForm packs the ids into the shared contest state and works out
// the last page before the window is made; UpdatePrize and DrawPrize then read that shared list,
// with page_ and frame_ as the window's own state. The list has to stay untouched while the window
// is open, since what is drawn and what is granted both come from it. RegisterPrizeKinds ties the
// two handlers to the window kind.
constexpr int32_t PER_PAGE = 10;
constexpr int32_t SEB_SLOT = 299, SEB_FINGER = 6;
constexpr int32_t EFF_ICON = 52, EFF_RIBBON = 53, EFF_BOX = 32;

int32_t Count() {
    const auto& items = windows::SubForm::Shared().contest.nowGetConcourItem;
    return int32_t(std::count_if(items.begin(), items.end(), [](int32_t v) { return v != -1; }));
}

// Rarities 1 and 2 share frame 8, 3 and 4 share 10, and 5 stands alone with 11. A rarity outside 1
// to 5 falls back to 18, so an item still gets a frame.
int32_t BoxFrame(int32_t rarity) {
    switch (rarity) {
        case 1:
        case 2:
            return 8;
        case 3:
        case 4:
            return 10;
        case 5:
            return 11;
        default:
            return 18;
    }
}

bool UpdatePrize(windows::SubForm& w) {
    w.frame_ = windows::update::Next(w.frame_);
    const int32_t pageMax = windows::SubForm::Shared().travel.pageMaxNow_;
    // Confirming and going back take the same path, so neither key leaves the window without the
    // items. The early return keeps a page key pressed on the same frame from acting after the
    // Pop.
    if (windows::update::Pulse(w, CanvasInput::KEY_SELECT) || windows::update::Back(w)) {
        for (const int32_t id : windows::SubForm::Shared().contest.nowGetConcourItem)
            if (id != -1)
                trip::Trip::AddNewMoveItem(id);
        w.Pop();
        return true;
    }
    // pageMax is the index of the last page, not a count. With 21 items it is 2: left from page 0
    // goes to 2 and right from 2 goes to 0; with one page both keys leave page_ at 0.
    if (windows::update::Repeat(w, CanvasInput::KEY_LEFT))
        w.page_ = w.page_ <= 0 ? pageMax : w.page_ - 1;
    else if (windows::update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = w.page_ >= pageMax ? 0 : w.page_ + 1;
    return true;
}

void DrawPrize(windows::SubForm& w, Graphics* graphics) {
    const state::Paint g(graphics);
    const int32_t pageMax = windows::SubForm::Shared().travel.pageMaxNow_;
    std::array<char16_t, 32> a{}, b{};
    const String title = pageMax > 0 ? String(u"獲得賞品詳細 ") + parts::NumText(w.page_ + 1, a) +
                                           String(u"/") + parts::NumText(pageMax + 1, b)
                                     : boot::MyFormBase::LT(String(u"獲得賞品詳細"));
    state::AppData::DrawWindow(g, 232, 220, 10, title);
    state::AppData::DrawBox(g, 8, 59, 230, 217);
    auto* eff = state::GameContext::Current().resEffect_.get();
    auto* com = state::drawing::Common();
    const int32_t kept = g->FontSize();
    g->SetFontSize(boot::MyFormBase::Jp() ? 10 : 8);
    state::drawing::DrawSet(*g, eff, 49, 41, EFF_RIBBON, 0);
    for (int32_t k = 0; k < 3; ++k)
        state::drawing::DrawSet(*g, eff,
                                float(49 + (k == 0   ? 0
                                            : k == 1 ? 49
                                                     : 99)),
                                41, EFF_ICON, k);
    const auto& items = windows::SubForm::Shared().contest.nowGetConcourItem;
    int32_t n = 0;
    // The shared list has 63 slots, so the last possible page stops early: page 6 covers slots 60
    // to 62, not 60 to 69.
    for (int32_t at = w.page_ * PER_PAGE; at < w.page_ * PER_PAGE + PER_PAGE && at < 63; ++at) {
        const int32_t id = items[size_t(at)];
        if (id == -1)
            continue;
        // n counts drawn items, two to a row: the fourth item (n = 3) lands at dx 109, dy 30.
        const int32_t dx = 109 * (n % 2), dy = 30 * (n / 2);
        const int32_t rare = trip::MoveItem::GetRare(id);
        state::drawing::DrawSet(*g, com, float(39 + dx), float(65 + dy), SEB_SLOT, 0);
        state::drawing::DrawSet(*g, eff, float(41 + dx), float(71 + dy), EFF_ICON, 0);
        state::drawing::DrawSet(*g, eff, float(12 + dx), float(65 + dy), EFF_BOX, BoxFrame(rare));
        parts::Text(g, trip::MoveItem::GetName(id), 58 + dx, 75 + dy, Graphics::ANCHOR_LEFT,
                    state::AppData::COLOR_TEXT_BLACK);
        windows::SubForm::DrawRareGauge(g, rare, 57 + dx, 67 + dy);
        ++n;
    }
    g->SetFontSize(kept);
    windows::SubForm::FillRect(g, 100, 221, 40, 15, state::tables::COLOR_SELECT_FILL);
    state::drawing::DrawSetRunning(*g, com, 146, 229, SEB_FINGER);
    parts::Text(g, boot::MyFormBase::LT(String(u"了解")), 120, 223, Graphics::ANCHOR_CENTER,
                state::AppData::COLOR_TEXT_BLACK);
    parts::CommandArea(g, 90, 216, 60, 25);
    if (pageMax > 0)
        parts::PageArrows(g, w.frame_, 28);
}

}  // namespace prize

}  // namespace game::contest

namespace game::windows {
using core::String;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = game::windows::manage::parts;

core::Ref<SubForm> SubForm::MakeGetConcourTresureResultForm(const std::array<int32_t, 63>& items) {
    auto& held = Shared().contest.nowGetConcourItem;
    // The list outlives a window, so it is wiped first; otherwise a short set would show and grant
    // the tail of an earlier, longer one.
    held.fill(-1);
    int32_t n = 0;
    for (const int32_t id : items)
        if (id != -1)
            held[size_t(n++)] = id;
    // Packing leaves no gaps, so the last page follows from n: 10 items give index 0, 11 give 1,
    // and an empty set gives 0.
    Shared().travel.pageMaxNow_ = n > 0 ? (n - 1) / contest::prize::PER_PAGE : 0;
    auto w = MakeOwnedWindow(TYPE_GET_CONCOUR_TRESURE_RESULT);
    w->page_ = 0;
    return w;
}

}  // namespace game::windows

namespace game::contest {

void RegisterPrizeKinds() {
    using W = windows::WindowKinds;
    auto& r = windows::KindRegistry::Get();
    r.Update(3, &prize::UpdatePrize, {W::TYPE_GET_CONCOUR_TRESURE_RESULT});
    r.Draw(2, &prize::DrawPrize, {W::TYPE_GET_CONCOUR_TRESURE_RESULT});
}

void InstallContestWindowKinds() {
    RegisterListKinds();
    RegisterBattleKinds();
    RegisterPrizeKinds();
}

}  // namespace game::contest
