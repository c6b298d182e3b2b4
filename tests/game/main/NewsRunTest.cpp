// The news through the real start-up against the reference server: the boot
// loads the list and its pictures and keeps them under "news/", later starts
// use that copy when the server fails, and the carousels of the shop's system
// window and of the making screen show it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "game/making/MakingForm.h"
#include "game/online/NewsForm.h"
#include "game/promotion/NewsBanner.h"
#include "game/state/WorldState.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/NewsRankingRun.h"
#include "tests/game/main/RunWindows.h"

namespace sweetshop::test {
namespace {

using game::online::NewsForm;
using game::online::NewsSnapshot;
using game::promotion::NewsBanner;
using game::windows::SubForm;
using game::windows::WindowKinds;

// Reads the shared NewsForm that the boot loads into, whereas LoadAgain returns the snapshot of a
// separate holder. The pointer is empty when there is no news, so tests check it before use.
std::shared_ptr<const NewsSnapshot> Published() {
    return NewsForm::GetInstance()->Snapshot();
}

// The files of the data folder's "news/" folders, by name.
std::vector<std::string> NewsFiles(const fs::path& data) {
    // The whole tree is walked because only the name of the direct parent folder counts, at
    // whatever depth it lies.
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(data))
        if (e.is_regular_file() && e.path().parent_path().filename() == "news")
            out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; sorting lets the result be compared with kStored
    // directly.
    std::sort(out.begin(), out.end());
    return out;
}

// Must stay in sorted order to match NewsFiles: five pictures and news.bin.
const std::vector<std::string> kStored{"contest.png", "frame.png",  "friends.png",
                                       "news.bin",    "recipe.png", "spring.png"};

// A load by a holder of its own, the frames running meanwhile: the pictures
// are made on the UI thread.
std::shared_ptr<const NewsSnapshot> LoadAgain(GameRun& run) {
    auto holder = core::New<NewsForm>();
    holder->Init();
    // GetNewsData blocks until its pictures exist, so it runs on a worker thread; called on the
    // test's own thread it would hold up the very frames it waits for.
    auto done = std::async(std::launch::async, [&] { holder->GetNewsData(); });
    // The zero wait only polls, so a frame runs between two looks. EXPECT is used because ASSERT
    // cannot return from a function with a result.
    EXPECT_TRUE(run.RunUntil(
        [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000));
    // Joins the worker before the snapshot is read, and rethrows here anything the load threw.
    done.get();
    return holder->Snapshot();
}

void AtTitle(GameRun& run) {
    ASSERT_TRUE(run.RunPastNickname([&] { return run.TopId() == AppData::FORMID_TITLE; }))
        << "top " << run.TopId() << " " << (run.unanswered.empty() ? "" : run.unanswered[0]);
}

TEST(NewsLanguage, HyphensAreRemovedFromTheCodeSent) {
    // The last pair has no hyphen and must come through unchanged.
    for (auto [code, sent] :
         {std::pair{u"ja-JP", "jaJP"}, std::pair{u"en-US", "enUS"}, std::pair{u"ja", "ja"}}) {
        EXPECT_EQ(NewsForm::LanguageParam(core::String(std::u16string_view(code))).ToUtf8(), sent);
    }
}

TEST(NewsRun, TheBootFetchesAndKeepsTheNewsWhichLaterStartsUseWithoutTheServer) {
    // One rig and one data folder serve all three starts, so the request counts below are running
    // totals and each later start finds the files of the one before.
    OnlineRig rig;
    Assets assets;
    Folder data;
    {
        GameRun run(assets, data.path, rig.Before(), 300, 0, true);
        AtTitle(run);
        const auto news = Published();
        ASSERT_TRUE(news);
        EXPECT_EQ(news->images.size(), 5u);
        EXPECT_EQ(news->images[0]->GetWidth(), 436);
        EXPECT_EQ(news->bnrIntros[0].ToUtf8(), "いちごフェア開催中");
        EXPECT_EQ(news->urls[1].ToUtf8(), rig.server.Origin() + "/news/recipe.html");
        EXPECT_EQ(rig.news.ListLangs(), std::vector<std::string>{"jaJP"});
        EXPECT_EQ(rig.news.PictureRequests().size(), 5u);
        EXPECT_EQ(NewsFiles(data.path), kStored);
    }
    // The list fails and no picture is served: the stored ones stand in.
    rig.news.SetListDown(true);
    // With every picture withheld, a start that went to the server for one could not complete its
    // news.
    for (const auto& [name, bytes] : rig.fixture.pictures)
        rig.news.Withhold(name);
    {
        GameRun run(assets, data.path, rig.Before(), 300, 0, true);
        AtTitle(run);
        ASSERT_TRUE(Published());
        EXPECT_EQ(Published()->bnrIntros[3].ToUtf8(), "友達のお店");
        // The second start did ask for the list, 1 + 1 = 2, and fell back only after that failed.
        EXPECT_EQ(rig.news.ListLangs().size(), 2u);
        EXPECT_EQ(rig.news.PictureRequests().size(), 5u);  // none asked again
    }
    // No news host to connect to at all: a port nobody listens on.
    {
        // Works on the settings the rig has already overridden and changes the common host alone,
        // so the service host still points at the rig. The rig's destructor restores the build's
        // own settings.
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.commonHostDevelopment = s.commonHostPublic = u"http://127.0.0.1:1/";
        tovel::common::cfg::OverrideBuildSettings(s);
        GameRun run(assets, data.path, rig.Before(), 300, 0, true);
        AtTitle(run);
        EXPECT_TRUE(Published());
        // Still 2: the third start's list request never reached the rig's server.
        EXPECT_EQ(rig.news.ListLangs().size(), 2u);
    }
    // The two starts without news from the server neither removed nor added a stored file.
    EXPECT_EQ(NewsFiles(data.path), kStored);
}

TEST(NewsRun, AnEmptyListFallsBackAndAPictureMissingEverywhereLeavesNoNews) {
    OnlineRig rig;
    Assets assets;
    Folder data;
    GameRun run(assets, data.path, rig.Before(), 300, 0, true);
    AtTitle(run);
    ASSERT_TRUE(Published());
    rig.news.SetList("ja", "");
    // An empty reply counts as a failed one, so the five pictures the boot stored are used.
    const auto stored = LoadAgain(run);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->images.size(), 5u);

    // A fresh device, one picture lost by the service: nothing is kept.
    std::vector<fs::path> folders;
    // Folders are collected first and removed afterwards, since deleting them during the walk
    // would pull directories from under the iterator.
    for (const auto& e : fs::recursive_directory_iterator(data.path))
        if (e.path().filename() == "news")
            folders.push_back(e.path());
    for (const fs::path& f : folders)
        fs::remove_all(f);
    // Puts the fixture's list back in place of the empty one; Withhold follows, so that
    // contest.png alone is lacking.
    rig.fixture.Serve(rig.news);
    rig.news.Withhold("contest.png");
    // One missing picture out of five drops the whole news, and the pictures that did arrive are
    // not stored either.
    EXPECT_FALSE(LoadAgain(run));
    EXPECT_TRUE(NewsFiles(data.path).empty());
}

TEST(NewsRun, PictureNamesThatAreNoPlainFileNamesAreNeitherAskedForNorWritten) {
    OnlineRig rig;
    Assets assets;
    Folder data;
    GameRun run(assets, data.path, rig.Before(), 300, 0, true);
    AtTitle(run);
    for (const std::string& name : {std::string("../x"), std::string("a/b"), std::string("")}) {
        SCOPED_TRACE(name);
        // Taken anew for each name, because the count also holds the boot's requests.
        const size_t asked = rig.news.PictureRequests().size();
        // Records are separated by | and their fields by #, the picture name first. The second
        // record is well formed, so the bad name alone makes the load fail.
        rig.news.SetList("ja", name + "#i#c#u|frame.png#-#-#u");
        EXPECT_FALSE(LoadAgain(run));
        EXPECT_EQ(rig.news.PictureRequests().size(), asked);
    }
    // "x" and "b" are the last parts of "../x" and "a/b", the names a file written for them would
    // bear wherever it landed.
    for (const fs::path& root : {data.path, assets.Root()})
        for (const auto& e : fs::recursive_directory_iterator(root))
            EXPECT_TRUE(e.path().filename() != "x" && e.path().filename() != "b") << e.path();
}

// ---- the carousels

class CarouselRun : public ::testing::Test {
  protected:
    // A tall screen: the making screen leaves room for its carousel.
    static constexpr int kHeight = 460;

    // Frames until the carousel reaches the state, talks over its screen
    // closed on the way; the frame `extra` frames later saved.
    static void Shoot(GameRun& run, NewsBanner& b, NewsBanner::State state, int extra,
                      const std::string& name, int32_t screen) {
        ASSERT_TRUE(run.RunUntil(
            [&] {
                // Return is pressed only while another form covers the screen, and every sixth
                // frame, so the carousel's own screen never receives it.
                if (run.TopId() != screen && run.host->FrameCount() % 6 == 0)
                    run.Press(host::KeyCode::Return);
                return b.GetState() == state && run.TopId() == screen;
            },
            3000))
            << name;
        run.host->Run(extra);
        run.SavePng(name);
    }
    static void NewGameAtShop(GameRun& run) {
        AtTitle(run);
        run.host->Run(100);
        // The name is set before Return starts the new game, so it is ready when the entry asks
        // for it.
        run.host->Phone().AnswerFep({true, "テスト堂"});
        run.Press(host::KeyCode::Return);
        // The shop is first looked for anywhere on the stack, as its opening talks lie over it;
        // the next loop closes them until it is on top.
        ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_GAME); }));
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                    run.Press(host::KeyCode::Return);
                return run.TopId() == AppData::FORMID_GAME;
            },
            2000));
    }
};

TEST_F(CarouselRun, TheSystemWindowAndTheMakingScreenShowTheNews) {
    OnlineRig rig;
    Assets assets;
    GameRun run(assets, {}, rig.Before(), kHeight, 0, true);
    NewGameAtShop(run);
    ASSERT_TRUE(Published());

    Manager()->Push(SubForm::MakeSystemMenuWindowForm());
    run.host->Run(3);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SYSTEM_MENU_WINDOW);
    // A plain pointer into the window, used only until Escape closes it below.
    auto* shop = dynamic_cast<NewsBanner*>(TopWindow()->newsBanner_.get());
    ASSERT_NE(shop, nullptr);
    // Five pictures are loaded, yet the carousel has four entries.
    EXPECT_EQ(shop->Count(), 4);
    EXPECT_EQ(shop->GetScale(), 80);
    // The shots follow the order of the carousel's states: banner, intro scrolling in, intro, next
    // banner scrolling in. Each wait therefore continues from the last within one round.
    Shoot(run, *shop, NewsBanner::ShowingBanner, 10, "news_window_dwell.png", AppData::FORMID_SUB);
    Shoot(run, *shop, NewsBanner::ScrollingInIntro, 4, "news_window_intro.png",
          AppData::FORMID_SUB);
    Shoot(run, *shop, NewsBanner::ShowingIntro, 10, "news_window_intro_shown.png",
          AppData::FORMID_SUB);
    Shoot(run, *shop, NewsBanner::ScrollingInBanner, 5, "news_window_next.png",
          AppData::FORMID_SUB);
    ASSERT_TRUE(run.RunUntil([&] { return shop->GetState() == NewsBanner::ShowingBanner; }));
    // One full round moves the carousel from entry 0 to entry 1.
    EXPECT_EQ(shop->Current(), 1);
    run.Press(host::KeyCode::Escape);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 200));

    // The shop's next tick opens the making screen.
    game::state::WorldState::Get().beforeMakeSantiInfo_ = true;
    ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_MAKING); }));
    auto* screen = game::making::MakingForm::GetInstance();
    ASSERT_TRUE(run.RunUntil(
        [&] {
            // Return goes to talks only, so the loop stops with the dish window still open; the
            // press after it deals with that window.
            if (TopKind() == WindowKinds::TYPE_TALK && run.host->FrameCount() % 6 == 0)
                run.Press(host::KeyCode::Return);
            return TopKind() == WindowKinds::TYPE_SET_DISH;
        },
        2000));
    run.Press(host::KeyCode::Return);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_MAKING; }, 200));
    NewsBanner* making = screen->newsBanner_.get();
    ASSERT_NE(making, nullptr);
    EXPECT_EQ(making->Count(), 4);
    EXPECT_EQ(making->GetHeight(true), 36);
    Shoot(run, *making, NewsBanner::ShowingBanner, 10, "news_making_dwell.png",
          AppData::FORMID_MAKING);
    Shoot(run, *making, NewsBanner::ScrollingInIntro, 4, "news_making_intro.png",
          AppData::FORMID_MAKING);
    Shoot(run, *making, NewsBanner::ScrollingInBanner, 5, "news_making_next.png",
          AppData::FORMID_MAKING);
}

}  // namespace
}  // namespace sweetshop::test
