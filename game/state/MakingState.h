#pragma once
// The making screen's class-level state: every field that the screen, the
// windows over it, the sweet being made, its pieces, the people and the
// particles read and write in place. It sits here, below the sweets and the
// screen, for the same reason as WorldState, and is one of the world's parts,
// so a new session (a new game, a load, a reset) starts it over. The fields
// that hold objects of the upper layers (the sweet, the people, the judges)
// are the making screen's own (game/making/MakingForm.h).

#include <array>
#include <cstdint>

#include "game/state/WorldState.h"

namespace game::persons {
class Human;
}

namespace game::state {

struct MakingState {
    static constexpr int32_t MODE_CREATE = 0;
    static constexpr int32_t MODE_DENDOU = 1;  // hall-of-fame challenge
    static constexpr int32_t MODE_SURVIVAL = 2;
    static constexpr int32_t NEHUDA_CHANGE_END_FRAME = 4;
    static constexpr int32_t UP_EFFECT_ALL = 50, UP_HANABI_EFFECT_ALL = 50;
    static constexpr int32_t DENDOU_GAUGE_MAX = 396;

    // ---- one visit's flow
    int32_t makingMode_ = MODE_CREATE;
    bool first_init = false;
    int32_t selectCategory_ = 0;
    int32_t select_ = 0;
    int32_t listDishNow_ = 0, listMainNow_ = 0, listDecoNow_ = 0, listSauceNow_ = 0;
    int32_t listShowAmount_ = 5;
    int32_t beforeSelectCategory_ = 0, nowSelectCategory_ = 0;
    bool mainSucretUse = false;
    bool dishSauce_ = false;
    bool notUseBigMaterial = false;
    int32_t costNow_ = 0;
    int32_t costMax_ = 0;
    bool sucretSetWait_ = false;
    bool sucretSetWaitAdvance_ = false;
    int32_t setAfterWait_ = 0;
    int32_t forceEndWait_ = 0;
    // The making screen has asked for the finish: the next window opens
    // without soft labels.
    bool resultNow_ = false;
    int32_t selectResult_ = 0;
    bool resultDendou_ = false;
    int32_t endCount_ = 0;
    bool endPrepare_ = false;
    int32_t endWaitCount_ = 0;
    int32_t medalAmount_ = 0;  // medals of the current making
    int32_t dontShowTiyokoMessage_ = 0;
    int32_t frameSkipMakingForm_ = 1;
    std::array<std::array<int32_t, 2>, 3> softLabels_{{{19, 12}, {3, 3}, {0, 0}}};
    std::array<int32_t, 16> makeOrder_{};
    int32_t nowTurn_ = 0;

    // ---- syrup pouring, gains and animations
    int32_t nowSauceWaitTime_ = 0;
    int32_t nowSauceElementAt_ = 0;
    int32_t nowSauceId_ = 0;
    int32_t nowSauceTimeEla_ = 0;
    bool nowDrawSauceBox_ = false;
    int32_t sause_water_visible = 0;
    // The gain read-out of a landing piece and its arriving particles.
    int32_t statusUpDrawTime_ = 0;
    int32_t statusDrawX_ = 0, statusDrawY_ = 0;
    int32_t statusUpAppearance_ = 0, statusUpTaste_ = 0, statusUpFlavor_ = 0;
    int32_t paramUpTime_ = 0;
    int32_t paramUpOffY_ = 0;
    std::array<int32_t, 30> paramFuwa{0, 2, 4, 5, 4, 2};
    int32_t temp_boost_app = 0, temp_boost_tas = 0, temp_boost_fla = 0;
    bool newRecord_app = false, newRecord_tas = false, newRecord_fla = false;
    // The price tag.
    int32_t nehudaTerminal_ = 0, nehudaChanging_ = 0, nehudaPlusAmount_ = 0, nehudaChangeFrame_ = 0;
    int32_t drawEvolvedSmoke_ = 0;  // frames of the evolution smoke
    std::array<std::array<int32_t, 2>, 1> evolvedSmoke_{};
    int32_t calory_frame = 0, before_calory = 0;
    int32_t chance_ = 0;
    bool chanceMode_ = false;
    bool redFlash_ = false;
    bool clerkAttackNow_ = false;
    int32_t useSkillBeforeWait_ = 0;
    // The challenges' rising rewards and fireworks; a slot is free while its
    // first array holds 0 or less.
    std::array<int32_t, UP_EFFECT_ALL> upEffect_{}, upEffectFrame_{}, upEffectX_{}, upEffectY_{},
        upEffectType_{};
    std::array<int32_t, UP_HANABI_EFFECT_ALL> upHanabiEffect_{}, upHanabiEffectFrame_{},
        upHanabiEffectX_{}, upHanabiEffectY_{}, upHanabiEffectType_{};
    std::array<int32_t, 21> Y_ADJUST{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

    // ---- log view and touch
    double logTouchScroll_ = 0, logTouchScrollSlide_ = 0, logCameraY = 0;
    int32_t logTouchScrollSlideFrame_ = 0, invalidDragInTouch = 0, moveSelectStack = 0,
            beforeScrollValue_ = 0, androidExpand = 0, beforeSelectList_ = 0;
    bool logSlideOn_ = false, dragNow_ = false, moveSelect_ = false, touchAndStop_ = false,
         readyToDecide_ = false, adjustLogCamera_ = false;
    bool invalidTouchArrow_ = false;  // the game view draws the arrows but registers none
    bool sweetsComboCantSelect_ = false;

    // ---- hall of fame and survival (their meaning is the challenges')
    bool dendouNow_ = false, dendouNowSurvival_ = false, eraseDendouSweets_ = false,
         dropOut_ = false, dendouShowResult_ = false, dendouFirstInit_ = false,
         dendou_eat_wait = false, yameruNow_ = false, yameruNow2_ = false, dendouFailedNow_ = false;
    int32_t dendouNowBorder_ = 0, dendou_manzoku_gauge = 0, dendouResultNow_ = -1,
            dendou_manzoku_gauge_bure = 0, dendouJudgeNowStage_ = 0, dendouJudgeMax_ = 0,
            dendouEndWaitCount_ = -1, dendouManzokuAmount_ = 0, dendouSaitenFrame_ = -1,
            dendou_err_type = 0, dendou_err_1 = -1, dendou_err_2 = -1;
    int32_t dendouJudge1_id = -1, dendouJudge2_id = -1, dendouJudge3_id = -1, dendouJudge4_id = -1,
            dendouJudge5_id = -1;
    int32_t nextMaterialAddTime_ = 20, dendouSurvivalRestTime_ = 120;
    int32_t dendouNowGetMedal_ = 0, dendouNowGetBoxBlond_ = 0, dendouNowGetBoxSilver_ = 0,
            dendouNowGetBoxGold_ = 0;
    int32_t manzokuFrame_ = -1, nunoZureX_ = 0, nunoZureAccel_ = 0, nunoOpenWait_ = -1,
            nunoCloseWait_ = -1;
    int32_t nowSuvScore_ = 0, nowSuvHighScore_ = 0, comboAmountNow_ = 0;
    int32_t nowDendouFeature_ = 0, nowDendouDiff_ = 0, nowDendouType_ = 0,
            dendouEndCheckCount_ = -1;
    int32_t beforeMainSelect = -1, nowMainSelect = -1, beforeDecoSelect = -1, nowDecoSelect = -1,
            beforeSauceSelect = -1, nowSauceSelect = -1, beforeSelectCategory = -1,
            nowSelectCategory = -1;
    std::array<int32_t, 5> DENDOU_BORDER_DIFF_1{200, 220, 250, 270, 300},
        DENDOU_BORDER_DIFF_2{220, 240, 260, 300, 330},
        DENDOU_BORDER_DIFF_3{220, 250, 280, 330, 350},
        DENDOU_BORDER_DIFF_4{260, 280, 300, 340, 360},
        DENDOU_BORDER_DIFF_5{300, 320, 340, 350, 360};
    std::array<int32_t, 4> dendouJudge1_like{}, dendouJudge2_like{}, dendouJudge3_like{},
        dendouJudge4_like{}, dendouJudge5_like{};
    std::array<int32_t, 30> dendouUpEffect_{}, dendouUpSize_{};
    std::array<int32_t, 300> dendouBoxItemId{}, dendouBoxKind{};

    // The judge the pieces and particles reach while a challenge runs (the
    // making screen's own); none off the challenge.
    persons::Human* D_Chara_1 = nullptr;

    // ---- what the sweet's pieces and particles change on the screen
    // The evolved sweet's smoke puffs back at their start.
    void ResetEvolvedSmoke() {
        for (auto& puff : evolvedSmoke_)
            puff = {34, 110};
    }
    // A hall-of-fame particle's value into the satisfaction gauge, up to its
    // maximum: the gauge shakes and the rise shows.
    void AddDendouManzokuGauge(int32_t add) {
        dendou_manzoku_gauge += add;
        dendou_manzoku_gauge_bure = 3;
        if (dendou_manzoku_gauge > DENDOU_GAUGE_MAX - 1)
            dendou_manzoku_gauge = DENDOU_GAUGE_MAX;
        SetDendouUpEffect(add);
    }
    // The rise shown in the first free slot; none when all are showing.
    void SetDendouUpEffect(int32_t add) {
        for (size_t i = 0; i < dendouUpEffect_.size(); ++i) {
            if (dendouUpEffect_[i] <= 0) {
                dendouUpEffect_[i] = 1;
                dendouUpSize_[i] = add;
                return;
            }
        }
    }

    // The running session's state.
    static MakingState& Get() { return WorldState::Get().Part<MakingState>(); }
    // Every start value again.
    static void Rebuild() { Get() = MakingState(); }
};

}  // namespace game::state
