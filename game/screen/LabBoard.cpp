// The board game's rules: the reset, the tick, the dice, the landings and
// jackpot mode, the norm and the month end's first step.

#include "game/screen/LabBoard.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "framework/app/Graph.h"
#include "framework/core/Log.h"
#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "game/windows/recipe/Lab.h"

namespace game::screen {

namespace {

using core::String;
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

state::WorldState& W() {
    return state::WorldState::Get();
}

String Text(std::u16string_view s) {
    return boot::MyFormBase::LT(String::Static(s.data(), int32_t(s.size())));
}

// Null when there is no app yet or the app's game form is not a GameForm, so callers test the
// result before using it.
GameForm* Screen() {
    state::AppData* app = state::AppData::GetInstance();
    return app ? dynamic_cast<GameForm*>(app->frmGame_.get()) : nullptr;
}

// With no game screen the line is dropped silently; the board's state changes do not depend on it
// being shown.
void Talk(std::u16string_view text, int32_t character = -1) {
    if (GameForm* shop = Screen())
        shop->Talk(Text(text), character);
}

// The month end's save: a failure is told to the player, never passed over.
void SaveOrTell() {
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"save failed"), &e);
        Talk(u"セーブに失敗しました");
    }
}

// Square amounts grow with each lap and stop at 999: on the first lap (counter 0) bases 1, 5 and
// 10 give 1, 5 and 10, on the fourth 4, 20 and 40.
int32_t Amount(int32_t base) {
    return std::min(base * (W().nowSugorokuLoop_ + 1), 999);
}

// What a landing does, by square kind; the random kinds pick one of up to
// three outcomes by r or p of the landing tick.
enum class Op : int8_t { None, Mag15, Mul, Div, Plus, Minus, Hatena, Jp };
// One takes the first outcome, R cycles through three and P through two; DoSugorokuEvent turns
// this into the index into Landing::out.
enum class Pick : int8_t { One, R, P };
struct Outcome {
    Op op = Op::None;
    // Read according to op: Mul and Div use it as the factor or divisor, Plus and Minus pass it to
    // AmountOf as 1 to 3, Jp adds it to the gauge.
    int32_t arg = 0;  // factor, divisor, amount number or jackpot points
    // What the square is to show after the landing; -1 leaves the stored value of that square as
    // it is.
    int32_t color = -1, kind = -1;
};
struct Landing {
    Pick pick = Pick::One;
    Outcome out[3];
};

// Indexed directly by square kind, so the rows must stay in the order of the Square enum. A row
// with Pick::R needs three outcomes and one with Pick::P two, because an outcome left out defaults
// to doing nothing. Kinds 24 to 29, the jackpot squares, are empty here since DoSugorokuJPEvent
// handles them.
constexpr Landing kLandings[SUGOROKU_KINDS] = {
    /* 0 */ {Pick::One, {{Op::None, 0, MASU_WHITE, 0}}},
    /* 1 */ {Pick::One, {{Op::Mag15, 0, MASU_YELLOW, 1}}},
    /* 2 */ {Pick::One, {{Op::Mul, 2, MASU_YELLOW, 2}}},
    /* 3 */ {Pick::One, {{Op::Mul, 3, MASU_YELLOW, 3}}},
    /* 4 */ {Pick::One, {{Op::Plus, 1, MASU_BLUE, 4}}},
    /* 5 */ {Pick::One, {{Op::Plus, 2, MASU_BLUE, 5}}},
    /* 6 */ {Pick::One, {{Op::Plus, 3, MASU_BLUE, 6}}},
    /* 7 */ {Pick::One, {{Op::Minus, 1, MASU_RED_1, 7}}},
    /* 8 */ {Pick::One, {{Op::Minus, 2, MASU_RED_1, 8}}},
    /* 9 */ {Pick::One, {{Op::Minus, 3, MASU_RED_1, 9}}},
    /* 10 */ {Pick::One, {{Op::Hatena, 0, MASU_PURPLE, 10}}},
    /* 11 */ {Pick::One, {{Op::None, 0, MASU_WHITE, 11}}},
    /* 12 */ {Pick::One, {{Op::Div, 2, MASU_RED_2, 12}}},
    /* 13 */ {Pick::One, {{Op::Div, 3, MASU_RED_2, 13}}},
    /* 14 */ {Pick::One, {{Op::None, 0, -1, -1}}},
    /* 15 */
    {Pick::R,
     {{Op::Plus, 1, MASU_BLUE, 4}, {Op::Plus, 2, MASU_BLUE, 5}, {Op::Plus, 3, MASU_BLUE, 6}}},
    /* 16 */ {Pick::One, {{Op::None, 0, -1, -1}}},
    /* 17 */
    {Pick::R,
     {{Op::Minus, 1, MASU_RED_1, 7}, {Op::Minus, 2, MASU_RED_1, 8}, {Op::Minus, 3, MASU_RED_1, 9}}},
    /* 18 */ {Pick::P, {{Op::Mul, 2, MASU_PURPLE, 2}, {Op::Div, 2, MASU_PURPLE, 12}}},
    /* 19 */ {Pick::P, {{Op::Plus, 2, MASU_BLUE, 5}, {Op::Minus, 2, MASU_RED_1, 8}}},
    /* 20 */ {Pick::P, {{Op::Plus, 3, MASU_BLUE, 6}, {Op::Minus, 3, MASU_RED_1, 9}}},
    /* 21 */ {Pick::One, {{Op::Jp, 1, MASU_JP, -1}}},
    /* 22 */ {Pick::One, {{Op::Jp, 2, MASU_JP, -1}}},
    /* 23 */ {Pick::One, {{Op::None, 0, -1, -1}}},
    /* 24 */ {},
    /* 25 */ {},
    /* 26 */ {},
    /* 27 */ {},
    /* 28 */ {},
    /* 29 */ {},
    /* 30 */
    {Pick::R, {{Op::Jp, 1, MASU_JP, 21}, {Op::Jp, 2, MASU_JP, 22}, {Op::Jp, 3, MASU_JP, 23}}},
};

int32_t AmountOf(int32_t n) {
    switch (n) {
        case 1:
            return GetSugorokuPlusAmount1();
        case 2:
            return GetSugorokuPlusAmount2();
        default:
            return GetSugorokuPlusAmount3();
    }
}

// Changes the points in place and may leave them below zero after a Minus; LandingEnd does the
// clamping afterwards.
void Apply(const Outcome& o) {
    state::WorldState& w = W();
    int32_t& p = w.tiyokoHavePoint_;
    switch (o.op) {
        case Op::None:
            break;
        case Op::Mag15:
            p = int32_t(int64_t(p) * 3 / 2);
            break;
        case Op::Mul:
            // The product is formed in 64 bits and capped before narrowing, so 1,500,000,000
            // doubled ends at 2,147,483,647 instead of wrapping negative.
            p = int32_t(std::min<int64_t>(int64_t(p) * o.arg, kIntMax));
            break;
        case Op::Div:
            p /= o.arg;
            break;
        case Op::Plus:
            p += AmountOf(o.arg);
            break;
        case Op::Minus:
            p -= AmountOf(o.arg);
            break;
        case Op::Hatena: {
            // The tick counter picks exactly one of six flags, e.g. frame 100 gives 4 and arms
            // PlusMinus2. The points stay as they are now; LiveKind makes the armed flag replace
            // the kind of the next square landed on.
            const int32_t armed = w.sugorokuFrame_ % 6;
            w.sugorokuHatenaAllRandomMag_ = armed == 0;
            w.sugorokuHatenaAllRandomPlus_ = armed == 1;
            w.sugorokuHatenaAllRandomMinus_ = armed == 2;
            w.sugorokuHatenaAllRandomPlusMinus1_ = armed == 3;
            w.sugorokuHatenaAllRandomPlusMinus2_ = armed == 4;
            w.sugorokuHatenaAllRandomJP_ = armed == 5;
            break;
        }
        case Op::Jp:
            AddSugorokuJpPoint(o.arg);
            break;
    }
}

// The common end of a landing: the shown counter, the stars and the pose.
void LandingEnd(int32_t old, bool clamp) {
    state::WorldState& w = W();
    if (clamp)
        w.tiyokoHavePoint_ = std::max(w.tiyokoHavePoint_, 0);
    // Taken after the clamp, so the shown change is the real one: 3 points minus 5 end at 0 and
    // show -3, not -5.
    w.plusAmount = w.tiyokoHavePoint_ - old;
    w.showPlusAmountFrame_ = 24;
    // Added to what is still rolling, so a landing that comes before the last roll has finished
    // loses nothing of it.
    w.tempRestUpMetal_ += w.plusAmount;
    // The step per tick is a twentieth of the rest: 50 gives 2. A rest of 7 would give 0 and
    // CounterRoll would never finish, so the step is then forced to 1 or -1 by sign.
    w.tempRestUpMetalVal_ = w.tempRestUpMetal_ / UP_METAL_PER_SECOND;
    if (w.tempRestUpMetalVal_ == 0 && w.tempRestUpMetal_ != 0)
        w.tempRestUpMetalVal_ = w.tempRestUpMetal_ > 0 ? 1 : -1;
    if (w.plusAmount > 0) {
        // The amount handed to the star burst is capped at 100, however large the gain.
        BurstTrendPointEffect(std::min(w.plusAmount, 100));
        w.tiyokoJumpFrame_ = 8;
    } else if (w.plusAmount < 0) {
        w.tiyokoSadFrame_ = 10;
    }
}

// Moves one step from the pending change to the drawn counter, so their sum stays the same and the
// drawn value ends at the true total.
void CounterRoll() {
    state::WorldState& w = W();
    if (w.tempRestUpMetal_ == 0)
        return;
    int32_t step = w.tempRestUpMetalVal_;
    // Shortens the last step to the remainder so the counter does not overshoot: 47 at 2 per tick
    // takes 23 full steps and then one of 1.
    if ((step > 0 && step > w.tempRestUpMetal_) || (step < 0 && step < w.tempRestUpMetal_))
        step = w.tempRestUpMetal_;
    w.tempRestMedalDraw_ += step;
    w.tempRestUpMetal_ -= step;
}

// Stops at 0 and leaves negative values alone, so it can be called every tick on an idle timer.
void CountDown(int32_t& v) {
    if (v > 0)
        --v;
}

}  // namespace

BoardTimers& Timers() {
    return W().Part<BoardTimers>();
}

// Puts the board into its idle state, with sugorokuNow_ false; whoever starts a game must set that
// flag afterwards. The square maps and the reward course are not touched, which
// CheckSugorokuNormaClear relies on.
void SugorokuInit() {
    state::WorldState& w = W();
    w.sugorokuNow_ = false;
    w.sugorokuNormaClear_ = false;
    w.sugorokuTimeEla_ = -1;
    w.tiyokoPointNorma_ = 200;
    w.tiyokoHavePoint_ = 0;
    w.sugorokuFrame_ = 0;
    w.nowSugorokuLoop_ = 0;
    w.nowSugorokuMasu_ = 0;
    w.zureMasu_ = 0;
    // -1 means no slide is running; 0 and above is the slide's age in ticks.
    w.zureFrame_ = -1;
    w.zureMasuScrollTempSum_ = 0;
    w.zureMasuScrollAll_ = w.beforeZureMasuScrollAll_ = 0;
    w.zureJPMasuScrollTempSum_ = w.zureJPMasuScrollAll_ = 0;
    w.sugorokuHatenaAllRandomMag_ = w.sugorokuHatenaAllRandomPlus_ =
        w.sugorokuHatenaAllRandomMinus_ = w.sugorokuHatenaAllRandomPlusMinus1_ =
            w.sugorokuHatenaAllRandomPlusMinus2_ = w.sugorokuHatenaAllRandomJP_ = 0;
    w.diceStock_.fill(0);
    w.actWaitDiceCount_ = 0;
    w.sugorokuJpPoint_ = 0;
    w.JPDiceRest_ = 0;
    // true marks a jackpot square not yet landed on.
    w.sugorokuJPMapSafe_.fill(true);
    w.tempRestMedalDraw_ = w.tempRestUpMetal_ = w.tempRestUpMetalVal_ = 0;
    w.plusAmount = 0;
    w.showPlusAmountFrame_ = 0;
    Timers().sugorokuLoopExtendEffect = 0;
    w.tiyokoJumpFrame_ = w.tiyokoSadFrame_ = 0;
    // -1 in these three arrays means the square has no stored landing result.
    w.sugorokuMapRandomStopFrame_.fill(-1);
    w.sugorokuMapRandomStopColor_.fill(-1);
    w.sugorokuMapRandomStopKind_.fill(-1);
    auto& stars = w.Part<data::ShopObjects>().effectTrendPoint_;
    stars.clear();
    stars.reserve(STAR_RESERVE);
    w.sugorokuHealNow_ = false;
}

bool CheckNowSugorokuIs() {
    return W().sugorokuNow_;
}
bool CheckSugorokuClear() {
    return W().sugorokuNormaClear_;
}
// Jackpot mode has no flag of its own: it is on exactly while the gauge is at 5, so zeroing the
// gauge ends it.
bool CheckJpModeNowIs() {
    return W().sugorokuJpPoint_ == 5;
}

int32_t GetSugorokuPlusAmount1() {
    return Amount(1);
}
int32_t GetSugorokuPlusAmount2() {
    return Amount(5);
}
int32_t GetSugorokuPlusAmount3() {
    return Amount(10);
}
int32_t GetSugorokuMinusAmount1() {
    return Amount(1);
}
int32_t GetSugorokuMinusAmount2() {
    return Amount(5);
}
int32_t GetSugorokuMinusAmount3() {
    return Amount(10);
}

// Counts the squares already taken, which also serves as the index of the next prize in kJpValues.
int32_t GetSugorokuJPAchieveAmount() {
    const auto& safe = W().sugorokuJPMapSafe_;
    return int32_t(std::count(safe.begin(), safe.end(), false));
}

// The chick stands one square ahead of the scroll origin: scroll 0 is square 1, and scroll 1960 is
// 49 + 1 = 50, which wraps to square 0. The sum grows by whole squares only, so the division is
// exact.
int32_t StandingSquare() {
    return Wrap(W().zureMasuScrollTempSum_ / MASU_W + 1, BOARD_SQUARES);
}
int32_t StandingJpSquare() {
    return Wrap(W().zureJPMasuScrollTempSum_ / MASU_W + 1, JP_SQUARES);
}

// An armed question-mark result overrides every square, whatever its own kind; the flags are
// tested in this order and the first one set wins.
int32_t LiveKind(int32_t kind) {
    const state::WorldState& w = W();
    if (w.sugorokuHatenaAllRandomMag_)
        return SUGOROKU_RANDOM_MAG_DIV;
    if (w.sugorokuHatenaAllRandomPlus_)
        return SUGOROKU_RANDOM_PLUS_2;
    if (w.sugorokuHatenaAllRandomMinus_)
        return SUGOROKU_RANDOM_MINUS_2;
    if (w.sugorokuHatenaAllRandomPlusMinus1_)
        return SUGOROKU_RANDOM_PLUS_MINUS_1;
    if (w.sugorokuHatenaAllRandomPlusMinus2_)
        return SUGOROKU_RANDOM_PLUS_MINUS_2;
    if (w.sugorokuHatenaAllRandomJP_)
        return SUGOROKU_RANDOM_PLUS_JP;
    return kind;
}

// Fills the first empty slot. 0 marks an empty slot, so a 0 is ignored and other values are forced
// into 1 to 6; when the stock is full the die is lost.
void AddSugorokuDiceStock(int32_t masu) {
    state::WorldState& w = W();
    if (!w.sugorokuNow_ || masu == 0)
        return;
    for (auto& slot : w.diceStock_)
        if (slot == 0) {
            slot = std::clamp(masu, 1, 6);
            return;
        }
}

void ChangeTiyokoState(int32_t state) {
    state::WorldState& w = W();
    // The tick asks for a pose every time, so an unchanged pose must not restart its frame count;
    // otherwise the chick would never reach the count that makes it sit.
    if (state == w.tiyokoState_)
        return;
    w.tiyokoFrame_ = 0;
    w.tiyokoState_ = state;
}

void InitRandomStopMasu(int32_t masu) {
    state::WorldState& w = W();
    const size_t i = size_t(Wrap(masu, BOARD_SQUARES));
    w.sugorokuMapRandomStopFrame_[i] = -1;
    w.sugorokuMapRandomStopColor_[i] = -1;
    w.sugorokuMapRandomStopKind_[i] = -1;
}

// The lap counter also feeds Amount, so the plus and minus squares are worth more from here on.
void SugorokuLoopExtend() {
    state::WorldState& w = W();
    ++w.nowSugorokuLoop_;
    Timers().sugorokuLoopExtendEffect = 46;
}

void AddSugorokuJpPoint(int32_t add) {
    state::WorldState& w = W();
    // The gauge is explained once, on the first jackpot point ever gained; the flag keeps it from
    // being told again.
    if (!w.GetFlag(state::Flag::FLAG_FIRST_STOP_JP)) {
        Talk(
            u"店長!!<br>ﾚｼﾋﾟﾗﾎﾞ挑戦中に<co=0066cc>JPマス</co>目に止まりました。\t私の左に表示"
            u"されてるJPゲージが5つ満タンになると何やらすごいことが起きそうです!!");
        w.SetFlag(state::Flag::FLAG_FIRST_STOP_JP);
    }
    // Capped at 5 because CheckJpModeNowIs compares for equality: 4 plus 3 must give 5, not 7.
    w.sugorokuJpPoint_ = std::min(w.sugorokuJpPoint_ + add, 5);
    Timers().drawUpJPEffect = 8;
}

// Readies the jackpot board for its next use and, by zeroing the gauge, returns play to the main
// board. The main scroll is untouched, so the chick goes on from where it left.
void InitSugorokuJPMode() {
    state::WorldState& w = W();
    w.sugorokuJPMapSafe_.fill(true);
    w.zureJPMasuScrollTempSum_ = w.zureJPMasuScrollAll_ = 0;
    w.sugorokuJpPoint_ = 0;
    w.JPDiceRest_ = 0;
}

// Only starts the slide; UpdateSugoroku adds the distance to the scroll sum and runs the landing
// once the slide is over. A 6 sets a distance of 240.
void MoveSugoroku(int32_t masu) {
    state::WorldState& w = W();
    if (!w.sugorokuNow_ || w.sugorokuNormaClear_)
        return;
    w.nowSugorokuMasu_ = Wrap(w.nowSugorokuMasu_ + masu, BOARD_SQUARES);
    w.thisTurnSaikoro_ = masu;
    w.zureFrame_ = 0;
    w.zureMasu_ = masu * MASU_W;
}

void DoSugorokuEvent(int32_t tempMasu, int32_t mapMasu) {
    state::WorldState& w = W();
    if (!w.sugorokuNow_)
        return;
    w.thisTurnSaikoro_ = 0;
    // The kind is read before the flags are cleared, so an armed result counts for this landing.
    // The clamp keeps the table index valid whatever the map holds.
    const int32_t kind = std::clamp(LiveKind(tempMasu), 0, SUGOROKU_KINDS - 1);
    // Must come before Apply: a question-mark landing arms a new flag there, and clearing later
    // would wipe it.
    w.sugorokuHatenaAllRandomMag_ = w.sugorokuHatenaAllRandomPlus_ =
        w.sugorokuHatenaAllRandomMinus_ = w.sugorokuHatenaAllRandomPlusMinus1_ =
            w.sugorokuHatenaAllRandomPlusMinus2_ = w.sugorokuHatenaAllRandomJP_ = 0;
    const int32_t old = w.tiyokoHavePoint_;
    const Landing& l = kLandings[kind];
    // The random outcome changes every 12 ticks. At frame 40 the step is 3, so a three-way square
    // takes outcome 0 and a two-way square outcome 1.
    const int32_t step = w.sugorokuFrame_ / SUGOROKU_RANDOM_CHANGE_FRAME;
    const int32_t pick = l.pick == Pick::R ? step % 3 : l.pick == Pick::P ? step % 2 : 0;
    const Outcome& o = l.out[pick];
    Apply(o);
    const size_t s = size_t(Wrap(mapMasu, BOARD_SQUARES));
    if (o.color != -1)
        w.sugorokuMapRandomStopColor_[s] = o.color;
    if (o.kind != -1)
        w.sugorokuMapRandomStopKind_[s] = o.kind;
    LandingEnd(old, true);
}

// Pays only for squares not yet taken. The prize depends on how many were taken before, not on
// which square it is: the first pays 50, the second 100, the sixth 9999.
void DoSugorokuJPEvent(int32_t tempMasu) {
    state::WorldState& w = W();
    if (!w.sugorokuNow_)
        return;
    w.thisTurnSaikoro_ = 0;
    const int32_t n = GetSugorokuJPAchieveAmount();
    // With all six squares taken the index would run past the prizes, so the value becomes 0.
    const int32_t value = n < int32_t(kJpValues.size()) ? kJpValues[size_t(n)] : 0;
    const int32_t old = w.tiyokoHavePoint_;
    const int32_t j = tempMasu - SUGOROKU_JP_MASU_1;
    if (j >= 0 && j < JP_SQUARES && w.sugorokuJPMapSafe_[size_t(j)]) {
        w.sugorokuJPMapSafe_[size_t(j)] = false;
        BurstTrendPointEffectJPMode(value);
        w.tiyokoHavePoint_ =
            int32_t(std::min<int64_t>(int64_t(w.tiyokoHavePoint_) + value, kIntMax));
    }
    LandingEnd(old, false);
    // ActWaitDice counts the die off when its move starts, so 0 here means the last move has just
    // landed, and the mode ends only after its prize is paid.
    if (w.JPDiceRest_ == 0)
        InitSugorokuJPMode();
}

// In jackpot mode the waiting dice turn every 9 ticks, 6 going back to 1, so the value played
// depends on the moment a die is taken. Empty slots stay 0.
void DiceStockAllTurn() {
    state::WorldState& w = W();
    if (!CheckJpModeNowIs() || w.sugorokuFrame_ % DICE_ALLTURN_FRAME != 0)
        return;
    for (auto& d : w.diceStock_)
        if (d != 0)
            d = d >= 6 ? 1 : d + 1;
}

void ActWaitDice() {
    state::WorldState& w = W();
    CountDown(w.actWaitDiceCount_);
    // With an empty stock the wait stays at 0, so the next die added is played on the following
    // check.
    if (w.actWaitDiceCount_ != 0)
        return;
    auto& stock = w.diceStock_;
    const auto it = std::find_if(stock.begin(), stock.end(), [](int32_t d) { return d != 0; });
    if (it == stock.end())
        return;
    CountDown(w.JPDiceRest_);
    MoveSugoroku(*it);
    // Closes the gap while keeping the order: 3, 5, 2 becomes 5, 2 and an empty last slot.
    std::rotate(it, it + 1, stock.end());
    stock.back() = 0;
    // Must stay longer than the 26 ticks a slide takes to land, or the next move would overwrite
    // the distance of the one still running.
    w.actWaitDiceCount_ = 55;
    if (CheckJpModeNowIs() && w.JPDiceRest_ >= 1)
        w.actWaitDiceCount_ += 30 + state::AppData::Random(30);
}

void CheckSugorokuNormaClear() {
    state::WorldState& w = W();
    // Waits for the standing pose, so the dash and the jump or sad pose of the last landing finish
    // before the game closes.
    if (w.tiyokoState_ != TIYOKO_STATE_STAND || w.tiyokoHavePoint_ < w.tiyokoPointNorma_)
        return;
    // Zeroes the points and stops the board, so the clear cannot fire twice. The reward course
    // read below survives the reset.
    SugorokuInit();
    Talk(u"レシピラボに必要なレアメタル採掘に成功しました!!");
    Talk(u"ひぃ、ふー、みぃ…<br>これだけあれば十分です。<br>いよいよ完成レシピを改造できます…",
         HUMAN_ID_RECIPE_LABO);
    std::u16string_view reward;
    switch (w.sugorokuRewardPoint_) {
        case 1:
            reward =
                u"今回は１ポイントコースですので、最良の一手を考えて割り振って下さい。どうぞ!!";
            break;
        case 3:
            reward =
                u"今回は３ポイントコースですので、バランス良く割り振れると良いですね。どうぞ!!";
            break;
        case 5:
            reward =
                u"今回はたっぷり５ポイントコースですので、お好きな部分にご利用下さい。どうぞ!!";
            break;
        default:
            break;
    }
    Talk(reward, HUMAN_ID_RECIPE_LABO);
    if (GameForm* shop = Screen())
        shop->OpenWindow(windows::recipe::MakeKyoukaRecipeForm(String()),
                         windows::WindowKinds::TYPE_KYOUKA_RECIPE, String());
    w.sugorokuNow_ = false;
}

// One tick, in a fixed order: the counter and norm check, the timers, the jackpot start, the
// landing of a finished slide, the pose, the next die, then the scroll. A die taken in this tick
// therefore starts to slide in the next one.
void UpdateSugoroku() {
    state::WorldState& w = W();
    if (!w.sugorokuNow_)
        return;
    CounterRoll();
    CheckSugorokuNormaClear();
    // The norm check may just have closed the game and reset the board, so the rest of the tick
    // must not run on it.
    if (!w.sugorokuNow_)
        return;
    w.sugorokuFrame_ = (w.sugorokuFrame_ + 1) % kIntMax;
    DiceStockAllTurn();
    if (w.zureFrame_ != -1)
        ++w.zureFrame_;
    CountDown(Timers().sugorokuLoopExtendEffect);
    CountDown(w.tiyokoJumpFrame_);
    CountDown(w.tiyokoSadFrame_);
    CountDown(Timers().drawUpJPEffect);
    CountDown(w.showPlusAmountFrame_);
    if (w.showPlusAmountFrame_ == 0)
        w.plusAmount = 0;

    // Compares with the previous tick so that the banner and the six jackpot dice are set once,
    // when the gauge fills, and not again on each tick it stays full.
    if (w.sugorokuJpPoint_ == 5 && w.sugorokuJpPointBefore_ != 5) {
        Timers().showBeJPMode = 24;
        w.JPDiceRest_ = 6;
    }
    w.sugorokuJpPointBefore_ = w.sugorokuJpPoint_;
    CountDown(Timers().showBeJPMode);

    const int32_t off = tovel::vanta::graph::Graph::Easing(0, w.zureMasu_, 25, w.zureFrame_, 80);

    if (w.zureFrame_ > 25) {
        // Decided before the landing event, which may fill or empty the gauge and so change the
        // mode; the distance belongs to the board that was walked.
        const bool jp = CheckJpModeNowIs();
        (jp ? w.zureJPMasuScrollTempSum_ : w.zureMasuScrollTempSum_) += w.zureMasu_;
        w.zureMasu_ = 0;
        w.zureFrame_ = -1;
        if (jp) {
            DoSugorokuJPEvent(w.sugorokuJPMap_[size_t(StandingJpSquare())]);
        } else {
            const int32_t s = StandingSquare();
            DoSugorokuEvent(w.sugorokuMap_[size_t(s)], s);
            w.sugorokuMapRandomStopFrame_[size_t(s)] = w.sugorokuFrame_;
            // Clears stored results from the ten squares ahead, so they show their own kinds again
            // before the chick gets there. From square 45 that is 46 to 49 and 0 to 5.
            for (int32_t k = 1; k <= 10; ++k)
                InitRandomStopMasu(s + k);
        }
    }

    w.tiyokoFrame_ = (w.tiyokoFrame_ + 1) % kIntMax;
    // The first match wins: sitting after 201 ticks in one pose, then dash, sad, jump and stand. A
    // sitting chick is not sent back to standing; only a move or a landing pose gets it up.
    if (w.tiyokoFrame_ >= 201 && w.tiyokoState_ != TIYOKO_STATE_SIT)
        ChangeTiyokoState(TIYOKO_STATE_SIT);
    else if (w.zureFrame_ != -1)
        ChangeTiyokoState(TIYOKO_STATE_DASH);
    else if (w.tiyokoSadFrame_ >= 1)
        ChangeTiyokoState(TIYOKO_STATE_SAD);
    else if (w.tiyokoJumpFrame_ > 0)
        ChangeTiyokoState(TIYOKO_STATE_JUMP);
    else if (w.tiyokoState_ != TIYOKO_STATE_SIT)
        ChangeTiyokoState(TIYOKO_STATE_STAND);

    ActWaitDice();

    // After a landing in this tick the distance is already in the scroll sum, and off still holds
    // the eased slide; adding it would count the move twice.
    const int32_t o = w.zureFrame_ == -1 ? 0 : off;
    if (CheckJpModeNowIs()) {
        w.zureJPMasuScrollAll_ = w.zureJPMasuScrollTempSum_ + o;
        return;
    }
    w.beforeZureMasuScrollAll_ = w.zureMasuScrollAll_;
    w.zureMasuScrollAll_ = w.zureMasuScrollTempSum_ + o;
    // The position within the lap falls only when the start is crossed: 1990 to 2010 goes from
    // 1990 to 10 and counts one lap. Jackpot moves return above and never count.
    if (w.zureMasuScrollAll_ % BOARD_LENGTH < w.beforeZureMasuScrollAll_ % BOARD_LENGTH)
        SugorokuLoopExtend();
}

// With no game running, nothing is saved or said. Otherwise the game is saved first, then the
// player is told the energy has run out, and the points needed to go on are put into
// continueMakePoint.
bool CheckSugorokuEnd() {
    state::WorldState& w = W();
    if (!w.sugorokuNow_ || w.sugorokuNormaClear_)
        return true;
    SaveOrTell();
    Talk(
        u"レシピロボのエネルギーが切れてしまいました。提出したレシピが消去されてしまう危機です…\t創"
        u"作ポイントを消費すると、来月までエネルギーを補充できますがどうしましょう。",
        HUMAN_ID_RECIPE_LABO);
    w.continueMakePoint = w.sugorokuNeedMakePoint_;
    return true;
}

}  // namespace game::screen
