// A whole tasting by a judge with four likes, driven by the scripted making
// screen: arrival, the likes told one by one, pieces placed and commented
// on, the slots sent to the judge, and every note's points on the gauge.

#include <gtest/gtest.h>

#include "tests/game/floor/TastingFixture.h"
#include "tests/game/floor/TastingStandIn.h"

namespace sweetshop::test {
namespace {

using TastingRunTest = TastingTest;

TEST_F(TastingRunTest, FromArrivalToTheLastNote) {
    Human judge;
    MakingStandIn making(judge);
    Draws({});
    making.Arrive({LIKE_KIND_SWEET, LIKE_KIND_CHOCOLATE, LIKE_KIND_FRUITY, LIKE_KIND_BITTER});
    int32_t frames = 0;
    while (judge.like_4_frame == -1 && frames < 600) {
        making.Frame();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the judge told all four likes";
    EXPECT_EQ(judge.like_1_kind, LIKE_KIND_SWEET);
    EXPECT_EQ(judge.like_4_kind, LIKE_KIND_BITTER);
    for (int32_t n = 1; n <= 4; ++n)
        EXPECT_TRUE(Human::LikeAdded(n));
    for (int32_t f = 0; f < 80; ++f)
        making.Frame();
    EXPECT_EQ(judge.like_1_x, 129) << "the icons sit in their slots";
    EXPECT_EQ(judge.like_4_y, 216);

    for (int32_t id : {20, 35, 61}) {
        making.Place(id);
        for (int32_t f = 0; f < 90; ++f)
            making.Frame();
    }
    EXPECT_EQ(MakingState::Get().costNow_, 3);
    // The sweet as made: sweet, chocolate and fruit, so three likes hold.
    auto& s = Sweet();
    s.sweet_ = 5;
    s.chocolate_ = 2;
    s.fruit_ = 2;
    const int32_t expected = judge.GetAllDendouSaitenPoint(false) - 4 * 5;
    EXPECT_EQ(expected, 104 + 110 + 117 + 39 - 20) << "fire 3: three likes, no bonus";

    making.Taste();
    int32_t tasted = 0;
    for (frames = 0; !MakingStandIn::Done() && frames < 1000; ++frames) {
        making.Frame();
        for (int32_t n = 1; n <= 4; ++n)
            if (judge.Slot(n).attackFrame == 39)
                ++tasted;
        RecordingPainter g;
        making.Draw(g);  // the notes hand their points over while drawn
    }
    ASSERT_TRUE(MakingStandIn::Done());
    EXPECT_EQ(tasted, 4);
    EXPECT_EQ(MakingStandIn::Points(), expected) << "every note arrived";
    EXPECT_TRUE(judge.effectBurst_.empty());
    EXPECT_EQ(judge.state_, Human::STATE_DENDOU_SAITEN);
    for (int32_t n = 1; n <= 4; ++n)
        EXPECT_EQ(judge.Slot(n).frame, -1);
}

}  // namespace
}  // namespace sweetshop::test
