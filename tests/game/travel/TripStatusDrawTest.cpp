// The trip's status on the shop screen drawn onto a recorder over small
// sprite sets: the small panel's time, the pop-up following, the treasure
// strip's chests.

#include <gtest/gtest.h>

#include "game/state/AppData.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;

// The fixture puts small made-up sprite sets in the shared AppData, so the real drawing code runs
// against a recorder. The pictures a test wants to count sit on image 1 and everything else on
// image 0, which lets a filter on the image name separate them.
class TripStatusDraw : public TripRunTest {
  protected:
    TripStatusDraw() {
        auto& c = AppData::Context();
        // AppData is one shared context, so the sets found there are kept and the destructor puts
        // them back; otherwise whatever draws next would get these small ones.
        com_ = c.resCom_;
        effect_ = c.resEffect_;
        c.resCom_ = SpriteSets::Make(400, 2);
        c.resEffect_ = SpriteSets::Make(100, 2);
        // The time digits on image 1, every other picture on image 0.
        SpriteSets::Put(*c.resCom_, Trip::RESCOM_SEB_MOVE_SALE_NUM_MONEY,
                        SpriteSets::Cells(13, 7, 9, 1));
        for (int32_t s : {Trip::RESCOM_SEB_NUMBER00, Trip::RESCOM_SEB_TRESURE_BOX})
            SpriteSets::Put(*c.resCom_, s, SpriteSets::Cells(14, 7, 9));
        for (int32_t s : {Trip::RESEFFECT_SEB_MOVE_SELL_MINI_WINDOW, Trip::RESEFFECT_SEB_MINI_TRACK,
                          Trip::RESEFFECT_SEB_MOVE_INFO_NET_FAILED})
            SpriteSets::Put(*c.resEffect_, s, SpriteSets::Cells(8, 10, 10));
    }
    ~TripStatusDraw() override {
        auto& c = AppData::Context();
        c.resCom_ = com_;
        c.resEffect_ = effect_;
    }
    // The frames drawn from image 1, in order.
    static std::vector<int> TimeDigits(const RecordingPainter& g) {
        std::vector<int> out;
        for (const auto& c : g.Only("image #1")) {
            // The third number is the picture's source x. Dividing by 10 turns it into the frame
            // number, so a u of 50 gives frame 5.
            float x, y, u;
            std::sscanf(c.c_str(), "image #1 %f %f %f", &x, &y, &u);
            out.push_back(int(u) / 10);
        }
        return out;
    }
    core::Ref<tovel::vanta::ui::ResourceManager> com_, effect_;
};

TEST_F(TripStatusDraw, SmallPanelShowsTheTimeLeftUntilTheEnd) {
    RecordingPainter g;
    // The time left is 1:05:09. The significant digits are drawn first and the two leading zeros
    // after them, hence 1, 5, 9, 0, 0.
    Trip::SetMoveSalesEndTime(Now() + 3600 + 5 * 60 + 9);
    Trip::DrawMiniMoveSalesParam(g, 284, false);
    EXPECT_EQ(TimeDigits(g), (std::vector<int>{1, 5, 9, 0, 0})) << "both leading zeros";
    // Empties the recorder, so the last check sees only the two draws made after the end time.
    g.Take();
    Trip::SetMoveSalesEndTime(Now() - 1);
    Trip::DrawMiniMoveSalesParam(g, 284, true);
    Trip::DrawMiniMoveSalesParam(g, 284, false);
    EXPECT_TRUE(g.calls.empty()) << "nothing once the end time has passed";
}

TEST_F(TripStatusDraw, StatusBarShowsACapacityAboveFiftyAsFifty) {
    auto& c = AppData::Context();
    // The green digits alone on image 1.
    SpriteSets::Put(*c.resCom_, Trip::RESCOM_SEB_MOVE_SALE_NUM_MONEY, SpriteSets::Cells(13, 7, 9));
    SpriteSets::Put(*c.resCom_, Trip::RESCOM_SEB_NUMBER00_GREEN, SpriteSets::Cells(10, 7, 9, 1));
    Trip::SetMoveSalesEndTime(Now() + 600);
    // Each call uses a fresh recorder. Skipping one entry relies on the carried count being drawn
    // first and as a single digit.
    auto room = [this](int32_t level) {
        A().SetMoveLevel(level);
        RecordingPainter g;
        Trip::DrawMoveSalesParam(g, 0);
        // The carried count at 210 first, then the room at 233.
        std::vector<int> digits = TimeDigits(g);
        return std::vector<int>(digits.begin() + 1, digits.end());
    };
    EXPECT_EQ(room(99), (std::vector<int>{4, 3})) << "level 99: 99 / 3 + 10";
    EXPECT_EQ(room(120), (std::vector<int>{5, 0})) << "exactly 50";
    EXPECT_EQ(room(150), (std::vector<int>{5, 0})) << "60 shown as 50";
}

TEST_F(TripStatusDraw, PanelAndStripFollowThePopups) {
    WorldState& w = WorldState::Get();
    EXPECT_EQ(Trip::PopupOffset(), 0);
    A().AddPopup(core::String(u"a"), 40);
    A().popupBuffer_.ElementAt(0)->y_ = -7;
    EXPECT_EQ(Trip::PopupOffset(), -5);
    A().AddPopup(core::String(u"b"), 40);
    // Only oldPopY is set by hand; popY and newPopY must agree with it once the offset has been
    // asked for.
    w.oldPopY = -20;
    EXPECT_EQ(Trip::PopupOffset(), -20);
    EXPECT_EQ(std::tuple(w.popY, w.newPopY, w.oldPopY), std::tuple(-20, -20, -20));
}

TEST_F(TripStatusDraw, FirstChestSlidesInFromTheSecondTreasureOn) {
    WorldState& w = WorldState::Get();
    Trip::InitTresureEvent();
    w.tresureEventKind_[0] = 2;
    w.tresureEventRare_[0] = 1;  // reveal positions count from act time + 39
    // The strip is drawn once for a given act time and the x of each recorded cell returned. Only
    // slot 0 is filled, so the front entry is its chest.
    auto chestX = [&](int32_t act) {
        w.tresureEventActTime_[0] = act;
        RecordingPainter g;
        Trip::DrawTresureEventBottom(g);
        std::vector<int> xs;
        for (const auto& [frame, x] : Cells(g))
            xs.push_back(x);
        return xs;
    };
    w.SetFlag(game::state::Flag::FLAG_FIRST_RESULT_TRESURE, false);
    // Act times 19 and 12 stand for reveal positions 58 and 51. The act time counts down, so 58
    // comes first, and the chest moves right by 19 between the two.
    const auto from = chestX(58 - 39), to = chestX(51 - 39);
    ASSERT_FALSE(from.empty());
    EXPECT_EQ(to.front() - from.front(), 82 - 63);
    w.SetFlag(game::state::Flag::FLAG_FIRST_RESULT_TRESURE);
    EXPECT_EQ(chestX(58 - 39).front(), to.front()) << "the very first treasure does not slide";
    // Lowered again so that the main menu alone accounts for the empty strip below.
    w.SetFlag(game::state::Flag::FLAG_FIRST_RESULT_TRESURE, false);

    w.mainMenuOn_ = true;
    RecordingPainter g;
    Trip::DrawTresureEventBottom(g);
    EXPECT_TRUE(g.calls.empty()) << "no strip under the main menu";
    w.mainMenuOn_ = false;
}

}  // namespace
}  // namespace sweetshop::test
