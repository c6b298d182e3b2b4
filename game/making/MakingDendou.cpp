// A hall-of-fame challenge on the making screen: the judges and their likes,
// the borders, the satisfaction gauge, the curtain, the verdicts, the end of
// a challenge and the frame that runs them.

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "game/data/Character.h"
#include "game/halloffame/ChallengeList.h"
#include "game/halloffame/ChallengeMaterials.h"
#include "game/halloffame/PrizeWindow.h"
#include "game/making/MakingForm.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/FloorShared.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"

namespace game::making {

using core::String;
using persons::Human;
using state::AppData;
using state::MakingState;
using windows::SubForm;

namespace {

// Runs a challenge in which one Human plays each judge in turn. UpdateDendouOpening starts it
// through SetUpDendou, and UpdateDendouAll then advances judge, curtain, gauge and counters each
// frame before it looks for a verdict and an end. The counter dendouResultNow_ links these steps:
// it leaves -1 at the verdict, jumps from 80 to 100 as the judge is sent off, and SetUpNextJudge
// follows once the judge is out of view. The end goes to DendouSuccess or DendouFailure, and
// AnswerDendouDialog settles what happens to the winnings.
constexpr int32_t kSeJingleBig = 14, kSeSatisfied = 27, kJingleBig = 9;
constexpr int32_t kStrThanks = 3;
// The frames of the judging at which like slots 1 .. 4 set off.
constexpr int32_t kRevealAt[4] = {39, 100, 161, 222};
constexpr int32_t kSlotX[4] = {
    persons::FloorShared::LIKE_SLOT_1_X, persons::FloorShared::LIKE_SLOT_2_X,
    persons::FloorShared::LIKE_SLOT_3_X, persons::FloorShared::LIKE_SLOT_4_X};
constexpr int32_t kSlotY[4] = {
    persons::FloorShared::LIKE_SLOT_1_Y, persons::FloorShared::LIKE_SLOT_2_Y,
    persons::FloorShared::LIKE_SLOT_3_Y, persons::FloorShared::LIKE_SLOT_4_Y};
// Frames that UpdateDendouEndCheck lets pass after the judging has settled, so that a late change
// of the gauge can still count.
constexpr int32_t kEndWait = 110;

constexpr char16_t kSuccess[] = u"おめでとう!!全員満足です<br>満足ﾒﾀﾞﾙ<0>枚と賞品獲得!!";
constexpr char16_t kFailedPage1[] =
    u"残念です…このﾚｼﾋﾟではお客さんを満足させることができませんでした…";
constexpr char16_t kFailedPage2[] =
    u"なおここまで獲得した満足ﾒﾀﾞﾙと宝箱はﾌﾟﾚﾐｱﾁｹｯﾄを使うと回収できるみたいですが、どうしましょう"
    u"。";
constexpr char16_t kFailedRescue[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを 1枚使って<br>ﾒﾀﾞﾙと宝箱を回収しますか？";
constexpr char16_t kFailedHome[] =
    u"残念です…このﾚｼﾋﾟではお客さんを満足させることができませんでした…お店に戻ります。";
constexpr char16_t kQuitRescue[] =
    u"ﾌﾟﾚﾐｱﾁｹｯﾄを使って<br><co=FF0000>獲得ﾒﾀﾞﾙ・宝箱を回収しますか？</co>";
constexpr char16_t kNoTickets[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません…。お店に戻ります。";
// The first choice is yes: AnswerDendouDialog reads a result_ of 0 as yes and every other value as
// no.
constexpr char16_t kYesNo[] = u"はい\tいいえ";

String S16(const char16_t* text) {
    return String::Static(text, int32_t(std::char_traits<char16_t>::length(text)));
}

// The gaps between successive judges' segments by the judge count.
const std::vector<int32_t>& Gaps(int32_t judges) {
    // An entry is the number of random steps, and a further 1 is always added. The largest totals
    // are 8 for three judges, 9 for four and 10 for five; all stay below the 12 segments, so no
    // segment comes up twice in a challenge.
    static const std::vector<int32_t> three{4, 4}, four{3, 3, 3}, five{2, 3, 2, 3}, none;
    switch (judges) {
        case 3:
            return three;
        case 4:
            return four;
        case 5:
            return five;
        default:
            return none;
    }
}

// Stages count from 1. Callers that dereference the result directly must keep to 1 .. 5, as the
// loops here do, since other stages give null.
int32_t* JudgeIdSlot(int32_t stage) {
    MakingState& s = MakingForm::S();
    int32_t* ids[5] = {&s.dendouJudge1_id, &s.dendouJudge2_id, &s.dendouJudge3_id,
                       &s.dendouJudge4_id, &s.dendouJudge5_id};
    return stage >= 1 && stage <= 5 ? ids[stage - 1] : nullptr;
}

// A save that throws a standard exception is logged and swallowed, so the player still gets back
// to the shop.
void Save() {
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"challenge save"), &e);
    }
}

}  // namespace

void MakingForm::InitBurstMedal() {
    addBurstMedal_1 = addBurstMedal_2 = 0;
}

void MakingForm::InitBurstBox() {
    addBurstBox_blond = addBurstBox_silver = addBurstBox_gold = 0;
}

void MakingForm::InitDendouGetMedal() {
    S().dendouNowGetMedal_ = 0;
}

void MakingForm::InitDendouGetBox() {
    MakingState& s = S();
    s.dendouNowGetBoxBlond_ = s.dendouNowGetBoxSilver_ = s.dendouNowGetBoxGold_ = 0;
}

// Clears winnings, quit flags and leftover effects. The judges, the border and the curtain are not
// touched here; SetUpDendou prepares those.
void MakingForm::InitDendou() {
    state::MakingState& s = S();
    InitDendouGetMedal();
    InitDendouGetBox();
    s.yameruNow_ = s.yameruNow2_ = s.dendouFailedNow_ = false;
    for (int32_t i = 0; i < state::MakingState::UP_EFFECT_ALL; ++i)
        InitUpEffect(i);
    for (int32_t i = 0; i < state::MakingState::UP_HANABI_EFFECT_ALL; ++i)
        InitUpHanabiEffect(i);
    sweets::Sweets::GetInstance().ClearComboPopup();
    persons::FloorShared::Get().sousouCount_ = 0;
}

// ---- judges and borders

const std::array<int32_t, 6>* MakingForm::LikeTable(int32_t segment) const {
    // The segment is the index here, in the character table of GetCharacterFromDendouId and in the
    // badge images, so the order of all three must agree. Segment 3, for example, means
    // dendou_20_f_like and character 57.
    const std::array<int32_t, 6>* tables[12] = {
        &dendou_10_m_like, &dendou_10_f_like, &dendou_20_m_like, &dendou_20_f_like,
        &dendou_30_m_like, &dendou_30_f_like, &dendou_40_m_like, &dendou_40_f_like,
        &dendou_50_m_like, &dendou_50_f_like, &dendou_60_m_like, &dendou_60_f_like};
    return segment >= 0 && segment < 12 ? tables[segment] : nullptr;
}

// An id outside 0 .. 11, such as the -1 of an unused stage, falls back to the first character.
int32_t MakingForm::GetCharacterFromDendouId(int32_t tempCharaId) const {
    static constexpr int32_t kChara[12] = {28, 63, 29, 57, 30, 51, 34, 58, 24, 62, 36, 61};
    return tempCharaId >= 0 && tempCharaId < 12 ? kChara[tempCharaId] : kChara[0];
}

int32_t MakingForm::JudgeId(int32_t stage) {
    const int32_t* id = JudgeIdSlot(stage);
    return id ? *id : -1;
}

std::array<int32_t, 4>* MakingForm::JudgeLikes(int32_t stage) {
    MakingState& s = S();
    std::array<int32_t, 4>* likes[5] = {&s.dendouJudge1_like, &s.dendouJudge2_like,
                                        &s.dendouJudge3_like, &s.dendouJudge4_like,
                                        &s.dendouJudge5_like};
    return stage >= 1 && stage <= 5 ? likes[stage - 1] : nullptr;
}

void MakingForm::SetLikeRet(std::array<int32_t, 4>& likeRet, int32_t a, int32_t b, int32_t c,
                            int32_t d) {
    likeRet = {a, b, c, d};
}

// Draws four different positions out of the six in the table. The offsets from a are 0, 1, 2 + r1
// and 3 + r1 + r2, which rise strictly and end at 5 at most, so the wrap cannot repeat one. With a
// = 4, r1 = 1 and r2 = 0 the positions are 4, 5, 1 and 2.
std::array<int32_t, 4> MakingForm::SetdendouLike(int32_t kyakusouId) {
    std::array<int32_t, 4> ret{-1, -1, -1, -1};
    const std::array<int32_t, 6>* t = LikeTable(kyakusouId);
    if (!t)
        return ret;
    const int32_t a = AppData::Random(6);
    const int32_t r1 = AppData::Random(2);
    const int32_t r2 = AppData::Random(2);
    SetLikeRet(ret, (*t)[size_t(a)], (*t)[size_t((a + 1) % 6)], (*t)[size_t((a + 2 + r1) % 6)],
               (*t)[size_t((a + 3 + r1 + r2) % 6)]);
    return ret;
}

// Chooses the segments first and the likes after them, since SetdendouLike looks up the table by
// segment. Unused stages end with id -1 and four likes of -1.
void MakingForm::CulcAllDendouJudgeLike() {
    MakingState& s = S();
    for (int32_t stage = 1; stage <= 5; ++stage)
        JudgeLikes(stage)->fill(-1);
    const int32_t judges = s.dendouJudgeMax_;
    const std::vector<int32_t>& gaps = Gaps(judges);
    int32_t segment = AppData::Random(12);
    for (int32_t stage = 1; stage <= 5; ++stage) {
        // Stage 2 uses gap entry 0. With three judges, segment 10 and a random 2, the next segment
        // is (10 + 1 + 2) % 12 = 1.
        if (stage > 1 && size_t(stage - 2) < gaps.size())
            segment = (segment + 1 + AppData::Random(gaps[size_t(stage - 2)])) % 12;
        *JudgeIdSlot(stage) =
            stage <= judges && (stage == 1 || size_t(stage - 2) < gaps.size()) ? segment : -1;
    }
    for (int32_t stage = 1; stage <= 5; ++stage)
        if (JudgeId(stage) >= 0)
            *JudgeLikes(stage) = SetdendouLike(JudgeId(stage));
}

void MakingForm::CulcAndSetDendouBorder() {
    MakingState& s = S();
    const std::array<int32_t, 5>* rows[5] = {&s.DENDOU_BORDER_DIFF_1, &s.DENDOU_BORDER_DIFF_2,
                                             &s.DENDOU_BORDER_DIFF_3, &s.DENDOU_BORDER_DIFF_4,
                                             &s.DENDOU_BORDER_DIFF_5};
    // Difficulty and stage are both 1-based and are clamped because they index the rows directly.
    // Difficulty 2 at stage 3 reads the third entry of DENDOU_BORDER_DIFF_2.
    const int32_t diff = std::clamp(s.nowDendouDiff_, 1, 5);
    const int32_t stage = std::clamp(s.dendouJudgeNowStage_, 1, 5);
    s.dendouNowBorder_ = (*rows[diff - 1])[size_t(stage - 1)];
    // The developer's switch is honoured by debug builds only.
    if (tovel::common::cfg::Config::DEBUG && state::WorldState::Get().dendouEasy_)
        s.dendouNowBorder_ = 5;
}

// ---- gauge, glows and curtain

void MakingForm::AddDendouManzokuGauge(int32_t add) {
    S().AddDendouManzokuGauge(add);
}

void MakingForm::SetDendouUpEffect(int32_t add) {
    S().SetDendouUpEffect(add);
}

// A glow runs while its counter is positive. It counts up to 29, and the next update sets it to
// -1, which this loop skips until the glow is set off again.
void MakingForm::UpdateDendouUpEffect() {
    for (int32_t& f : S().dendouUpEffect_) {
        if (f <= 0)
            continue;
        f += 1;
        if (f > 29)
            f = -1;
    }
}

void MakingForm::UpdateDendouManzokuGauge() {
    int32_t& bure = S().dendou_manzoku_gauge_bure;
    if (bure > 0)
        bure -= 1;
}

// A wait above 1 counts down, 1 means the curtain is moving and -1 means it is done. The
// acceleration restarts at 0 so that a new movement does not inherit speed from the last one.
void MakingForm::SetNunoOpen(int32_t wait) {
    S().nunoOpenWait_ = wait;
    S().nunoZureAccel_ = 0;
}

void MakingForm::SetNunoClose(int32_t wait) {
    MakingState& s = S();
    // The last judge has no successor, so the request is dropped and the curtain stays as it is.
    if (s.dendouJudgeNowStage_ >= s.dendouJudgeMax_)
        return;
    s.nunoCloseWait_ = wait;
    s.nunoZureAccel_ = 0;
}

void MakingForm::UpdateScreenNuno() {
    MakingState& s = S();
    // Called after the offset has been moved, so the first moving frame adds 0 and the next ones
    // 1, 2, 3. After 20 the speed starts over at 0; one such run of 21 frames covers 210 pixels.
    auto step = [&s] {
        s.nunoZureAccel_ += 1;
        if (s.nunoZureAccel_ > 20)
            s.nunoZureAccel_ = 0;
    };
    if (s.nunoOpenWait_ > 1) {
        s.nunoOpenWait_ -= 1;
    } else if (s.nunoOpenWait_ == 1) {
        s.nunoZureX_ += s.nunoZureAccel_;
        step();
        // The offset is cut back to the limit because the last step usually overshoots it. The
        // wait of -1 then stops the movement.
        if (s.nunoZureX_ > NUNO_OPEN_MAX) {
            s.nunoZureX_ = NUNO_OPEN_MAX;
            s.nunoOpenWait_ = -1;
            s.nunoZureAccel_ = 0;
        }
    }
    if (s.nunoCloseWait_ > 1) {
        s.nunoCloseWait_ -= 1;
    } else if (s.nunoCloseWait_ == 1) {
        s.nunoZureX_ -= s.nunoZureAccel_;
        step();
        if (s.nunoZureX_ < 0) {
            s.nunoZureX_ = 0;
            s.nunoCloseWait_ = -1;
            s.nunoZureAccel_ = 0;
        }
    }
}

// ---- the judges on stage

void MakingForm::AttachJudge() {
    // The state points at the form's own judge object, and UpdateDendouAll renews the pointer
    // before it updates the judge.
    S().D_Chara_1 = &O().D_Chara_1;
}

// Turns the shared Human into the judge of this stage. The ids and likes must already have been
// drawn by CulcAllDendouJudgeLike, since both are read here.
void MakingForm::DressJudge(int32_t stage) {
    MakingState& s = S();
    Human& j = O().D_Chara_1;
    // Without a table row the judge keeps the looks it had before; the rest of the setup still
    // runs.
    if (const data::Character* c =
            data::Character::TableRow(GetCharacterFromDendouId(JudgeId(stage))))
        j.SetCharacter(*c);
    j.x_ = 172;
    j.y_ = 226;
    j.state_ = Human::STATE_STAND;
    j.exist_ = true;
    j.eatReaction_ = 0;
    j.direction_ = 2;
    j.notBeHurry_ = false;
    j.frame_ = 0;
    s.resultDendou_ = false;
    j.InitDendouUpHanabi();
    j.InitAllLikeFrame();
    // The previous judge's walk off the stage may still be queued, so it has to go before the
    // entrance from x 172 to 57 is added.
    j.ClearScript();
    j.AddScript(persons::SCR_MOVE, 57, 226, 150);
    j.AddScript(persons::SCR_MOVE, 58, 227, 150);
    // Later judges reveal less: stages 1 and 2 announce three of their four likes, 3 and 4
    // announce two, and 5 announces one.
    const int32_t announced = stage <= 2 ? 3 : stage <= 4 ? 2 : 1;
    if (const std::array<int32_t, 4>* likes = JudgeLikes(stage))
        for (int32_t k = 0; k < announced; ++k)
            j.AddScript(persons::SCR_DENDOU_ORDER, (*likes)[size_t(k)]);
    // A practically endless wait holds the judge in place until UpdateDendouSlide clears the
    // script to start the judging.
    j.AddScript(persons::SCR_WAIT, 2147483646);
    // The delay depends on the number of orders announced, so the curtain opens later or sooner
    // with the length of the entrance.
    SetNunoOpen(CulcNunoCloseTime(announced));
}

// Resets the whole challenge to its first judge. The order matters: DressJudge starts the
// curtain's wait and reads ids and likes, so it has to come after the curtain reset and after
// CulcAllDendouJudgeLike.
void MakingForm::SetUpDendou() {
    MakingState& s = S();
    Human& j = O().D_Chara_1;
    AttachJudge();
    persons::FloorShared::Get().ResetJudging();
    j.InitAllLikeFrame();
    j.SetDendouFukidashi(-1, -1, -1);
    j.InitDendouUpHanabi();
    s.dendouNowBorder_ = 0;
    s.dendou_manzoku_gauge = 0;
    s.dendouResultNow_ = -1;
    s.dendou_manzoku_gauge_bure = 0;
    s.dendouShowResult_ = false;
    s.dendouSaitenFrame_ = -1;
    s.nunoZureX_ = s.nunoZureAccel_ = 0;
    s.nunoOpenWait_ = s.nunoCloseWait_ = -1;
    for (int32_t stage = 1; stage <= 5; ++stage)
        *JudgeIdSlot(stage) = 0;
    s.dendouEndWaitCount_ = -1;
    slide_x = slide_accel = bottom_slide_x = bottom_slide_accel = 0;
    persons::FloorShared::Get().dendou_bonus_amount_ = 0;
    InitCameraAll();
    AllMaterialUsedInit();
    // The stage has to be set before CulcAndSetDendouBorder, which picks the border by it.
    s.dendouJudgeNowStage_ = 1;
    CulcAllDendouJudgeLike();
    DressJudge(1);
    j.SetDendouEatLimit();
    s.manzokuFrame_ = -1;
    CulcAndSetDendouBorder();
    daimanzokuFlag_ = false;
    effectDendouBurstMedal_.clear();
    s.dendouUpEffect_.fill(-1);
    halloffame::CheckAvailableDendouSucret(s.dendouJudgeMax_, 0);
    // The flags of the lists just built start clear as well.
    AllMaterialUsedInit();
    // From here on UpdateDendouOpening skips the full setup, so coming back to the screen does not
    // restart the challenge.
    s.dendouFirstInit_ = false;
}

// Moves on by one stage and clears what belonged to the last judge. The medals and boxes won so
// far are left alone, as they count for the whole challenge. The caller must have checked that
// another stage exists.
void MakingForm::SetUpNextJudge() {
    MakingState& s = S();
    Human& j = O().D_Chara_1;
    // Raised first, because both the judge's looks and the border below are taken from the new
    // stage.
    s.dendouJudgeNowStage_ += 1;
    DressJudge(s.dendouJudgeNowStage_);
    CulcAndSetDendouBorder();
    daimanzokuFlag_ = false;
    s.manzokuFrame_ = -1;
    s.dendou_manzoku_gauge = 0;
    s.dendouSaitenFrame_ = -1;
    slide_x = slide_accel = bottom_slide_x = bottom_slide_accel = 0;
    sweets::Sweets::GetInstance().ResetDendouSweets();
    s.dendou_eat_wait = s.dendouShowResult_ = s.redFlash_ = s.resultNow_ = s.resultDendou_ = false;
    endWaitCountAllSet_ = 0;
    nowSelectCleak = 0;
    persons::FloorShared::Get().dendou_bonus_amount_ = 0;
    persons::FloorShared::Get().ResetJudging();
    j.SetDendouEatLimit();
    j.fireNowYellow_ = j.fireNowBlue_ = j.fireNowRed_ = j.fireNowRainbow_ = false;
}

void MakingForm::DeleteUsedMaterial() {
    MakingState& s = S();
    // The erasures below move the entries to new positions, so these values go back to 0 instead
    // of keeping old ones.
    s.listDishNow_ = s.listDecoNow_ = s.listMainNow_ = s.listSauceNow_ = 0;
    auto& lists = sweets::WorldSweets::Get();
    for (auto* list : {&lists.availMain_, &lists.availDeco_, &lists.availSauce_})
        for (size_t i = list->size(); i-- > 0;)
            if ((*list)[i] && (*list)[i]->used_)
                list->erase(list->begin() + std::ptrdiff_t(i));
}

// ---- the frame

bool MakingForm::UpdateDendouAll() {
    MakingState& s = S();
    Human& j = O().D_Chara_1;
    // 1. - 3.
    s.dendouNow_ = true;
    AttachJudge();
    UpdateBurstMedal();
    j.Update();
    j.UpdateDendouLimited();
    // 4. - 6.
    if (s.dendouSaitenFrame_ >= 0)
        s.dendouSaitenFrame_ += 1;
    UpdateDendouUpEffect();
    UpdateScreenNuno();
    UpdateDendouManzokuGauge();
    // Stands at -1 until UpdateDendouVerdict sets it to 1, and then counts every frame.
    if (s.dendouResultNow_ >= 0)
        s.dendouResultNow_ += 1;
    // 7. The like slots fly to the judge one after another.
    if (s.dendouSaitenFrame_ >= 30) {
        for (int32_t k = 1; k <= 4; ++k) {
            Human::LikeSlot slot = j.Slot(k);
            // An attackFrame of -1 means not yet launched, a positive value is in flight and 0 has
            // landed. As a landed slot does not return to -1 here, it is launched once.
            if (s.dendouSaitenFrame_ > kRevealAt[k - 1] && slot.attackFrame == -1) {
                slot.attackFrame = 1;
                slot.frame = 0;
                slot.x = kSlotX[k - 1];
                slot.y = kSlotY[k - 1];
            }
        }
        // Also moves a slot launched just above. Slot 1 starts at judging frame 40 and lands at
        // 78, after 39 steps to the left and well before slot 2 starts at 101.
        for (int32_t k = 1; k <= 4; ++k) {
            Human::LikeSlot slot = j.Slot(k);
            if (slot.attackFrame <= 0)
                continue;
            slot.attackFrame += 1;
            slot.x -= 1;
            if (slot.attackFrame > 39) {
                slot.attackFrame = 0;
                slot.frame = -1;
                j.SetHanabi();
            }
        }
    }
    // 8. A satisfied judge walks off.
    if (s.dendouResultNow_ >= 80 && s.dendouResultNow_ <= 90) {
        // Jumping past the 80 .. 90 window makes this step run once per verdict.
        s.dendouResultNow_ = 100;
        s.chanceMode_ = false;
        // The last judge is not sent off but stays on stage for the closing windows.
        if (s.dendouJudgeNowStage_ < s.dendouJudgeMax_) {
            j.ClearScript();
            // The target of -50 lies beyond the -20 that the next step waits for, so the next
            // judge enters when this one is out of view.
            j.AddScript(persons::SCR_MOVE, -50, int32_t(j.y_) + 1, 150);
        }
    }
    // 9. The next judge once it is off stage.
    if (s.dendouResultNow_ >= 100 && j.x_ < -20) {
        // Back to -1, the value that UpdateDendouVerdict needs before it can announce the next
        // judge's result.
        s.dendouResultNow_ = -1;
        if (s.dendouJudgeNowStage_ < s.dendouJudgeMax_)
            SetUpNextJudge();
        DeleteUsedMaterial();
    }
    // 10. - 11.
    UpdateDendouVerdict();
    UpdateDendouEndCheck();
    return true;
}

void MakingForm::UpdateDendouVerdict() {
    MakingState& s = S();
    Human& j = O().D_Chara_1;
    AppData* app = AppData::GetInstance();
    // The flag limits the full-gauge reward to once per judge. This call returns after it, so the
    // ordinary reward for reaching the border is handled from the next frame on.
    if (s.dendou_manzoku_gauge == DENDOU_GAUGE_MAX && !daimanzokuFlag_) {
        addBurstMedal_1 = 0;
        addBurstMedal_2 = GetRewardDendouBigMedal();
        BurstTresureBoxDaimanzoku();
        daimanzokuFlag_ = true;
        if (app) {
            app->PlaySe(kSeJingleBig);
            app->PlayJingle(kJingleBig);
        }
        return;
    }
    // Nothing to do below the border, or once the result has been shown.
    if (s.dendou_manzoku_gauge < s.dendouNowBorder_ || s.dendouShowResult_)
        return;
    s.chanceMode_ = true;
    // The value -1 marks the first frame at the border, so medals and boxes are given once. The
    // increment below takes it to 1 in the same call.
    if (s.manzokuFrame_ == -1) {
        j.SetSpecialHanabi();
        s.manzokuFrame_ = 0;
        GetRewardDendouMedal();
        BurstTresureBoxManzoku();
        if (app)
            app->PlaySe(kSeSatisfied);
    }
    if (s.manzokuFrame_ >= 0)
        s.manzokuFrame_ += 1;
    // Flying pieces still carry points for the gauge. The thanks wait for them, which leaves the
    // judge time to reach the full gauge after passing the border.
    if (!j.effectBurst_.empty())
        return;
    if (s.dendouResultNow_ == -1) {
        j.SetDendouFukidashi(kStrThanks, 30, 0, true);
        // The curtain starts to close after the wait, except for the last judge, where
        // SetNunoClose ignores the call.
        SetNunoClose(40);
        s.dendouResultNow_ = 1;
        s.dendouShowResult_ = true;
    }
    s.eraseDendouSweets_ = true;
}

// Decides the challenge once the judging has run 101 frames and nothing is being emitted. A frame
// that fails these conditions leaves the countdown where it is.
void MakingForm::UpdateDendouEndCheck() {
    MakingState& s = S();
    Human& j = O().D_Chara_1;
    if (j.state_ != Human::STATE_DENDOU_SAITEN || j.frame_ < 101 || CheckEmit())
        return;
    // The first frame that qualifies just loads the counter, so the decision falls on the 111th
    // such frame.
    if (s.dendouEndWaitCount_ == -1) {
        s.dendouEndWaitCount_ = kEndWait;
        return;
    }
    s.dendouEndWaitCount_ -= 1;
    if (s.dendouEndWaitCount_ != 0)
        return;
    // Back to idle before the decision. If pieces are still flying, neither outcome applies and a
    // new countdown begins.
    s.dendouEndWaitCount_ = -1;
    const bool flying = !j.effectBurst_.empty();
    if (s.dendou_manzoku_gauge < s.dendouNowBorder_ && !flying)
        DendouFailure();
    else if (s.dendou_manzoku_gauge >= s.dendouNowBorder_ &&
             s.dendouJudgeNowStage_ == s.dendouJudgeMax_ && !flying)
        DendouSuccess();
}

// Decides whether there is anything to rescue. With no medal and no box the player is sent back
// without an offer.
bool MakingForm::DendouWonAny() {
    const MakingState& s = S();
    return s.dendouNowGetMedal_ > 0 || s.dendouNowGetBoxBlond_ > 0 ||
           s.dendouNowGetBoxSilver_ > 0 || s.dendouNowGetBoxGold_ > 0;
}

void MakingForm::DendouSuccess() {
    // The text is built before the winnings are paid out, so it shows the medals of this challenge
    // whatever the calls below do to the counter.
    const String text =
        LT(S16(kSuccess))
            .Replace(String(u"<0>"), java::lang::JInteger::ToString(S().dendouNowGetMedal_));
    PushWindow(SubForm::MakeEventForm(text));
    AddGetMedalToHaveMedalSuccess();
    CulcNowDendouGetAllTresure();
    PushWindow(halloffame::MakeGetDendouTresureResultForm());
}

// With winnings, the player is told of the failure and asked about a rescue; without, the
// challenge is closed at once and the shop follows.
void MakingForm::DendouFailure() {
    MakingState& s = S();
    if (DendouWonAny()) {
        PushWindow(
            SubForm::MakeTalkForm(LT(S16(kFailedPage1)) + String(u"\t") + LT(S16(kFailedPage2))));
        s.yameruNow2_ = s.dendouFailedNow_ = true;
        String ask = LT(S16(kFailedRescue));
        // Outside Japanese the ticket count is put into the translated text through ReplaceRate.
        if (!tovel::vanta::util::Language::Japanese())
            ask = AppData::ReplaceRate(ask, 1);
        dialog_ = SubForm::MakeDialog(ask, LT(S16(kYesNo)));
        dialog_->dialogId_ = DIALOG_ID_RESCUE;
        PushWindow(dialog_);
        // The winnings stay untouched here, since the answer to the dialog decides whether they
        // are paid out or dropped.
        return;
    }
    DropDendouWinnings();
    s.yameruNow_ = false;
    state::WorldState::Get().dendouFailed_ = true;
    // Both suspend flags are taken back before Save, so the saved game does not hold them as set.
    SetMakingSuspend(false);
    halloffame::SetDendouSuspend(false);
    Save();
    PushWindow(SubForm::MakeTalkAndGoShopForm(LT(S16(kFailedHome))));
}

void MakingForm::DropDendouWinnings() {
    InitBurstMedal();
    InitBurstBox();
    AddGetMedalToHaveMedalFailed();
}

// Leaves without paying out. With failed set, the shop is also told of the failure and the
// selected dish is remembered; quitting with nothing won passes false.
void MakingForm::LeaveDendouToShop(bool failed) {
    MakingState& s = S();
    s.yameruNow_ = s.yameruNow2_ = false;
    DropDendouWinnings();
    if (failed) {
        state::WorldState::Get().dendouFailed_ = true;
        if (AppData* app = AppData::GetInstance())
            app->SetBeforeSelectDish(SubForm::Shared().manage.nowSelectThisId_);
    }
    SetMakingSuspend(false);
    halloffame::SetDendouSuspend(false);
    Save();
    LeaveToShop();
}

// ---- the making screen's mode-1 parts

void MakingForm::UpdateDendouOpening() {
    MakingState& s = S();
    // first_init asks for one opening pass, while dendouFirstInit_ tells a new challenge from a
    // return to a running one. A return still renews the materials and the selection but keeps
    // judge and gauge.
    if (!s.first_init)
        return;
    sweets::Sweets& sweet = sweets::Sweets::GetInstance();
    const bool firstUpdate = s.dendouFirstInit_;
    if (firstUpdate) {
        sweet.ResetDendouSweets();
        s.costMax_ = 9999;
        if (AppData* app = AppData::GetInstance())
            app->PlayBgm(8);
        SetUpDendou();
    }
    sweet.AddMaterial(12);
    SetMakeOrder(12);
    s.selectCategory_ = CATEGORY_MAIN;
    s.select_ = 0;
    s.first_init = false;
}

// Returns true when the answer ends the challenge, and false when play goes on or another dialog
// follows.
bool MakingForm::AnswerDendouDialog(const core::Ref<SubForm>& d) {
    MakingState& s = S();
    const bool yes = d->result_ == 0;
    AppData& app = *AppData::GetInstance();
    switch (d->dialogId_) {
        case DIALOG_ID_SERVE:
            // A sweet that is already being served must not be served a second time, so the answer
            // is ignored while dendou_eat_wait is set.
            if (yes && !s.dendou_eat_wait)
                DendouSucretFinish();
            return false;
        case DIALOG_ID_QUIT:
            if (!yes) {
                s.yameruNow_ = false;
                return false;
            }
            s.yameruNow2_ = true;
            // With winnings at stake, quitting opens a second question. It carries the same id as
            // the one in DendouFailure, so both are answered by the rescue case below.
            if (DendouWonAny()) {
                dialog_ = SubForm::MakeDialog(LT(S16(kQuitRescue)), LT(S16(kYesNo)));
                dialog_->dialogId_ = DIALOG_ID_RESCUE;
                PushWindow(dialog_);
                return false;
            }
            LeaveDendouToShop(false);
            return true;
        case DIALOG_ID_RESCUE:
            if (!yes) {
                LeaveDendouToShop(true);
                return true;
            }
            // The price is checked before it is taken. A player who cannot pay loses the winnings
            // and goes to the shop.
            if (app.GetPlatinumMedal() < AppData::TicketRate(1)) {
                // Kept as played: the making suspend flag stays and no save.
                s.yameruNow_ = s.yameruNow2_ = false;
                DropDendouWinnings();
                halloffame::SetDendouSuspend(false);
                PushWindow(SubForm::MakeTalkAndGoShopForm(LT(S16(kNoTickets))));
                return true;
            }
            // The price is taken first, and the winnings are then paid out by the same calls as
            // after a success.
            app.SubPlatinumMedal(AppData::TicketRate(1), 0);
            InitBurstMedal();
            InitBurstBox();
            s.yameruNow_ = s.yameruNow2_ = false;
            s.dropOut_ = true;
            AddGetMedalToHaveMedalSuccess();
            CulcNowDendouGetAllTresure();
            PushWindow(halloffame::MakeGetDendouTresureResultForm());
            return true;
        default:
            return false;
    }
}

// Two movements that follow each other. Started at 1, the first speeds up to 20 and covers 210
// pixels. The second slows down from 11 to 1 and covers 66 in 11 frames.
void MakingForm::UpdateDendouSlide() {
    MakingState& s = S();
    if (slide_accel > 0) {
        slide_x += slide_accel;
        slide_accel += 1;
        if (slide_accel > 20) {
            slide_accel = 0;
            bottom_slide_x = 0;
            bottom_slide_accel = 11;
        }
    } else if (bottom_slide_accel > 0) {
        bottom_slide_x += bottom_slide_accel;
        // The last step of the second movement starts the judging. The judge's endless wait is
        // cleared, and the frame value of 0 lets UpdateDendouAll begin to count.
        if (bottom_slide_accel == 1) {
            Human& j = O().D_Chara_1;
            j.ClearScript();
            j.AddScript(persons::SCR_DENDOU_SAITEN);
            j.frame_ = 0;
            s.dendouSaitenFrame_ = 0;
        }
        bottom_slide_accel -= 1;
    }
}

// Serves the finished sweet by itself once the result is in, no combo is running, the judge's
// effects are over and no new like is pending.
void MakingForm::UpdateDendouServing() {
    MakingState& s = S();
    const sweets::Sweets& sweet = sweets::Sweets::GetInstance();
    Human& j = O().D_Chara_1;
    if (!s.resultNow_ || s.dendou_eat_wait || !sweet.NowComboNothing() || !j.effectBurst_.empty() ||
        j.CheckWaitAddNewLike())
        return;
    // One piece that has not given off its effect is enough to wait for another frame.
    for (const sweets::Material& piece : sweet.haveMaterial_)
        if (!piece.emitEffect_)
            return;
    DendouSucretFinish();
}

void MakingForm::UpdateDendouComment() {
    MakingState& s = S();
    Human& j = O().D_Chara_1;
    const int32_t category = s.selectCategory_;
    int32_t* before = category == CATEGORY_MAIN    ? &s.beforeMainSelect
                      : category == CATEGORY_DECO  ? &s.beforeDecoSelect
                      : category == CATEGORY_SAUCE ? &s.beforeSauceSelect
                                                   : nullptr;
    if (!before)
        return;
    const int32_t row = s.select_;
    // A change of category counts as a change even when the row number is the same.
    const bool changed = row != *before || s.beforeSelectCategory != category;
    // Stored before the checks below, so a selection made while the judge cannot answer is not
    // commented on later; the cursor has to move again.
    s.beforeSelectCategory = category;
    *before = row;
    if (!changed || j.CheckWaitAddNewLike() || s.dendou_eat_wait || !CheckNunoFullOpen())
        return;
    // The remembered row may lie outside a list that has shrunk, and entries can be null, so both
    // are checked before the access.
    const auto* list = CurrentList();
    if (!list || row < 0 || row >= int32_t(list->size()) || !(*list)[size_t(row)])
        return;
    j.SetDendouLikeComment(j.CheckDendouMaterialLike(*(*list)[size_t(row)]));
}

}  // namespace game::making
