// What a satisfied judge pays: the medal and box draws, the pieces that
// burst out and fall into the counters, the rising numbers and sparks over
// the counters, and the settlement at a challenge's end.

#include "framework/core/Log.h"
#include "game/data/Dendou.h"
#include "game/making/MakingForm.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"

namespace game::making {

using core::String;
using state::AppData;
using state::MakingState;

namespace {

constexpr int32_t kSeCollect = 21;
// Pieces start at y 66 and count as collected from y 241 on, which they meet before the ground
// value of 260 handed to each effect.
constexpr int32_t kBurstX = 60, kBurstY = 66, kBurstGround = 260, kCollectY = 241;

}  // namespace

// Although named as a getter, this also loads the two burst counters that UpdateBurstMedal
// empties, so calling it again starts another burst. With three judges at stage 2 and difficulty
// 3, the row {1, 1} gives {1, 3}: one piece worth 1 and three pieces worth 2, or 7 medals in all.
std::array<int32_t, 2> MakingForm::GetRewardDendouMedal() {
    const MakingState& s = S();
    const int32_t d = s.nowDendouDiff_;
    // {worth 1, worth 2 in units of the difficulty} by judges and stage.
    static constexpr int32_t kThree[3][2] = {{1, 0}, {1, 1}, {1, 2}};
    static constexpr int32_t kFour[4][2] = {{2, 1}, {2, 1}, {2, 1}, {2, 3}};
    static constexpr int32_t kFive[5][2] = {{1, 1}, {1, 1}, {2, 2}, {2, 2}, {3, 3}};
    const int32_t stage = s.dendouJudgeNowStage_;
    const int32_t(*row)[2] = nullptr;
    int32_t rows = 0;
    switch (s.dendouJudgeMax_) {
        case 3:
            row = kThree, rows = 3;
            break;
        case 4:
            row = kFour, rows = 4;
            break;
        case 5:
            row = kFive, rows = 5;
            break;
        default:
            break;
    }
    // The stage counts from 1 while the rows count from 0. An unlisted number of judges, or a
    // stage outside its table, pays nothing.
    if (row && stage >= 1 && stage <= rows)
        SetRewMedal(row[stage - 1][0], row[stage - 1][1] * d);
    else
        SetRewMedal(0, 0);
    // The counters are overwritten, not added to, so pieces of an earlier reward that have not yet
    // been released are dropped.
    addBurstMedal_1 = rewardDendouMedal[0];
    addBurstMedal_2 = rewardDendouMedal[1];
    return rewardDendouMedal;
}

void MakingForm::SetRewMedal(int32_t a, int32_t b) {
    rewardDendouMedal = {a, b};
}

int32_t MakingForm::GetRewardDendouBigMedal() const {
    return S().nowDendouDiff_;
}

// Draws are independent, so one call can yield all three kinds. At difficulty 2 without a rare-up
// type, silver comes up once in 18 draws and gold once in 46; DENDOU_ID_RAREUP_2 doubles both
// reductions, giving once in 16 and once in 42.
void MakingForm::BurstTresureBoxManzoku() {
    const MakingState& s = S();
    const int32_t d = s.nowDendouDiff_;
    int32_t silver = d, gold = 2 * d;
    if (s.nowDendouType_ == data::Dendou::DENDOU_ID_RAREUP_2) {
        silver = 2 * d, gold = 4 * d;
    } else if (s.nowDendouType_ == data::Dendou::DENDOU_ID_RAREUP_3 ||
               s.nowDendouType_ == data::Dendou::DENDOU_ID_RAREUP_5) {
        silver = 3 * d, gold = 6 * d;
    }
    // Blond is never missed: three of the four outcomes give one box and the fourth gives two.
    addBurstBox_blond = AppData::Random(4) == 3 ? 2 : 1;
    if (AppData::Random(std::max(20 - silver, 1)) == 1)
        addBurstBox_silver = 1;
    if (AppData::Random(std::max(50 - gold, 1)) == 1)
        addBurstBox_gold = 1;
}

// Unlike the Manzoku draw, this sets all three counters outright: no blond, one silver for
// certain, and gold from the table, where 0 and 1 have three chances in seven each and 2 has one.
void MakingForm::BurstTresureBoxDaimanzoku() {
    static constexpr int32_t kGold[7] = {0, 0, 0, 1, 1, 1, 2};
    addBurstBox_blond = 0;
    addBurstBox_silver = 1;
    addBurstBox_gold = kGold[AppData::Random(7)];
}

// The size doubles as the medal's worth, since UpdateBurstMedal adds it to the count on
// collection. The last argument varies from -3 to 3, so pieces born at the same point do not all
// get the same value.
void MakingForm::AddBurstMedal(int32_t size) {
    effectDendouBurstMedal_.emplace_back(data::effect::Effect::ID_MEDAL, size, kBurstX, kBurstY,
                                         kBurstGround, true, AppData::Random(7) - 3);
}

void MakingForm::AddBurstBoxBlond() {
    effectDendouBurstMedal_.emplace_back(data::effect::Effect::ID_BOX_BLOND, 1, kBurstX, kBurstY,
                                         kBurstGround, true, AppData::Random(7) - 3);
}

void MakingForm::AddBurstBoxSilver() {
    effectDendouBurstMedal_.emplace_back(data::effect::Effect::ID_BOX_SILVER, 1, kBurstX, kBurstY,
                                         kBurstGround, true, AppData::Random(7) - 3);
}

void MakingForm::AddBurstBoxGold() {
    effectDendouBurstMedal_.emplace_back(data::effect::Effect::ID_BOX_GOLD, 1, kBurstX, kBurstY,
                                         kBurstGround, true, AppData::Random(7) - 3);
}

// One step of the burst: at most one new piece per counter is released, every piece moves, and at
// most one is collected. Medal counters of 1 and 3 therefore release two pieces in the first call
// and one in each of the next two.
void MakingForm::UpdateBurstMedal() {
    MakingState& s = S();
    // Cleared before the collecting loop, so a 3 set there lasts until the next call.
    if (drawMedalFrameBure_ > 0)
        drawMedalFrameBure_ = 0;
    if (addBurstMedal_1 > 0) {
        addBurstMedal_1 -= 1;
        AddBurstMedal(1);
    }
    if (addBurstMedal_2 > 0) {
        addBurstMedal_2 -= 1;
        AddBurstMedal(2);
    }
    if (addBurstBox_blond > 0) {
        addBurstBox_blond -= 1;
        AddBurstBoxBlond();
    }
    if (addBurstBox_silver > 0) {
        addBurstBox_silver -= 1;
        AddBurstBoxSilver();
    }
    if (addBurstBox_gold > 0) {
        addBurstBox_gold -= 1;
        AddBurstBoxGold();
    }
    for (data::effect::Effect& piece : effectDendouBurstMedal_)
        piece.UpdateDendouMedal();
    // The loop stops at the first piece that has reached the counters. Others that are also low
    // enough wait for later calls, which spreads the sounds and sparks out.
    for (size_t i = 0; i < effectDendouBurstMedal_.size(); ++i) {
        const data::effect::Effect& piece = effectDendouBurstMedal_[i];
        if (piece.y_ < float(kCollectY))
            continue;
        switch (piece.id_) {
            case data::effect::Effect::ID_MEDAL:
                s.dendouNowGetMedal_ += piece.size_;
                SetUpEffect(UP_EFFECT_TYPE_MEDAL, piece.size_, 61, 228);
                SetUpHanabiEffect(61, 236);
                break;
            case data::effect::Effect::ID_BOX_BLOND:
                s.dendouNowGetBoxBlond_ += 1;
                SetUpEffect(UP_EFFECT_TYPE_BOX_BLOND, 1, 117, 228);
                SetUpHanabiEffect(117, 236);
                break;
            case data::effect::Effect::ID_BOX_SILVER:
                s.dendouNowGetBoxSilver_ += 1;
                SetUpEffect(UP_EFFECT_TYPE_BOX_SILVER, 1, 167, 228);
                SetUpHanabiEffect(167, 236);
                break;
            // Gold is the one remaining kind that this file puts into the list.
            default:
                s.dendouNowGetBoxGold_ += 1;
                SetUpEffect(UP_EFFECT_TYPE_BOX_GOLD, 1, 217, 228);
                SetUpHanabiEffect(217, 236);
                break;
        }
        // Erasing invalidates the piece reference and shifts the later indices, so everything
        // needed from the piece is read above and the loop is left right after.
        effectDendouBurstMedal_.erase(effectDendouBurstMedal_.begin() + std::ptrdiff_t(i));
        drawMedalFrameBure_ = 3;
        if (AppData* app = AppData::GetInstance())
            app->PlaySe(kSeCollect);
        break;
    }
}

// Takes the first slot that is either free or shows the same type and is at most 16 frames old. A
// merge adds the values and restarts the slot: a 2 at frame 10 joined by a 1 becomes a 3 at frame
// 0. When no slot qualifies the number is not shown, but the medal or box has already been
// counted.
void MakingForm::SetUpEffect(int32_t type, int32_t val, int32_t x, int32_t y) {
    MakingState& s = S();
    for (size_t i = 0; i < s.upEffect_.size(); ++i) {
        const bool free = s.upEffect_[i] <= 0;
        const bool merge = !free && s.upEffectType_[i] == type && s.upEffectFrame_[i] <= 16;
        if (!free && !merge)
            continue;
        s.upEffect_[i] = merge ? s.upEffect_[i] + val : val;
        s.upEffectFrame_[i] = 0;
        s.upEffectX_[i] = x;
        s.upEffectY_[i] = y;
        s.upEffectType_[i] = type;
        return;
    }
}

// Sparks do not merge; each takes a free slot, and with none free it is skipped. The offsets turn
// the given point into the stored drawing position.
void MakingForm::SetUpHanabiEffect(int32_t x, int32_t y) {
    MakingState& s = S();
    for (size_t i = 0; i < s.upHanabiEffect_.size(); ++i) {
        if (s.upHanabiEffect_[i] > 0)
            continue;
        s.upHanabiEffect_[i] = 1;
        s.upHanabiEffectFrame_[i] = 0;
        s.upHanabiEffectX_[i] = x - 22;
        s.upHanabiEffectY_[i] = y - 16;
        return;
    }
}

// Moves the challenge's medals into the pending total. A pending value below 1 is replaced instead
// of added to, so 5 medals turn -1 into 5, but turn 4 into 9.
void MakingForm::AddGetMedalToHaveMedalSuccess() {
    MakingState& s = S();
    int32_t& pending = state::WorldState::Get().getDendouMedal_;
    const bool set = pending < 1;
    if (set)
        pending = s.dendouNowGetMedal_;
    else
        pending += s.dendouNowGetMedal_;
    // Logged before the reset below, because the message prints the challenge's own count.
    tovel::vanta::util::Log::Info(
        (set ? String(u"getDendouMedal_[SET] ") : String(u"getDendouMedal_[ADD] ")) +
            java::lang::JInteger::ToString(s.dendouNowGetMedal_) + String(u" -> ") +
            java::lang::JInteger::ToString(pending),
        nullptr);
    s.dendouNowGetMedal_ = 0;
}

// The medals of a failed challenge are forfeited; the pending total from earlier ones stays
// untouched.
void MakingForm::AddGetMedalToHaveMedalFailed() {
    S().dendouNowGetMedal_ = 0;
}

// Lists the collected boxes with an item drawn for each, leaving -1 in unused slots. Gold goes in
// first and blond last, so when the array is full it is the blond boxes that fall off the end
// first. One gold and two blond fill slots 0, 1 and 2.
void MakingForm::CulcNowDendouGetAllTresure() {
    MakingState& s = S();
    s.dendouBoxItemId.fill(-1);
    s.dendouBoxKind.fill(-1);
    size_t at = 0;
    // The lambda shares the write position across its three calls, so each kind continues where
    // the previous one stopped.
    auto put = [&](int32_t count, int32_t kind) {
        for (int32_t i = 0; i < count && at < s.dendouBoxItemId.size(); ++i, ++at) {
            s.dendouBoxItemId[at] =
                data::Dendou::GetTresureId(kind, s.nowDendouDiff_, s.nowDendouType_);
            s.dendouBoxKind[at] = kind;
        }
    };
    put(s.dendouNowGetBoxGold_, data::Dendou::DENDOU_BOX_KIND_GOLD);
    put(s.dendouNowGetBoxSilver_, data::Dendou::DENDOU_BOX_KIND_SILVER);
    put(s.dendouNowGetBoxBlond_, data::Dendou::DENDOU_BOX_KIND_BLOND);
}

}  // namespace game::making
