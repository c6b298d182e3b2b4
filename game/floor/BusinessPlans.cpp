// Business plans: the rules that offer them, the offer itself, the hours of
// work and the completion, with the queries the plan window and the menu use.

#include <algorithm>

#include "game/data/Invest.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/Progress.h"
#include "game/floor/ProgressWindows.h"
#include "game/persons/Roster.h"
#include "game/state/WorldState.h"

namespace game::floor {

using namespace persons;

using state::Flag;
using state::WorldState;
using namespace progress;

namespace {

// Plan ids run from 0 to 51 and index two world arrays. In investAddFlag_, 0 is not yet offered, 1
// waits for CheckNewInvest and 2 has been handed over; in investAvailable_, a value above
// INVEST_USED is counted up by DoInvestDevelop until the plan completes.
constexpr int32_t kPlans = 52;
constexpr int32_t kFirstPlanDelay = 30;
constexpr char16_t kPlanDone[] = u"店長!!<br>「<co=0066cc><0></co>」の投資が完了しました。";

WorldState& W() {
    return WorldState::Get();
}

bool InRange(int32_t id) {
    return id >= 0 && id < kPlans;
}

// Plans that bring a customer, and that customer's id.
bool BringsCustomer(int32_t id) {
    return (id >= 6 && id <= 25) || (id >= 29 && id <= 48) || id == 51;
}
// Meaningful only for ids that BringsCustomer accepts: 6 gives 24, 48 gives 66, and 51 leaves the
// pattern with 74 instead of 69. DevelopEndAct repeats these numbers, so both must change
// together.
int32_t CustomerOf(int32_t id) {
    return id == 51 ? 74 : id + 18;
}

const auto& Shelves() {
    return data::ShopObjects::Get().shelf_;
}

template <class Pred>
bool AnyShelf(Pred pred) {
    return std::any_of(Shelves().begin(), Shelves().end(), pred);
}

// An id outside availList_ counts as not owned, so a rule can name a material whatever the length
// of the list.
bool Owns(int32_t material) {
    const auto& owned = W().availList_;
    return material >= 0 && size_t(material) < owned.size() && owned[size_t(material)];
}

// The id indexes the array before any range check, so callers must pass 0 to 51. The condition is
// an argument and is therefore worked out even for a plan already offered.
void Rule(int32_t plan, bool holds) {
    if (W().investAddFlag_[size_t(plan)] == 0 && holds)
        OnNewInvestFlag(plan);
}

}  // namespace

void OnNewInvestFlag(int32_t id) {
    if (!InRange(id))
        return;
    int32_t& flag = W().investAddFlag_[size_t(id)];
    // A refused customer plan stays at 0, so a later check can still offer it. A flag of 1 or 2 is
    // left alone, which keeps a plan from being offered twice.
    if (flag == 0 && CheckInvestAvail(id))
        flag = 1;
}

bool CheckInvestAvail(int32_t id) {
    if (!BringsCustomer(id))
        return true;
    const Human* h = PoolPerson(CustomerOf(id));
    // A person missing from the pool does not block the plan; one who is there blocks it once
    // comeAmountLimit_ reaches 1.
    return !h || h->comeAmountLimit_ < 1;
}

void InvestConditionCheck() {
    const state::AppData& app = App();
    // Shelf trends.
    Rule(9, std::count_if(Shelves().begin(), Shelves().end(), [](const data::Shelf& s) {
                return s.available_ && s.trendBoost_ > 3;
            }) >= 3);
    int32_t sweetness = 0;
    for (const auto& s : Shelves())
        sweetness += s.goods_.sweet_;
    Rule(12, sweetness >= 35);
    Rule(13, AnyShelf([](const data::Shelf& s) { return s.goods_.finalTaste_ >= 400; }));
    Rule(18, GetAvailProductionAmount() >= 7);
    Rule(19, GetAvailableMaterialAmount() >= 60);
    Rule(20, AnyShelf([](const data::Shelf& s) { return s.goods_.finalFlavor_ >= 800; }));
    Rule(32, app.GetSaveInt(state::AppData::SAVEI_ALL_VISITOR) >= 500);
    Rule(34, GetAvailableMaterialAmount() >= 30);
    Rule(39, Owns(42) || Owns(45) || Owns(46) || Owns(47) || Owns(48) || Owns(51));
    Rule(42, AnyShelf([](const data::Shelf& s) { return s.goods_.sellPrice_ >= 3000; }));
    Rule(38, app.GetNowMoney() >= 120000);
    // The flag makes this a one-time step, though the money condition may hold on many later
    // calls.
    if (app.GetNowMoney() >= 10000000 && !W().GetFlag(Flag::FLAG_ADD_CLERK_16)) {
        SetClerkAvailable(15);
        W().SetFlag(Flag::FLAG_ADD_CLERK_16);
    }
}

void CheckAllShelfAppearance() {
    Rule(46, AnyShelf([](const data::Shelf& s) {
             return s.available_ && s.goods_.finalAppearance_ >= 900;
         }));
}

void CheckNewInvest() {
    WorldState& w = W();
    for (int32_t id = 0; id < kPlans; ++id) {
        if (w.investAddFlag_[size_t(id)] != 1)
            continue;
        w.investAddFlag_[size_t(id)] = 2;
        w.SetInvestAvailable_(id);
        // When several plans are handed over in one pass, the flag set by the first keeps the
        // others from setting the delay again.
        if (!w.GetFlag(Flag::FIRST_ADD_INVEST)) {
            w.SetDelay(state::Delay::DELAY_ADD_INVEST, kFirstPlanDelay);
            w.SetFlag(Flag::FIRST_ADD_INVEST);
        }
    }
}

void DoInvestDevelop() {
    WorldState& w = W();
    for (int32_t id = 0; id < kPlans; ++id) {
        int32_t& state = w.investAvailable_[size_t(id)];
        if (state <= WorldState::INVEST_USED)
            continue;
        state += 5 + state::AppData::Random(3);
        // A step adds at least 5 and can jump past INVEST_COUNT_END, so the test is for reaching
        // or passing it, not for equality. INVEST_USED then takes the plan out of the counting.
        if (state > WorldState::INVEST_COUNT_END - 1) {
            DevelopEndAct(id);
            w.investAvailable_[size_t(id)] = WorldState::INVEST_USED;
        }
    }
}

void DevelopEndAct(int32_t id) {
    if (BringsCustomer(id)) {
        const int32_t character = data::Invest::GetCharacterId(id);
        Talk(LT(S(kPlanDone)).Replace(S(u"<0>"), LT(data::Invest::GetName(id))));
        auto& first = W().checkFirstComeInCustomer_;
        // The character id comes from the plan data, not from CustomerOf, so it is checked against
        // the list before it is used as an index.
        if (character >= 0 && size_t(character) < first.size())
            first[size_t(character)] = 1;
        CheckFirstComeInShopAndTalk();
    }
    // Ids without a branch, such as 0 to 3 and 26 to 28, complete with no effect here.
    if (id == 4)
        AddShopPopAll(10);
    else if (id == 5)
        AddShopPopAll(30);
    else if ((id >= 6 && id <= 25) || (id >= 29 && id <= 48))
        SetNewCustomer(id + 18);
    else if (id == 49)
        SetClerkAvailable(4);
    else if (id == 50)
        SetClerkAvailable(11);
    else if (id == 51)
        SetNewCustomer(74);
}

void SetInvestUsed_(int32_t id) {
    if (InRange(id))
        W().investAvailable_[size_t(id)] = WorldState::INVEST_USED;
}

int32_t GetAvailableInvestAmount() {
    const auto& plans = W().investAvailable_;
    return int32_t(std::count(plans.begin(), plans.end(), WorldState::INVEST_AVAILABLE));
}

// Packs the open ids in ascending order and fills the rest with -1: plans 3, 9 and 40 give 3, 9,
// 40, -1 and so on. The reference is to the world's own array, which the next call rewrites.
const std::array<int32_t, 52>& SetAvailableInvestIdOrder() {
    WorldState& w = W();
    auto& order = w.investAvailableIdOrder_;
    order.fill(-1);
    size_t n = 0;
    for (int32_t id = 0; id < kPlans; ++id)
        if (w.investAvailable_[size_t(id)] == WorldState::INVEST_AVAILABLE)
            order[n++] = id;
    return order;
}

// Returns ids, not amounts, as a copy that later calls leave alone; the shared order is rebuilt on
// the way.
std::array<int32_t, 52> GetAvailInvestAmountList() {
    return SetAvailableInvestIdOrder();
}

core::String GetInvestName(int32_t id) {
    return data::Invest::GetName(id);
}

int32_t GetAvailProductionAmount() {
    const auto& areas = W().prouctionAvailable_;
    return int32_t(std::count(areas.begin(), areas.end(), true));
}

int32_t GetAvailableMaterialAmount() {
    const auto& owned = W().availList_;
    return int32_t(std::count(owned.begin(), owned.end(), true));
}

}  // namespace game::floor
