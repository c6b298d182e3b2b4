// The trip order screen (kind 20): its set-up, drawing, update and the
// departure; the mail-order result window (kind 19) and the trip menu panel
// the log window draws.

#include <algorithm>
#include <cstdlib>

#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/Seb.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveItem.h"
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
using state::Flag;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = manage::parts;
namespace tables = state::tables;
using W = windows::WindowKinds;

// EFF_ numbers are drawn from parts::EFFECT and SEB_ sprite numbers from parts::COM. The two sets
// are separate, so a number from one must not be used with the other.
constexpr int32_t EFF_PLAN_ICON = 35, EFF_CURSOR = 36, EFF_VALUE_BOX = 38, EFF_DEPART = 39,
                  EFF_SLOT = 40, EFF_SLOT_CURSOR = 41, EFF_STATUS = 42, EFF_HEADER = 43,
                  EFF_BACKDROP = 44, EFF_FOOTER = 47;
constexpr int32_t SEB_ASSISTANT = 3, SEB_TRUCK = 53, SEB_TICKET = 215, SEB_HAKARI = 239,
                  SEB_OVERWEIGHT = 241, SEB_TRIP_LEVEL = 369, SEB_STATUS_LABEL = 382;
constexpr int32_t SEB_NUMBER00 = 58, SEB_NUMBER_GREEN = 120, SEB_NUMBER_GOLD = 162,
                  SEB_NUMBER_RED = 192;
constexpr int32_t BONUS_FRIDAY = 5;
constexpr int32_t kTitleLight = tables::ColorOfRGB(235, 170, 130),
                  kTitleDark = tables::ColorOfRGB(59, 33, 11);

String Lit(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

save::HeldWorld& Held() {
    return save::HeldWorld::Get();
}

auto& T() {
    return SubForm::Shared().travel;
}

sweets::Sweets& TripSweet(int32_t slot) {
    return *sweets::WorldSweets::Get().moveSaleSweets_[size_t(std::clamp(slot, 0, 2))];
}

// The result lies between 1 and EQUIP_SLOT_ALL, so Slots() - 1 is a usable last index and the
// clamps that depend on it have valid bounds.
int32_t Slots() {
    return std::clamp(game::trip::Trip::GetNowItemSlotAmount(), 1,
                      game::trip::Trip::EQUIP_SLOT_ALL);
}

// Draws nothing when there is no app instance or no graphics behind the paint.
void Hasen(const Paint& g, int32_t x, int32_t y, int32_t width) {
    AppData* app = AppData::GetInstance();
    if (Graphics* gr = g->GetGraphics(); app && gr)
        app->DrawHasen(gr, x, y, width, 1);
}

// At least 1 even for a missing animation, because the caller uses the result as a divisor in a
// remainder.
int32_t FramesOf(int32_t seb) {
    const auto* s = state::drawing::SebOf(state::GameContext::Current().resCom_.get(), seb);
    return s ? std::max(1, s->GetMaxFrame()) : 1;
}

void Talk(SubForm& w, std::u16string_view text) {
    w.Push(SubForm::MakeTalkForm(MyFormBase::LT(Lit(text))));
}

// The dialog is pushed without being kept in dialog_. UpdateOrder therefore does not read its
// button, whose result could be mistaken for a yes to departing.
void Refuse(SubForm& w, std::u16string_view text) {
    T().drawMoveSaleWindow_ = true;
    w.Push(SubForm::MakeDialog(MyFormBase::LT(Lit(text)), MyFormBase::LT(Lit(u"了解"))));
}

bool OwnsAnyItem() {
    const auto& all = WorldState::Get().haveEquipItemAll_;
    return std::any_of(all.begin(), all.end(), [](int32_t n) { return n > 0; });
}

// The owned kinds with a lower id: the item's place in the owned list.
int32_t OwnedBefore(int32_t id) {
    // Turns an item id into its row: with owned amounts 2, 0, 1, 3 the item with id 3 has two
    // owned kinds before it and gives 2. The size test stops an id past the table from reading
    // beyond it.
    const auto& all = WorldState::Get().haveEquipItemAll_;
    int32_t n = 0;
    for (int32_t i = 0; i < id && i < int32_t(all.size()); ++i)
        n += all[size_t(i)] > 0 ? 1 : 0;
    return n;
}

// Rows 0 to 4: the row's one-time talk, then its window.
void OpenRow(SubForm& w) {
    struct Row {
        Flag flag;
        std::u16string_view talk;
    };
    // The entries are indexed by select_, so their order has to match the order rows from place to
    // sweets.
    static constexpr Row kRows[] = {
        {Flag::FLAG_TUT_SELECT_MOVE_PLACE,
         u"ここでは営業する場所を選びます。場所によって発生するイベントや来店するお客が変わります"
         u"。"},
        {Flag::FLAG_TUT_SELECT_MOVE_TIME,
         u"ここでは営業する時間を選びます。長いほど成功した時の経験値が多くなります。"},
        {Flag::FLAG_TUT_SELECT_MOVE_PLAN,
         u"ここでは戦略ﾌﾟﾗﾝを選びます。ﾌﾟﾗﾝによって行商を有利に進められますよ。"},
        {Flag::FLAG_TUT_SELECT_MOVE_EQUIP,
         u"ここでは装備ｱｲﾃﾑを選びます。便利な機能を選べますが、合計重量が一定を超えると出発できませ"
         u"ん。\tｱｲﾃﾑは数が多いほど効果も高くなります。行商に出かけても減りはしないのでご安心下さい"
         u"。"},
        {Flag::FLAG_TUT_SELECT_MOVE_SWEETS,
         u"持っていくお菓子を選びましょう。商品によって客層が変化しやすくなるとの噂です。"},
    };
    // select_ must be 0 to 4 here; UpdateOrder tests the range before calling.
    const Row& row = kRows[size_t(w.select_)];
    WorldState& world = WorldState::Get();
    // The flag is stored in the world state, so the hint comes up on the first visit to the row.
    // The row's window is still opened in the same call.
    if (!world.GetFlag(row.flag)) {
        Talk(w, row.talk);
        world.SetFlag(row.flag);
    }
    auto& t = T();
    switch (w.select_) {
        case ORDER_ROW_PLACE:
            w.Push(MakeSelectPlaceForm());
            return;
        case ORDER_ROW_TIME:
            w.Push(MakeSelectTimeForm());
            return;
        case ORDER_ROW_PLAN:
            w.Push(MakeSelectPlanForm());
            return;
        case ORDER_ROW_EQUIP: {
            const int32_t slot = std::clamp(t.equipItemSelect_, 0, Slots() - 1);
            const int32_t id = Held().equipItemNow_[size_t(slot)];
            // An empty slot with nothing owned would open an empty list, so a notice is shown
            // instead. A filled slot still opens the list. This notice is kept in dialog_, and
            // UpdateOrder tells it from the departure question by the selected row.
            if (id == -1 && !OwnsAnyItem()) {
                t.drawMoveSaleWindow_noitem_ = true;
                w.dialog_ = SubForm::MakeDialog(
                    MyFormBase::LT(Lit(u"装備できるアイテムを<br>持っていません")),
                    MyFormBase::LT(Lit(u"了解")));
                w.Push(w.dialog_);
                return;
            }
            // The list opens on the item now in the slot. For an empty slot -1 is passed, which
            // SetupEquip ignores, so the list starts at its first item.
            t.equipFocusId_ = id == -1 ? -1 : OwnedBefore(id);
            w.Push(MakeSelectEquipForm());
            return;
        }
        default: {
            const int32_t slot = SubForm::Shared().recipe.moveSellSweetsSelect_;
            // A filled slot shows its sweet, with the option to remove it; an empty one goes to
            // the recipe list. Changing a sweet thus means removing it first.
            if (SweetSet(slot))
                w.Push(MakeMoveSucretInfoWindow(String(u""), TripSweet(slot)));
            else
                w.Push(MakeSelectMoveSaleRecipeForm());
            return;
        }
    }
}

void TryDeparture(SubForm& w) {
    // The conditions are tested in the order of the rows and the first one unmet is reported, so
    // the player is led down the screen. Equipment is optional and has no test here.
    if (Held().thisPlaceId_ == -1)
        return Refuse(w, u"販売場所を<br>設定してください");
    if (Held().thisPlanTime_ == -1)
        return Refuse(w, u"営業時間を<br>設定してください");
    if (ChosenPlan() == -1)
        return Refuse(w, u"戦略ﾌﾟﾗﾝを設定してください");
    if (!SweetSet(0) || !SweetSet(1) || !SweetSet(2))
        return Refuse(w, u"商品は３つセットしてください");
    T().drawMoveSaleWindow_ = true;
    w.Push(SubForm::MakeTalkForm(GetMoveSellAdvice()));
    // Kept in dialog_ so that UpdateOrder can read the answer on a later update and call Depart
    // for result 0.
    w.dialog_ = SubForm::MakeDialog(MyFormBase::LT(Lit(u"移動販売を開始しますか？")),
                                    MyFormBase::LT(Lit(SubForm::BUTTONSTR_HAI_IIE)));
    w.Push(w.dialog_);
}

void Digits(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y, int32_t anchor) {
    AppData::DrawNumImage(g, seb, value, x, y, anchor);
}

void SlotsAndSweets(SubForm& drawing, const Paint& g) {
    const int32_t n = Slots();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = SlotX(n, i);
        parts::Sprite(g, parts::EFFECT, x, 118, EFF_SLOT, 0);
        const int32_t id = Held().equipItemNow_[size_t(i)];
        if (id == -1)
            continue;
        // Frame 1 is drawn over the empty slot at the same place; empty slots stop at the frame 0
        // drawn above.
        parts::Sprite(g, parts::EFFECT, x, 118, EFF_SLOT, 1);
        parts::Sprite(g, parts::COM, x + 2, 129, SEB_HAKARI, 0);
        const int32_t weight = game::trip::MoveItem::GetWeight(id);
        // The colour stands for the sign and the digits show the size: a weight of 4 is a red 4, a
        // weight of -3 a gold 3. Zero counts as gold. Widening before abs keeps the most negative
        // 32-bit value from overflowing.
        Digits(g, weight >= 1 ? SEB_NUMBER_RED : SEB_NUMBER_GOLD, std::abs(int64_t(weight)), x + 10,
               119, Graphics::ANCHOR_CENTER);
    }
    for (int32_t i = 0; i < 3; ++i) {
        // The same 25 pixel columns are repeated in Cursor and TouchAreas, so the three have to be
        // moved together.
        const int32_t x = 141 + 25 * i;
        const bool set = SweetSet(i);
        parts::Sprite(g, parts::EFFECT, x, 146, EFF_SLOT, set ? 1 : 0);
        if (Graphics* gr = g->GetGraphics(); set && gr)
            TripSweet(i).DrawMiniIcon(gr, x + 2, 148);
    }
    (void)drawing;
}

void StatusStrip(const Paint& g) {
    const bool jp = MyFormBase::Jp();
    parts::Sprite(g, parts::EFFECT, 28, 204, EFF_STATUS, 0);
    parts::Sprite(g, parts::COM, 28, 206, SEB_STATUS_LABEL, 0);
    // Each shown value adds what the equipment brings: stamina on top of the trip's base, charm
    // and kutikomi on top of a bonus. Negative sums are possible with some equipment, so the
    // digits below are held at 0 or more.
    const int32_t stamina =
        game::trip::Trip::GetNowDefaultHp() + game::trip::Equip::GetEquipStamina();
    const int32_t charm = game::trip::Equip::GetEquipCharm() + game::trip::Equip::GetBonusCharm();
    const int32_t kutikomi =
        game::trip::Equip::GetEquipKutikomi() + game::trip::Equip::GetBonusKutikomi();
    Digits(g, SEB_NUMBER00, std::max(0, stamina), 77, 210, Graphics::ANCHOR_CENTER);
    Digits(g, SEB_NUMBER00, std::max(0, charm), jp ? 135 : 138, 210, Graphics::ANCHOR_CENTER);
    Digits(g, SEB_NUMBER00, std::max(0, kutikomi), jp ? 196 : 199, 210, Graphics::ANCHOR_CENTER);
    Digits(g, SEB_NUMBER_GREEN, game::trip::Trip::GetNowTresureAmount(), 92, 222,
           Graphics::ANCHOR_RIGHT);
    // The left number is the room still free, or the excess in red; the total weight follows it on
    // the same line.
    const Headroom h =
        CargoHeadroom(game::trip::Trip::GetNowMaxCargo(), game::trip::Equip::GetEquipWeight());
    Digits(g, h.digits, h.value, 115, 222, Graphics::ANCHOR_RIGHT);
    Digits(g, SEB_NUMBER_RED, game::trip::Equip::GetEquipWeight(), 196, 222,
           Graphics::ANCHOR_RIGHT);
}

void Cursor(const Paint& g, SubForm& w) {
    // Three animation frames of two ticks each: ticks 0 and 1 give frame 0, 2 and 3 give 1, 4 and
    // 5 give 2, and then it starts again.
    const int32_t f = T().mailOrderFrame_ / 2 % 3;
    const int32_t n = Slots();
    switch (w.select_) {
        case ORDER_ROW_EQUIP:
            parts::Sprite(g, parts::EFFECT, SlotCursorX(n, T().equipItemSelect_), 116,
                          EFF_SLOT_CURSOR, f);
            return;
        case ORDER_ROW_SWEETS:
            // 139 is the first sweet column at 141 less the two pixels by which SlotCursorX also
            // shifts the equipment cursor.
            parts::Sprite(g, parts::EFFECT,
                          139 + 25 * SubForm::Shared().recipe.moveSellSweetsSelect_, 144,
                          EFF_SLOT_CURSOR, f);
            return;
        case ORDER_ROW_DEPART:
            parts::Sprite(g, parts::EFFECT, 65, 172, EFF_CURSOR, f);
            return;
        default:
            // Covers the first three rows, whose value boxes are 28 apart: the cursor is at 32, 60
            // and 88.
            parts::Sprite(g, parts::EFFECT, 122, 32 + 28 * w.select_, EFF_CURSOR, f);
            return;
    }
}

void TouchAreas(const Paint& g) {
    using Margins = std::array<int32_t, 4>;
    constexpr Margins wide{20, 20, 20, 20}, slot{10, 10, 5, 5};
    // The low bits of the touch value carry the row number, the same numbering select_ uses.
    // Equipment and sweet slots use values of their own with the slot index, since a touch there
    // has to pick a slot and not just a row.
    parts::MarkedRow(g, GameView::ID_DLGCMD, 124, 34, 106, 21, SubForm::VALUE_SELECT | 0, wide);
    parts::MarkedRow(g, GameView::ID_DLGCMD, 124, 62, 106, 21, SubForm::VALUE_SELECT | 1, wide);
    parts::MarkedRow(g, GameView::ID_DLGCMD, 124, 90, 106, 21, SubForm::VALUE_SELECT | 2,
                     Margins{20, 20, 20, 5});
    const int32_t n = Slots();
    for (int32_t i = 0; i < n; ++i)
        parts::MarkedRow(g, GameView::ID_DLGCMD, SlotX(n, i), 118, 21, 21,
                         SubForm::VALUE_SELECT_EQUIP | i, slot);
    for (int32_t i = 0; i < 3; ++i)
        parts::MarkedRow(g, GameView::ID_DLGCMD, 141 + 25 * i, 146, 21, 21,
                         SubForm::VALUE_SELECT_MOVESWEETS | i, slot);
    parts::MarkedRow(g, GameView::ID_DLGCMD, 67, 173, 106, 21, SubForm::VALUE_SELECT | 5, wide);
}

}  // namespace

// The columns are packed tighter as slots are added: five stand at 120, 143, 166, 189 and 212,
// four at 129 to 204. Three or fewer start at 141 and line up with the sweets below. Drawing,
// cursor and touch areas take their x from here.
int32_t SlotX(int32_t slots, int32_t i) {
    switch (slots) {
        case 5:
            return 120 + 23 * i;
        case 4:
            return 129 + 25 * i;
        default:
            return 141 + 25 * i;
    }
}

// The cursor sits two pixels left of its slot at every count.
int32_t SlotCursorX(int32_t slots, int32_t i) {
    return SlotX(slots, i) - 2;
}

// Finds the sweet nearest below an equipment slot. With five slots the sweets sit under the middle
// three, so slots 0 to 4 give 0, 0, 1, 2, 2. With four, slot 3 gives 2.
int32_t SweetUnderEquip(int32_t slots, int32_t equip) {
    if (slots == 5)
        return std::clamp(equip - 1, 0, 2);
    return std::clamp(equip, 0, 2);
}

// The way back up: with five slots sweet 0 lies under slot 1. With fewer than three slots the
// result can lie past the last one, so OpenRow, UpdateOrder and OffersRemove clamp or check it
// before indexing.
int32_t EquipUnderSweet(int32_t slots, int32_t sweet) {
    return slots == 5 ? sweet + 1 : sweet;
}

// A cargo limit of 30 with weight 22 gives a green 8, with weight 42 a red 12, and an exact fit a
// green 0. The number shown stops at 50: a limit of 100 with weight 10 still gives 50.
Headroom CargoHeadroom(int32_t maxCargo, int32_t weight) {
    const int32_t h = maxCargo - weight;
    return {std::min(std::abs(h), 50), h >= 0 ? SEB_NUMBER_GREEN : SEB_NUMBER_RED};
}

// Blinks while the limit is exceeded, 14 frames on and 14 off. A load equal to the limit is not
// overweight, in line with the green 0 of CargoHeadroom.
bool OverweightMarkShown(int32_t maxCargo, int32_t weight, int32_t frame) {
    return maxCargo < weight && frame / 14 % 2 == 0;
}

String TimeText(int32_t minutes) {
    static manage::CachedText cache;
    if (minutes == -1)
        return String(u"");
    // From 60 minutes up the text is in whole hours, rounded down by the division: 30 gives 30分,
    // 120 gives 2時間. The minutes serve as the cache key. The unset value -1 has already returned
    // an empty text.
    return cache.Get(minutes, [minutes] {
        return minutes > 59 ? MyFormBase::LT(Lit(u"<0>時間"), int64_t(minutes / 60))
                            : MyFormBase::LT(Lit(u"<0>分"), int64_t(minutes));
    });
}

String PlaceText(int32_t place) {
    // Place 10 has its name here; the others are looked up. Callers test for the unset value -1
    // before asking.
    if (place == 10)
        return MyFormBase::LT(Lit(u"宇宙ｽﾃｰｼｮﾝ"));
    return game::trip::MoveSellOccurence::GetPlaceName(place);
}

bool OffersRemove(const SubForm& drawing) {
    // Only the order screen's own soft key acts on the slots.
    if (drawing.type_ != W::TYPE_MOVEORDER_SELECT)
        return false;
    // Offers the soft key when the selected slot has something to take off. The index is checked
    // against the current slot count, since the selection may have been carried over from the
    // sweets row.
    if (drawing.select_ == ORDER_ROW_EQUIP) {
        const int32_t i = T().equipItemSelect_;
        return i >= 0 && i < Slots() && Held().equipItemNow_[size_t(i)] != -1;
    }
    if (drawing.select_ == ORDER_ROW_SWEETS)
        return SweetSet(SubForm::Shared().recipe.moveSellSweetsSelect_);
    return false;
}

// Makes the order screen itself, kind TYPE_MOVEORDER_SELECT. The chosen place, time, plan and
// slots are not touched here; SetupOrder brings them up to date.
Ref<SubForm> MakeMailOrderSelectForm() {
    auto w = core::New<SubForm>(W::TYPE_MOVEORDER_SELECT);
    w->select_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, tables::ColorOfRGB(7, 7, 7), 4,
                                            String(u"ああああ"));
    w->eventAnim_ = core::JArray<int32_t>(4);
    w->Travel();
    return w;
}

// Paints the order screen both as itself and as the backdrop of the windows opened over it. With
// setTouch true it also takes part in input: touch areas, soft labels and the first-visit talk.
// Windows on top pass false, so these do not compete with their own.
void DrawMoveOrderSelect(SubForm& w, const Paint& g, bool setTouch) {
    auto& t = T();
    const int32_t frame = t.mailOrderFrame_;
    WorldState& world = WorldState::Get();
    // Drawing runs again and again, so the flag is set in the same step that pushes the talk;
    // otherwise another talk would be pushed on the next frame.
    if (setTouch && !world.GetFlag(Flag::FLAG_FIRST_OPEN_GYOUSYOU)) {
        world.SetFlag(Flag::FLAG_FIRST_OPEN_GYOUSYOU);
        Talk(
            w,
            u"行商ではリアル時間を使って商品を販売していきます。<br>"
            u"売上アップのためにはとても有益な"
            u"手段ですよ。\tスタミナの回復待ちや、お布団に入る前には欠かさずセットしたいものですね!"
            u"!");
    }
    if (setTouch)
        w.SetSoftLabel(update::Label(windows::SOFT_NONE), update::Label(windows::SOFT_MODORU),
                       String(), String());

    // The backdrop slides diagonally by one pixel in four frames, from 0 to -35, and starts over
    // after 144 frames. The clip keeps it out of the header area, and the pop must match the push
    // or later drawing would be cut as well.
    const int32_t o = -(frame / 4 % 36);
    g->PushClip(0, 24, 240, 216);
    parts::Sprite(g, parts::EFFECT, o, o, EFF_BACKDROP, 0);
    g->PopClip();
    parts::Sprite(g, parts::EFFECT, 0, 232, EFF_FOOTER, 0);
    parts::Sprite(g, parts::COM, 227, 231, SEB_ASSISTANT, frame % FramesOf(SEB_ASSISTANT));
    // The truck changes its picture and drops by one pixel together, switching at intervals of 10
    // frames.
    const int32_t k = frame / 10 % 2;
    parts::Sprite(g, parts::COM, 4, 223 + k, SEB_TRUCK, k);
    parts::Sprite(g, parts::EFFECT, 0, 0, EFF_HEADER, 0);
    // Six dividers, at 30, 58, 86, 114, 142 and 170, with the five 28 pixel rows between them.
    for (int32_t y = 30; y <= 170; y += 28)
        Hasen(g, 6, y, 228);
    static constexpr std::u16string_view kTitles[] = {u"販売場所", u"営業時間", u"戦略ﾌﾟﾗﾝ",
                                                      u"装備ｱｲﾃﾑ", u"商品"};
    for (int32_t r = 0; r < 5; ++r) {
        parts::Sprite(g, parts::EFFECT, 12, 32 + 28 * r, EFF_PLAN_ICON, r);
        const String title = Lit(kTitles[r]);
        // The light text is drawn one pixel lower and the dark one over it, which gives the title
        // a raised edge. Swapping the two calls would lose the effect.
        parts::Text(g, title, 44, 40 + 28 * r, Graphics::ANCHOR_LEFT, kTitleLight);
        parts::Text(g, title, 44, 39 + 28 * r, Graphics::ANCHOR_LEFT, kTitleDark);
    }
    const int32_t place = Held().thisPlaceId_;
    // Frame 0 is the box without a choice, frame 1 the box with one. The value -1 means nothing is
    // chosen, and the text is then left out; time and plan follow the same pattern.
    parts::Sprite(g, parts::EFFECT, 124, 34, EFF_VALUE_BOX, place == -1 ? 0 : 1);
    if (place != -1)
        parts::Text(g, PlaceText(place), 176, 39, Graphics::ANCHOR_CENTER,
                    AppData::COLOR_TEXT_BLACK);
    const int32_t minutes = Held().thisPlanTime_;
    parts::Sprite(g, parts::EFFECT, 124, 62, EFF_VALUE_BOX, minutes == -1 ? 0 : 1);
    if (minutes != -1)
        parts::Text(g, TimeText(minutes), 176, 67, Graphics::ANCHOR_CENTER,
                    AppData::COLOR_TEXT_BLACK);
    const int32_t plan = ChosenPlan();
    parts::Sprite(g, parts::EFFECT, 124, 90, EFF_VALUE_BOX, plan == -1 ? 0 : 1);
    if (plan != -1)
        parts::Text(g, GetTacticsName(plan), 176, 95, Graphics::ANCHOR_CENTER,
                    AppData::COLOR_TEXT_BLACK);

    // Comes after the default labels set near the top, so the remove label replaces the blank one
    // when the selected slot is filled.
    if (OffersRemove(w))
        w.SetSoftLabel(update::Label(windows::SOFT_HAZUSU), update::Label(windows::SOFT_MODORU),
                       String(), String());
    SlotsAndSweets(w, g);
    StatusStrip(g);

    // The button also lights up while a dialog of this screen is open, whichever row is selected.
    const bool lit = w.select_ == ORDER_ROW_DEPART || t.drawMoveSaleWindow_;
    parts::Sprite(g, parts::EFFECT, 67, 173, EFF_DEPART, lit ? 1 : 0);
    parts::Text(g, Lit(u"出発する"), 120, 179, Graphics::ANCHOR_CENTER,
                lit ? tables::COLOR_TEXT_WHITE : AppData::COLOR_TEXT_BLACK);
    parts::Sprite(g, parts::COM, 1, 203, SEB_TRIP_LEVEL, 0);
    // The level is stored from 0 and shown from 1.
    Digits(g, SEB_NUMBER00, game::trip::Trip::GetMoveSaleLv() + 1, 14, 210,
           Graphics::ANCHOR_CENTER);
    if (AppData::WeeklyBonusNow(BONUS_FRIDAY)) {
        const bool jp = MyFormBase::Jp();
        g->SetColor(frame / 14 % 2 ? tables::ColorOfRGB(255, 253, 150)
                                   : tables::ColorOfRGB(255, 198, 65));
        g->FillRect(36, 0, jp ? 167 : 182, 19);
        screen::GameForm::DrawYoubiInfo2(g, jp ? 46 : 54, 2, BONUS_FRIDAY);
    }
    // The cursor belongs to the order screen proper: as a backdrop, w is the window on top and its
    // select_ means something else. It is also hidden while a notice or question is shown.
    if (w.type_ == W::TYPE_MOVEORDER_SELECT && !t.drawMoveSaleWindow_ &&
        !t.drawMoveSaleWindow_noitem_)
        Cursor(g, w);
    if (OverweightMarkShown(game::trip::Trip::GetNowMaxCargo(), game::trip::Equip::GetEquipWeight(),
                            frame))
        parts::Sprite(g, parts::COM, 154, 122, SEB_OVERWEIGHT, 0);
    if (setTouch)
        TouchAreas(g);
}

void Depart(SubForm& w) {
    WorldState& world = WorldState::Get();
    world.nowMoveStartFrame_ = 1;
    world.trackX = 10;
    AppData* app = AppData::GetInstance();
    // Without an app instance the start time falls back to 0 instead of dereferencing null.
    const int64_t now = app ? app->GetAppliTime() : 0;
    game::trip::Trip::SetMoveSalesEndTime(now + TripSeconds());
    game::trip::Trip::InitAllMovaSalesParam();
    game::trip::Trip::CulcMoveSaleAll();
    world.showMoveSellInfo_ = true;
    // Read after CulcMoveSaleAll so that the chosen minutes go into the first entry of the
    // timeline as it then stands. An empty timeline or a null first entry is skipped.
    auto& timeline = Held().allMoveSellOccurenece_;
    if (!timeline.empty() && timeline.front())
        timeline.front()->sellTime_ = Held().thisPlanTime_;
    // The save comes after the trip's state is in place, so that the saved game has the trip
    // already under way.
    w.SaveOrTell();
    w.Pop();
}

Ref<SubForm> MakeMailOrderResultForm() {
    auto w = core::New<SubForm>(W::TYPE_MAILORDER_RESULT);
    w->select_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, tables::ColorOfRGB(7, 7, 7), 4,
                                            String(u"ああああ"));
    w->eventAnim_ = core::JArray<int32_t>(4);
    w->Travel();
    return w;
}

void DrawMailOrderResult(SubForm& /*w*/, const Paint& g) {
    AppData::DrawWindow(g, 200, 180, 10, Lit(u"通信販売結果報告"));
    AppData::DrawBox(g, 24, 54, 216, 200);
    g->SetColor(int32_t(0xFFFFFFFFu));
    g->FillRect(30, 60, 180, 67);
}

namespace steps {

bool SetupOrder(SubForm& w) {
    auto& held = Held();
    // An item the player no longer has is taken out of its slot, so the drawing and weight code
    // can take an id other than -1 as an owned item.
    for (auto& id : held.equipItemNow_)
        if (id != -1 && !game::trip::Trip::CheckEquipItemHave(id))
            id = -1;
    auto& t = T();
    t.thisPlaceIdSelect_ = held.thisPlaceId_;
    t.equipItemSelect_ = 0;
    const auto& times = windows::planTimeAll;
    // Puts the time window's cursor on the minutes chosen earlier. If they are unset or not in the
    // table, the previous cursor is kept.
    if (auto it = std::find(times.begin(), times.end(), held.thisPlanTime_); it != times.end())
        t.thisPlanTimeSelectId_ = int32_t(it - times.begin());
    // Later edits of a recipe reach the plan; a slot whose recipe is gone
    // is emptied.
    auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    for (int32_t k = 0; k < 3; ++k) {
        // A reference, so writing -1 below empties the held slot itself and not a local value.
        int32_t& id = SlotRecipeId(k);
        const int32_t index = RecipeListIndex(id);
        // The list lookup comes first; the size and null tests then guard the access to
        // allRecipe_. An id of -1 turned into size_t is huge and would fail the size test too.
        if (index == -1 || size_t(id) >= recipes.size() || !recipes[size_t(id)]) {
            // A slot that held a recipe is reset in full. The materials are emptied in either
            // case, and both the id and the list index go to -1, so SlotHolding no longer counts
            // the slot.
            if (id != -1)
                InitMoveSellSucret(TripSweet(k));
            TripSweet(k).haveMaterial_.RemoveAllElements();
            id = -1;
            SlotListIndex(k) = -1;
            continue;
        }
        recipes[size_t(id)]->CopySweets(TripSweet(k));
        // The position is looked up anew because selling a recipe can shift those after it; an old
        // index would mark the wrong row in the recipe list.
        SlotListIndex(k) = index;
    }
    WorldState& world = WorldState::Get();
    // The sums restart from the trip's base stamina and from no charm or kutikomi, so that values
    // from an earlier trip do not add up.
    world.moveEquipItemStaminaSum_ = game::trip::Trip::GetNowDefaultHp();
    world.moveEquipItemCharmSum_ = 0;
    world.moveEquipItemKutikomiSum_ = 0;
    w.select_ = 0;
    return true;
}

bool UpdateOrder(SubForm& w) {
    auto& t = T();
    t.mailOrderFrame_ = update::Next(t.mailOrderFrame_);
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        // On the equipment row the pending dialog is the notice that no item is owned, so its
        // button must not start a trip. This is read before the keys can move select_.
        const bool question = w.select_ != ORDER_ROW_EQUIP;
        // Dropped before acting, so the answer counts once. An answer other than 0 falls through,
        // and the screen carries on with its keys.
        w.dialog_ = nullptr;
        if (question && answer == 0) {
            Depart(w);
            return true;
        }
    }
    if (update::Back(w)) {
        w.Pop();
        return true;
    }
    if (update::Repeat(w, CanvasInput::KEY_UP))
        w.select_ = w.select_ == 0 ? ORDER_ROW_DEPART : w.select_ - 1;
    if (update::Repeat(w, CanvasInput::KEY_DOWN))
        w.select_ = w.select_ == ORDER_ROW_DEPART ? 0 : w.select_ + 1;
    const bool left = update::Repeat(w, CanvasInput::KEY_LEFT);
    const bool right = update::Repeat(w, CanvasInput::KEY_RIGHT);
    const int32_t n = Slots();
    auto& sweet = SubForm::Shared().recipe.moveSellSweetsSelect_;
    if (w.select_ == ORDER_ROW_EQUIP && (left || right)) {
        int32_t& e = t.equipItemSelect_;
        if (left)
            e = e <= 0 ? n - 1 : e - 1;
        if (right)
            e = e >= n - 1 ? 0 : e + 1;
        // The sweets selection follows, so moving down from the equipment row lands on the nearest
        // sweet; the branch below does the same upwards.
        sweet = SweetUnderEquip(n, e);
    } else if (w.select_ == ORDER_ROW_SWEETS && (left || right)) {
        if (left)
            sweet = sweet <= 0 ? 2 : sweet - 1;
        if (right)
            sweet = sweet >= 2 ? 0 : sweet + 1;
        t.equipItemSelect_ = EquipUnderSweet(n, sweet);
    }
    if (update::Soft(w, windows::SOFT_HAZUSU, 0)) {
        if (w.select_ == ORDER_ROW_EQUIP) {
            // The selection may lie past the last slot when it came from the sweets row, so it is
            // clamped before the write. Emptying a slot that is empty already changes nothing.
            const int32_t i = std::clamp(t.equipItemSelect_, 0, n - 1);
            Held().equipItemNow_[size_t(i)] = -1;
        } else if (w.select_ == ORDER_ROW_SWEETS) {
            ClearTripSweet(sweet);
        }
    }
    if (!update::Pulse(w, CanvasInput::KEY_SELECT))
        return true;
    // The range test is what keeps OpenRow within its five hints; the departure row takes the
    // other branch.
    if (w.select_ >= ORDER_ROW_PLACE && w.select_ <= ORDER_ROW_SWEETS)
        OpenRow(w);
    else if (w.select_ == ORDER_ROW_DEPART)
        TryDeparture(w);
    return true;
}

void DrawOrder(SubForm& w, Graphics* g) {
    // The one call in this file that passes true, which makes this screen the owner of the touch
    // areas.
    DrawMoveOrderSelect(w, g, true);
}

bool SetupMailOrderResult(SubForm& w) {
    w.select_ = 0;
    return true;
}

bool UpdateMailOrderResult(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        w.Push(SubForm::MakeTalkForm(MyFormBase::LT(Lit(u"賞金ゲット！"))));
        w.Pop();
    }
    return true;
}

void DrawMailOrderResultStep(SubForm& w, Graphics* g) {
    DrawMailOrderResult(w, g);
}

}  // namespace steps

}  // namespace game::windows::travel
