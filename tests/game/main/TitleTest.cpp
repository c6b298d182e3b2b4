// The title screen: the entry chosen by a save, the cursor, the keys held,
// the intro, the margins of tall screens, the friend card, the friend
// download, and what follows each load result, a damaged save above all.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/net/TovelBase.h"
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
    // The shop name of the game in place, "" for none.
    std::string ShopInPlace() const {
        return app_->HasSaveData() ? app_->GetSaveString(game::state::SAVES_NAME).ToUtf8() : "";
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
    FriendListWeb friendList;
};

TEST_F(TitleScreen, ASaveSelectsContinueAndEitherEntryContinuesIt) {
    SavedGame("続きの店");
    std::string saved = "続きの店\b";
    for (int32_t entry : {TitleForm::MENU_CONTINUE, TitleForm::MENU_START}) {
        SCOPED_TRACE(entry);
        manager->RemoveAllForms();
        Step();
        app_->SetSaveData(nullptr);
        // With no server set the hub is offline and answers at once.
        Starts(1);
        friendList.Publish({u"Ann", u"Bob"}, 12);
        Title();
        EXPECT_EQ(title->selMenu_, TitleForm::MENU_CONTINUE);
        title->selMenu_ = entry;
        Click(SELECT);
        EXPECT_EQ(title->state_, TitleForm::STATE_DL_FRIEND);
        AwaitDownload();
        EXPECT_EQ(ShopInPlace(), saved);
        EXPECT_EQ(Downloaded(),
                  (std::vector<std::string>{"12 t_user.name s0 d1", "13 t_user.name s0 d1"}));
        EXPECT_TRUE(InShop());
        EXPECT_EQ(TitleForm::resTitle_, nullptr);
        // The continued game, with its friends in, played and saved: the
        // next round loads it.
        Steps(30);
        saved = "二号店\b";
        app_->SetSaveString(game::state::SAVES_NAME, String::FromUtf8(saved));
        game::save::GameSave::SaveGame(*app_, false);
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
    using tovel::vanta::net::TovelBase;
    const bool offline = TovelBase::OfflineMode();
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
        // A click on the card offers to send the random friend a request
        // (the card's friend came from the service, which is there).
        TovelBase::SetOfflineMode(false);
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
    TovelBase::SetOfflineMode(offline);
}

TEST_F(TitleScreen, AFailedFriendDownloadStaysAndCanBeTriedAgain) {
    SavedGame("友の店");
    friendList.Publish({u"Ann"}, 7);
    // The hub is online, and nothing answers: no signal.
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(ShopInPlace(), "");  // nothing loaded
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
    EXPECT_EQ(ShopInPlace(), "友の店\b");
    EXPECT_TRUE(InShop());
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
    PutFile(file, damaged);
    auto bytesOf = [&file] { return FileBytes(file); };
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_NE(TopText().find("ロードに失敗しました"), std::string::npos) << TopText();
    EXPECT_NE(TopText().find("セーブデータが破損していて<br>復旧できませんでした"),
              std::string::npos)
        << TopText();
    Answer(0);
    Steps(5);
    EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    EXPECT_EQ(bytesOf(), damaged);
    EXPECT_FALSE(std::filesystem::exists(prev));

    // No: nothing starts. Yes: the name panel, then the new game.
    Click(SELECT);
    // The question says what happens: the damaged file stays, under a name of its own.
    EXPECT_NE(TopText().find("破損したセーブデータは別に残して"), std::string::npos) << TopText();
    Answer(1);
    EXPECT_EQ(tovel::vanta::panel::FepPanel::Current(), nullptr);
    EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    Click(SELECT);
    Answer(0);
    Name("テスト菓子店");
    Step();
    EXPECT_TRUE(InShop());
    EXPECT_EQ(app_->GetSaveString(game::state::SAVES_NAME).ToUtf8(), "テスト菓子店\b");
    // The shop's first save writes the new game and keeps the damaged bytes aside.
    EXPECT_NE(bytesOf(), damaged);
    std::vector<std::vector<uint8_t>> kept;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
        if (e.path().filename().string().rfind("kept-game-current-", 0) == 0) {
            std::ifstream in(e.path(), std::ios::binary);
            kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    EXPECT_EQ(kept, std::vector<std::vector<uint8_t>>{damaged});
}

// A record damaged inside its blobs: the title names the step that failed.
TEST_F(TitleScreen, AFailedLoadNamesItsStepAndLeavesNoGame) {
    SavedGame("壊れる店");
    RewriteRecord([](tovel::vanta::util::Property& save) {
        // Blob 59, read at step 12, promises five entries and holds none.
        save.bins[59] = Bytes({0, 0, 0, 5});
    });
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(TitleForm::GetErrorId(), 12);
    EXPECT_EQ(TopText().rfind("ロードに失敗しました<br>ｴﾗｰID12:", 0), 0u) << TopText();
    EXPECT_EQ(ShopInPlace(), "");
}

TEST_F(TitleScreen, APreviousGenerationIsOfferedBackFirst) {
    RecordFiles();
    for (int32_t button : {0, 1}) {
        SCOPED_TRACE(button);
        // Two generations of one game, the current one then damaged.
        app_->SetSysInt(AppData::SYSSAVEI_SAVE_EXIST, 0);
        SavedGame(button == 0 ? "受ける店" : "断る店", 2);
        const std::filesystem::path file = FileOf(0, 1);
        std::vector<uint8_t> bytes = FileBytes(file);
        ASSERT_FALSE(bytes.empty());
        bytes[bytes.size() / 2] ^= 0x10;
        PutFile(file, bytes);
        Title();
        Click(SELECT);
        AwaitDownload();
        EXPECT_NE(TopText().find("復旧を試みますか"), std::string::npos) << TopText();
        Answer(button);
        if (button == 0) {
            EXPECT_TRUE(InShop());
            EXPECT_EQ(ShopInPlace(), "受ける店\b");
        } else {
            // Declined: the damaged save is then handled as one that failed,
            // and both files stay as they were.
            EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
            EXPECT_EQ(ShopInPlace(), "");
            EXPECT_EQ(FileBytes(file), bytes);
            Click(SELECT);
            EXPECT_NE(TopText().find("破損したセーブデータ"), std::string::npos) << TopText();
        }
        manager->RemoveAllForms();
        Step();
        title = nullptr;
    }
}

TEST_F(TitleScreen, ASaveOfANewerVersionIsNeverOverwritten) {
    SavedGame("未来の店");
    RewriteRecord([](tovel::vanta::util::Property& save) {
        save.ints[game::state::SAVEI_SAVEDATA_VERSION] = game::save::kSaveVersion + 1;
    });
    const std::vector<uint8_t> newer = Vec(app_->Store().ReadRecord(0, 1));
    const std::string told = "新しいバージョンのセーブデータです。<br>アプリを更新してください";
    Title();
    Click(SELECT);
    AwaitDownload();
    EXPECT_EQ(TopText(), told);
    Answer(0);
    Click(SELECT);  // told again; no new game is offered
    EXPECT_EQ(TopText(), told);
    EXPECT_EQ(tovel::vanta::panel::FepPanel::Current(), nullptr);
    EXPECT_EQ(ShopInPlace(), "");
    EXPECT_EQ(Vec(app_->Store().ReadRecord(0, 1)), newer);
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
