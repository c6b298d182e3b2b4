/*
 * Runs the score screen as a small state machine kept in the window: select_ is the line being
 * counted and page_ the page on show. The set-up reads the saved figures and leaves points,
 * counters and finished texts in the window's manage parts. The update raises one counter at a
 * time and, after the second page, goes to Finish, which saves the record and pops the window.
 * Both need those arrays: the update builds them itself when they are missing, while the drawing
 * just returns.
 */
#include "game/windows/manage/ClearPoints.h"
#include "game/floor/Customers.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Log.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/MyFormBase.h"
#include "game/making/MaterialLists.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"

namespace game::windows::manage {

using core::String;
using state::AppData;
using state::Paint;
using state::tables::ColorOfRGB;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;

namespace {

constexpr int32_t kSebFinger = 6;
// Both sums sit on the last line of their page: 5 - 1 = 4 and 10 - 1 = 9 by POINT_PAGE. The
// drawing relies on this to set them apart from the lines above.
constexpr int32_t kSubtotal = 4, kTotal = 9;

struct Line {
    const char16_t* caption;
    const char16_t* value;
};
// The index is the line number shared with POINT_MUL, POINT_ADD, POINT_LINES and the arrays of the
// set-up, so an entry can't be moved on its own. The set-up puts the figure in place of "<0>".
constexpr std::array<Line, CLEAR_LINES> POINT_STR{{
    {u"最終資金", u"<0>Ｇ"},
    {u"創作経験値 ﾎﾞﾘｭｰﾑ", u"<0>"},
    {u"創作経験値 おいしさ", u"<0>"},
    {u"創作経験値 香り", u"<0>"},
    {u"小計", u"<0>P"},
    {u"発見したお客", u"<0>回"},
    {u"最高総評ﾗﾝｸ", u"<0>"},
    {u"お菓子材料数", u"<0>個"},
    {u"ｺﾝｸｰﾙ制覇数", u"<0>回"},
    {u"合計", u"<0>P !!"},
}};
constexpr const char16_t* kRankLetters[12] = {u"F",  u"E",   u"D", u"C",  u"B",   u"A",
                                              u"AA", u"AAA", u"S", u"SS", u"SSS", u"∞"};

String Lt(const char16_t* s) {
    return boot::MyFormBase::LT(String(std::u16string_view(s)));
}

// Customers 21 .. 84 that may come (the floor's count of found customers).
int32_t FoundCustomers() {
    int32_t n = 0;
    for (int32_t id = 21; id <= 84; ++id)
        if (const persons::Human* h = persons::PoolPerson(id); h && h->comeAmountLimit_ > 0)
            ++n;
    return n;
}

int32_t PageEnd(int32_t page) {
    // page_ is already 2 when Finish runs; the clamp turns that into 10 instead of reading past
    // the two entries.
    return POINT_PAGE[size_t(std::clamp(page, 0, 1))];
}

bool SetupClearPoint(SubForm& w) {
    AppData& app = *AppData::GetInstance();
    std::array<int64_t, CLEAR_LINES> f{};
    f[0] = app.GetNowMoney();
    f[1] = app.GetSaveInt(state::SAVEI_EXP_TOTAL_VOLUME);
    f[2] = app.GetSaveInt(state::SAVEI_EXP_TOTAL_TASTE);
    f[3] = app.GetSaveInt(state::SAVEI_EXP_TOTAL_FLAVOR);
    f[5] = FoundCustomers();
    f[6] = app.GetSaveInt(state::SAVEI_BEST_TOTAL_RANK);
    f[7] = making::GetHaveMaterialAmount();
    f[8] = app.GetSaveInt(state::SAVEI_WIN_CONTEST_AMOUNT);
    auto& parts = w.Manage();
    parts.edPoints_ = core::JArray<int64_t>(CLEAR_LINES);
    parts.edEffectPoints_ = core::JArray<int64_t>(CLEAR_LINES);
    parts.edItems_ = core::JArray<String>(CLEAR_LINES);
    for (int32_t i = 0; i < CLEAR_LINES; ++i)
        parts.edPoints_[i] = ClearPointsOf(i, f[size_t(i)]);
    // Adds the points after each was cut, so the sum matches the lines on screen: three figures of
    // 1999 give 1 + 1 + 1 = 3, not 5.
    f[kSubtotal] =
        parts.edPoints_[0] + parts.edPoints_[1] + parts.edPoints_[2] + parts.edPoints_[3];
    parts.edPoints_[kSubtotal] = f[kSubtotal];
    f[kTotal] = parts.edPoints_[4] + parts.edPoints_[5] + parts.edPoints_[6] + parts.edPoints_[7] +
                parts.edPoints_[8];
    parts.edPoints_[kTotal] = f[kTotal];
    for (int32_t i = 0; i < CLEAR_LINES; ++i) {
        // The clamp comes before the narrowing to 32 bits, so a huge value can't wrap round into
        // the range of valid ranks. -1 and 99 both give an empty letter.
        const String figure = i == 6 ? RankLetter(int32_t(std::clamp<int64_t>(f[6], -1, 99)))
                                     : AppData::CommaSeparate(f[size_t(i)]);
        parts.edItems_[i] = Lt(POINT_STR[size_t(i)].value).Replace(String(u"<0>"), figure);
        parts.edEffectPoints_[i] = 0;
    }
    w.select_ = 0;
    w.page_ = 0;
    return true;
}

void Finish(SubForm& w) {
    AppData& app = *AppData::GetInstance();
    const int64_t total = w.Manage().edPoints_[kTotal];
    // A tie leaves the earlier record and its name in place. The save below runs in either case.
    if (app.GetHighScore() < total) {
        app.SetHighScore(total);
        app.SetSysString(state::SYSSAVES_HIGHSCORE_NAME, app.GetSaveString(state::SAVES_NAME));
    }
    // A failed save is logged and goes no further, so the window still closes.
    try {
        app.SaveSystem();
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"system record not saved"), &e);
    }
    w.Pop();
}

bool UpdateClearPoint(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (w.frame_ % 4 == 0)
        update::Animate(kSebFinger);
    auto& parts = w.Manage();
    if (!parts.edPoints_ || parts.edPoints_.size() < CLEAR_LINES)
        SetupClearPoint(w);
    const bool decide = update::Pulse(w, CanvasInput::KEY_SELECT);
    const int32_t s = w.select_;
    if (s >= 0 && s < PageEnd(w.page_)) {
        int64_t& e = parts.edEffectPoints_[s];
        const int64_t p = parts.edPoints_[s];
        e = std::min<int64_t>(e + POINT_ADD[size_t(s)], p);
        // A press completes just the line being counted; the next line starts from zero on the
        // next update.
        if (e >= p || decide) {
            e = p;
            ++w.select_;
        }
    } else if (decide) {
        if (++w.page_ > 1)
            Finish(w);
    }
    return true;
}

void Say(const Paint& g, const String& s, int32_t x, int32_t y, int32_t colour, int32_t anchor) {
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), anchor);
}

void DrawClearPoint(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    auto& parts = w.Manage();
    if (!parts.edPoints_ || parts.edPoints_.size() < CLEAR_LINES)
        return;
    AppData::DrawWindow(g, 224, 202, 9, Lt(u"クリアポイント"));
    AppData::DrawBox(g, 20, 66, 219, 213);
    const int32_t page = std::clamp(w.page_, 0, 1);
    const int32_t dark = ColorOfRGB(30, 30, 30), blue = ColorOfRGB(60, 100, 200),
                  navy = ColorOfRGB(0, 0, 60);
    const String heading =
        Lt(u"ｸﾘｱﾎﾟｲﾝﾄの計算") + String(u" ") + (page == 0 ? String(u"A") : String(u"B"));
    Say(g, heading, 120, 54, dark, Graphics::ANCHOR_CENTER);
    for (int32_t y : {77, 109, 141, 173})
        SubForm::FillRect(g, 23, y, 192, 16, ColorOfRGB(216, 240, 240));
    const int32_t first = page == 0 ? 0 : POINT_PAGE[0];
    const int32_t last = PageEnd(page) - 1;
    int32_t r = 0;
    // Draws the finished lines and the one still counting. The page's last line is left out
    // because the sum has its own place at the bottom.
    for (int32_t i = first; i <= std::min(w.select_, last - 1); ++i) {
        const bool twoRows = POINT_LINES[size_t(i)] == 2;
        const int32_t y = 78 + 16 * r;
        Say(g, Lt(POINT_STR[size_t(i)].caption), 26, y, blue, Graphics::ANCHOR_LEFT);
        Say(g, parts.edItems_[i], twoRows ? 214 : 138, y, blue, Graphics::ANCHOR_RIGHT);
        // A two-row line puts its points under the caption, so r moves on once here and once after
        // the points. Page A's four lines thus fill eight rows, with a strip behind each caption.
        if (twoRows)
            ++r;
        const int32_t y2 = 78 + 16 * r;
        Say(g, String(u"="), 145, y2, blue, Graphics::ANCHOR_CENTER);
        Say(g, String(u" + ") + AppData::CommaSeparate(parts.edEffectPoints_[i]) + String(u"P"),
            214, y2, navy, Graphics::ANCHOR_RIGHT);
        ++r;
    }
    // The sum appears at its full value at once, while its counter still runs unseen; the prompt
    // below waits for that counter.
    if (w.select_ >= last) {
        Say(g, Lt(POINT_STR[size_t(last)].caption) + String(u" ") + parts.edItems_[last], 120, 216,
            dark, Graphics::ANCHOR_CENTER);
    }
    if (w.select_ == PageEnd(page)) {
        SubForm::FillRect(g, 187, 215, 26, 14, ColorOfRGB(255, 157, 187));
        Say(g, Lt(u"次へ"), 188, 216, navy, Graphics::ANCHOR_LEFT);
        state::drawing::DrawSetRunning(*g, state::drawing::Common(), 222, 222, kSebFinger);
    }
}

}  // namespace

int64_t ClearPointsOf(int32_t line, int64_t figure) {
    if (line < 0 || line >= CLEAR_LINES)
        return 0;
    // 12345678 of money times 0.00001 is about 123.46, so 123 points. A float holds about seven
    // digits, so larger figures are rounded before the cut.
    const float product = float(figure) * POINT_MUL[size_t(line)];
    // A product past the range of a long is clamped, never undefined.
    if (!(std::fabs(product) < 9.2e18f))
        return product < 0 ? INT64_MIN : INT64_MAX;
    return int64_t(product);
}

String RankLetter(int32_t rank) {
    if (rank < 0 || rank > 11)
        return String(u"");
    return boot::MyFormBase::LT(String(std::u16string_view(kRankLetters[rank])));
}

core::Ref<SubForm> MakeClearPointForm() {
    auto w = owned::MakeManageWindow(WindowKinds::TYPE_CLEARPOINT);
    floor::CulcPopFromAllShelf();
    return w;
}

void RegisterClearPointKinds() {
    auto& r = windows::KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupClearPoint, {WindowKinds::TYPE_CLEARPOINT});
    r.Update(7, &UpdateClearPoint, {WindowKinds::TYPE_CLEARPOINT});
    r.Draw(6, &DrawClearPoint, {WindowKinds::TYPE_CLEARPOINT});
}

}  // namespace game::windows::manage
