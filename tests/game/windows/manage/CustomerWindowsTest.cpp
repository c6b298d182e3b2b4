// The customer card: browse mode over the discovered customers, the money
// and bar a card shows, the favourite's threshold, and a card with no one
// to show.
#include <gtest/gtest.h>

#include "framework/render/CanvasInput.h"
#include "game/floor/Human.h"
#include "game/floor/Roster.h"
#include "game/save/SaveParts.h"
#include "game/windows/manage/ShopWindows.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::manage;
using tovel::vanta::ui::CanvasInput;

class CustomerWindowsTest : public UpdateTest {
  protected:
    CustomerWindowsTest() {
        Game();
        am::RegisterShopWindowKinds();
        // A pool of 90 people, none discovered; place i holds person i.
        auto& pool = game::save::HeldWorld::Get().humans_;
        pool.clear();
        for (int32_t id = 0; id < 90; ++id) {
            auto h = core::New<game::floor::Human>();
            h->id_ = id;
            pool.push_back(h);
        }
        SubForm::Shared().core.humanId_ = -1;
    }
    static game::floor::Human* Person(int32_t id) { return game::floor::PoolPerson(id); }
    static void Discover(int32_t id) {
        ASSERT_NE(Person(id), nullptr) << id;
        Person(id)->comeAmountLimit_ = 3;
    }
};

TEST_F(CustomerWindowsTest, OneDiscoveredCustomerKeepsThePage) {
    Discover(30);
    SubForm* w = Open(WindowKinds::TYPE_CUSTOMER_DATA);
    for (int32_t k : {CanvasInput::KEY_LEFT, CanvasInput::KEY_RIGHT}) {
        Step({k});
        EXPECT_EQ(w->page_, 0);
    }
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_CUSTOMER_DATA);
}

TEST_F(CustomerWindowsTest, BrowsingWrapsBothWays) {
    for (int32_t id : {22, 40, 77})
        Discover(id);
    SubForm* w = Open(WindowKinds::TYPE_CUSTOMER_DATA);
    Step({CanvasInput::KEY_LEFT});
    EXPECT_EQ(w->page_, 2);
    Step({CanvasInput::KEY_RIGHT});
    EXPECT_EQ(w->page_, 0);
    RecordingPainter g;
    am::DrawCustomerData(*w, g);
    EXPECT_TRUE(SubForm::Shared().manage.delNewBufKyaku_[22]);
}

TEST_F(CustomerWindowsTest, NoDiscoveredCustomerClosesTheCard) {
    Open(WindowKinds::TYPE_CUSTOMER_DATA);
    Step();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_CUSTOMER_DATA);
}

TEST_F(CustomerWindowsTest, BackClosesAndResetsTheShownCustomer) {
    Discover(25);
    SubForm::Shared().core.humanId_ = 25;
    Open(WindowKinds::TYPE_CUSTOMER_DATA);
    Back();
    Step();
    EXPECT_EQ(SubForm::Shared().core.humanId_, -1);
}

TEST_F(CustomerWindowsTest, MoneyShownRoundedUpToTensAndCapped) {
    game::floor::Human* h = Person(30);
    ASSERT_NE(h, nullptr);
    h->money_lv_ = 1;  // adds nothing: 200 x 1 - 200
    struct Case {
        int32_t base;
        int64_t shown;
    } cases[] = {{0, 0},
                 {3, 10},
                 {10, 10},
                 {1235, 1240},
                 {1240, 1240},
                 {9999995, 9999999},
                 {20000000, 9999999}};
    for (const Case& c : cases) {
        h->defaultMoney_ = c.base;
        EXPECT_EQ(am::CustomerMoneyShown(*h), c.shown) << c.base;
    }
}

TEST_F(CustomerWindowsTest, GaugeWidthAndFavouriteThreshold) {
    struct Case {
        int32_t satisfaction, width;
    } cases[] = {{0, 0}, {38, 0}, {39, 1}, {999, 25}, {1000, 26}, {5000, 26}, {-4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(am::SatisfactionGaugeWidth(c.satisfaction), c.width) << c.satisfaction;
    EXPECT_FALSE(am::ShowsFavourite(99));
    EXPECT_TRUE(am::ShowsFavourite(100));
}

}  // namespace
}  // namespace sweetshop::test
