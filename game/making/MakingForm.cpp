// The making screen's lifecycle, its soft keys and the small setters.

#include "game/making/MakingForm.h"

#include <exception>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/render/Offscreen.h"
#include "framework/render/ShaderBuilder.h"
#include "framework/text/TextFormat.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/making/MaterialLists.h"
#include "game/persons/FloorShared.h"
#include "game/promotion/NewsBanner.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"

namespace game::making {

using core::String;
using state::AppData;
using windows::SubForm;
using windows::WindowKinds;

namespace {

constexpr int32_t kBgmMaking = 1;

}  // namespace

// Defaulted here and not in the header because comboPreview is a unique_ptr to Sweets, which the
// header only forward-declares; destroying it needs the full type.
MakingObjects::MakingObjects() = default;
MakingObjects::~MakingObjects() = default;

MakingObjects& MakingForm::O() {
    return state::WorldState::Get().Part<MakingObjects>();
}

// The newest screen becomes the one GetInstance answers.
MakingForm::MakingForm() : boot::MyFormBase(AppData::FORMID_MAKING) {
    instance_ = this;
    // A judge pays at most 7 boxes and a handful of medals at once.
    effectDendouBurstMedal_.reserve(64);
}

MakingForm::~MakingForm() {
    // If a newer screen was built before this one is destroyed, its registration must survive, so
    // the pointer is cleared only when it is still ours.
    if (instance_ == this)
        instance_ = nullptr;
}

core::Ref<tovel::vanta::form::FormBase> MakingForm::Create() {
    return core::New<MakingForm>();
}

String MakingForm::ToString() const {
    // The text is rebuilt only when type_ has changed. The null test covers the first call, where
    // type_ and nameType_ are both 0 and would already match; type 0 gives "MakingForm:0".
    if (name_.IsNull() || nameType_ != type_) {
        name_ = String(u"MakingForm:") + String::FromUtf8(std::to_string(type_));
        nameType_ = type_;
    }
    return name_;
}

void MakingForm::ShowSoftLabels(int32_t left, int32_t right) {
    auto label = [](int32_t n) {
        // A number outside the table falls back to label 0 and so never indexes past its end.
        if (n < 0 || n >= int32_t(state::tables::kSoftLabels.size()))
            n = 0;
        const std::u16string_view text = state::tables::kSoftLabels[size_t(n)];
        return String::Static(text.data(), int32_t(text.size()));
    };
    const String l = label(left), r = label(right);
    // Set every frame by the frame step: only a change is shown again.
    const String& shownLeft = GetLeftSoftLabel();
    const String& shownRight = GetRightSoftLabel();
    // The shortcut holds only if both labels match and the third is null. A third label left by
    // someone else therefore leads to a fresh set, which clears it.
    if (!shownLeft.IsNull() && !shownRight.IsNull() && shownLeft.view() == l.view() &&
        shownRight.view() == r.view() && GetSoftLabel3().IsNull())
        return;
    SetSoftLabel(l, r, String(), String());
}

// Brings the screen's fields and the class-wide state to their starting values, because both can
// still hold those of an earlier visit. It leaves makingMode_ alone: the mode has to be chosen
// before the screen opens, as StartMaking does.
bool MakingForm::Init() {
    state::MakingState& s = S();
    MakingObjects& o = O();
    // 1.
    apdat_ = AppData::GetInstance();
    canvas_ = tovel::vanta::ui::Canvas::GetInstance();
    formMan_ = boot::FormManager::GetInstance();
    // Points at the one shared sweet and owns nothing. It has to be set before the steps below,
    // which reset the sweet through it.
    o.temp_sweets = &sweets::Sweets::GetInstance();
    o.temp_sweets->ReserveComboRoom();
    canvas_->DecideKeyState();
    // 2.
    SetStateSoftLabel(0);
    // 3.
    frame_ = 0;
    dialog_ = nullptr;
    state_ = 0;
    finishDialog_ = modoruDialog_ = false;
    s.selectCategory_ = 0;
    s.first_init = true;
    s.dendouFirstInit_ = true;
    s.resultNow_ = false;
    s.listDishNow_ = s.listMainNow_ = s.listDecoNow_ = s.listSauceNow_ = 0;
    s.dendou_eat_wait = s.sucretSetWait_ = s.sucretSetWaitAdvance_ = false;
    // 4.
    o.temp_sweets->ResetSweets();
    s.chance_ = 0;
    s.chanceMode_ = s.redFlash_ = s.nowDrawSauceBox_ = false;
    // 5.
    canvas_->ClearKeyBuffer();
    s.nehudaTerminal_ = s.nehudaChanging_ = 0;
    s.select_ = 0;
    s.nowTurn_ = 0;
    if (const auto& info = SubForm::Shared().recipe.infoSweets_)
        info->ResetSweets();
    ResetJudge();
    // 6.
    boot::MyFormBase::Init();
    s.makeOrder_.fill(0);
    s.beforeSelectCategory_ = s.nowSelectCategory_ = 0;
    s.endPrepare_ = false;
    cleckAttackTurn.fill(0);
    // 7.
    s.medalAmount_ = 0;
    s.clerkAttackNow_ = clerkAttackNow2_ = false;
    show_detail = false;
    first_trend_draw = 0;
    s.endCount_ = 0;
    s.costNow_ = s.costMax_ = 0;
    s.mainSucretUse = false;
    s.endWaitCount_ = -1;
    // 8.
    apdat_->PlayBgm(kBgmMaking);
    // 9.
    nowSelectCleak = 0;
    endWaitCountAllSet_ = 0;
    s.nowSauceWaitTime_ = s.nowSauceTimeEla_ = 0;
    s.newRecord_app = s.newRecord_tas = s.newRecord_fla = false;
    s.useSkillBeforeWait_ = -1;
    s.temp_boost_app = s.temp_boost_tas = s.temp_boost_fla = 0;
    s.dishSauce_ = false;
    // 10.
    AllMaterialUsedInit();
    // 11. The frame is painted directly; the target's renders keep the view's
    // size and the depth list in step while the screen is up.
    if (offGameScreen_)
        offGameScreen_->Dispose();
    // The callback looks the screen up through GetInstance and captures nothing. If it runs after
    // the screen is gone, it finds null and returns false, where a captured pointer would dangle.
    offGameScreen_ = tovel::vanta::ui::Offscreen::CreateOffscreen(
        [](Graphics* g, tovel::vanta::ui::Offscreen* o) {
            MakingForm* screen = GetInstance();
            return screen && screen->RenderGameScreen(g, o);
        },
        &MakingForm::StaticRender, &MakingForm::GameScreenLayout, 0, 1);
    // 12.
    s.adjustLogCamera_ = false;
    o.D_Chara_1.ClearScript();
    o.D_Chara_1.InitInstance();
    // The judge's shared values start over with each visit.
    persons::FloorShared::Get().ResetJudging();
    // One game step per Update call; see the loop there.
    s.frameSkipMakingForm_ = 1;
    InitCameraAll();
    // The pieces draw in the target pass under the plate's clip, a combo's
    // flash in the additive modes: made now, not when a piece first flashes.
    tovel::vanta::graphics::ShaderManager::GetInstance().PrepareDrawStates(false, true);
    // 13.
    newsBanner_ = core::New<promotion::NewsBanner>(promotion::NewsBanner::KeyConfig::Default, 50,
                                                   promotion::NewsBanner::TouchTopPriority);
    return true;
}

bool MakingForm::Update() {
    bool result = true;
    // The count is read again on each pass, so a step that changes it affects this same call. Only
    // the last step's result is returned, and a count of 0 runs no step and returns true. With 3,
    // the game advances three steps while the banner below advances once.
    for (int32_t i = 0; i < S().frameSkipMakingForm_; ++i)
        result = _update();
    if (newsBanner_)
        newsBanner_->Update();
    return result;
}

bool MakingForm::Resume() {
    return boot::MyFormBase::Resume();
}

void MakingForm::Suspend() {
    boot::MyFormBase::Suspend();
}

// Releases the render target and ends the challenge's shared state before the base class finishes.
// The shared judge pointer is cleared only if it points at this screen's own judge; a pointer set
// to another person is left alone.
bool MakingForm::Finish() {
    if (offGameScreen_) {
        offGameScreen_->Dispose();
        offGameScreen_ = nullptr;
    }
    S().dendouNow_ = false;
    S().dendouSaitenFrame_ = -1;
    // The pieces and particles reach no judge off the challenge.
    if (S().D_Chara_1 == &O().D_Chara_1)
        S().D_Chara_1 = nullptr;
    return boot::MyFormBase::Finish();
}

// Resets the frame counter and drops the dialog along with the state. A state without a label row
// is still stored; the soft keys then keep their old labels.
void MakingForm::ChangeState(int32_t state) {
    SetStateSoftLabel(state);
    frame_ = 0;
    dialog_ = nullptr;
    state_ = state;
}

void MakingForm::SetStateSoftLabel(int32_t state) {
    const auto& rows = S().softLabels_;
    if (state < 0 || state >= int32_t(rows.size()))
        return;
    try {
        // The qualified calls run the base class versions only. Calling this class's own Finish
        // here would dispose the render target and end the challenge on a mere change of labels.
        boot::MyFormBase::Finish();
        boot::MyFormBase::Resume();
        ShowSoftLabels(rows[size_t(state)][0], rows[size_t(state)][1]);
    } catch (const std::exception& e) {
        // A standard exception from the base calls or the labels is logged and goes no further, so
        // the screen carries on with whatever labels it has.
        tovel::vanta::util::Log::Info(String(u"MakingForm SetStateSoftLabel"), &e);
    }
}

void MakingForm::SetDendouSoftLabel() {
    if (mode_ != MODE_DENDOU)
        return;
    if (CantSelectNowIs())
        ShowSoftLabels(0, 0);
    else
        ShowSoftLabels(39, 12);
    // Comes last and so overrides the choice above: with one material or none on the sweet, the
    // left key gets label 39 and the right key label 0, even when CantSelectNowIs is true.
    if (O().temp_sweets && O().temp_sweets->haveMaterial_.Size() <= 1)
        ShowSoftLabels(39, 0);
}

// The row count follows the mode at the time of the call, so it has to be called again after the
// mode changes.
void MakingForm::SetListShowAmount() {
    S().listShowAmount_ = S().makingMode_ == MODE_CREATE ? 6 : 5;
}

// Forgets scrolling, dragging and half-made touch decisions, so a gesture begun earlier can't move
// the list or confirm an entry. The selected row and the lists' first rows are not touched here;
// Init sets those itself.
void MakingForm::InitCameraAll() {
    state::MakingState& s = S();
    s.logTouchScroll_ = s.logTouchScrollSlide_ = 0;
    s.logTouchScrollSlideFrame_ = 0;
    s.logSlideOn_ = false;
    s.logCameraY = 0;
    s.invalidDragInTouch = 0;
    s.dragNow_ = s.moveSelect_ = false;
    s.moveSelectStack = 0;
    s.touchAndStop_ = s.readyToDecide_ = false;
    scrollValue_ = 0;
}

// Only the man and the woman are reset; the child and Chiyoko judges keep their state.
void MakingForm::ResetJudge() {
    O().judgeMan.Reset();
    O().judgeWoman.Reset();
}

void MakingForm::SetEffect(int32_t x, int32_t y) {
    effect_x = x;
    effect_y = y;
    drawEffect_ = true;
}

// The layout is 240 units wide, so a view 480 wide gives 2.0. Dividing by a double keeps
// fractions: 360 gives 1.5. Without a view the scale is 1.0.
double MakingForm::GetNowScale() const {
    boot::GameView* view = view_ ? view_ : boot::GameView::GetInstance();
    return view ? view->GetWidth() / 240.0 : 1.0;
}

bool MakingForm::CheckNunoFullOpen() const {
    if (S().makingMode_ == MODE_CREATE)
        return true;
    // Above 129 means the curtain has reached NUNO_OPEN_MAX, 130. Creation mode has returned
    // already and counts as open whatever the offset.
    return S().nunoZureX_ > 129;
}

void MakingForm::CheckDendouEndInsurance() {
    if (S().makingMode_ == MODE_DENDOU && S().dendouEndCheckCount_ > 0)
        S().dendouEndCheckCount_ -= 1;
}

// A null window is ignored, so callers can pass on a window that could not be made without testing
// it.
void MakingForm::PushWindow(const core::Ref<SubForm>& window) {
    if (window)
        Push(window);
}

void MakingForm::Talk(const String& text) {
    PushWindow(SubForm::MakeTalkForm(LT(text)));
}

// Uses the pointers Init stored, or the singletons if Init has not run. With no shop screen to go
// to, the making screen simply stays current.
void MakingForm::LeaveToShop() {
    auto* manager = formMan_ ? formMan_ : boot::FormManager::GetInstance();
    AppData* app = apdat_ ? apdat_ : AppData::GetInstance();
    if (manager && app && app->frmGame_)
        manager->ChangeCurrentForm(app->frmGame_, false);
}

// The material lists are refreshed and the mode set before the form changes, so the screen starts
// with current data and in creation mode. If the making screen or the manager is missing, the
// lists and mode are still changed but no screen opens.
void StartMaking() {
    CheckAvailableSucret();
    SortAvailDish();
    MakingForm::ChangeMakingMode(MakingForm::MODE_CREATE);
    state::AppData* app = state::AppData::GetInstance();
    auto* manager = boot::FormManager::GetInstance();
    if (app && manager && app->frmMaking_)
        manager->ChangeCurrentForm(app->frmMaking_, false);
}

// The tick's way in: the same, with the real time the screen spends not
// counted against the shop's clock.
void OpenMakingScreen() {
    state::AppData* app = state::AppData::GetInstance();
    // Tests the same conditions under which StartMaking changes the form, so the flag is raised
    // only when the screen will really be asked for. Otherwise real time would go uncounted with
    // the player still in the shop.
    if (app && app->frmMaking_ && boot::FormManager::GetInstance())
        state::WorldState::Get().notCountRealTime_ = true;
    StartMaking();
}

}  // namespace game::making
