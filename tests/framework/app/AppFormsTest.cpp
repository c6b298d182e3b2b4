// The application object and the real form manager together: lifecycle
// events and suspend/resume reach the forms, top form first.
#include <gtest/gtest.h>

#include "framework/app/FormManagerAppLink.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/app/FormTestSupport.h"

namespace {

TEST(AppForms, PauseAndResumeReachTheRunningManagersForms) {
    apptest::Rig rig;
    // The default link: whatever manager is running.
    rig.AppHooksDefaultFormManager();
    formtest::Journal journal;
    formtest::FormManagerBase manager;
    auto a = core::New<formtest::ScriptForm>(journal, "a");
    auto b = core::New<formtest::ScriptForm>(journal, "b");
    manager.Push(a);
    manager.Push(b);
    rig.host->Run(1);
    manager.Execute();
    ASSERT_TRUE(a->IsAlive() && b->IsAlive()) << a->GetProcessMode() << " " << b->GetProcessMode();
    journal.Take();

    rig.host->SetPause(true);
    rig.host->SetPause(false);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"event b 0", "event a 0", "event b 4",
                                                        "event a 4", "resume b", "resume a"}));
}

TEST(AppForms, NoManagerNoLink) {
    EXPECT_EQ(tovel::vanta::ui::RunningFormManagerLink(), nullptr);
    formtest::FormManagerBase manager;
    auto* link = tovel::vanta::ui::RunningFormManagerLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetFormsNum(), 0);
    EXPECT_EQ(link->GetTargetFps(), manager.GetTargetFps());
}

}  // namespace
