// A whole tasting by a challenge's first judge, driven by the making screen
// in its hall-of-fame mode: the judge's arrival with the likes it announces,
// its comments while the highlighted row moves, pieces placed, the sweet
// served by the soft key, the like slots sent to the judge one after
// another, and every note's points on the gauge, which fills while drawn.

#include <gtest/gtest.h>

#include "game/persons/Roster.h"
#include "tests/game/making/MakingDrawFixture.h"

namespace sweetshop::test {
namespace {

using game::persons::Human;

class TastingRun : public MakingDrawTest {
  protected:
    TastingRun() {
        game::persons::CreateAllCharaData();
        // Segment 0, likes from a = 0 (no random draw needed past the list).
        AppData::Context().randomScript_ = [](int32_t) { return 0; };
        M().makingMode_ = MakingForm::MODE_DENDOU;
        screen->mode_ = MakingForm::MODE_DENDOU;
        M().dendouJudgeMax_ = 3;
        M().nowDendouDiff_ = 1;
        // Out of reach: the judge is never satisfied, so nothing ends here.
        M().DENDOU_BORDER_DIFF_1 = {395, 395, 395, 395, 395};
        M().dendouFirstInit_ = true;
        M().first_init = true;
        Sweet().ResetSweets();
        Frame1();  // the challenge set up, plate 12 laid
        Toppings({8, 9, 10});
        Lists().availMain_ = {MaterialList::At(0), MaterialList::At(2), MaterialList::At(13)};
        for (auto* list : {&Lists().availMain_, &Lists().availDeco_})
            for (auto& p : *list)
                p->used_ = false;
    }
    ~TastingRun() override { AppData::Context().randomScript_ = nullptr; }
    static Human& Judge() { return MakingForm::O().D_Chara_1; }
    // Frames, each updated and drawn, until done holds.
    template <class F>
    bool Run(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Frame1();
        }
        return done();
    }
};

TEST_F(TastingRun, FromArrivalToTheLastNote) {
    Human& judge = Judge();
    const auto& likes = *MakingForm::JudgeLikes(1);
    ASSERT_TRUE(Run([&] { return judge.like_3_frame != -1; }, 600))
        << "the first judge announces three likes";
    EXPECT_EQ(judge.like_1_kind, likes[0]);
    EXPECT_EQ(judge.like_3_kind, likes[2]);
    for (int32_t n = 1; n <= 3; ++n)
        EXPECT_TRUE(Human::LikeAdded(n));
    EXPECT_FALSE(Human::LikeAdded(4)) << "the fourth is kept back";
    ASSERT_TRUE(Run([&] { return !screen->CantSelectNowIs(); }, 400)) << "the curtain opens";
    EXPECT_EQ(judge.like_1_x, 129) << "the icons sit in their slots";
    EXPECT_EQ(judge.like_3_y, 216);

    // A base, then two toppings, each commented on as the row moves to it.
    EXPECT_EQ(M().selectCategory_, MakingForm::CATEGORY_MAIN);
    Decide();
    ASSERT_TRUE(Run([&] { return !screen->CantSelectNowIs(); }, 400));
    EXPECT_EQ(M().selectCategory_, MakingForm::CATEGORY_DECO);
    int32_t comments = 0;
    for (int32_t row = 0; row < 2; ++row) {
        if (row > 0) {
            judge.dendouFukidashiFrame_ = -1;
            Frame1({Canvas::KEY_DOWN});
            comments += judge.dendouFukidashiFrame_ != -1 || judge.CheckWaitAddNewLike();
        }
        Decide();
        ASSERT_TRUE(Run([&] { return !screen->CantSelectNowIs(); }, 400));
    }
    EXPECT_EQ(comments, 1);
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 4) << "the plate and three pieces";
    const int32_t spent = M().costNow_;
    EXPECT_GT(spent, 0);

    const int32_t gauge = M().dendou_manzoku_gauge;
    EXPECT_EQ(gauge, 0) << "no gauge before the serve";
    Frame1();                   // the serve key's label shows
    Step({Canvas::KEY_SOFT2});  // "完成"
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    Decide();
    ASSERT_TRUE(Run([&] { return M().dendouSaitenFrame_ >= 0; }, 200)) << "served, slid out";
    // The told likes' scores, each less 5 (the random draw's 0), and ten
    // small notes for the like never told.
    const int32_t expected = judge.GetAllDendouSaitenPoint(false) - 3 * 5 + 10;
    EXPECT_GT(expected, 10);
    int32_t tasted = 0;
    ASSERT_TRUE(Run(
        [&] {
            for (int32_t n = 1; n <= 4; ++n)
                tasted += judge.Slot(n).attackFrame == 39;
            return tasted == 4 && judge.effectBurst_.empty();
        },
        1000));
    Run([] { return false; }, 40);  // the last particles reach the gauge
    EXPECT_EQ(tasted, 4);
    EXPECT_EQ(M().dendou_manzoku_gauge, expected) << "every note arrived";
    EXPECT_TRUE(judge.effectBurst_.empty());
    EXPECT_EQ(judge.state_, Human::STATE_DENDOU_SAITEN);
    for (int32_t n = 1; n <= 4; ++n)
        EXPECT_EQ(judge.Slot(n).frame, -1);
}

}  // namespace
}  // namespace sweetshop::test
