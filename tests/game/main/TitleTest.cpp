// The title screen: the entry chosen by a save, the cursor, the keys held,
// the intro, the margins of tall screens, the friend card, the friend
// download, and what follows each load result, a damaged save above all.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "game/data/ShopObjects.h"
#include "game/online/FriendForm.h"
#include "game/online/GameDataFriends.h"
#include "game/online/SpForm.h"
#include "game/save/GameSave.h"
#include "tests/game/main/TitleFixture.h"
#include "tests/game/online/FriendListWeb.h"

namespace sweetshop::test {
namespace {

using game::boot::SubFormBase;
using game::online::GameDataFriendRecord;

constexpr int32_t SELECT = TitleForm::KEY_SELECT;

class TitleScreen : public TitleTest {
  protected:
    // Frames until the friend download has ended and its result is taken.
    void AwaitDownload() {
        for (int i = 0; i < 500 && title->state_ == TitleForm::STATE_DL_FRIEND; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_NE(title->state_, TitleForm::STATE_DL_FRIEND) << "the download never ended";
    }
    void Saved() { app_->SetSysInt(AppData::SYSSAVEI_SAVE_EXIST, 1); }
    // The load answers with result r (0 loaded .. 3 newer), counting calls.
    void LoadAnswers(int32_t r, const char* message = "") {
        StateLinks& links = StateLinks::Get();
        links.loadGame = [this, r](int32_t) {
            ++loads;
            // A load in place leaves a game record, which the shop reads.
            if (r == 0 && !app_->HasSaveData())
                app_->SetSaveData(AppData::NewSaveData());
            return r;
        };
        links.loadMessage = [message] { return String::FromUtf8(message); };
        links.resolvePrevious = [this](bool accept) {
            resolved.push_back(accept);
            if (accept && !app_->HasSaveData())
                app_->SetSaveData(AppData::NewSaveData());
            return accept;
        };
    }
    // What the download brought: "<friend id> <fields asked>" per record.
    std::vector<std::string> Downloaded() const {
        std::vector<std::string> out;
        for (const auto& r : title->friendsRecord_) {
            const auto* record = dynamic_cast<const GameDataFriendRecord*>(r.get());
            if (!record) {
                out.push_back("?");
                continue;
            }
            std::string line = std::to_string(record->GetFriendId());
            for (const auto& f : record->Record().Entries())
                line += " " + f.GetName().ToUtf8();
            out.push_back(line);
        }
        return out;
    }
    int loads = 0;
    std::vector<bool> resolved;
    FriendListWeb friendList;
};

TEST_F(TitleScreen, ASaveSelectsContinueAndEitherEntryContinuesIt) {
    for (int32_t entry : {TitleForm::MENU_CONTINUE, TitleForm::MENU_START}) {
        SCOPED_TRACE(entry);
        manager->RemoveAllForms();
        Step();
        Saved();
        LoadAnswers(0);
        loads = 0;
        // With no server set the hub is offline and answers at once.
        Starts(1);
        friendList.Publish({u"Ann", u"Bob"}, 12);
        Title();
        EXPECT_EQ(title->selMenu_, TitleForm::MENU_CONTINUE);
        title->selMenu_ = entry;
        Click(SELECT);
        EXPECT_EQ(title->state_, TitleForm::STATE_DL_FRIEND);
        AwaitDownload();
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(Downloaded(),
                  (std::vector<std::string>{"12 t_user.name s0 d1", "13 t_user.name s0 d1"}));
        EXPECT_EQ(TopId(), AppData::FORMID_GAME);
        EXPECT_EQ(TitleForm::resTitle_, nullptr);
    }
}

TEST_F(TitleScreen, UpAndDownWrapOverTheFourEntries) {
    struct Row {
        int32_t from, key, to;
    };
    for (const Row& r : {Row{0, TitleForm::KEY_UP, 3}, Row{3, TitleForm::KEY_DOWN, 0},
                         Row{2, TitleForm::KEY_UP, 1}, Row{1, TitleForm::KEY_DOWN, 2}}) {
        SCOPED_TRACE(r.from);
        if (!title)
            Title();
        title->SetTouchValue(TitleForm::TOUCH_SELMENU, r.from);
        Click(r.key);
        EXPECT_EQ(title->GetTouchValue(TitleForm::TOUCH_SELMENU, 0), r.to);
        Steps(20);  // the repeat settles
    }
}

TEST_F(TitleScreen, PoundHeldEightyFramesDoesNothingTheEightyFirstOpensSupport) {
    for (int frames : {80, 81}) {
        SCOPED_TRACE(frames);
        manager->RemoveAllForms();
        Step();
        Title();
        Canvas::GetInstance()->KeyDown(TitleForm::KEY_POUND, true);
        Steps(frames);
        Canvas::GetInstance()->KeyUp(TitleForm::KEY_POUND);
        EXPECT_EQ(TopId(), frames == 81 ? game::online::SpForm::FORMID : AppData::FORMID_TITLE);
    }
}

TEST_F(TitleScreen, TheIntroEndsOnATapAnywhereAndOnSelect) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap);
        manager->RemoveAllForms();
        Step();
        view.areas.clear();
        view.rects.clear();
        Title(false);
        // The whole surface is one command area while the intro runs.
        ASSERT_FALSE(view.areas.empty());
        EXPECT_EQ(view.areas.back(), "2 0 -");
        EXPECT_EQ(view.rects.back()[2], 240);
        EXPECT_EQ(view.rects.back()[3], 300);
        if (tap) {
            tovel::vanta::ui::TouchComponent area;
            area.id = GameView::ID_DLGCMD;
            tovel::vanta::ui::TouchEvent up(tovel::vanta::ui::TouchEvent::TYPE_UP, &area);
            view.OnTouchEvent(up);
            Step();
        } else {
            Click(SELECT);
        }
        EXPECT_GE(title->titleFrame2_, TitleForm::TITLE_WAIT_TIME);
        // Ending the intro starts nothing.
        EXPECT_EQ(tovel::vanta::panel::FepPanel::Current(), nullptr);
        EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    }
}

TEST_F(TitleScreen, ATapOnTheStartEntryStartsIt) {
    Title();
    view.areas.clear();
    view.rects.clear();
    Step();
    const auto it = std::find_if(view.areas.begin(), view.areas.end(),
                                 [](const std::string& a) { return a.rfind("0 0 ", 0) == 0; });
    ASSERT_NE(it, view.areas.end());
    EXPECT_EQ(it->substr(it->size() - 11), "20,20,30,20");
    const auto& rect = view.rects[size_t(it - view.areas.begin())];
    EXPECT_EQ(rect, (std::array<int32_t, 4>{70, 201, 100, 20}));  // c = a + 198, a = 7 on 300
    // Entering the area selects entry 0, lifting the finger is select.
    tovel::vanta::ui::TouchComponent area;
    area.id = GameView::ID_TITLEMENU;
    for (int32_t type :
         {tovel::vanta::ui::TouchEvent::TYPE_ENTER, tovel::vanta::ui::TouchEvent::TYPE_UP}) {
        tovel::vanta::ui::TouchEvent e(type, &area);
        view.OnTouchEvent(e);
    }
    Step();
    EXPECT_EQ(title->selMenu_, TitleForm::MENU_START);
    EXPECT_NE(tovel::vanta::panel::FepPanel::Current(), nullptr);  // the name is asked
}

TEST_F(TitleScreen, MarginPicturesOnlyFromThreeHundredAndThirty) {
    struct Row {
        int32_t h, strips, band;
    };
    for (const Row& r :
         {Row{300, 0, 0}, Row{329, 0, 0}, Row{330, 1, 1}, Row{366, 1, 19}, Row{368, 2, 20}})
        EXPECT_EQ(TitleForm::Margins(r.h), (std::array<int32_t, 2>{r.strips, r.band})) << r.h;
}

TEST_F(TitleScreen, TheFriendCardNeedsFewFriendsAndTwoStarts) {
    struct Row {
        bool exists;
        size_t friends;
        int32_t starts;
        bool shown;
    };
    for (const Row& r : {Row{true, 4, 2, true}, Row{true, 5, 2, false}, Row{true, 4, 1, false},
                         Row{false, 1, 9, false}}) {
        SCOPED_TRACE(r.friends);
        manager->RemoveAllForms();
        Step();
        Starts(r.starts);
        friendList.Publish(std::vector<String>(r.friends, String(u"友")));
        if (r.exists)
            friendList.SuggestRandomFriend(77, u"Ann");
        Title();
        view.areas.clear();
        Step();
        const bool card =
            std::find(view.areas.begin(), view.areas.end(), "2 1001 -") != view.areas.end();
        EXPECT_EQ(card, r.shown);
        if (!card)
            continue;
        // A click on the card offers to send the random friend a request.
        tovel::vanta::ui::TouchComponent area;
        area.id = GameView::ID_DLGCMD;
        area.value = TitleForm::FRIEND_CARD_VALUE;
        tovel::vanta::ui::TouchEvent click(tovel::vanta::ui::TouchEvent::TYPE_CLICK, &area);
        EXPECT_FALSE(title->OnTouchEvent(click));
        Step();
        auto* shop = dynamic_cast<game::online::FriendForm*>(manager->GetTopForm().get());
        ASSERT_NE(shop, nullptr) << TopId();
        EXPECT_EQ(shop->type_, game::online::FriendForm::TYPE_APPLY);
        ASSERT_NE(shop->friend_, nullptr);
        EXPECT_EQ(shop->friend_->friendId_.ToUtf8(), "77");
    }
}

TEST_F(TitleScreen, AFailedFriendDownloadStaysAndCanBeTriedAgain) {
    Saved();
    LoadAnswers(0);
    friendList.Publish({u"Ann"}, 7);
    // The hub is online, and nothing answers: no signal.
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(loads, 0);
    EXPECT_NE(TopText().find("通信に失敗しました。"), std::string::npos) << TopText();
    Answer(0);
    EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    // The signal back: the server has no shop for the friend (the login
    // still fails, which the hub lets pass).
    headless.host.WebService().SetResponder(
        [](const std::string& url, const std::vector<std::pair<std::string, std::string>>&) {
            if (url.find("gamedata.php") == std::string::npos)
                throw std::runtime_error("refused");
            return std::vector<uint8_t>{'O', 'K', '\n'};
        });
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(TopId(), AppData::FORMID_GAME);
    EXPECT_EQ(Downloaded(), std::vector<std::string>{"7 t_user.name s0 d1"});
}

TEST_F(TitleScreen, TheExitKeyAsksAndEndsOnlyOnYes) {
    for (int32_t button : {1, 0}) {
        SCOPED_TRACE(button);
        if (!title)
            Title();
        EXPECT_EQ(title->GetRightSoftLabel().ToUtf8(), "終了");
        Canvas::GetInstance()->SetSoftLabel(1, title->GetRightSoftLabel());
        Click(AppData::KEY_SOFT2);
        EXPECT_EQ(TopText(), "ゲームを終了します");
        Answer(button);
        EXPECT_EQ(manager->GetFormsNum(), button == 0 ? 0 : 1);
    }
}

// The mend: a save that cannot be loaded leaves the title up and the record
// as it is; the start entry then offers a new game, which only a yes starts.
TEST_F(TitleScreen, ADamagedSaveKeepsTheTitleAndAsksBeforeANewGame) {
    RecordFiles();
    Saved();
    // A game record whose bytes fail their check, and no previous generation.
    const std::filesystem::path file = RecordFile(0, 1);
    std::filesystem::path prev = file;
    prev += ".prev";
    std::filesystem::remove(prev);
    const std::vector<uint8_t> damaged{0xde, 0xad, 0xbe, 0xef, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(damaged.data()), std::streamsize(damaged.size()));
    }
    auto bytesOf = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_NE(TopText().find("ロードに失敗しました"), std::string::npos) << TopText();
    Answer(0);
    Steps(5);
    EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    EXPECT_EQ(bytesOf(), damaged);
    EXPECT_FALSE(std::filesystem::exists(prev));

    // No: nothing starts. Yes: the name panel, then the new game.
    Click(SELECT);
    EXPECT_NE(TopText().find("破損したセーブデータを削除して"), std::string::npos) << TopText();
    Answer(1);
    EXPECT_EQ(tovel::vanta::panel::FepPanel::Current(), nullptr);
    EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    Click(SELECT);
    Answer(0);
    Name("テスト菓子店");
    Step();
    EXPECT_EQ(TopId(), AppData::FORMID_GAME);
    EXPECT_EQ(app_->GetSaveString(game::state::SAVES_NAME).ToUtf8(), "テスト菓子店\b");
    EXPECT_EQ(bytesOf(), damaged);  // until the first save, which keeps it aside
}

TEST_F(TitleScreen, TheLoadResultsAsTheTitleAnswersThem) {
    // After unreadable texts a failure at step 12 reports 1012.
    StateLinks::Get().loadGame = [](int32_t) {
        TitleForm::SetErrorId(12);
        return 2;
    };
    StateLinks::Get().loadMessage = [] {
        game::save::LoadReport report;
        report.step = TitleForm::GetErrorId();
        report.readErrors = 1;
        report.error = String(u"bad text");
        return report.Message();
    };
    Saved();
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(TitleForm::GetErrorId(), 12);
    EXPECT_NE(TopText().find("1012:bad text"), std::string::npos) << TopText();
    EXPECT_FALSE(app_->HasSaveData());
}

TEST_F(TitleScreen, APreviousGenerationIsOfferedBackFirst) {
    for (int32_t button : {0, 1}) {
        SCOPED_TRACE(button);
        manager->RemoveAllForms();
        Step();
        title = nullptr;
        resolved.clear();
        Saved();
        LoadAnswers(1);
        Title();
        Click(SELECT);
        AwaitDownload();
        EXPECT_NE(TopText().find("復旧を試みますか"), std::string::npos) << TopText();
        Answer(button);
        EXPECT_EQ(resolved, std::vector<bool>{button == 0});
        if (button == 0) {
            EXPECT_EQ(TopId(), AppData::FORMID_GAME);
        } else {
            // Declined: the damaged save is then handled as one that failed.
            EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
            Click(SELECT);
            EXPECT_NE(TopText().find("破損したセーブデータ"), std::string::npos) << TopText();
        }
    }
}

TEST_F(TitleScreen, ASaveOfANewerVersionIsNeverOverwritten) {
    Saved();
    LoadAnswers(3, "新しいバージョン");
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(TopText(), "新しいバージョン");
    Answer(0);
    Click(SELECT);  // told again; no new game is offered
    EXPECT_EQ(TopText(), "新しいバージョン");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(tovel::vanta::panel::FepPanel::Current(), nullptr);
}

TEST_F(TitleScreen, WithoutASaveContinueSaysSoAndStartAsksTheName) {
    Title();
    title->SetTouchValue(TitleForm::TOUCH_SELMENU, TitleForm::MENU_CONTINUE);
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(TopText(), "セーブデータがありません");
    Answer(0);
    title->SetTouchValue(TitleForm::TOUCH_SELMENU, TitleForm::MENU_START);
    Click(SELECT);
    EXPECT_NE(tovel::vanta::panel::FepPanel::Current(), nullptr);
    Name(nullptr);
}

// The mend: the title's seven shelves replace the world's, never add to them.
TEST_F(TitleScreen, EnteringTheTitleAgainLeavesSevenEmptyShelves) {
    auto& shop = game::data::ShopObjects::Get();
    shop.shelf_[1].kind_ = 2;
    shop.shelf_[1].amountsOfGoods_ = 8;
    shop.shelf_[1].goods_.AddMaterial(3);
    for (int round = 0; round < 2; ++round) {
        manager->RemoveAllForms();
        Step();
        Title();
    }
    for (const auto& shelf : shop.shelf_) {
        EXPECT_EQ(shelf.kind_, 1);
        EXPECT_EQ(shelf.amountsOfGoods_, 0);
        EXPECT_EQ(shelf.goods_.haveMaterial_.Size(), 0);
    }
    EXPECT_EQ(shop.shelf_[6].x_, 100);
    EXPECT_EQ(shop.shelf_[6].y_, 128);
}

}  // namespace
}  // namespace sweetshop::test
