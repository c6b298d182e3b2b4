// After the shelves: the register queue, the packing at the counter, the
// table or the way home, eating in with its satisfaction, and the reset of
// a customer for the next visit.

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "game/data/Character.h"
#include "game/data/Shelf.h"
#include "game/floor/Customers.h"
#include "game/making/OwnedItems.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::persons {

using namespace game::floor;

using state::AppData;
using state::WorldState;

namespace {

// Moves customers through the register queue, packs their purchase, and leads them to a table or
// out of the shop. The queue functions rewrite the scripts of the people waiting, while the
// packing runs on its own counter beside the purchase command. A free table is reserved in
// WorldState when the customer leaves the register and released when it gets up; in between,
// eating turns pieces into satisfaction and perhaps a level-up. The final reset clears what
// belongs to one visit.
constexpr int32_t kPackItem = 8;

bool OwnsPackItem() {
    return making::GetKindItem(kPackItem) > 0;
}

// A place of the queue after a shift: the pay spot, then left along y 151.
void PlaceOf(int32_t k, int32_t& x, int32_t& y) {
    if (k <= 0) {
        x = Human::REGI_BUY_X;
        y = 146;
    } else {
        // Places beyond REGI_WAIT_WIDE_MAX share x 39, so a long line stops growing to the left.
        x = k > Human::REGI_WAIT_WIDE_MAX ? 39 : Human::REGI_BUY_X - Human::REGI_WAIT_INTERVAL * k;
        y = 151;
    }
}

using Four = std::array<int32_t, 4>;

}  // namespace

void Human::GoRegister(int32_t id) {
    if (id < 0 || id > 6)
        return;
    // DASH_MAG counts in tenths, and the multiplication comes first so that the integer division
    // loses little. The dash applies only on the way from shelf 1.
    const int32_t v = dashNow_ && nowShelfID_ == 1 ? speed_ * DASH_MAG / 10 : speed_;
    AddScript(SCR_MOVE_REGI, REGI_BUY_X, 146, v);
}

// Frees a pay spot nobody is using. A place of 0 is not proof enough, since customers outside the
// queue have it too, so the search also asks for pieces in hand and a started wait. If no one
// fits, the saved count drops by one, not below 0, and the line moves up.
void Human::CheckRegiWait0() {
    const PoolPass pool;
    for (int32_t i = 0; i < kPoolSize; ++i) {
        const Human* h = pool[i];
        if (h && h->exist_ && !h->flagClerk_ && h->regiWaitCount_ == 0 && h->purchaseAmount_ > 0 &&
            h->waitRegiNowCount_ >= 1)
            return;
    }
    AppData& app = *AppData::GetInstance();
    app.SetSaveInt(state::SAVEI_REGI_WAIT_COUNT,
                   std::max(0, app.GetSaveInt(state::SAVEI_REGI_WAIT_COUNT) - 1));
    KuriageRegiWait();
}

// Moves each waiting customer up one place at a fixed speed of 200. Whatever the customer was
// doing is replaced by the short walk and a new SCR_BUY; its waiting time is not reset.
void Human::KuriageRegiWait() {
    const PoolPass pool;
    for (int32_t i = 0; i < kPoolSize; ++i) {
        Human* h = pool[i];
        if (!h || h->regiWaitCount_ <= 0)
            continue;
        --h->regiWaitCount_;
        h->ClearScript();
        int32_t x, y;
        PlaceOf(h->regiWaitCount_, x, y);
        h->AddScript(SCR_MOVE, x, y, 200);
        h->AddScript(SCR_BUY);
        h->state_ = STATE_MOVE;
        h->regiWalk_ = 8;
    }
}

// Closes the gap after a payment or a give-up. The caller lowers the saved queue count itself and
// passes its own speed, which the whole line then uses.
void Human::ShiftQueue(bool afterPayment, int32_t speed) {
    const PoolPass pool;
    for (int32_t i = 0; i < kPoolSize; ++i) {
        Human* h = pool[i];
        if (!h || h->regiWaitCount_ <= 0)
            continue;
        const int32_t k = h->regiWaitCount_ - 1;
        h->regiWaitCount_ = k;
        h->ClearScript();
        int32_t x, y;
        if (afterPayment) {
            PlaceOf(k, x, y);
        } else {
            // A give-up sends the line to the places of the counter's row.
            x = 160 - REGI_WAIT_INTERVAL * k;
            y = 146;
        }
        h->AddScript(SCR_MOVE, x, y, speed);
        h->AddScript(SCR_BUY);
        h->state_ = STATE_MOVE;
        h->regiWalk_ = 8;
    }
}

// Advances the packing by one step per call. With 4 pieces it ends at count 17 with the pack item
// and at 35 without; the first formula is the same as the service time in ScrBuy, so the two need
// to change together.
void Human::UpdateChangeSucretToBox() {
    // The effect loop starts piece i + 1 for i up to 10, so 12 pieces, indexes 0 to 11, are the
    // most it handles.
    purchaseAmount_ = std::min(purchaseAmount_, 12);
    const int32_t n = purchaseAmount_;
    const bool fast = OwnsPackItem();
    const int32_t e = fast ? n + 13 : 3 * n + 23;
    if (changeSucretToBoxNow_ >= 1) {
        if (changeSucretToBoxNow_ == e) {
            goHomeNow_ = true;
            changeSucretToBoxNow_ = 0;
        } else {
            ++changeSucretToBoxNow_;
        }
    }
    auto& fx = sucretChangeEffect_;
    // Negative values are a delay counting up. Since 0 means no effect, the step from -1 goes
    // straight to 1, which starts the first piece.
    if (fx[0] < 0) {
        ++fx[0];
        if (fx[0] == 0)
            fx[0] = 1;
    } else {
        const int32_t next = fast ? 3 : 5, end = fast ? 6 : 8;
        for (int32_t i = 0; i < n; ++i) {
            if (fx[size_t(i)] < 1)
                continue;
            if (i == 0 && fx[0] == 1 && !goHomeNow_)
                AppData::GetInstance()->PlaySe(fast ? 33 : n <= 5 ? n + 14 : 20);
            ++fx[size_t(i)];
            // The next piece is started inside the same rising loop, so it already advances to 2
            // in this pass. Pieces therefore follow each other one pass apart with the pack item
            // and three passes apart without, matching the n and 3 * n in the packing time.
            if (fx[size_t(i)] == next && i <= 10)
                fx[size_t(i + 1)] = 1;
            if (fx[size_t(i)] == end)
                fx[size_t(i)] = 0;
        }
    }
    // During the delay the sweets pass from the customer's hands to the counter; three counts
    // before the end the customer holds them again.
    if (fx[0] == -7) {
        putSucretRegiFlag_ = true;
        pickSucretFlag_ = false;
    }
    if (n > 0 && changeSucretToBoxNow_ == e - 3) {
        putSucretRegiFlag_ = false;
        pickSucretFlag_ = true;
    }
}

// The route picks the heights: 0 from the register, 1 from a shelf, 2 from a table. The random a,
// 0 to 21, spreads the paths; on route 0 to the right with a = 10 the legs end at (136, 236),
// (146, 257) and (300, 259), each walked faster than the one before.
void Human::HomeLegs(int32_t route) {
    const int32_t a = AppData::Random(22);
    const bool right = FloorShared::Get().random_.NextInt(2) == 1;
    static constexpr int32_t kLeg1Y[3] = {223, 226, 224}, kLeg2Y[3] = {247, 250, 248},
                             kLeg3Y[3] = {249, 252, 250};
    const bool shelf = route == 1;
    const int32_t x1 = right ? (shelf ? 144 : 136) : (shelf ? 100 : 108);
    const int32_t x2 = right ? (shelf ? 154 : 146) : (shelf ? 86 : 94);
    AddScript(SCR_MOVE, x1, (a + 16) / 2 + kLeg1Y[route], speed_ - 10);
    AddScript(SCR_MOVE, x2, a + kLeg2Y[route], speed_ - 5);
    AddScript(SCR_MOVE, right ? 300 : -40, a + kLeg3Y[route], speed_);
}

void Human::GoHomeFromRegi() {
    auto& tables = WorldState::Get().eatTableAvailable;
    if (eatInFlag_) {
        // Two search orders, chosen at random, vary which free table is taken first.
        static constexpr int32_t kOrderA[4] = {2, 3, 1, 0}, kOrderB[4] = {1, 0, 2, 3};
        const int32_t* order = AppData::Random(2) == 1 ? kOrderA : kOrderB;
        int32_t table = -1;
        for (int32_t i = 0; i < 4 && table == -1; ++i)
            if (tables[size_t(order[i])] == -1)
                table = order[i];
        if (table != -1) {
            // The table is taken now, before the walk, so that no other customer heads for it.
            // ScrBuy counts these flags to decide whether the next in line can still eat in.
            eatReserveFlag_ = true;
            AddScript(SCR_MOVE, 146, 160, speed_ - 20);
            AddScript(SCR_MOVE_ENTRANCE, 128, 170, speed_ - 20);
            AddScript(SCR_MOVE, 128, 180, speed_ - 20);
            tables[size_t(table)] = id_;
            nowEatTableID_ = table;
            static constexpr int32_t kTableX[4] = {38, 81, 159, 202};
            AddScript(SCR_GO_TABLE_AND_EAT, kTableX[table], 200, speed_);
            return;
        }
        // Every table taken: the sweets go home with the customer rather
        // than to a table that is not there.
        eatInFlag_ = false;
    }
    if (AppData::Random(3) == 1)
        SetFukidashi(FUKIDASHI_OMIYAGE, 20, 36);
    AddScript(SCR_MOVE_ENTRANCE, 128, 170, speed_ - 20);
    AddScript(SCR_MOVE, 128, 185, speed_ - 20);
    HomeLegs(0);
}

void Human::GoHomeFromShelf(int32_t id) {
    goHomeNow_ = true;
    // An id outside 0 to 6 leaves out the way through the entrance and keeps only the legs
    // outside.
    if (id >= 0 && id <= 6) {
        AddScript(SCR_MOVE_ENTRANCE, 120, 170, speed_ - 20);
        AddScript(SCR_MOVE, 120, 180, speed_ - 20);
    }
    HomeLegs(1);
}

// The id only selects the path around the furniture. The table released is the one in
// nowEatTableID_, and it becomes free as soon as the customer sets off.
void Human::GoHomeFromTable(int32_t id) {
    effectFrame_[0] = -1;
    const int32_t v = speed_ - 20;
    switch (id) {
        case 0:
            AddScript(SCR_MOVE, 101, 188, v);
            AddScript(SCR_MOVE, 120, 195, v);
            break;
        case 1:
            AddScript(SCR_MOVE, 105, 206, v);
            break;
        case 2:
            AddScript(SCR_MOVE, 132, 206, v);
            break;
        case 3:
            AddScript(SCR_MOVE, 153, 188, v);
            AddScript(SCR_MOVE, 134, 195, v);
            break;
        default:
            break;
    }
    HomeLegs(2);
    auto& tables = WorldState::Get().eatTableAvailable;
    if (nowEatTableID_ >= 0 && size_t(nowEatTableID_) < tables.size())
        tables[size_t(nowEatTableID_)] = -1;
    nowEatTableID_ = NO_EAT_TABLE;
}

// Called repeatedly while the customer sits, and returns true only on the call that brings
// eatTime_ to 0. A running eatResult_ pauses the meal: it counts down first and eatTime_ stands
// still meanwhile.
bool Human::DoEatTillEnd() {
    if (eatResult_ >= 1) {
        --eatResult_;
        return false;
    }
    if (eatTime_ <= 0)
        return false;
    const int32_t x = GetDrawX(), y = GetDrawY();
    // A piece is eaten at 31, 51, 71 and so on. The last chance is 31: below 30 the remainder is
    // zero or negative and never 1, so eatTime_ must start high enough for the number of pieces.
    if ((eatTime_ - 30) % 20 == 1 && purchaseAmount_ > 0) {
        --purchaseAmount_;
        frame_ = 0;
        const int32_t s = eatUpSatisfaction_;
        if (s >= 300)
            effectBurst_.emplace_back(1, 3, x + 2, y - 50, y - 50, true);
        else if (s >= 151)
            effectBurst_.emplace_back(1, 2, x - 3, y - 50, y - 50, true);
        else if (s >= 1)
            effectBurst_.emplace_back(1, 1, x - 5, y - 50, y - 50, true);
        if (purchaseAmount_ > 0 && AppData::Random(3) == 1) {
            int32_t balloon = -1;
            switch (AppData::Random(5)) {
                case 1:
                    balloon = haveSucretSweet_ > 4 ? FUKIDASHI_AMASUGIRU : FUKIDASHI_PAKUPAKU;
                    break;
                case 0:
                    balloon = FUKIDASHI_PAKUPAKU;
                    break;
                case 2:
                    balloon = haveSucretTemperature_ > 19  ? FUKIDASHI_ATITI
                              : haveSucretTemperature_ < 1 ? FUKIDASHI_HINYARI
                                                           : -1;
                    break;
                case 3:
                    balloon = haveSucretTex_ > 5 ? FUKIDASHI_SAKU : FUKIDASHI_HUWA;
                    break;
                default:
                    balloon = haveSucretCalory_ > 1000 ? FUKIDASHI_PAKUPAKU : FUKIDASHI_HERUSII;
                    break;
            }
            if (balloon != -1)
                SetFukidashi(balloon, 14, 1);
        }
        nowEatUpSatisfaction_ += eatUpSatisfaction_;
    }
    // The drink is finished only after the last piece, and clearing the flag makes its bonus count
    // once: 200 in one case of three, otherwise 50.
    if (eatInDrinkFlag_ && purchaseAmount_ == 0 && eatTime_ <= 32) {
        eatInDrinkFlag_ = false;
        eatInDrinkFinishFlag_ = true;
        if (drinkKind_ == DRINK_COFFEE) {
            if (AppData::Random(3) == 1) {
                nowEatUpSatisfaction_ += 200;
                SetFukidashi(FUKIDASHI_IIMAME, 15, 2);
                effectBurst_.emplace_back(1, 3, x + 2, y - 50, y - 50, true);
            } else {
                nowEatUpSatisfaction_ += 50;
                effectBurst_.emplace_back(1, 1, x + 2, y - 50, y - 50, true);
            }
        }
    }
    const int32_t before = eatTime_--;
    // The result is settled one step before the end. eatResult_ set here makes the following calls
    // wait with eatTime_ at 1, so the balloon can be seen before the customer gets up.
    if (before == 2) {
        const int32_t gained = nowEatUpSatisfaction_;
        int32_t wait = 0;
        if (satisfaction_ + gained >= LVUP_NEED_SATISFATION) {
            eatResult_ = EAT_RESULT_TIME;
            wait = 25;
        } else {
            eatResult_ = gained == 0 ? 30 : 70;
        }
        int32_t balloon;
        if (AppData::Random(20) == 1) {
            const bool first = AppData::Random(2) == 1;
            if (gained == 0)
                balloon = first ? FUKIDASHI_MUGON : FUKIDASHI_OSIKATTA;
            else if (gained < 300)
                balloon = first ? FUKIDASHI_NIKONIKO : FUKIDASHI_KINIITTA;
            else
                balloon = first ? FUKIDASHI_GOKUJOUHAAMONII : FUKIDASHI_TENGOKUDA;
        } else {
            const int32_t pick = AppData::Random(4);
            if (gained == 0)
                balloon = Four{FUKIDASHI_MOUTYOI, FUKIDASHI_UUN, FUKIDASHI_KAEROU,
                               FUKIDASHI_MUMUU}[size_t(pick)];
            else if (gained < 300)
                balloon = Four{FUKIDASHI_OISII, FUKIDASHI_MANPUKU, FUKIDASHI_NAKANAKA,
                               FUKIDASHI_IINE}[size_t(pick)];
            else
                balloon = Four{FUKIDASHI_KANPEKI, FUKIDASHI_SAIKOU, FUKIDASHI_ZEPPIN,
                               FUKIDASHI_KANDOUSITA}[size_t(pick)];
        }
        SetFukidashi(balloon, 14, wait);
        // At level 999 this keeps growing; the record's short wraps it.
        satisfaction_ = int32_t(uint32_t(satisfaction_) + uint32_t(gained));
        if (satisfaction_ >= LVUP_NEED_SATISFATION)
            lvUP_ = lvUPThisTurn_ = true;
    }
    if (eatTime_ == 2 && money_lv_ < LV_MAX)
        SetEffect(EFFECT_SATISFACTION, 30, EFFECT_SATISFACTION_FRAME, 60);
    if (eatTime_ == 0) {
        eatReserveFlag_ = false;
        return true;
    }
    return false;
}

int32_t Human::GetEatUpSatisfaction(const sweets::Sweets& g) const {
    const sweets::Sweets& like = likeSweets_;
    const int64_t v = money_lv_;
    // The taste expected rises by a tenth per level: a liked taste of 100 at level 5 becomes 150.
    // Appearance and flavor are compared unscaled.
    const int64_t r = int64_t(like.finalTaste_) * (v + 10) / 10;
    return Satisfaction(g, r, like.finalAppearance_, like.finalFlavor_);
}

int32_t Human::GetFriendEatUpSatisfaction(const sweets::Sweets& g) const {
    const int64_t v = money_lv_;
    // Friends are measured by level alone, not by their liked sweets: level 10 asks for 200 in
    // taste, appearance and flavor alike.
    const int64_t a = 2 * v * v;
    return Satisfaction(g, a, a, a);
}

int32_t Human::Satisfaction(const sweets::Sweets& g, int64_t ref, int64_t likeAppearance,
                            int64_t likeFlavor) const {
    const sweets::Sweets& like = likeSweets_;
    const int32_t v = money_lv_;
    const int64_t made = int64_t(ProductMag() * (double(g.finalTaste_) + g.bonusTaste_));
    const double t = double(int64_t(g.GetKyoukaMagTaste() * double(made)));
    const double r = double(ref);
    static constexpr std::array<std::pair<double, int32_t>, 11> kSteps{{{2.0, 400},
                                                                        {1.9, 360},
                                                                        {1.8, 340},
                                                                        {1.7, 320},
                                                                        {1.6, 280},
                                                                        {1.5, 250},
                                                                        {1.4, 220},
                                                                        {1.3, 180},
                                                                        {1.2, 150},
                                                                        {1.1, 130},
                                                                        {1.0, 100}}};
    int64_t s = 0;
    // The first step reached wins, so the list must stay in falling order. A taste of 330 against
    // 200 misses 1.7 (340) but reaches 1.6 (320) and gives 280; below the reference itself it
    // gives 0.
    for (const auto& step : kSteps)
        if (t >= step.first * r) {
            s = step.second;
            break;
        }
    s -= std::max<int64_t>(0, likeAppearance - g.finalAppearance_) / 20;
    s -= std::max<int64_t>(0, likeFlavor - g.finalFlavor_) / 20;
    // Goods of another type than the customer likes are divided by more at higher levels. Of 275
    // points, level 18 keeps 275 / 7 = 39, which the last line turns into 0 because anything under
    // 50 counts as nothing.
    if (data::Character::GetCharaLikeType(id_) !=
        data::Shelf::GetShelfMaterialDrawID(g.GetMainMaterialID())) {
        const int32_t d = v >= 90   ? 10
                          : v >= 75 ? 9
                          : v >= 30 ? 8
                          : v >= 18 ? 7
                          : v >= 15 ? 6
                          : v >= 8  ? 5
                                    : 4;
        s /= d;
    }
    if (std::abs(g.tex_ - like.tex_) > 3)
        s = int64_t(double(s) / 1.8);
    if (std::abs(g.sweet_ - like.sweet_) > 3)
        s = int64_t(double(s) / 1.8);
    return s < 50 ? 0 : int32_t(s);
}

bool Human::TakeCoffee() {
    return AppData::GetInstance()->SubCoffeeStock();
}

// An id outside the table list counts as not available rather than being read.
bool Human::CheckEatTableAvailable(int32_t id) {
    const auto& tables = WorldState::Get().eatTableAvailable;
    return id >= 0 && size_t(id) < tables.size() && tables[size_t(id)] == -1;
}

void Human::UpdateTakeOutOnpu() {
    if (flagClerk_ || !goHomeNow_ || eatInFlag_)
        return;
    // A chance of 1 in 100 per call, and only between x 20 and 220, so the effect stays rare and
    // away from the ends of the way home.
    if (AppData::Random(100) == 1 && x_ > 20 && x_ < 220)
        effectBurst_.emplace_back(1, 1, GetDrawX() - 5, GetDrawY() - 50, GetDrawY() - 50, true, 0,
                                  0);
}

// Satisfaction, level and lvUP_ are left alone, so they carry over to the next visit. Clearing
// purchaseAmount_ and waitRegiNowCount_ also keeps CheckRegiWait0 from taking this customer for
// someone at the register.
void Human::InitGoHome() {
    dashNow_ = false;
    pickCount_ = 0;
    goHomeNow_ = false;
    nowUseOvenId_ = 0;
    purchaseSweetsID_ = 0;
    nowSeekShelfID_.fill(-1);
    nowTurnShelfLikePoint_.fill(-1);
    waitUrikire_ = 0;
    sucretChangeEffect_.fill(0);
    beforeNowShelfID_ = 9999;
    purchaseAmount_ = 0;
    pickSucretFlag_ = false;
    changeSucretToBoxNow_ = 0;
    eatReserveFlag_ = eatInFlag_ = eatInDrinkFlag_ = eatInDrinkFinishFlag_ = false;
    eatReaction_ = REACTION_NOTHING;
    frame_ = 0;
    haveSucretHalfPrice_ = false;
    haveAmount_ = 0;
    drinkKind_ = DRINK_NOTHING;
    buyNeedLikePoint_ = DEFAULT_NEED_LIKE_POINT;
    lvUPThisTurn_ = false;
    eatUpSatisfaction_ = nowEatUpSatisfaction_ = 0;
    haveSucretName_ = core::String(u"");
    haveUmbrella_ = HAVE_UMBRELLA_NONE;
    EraseAura();
    enterForced_ = 0;
    waitRegiNowCount_ = 0;
    // Comes last, after the visit's fields are reset, because it may erase the friend's entry.
    DoGoHomeAndDelete();
}

void Human::DoGoHomeAndDelete() {
    // Only a customer with both values at -1 is erased; one of them alone is not enough.
    if (comeAmountLimit_ == -1 && comeAmountCount_ == -1)
        InitEraseFriend();
}

}  // namespace game::persons
