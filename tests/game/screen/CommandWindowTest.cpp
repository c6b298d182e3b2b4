// The command window's slide with its first-time talk, the bottom strip
// greyed under a window that is not a menu, and the weekday banner's texts.

#include <string>
#include <vector>

#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::state::Flag;

// Follows the window's offset tick by tick, then asks GameForm when the bottom information is
// hidden and which banner text an index gives. The slide is driven through the screen and read
// from the shared WorldState, while the windows it opens are read from a log.
class CommandWindow : public ScreenTest {};

TEST_F(CommandWindow, ItSlidesInOverFourTicksAndTalksOnlyTheFirstTime) {
    WorldState& w = WorldState::Get();
    w.bottom_command_show = true;
    std::vector<int32_t> offsets;
    Take();
    // Steps of 5 reach 20 at the fourth tick; the two further ticks show that the offset stops
    // there.
    for (int32_t t = 0; t < 6; ++t) {
        screen->UpdateCommandWindow();
        offsets.push_back(w.command_off_y);
    }
    EXPECT_EQ(offsets, (std::vector<int32_t>{5, 10, 15, 20, 20, 20}));
    EXPECT_EQ(Int(AppData::SAVEI_SHOW_MEDAL_FRAME), 45) << "the medals stay shown";
    // Take returns the log and empties it, so the check at the end sees only what came after this
    // talk.
    EXPECT_EQ(Take(),
              std::vector<std::string>{
                  "window 0 右上に表示されている満足メダルを使って、営業活動が行えますよ。"});
    EXPECT_TRUE(w.GetFlag(Flag::FLAG_FIRST_COMMAND));

    w.bottom_command_show = false;
    offsets.clear();
    for (int32_t t = 0; t < 5; ++t) {
        screen->UpdateCommandWindow();
        offsets.push_back(w.command_off_y);
    }
    EXPECT_EQ(offsets, (std::vector<int32_t>{15, 10, 5, 0, 0}));
    w.bottom_command_show = true;
    for (int32_t t = 0; t < 6; ++t)
        screen->UpdateCommandWindow();
    EXPECT_TRUE(Take().empty()) << "a later slide-in does not talk";
}

TEST_F(CommandWindow, ATalkOnTopHidesTheBottomInformationAndTheMainMenuDoesNot) {
    EXPECT_FALSE(GameForm::HideBottomInfo());
    Open(WindowKinds::TYPE_MAIN_MENU);
    EXPECT_FALSE(GameForm::HideBottomInfo());
    Open(game::windows::SubForm::MakeTalkForm(String(u"はい")));
    EXPECT_TRUE(GameForm::HideBottomInfo());
}

TEST_F(CommandWindow, TheWeekdayBannerTexts) {
    EXPECT_EQ(GameForm::GetYoubiInfo(0).ToUtf8(), "殿堂ﾚｱｱｲﾃﾑ率UP");
    EXPECT_EQ(GameForm::GetYoubiInfo(4).ToUtf8(), "営業ｺﾏﾝﾄﾞ効果UP");
    EXPECT_EQ(GameForm::GetYoubiInfo(6).ToUtf8(), "創作経験値1.5倍");
    // Valid indexes are 0 to 6; one past either end gives an empty text.
    EXPECT_EQ(GameForm::GetYoubiInfo(7).ToUtf8(), "");
    EXPECT_EQ(GameForm::GetYoubiInfo(-1).ToUtf8(), "");
}

}  // namespace
}  // namespace sweetshop::test
