// The business-plan window (kind 46): the open plans frozen when it opens,
// one of them started with the shop's money.

#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Invest.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::windows::manage {

using core::String;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;
namespace tables = state::tables;

namespace {

constexpr int32_t kNewMark = 148;
constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;

// The frozen list lives in the world's shared order array; its count is the
// window's, so a later change of the plans' states cannot move the rows.
int32_t Count() {
    // 52 is the length of the id list that SetupInvest copies, so the clamp keeps every index
    // below the count inside it.
    return std::clamp(WorldState::Get().nowInvestAmount_, 0, 52);
}

int32_t PlanAt(int32_t n) {
    // -1 is no valid plan id. Callers test the id against FIRST_ID and LAST_ID, so a position past
    // the end needs no separate check there.
    if (n < 0 || n >= Count())
        return -1;
    return WorldState::Get().nowInvestIdOrder_[size_t(n)];
}

// The first visible row as the last update left it. UpdateInvest compares it with scrollValue_ to
// notice that something else moved the list in between.
int32_t& LastFirst() {
    return SubForm::Shared().core.scrollPageNow_;
}

bool SetupInvest(SubForm& w) {
    w.menus_ = nullptr;
    w.select_ = 0;
    w.scrollValue_ = 0;
    WorldState& world = WorldState::Get();
    std::array<int32_t, 52> ids{};
    const int32_t n = OpenPlans(ids);
    world.nowInvestAmount_ = n;
    // All 52 places are copied, not just the first n. The unused ones hold -1, so no plan from an
    // earlier opening stays behind in the shared array.
    for (size_t i = 0; i < ids.size(); ++i)
        world.nowInvestIdOrder_[i] = ids[i];
    SubForm::Shared().travel.scrollMax_ = n - 1;
    // Must match the scrollValue_ of 0 set above, or the first update would take the difference
    // for a drag.
    LastFirst() = 0;
    return true;
}

bool UpdateInvest(SubForm& w) {
    const int32_t n = Count();
    // With no open plan the window closes and a talk form explains why. Everything below can
    // therefore rely on n being at least 1.
    if (n < 1) {
        w.Pop();
        w.Push(SubForm::MakeTalkForm(
            boot::MyFormBase::LT(String(u"おっと、現在利用できる経営計画はないようですね…"))));
        return true;
    }
    w.frame_ = update::Next(w.frame_);
    // A drag of the bar moves the first row shown; the selection moves with it.
    if (w.scrollValue_ != LastFirst()) {
        w.scrollValue_ = std::clamp(w.scrollValue_, 0, std::max(n - PLAN_ROWS, 0));
        // The selection moves by as many rows as the list did: a drag from first row 2 to 5 takes
        // selection 3 to 6, limited to the last plan.
        w.select_ = std::clamp(w.select_ + (w.scrollValue_ - LastFirst()), 0, n - 1);
    }
    PlanCursor c{std::clamp(w.select_, 0, n - 1), w.scrollValue_};
    // While left or right is held, up and down are ignored. The cursor still passes through
    // MovePlanCursor, which keeps the selection inside the visible rows.
    if (!update::Held(w, CanvasInput::KEY_LEFT) && !update::Held(w, CanvasInput::KEY_RIGHT))
        c = MovePlanCursor(c, n, update::Repeat(w, CanvasInput::KEY_DOWN),
                           update::Repeat(w, CanvasInput::KEY_UP));
    else
        c = MovePlanCursor(c, n, false, false);
    w.select_ = c.select;
    w.scrollValue_ = c.first;
    // Recorded after the keys have moved the list, so the window's own scrolling is not mistaken
    // for a drag in the next step.
    LastFirst() = c.first;
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        const int32_t id = PlanAt(w.select_);
        // PlanAt may return -1, and this check keeps such an id from reaching the Invest
        // constructor.
        if (id >= data::Invest::FIRST_ID && id <= data::Invest::LAST_ID) {
            data::Invest plan(id);
            // If the condition is not met the window stays open on the same plan, and the step
            // goes on to the Back check.
            if (plan.CheckActCondition()) {
                w.Pop();
                w.Push(SubForm::MakeTalkForm(boot::MyFormBase::LT(
                    String(u"「<0>」を実行しました、結果が出るまで少々お待ち下さい。"),
                    data::Invest::GetName(id))));
                return true;
            }
        }
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawInvestStep(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawInvestWindow(w, g);
}

}  // namespace

// Collects the ids of plans whose state is exactly 1, in ascending order, and returns their
// number. The rest of the array stays at -1, so the valid ids always lie packed at the front.
int32_t OpenPlans(std::array<int32_t, 52>& ids) {
    ids.fill(-1);
    const auto& states = WorldState::Get().investAvailable_;
    int32_t n = 0;
    for (int32_t id = data::Invest::FIRST_ID; id <= data::Invest::LAST_ID; ++id)
        if (states[size_t(id)] == 1)
            ids[size_t(n++)] = id;
    return n;
}

// Works only on its arguments, with no window state. It moves the selection by one, wrapping at
// both ends, then shifts the first row just enough to keep the selection visible. With 10 plans,
// down from 9 gives 0 and up from 0 gives 9. If both keys are set, down wins.
PlanCursor MovePlanCursor(PlanCursor c, int32_t count, bool down, bool up) {
    if (count < 1)
        return {};
    c.select = std::clamp(c.select, 0, count - 1);
    if (down)
        c.select = c.select + 1 >= count ? 0 : c.select + 1;
    else if (up)
        c.select = c.select <= 0 ? count - 1 : c.select - 1;
    // The highest first row that still fills the window, or 0 when all plans fit at once.
    const int32_t lastFirst = std::max(count - PLAN_ROWS, 0);
    c.first = std::clamp(c.first, 0, lastFirst);
    if (c.select < c.first)
        c.first = c.select;
    else if (c.select >= c.first + PLAN_ROWS)
        c.first = c.select - PLAN_ROWS + 1;
    return c;
}

void DrawInvestWindow(SubForm& w, const Paint& g) {
    AppData* app = AppData::GetInstance();
    if (!app)
        return;
    AppData::DrawWindow(g, 220, 180, 10, boot::MyFormBase::LT(String(u"経営計画")));
    AppData::DrawBox(g, 18, 78, 220, 199);
    parts::Text(g, boot::MyFormBase::LT(String(u"どの経営計画を実行しますか")), 120, 63,
                Graphics::ANCHOR_CENTER, kBlack);
    const int32_t n = Count();
    for (int32_t k = 0; k < PLAN_ROWS; ++k) {
        const int32_t at = k + w.scrollValue_;
        const int32_t id = PlanAt(at);
        // The ids are packed at the front, so the first invalid one means the list has ended and
        // the loop can stop.
        if (id < data::Invest::FIRST_ID || id > data::Invest::LAST_ID)
            break;
        // Rows are 18 apart, so the third one (k = 2) lies at 128. The fill, texts and touch area
        // below are all placed relative to this value.
        const int32_t y = 92 + 18 * k;
        if (at == w.select_) {
            SubForm::FillRect(g, 25, y - 5, 190, 16, tables::COLOR_SELECT_FILL);
            parts::FormattedText(g, u"10", data::Invest::GetCaption(id), 120, 203,
                                 Graphics::ANCHOR_CENTER, kBlack);
        }
        parts::FormattedText(g, u"10", data::Invest::GetName(id), 28, y - 2, Graphics::ANCHOR_LEFT,
                             kBlack);
        if (WorldState::Get().CheckNewInvestId(id))
            parts::Sprite(g, parts::COM, 12, y, kNewMark, 0);
        const int32_t cost = data::Invest::GetCost(id);
        std::array<char16_t, 32> buf{};
        // Red means the shop's money is below the cost. Money exactly equal to the cost is shown
        // in blue.
        parts::FormattedText(
            g, u"10", parts::CommaMoney(cost, buf, u'Ｇ'), 214, y - 2, Graphics::ANCHOR_RIGHT,
            app->GetNowMoney() < cost ? tables::COLOR_TEXT_RED : tables::COLOR_TEXT_BLUE);
        parts::MarkedRow(g, boot::GameView::ID_SLIST, 25, y - 5, 190, 16,
                         SubForm::VALUE_SELECT | at);
        // Follows the check for the new mark and runs only for plans drawn in this frame, so those
        // outside the visible rows are not passed on.
        w.SetDeleteNewBufInvest(id);
    }
    app->DrawVerticalScroll2(g, 223, 79, 4, 120, w.scrollValue_, std::max(n - 1, 0), PLAN_ROWS);
}

// The three handlers are local to this file, so this registration is the only way they are
// reached. It has to run before a window of TYPE_INVEST is opened.
void RegisterInvestKinds() {
    auto& r = windows::KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupInvest, {WindowKinds::TYPE_INVEST});
    r.Update(4, &UpdateInvest, {WindowKinds::TYPE_INVEST});
    r.Draw(4, &DrawInvestStep, {WindowKinds::TYPE_INVEST});
}

}  // namespace game::windows::manage
