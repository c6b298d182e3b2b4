// The shop screen's operations on its seven shelf places: the keypad cursor,
// the attraction scan the customers choose by, the sales books of the
// shelves' sweets and their recipes, the material interest, the counts the
// clock asks for, and the merchant's talks about shelves and dough.

#include <algorithm>
#include <array>

#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/WindowTables.h"

namespace game::screen {

namespace {

using core::String;
using tovel::vanta::ui::Canvas;
using tovel::vanta::util::Log;

// Both caps apply to running totals that stop at the limit instead of wrapping round.
constexpr int32_t kMoneyCap = 999999999;
constexpr int32_t kAmountCap = 9999;
// This id marks goods without a recipe. RemoveShelf writes the same 100 through its own constant
// kEmptyRecipe, so the two values must stay equal.
constexpr int32_t kNoRecipe = 100;
// The limit is inclusive: sweets with month_ela 0, 1 or 2 count as new, and 3 does not.
constexpr int32_t kNewSweetsMonths = 2;
constexpr int32_t kInterestFull = 100;
// Five pieces of one material take its interest from kInterestFull down to 0.
constexpr int32_t kInterestPerPiece = 20;
constexpr int32_t kUnboostedTrend = 4;  // shelves boosted this far keep their interest
constexpr int32_t kIgnoredGenre = 4;
// The value lies past the last place, 6, so it must never be used as an index without a range
// check.
constexpr int32_t kPrepareNowhere = 10;

constexpr int32_t kMerchant = 71;
constexpr int32_t kItemShelfExtend = 5;
constexpr int32_t kItemRareDough = 9;
constexpr char16_t kShelfOfferTalk1[] =
    u"どうもこんにちは。<br>今日は新商品のお知らせにやってきました。";
constexpr char16_t kShelfOfferTalk2[] =
    u"<co=0066cc><0></co>を入荷しました。<br>これ買うとお店に設置できる棚の数が増えますよ!!\t"
    u"ぜひ買いにいらしてください。では、失礼します。";
constexpr char16_t kRareDoughTalk1[] = u"たまにピカピカに光るすごい生地ができることがあります。";
constexpr char16_t kRareDoughTalk2[] =
    u"すごい生地からできたお菓子が棚に陳列されると様々な効果が期待できますよ。";

// Each place's neighbour to the right, left, below and above.
constexpr std::array<std::array<int32_t, 4>, 7> kShelfMoves{{{1, 3, 4, 4},
                                                             {2, 0, 5, 5},
                                                             {3, 1, 3, 6},
                                                             {0, 2, 0, 2},
                                                             {5, 6, 0, 0},
                                                             {6, 4, 1, 1},
                                                             {4, 5, 2, 5}}};
// The preparation phase's vertical moves (kPrepareNowhere where none leads).
constexpr std::array<std::array<int32_t, 2>, 7> kPrepareVertical{{{kPrepareNowhere, 4},
                                                                  {kPrepareNowhere, 5},
                                                                  {kPrepareNowhere, 6},
                                                                  {kPrepareNowhere, 2},
                                                                  {0, kPrepareNowhere},
                                                                  {1, kPrepareNowhere},
                                                                  {2, kPrepareNowhere}}};

// Returns the shared shelf array itself, so changes made through the reference change the shop's
// state.
std::array<data::Shelf, data::ShopObjects::SHELVES>& Shelves() {
    return data::ShopObjects::Get().shelf_;
}

void AddCapped(int32_t& total, int32_t add, int32_t cap) {
    // The sum is formed in 64 bits, so it cannot overflow before it is cut to the cap: 999999990 +
    // 50 becomes 999999999.
    total = int32_t(std::min<int64_t>(int64_t(total) + add, cap));
}

// The recipe the goods were made from, or null.
sweets::Sweets* RecipeOf(const sweets::Sweets& goods) {
    // Goods without a recipe skip the search. Callers must handle null, and then book on the
    // shelf's goods alone.
    if (goods.recipeId_ == kNoRecipe)
        return nullptr;
    auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    // The search covers at most RECIPE_ALL entries even if the list is longer. Slots may be null,
    // and the match is by recipeId_, not by position in the list.
    const size_t n = std::min(recipes.size(), size_t(state::WorldState::RECIPE_ALL));
    for (size_t i = 0; i < n; ++i)
        if (recipes[i] && recipes[i]->recipeId_ == goods.recipeId_)
            return recipes[i].get();
    return nullptr;
}

// The talks open above the game state's shop screen, the one the clock runs.
void OpenTalk(const core::Ref<windows::SubForm>& window, const String& text) {
    // The cast gives null both when there is no game form and when the form is of another type. In
    // either case the talk is only logged and no window opens.
    auto* screen = dynamic_cast<GameForm*>(state::AppData::GetInstance()->frmGame_.get());
    if (!screen) {
        Log::Info(String(u"talk without a shop screen: ") + text, nullptr);
        return;
    }
    screen->OpenWindow(window, windows::WindowKinds::TYPE_TALK, text);
}

// The scan of the attraction rises, passing over one place (-1: none).
int32_t RisingAttraction(int32_t skip) {
    // The result is the last place whose attraction is greater than that of the place just before
    // it, or 0 if there is no such rise. With attractions 5, 9, 3, 4, 2, 2, 2 the rises are at
    // places 1 and 3, so the answer is 3.
    const auto& shelves = Shelves();
    int32_t result = 0;
    for (int32_t k = 1; k < int32_t(shelves.size()); ++k) {
        // A skipped place cannot be the result, but it still serves as the neighbour that the next
        // place is compared with.
        if (k == skip)
            continue;
        if (shelves[size_t(k)].atract_ > shelves[size_t(k - 1)].atract_)
            result = k;
    }
    return result;
}

}  // namespace

// ---- the keypad cursor

namespace {

// Which of right, left, down, up fires its repeat first (-1: none).
int32_t RepeatedArrow(Canvas& canvas) {
    // The order of the keys is the column order of kShelfMoves, and the returned index is used
    // directly as the column. If several arrows fire at once, the first in this list wins and the
    // others are not asked.
    const int32_t keys[] = {Canvas::KEY_RIGHT, Canvas::KEY_LEFT, Canvas::KEY_DOWN, Canvas::KEY_UP};
    for (int32_t i = 0; i < 4; ++i)
        if (canvas.CheckKeyRepeat(keys[i]))
            return i;
    return -1;
}

}  // namespace

void GameForm::KeyShelfSelect() {
    state::WorldState& w = state::WorldState::Get();
    // The arrows move the cursor only while a shelf is being chosen or a sweet is being set, and
    // not while the information view is open.
    const bool choosing = (w.selectChelfFlag_ || w.setSweetsNow_) && !w.infoViewNow_;
    const int32_t from = w.selectShelf_;
    // The starting place is checked because the selection can be out of range, for instance 10
    // after a preparation move. The arrows then change nothing.
    if (choosing && canvas_ && from >= 0 && from < int32_t(kShelfMoves.size())) {
        const int32_t arrow = RepeatedArrow(*canvas_);
        if (arrow >= 0) {
            // The row is the current place and the column the arrow: from place 2, down (column 2)
            // leads to 3 and up (column 3) to 6.
            w.selectShelf_ = kShelfMoves[size_t(from)][size_t(arrow)];
            cursorHideWait_ = CURSOR_HIDE_WAIT;
            // Every entry of kShelfMoves is between 0 and 6, so the new place can index the
            // shelves without a check. The first soft key offers SOFT_TEKKYO only where a shelf
            // stands.
            const bool stands = Shelves()[size_t(w.selectShelf_)].available_;
            SetSoftLabel(SoftLabelText(stands ? windows::SOFT_TEKKYO : windows::SOFT_NONE),
                         SoftLabelText(windows::SOFT_MODORU), GetSoftLabel3(), GetSoftLabel4());
        }
    }
    // The countdown runs on every call, whether or not a key was pressed, and stops at 0. A move
    // therefore sets it to CURSOR_HIDE_WAIT and loses one step in the same call.
    cursorHideWait_ = state::AppData::ClampMin(cursorHideWait_ - 1, 0);
}

void GameForm::KeyShelfSelectPrepare() {
    state::WorldState& w = state::WorldState::Get();
    const bool choosing = (w.selectChelfFlag_ || w.setSweetsNow_) && !w.infoViewNow_;
    const int32_t from = w.selectShelf_;
    if (choosing && canvas_ && from >= 0 && from < int32_t(kShelfMoves.size())) {
        const int32_t arrow = RepeatedArrow(*canvas_);
        if (arrow >= 0) {
            // Right and left share the table of the normal cursor. Down and up, arrows 2 and 3,
            // use columns 0 and 1 of kPrepareVertical: from place 3, up leads to 2, while down
            // gives kPrepareNowhere.
            w.selectShelf_ = arrow < 2 ? kShelfMoves[size_t(from)][size_t(arrow)]
                                       : kPrepareVertical[size_t(from)][size_t(arrow - 2)];
            cursorHideWait_ = CURSOR_HIDE_WAIT;
            // The range test must come before the lookup, because a vertical move can set the
            // selection to 10. Such a selection counts as a place without a shelf.
            const bool stands = w.selectShelf_ < int32_t(Shelves().size()) &&
                                Shelves()[size_t(w.selectShelf_)].available_;
            SetSoftLabel(SoftLabelText(stands ? windows::SOFT_TEKKYO : windows::SOFT_NONE),
                         SoftLabelText(windows::SOFT_MODORU), GetSoftLabel3(), GetSoftLabel4());
        }
    }
    cursorHideWait_ = state::AppData::ClampMin(cursorHideWait_ - 1, 0);
}

void GameForm::UpdateLikeScope() {
    // The saved value is the inverse of the flag: 0 while selectChelfFlag_ is set and 1 otherwise.
    state::AppData::GetInstance()->SetSaveInt(state::AppData::SAVEI_LIKE_SCOPE_SELECT,
                                              state::WorldState::Get().selectChelfFlag_ ? 0 : 1);
}

// ---- recipes and shelf kinds

bool GameForm::CheckHaveSetAvailRecipe() {
    // One recipe that is available and not on sale is enough. The answer relies on the sellingNow_
    // marks, which RecomputeSellingMarks derives from the shelves.
    for (const auto& r : sweets::WorldSweets::Get().allRecipe_)
        if (r && r->recipeAvailable_ && !r->sellingNow_)
            return true;
    return false;
}

void GameForm::RenameShelfSweet(int32_t id) {
    auto& shelves = data::ShopObjects::Get().shelf_;
    // An id outside the shelves is ignored, unlike in the booking methods below, where at()
    // throws.
    if (id >= 0 && size_t(id) < shelves.size())
        shelves[size_t(id)].goods_.SetName(true);
}

void GameForm::AddAvailShelfKind(int32_t kind) {
    // A kind outside the array throws std::out_of_range. A negative one does too, because the cast
    // turns it into a huge index.
    state::WorldState::Get().availShelfKind_.at(size_t(kind)) = true;
}

int32_t GameForm::GetAvailableShelfAmount() {
    const auto& kinds = state::WorldState::Get().availShelfKind_;
    return int32_t(std::count(kinds.begin(), kinds.end(), true));
}

void GameForm::SetMyShopOsusumeSweets(const sweets::Sweets& setSweets) {
    // The argument is the source and the world's myselfSweets the target, which must already exist
    // because it is dereferenced here.
    setSweets.CopySweets(*sweets::WorldSweets::Get().myselfSweets);
}

// ---- attraction

int32_t GameForm::Get1stAtractSheldId() {
    return RisingAttraction(-1);
}

int32_t GameForm::Get2ndAtractSheldId() {
    // The same scan runs again without the place it found first. In the example at
    // RisingAttraction the first scan gives 3 and this one 1. If no other place rises the answer
    // is 0, which can equal the first one.
    return RisingAttraction(Get1stAtractSheldId());
}

// ---- the sales books

void GameForm::ShelfAddTotalSumMoney(int32_t shelf_id, int32_t addMoney) {
    // goods_ is the shelf's own sweet, separate from the recipe it was made from, so a sale is
    // booked in both. A shelf id out of range throws.
    sweets::Sweets& goods = Shelves().at(size_t(shelf_id)).goods_;
    AddCapped(goods.totalSellMoney_, addMoney, kMoneyCap);
    // The recipe's total is capped on its own, since it can differ from the total of the goods on
    // the shelf.
    if (sweets::Sweets* recipe = RecipeOf(goods))
        AddCapped(recipe->totalSellMoney_, addMoney, kMoneyCap);
}

// Works like ShelfAddTotalSumMoney, but counts pieces and stops at 9999.
void GameForm::ShelfAddTotalSumAmount(int32_t shelf_id, int32_t addAmount) {
    sweets::Sweets& goods = Shelves().at(size_t(shelf_id)).goods_;
    AddCapped(goods.totalSellAmount_, addAmount, kAmountCap);
    if (sweets::Sweets* recipe = RecipeOf(goods))
        AddCapped(recipe->totalSellAmount_, addAmount, kAmountCap);
}

// Sorts the place numbers by this month's sales, smallest first, so the best seller stands last.
// The returned reference points into the world state, and the next call overwrites its contents.
const std::array<int32_t, 7>& GameForm::ArrangeShelfSales() {
    state::WorldState& w = state::WorldState::Get();
    auto& ids = w.arrangeShelfSales_result;
    auto& sales = w.arrangeShelfSales_tmp;
    const auto& shelves = Shelves();
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i] = int32_t(i);
        sales[i] = shelves[i].salesMonth_;
    }
    // Bubble sort: only a strictly larger neighbour moves, so it is stable.
    for (size_t pass = 0; pass + 1 < ids.size(); ++pass)
        for (size_t j = 0; j + 1 < ids.size() - pass; ++j)
            if (sales[j] > sales[j + 1]) {
                // Sales and ids are swapped together so that each id stays beside its figure. For
                // three places with sales 30, 10, 20 the ids would end as 1, 2, 0.
                std::swap(sales[j], sales[j + 1]);
                std::swap(ids[j], ids[j + 1]);
            }
    return ids;
}

int32_t GameForm::GetNowSales() {
    return state::WorldState::Get().NowSales();
}

// Places without a shelf add nothing, even if an upkeep cost is still stored there.
int32_t GameForm::CulcAllShelfUpkeepCost() {
    int32_t sum = 0;
    for (const data::Shelf& s : Shelves())
        if (s.available_)
            sum += s.upkeepCost_;
    return sum;
}

// ---- material interest

void GameForm::ResetInterstAll() {
    state::WorldState::Get().materialInterest_.fill(kInterestFull);
}

void GameForm::UpdateMaterialInterest() {
    // The update is a plain refill: every material goes back to 100, whatever its interest was
    // before.
    ResetInterstAll();
}

// Lowers the interest of the materials used by the sweets on the shelves. A material loses 20 for
// each piece, so one used twice on a shelf, or once on two shelves, falls from 100 to 60.
void GameForm::OpenAndSubInterst() {
    auto& interest = state::WorldState::Get().materialInterest_;
    for (const data::Shelf& s : Shelves()) {
        if (!s.available_ || s.trendBoost_ >= kUnboostedTrend)
            continue;
        const auto& pieces = s.goods_.haveMaterial_;
        for (int32_t p = 0; p < pieces.Size(); ++p) {
            const sweets::Material& m = pieces[p];
            // The id is checked before it is used as an index, so pieces with an id outside the
            // interest table are passed over, as are those of genre 4.
            if (m.genre_ == kIgnoredGenre || m.id_ < 0 || size_t(m.id_) >= interest.size())
                continue;
            int32_t& entry = interest[size_t(m.id_)];
            // The floor keeps the interest from turning negative: 10 - 20 gives 0.
            entry = std::max(entry - kInterestPerPiece, 0);
        }
    }
}

void GameForm::AddInterstAll(int32_t add) {
    // The sum is formed in 64 bits and cut at 100, so 90 + 20 gives 100.
    for (int32_t& entry : state::WorldState::Get().materialInterest_)
        entry = int32_t(std::min<int64_t>(int64_t(entry) + add, kInterestFull));
}

// Here id is a shelf place, not a material. Every piece of that shelf's sweet raises its material,
// so a material used twice gains add twice. Unlike OpenAndSubInterst, this does not leave out
// genre 4.
void GameForm::AddInterst(int32_t id, int32_t add) {
    auto& interest = state::WorldState::Get().materialInterest_;
    const auto& pieces = Shelves().at(size_t(id)).goods_.haveMaterial_;
    for (int32_t p = 0; p < pieces.Size(); ++p) {
        const int32_t material = pieces[p].id_;
        if (material < 0 || size_t(material) >= interest.size())
            continue;
        int32_t& entry = interest[size_t(material)];
        entry = int32_t(std::min<int64_t>(int64_t(entry) + add, kInterestFull));
    }
}

int32_t GameForm::CheckShelfInterest(int32_t select) {
    // This reads the interest kept per shelf, a separate array from the material interest changed
    // above. An index out of range throws.
    return state::WorldState::Get().shelfInterest_.at(size_t(select));
}

// ---- counts

int32_t GameForm::CountShelfNewSweetsAmount() {
    int32_t n = 0;
    // Shelves are counted, not recipes, so the same new sweet on two shelves counts twice.
    for (const data::Shelf& s : Shelves())
        if (s.available_ && s.goods_.month_ela <= kNewSweetsMonths)
            ++n;
    return n;
}

int32_t GameForm::CountNewSweetsAmount() {
    int32_t n = 0;
    // Recipes are counted whether or not they are on sale, so the result can differ from
    // CountShelfNewSweetsAmount in either direction.
    for (const auto& r : sweets::WorldSweets::Get().allRecipe_)
        if (r && r->recipeAvailable_ && r->month_ela <= kNewSweetsMonths)
            ++n;
    return n;
}

int32_t GameForm::GetDiscoverComboNum() {
    const auto& found = state::WorldState::Get().discoverComboList_;
    return int32_t(std::count(found.begin(), found.end(), true));
}

// ---- the merchant

void GameForm::CheckShopAddShelfExtend() {
    state::AppData& app = *state::AppData::GetInstance();
    // No offer is made while the saved SAVEI_TARROW_COME is still 0.
    if (app.GetSaveInt(state::AppData::SAVEI_TARROW_COME) == 0)
        return;
    // The counter a is the number of offers already made and selects the condition that applies
    // next.
    const int32_t a = app.GetSaveInt(state::AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT);
    const int32_t b = app.GetSaveInt(state::AppData::SAVEI_ALL_COOK_AMOUNT);
    const int32_t c = app.GetTotalLoginAmount();
    // Only the condition for the current a can hold. With a = 3, b = 80 and c = 2 there is no
    // offer, but c = 3 brings one. From a = 5 on nothing matches, so the offers end after the
    // fifth.
    const bool offer = (a == 0 && b > 14) || (a == 1 && b > 29) || (a == 2 && b >= 20 && c >= 0) ||
                       (a == 3 && b >= 80 && c >= 3) || (a == 4 && b >= 150 && c >= 10);
    if (!offer)
        return;
    OpenTalk(windows::SubForm::MakeTalkForm(kMerchant, String(kShelfOfferTalk1)),
             String(kShelfOfferTalk1));
    // The item's name is translated first and then put into the <0> slot of the translated talk.
    const String text =
        LT(String(kShelfOfferTalk2), LT(sweets::ItemData::GetName(kItemShelfExtend)));
    OpenTalk(windows::SubForm::MakeTalkForm(kMerchant, text), text);
    making::AddItemStock(kItemShelfExtend, 1);
    // Counting the offer moves on to the next condition. Without this the same offer would return
    // on every call that meets the condition, adding stock each time.
    app.SetSaveInt(state::AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT, a + 1);
}

void GameForm::CheckHaveMochiMaker() {
    state::WorldState& w = state::WorldState::Get();
    // Nothing happens until at least one of the item is owned, and the flag keeps the two talks
    // from coming a second time.
    if (w.GetFlag(state::Flag::FLAG_FIRST_RARE_DOUGH) || making::GetKindItem(kItemRareDough) <= 0)
        return;
    OpenTalk(windows::SubForm::MakeTalkForm(String(kRareDoughTalk1)), String(kRareDoughTalk1));
    OpenTalk(windows::SubForm::MakeTalkForm(String(kRareDoughTalk2)), String(kRareDoughTalk2));
    w.SetFlag(state::Flag::FLAG_FIRST_RARE_DOUGH);
}

}  // namespace game::screen
