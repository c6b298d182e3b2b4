// The remodel's cost, reservation and carrying out, and the morning that
// starts it through the frame's flash.

#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

// The eight starting styles all differ, so a value that lands on the wrong part shows up in the
// comparison.
class Remodel : public ScreenTest {
  protected:
    Remodel() {
        // Current styles 1 .. 8 in the part order of the table.
        A().SetInteriorYane(1);
        A().SetInteriorHisashi(2);
        A().SetInteriorHashira(3);
        A().SetInteriorGenkan(4);
        A().SetInteriorInnerShop(5);
        A().SetInteriorKadan(6);
        A().SetInteriorTable(7);
        A().SetInteriorShutter(8);
        Pick({1, 2, 3, 4, 5, 6, 7, 8});
        GameForm::InitReserveReform();
    }
    // Picks in the order roof, eaves, pillars, entrance, inner shop, flower
    // bed, tables, shutter.
    static void Pick(std::array<int32_t, 8> p) {
        // The cost and reservation calls take no arguments; they read the picks from this shared
        // state. A pick of -1 leaves the part alone, while 0 is a style like any other.
        auto& s = SubForm::Shared().manage;
        s.tempReserveSelectYane_ = p[0];
        s.tempReserveSelectHisashi_ = p[1];
        s.tempReserveSelectHashira_ = p[2];
        s.tempReserveSelectGenkan_ = p[3];
        s.tempReserveSelectInnerShop_ = p[4];
        s.tempReserveSelectKadan_ = p[5];
        s.tempReserveSelectTable_ = p[6];
        s.tempReserveSelectShutter_ = p[7];
    }
    // Same part order as Pick, so a list of picks and the resulting styles can be compared
    // directly.
    std::array<int32_t, 8> Current() {
        return {A().GetInteriorYane(),   A().GetInteriorHisashi(),   A().GetInteriorHashira(),
                A().GetInteriorGenkan(), A().GetInteriorInnerShop(), A().GetInteriorKadan(),
                A().GetInteriorTable(),  A().GetInteriorShutter()};
    }
};

// Roof and eaves come to 30 together, the inner shop to 40 and the shutter to 20, which leaves 70
// of the 160 for the other four parts. A pick of -1 differs from the current style yet costs
// nothing.
TEST_F(Remodel, TheCostCountsChangedPartsOnly) {
    struct Case {
        const char* what;
        std::array<int32_t, 8> picks;
        int32_t cost;
    };
    const Case cases[] = {
        {"every part as it is", {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"the inner shop alone", {1, 2, 3, 4, 0, 6, 7, 8}, 40},
        {"all eight", {0, 0, 0, 0, 0, 0, 0, 0}, 160},
        {"roof and eaves", {2, 3, 3, 4, 5, 6, 7, 8}, 30},
        {"nothing picked", {-1, -1, -1, -1, -1, -1, -1, -1}, 0},
        {"the shutter, the rest unpicked", {-1, -1, -1, -1, -1, -1, -1, 0}, 20},
    };
    for (const Case& c : cases) {
        Pick(c.picks);
        EXPECT_EQ(GameForm::CulcReformCost(), c.cost) << c.what;
    }
}

TEST_F(Remodel, AReservationChangesOnlyItsPickedPartsAndOnlyOnce) {
    Pick({0, -1, 9, -1, -1, 2, -1, -1});
    GameForm::DecideAllReserveInterior();
    EXPECT_EQ(A().GetReserveInteriorYane(), 0);
    EXPECT_EQ(A().GetReserveInteriorHisashi(), -1);
    // Deciding only stores the picks; the styles in use stay until ExeReform.
    EXPECT_EQ(Current(), (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    GameForm::ExeReform();
    EXPECT_EQ(Current(), (std::array<int32_t, 8>{0, 2, 9, 4, 5, 2, 7, 8}));
    EXPECT_EQ(A().GetReserveInteriorYane(), -1);
    EXPECT_EQ(A().GetReserveInteriorHashira(), -1);
    // The first run left the roof at 0, so a second run with the reservation still held would go
    // unnoticed. With the roof moved to 3, it would show as 0 again.
    A().SetInteriorYane(3);
    GameForm::ExeReform();
    EXPECT_EQ(Current(), (std::array<int32_t, 8>{3, 2, 9, 4, 5, 2, 7, 8}));
}

TEST_F(Remodel, AReservedRemodelIsCarriedOutOnTheFlashesFirstFrame) {
    Pick({5, 5, 5, 5, 5, 5, 5, 5});
    GameForm::DecideAllReserveInterior();
    A().SetReserveNow(1);
    screen->HourlySchedule(0, 1, 6);
    EXPECT_EQ(screen->reformFlash_, 20);
    EXPECT_EQ(A().GetReserveNow(), 0);
    // The hourly step uses up the mark and starts the flash, but the roof keeps style 1 until a
    // frame runs.
    EXPECT_EQ(Current()[0], 1);
    At(1, 6, 30);
    screen->FrameUpdate();
    EXPECT_EQ(Current(), (std::array<int32_t, 8>{5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(screen->reformFlash_, 19);
    // One frame took the flash from 20 to 19, so 19 more bring it to 0.
    for (int32_t i = 0; i < 19; ++i)
        screen->FrameUpdate();
    EXPECT_EQ(screen->reformFlash_, 0);
}

}  // namespace
}  // namespace sweetshop::test
