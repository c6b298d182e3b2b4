// The main menu: the pages' entries by the game's progress, the buttons
// stacked from the bottom bar with their touch values, grey entries without
// the server time, the badges by label, and nothing in remodel mode.

#include "framework/app/MyConfig.h"
#include "game/boot/GameView.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::boot::GameView;
using game::state::Flag;

// The tests draw one menu page onto a RecordingPainter and check the recorded "text" calls, which
// read as label, x, y, a number and colour. Flags and owned items set within a test add up, so
// later checks in it see all earlier ones.
class MainMenuTest : public ScreenTest {
  protected:
    MainMenuTest() { GameView::ClearMarker(); }
    // The labels of page p as drawn, top button first.
    std::vector<std::string> Labels(int32_t page) {
        // Buttons are drawn from the bottom up, so each label goes in at the front to give
        // top-first order. A label starts after the five characters of "text " and ends at the
        // next space, so this only works for labels without spaces.
        std::vector<std::string> out;
        for (const auto& t : Texts(page))
            out.insert(out.begin(), t.substr(5, t.find(' ', 5) - 5));
        return out;
    }
    // Selects the page as well as drawing it, and returns the calls in drawing order: index 0 is
    // the bottom button.
    Calls Texts(int32_t page) {
        RecordingPainter p;
        World().nowAndroidMenuSelect_ = page;
        screen->DrawMainMenuPage(p, page);
        return p.Only("text");
    }
};

TEST_F(MainMenuTest, PageListsFollowFlagsItemsAndTrips) {
    auto& w = World();
    using S = std::vector<std::string>;
    EXPECT_EQ(Labels(0), (S{"菓子創作", "食材情報"}));
    Own(40);
    EXPECT_EQ(Labels(0), (S{"菓子創作", "食材情報", "当店のｵｽｽﾒ"}));
    w.SetFlag(Flag::FLAG_CONCOUR_AVAILABLE);
    w.SetFlag(Flag::FLAG_DENDOU_APPEAR);
    EXPECT_EQ(Labels(0).size(), 5u);

    EXPECT_EQ(Labels(1), (S{"店員教育", "経営計画", "産地変更"}));
    w.SetFlag(Flag::FLAG_LABO_AVAILABLE);
    EXPECT_EQ(Labels(1).back(), "レシピラボ");

    EXPECT_EQ(Labels(2), (S{"行商に出発", "過去の結果"}));

    EXPECT_EQ(Labels(3), (S{"現在準備中"}));
    w.SetFlag(Flag::FLAG_USE_ITEM_AVAILABLE);
    EXPECT_EQ(Labels(3), (S{"食材強化", "店員に使う"}));
    w.SetFlag(Flag::FLAG_ITEM_COMPOSITION_AVAILABLE);
    EXPECT_EQ(Labels(3), (S{"食材強化", "店員に使う", "ｱｲﾃﾑ合成"}));

    S five = {"ﾊﾟﾃｨくじ"};
    w.SetFlag(Flag::FLAG_GATYA_AVAILABLE);
    SetInt(AppData::SAVEI_TARROW_COME, 1);
    five = {"ﾀｰﾛｳ商会", "ﾊﾟﾃｨくじ"};
    // The free ticket entry depends on a build setting, so the expected list grows with it.
    if (cfg::MyConfig::TAPJOY_ENABLE)
        five.push_back("無料ﾁｹｯﾄ");
    EXPECT_EQ(Labels(4), five);
}

TEST_F(MainMenuTest, GapsCloseFromTheBottomBarUp) {
    Own(40);
    RecordingPainter p;
    screen->DrawMainMenuPage(p, 0);
    // The bottom button sits at y 7 and each one above it 26 higher: 7, -19, -45. The two entries
    // not shown here leave no gap.
    EXPECT_EQ(p.Only("text"),
              (Calls{"text 当店のｵｽｽﾒ 36 7 2 #141414", "text 食材情報 36 -19 2 #141414",
                     "text 菓子創作 36 -45 2 #141414"}));
}

TEST_F(MainMenuTest, TripEntriesAndTheHallOfFameGreyWithoutServerTime) {
    World().SetFlag(Flag::FLAG_DENDOU_APPEAR);
    // The index picks the second entry on whichever page is drawn, so it serves both page 2 and
    // page 0 below.
    World().subMenuSelect_ = 1;  // highlighted, still grey
    A().serverUnixTime_ = AppData::TIME_GET_FAILED;
    for (const auto& t : Texts(2))
        EXPECT_NE(t.find("#8f8f8f"), std::string::npos) << t;
    // Drawn bottom first: hall of fame, ingredient information, creation. Only the first needs the
    // server time, so the highlight still shows on the second.
    const Calls page1 = Texts(0);
    ASSERT_EQ(page1.size(), 3u);
    EXPECT_NE(page1[0].find("殿堂ﾁｬﾚﾝｼﾞ"), std::string::npos);
    EXPECT_NE(page1[0].find("#8f8f8f"), std::string::npos);
    EXPECT_NE(page1[1].find("#f5fff1"), std::string::npos);  // the highlighted one
}

TEST_F(MainMenuTest, HighlightedEntryThatLeftIsNotDrawnAndLabelsOutsideThePageAreEmpty) {
    // The index counts a page's full list, hidden entries included, so 2 means the contest even
    // while two buttons show.
    World().subMenuSelect_ = 2;  // "コンクール", not shown
    for (const auto& t : Texts(0))
        EXPECT_EQ(t.find("#f5fff1"), std::string::npos);
    EXPECT_EQ(GameForm::GetMenuText_3(3).ToUtf8(), "");
    EXPECT_EQ(GameForm::GetMenuText_1(-1).ToUtf8(), "");
    EXPECT_EQ(GameForm::GetMenuText(5, 0).ToUtf8(), "");
    // The label lookup ignores flags: this one is returned although its flag was not set.
    EXPECT_EQ(GameForm::GetMenuText_2(3).ToUtf8(), "レシピラボ");
}

TEST_F(MainMenuTest, NothingInRemodelModeNotEvenTheWeekdayStrip) {
    World().nowAndroidMenuSelect_ = 0;
    RecordingPainter p;
    World().nowReformMode_ = true;
    screen->DrawMainMenu(p);
    // Checks every recorded call, not just text, so images count too.
    EXPECT_TRUE(p.calls.empty());
    World().nowReformMode_ = false;
    screen->DrawMainMenu(p);
    EXPECT_FALSE(p.Only("text").empty());
}

TEST_F(MainMenuTest, BadgeByLabel) {
    auto& w = World();
    struct Row {
        std::u16string label;
        std::function<void()> set;
    };
    const Row rows[] = {
        {u"経営計画", [&] { w.SetNewInvest(5); }},
        {u"ﾀｰﾛｳ商会", [&] { w.SetNewShop(1); }},
        {u"コンクール",
         [&] {
             w.SetTempNewConcour(1);
             w.SetUpdateNewFlag();
             w.SwapAllTempNewFlag();
         }},
        {u"食材情報", [&] { w.SetNewMaterial(1); }},
        {u"産地変更", [&] { w.SetNewProduction(1); }},
        {u"ﾊﾟﾃｨくじ", [&] { w.SetFlag(Flag::FLAG_CHECK_NEW_GATYA); }},
        {u"店員教育", [&] { w.SetNewClerk(1); }},
    };
    // Rows share one world, so the check before each setter also proves that no earlier row lit
    // this label.
    for (const Row& r : rows) {
        SCOPED_TRACE(core::String(r.label).ToUtf8());
        EXPECT_FALSE(GameForm::CheckDrawNewIcon(core::String(r.label)));
        r.set();
        EXPECT_TRUE(GameForm::CheckDrawNewIcon(core::String(r.label)));
    }
    // With every mark above set, a label that has none still shows no badge.
    EXPECT_FALSE(GameForm::CheckDrawNewIcon(core::String(u"菓子創作")));
}

}  // namespace
}  // namespace sweetshop::test
