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

// A quit save that fails is never passed over in silence: the player is
// told and chooses to try again or to quit without saving.
TEST_F(FormsTest, AFailingQuitSaveAsksBeforeTheGameEnds) {
    using tovel::vanta::ui::Dialog;
    const std::string retry =
        "3 ｴﾗｰ セーブに失敗しました\nもう一度セーブしますか？\n"
        "「いいえ」を選ぶと\nセーブせずに終了します";
    const std::string quit = "3 確認 ゲームを終了します";
    struct Case {
        const char* what;
        int failures;  // saves refused before the disk has room again
        std::vector<int32_t> answers;
        std::vector<std::string> asked;
        int saves;  // tries of the game record's write
    } cases[] = {
        {"saved at once", 0, {Dialog::BUTTON_YES}, {quit}, 1},
        {"no: quits unsaved, knowing",
         1,
         {Dialog::BUTTON_YES, Dialog::BUTTON_NO},
         {quit, retry},
         1},
        {"yes, then saved", 1, {Dialog::BUTTON_YES, Dialog::BUTTON_YES}, {quit, retry}, 2},
        {"yes twice, then no",
         3,
         {Dialog::BUTTON_YES, Dialog::BUTTON_YES, Dialog::BUTTON_YES, Dialog::BUTTON_NO},
         {quit, retry, retry, retry},
         3},
    };
    Put(Form(AppData::FORMID_GAME));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin.asked.clear();
        plugin.answers = c.answers;
        plugin.answer = -1;  // a question the case did not expect ends it unanswered
        int refused = 0;
        store_->gameWrites = 0;
        store_->onGameWrite = [&] { store_->full = refused++ < c.failures; };
        EXPECT_TRUE(manager->DoTerminationDialog());
        EXPECT_EQ(plugin.asked, c.asked);
        EXPECT_EQ(store_->gameWrites, c.saves);
    }
    store_->onGameWrite = nullptr;
    store_->full = false;
}

}  // namespace
}  // namespace sweetshop::test
