// A headless making: pieces of the master list added one by one on a test
// form that does what the making screen does each frame (update the shared
// sweet, announce its combos as labels, draw every piece), against figures
// worked out by hand from the master rows of the pieces used.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using game::sweets::MaterialList;

class MakingLoopTest : public SweetStackTest {
  protected:
    MakingLoopTest() { MaterialList::Create(); }

    // One frame of the making screen.
    void Frame() {
        Sweets& s = Shared();
        s.Update(ctx);
        if (comboMakeWait_ > 0) {
            comboMakeWait_--;
        } else {
            auto kinds = s.NowComboKindAll_();
            bool any = false;
            for (int32_t k : kinds)
                any = any || k != -1;
            if (any) {
                for (Material& p : s.haveMaterial_)
                    p.checkedComp_ = false;
                int32_t place = 0;
                for (int32_t k = 0; k < Sweets::COMBO_ALL; k++) {
                    if (kinds[size_t(k)] == -1)
                        continue;
                    s.AddComboPopup(Sweets::GetRecipeCaptionId(k), place++, k);
                    announced.push_back(k);
                    kinds[size_t(k)] = -1;
                }
                comboMakeWait_ = 30;
            }
        }
        for (Material& p : s.haveMaterial_) {
            p.Draw(nullptr, ctx);
            p.DrawEffect(nullptr, ctx);
        }
        frames++;
    }

    // Adds a piece and runs frames until it has landed, its labels have paid
    // out and every piece has released its bonus and its particles arrived.
    void Place(int32_t id) {
        Sweets& s = Shared();
        s.AddMaterial(id);
        for (int32_t i = 0; i < 400; i++) {
            Frame();
            bool settled = s.haveMaterial_.LastElement().emitEffect_ && s.NowComboNothing() &&
                           comboMakeWait_ == 0;
            for (const Material& p : s.haveMaterial_)
                settled = settled && p.appearanceMag_ + p.tasteMag_ + p.flavorMag_ == 0 &&
                          p.CheckEndEffect();
            if (settled)
                return;
        }
        FAIL() << "piece " << id << " never settled";
    }

    int32_t comboMakeWait_ = 0;
    int32_t frames = 0;
    std::vector<int32_t> announced;
};

TEST_F(MakingLoopTest, PlateBaseToppingsAndASyrup) {
    // 3 plate (white, back layer, balance 10), 5 base (yellow, middle, 10
    // degrees, sweetness 1, texture -1, cream 1, balance 40, 350 kcal),
    // 9 and 16 toppings (red fruit, 8 degrees, texture -1, balance 20, 20 kcal;
    // 9 small in the centre, 16 middle in front), 4 syrup (red fruit, liquid,
    // 6 degrees, texture -2, balance 20, 50 kcal, sauce colour 1).
    Place(3);
    Place(5);
    Place(9);
    EXPECT_TRUE(announced.empty());
    // 16 on 9: fruit on fruit and cold on cold once, the same colour in all
    // three passes.
    Place(16);
    EXPECT_EQ(announced, (std::vector<int32_t>{0, 7, 11}));
    Place(4);
    EXPECT_EQ(announced, (std::vector<int32_t>{0, 7, 11, 0, 6, 7, 11, 22}));

    Sweets& s = Shared();
    // Resting rows: the plate keeps 174, the syrup sinks 65 below 112.
    const std::vector<float> rows = {174, 161, 127, 127, 112};
    for (int32_t i = 0; i < 5; i++)
        EXPECT_EQ(s.haveMaterial_[i].groundNow_, rows[size_t(i)]) << i;
    EXPECT_EQ(s.haveMaterial_[4].y_, 177);
    EXPECT_FALSE(s.haveMaterial_[4].exist_);
    EXPECT_EQ(s.haveMaterial_[3].sauce_, 1);  // the syrup coloured the front topping

    EXPECT_EQ(s.calory_, 0 + 350 + 20 + 20 + 50);
    EXPECT_EQ(s.temperature_, (10 + 8 + 8 + 6) / 4);
    EXPECT_EQ(s.tex_, 3 - 1 - 1 - 1 - 2);
    EXPECT_EQ(s.sweet_, 1);
    EXPECT_EQ(s.fruit_, 3);
    EXPECT_EQ(s.cream_, 1);
    EXPECT_EQ(s.colorR_, 3);
    EXPECT_EQ(s.imageColor_, Sweets::COLOR_R);
    EXPECT_EQ(s.wayou_, 100);  // 110 held at 100
    EXPECT_EQ(s.sucret_, Sweets::SUCRET_YOUGASHI);

    // The labels' payouts, all risen into the sweet: after 16, fruit 1/1/1,
    // cold 0/8/0, colour 6/0/0; after the syrup, fruit 3/3/3 (one pair for
    // 16, two for the syrup), syrup 0/8/0, cold 0/24/0, colour 14/0/0,
    // soft 0/6/3.
    EXPECT_EQ(s.appearanceMag_, 1 + 6 + 3 + 14);
    EXPECT_EQ(s.tasteMag_, 1 + 8 + 3 + 8 + 24 + 6);
    EXPECT_EQ(s.flavorMag_, 1 + 3 + 3);
    EXPECT_EQ(s.finalAppearance_ - s.appearance_, s.appearanceMag_);
    EXPECT_EQ(s.finalTaste_ - s.taste_, s.tasteMag_);
    EXPECT_EQ(s.finalFlavor_ - s.flavor_, s.flavorMag_);
    for (int32_t k = 0; k < Sweets::COMBO_ALL; k++) {
        const bool made = k == 0 || k == 6 || k == 7 || k == 11 || k == 22;
        EXPECT_EQ(s.haveCombo_[size_t(k)], made ? 1 : 0) << k;
        EXPECT_EQ(ctx.World().discoverComboList_[size_t(k)], made) << k;
    }
    EXPECT_EQ(Making().comboAmountNow_, 8);

    // One particle per chunk of bonus, each drawing speed and direction:
    // 3 + 8 + 6 after 16; 9 + 8 + 15 + 14 + 9 after the syrup.
    EXPECT_EQ(ctx.draws.size(), size_t(3 * (17 + 55)));
    // Landings, then each label by the size of its payout on the top piece.
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{21, 21, 21, 21, 11, 11, 11, 21, 11, 11, 12, 11, 11}));
}

}  // namespace
}  // namespace sweetshop::test
