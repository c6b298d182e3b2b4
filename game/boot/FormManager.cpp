#include "game/boot/FormManager.h"

#include <typeinfo>

#include "framework/app/Dialog.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "game/boot/SubFormBase.h"
#include "game/online/FriendData.h"
#include "game/save/SaveFaults.h"
#include "game/state/AppData.h"

namespace game::boot {

namespace {

bool IsTalk(int32_t type) {
    switch (type) {
        case SubFormBase::TYPE_TALK:
        case SubFormBase::TYPE_TALK_AND_GO_SHOP:
        case SubFormBase::TYPE_TALK_AND_CLERK:
        case SubFormBase::TYPE_TALK_AND_SAMPLING:
        case SubFormBase::TYPE_TALK_INSTALL_BONUS:
            return true;
        default:
            return false;
    }
}

core::Ref<FormManager>& Made() {
    static core::Ref<FormManager> made;
    return made;
}

}  // namespace

FormManager* FormManager::GetInstance() {
    // Asked many times a frame: the game's own manager is known by its exact
    // type without the cast's walk; a kind made from it still takes the cast.
    FormManagerBase* base = FormManagerBase::GetInstance();
    if (base && typeid(*base) == typeid(FormManager))
        return static_cast<FormManager*>(base);
    if (auto* current = dynamic_cast<FormManager*>(base))
        return current;
    Made() = core::New<FormManager>();
    return Made().get();
}

void FormManager::Reset() {
    Made() = nullptr;
}

FormManager::FormManager() : clock_([] { return java::lang::JSystem::CurrentTimeMillis(); }) {
    SetTargetFps(TARGET_FPS);
}

FormManager::~FormManager() = default;

void FormManager::Resume() {
    FormManagerBase::Resume();
}

void FormManager::PreDraw() {
    FormManagerBase::PreDraw();
}

void FormManager::Drawn() {
    FormManagerBase::Drawn();
}

void FormManager::PreUpdate() {
    FormManagerBase::PreUpdate();
    const core::Ref<tovel::vanta::form::FormBase> top = GetTopForm();
    if (!top)
        return;
    if (top->GetId() == state::AppData::FORMID_SUB) {
        if (auto* window = dynamic_cast<SubFormBase*>(top.get())) {
            if (lastTopFormId_ == state::AppData::FORMID_SUB &&
                window->type_ == SubFormBase::TYPE_TALK &&
                lastTopFormType_ == SubFormBase::TYPE_TALK &&
                window->humanCharaIndex_ != lastTopFormChara_)
                window->wait_ = SPEAKER_PAUSE_FRAMES;
            if (lastTopFormId_ == state::AppData::FORMID_GAME && IsTalk(window->type_))
                window->touchInvalidTime_ = clock_();
            lastTopFormType_ = window->type_;
            lastTopFormChara_ = window->humanCharaIndex_;
        }
    }
    lastTopFormId_ = top->GetId();
}

void FormManager::Updated() {
    if (state::AppData* app = state::AppData::GetInstance())
        app->LifeImgSubLife();
    online::MyFriend::GetInstance()->UpdatePlayTime();
    if (state::AppData::Context().culcRealTime_)
        if (state::AppData* app = state::AppData::GetInstance())
            app->RealTimeProcess();
    loopCounter_ = int32_t((int64_t(loopCounter_) + 1) % LOOP_MOD);
    FormManagerBase::Updated();
}

bool FormManager::DoTerminationDialog() {
    auto dialog = core::New<tovel::vanta::ui::Dialog>(tovel::vanta::ui::Dialog::DIALOG_YESNO,
                                                      core::String(u"確認"));
    dialog->SetText(core::String(u"ゲームを終了します"));
    if (dialog->Show() != tovel::vanta::ui::Dialog::BUTTON_YES)
        return false;
    return PrepareQuit();
}

bool FormManager::PrepareQuit() {
    // The shop is the bottom form whenever a game runs: a window over it may
    // hold changes the shop has not saved yet, so the shop being anywhere on
    // the stack is enough.
    bool shopOnStack = false;
    for (int32_t i = 0, n = GetFormsNum(); i < n && !shopOnStack; ++i) {
        auto form = GetForm(i);
        shopOnStack = form && form->GetId() == state::AppData::FORMID_GAME;
    }
    // A save that fails is never dropped unsaid: the player tries again or
    // quits knowing the session since the last save is lost.
    while (shopOnStack) {
        try {
            state::AppData::GetInstance()->SaveGame(false);
            break;
        } catch (const std::exception& e) {
            tovel::vanta::util::Log::Info(core::String(u"save before quitting failed"), &e);
            auto retry = core::New<tovel::vanta::ui::Dialog>(tovel::vanta::ui::Dialog::DIALOG_YESNO,
                                                             core::String(u"ｴﾗｰ"));
            retry->SetText(save::QuitRetryText(e));
            if (retry->Show() != tovel::vanta::ui::Dialog::BUTTON_YES)
                break;
        }
    }
    return true;
}

}  // namespace game::boot
