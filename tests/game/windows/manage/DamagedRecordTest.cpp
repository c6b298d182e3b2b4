// A game record past its limits (counts above 99 and below 0, a stock above
// 99, a level above 999, selections and ids outside the tables) reaches
// every window of the library: each opens, takes its keys and draws within
// its arrays.
#include <gtest/gtest.h>

#include "tests/game/windows/manage/ItemWindowsFixture.h"

namespace sweetshop::test {
namespace {

class DamagedRecordTest : public ItemWindowsTest {};

TEST_F(DamagedRecordTest, EveryWindowStaysWithinItsTables) {
    Own(2, 250);
    Own(3, -7);
    Own(4, 99);
    W().shop_item_stock[2] = 250;
    W().shop_item_stock[80] = 1;
    const auto decos = OfGenre(Material::GENRE_DECO);
    for (size_t i = 0; i < 3; ++i)
        W().availList_[size_t(decos[i])] = true;
    Piece(decos[0])->lv_ = 5000;
    Piece(decos[1])->item_use_amount = 400;
    App().AddMedal(1000);
    App().AddMoney(100000000);

    game::windows::manage::SortShowMoveItem();
    const auto& shown = game::windows::manage::ShownItems();
    ASSERT_EQ(shown.count, 2);  // no entry for a count below 1
    EXPECT_EQ(shown.entries[0].amount, 99);

    const std::vector<core::Ref<SubForm>> windows = {
        game::windows::manage::MakeMaterialInfoForm(),
        game::windows::manage::MakeItemUseMaterialListForm(),
        game::windows::manage::MakeItemCompositionForm(),
        game::windows::manage::MakeItemCompositionInfoForm(500),
        game::windows::manage::MakeItemCompositionInfoForm(-3),
        game::windows::manage::MakeBuyForm()};
    for (const auto& w : windows) {
        Open(w);
        T().equipSelect_ = 70;
        M().selected_ = 40;
        for (int32_t key : {Canvas::KEY_DOWN, Canvas::KEY_RIGHT, Canvas::KEY_SELECT,
                            Canvas::KEY_LEFT, Canvas::KEY_SELECT})
            Step({key});
        manager->RemoveAllForms();
        Frame();
    }
    for (int32_t i = 0; i < 3; ++i) {
        WorldSweets::Get().materialList_ = {Piece(decos[0]), Piece(decos[1])};
        M().selected_ = i == 2 ? 9 : i;
        Open(game::windows::manage::MakeMaterialDetailWindow());
        Step({Canvas::KEY_SELECT});
        Steps(75);
        Step({Canvas::KEY_RIGHT});
        manager->RemoveAllForms();
        Frame();
    }
    EXPECT_LE(Piece(decos[0])->lv_, 5000);  // no medal level past the top
    OpenUse(decos[0]);
    T().equipSelect_ = 9;
    Step({Canvas::KEY_SELECT});
    Step({Canvas::KEY_RIGHT});
    Step({Canvas::KEY_SELECT});
    Steps(150);
    Step({Canvas::KEY_SELECT});
    EXPECT_GE(Owned(3), -7);
}

}  // namespace
}  // namespace sweetshop::test
