// The clerk window (14): the list of slots, one clerk's data page with
// education and role change, the candidates, hiring and dismissal.
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/input/Touch.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/data/Character.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ClerkWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::windows::manage {

using boot::GameView;
using boot::MyFormBase;
using persons::Human;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
namespace tables = state::tables;
using namespace parts;

namespace {

constexpr int32_t SOFT_KAIKO = 18;
constexpr int32_t SEB_NEW = 148, SEB_STAT = 183;
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);
const int32_t kStrip = tables::ColorOfRGB(249, 145, 156);

constexpr std::u16string_view kFind = u"最高のお菓子作りをしてくれそうな人を見つけましょう！";
constexpr std::u16string_view kNobody = u"現在雇用できる人材はいないようです…";

constexpr std::array<std::u16string_view, 5> kGreetings = {
    u"ﾌﾌﾌ…私を選ぶなんてお目が高いですね。<br>試食なら誰にも負けませんよ!!",
    u"やったー!!<br>1回ﾊﾟﾃｨｼｴになってみたかったんだ。よろしくね。",
    u"ありがとうございます!!<br>生地をこねるｲﾒﾄﾚなら任せてください!!",
    u"ありがとうございます!!<br>私が来たからには世界一のお店に導きますよ。",
    u"あら。<br>ほめられて伸びるタイプなのでよろしくお願いします。",
};
constexpr std::array<std::u16string_view, 5> kFarewells = {
    u"おっと、つまみ食いがバレていたようですね。さようなら。",
    u"ﾌﾌﾌ、後悔しますよ…って言ってみたかったんですよね!!じゃーねー。",
    u"え？ドッキリじゃないの？そうですか…お世話になりました。",
    u"私ですか？明日から頑張ろうと思ってたのに…。バイバイ。",
    u"これで、心置きなく家業を継げそうです。今までありがとう。",
};

// Parts shared between windows: the selected slot and the request to open the data page live here,
// while the page flags and the candidate cursor are reached through w.Manage().
auto& M() {
    return SubForm::Shared().manage;
}
// One entry per slot: the id of the clerk in it, or -1 when empty. CompactSlots keeps the taken
// slots in front, and the data page counts on that.
auto& Slots() {
    return WorldState::Get().clerkManage_;
}
// Clerk ids that can be hired. Hire flips the sign of an entry and Dismiss flips it back, so a
// negative id is a clerk already employed.
auto& List() {
    return WorldState::Get().availableClerkList_;
}

void Talk(SubForm& w, std::u16string_view text) {
    w.Push(SubForm::MakeTalkForm(Lit(text)));
}

// "<0>" of text replaced by the clerk's translated name.
String Named(std::u16string_view text, const Human& clerk) {
    // A clerk without a name gets an empty string, so the sentence is still built.
    return MyFormBase::LT(Lit(text),
                          MyFormBase::LT(clerk.name_.IsNull() ? String(u"") : clerk.name_));
}

// The candidate on show: availableClerkSelect_ moved forward past hired
// entries; null when none is free from there.
Human* Candidate(SubForm& w) {
    // Taken by reference, so the step past hired entries stays in the window. With a list of -3, 7
    // and the cursor at 0, it moves to 1 and clerk 7 is returned.
    int32_t& at = w.Manage().availableClerkSelect_;
    at = std::max(at, 0);
    while (size_t(at) < List().size() && List()[size_t(at)] < 0)
        ++at;
    if (size_t(at) >= List().size())
        return nullptr;
    return persons::SeekClerkFromId(List()[size_t(at)]);
}

void Labels(SubForm& w) {
    auto& p = w.Manage();
    // Only the data page offers dismissal on the left soft key.
    const int32_t left = p.charaStatusDrawFlag_ ? SOFT_KAIKO : windows::SOFT_NONE;
    w.SetSoftLabel(update::Label(left), update::Label(windows::SOFT_MODORU), String(), String());
}

void OpenCandidates(SubForm& w) {
    // With nobody to hire, the page flag stays off and the player remains on the list.
    if (clerkhire::Candidates() == 0) {
        Talk(w, kNobody);
        return;
    }
    Talk(w, kFind);
    auto& p = w.Manage();
    p.selectClerkFlag_ = true;
    // Two cursors run side by side: availableClerkSelect_ indexes the whole list,
    // availableClerkSelectNow_ counts the free candidates only. In a list of -3, 7, 9, clerk 9 has
    // index 2 but number 1. Both must be moved together.
    p.availableClerkSelect_ = p.availableClerkSelectNow_ = 0;
}

void ListInput(SubForm& w) {
    auto& sel = M().clerkSelectNow_;
    const int32_t max = AppData::GetClerkMax();
    if (update::Repeat(w, CanvasInput::KEY_UP))
        --sel;
    else if (update::Repeat(w, CanvasInput::KEY_DOWN))
        ++sel;
    // The cursor runs over all slots up to the clerk limit, empty ones included, and wraps at both
    // ends.
    if (sel < 0)
        sel = max - 1;
    if (sel >= max)
        sel = 0;
    if (update::Repeat(w, CanvasInput::KEY_LEFT))
        w.page_ = (w.page_ + 1) % 2;
    else if (update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = (w.page_ + 1) % 2;
    if (update::Repeat(w, CanvasInput::KEY_POUND)) {
        const bool free = clerkhire::Candidates() > 0;
        OpenCandidates(w);
        // Hire fills the slot under this cursor. As taken slots are in front, the number of
        // employed clerks is the first empty slot: with three clerks in 0 to 2 it is 3. With a
        // full staff it lies one past the last slot, but Hire refuses before using it.
        if (free)
            sel = persons::GetEmployeeClerkAmount();
    } else if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // An empty slot leads to the candidates instead, and the cursor stays on it as the place
        // for the new clerk.
        if (educate::ClerkOfSlot(sel))
            w.Manage().charaStatusDrawFlag_ = true;
        else
            OpenCandidates(w);
    }
}

// false when the update ends here (a dialog was pushed).
bool DataInput(SubForm& w) {
    auto& p = w.Manage();
    auto& sel = M().clerkSelectNow_;
    const int32_t count = HiredClerkCount();
    if (count == 0) {
        // Nothing to show: the slots must not be read.
        p.charaStatusDrawFlag_ = false;
        // true lets the caller go on to the back key in the same update.
        return true;
    }
    if (update::Repeat(w, CanvasInput::KEY_LEFT))
        --sel;
    else if (update::Repeat(w, CanvasInput::KEY_RIGHT))
        ++sel;
    // Wraps at the number of hired clerks, not at the slot limit, so paging skips the empty slots
    // at the end.
    if (sel > count - 1)
        sel = 0;
    if (sel < 0)
        sel = count - 1;
    // Adding 2 before the remainder steps back without going negative: 0 becomes 2, then 1, then
    // 0.
    if (update::Repeat(w, CanvasInput::KEY_UP))
        p.infoSelectNow_ = (p.infoSelectNow_ + 2) % 3;
    else if (update::Repeat(w, CanvasInput::KEY_DOWN))
        p.infoSelectNow_ = (p.infoSelectNow_ + 1) % 3;
    Human* clerk = educate::ClerkOfSlot(sel);
    if (!clerk) {
        p.charaStatusDrawFlag_ = false;
        return true;
    }
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        p.charaStatusDrawFlag_ = false;
        if (p.infoSelectNow_ == 0) {
            w.Push(MakeEducateForm(sel));
        } else if (p.infoSelectNow_ == 1) {
            WorldState::Get().clerkSelectNow2_ = sel;
            w.Push(SubForm::MakeTalkForm(Named(u"<0>さんの<br>役割を決めましょう。", *clerk)));
            auto& world = WorldState::Get();
            // The hint on roles is given once; the flag is set as soon as it is pushed.
            if (!world.GetFlag(state::Flag::FIRST_ROLE_CHANGE)) {
                Talk(w,
                     u"調理能力が高い人はキッチン、品出し能力の高い人はホール向きですよ。\t"
                     u"教育して能力を高めることもできます。");
                world.SetFlag(state::Flag::FIRST_ROLE_CHANGE);
            }
            w.dialog_ = MakeChangeRoleForm(String(u"ダミー文字列"), clerk->role_ - 1);
            w.Push(w.dialog_);
        }
        return true;
    }
    if (update::Soft(w, SOFT_KAIKO, 0)) {
        // Only asks. UpdateClerk reads the answer from dialog_ on a later update, where 0 is the
        // first choice, and dismisses the clerk then.
        w.dialog_ = SubForm::MakeDialog(Named(u"<0>さんを<br>解雇しますか？", *clerk),
                                        String(u"はい\tいいえ"));
        w.Push(w.dialog_);
        // Ends the update here, so the back key can't also act while the question is open.
        return false;
    }
    return true;
}

bool CandidateInput(SubForm& w) {
    auto& p = w.Manage();
    const int32_t count = clerkhire::Candidates();
    // Without this the page would stay open with nobody on it.
    if (count == 0) {
        p.selectClerkFlag_ = false;
        return true;
    }
    if (update::Repeat(w, CanvasInput::KEY_LEFT)) {
        if (p.availableClerkSelectNow_ > 0) {
            --p.availableClerkSelectNow_;
            // The index is first limited to the list's size, as Candidate can leave it at the end
            // when nothing is free. Then the loop steps over hired entries: from index 2 in 7, -3,
            // 9 it passes 1 and stops at 0.
            int32_t at = std::min<int32_t>(p.availableClerkSelect_, int32_t(List().size())) - 1;
            while (at > 0 && List()[size_t(at)] < 0)
                --at;
            p.availableClerkSelect_ = std::max(at, 0);
        } else {
            // Left from the first candidate goes to the last: the number becomes count - 1 and the
            // index is searched backwards from the end of the list.
            p.availableClerkSelectNow_ = count - 1;
            int32_t at = int32_t(List().size()) - 1;
            while (at > 0 && List()[size_t(at)] < 0)
                --at;
            p.availableClerkSelect_ = at;
        }
    } else if (update::Repeat(w, CanvasInput::KEY_RIGHT)) {
        if (p.availableClerkSelectNow_ + 1 >= count) {
            p.availableClerkSelectNow_ = p.availableClerkSelect_ = 0;
        } else {
            ++p.availableClerkSelectNow_;
            // The new index may land on a hired clerk; the call to Candidate below moves it on to
            // the next free one.
            ++p.availableClerkSelect_;
        }
    }
    Human* shown = Candidate(w);
    if (shown && update::Pulse(w, CanvasInput::KEY_SELECT)) {
        w.dialog_ = SubForm::MakeDialog(Named(u"<0>さんを<br>雇用しますか？", *shown),
                                        String(u"はい\tいいえ"));
        w.Push(w.dialog_);
        return false;
    }
    return true;
}

void Back(SubForm& w) {
    auto& p = w.Manage();
    // Steps back one page at a time; the role check further down is reached only when the window
    // is about to close.
    if (p.selectClerkFlag_) {
        p.selectClerkFlag_ = false;
        return;
    }
    // A data page opened from the floor has no list behind it to return to, so it falls through to
    // closing the window.
    if (p.charaStatusDrawFlag_ && SubForm::Shared().core.humanId_ == -1) {
        p.charaStatusDrawFlag_ = false;
        return;
    }
    // The window can't be left while the roles break the limits. The player gets a message and
    // stays, whether a role has too many clerks or none.
    switch (clerkhire::CheckClerkRoleOK()) {
        case 0:
            w.Pop();
            return;
        case 2:
            Talk(w, u"ﾎｰﾙは４人まで、ｷｯﾁﾝは３人まで設定できますよ。分担しなおしましょう。");
            return;
        default:
            Talk(w, u"ﾎｰﾙとｷｯﾁﾝには最低１人は設定しましょう。");
            return;
    }
}

// The page's title, made again only when what it shows changes (page is
// 1 for the data page, 2 for the candidates; the list page has its own).
const String& Title(SubForm& w, int32_t page, std::u16string_view base, int32_t n, int32_t of,
                    bool numbers) {
    // Packs all that the title shows into one number: page 1 with 3 of 12 gives 1003012, and a
    // title without numbers 1999999. n and of must stay below 1000, or two titles could share a
    // key and the old text would remain.
    const int32_t key = numbers ? page * 1000000 + n * 1000 + of : page * 1000000 + 999999;
    if (w.drawTitlePage_ != key || w.drawTitle_.IsNull()) {
        w.drawTitle_ = numbers ? String(base) + String(u" ") + java::lang::JInteger::ToString(n) +
                                     String(u"/") + java::lang::JInteger::ToString(of)
                               : Lit(base);
        w.drawTitlePage_ = key;
    }
    return w.drawTitle_;
}

void Hasen(const Paint& p, int32_t y) {
    if (Graphics* g = p->GetGraphics())
        AppData::GetInstance()->DrawHasen(g, 25, y, 189, 1);
}

void Stats(const Paint& p, const Human& c, int32_t x, int32_t y0) {
    const int32_t vs[3] = {c.makingSpeed_, c.speed_, c.charge_};
    for (int32_t k = 0; k < 3; ++k) {
        // 999 keeps the normal place; from 1000 on, the number is set 2 pixels further right with
        // tighter settings to make room for the fourth digit.
        const bool big = vs[k] > 999;
        AppData::DrawNumImage(p, SEB_STAT, vs[k], big ? x + 2 : x, y0 + 18 * k, big ? -1 : 0,
                              Graphics::ANCHOR_RIGHT);
    }
}

// The data page's kind-14 form.
void DrawData(SubForm& w, const Paint& p) {
    auto& parts = w.Manage();
    // Drawing this page also rewinds the candidate index.
    parts.availableClerkSelect_ = 0;
    const int32_t count = HiredClerkCount();
    Human* c = educate::ClerkOfSlot(M().clerkSelectNow_);
    // When the window was opened from the floor, the title count and the page arrows are left out.
    const bool fromFloor = SubForm::Shared().core.humanId_ != -1;
    AppData::DrawWindow(
        p, 220, 180, 10,
        Title(w, 1, u"店員情報", M().clerkSelectNow_ + 1, count, count >= 2 && !fromFloor));
    AppData::DrawBox(p, 18, 78, 220, 200);
    if (!c)
        return;
    const bool jp = MyFormBase::Jp();
    p->SetColor(tables::ColorOfRGB(199, 152, 79));
    p->FillRect(30, 84, 80, 39);
    // The clip is one pixel smaller than the filled box on each side, which leaves the fill as a
    // border round the figure. It has to be popped before the texts, which lie outside it.
    p->PushClip(31, 85, 78, 37);
    Sprite(p, parts::COM, 71, 126, 23, 0);
    ClerkFigure(p, *c, parts.educateHuman_, 71, 119);
    p->PopClip();
    Text(p, c->name_, 120, 63, Graphics::ANCHOR_CENTER, kBlack);
    Sprite(p, parts::EFFECT, 45, 124, 18, 1);
    for (int32_t k = 0; k < 3; ++k)
        Sprite(p, parts::COM, 29, 127 + 18 * k, 157, k);
    Stats(p, *c, 109, 129);
    Text(p, Lit(u"担当"), 127, 88, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, Lit(u"月給"), 127, 107, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, c->role_ == Human::ROLE_CHARGE_AND_REGI ? Lit(u"ﾎｰﾙ") : Lit(u"ｷｯﾁﾝ"), 207, 88,
         Graphics::ANCHOR_RIGHT, kBlack);
    std::array<char16_t, 32> buf;
    Text(p, CommaMoney(c->salary_, buf, u'Ｇ'), 207, 107, Graphics::ANCHOR_RIGHT, kBlack);
    p->SetColor(kStrip);
    p->FillRect(135, float(128 + 27 * parts.infoSelectNow_), jp ? 64 : 74, 20);
    const int32_t cx = jp ? 168 : 173;
    Text(p, Lit(u"店員教育"), cx, 133, Graphics::ANCHOR_CENTER, kBlack);
    Text(p, Lit(u"担当変更"), cx, 160, Graphics::ANCHOR_CENTER, kBlack);
    // The touch areas use the same step of 27 pixels as the strip and the labels; the value plus k
    // tells which row was touched.
    if (Graphics* g = p->GetGraphics())
        for (int32_t k = 0; k < 2; ++k)
            GameView::AddTouch(
                g, GameView::ID_LIST, 144, 129 + 27 * k, 50, 27, SubForm::VALUE_INFO_SELECT_NOW + k,
                TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(20, 20, 5, 5));
    DecideMarker(p, jp ? 202 : 212, 139 + 27 * parts.infoSelectNow_);
    Hasen(p, 181);
    Text(p, Lit(u"創作ｽｷﾙ"), 42, 185, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, MyFormBase::LT(data::Character::GetSkillCaption(c->id_)), 150, 185,
         Graphics::ANCHOR_CENTER, kBlack);
    if (count > 1 && !fromFloor)
        PageArrows(p, w.frame_, 47);
    static constexpr std::array<std::u16string_view, 3> kHints = {
        u"店員を教育しﾊﾟﾗﾒｰﾀを上げます", u"ｷｯﾁﾝ・ﾎｰﾙの役割を変更します", u"店員を解雇します"};
    const int32_t hint = std::clamp(parts.infoSelectNow_, 0, 2);
    Text(p, Lit(kHints[size_t(hint)]), 120, 204, Graphics::ANCHOR_CENTER, kBlack);
}

void DrawCandidate(SubForm& w, const Paint& p) {
    auto& parts = w.Manage();
    const int32_t count = clerkhire::Candidates();
    // Candidate may move the index here as well, so the page shows a free clerk even before the
    // next input.
    Human* c = Candidate(w);
    AppData::DrawWindow(
        p, 220, 180, 10,
        Title(w, 2, u"店員の雇用", parts.availableClerkSelectNow_ + 1, count, count > 1));
    AppData::DrawBox(p, 18, 78, 220, 199);
    if (!c)
        return;
    p->SetColor(tables::ColorOfRGB(181, 162, 85));
    p->FillRect(33, 100, 72, 37);
    p->PushClip(34, 101, 70, 35);
    state::drawing::DrawSet(*p, AppData::Context().resBack_.get(), -54, 57, 25, 0);
    ClerkFigure(p, *c, parts.educateHuman_, 71, 130);
    p->PopClip();
    if (WorldState::Get().CheckNewClerkId(c->id_)) {
        // The mark bobs by one pixel: frames 0 to 9 draw it at y 61, frames 10 to 19 at 62.
        Sprite(p, parts::COM, 15, 61 + (w.frame_ / 10) % 2, SEB_NEW, 0);
        SubForm::SetDeleteNewBufClerk(c->id_);
    }
    Text(p, c->name_, 71, 63, Graphics::ANCHOR_CENTER, kBlack);
    Sprite(p, parts::EFFECT, 139, 91, 18, 1);
    for (int32_t k = 0; k < 3; ++k)
        Sprite(p, parts::COM, 123, 94 + 18 * k, 157, k);
    Stats(p, *c, 203, 96);
    Text(p, Lit(u"創作ｽｷﾙ"), 42, 155, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, MyFormBase::LT(data::Character::GetSkillCaption(c->id_)), 150, 155,
         Graphics::ANCHOR_CENTER, kBlack);
    std::array<char16_t, 32> buf;
    Text(p, Lit(u"月給"), 135, 63, Graphics::ANCHOR_LEFT, tables::ColorOfRGB(0, 100, 200));
    Text(p, CommaMoney(c->salary_, buf), 203, 63, Graphics::ANCHOR_RIGHT, kBlack);
    Text(p, Lit(u"Ｇ"), 220, 63, Graphics::ANCHOR_RIGHT, kBlack);
    if (!c->notice_.IsNull())
        Text(p, c->notice_, 120, 182, Graphics::ANCHOR_CENTER, kBlack);
    if (count > 1)
        PageArrows(p, w.frame_, 47);
    Hasen(p, 175);
    p->SetColor(kStrip);
    p->FillRect(32, 201, 176, 15);
    String strip;
    // A full staff comes first, since the fee doesn't matter then. A clerk without a fee gets the
    // plain wording instead of a price of 0.
    if (!persons::CheckAddClerkOK())
        strip = Lit(u"これ以上雇えません");
    else if (c->contract_ != 0)
        strip = MyFormBase::LT(Lit(u"契約金 <0> で雇用する"), CommaMoney(c->contract_, buf, u'Ｇ'));
    else
        strip = Lit(u"雇用する");
    Text(p, strip, 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    DecideMarker(p, 214, 209);
    CommandArea(p, -40, 194, 320, 30);
}

}  // namespace

namespace clerkhire {

int32_t GetClerkSelectNowFromHumanId(int32_t humanId) {
    // Has to come before the search: empty slots hold -1 too, so the loop would return the first
    // empty one. An id that isn't found also gives slot 0.
    if (humanId == -1)
        return 0;
    for (size_t i = 0; i < Slots().size(); ++i)
        if (Slots()[i] == humanId)
            return int32_t(i);
    return 0;
}

int32_t CheckClerkRoleOK() {
    auto& clerks = save::HeldWorld::Get().clerk_;
    int32_t kitchen = 0, hall = 0;
    for (int32_t i = 0; i < int32_t(clerks.size()); ++i) {
        const Human* h = persons::ClerkAt(i);
        // A dismissed clerk's record can still be in the pool with exist_ off, and must not count
        // for a role.
        if (!h || !h->exist_)
            continue;
        kitchen += h->role_ == Human::ROLE_KITCHEN;
        hall += h->role_ == Human::ROLE_CHARGE_AND_REGI;
    }
    // Too many is tested before too few: five in the hall and none in the kitchen gives 2, not 1.
    // 0 means the split is fine.
    if (hall > 4 || kitchen > 3)
        return 2;
    return hall == 0 || kitchen == 0 ? 1 : 0;
}

void CompactSlots() {
    auto& s = Slots();
    // Moves taken slots forward over empty ones and keeps their order. A clerk moves at most one
    // place per pass: -1, -1, 4 becomes -1, 4, -1 and then 4, -1, -1. Five passes therefore close
    // up to five gaps in front of a clerk.
    for (int32_t pass = 0; pass < 5; ++pass)
        for (size_t b = 1; b < s.size(); ++b)
            if (s[b] > 0 && s[b - 1] < 0)
                std::swap(s[b], s[b - 1]);
}

int32_t Candidates() {
    return persons::GetAvailableClerkNum();
}

Hired Hire(SubForm& w) {
    auto& sel = M().clerkSelectNow_;
    auto& world = WorldState::Get();
    // Nothing is changed before the checks for room, candidate and money have passed. The first
    // refusal for a full staff gives the longer text, later ones the short text.
    if (persons::GetEmployeeClerkAmount() >= AppData::GetClerkMax()) {
        if (world.GetFlag(state::Flag::FLAG_EMPLOY_AND_FULL_CLERK)) {
            Talk(w,
                 u"店員がいっぱいです…<br>新規で雇い入れるには、今いる店員さんを解雇しなくては"
                 u"なりません。");
        } else {
            Talk(w,
                 u"店員がいっぱいです…<br>新規で雇い入れるには、今いる誰かを解雇しなくてはなり"
                 u"ません。\tなお雇用できる上限人数は経営を進めていくと増えることがあるみたいで"
                 u"すよ!!");
            world.SetFlag(state::Flag::FLAG_EMPLOY_AND_FULL_CLERK);
        }
        // The cursor may stand one past the last slot after the shortcut from the list, so it is
        // put back on a real one.
        sel = 0;
        return Hired::FULL;
    }
    Human* c = Candidate(w);
    if (!c)
        return Hired::FULL;
    AppData& app = update::App(w);
    const int32_t fee = c->contract_;
    // Money equal to the fee is enough, and a fee of zero or less skips the test.
    if (fee >= 1 && app.GetNowMoney() < int64_t(fee)) {
        Talk(w, u"お金が足りません");
        return Hired::NO_MONEY;
    }
    const int32_t id = c->id_;
    persons::EmployeeClerk(sel, id);
    // The fee is taken only once the slot really holds a clerk, and is read from that clerk.
    if (const Human* in = educate::ClerkOfSlot(sel))
        app.SubMoney(in->contract_);
    w.Manage().selectClerkFlag_ = false;
    const int32_t say = AppData::Random(5);
    w.Push(SubForm::MakeTalkForm(id, Lit(kGreetings[size_t(std::clamp(say, 0, 4))]), false, false,
                                 true));
    // Marks the clerk as hired: 12 becomes -12, which Candidate passes over.
    for (auto& e : List())
        if (e == id) {
            e = -id;
            break;
        }
    // The chosen slot may lie behind empty ones, so the gap is closed. The cursor doesn't follow
    // the clerk to the new slot.
    CompactSlots();
    persons::PrepareClerkSort();
    w.page_ = 0;
    return Hired::YES;
}

void Dismiss(SubForm& w) {
    w.Manage().charaStatusDrawFlag_ = false;
    const int32_t slot = M().clerkSelectNow_;
    Human* c = educate::ClerkOfSlot(slot);
    if (!c)
        return;
    c->SetFukidashi(-1, -1, -1);
    // Whatever it held (oven, dough, basket, register) is given back, or
    // that part of the shop would wait for it for good.
    c->ChangeMove();
    c->nowUseOvenId_ = -1;
    c->ClearScript();
    // The record is only flagged and not destroyed here; its id is still needed for the farewell,
    // the list and the slot.
    c->exist_ = false;
    const int32_t id = c->id_;
    const int32_t say = AppData::Random(5);
    w.Push(SubForm::MakeTalkForm(id, Lit(kFarewells[size_t(std::clamp(say, 0, 4))])));
    // Turns the negative entry positive again, so the clerk can be hired once more.
    for (auto& e : List())
        if (e == -id) {
            e = id;
            break;
        }
    // The gap is closed at once, because the data page pages through the first slots by count and
    // would otherwise stop on an empty one.
    Slots()[size_t(slot)] = -1;
    CompactSlots();
    persons::PrepareClerkSort();
}

}  // namespace clerkhire

namespace {

// The factory's part, also run by the set-up so that the menus' bare
// window of this kind is the same window.
void MakeWhole(SubForm& w) {
    // Creates only what is missing, so it can run from both the factory and the set-up without
    // replacing the layout or the counters.
    if (!w.textLay_) {
        const String text(u"ああああ");
        w.textAry_ = core::JArray<String>{text};
        w.textLay_ = SubForm::CreateTextLayout(172, 60, 3000, tables::ColorOfRGB(7, 7, 7), 4, text);
    }
    if (!w.eventAnim_ || w.eventAnim_.size() < 4)
        w.eventAnim_ = core::JArray<int32_t>(4);
}

}  // namespace

Ref<SubForm> MakeClerkForm() {
    auto w = MakeWindow(SubForm::TYPE_CLERK, String(u"ああああ"));
    MakeWhole(*w);
    return w;
}

Ref<SubForm> MakeClerkFormFromFloor(int32_t humanId) {
    auto w = MakeClerkForm();
    // This shared id marks the visit as coming from the floor: Back then closes the window instead
    // of showing the list, and the data page hides its count and arrows.
    SubForm::Shared().core.humanId_ = humanId;
    w->Manage().charaStatusDrawFlag_ = true;
    // Must be set along with the page flag, as the data page shows whichever clerk is in this
    // slot. An unknown id shows slot 0.
    M().clerkSelectNow_ = clerkhire::GetClerkSelectNowFromHumanId(humanId);
    return w;
}

namespace kinds {

bool SetupClerk(SubForm& w) {
    MakeWhole(w);
    w.select_ = 0;
    return true;
}

bool UpdateClerk(SubForm& w) {
    auto& p = w.Manage();
    w.frame_ = update::Next(w.frame_);
    // A request left in the shared parts opens the data page; it is cleared as it is taken, so it
    // works once.
    if (M().charaStatusDrawFlagReserve_) {
        M().charaStatusDrawFlagReserve_ = false;
        p.charaStatusDrawFlag_ = true;
    }
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        // Dropped before the answer is acted on, or the same answer would be handled again on the
        // next update.
        w.dialog_ = nullptr;
        // The answer doesn't say what was asked, so the open page decides: on the candidates page
        // 0 hires, elsewhere 0 dismisses and another answer returns to the data page.
        if (!p.selectClerkFlag_) {
            if (answer == 0)
                clerkhire::Dismiss(w);
            else
                p.charaStatusDrawFlag_ = true;
        } else if (answer == 0) {
            clerkhire::Hire(w);
        }
    }
    Labels(w);
    // The data page wins when both flags are set. DrawClerk tests them in the same order, so the
    // input goes to the page that is drawn.
    if (p.charaStatusDrawFlag_) {
        if (!DataInput(w))
            return true;
    } else if (p.selectClerkFlag_) {
        if (!CandidateInput(w))
            return true;
    } else {
        ListInput(w);
    }
    if (update::Back(w))
        Back(w);
    // The input may have opened or closed the data page, so the soft keys are set again to match
    // it.
    Labels(w);
    return true;
}

void DrawClerk(SubForm& w, Graphics* g) {
    Paint p(g);
    auto& world = WorldState::Get();
    auto& parts = w.Manage();
    // The first time the list would be drawn, an introduction is pushed instead and this frame
    // stays empty. The flag is set with it, or further frames would push it again.
    if (!parts.charaStatusDrawFlag_ && !parts.selectClerkFlag_ &&
        !world.GetFlag(state::Flag::FLAG_LOOK_CLERK_LIST)) {
        Talk(w,
             u"店員をタッチすると、担当を変更したり、教育したりできますよ。\t最初は３人まで雇え"
             u"ますが、<br>上手に経営を続けていくことで雇える人数が増えるかもしれません。");
        world.SetFlag(state::Flag::FLAG_LOOK_CLERK_LIST);
        return;
    }
    w.DrawMedalInfo(p, 0, 0);
    if (parts.charaStatusDrawFlag_)
        DrawData(w, p);
    else if (parts.selectClerkFlag_)
        DrawCandidate(w, p);
    else
        DrawClerkList(w, p, false);
}

}  // namespace kinds

}  // namespace game::windows::manage
