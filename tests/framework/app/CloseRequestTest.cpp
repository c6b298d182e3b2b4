// The window's close button as the application shell answers it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/app/FormManagerAppLink.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/app/FormTestSupport.h"

namespace {

// A false answer lets the window close, and a true one holds it back while the question is put to
// the user. Raising the question ends nothing yet, so the exit status stays 0.
TEST(AppClose, AsksOnceFormsRunAndEndsAtOnceBefore) {
    apptest::Rig rig;
    rig.AppHooksDefaultFormManager();
    host::Application& shell = rig.app->HostApplication();
    EXPECT_FALSE(shell.OnCloseRequest()) << "no form manager yet: nothing to ask";
    formtest::Journal journal;
    formtest::FormManagerBase manager;
    manager.Push(core::New<formtest::ScriptForm>(journal, "a"));
    rig.host->Run(1);
    EXPECT_TRUE(shell.OnCloseRequest());
    EXPECT_TRUE(manager.CheckShowTerminationDialog()) << "the termination question is raised";
    EXPECT_EQ(shell.ExitStatus(), 0);
}

TEST(AppClose, TheErrorPathEndsWithStatusOne) {
    apptest::Rig rig;
    // Scripted first, because Error raises the dialog and is done with it before it returns.
    rig.host->Phone().AnswerDialog(1);
    rig.host->Run(1);
    rig.app->Error(std::runtime_error("broken"));
    EXPECT_EQ(rig.app->HostApplication().ExitStatus(), 1);
}

}  // namespace
