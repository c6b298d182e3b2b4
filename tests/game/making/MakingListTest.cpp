// The candidate list as recorded: rows and empty rows, the scrolled origin,
// the marks (large plate, set items, item use), the selection brought back
// into the list, the names and the detail panel, the clerk category's hint.

#include <tuple>

#include "tests/game/making/MakingDrawFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::ui::Canvas;
using M_ = MakingForm;
using Points = std::vector<std::pair<int32_t, int32_t>>;

// Checks the candidate list through what it draws. Each case sets the selection, category and
// lists, calls Draw and then looks up the recorded sprites, texts, digits and fills by id and
// position. Drawing also changes state, so several cases read the selection, hint or scroll fields
// back afterwards. Rows lie 23 apart starting at y 32, and the selected row is drawn 6 further
// left, which most expected positions build on.
TEST_F(MakingDrawTest, ThreeToppingsDrawThreeRowsAndFiveEmptyOnes) {
    M().select_ = 1;
    Draw();
    const auto rows = rec.Sprites('D', 33), empty = rec.Sprites('D', 36);
    EXPECT_EQ(At(rows), (Points{{127, 32}, {121, 55}, {127, 78}}));  // the selected one shifted
    ASSERT_EQ(empty.size(), 5u);
    // Three filled and five empty rows make eight, so the last one lies at 32 + 7 * 23 = 193.
    EXPECT_EQ(empty.back().y, 193);
    // List-view y 0 lies 8 below the making area's.
    EXPECT_EQ(rows[0].originY, (300 - 256) / 2 + 8);
    // Names one per row, in their boxes.
    const auto names = rec.Texts();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0].text, U(Lists().availDeco_[0]->name_));
    EXPECT_EQ(std::tie(names[1].x, names[1].y, names[1].w, names[1].h),
              std::make_tuple(142, 60, 64, 14));
}

TEST_F(MakingDrawTest, ScrolledListStartsAtItsFirstDrawnRowAndShiftsByTheFraction) {
    Toppings({8, 9, 10, 11, 14, 16, 24, 27, 28, 29});
    // A scroll of 30 is one whole row of 23 plus 7. The whole row moves the list on to entry 1,
    // and the remaining 7 lifts the origin, while the first drawn row keeps its y of 32.
    M().logCameraY = -30;
    screen->AdjustLogCameraLimit();
    EXPECT_EQ(screen->scrollValue_, 1);
    Draw();
    const auto rows = rec.Sprites('D', 33);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].y, 32);
    EXPECT_EQ(rows[0].originY, (300 - 256) / 2 + 8 - 7);
    EXPECT_EQ(rec.Texts()[0].text, U(Lists().availDeco_[1]->name_));
}

TEST_F(MakingDrawTest, LargePlateMarkAndHintUntilTheSyrups) {
    Sweet().haveMaterial_[0].size_ = 2;
    Toppings({8, 27});
    // Only this topping is larger than the plate's size of 2, so the mark appears on row 1 alone,
    // at the shifted x of the selected row.
    Lists().availDeco_[1]->size_ = 3;
    M().select_ = 1;
    Draw();
    EXPECT_EQ(At(rec.Sprites('D', 387)), (Points{{121, 55}}));
    EXPECT_TRUE(M().notUseBigMaterial);
    EXPECT_TRUE(rec.HasText(u"大皿向け"));
    Frame1({Canvas::KEY_RIGHT});
    ASSERT_EQ(M().selectCategory_, M_::CATEGORY_SAUCE);
    // Plate and toppings are unchanged here; only the category has moved on. The text check works
    // because rec holds just the latest draw, otherwise the earlier hint would still be found.
    Draw();
    EXPECT_FALSE(M().notUseBigMaterial);
    EXPECT_FALSE(rec.HasText(u"大皿向け"));
}

TEST_F(MakingDrawTest, BaseRowsCountTheirSetItems) {
    M().mainSucretUse = false;
    M().selectCategory_ = M_::CATEGORY_MAIN;
    Lists().availMain_ = {MaterialList::At(40), MaterialList::At(2)};
    // Two of item 48 are held, and that is the count expected beside base 40 in the first row.
    game::making::AddHaveItem(48, 2);
    M().select_ = 1;
    Draw();
    std::vector<DrawCall> counts;
    for (const auto& d : rec.Of(DrawCall::Digits))
        if (d.id == 266)
            counts.push_back(d);
    ASSERT_EQ(counts.size(), 1u);  // base 2 shows none
    EXPECT_EQ(std::tie(counts[0].value, counts[0].x, counts[0].y),
              std::make_tuple(int64_t(2), 224, 42));
    EXPECT_EQ(Frames(rec.Sprites('C', 266)), (std::vector<int32_t>{10, 11}));
    // Bases show their frame and kind picture.
    EXPECT_EQ(rec.Sprites('X', 4).size(), 2u);
}

TEST_F(MakingDrawTest, ItemUseBadgesByTheAmount) {
    Toppings({8, 9, 10});
    Lists().availDeco_[1]->item_use_amount = 10;
    Lists().availDeco_[2]->item_use_amount = 9;
    M().select_ = 0;
    Draw();
    // Badges sit 3 below the top of their rows, 55 + 3 and 78 + 3. The two-digit amount moves its
    // badge 3 to the left, from 131 to 128, and its number starts at 139 instead of 140.
    EXPECT_EQ(At(rec.Sprites('C', 237)), (Points{{128, 58}, {131, 81}}));
    std::vector<std::pair<int32_t, int64_t>> numbers;
    for (const auto& d : rec.Of(DrawCall::Digits))
        if (d.id == 237)
            numbers.emplace_back(d.x, d.value);
    EXPECT_EQ(numbers, (std::vector<std::pair<int32_t, int64_t>>{{139, 10}, {140, 9}}));
    // The amounts are stored on the piece objects themselves, so they are put back to zero at the
    // end.
    Lists().availDeco_[1]->item_use_amount = 0;
    Lists().availDeco_[2]->item_use_amount = 0;
}

TEST_F(MakingDrawTest, SelectionPastTheEndReturnsToTheFirstRow) {
    // Row 7 lies past the three toppings. The draw goes back to row 0 rather than to the last row,
    // and SelectedMaterial then follows the corrected index.
    M().select_ = 7;
    Draw();
    EXPECT_EQ(M().select_, 0);
    EXPECT_EQ(screen->SelectedMaterial(), Lists().availDeco_[0].get());
}

TEST_F(MakingDrawTest, HintReappearsAtOnceInTheClerkStep) {
    M().selectCategory_ = M_::CATEGORY_CLERK;
    // Both the remaining wait of 35 and the scroll of two rows (-46) must be cleared by a single
    // draw, which also shows the hint.
    M().dontShowTiyokoMessage_ = 35;
    M().logCameraY = -46;
    Draw();
    EXPECT_EQ(M().dontShowTiyokoMessage_, 0);
    EXPECT_EQ(M().logCameraY, 0);
    EXPECT_TRUE(rec.HasText(u"最後の仕上げ"));
}

TEST_F(MakingDrawTest, DetailPanelOfTheHighlightedMaterialOnItsRow) {
    Toppings({8, 9, 10});
    screen->show_detail = true;
    M().select_ = 2;
    Draw();
    const auto panel = rec.Sprites('C', 90);
    ASSERT_EQ(panel.size(), 1u);
    // The panel follows the highlighted row: row 2 gives y 2 * 23 + 6 = 52, and the price tag lies
    // 6 lower at 58.
    EXPECT_EQ(std::tie(panel[0].x, panel[0].y), std::make_tuple(4, 2 * 23 + 6));
    const auto& m = *Lists().availDeco_[2];
    std::vector<int64_t> values;
    for (const auto& d : rec.Of(DrawCall::Digits))
        if (d.id == 168 && d.x == 111)
            values.push_back(d.value);
    const double f = game::making::GetNowProductionAppearance();
    ASSERT_EQ(values.size(), 3u);
    // The panel shows the value after the production factor, with the fraction cut off by the cast
    // and not rounded.
    EXPECT_EQ(values[0], int32_t(m.appearance_ * f));
    EXPECT_TRUE(rec.HasText(u"おいしさ"));
    const auto price = rec.Of(DrawCall::PriceTag);
    EXPECT_TRUE(std::any_of(price.begin(), price.end(), [&](const DrawCall& p) {
        return p.value == m.price_ && p.x == 98 && p.y == 2 * 23 + 12;
    }));
}

TEST_F(MakingDrawTest, ARowWaitingForItsSecondTapIsFilledAndCarriesTheTapEffect) {
    M().select_ = 1;
    M().readyToDecide_ = true;
    Draw();
    const auto fills = rec.Of(DrawCall::Fill);
    // Row 1 puts the fill at 36 + 23 = 59. Other fills may be recorded too, so one match is
    // enough.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](const DrawCall& f) {
        return f.x == 140 && f.y == 36 + 23 && f.w == 68 && f.h == 16;
    }));
    EXPECT_TRUE(screen->drawEffect_);
    // The tap effect takes the selected row's shifted position, not the unshifted x of 127.
    EXPECT_EQ(std::tie(screen->effect_x, screen->effect_y), std::make_tuple(121, 55));
    // With the wait over, the same row gets an outline, and exactly one is expected.
    M().readyToDecide_ = false;
    Draw();
    const auto outlines = rec.Of(DrawCall::Outline);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].y, 36 + 23);
}

}  // namespace
}  // namespace sweetshop::test
