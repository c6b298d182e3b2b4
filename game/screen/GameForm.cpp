// The shop screen's construction, initialisation, frame entry with the save
// lock, states and text form.

#include "game/screen/GameForm.h"
#include "game/persons/Roster.h"
#include "game/screen/LabBoard.h"

#include <exception>

#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/render/Canvas.h"
#include "framework/render/Offscreen.h"
#include "framework/render/ShaderBuilder.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/FormManager.h"
#include "game/screen/ScreenWorld.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace {

using core::String;
using tovel::common::cfg::Config;

constexpr char16_t kInitFailed[] = u"GameForm.init():リソース読込失敗";

// The person sets reloaded at every Init, with their records in store 1.
struct PersonSet {
    state::GameContext::ResourceSet state::GameContext::*set;
    int32_t record;
};
constexpr PersonSet kPersonSets[] = {{&state::GameContext::resHead_, 2},
                                     {&state::GameContext::resBodyUpper_, 4}};

// Releases the save lock on every way out of the frame.
class SaveLockHold {
  public:
    explicit SaveLockHold(state::AppData& app) : app_(app) { app_.LockSave(); }
    ~SaveLockHold() { app_.UnlockSave(); }
    SaveLockHold(const SaveLockHold&) = delete;
    SaveLockHold& operator=(const SaveLockHold&) = delete;

  private:
    state::AppData& app_;
};

}  // namespace

String GameForm::SoftLabelText(int32_t index) {
    if (index < 0 || size_t(index) >= state::tables::kSoftLabels.size())
        return String();
    const std::u16string_view label = state::tables::kSoftLabels[size_t(index)];
    return String::Static(label.data(), int32_t(label.size()));
}

void GameForm::SetSoftLabels(int32_t left, int32_t right, int32_t third) {
    SetSoftLabel(SoftLabelText(left), SoftLabelText(right),
                 third >= 0 ? SoftLabelText(third) : String(), String());
}

GameForm::GameForm()
    : boot::MyFormBase(state::AppData::FORMID_GAME),
      random_(java::lang::JSystem::CurrentTimeMillis()) {
    apdat_ = state::AppData::GetInstance();
    canvas_ = tovel::vanta::ui::Canvas::GetInstance();
    // Made with the game state, maybe before any stack runs: it only takes a
    // manager that is there (making one here would catch every window), and
    // Init takes the running one again.
    formMan_ = dynamic_cast<boot::FormManager*>(tovel::vanta::form::FormManagerBase::GetInstance());
    apdat_->getCoinType_ = state::AppData::GET_COIN_TYPE_MAX;
}

GameForm::~GameForm() {
    if (sceneOwner_ == this)
        sceneOwner_ = nullptr;
}

core::Ref<tovel::vanta::form::FormBase> GameForm::Create() {
    return core::New<GameForm>();
}

core::String GameForm::ToString() const {
    return String(u"GameForm:") + String::FromUtf8(std::to_string(state_));
}

bool GameForm::Init() {
    boot::MyFormBase::Init();
    state::WorldState& w = state::WorldState::Get();

    try {
        state::GameContext& ctx = state::AppData::Context();
        for (const PersonSet& row : kPersonSets) {
            state::GameContext::ResourceSet& slot = ctx.*row.set;
            if (slot)
                slot->Dispose();
            auto set = core::New<tovel::vanta::ui::ResourceManager>();
            set->Load(apdat_->Store().ReadRecord(1, row.record), 3);
            slot = set;
        }
    } catch (const std::exception&) {
        if (Config::DEBUG) {
            auto dialog = core::New<tovel::vanta::ui::Dialog>(
                tovel::vanta::ui::Dialog::DIALOG_ERROR, String(u"ｴﾗｰ"));
            dialog->SetText(String(kInitFailed));
            dialog->Show();
        }
        throw core::Exception(String(kInitFailed), std::current_exception());
    }

    // The scene draws into its target and the screen over it, clipped or
    // not: their states are made now, not in the hour that first shows one,
    // and so are the balloons its people talk in and the notices over them.
    for (bool gui : {false, true})
        for (bool clipped : {false, true})
            tovel::vanta::graphics::ShaderManager::GetInstance().PrepareDrawStates(gui, clipped);
    state::drawing::PrepareBalloons();
    apdat_->PreparePopups();

    sceneOwner_ = this;
    ScreenWorld::Get().offGameScreen_ = tovel::vanta::ui::Offscreen::CreateOffscreen(
        [](Graphics* g, tovel::vanta::ui::Offscreen* o) {
            return sceneOwner_ && sceneOwner_->RenderGameScreen(g, o);
        },
        &GameForm::StaticRender, &GameForm::GameScreenLayout, 0, 1);

    ChangeState(w.setSweetsNow_ ? STATE_SET_SWEETS : STATE_MAIN);

    if (!w.firstInit_) {
        canvas_->DecideKeyState();
        menu_ = windows::SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_MAIN_MENU);
        menu_->x_ = 5;
        menu_->y_ = 80;
        updateTopBar_ = true;
        offYear_ = offMonth_ = offHour_ = offMinute_ = offSeason_ = -1;
        offMoney_ = -1;
        w.effect_.fill(state::world::Interaction::EFFECT_EMPTY);
        // The four ovens stand at their places in the shop objects from the
        // world's start; nothing is added here.
        w.developAvailableList_[5] = true;
        w.developAvailableList_[17] = true;
        w.materialInterest_.fill(100);
        w.chargeAvailableShelf_.fill(true);
        persons::CheckAndDestroyMissFriendAll();
        trip::Trip::CheckEquipAmountLimit();
        w.firstInit_ = true;
    }

    InitBlossomAll();
    InitTyoutyoAll();
    InitVarPassAll();
    InitSuzumeAll();
    screen::InitJpEffectAll();

    if (apdat_->GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) == 1)
        ChangeState(STATE_PREPARE);
    return true;
}

bool GameForm::Update() {
    SaveLockHold hold(*apdat_);
    state::WorldState::Get().debugCheckCount = 1;
    return FrameUpdate();
}

void GameForm::ChangeState(int32_t state, bool changeSoftKey) {
    if (changeSoftKey)
        SetStateSoftLabel(state);
    state::WorldState::Get().frame_ = 0;
    dialog_ = nullptr;
    state_ = state;
}

void GameForm::SetStateSoftLabel(int32_t state) {
    const auto& labels = state::WorldState::Get().softLabels_;
    if (state < 0 || size_t(state) >= labels.size())
        return;
    const auto& l = labels[size_t(state)];
    SetSoftLabel(SoftLabelText(l[0]), SoftLabelText(l[1]), l[2] ? SoftLabelText(l[2]) : String(),
                 String());
}

void GameForm::OpenWindow(const core::Ref<windows::SubForm>& window, int32_t kind,
                          const String& text) {
    window->openedKind_ = kind;
    window->openedText_ = text;
    // A screen not on the stack yet still shows what it opens, on top.
    auto* manager = GetFormManager();
    if (!manager)
        manager = boot::FormManager::GetInstance();
    if (manager)
        manager->Push(this, window, false);
}

}  // namespace game::screen
