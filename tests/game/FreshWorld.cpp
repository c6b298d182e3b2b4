// Every test case of a suite that links the game state starts from a fresh
// world, a game view of the design height and the save's links as the
// start-up installs them, whatever the cases before it left there (a whole
// suite run in one process, a filter, a repeat).

#include <gtest/gtest.h>

#include "game/boot/GameView.h"
#include "game/state/WorldState.h"
#include "game/windows/SubFormShared.h"

namespace sweetshop::test {
namespace {

class FreshWorld final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        game::state::WorldState::Reset();
        game::boot::GameView::GetInstance()->SetHeight(300);
        game::windows::InstallSaveHooks();
    }
};

[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return true;
}();

}  // namespace
}  // namespace sweetshop::test
