// The report board of the month just closed. The grading and the payout run
// in the draw pass (the headless host draws every frame too), so a month
// whose board is never drawn is neither graded nor paid.

#include "game/screen/MonthlyReport.h"

#include <algorithm>
#include <limits>

#include "framework/render/Graphics.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Invest.h"
#include "game/data/ShopObjects.h"
#include "game/data/effect/SweetContext.h"
#include "game/making/MakingForm.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"

namespace game::screen {

namespace {

using Graphics = tovel::vanta::ui::Graphics;
using data::effect::SpriteSet;
using data::effect::SweetContext;

// Marks a month of salesAll2_ that has no profit booked yet. CulcMonthlyProfit writes an entry
// just while it holds this value.
constexpr int32_t kUnreported = std::numeric_limits<int32_t>::max();
constexpr int32_t SEB_BOARD = 149, SEB_GRADE = 100, SEB_NUM_PAYOUT = 93, SEB_PLAN_BOX = 188,
                  SEB_NUM_PERCENT = 58, SEB_NUM_MONTH = 40;
constexpr int32_t EFFECT_SEB_EXPLODE = 3;

// Fetched through WorldState's Part<ReportPart>(), so the burst counter belongs to the world state
// and not to a static in this file.
struct ReportPart {
    int32_t drawExplodeFrame = 0;
};

state::AppData& App() {
    return *state::AppData::GetInstance();
}

// The bottom bar asks on every frame, and most frames run no plan: a scan
// without an early exit answers that in a few vector steps.
bool AnyPlanRunning(const decltype(state::WorldState::investAvailable_)& plans) {
    int32_t any = 0;
    // Each comparison gives 0 or 1, and negating it gives 0 or a mask of all ones. OR-ing the
    // masks needs no branch, so any ends non-zero if at least one plan is above INVEST_USED.
    for (int32_t v : plans)
        any |= -int32_t(v > state::WorldState::INVEST_USED);
    return any != 0;
}

// 64-bit sums brought back into the int the books keep.
int32_t Wrap(int64_t v) {
    // The casts through unsigned types keep the low 32 bits, so a sum of 2147483648 comes back as
    // -2147483648 without a signed overflow.
    return int32_t(uint32_t(uint64_t(v)));
}

int32_t ReportIndex() {
    // Entry 0 belongs to the month the board prints as 12, and entries 1 to 11 to the months
    // printed under those numbers. The clamp keeps a stray saved month inside 0..11.
    const int32_t m = App().GetSaveInt(state::AppData::SAVEI_MONTH);
    return std::clamp(m, 0, 11);
}

void KeepHigher(state::AppData& app, state::SaveI slot, int32_t value) {
    if (value > app.GetSaveInt(slot))
        app.SetSaveInt(slot, value);
}

}  // namespace

int32_t& DrawExplodeFrame() {
    return state::WorldState::Get().Part<ReportPart>().drawExplodeFrame;
}

// The profit that is graded, printed and kept as a record. It leaves out the customer reward,
// which CulcMonthlyProfit adds, so the two figures can differ for the same month. Widening the
// first operand makes the whole chain of subtractions run in 64 bits.
int32_t GetSouhyouProfit() {
    const state::AppData& a = App();
    return Wrap(int64_t(a.GetThisMonthSales()) - a.GetThisMonthMaterialCost() -
                a.GetThisMonthShelfCost() - a.GetThisMonthRunningCost() -
                a.GetThisMonthProductionContract());
}

void CulcMonthlyProfit() {
    const state::AppData& a = App();
    int32_t& entry = state::WorldState::Get().salesAll2_[size_t(ReportIndex())];
    // The board calls this on every drawn frame. The first call books the month and later ones
    // stop here, so counters that change afterwards do not alter the entry.
    if (entry != kUnreported)
        return;
    entry = Wrap(int64_t(a.GetThisMonthSales()) + a.GetThisMonthCustomerReward() -
                 a.GetThisMonthMaterialCost() - a.GetThisMonthRunningCost() -
                 a.GetThisMonthProductionContract() - a.GetThisMonthShelfCost());
}

// A negative month becomes a huge index through size_t, so at() rejects it just as it does a month
// past the end.
int32_t GetProfit(int32_t month) {
    return state::WorldState::Get().salesAll2_.at(size_t(month));
}

// Summed wide: a year's counters can pass what an int holds.
int64_t GetThisYearProfit() {
    const state::AppData& a = App();
    // Contest reward, dish cost, plan cost and shop cost enter here but in neither monthly figure,
    // so the twelve monthly entries need not add up to this result.
    return int64_t(a.GetThisYearSales()) + a.GetThisYearConcourReward() +
           a.GetThisYearCustomerReward() - a.GetThisYearUseDishCost() -
           a.GetThisYearMaterialCost() - a.GetThisYearShelfCost() - a.GetThisYearRunningCost() -
           a.GetThisYearProductionContract() - a.GetThisYearInvestCost() - a.GetThisYearShopCost();
}

void DrawMonthlyNews3(Graphics* g, bool, bool) {
    state::WorldState& w = state::WorldState::Get();
    // Leaves before the booking as well as the drawing: during the remodel no month is graded or
    // paid.
    if (w.nowReformMode_)
        return;
    state::AppData& app = App();
    SweetContext& ctx = SweetContext::Game();
    const int32_t t = app.GetTime();
    ctx.DrawSeb(g, SpriteSet::Com, float((240 - kReportBoardWidth) / 2), 65, SEB_BOARD, 0);
    // Placed ahead of the time checks, so the profit is booked on the first drawn frame, long
    // before the payout begins at 15000.
    CulcMonthlyProfit();
    const int32_t come = app.GetThisMonthComeAmount();
    const int32_t sold = app.GetThisMonthSellAmount();
    const int32_t profit = GetSouhyouProfit();
    using making::MakingForm;
    const int32_t g1 = MakingForm::CheckMonthlyComeAmountGrade(come),
                  g2 = MakingForm::CheckMonthlySalesAmountGrade(sold),
                  g3 = MakingForm::CheckMonthlySalesMoneyGrade(profit);
    // The total grade is looked up from the sum of the three grades. It then decides the payout,
    // the special plan and the best-rank record.
    const int32_t total = MakingForm::CheckMonthlyTotlaGrade(g1 + g2 + g3);
    const int32_t month = app.GetSaveInt(state::AppData::SAVEI_MONTH);
    // Without a Graphics (a run that only keeps the books) nothing is drawn,
    // but the month is still graded and paid.
    if (g)
        state::AppData::DrawNumImage(g, SEB_NUM_MONTH, month == 0 ? 12 : month,
                                     state::AppData::IsJapaneseStyle() ? 105 : 88, 72,
                                     Graphics::ANCHOR_RIGHT);
    // Together with the check for 15000 below, this limits the payout to times 15000 to 17999.
    if (t >= 18000)
        return;
    // Each grade appears at its own time and stays until 18000. At t = 9000 the grades for
    // visitors and items sold show, while profit and total are still hidden.
    const struct {
        int32_t from, grade, x, y;
    } grades[] = {
        {5600, g1, 182, 92}, {8400, g2, 182, 111}, {11200, g3, 182, 130}, {13700, total, 115, 151}};
    for (const auto& gr : grades)
        if (t >= gr.from)
            ctx.DrawSeb(g, SpriteSet::Com, float(gr.x), float(gr.y), SEB_GRADE, gr.grade);
    if (t < 15000)
        return;
    // The flag is set along with the plan, so later frames and later months with a total of 11 do
    // not offer plan 51 again.
    if (total == 11 && !w.GetFlag(state::Flag::FLAG_HISYOKO_INVEST)) {
        w.SetInvestAvailable_(51);
        w.SetFlag(state::Flag::FLAG_HISYOKO_INVEST);
    }
    // The slot is both latch and countdown: 0 means not started, above 1 means medals are owed, 1
    // means paid out. A total of 11 stores 13, and twelve medals bring it down to 1, matching the
    // total + 1 printed below. Resting at 1 instead of 0 keeps the next frame from starting the
    // payout again.
    if (app.GetSaveInt(state::AppData::SAVEI_ADD_MEDAL_THIS_MONTH) == 0) {
        app.SetSaveInt(state::AppData::SAVEI_ADD_MEDAL_THIS_MONTH, total + 2);
        // The month records keep their best, as the best total does.
        KeepHigher(app, state::AppData::SAVEI_BEST_COME_AMOUNT, come);
        KeepHigher(app, state::AppData::SAVEI_BEST_SELL_AMOUNT, sold);
        KeepHigher(app, state::AppData::SAVEI_BEST_SALES_AMOUNT, profit);
        KeepHigher(app, state::AppData::SAVEI_BEST_TOTAL_RANK, total);
    }
    int32_t& explode = DrawExplodeFrame();
    // Read again after the block above, so the first medal is paid on the same frame that starts
    // the payout.
    const int32_t owed = app.GetSaveInt(state::AppData::SAVEI_ADD_MEDAL_THIS_MONTH);
    // Pays one medal per drawn frame, and each medal restarts the burst at frame 1.
    if (owed > 1) {
        app.PlaySe(27);
        app.AddMedal(1);
        explode = 1;
        const int32_t r = state::AppData::Random(5);
        data::ShopObjects::Get().effectBurstMedal_.emplace_back(data::effect::Effect::ID_MEDAL, 1,
                                                                150, 140, 220, true, r - 2);
        app.SetSaveInt(state::AppData::SAVEI_ADD_MEDAL_THIS_MONTH, owed - 1);
    }
    if (explode >= 1 && explode <= 13) {
        // Frame 1 shows sprite frame 0, frames 2 to 4 show 1, and so on up to frames 11 to 13
        // showing 4. The last step leaves the counter at 14, outside the tested range, so drawing
        // stops.
        const int32_t f = explode++;
        ctx.DrawSeb(g, SpriteSet::Effect, 160, 156, EFFECT_SEB_EXPLODE, ((f + 1) / 3) % 5);
    }
    ctx.DrawImage(g, SpriteSet::Combo, 0, 143, 149);
    ctx.DrawSeb(g, SpriteSet::Com, 159, 151, SEB_NUM_PAYOUT, 10);
    if (g)
        state::AppData::DrawNumImage(g, SEB_NUM_PAYOUT, total + 1, 168, 150, Graphics::ANCHOR_LEFT);
}

// Fades the three figures in, holds them until 18000, draws nothing from there to 21599, then sets
// monthNewsFrame_ back to 0. Unlike the board, it needs a Graphics while there is text to draw.
void DrawMonthlyNewsOnlyString(Graphics* g, bool black) {
    const int32_t t = App().GetTime();
    if (t >= 21600) {
        state::WorldState::Get().monthNewsFrame_ = 0;
        return;
    }
    if (t < 3600) {
        // The strength climbs in even steps and then stays at 255: t = 900 gives 2 * 63 = 126, and
        // t = 1815 is the first to reach the cap. The second weight is the remainder to 255.
        const int32_t s = t * 127 < 230400 ? 2 * ((t * 127) / 1800) : 255;
        g->SetRenderMode(Graphics::OP_ADD, s, 255 - s);
        const int32_t c = black ? 130 : 255;
        DrawMonthlyNewsOnlyString(g, c, c, c);
    } else if (t < 18000) {
        const int32_t c = black ? 180 : 255;
        DrawMonthlyNewsOnlyString(g, c, c, c);
    }
}

void DrawMonthlyNewsOnlyString(Graphics* g, int32_t r, int32_t gr, int32_t b) {
    const state::AppData& app = App();
    const int32_t t = app.GetTime();
    // The clip opens downwards from y = 72 by one pixel per 150 time units, uncovering the rows
    // from top to bottom: 20 pixels at t = 3000.
    g->SetClip(0, 72, 240, float(t / 150));
    g->SetColor(r, gr, b);
    const int32_t anchor = Graphics::ANCHOR_CENTER;
    g->DrawString(
        boot::MyFormBase::LT(core::String(u"<0>人"), int64_t(app.GetThisMonthComeAmount())), 132,
        92, anchor);
    g->DrawString(
        boot::MyFormBase::LT(core::String(u"<0>個"), int64_t(app.GetThisMonthSellAmount())), 132,
        111, anchor);
    g->DrawString(state::AppData::CommaSeparate(GetSouhyouProfit()) + state::AppData::GetCurrncy(),
                  132, 130, anchor);
    g->ClearClip();
    // Also ends the additive mode the other overload sets for the fade, which it does not undo
    // itself.
    g->SetRenderMode();
}

void DrawSalesAll2(Graphics* g) {
    const auto& all = state::WorldState::Get().salesAll2_;
    for (size_t i = 0; i < all.size(); ++i)
        state::AppData::DrawNumImage(g, SEB_NUM_PERCENT, all[i], 130, 30 + 15 * int32_t(i));
}

void DrawInvestProgressGauge(Graphics* g, int32_t drawX, int32_t drawY, int32_t, bool gray) {
    const auto& plans = state::WorldState::Get().investAvailable_;
    if (!AnyPlanRunning(plans))
        return;
    // Takes the running plan with the lowest id, whereas DrawInvestProgress takes the highest.
    const auto running = std::find_if(plans.begin(), plans.end(),
                                      [](int32_t v) { return v > state::WorldState::INVEST_USED; });
    if (running == plans.end())
        return;
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    // drawX and drawY are applied from origin zero, and the caller's origin is put back at the
    // end.
    g->SetOrigin(0, 0);
    g->SetColor(0, 0, 0);
    g->FillRect(float(drawX + 5), float(drawY + 48), 38, 1);
    // Scales the percentage to the 38-pixel track and stops at 37, so 50 gives 19 and a full 100
    // still leaves one black pixel.
    const int32_t width = std::min(std::min(*running, 100) * 38 / 100, 37);
    if (gray)
        g->SetColor(0, 150, 130);
    else
        g->SetColor(0, 250, 200);
    g->FillRect(float(drawX + 5), float(drawY + 48), float(width), 1);
    g->SetOrigin(ox, oy);
}

void DrawInvestProgress(Graphics* g) {
    const auto& plans = state::WorldState::Get().investAvailable_;
    int32_t last = -1;
    for (int32_t id = 0; id < int32_t(plans.size()); ++id)
        if (plans[size_t(id)] > state::WorldState::INVEST_USED)
            last = id;
    if (last < 0)
        return;
    // The printed percentage stops at 99, and the box stays hidden until progress reaches 3.
    const int32_t p = std::min(plans[size_t(last)], 99);
    if (p <= 2)
        return;
    const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
    g->SetOrigin(36, 94);
    SweetContext& ctx = SweetContext::Game();
    ctx.DrawSeb(g, SpriteSet::Com, 50, -21, SEB_PLAN_BOX, 0);
    g->SetColor(state::AppData::COLOR_TEXT_BLACK);
    g->DrawString(boot::MyFormBase::LF(core::String(u"10,-10")),
                  boot::MyFormBase::LT(data::Invest::GetName(last)), 142, -15,
                  Graphics::ANCHOR_CENTER);
    state::AppData::DrawNumImage(g, SEB_NUM_PERCENT, p, 188, 1, Graphics::ANCHOR_RIGHT);
    ctx.DrawSeb(g, SpriteSet::Com, 188, 1, SEB_NUM_PERCENT, 13);
    g->SetOrigin(ox, oy);
}

}  // namespace game::screen
