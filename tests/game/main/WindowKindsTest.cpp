// The window kinds as the program's start-up leaves them: every kind built
// as its plan gives it, and a handler gone missing refusing the start by
// name; and the shop running on under a window as a player meets it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "game/main/LinkList.h"
#include "game/main/StartUp.h"
#include "game/making/MakingForm.h"
#include "game/sweets/Sweets.h"
#include "game/trip/TripState.h"
#include "game/windows/KindPlan.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::windows::KindOps;
using game::windows::KindRegistry;
using game::windows::WindowKinds;

TEST(WindowKinds, AfterTheStartUpEveryKindIsBuiltAsPlanned) {
    game::main::GameApplication app;
    EXPECT_FALSE(app.Refused());
    for (const std::string& line : game::main::CheckKinds())
        ADD_FAILURE() << line;
    for (int32_t k = 0; k < WindowKinds::KIND_COUNT; ++k) {
        const game::windows::KindPlan& p = game::windows::PlanOf(k);
        // A kind that can be opened and draws nothing would freeze the game.
        if (p.owner != 0 && p.draw == 0 && p.update == 0) {
            EXPECT_TRUE(k == 18 || k == 28 || k == 38 || k == 53) << "kind " << k;
        }
    }
}

// A kind the menus open by number is the window its factory makes, the
// same as a direct call gives.
TEST(WindowKinds, AKindOpenedByNumberIsMadeByItsFactory) {
    game::main::GameApplication app;
    using game::windows::SubForm;
    struct Case {
        int32_t kind;
        bool placeholder;  // the factory's page "ああああ"
        int32_t animations;
    } cases[] = {{WindowKinds::TYPE_BUY, true, 4},
                 {WindowKinds::TYPE_MATERIAL_INFO, true, 0},
                 {WindowKinds::TYPE_MATERIAL_USE_ITEM_LIST, true, 0},
                 {WindowKinds::TYPE_CLERK_USE_ITEM_LIST, true, 4},
                 {WindowKinds::TYPE_ITEM_COMPOTISION_LIST, true, 0},
                 {WindowKinds::TYPE_DENDOU, true, 4},
                 {WindowKinds::TYPE_GATYA_MENU, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(KindRegistry::Get().Of(c.kind).make, nullptr);
        auto w = SubForm::MakeOwnedWindow(c.kind, core::String());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->type_, c.kind);
        EXPECT_EQ(w->textAry_.size() == 1 && w->textAry_[0].ToUtf8() == "ああああ", c.placeholder);
        EXPECT_EQ(int32_t(w->eventAnim_.size()), c.animations);
    }
    SubForm::Shared().contest.contestTalkFlag_ = false;
    auto contest = SubForm::MakeOwnedWindow(WindowKinds::TYPE_CONCOURS);
    EXPECT_EQ(contest->type_, WindowKinds::TYPE_CONCOURS);
    EXPECT_TRUE(SubForm::Shared().contest.contestTalkFlag_);
}

// A handler taken out of the built registry (the kinds' own registrations,
// which the start-up does not repeat), or one given to a kind whose plan has
// none: the program's start-up names the kind and step and refuses.
TEST(WindowKinds, AMissingHandlerIsNamedAndRefusesTheStart) {
    struct Case {
        void (*change)(KindRegistry& r);
        const char* line;
    };
    const Case cases[] = {
        {[](KindRegistry& r) { r.Update(0, nullptr, {WindowKinds::TYPE_SUCRET_MENU}); },
         "sweetshop: window kind 25 TYPE_SUCRET_MENU: no update step (link 7)"},
        {[](KindRegistry& r) { r.Draw(0, nullptr, {WindowKinds::TYPE_RECIPE}); },
         "sweetshop: window kind 17 TYPE_RECIPE: no draw step (link 4)"},
        {[](KindRegistry& r) {
             r.Finish(WindowKinds::OWNER_NONE, nullptr, {WindowKinds::TYPE_TALK});
         },
         "sweetshop: window kind 0 TYPE_TALK: no finish step (owner 13)"},
        {[](KindRegistry& r) {
             r.Update(7, r.Of(WindowKinds::TYPE_SUCRET_MENU).update,
                      {WindowKinds::TYPE_SCREEN_SHOT_BONUS_GET});
         },
         "sweetshop: window kind 122 TYPE_SCREEN_SHOT_BONUS_GET: an update step its tables do "
         "not give it"},
        {[](KindRegistry& r) { r.Factory(nullptr, {WindowKinds::TYPE_CONCOURS}); },
         "sweetshop: window kind 13 TYPE_CONCOURS: no factory (owner 19)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        { game::main::GameApplication app; }
        c.change(KindRegistry::Get());
        testing::internal::CaptureStderr();
        bool refused = false;
        {
            game::main::GameApplication app;
            refused = app.Refused();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(refused);
        EXPECT_NE(err.find(std::string(c.line) + "\n"), std::string::npos) << err;
        KindRegistry::Rebuild();
    }
    game::main::GameApplication app;
    EXPECT_FALSE(app.Refused());
}

TEST_F(ManageRun, TheShopRunsOnUnderTheTripLog) {
    using game::state::SAVEI_TIME;
    using game::state::SAVEI_WEEK;
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    auto clock = [&] { return app.GetSaveInt(SAVEI_WEEK) * 100000 + app.GetSaveInt(SAVEI_TIME); };

    // The star key's window, and its first-show talk.
    const int before = clock();
    Press(run, K::Asterisk, 30);
    run.host->Run(80);
    EXPECT_NE(clock(), before) << "the shop's clock stood still under the trip log";
    // Select turns the talk's pages, back closes the log.
    for (int i = 0; i < 8 && run.TopId() != AppData::FORMID_GAME; ++i)
        Press(run, TopKind() == WindowKinds::TYPE_TALK ? K::Return : K::RightShift, 10);
    EXPECT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
}

TEST_F(ManageRun, ACreationGoesThroughThePlateWindowToTheMakingScreen) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    WorldState::Get().beforeMakeSantiInfo_ = true;
    ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_MAKING); }));
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() == WindowKinds::TYPE_TALK; }));
    for (int i = 0; i < 20 && TopKind() == WindowKinds::TYPE_TALK; ++i)
        Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH) << Stack();
    const int32_t points = game::trip::Trip::GetMakePointNow();
    // The first plate's three points are spent over 14 updates, then it is
    // placed and the making screen is on top.
    Press(run, K::Return, 6);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH) << Stack();
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_MAKING; }, 60));
    EXPECT_EQ(game::trip::Trip::GetMakePointNow(), points - 3);
    EXPECT_EQ(game::sweets::Sweets::GetInstance().haveMaterial_.Size(), 1);
    EXPECT_EQ(game::making::MakingForm::S().selectCategory_,
              game::making::MakingForm::CATEGORY_MAIN);
}

}  // namespace
}  // namespace sweetshop::test
