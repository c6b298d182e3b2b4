// The promotion screens in the running game, through the real start-up on
// the headless host: the daily install bonus over the three listed games,
// the offer wall's hand-out, and the offer-wall window, which has no client
// here and fails (frames kept with SWEETSHOP_KEEP_PNG).

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "game/data/InstallApp.h"
#include "game/promotion/InstallBonusForm.h"
#include "game/promotion/InstallManager.h"
#include "game/promotion/Tapjoy.h"
#include "game/promotion/TapjoyForm.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/OnThePhone.h"

namespace sweetshop::test {
namespace {

using game::boot::FormManager;
using game::promotion::InstallBonusForm;
using game::promotion::MyTapjoy;
using game::promotion::TapjoyForm;
using game::state::AppData;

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
    // The phone reports one of them installed, while the screen opens.
    auto form = core::New<InstallBonusForm>();
    std::vector<std::string> asked;
    {
        OnThePhone onPhone(*run_.host);
        onPhone.phone.On("isInstalledApplication", [&](std::span<const core::JValue> args) {
            asked.push_back(core::JValueAs<core::String>(args[0]).ToUtf8());
            return core::JValue(asked.back() == "jp.example.roundaquarium");
        });
        FormManager::GetInstance()->Push(form);
        ASSERT_TRUE(run_.RunUntil(
            [&] { return run_.TopId() == AppData::FORMID_INSTALL_BONUS && !form->Shown().empty(); },
            50));
    }
    EXPECT_EQ(asked.size(), 3u);  // once for each listed game
    run_.host->Run(30);
    run_.SavePng("install_bonus_open.png");
    ASSERT_EQ(form->Shown().size(), 3u);
    // Each game's icon from the icon archive, centred over its install line.
    for (const auto& shown : form->Shown()) {
        ASSERT_TRUE(shown->icon_) << shown->gid_;
        EXPECT_EQ(shown->icon_->GetWidth(), 56) << shown->gid_;
    }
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

TEST_F(PromotionRun, TheRewardWindowOfABonusIsShownOnce) {
    ASSERT_TRUE(started_);
    auto& manager = *game::promotion::MyInstall::GetInstance();
    auto b = core::New<game::promotion::BonusItem>();
    b->bonusValue_ = 40;
    b->installDataGid_ = 9;
    manager.SetIbBonus(b);
    manager.ExecuteApplyBonus(b);
    const int32_t before = FormManager::GetInstance()->GetFormsNum();
    manager.PushBonusForm();
    manager.PushBonusForm();
    run_.host->Run(3);
    EXPECT_EQ(FormManager::GetInstance()->GetFormsNum(), before + 1);
    EXPECT_EQ(run_.TopId(), AppData::FORMID_SUB);
}

// Every listed game has both icons in the archive the bonus screen opens
// (record 15 of store 1), and English picks the "_en" one.
TEST_F(PromotionRun, EveryListedGameHasItsIconsAndEnglishTakesTheEnglishOne) {
    ASSERT_TRUE(started_);
    AppData& app = *AppData::GetInstance();
    const core::ByteArray icons = tovel::vanta::util::RecordStore::ReadRecord(1, 15);
    ASSERT_GT(icons.Length(), 0);
    tovel::vanta::util::JarInflater jar(icons);
    ASSERT_EQ(app.installList_.Length(), 3);
    std::vector<core::JArray<int32_t>> pixels;
    for (const auto& entry : app.installList_) {
        auto install = core::As<game::data::Install>(entry);
        ASSERT_TRUE(install);
        const std::string id = std::to_string(install->gid_);
        for (const std::string& name : {"zq" + id + ".png", "zq" + id + "_en.png"}) {
            ASSERT_TRUE(jar.Exist(core::String::FromUtf8(name))) << name;
            auto picture = tovel::vanta::ui::Image::Load(jar.GetData(core::String::FromUtf8(name)),
                                                         tovel::vanta::ui::Image::Format::Default,
                                                         tovel::vanta::ui::Image::Filter::Default);
            ASSERT_TRUE(picture) << name;
            EXPECT_EQ(picture->GetWidth(), 56) << name;
            EXPECT_EQ(picture->GetHeight(), 56) << name;
        }
        for (int32_t language :
             {tovel::vanta::util::Language::JAPANESE, tovel::vanta::util::Language::ENGLISH}) {
            tovel::vanta::util::Language::ResetForTest();
            tovel::common::cfg::Config::LANGUAGE = language;
            install->LoadIcon(jar);
            ASSERT_TRUE(install->icon_) << id;
            pixels.push_back(
                install->icon_->GetARGBPixels(0, 0, 56, 56, core::JArray<int32_t>(56 * 56), 0));
            install->DisposeIcon();
        }
        // The captions differ, so the two pictures do.
        EXPECT_NE(std::vector<int32_t>(pixels[0].begin(), pixels[0].end()),
                  std::vector<int32_t>(pixels[1].begin(), pixels[1].end()))
            << id;
        pixels.clear();
    }
    jar.Close();
}

// No listed game of the player's language: the boxes without a game, keys
// that do nothing, and back that closes the screen.
TEST_F(PromotionRun, WithNoGameOfTheLanguageOnlyBackDoesAnything) {
    ASSERT_TRUE(started_);
    AppData& app = *AppData::GetInstance();
    auto only = game::data::ReadInstallLine(
        core::String(u"0\t30\t1001\t0\t1\tにほんだけ\t1\tjp.example.only"));
    app.installList_ = core::JArray<core::Ref<core::Object>>{only};
    tovel::vanta::util::Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = tovel::vanta::util::Language::ENGLISH;
    auto form = core::New<InstallBonusForm>();
    FormManager::GetInstance()->Push(form);
    ASSERT_TRUE(run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_INSTALL_BONUS; }, 50));
    EXPECT_TRUE(form->Shown().empty());
    for (host::KeyCode k :
         {host::KeyCode::Return, host::KeyCode::LeftArrow, host::KeyCode::RightArrow,
          host::KeyCode::UpArrow, host::KeyCode::Return})
        run_.Press(k);
    run_.SavePng("install_bonus_empty.png");
    EXPECT_EQ(run_.TopId(), AppData::FORMID_INSTALL_BONUS);
    run_.Press(host::KeyCode::Backspace);
    EXPECT_TRUE(run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_TITLE; }, 20));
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
    auto out = core::As<TapjoyForm>(FormManager::GetInstance()->GetTopForm());
    ASSERT_TRUE(out);
    run_.host->Run(10);
    EXPECT_EQ(app.GetPlatinumMedal(), before);  // nothing before frame 50
    run_.host->Run(20);
    run_.SavePng("tapjoy_hand_out.png");
    // Select jumps to frame 50, where the balance is handed out.
    run_.Press(host::KeyCode::Return);
    EXPECT_LT(out->Frame(), 50 + 5);
    ASSERT_EQ(run_.TopId(), AppData::FORMID_TITLE);
    EXPECT_EQ(app.GetPlatinumMedal() - before, 4);
    EXPECT_EQ(MyTapjoy::GetInstance()->GetBalance(), 0);

    // The offer-wall window: no client on this host, so the wall fails.
    FormManager::GetInstance()->Push(game::windows::SubForm::CreateTapjoy());
    ASSERT_TRUE(run_.RunUntil([&] { return run_.TopId() == AppData::FORMID_SUB; }, 20));
    run_.host->Run(20);
    run_.SavePng("offer_wall_failed.png");
    EXPECT_EQ(MyTapjoy::GetInstance()->GetOfferState(),
              game::promotion::Tapjoy::OfferState::Failed);
}

}  // namespace
}  // namespace sweetshop::test
