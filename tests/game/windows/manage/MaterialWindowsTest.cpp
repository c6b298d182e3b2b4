// The material list, the strengthening list and the detail window: pages
// and rows, the medal level-up, and the new marks of what was shown.
#include <gtest/gtest.h>

#include "tests/game/windows/manage/ItemWindowsFixture.h"

namespace sweetshop::test {
namespace {

namespace mat = game::windows::manage::material;

// Drives the material list, the strengthening list and the detail window with key presses, then
// checks the shared state they leave behind. OwnMaterials sets which materials are available;
// opening a list turns that into WorldSweets' materialList_, and the detail window works on the
// entry that selected_ points to. Ownership therefore has to be set before a window is opened. The
// level-up tests also watch the medals, the countdown timer and the recorded saves.
class MaterialWindowsTest : public ItemWindowsTest {
  protected:
    // n materials owned: piece 0, which every player has, then toppings and
    // syrups (never other bases: those follow the set items).
    std::vector<int32_t> OwnMaterials(size_t n) {
        // Piece 0 goes in by hand and is skipped in the loop, so it can't be listed twice. A
        // larger n than there are ids makes resize pad with zeros, which repeats piece 0 and owns
        // fewer materials than asked.
        std::vector<int32_t> ids = {0};
        for (int32_t genre : {Material::GENRE_DECO, Material::GENRE_SAUCE})
            for (int32_t id : OfGenre(genre))
                if (id != 0)
                    ids.push_back(id);
        ids.resize(n);
        // Clearing first makes a second call replace the earlier ownership instead of adding to
        // it, so six and then seven means seven, not a mix.
        W().availList_.fill(false);
        for (int32_t id : ids)
            W().availList_[size_t(id)] = true;
        return ids;
    }
    SubForm* OpenInfo() { return Open(game::windows::manage::MakeMaterialInfoForm()); }
};

TEST(MaterialRules, MedalPriceAndFallingMedals) {
    // The prices fit rest / 20 + 1 in whole numbers: 59 gives 2 + 1 = 3, 60 gives 4 and 200 gives
    // 11. The falling medals follow the price but stop at ten, as the last two rows show.
    const struct {
        int32_t rest, price, falling;
    } rows[] = {{0, 1, 1},     {19, 1, 1},    {59, 3, 3},     {60, 4, 4},
                {199, 10, 10}, {200, 11, 10}, {5000, 251, 10}};
    for (const auto& r : rows) {
        EXPECT_EQ(mat::MedalPrice(r.rest), r.price) << r.rest;
        EXPECT_EQ(mat::FallingMedals(r.rest), r.falling) << r.rest;
    }
}

TEST_F(MaterialWindowsTest, SixEntriesOnOnePageASeventhMakesTwo) {
    OwnMaterials(6);
    OpenInfo();
    // pageMaxNow_ is the index of the last page, not the number of pages: 0 for six entries, 1 for
    // seven.
    EXPECT_EQ(T().pageMaxNow_, 0);
    manager->RemoveAllForms();
    Frame();
    OwnMaterials(7);
    SubForm* w = OpenInfo();
    EXPECT_EQ(T().pageMaxNow_, 1);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->page_, 1);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->page_, 0);  // wraps
    Step({Canvas::KEY_UP});
    EXPECT_EQ(w->select_, 5);  // six rows, whatever the page holds
}

TEST_F(MaterialWindowsTest, StrengtheningListLeavesPlatesOut) {
    auto ids = OwnMaterials(3);
    // One plate is owned beside three other materials. The size check matters as much as the loop,
    // because the loop alone would also pass on an empty list.
    const auto plates = OfGenre(Material::GENRE_DISH);
    ASSERT_FALSE(plates.empty());
    W().availList_[size_t(plates.front())] = true;
    Open(game::windows::manage::MakeItemUseMaterialListForm());
    for (const auto& m : WorldSweets::Get().materialList_)
        EXPECT_NE(m->genre_, Material::GENRE_DISH);
    EXPECT_EQ(WorldSweets::Get().materialList_.size(), 3u);
    Decide();  // row 0: the item-use window for it
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_ITEM_USE);
    EXPECT_EQ(M().tempDetailMaterial->id_, WorldSweets::Get().materialList_[0]->id_);
}

TEST_F(MaterialWindowsTest, RowTwoOfPageOneOpensEntryEightAndEmptyRowsNothing) {
    OwnMaterials(10);
    OpenInfo();
    // An entry is page * 6 + row, so page 1 and row 2 give 6 + 2 = 8. Ten entries fill only rows 0
    // to 3 of this page.
    Step({Canvas::KEY_RIGHT});
    Step({Canvas::KEY_DOWN});
    Step({Canvas::KEY_DOWN});
    Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_MATERIAL_DETAIL);
    EXPECT_EQ(M().selected_, 8);
    EXPECT_EQ(M().tempDetailMaterial->id_, WorldSweets::Get().materialList_[8]->id_);
    Back();
    // The cursor must still be on row 2 after the detail window closes, or these three presses
    // would not end on row 5.
    Step({Canvas::KEY_DOWN});
    Step({Canvas::KEY_DOWN});
    Step({Canvas::KEY_DOWN});  // row 5 of page 1: entry 11, past the end
    Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_MATERIAL_INFO);
}

TEST_F(MaterialWindowsTest, MedalLevelUpCostsByRestEndsAtZeroExperienceAndSaves) {
    const auto ids = OwnMaterials(1);
    auto piece = Piece(ids[0]);
    // With 59 experience missing, the price is 59 / 20 + 1 = 3 medals. The max only keeps the
    // experience from going negative; a piece needing less than 59 in total would cost less than
    // the three expected below.
    piece->exp_ = std::max(0, piece->NextLvNeedExp() - 59);
    const int32_t level = piece->lv_;
    App().AddMedal(10);
    const int32_t medals = App().GetMedal();
    OpenInfo();
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_MATERIAL_DETAIL);
    Decide();
    // The medals are paid when the level-up starts, while the level itself changes only once the
    // timer has run out.
    EXPECT_EQ(App().GetMedal(), medals - 3);
    EXPECT_TRUE(W().autoSave_);
    EXPECT_EQ(Top()->Manage().materialLvUpTimer_, 69);
    // This step and the 69 that follow make 70, enough to outlast the timer that read 69 above.
    Step({Canvas::KEY_SOFT2});  // no back key while it runs
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_MATERIAL_DETAIL);
    Steps(69);
    EXPECT_EQ(piece->lv_, level + 1);
    EXPECT_EQ(piece->exp_, 0);
    EXPECT_EQ(M().tempDetailMaterial->lv_, level + 1);
    // The assertion stops the test before back() is called on an empty vector.
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back(), "save");
}

TEST_F(MaterialWindowsTest, TooFewMedalsAndPlatesGiveNoLevelUp) {
    const auto ids = OwnMaterials(1);
    auto piece = Piece(ids[0]);
    piece->exp_ = std::max(0, piece->NextLvNeedExp() - 60);  // 4 medals
    // Taking away the whole balance before adding makes the count exactly 3, one less than the
    // price of 60 / 20 + 1 = 4.
    App().SubMedal(App().GetMedal());
    App().AddMedal(3);
    OpenInfo();
    Decide();
    Decide();
    EXPECT_EQ(App().GetMedal(), 3);
    EXPECT_EQ(Top()->Manage().materialLvUpTimer_, 0);

    // A plate is tried with plenty of medals, so only its genre can explain the refusal. The list
    // and selected_ are set by hand because the detail window is opened here without a list window
    // choosing the entry.
    const int32_t plate = OfGenre(Material::GENRE_DISH).front();
    App().AddMedal(100);
    WorldSweets::Get().materialList_ = {Piece(plate)};
    M().selected_ = 0;
    Open(game::windows::manage::MakeMaterialDetailWindow());
    Decide();
    EXPECT_EQ(Top()->Manage().materialLvUpTimer_, 0);
}

TEST_F(MaterialWindowsTest, NewMarksOfEveryMaterialShownClearWhenTheDetailCloses) {
    const auto ids = OwnMaterials(4);
    for (int32_t id : ids)
        W().SetNewMaterial(id);
    OpenInfo();
    Decide();
    // The window opens on entry 0, goes to 1, back to 0 and then round to 3. Entry 2 is never
    // shown, so it alone keeps its mark below.
    Step({Canvas::KEY_RIGHT});
    Step({Canvas::KEY_LEFT});
    Step({Canvas::KEY_LEFT});  // wraps to the last
    const auto& list = WorldSweets::Get().materialList_;
    EXPECT_EQ(M().selected_, int32_t(list.size()) - 1);
    for (int32_t id : ids)
        EXPECT_TRUE(W().CheckNewMaterialId(id));  // only once the window closes
    Back();
    EXPECT_FALSE(W().CheckNewMaterialId(list[0]->id_));
    EXPECT_FALSE(W().CheckNewMaterialId(list[1]->id_));
    EXPECT_TRUE(W().CheckNewMaterialId(list[2]->id_));
    EXPECT_FALSE(W().CheckNewMaterialId(list[3]->id_));
}

}  // namespace
}  // namespace sweetshop::test
