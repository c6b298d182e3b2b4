// The commands the information windows carry out: finishing the sweet
// being made, selling, renaming, entering a contest, the lab, placing.

#include <algorithm>
#include <optional>

#include "framework/app/FormManagerBase.h"
#include "game/boot/MyFormBase.h"
#include "game/contest/Concours.h"
#include "game/data/Shelf.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/making/MakingForm.h"
#include "game/making/RecipeBox.h"
#include "game/online/FriendData.h"
#include "game/save/ShopRecord.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/manage/ClerkWindows.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/RecipeLists.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::windows::recipe {

using state::AppData;
using state::Flag;
using state::WorldState;
using sweets::Sweets;
using sweets::WorldSweets;

namespace {

// Fills the caller's own slot when it is empty, so the new sweet stays there and later calls get
// the same one.
Sweets& Held(Ref<Sweets>& slot) {
    if (!slot)
        slot = core::New<Sweets>();
    return *slot;
}

// Gives a sweet even when the slot was empty. RenameRecipe and RecommendSweet look at the slot
// itself instead and do nothing when it is null.
Sweets& Info() {
    return Held(SubForm::Shared().recipe.infoSweets_);
}

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(String::Static(s.data(), int32_t(s.size())));
}

String Number(int64_t n) {
    return String::FromUtf8(std::to_string(n));
}

void Talk(SubForm& w, const String& text) {
    w.Push(SubForm::MakeTalkForm(text));
}

// The friend service's id as the record's owner: 1 to 9 decimal digits, so
// that it reads as an int32; anything else owns no record.
std::optional<int32_t> OwnerId(const String& id) {
    // Nine digits reach 999999999 at most, below the int32 limit of 2147483647, so the sum can't
    // overflow. A sign or a space gives no owner, and leading zeros drop out: 0042 becomes 42.
    const std::u16string_view v = id.IsNull() ? std::u16string_view() : id.view();
    if (v.empty() || v.size() > 9)
        return std::nullopt;
    int32_t n = 0;
    for (const char16_t c : v) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + int32_t(c - u'0');
    }
    return n;
}

void Refuse(SubForm& w, std::u16string_view text) {
    w.Push(SubForm::MakeDialog(Lt(text), String(u"了解")));
}

// An empty lab slot (no recipe, or no pieces) holds nothing.
bool InLab(const Sweets& s) {
    // A single piece counts as none, as it does in FinishSweet. The id must not be negative, or
    // two sweets without a recipe id would match.
    const Sweets& lab = LabSlot();
    return lab.recipeId_ >= 0 && lab.haveMaterial_.Size() > 1 && lab.recipeId_ == s.recipeId_;
}

bool Entered(const Sweets& s) {
    const auto& entry = WorldSweets::Get().concour_sweets;
    return entry && entry->recipeId_ >= 0 && entry->recipeId_ == s.recipeId_;
}

// Null for a position outside the list or an empty entry. The pointer belongs to allRecipe_, so it
// is fetched anew after an erase, as SellRecipe does.
Sweets* Recipe(int32_t position) {
    auto& list = WorldSweets::Get().allRecipe_;
    if (position < 0 || size_t(position) >= list.size())
        return nullptr;
    return list[size_t(position)].get();
}

}  // namespace

// Each failed test only opens a talk and leaves the making state alone. A sweet with two or more
// pieces and a main part is marked as a result, has its height set and goes on to the choice of a
// clerk.
void FinishSweet(SubForm& w) {
    Sweets& s = Sweets::GetInstance();
    auto& making = state::MakingState::Get();
    const int32_t pieces = int32_t(s.haveMaterial_.Size());
    if (pieces == 0) {
        Talk(w, Lt(u"何も置かれていませんよ？"));
    } else if (pieces == 1) {
        Talk(w, Lt(u"何もないように見えます…お菓子を完成させてくださいね。"));
    } else if (!making.mainSucretUse) {
        Talk(w, Lt(u"ﾒｲﾝのお菓子がありません。"));
    } else {
        making.resultNow_ = true;
        making.selectResult_ = 0;
        s.SetMostHeight();
        w.Push(manage::MakeTalkAndClerkForm(
            Lt(u"最後に仕上げをする店員さんを選びます、どの創作スキルを使いましょう。")));
    }
}

// The refusals come before the first change, so a refused sale leaves everything as it was. The
// points are read before the info sweet is reset; the erase goes by the selected position, and the
// info is then filled from the recipe now found there.
void SellRecipe(SubForm& w) {
    Sweets& info = Info();
    if (info.sellingNow_)
        return Refuse(w, u"陳列中の商品ﾚｼﾋﾟは消せません");
    if (InLab(info))
        return Refuse(w, u"強化中の商品ﾚｼﾋﾟは消せません");
    if (Entered(info))
        return Refuse(w, u"コンクールに応募中の<br>レシピは売却できません");
    const int32_t points = info.GetRecyclePoint();
    String text = boot::MyFormBase::LT(String(u"<0>SPで売却しました。"), Number(points));
    update::App(w).AddRecyclePoint(points);
    WorldState& world = WorldState::Get();
    if (!world.GetFlag(Flag::FLAG_FIRST_RECIPE_SELL)) {
        text = text + String(u"\t") +
               Lt(u"このｼｭｶﾞｰﾎﾟｲﾝﾄを貯めると<co=0066cc>ﾊﾟﾃｨくじ</co>を引くことができますよ"
                  u"。\tレシピの種類によっては特定の曜日に２倍のSPが手に入ることもあるんです!!");
        world.SetFlag(Flag::FLAG_FIRST_RECIPE_SELL);
    }
    Talk(w, text);
    auto& recipe = SubForm::Shared().recipe;
    making::EraseSelectRecipe(recipe.nowSelectRecipeNo_);
    const int32_t held = making::GetHaveRecipeAmount();
    // Selling the last recipe of the list leaves the position past the end: with position 6 and 6
    // recipes left, the selection returns to 0.
    if (recipe.nowSelectRecipeNo_ >= held)
        recipe.nowSelectRecipeNo_ = 0;
    info.ResetToNew();
    if (Sweets* next = Recipe(recipe.nowSelectRecipeNo_))
        next->CopySweets(info);
    // The last page counted from 0, six recipes to a page: 13 give 2, 12 give 1, and none gives 0
    // because -1 / 6 truncates to 0.
    SubForm::Shared().travel.pageMaxNow_ = (held - 1) / 6;
}

// A shelf holds its own copy of the sweet, so a new name has to be carried to each shelf in use
// with this recipe id. A recipe that is not on sale has no shelf to update.
void RenameShelvesOf(const Sweets& info) {
    WorldState& world = WorldState::Get();
    const Sweets* recipe = Recipe(info.recipeId_);
    if (!recipe || !recipe->sellingNow_)
        return;
    for (data::Shelf& shelf : world.Part<data::ShopObjects>().shelf_)
        if (shelf.available_ && shelf.goods_.recipeId_ == info.recipeId_)
            shelf.goods_.name_ = info.name_;
}

void RenameRecipe(SubForm&) {
    Ref<Sweets> info = SubForm::Shared().recipe.infoSweets_;
    if (!info)
        return;
    // The callback keeps its own reference, so the sweet stays alive until the name is in, even if
    // the shared slot is given another one.
    info->InputName([info] { RenameShelvesOf(*info); });
}

void EnterContest(SubForm& w) {
    AppData& app = update::App(w);
    WorldState& world = WorldState::Get();
    // 50399 is 13:59:59 in seconds, so from 14:00 (50400) on the talk speaks of next month.
    Talk(w, app.GetTime() > 50399
                ? Lt(u"このお菓子でコンクールに挑戦します。来月の14:00まで待ちましょう。")
                : Lt(u"コンクールの予約が完了しました!!いよいよ午後からコンクールに出発します。"));
    int32_t fee = contest::Concours::GetExpense(world.nowConcourId_, world.nowConcourLv_);
    // The halving rounds down: a fee of 301 becomes 150.
    if (AppData::WeeklyBonusNow(0))
        fee /= 2;
    app.SubMoney(fee);
    app.AddPopup(boot::MyFormBase::LT(String(u"「<0>」に応募しました"),
                                      contest::Concours::GetName(world.nowConcourId_)),
                 50);
    // Set before the save below, so that the fee and the entry are saved together.
    world.SetFlag(Flag::CONCOUR_REGIST);
    SubForm::Shared().contest.returnNow_ = true;
    w.SaveOrTell();
}

void HandToLab(SubForm& w) {
    const Sweets& info = Info();
    if (info.sellingNow_)
        return Talk(w, Lt(u"お店に陳列されている商品ﾚｼﾋﾟは強化できません。"));
    // Staked and booked at once, a lost lab run would leave the entry
    // pointing at another recipe's slot.
    if (Entered(info))
        return Talk(w, Lt(u"コンクールに応募中の商品ﾚｼﾋﾟは強化できません。"));
    // Pushed before the talk, so that the talk opens on top of it.
    w.Push(MakeSelectKyoukaRecipeFormFor(info));
    w.Push(SubForm::MakeTalkForm(
        130, Lt(u"いいレシピですね、<br>こちらのお菓子ならお次の強化コースがご利用頂けます。")));
}

// The order matters. The shelf's old goods are read before ResetToNew wipes them, and the old
// recipe's selling mark is cleared before the chosen one's is set, so putting the same recipe back
// leaves it marked. The forms at the end are popped from the top down, which keeps the remaining
// indices valid: of 5 forms, 3, 2 and 1 go while 0 and 4 stay.
void PlaceRecipe(SubForm& w) {
    if (NotAvailFriendRecipe(w, Info()))
        return;
    auto& shared = SubForm::Shared();
    auto& world = WorldState::Get();
    shared.recipe.nowSetShelf_ = 0;
    shared.recipe.nowSetShelfCost_ = 0;
    shared.recipe.nowSetShelfId_ = 0;
    const int32_t slot = std::clamp(world.selectShelf_, 0, data::ShopObjects::SHELVES - 1);
    data::Shelf& shelf = data::ShopObjects::Get().shelf_[size_t(slot)];
    Sweets& info = Info();
    const bool oldRecipe = shelf.available_ && shelf.goods_.recipeId_ != 100;
    if (oldRecipe) {
        if (Sweets* old = Recipe(shelf.goods_.recipeId_))
            old->sellingNow_ = false;
        // The stock targets of the old kind are erased only when the kind really changes; a new
        // recipe of the same kind keeps them.
        const int32_t oldKind = shelf.goods_.sucretKind_;
        if (oldKind != info.sucretKind_ && screen::GameForm::LastKindStock(oldKind, 3))
            floor::EraseAllTargetStock(oldKind);
    }
    shelf.goods_.ResetToNew();
    info.CopySweets(shelf.goods_);
    shelf.CulcTrendBoost();
    String text;
    if (world.GetFlag(Flag::FLAG_SET_SUCRET)) {
        text = Lt(u"<0>を並べる準備が整いました。人気が出るといいですね!!");
    } else {
        text =
            Lt(u"<0>を並べる準備が整いました。\tキッチンから出来たてのお菓子が流れてきたら、棚"
               u"に補充していきます!!\tふふふ、お客さんの反応が楽しみですね。");
        world.SetFlag(Flag::FLAG_SET_SUCRET);
    }
    Talk(w, text.Replace(String(u"<0>"), shelf.goods_.name_));
    screen::GameForm::SetSelectChelfFlag(false);
    if (Sweets* chosen = Recipe(shared.manage.selected_))
        chosen->sellingNow_ = true;
    // The flag is set along with the delay, so this starts only once, however often such a sweet
    // is placed.
    if (!world.GetFlag(Flag::FLAG_JELLY) && info.GetMainMaterialId() == 2) {
        world.SetDelay(state::Delay::DELAY_JELLY, 50);
        world.SetFlag(Flag::FLAG_JELLY);
    }
    shelf.amountsOfGoods_ = 0;
    floor::EraseAllCustomerRootToShelf(slot);
    world.shelfReserve_[size_t(slot)] = 0;
    // Only the shop screen below and the talk just opened stay.
    if (auto* manager = tovel::vanta::form::FormManagerBase::GetInstance())
        for (int32_t i = manager->GetFormsNum() - 2; i >= 1; --i)
            if (auto form = manager->GetForm(i))
                manager->Pop(form.get());
}

void RecommendSweet(SubForm& w) {
    Ref<Sweets> info = SubForm::Shared().recipe.infoSweets_;
    if (!info)
        return;
    screen::GameForm::SetMyShopOsusumeSweets(*info);
    // Without a usable friend id nothing can be sent: the upload fails as an
    // offline one does, and the new recommendation stays.
    const std::optional<int32_t> owner = OwnerId(online::FriendData::GetFriendID());
    if (!owner) {
        Talk(w, Lt(u"通信に失敗しました。電波状況のいい所でやり直して下さい。"));
        return;
    }
    // The row and the running state are in place before the worker starts, so it never begins
    // without them.
    w.send_ = save::ShopRecord::BuildRow(*AppData::GetInstance(), *owner);
    w.threadState_ = SubForm::THSTATE_RUN;
    w.StartWorker();
}

}  // namespace game::windows::recipe
