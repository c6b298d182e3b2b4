// The place, time and plan windows (kinds 68, 69, 64) over the order screen:
// every choice with the next locked one, the one under the cursor explained,
// a decision written straight into the plan.

#include <algorithm>
#include <string>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::windows::travel {

namespace {

using boot::GameView;
using boot::MyFormBase;
using state::AppData;
using state::GameContext;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = manage::parts;
namespace tables = state::tables;
using W = windows::WindowKinds;

// Creates, updates and paints three selection windows that share one pattern. A MakeSelect
// function prepares the shared travel state where needed and opens the window; its update step
// handles back and select, and its draw step paints the order screen first and the window over it.
// Cursors live in the shared travel state, while a decision goes to the held save data and closes
// the window. Ids are compared with the amount unlocked at the trip level, so a locked entry can
// be looked at but not chosen.
constexpr int32_t SEB_ACHIEVEMENT = 240, SEB_PLAN_PANEL = 251, SEB_PLAN_BUTTON = 252,
                  SEB_PLAN_HEAD = 253, SEB_TIME_BUTTON = 257, SEB_TIME_LABEL = 258;
constexpr int32_t SEB_NUMBER00 = 58, SEB_NUMBER_FULL = 93, SEB_NUMBER_STAGE = 214;
constexpr int32_t EFF_PRIZE = 32, EFF_STAGE_STRIP = 81, EFF_SKILL = 83, EFF_CLOCK = 97;
constexpr int32_t BACK_PLACE = 0;
constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;

String Lit(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

// Joins the numbers with tabs, the separator between the arguments that fill <0>, <1> and so on.
// Args({3, 7}) gives "3", a tab, then "7".
String Args(std::initializer_list<int64_t> values) {
    std::string s;
    for (int64_t v : values) {
        if (!s.empty())
            s += '\t';
        s += std::to_string(v);
    }
    return String::FromUtf8(s);
}

save::HeldWorld& Held() {
    return save::HeldWorld::Get();
}

// Returns a reference into the shared state. Bind it with auto&, since a plain auto would make a
// copy and lose the writes.
auto& T() {
    return SubForm::Shared().travel;
}

// The unlock lookups here take the trip's level plus one, so a raw level of 0 is looked up as 1.
// Going through this helper keeps the offset in one place.
int32_t TripLevel() {
    return game::trip::Trip::GetMoveSaleLv() + 1;
}

// Skips the line when the app instance or the raw graphics is missing.
void Hasen(const Paint& g, int32_t x, int32_t y, int32_t width) {
    AppData* app = AppData::GetInstance();
    if (Graphics* gr = g->GetGraphics(); app && gr)
        app->DrawHasen(gr, x, y, width, 1);
}

void Scroll(const Paint& g, int32_t value, int32_t maximum) {
    if (AppData* app = AppData::GetInstance())
        app->DrawVerticalScroll2(g, 223, 79, 4, 120, value, maximum, 1);
}

// Setup common to the three windows; only the kind differs. Anything specific to one window, such
// as its starting cursor, is set by its MakeSelect function before this call.
Ref<SubForm> Window(int32_t kind) {
    auto w = core::New<SubForm>(kind);
    w->select_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, tables::ColorOfRGB(7, 7, 7), 4,
                                            String(u"ああああ"));
    w->Travel();
    return w;
}

// A "learnt at trip level N" line, built once per level.
const String& LockedText(manage::CachedText& cache, std::u16string_view pattern, int32_t level) {
    // The key holds the level but not the pattern, so each pattern needs its own cache. Two
    // patterns sharing one would collide at the same level.
    return cache.Get(level, [&] { return MyFormBase::LT(Lit(pattern), int64_t(level)); });
}

// ---- place

int32_t PlaceCount() {
    // This is a count, so ids 0 to count - 1 can be chosen and the id equal to the count is the
    // next locked place.
    return game::trip::Trip::GetMoveAvailPlaceAmount(TripLevel());
}

void DrawPlaceDetails(SubForm& w, const Paint& g, int32_t place) {
    static manage::CachedText nameCache;
    const String& name = nameCache.Get(
        place, [place] { return game::trip::MoveSellOccurence::GetPlaceName(place); });
    parts::Text(g, name, 120, 63, Graphics::ANCHOR_CENTER, kBlack);
    // Each rectangle is inset by one pixel on every side, from 95 by 22 to 93 by 20 to 91 by 18,
    // which leaves two one-pixel borders around a white field.
    SubForm::FillRect(g, 98, 86, 95, 22, tables::ColorOfRGB(174, 148, 86));
    SubForm::FillRect(g, 99, 87, 93, 20, tables::ColorOfRGB(241, 226, 188));
    SubForm::FillRect(g, 100, 88, 91, 18, int32_t(0xFFFFFFFFu));
    const bool jp = MyFormBase::Jp();
    // Japanese puts the label first, then the number ending at x = 171 and a closing sprite at
    // 173. Otherwise the number ends at 135, the label follows at 140 and there is no closing
    // sprite.
    parts::Sprite(g, parts::COM, jp ? 106 : 140, 90, SEB_ACHIEVEMENT, 0);
    const int32_t rate = CulcMoveSellPlaceAchievement(place);
    // A rate of 100 or more switches to another digit sheet, placed one pixel higher.
    if (rate >= 100)
        AppData::DrawNumImage(g, SEB_NUMBER_FULL, rate, jp ? 171 : 135, 91, Graphics::ANCHOR_RIGHT);
    else
        AppData::DrawNumImage(g, SEB_NUMBER00, rate, jp ? 171 : 135, 92, Graphics::ANCHOR_RIGHT);
    if (jp)
        parts::Sprite(g, parts::COM, 173, 90, SEB_ACHIEVEMENT, 1);
    Hasen(g, 81, 113, 135);
    SubForm::FillRect(g, 84, 201, 70, 15, tables::COLOR_SELECT_FILL);
    parts::Text(g, Lit(u"決定する"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    parts::DecideMarker(g, 157, 209);
    parts::CommandArea(g, 80, 194, 80, 30);
    state::drawing::DrawSet(*g, GameContext::Current().resBack_.get(), 30, 82, BACK_PLACE, place);
    // The same inset trick as above with four layers, from 189 by 35 down to 183 by 29, as the
    // ground for the caption.
    SubForm::FillRect(g, 25, 161, 189, 35, tables::ColorOfRGB(241, 226, 188));
    SubForm::FillRect(g, 26, 162, 187, 33, tables::ColorOfRGB(174, 148, 86));
    SubForm::FillRect(g, 27, 163, 185, 31, int32_t(0xFFFFFFFFu));
    SubForm::FillRect(g, 28, 164, 183, 29, tables::ColorOfRGB(254, 249, 237));
    static manage::CachedText captionCache;
    const String& caption = captionCache.Get(
        place, [place] { return game::trip::MoveSellOccurence::GetPlaceCaption(place); });
    // Only the non-Japanese caption changes the font size, so it is put back right after the box
    // for whatever draws next.
    const int32_t kept = g->FontSize();
    if (!jp)
        g->SetFontSize(10);
    g->DrawTextBox(caption, 28, 166, 182, 44, tables::ColorOfRGB(37, 35, 35), 2,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    if (!jp)
        g->SetFontSize(kept);
    parts::Sprite(g, parts::EFFECT, 83, 116, EFF_STAGE_STRIP, 0);
    const auto& need = game::trip::MoveSellOccurence::GetStageNeed(place);
    // Five needs, centred 24 pixels apart from x = 97 to 193. The list is read without a bounds
    // check and must hold at least five.
    for (int32_t k = 0; k < 5; ++k)
        AppData::DrawNumImage(g, SEB_NUMBER_STAGE, need[size_t(k)], 97 + 24 * k, 145,
                              Graphics::ANCHOR_CENTER);
    (void)w;
}

void DrawPlaceCustomer(const Paint& g, int32_t place, int32_t page) {
    static manage::CachedText cache;
    const int32_t count = T().scrollMax_;
    // Packs place, page and count into the key: place 3, page 2 of 7 gives 30207. Page and count
    // must stay below 100 or keys would overlap. The count is included because it is part of the
    // title.
    const String& title = cache.Get((int64_t(place) * 100 + page) * 100 + count, [&] {
        return MyFormBase::LT(Lit(u"<0>の客層 <1>/<2>"),
                              game::trip::MoveSellOccurence::GetPlaceName(place) + String(u"\t") +
                                  Args({page, count}));
    });
    parts::Text(g, title, 120, 63, Graphics::ANCHOR_CENTER, kBlack);
    // Pages count from 1 here because page 0 shows the place, so page 1 reads slot 0. An empty
    // slot holds -1 and leaves just the title.
    const int32_t chara = T().nowPlaceAppearCustomer_[size_t(std::clamp(page - 1, 0, 19))];
    if (chara >= 0)
        DrawAppearCustomerInfo(g, place, chara);
}

// ---- time

bool TimeUnlocked(int32_t id) {
    // Times unlock in id order. A negative id would pass this test, so callers check or clamp the
    // id first.
    return id < game::trip::Trip::GetMoveAvailTimeAmount(TripLevel());
}

// ---- plan

constexpr int32_t kPlanX[] = {25, 73, 121, 169};

int32_t PlanX(int32_t plan) {
    // Plans are laid out four to a row: plan 5 goes to column 1, x = 73, and PlanY puts it in the
    // second row at 190.
    return kPlanX[plan % 4];
}
int32_t PlanY(int32_t plan) {
    return plan < 4 ? 165 : 190;
}

}  // namespace

// Gives the last index the cursor may reach, not a count. With 4 unlocked it returns 4, so places
// 0 to 3 are open and 4 is shown as locked. With 10 unlocked it returns 9, so no locked entry is
// shown, and from 11 on it stays at 10. The minimum of 1 keeps two entries even when nothing is
// unlocked.
int32_t PlaceLastEntry(int32_t unlocked) {
    if (unlocked >= 11)
        return 10;
    if (unlocked == 10)
        return 9;
    return std::max(unlocked, 1);
}

// Up and down move by two and wrap between the ends, 0 to 6 and 1 to 7. Left and right both swap
// within an even and odd pair, such as 2 and 3. A plan from 0 to 7 therefore stays in that range;
// other keys return it unchanged.
int32_t PlanAfterKey(int32_t plan, int32_t key) {
    switch (key) {
        case CanvasInput::KEY_UP:
            return plan == 0 ? 6 : plan == 1 ? 7 : plan - 2;
        case CanvasInput::KEY_DOWN:
            return plan == 6 ? 0 : plan == 7 ? 1 : plan + 2;
        case CanvasInput::KEY_LEFT:
            return plan % 2 == 0 ? plan + 1 : plan - 1;
        case CanvasInput::KEY_RIGHT:
            return plan % 2 == 1 ? plan - 1 : plan + 1;
        default:
            return plan;
    }
}

// Counts in minutes since midnight. 23:40 plus 30 is 1450, which is at least 1440, so the next
// date is used and the clock reads 0:10. The caller supplies the next date, so no calendar is
// needed here, but only one midnight is accounted for.
EndTime PlanEndTime(int32_t hour, int32_t minute, int32_t minutes, int32_t month, int32_t day,
                    int32_t nextMonth, int32_t nextDay) {
    const int32_t m = hour * 60 + minute + minutes;
    const bool tomorrow = m >= 1440;
    return {tomorrow ? nextMonth : month, tomorrow ? nextDay : day, m / 60 % 24, m % 60};
}

// Hours are padded with a space and minutes with a zero, so 9:05 becomes " 9" and "05". The
// arguments are joined by hand because Args takes plain numbers and would lose the padding.
String ClockText(std::u16string_view pattern, const EndTime& t) {
    const std::string hour = (t.hour < 10 ? " " : "") + std::to_string(t.hour);
    const std::string minute = (t.minute < 10 ? "0" : "") + std::to_string(t.minute);
    return MyFormBase::LT(Lit(pattern),
                          String::FromUtf8(std::to_string(t.month) + "\t" + std::to_string(t.day) +
                                           "\t" + hour + "\t" + minute));
}

// Starts on the place already held, or on place 0 when that is -1. The cursor must be set before
// SetNowAppearCustomer, which builds its list from it.
Ref<SubForm> MakeSelectPlaceForm() {
    auto& t = T();
    t.thisPlaceIdSelect_ = 0;
    if (Held().thisPlaceId_ != -1)
        t.thisPlaceIdSelect_ = Held().thisPlaceId_;
    SetNowAppearCustomer();
    return Window(W::TYPE_SELECT_PLACE);
}

// Sets no cursor, unlike the other two: the window opens on whatever thisPlanTimeSelectId_ already
// holds.
Ref<SubForm> MakeSelectTimeForm() {
    return Window(W::TYPE_SELECT_TIME);
}

Ref<SubForm> MakeSelectPlanForm() {
    // Clamped because the cursor is used to pick plan texts and positions; a chosen plan of -1,
    // for example, starts on 0.
    T().planSelect_ = std::clamp(ChosenPlan(), 0, PLAN_ALL - 1);
    return Window(W::TYPE_SELECT_PLAN);
}

namespace steps {

bool UpdatePlace(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    auto& t = T();
    auto& core = SubForm::Shared().core;
    // Back is handled first and returns at once, so a select in the same frame cannot also write a
    // decision.
    if (update::Back(w)) {
        w.Pop();
        return true;
    }
    const int32_t a = PlaceCount();
    const int32_t m = PlaceLastEntry(a);
    const bool left = update::Repeat(w, CanvasInput::KEY_LEFT);
    const bool right = update::Repeat(w, CanvasInput::KEY_RIGHT);
    // Moves through 0 to m with wrapping, locked entry included. If both keys fire in one frame
    // the two moves are applied in turn and cancel out.
    if (left || right) {
        int32_t& p = t.thisPlaceIdSelect_;
        if (left)
            p = p <= 0 ? m : p - 1;
        if (right)
            p = p >= m ? 0 : p + 1;
        // Pages belong to the old place, so the view returns to the place page before the customer
        // list is rebuilt for the new one.
        core.scrollPageNow_ = 0;
        w.scrollValue_ = 0;
        SetNowAppearCustomer();
    }
    // The keys page the customers and move the bar's thumb with them.
    if (update::Repeat(w, CanvasInput::KEY_UP)) {
        // There are scrollMax_ + 1 pages, counting page 0 for the place, so stepping back from 0
        // goes to the last customer.
        core.scrollPageNow_ = core.scrollPageNow_ <= 0 ? t.scrollMax_ : core.scrollPageNow_ - 1;
        // Both values must move together: DrawPlace picks the page to paint from scrollValue_ but
        // positions the bar from scrollPageNow_.
        w.scrollValue_ = core.scrollPageNow_;
    }
    if (update::Repeat(w, CanvasInput::KEY_DOWN)) {
        core.scrollPageNow_ = core.scrollPageNow_ >= t.scrollMax_ ? 0 : core.scrollPageNow_ + 1;
        w.scrollValue_ = core.scrollPageNow_;
    }
    // Select works on page 0 alone, the page that shows the decide label, and only for an unlocked
    // place. On the locked entry, whose index equals a, nothing is written and the window stays
    // open.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && core.scrollPageNow_ == 0 &&
        t.thisPlaceIdSelect_ < a) {
        Held().thisPlaceId_ = t.thisPlaceIdSelect_;
        w.Pop();
    }
    return true;
}

void DrawPlace(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    DrawMoveOrderSelect(w, g, false);
    auto& t = T();
    const int32_t a = PlaceCount();
    const int32_t m = PlaceLastEntry(a);
    // Uses the same last entry as UpdatePlace, so the clamp changes nothing for a cursor moved
    // there and guards against one set elsewhere.
    const int32_t place = std::clamp(t.thisPlaceIdSelect_, 0, m);
    static manage::CachedText titleCache;
    // Place 2 with last entry 5 gives key 205. The title counts from 1, so it reads 3/6, and the
    // total includes the locked entry if there is one.
    const String& title = titleCache.Get(place * 100 + m, [&] {
        return MyFormBase::LT(Lit(u"営業場所選択 <0>/<1>"), Args({place + 1, m + 1}));
    });
    AppData::DrawWindow(g, 220, 180, 10, title);
    AppData::DrawBox(g, 18, 78, 220, 199);
    if (place < a) {
        const int32_t page = std::clamp(w.scrollValue_, 0, t.scrollMax_);
        if (page == 0)
            DrawPlaceDetails(w, g, place);
        else
            DrawPlaceCustomer(g, place, page);
        Scroll(g, SubForm::Shared().core.scrollPageNow_, t.scrollMax_);
    } else {
        parts::Text(g, Lit(u"？？？？"), 120, 63, Graphics::ANCHOR_CENTER, kBlack);
        static manage::CachedText lockCache;
        parts::MarkedText(g,
                          LockedText(lockCache, u"行商LV<0>で出現",
                                     game::trip::Trip::MOVE_PLACE_AVAIL_LV[size_t(place)]),
                          120, 134, Graphics::ANCHOR_CENTER, kBlack);
        // Same label and position as on an open place, but grey, because UpdatePlace ignores
        // select here.
        parts::Text(g, Lit(u"決定する"), 120, 203, Graphics::ANCHOR_CENTER,
                    tables::COLOR_TEXT_GRAY);
    }
    parts::PageArrows(g, w.frame_, 47);
}

bool UpdateTime(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (update::Back(w)) {
        w.Pop();
        return true;
    }
    const int32_t id = T().thisPlanTimeSelectId_;
    // The sign test has to come before TimeUnlocked, which accepts negative ids. The cursor itself
    // is only read in this function.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && id >= 0 && TimeUnlocked(id)) {
        // Stores the duration in minutes, not the index of the choice.
        Held().thisPlanTime_ = windows::planTimeAll[size_t(id)];
        w.Pop();
    }
    return true;
}

void DrawTime(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    DrawMoveOrderSelect(w, g, false);
    const int32_t id = std::clamp(T().thisPlanTimeSelectId_, 0, TIME_ALL - 1);
    AppData::DrawWindow(g, 220, 180, 10, Lit(u"時間選択"));
    AppData::DrawBox(g, 18, 66, 220, 211);
    if (TimeUnlocked(id)) {
        parts::Sprite(g, parts::EFFECT, 26, 70, EFF_CLOCK, 0);
        const GameContext& c = GameContext::Current();
        const EndTime now{int32_t(c.appliTimeMonth_), int32_t(c.appliTimeDay_),
                          int32_t(c.appliTimeHour_), int32_t(c.appliTimeMinute_)};
        // This local hides the T() accessor for the rest of the block, so shared travel state has
        // to be read before it.
        const int32_t T = windows::planTimeAll[size_t(id)];
        const EndTime end =
            PlanEndTime(now.hour, now.minute, T, now.month, now.day, int32_t(c.appliTimeNextMonth_),
                        int32_t(c.appliTimeNextDay_));
        // Packs the date, time and choice so that the texts are renewed when the minute or the
        // choice changes. January 2, 3:04 with id 2 gives 393154. The factors 32, 24, 60 and 8
        // exceed the largest part they make room for, so an id must stay below 8.
        const int64_t key =
            ((((int64_t(now.month) * 32 + now.day) * 24 + now.hour) * 60 + now.minute) * 8) + id;
        // The end text can share the key of the current time, since it is worked out from that
        // time and the chosen id.
        static manage::CachedText nowCache, endCache;
        parts::Text(
            g, nowCache.Get(key, [&] { return ClockText(u"現在時刻 <0>月<1>日 <2>:<3>", now); }),
            120, 79, Graphics::ANCHOR_CENTER, kBlack);
        parts::Text(
            g, endCache.Get(key, [&] { return ClockText(u"終了予定 <0>月<1>日 <2>:<3>", end); }),
            120, 104, Graphics::ANCHOR_CENTER, kBlack);
        // Rows are indexed by time id. The durations are written out in the text, so a change to
        // planTimeAll needs the matching row changed here. A larger TIME_ALL would still compile
        // and leave the added rows empty.
        static constexpr std::u16string_view kLines[TIME_ALL][2] = {
            {u"急いで30分営業します。", u"<co=0000ff>約３分</co>に一回行動します。"},
            {u"急ぎ気味に1時間営業します。", u"<co=0000ff>約４分</co>に一回行動します。"},
            {u"慌てず急がず2時間営業します。", u"<co=0000ff>約６分</co>に一回行動します。"},
            {u"余裕を持って4時間営業します。", u"<co=0000ff>約８分</co>に一回行動します。"},
            {u"ゆったりと8時間営業します。", u"<co=0000ff>約１２分</co>に一回行動します。"},
        };
        parts::FormattedText(g, u"9", Lit(kLines[id][0]), 120, 132, Graphics::ANCHOR_CENTER,
                             kBlack);
        g->DrawTextBox(Lit(kLines[id][1]), 120, 154, -1, -1, kBlack, 0, Graphics::ANCHOR_CENTER);
    } else {
        static manage::CachedText lockCache;
        parts::MarkedText(g,
                          LockedText(lockCache, u"行商LV<0>で習得",
                                     game::trip::Trip::MOVE_TIME_AVAIL_LV[size_t(id)]),
                          120, 116, Graphics::ANCHOR_CENTER, kBlack);
    }
    for (int32_t i = 0; i < TIME_ALL; ++i) {
        const int32_t x = 23 + 39 * i;
        parts::Sprite(g, parts::COM, x, 181, SEB_TIME_BUTTON, i == id ? 1 : 0);
        // Locked times use label frame 5 in place of their own, while the button beneath is drawn
        // for every choice.
        parts::Sprite(g, parts::COM, x, 187, SEB_TIME_LABEL, TimeUnlocked(i) ? i : 5);
        // The choice index is put into the low bits of the row's value, so VALUE_SELECT_TIME must
        // keep those bits free.
        parts::MarkedRow(g, GameView::ID_LIST, x, 181, 37, 23, SubForm::VALUE_SELECT_TIME | i,
                         {1, 1, 10, 10});
    }
    parts::DecideMarker(g, 61 + 40 * id, 193);
    Hasen(g, 22, 175, 196);
}

bool UpdatePlan(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (update::Back(w)) {
        w.Pop();
        return true;
    }
    int32_t& plan = T().planSelect_;
    // The keys are checked in turn, each starting from the result of the one before, so two in one
    // frame both count. Locked plans can be reached too; the amount is tested only on select.
    for (int32_t key : {CanvasInput::KEY_UP, CanvasInput::KEY_DOWN, CanvasInput::KEY_LEFT,
                        CanvasInput::KEY_RIGHT})
        if (update::Repeat(w, key))
            plan = PlanAfterKey(plan, key);
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && plan >= 0 &&
        plan < game::trip::Trip::GetMoveAvailPlanAmount(TripLevel())) {
        // Only the first entry of planNow_ is written here.
        Held().planNow_[0] = plan;
        w.Pop();
    }
    return true;
}

void DrawPlan(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    DrawMoveOrderSelect(w, g, false);
    const int32_t plan = std::clamp(T().planSelect_, 0, PLAN_ALL - 1);
    const int32_t avail = game::trip::Trip::GetMoveAvailPlanAmount(TripLevel());
    const bool unlocked = plan < avail;
    AppData::DrawWindow(g, 220, 180, 10, Lit(u"戦略選択"));
    AppData::DrawBox(g, 13, 60, 225, 216);
    if (unlocked) {
        parts::Sprite(g, parts::COM, 18, 93, SEB_PLAN_PANEL, 0);
        parts::Sprite(g, parts::COM, 18, 128, SEB_PLAN_PANEL, 0);
        parts::Sprite(g, parts::EFFECT, 26, 64, EFF_PRIZE, 13);
    }
    const bool jp = MyFormBase::Jp();
    const int32_t kept = g->FontSize();
    // The smaller size is for the button labels in other languages and is put back before the
    // details below are drawn.
    if (!jp)
        g->SetFontSize(10);
    for (int32_t i = 0; i < PLAN_ALL; ++i) {
        const int32_t x = PlanX(i), y = PlanY(i);
        parts::Sprite(g, parts::COM, x, y, SEB_PLAN_BUTTON, 0);
        // The selected frame is painted over the normal one, with the marker just past the right
        // edge of the 45-pixel button.
        if (i == plan) {
            parts::Sprite(g, parts::COM, x, y, SEB_PLAN_BUTTON, 1);
            parts::DecideMarker(g, x + 46, y + 13);
        }
        // Plan 0 has a fixed label and never shows as locked here. Plans from avail upwards show
        // question marks, so their names stay hidden.
        const String label = i == 0 ? Lit(u"通常") : i < avail ? GetTacticsName(i) : Lit(u"????");
        parts::Text(g, label, x + 23, y + 6, Graphics::ANCHOR_CENTER, kBlack);
        parts::MarkedRow(g, GameView::ID_LIST, x, y, 45, 23, SubForm::VALUE_SELECT_PLAN | i,
                         {1, 1, 1, 1});
    }
    if (!jp)
        g->SetFontSize(kept);
    if (unlocked) {
        parts::Sprite(g, parts::COM, 59, 67, SEB_PLAN_HEAD, 0);
        // Two caches are needed because both texts use the bare plan as key and would otherwise be
        // mixed up.
        static manage::CachedText head, every;
        parts::Text(g,
                    head.Get(plan,
                             [plan] {
                                 return MyFormBase::LT(Lit(u"<0>の内容"), GetTacticsString_1(plan));
                             }),
                    120, 72, Graphics::ANCHOR_CENTER, kBlack);
        parts::Text(g, every.Get(plan, [plan] { return GetTacticsString_a_1(plan); }), 156, 95,
                    Graphics::ANCHOR_CENTER, kBlack);
        parts::Text(g, GetTacticsString_b_1(plan), 156, 130, Graphics::ANCHOR_CENTER, kBlack);
        parts::Sprite(g, parts::EFFECT, 28, 112, EFF_SKILL, plan);
        // The second skill's icon sits eight frames after the first: plan 3 uses frames 3 and 11.
        // More than eight plans would make the two ranges overlap.
        parts::Sprite(g, parts::EFFECT, 28, 147, EFF_SKILL, plan + 8);
        // The first two entries are read directly, so the returned list must hold at least two
        // names.
        const auto& skills = GetTacticsSkillName(w, plan);
        parts::Text(g, skills[0], 54, 95, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_WHITE);
        parts::Text(g, skills[1], 54, 130, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_WHITE);
    } else {
        static manage::CachedText lockCache;
        // A locked plan shows the level that opens it in place of the panels, texts and skill
        // icons; the table needs an entry for each plan the cursor can reach.
        parts::MarkedText(g,
                          LockedText(lockCache, u"行商LV<0>で習得",
                                     game::trip::Trip::MOVE_PLAN_AVAIL_LV[size_t(plan)]),
                          120, 106, Graphics::ANCHOR_CENTER, kBlack);
    }
    Hasen(g, 19, 162, 201);
}

}  // namespace steps

}  // namespace game::windows::travel
