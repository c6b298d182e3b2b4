// The top bar and the command window, recorded: the clock's ten-minute
// steps and its two minute digits, the month, the window's texts by the
// hour, the confirmation texts in their order, grey under a talk and not
// under the main menu, nothing without item 38, the whole window's cost
// figure and night cover, the weekday banner and the uncalled cost summary.

#include <cstdio>

#include "game/data/ShopObjects.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

// Each set cut from its own texture, so a drawn cell tells its set.
constexpr int32_t kSets[][2] = {{14, 0}, {39, 1}, {40, 2}, {93, 3}, {249, 4}, {358, 5}, {38, 6}};

// Draws the top bar and the command window into a recording painter and checks the calls it kept
// as strings. The fixture cuts each sprite set from its own texture, so Drawn() can pick out one
// set's cells, while Texts() cuts a text call down to its words and colour. Tests set the hour
// with At() and the rest through World() and the screen's fields, then draw. Calls pile up until
// Take(), so it runs before each draw that is to be judged alone.
class TopBar : public SceneTestBase {
  protected:
    TopBar() {
        AppData::Context().nowWeek_ = AppData::WEEK_FRIDAY;  // no command bonus
        auto com = SpriteSets::Make(400, 7);
        for (const auto& [seb, tex] : kSets)
            SpriteSets::Put(*com, seb, SpriteSets::Cells(13, 7, 9, tex));
        GameContext::Current().resCom_ = com;
        // The command window draws nothing unless this mode is set and item 38 is owned, so both
        // are given to every test.
        World().nowBottomInfoMode = WorldState::BOTTOM_DATA_MODE_EIGYOU;
        Own({38});
    }
    // The cells drawn from one set's texture, as "frame@x,y".
    std::vector<std::string> Drawn(int32_t tex) const {
        std::vector<std::string> out;
        // The space after the number keeps texture 1 from also matching a longer number that
        // begins with 1.
        const std::string name = "image #" + std::to_string(tex) + " ";
        for (const auto& c : p.Only(name)) {
            float x, y, u;
            // Only the first three numbers after the name are read: the place on the screen and
            // the cell's left edge in the texture.
            std::sscanf(c.c_str() + name.size(), "%f %f %f", &x, &y, &u);
            // Cells lie ten pixels apart in the texture, so an edge at 110 is frame 11.
            out.push_back(std::to_string(int(u) / 10) + "@" + std::to_string(int(x)) + "," +
                          std::to_string(int(y)));
        }
        return out;
    }
    // The texts drawn, as "text colour".
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& c : p.Only("text ")) {
            const size_t colour = c.rfind(' ');
            // Searched from the right, because the text itself may hold spaces. The last space
            // precedes the colour, and three more steps back reach the one before x: "text 食材費 10
            // 211 0 #141414" becomes "食材費 #141414".
            const size_t x = c.rfind(' ', c.rfind(' ', c.rfind(' ', colour - 1) - 1) - 1);
            out.push_back(c.substr(5, x - 5) + c.substr(colour));
        }
        return out;
    }

    RecordingPainter p;
};

TEST_F(TopBar, TheClockMovesInTenMinuteStepsAndShowsTwoMinuteDigits) {
    struct Case {
        int32_t hh, mm, ss;
        std::vector<std::string> clock;  // hours, colon, minutes
    };
    // Cell 10 is the colon. The last minute digit stays 0, and the tens digit sits at 107, or at
    // 105 when it is 0.
    const std::vector<std::string> nine00 = {"9@91,8", "10@99,8", "0@105,8", "0@114,8"};
    const std::vector<std::string> nine50 = {"9@91,8", "10@99,8", "5@107,8", "0@114,8"};
    // 9:59:59 still shows 9:50 and 0:05 shows 0:00, so minutes are cut down, not rounded. An hour
    // below ten has one digit at 91; from ten on, its tens go to 84.
    for (const Case& c : {Case{9, 0, 0, nine00}, Case{9, 9, 59, nine00}, Case{9, 50, 0, nine50},
                          Case{9, 59, 59, nine50},
                          Case{23, 10, 0, {"2@84,8", "3@91,8", "10@99,8", "1@107,8", "0@114,8"}},
                          Case{0, 5, 0, {"0@91,8", "10@99,8", "0@105,8", "0@114,8"}}}) {
        p.Take();
        At(4, c.hh, c.mm, c.ss);
        screen->DrawTopBar(p);
        EXPECT_EQ(Drawn(1), c.clock) << c.hh << ":" << c.mm << ":" << c.ss;
    }
    // Under the digits, the clock's green box.
    EXPECT_EQ(p.Only("fill"), (Calls{"fill 78 6 46 12 #678633"}));
}

TEST_F(TopBar, TheBarTheMonthAndItsSignMoneyAndSeason) {
    At(11, 10);
    // Set by hand to see that drawing the bar clears it.
    screen->updateTopBar_ = true;
    screen->DrawTopBar(p);
    EXPECT_EQ(Drawn(0), (std::vector<std::string>{"0@0,0"}));
    // Month 11 is shown as 12, and cell 11 is the sign after the number. A single digit, as in the
    // second half, moves to 43, between the two places used here.
    EXPECT_EQ(Drawn(2), (std::vector<std::string>{"1@39,5", "2@46,5", "11@59,6"}));
    EXPECT_EQ(screen->offMonth_, 11);
    EXPECT_FALSE(screen->updateTopBar_);
    EXPECT_EQ(Drawn(6).size(), 1u) << "the season icon";
    EXPECT_EQ(p.Only("text").size(), 1u) << "the money";

    p.Take();
    At(0, 10);
    // The flag is not raised again, so the new month has to appear without it.
    screen->DrawTopBar(p);
    EXPECT_EQ(Drawn(2), (std::vector<std::string>{"1@43,5", "11@59,6"}));
}

TEST_F(TopBar, TheCommandTextsByTheHour) {
    World().command_select = GameForm::COMMAND_CHARGE;
    // Three of the seven shelves are in use; the cost figure checked below is the one for three.
    for (int32_t i = 0; i < 7; ++i)
        Shop().shelf_[size_t(i)].available_ = i < 3;
    struct Case {
        int32_t hh, mm, ss;
        const char* text;
        const char* colour;
    };
    // Rows sit on both sides of each change: the command works until 21:59:59, the closing text
    // holds from 22:00, the closed text from 23:00 through midnight to 5:59:59, and the opening
    // text from 6:00 until the command works again at 8:00.
    for (const Case& c :
         {Case{21, 59, 59, "全棚にすぐ１個補充", "#ffffff"},
          Case{22, 0, 0, "閉店間際は使えません", "#b4b4b4"},
          Case{22, 59, 59, "閉店間際は使えません", "#b4b4b4"},
          Case{23, 0, 0, "閉店中は使えません", "#b4b4b4"},
          Case{5, 59, 59, "閉店中は使えません", "#b4b4b4"},
          Case{6, 0, 0, "まもなく開店", "#b4b4b4"}, Case{7, 59, 59, "まもなく開店", "#b4b4b4"},
          Case{8, 0, 0, "全棚にすぐ１個補充", "#ffffff"}}) {
        const std::string when = std::to_string(c.hh) + ":" + std::to_string(c.mm);
        // The expected colour doubles as the open flag: "#ffffff" has an f after the sign, the
        // grey "#b4b4b4" a b.
        const bool open = c.colour[1] == 'f';
        At(4, c.hh, c.mm, c.ss);
        p.Take();
        screen->DrawCommandWindowOnlyString(p);
        const auto texts = Texts();
        // The description comes first, followed by the four button labels.
        ASSERT_EQ(texts.size(), 5u) << when;
        EXPECT_EQ(texts[0], std::string(c.text) + " " + c.colour) << when;
        EXPECT_EQ(p.calls.front(), "text " + std::string(c.text) + " 147 284 2 " + c.colour);
        EXPECT_TRUE(p.Only("image").empty()) << "the texts only";

        // The whole window: the cost of a restock over three shelves in use
        // while open, the night cover otherwise.
        p.Take();
        screen->DrawCommandWindow(p);
        EXPECT_EQ(Drawn(3),
                  open ? std::vector<std::string>{"2@32,284"} : std::vector<std::string>{})
            << when;
        // Cells 0 and 3 are the window itself; the cover, cell 5, must come last to lie over them.
        EXPECT_EQ(Drawn(4), open ? (std::vector<std::string>{"0@0,247", "3@120,247"})
                                 : (std::vector<std::string>{"0@0,247", "3@120,247", "5@0,247"}))
            << when;
    }
    // What is still recorded is the whole window of the last row, 8:00, so the description is
    // white.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"全棚にすぐ１個補充 #ffffff", "生産 #141414",
                                                 "呼込 #141414", "補充 #141414", "ｻｰﾋﾞｽ #141414"}));
    const Calls labels = p.Only("text ｻｰﾋﾞｽ");
    EXPECT_EQ(labels, (Calls{"text ｻｰﾋﾞｽ 219 258 2 #141414"}));
}

TEST_F(TopBar, AConfirmationReplacesTheDescriptionInItsOrder) {
    At(4, 12);
    World().command_select = GameForm::COMMAND_YOBIKOMI;
    struct Case {
        int32_t mochi, charge, coffee, customer;
        const char* text;
    };
    // The order is dough, restock, coffee, customers, then the description. Each row up to the
    // fifth adds one field that beats those already set. Only a number above 0 counts, so the -1
    // in the last row leaves the description standing.
    for (const Case& c :
         {Case{0, 0, 0, 0, "通行人を呼び込む"}, Case{0, 0, 0, 1, "呼び込みました"},
          Case{0, 0, 2, 1, "ｺｰﾋｰを入れました"}, Case{0, 1, 2, 1, "補充しました"},
          Case{1, 1, 2, 1, "生地を作りました"}, Case{0, 0, -1, 0, "通行人を呼び込む"}}) {
        // All four fields are written for each row, or one left from the row before could win.
        screen->pushCommand_Mochi = c.mochi;
        screen->pushCommand_Charge = c.charge;
        screen->pushCommand_Coffee = c.coffee;
        screen->pushCommand_Customer = c.customer;
        p.Take();
        screen->DrawCommandWindowOnlyString(p);
        EXPECT_EQ(Texts().front(), std::string(c.text) + " #ffffff");
    }
}

TEST_F(TopBar, GreyUnderATalkButNotUnderTheMainMenuAndNothingWithoutItem38) {
    At(4, 12);
    screen->DrawCommandWindowOnlyString(p);
    EXPECT_EQ(Texts().front(), "すごい生地を生産 #ffffff");
    Open(WindowKinds::TYPE_MAIN_MENU);
    p.Take();
    screen->DrawCommandWindow(p);
    EXPECT_EQ(Texts().front(), "すごい生地を生産 #ffffff") << "the main menu is a menu";
    EXPECT_EQ(Drawn(3).size(), 1u);
    // The talk opens while the main menu is still there, and it is enough to turn the text grey.
    Open(game::windows::SubForm::MakeTalkForm(String(u"はい")));
    p.Take();
    screen->DrawCommandWindow(p);
    EXPECT_EQ(Texts().front(), "すごい生地を生産 #b4b4b4");
    EXPECT_TRUE(Drawn(3).empty()) << "no cost under a talk";
    EXPECT_EQ(Drawn(4).back(), "5@0,247");

    // The talk stays open here, which greys the window but does not hide it, so the recorder is
    // empty only for want of the item or of mode 1.
    for (int32_t mode : {0, 1, 2}) {
        World().nowBottomInfoMode = mode;
        for (const bool owned : {false, true}) {
            owned ? Own({38}) : Own({});
            p.Take();
            // Both ways of drawing go into one record, so a single call from either would show.
            screen->DrawCommandWindowOnlyString(p);
            screen->DrawCommandWindow(p);
            EXPECT_EQ(p.calls.empty(), !owned || mode != 1) << mode << " " << owned;
        }
    }
}

TEST_F(TopBar, TheWeekdayBannerAndItsBobOnTheCommandBonusDay) {
    GameForm::DrawYoubiInfo2(p, 51, 100, 1);
    EXPECT_EQ(Drawn(5), (std::vector<std::string>{"1@51,100"}));
    // The text sits 100 right of and 3 below the given point. It is drawn in the light colour one
    // pixel to the left, right, above and below, then in the dark one at the centre, which must
    // come last to stay on top of its outline.
    EXPECT_EQ(
        p.Only("text"),
        (Calls{"text 食材強化経験値UP 150 103 2 #b8fbc2", "text 食材強化経験値UP 152 103 2 #b8fbc2",
               "text 食材強化経験値UP 151 102 2 #b8fbc2", "text 食材強化経験値UP 151 104 2 #b8fbc2",
               "text 食材強化経験値UP 151 103 2 #0a693b"}));
    // The font is changed for the banner and put back to 0 afterwards, so later texts keep their
    // size.
    EXPECT_EQ(p.Only("font"), (Calls{"font 10", "font 0"}));

    At(4, 12);
    // The banner drops one pixel at frame 10 and is back up at frame 20.
    for (auto [frame, y] : {std::pair{9, 270}, std::pair{10, 271}, std::pair{20, 270}}) {
        World().frame_ = frame;
        AppData::Context().nowWeek_ = AppData::WEEK_THURSDAY;
        p.Take();
        screen->DrawCommandWindowOnlyString(p);
        EXPECT_EQ(Drawn(5), (std::vector<std::string>{"4@47," + std::to_string(y)})) << frame;
        // The same frame is drawn again on a Friday, so the weekday alone decides whether the
        // banner appears.
        AppData::Context().nowWeek_ = AppData::WEEK_FRIDAY;
        p.Take();
        screen->DrawCommandWindowOnlyString(p);
        EXPECT_TRUE(Drawn(5).empty()) << "no banner on another day";
    }
}

TEST_F(TopBar, TheCostSummaryAddsUpkeepFoodAndWages) {
    // The food costs of the goods on show: one shelf in use.
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    // Cleared first, so that shelf 0 is the only one counted, whatever the shop data held before.
    for (auto& s : shelves)
        s.available_ = false;
    shelves[0].available_ = true;
    shelves[0].goods_.foodCost_ = 1234;
    // If shelves out of use were counted, the food cost would read 1,333 instead of 1,234.
    shelves[1].goods_.foodCost_ = 99;  // not in use
    // Upkeep and wages are asked from the game after the shelves are set, so they fit the state
    // that is drawn.
    const int64_t upkeep = GameForm::CulcAllShelfUpkeepCost();
    const int64_t wages = A().GetRunningCostHuman();
    GameForm::DrawPrepareBottomInfo2(p);
    const Calls texts = p.Only("text");
    // The eight texts are four pairs of label and amount: 2 and 3 are the food cost, and 7 is the
    // amount of the total.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[2], "text 食材費 10 211 0 #141414");
    EXPECT_EQ(texts[3], "text 1,234Ｇ 80 211 0 #141414");
    EXPECT_EQ(texts[7], "text " + AppData::CommaSeparate(upkeep + 1234 + wages).ToUtf8() +
                            "Ｇ 190 227 0 #141414");
}

}  // namespace
}  // namespace sweetshop::test
