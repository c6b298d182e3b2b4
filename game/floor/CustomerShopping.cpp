// A customer entering and choosing shelves: the way to the door, the
// scoring of the seven shelves against the liked sweet, the next shelf of
// the visit, and the formulas of how many pieces a customer takes.

#include <algorithm>

#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/HumanTables.h"
#include "game/persons/FloorShared.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"

namespace game::persons {

using namespace game::floor;

using state::AppData;
using state::WorldState;

namespace {

// Seconds since midnight: 32400 is 9 * 3600 and 75600 is 21 * 3600. SeekShelfLike finds no shelf
// outside these hours, and the closing second itself already counts as outside.
constexpr int32_t kNine = 32400, kTwentyOne = 75600;
// 54000 to 57600 is the hour from 15:00 to 16:00, with the end excluded.
constexpr int32_t kSnackFrom = 54000, kSnackTo = 57600;

bool SnackHour(int32_t t) {
    return t >= kSnackFrom && t < kSnackTo;
}

}  // namespace

// Decides whether the customer comes in, picks the first shelf through SeekShelfLike, then queues
// the walk through the door to that shelf. A forced entry skips the popularity check and the
// random balloons, and takes any available shelf when none is liked.
void Human::DoShoppingAll(bool forceEnter, int32_t bandNumber) {
    if (flagClerk_)
        return;
    AppData& app = *AppData::GetInstance();
    if (!forceEnter && !CheckComeCustomerNeedPop(*this)) {
        // A customer who is not drawn in sometimes shows a balloon, but only if none is up already
        // (-1).
        const int32_t r = AppData::Random(4);
        if (r == 1 && fukidashi_ == -1)
            SetFukidashi(FUKIDASHI_UUN, 200, 80);
        return;
    }
    enterShopNow_ = true;
    eatInFlag_ = true;
    nowShelfID_ = SeekShelfLike(forceEnter);
    if (nowShelfID_ == -1) {
        if (!forceEnter)
            return;
        const auto& shelves = data::ShopObjects::Get().shelf_;
        // Starts at a random shelf and wraps round, so a start of 5 tries 5, 6, 0, 1, 2, 3, 4. The
        // first available shelf wins whatever its score or stock, which also lets a forced
        // customer in outside the opening hours.
        const int32_t start = AppData::Random(7);
        for (int32_t k = 0; k < 7 && nowShelfID_ == -1; ++k)
            if (shelves[size_t((start + k) % 7)].available_)
                nowShelfID_ = (start + k) % 7;
        if (nowShelfID_ == -1) {
            // No shelf at all: the customer walks on instead of circling for
            // ever in front of the door.
            enterShopNow_ = false;
            eatInFlag_ = false;
            return;
        }
    }
    (void)AppData::Random(2);
    showFriendMark_ = 40;
    if (!forceEnter && AppData::Random(6) == 1) {
        int32_t balloon = -1;
        if (AppData::Random(2) == 0)
            balloon = FUKIDASHI_IIKAORI;
        else if (GetShopPopSum() > 1000)
            balloon = FUKIDASHI_TVDEMITA;
        if (balloon != -1)
            SetFukidashi(balloon, 30, 15 + AppData::Random(50));
    }
    if (!forceEnter && AppData::Random(4) == 1 && SnackHour(app.GetTime())) {
        const int32_t balloon = AppData::Random(2) == 1 ? FUKIDASHI_OYATSU : FUKIDASHI_HARAPEKO;
        SetFukidashi(balloon, 30, 15 + AppData::Random(50));
    }
    // Visitors are counted only from here on, once a shelf is settled, so a customer who turned
    // away above does not raise the totals.
    app.SetSaveInt(state::SAVEI_ALL_VISITOR, app.GetSaveInt(state::SAVEI_ALL_VISITOR) + 1);
    ++comeAmountSum_;
    app.AddThisMonthComeAmount(1);
    if (comeAmountCount_ < 0)
        comeAmountCount_ = 0;

    // Old steps must go before the new ones are added, or the customer would finish the earlier
    // walk first.
    ClearScript();
    // like_point is what SeekShelfLike left behind: the score of the last shelf it rated, which
    // need not be the chosen one.
    if (like_point >= 4 && FloorShared::Get().random_.NextInt() % 4 == 1)
        dashNow_ = true;
    // DASH_MAG is in tenths. Multiplying before dividing keeps the fraction that integer division
    // would otherwise drop.
    const int32_t v = dashNow_ ? speed_ * DASH_MAG / 10 : speed_;
    // The two steps before the door approach it from the side the customer is on: x 90 then 108
    // from the left, 150 then 120 from the right.
    const bool fromLeft = x_ < 120;
    const int32_t firstX = fromLeft ? 90 : 150, secondX = fromLeft ? 108 : 120;
    const int32_t y = int32_t(y_);
    if (bandNumber < 1) {
        AddScript(SCR_MOVE, firstX, y + 3, v - 20);
        AddScript(SCR_MOVE, secondX, y - 10, v - 20);
        AddScript(SCR_MOVE_ENTRANCE, 112, 185, v - 20);
    } else {
        // Band members walk at fixed speeds instead of their own, so they keep the same pace. Each
        // stops 7 further down than the one before: band number 3 aims at y 186 + 21 = 207.
        AddScript(SCR_MOVE, firstX, y + 3, 170);
        AddScript(SCR_MOVE, secondX, y - 10, 170);
        const int32_t doorX = 110 + AppData::Random(5);
        AddScript(SCR_MOVE_ENTRANCE, doorX, 186 + 7 * bandNumber, 160);
    }
    AddScript(SCR_MOVE, 112, 170, v - 20);
    AddScript(SCR_MOVE_SHELF, SHELF_X[size_t(nowShelfID_)], SHELF_Y[size_t(nowShelfID_)], v);
}

// Rates each shelf on sale against the liked sweet and returns a shelf id, or -1. Without boost it
// picks at random among the shelves that pass the need and were not visited yet; with boost it
// takes the highest positive score. The scores stay in nowTurnShelfLikePoint_ for
// SeekShelfThisTurn.
int32_t Human::SeekShelfLike(bool boost) {
    AppData& app = *AppData::GetInstance();
    const int32_t t = app.GetTime();
    if (t < kNine || t >= kTwentyOne)
        return -1;
    const int32_t weather = app.GetThisMonthWeather();
    (void)app.GetThisMonthWeather();
    const int32_t month = app.GetSaveInt(state::SAVEI_MONTH);
    like_point = 0;

    const auto& shelves = data::ShopObjects::Get().shelf_;
    // The order sets the sequence in which shelves are rated, and so which score like_point holds
    // at the end. The draws below may replace it, and the check for new sweets comes last and wins
    // over the others.
    tempSeekOrder = tables::seekOrders[size_t(AppData::Random(7))];
    if (AppData::Random(5) == 1) {
        const int32_t first = screen::GameForm::Get1stAtractSheldId();
        if (first >= 0 && first <= 6)
            tempSeekOrder = tables::seekOrders[size_t(first)];
    } else if (AppData::Random(12) == 1) {
        const int32_t second = screen::GameForm::Get2ndAtractSheldId();
        if (second >= 0 && second <= 6)
            tempSeekOrder = tables::seekOrders[size_t(second)];
    }
    const int32_t fresh = AppData::Random(7);
    if (shelves[size_t(fresh)].goods_.CheckNewSweets())
        tempSeekOrder = tables::seekOrders[size_t(fresh)];

    const sweets::Sweets& like = likeSweets_;
    const int32_t likedMain =
        data::Character::GetCharaLikeTypeFromIconId(data::Character::GetCharaLikeType(id_));
    const bool sale = WorldState::Get().sale_halfPrice_ >= 1;
    std::array<int32_t, 7> candidates{-1, -1, -1, -1, -1, -1, -1};
    int32_t count = 0;
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t k = tempSeekOrder[size_t(i)];
        const data::Shelf& shelf = shelves[size_t(k)];
        const sweets::Sweets& g = shelf.goods_;
        if (!shelf.available_ || g.sellPrice_ == 0)
            continue;
        // Looks and taste earn a point each when at least as good as liked, calories when no
        // higher than liked.
        int32_t p = 0;
        p += int32_t(g.finalAppearance_ >= like.finalAppearance_);
        p += int32_t(g.finalTaste_ >= like.finalTaste_);
        p += int32_t(g.calory_ <= like.calory_);
        if (AppData::Random(2) == 0) {
            // Positive means warmer than liked. With a liked 10 and goods at 4, d is -6: month 6
            // gives 2 points, month 0 takes 3, and month 3 takes 1 because -6 lies outside the
            // band of 5.
            const int32_t d = g.temperature_ - like.temperature_;
            if (month >= 5 && month <= 8)
                p += d >= -10 && d <= 0 ? 2 : -3;
            else if (month == 0 || month == 1 || month == 11)
                p += d >= 0 && d <= 10 ? 2 : -3;
            else
                p += d >= -5 && d <= 5 ? 1 : -1;
        }
        // Weather looks at the goods' own temperature, not at the customer's taste.
        if (weather == 2) {
            if (g.temperature_ >= 18)
                p += 2;
            else if (g.temperature_ <= 5)
                p -= 2;
        } else if (weather == 1) {
            if (g.temperature_ >= 15)
                p += 1;
            else if (g.temperature_ <= 8)
                p -= 1;
        }
        p += int32_t(g.sweet_ >= like.sweet_);
        p += int32_t(g.imageColor_ == like.imageColor_);
        // In month 9 sweetness counts a second time, as looks and taste do in month 3.
        if (month == 9)
            p += int32_t(g.sweet_ >= like.sweet_);
        if (month == 3) {
            p += int32_t(g.finalAppearance_ >= like.finalAppearance_);
            p += int32_t(g.finalTaste_ >= like.finalTaste_);
        }
        static constexpr int32_t kTrendTerm[6] = {-5, -3, -1, 0, 1, 2};
        const int32_t trend = shelf.trendBoost_;
        // The range check keeps an unexpected trend from reading past the table; such a shelf gets
        // no trend points.
        const int32_t term = trend >= 0 && trend <= 5 ? kTrendTerm[trend] : 0;
        p += term;
        if (g.haveOrder_ != 0)
            p += 3;
        p += int32_t(g.CheckNewSweets());
        // Subtracted below, so a positive entry costs points and a negative one earns them: trend
        // 5 can gain 3 more, trend 1 can lose 3 more.
        static constexpr int32_t kWobble[6] = {0, 3, 1, 0, -2, -3};
        const int32_t wobble = trend >= 0 && trend <= 5 ? kWobble[trend] : 0;
        if (AppData::Random(2) == 0) {
            if (AppData::Random(3) <= 1)
                p -= wobble;
            else if (wobble >= 1)
                p -= AppData::Random(3) <= 1 ? 2 : 1;
        }
        // The liked main material earns 3 to 5 points and cancels a bad trend: at trend 0 the 5
        // points taken above are given back.
        if (g.GetMainMaterialID() == likedMain) {
            p += 3 + AppData::Random(3);
            if (term < 0)
                p -= term;
        } else {
            // Any other main material loses 1 to 3 points over the two draws.
            p -= AppData::Random(5) == 1 ? 2 : 1;
            p -= AppData::Random(2);
        }
        if (sale)
            p += AppData::Random(3);
        if (AppData::Random(400) == 1)
            p += 10;
        bool givenUp = false;
        // An empty shelf is usually given up, but one draw in five lets it stand, so a customer
        // can still walk to a shelf with nothing on it.
        if (shelf.amountsOfGoods_ == 0 && AppData::Random(5) <= 3) {
            p = -1;
            givenUp = true;
        }
        // Stored even when the score is too low for the candidates, as SeekShelfThisTurn applies
        // its own limit later.
        nowTurnShelfLikePoint_[size_t(k)] = p;
        like_point = p;
        if (boost) {
            candidates[size_t(count++)] = k;
        } else {
            // The draw softens the limit: with a need of 5, a score of 6 always passes, while a
            // score of 5 passes only when 1 is taken off.
            const int32_t need = buyNeedLikePoint_ - AppData::Random(2);
            if (!givenUp && p > need) {
                candidates[size_t(count++)] = k;
                if (p >= likePointThreshold_)
                    satisfyUpFlag_ = true;
            }
        }
    }
    if (count == 0)
        return -1;
    if (boost) {
        int32_t best = -1;
        // The strict comparison gives ties to the lower shelf id. If no score is above 0 the
        // result is -1, and a forced DoShoppingAll falls back to its random shelf. This path does
        // not record the shelf as visited.
        for (int32_t k = 0; k < 7; ++k)
            if (shelves[size_t(k)].available_ && nowTurnShelfLikePoint_[size_t(k)] > 0 &&
                (best == -1 ||
                 nowTurnShelfLikePoint_[size_t(k)] > nowTurnShelfLikePoint_[size_t(best)]))
                best = k;
        return best;
    }
    // A like_point of 7 gives 4 pieces; 4 or less gives 1.
    purchaseAmount_ = std::max(1, like_point - 3);
    int32_t left = 0;
    // Drops visited shelves in place. left never passes i, so no unread candidate is overwritten:
    // 2, 5, 0 with 5 visited becomes 2, 0.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t k = candidates[size_t(i)];
        if (std::find(nowSeekShelfID_.begin(), nowSeekShelfID_.end(), k) == nowSeekShelfID_.end())
            candidates[size_t(left++)] = k;
    }
    // Everything wanted has been visited, so the customer goes home. nowShelfID_ still holds the
    // previous shelf here, because DoShoppingAll assigns it only after this returns.
    if (left == 0) {
        if (y_ < 175) {
            ClearScript();
            GoHomeFromShelf(nowShelfID_);
        }
        if (std::any_of(nowSeekShelfID_.begin(), nowSeekShelfID_.end(),
                        [](int32_t s) { return s != -1; })) {
            ClearScript();
            GoHomeFromShelf(nowShelfID_);
        }
        return -1;
    }
    const int32_t chosen = candidates[size_t(AppData::Random(left))];
    // The first free slot remembers the shelf, which keeps later searches from choosing it again.
    for (int32_t& slot : nowSeekShelfID_)
        if (slot == -1) {
            slot = chosen;
            break;
        }
    return chosen;
}

// Hands out the remembered scores from best to worst. The returned shelf is set to -1, so with a
// need of 4 and scores 2, 7, 4 the calls return 1, then 2, then -1.
int32_t Human::SeekShelfThisTurn() {
    int32_t best = -1;
    for (int32_t k = 0; k < 7; ++k) {
        const int32_t p = nowTurnShelfLikePoint_[size_t(k)];
        if (p >= buyNeedLikePoint_ && p > 0 &&
            (best == -1 || p > nowTurnShelfLikePoint_[size_t(best)]))
            best = k;
    }
    if (best != -1)
        nowTurnShelfLikePoint_[size_t(best)] = -1;
    return best;
}

void Human::MoveToNextShelf(int32_t shelfId) {
    if (shelfId < 0 || shelfId > 6)
        return;
    AddScript(SCR_MOVE_SHELF, SHELF_X[size_t(shelfId)], SHELF_Y[size_t(shelfId)], speed_);
}

int32_t Human::CheckPurchaseAmount(int32_t targetAppearance, int32_t haveOrder) {
    const int64_t lv = money_lv_;
    // Computed in 64 bits so that a high money level cannot overflow. A liked appearance of 100 at
    // level 5 gives 150 / 2 = 75, or 150 / 4 = 37 with an order, so an appearance of 75 yields 3
    // pieces without an order and 7 with one.
    int64_t base = (int64_t(likeSweets_.finalAppearance_) + 2 * lv * lv) / (haveOrder != 0 ? 4 : 2);
    base = std::min<int64_t>(base, 30000);
    const double t = targetAppearance, b = double(base);
    if (t >= 2 * b)
        return 7;
    if (t >= 1.8 * b)
        return 6;
    if (t >= 1.6 * b)
        return 5;
    if (t >= 1.3 * b)
        return 4;
    if (t >= b)
        return 3;
    if (t >= 0.8 * b)
        return AppData::Random(2);
    if (t >= 0.5 * b)
        return AppData::Random(1);
    return 0;
}

int32_t Human::GetCaloryLimit(int32_t id) const {
    int32_t f = 1;
    // The factor climbs by 10 per id from 200 to 420 and starts again at 200 for id 44. Id 25 at
    // money level 3 gets 240 * 3 + 500 = 1220.
    if (id >= 21 && id <= 43)
        f = 200 + 10 * (id - 21);
    else if (id >= 44 && id <= 66)
        f = 200 + 10 * (id - 44);
    else if (id >= 67 && id <= 70)
        f = std::array<int32_t, 4>{700, 800, 900, 1200}[size_t(id - 67)];
    return f * money_lv_ + 500;
}

int32_t Human::GetBuyAmountFromCalory(int32_t calory) const {
    // Guards the division below. Otherwise a limit of 1220 allows 4 pieces of 300 calories, and at
    // least one piece is taken even when it exceeds the limit.
    if (calory == 0)
        return 1;
    return std::max(1, GetCaloryLimit(id_) / calory);
}

int32_t Human::CulcFlavorAuraBoost(int32_t flavor) {
    static constexpr std::array<std::array<int32_t, 2>, 12> kSteps{{{94999, 550},
                                                                    {89999, 520},
                                                                    {69999, 500},
                                                                    {49999, 480},
                                                                    {29999, 460},
                                                                    {9999, 440},
                                                                    {7999, 420},
                                                                    {3999, 400},
                                                                    {2999, 350},
                                                                    {1999, 300},
                                                                    {1499, 250},
                                                                    {999, 220}}};
    // The first match wins, so the steps must stay in falling order. A flavor of 8000 gives 420
    // and 1000 gives 220, while 999 falls through to 999 / 5 = 199.
    for (const auto& step : kSteps)
        if (flavor > step[0])
            return step[1];
    return flavor / 5;
}

void Human::GetSucretFromShelf(int32_t) {
    AddScript(SCR_PICK_SUCRET);
}

// Returns likesweets itself, not a fresh object, so a later call changes what an earlier caller
// still refers to. If no recipe is worth more than 0, index 0 is used when it exists.
const sweets::Sweets& Human::GetMostLikeSucretFromRecipe() {
    const auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    int32_t bestValue = 0;
    size_t best = 0;
    for (size_t i = 0; i < recipes.size() && i < 96; ++i) {
        if (!recipes[i] || !recipes[i]->recipeAvailable_)
            continue;
        const int32_t v = IsFriendCustomer() ? GetFriendEatUpSatisfaction(*recipes[i])
                                             : GetEatUpSatisfaction(*recipes[i]);
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    nowLookSucretUpSatisfaction = bestValue;
    if (best < recipes.size() && recipes[best])
        recipes[best]->CopySweets(likesweets);
    return likesweets;
}

void Human::EraseRootToShelf(int32_t shelfId) {
    if (shelfId < 0 || shelfId > 6)
        return;
    nowSeekShelfID_[size_t(shelfId)] = -1;
    nowTurnShelfLikePoint_[size_t(shelfId)] = -1;
}

void Human::EraseAura() {
    fireNowYellow_ = fireNowBlue_ = fireNowRed_ = fireNowRainbow_ = fireNowJumbo_ = false;
}

}  // namespace game::persons
