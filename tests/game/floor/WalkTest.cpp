// Walking: step lengths, arrival, facing, the clerk speed curve and the way
// back to the kitchen.

#include "game/data/ShopObjects.h"
#include "tests/game/floor/FloorFixture.h"

namespace sweetshop::test {
namespace {

using WalkTest = FloorTest;

// Updates until arrival, or 0 when none came within the limit.
int32_t WalkUntilThere(Human& h, float toX, float toY, int32_t speed, int32_t limit = 1000) {
    // Move changes the person's own position, so each round starts from where the last one ended.
    // Updates count from 1, which leaves 0 free to mean no arrival.
    for (int32_t update = 1; update <= limit; ++update)
        if (h.Move(h.x_, h.y_, toX, toY, speed))
            return update;
    return 0;
}

// At speed 100 a vertical step is 1 pixel and a horizontal one 1.25, so 10 pixels take 10 updates
// down but 8 across. On the way to a shelf spot, a customer's facing also depends on the shelf
// visited before; clerks ignore that.
TEST_F(WalkTest, ArrivalAndFacing) {
    const struct {
        const char* name;
        float x, y, toX, toY;
        int32_t speed;
        bool clerk;
        int32_t before;              // beforeNowShelfID_
        int32_t arrives, direction;  // arrives -1: not counted
    } cases[] = {
        {"right, a quarter faster", 100, 100, 110, 100, 100, false, 9999, 8, Human::DIRECTION_UP},
        {"down", 100, 100, 100, 110, 100, false, 9999, 10, Human::DIRECTION_DOWN},
        {"left faces down", 110, 100, 100, 100, 100, false, 9999, 8, Human::DIRECTION_DOWN},
        {"up", 100, 110, 100, 100, 100, false, 9999, 10, Human::DIRECTION_UP},
        {"down and right", 100, 100, 110, 110, 100, false, 9999, -1, Human::DIRECTION_RIGHT},
        {"up and left", 110, 110, 100, 100, 100, false, 9999, -1, Human::DIRECTION_LEFT},
        {"half a pixel away", 100, 100, 100.5f, 100.5f, 100, false, 9999, 1, Human::DIRECTION_LEFT},
        {"shelf 2 from shelf 3", 200, 180, 160, 170, 100, false, 3, -1, Human::DIRECTION_DOWN},
        {"shelf 2 from shelf 1", 200, 180, 160, 170, 100, false, 1, -1, Human::DIRECTION_RIGHT},
        {"shelf 1 from shelf 0", 120, 180, 80, 170, 100, false, 0, -1, Human::DIRECTION_RIGHT},
        {"shelf 1 from shelf 3", 120, 180, 80, 170, 100, false, 3, -1, Human::DIRECTION_DOWN},
        {"shelf 0 from shelf 3", 20, 180, 40, 170, 100, false, 3, -1, Human::DIRECTION_DOWN},
        {"shelf 1 from shelf 5", 120, 180, 80, 170, 100, false, 5, -1, Human::DIRECTION_LEFT},
        {"shelf 3", 160, 180, 200, 170, 100, false, 9999, -1, Human::DIRECTION_RIGHT},
        {"a clerk keeps the plain rule", 200, 150, 160, 170, 100, true, 3, -1,
         Human::DIRECTION_DOWN},
        {"a clerk at shelf 3's spot", 160, 180, 200, 170, 100, true, 9999, -1, Human::DIRECTION_UP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Human h;
        Place(h, c.x, c.y, c.clerk);
        // A known facing to start from: the half-pixel case expects it unchanged, since being
        // placed does not turn the person.
        h.direction_ = Human::DIRECTION_LEFT;
        h.beforeNowShelfID_ = c.before;
        h.nowShelfID_ = 2;
        const int32_t arrived = WalkUntilThere(h, c.toX, c.toY, c.speed);
        if (c.arrives == -1) {
            EXPECT_GT(arrived, 0);
        } else {
            EXPECT_EQ(arrived, c.arrives);
        }
        // Exact equality holds because arrival sets the target itself rather than a sum of steps.
        EXPECT_EQ(h.x_, c.toX);
        EXPECT_EQ(h.y_, c.toY);
        EXPECT_EQ(h.direction_, c.direction);
    }
}

// Seven steps of 1.25 lead from 100 to 108.75, and the eighth arrives. Only that arrival copies
// nowShelfID_ into beforeNowShelfID_, which reads 9999 until then.
TEST_F(WalkTest, TheEighthStepOfAHorizontalWalkSnapsAndRecordsTheShelf) {
    Human h;
    Place(h, 100, 100);
    h.nowShelfID_ = 5;
    for (int i = 1; i <= 7; ++i)
        ASSERT_FALSE(h.Move(h.x_, h.y_, 110, 100, 100)) << i;
    EXPECT_EQ(h.x_, 108.75f);
    EXPECT_EQ(h.beforeNowShelfID_, 9999);
    EXPECT_TRUE(h.Move(h.x_, h.y_, 110, 100, 100));
    EXPECT_EQ(h.x_, 110.0f);
    EXPECT_EQ(h.beforeNowShelfID_, 5);

    // Less than a pixel away is a placement, not a step.
    Human near;
    Place(near, 100, 100);
    near.nowShelfID_ = 5;
    EXPECT_TRUE(near.Move(100, 100, 100.5f, 100.5f, 100));
    EXPECT_EQ(near.beforeNowShelfID_, 9999);
}

// Up to 200 the speed is kept, above it each further stretch adds less, and negative input gives
// 0. For example, 250 becomes 200 + 50 * 0.8 = 240, and the 1000 points from 1000 to 2000 add only
// 100.
TEST_F(WalkTest, ClerkSpeedCurve) {
    const struct {
        int32_t s, bent;
    } curve[] = {{-5, 0},    {0, 0},     {199, 199}, {200, 200}, {250, 240},  {399, 359},
                 {400, 360}, {600, 500}, {800, 620}, {999, 719}, {1000, 720}, {2000, 820}};
    for (const auto& c : curve)
        EXPECT_EQ(Human::ClerkSpeed(c.s), c.bent) << c.s;

    const struct {
        int32_t speed;
        float vertical, horizontal;
    } steps[] = {{1000, 7.2f, 9.0f}, {250, 2.4f, 3.0f}};
    // One step towards a target 100 pixels away, so no arrival cuts it short. Speed 1000 bends to
    // 720, which is 7.2 pixels down and a quarter more, 9.0, across; a customer at the same speed
    // goes the full 10.
    for (const auto& c : steps) {
        Human v;
        Place(v, 0, 0, true);
        v.Move(v.x_, v.y_, 0, 100, c.speed);
        EXPECT_FLOAT_EQ(v.y_, c.vertical) << c.speed;
        Human hz;
        Place(hz, 0, 0, true);
        hz.Move(hz.x_, hz.y_, 100, 0, c.speed);
        EXPECT_FLOAT_EQ(hz.x_, c.horizontal) << c.speed;
        Human customer;
        Place(customer, 0, 0);
        customer.Move(customer.x_, customer.y_, 0, 100, c.speed);
        EXPECT_FLOAT_EQ(customer.y_, float(c.speed) / 100) << "customers walk unbent";
    }
}

TEST_F(WalkTest, SpeedZeroNeverArrivesUnlessAlreadyThere) {
    Human h;
    Place(h, 100, 100);
    EXPECT_EQ(WalkUntilThere(h, 100, 105, 0, 50), 0);
    EXPECT_EQ(h.y_, 100.0f);
    // 0.9 pixels off on both axes is under a pixel, so the person is placed on the target whatever
    // the speed.
    EXPECT_EQ(WalkUntilThere(h, 100.9f, 100.9f, 0, 1), 1);

    // A loaded position far off the floor is stepped from, not snapped: there
    // a step is below the float's precision, so the person stays.
    Human far;
    // Neighbouring floats are 65536 apart at this size, so subtracting a step of 1.25 rounds back
    // to the same value.
    Place(far, 5.5e11f, 100);
    EXPECT_FALSE(far.Move(far.x_, far.y_, 100, 100, 100));
    EXPECT_EQ(far.x_, 5.5e11f);
}

// From y 150 the clerk first walks to (193, 146) and then to (189, 120); from 120 or 130 the
// second walk alone is enough. ChangeMove also frees the oven and clears the table, register duty
// and whatever the clerk carries.
TEST_F(WalkTest, TheWayBackToTheKitchen) {
    auto& ovens = game::data::ShopObjects::Get().oven_;
    const struct {
        float y;
        int32_t walks;
    } cases[] = {{150, 2}, {120, 1}, {130, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        // The ovens are shared between the cases and the previous one freed this oven, so it is
        // marked as taken again.
        ovens[2].available_ = false;
        Human k;
        Place(k, 100, c.y, true);
        // Above 200, where the clerk curve would give 208: the rows must carry the unbent 210, as
        // the bending belongs to the step itself.
        k.speed_ = 210;
        k.nowUseOvenId_ = 2;
        k.nowUseTableId_ = 1;
        k.iamRegiNow_ = 40;
        k.goToRegiNow_ = k.haveDough_ = k.haveChargeKago_ = true;
        k.haveAmount_ = 3;
        k.AddScript(game::persons::SCR_CLERK_COOKING);
        k.ChangeMove();
        // The cooking row added above is not counted, so the walks replace the old script rather
        // than follow it.
        ASSERT_EQ(k.scriptLength_, c.walks);
        if (c.walks == 2) {
            EXPECT_EQ(k.script_[0], (ScriptRow{SCR_MOVE, 193, 146, 210}));
        }
        EXPECT_EQ(k.script_[c.walks - 1], (ScriptRow{SCR_MOVE, 189, 120, 210}));
        EXPECT_TRUE(ovens[2].available_);
        EXPECT_EQ(k.nowUseOvenId_, 2) << "the oven id is kept";
        EXPECT_EQ(k.nowUseTableId_, -1);
        EXPECT_EQ(k.iamRegiNow_, 0);
        EXPECT_FALSE(k.goToRegiNow_ || k.haveDough_ || k.haveChargeKago_);
        EXPECT_EQ(k.haveAmount_, 0);
    }
}

}  // namespace
}  // namespace sweetshop::test
