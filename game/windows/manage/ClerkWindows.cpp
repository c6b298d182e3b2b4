/*
 * Changes a clerk's role and lets the player choose who finishes a sweet, by building, updating
 * and drawing the windows for both. For the finish, a talk window gives way after its last page to
 * the clerk choice, which copies the chosen clerk into a walking figure and starts the skill wait.
 * Selections live in the shared manage state and the roster holds clerk ids from 1, so they
 * outlast a window and are checked before use. InstallClerkWindowKinds ties the functions to their
 * window kinds.
 */
#include "game/windows/manage/ClerkWindows.h"

#include "framework/core/StringUtil.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/data/Character.h"
#include "game/making/MakingForm.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::windows::manage {

using core::String;
using making::MakingForm;
using state::AppData;
using state::WorldState;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;

namespace {

constexpr int32_t kSpeed = 3000;
const int32_t kTextColour = state::tables::ColorOfRGB(7, 7, 7);
const int32_t kHighlight = state::tables::ColorOfRGB(249, 145, 156);
constexpr int32_t SEB_FINGER = 6, SEB_NEXT_PAGE = 10, SEB_ROLES = 62;
constexpr int32_t SEB_PORTRAIT_BACK = 23, SEB_VALUE_ICONS = 157, SEB_VALUE_DIGITS = 183,
                  SEB_SKILL_BOOST = 243, SEB_VALUE_ICON = 18;
// "創作ｽｷﾙ効果超ｱｯﾌﾟ": its owner sees the skill caption marked.
constexpr int32_t kItemSkillBoost = 36;

String Text(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

// The common factory: pages split on TAB, the standard text box.
core::Ref<SubForm> Paged(int32_t kind, const String& text) {
    auto w = owned::MakeManageWindow(kind);
    w->x_ = w->y_ = 0;
    w->select_ = 0;
    w->textAry_ = tovel::vanta::util::StringUtil::Split(text, String(u"\t"));
    w->textLay_ = SubForm::CreateTextLayout(172, 60, kSpeed, kTextColour, 4, String());
    // The first page is set here, and UpdateTalkAndClerk sets the later ones. With no pages the
    // layout is left without text.
    if (w->textAry_.size() > 0)
        w->textLay_->SetText(w->textAry_[0]);
    return w;
}

// Ids run from 1 to kClerkCount, both included. A slot holding 0 or any number outside that range
// counts as empty.
bool ValidClerkId(int32_t id) {
    return id >= 1 && id <= persons::kClerkCount;
}

// The clerk whose id is in slot `slot`; null for an empty or damaged slot.
persons::Human* ClerkInSlot(int32_t slot) {
    const auto& slots = WorldState::Get().clerkManage_;
    // The slot is tested for being negative before it is cast, since a negative value would become
    // a huge index.
    if (slot < 0 || size_t(slot) >= slots.size() || !ValidClerkId(slots[size_t(slot)]))
        return nullptr;
    // Ids start at 1 and ClerkAt counts from 0, so id 5 is read at index 4.
    return persons::ClerkAt(slots[size_t(slot)] - 1);
}

// For drawing code that holds a plain Graphics: it wraps one in a painter for this single call and
// draws from the common set.
void Sprite(Graphics* g, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::GraphicsPainter p(g);
    state::drawing::DrawSet(p, state::drawing::Common(), float(x), float(y), seb, frame);
}

void Centred(Graphics* g, const String& s, int32_t x, int32_t y) {
    g->SetColor(kTextColour);
    g->DrawString(s, float(x), float(y), Graphics::ANCHOR_CENTER);
}

}  // namespace

// `roleSelect` is the choice marked at first: 1 is the hall role and 0 the kitchen. It is kept in
// the shared state, where the update and draw functions read it.
core::Ref<SubForm> MakeChangeRoleForm(const String& text, int32_t roleSelect) {
    auto w = Paged(WindowKinds::TYPE_CHANGE_ROLE, text);
    SubForm::Shared().manage.charaRoleChangeSelect_ = roleSelect;
    w->humanCharaIndex_ = -1;
    return w;
}

core::Ref<SubForm> MakeTalkAndClerkForm(const String& text) {
    auto w = Paged(WindowKinds::TYPE_TALK_AND_CLERK, text);
    w->humanCharaIndex_ = -1;
    SubForm::Shared().core.selectHumanIsClerk_ = false;
    return w;
}

core::Ref<SubForm> MakeMakingClerkForm() {
    auto w = Paged(WindowKinds::TYPE_MAKING_CLERK, String(u"ああああ"));
    w->eventAnim_ = core::JArray<int32_t>(4);
    return w;
}

// Decided by the head number alone: 21 to 43, both included, count as male.
bool CheckMySelfIsMale() {
    const int32_t head = WorldState::Get().myself_head;
    return head >= 21 && head <= 43;
}

// Counts slots with a valid id, so empty ones do not add to the number. UpdateMakingClerk uses the
// count as a range of slots, which relies on hired clerks filling the roster from the front.
int32_t HiredClerkCount() {
    int32_t n = 0;
    for (int32_t id : WorldState::Get().clerkManage_)
        if (ValidClerkId(id))
            ++n;
    return n;
}

// The title, made again only when the slot, the count or the translation of
// its form changes: the window draws it every frame.
String ClerkDataTitle(int32_t slot, int32_t hired) {
    static struct {
        int32_t slot = 0, hired = 0;
        String form, title;
    } kept;
    // Looked up at each call, because comparing it with the kept form is how a change of language
    // is noticed.
    const String form = boot::MyFormBase::LT(Text(u"仕上げる店員選択 <0>/<1>"));
    // The null test forces the first build, even when slot and count equal the zeros that the kept
    // values start with.
    if (kept.title.IsNull() || slot != kept.slot || hired != kept.hired || !(form == kept.form)) {
        // The tab separates the values for <0> and <1>. Slot 1 of 4 hired clerks gives 2 and 4, as
        // the player counts from one.
        const String args =
            String::FromUtf8(std::to_string(slot + 1) + "\t" + std::to_string(hired));
        kept.slot = slot;
        kept.hired = hired;
        kept.form = form;
        kept.title = boot::MyFormBase::LT(Text(u"仕上げる店員選択 <0>/<1>"), args);
    }
    return kept.title;
}

ClerkDataPage GetClerkDataPage(const SubForm& /*w*/) {
    ClerkDataPage page;
    page.hired = HiredClerkCount();
    page.slot = SubForm::Shared().manage.clerkSelectNow_;
    page.title = ClerkDataTitle(page.slot, page.hired);
    // Arrows need a second clerk to turn to, and they stay hidden while humanId_ is anything but
    // -1.
    page.arrows = page.hired > 1 && SubForm::Shared().core.humanId_ == -1;
    return page;
}

// Draws the frame, the button and the captions even when the slot has no clerk, because the sweet
// can be finished without one. Only the portrait, the values and the skill caption depend on the
// clerk.
void DrawClerkDataWindow(SubForm& w, Graphics* g) {
    if (!g)
        return;
    using namespace parts;
    const state::Paint p(g);
    const ClerkDataPage page = GetClerkDataPage(w);
    w.Manage().availableClerkSelect_ = 0;
    AppData::DrawWindow(p, 220, 180, 10, page.title);
    AppData::DrawBox(p, 18, 78, 220, 200);
    persons::Human* clerk = ClerkInSlot(page.slot);
    if (clerk) {
        p->SetColor(state::tables::ColorOfRGB(199, 152, 79));
        p->FillRect(30, 84, 80, 39);
        // One pixel smaller on each side than the rectangle just filled, so the figure is cut off
        // inside a thin border.
        p->PushClip(31, 85, 78, 37);
        parts::Sprite(p, parts::COM, 71, 126, SEB_PORTRAIT_BACK, 0);
        ClerkFigure(p, *clerk, w.Manage().educateHuman_, 71, 119);
        p->PopClip();
        parts::Text(p, clerk->name_, 120, 63, Graphics::ANCHOR_CENTER, kTextColour);
        parts::Sprite(p, parts::EFFECT, 45, 124, SEB_VALUE_ICON, 1);
        const int32_t values[3] = {clerk->makingSpeed_, clerk->speed_, clerk->charge_};
        for (int32_t k = 0; k < 3; ++k) {
            parts::Sprite(p, parts::COM, 29, 127 + 18 * k, SEB_VALUE_ICONS, k);
            // A value above 999 ends two pixels further right and passes -1 in place of 0, to make
            // room for the fourth digit.
            const bool big = values[k] > 999;
            AppData::DrawNumImage(p, SEB_VALUE_DIGITS, values[k], big ? 111 : 109, 129 + 18 * k,
                                  big ? -1 : 0, Graphics::ANCHOR_RIGHT);
        }
        parts::Text(p, Lit(u"担当"), 127, 88, Graphics::ANCHOR_LEFT,
                    state::tables::COLOR_TEXT_BLUE);
        parts::Text(p, Lit(u"月給"), 127, 107, Graphics::ANCHOR_LEFT,
                    state::tables::COLOR_TEXT_BLUE);
        parts::Text(p,
                    boot::MyFormBase::LT(clerk->role_ == persons::Human::ROLE_CHARGE_AND_REGI
                                             ? Lit(u"ﾎｰﾙ")
                                             : Lit(u"ｷｯﾁﾝ")),
                    207, 88, Graphics::ANCHOR_RIGHT, kTextColour);
        std::array<char16_t, 32> pay;
        parts::Text(p, CommaMoney(clerk->salary_, pay, u'Ｇ'), 207, 107, Graphics::ANCHOR_RIGHT,
                    kTextColour);
    }
    // The button that hands the clerk over.
    p->SetColor(kHighlight);
    p->FillRect(134, 145, 64, 13);
    parts::Text(p, boot::MyFormBase::LT(Lit(u"仕上げる")), 166, 146, Graphics::ANCHOR_CENTER,
                kTextColour);
    DecideMarker(p, 202, 152);
    boot::GameView::AddTouch(g, boot::GameView::ID_DLGCMD, 134, 145, 64, 13, 0);
    AppData::GetInstance()->DrawHasen(g, 25, 181, 189, 1);
    parts::Text(p, boot::MyFormBase::LT(Lit(u"創作ｽｷﾙ")), 42, 185, Graphics::ANCHOR_LEFT,
                state::tables::COLOR_TEXT_BLUE);
    if (clerk)
        parts::Text(p, boot::MyFormBase::LT(data::Character::GetSkillCaption(clerk->id_)), 150, 185,
                    Graphics::ANCHOR_CENTER, kTextColour);
    // Blinks with the item in stock: shown for 16 frames, then hidden for 16.
    if (making::CheckHaveItem(kItemSkillBoost) && (w.frame_ / 16) % 2 == 0)
        parts::Sprite(p, parts::COM, 42, 185, SEB_SKILL_BOOST, 0);
    if (page.arrows)
        PageArrows(p, w.frame_, 47);
    parts::Text(p, boot::MyFormBase::LT(Lit(u"この店員に仕上げてもらいます")), 120, 204,
                Graphics::ANCHOR_CENTER, kTextColour);
}

namespace kinds {

bool UpdateChangeRole(SubForm& w) {
    auto& m = SubForm::Shared().manage;
    if (update::Pulse(w, Canvas::KEY_SELECT)) {
        const auto& slots = WorldState::Get().clerkManage_;
        // The role goes to the slot in clerkSelectNow2_ of the world state, which is separate from
        // the clerkSelectNow_ that the finishing window uses.
        const int32_t slot = WorldState::Get().clerkSelectNow2_;
        if (slot >= 0 && size_t(slot) < slots.size() && ValidClerkId(slots[size_t(slot)])) {
            if (persons::Human* clerk = persons::ClerkAt(slots[size_t(slot)] - 1)) {
                clerk->role_ = m.charaRoleChangeSelect_ == 1 ? persons::Human::ROLE_CHARGE_AND_REGI
                                                             : persons::Human::ROLE_KITCHEN;
                // Called after role_ is set, so that it works from the new role and not the old
                // one.
                clerk->ChangeMove();
            }
        }
        // Done whether or not a clerk was found, and after the role change, so the sort is
        // prepared from the new role. The window closes either way.
        persons::PrepareClerkSort();
        w.Pop();
        return true;
    }
    // With two choices, left and right both mean the other one.
    if (update::Repeat(w, Canvas::KEY_LEFT) || update::Repeat(w, Canvas::KEY_RIGHT)) {
        m.charaRoleChangeSelect_ = m.charaRoleChangeSelect_ == 0 ? 1 : 0;
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

bool UpdateTalkAndClerk(SubForm& w) {
    if (w.textLay_)
        w.textLay_->Frame();
    update::Animate(SEB_NEXT_PAGE);
    w.frame_ = making::wrapInc(w.frame_);
    if (!update::Pulse(w, Canvas::KEY_SELECT))
        return true;
    // The first press during a page only completes its text. It takes another press to turn the
    // page, so no text can be skipped unseen.
    if (w.textLay_ && !w.textLay_->IsEnd()) {
        w.textLay_->Flush();
        return true;
    }
    w.textIdx_ += 1;
    if (w.textIdx_ < w.textAry_.size()) {
        if (w.textLay_)
            w.textLay_->SetText(w.textAry_[w.textIdx_]);
        return true;
    }
    // The making-clerk window takes this window's place.
    w.Push(MakeMakingClerkForm());
    w.Pop();
    return true;
}

bool UpdateMakingClerk(SubForm& w) {
    auto& m = SubForm::Shared().manage;
    w.frame_ = making::wrapInc(w.frame_);
    if (update::Repeat(w, Canvas::KEY_LEFT))
        m.clerkSelectNow_ -= 1;
    else if (update::Repeat(w, Canvas::KEY_RIGHT))
        m.clerkSelectNow_ += 1;
    // A value left over from another window is corrected before the page shows.
    const int32_t count = HiredClerkCount();
    // With three hired clerks, 3 becomes 0 and -1 becomes 2, so both keys wrap. With none the
    // selection settles at 0, and ClerkInSlot then finds nobody.
    if (m.clerkSelectNow_ > count - 1)
        m.clerkSelectNow_ = 0;
    if (m.clerkSelectNow_ < 0)
        m.clerkSelectNow_ = count > 0 ? count - 1 : 0;
    auto& info = w.Manage().infoSelectNow_;
    if (update::Repeat(w, Canvas::KEY_UP))
        info = (info + 2) % 3;
    else if (update::Repeat(w, Canvas::KEY_DOWN))
        info = (info + 1) % 3;
    if (!update::Pulse(w, Canvas::KEY_SELECT))
        return true;
    state::MakingState& s = MakingForm::S();
    // The gains of an earlier skill are cleared before the new one begins.
    s.statusUpAppearance_ = s.statusUpTaste_ = s.statusUpFlavor_ = 0;
    MakingForm::SetSelectCategory_(MakingForm::CATEGORY_CLERK);
    s.logCameraY = 0;
    s.logTouchScrollSlide_ = 0;
    persons::Human& walker = MakingForm::O().useSkillHuman_;
    // The walking figure is reused for each finish, so the steps of the last clerk must go before
    // new ones are added.
    walker.ClearScript();
    // With no hired clerk the sweet is finished without a skill: nobody walks in.
    if (persons::Human* clerk = ClerkInSlot(m.clerkSelectNow_)) {
        // The copy comes before the lines below, which would otherwise be overwritten by the
        // clerk's own values. They change the copy only.
        clerk->CopyHuman(walker);
        walker.direction_ = 2;
        walker.AddScript(persons::SCR_MOVE, 105, 180, 130);
        walker.AddScript(persons::SCR_WAIT, 23, 1);
        walker.AddScript(persons::SCR_WAIT_ATTACK, 40, 1);
        // speed_ is also the stat shown in the clerk windows. It is set on the copy, so the hired
        // clerk's own value stays as it was.
        walker.speed_ = 130;
        // The figure is placed at 145, 180, to the right of the 105, 180 given to its move step.
        walker.x_ = 145;
        walker.y_ = 180;
        walker.exist_ = true;
    }
    // The wait and the particles are set up with or without a clerk, so the finish continues in
    // both cases.
    s.useSkillBeforeWait_ = MakingForm::USE_SKILL_WAIT;
    s.clerkAttackNow_ = true;
    MakingForm::ReadySkillParticles();
    w.Pop();
    return true;
}

void DrawChangeRole(SubForm& w, Graphics* g) {
    if (!g)
        return;
    auto& m = SubForm::Shared().manage;
    const bool jp = boot::MyFormBase::Jp();
    const int32_t choice = m.charaRoleChangeSelect_;
    w.DrawMedalInfo(g, 0, 0);
    AppData::DrawWindow(g, 210, 120, 0, boot::MyFormBase::LT(Text(u"どの役割にしますか？")));
    AppData::DrawBox(g, 26, 85, 213, 159);
    Sprite(g, 60, 97, SEB_ROLES, 0);
    Sprite(g, 150, 97, SEB_ROLES, 1);
    // Other languages get a bar of 50 pixels instead of 30, starting 10 further left. Both are
    // centred on 82, where the first label stands: 67 plus 15, or 57 plus 25.
    const int32_t x0 = jp ? 67 : 57, width = jp ? 30 : 50;
    g->SetColor(kHighlight);
    g->FillRect(80 * choice + x0, 135, width, 17);
    // The finger keeps 12 pixels from the right end of the bar: 97 and 109 in Japanese, 107 and
    // 119 otherwise.
    Sprite(g, 80 * choice + 109 + (jp ? 0 : 10), 144, SEB_FINGER, -1);
    Centred(g, boot::MyFormBase::LT(Text(u"ｷｯﾁﾝ")), 82, 138);
    Centred(g, boot::MyFormBase::LT(Text(u"ﾎｰﾙ")), 163, 138);
    Centred(g,
            boot::MyFormBase::LT(choice == 0 ? Text(u"キッチンでお菓子を作ります")
                                             : Text(u"棚の補充やレジ打ちをします")),
            120, 163);
}

void DrawMakingClerk(SubForm& w, Graphics* g) {
    DrawClerkDataWindow(w, g);
}

}  // namespace kinds

// Must run after the plain talk window has registered its drawing. The finishing talk borrows that
// function, and if it is not there yet, no drawing is registered for TYPE_TALK_AND_CLERK.
void InstallClerkWindowKinds() {
    auto& r = windows::KindRegistry::Get();
    constexpr int8_t owner = WindowKinds::OWNER_MANAGE;
    r.Update(7, &kinds::UpdateChangeRole, {WindowKinds::TYPE_CHANGE_ROLE});
    r.Update(1, &kinds::UpdateTalkAndClerk, {WindowKinds::TYPE_TALK_AND_CLERK});
    r.Update(4, &kinds::UpdateMakingClerk, {WindowKinds::TYPE_MAKING_CLERK});
    r.Draw(5, &kinds::DrawChangeRole, {WindowKinds::TYPE_CHANGE_ROLE});
    r.Draw(4, &kinds::DrawMakingClerk, {WindowKinds::TYPE_MAKING_CLERK});
    // The finishing talk draws as the plain talk with no speaker picture.
    if (const auto talk = r.Of(WindowKinds::TYPE_TALK_AND_GO_SHOP).draw)
        r.Draw(2, talk, {WindowKinds::TYPE_TALK_AND_CLERK});
    (void)owner;
}

}  // namespace game::windows::manage
