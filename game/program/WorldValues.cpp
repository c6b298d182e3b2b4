/*
 * Answers a headless script's questions about the running game, through one constant table that
 * ties a name to a small reader function. A caller finds an entry with FindWorldValue, or by its
 * position in WorldValues(), and calls its read with an index, which the plain values ignore. The
 * readers go to the game's shared state objects at the moment of the call and keep nothing, so two
 * reads may differ as the game runs. Results are widened to int64_t, so one kind of comparison
 * serves the whole table. Indexed readers do not check the index: the caller must keep it from 1
 * to maxIndex.
 */
#include "game/program/WorldValues.h"
#include "game/windows/recipe/Lab.h"

#include <algorithm>
#include <array>

#include "game/boot/FormManager.h"
#include "game/boot/SubFormBase.h"
#include "game/data/Dendou.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/Progress.h"
#include "game/making/KitchenLine.h"
#include "game/making/MakingForm.h"
#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/HeldItems.h"
#include "game/sweets/ItemData.h"
#include "game/travel/TripWindows.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::program {

namespace {

using state::AppData;
using state::WorldState;

// Fetched anew at each call, so nothing here touches AppData while the table is set up. The
// instance must exist by the time a value is read, because the pointer is dereferenced as it
// comes.
AppData& App() {
    return *AppData::GetInstance();
}

// Null without a form manager, without a form on top, or when the top form has another id or is no
// SubFormBase. Only the topmost form is looked at: a window lying under another kind of form is
// missed here, though OpenWindows counts it. The pointer is borrowed, so use it at once and do not
// keep it.
const boot::SubFormBase* TopWindow() {
    auto* manager = boot::FormManager::GetInstance();
    const auto top = manager ? manager->GetTopForm() : nullptr;
    return top && top->GetId() == AppData::FORMID_SUB
               ? dynamic_cast<const boot::SubFormBase*>(top.get())
               : nullptr;
}

// Goes through the whole stack of forms, covered ones too. The unused parameter is there to fit
// the signature of WorldValue::read.
int64_t OpenWindows(int32_t) {
    auto* manager = boot::FormManager::GetInstance();
    int64_t n = 0;
    // The manager is tested in the loop's condition, so without one the loop never runs and the
    // answer is 0.
    for (int32_t i = 0; manager && i < manager->GetFormsNum(); ++i)
        if (const auto form = manager->GetForm(i); form && form->GetId() == AppData::FORMID_SUB)
            ++n;
    return n;
}

// Hands a stored slot on unchanged, which is why the month and the week count from 0 in the table.
int64_t Save(state::SaveI slot) {
    return App().GetSaveInt(slot);
}

int64_t ShownMoneyPopups(int32_t) {
    int64_t n = 0;
    // An entry has to pass both tests: EFFECT_EMPTY is left out by name, and so is every negative
    // entry.
    for (const int32_t e : WorldState::Get().effect_)
        if (e != WorldState::EFFECT_EMPTY && e >= 0)
            ++n;
    return n;
}

int64_t PastLogs(int32_t) {
    int64_t n = 0;
    // All four slots are asked, so a filled one behind an empty one still counts. Each test adds 0
    // or 1: logs in slots 0 and 2 give 2.
    for (int32_t i = 0; i < 4; ++i)
        n += !travel::TripPastLogs::PastLog(i).empty();
    return n;
}

// An entry holds the name, the meaning, the highest index (0 for a plain value) and the reader.
// The lambdas capture nothing, which lets them become the plain function pointers of WorldValue.
// The array's length comes from the list, but each entry must be spelled WorldValue for the type
// to be deduced. Whether N is shifted is up to each reader: clerk and trip_equipment subtract 1,
// while item and plan pass N on as it is. Names must stay unique, as a lookup stops at the first
// match.
constexpr std::array kValues = {
    WorldValue{"dough", "pieces in the dough pile", 0,
               [](int32_t) { return int64_t(data::ShopObjects::Get().doughStock_.size()); }},
    WorldValue{"baskets", "baked sweets waiting in the baskets", 0,
               [](int32_t) { return int64_t(making::GetAvailableSucret()); }},
    WorldValue{"conveyor", "baked sweets on the conveyor, not yet in a basket", 0,
               [](int32_t) {
                   const auto& list = data::ShopObjects::Get().sucretOnConveyor;
                   // Pieces whose available_ is already true are left out: three on the list with
                   // one of them available give 2.
                   return int64_t(std::count_if(list.begin(), list.end(),
                                                [](const auto& s) { return !s.available_; }));
               }},
    WorldValue{"weekly_challenge", "1 while the hall of fame offers the weekly special", 0,
               [](int32_t) {
                   const auto& list = data::DendouOffers::Get().availDendouAll_;
                   // The special may stand anywhere among the offers, and an empty list gives 0.
                   return int64_t(std::any_of(list.begin(), list.end(), [](const data::Dendou& d) {
                       return d.id_ == data::Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL;
                   }));
               }},
    WorldValue{"shelf_bonus",
               "the shelves' goods' bonus: 1 appearance, 2 taste, 3 flavour, 4 price", 4,
               [](int32_t index) {
                   int64_t sum = 0;
                   // Every shelf adds its goods' bonus of the one kind asked for, so the answer is
                   // a total and not the best shelf.
                   for (const auto& shelf : data::ShopObjects::Get().shelf_) {
                       const auto& g = shelf.goods_;
                       // The order here gives the index its meaning and has to agree with the
                       // entry's text. Index 3 picks bonus[2], the flavour: two shelves with
                       // flavour bonuses 5 and 2 give 7. An index of 0 would wrap round to a huge
                       // size_t.
                       const std::array<int32_t, 4> bonus{g.bonusAppearance_, g.bonusTaste_,
                                                          g.bonusFlavor_, g.bonusSellPrice_};
                       sum += bonus[size_t(index - 1)];
                   }
                   return sum;
               }},
    WorldValue{"shelf_selecting", "1 while a shelf of the floor is selected", 0,
               [](int32_t) { return int64_t(WorldState::Get().selectChelfFlag_); }},
    WorldValue{"remodel", "1 while the shop screen shows the remodel screen", 0,
               [](int32_t) { return int64_t(WorldState::Get().nowReformMode_); }},
    WorldValue{"floor_flash", "steps left of the flash around the shop floor", 0,
               [](int32_t) { return int64_t(WorldState::Get().flashShopArea_); }},
    WorldValue{"menu_select", "the bottom bar's selected button, -1 for none", 0,
               [](int32_t) { return int64_t(WorldState::Get().nowAndroidMenuSelect_); }},
    WorldValue{"money", "the shop's money", 0, [](int32_t) { return App().GetNowMoney(); }},
    WorldValue{"window", "kind of the window on top, -1 when no window is on top", 0,
               [](int32_t) { return int64_t(TopWindow() ? TopWindow()->type_ : -1); }},
    WorldValue{"windows", "windows open", 0, &OpenWindows},
    WorldValue{"year", "the game year", 0, [](int32_t) { return Save(AppData::SAVEI_YEAR); }},
    WorldValue{"month", "the game month, 0 to 11", 0,
               [](int32_t) { return Save(AppData::SAVEI_MONTH); }},
    WorldValue{"week", "the week of the month, 0 to 3", 0,
               [](int32_t) { return Save(AppData::SAVEI_WEEK); }},
    WorldValue{"hour", "the hour the shop's clock shows", 0,
               [](int32_t) { return int64_t(App().GetTime() / 3600); }},
    WorldValue{"clerk", "1 while clerk N is offered for hire", 20,
               [](int32_t n) {
                   // Clerks count from 1 in a script and from 0 in the list: clerk.1 reads entry 0
                   // and clerk.20 entry 19. Any positive entry reads as 1, zero and negative ones
                   // as 0.
                   return int64_t(WorldState::Get().availableClerkList_[size_t(n - 1)] > 0);
               }},
    WorldValue{"pop", "the shop's popularity, the six customer groups summed", 0,
               [](int32_t) { return int64_t(floor::GetShopPopSum()); }},
    WorldValue{"points", "make points in the gauge", 0,
               [](int32_t) { return int64_t(App().GetMakePNow()); }},
    WorldValue{"points_limit", "the make-point gauge's limit", 0,
               [](int32_t) { return int64_t(App().GetMakePLimit()); }},
    WorldValue{"sales", "this month's sales", 0,
               [](int32_t) { return int64_t(App().GetThisMonth(AppData::Ledger::Sales)); }},
    WorldValue{"money_popups", "money pop-ups shown over the shop", 0, &ShownMoneyPopups},
    WorldValue{"contests", "contests offered on the contest list", 0,
               [](int32_t) { return int64_t(floor::GetAvailableConcoursAmount()); }},
    WorldValue{"contest", "the contest booked or on the list's page", 0,
               [](int32_t) { return int64_t(WorldState::Get().nowConcourId_); }},
    WorldValue{"board", "1 while the recipe lab's board game runs", 0,
               [](int32_t) { return int64_t(WorldState::Get().sugorokuNow_); }},
    WorldValue{"metal", "the board game's rare metal", 0,
               [](int32_t) { return int64_t(WorldState::Get().tiyokoHavePoint_); }},
    WorldValue{"jackpot", "the board game's jackpot points, 5 in jackpot mode", 0,
               [](int32_t) { return int64_t(WorldState::Get().sugorokuJpPoint_); }},
    WorldValue{"lab_continue", "make points the lab's month end asks to go on, 0 when not asked", 0,
               [](int32_t) { return int64_t(WorldState::Get().continueMakePoint); }},
    WorldValue{"lab_laps", "laps the board game's run has counted", 0,
               [](int32_t) { return int64_t(WorldState::Get().nowSugorokuLoop_); }},
    WorldValue{"lab_jackpot_mode", "1 while the board game runs its jackpot board", 0,
               [](int32_t) { return int64_t(screen::CheckJpModeNowIs()); }},
    WorldValue{"lab_square", "the board game's square the chick stands on", 0,
               [](int32_t) { return int64_t(WorldState::Get().nowSugorokuMasu_); }},
    WorldValue{"lab_banner", "ticks left of the board game's lap banner", 0,
               [](int32_t) { return int64_t(screen::Timers().sugorokuLoopExtendEffect); }},
    WorldValue{"lab", "the recipe staked in the lab, -1 for none", 0,
               [](int32_t) { return int64_t(windows::recipe::LabSlot().recipeId_); }},
    WorldValue{"judge_balloon", "the text of the challenge judge's balloon, -1 for none", 0,
               [](int32_t) -> int64_t {
                   const persons::Human& judge = making::MakingForm::O().D_Chara_1;
                   // dendouFukidashi_ decides whether there is a balloon at all. Without that
                   // test, a text id still held from an earlier balloon could pass for one on
                   // show.
                   return judge.dendouFukidashi_ == -1 ? -1 : judge.dendouFukidashiStringId_;
               }},
    WorldValue{"notices", "notices queued at the top of the shop", 0,
               [](int32_t) { return int64_t(App().popupBuffer_.Size()); }},
    WorldValue{"probes", "drawing-time probes the shop's last frame ran (debug builds)", 0,
               [](int32_t) { return int64_t(WorldState::Get().debugCheckCount) - 1; }},
    WorldValue{
        "trip_events", "events of the running trip's timeline", 0,
        [](int32_t) { return int64_t(save::HeldWorld::Get().allMoveSellOccurenece_.size()); }},
    WorldValue{"trip_shown", "events of the running trip revealed", 0,
               [](int32_t) { return int64_t(trip::Trip::GetReleasedEvent()); }},
    WorldValue{"trip_ended", "1 once the running trip's timeline has its closing event", 0,
               [](int32_t) {
                   const auto& run = save::HeldWorld::Get().allMoveSellOccurenece_;
                   // An empty timeline answers 0 before CheckNowLogEnd is asked, so 0 can mean a
                   // trip still going or no trip events at all. A script that must tell the two
                   // apart can read trip_events as well.
                   return int64_t(!run.empty() && travel::TripLog::CheckNowLogEnd(run));
               }},
    WorldValue{"past_logs", "finished trips kept in the past logs", 0, &PastLogs},
    WorldValue{"treasures", "treasure boxes of a finished trip still to open", 0,
               [](int32_t) {
                   int64_t n = 0;
                   // Only -1 marks a slot with nothing to open. Kind 0 is a box like the others:
                   // kinds 2, -1, 0 give 2.
                   for (const int32_t kind : WorldState::Get().tresureEventKind_)
                       n += kind != -1;
                   return n;
               }},
    WorldValue{"treasure_rarity", "the rarest box of a finished trip still to open, 0 for none", 0,
               [](int32_t) {
                   int64_t r = 0;
                   const WorldState& w = WorldState::Get();
                   // Kind and rarity sit in two lists joined by position, so the same s must index
                   // both. The rarity of a slot whose kind is -1 is ignored: kinds 1, -1, 3 with
                   // rarities 1, 3, 2 give 2, not 3.
                   for (size_t s = 0; s < w.tresureEventKind_.size(); ++s)
                       if (w.tresureEventKind_[s] != -1)
                           r = std::max<int64_t>(r, w.tresureEventRare_[s]);
                   return r;
               }},
    WorldValue{"treasure_balloon", "1 while a balloon shows over an opening box", 0,
               [](int32_t) {
                   const auto& t = windows::SubForm::Shared().travel;
                   // Both conditions are needed: a balloon that is set but has no frames left
                   // reads as 0.
                   return int64_t(t.tresureFukidashi_ != -1 && t.tresureFukidashiFrame_ > 0);
               }},
    WorldValue{"trip_stamina", "the running trip's stamina at its newest revealed event", 0,
               [](int32_t) {
                   const auto& run = save::HeldWorld::Get().allMoveSellOccurenece_;
                   const int32_t shown = trip::Trip::GetReleasedEvent();
                   // The count of revealed events doubles as the 1-based position of the newest:
                   // with 3 revealed, run[2] is read. Nothing revealed yet, or a count beyond the
                   // timeline (6 revealed of 5 held), gives -1 instead of reading outside the
                   // list.
                   return shown > 0 && size_t(shown) <= run.size()
                              ? int64_t(run[size_t(shown) - 1]->nowStamina_)
                              : int64_t(-1);
               }},
    WorldValue{"trip_takings", "the running trip's takings not yet paid out", 0,
               [](int32_t) { return int64_t(trip::Trip::GetMoveSalesUriageSum()); }},
    WorldValue{"trip_exp", "the stored sales experience", 0,
               [](int32_t) { return int64_t(trip::Trip::GetMoveSaleExp()); }},
    WorldValue{"trips", "successful trips counted", 0,
               [](int32_t) { return int64_t(App().GetGyousyouAmount()); }},
    WorldValue{"interior",
               "the shop's style of part N (roof, eaves, pillars, door, inner shop, "
               "flower bed, table, shutter)",
               8,
               [](int32_t n) {
                   const AppData& a = App();
                   // The order must follow the parts listed in the entry's text, since N is only a
                   // position: interior.5 reads parts[4], the inner shop. Moving a getter would
                   // silently change what existing scripts check.
                   const int32_t parts[] = {a.GetInteriorYane(),      a.GetInteriorHisashi(),
                                            a.GetInteriorHashira(),   a.GetInteriorGenkan(),
                                            a.GetInteriorInnerShop(), a.GetInteriorKadan(),
                                            a.GetInteriorTable(),     a.GetInteriorShutter()};
                   return int64_t(parts[size_t(n - 1)]);
               }},
    WorldValue{"coffee", "cups of the coffee command not yet served", 0,
               [](int32_t) { return int64_t(App().GetCoffeeStockAmount()); }},
    WorldValue{"medals", "satisfaction medals held", 0,
               [](int32_t) { return int64_t(App().GetMedal()); }},
    WorldValue{"tickets", "premium tickets held", 0,
               [](int32_t) { return int64_t(App().GetPlatinumMedal()); }},
    WorldValue{"evolve_tickets", "tickets the sweets' evolutions earned, not yet paid out", 0,
               [](int32_t) { return int64_t(App().GetEvolveGetTicket()); }},
    WorldValue{"item", "pieces of item N held", sweets::ItemData::AMOUNT_KIND - 1,
               [](int32_t n) { return int64_t(sweets::GetKindItem(n)); }},
    WorldValue{"trip_level", "the stored sales level", 0,
               [](int32_t) { return int64_t(trip::Trip::GetMoveSaleLv()); }},
    WorldValue{"recipes", "recipes in the recipe box", 0,
               [](int32_t) { return int64_t(making::GetHaveRecipeAmount()); }},
    WorldValue{"sp", "the player's sugar points", 0,
               [](int32_t) { return int64_t(App().GetRecyclePoint()); }},
    WorldValue{"trip_place", "the trip plan's place, -1 for none", 0,
               [](int32_t) { return int64_t(save::HeldWorld::Get().thisPlaceId_); }},
    WorldValue{"trip_minutes", "the trip plan's business minutes", 0,
               [](int32_t) { return int64_t(save::HeldWorld::Get().thisPlanTime_); }},
    WorldValue{"trip_plan", "the trip plan's strategy, -1 for none", 0,
               [](int32_t) { return int64_t(save::HeldWorld::Get().planNow_[0]); }},
    WorldValue{
        "trip_equipment", "trip equipment slot N's item, -1 when empty", 5,
        [](int32_t n) { return int64_t(save::HeldWorld::Get().equipItemNow_[size_t(n - 1)]); }},
    WorldValue{"plan", "business plan N: 1 offered, 2 done, 3 to 102 under way", 51,
               [](int32_t n) { return int64_t(WorldState::Get().investAvailable_[size_t(n)]); }},
};

}  // namespace

// The span looks into the constant table, so it stays valid for the whole run and the caller frees
// nothing. A position in it can stand for a value, as Script::Line::world does.
std::span<const WorldValue> WorldValues() {
    return kValues;
}

// The whole name must match, case included. An index has to be cut off first: "clerk" is found,
// "clerk.3" gives null. The result points into the table and is not the caller's to delete.
const WorldValue* FindWorldValue(std::string_view name) {
    for (const WorldValue& v : kValues)
        if (v.name == name)
            return &v;
    return nullptr;
}

}  // namespace game::program
