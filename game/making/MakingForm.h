#pragma once
// The making screen (form id 5): a plate, one base, toppings and syrups
// stacked within the plate's cost budget, then finished by a clerk's creation
// skill. There is one screen: the game state builds it (AppData::frmMaking_)
// and GetInstance() answers that object. Most of its state is class-wide and
// shared with the windows, the sweet, the people and the effects: the plain
// fields are MakingState (game/state), the objects of the upper layers
// (people, judges, the sweet being made) MakingObjects below; both are parts
// of the world, so a new session starts them over.
//
// Lifecycle MakingForm.cpp, the create-mode frame step MakingUpdate.cpp,
// placing and the clerk's skill MakingPlace.cpp, finishing MakingFinish.cpp,
// the grade tables MakingGrades.h.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/String.h"
#include "framework/render/Image.h"
#include "game/boot/MyFormBase.h"
#include "game/data/effect/ComboPopup.h"
#include "game/data/effect/Effect.h"
#include "game/persons/Human.h"
#include "game/promotion/NewsBanner.h"
#include "game/state/MakingState.h"
#include "game/sweets/SweetMaterial.h"

namespace tovel::vanta::ui {
class Offscreen;
class TextFormat;
class TouchEvent;
}  // namespace tovel::vanta::ui
namespace game::sweets {
class Sweets;
}

namespace game::windows {
class SubForm;
}  // namespace game::windows

namespace game::making {

// (counter + 1), back to 0 after 2,147,483,646: every frame counter of the
// making screen and its windows.
constexpr int32_t wrapInc(int32_t counter) {
    return counter >= 2147483646 || counter < 0 ? 0 : counter + 1;
}

// The class-wide fields that hold objects of the layers above the state.
struct MakingObjects {
    MakingObjects();
    ~MakingObjects();
    sweets::Sweets* temp_sweets = nullptr;  // the shared sweet once Init has run
    persons::Human useSkillHuman_;          // the walking copy of the finishing clerk
    persons::Human D_Chara_1;               // the judge person of the challenges
    data::effect::Judge judgeMan{10, 108, data::effect::Judge::ID_MAN, 1};
    data::effect::Judge judgeWoman{0, 114, data::effect::Judge::ID_WOMAN, 1};
    data::effect::Judge judgeChild{101, 108, data::effect::Judge::ID_CHILD, 2};
    data::effect::Judge judgeChiyoko{111, 108, data::effect::Judge::ID_CHIYOKO, 2};
    sweets::Material nextMaterial;
    // The list's scratch copy of the shared sweet with a candidate topping
    // added, for the combo preview; it keeps its pieces' storage.
    std::unique_ptr<sweets::Sweets> comboPreview;
};

class MakingForm : public boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"MakingForm");
        return name;
    }

  public:
    using Graphics = tovel::vanta::ui::Graphics;

    // Categories.
    static constexpr int32_t CATEGORY_DISH = 0, CATEGORY_MAIN = 1, CATEGORY_DECO = 2,
                             CATEGORY_SAUCE = 3, CATEGORY_CLERK = 4, CATEGORY_END = 5;
    static constexpr int32_t STATE_MAIN = 0, STATE_RESULT = 2;
    static constexpr int32_t TYPE_MAKING = 0, TYPE_MENU = 1, TYPE_DIALOG = 2;
    static constexpr int32_t MODE_CREATE = 0, MODE_DENDOU = 1, MODE_SURVIVAL = 2;
    static constexpr int32_t MAKE_ORDER_NOTHING = 0, MAKE_ORDER_MAIN_S = 1, MAKE_ORDER_MAIN_M = 2,
                             MAKE_ORDER_MAIN_L = 3, MAKE_ORDER_DECO_S = 4, MAKE_ORDER_DECO_M = 5,
                             MAKE_ORDER_DECO_L = 6, MAKE_ORDER_SAUCE = 7, MAKE_ORDER_CLERK = 8;
    static constexpr int32_t RANK_F = 0, RANK_E = 1, RANK_D = 2, RANK_C = 3, RANK_B = 4, RANK_A = 5,
                             RANK_AA = 6, RANK_AAA = 7, RANK_S = 8, RANK_SS = 9, RANK_SSS = 10,
                             RANK_INFINITY = 11;
    static constexpr int32_t AFFECT_KIND_SWEET = 0, AFFECT_KIND_TEX = 1, AFFECT_KIND_PRICE = 2,
                             AFFECT_KIND_TEMPER = 3, AFFECT_KIND_CALORY = 4;
    static constexpr int32_t SET_AFTER_WAIT_TIME = 36, COMBO_MAKE_WAIT = 30, USE_SKILL_WAIT = 56,
                             END_WAIT_COUNT = 30, NEHUDA_FRAME = 65, STATUS_UP_TIME = 95,
                             EVOLVED_TIME = 20, FORCE_END_FRAME = 40, DRAW_CHANCE_FRAME = 20,
                             SHOW_WAIT_RESULT_TIME = 55, TURN_CHANGE_FRAME = 20, TURN_TIME = 30,
                             DONT_SHOW_TIYOKO_COUNT = 35, ATTACK_START_TIME = 40,
                             ATTACK_TIME_ZURE = 61, ATTACK_END_TIME = 40;
    static constexpr int32_t CHANCE_THRESHOLD = 500, CHANCE_MAG = 5, GAUGE_MAX = 124, GAUGE_RED = 0,
                             GAUGE_BLUE = 1;
    static constexpr int32_t SKILL_USE_X = 105, SKILL_USE_Y = 180, FALL_Y_ZURE = 18,
                             ADJ_SUCRET_Y = -16, PINCH_SACLE_PADDING = 40, COMBO_SLESHOLD = 25;
    static constexpr int32_t JUDGE_STATE_STAND = 0, JUDGE_STATE_HAPPY = 1, JUDGE_STATE_CLAP = 2;
    static constexpr int32_t UP_EFFECT_ALL = 50, UP_HANABI_EFFECT_ALL = 50,
                             UP_EFFECT_TYPE_MEDAL = 0, UP_EFFECT_TYPE_BOX_BLOND = 1,
                             UP_EFFECT_TYPE_BOX_SILVER = 2, UP_EFFECT_TYPE_BOX_GOLD = 3;
    static constexpr int32_t DENDOU_GAUGE_MAX = state::MakingState::DENDOU_GAUGE_MAX,
                             NUNO_OPEN_MAX = 130, NEXT_MATERIAL_TIME = 20,
                             NEXT_SURVIVAL_LIMIT_TIME = 120;
    static constexpr int32_t DENDOU_10_M = 0, DENDOU_10_F = 1, DENDOU_20_M = 2, DENDOU_20_F = 3,
                             DENDOU_30_M = 4, DENDOU_30_F = 5, DENDOU_40_M = 6, DENDOU_40_F = 7,
                             DENDOU_50_M = 8, DENDOU_50_F = 9, DENDOU_60_M = 10, DENDOU_60_F = 11;
    static constexpr int32_t TURN_MAIN = 0, TURN_DECO = 1, TURN_SAUCE = 2, TURN_START = 3,
                             TURN_END = 4, TURN_CLERK = 5, TURN_KIND_AMOUNT = 6;
    static constexpr int32_t NOW_TURN_GENRE_MAIN = 1, NOW_TURN_GENRE_DECO = 2,
                             NOW_TURN_GENRE_SAUCE = 3;
    static constexpr int32_t NOW_TURN_SIZE_SMALL = 0, NOW_TURN_SIZE_MIDDLE = 1,
                             NOW_TURN_SIZE_LARGE = 2, NOW_TURN_SIZE_SAUCE = 3,
                             NOW_TURN_SIZE_CLERK = 4;
    static constexpr int32_t MAKING_HELP_WAIT = 35, NEHUDA_CHANGE_END_FRAME = 4, SMOKE_AMOUNT = 1;
    // The dialog of "戻る".
    static constexpr int32_t DIALOG_ID_RETURN = 100;
    // The challenge's dialogs: serve, quit, rescue.
    static constexpr int32_t DIALOG_ID_SERVE = 101, DIALOG_ID_QUIT = 102, DIALOG_ID_RESCUE = 103;

    MakingForm();
    ~MakingForm() override;

    // A fresh making screen (AppData::frmMaking_).
    static core::Ref<tovel::vanta::form::FormBase> Create();

    // ---- the shared state
    static MakingForm* GetInstance() { return instance_; }
    static state::MakingState& S() { return state::MakingState::Get(); }
    static MakingObjects& O();
    static int32_t GetNowMode() { return S().makingMode_; }
    static void ChangeMakingMode(int32_t mode) { S().makingMode_ = mode; }
    static void SetSelectCategory_(int32_t category) { S().selectCategory_ = category; }
    static void SetDontShowTiyokoMessage(int32_t val) { S().dontShowTiyokoMessage_ = val; }
    static void SetDendouFeature(int32_t v) { S().nowDendouFeature_ = v; }
    static void SetDendouDiff(int32_t v) { S().nowDendouDiff_ = v; }
    static void SetDendouType(int32_t v) { S().nowDendouType_ = v; }
    static void SetDendouEndCheckCount(int32_t v) { S().dendouEndCheckCount_ = v; }
    static void SetDendouRestJudge(int32_t amount) { S().dendouJudgeMax_ = amount; }
    // A new challenge's start (MakingDendou.cpp): the pending medal pieces
    // and boxes, then the medals and boxes won, the quit and failure flags,
    // the gain numbers and sparks, the combo pop-ups and the judges' count.
    void InitBurstMedal();
    void InitBurstBox();
    static void InitDendou();
    // Nothing calls it.
    void CheckDendouEndInsurance();

    // ---- the challenge's play (MakingDendou.cpp) and prizes
    // (MakingDendouPrizes.cpp)
    bool UpdateDendouAll();
    // The mode-1 parts of the frame step: the set-up and the plate, the
    // dialogs' answers (true when the screen was left), the serving.
    void UpdateDendouOpening();
    bool AnswerDendouDialog(const core::Ref<windows::SubForm>& d);
    void UpdateDendouServing();
    void UpdateDendouSlide();
    void UpdateDendouComment();
    void SetUpDendou();
    void CulcAllDendouJudgeLike();
    std::array<int32_t, 4> SetdendouLike(int32_t kyakusouId);
    static void SetLikeRet(std::array<int32_t, 4>& likeRet, int32_t a, int32_t b, int32_t c,
                           int32_t d);
    int32_t GetCharacterFromDendouId(int32_t tempCharaId) const;
    const std::array<int32_t, 6>* LikeTable(int32_t segment) const;
    static int32_t JudgeId(int32_t stage);
    static std::array<int32_t, 4>* JudgeLikes(int32_t stage);
    static void CulcAndSetDendouBorder();
    // Nothing calls these two: the particles reach the gauge through their context.
    static void AddDendouManzokuGauge(int32_t add);
    static void SetDendouUpEffect(int32_t add);
    static void UpdateDendouUpEffect();
    static void UpdateDendouManzokuGauge();
    static void SetNunoOpen(int32_t wait);
    static void SetNunoClose(int32_t wait);
    static void UpdateScreenNuno();
    static int32_t CulcNunoCloseTime(int32_t openLike) { return openLike * 35 + 100; }
    // Dresses the judge of the stage on stage and sends it in.
    void DressJudge(int32_t stage);
    void SetUpNextJudge();
    void DeleteUsedMaterial();
    void UpdateDendouVerdict();
    void UpdateDendouEndCheck();
    void DendouSuccess();
    void DendouFailure();
    // Any medal or box won in this challenge.
    static bool DendouWonAny();
    // The ways back to the shop: the winnings dropped, the suspend flags
    // cleared (the making one only when `making` is set), a save.
    void DropDendouWinnings();
    void LeaveDendouToShop(bool failed);
    // The pieces and particles reach the judge while a challenge runs.
    void AttachJudge();

    std::array<int32_t, 2> GetRewardDendouMedal();
    void SetRewMedal(int32_t a, int32_t b);
    int32_t GetRewardDendouBigMedal() const;
    void BurstTresureBoxManzoku();
    void BurstTresureBoxDaimanzoku();
    void UpdateBurstMedal();
    void AddBurstMedal(int32_t size);
    void AddBurstBoxBlond();
    void AddBurstBoxSilver();
    void AddBurstBoxGold();
    bool CheckEmit() const { return !effectDendouBurstMedal_.empty(); }
    static void SetUpEffect(int32_t type, int32_t val, int32_t x, int32_t y);
    static void SetUpHanabiEffect(int32_t x, int32_t y);
    void AddGetMedalToHaveMedalSuccess();
    void AddGetMedalToHaveMedalFailed();
    static void CulcNowDendouGetAllTresure();
    static void InitDendouGetMedal();
    static void InitDendouGetBox();

    // ---- the stage's drawing (MakingDendouDraw.cpp), by the steps of Draw
    void DrawDendouStage(Graphics* g, int32_t step);
    void DrawDendouUpBack(Graphics* g);
    void DrawManzokuGauge(Graphics* g);
    void DrawScreenNuno(Graphics* g);
    void DrawNowGetMedal(Graphics* g);
    void DrawNowGetBox(Graphics* g);
    void DrawDendouJudgeOrder2(Graphics* g);
    void DrawBurstMedal(Graphics* g);
    void DrawUpEffectAll(Graphics* g);
    void DrawUpHanabiEffectAll(Graphics* g);
    void DrawManzokuYosou(Graphics* g);

    // ---- lifecycle (MakingForm.cpp)
    core::String ToString() const override;
    bool Init() override;
    void Draw(Graphics* g) override;
    bool Update() override;
    bool Resume() override;
    void Suspend() override;
    bool Finish() override;
    // Nothing calls it.
    void ChangeState(int32_t state);
    void SetStateSoftLabel(int32_t state);
    void SetDendouSoftLabel();
    void SetListShowAmount();
    void InitCameraAll();
    void ResetJudge();
    // Nothing calls it.
    void SetEffect(int32_t x, int32_t y);
    double GetNowScale() const;
    bool CheckNunoFullOpen() const;
    // The soft keys by label number (the game's soft-label table).
    void ShowSoftLabels(int32_t left, int32_t right);

    // ---- the create-mode frame step (MakingUpdate.cpp)
    bool _update();
    static void SetMakeOrder(int32_t id);
    void CheckCategoryChange();
    void SlideLogScroll();

    // ---- placing, chance and skill (MakingPlace.cpp)
    void SetSucret();
    bool CheckCost(int32_t cost) const;
    bool CantSelectNowIs() const;
    bool NoRestTopping() const;
    void AllMaterialUsedInit();
    void CheckSucretWait();
    int32_t GetComboAmount() const;
    // Nothing calls these two: a landing piece keeps the chance through its context.
    static int32_t CulcChance();
    static void AddChance(int32_t add);
    void CheckChance() {}
    void SelectClerkAttack(int32_t id);
    // Room in every piece for the gain particles of a clerk's skill, made
    // when the clerk is chosen: at most one of each kind per skill turn.
    static void ReadySkillParticles();
    static constexpr size_t kSkillParticles = 3 * 31;
    void ClerkAttackMaterialAppearance(persons::Human& attackCleark);
    static void UpdateSkillUseHuman();
    void UpdateEvolvedSmoke();
    // Nothing calls it: an evolution resets the smoke in the screen's state itself.
    static void ResetEvolvedSmoke();
    // The clerk of clerk slot `slot` (clerkManage_), or null for an empty or
    // damaged slot.
    static persons::Human* ClerkOfSlot(int32_t slot);

    // ---- finishing, grades and records (MakingFinish.cpp)
    static void CulcResult();
    void CheckStatusLimit();
    static core::String GetEndComment(const sweets::Sweets& sweets);
    static int32_t CheckGrade(int32_t param);
    static int32_t CheckSamplingPopGrade(int32_t param);
    static int32_t CheckMonthlyComeAmountGrade(int32_t param);
    static int32_t CheckMonthlySalesAmountGrade(int32_t param);
    static int32_t CheckMonthlySalesMoneyGrade(int32_t param);
    static int32_t CheckMonthlyTotlaGrade(int32_t param);
    static void AddMedal() { S().medalAmount_ += 1; }
    static void AddMedal(int32_t amount) { S().medalAmount_ += amount; }
    static void UpdateUpEffectAll();
    static void UpdateUpHanabiEffectAll();
    static void InitUpEffect(int32_t id);
    static void InitUpHanabiEffect(int32_t id);
    void DendouSucretFinish();

    // ---- drawing (MakingDraw.cpp), the list view (MakingList.cpp) and touch
    // (MakingTouch.cpp). The drawing's effects on the state are functions of
    // their own, called by Draw in its order.
    static int32_t GameHeight();  // H: the game view's game height
    static int32_t GameWidth();
    // The text format "10" of the comments and names.
    const tovel::vanta::ui::TextFormat* TenPoint();
    // Nothing calls these two.
    int32_t GetGameWidth() const;
    int32_t GetGameHeight() const;
    bool RenderGameScreen(Graphics* g, tovel::vanta::ui::Offscreen* target);
    static bool StaticRender(Graphics* g, tovel::vanta::ui::Offscreen* target);
    static void GameScreenLayout(int32_t& width, int32_t& height,
                                 tovel::vanta::ui::Image::Format& format,
                                 tovel::vanta::ui::Image::Filter& filter);
    void DrawLoading(Graphics* g);
    bool LoadingNow() const;
    void DrawSkillUseHuman(Graphics* g);
    void ClampStatusToLimit();
    void SetShownStatus();
    void DrawStatusNewRecord(Graphics* g);
    void RaiseBestValues();
    static void DrawNewRecord(Graphics* g, int32_t x, int32_t y, int32_t frame);
    void DrawEvolvedSmoke(Graphics* g);
    void DrawSetKind(Graphics* g);
    void DrawSweetTex(Graphics* g);
    void DrawCalory(Graphics* g);
    // The calorie comment of the sweet (null for none); sets calory_over.
    core::String CaloryComment();
    void DrawUpAppearance(Graphics* g, int32_t upAppearance);
    void UpdateUpAppearance();
    void DrawNowToppingInfo(Graphics* g);
    void DrawUseLargeDishOnly(Graphics* g);
    void DrawComboAmount(Graphics* g);
    void DrawYohaku(Graphics* g);
    void CheckOverHeightTalk();
    // The stream frame of a syrup being poured, -1 for none.
    static int32_t SauceStreamFrame(int32_t sauceId);
    // The news banner fits: the screen is on top and the margin holds it.
    bool BannerFits(int32_t bannerHeight) const;

    void SetScrollSetting(Graphics* g);
    int32_t GetLogViewHeight() const;
    void DrawList(Graphics* g);
    void DrawListString(Graphics* g);
    void ShowSucretDetail(Graphics* g, const sweets::Material& tempMate);
    void DrawEvolveInfo(Graphics* g, const sweets::Material& material, int32_t x, int32_t y);
    // The combos a candidate topping would make: the shared sweet copied into
    // the scratch sweet, the candidate added and its combos written into the
    // copy's pieces; the candidate's bonus sum. The shared sweet is left as
    // it was.
    static int32_t PreviewCombo(const sweets::Material& candidate);
    void DrawEffect(Graphics* g);
    // The candidates of the current category (null for the plate and clerk
    // steps) and its first-row field.
    static const std::vector<core::Ref<sweets::Material>>* CurrentList();
    static int32_t* CurrentFirstRow();
    // The highlighted material of the current list, null for none.
    // Nothing calls it: tests read it.
    const sweets::Material* SelectedMaterial() const;

    bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e) override;
    void OnTouchCamera(int32_t type, int32_t value, tovel::vanta::ui::TouchEvent& e);
    int32_t GetListTouchSelect(int32_t touchX, int32_t touchY) const;
    void SetListTouchSelect(int32_t touchX, int32_t touchAbsY, int32_t touchY);
    void AdjustLogCameraLimit();
    static void SetAdjustLogCameraY() { S().adjustLogCamera_ = true; }
    void SetHasuuFlat();
    // The whole pixels of the list offset below one row (0 to -22).
    static int32_t ScrollFraction();
    void ClearTapEffect();
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    // Keeps the selection inside the rows the keys show (six), scrolling.
    void KeepSelectionShown();

    // The read-out fields of the gain read-out.
    int32_t param1_y_zure = 0, param2_y_zure = 0, param3_y_zure = 0;
    int32_t param1_y_zure_time = 0, param2_y_zure_time = 0, param3_y_zure_time = 0;
    int32_t old_statusUpAppearance_ = 0, old_statusUpTaste_ = 0, old_statusUpFlavor_ = 0;
    // Which status values stood at the limit in this frame's clamp.
    std::array<bool, 3> statusAtLimit_{};
    // The over-height talk of the current over-height stack has been pushed.
    bool overHeightTalkPushed_ = false;
    // The highlighted material of the drawn list (tempMaterialList_'s row).
    const sweets::Material* selectedMaterial_ = nullptr;
    std::unique_ptr<tovel::vanta::ui::TextFormat> tenPoint_;
    // ToString's text for type_ (asked every frame by the debug overlay).
    mutable core::String name_;
    mutable int32_t nameType_ = 0;

    // ---- the screen's own fields
    int32_t mode_ = 0;
    int32_t state_ = 0;
    int32_t type_ = 0;
    int32_t frame_ = 0, texSweetFrame_ = 0;
    core::Ref<windows::SubForm> dialog_;
    bool finishDialog_ = false, modoruDialog_ = false;
    bool show_detail = false;
    int32_t listMax_ = 5;
    int32_t scrollValue_ = 0;
    int32_t VIEW_X = 0, VIEW_Y = 0, VIEW_W = 240, VIEW_H = 320;
    int32_t scale_ = 100;
    int32_t waitHelpFirstSet_ = 0, waitHelpFirstSetOther_ = 0;
    int32_t first_trend_draw = 0;
    int32_t nehuda_off_frame = 0, nehuda_off_y = 0;
    int32_t comboMakeWait_ = 0;
    int32_t endWaitCountAllSet_ = 0;
    int32_t nowSelectCleak = 0;
    int32_t selectClerk_ = 0;
    bool clerkAttackNow2_ = false;
    persons::Human attackClerk;
    std::array<int32_t, 6> cleckAttackTurn{};
    int32_t slide_x = 0, slide_accel = 0, bottom_slide_x = 0, bottom_slide_accel = 0;
    bool MAIN_ONLY_FLAG = true;
    std::array<int32_t, 16> fuwafuwa{0, 0, 1, 1, 2, 2, 1, 1, 0, 0, -1, -1, -2, -2, -1, -1};
    std::unique_ptr<sweets::Sweets> tempSweets;
    sweets::Material tempMaterialList_, tempMaterialName_;
    core::Ref<tovel::vanta::ui::Offscreen> offGameScreen_;
    core::Ref<promotion::NewsBanner> newsBanner_;
    int32_t effect_x = 0, effect_y = 0;
    bool drawEffect_ = false;
    int32_t screenAllOffSet = 38;
    int32_t nowSelectMaterialSweet_ = 0, nowSelectMaterialTex_ = 0;
    // Hall of fame and survival.
    bool daimanzokuFlag_ = false;
    int32_t addBurstMedal_1 = 0, addBurstMedal_2 = 0, addBurstBox_blond = 0, addBurstBox_silver = 0,
            addBurstBox_gold = 0, realTime_ = 0, drawMedalFrameBure_ = 0, drawMedalFrame_ = 0;
    // The pieces in flight; room made once, with the screen.
    std::vector<data::effect::Effect> effectDendouBurstMedal_;
    std::array<int32_t, 2> rewardDendouMedal{};
    int32_t tempDendou_1 = 0;
    std::array<int32_t, 6> dendou_10_m_like{2, 0, 1, 11, 5, 13},
        dendou_10_f_like{2, 0, 6, 15, 7, 13}, dendou_20_m_like{3, 8, 9, 11, 5, 12},
        dendou_20_f_like{2, 0, 6, 15, 7, 13}, dendou_30_m_like{3, 8, 1, 11, 5, 14},
        dendou_30_f_like{2, 0, 9, 10, 7, 6}, dendou_40_m_like{3, 8, 9, 11, 12, 14},
        dendou_40_f_like{3, 0, 6, 10, 7, 14}, dendou_50_m_like{2, 0, 1, 10, 12, 4},
        dendou_50_f_like{2, 0, 6, 15, 12, 4}, dendou_60_m_like{3, 0, 4, 15, 12, 9},
        dendou_60_f_like{3, 8, 4, 10, 12, 9};

  private:
    // One placing asked by the keys (step 21 of the frame step).
    void PlaceByKeys();
    // The end countdown (step 27); true when the visit's end talks opened.
    bool UpdateEndCount();
    // Ends the visit: the shop screen becomes current.
    void LeaveToShop();
    void PushWindow(const core::Ref<windows::SubForm>& window);
    void Talk(const core::String& text);

    static inline MakingForm* instance_ = nullptr;
};

// The menu's "make sweets": the usable materials and plates afresh, a
// creation, and the making screen current.
void StartMaking();
// The same from the shop's tick, the screen's real time not counted.
void OpenMakingScreen();

}  // namespace game::making
