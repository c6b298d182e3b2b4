// The game's form manager: the speaker pause, the touch guard, the frame
// bookkeeping and the quit question.

#include "tests/game/boot/FormsFixture.h"

namespace sweetshop::test {
namespace {

TEST_F(FormsTest, ManagerRunsAtTwentyFramesAndIsTheGameInstance) {
    EXPECT_EQ(manager->GetTargetFps(), 20);
    EXPECT_EQ(FormManager::GetInstance(), manager.get());
    EXPECT_EQ(manager->lastTopFormId_, -1);
    EXPECT_EQ(manager->lastTopFormType_, -1);
}

TEST_F(FormsTest, TalkWindowWithANewSpeakerPausesFiveFrames) {
    Put(Form(AppData::FORMID_GAME));
    auto* first = Put(Window(SubFormBase::TYPE_TALK, 1));
    Frame();
    auto* sameSpeaker = Put(Window(SubFormBase::TYPE_TALK, 1));
    Frame();
    EXPECT_EQ(sameSpeaker->wait_, 0);
    auto* otherSpeaker = Put(Window(SubFormBase::TYPE_TALK, 2));
    Frame();
    EXPECT_EQ(otherSpeaker->wait_, 5);
    EXPECT_EQ(first->wait_, 0);
    EXPECT_EQ(manager->lastTopFormChara_, 2);

    // A talk window after another kind of window shows at once.
    Put(Window(SubFormBase::TYPE_DIALOG));
    auto* afterDialog = Put(Window(SubFormBase::TYPE_TALK, 3));
    EXPECT_EQ(afterDialog->wait_, 0);
}

TEST_F(FormsTest, TalkWindowOverTheShopIgnoresTheFirstTap) {
    Put(Form(AppData::FORMID_GAME));
    Frame();
    auto* talk = Put(Window(SubFormBase::TYPE_TALK_AND_GO_SHOP));
    EXPECT_EQ(talk->touchInvalidTime_, 123456);

    // Over a window, or over the title: no guard.
    now = 200000;
    auto* over = Put(Window(SubFormBase::TYPE_TALK_AND_CLERK));
    EXPECT_EQ(over->touchInvalidTime_, 0);
    manager->RemoveAllForms();
    Frame();
    Put(Form(AppData::FORMID_TITLE));
    Frame();
    auto* overTitle = Put(Window(SubFormBase::TYPE_TALK));
    EXPECT_EQ(overTitle->touchInvalidTime_, 0);
}

TEST_F(FormsTest, UpdatedCountsAndWraps) {
    manager->loopCounter_ = 2147483646;
    AppData::Context().culcRealTime_ = false;
    manager->Updated();
    EXPECT_EQ(manager->loopCounter_, 0);
    manager->Updated();
    EXPECT_EQ(manager->loopCounter_, 1);
}

TEST_F(FormsTest, UpdatedCountsTheFriendPlayTime) {
    int64_t ms = 1000000;
    java::lang::JSystem::SetClockSource([&ms] { return ms * 1000000; });
    AppData::Context().culcRealTime_ = false;
    auto* friends = game::online::MyFriend::GetInstance();
    const int32_t minutes = friends->GetInt(game::online::FriendData::FRISAVEI_MINUTE_MY);
    manager->Updated();  // starts the count
    for (int i = 0; i < 59; ++i) {
        ms += 1001;
        manager->Updated();
    }
    EXPECT_EQ(friends->GetInt(game::online::FriendData::FRISAVEI_MINUTE_MY), minutes);
    ms += 1001;
    manager->Updated();
    EXPECT_EQ(friends->GetInt(game::online::FriendData::FRISAVEI_MINUTE_MY), minutes + 1);
    java::lang::JSystem::ResetClockSource();
}

TEST_F(FormsTest, QuitQuestionSavesWheneverTheShopIsOnTheStack) {
    Put(Form(AppData::FORMID_GAME));
    EXPECT_TRUE(manager->DoTerminationDialog());
    EXPECT_EQ(plugin.asked, std::vector<std::string>{"3 確認 ゲームを終了します"});
    EXPECT_EQ(store_->GameSaves(), 1);

    // A window over the shop: its changes must reach the save too.
    Put(Window(SubFormBase::TYPE_DIALOG));
    EXPECT_TRUE(manager->DoTerminationDialog());
    EXPECT_EQ(store_->GameSaves(), 2);

    plugin.answer = tovel::vanta::ui::Dialog::BUTTON_NO;
    EXPECT_FALSE(manager->DoTerminationDialog());
    EXPECT_EQ(store_->GameSaves(), 2);

    plugin.answer = tovel::vanta::ui::Dialog::BUTTON_YES;
    manager->RemoveAllForms();
    Frame();
    Put(Form(AppData::FORMID_TITLE));
    EXPECT_TRUE(manager->DoTerminationDialog());
    EXPECT_EQ(store_->GameSaves(), 2);
}

TEST_F(FormsTest, FailingSaveDoesNotStopTheQuit) {
    Put(Form(AppData::FORMID_GAME));
    store_->full = true;
    EXPECT_TRUE(manager->DoTerminationDialog());
    EXPECT_EQ(store_->GameSaves(), 1);
}

}  // namespace
}  // namespace sweetshop::test
