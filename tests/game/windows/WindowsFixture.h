#pragma once
// Windows over the game's form manager and a game state: the shared window
// state, the offer wall, the making state and the kind registry start
// fresh for every case.

#include "game/promotion/Tapjoy.h"
#include "game/state/MakingState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "tests/game/boot/FormsFixture.h"

namespace sweetshop::test {

using game::windows::KindOps;
using game::windows::KindRegistry;
using game::windows::SubForm;
using game::windows::SubFormShared;
using game::windows::WindowKinds;

class WindowsTest : public FormsTest {
  protected:
    WindowsTest() { Fresh(); }
    ~WindowsTest() override {
        manager->RemoveAllForms();
        Frame();
        Fresh();
        // Every Init points the forms' shared binding at this case's game
        // state, which ends with the case.
        game::boot::MyFormBase::apdat_ = nullptr;
    }
    static void Fresh() {
        SubFormShared::ResetToDefaults();
        game::promotion::MyTapjoy::ForgetProcess();
        game::state::MakingState::Rebuild();
        KindRegistry::Rebuild();
    }
    static SubFormShared& Shared() { return SubForm::Shared(); }
    // Pushes the window on top and runs a frame, so it is set up.
    SubForm* Open(const core::Ref<SubForm>& w) { return Put(w); }
    SubForm* Open(int32_t kind) { return Put(core::New<SubForm>(kind)); }
    static std::string Labels(const SubForm& w) {
        return w.GetLeftSoftLabel().ToUtf8() + "|" + w.GetRightSoftLabel().ToUtf8() + "|" +
               w.GetSoftLabel3().ToUtf8();
    }
    static std::vector<std::string> MenuLabels(const SubForm& w) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < w.menus_.size(); ++i) {
            auto label = game::windows::MENU_STR[size_t(w.menus_[i][0])];
            out.push_back(String(label).ToUtf8());
        }
        return out;
    }
};

}  // namespace sweetshop::test
