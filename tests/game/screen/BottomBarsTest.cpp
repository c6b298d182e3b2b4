// The bottom bars and the news strip: the shelf bar's texts and figures
// (with the cleared shelf's recipe id read safely), the command bar's
// modes, the business panel's figure, and the news fades by the hour.

#include "game/sweets/WorldSweets.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::Sweets;
using game::sweets::WorldSweets;

class BottomBarsTest : public SceneTestBase {
  protected:
    BottomBarsTest() {
        // The screen has to be the top form for the bars to be drawn in their normal state; a form
        // pushed above it greys or hides the command bar in later tests.
        manager->Push(screen);
        auto com = SpriteSets::Make(300);
        SpriteSets::Put(*com, 93, SpriteSets::Cells(11, 6, 8));
        GameContext::Current().resCom_ = com;
    }
    // The shelf bar of shelf 0 with the recipe list and the shelf's sweet.
    void ShelfWithRecipe(int32_t recipeId, int32_t recipeProfit, int32_t ownProfit) {
        auto& recipes = WorldSweets::Get().allRecipe_;
        // The list ends up with exactly one recipe, so id 0 finds it and any higher id lies past
        // the end.
        recipes.clear();
        auto recipe = core::New<Sweets>();
        // Two profits are set apart on purpose: the recipe's is the figure shown, while the sign
        // of the shelf sweet's own decides its colour.
        recipe->totalSellMoney_ = recipeProfit;
        recipe->totalSellAmount_ = 1234;
        recipes.push_back(recipe);
        auto& s = Shop().shelf_[0];
        s.available_ = true;
        s.goods_.recipeId_ = recipeId;
        s.goods_.totalSellMoney_ = ownProfit;
        // The bar describes the selected shelf, so the shelf filled here must also be the one
        // selected.
        World().selectShelf_ = 0;
    }
    // Reading leaves the recording as it is, so it may be called again for the same frame. A test
    // that draws several times empties the recorder with p.Take() in between, or old texts would
    // be counted too.
    Calls Texts() { return p.Only("text"); }
    // Draws on the screen with the bars' sprites as 2 x 2 solid sheets, so
    // that the colour at a sprite's corner tells which sprite and frame stand
    // there (the recorder has no screen to draw them on).
    void OnScreen(const std::function<void(tovel::vanta::ui::Graphics*)>& draw) {
        // A reference to the shared context's set, not a copy of it, so assigning to com changes
        // what the drawing code sees.
        auto& com = GameContext::Current().resCom_;
        const auto kept = com;
        // Each pair gives a sheet and its number of frames. Sheet 280 needs 15, for instance,
        // because the greyed bar is looked up in its frames 10 to 14.
        com = SolidSet(300, {{50, 2}, {148, 3}, {248, 5}, {249, 6}, {280, 15}}, 2, 2);
        SpriteSets::Put(*com, 93, SpriteSets::Cells(11, 6, 8));
        pixels.Paint(draw);
        // The fixture's own set goes back, so that later draws into the recorder find the sprites
        // they had before.
        com = kept;
    }
    // Looks at the picture of the latest OnScreen call. Solid sheets make one pixel enough to tell
    // both the sprite and its frame.
    bool SpriteAt(int32_t seb, int32_t frame, int x, int y) {
        return pixels.At(x, y) == SheetColour(seb, frame);
    }

    RecordingPainter p;
    ScenePixels pixels;
};

TEST_F(BottomBarsTest, ShelfNotInUseShowsOnlyItsNotice) {
    ASSERT_TRUE(screen->IsTopForm());
    // Shelf 3 is not made available here, so the bar has only the notice to show and neither
    // labels nor figures.
    World().selectShelf_ = 3;
    screen->DrawBottomInfo(p, 0);
    EXPECT_EQ(Texts(), (Calls{"text 棚が設置されていません 120 268 2 #141414"}));
    OnScreen([&](tovel::vanta::ui::Graphics* t) { screen->DrawBottomInfo(t, 0); });
    EXPECT_TRUE(SpriteAt(50, 1, 0, 259));
}

TEST_F(BottomBarsTest, ProfitFigureRedWhenTheSweetsOwnProfitIsNegative) {
    // The pair -1 and 0 straddles the limit: a loss of 1 is red, while exactly 0 still counts as
    // not negative and stays dark.
    for (auto [own, colour] : {std::pair{-1, "#ea3434"}, std::pair{0, "#141414"}}) {
        p.Take();
        ShelfWithRecipe(0, 12500, own);
        screen->DrawBottomInfo(p, 0);
        const Calls texts = Texts();
        ASSERT_EQ(texts.size(), 5u);  // name, two labels, two figures
        // 12500 is grouped as 12,500 and comes from the recipe; the shelf's own -1 or 0 shows up
        // in the colour alone.
        EXPECT_EQ(texts[2], std::string("text 12,500Ｇ 227 268 4 ") + colour);
        EXPECT_EQ(texts[4], "text 1,234個 227 284 4 #141414");
    }
}

// The figures' texts are kept between frames: a sale shows on the next.
TEST_F(BottomBarsTest, FiguresFollowTheRecipesSalesFromFrameToFrame) {
    ShelfWithRecipe(0, 12500, 0);
    screen->DrawBottomInfo(p, 0);
    // A reference into the list, so the sale changes the same recipe the first frame read. Nothing
    // else tells the bar that its kept texts are out of date.
    auto& recipe = *WorldSweets::Get().allRecipe_[0];
    recipe.totalSellMoney_ = 13000;
    recipe.totalSellAmount_ = 1235;
    p.Take();
    screen->DrawBottomInfo(p, 0);
    const Calls texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[2], "text 13,000Ｇ 227 268 4 #141414");
    EXPECT_EQ(texts[4], "text 1,235個 227 284 4 #141414");
}

TEST_F(BottomBarsTest, ClearedShelfsRecipeIdPastTheListShowsEmptyFigures) {
    // Id 100 with a list of one recipe: used unchecked as an index it would read far past the end.
    ShelfWithRecipe(100, 12500, 0);
    screen->DrawBottomInfo(p, 0);
    const Calls texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    // rfind with position 0 tests for a prefix. Only the name and the two labels are left, each
    // label without its figure, which makes three texts in place of five.
    EXPECT_EQ(texts[1].rfind("text 利益", 0), 0u);
    EXPECT_EQ(texts[2].rfind("text 売上", 0), 0u);
}

TEST_F(BottomBarsTest, DetailViewInsteadOfTheBarWhileShelfInformationIsShown) {
    ShelfWithRecipe(0, 12500, 0);
    World().infoViewNow_ = true;
    screen->DrawBottomInfo(p, 0);
    const Calls texts = Texts();
    // Looks for the profit label, which belongs to the bar. Its absence alone would also hold if
    // nothing at all were drawn, hence the further check below.
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                             [](const std::string& t) { return t.rfind("text 利益", 0) == 0; }));
    EXPECT_EQ(screen->temp_loop, 1);
}

// ---- the shelf sweet's detail panel

class ResultPanelTest : public BottomBarsTest {
  protected:
    ResultPanelTest() {
        // Recipe 0 on shelf 0, selected and in use; Goods() hands out that same shelf's sweet, so
        // changes made through it appear in the next draw.
        ShelfWithRecipe(0, 0, 0);
        World().infoViewNow_ = true;
    }
    Sweets& Goods() { return Shop().shelf_[0].goods_; }
    // The text drawn at (x, y), or "-" for none.
    std::string TextAt(int x, int y) {
        // The blanks on both sides make the numbers match whole: without them 96 would be found
        // within 196, and 13 within 138.
        const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + " ";
        for (const auto& t : Texts())
            if (t.find(at) != std::string::npos)
                return t.substr(5, t.find(at) - 5);
        // The result is cut between the leading "text " of 5 characters and the position. In "text
        // 1.50 196 138 ..." the position starts at 9, so 9 - 5 = 4 characters remain: 1.50. Blanks
        // within a text, as in "321 kcal", are kept.
        return "-";
    }
};

// A boost is held in hundredths and split into whole part and remainder, the remainder written
// without a leading zero. So 105 gives 1 and 5 and is shown as 1.5, while 150 gives 1.50 and 100
// gives 1.0.
TEST_F(ResultPanelTest, BoostsAndTheComboMultiplierWithoutZeroPadding) {
    // boost, shown
    for (auto [boost, shown] : {std::pair{150, "1.50"}, std::pair{120, "1.20"},
                                std::pair{105, "1.5"}, std::pair{100, "1.0"}}) {
        p.Take();
        Goods().appearanceBoost_ = boost;
        Goods().tasteBoost_ = boost;
        screen->DrawResultGameForm(p);
        EXPECT_EQ(TextAt(196, 138), shown);
        EXPECT_EQ(TextAt(234, 138), shown);
    }
    // Each combo adds 10 hundredths to 100: three make 130, shown as 1.30, and ten make 200, shown
    // as 2.0.
    for (auto [combos, shown] : {std::pair{0, "1.0"}, std::pair{3, "1.30"}, std::pair{10, "2.0"}}) {
        p.Take();
        Goods().haveCombo_.fill(0);
        // Values start at 1, because 0 is what marks a place without a combo.
        for (int i = 0; i < combos; ++i)
            Goods().haveCombo_[size_t(i)] = i + 1;
        screen->DrawResultGameForm(p);
        EXPECT_EQ(TextAt(200, 154), shown) << combos;
    }
}

TEST_F(ResultPanelTest, ValuesNamePriceAndStyle) {
    Goods().name_ = String(u"いちごケーキ");
    Goods().sellPrice_ = 1234;
    Goods().calory_ = 321;
    Goods().appearance_ = 40;
    Goods().taste_ = 55;
    Goods().finalAppearance_ = 60;
    Goods().finalTaste_ = 77;
    Goods().sucret_ = 1;
    screen->DrawResultGameForm(p);
    EXPECT_EQ(TextAt(184, 57), "洋菓子");
    // The name is centred in a width of 240 with 6 counted for each of its six characters: (240 -
    // 36) / 2 = 102.
    EXPECT_EQ(TextAt((240 - 6 * 6) / 2, 7), "いちごケーキ");
    EXPECT_EQ(TextAt(201, 85), "321 kcal");
    EXPECT_EQ(TextAt(196, 122), "40");
    EXPECT_EQ(TextAt(234, 122), "55");
    EXPECT_EQ(TextAt(196, 170), "60");
    EXPECT_EQ(TextAt(234, 170), "77");
    // Only the start is compared, since the price's text may go on after the grouped number.
    EXPECT_EQ(TextAt(201, 71).rfind("1,234", 0), 0u);
    // Style 1 was checked above. Style 3 has no name, so nothing may be drawn at that place and
    // TextAt answers with a dash.
    for (int32_t style : {0, 2, 3}) {
        p.Take();
        Goods().sucret_ = style;
        screen->DrawResultGameForm(p);
        EXPECT_EQ(TextAt(184, 57), style == 0 ? "和菓子" : style == 2 ? "駄菓子" : "-");
    }
}

// The panel's frame stands at (125, 25) of the caller's origin, under the
// texts: the panel drawn with the frame is the panel without it and the frame.
TEST_F(ResultPanelTest, FrameSpriteAtItsPlace) {
    auto& com = GameContext::Current().resCom_;
    // The two sets differ in sheet 46 alone, so a difference between the pictures can come only
    // from the frame sprite.
    auto with = SolidSet(47, {{46, 1}}), without = SolidSet(47, {});
    ScenePixels pixels;
    EXPECT_TRUE(pixels.Same(
        [&](tovel::vanta::ui::Graphics* t) {
            // Set inside the painter, because both painters share the one context and each needs
            // its own set at the time it draws.
            com = with;
            screen->DrawResultGameForm(t);
        },
        [&](tovel::vanta::ui::Graphics* t) {
            com = without;
            screen->DrawResultGameForm(t);
            // Drawn after the panel here but within it in the other painter; equal pictures
            // therefore also show that no text lies under the frame's pixels.
            with->DrawSeb(*t, 125, 25, 46);
        }));
}

TEST_F(ResultPanelTest, TheCallersOriginIsKept) {
    screen->DrawResultGameForm(p);
    const Calls calls = p.Take();
    // One opening and one closing, with the closing as the very last call: everything the panel
    // draws lies between them, and the caller gets its origin back.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "origin 0 0"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "/origin"), 1);
    EXPECT_EQ(calls.back(), "/origin");
}

TEST_F(BottomBarsTest, BusinessPanelNeedsItemThirtyEight) {
    World().nowBottomInfoMode = WorldState::BOTTOM_DATA_MODE_EIGYOU;
    auto panel = [](tovel::vanta::ui::Graphics* t) { GameForm::DrawCommandWindowWithoutString(t); };
    OnScreen(panel);
    // An untouched pixel reads 0, so without item 38 nothing was painted at the panel's corner.
    EXPECT_EQ(pixels.At(0, 247), 0u);
    Own({38});
    OnScreen(panel);
    bool shown = false;  // the panel's frames share its corner
    // Which frame is shown depends on the state of the shop; any of the six proves that the panel
    // is there.
    for (int32_t f = 0; f < 6; ++f)
        shown = shown || SpriteAt(249, f, 0, 247);
    EXPECT_TRUE(shown);
}

TEST_F(BottomBarsTest, ChargeCommandFigureByShelvesInUse) {
    Own({38});
    World().nowBottomInfoMode = WorldState::BOTTOM_DATA_MODE_EIGYOU;
    World().command_select = GameForm::COMMAND_CHARGE;
    At(3, 12);
    for (auto [inUse, figure] :
         {std::pair{7, 3}, std::pair{4, 2}, std::pair{1, 1}, std::pair{0, 0}}) {
        // Sets all seven shelves each time, so shelves left on by the previous, larger count are
        // switched off again.
        for (int32_t i = 0; i < 7; ++i)
            Shop().shelf_[size_t(i)].available_ = i < inUse;
        p.Take();
        GameForm::DrawCommandWindowWithoutString(p);
        const auto cells = Cells(p);
        // A single digit is drawn even when no shelf is in use; it is then 0 and not left out.
        ASSERT_EQ(cells.size(), 1u) << inUse;
        EXPECT_EQ(cells[0].first, figure) << inUse;
    }
    // After 22:00 the panel is covered and no figure shown.
    p.Take();
    At(3, 22);
    GameForm::DrawCommandWindowWithoutString(p);
    EXPECT_TRUE(Cells(p).empty());
    OnScreen([](tovel::vanta::ui::Graphics* t) { GameForm::DrawCommandWindowWithoutString(t); });
    // Frame 5 is the cover, the last of the sheet's six frames.
    EXPECT_TRUE(SpriteAt(249, 5, 0, 247));
}

// The report board over a grey ground, in the blend of the hour: where the
// board lies the two mix by the hour's ratios, and the plain blend is back
// afterwards.
TEST_F(BottomBarsTest, NewsFadesInAndOutAroundTheNight) {
    using tovel::vanta::ui::Graphics;
    struct Case {
        int32_t hh, mm, ss;
        int32_t op, src, dst;  // the board's blend
        bool drawn;
    };
    constexpr int32_t ADD = Graphics::OP_ADD, REPL = Graphics::OP_REPL;
    auto board = BoardSet(12, 6);
    GameContext::Current().resCom_ = board;
    // The halving is done in whole numbers before the change to float. A surface 300 high would
    // give (300 - 240) / 2 - 10 + 65 = 85.
    const float top = float((GameForm::SurfaceH() - 240) / 2 - 10) + 65;
    auto ground = [](Graphics* t) {
        t->SetColor(int32_t(0xFF606060u));
        t->FillRect(0, 0, 240, 300);
    };
    // In each case the two ratios add up to 255, as with 126 + 129 at 00:15. The board gains
    // weight over the first half hour, and from 05:00 the same steps run backwards, 129 and 126 at
    // 05:15. At 03:00 it is painted plainly, and at 06:00 it is gone.
    for (const Case& c : {Case{0, 0, 0, ADD, 0, 255, true}, Case{0, 15, 0, ADD, 126, 129, true},
                          Case{0, 30, 0, ADD, 254, 1, true}, Case{0, 31, 0, ADD, 255, 0, true},
                          Case{3, 0, 0, REPL, 255, 0, true}, Case{5, 0, 0, ADD, 255, 0, true},
                          Case{5, 15, 0, ADD, 129, 126, true}, Case{5, 59, 0, ADD, 0, 255, true},
                          Case{6, 0, 0, REPL, 255, 0, false}}) {
        // Any value but 0 would do: it has to survive while the board is drawn and be reset to 0
        // once it is not.
        World().monthNewsFrame_ = 7;
        At(2, c.hh, c.mm, c.ss);
        EXPECT_TRUE(pixels.Same(
            [&](Graphics* t) {
                ground(t);
                GameForm::DrawMonthlyNews(t, true);
                // Checked inside the painter, straight after the call, since a blend or origin
                // left changed would spoil whatever is drawn next.
                EXPECT_EQ(t->GetRenderModeOperator(), REPL);
                EXPECT_EQ(t->GetRenderModeSrcRatio(), 255);
                EXPECT_EQ(t->GetRenderModeDstRatio(), 0);
                EXPECT_EQ(t->GetOriginFY(), 0.0f);
            },
            [&](Graphics* t) {
                ground(t);
                // With no board due, the expected picture is the bare ground.
                if (!c.drawn)
                    return;
                t->SetRenderMode(c.op, c.src, c.dst);
                board->DrawSeb(*t, 20, top, kReportBoard, 0);
                t->SetRenderMode();
            }))
            << c.hh << ":" << c.mm;
        EXPECT_EQ(World().monthNewsFrame_, c.drawn ? 7 : 0);
    }
}

TEST_F(BottomBarsTest, CommandBarAbsentInRemodelUnderTheTastingWindowAndInBusinessMode) {
    // The bar is first shown to be present in the plain state; otherwise the checks for its
    // absence below could pass without meaning anything.
    screen->DrawBottomData(p);
    EXPECT_EQ(p.Only("fill").size(), 1u);
    auto bar = [this](tovel::vanta::ui::Graphics* t) { screen->DrawBottomData(t); };
    OnScreen(bar);
    // Five buttons, each 48 wide, fill the width of 240.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_TRUE(SpriteAt(248, i, 48 * i, 247)) << i;

    // Tested twice over: no fill is recorded, and the picture equals that of a painter which does
    // nothing.
    auto absent = [&](const char* why) {
        p.Take();
        screen->DrawBottomData(p);
        EXPECT_TRUE(p.Only("fill").empty()) << why;
        EXPECT_TRUE(pixels.Same(bar, [](tovel::vanta::ui::Graphics*) {})) << why;
    };
    World().nowReformMode_ = true;
    absent("remodel");
    // Each reason is taken back before the next is set, so that every one is shown to hide the bar
    // by itself.
    World().nowReformMode_ = false;
    World().nowBottomInfoMode = WorldState::BOTTOM_DATA_MODE_EIGYOU;
    absent("business");
    World().nowBottomInfoMode = WorldState::BOTTOM_DATA_MODE_MENU;
    manager->Push(
        core::New<game::windows::SubForm>(game::windows::WindowKinds::TYPE_CONCOUR_SAMPLING));
    absent("tasting");
}

TEST_F(BottomBarsTest, HiddenBarIsGreyWithNoHighlight) {
    // A highlight is set beforehand, so that the -1 found after drawing is the work of the greyed
    // bar.
    World().nowAndroidMenuSelect_ = 2;
    // A talk over the screen greys the bar.
    manager->Push(game::windows::SubForm::MakeTalkForm(String(u"はい")));
    Own({67});
    World().SetFlag(game::state::Flag::FLAG_CHECK_NEW_GATYA);
    World().SetFlag(game::state::Flag::FLAG_GATYA_AVAILABLE);
    OnScreen([this](tovel::vanta::ui::Graphics* t) { screen->DrawBottomData(t); });
    EXPECT_EQ(World().nowAndroidMenuSelect_, -1);
    // The greyed buttons use frames 10 to 14 of sheet 280, at the same places where sheet 248 has
    // the live ones.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_TRUE(SpriteAt(280, 10 + i, 48 * i, 247)) << i;
    // x 195 lies within the fifth button, which begins at 4 * 48 = 192. This sprite is drawn even
    // though the bar is grey.
    EXPECT_TRUE(SpriteAt(148, 2, 195, 250));
}

}  // namespace
}  // namespace sweetshop::test
