// The start-up's link check, run on the program's own start-up: every link
// of the list is set, and a link whose install goes missing is named and
// refuses the start.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/app/AppHookDefaults.h"
#include "framework/app/FormHooks.h"
#include "framework/core/Hooks.h"
#include "framework/core/Links.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Image.h"
#include "game/main/LinkList.h"
#include "game/main/StartUp.h"
#include "game/save/SaveHooks.h"

namespace sweetshop::test {
namespace {

std::string Reported(const game::main::LinkCheck& check, bool& started) {
    std::FILE* f = std::tmpfile();
    started = game::main::ReportLinks(check, f);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
}

TEST(LinkCheck, TheProgramsStartUpLeavesNoLinkUnset) {
    game::main::GameApplication app;
    EXPECT_FALSE(app.Refused());
    const game::main::LinkCheck check = game::main::CheckLinks();
    for (const std::string& name : check.unset)
        ADD_FAILURE() << "unset link: " << name;
}

// Each way an install can go missing: a function left empty, a plain
// function pointer left null, a hook put back to its default, an installed
// object put back to the neutral one.
TEST(LinkCheck, AMissingInstallIsNamedAndRefusesTheStart) {
    struct Case {
        const char* link;
        std::function<void()> removeInstall;
    };
    const Case cases[] = {
        {"PluginHooks.adHeight",
         [] { tovel::vanta::native::PluginHooks::Get().adHeight = nullptr; }},
        {"Hooks.translateText",
         [] { core::Hooks::Get().translateText = core::DefaultHooks().translateText; }},
        {"FormHooks.object", [] { tovel::vanta::form::FormHooks::Install(nullptr); }},
        // Set ahead of the application object, which does not exist yet.
        {"AppHooks.formManager",
         [] {
             tovel::vanta::ui::AppHooks::Get().formManager =
                 tovel::vanta::ui::DefaultAppHooks().formManager;
         }},
        {"Image::TaskHooks.replayTouch",
         [] { tovel::vanta::ui::Image::TaskHooks::Get().replayTouch = nullptr; }},
        {"SaveHooks.resetWindowState",
         [] { game::save::SaveHooks::Get().resetWindowState = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        { game::main::GameApplication app; }
        c.removeInstall();
        const game::main::LinkCheck check = game::main::CheckLinks();
        EXPECT_EQ(check.unset, std::vector<std::string>{c.link});
        bool started = true;
        const std::string line = std::string("sweetshop: unset link: ") + c.link + "\n";
        EXPECT_NE(Reported(check, started).find(line), std::string::npos);
        EXPECT_FALSE(started);
    }
    game::main::GameApplication app;
    EXPECT_FALSE(app.Refused());
}

TEST(LinkCheck, EveryLinkIsListedOnce) {
    const std::vector<std::string> names = game::main::Links().Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
}  // namespace sweetshop::test
