// The update chain: the steps every window shares, and the talks, dialogs,
// settings, save, news, event, sort, notice and offer-wall windows driven
// by scripted keys.

#include "framework/app/MyConfig.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/text/TextLayout.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/promotion/OfferWallDouble.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

using W = WindowKinds;
using K = Canvas;

// Runs windows through whole frames and checks what one update does with the keys, the shared
// state and the saves. A case opens a window, which already runs its first update, then presses
// keys through Step, Decide or Back and reads the window's fields and the stack. The offer wall's
// flag is static and outlives a case, so the fixture turns it off for each case and puts the found
// value back at the end. Cases that need the wall's flag turn it on themselves.
class UpdateChainTest : public UpdateTest {
  protected:
    UpdateChainTest() {
        cfg::MyConfig::TAPJOY_ENABLE = false;
        // The offer wall accepts and stays open until its client answers.
        wall_.Connected();
    }
    ~UpdateChainTest() override { cfg::MyConfig::TAPJOY_ENABLE = tapjoy_; }
    // Labels are split at tabs, so Dialog(3) asks for three buttons, 一, 二 and 二. The first label
    // is there whatever the count, and the dialog has had its first update when this returns.
    SubForm* Dialog(int32_t buttons) {
        String labels(u"一");
        for (int32_t i = 1; i < buttons; ++i)
            labels = labels + String(u"\t二");
        return Open(SubForm::MakeDialog(String(u"問い"), labels));
    }
    // Initialised before the constructor's body runs, so it holds the value from before the body
    // sets the flag to false. Moving this read into the body after that line would lose the value
    // to restore.
    bool tapjoy_ = cfg::MyConfig::TAPJOY_ENABLE;
    HeardSounds heard{*app_};
    OfferWallOnDouble wall_;
};

// The wait counts the opening update too: with 5, updates 1 to 4 pass without looking at the keys
// and the fifth runs the window's own case. The right key is pressed in each of them, so a case
// that ran early would show as a moved selection.
TEST_F(UpdateChainTest, WaitingWindowRunsItsCaseInTheFifthUpdate) {
    auto d = SubForm::MakeDialog(String(u"問い"), String(u"一\t二"));
    d->wait_ = 5;
    Open(d);  // the first update
    for (int i = 2; i <= 4; ++i) {
        Step({K::KEY_RIGHT});
        EXPECT_EQ(d->select_, 0) << "update " << i;
    }
    Step({K::KEY_RIGHT});
    EXPECT_EQ(d->select_, 1);
}

// Two arrows in one frame are dropped by the shared steps, before the dialog's case could move its
// selection. The key state reads 0 afterwards although both keys are still down.
TEST_F(UpdateChainTest, TwoArrowsHeldTogetherClearTheKeysBeforeTheCase) {
    SubForm* d = Dialog(3);
    Keys()->KeyDown(K::KEY_UP, true);
    Keys()->KeyDown(K::KEY_RIGHT, true);
    Keys()->GetCurrentKeypad()->DecideKeyState();
    Frame();
    EXPECT_EQ(d->select_, 0);
    EXPECT_EQ(Keys()->GetKeyState(), 0);
    // Both keys must be let go first, or the next step would again see more than one arrow.
    Keys()->KeyUp(K::KEY_UP);
    Keys()->KeyUp(K::KEY_RIGHT);
    Step({K::KEY_RIGHT});  // one arrow alone moves
    EXPECT_EQ(d->select_, 1);
}

// The menu lies under the dialog, yet the held key closes it and resets the menu selection to -1.
// The dialog is no menu and stays, and its case still gets the right key of the same frame. The
// keys are set by hand because Step can only pulse keys, not hold one while pulsing another.
TEST_F(UpdateChainTest, HeldMenuKeyClosesTheMenusAndTheUpdateGoesOn) {
    auto menu = core::New<SubForm>(W::TYPE_MAIN_MENU);
    Open(menu);
    World().nowAndroidMenuSelect_ = 2;
    SubForm* d = Dialog(2);
    Keys()->KeyDown(K::KEY_POUND, false);
    Keys()->KeyClick(K::KEY_RIGHT);
    Keys()->GetCurrentKeypad()->DecideKeyState();
    Frame();
    Keys()->KeyUp(K::KEY_POUND);
    EXPECT_FALSE(menu->CheckUsable());
    EXPECT_EQ(World().nowAndroidMenuSelect_, -1);
    EXPECT_TRUE(d->CheckUsable());
    EXPECT_EQ(d->select_, 1);
}

// Seven tickets wait in the system record. With the flag off, an update leaves them there, opens
// nothing and saves nothing. With it on, the next update pays them out, zeroes the count, saves
// once and shows the event window, all in one frame.
TEST_F(UpdateChainTest, OfferWallTicketsWaitUntilTheWallIsEnabled) {
    app_->SetSysInt(AppData::SYSSAVEI_TAPJOY_GET_TICKET, 7);
    const int32_t before = app_->GetPlatinumMedal();
    SubForm* d = Dialog(2);
    Step();
    EXPECT_EQ(Stack(), std::vector<int32_t>{W::TYPE_DIALOG});
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_TAPJOY_GET_TICKET), 7);
    EXPECT_TRUE(saves.empty());

    cfg::MyConfig::TAPJOY_ENABLE = true;
    // The right key is pressed here to prove that the payout ends the update: the dialog must not
    // have moved.
    Step({K::KEY_RIGHT});
    EXPECT_EQ(TopKind(), W::TYPE_EVENT);
    EXPECT_EQ(TopText(), "【報酬】<co=0066cc>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>を7枚\nもらいました");
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_TAPJOY_GET_TICKET), 0);
    EXPECT_EQ(app_->GetPlatinumMedal(), before + 7);
    EXPECT_EQ(saves, std::vector<std::string>{"save"});
    EXPECT_EQ(d->select_, 0);  // the update ended there
}

// The flag is raised before the dialog opens, so the dialog's first update already puts the talk
// on top. Showing it clears both the flag and the name, which is what keeps it from coming again.
TEST_F(UpdateChainTest, ItemLimitTalkOnceWithTheTranslatedName) {
    Shared().core.showEquipAmountLimit_ = true;
    Shared().core.showEquipAmountLimitName_ = String(u"いちご");
    Dialog(2);
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_EQ(TopText(), "なんと<co=0066cc>いちご</co>の所持数が99個になりました。");
    EXPECT_FALSE(Shared().core.showEquipAmountLimit_);
    EXPECT_EQ(Shared().core.showEquipAmountLimitName_.ToUtf8(), "");
    Top()->Pop();
    // These frames would bring up a second talk if the flag had survived the first.
    Steps(2);
    EXPECT_EQ(Stack(), std::vector<int32_t>{W::TYPE_DIALOG});
}

// The lottery's reels own the screen until a play may start: the talk waits.
TEST_F(UpdateChainTest, ItemLimitTalkHeldBackWhileTheSlotIsNotReady) {
    Shared().core.showEquipAmountLimit_ = true;
    Shared().core.showEquipAmountLimitName_ = String(u"いちご");
    Shared().manage.slotStartAvailbale_ = false;
    Open(W::TYPE_GATYA);
    // The request has to outlast the blocked updates: the flag stays raised, so the talk is
    // delayed and not lost.
    Steps(3);
    EXPECT_EQ(TopKind(), W::TYPE_GATYA);
    EXPECT_TRUE(Shared().core.showEquipAmountLimit_);
    Shared().manage.slotStartAvailbale_ = true;
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_EQ(TopText(), "なんと<co=0066cc>いちご</co>の所持数が99個になりました。");
    EXPECT_FALSE(Shared().core.showEquipAmountLimit_);
}

// One request leaves two lines, the jingle and the sound effect of the same number. The field goes
// back to -1, so the further frames add no more lines.
TEST_F(UpdateChainTest, JinglePlaysOnce) {
    Shared().core.jingle_ = 9;
    Dialog(2);
    Steps(3);
    EXPECT_EQ(heard.Lines(), (std::vector<std::string>{"jingle 9", "se 9"}));
    EXPECT_EQ(Shared().core.jingle_, -1);
}

// The tab splits the text into two pages. A press on a page that is still being typed only
// completes it; a press on a complete page turns to the next one, or closes the talk when there is
// none.
TEST_F(UpdateChainTest, TalkShowsATypingPageWholeThenTurnsAndClosesAfterTheLast) {
    auto talk = SubForm::MakeTalkForm(
        String(u"一頁目はとても長い文章でまだ表示しきれていません。\t二頁目"));
    Open(talk);
    // The first text must be long enough to be unfinished after the opening update, or the first
    // press would turn the page.
    ASSERT_FALSE(talk->textLay_->IsEnd());
    Decide();
    EXPECT_EQ(talk->textIdx_, 0);
    EXPECT_TRUE(talk->textLay_->IsEnd());
    Decide();
    EXPECT_EQ(talk->textIdx_, 1);
    // Completes the second page without a key, so the next press closes the talk instead of just
    // finishing the text.
    talk->textLay_->Flush();
    Decide();
    EXPECT_FALSE(talk->CheckUsable());
}

// With three buttons, left from 0 wraps to 2 and right from 2 wraps to 0. Deciding stores the
// selected index as the result, and backing out stores -1, so a caller can tell the two apart.
TEST_F(UpdateChainTest, DialogWrapsDecidesAndBacksOut) {
    SubForm* d = Dialog(3);
    Step({K::KEY_LEFT});
    EXPECT_EQ(d->select_, 2);
    Step({K::KEY_RIGHT});
    EXPECT_EQ(d->select_, 0);
    Step({K::KEY_RIGHT});
    Decide();
    EXPECT_EQ(d->result_, 1);
    EXPECT_FALSE(d->CheckUsable());

    SubForm* backed = Dialog(2);
    Back();
    EXPECT_EQ(backed->result_, -1);
    EXPECT_FALSE(backed->CheckUsable());
}

TEST_F(UpdateChainTest, FreeTicketButtonOpensTheOfferWall) {
    cfg::MyConfig::TAPJOY_ENABLE = true;
    auto d = SubForm::MakeTicketDialog(String(u"チケットが足りません"));
    Open(d);
    // Selects the ticket button directly instead of walking to it with arrows. Its index doubles
    // as the result the dialog reports.
    d->select_ = SubForm::tapjoySelectKey_;
    Decide();
    EXPECT_EQ(d->result_, SubForm::tapjoySelectKey_);
    EXPECT_EQ(TopKind(), W::TYPE_TAP_JOY);
}

// Each table row opens a fresh settings window, presses one key and checks the selection, the
// stored value and the player. Row 0 is the quality, row 1 the music level and row 2 the effect
// level.
TEST_F(UpdateChainTest, SettingsRowsAndValuesWrap) {
    struct Row {
        const char* what;
        int32_t row, stored, key;
        // The expected selection and stored value after the key; a value of -1 means that the
        // stored one must not change.
        int32_t select, value;
        int32_t soundType, volume;  // the player's type set, -1 none
        bool mute;
    };
    // Levels go round from 5 to 0 and the quality from 0 to 1. A level turns into 51 units of
    // volume a step, so level 1 gives 51 and level 3 gives 153, while level 0 sets volume 0 and
    // mutes. Music is the player's type 0, effects are type 1.
    const Row rows[] = {
        {"up from row 0", 0, 0, K::KEY_UP, 2, -1, -1, 0, false},
        {"down from row 2", 2, 0, K::KEY_DOWN, 0, -1, -1, 0, false},
        {"right on effect level 5", 2, 5, K::KEY_RIGHT, 2, 0, 1, 0, true},
        {"left on effect level 1", 2, 1, K::KEY_LEFT, 2, 0, 1, 0, true},
        {"right on effect level 0", 2, 0, K::KEY_RIGHT, 2, 1, 1, 51, false},
        {"right on music level 2", 1, 2, K::KEY_RIGHT, 1, 3, 0, 153, false},
        {"left on quality 0", 0, 0, K::KEY_LEFT, 0, 1, -1, 0, false},
    };
    auto player = tovel::vanta::util::SoundPlayer::GetInstance();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (int32_t type : {0, 1}) {  // a mark that only a setting overwrites
            player->SetVolume(type, 77);
            player->SetMute(type, false);
        }
        // Only the setting under test gets the stored value; the other two start at 0.
        app_->SetSaveInt(AppData::SAVEI_QUALITY, r.row == 0 ? r.stored : 0);
        app_->SetSysInt(AppData::SYSSAVEI_BGM_LEVEL, r.row == 1 ? r.stored : 0);
        app_->SetSysInt(AppData::SYSSAVEI_SE_LEVEL, r.row == 2 ? r.stored : 0);
        heard.Plays();  // the last row's closing
        auto w = core::New<SubForm>(W::TYPE_CONFIG);
        Open(w);
        w->select_ = r.row;
        Step({r.key});
        EXPECT_EQ(w->select_, r.select);
        const int32_t values[] = {app_->GetSaveInt(AppData::SAVEI_QUALITY),
                                  app_->GetSysInt(AppData::SYSSAVEI_BGM_LEVEL),
                                  app_->GetSysInt(AppData::SYSSAVEI_SE_LEVEL)};
        EXPECT_EQ(values[r.row], r.value == -1 ? r.stored : r.value);
        for (int32_t type : {0, 1}) {
            // A type the row does not touch must still have volume 77 and be unmuted, which shows
            // that changing one setting leaves the other's sound alone.
            EXPECT_EQ(player->GetVolume(type), type == r.soundType ? r.volume : 77) << type;
            EXPECT_EQ(player->IsMute(type), type == r.soundType && r.mute) << type;
        }
        // The level's sample is heard at the new level: not at all when it is 0.
        EXPECT_EQ(heard.Plays(),
                  r.row == 2 && r.value > 0 ? std::vector<int32_t>{11} : std::vector<int32_t>{});
        w->Pop();
        Step();
    }
}

TEST_F(UpdateChainTest, SettingsWriteTheSystemRecordAndSayWhenItFails) {
    auto w = core::New<SubForm>(W::TYPE_CONFIG);
    Open(w);
    // Counted after the opening, so the difference is what the closing press wrote.
    const size_t writes = store_->writes.size();
    Decide();
    EXPECT_FALSE(w->CheckUsable());
    EXPECT_EQ(store_->writes.size(), writes + 1);

    // A write that fails: the player is told, not left believing.
    auto failing = core::New<SubForm>(W::TYPE_CONFIG);
    Open(failing);
    store_->full = true;
    Decide();
    EXPECT_FALSE(failing->CheckUsable());
    EXPECT_EQ(TopKind(), W::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "設定を保存できませんでした。<br>もう一度お試しください。");
}

// Opening moves the state from 0 to 1 without saving, the next update saves and moves it to 2, and
// a press then closes the window. A failed save takes the same path and differs only in its text.
TEST_F(UpdateChainTest, SaveWindowStepsAndItsFixedFailureText) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing save" : "save");
        store_->full = fail;
        saves.clear();
        // The first pass leaves this flag raised, so it is lowered here or the second pass would
        // prove nothing.
        Shared().core.closeMainSystem_ = false;
        auto w = core::New<SubForm>(W::TYPE_SAVE);
        Open(w);  // step 0: drawn once before the save
        EXPECT_EQ(w->saveState_, 1);
        EXPECT_TRUE(saves.empty());
        Step();
        // The attempt is counted even when the store is full, so both passes expect one.
        EXPECT_EQ(saves.size(), 1u);
        EXPECT_EQ(w->saveState_, 2);
        EXPECT_EQ(w->text_.ToUtf8(), fail ? "セーブに失敗しました" : "ゲームセーブ完了");
        // Without a key the result stays on screen; the window does not close by itself.
        Step();
        EXPECT_TRUE(w->CheckUsable());
        Decide();
        EXPECT_FALSE(w->CheckUsable());
        EXPECT_TRUE(Shared().core.closeMainSystem_);
        Step();
    }
}

TEST_F(UpdateChainTest, NewsOfThreePages) {
    auto news = SubForm::MakeNewsForm(String(u"記事"), String(u"話題"));
    // Set before the window opens, so that its updates run with three pages.
    news->pagesNum_ = 3;
    Open(news);
    Step();
    ASSERT_EQ(TopKind(), W::TYPE_DIALOG);  // the announcement above the paper
    Decide();
    Step();
    // Keys reach the top window, so the dialog has to be gone before the paging is tried.
    ASSERT_EQ(Top(), news.get());
    Step({K::KEY_LEFT});
    EXPECT_EQ(news->page_, 2);
    Step({K::KEY_RIGHT});
    EXPECT_EQ(news->page_, 0);
    Step({K::KEY_SOFT2});  // "戻る" is shown but does nothing here
    EXPECT_TRUE(news->CheckUsable());
    // From page 0 of 3, two presses leave the paper open and the third closes it.
    Decide();
    Decide();
    EXPECT_TRUE(news->CheckUsable());
    Decide();
    EXPECT_FALSE(news->CheckUsable());
}

// The money comes in through the factory, the tickets through the shared field. The first press
// only skips the opening and pays nothing visible yet; the second closes the window, after which
// both gifts have been added.
TEST_F(UpdateChainTest, EventSkipsItsOpeningThenHandsOutItsGifts) {
    auto w = SubForm::MakeEventForm(String(u"やったね"), 500);
    Shared().core.addTicket_ = 2;
    const int64_t money = app_->GetNowMoney();
    const int32_t tickets = app_->GetPlatinumMedal();
    Open(w);
    Decide();
    EXPECT_TRUE(w->CheckUsable());
    EXPECT_EQ(w->frame_, 37);
    Decide();
    EXPECT_FALSE(w->CheckUsable());
    // Both amounts are shared fields, so they are emptied once paid and a later payout cannot hand
    // out the same gifts again.
    EXPECT_EQ(Shared().core.addMoney_, 0);
    EXPECT_EQ(Shared().core.addTicket_, 0);
    EXPECT_EQ(app_->GetNowMoney(), money + 500);
    EXPECT_EQ(app_->GetPlatinumMedal(), tickets + 2);
}

TEST_F(UpdateChainTest, NoticeJumpsToFrame100ThenCloses) {
    auto w = SubForm::MakeSpecialMiniWindowForm(String(u"見出し"), String(u"本文"));
    Open(w);
    // Any frame short of 100 would do as the start; from 40 the first press jumps ahead and the
    // window stays open for a second one.
    w->frame_ = 40;
    Decide();
    EXPECT_EQ(w->frame_, 100);
    EXPECT_TRUE(w->CheckUsable());
    Decide();
    EXPECT_FALSE(w->CheckUsable());
}

// The points rise from 3 to the limit of 12. Lowering them to 4 afterwards shows that the healing
// is done once and not on each update, and the single save confirms it.
TEST_F(UpdateChainTest, HealNoticeHealsAndSavesInItsFirstUpdate) {
    app_->SetMakePLimit(12);
    app_->SetMakePNow(3);
    Open(SubForm::MakeSpecialMiniMakeHealForm(String(u"回復"), String(u"本文")));
    Step();
    EXPECT_EQ(app_->GetMakePNow(), 12);
    app_->SetMakePNow(4);  // spent again: a later update does not heal
    Step();
    EXPECT_EQ(app_->GetMakePNow(), 4);
    EXPECT_EQ(saves, std::vector<std::string>{"save"});
}

TEST_F(UpdateChainTest, WeeklyBonusGetOpensTheOfferWall) {
    auto w = SubForm::MakeSpecialMiniWeeklyBonusForm(String(u"週間"), String(u"本文"));
    Open(w);
    EXPECT_EQ(Labels(*w), "GET!!|戻る|");
    // The flag is still off from the constructor, so this button opens the wall window without it.
    Soft(u"GET!!");
    EXPECT_FALSE(w->CheckUsable());
    EXPECT_EQ(TopKind(), W::TYPE_TAP_JOY);
}

TEST_F(UpdateChainTest, SortMovesWithoutWrappingAndSortsThroughTheScreen) {
    // The chosen row sorts the main pieces: row 3 by wayou, rising.
    auto& mains = World().Part<game::sweets::WorldSweets>().availMainTurn_;
    for (int32_t wayou : {5, 1, 3}) {
        auto m = core::New<game::sweets::Material>();
        m->wayou_ = wayou;
        mains.push_back(m);
    }
    const auto order = [&] {
        std::vector<int32_t> out;
        for (const auto& m : mains)
            out.push_back(m->wayou_);
        return out;
    };
    auto w = SubForm::MakeSortForm();
    Open(w);
    Step({K::KEY_UP});
    // Up at the start stays at -1 instead of going to the last row. From there four downs lead to
    // row 3.
    EXPECT_EQ(w->Contest().sortSelectNow_, -1);
    for (int i = 0; i < 4; ++i)
        Step({K::KEY_DOWN});
    Decide();
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_FALSE(w->CheckUsable());

    // Puts the pieces in falling order, 5, 3, 1, so that a sort on backing out would be noticed.
    std::swap(mains[0], mains[2]);
    auto backed = SubForm::MakeSortForm();
    Open(backed);
    Back();
    EXPECT_FALSE(backed->CheckUsable());
    EXPECT_EQ(order(), (std::vector<int32_t>{5, 3, 1})) << "back sorts nothing";
}

// Plays five courses of the wall through one client double. A refusal or a failure ends in the
// error dialog, a dismissed wall closes without a word, and a wall that is shown or still
// unanswered keeps the window open.
TEST_F(UpdateChainTest, OfferWallWindowSteps) {
    using Events = host::OfferWallEvents;
    const std::string placement = "GetFreeTicket";
    struct Script {
        const char* what;
        bool connected;
        // The client's answer once the window asked for the wall.
        void (*answer)(Events&, const std::string&);
        // Whether the window is still usable two frames after the answer, and the kind then on
        // top, with -1 for no window at all.
        bool open;
        int32_t top;
    };
    const Script scripts[] = {
        {"refused", false, nullptr, false, W::TYPE_DIALOG},
        {"shown and ended", true,
         [](Events& e, const std::string& p) {
             e.OnPlacementRequestSuccess(p);
             e.OnPlacementContentDismiss(p);
         },
         false, -1},
        {"shown and failed", true,
         [](Events& e, const std::string& p) { e.OnPlacementRequestFailure(p, "down"); }, false,
         W::TYPE_DIALOG},
        {"still shown", true,
         [](Events& e, const std::string& p) { e.OnPlacementRequestSuccess(p); }, true,
         W::TYPE_TAP_JOY},
        {"not answered yet", true, nullptr, true, W::TYPE_TAP_JOY},
    };
    OfferWallDouble& client = wall_.client;
    client.content = true;
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.what);
        client.connected = s.connected;
        // Emptied so that each script sees just its own request.
        client.calls.clear();
        auto w = SubForm::CreateTapjoy();
        Open(w);
        // Only a connected client is asked for the wall's content, and a
        // refusal closes the window in the same update.
        EXPECT_EQ(client.calls, s.connected ? std::vector<std::string>{"request " + placement}
                                            : std::vector<std::string>{});
        EXPECT_EQ(w->CheckUsable(), s.connected);
        if (s.answer)
            s.answer(*client.events, placement);
        // The answer arrives between frames; these updates let the window act on it and any dialog
        // come up.
        Steps(2);
        EXPECT_EQ(w->CheckUsable(), s.open);
        EXPECT_EQ(TopKind(), s.top);
        if (s.top == W::TYPE_DIALOG) {
            EXPECT_EQ(TopText(), "通信に失敗しました");
        }
        // Clears windows that are still open and error dialogs, so the next script starts on an
        // empty stack.
        manager->RemoveAllForms();
        Step();
    }
}

}  // namespace
}  // namespace sweetshop::test
