// The sweet's data model: a new sweet, adding pieces, copies and resets.

#include "game/sweets/Sweets.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "game/state/GameContext.h"
#include "tests/game/sweets/SweetStack.h"
#include "tests/game/sweets/SweetsFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::MaterialList;

TEST_F(SweetStackTest, ANewSweetStartsEmptyAtItsInitialValues) {
    Sweets s;
    EXPECT_EQ(s.sellPrice_, 999999999);
    EXPECT_EQ(s.tex_, 3);
    EXPECT_EQ(s.mostHeight_, 255);
    EXPECT_EQ(s.name_.ToUtf8(), "創作中のお菓子");
    // An empty slot is -1 here but 0 in haveCombo_, so the two arrays cannot be tested for
    // emptiness in the same way.
    for (int32_t k : s.NowComboKindAll_())
        EXPECT_EQ(k, -1);
    for (int32_t k : s.haveCombo_)
        EXPECT_EQ(k, 0);
    for (int32_t m : s.trendBoostMonth_)
        EXPECT_EQ(m, -1);
    EXPECT_EQ(s.evolved_id, -1);
    EXPECT_TRUE(s.huttobiflag_);
    EXPECT_EQ(s.OVER_HEIGHT_FRAME, 100);
    EXPECT_EQ(Sweets::icon_zure_x(), -4);
    EXPECT_EQ(Sweets::icon_zure_y(), -2);
    EXPECT_EQ(Sweets::gaugeMag()[5], 1.0);
}

TEST_F(SweetStackTest, TheSharedSweetIsOnePerGameContext) {
    Sweets& first = Sweets::GetInstance();
    first.appearance_ = 7;
    EXPECT_EQ(&Sweets::GetInstance(), &first);
    // The shared sweet belongs to its context. After the rebuild the old reference is not used any
    // more; the instance is asked for again and starts from its initial values.
    game::state::GameContext::Rebuild();
    EXPECT_EQ(Sweets::GetInstance().appearance_, 0);
}

TEST_F(SweetStackTest, AddMaterialCopiesTheMasterPieceAndStartsItAboveThePlate) {
    // With the world's list in place AddMaterial copies from it, including values that have grown
    // since. The next test covers the case without a list.
    MaterialList::Create();
    MaterialList::At(5)->appearance_ = 77;  // a grown master piece
    Sweets a, b;
    a.AddMaterial(5);
    // With 10 and 20 the longer call makes the same piece as the short one. The fourth argument is
    // added to the start height: 79 + 12 = 91.
    b.AddMaterial(5, 10, 20);
    b.AddMaterial(5, 10, 20, 12);
    const Material& p = a.haveMaterial_[0];
    EXPECT_EQ(p.appearance_, 77);
    EXPECT_EQ(p.y_, 79);
    EXPECT_EQ(p.vy_, 0);
    EXPECT_TRUE(p.havePara_);
    // Record takes a reference it can call Serialize on, hence the cast. Equal bytes mean that all
    // values the piece stores agree.
    EXPECT_EQ(Record(const_cast<Material&>(p)), Record(b.haveMaterial_[0]));
    EXPECT_EQ(b.haveMaterial_[0].y_, 79);
    EXPECT_EQ(b.haveMaterial_[1].y_, 91);
}

TEST_F(SweetStackTest, WithoutTheWorldsListAPieceTakesItsIdsMasterValues) {
    Sweets s;
    s.AddMaterial(5);
    // 500 has no master values. The piece is added all the same, with its id and havePara_ set and
    // genre 0.
    s.AddMaterial(500);
    const Material master(5);
    EXPECT_EQ(s.haveMaterial_[0].id_, 5);
    EXPECT_EQ(s.haveMaterial_[0].calory_, master.calory_);
    EXPECT_EQ(s.haveMaterial_[0].imgId_, master.imgId_);
    EXPECT_EQ(s.haveMaterial_[0].y_, 79);
    EXPECT_EQ(s.haveMaterial_[1].id_, 500);
    EXPECT_EQ(s.haveMaterial_[1].genre_, 0);
    EXPECT_TRUE(s.haveMaterial_[1].havePara_);
}

TEST_F(SweetStackTest, CopySweetsCopiesItsListAndNothingElse) {
    Sweets src, dst;
    Stack(src, {Plate(), Piece{.id = 5}});
    // Every field gets a value of its own on both sides.
    int32_t v = 1;
    // Counting v up gives each field in this list a number of its own, so a value copied into the
    // wrong field would show. Fields that must not be copied are listed too, so that a copy of
    // them would be noticed in the target.
    for (int32_t* f : {&src.sweet_,
                       &src.appearance_,
                       &src.taste_,
                       &src.appearanceBoost_,
                       &src.tasteBoost_,
                       &src.flavorBoost_,
                       &src.finalAppearance_,
                       &src.finalTaste_,
                       &src.finalFlavor_,
                       &src.defaultPrice_,
                       &src.calory_,
                       &src.sucret_,
                       &src.temperature_,
                       &src.imageColor_,
                       &src.sellPrice_,
                       &src.sucretKind_,
                       &src.foodCost_,
                       &src.flavor_,
                       &src.tex_,
                       &src.colorR_,
                       &src.colorG_,
                       &src.colorB_,
                       &src.colorY_,
                       &src.colorP_,
                       &src.colorK_,
                       &src.colorW_,
                       &src.fruit_,
                       &src.chocolate_,
                       &src.cream_,
                       &src.recipeId_,
                       &src.popChild_man_,
                       &src.popElder_woman_,
                       &src.mostHeight_,
                       &src.bonusAppearance_,
                       &src.bonusPop_,
                       &src.totalSellAmount_,
                       &src.totalSellMoney_,
                       &src.month_ela,
                       &src.kyoukaAmount_,
                       &src.kyoukaAmountTemper_,
                       &src.haveOrder_,
                       &src.wayou_,
                       &src.appearanceMag_,
                       &src.tasteMag_,
                       &src.flavorMag_,
                       &src.useItemAmount_,
                       &src.x_,
                       &src.OverHeight_,
                       &src.comboCount,
                       &src.evolved_id})
        *f = v++;
    src.trendBoostMonth_[11] = 4;
    src.calory_over = true;
    src.calory_over_amount = 3;
    src.friendSweets_ = true;
    src.friendName_ = core::String(u"a");
    // Slot 4 is unmade in the source and 30 in the target; slot 5 is made in the source. The copy
    // passes over zeros, so the 30 stays and the 1 goes across.
    src.haveCombo_[4] = 0;
    src.haveCombo_[5] = 1;
    dst.haveCombo_[4] = 30;
    dst.wayou_ = -40;
    dst.useItemAmount_ = 6;
    dst.appearanceMag_ = 9;
    dst.x_ = 33;
    dst.OverHeight_ = 50;
    dst.comboCount = 2;
    // Three pieces against two in the source, so a copy that appended or only overwrote in place
    // would leave the wrong number.
    Stack(dst, {Plate(), Plate(), Plate()});

    // The object called is the source and the argument the target. Mixing them up would overwrite
    // the sweet that was to be kept.
    src.CopySweets(dst);
    EXPECT_EQ(dst.sweet_, src.sweet_);
    EXPECT_EQ(dst.finalFlavor_, src.finalFlavor_);
    EXPECT_EQ(dst.colorW_, src.colorW_);
    EXPECT_EQ(dst.mostHeight_, src.mostHeight_);
    EXPECT_EQ(dst.kyoukaAmountTemper_, src.kyoukaAmountTemper_);
    EXPECT_EQ(dst.haveOrder_, src.haveOrder_);
    EXPECT_EQ(dst.trendBoostMonth_[11], 4);
    EXPECT_TRUE(dst.calory_over);
    EXPECT_EQ(dst.calory_over_amount, 3);
    EXPECT_EQ(dst.friendName_.ToUtf8(), "a");
    // Not copied: balance, bonus points, items, position, over-height and
    // the combo working fields; an unmade combo keeps the target's.
    EXPECT_EQ(dst.wayou_, -40);
    EXPECT_EQ(dst.appearanceMag_, 9);
    EXPECT_EQ(dst.useItemAmount_, 6);
    EXPECT_EQ(dst.x_, 33);
    EXPECT_EQ(dst.OverHeight_, 50);
    EXPECT_EQ(dst.comboCount, 2);
    // The source has a number of its own here, so the initial -1 shows that the field was left
    // alone.
    EXPECT_EQ(dst.evolved_id, -1);
    EXPECT_EQ(dst.haveCombo_[4], 30);
    EXPECT_EQ(dst.haveCombo_[5], 1);
    // The pieces are new pieces with the source's values.
    ASSERT_EQ(dst.haveMaterial_.Size(), 2);
    EXPECT_EQ(dst.haveMaterial_[1].id_, 5);
    // Separate objects, so moving or changing a piece of one sweet does not move the piece of the
    // other.
    EXPECT_NE(&dst.haveMaterial_[1], &src.haveMaterial_[1]);
}

TEST_F(SweetStackTest, ResettingAnySweetClearsTheSharedSweetsValues) {
    // The sweet reset below is a different one, yet its reset also sets nine values of this shared
    // sweet to zero, along with parts of the making state. Resetting a window's sweet while the
    // shared one is in use therefore loses them.
    Sweets& shared = Shared();
    shared.appearance_ = shared.taste_ = shared.flavor_ = 5;
    shared.appearanceMag_ = shared.tasteMag_ = shared.flavorMag_ = 6;
    shared.finalAppearance_ = shared.finalTaste_ = shared.finalFlavor_ = 7;
    Making().chance_ = 40;
    Making().nehudaChanging_ = 300;
    Making().eraseDendouSweets_ = true;
    Material::huttobiNow_() = true;

    Sweets window;
    Stack(window, {Plate()});
    window.appearance_ = 3;
    window.haveCombo_[2] = 30;
    window.OverHeight_ = 12;
    // This flag and drawRealTimeData_ are put to the opposite of what the reset leaves, or the
    // checks would pass without it.
    window.huttobiflag_ = false;
    ctx.World().drawRealTimeData_ = false;
    window.ResetSweets(ctx);
    EXPECT_EQ(window.haveMaterial_.Size(), 0);
    EXPECT_EQ(window.appearance_, 3);  // the window's own raw value stays
    EXPECT_EQ(window.haveCombo_[2], 0);
    EXPECT_EQ(window.OverHeight_, 0);
    EXPECT_TRUE(window.huttobiflag_);
    EXPECT_FALSE(Material::huttobiNow_());
    for (int32_t v : {shared.appearance_, shared.taste_, shared.flavor_, shared.appearanceMag_,
                      shared.tasteMag_, shared.flavorMag_, shared.finalAppearance_,
                      shared.finalTaste_, shared.finalFlavor_})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(Making().chance_, 0);
    EXPECT_EQ(Making().nehudaChanging_, 0);
    EXPECT_TRUE(Making().first_init);
    // ResetSweets leaves this flag as it is; ResetDendouSweets, called further down, is the one of
    // the two that clears it.
    EXPECT_TRUE(Making().eraseDendouSweets_);
    EXPECT_TRUE(ctx.World().drawRealTimeData_);

    // Off again, to tell the two resets apart: ResetSweets turned it on, ResetDendouSweets must
    // leave it off.
    ctx.World().drawRealTimeData_ = false;
    window.ResetDendouSweets(ctx);
    EXPECT_FALSE(Making().eraseDendouSweets_);
    EXPECT_FALSE(ctx.World().drawRealTimeData_);
}

TEST_F(SweetStackTest, NowComboKindComesToNameTheTallyAfterTheFirstEvaluation) {
    Sweets& s = Shared();
    s.NowComboKindAll_()[3] = 9;  // the sweet's own slots until then
    EXPECT_EQ(s.nowComboAll_[3], 0);
    Stack(s, {Plate(), Piece{.fruit = 1}, Piece{.fruit = 1}});
    // The first evaluation switches NowComboKindAll_ from the sweet's own slots to nowComboAll_.
    // The two fruit pieces make combo 0, so slot 0 reads 1. The 9 written to slot 3 is no longer
    // seen, because it went into the slots used before.
    s.Update(ctx);
    // The checks that follow depend on the two names meaning the same array, so the test stops
    // here if they do not.
    ASSERT_TRUE(s.NowComboKindAliased());
    EXPECT_EQ(s.NowComboKindAll_()[0], 1);
    EXPECT_EQ(s.NowComboKindAll_()[3], -1);
    // The making screen writes -1 through the one name; the other sees it.
    s.NowComboKindAll_()[0] = -1;
    EXPECT_EQ(s.nowComboAll_[0], -1);
    // A reset does not undo the switch: a write through one name still shows through the other.
    s.ResetSweets(ctx);
    s.nowComboAll_[7] = 1;
    EXPECT_EQ(s.NowComboKindAll_()[7], 1);
}

TEST_F(SweetStackTest, QueriesOfTheStack) {
    Sweets s;
    // Without a base the two similarly named methods differ: ID gives 0, which is also the id of a
    // real material, while Id gives -1. Only the second can tell that no base was found.
    EXPECT_EQ(s.GetMainMaterialID(), 0);
    EXPECT_EQ(s.GetMainMaterialId(), -1);
    // With two bases in the stack the lower one is reported, 21 and not 5. The decoration between
    // plate and base is passed over.
    Stack(s, {Piece{.genre = Material::GENRE_DISH, .id = 12}, Piece{.id = 9},
              Piece{.genre = Material::GENRE_MAIN, .id = 21},
              Piece{.genre = Material::GENRE_MAIN, .id = 5}});
    EXPECT_EQ(s.GetMainMaterialID(), 21);
    EXPECT_EQ(s.GetMainMaterialId(), 21);
    EXPECT_EQ(s.GetDishMaterialId(), 12);
    s.Flush(6);
    for (const Material& p : s.haveMaterial_)
        EXPECT_EQ(p.flash_, 6);
    // A sweet still counts as new at 2 and no longer at 3.
    s.month_ela = 2;
    EXPECT_TRUE(s.CheckNewSweets());
    s.month_ela = 3;
    EXPECT_FALSE(s.CheckNewSweets());
}

TEST_F(SweetStackTest, PiecesAddedAfterRemovalStartBlank) {
    auto s = core::New<Sweets>();
    Stack(*s, {Plate(), {.genre = Material::GENRE_MAIN}});
    Material& top = s->haveMaterial_.LastElement();
    // Gives the particle list a buffer, and the next line moves exist_ off its initial value, so
    // leftovers would be visible when the place is used again.
    top.effect_.resize(5);
    top.exist_ = false;
    // The addresses are noted for comparison later; after RemoveLast the piece itself no longer
    // counts as part of the list.
    const Material* storage = &top;
    const game::data::effect::Effect* particles = top.effect_.data();
    s->haveMaterial_.RemoveLast();
    EXPECT_EQ(s->haveMaterial_.Size(), 1);
    // The place is still in memory, but the index check and the iterators go by the list's size,
    // so it is out of reach.
    EXPECT_THROW(s->haveMaterial_.ElementAt(1), std::out_of_range);
    EXPECT_EQ(std::distance(s->haveMaterial_.begin(), s->haveMaterial_.end()), 1);
    // The same place is handed out again with its fields back at their initial values. The
    // particle list is emptied but not freed, which saves an allocation when it fills again.
    Material& again = s->haveMaterial_.AddNew();
    EXPECT_EQ(&again, storage) << "the storage is kept";
    EXPECT_TRUE(again.exist_);
    EXPECT_FALSE(again.emitEffect_);
    EXPECT_TRUE(again.effect_.empty());
    EXPECT_GE(again.effect_.capacity(), 5u);
    // Five fit in the kept capacity, so the vector does not reallocate and data() must return the
    // old address.
    again.effect_.resize(5);
    EXPECT_EQ(again.effect_.data(), particles) << "the particles' room is kept with its place";
    EXPECT_EQ(again.genre_, 0);
    s->haveMaterial_.RemoveAllElements();
    EXPECT_TRUE(s->haveMaterial_.Empty());
}

// A static look-up that needs no sweet or world, hence the plain TEST. Ids without a picture of
// their own give 1, and so do ids out of range such as -1 and 200.
TEST(SweetsTables, ShelfPictureOfEachMaterialId) {
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 25}, {1, 5},   {2, 6},   {5, 4}, {6, 2},  {21, 7}, {29, 0},  {30, 3}, {35, 8},
        {39, 9}, {46, 16}, {54, 24}, {3, 1}, {38, 1}, {55, 1}, {113, 1}, {-1, 1}, {200, 1}};
    for (auto [id, picture] : cases)
        EXPECT_EQ(Sweets::GetShelfMaterialDrawID(id), picture) << id;
}

TEST(SweetsTables, ComboCaptionsAndRows) {
    // Captions run from 0 to 22, matching the 23 combo slots of a sweet. An index on either side
    // of that range gives an empty text and does not fail.
    EXPECT_EQ(Sweets::GetRecipeCaptionId(0).ToUtf8(), "ﾌﾙｰﾂｺﾝﾎﾞ");
    EXPECT_EQ(Sweets::GetRecipeCaptionId(22).ToUtf8(), "ﾌﾝﾜｰﾘｺﾝﾎﾞ");
    EXPECT_EQ(Sweets::GetRecipeCaptionId(23).ToUtf8(), "");
    EXPECT_EQ(Sweets::GetRecipeCaptionId(-1).ToUtf8(), "");
    // The first argument picks the combo's row and the second the parameter within it, so
    // exchanging them would read another entry.
    EXPECT_EQ(Sweets::ComboPara(Sweets::COMBO_DECOSIRO, Sweets::PARA_FLAVOR), 4);
    EXPECT_EQ(Sweets::ComboPara(Sweets::COMBO_LARGE_MIDDLE_SMALL, Sweets::PARA_APPEARANCE), 20);
    EXPECT_EQ(Sweets::ComboPara(Sweets::COMBO_SWEET_SWEET, Sweets::PARA_TASTE), 3);
}

}  // namespace
}  // namespace sweetshop::test
