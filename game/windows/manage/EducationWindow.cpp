// Clerk education (52): nine courses bought with satisfaction medals, the
// training, the rising numbers and the result balloon.
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/data/Character.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::windows::manage {

using boot::GameView;
using persons::Human;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace tables = state::tables;
using namespace parts;

namespace {

// Trains a hired clerk in a course paid for with medals, and shows the outcome. A press starts a
// course and charges for it; three countdowns in the window then follow one another: training,
// rising numbers, balloon. The gain is worked out and written to the clerk when the first one
// ends, by educate::Resolve. Course choice and clerk choice may change only while the countdowns
// are all zero, because the finishing step reads them again. The chosen clerk and the scroll
// position live in shared window state, the countdowns and shown gains in the window itself.
struct Course {
    std::u16string_view name;
    int32_t medal;
};
// Difficulty and growth levels are the roster's course table.
constexpr std::array<Course, educate::kCourses> kCourseTable = {{
    {u"接客の心得", 3},
    {u"手首の体操", 4},
    {u"ｶﾛﾘｰ暗算", 5},
    {u"DVD鑑賞", 14},
    {u"海外留学", 24},
    {u"味覚テスト", 19},
    {u"お菓子教室", 24},
    {u"ﾌﾗﾝｽ語講座", 36},
    {u"秘伝のﾚｼﾋﾟ", 50},
}};

constexpr int32_t SE_KIRAN = 21, SE_PON = 27;
constexpr int32_t SEB_CONTINUE = 10, SEB_GROWTH = 92, SEB_COST = 93, SEB_HEADER = 179,
                  SEB_STAT = 183, SEB_STAT_UP = 184;
constexpr int32_t EFF_TRAINING = 15, EFF_STAT_PANEL = 18;
constexpr int32_t BACK_PORTRAIT = 25;
constexpr int32_t FUKI_YATTA = 44, FUKI_FUMUFUMU = 62, FUKI_NARUHODO = 61, FUKI_UUN = 6;
// Row tops in the order making speed, speed, charge. Stat, the gains and the growth marks use that
// same order, with the same step of 18 pixels.
constexpr int32_t kStatY[3] = {145, 163, 181};

bool InRange(int32_t course) {
    return course >= 0 && course < educate::kCourses;
}

// State shared between windows, unlike w.Manage(), which belongs to one window. What is set here
// outlives the education window.
auto& M() {
    return SubForm::Shared().manage;
}

// Owning the item opens the full course list with scrolling; without it the list is the first
// kCoursesShort courses.
bool MoreCourses() {
    return making::CheckHaveItem(educate::kItemMoreCourses);
}

// True when no phase is running. Both the update and the drawing rely on this one test, so a new
// phase must be added here as well.
bool Idle(const subform::ManageParts& p) {
    return p.educateNow_ == 0 && p.educateDrawUpStatus_ == 0 && p.educateDrawFukidashi_ == 0;
}

// Makes the figure on first use and keeps it in the window. It is a stand-alone person used for
// animation, so moving it does not move the clerk on the floor.
Human* DisplayClerk(SubForm& w) {
    auto& person = w.Manage().educateHuman_;
    if (!person)
        person = core::New<Human>();
    return dynamic_cast<Human*>(person.get());
}

void SetLabels(SubForm& w, int32_t left, int32_t right) {
    w.SetSoftLabel(update::Label(left), update::Label(right), String(), String());
}

int32_t Stat(const Human& h, int32_t i) {
    return i == 0 ? h.makingSpeed_ : i == 1 ? h.speed_ : h.charge_;
}

void StartCourse(SubForm& w) {
    // The row counts within the visible part, so the scroll position is added: row 2 with the list
    // scrolled by 3 is course 5.
    const int32_t c = w.select_ + SubForm::Shared().core.scrollPageNow_;
    AppData& app = update::App(w);
    // Looked up before any medals are taken, so an empty slot costs nothing.
    if (!educate::ClerkOfSlot(M().clerkSelectNow_))
        return;
    if (!app.SubMedal(educate::Medal(c))) {
        update::Tell(w, String(u"満足ﾒﾀﾞﾙが足りません"));
        return;
    }
    // The course is paid now, but its effect comes when this countdown reaches zero. The labels
    // are blanked for the duration and come back when the balloon is closed.
    w.Manage().educateNow_ = educate::EDUCATE_MAX;
    SetLabels(w, windows::SOFT_NONE, windows::SOFT_NONE);
    // Picks which of two balloons an ordinary success will show.
    M().commentId = AppData::Random(2) != 0 ? 1 : 0;
    WorldState::Get().SetAutoSave();
}

void FinishCourse(SubForm& w) {
    auto& p = w.Manage();
    Human* clerk = educate::ClerkOfSlot(M().clerkSelectNow_);
    if (!clerk)
        return;
    // Finds the course again from row and scroll position instead of a stored number. This is
    // right only because neither can move while the training runs.
    const educate::Outcome o =
        educate::Resolve(*clerk, w.select_ + SubForm::Shared().core.scrollPageNow_);
    M().educateGreatSuccess_ = o.great;
    // Keeps the gains as actually worked out, after the reduction for high stats, so the window
    // can show them until the next course.
    p.educateUp_make_ = o.gain[0];
    p.educateUp_speed_ = o.gain[1];
    p.educateUp_charge_ = o.gain[2];
    p.educateBefore_make_ = o.before[0];
    p.educateBefore_speed_ = o.before[1];
    p.educateBefore_charge_ = o.before[2];
    // No sound when nothing rose, which happens to clerks whose stats are already high.
    if (o.gain[0] > 0 || o.gain[1] > 0 || o.gain[2] > 0)
        update::App(w).PlaySe(SE_PON);
    if (Human* shown = DisplayClerk(w))
        shown->frame_ = 0;
    p.educateDrawUpStatus_ = educate::EDUCATE_UP_STATUS_MAX;
    AppData& app = update::App(w);
    app.SetSaveInt(AppData::SAVEI_CLERK_EDUCATE_AMOUNT_SUM,
                   app.GetSaveInt(AppData::SAVEI_CLERK_EDUCATE_AMOUNT_SUM) + 1);
}

// "+n" in buf, without the heap.
String PlusText(int32_t n, std::array<char16_t, 32>& buf) {
    std::array<char16_t, 32> digits;
    const String d = NumText(n, digits);
    buf[0] = u'+';
    // At most 30 digits are copied, leaving room for the sign in the 32 places. 12 gives "+12"
    // with length 3. The returned text points into buf, so buf must live as long as the text is
    // used.
    const int32_t len = std::min<int32_t>(d.Length(), 30);
    for (int32_t i = 0; i < len; ++i)
        buf[size_t(i) + 1] = d.CharAt(i);
    return String::Static(buf.data(), len + 1);
}

void MoveRow(SubForm& w, int32_t step) {
    int32_t& row = w.select_;
    if (!MoreCourses()) {
        // Adding the length first keeps the remainder from going negative: up from row 0 lands on
        // the last row.
        row = (row + step + educate::kCoursesShort) % educate::kCoursesShort;
        return;
    }
    // The highlight moves inside the visible rows first; at the edge the list scrolls by one
    // instead, and at the very end both jump to the opposite end. Row plus page so visits each
    // course in turn.
    int32_t& page = SubForm::Shared().core.scrollPageNow_;
    const int32_t lastPage = educate::kCourses - educate::kCoursesShort;
    if (step < 0) {
        if (row > 0)
            --row;
        else if (page > 0)
            --page;
        else
            page = lastPage, row = educate::kCoursesShort - 1;
    } else {
        if (row < educate::kCoursesShort - 1)
            ++row;
        else if (page < lastPage)
            ++page;
        else
            page = 0, row = 0;
    }
}

}  // namespace

namespace educate {

String Name(int32_t course) {
    if (!InRange(course))
        return String(u"");
    const auto s = kCourseTable[size_t(course)].name;
    // The text refers straight to the constant table, which lives as long as the program.
    return String::Static(s.data(), int32_t(s.size()));
}

int32_t Medal(int32_t course) {
    return InRange(course) ? kCourseTable[size_t(course)].medal : 0;
}

int32_t Difficult(int32_t course) {
    return persons::GetEducateDifficault(course);
}

// An unknown course gives three zero levels, so it draws no growth marks and yields no gain.
std::array<int32_t, 3> ParamGrowth(int32_t course) {
    return InRange(course) ? persons::GetEducateParam(course) : std::array<int32_t, 3>{};
}

// Turns a course's level into a raw gain before any reduction. Level 0 or less gives nothing, and
// levels above 2 share the last case.
int32_t Growth(int32_t level) {
    if (level <= 0)
        return 0;
    if (level == 1)
        return 4 + AppData::Random(3);
    if (level == 2)
        return 10 + AppData::Random(6);
    return 18 + AppData::Random(10);
}

// Tested from the highest stat down, so the first match is the right band. A gain of 20 stays 20
// at a stat of 200, becomes 12 at 250, 3 at 450 and 1 at 700; a gain of 19 at 700 becomes 0, as
// the division drops the rest.
int32_t Diminish(int32_t gain, int32_t base) {
    if (base >= 651)
        return gain / 20;
    if (base >= 581)
        return gain / 16;
    if (base >= 481)
        return gain / 12;
    if (base >= 401)
        return gain / 6;
    if (base >= 301)
        return gain / 3;
    if (base >= 201)
        return int32_t(double(gain) / 1.6);
    return gain;
}

// Works out the gains and writes them to the clerk in one go, so it must run once per paid course.
// The order is raw gain, great success, reduction, limit.
Outcome Resolve(Human& clerk, int32_t course) {
    Outcome o;
    const auto levels = ParamGrowth(course);
    for (size_t i = 0; i < 3; ++i)
        o.gain[i] = Growth(levels[i]);
    // Item boosts are taken off, so the reduction depends on the clerk's own ability and not on
    // what the clerk wears or holds.
    o.before = {clerk.makingSpeed_ - clerk.item_boost_make, clerk.speed_ - clerk.item_boost_speed,
                clerk.charge_ - clerk.item_boost_charge};
    // Needs the draw to be exactly 1. Clerks with fewer than 13 great successes then get it
    // outright; from 13 on a second draw must also succeed.
    if (AppData::Random(Difficult(course)) == 1)
        o.great = clerk.greatSuccessAmount_ < 13 || AppData::Random(2) == 1;
    if (o.great) {
        ++clerk.greatSuccessAmount_;
        // Multiplied before the reduction, not after. A raw 10 at a stat of 450 becomes 22 and
        // then 3, against 1 without the great success.
        for (auto& g : o.gain)
            g = int32_t(double(g) * 2.2);
    }
    int32_t* stats[3] = {&clerk.makingSpeed_, &clerk.speed_, &clerk.charge_};
    for (size_t i = 0; i < 3; ++i) {
        const int32_t b = o.before[i];
        int32_t g = Diminish(o.gain[i], b);
        // Keeps the unboosted stat at 9999 or less: 9998 with a gain of 2 would reach 10000, so
        // the gain becomes 1. The stored stat includes the boost and so needs its own limit on the
        // next line.
        if (b + g >= 10000)
            g = 9999 - b;
        *stats[i] = std::min(9999, *stats[i] + g);
        // Replaces the raw gain, since the caller shows these numbers and treats zero as no rise.
        o.gain[i] = g;
    }
    return o;
}

// Counts the slots with an id; a negative id marks an empty slot.
int32_t Employed() {
    int32_t n = 0;
    for (int32_t id : WorldState::Get().clerkManage_)
        n += id >= 0;
    return n;
}

// Null for a slot outside the roster, an empty slot, or whatever the id lookup cannot find.
// UpdateEducate wraps the slot by the number of employed clerks, so the hired ones are taken to
// fill the front slots.
Human* ClerkOfSlot(int32_t slot) {
    const auto& roster = WorldState::Get().clerkManage_;
    if (slot < 0 || size_t(slot) >= roster.size() || roster[size_t(slot)] < 0)
        return nullptr;
    return persons::SeekClerkFromId(roster[size_t(slot)]);
}

}  // namespace educate

// Leaves the shared clerk choice alone, so the window opens on the clerk chosen last; the overload
// with a parameter sets it after the window is made.
Ref<SubForm> MakeEducateForm() {
    auto w = MakeWindow(SubForm::TYPE_EDUCATE, String(u"ああああ"));
    M().commentId = AppData::Random(2) != 0 ? 1 : 0;
    return w;
}

Ref<SubForm> MakeEducateForm(int32_t selectClerk) {
    auto w = MakeEducateForm();
    M().charaStatusDrawFlagReserve_ = true;
    M().clerkSelectNow_ = selectClerk;
    return w;
}

namespace kinds {

bool SetupEducate(SubForm& w) {
    w.select_ = 0;
    // Called for its side effect: the figure exists before the first update or draw asks for it.
    DisplayClerk(w);
    return true;
}

bool UpdateEducate(SubForm& w) {
    auto& p = w.Manage();
    auto& m = M();
    // No clerk to train: nothing of the roster may be read.
    if (educate::Employed() == 0) {
        w.Pop();
        return true;
    }
    w.frame_ = update::Next(w.frame_);
    Human* shown = DisplayClerk(w);
    if (shown)
        shown->UpdateFukidashi(true);
    bool pressUsed = false;
    // One phase advances per frame. When a countdown ends it sets the next one, which starts
    // moving on the following frame because of the else branches.
    if (p.educateNow_ > 0) {
        if (shown)
            shown->Update();
        if (--p.educateNow_ == 0)
            FinishCourse(w);
    } else if (p.educateDrawUpStatus_ > 0) {
        // The countdown passes 39 once per course, so the sound plays once.
        if (p.educateDrawUpStatus_ == 39)
            update::App(w).PlaySe(SE_KIRAN);
        if (--p.educateDrawUpStatus_ == 0)
            p.educateDrawFukidashi_ = educate::EDUCATE_FUKIDASHI_MAX;
    } else if (p.educateDrawFukidashi_ > 0) {
        // Not a timer beyond its first frame: the counter drops by one, then stays there until a
        // press. The first frame ignores presses, so one made just as the balloon appears does not
        // close it unseen.
        if (p.educateDrawFukidashi_ == educate::EDUCATE_FUKIDASHI_MAX) {
            --p.educateDrawFukidashi_;
        } else if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
            SetLabels(w, windows::SOFT_NONE, windows::SOFT_MODORU);
            p.educateDrawFukidashi_ = 0;
            m.educateGreatSuccess_ = false;
            // The press that closes the balloon starts no course.
            pressUsed = true;
        }
    }
    if (Idle(p) && !pressUsed) {
        if (update::Pulse(w, CanvasInput::KEY_SELECT))
            StartCourse(w);
        else if (update::Repeat(w, CanvasInput::KEY_UP))
            MoveRow(w, -1);
        else if (update::Repeat(w, CanvasInput::KEY_DOWN))
            MoveRow(w, 1);
        // Asked again because StartCourse may just have begun a course. Changing the clerk in that
        // same frame would give the training to someone other than the one checked.
        if (Idle(p)) {
            if (update::Repeat(w, CanvasInput::KEY_LEFT))
                --m.clerkSelectNow_;
            if (update::Repeat(w, CanvasInput::KEY_RIGHT))
                ++m.clerkSelectNow_;
        }
    }
    const int32_t n = educate::Employed();
    // Wraps the choice: with three clerks, slot 3 becomes 0 and -1 becomes 2. It also runs without
    // a key press, which pulls in a shared choice left over from when more clerks were employed.
    if (m.clerkSelectNow_ > n - 1)
        m.clerkSelectNow_ = 0;
    if (m.clerkSelectNow_ < 0)
        m.clerkSelectNow_ = n - 1;
    if (update::Back(w)) {
        // The flag is shared state and would otherwise still be set when the window is next
        // opened.
        m.educateGreatSuccess_ = false;
        w.Pop();
    }
    return true;
}

void DrawEducate(SubForm& w, Graphics* g) {
    Paint p(g);
    w.DrawMedalInfo(p, 0, 0);
    // This local has the name of the parts namespace. Names before "::" are looked up without
    // regard to variables, so parts::COM below still means the namespace.
    auto& parts = w.Manage();
    auto& m = M();
    const int32_t n = educate::Employed();
    Human* clerk = educate::ClerkOfSlot(m.clerkSelectNow_);
    Human* shown = DisplayClerk(w);
    if (!clerk || !shown)
        return;
    const bool more = MoreCourses();
    const bool idle = Idle(parts);
    const int32_t up = parts.educateDrawUpStatus_;
    const bool result = up > 0 || parts.educateDrawFukidashi_ > 0;

    // The title, built once per clerk and count.
    const int32_t key = (m.clerkSelectNow_ + 1) * 100 + n;
    if (w.drawTitlePage_ != key) {
        w.drawTitle_ = n > 1 ? String(u"店員教育 ") +
                                   java::lang::JInteger::ToString(m.clerkSelectNow_ + 1) +
                                   String(u"/") + java::lang::JInteger::ToString(n)
                             : String(u"店員教育");
        w.drawTitlePage_ = key;
    }
    AppData::DrawWindow(p, 220, 180, 10, w.drawTitle_);
    AppData::DrawBox(p, 18, 78, 220, 199);
    AppData::DrawBox(p, 119, 82, 216, 196);
    // Three fills, each one pixel wider on both sides than the one above, give the header its
    // rounded top corners.
    p->SetColor(tables::ColorOfRGB(217, 178, 148));
    p->FillRect(121, 83, 93, 1);
    p->FillRect(120, 84, 95, 1);
    p->FillRect(119, 85, 97, 14);
    Sprite(p, parts::COM, 124, 85, SEB_HEADER, 0);
    Sprite(p, parts::COMBO, 197, 84, 0, 0);
    Sprite(p, parts::EFFECT, 22, 140, EFF_STAT_PANEL, 0);

    // The portrait: the display clerk re-dressed as the shown one.
    p->SetColor(tables::ColorOfRGB(218, 171, 97));
    p->FillRect(37, 85, 63, 51);
    p->PushClip(38, 86, 61, 49);
    state::drawing::DrawSet(*p, AppData::Context().resBack_.get(), 22, 57, BACK_PORTRAIT, 0);
    ClerkFigure(p, *clerk, parts.educateHuman_, 69, 131);
    p->PopClip();

    Text(p, clerk->name_, 68, 63, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_BLACK);
    Text(p, Lit(u"担当"), 162, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, clerk->role_ == Human::ROLE_CHARGE_AND_REGI ? Lit(u"ﾎｰﾙ") : Lit(u"ｷｯﾁﾝ"), 190, 63,
         Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLACK);

    // The stats.
    const int32_t gains[3] = {parts.educateUp_make_, parts.educateUp_speed_,
                              parts.educateUp_charge_};
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t v = Stat(*clerk, i);
        // Four digits are set one pixel tighter and start two further right, so they still fit the
        // panel.
        const int32_t x = v > 999 ? 88 : 86, gap = v > 999 ? -1 : 0;
        const int32_t y = kStatY[i];
        // During the training no branch applies and the stats are blank. Afterwards a raised stat
        // slides up into its row: the clip is 12 high, so at a countdown of 35 it is still wholly
        // hidden, at 30 it is 7 pixels low, and from 23 down it rests. Stats that did not rise
        // return at 43.
        if (idle) {
            AppData::DrawNumImage(p, SEB_STAT, v, x, y, gap, Graphics::ANCHOR_RIGHT);
        } else if (result && gains[i] > 0) {
            p->PushClip(0, float(y), 240, 12);
            AppData::DrawNumImage(p, SEB_STAT_UP, v, x, y + std::max(0, up - 23), gap,
                                  Graphics::ANCHOR_RIGHT);
            p->PopClip();
        } else if (result && up <= 43) {
            AppData::DrawNumImage(p, SEB_STAT, v, x, y, gap, Graphics::ANCHOR_RIGHT);
        }
    }

    if (parts.educateNow_ > 0) {
        Sprite(p, parts::EFFECT, 58, 101, EFF_TRAINING, (parts.educateNow_ / 6) % 4);
        p->SetColor(tables::ColorOfRGB(22, 22, 22));
        p->FillRect(137, 160, 62, 7);
        // The bar grows two pixels per frame and is full at 60 after 30 frames. The four strips
        // below it add up to five rows, inside the dark frame of 62 by 7.
        const float bw = float(std::min(60, 2 * (educate::EDUCATE_MAX - parts.educateNow_)));
        p->SetColor(tables::ColorOfRGB(141, 206, 134));
        p->FillRect(138, 161, bw, 1);
        p->SetColor(tables::ColorOfRGB(166, 255, 100));
        p->FillRect(138, 162, bw, 1);
        p->SetColor(tables::ColorOfRGB(81, 191, 16));
        p->FillRect(138, 163, bw, 2);
        p->SetColor(tables::ColorOfRGB(89, 242, 17));
        p->FillRect(138, 165, bw, 1);
    }
    if (!idle)
        Text(p, Lit(u"教育中"), 168, 132, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_BLACK);
    if (result) {
        // The clip hides the text until the countdown nears 108; it then rises one pixel per frame
        // and rests from 92 on.
        p->PushClip(135, 157, 60, 16);
        Text(p, m.educateGreatSuccess_ ? Lit(u"大成功!!") : Lit(u"完了"), 168,
             157 + std::max(0, up - 92), Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_BLACK);
        p->PopClip();
    }

    if (idle) {
        const int32_t page = more ? SubForm::Shared().core.scrollPageNow_ : 0;
        // With scrolling, the rows move 8 pixels left to make room for the bar.
        const int32_t shift = more ? 8 : 0;
        if (more)
            AppData::GetInstance()->DrawVerticalScroll2(
                p, 210, 104, 4, 87, page, educate::kCourses - 1, educate::kCoursesShort);
        const int32_t medals = AppData::GetInstance()->GetMedal();
        for (int32_t k = 0; k < educate::kCoursesShort; ++k) {
            const int32_t c = page + k;
            const int32_t y = 108 + 17 * k;
            if (k == w.select_) {
                p->SetColor(tables::COLOR_SELECT_FILL);
                p->FillRect(float(124 - (more ? 2 : 0)), float(106 + 17 * k), more ? 85 : 88, 16);
                DecideMarker(p, 223 - shift, 114 + 17 * k);
            }
            // Grey marks a course that costs more than the medals held. It can still be chosen,
            // and StartCourse then answers with the message.
            Text(p, educate::Name(c), 131 - shift, y, Graphics::ANCHOR_LEFT,
                 medals < educate::Medal(c) ? tables::COLOR_TEXT_GRAY : tables::COLOR_TEXT_BLACK);
            AppData::DrawNumImage(p, SEB_COST, educate::Medal(c), 211 - shift, y,
                                  Graphics::ANCHOR_RIGHT);
            // The value carries the row on screen, not the course number, matching select_, to
            // which the scroll position is added later.
            MarkedRow(p, GameView::ID_SLIST, 126 - shift, 107 + 17 * k, 85, 14,
                      SubForm::VALUE_SELECT | k, {20, 0, 2, 2});
        }
        // The highlighted row's course: the one a press would start.
        const auto levels = educate::ParamGrowth(page + w.select_);
        for (size_t s = 0; s < 3; ++s)
            for (int32_t i = 0; i < levels[s]; ++i)
                Sprite(p, parts::COM, 90 + 8 * i, 146 + 18 * int32_t(s), SEB_GROWTH, 0);
        Text(p, Lit(u"どの教育にしましょう"), 120, 203, Graphics::ANCHOR_CENTER,
             tables::COLOR_TEXT_BLUE);
        PageArrows(p, w.frame_, 47);
    }

    // The balloon waits until the raised numbers have come to rest at 23. A great success takes
    // precedence, then a course without any rise, then the pair chosen by commentId.
    if ((up >= 1 && up <= 22) || parts.educateDrawFukidashi_ > 0) {
        const bool rose = gains[0] > 0 || gains[1] > 0 || gains[2] > 0;
        const int32_t id = m.educateGreatSuccess_ ? FUKI_YATTA
                           : !rose                ? FUKI_UUN
                           : m.commentId == 1     ? FUKI_FUMUFUMU
                                                  : FUKI_NARUHODO;
        AppData::GetInstance()->DrawFukidashi(p, 70, 103, id);
    }
    // Two spans with a gap from 63 to 72 make the "+n" flash twice before the new numbers slide
    // in.
    if ((up >= 44 && up <= 62) || (up >= 73 && up <= 81)) {
        std::array<char16_t, 32> buf;
        for (int32_t i = 0; i < 3; ++i) {
            if (gains[i] <= 0)
                continue;
            Text(p, PlusText(gains[i], buf), 75, kStatY[i] - 1, Graphics::ANCHOR_CENTER,
                 tables::COLOR_TEXT_BLUE);
        }
    }
    if (parts.educateDrawFukidashi_ > 0) {
        if ((w.frame_ / 10) % 2 == 1)
            Sprite(p, parts::COM, 209, 189, SEB_CONTINUE, 0);
        // The whole screen takes a tap in this phase alone, since any press on it just closes the
        // balloon.
        CommandArea(p, 0, 0, 240, 320);
    }
}

}  // namespace kinds

}  // namespace game::windows::manage
