// Item use on a material (kind 29): the list of owned items, the amount
// step, the falling-items effect that credits the experience, and the
// confirmation that takes the items.
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::windows::manage {

using boot::GameView;
using game::trip::MoveItem;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace tables = state::tables;
using namespace parts;

namespace {

constexpr int32_t SEB_LEVEL_UP = 59, SEB_NUMBER00 = 58, SEB_NUMBER2 = 93, SEB_GREEN = 120,
                  SEB_ITEM_USE_FRAME = 288, SEB_BIG_UP = 287, SEB_NEW_WINDOW = 290, SEB_BONUS = 291,
                  SEB_BLUE = 292, SEB_RED = 293, SEB_GREEN2 = 297, SEB_NEHUDA = 69;
constexpr int32_t EFF_EXPLOSION = 3, EFF_REWARD_ICON = 52;
constexpr int32_t SE_BONUS = 14, SE_KIRAN = 21, SE_PON = 27;
// These numbers index Previews(), nowUseItemChangeKind_ and the two burst position tables, and
// their order is the order of the bursts. The item's effect values in Preview follow another
// order, starting with sweetness.
constexpr int32_t CHANGE_PRICE = 0, CHANGE_SWEET = 1, CHANGE_TEX = 2, CHANGE_TEMP = 3,
                  CHANGE_CALORY = 4;
constexpr std::array<int32_t, 5> UP_EFFECT_X = {45, 170, 170, 170, 170};
constexpr std::array<int32_t, 5> UP_EFFECT_Y = {50, -16, 5, 26, 46};
constexpr char16_t kHelp[] =
    u"食材をｱｲﾃﾑ強化ですね。<br>一気にたくさん使うほど、経験値にボーナスがつくとの噂です。\t中には"
    u"甘さや食感まで変えてしまうｱｲﾃﾑもあるとか…\t食材のレベルが上がるとｱｲﾃﾑで変更できる甘さや"
    u"食感の上限も変わりますよ。";
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

auto& M() {
    return SubForm::Shared().manage;
}
auto& T() {
    return SubForm::Shared().travel;
}

// The material being strengthened, shared by all item use windows and set in MakeItemUseForm.
// Experience reaches it during the effect, through Transfer; the parameter changes wait for
// Confirm.
Ref<sweets::Material>& Real() {
    static Ref<sweets::Material> real;
    return real;
}

// What the window shows. It runs ahead of the real material by the changes whose bursts have
// begun, and it can be null before a window has been made for a material.
sweets::Material* Copy() {
    return M().tempDetailMaterial.get();
}

// The 300 stands in when there is no view yet, so the centring still has a height to work with.
int32_t GameHeight() {
    GameView* view = GameView::GetInstance();
    return view ? view->GetGameHeight() : 300;
}

// The preview as change kinds (price, sweet, texture, temperature, calories).
std::array<int32_t, 5> Previews() {
    auto& m = M();
    return {m.nowEffPrice, m.nowEffSweet, m.nowEffTex, m.nowEffTemper, m.nowEffCalory};
}

// The parameter and boost of a change kind on a material.
std::pair<int32_t*, int32_t*> Param(sweets::Material& mt, int32_t kind) {
    // Both pointers are handed out because value and boost must move by the same amount: the next
    // preview measures the item's limit against the boost.
    switch (kind) {
        case CHANGE_PRICE:
            return {&mt.price_, &mt.item_boost_price};
        case CHANGE_SWEET:
            return {&mt.sweet_, &mt.item_boost_sweet};
        case CHANGE_TEX:
            return {&mt.tex_, &mt.item_boost_tex};
        case CHANGE_TEMP:
            return {&mt.temperature_, &mt.item_boost_temperature};
        default:
            return {&mt.calory_, &mt.item_boost_calory};
    }
}

// Returns a reference, so the same function reads, sets and clears the flag.
bool& Changed(int32_t kind) {
    auto& m = M();
    switch (kind) {
        case CHANGE_PRICE:
            return m.priceChanged_;
        case CHANGE_SWEET:
            return m.sweetChanged_;
        case CHANGE_TEX:
            return m.texChanged_;
        case CHANGE_TEMP:
            return m.tempChanged_;
        default:
            return m.caloryChanged_;
    }
}

bool AnyChanged() {
    for (int32_t k = 0; k < 5; ++k)
        if (Changed(k))
            return true;
    return false;
}

// The display copy again from the real material, with the changes the
// effect has already shown (the real one takes them on confirming).
void RefreshCopy() {
    sweets::Material* copy = Copy();
    if (!Real() || !copy)
        return;
    // The copy is overwritten whole, which drops the changes already shown. They are added again
    // below for the flagged kinds alone; an unflagged one would otherwise appear before its burst.
    Real()->CopyMaterial(*copy);
    const auto eff = Previews();
    for (int32_t k = 0; k < 5; ++k) {
        if (!Changed(k))
            continue;
        auto [value, boost] = Param(*copy, k);
        *value += eff[size_t(k)];
        *boost += eff[size_t(k)];
    }
}

// The upper bound also limits the index into itemExpUp_ and itemMowa_, which hold one flag per
// item used.
int32_t UsedAmount() {
    return std::clamp(M().nowUseItemAmount_, 1, itemuse::kMaxAmount);
}

// Start stores 1 for a kind that changes and -1 for one that does not, so the positive entries are
// the bursts to come.
int32_t ChangeKinds() {
    int32_t n = 0;
    for (int32_t k : M().nowUseItemChangeKind_)
        n += k > 0 ? 1 : 0;
    return n;
}

void SetLabels(SubForm& w, int32_t left, int32_t right) {
    w.SetSoftLabel(update::Label(left), update::Label(right), String(), String());
}

}  // namespace

// ---- the list

OwnedItemList& ShownItems() {
    static OwnedItemList list;
    return list;
}

// The list has 63 places, so no more than 63 different ids may be owned at once. Amounts are cut
// to 99, the most one use can take.
void SortShowMoveItem() {
    OwnedItemList& list = ShownItems();
    const auto& owned = WorldState::Get().haveEquipItemAll_;
    list.count = 0;
    for (int32_t id = 0; id < MoveItem::ID_ITEM_ALL && size_t(id) < owned.size(); ++id)
        if (owned[size_t(id)] > 0)
            list.entries[size_t(list.count++)] = {id, std::min(owned[size_t(id)], 99)};
    // An empty list gives -1, for which ChosenItem returns null. A cursor still inside the list
    // keeps its index, which may now name another item if an earlier one ran out.
    auto& select = T().equipSelect_;
    if (select >= list.count)
        select = list.count - 1;
}

// One result is kept per id, together with the amount it was worked out for. The reference points
// to that kept result, so a later call for the same id with another amount changes what it shows.
// Ids outside the table give zeros.
const std::array<int32_t, 3>& ItemValuesOf(int32_t id, int32_t amount) {
    static std::array<std::array<int32_t, 3>, 98> values{};
    static std::array<int32_t, 98> keptAt = [] {
        std::array<int32_t, 98> a;
        // No real amount is -1, so the first request for each id does the calculation, even for an
        // amount of 0.
        a.fill(-1);
        return a;
    }();
    static const std::array<int32_t, 3> none{};
    if (id < 0 || id >= int32_t(values.size()))
        return none;
    if (keptAt[size_t(id)] != amount) {
        MoveItem item(id);
        item.amount_ = amount;
        item.Update();
        values[size_t(id)] = {item.stamina_, item.charm_, item.kutikomi_};
        keptAt[size_t(id)] = amount;
    }
    return values[size_t(id)];
}

// ---- rules

namespace itemuse {

int32_t PreviewChange(int32_t d, int32_t limit, int32_t boost, int32_t amount) {
    return MoveItem::GetUseItemChange(d, limit, boost, amount);
}

int32_t BoundCalory(int32_t change, int32_t limit, int32_t boost, int32_t calories) {
    // Only a floor that is not yet reached is bounded here; a ceiling, or a boost already at its
    // floor, passes the change through.
    if (limit >= 1 || boost <= limit)
        return change;
    // With 30 calories a change of -25 would leave 5, so it becomes 10 - 30 = -20. With 8 calories
    // a change of -5 becomes 10 - 8 = 2, and the last line turns that into 0, since a floor item
    // must not raise calories.
    if (int64_t(calories) + change <= 9)
        change = 10 - calories;
    return change > 0 ? 0 : change;
}

// The fraction is dropped twice, once after the batch bonus and once after the day bonus. Base 5
// in a batch of 30 gives 7.5, so 7; on a material day 7 * 1.2 = 8.4 gives 8, where one rounding at
// the end would give 9.
int32_t ItemExp(int32_t base, int32_t amount, bool materialDay) {
    const double m = amount >= 50 ? 2 : amount >= 30 ? 1.5 : amount >= 10 ? 1.2 : 1;
    int32_t e = int32_t(base * m);
    if (materialDay)
        e = int32_t(e * 1.2);
    return e;
}

// Five items with two changes wait from 74 + 23 + 20 = 117, and one item with no change from 97 -
// 12 - 25 = 60. EffectAdvance is no longer called after this frame, so each item must have been
// credited by then. The latest credit comes at frame 60 for a batch, whose wait starts at 72 or
// later, and at frame 27 for a single item.
int32_t KeyWaitFrame(int32_t amount, int32_t changeKinds) {
    return kEndFrame + kEndWaitFrame + 10 * changeKinds - (amount == 1 ? 12 : 0) -
           (changeKinds == 0 ? 25 : 0);
}

int32_t FallSpacing(int32_t amount) {
    // The inner maximum avoids a division by zero, and the outer one keeps a gap of at least 1.
    // Seven items are 14 apart.
    return std::max(1, 100 / std::max(1, amount));
}

// Decides when an item counts, not where it is drawn. Items move 3 per frame, each one spacing
// behind the last: with five items the second stands at 64 on frame 33 and passes the credit line
// with 67 on frame 34.
int32_t FallPosition(int32_t ef, int32_t i, int32_t amount) {
    return 3 * ef - 15 - FallSpacing(amount) * i;
}

int32_t FallDrawY(int32_t ef, int32_t i, int32_t amount) {
    const int32_t e = FallSpacing(amount);
    // Up to ten items are drawn where FallPosition puts them. Larger batches would overlap, so
    // their drawn gap is 10: of 50 items the tenth is drawn 90 behind the first but credited as if
    // 18 behind.
    return 3 * ef - 15 - (e > 9 ? e * i : 10 * (i % 10));
}

// Reads the stored preview, so Preview must have run for the current item and amount. Below the
// maximum level the answer is yes without looking at the changes, because experience still counts.
bool UseDoesSomething() {
    const sweets::Material* copy = Copy();
    if (!copy || copy->lv_ < sweets::Material::MAX_LV)
        return true;
    for (int32_t v : Previews())
        if (v != 0)
            return true;
    return false;
}

void Preview(SubForm& w) {
    auto& m = M();
    const OwnedEntry* e = ChosenItem();
    sweets::Material* copy = Copy();
    // Once the effect has started the preview is frozen. The bursts, RefreshCopy and Confirm all
    // add these numbers, and a level gained on the way must not alter them.
    if (m.useItemEffectFrame_ != 0 || !e || !copy)
        return;
    auto& parts = w.Manage();
    // The effect depends on the level of the copy, so the same item can preview differently after
    // a level-up.
    parts.nowItemEff = MoveItem::GetUseItemEffect_Material(e->id, copy->lv_);
    parts.nowItemExp = MoveItem::GetUseItemExp_Material(e->id);
    parts.nowMaterialEffected = {copy->item_boost_sweet, copy->item_boost_tex,
                                 copy->item_boost_temperature, copy->item_boost_price,
                                 copy->item_boost_calory};
    const int32_t a = UsedAmount();
    const auto& f = parts.nowItemEff;
    const auto& c = parts.nowMaterialEffected;
    // Each parameter takes a pair from the item's effect, change first and limit second, and the
    // matching boost from nowMaterialEffected. The two arrays must keep the same order of
    // parameters.
    m.nowEffSweet = PreviewChange(f[0], f[1], c[0], a);
    m.nowEffTex = PreviewChange(f[2], f[3], c[1], a);
    m.nowEffTemper = PreviewChange(f[4], f[5], c[2], a);
    m.nowEffPrice = PreviewChange(f[6], f[7], c[3], a);
    m.nowEffCalory = BoundCalory(PreviewChange(f[8], f[9], c[4], a), f[9], c[4], copy->calory_);
}

// The product is formed in 64 bits and held at the largest 32-bit value. A window without manage
// parts counts as base 0 and so shows 0.
int32_t PreviewExp(const SubForm& w) {
    const int32_t a = UsedAmount();
    const int64_t sum =
        int64_t(a) * ItemExp(w.HasManageParts() ? const_cast<SubForm&>(w).Manage().nowItemExp : 0,
                             a, AppData::WeeklyBonusNow(AppData::WEEKLY_BONUS_MATERIAL));
    return int32_t(std::min<int64_t>(sum, 2147483647));
}

}  // namespace itemuse

// ---- the factory and the steps

Ref<SubForm> MakeItemUseForm(const String& text, int32_t id) {
    auto w = MakeWindow(SubForm::TYPE_ITEM_USE, text);
    // The id just tells whether to take a new material; -1 keeps the current one. Which material
    // it is comes from selected_, checked against the list because the index may be stale or the
    // place empty.
    if (id != -1) {
        auto& list = sweets::WorldSweets::Get().materialList_;
        const int32_t at = M().selected_;
        if (at >= 0 && size_t(at) < list.size() && list[size_t(at)]) {
            Real() = list[size_t(at)];
            if (!M().tempDetailMaterial)
                M().tempDetailMaterial = core::New<sweets::Material>();
            Real()->CopyMaterial(*M().tempDetailMaterial);
        }
    }
    return w;
}

namespace kinds {

bool SetupItemUse(SubForm& w) {
    auto& m = M();
    auto& t = T();
    // The list has to be rebuilt first, as the scroll and page limits below come from its count.
    // The cursor is then set to 0 even for an empty list, where ChosenItem answers null.
    SortShowMoveItem();
    const int32_t n = ShownItems().count;
    t.equipSelect_ = 0;
    t.scrollMax_ = std::max(n - 6, 0);
    SubForm::Shared().core.scrollPageNow_ = 0;
    t.pageMaxNow_ = n > 0 ? (n - 1) / 6 : 0;
    m.nowUseItemAmount_ = 1;
    m.newWindowFrame_ = 0;
    m.itemAmountSelect_ = false;
    m.itemUseNowLevelUpSum = 0;
    m.itemUseDrawLevelUp = 0;
    m.useItemEffectFrame_ = 0;
    m.useItemKeyWait_ = false;
    m.itemUseRestUpExp_ = 0;
    m.itemUpExpTempSum_ = 0;
    w.page_ = 0;
    return true;
}

namespace {

void Confirm(SubForm& w) {
    auto& m = M();
    m.useItemKeyWait_ = false;
    // Item and amount are read at the start because the amount is set back to 1 below and the list
    // is rebuilt.
    const OwnedEntry* e = ChosenItem();
    const int32_t used = UsedAmount();
    if (sweets::Material* real = Real().get()) {
        const auto eff = Previews();
        // All five kinds are applied without looking at the flags, since a kind with no change
        // adds 0.
        for (int32_t k = 0; k < 5; ++k) {
            auto [value, boost] = Param(*real, k);
            *value += eff[size_t(k)];
            *boost += eff[size_t(k)];
        }
        // The count the badges show: the items used, held at the cap.
        real->item_use_amount =
            int32_t(std::min<int64_t>(int64_t(real->item_use_amount) + used, 99));
        real->item_use_amount = std::max(real->item_use_amount, 0);
    }
    SetLabels(w, windows::SOFT_NONE, windows::SOFT_MODORU);
    m.itemUseDrawLevelUp = 0;
    // Preview and flags are cleared before RefreshCopy. The real material already holds the
    // changes, and the copy would otherwise get them a second time.
    m.nowEffSweet = m.nowEffTex = m.nowEffTemper = m.nowEffPrice = m.nowEffCalory = 0;
    for (int32_t k = 0; k < 5; ++k)
        Changed(k) = false;
    m.useItemEffectFrame_ = 0;
    m.itemUpExpTempSum_ = 0;
    RefreshCopy();
    // The items are taken before the list is rebuilt: e points into that list, and the rebuild
    // needs the new counts.
    if (e)
        making::EraseMoveItem(e->id, used);
    SortShowMoveItem();
    const int32_t n = ShownItems().count;
    T().pageMaxNow_ = n > 0 ? (n - 1) / 6 : 0;
    m.nowUseItemAmount_ = 1;
}

void Start(SubForm& w) {
    auto& m = M();
    const int32_t a = UsedAmount();
    const char16_t* header = nullptr;
    const char16_t* text = nullptr;
    // The limits 50, 30 and 10 are those of ItemExp and BonusFrame. The three places must agree,
    // or the message and badge would promise another bonus than the one credited.
    if (a >= 50) {
        header = u"究極ボーナス発生";
        text = u"<co=FFFFFF>経験値 ２倍!!!</co>";
    } else if (a >= 30) {
        header = u"超ボーナス発生";
        text = u"経験値 1.5倍!!";
    } else if (a >= 10) {
        header = u"ボーナス発生";
        text = u"経験値 1.2倍!";
    }
    if (header) {
        update::App(w).PlaySe(SE_BONUS);
        w.Push(SubForm::MakeSpecialMiniUseItemBonusForm(String(std::u16string_view(header)),
                                                        String(std::u16string_view(text))));
    }
    // From here Preview no longer recalculates, the owned list is not drawn, and UpdateItemUse
    // takes the effect branch until Confirm sets this back to 0.
    m.useItemEffectFrame_ = 1;
    m.itemExpUp_.fill(false);
    m.itemMowa_.fill(false);
    const auto eff = Previews();
    for (int32_t k = 0; k < 5; ++k) {
        // Fixes which kinds get a burst. KeyWaitFrame, EffectAdvance and EffectDraw all go by
        // these marks, so their timing agrees.
        m.nowUseItemChangeKind_[size_t(k)] = eff[size_t(k)] != 0 ? 1 : -1;
        Changed(k) = false;
    }
    m.itemUseNowLevelUpSum = 0;
    m.itemUseDrawLevelUp = 0;
    m.itemUseRestUpExp_ = 0;
    m.itemUpExpTempSum_ = 0;
    SetLabels(w, windows::SOFT_NONE, windows::SOFT_NONE);
    m.itemAmountSelect_ = false;
}

// Moves credited experience into the real material; the copy follows it.
void Transfer() {
    auto& m = M();
    if (m.itemUseRestUpExp_ <= 0)
        return;
    // At least 1 and at most what is left, so the rest always reaches 0. With 100 credited at once
    // the speed is 100 / 7 = 14, which takes seven steps of 14 and a last one of 2.
    const int32_t step = std::min(std::max(m.tempNowUpPerFrame_, 1), m.itemUseRestUpExp_);
    m.itemUseRestUpExp_ -= step;
    sweets::Material* copy = Copy();
    // The level is compared on the copy, which gets the new one through RefreshCopy, so the old
    // value must be read before that.
    const int32_t before = copy ? copy->lv_ : 0;
    // At the maximum level the step is used up without being added, though the running total on
    // screen still counts it.
    if (sweets::Material* real = Real().get(); real && real->lv_ < sweets::Material::MAX_LV) {
        real->exp_ += step;
        // Levels stop at the maximum a record may hold.
        while (real->lv_ < sweets::Material::MAX_LV && real->exp_ >= real->NextLvNeedExp()) {
            // The need is taken off before LevelUp, while it is still that of the level just
            // filled. What remains carries over, and one step can pass several levels.
            real->exp_ -= real->NextLvNeedExp();
            real->LevelUp();
        }
        RefreshCopy();
    }
    m.itemUpExpTempSum_ += step;
    if (copy && copy->lv_ > before) {
        m.itemUseNowLevelUpSum += copy->lv_ - before;
        m.itemUseDrawLevelUp = 60;
    }
}

// What the effect's frame brings, right after it advanced (and so before
// the frame is drawn): the credits of the items past the line, their puffs,
// and each change on the first frame of its burst.
void EffectAdvance(SubForm& w) {
    auto& m = M();
    const int32_t ef = m.useItemEffectFrame_;
    const int32_t a = UsedAmount();
    const bool day = AppData::WeeklyBonusNow(AppData::WEEKLY_BONUS_MATERIAL);
    for (int32_t i = 0; i < a; ++i) {
        const int32_t pos = itemuse::FallPosition(ef, i, a);
        // The flag makes each item count once, since its position stays past the line on later
        // frames.
        if (pos > 64 && !m.itemExpUp_[size_t(i)]) {
            m.itemExpUp_[size_t(i)] = true;
            m.itemUseRestUpExp_ += itemuse::ItemExp(w.Manage().nowItemExp, a, day);
            // The speed is set afresh from everything still waiting, so overlapping credits do not
            // pile up behind the display.
            m.tempNowUpPerFrame_ = m.itemUseRestUpExp_ / 7;
            update::App(w).PlaySe(SE_PON);
        }
        // This line lies 20 higher, so the puff starts before the credit: for the first item on
        // frame 20 against frame 27.
        if (pos > 44 && !m.itemMowa_[size_t(i)]) {
            m.itemMowa_[size_t(i)] = true;
            m.mowamowaOn_ = itemuse::kPuffTime;
        }
    }
    const auto eff = Previews();
    int32_t f = 0;
    for (int32_t k = 0; k < 5; ++k) {
        if (m.nowUseItemChangeKind_[size_t(k)] <= 0)
            continue;
        // f counts just the kinds that change, so their bursts follow each other without gaps. If
        // sweetness and calories change, they get frames 75 to 83 and 85 to 93.
        const int32_t from = itemuse::kEndFrame + 10 * f++;
        if (ef > from && ef < from + 10 && !Changed(k)) {
            Changed(k) = true;
            // The copy changes with the burst so that the number on screen moves at that moment.
            // The real material stays as it was until Confirm.
            if (sweets::Material* copy = Copy()) {
                auto [value, boost] = Param(*copy, k);
                *value += eff[size_t(k)];
                *boost += eff[size_t(k)];
            }
            update::App(w).PlaySe(SE_KIRAN);
        }
    }
}

}  // namespace

bool UpdateItemUse(SubForm& w) {
    auto& m = M();
    auto& t = T();
    // The list and the amount step have separate animation counters, and one stands still while
    // the other runs.
    if (m.itemAmountSelect_)
        m.newWindowFrame_ = update::Next(m.newWindowFrame_);
    else
        w.frame_ = update::Next(w.frame_);
    // Stops at 1, not 0, so the level-up sign stays on screen until Confirm clears it.
    if (m.itemUseDrawLevelUp > 1)
        --m.itemUseDrawLevelUp;
    if (m.mowamowaOn_ > 0)
        --m.mowamowaOn_;
    if (w.page_ > t.pageMaxNow_)
        w.page_ = t.pageMaxNow_;
    // Comes before the effect advances, so experience credited in this update starts to move in
    // the next one. It also runs during the key wait.
    Transfer();
    if (m.useItemEffectFrame_ > 0) {
        if (!m.useItemKeyWait_) {
            ++m.useItemEffectFrame_;
            // The new frame is tested before EffectAdvance runs, so that frame is still handled
            // once more before the window waits for the key.
            if (m.useItemEffectFrame_ >= itemuse::KeyWaitFrame(UsedAmount(), ChangeKinds())) {
                m.useItemKeyWait_ = true;
                m.mowamowaOn_ = 0;
            }
            EffectAdvance(w);
        } else if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
            Confirm(w);
        }
        // Leaves before the key handling below, so the list, the amount and the back key do
        // nothing while the effect runs.
        return true;
    }
    itemuse::Preview(w);
    const OwnedEntry* e = ChosenItem();
    parts::AmountOrPageKeys(w, e);
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        if (m.itemAmountSelect_) {
            // AmountOrPageKeys may have changed the amount since the first preview, and Start
            // fixes whatever the preview holds.
            itemuse::Preview(w);
            // A use that would change nothing keeps the amount step open, and the key press has no
            // further effect.
            if (e && itemuse::UseDoesSomething())
                Start(w);
            return true;
        }
        if (e) {
            m.itemAmountSelect_ = true;
            m.newWindowFrame_ = 0;
            update::RedrawAll(w);
            return true;
        }
    }
    if (update::Back(w)) {
        // Back leaves the amount step first and closes the window from the list. Either way the
        // amount returns to 1, so the list previews a single item again.
        if (m.itemAmountSelect_)
            m.itemAmountSelect_ = false;
        else
            w.Pop();
        m.nowUseItemAmount_ = 1;
    }
    return true;
}

bool PreDrawItemUse(SubForm& w, Graphics* g) {
    auto& m = M();
    Paint p(g);
    // Centres the window: a height of 300 gives (300 - 273) / 2 = 13, and a lower view gives 0.
    // DrawItemUse works out the same value, and the two must match or the contents would slip out
    // of the frame.
    const int32_t top = std::max(0, (GameHeight() - itemuse::kWindowH) / 2);
    const bool busy = m.itemAmountSelect_ || m.useItemEffectFrame_ > 0;
    Sprite(p, parts::COM, 0, top, SEB_ITEM_USE_FRAME, busy ? 1 : 0);
    auto& world = WorldState::Get();
    if (m.itemAmountSelect_ && !world.GetFlag(state::Flag::FLAG_FIRST_ITEM_TO_MATERIAL)) {
        w.Push(SubForm::MakeTalkForm(String(kHelp)));
        // Set together with the push; otherwise the next frame would open the talk again.
        world.SetFlag(state::Flag::FLAG_FIRST_ITEM_TO_MATERIAL);
    }
    return true;
}

namespace {

// Switches between 0 and 1 every ten frames: 25 gives 2 - 2 = 0 and 35 gives 3 - 2 = 1.
int32_t Bounce(int32_t n) {
    return n / 10 - 2 * (n / 20);
}

int32_t BonusFrame(int32_t a) {
    return a >= 50 ? 2 : a >= 30 ? 1 : a >= 10 ? 0 : -1;
}

void DrawPreviewNumber(const Paint& p, int32_t v, bool applied, int32_t x, int32_t y) {
    if (v == 0)
        return;
    // Before the effect the digit set shows the sign. During it a number appears just once its
    // change has been applied, in one set whatever the sign.
    if (M().useItemEffectFrame_ == 0)
        AppData::DrawNumImage(p, v > 0 ? SEB_BLUE : SEB_RED, std::abs(int64_t(v)), x, y,
                              Graphics::ANCHOR_RIGHT);
    else if (applied)
        AppData::DrawNumImage(p, SEB_GREEN2, std::abs(int64_t(v)), x, y, Graphics::ANCHOR_RIGHT);
}

// The drawing half of the effect: the falling items, the puff and the
// bursts of the changes.
void EffectDraw(const Paint& p) {
    // Draws from the state EffectAdvance left and changes none of it, so drawing a frame twice
    // credits nothing twice.
    auto& m = M();
    const int32_t ef = m.useItemEffectFrame_;
    FallingItems(p, ef, UsedAmount());
    if (!m.useItemKeyWait_ && !AnyChanged() && m.mowamowaOn_ > 0)
        Puff(p, 38, 47, m.mowamowaOn_);
    int32_t f = 0;
    for (int32_t k = 0; k < 5; ++k) {
        if (m.nowUseItemChangeKind_[size_t(k)] <= 0)
            continue;
        // The same frames as in EffectAdvance. If one is altered the other must follow, or the
        // burst and the change of the number would drift apart. Within a burst the sprite frame
        // runs from 0 to 4.
        const int32_t from = itemuse::kEndFrame + 10 * f;
        if (ef > from && ef < from + 10)
            Sprite(p, parts::EFFECT, UP_EFFECT_X[size_t(k)] + 10, UP_EFFECT_Y[size_t(k)] + 50,
                   EFF_EXPLOSION, (ef - from) / 2);
        ++f;
    }
}

}  // namespace

void DrawItemUse(SubForm& w, Graphics* g) {
    auto& m = M();
    Paint p(g);
    const int32_t top = std::max(0, (GameHeight() - itemuse::kWindowH) / 2);
    p->PushOrigin(float(p->GetOriginX()), float(p->GetOriginY() + top));
    // Keeps the numbers in step with a cursor moved since the last update; during the effect it
    // does nothing.
    itemuse::Preview(w);
    const int32_t ef = m.useItemEffectFrame_;
    DrawSelectEquipWindow(w, p, 52, true);
    sweets::Material* copy = Copy();
    p->SetColor(tables::ColorOfRGB(230, 174, 23));
    p->FillRect(8, 20, 96, 87);
    p->SetColor(tables::ColorOfRGB(255, 251, 239));
    p->FillRect(9, 21, 94, 85);
    p->SetColor(tables::ColorOfRGB(230, 247, 255));
    p->FillRect(10, 22, 92, 83);
    if (copy) {
        copy->DrawPointCenter(g, 55, 63);
        Text(p, Lit(u"Lv."), 17, 4, Graphics::ANCHOR_LEFT, kBlack);
        p->SetColor(kBlack);
        std::array<char16_t, 32> buf{};
        p->DrawString(NumText(copy->lv_, buf), 50, 4, Graphics::ANCHOR_CENTER);
        const int32_t need = copy->NextLvNeedExp();
        AppData::DrawNumImage(p, SEB_NUMBER00, std::max(0, need - copy->exp_), 157, 4,
                              Graphics::ANCHOR_RIGHT);
        // The product is widened to 64 bits before the division, and a need of 0 gives 0 percent.
        // The bar is half as many pixels wide, so 37 percent draws 18, and below 2 percent there
        // would be nothing to draw.
        const int32_t percent = need > 0 ? int32_t(int64_t(copy->exp_) * 100 / need) : 0;
        if (percent >= 2) {
            p->SetColor(tables::ColorOfRGB(132, 255, 0));
            p->FillRect(65, 14, float(percent / 2), 1);
        }
        if (ef == 0) {
            AppData::DrawNumImage(p, SEB_BLUE, itemuse::PreviewExp(w), 224, 4,
                                  Graphics::ANCHOR_RIGHT);
        } else if (m.itemUpExpTempSum_ > 0) {
            AppData::DrawNumImage(p, SEB_GREEN, m.itemUpExpTempSum_, 224, 4,
                                  Graphics::ANCHOR_RIGHT);
            std::array<char16_t, 32> buf{};
            const int32_t digits = NumText(m.itemUpExpTempSum_, buf).Length();
            // The digits are aligned right, so the sprite in front of them moves left by 8 for
            // each digit: three digits put it at 191.
            Sprite(p, parts::COM, 215 - 8 * digits, 4, SEB_GREEN, 11);
        }
        AppData::DrawNumImage(p, SEB_NUMBER00, copy->sweet_, 179, 29, Graphics::ANCHOR_CENTER);
        AppData::DrawNumImage(p, SEB_NUMBER00, copy->tex_, 179, 50, Graphics::ANCHOR_CENTER);
        AppData::DrawNumImage(p, SEB_NUMBER00, copy->temperature_, 179, 71,
                              Graphics::ANCHOR_CENTER);
        AppData::DrawNumImage(p, SEB_NUMBER00, copy->calory_, 179, 90, Graphics::ANCHOR_CENTER);
        sweets::Sweets::DrawSweetIcon(g, copy->sweet_, 149, 29);
        sweets::Sweets::DrawTexIcon(g, copy->tex_, 149, 50);
        AppData::DrawNehudaNumImage(p, SEB_NEHUDA, copy->price_, 47, 85, Graphics::ANCHOR_CENTER);
    }
    DrawPreviewNumber(p, m.nowEffSweet, m.sweetChanged_, 224, 29);
    DrawPreviewNumber(p, m.nowEffTex, m.texChanged_, 224, 50);
    DrawPreviewNumber(p, m.nowEffTemper, m.tempChanged_, 224, 71);
    DrawPreviewNumber(p, m.nowEffCalory, m.caloryChanged_, 224, 90);
    if (m.nowEffPrice != 0) {
        if (ef == 0) {
            AppData::DrawNumImage(p, SEB_BLUE, std::abs(int64_t(m.nowEffPrice)), 67, 99,
                                  Graphics::ANCHOR_RIGHT);
            Sprite(p, parts::COM, 67, 99, SEB_BLUE, 14);
        } else if (m.priceChanged_) {
            AppData::DrawNumImage(p, SEB_GREEN, std::abs(int64_t(m.nowEffPrice)), 67, 99,
                                  Graphics::ANCHOR_RIGHT);
            Sprite(p, parts::COM, 67, 99, SEB_GREEN2, 14);
        }
    }
    const int32_t nf = m.newWindowFrame_;
    const int32_t bonus = BonusFrame(UsedAmount());
    if (m.itemAmountSelect_) {
        Sprite(p, parts::COM, 0, 112, SEB_NEW_WINDOW, 0);
        p->PushClip(0, 110, 240, 25);
        Sprite(p, parts::COM, 103, 130 - nf % 55, SEB_BIG_UP, 0);
        p->PopClip();
        if (const OwnedEntry* e = ChosenItem()) {
            const String name = MoveItem::GetName(e->id);
            const int32_t wname = p->StringWidth(name);
            Text(p, name, 120, 148, Graphics::ANCHOR_CENTER, kBlack);
            Sprite(p, parts::EFFECT, 100 - wname / 2, 147, EFF_REWARD_ICON, 0);
            SubForm::DrawRareGauge(p, MoveItem::GetRare(e->id), 120 - wname / 2, 142);
            AppData::DrawNumImage(p, SEB_NUMBER2, UsedAmount(), 95, 176, Graphics::ANCHOR_CENTER);
            AppData::DrawNumImage(p, SEB_NUMBER2, e->amount, 141, 176, Graphics::ANCHOR_CENTER);
        }
        // Greyed when the use would change nothing (a material at the
        // maximum level and an item that moves no parameter).
        const bool usable = itemuse::UseDoesSomething();
        Text(p, Lit(u"使用する"), 120, 215, Graphics::ANCHOR_CENTER,
             usable ? kBlack : tables::COLOR_TEXT_GRAY);
        // Without a usable item the area is not registered, so a tap there does not decide. The
        // key itself is tested again in UpdateItemUse.
        if (usable)
            CommandArea(p, 110, 217, 20, 6);
        if (Graphics* gr = p->GetGraphics()) {
            const int32_t b = (nf % 20) / 5;
            using tovel::vanta::ui::TouchOption;
            GameView::AddTouch(
                gr, GameView::ID_PREV, 41 - b, 163, 60, 36, GameView::KEYID_LEFT,
                TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(50, -10, 0, 0));
            GameView::AddTouch(
                gr, GameView::ID_NEXT, 168 + b, 163, 60, 36, GameView::KEYID_RIGHT,
                TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(10, 50, 0, 0));
        }
        if (bonus >= 0)
            Sprite(p, parts::COM, 105, 197 + Bounce(nf), SEB_BONUS, bonus);
        if (AppData::WeeklyBonusNow(AppData::WEEKLY_BONUS_MATERIAL))
            if (g)
                screen::GameForm::DrawYoubiInfo2(g, 51, 230 - Bounce(nf), 1);
    }
    if (bonus >= 0) {
        if (ef == 0)
            Sprite(p, parts::COM, 187, 13 + Bounce(nf), SEB_BONUS, bonus);
        else if (!m.useItemKeyWait_ && !AnyChanged())
            Sprite(p, parts::COM, 41, 33 + Bounce(ef), SEB_BONUS, bonus);
    }
    if (m.itemUseDrawLevelUp > 0) {
        const int32_t sum = m.itemUseNowLevelUpSum;
        const int32_t x = sum < 10 ? 75 : 81;
        // A single level shows just the sign; the number is added from two levels on.
        if (sum > 1)
            AppData::DrawNumImage(p, SEB_NUMBER2, sum, x, 17, Graphics::ANCHOR_RIGHT);
        const int32_t c = m.itemUseDrawLevelUp;
        // The counter falls from 60, so the sign opens with frames 1, 2, 1 for two counts each and
        // then rests on frame 0.
        Sprite(p, parts::COM, x, 18, SEB_LEVEL_UP, c >= 59 ? 1 : c >= 57 ? 2 : c >= 55 ? 1 : 0);
    }
    if (ef > 0)
        EffectDraw(p);
    // Drawn last, so the text lies over the window while the effect waits for the key that runs
    // Confirm.
    if (m.useItemKeyWait_) {
        PowerUpDone(p, 120, 174);
        // The whole screen decides, as a talk's does (the view's plus id
        // would click key 0 and draw its sign).
        GameView::AddTouch(GameView::ID_DLGCMD, 0);
    }
    p->PopOrigin();
}

}  // namespace kinds

}  // namespace game::windows::manage
