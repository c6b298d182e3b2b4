// Items on clerks: the clerk picker (94, the clerk list in its item mode)
// and the item window for one clerk (77) with its falling-items animation.
#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/trip/MoveItem.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::windows::manage {

using boot::GameView;
using game::trip::MoveItem;
using persons::Human;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace tables = state::tables;
using namespace parts;

namespace {

constexpr int32_t SE_PON = 27;
constexpr int32_t SEB_BIG_UP = 287, SEB_FRAME = 288, SEB_NEW_WINDOW = 290, SEB_PREVIEW = 292,
                  SEB_TOTAL = 297, SEB_NUMBER2 = 93, SEB_STAT = 183;
constexpr int32_t EFF_REWARD_ICON = 52, EFF_PUFF = 99;
constexpr int32_t BACK_STAGE = 58;
constexpr int32_t FUKI_YATTA = 44, FUKI_UUN = 6;
// One y per stat, in the order make, speed, charge. The preview or the running total of a stat is
// drawn 9 pixels below its own row.
constexpr int32_t kStatY[3] = {32, 59, 86};
constexpr char16_t kHelp[] =
    u"店員をｱｲﾃﾑ強化ですね。どんどん強化して成長させていきましょう!!\t立派な店員になれば、"
    u"年末の店員アワードで優勝も狙えちゃうかもしれません。";
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

auto& M() {
    return SubForm::Shared().manage;
}
auto& T() {
    return SubForm::Shared().travel;
}

// With no view the height counts as 300. That is above the 272 limit tested by the drawing code,
// so the window is still centred.
int32_t GameHeight() {
    GameView* view = GameView::GetInstance();
    return view ? view->GetGameHeight() : 300;
}

// Previews, falling items and the final erase all take their count from here, so they agree even
// if the stored amount is out of range: 0 gives 1, and anything above kMaxAmount gives kMaxAmount.
int32_t Amount() {
    return std::max(1, std::min(M().nowUseItemAmount_, itemuse::kMaxAmount));
}

// Looked up again at each call, because the slot can change while the window is open. The result
// can be null, and callers test it before reading the clerk.
Human* WindowClerk() {
    return educate::ClerkOfSlot(M().itemUseClerkNo_);
}

// Pointers into the clerk itself, so writing through them changes the clerk. The order must match
// Stats and the gain and limit pairs of an item's effect, since ApplyOne joins the three by index.
std::array<int32_t*, 3> Boosts(Human& h) {
    return {&h.item_boost_make, &h.item_boost_speed, &h.item_boost_charge};
}

std::array<int32_t*, 3> Stats(Human& h) {
    return {&h.makingSpeed_, &h.speed_, &h.charge_};
}

void SetLabels(SubForm& w, int32_t left, int32_t right) {
    w.SetSoftLabel(update::Label(left), update::Label(right), String(), String());
}

// Sorts first, then counts what is shown, six rows to a page. With 13 items the scroll limit is 7
// and the last page index is 2; with none both are 0.
void Relist() {
    SortShowMoveItem();
    const int32_t n = ShownItems().count;
    T().scrollMax_ = std::max(0, n - 6);
    T().pageMaxNow_ = n > 0 ? (n - 1) / 6 : 0;
}

// The previews and the six effect ints of the chosen item, by name.
void Preview(SubForm& w) {
    auto& m = M();
    auto& p = w.Manage();
    const OwnedEntry* e = ChosenItem();
    Human* clerk = WindowClerk();
    // Without an item or a clerk the shared previews go to zero, which DrawClerkItem takes as
    // nothing to show.
    if (!e || !clerk) {
        m.nowEffMake = m.nowEffSpeed = m.nowEffCharge = 0;
        return;
    }
    // The six values are three pairs of gain and limit, for make, speed and charge in turn.
    const auto eff = MoveItem::GetUseItemEffect_Clerk(e->id);
    std::copy(eff.begin(), eff.end(), p.nowItemEffClerk.begin());
    p.nowItemMake = eff[0], p.nowItemMake_Limit = eff[1];
    p.nowItemSpeed = eff[2], p.nowItemSpeed_Limit = eff[3];
    p.nowItemCharge = eff[4], p.nowItemCharge_Limit = eff[5];
    p.nowClerkEffected = {clerk->item_boost_make, clerk->item_boost_speed,
                          clerk->item_boost_charge};
    const int32_t n = Amount();
    // The limit is compared with what items have already added to the clerk, not with the stat
    // itself.
    m.nowEffMake = clerkitem::Preview(eff[0], eff[1], clerk->item_boost_make, n);
    m.nowEffSpeed = clerkitem::Preview(eff[2], eff[3], clerk->item_boost_speed, n);
    m.nowEffCharge = clerkitem::Preview(eff[4], eff[5], clerk->item_boost_charge, n);
}

// Effect frame 0 means idle, so setting it to 1 is what starts the animation. The per-item flags
// and the totals must be clear by then, or items of the last round would count as landed.
void Start(SubForm& w) {
    auto& m = M();
    m.useItemEffectFrame_ = 1;
    m.itemExpUp_.fill(false);
    m.itemMowa_.fill(false);
    m.itemUpMakeTempSum_ = m.itemUpSpeedTempSum_ = m.itemUpChargeTempSum_ = 0;
    SetLabels(w, windows::SOFT_NONE, windows::SOFT_NONE);
    // The bubble begins as FUKI_UUN. Advance changes it to FUKI_YATTA if at least one stat goes
    // up, so a clerk already at every limit keeps the first one.
    m.itemClerkFukidashiKind_ = FUKI_UUN;
    m.itemAmountSelect_ = false;
}

// Each item landing this frame raises the clerk; the puffs restart.
void Advance(SubForm& w) {
    auto& m = M();
    const int32_t f = m.useItemEffectFrame_;
    const int32_t n = Amount();
    const OwnedEntry* e = ChosenItem();
    Human* clerk = WindowClerk();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t pos = itemuse::FallPosition(f, i, n);
        // The flag lets each item count once, though its position is tested again on later frames.
        // Testing for past 64, not equal to it, also catches an item that steps over 64.
        if (pos > 64 && !m.itemExpUp_[size_t(i)]) {
            m.itemExpUp_[size_t(i)] = true;
            if (e && clerk) {
                const auto added =
                    clerkitem::ApplyOne(*clerk, MoveItem::GetUseItemEffect_Clerk(e->id));
                m.itemUpMakeTempSum_ += added[0];
                m.itemUpSpeedTempSum_ += added[1];
                m.itemUpChargeTempSum_ += added[2];
                // An item that meets only reached limits lands without a sound.
                if (added[0] > 0 || added[1] > 0 || added[2] > 0)
                    update::App(w).PlaySe(SE_PON);
            }
        }
        // The puff has its own flag and a lower threshold than the landing, 44 against 64. Each
        // new item sets the timer back to its full length.
        if (pos > 44 && !m.itemMowa_[size_t(i)]) {
            m.itemMowa_[size_t(i)] = true;
            m.mowamowaOn_ = itemuse::kPuffTime;
        }
    }
    if (m.itemUpMakeTempSum_ > 0 || m.itemUpSpeedTempSum_ > 0 || m.itemUpChargeTempSum_ > 0)
        m.itemClerkFukidashiKind_ = FUKI_YATTA;
    // From here UpdateClerkItem stops advancing frames and waits for the select key. The bubble
    // gets 50 updates on screen, and the puff is cut off at once.
    if (f >= clerkitem::EndFrame(n)) {
        m.useItemKeyWait_ = true;
        m.itemClerkFukidashi_ = 50;
        m.mowamowaOn_ = 0;
    }
}

// Ends the round after the key press. The clerk was already raised item by item in Advance, so
// only the stock and the window state are left to settle.
void Confirm(SubForm& w) {
    auto& m = M();
    m.useItemKeyWait_ = false;
    SetLabels(w, windows::SOFT_NONE, windows::SOFT_MODORU);
    m.nowEffMake = m.nowEffSpeed = m.nowEffCharge = 0;
    m.itemUpMakeTempSum_ = m.itemUpSpeedTempSum_ = m.itemUpChargeTempSum_ = 0;
    m.useItemEffectFrame_ = 0;
    // The chosen item and the amount must be read before the list is rebuilt and the amount goes
    // back to 1, otherwise the wrong item or too few would be erased.
    if (const OwnedEntry* e = ChosenItem())
        making::EraseMoveItem(e->id, Amount());
    Relist();
    m.nowUseItemAmount_ = 1;
}

// Wraps at both ends: with four employees, a step of -1 from slot 0 gives 3, and a step of 1 from
// slot 3 gives 0.
void CycleClerk(int32_t step) {
    int32_t& no = M().itemUseClerkNo_;
    const int32_t n = persons::GetEmployeeClerkAmount();
    no += step;
    if (no < 0)
        no = n - 1;
    if (no >= n)
        no = 0;
}

// A value above 999 is centred two pixels further right and passes -1 in place of 0, which makes
// room for the fourth digit.
void DrawStat(const Paint& p, int32_t seb, int32_t v, int32_t y) {
    const bool wide = v > 999;
    AppData::DrawNumImage(p, seb, v, wide ? 201 : 199, y, wide ? -1 : 0, Graphics::ANCHOR_CENTER);
}

}  // namespace

namespace clerkitem {

// Tells what `amount` items would add in total without touching the clerk. With gain 5, limit 20,
// boost 12 and amount 3, the full 15 would reach 27, so the answer is 8. A limit of zero or one
// already reached gives 0.
int32_t Preview(int32_t gain, int32_t limit, int32_t boost, int32_t amount) {
    if (limit <= 0 || boost >= limit)
        return 0;
    // The product is taken in 64 bits, so a large gain times the amount cannot overflow before it
    // is compared with the limit.
    const int64_t all = int64_t(gain) * amount;
    return all + boost > limit ? limit - boost : int32_t(all);
}

// Raises the clerk by one item and returns what was really added to each stat. Repeated calls
// agree with Preview: with gain 5, limit 20 and boost 12 they add 5, then 3, then 0, which makes
// 8.
std::array<int32_t, 3> ApplyOne(Human& clerk, const std::array<int32_t, 6>& eff) {
    std::array<int32_t, 3> added{};
    const auto boosts = Boosts(clerk);
    const auto stats = Stats(clerk);
    for (size_t s = 0; s < 3; ++s) {
        const int32_t gain = eff[2 * s], limit = eff[2 * s + 1];
        int32_t& boost = *boosts[s];
        // Skipping here also keeps a boost above the limit from giving a negative gain, which
        // would lower the stat. The entry in `added` stays 0.
        if (boost >= limit)
            continue;
        const int32_t a = std::min(gain, limit - boost);
        // Items may take a stat past 9999: no cap here.
        *stats[s] += a;
        // The boost moves together with the stat. It is the record of what items have given so
        // far, and the limit works only if both change by the same amount.
        boost += a;
        added[s] = a;
    }
    return added;
}

int32_t EndFrame(int32_t amount) {
    return amount == 1 ? 60 : 72;
}

}  // namespace clerkitem

Ref<SubForm> MakeClerkUseItemListForm() {
    auto w = MakeWindow(SubForm::TYPE_CLERK_USE_ITEM_LIST, String(u"ああああ"));
    w->eventAnim_ = core::JArray<int32_t>(4);
    return w;
}

// `id` is a position in the roster, as passed by the picker, and not a clerk's id. The window
// keeps its state in the shared blocks, so what an earlier window left there is reset here.
Ref<SubForm> MakeItemUseClerkForm(const String& text, int32_t id) {
    auto w = MakeWindow(SubForm::TYPE_ITEM_USE_CLERK, text);
    w->humanCharaIndex_ = -1;
    auto& m = M();
    Relist();
    m.itemUseClerkNo_ = id;
    T().equipSelect_ = 0;
    SubForm::Shared().core.scrollPageNow_ = 0;
    m.itemClerkFukidashi_ = 0;
    // A negative kind together with a zero timer keeps the bubble hidden until a round of items
    // has ended.
    m.itemClerkFukidashiKind_ = -1;
    return w;
}

namespace kinds {

bool UpdateClerkItemPicker(SubForm& w) {
    auto& m = M();
    w.frame_ = update::Next(w.frame_);
    const int32_t n = persons::GetEmployeeClerkAmount();
    if (update::Repeat(w, CanvasInput::KEY_UP))
        --m.clerkSelectNow_;
    if (update::Repeat(w, CanvasInput::KEY_DOWN))
        ++m.clerkSelectNow_;
    // Handles the step past the first row and also a selection left beyond the last clerk by
    // another window: with four clerks, -1 becomes 3 and 4 becomes 0.
    if (m.clerkSelectNow_ < 0)
        m.clerkSelectNow_ = n - 1;
    if (m.clerkSelectNow_ >= n)
        m.clerkSelectNow_ = 0;
    if (update::Repeat(w, CanvasInput::KEY_LEFT) || update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = w.page_ == 0 ? 1 : 0;
    // Only a slot that holds a clerk opens the item window. The early return keeps the back key
    // from being handled in the same update.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && educate::ClerkOfSlot(m.clerkSelectNow_)) {
        w.Push(MakeItemUseClerkForm(String(), m.clerkSelectNow_));
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

// Runs the window through its states: the item list, the amount choice, the falling items, and the
// wait for a key. The amount flag, the effect frame and the key-wait flag tell which one is
// active.
bool UpdateClerkItem(SubForm& w) {
    auto& m = M();
    auto& t = T();
    // No clerk to raise: nothing of the roster may be read.
    if (!WindowClerk()) {
        w.Pop();
        return true;
    }
    // Each state has its own counter, so the list's animation stands still while the amount window
    // is open.
    if (m.itemAmountSelect_)
        m.newWindowFrame_ = update::Next(m.newWindowFrame_);
    else
        w.frame_ = update::Next(w.frame_);
    // Using up the last item of a page can shorten the list, which leaves the page past the end.
    if (w.page_ > t.pageMaxNow_)
        w.page_ = t.pageMaxNow_;
    if (m.mowamowaOn_ > 0)
        --m.mowamowaOn_;
    if (m.itemClerkFukidashi_ > 0)
        --m.itemClerkFukidashi_;
    // The clerk can be changed only while no items fall. Advance looks the clerk up on every
    // frame, so a change midway would give the rest of the items to someone else.
    if (m.useItemEffectFrame_ == 0) {
        if (update::Pulse(w, CanvasInput::KEY_8))
            CycleClerk(-1);
        if (update::Pulse(w, CanvasInput::KEY_9))
            CycleClerk(1);
        if (!WindowClerk())
            return true;
    }
    // During the animation and the wait that follows, the remaining keys are not read, so the
    // round cannot be left halfway.
    if (m.useItemEffectFrame_ > 0) {
        if (!m.useItemKeyWait_) {
            // Counted up before Advance. Start leaves 1, so the first call sees frame 2, and a
            // single item ends at frame 60 after 59 updates.
            ++m.useItemEffectFrame_;
            Advance(w);
        } else if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
            Confirm(w);
        }
        return true;
    }
    const OwnedEntry* e = ChosenItem();
    parts::AmountOrPageKeys(w, e);
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        if (m.itemAmountSelect_) {
            Start(w);
            return true;
        }
        // With an empty list there is no chosen item, and the select key does nothing.
        if (e) {
            m.itemAmountSelect_ = true;
            m.newWindowFrame_ = 0;
            update::RedrawAll(w);
            return true;
        }
    }
    // Goes back one state at a time: from the amount to the list, and from the list out of the
    // window. Either way the amount returns to 1 for the next choice.
    if (update::Back(w)) {
        if (m.itemAmountSelect_) {
            m.itemAmountSelect_ = false;
        } else {
            m.nowUseItemAmount_ = 1;
            w.Pop();
        }
        m.nowUseItemAmount_ = 1;
    }
    return true;
}

bool PreDrawClerkItem(SubForm& w, Graphics* g) {
    auto& m = M();
    Paint p(g);
    const int32_t top = GameHeight() > 272 ? (GameHeight() - itemuse::kWindowH) / 2 : 0;
    const bool busy = m.itemAmountSelect_ || m.useItemEffectFrame_ > 0;
    Sprite(p, parts::COM, 0, top, SEB_FRAME, busy ? 3 : 2);
    auto& world = WorldState::Get();
    // The help is shown once. The flag is set in the same draw that pushes the talk window,
    // otherwise the next draw would push another.
    if (m.itemAmountSelect_ && !world.GetFlag(state::Flag::FLAG_FIRST_ITEM_TO_CLERK)) {
        w.Push(SubForm::MakeTalkForm(String(kHelp)));
        world.SetFlag(state::Flag::FLAG_FIRST_ITEM_TO_CLERK);
    }
    return true;
}

void DrawClerkItem(SubForm& w, Graphics* g) {
    auto& m = M();
    Paint p(g);
    Human* clerk = WindowClerk();
    if (!clerk)
        return;
    const int32_t top = GameHeight() > 272 ? (GameHeight() - itemuse::kWindowH) / 2 : 0;
    // Everything below uses coordinates relative to the window's top. The return for a missing
    // clerk comes before this push, so each push meets its PopOrigin.
    p->PushOrigin(float(p->GetOriginX()), float(p->GetOriginY() + top));
    // Worked out again at each draw, so the numbers follow the current item, amount and clerk
    // without the key handling having to refresh them.
    Preview(w);
    const int32_t ef = m.useItemEffectFrame_;
    if (auto* back = AppData::Context().resBack_.get())
        if (auto* stage = back->GetImage(BACK_STAGE))
            p->DrawImage(stage, 10, 23, 0, 0, stage->GetWidth(), stage->GetHeight());
    if (!m.itemAmountSelect_ && ef == 0)
        DrawSelectEquipWindow(w, p, 52, true);
    ClerkFigure(p, *clerk, w.Manage().tempItemClerk, 56, 76);
    // Plays the puff forward while its timer runs down: timer 9 gives frame 0, 7 gives 1, and 1
    // gives 4. Each step holds for two timer values.
    if (ef > 0 && !m.useItemKeyWait_ && m.mowamowaOn_ > 0)
        Sprite(p, parts::EFFECT, 38, 47, EFF_PUFF, 4 - ((m.mowamowaOn_ / 2) % 5));
    if (ef > 0)
        FallingItems(p, ef, Amount());
    DrawStat(p, SEB_STAT, clerk->makingSpeed_, kStatY[0]);
    DrawStat(p, SEB_STAT, clerk->speed_, kStatY[1]);
    DrawStat(p, SEB_STAT, clerk->charge_, kStatY[2]);
    Text(p, clerk->name_, 120, 4, Graphics::ANCHOR_CENTER, kBlack);
    const int32_t previews[3] = {m.nowEffMake, m.nowEffSpeed, m.nowEffCharge};
    const int32_t totals[3] = {m.itemUpMakeTempSum_, m.itemUpSpeedTempSum_, m.itemUpChargeTempSum_};
    for (size_t s = 0; s < 3; ++s) {
        // Previews need effect frame 0 and totals need it above 0, so the two can share one place
        // without covering each other.
        if (ef == 0 && ShownItems().count > 0 && previews[s] != 0)
            AppData::DrawNumImage(p, SEB_PREVIEW, previews[s], 201, kStatY[s] + 9,
                                  Graphics::ANCHOR_CENTER);
        if (ef > 0 && totals[s] > 0)
            AppData::DrawNumImage(p, SEB_TOTAL, totals[s], 201, kStatY[s] + 9,
                                  Graphics::ANCHOR_CENTER);
    }
    if (m.itemAmountSelect_) {
        const int32_t nf = m.newWindowFrame_;
        Sprite(p, parts::COM, 0, 112, SEB_NEW_WINDOW, 0);
        // The clip shows the moving sprite only inside a band 25 pixels high. Its y runs from 130
        // up to 76 over 55 frames and then starts again.
        p->PushClip(0, 110, 240, 25);
        Sprite(p, parts::COM, 103, 130 - nf % 55, SEB_BIG_UP, 0);
        p->PopClip();
        if (const OwnedEntry* e = ChosenItem()) {
            const String name = MoveItem::GetName(e->id);
            const int32_t wname = p->StringWidth(name);
            Text(p, name, 120, 148, Graphics::ANCHOR_CENTER, kBlack);
            // Placed from the width of the centred name, so the icon stays 20 pixels left of its
            // start: a name 60 wide begins at 90 and the icon is at 70.
            Sprite(p, parts::EFFECT, 100 - wname / 2, 147, EFF_REWARD_ICON, 0);
            SubForm::DrawRareGauge(p, MoveItem::GetRare(e->id), 120 - wname / 2, 142);
            AppData::DrawNumImage(p, SEB_NUMBER2, Amount(), 95, 176, Graphics::ANCHOR_CENTER);
            AppData::DrawNumImage(p, SEB_NUMBER2, e->amount, 141, 176, Graphics::ANCHOR_CENTER);
        }
        Text(p, Lit(u"使用する"), 120, 215, Graphics::ANCHOR_CENTER, kBlack);
        CommandArea(p, 110, 217, 20, 6);
        if (Graphics* gr = p->GetGraphics()) {
            // Runs 0, 1, 2, 3, five frames each, and moves the two touch areas apart by that many
            // pixels.
            const int32_t b = (nf % 20) / 5;
            using tovel::vanta::ui::TouchOption;
            GameView::AddTouch(
                gr, GameView::ID_PREV, 125 - SubForm::ARROR_WIDTH - b, 163, 60, 36,
                GameView::KEYID_LEFT,
                TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(50, -10, 0, 0));
            GameView::AddTouch(
                gr, GameView::ID_NEXT, 84 + SubForm::ARROR_WIDTH + b, 163, 60, 36,
                GameView::KEYID_RIGHT,
                TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(10, 50, 0, 0));
        }
    }
    if (m.itemClerkFukidashi_ > 0 && m.itemClerkFukidashiKind_ >= 0)
        AppData::GetInstance()->DrawFukidashi(p, 57, 48, m.itemClerkFukidashiKind_);
    if (m.useItemKeyWait_) {
        PowerUpDone(p, 120, 174);
        GameView::AddTouch(GameView::ID_DLGCMD, 0);
    }
    p->PopOrigin();
}

}  // namespace kinds

}  // namespace game::windows::manage
