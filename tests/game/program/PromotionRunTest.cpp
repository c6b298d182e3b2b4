// The promotion screens in the running game, through the real start-up on
// the headless host: the daily install bonus over the three listed games,
// the offer wall's hand-out, and the offer-wall window, which has no client
// here and fails (frames kept with SWEETSHOP_KEEP_PNG).

#include <gtest/gtest.h>

#include "game/promotion/InstallBonusForm.h"
#include "game/promotion/Tapjoy.h"
#include "game/promotion/TapjoyForm.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using game::main::AppData;
using game::main::FormManager;
using game::promotion::InstallBonusForm;
using game::promotion::MyTapjoy;
using game::promotion::TapjoyForm;

class PromotionRun : public ::testing::Test {
  protected:
    PromotionRun() : run_(assets_) {
        started_ = run_.RunUntil([this] { return run_.TopId() == AppData::FORMID_TITLE; });
    }
    Assets assets_;
    GameRun run_;
    bool started_ = false;
};

TEST_F(PromotionRun, TheBonusIsTakenOnceAndTheScreenThenSaysComeBackTomorrow) {
    ASSERT_TRUE(started_);
    AppData& app = *AppData::GetInstance();
    ASSERT_EQ(app.installList_.Length(), 3);  // "install.txt" of the boot archive
    // The phone reports one of them installed.
    game::util::LibLinks::Get().isInstalledApplication = [](const core::String& id) {
        return id.ToUtf8() == "jp.example.roundaquarium";
    };
    auto form = core::New<InstallBonusForm>();
    FormManager::GetInstance()->Push(form);
    ASSERT_TRUE(run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_INSTALL_BONUS; }, 50));
    run_.host->Run(30);
    run_.SavePng("install_bonus_open.png");
    ASSERT_EQ(form->Shown().size(), 3u);
    // The installed one first, and focused.
    EXPECT_EQ(form->Shown()[0]->GetAppID().ToUtf8(), "jp.example.roundaquarium");
    EXPECT_EQ(form->Focus(), 0);
    const int32_t before = app.GetPlatinumMedal();
    run_.Press(host::KeyCode::Return);
    ASSERT_TRUE(run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_SUB; }, 50));
    run_.SavePng("install_bonus_event.png");
    // The window's opening first, then its close hands the tickets over.
    for (int i = 0; i < 10 && run_.TopId() == AppData::FORMID_SUB; ++i)
        run_.Press(host::KeyCode::Return);
    ASSERT_EQ(run_.TopId(), AppData::FORMID_INSTALL_BONUS);
    run_.host->Run(10);
    run_.SavePng("install_bonus_closed.png");
    EXPECT_TRUE(form->Shown()[0]->IsGet());
    EXPECT_EQ(app.GetPlatinumMedal() - before, form->Shown()[0]->BonusCount());
    // Closed for today: select ends the screen, and nothing more is granted.
    run_.Press(host::KeyCode::Return);
    ASSERT_TRUE(run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_TITLE; }, 50));
    EXPECT_EQ(app.GetPlatinumMedal() - before, form->Shown()[0]->BonusCount());
}

TEST_F(PromotionRun, TheHandOutFormAndTheOfferWallWindow) {
    ASSERT_TRUE(started_);
    AppData& app = *AppData::GetInstance();
    // Nothing to hand out: the form closes at once.
    FormManager::GetInstance()->Push(core::New<TapjoyForm>(TapjoyForm::TYPE_GET_TAP_JOY));
    run_.host->Run(5);
    EXPECT_EQ(run_.TopId(), AppData::FORMID_TITLE);
    MyTapjoy::GetInstance()->AddBalance(4);
    const int32_t before = app.GetPlatinumMedal();
    ASSERT_TRUE(TapjoyForm::AcquireBalance());
    ASSERT_TRUE(run_.RunUntil([&] { return run_.TopId() == TapjoyForm::FORMID_TAPJOY; }, 20));
    run_.host->Run(30);
    run_.SavePng("tapjoy_hand_out.png");
    const bool closed = run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_TITLE; }, 100);
    ASSERT_TRUE(closed) << run_.TopId();
    EXPECT_EQ(app.GetPlatinumMedal() - before, 4);
    EXPECT_EQ(MyTapjoy::GetInstance()->GetBalance(), 0);

    // The offer-wall window: no client on this host, so the wall fails.
    FormManager::GetInstance()->Push(game::main::SubForm::CreateTapjoy());
    ASSERT_TRUE(run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_SUB; }, 20));
    run_.host->Run(20);
    run_.SavePng("offer_wall_failed.png");
    EXPECT_EQ(MyTapjoy::GetInstance()->GetOfferState(),
              game::promotion::Tapjoy::OfferState::Failed);
}

}  // namespace
}  // namespace sweetshop::test
