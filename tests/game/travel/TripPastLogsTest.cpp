// The past logs window drawn onto a recorder: empty frames, a given-up
// trip's badge, the logs moving down a frame with each finished trip, and
// the decide key on an empty log.

#include <gtest/gtest.h>

#include "framework/render/Canvas.h"
#include "game/travel/TripWindows.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using game::travel::TripPastLogs;
using game::windows::KindRegistry;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::CanvasInput;
using M = MoveSellOccurence;

constexpr int32_t kBadge = 374;

class TripPastLogsTest : public TripRunTest {
  protected:
    TripPastLogsTest() {
        auto& c = AppData::Context();
        com_ = c.resCom_;
        c.resCom_ = SpriteSets::Make(400, 2);
        SpriteSets::Put(*c.resCom_, kBadge, SpriteSets::Cells(2, 30, 29, 1));
        auto& h = game::save::HeldWorld::Get();
        for (auto* log : {&h.movePastLog1_, &h.movePastLog2_, &h.movePastLog3_, &h.movePastLog4_})
            log->clear();
    }
    ~TripPastLogsTest() override { AppData::Context().resCom_ = com_; }
    // The decide key held for one update (it repeats).
    static void Press(SubForm& w) {
        Canvas* keys = Canvas::GetInstance();
        keys->KeyDown(CanvasInput::KEY_SELECT, false);
        keys->GetCurrentKeypad()->DecideKeyState();
        KindRegistry::Get().Of(w.type_).update(w);
        keys->KeyUp(CanvasInput::KEY_SELECT);
        keys->GetCurrentKeypad()->DecideKeyState();
    }
    // A finished trip at place ending with kind, kept as the newest log.
    void Finished(int32_t place, int32_t kind) {
        Timeline_().clear();
        auto first = core::New<M>();
        first->placeID_ = place;
        first->kind_ = M::KIND_DEPARTURE;
        Timeline_().push_back(first);
        auto last = core::New<M>();
        last->kind_ = kind;
        Timeline_().push_back(last);
        Trip::SaveLogToPastLog();
        Timeline_().clear();
    }
    // The badge frames drawn, top frame first.
    static std::vector<int> Badges(const RecordingPainter& g) {
        std::vector<int> out;
        for (const auto& c : g.Only("image #1")) {
            float x, y, u;
            std::sscanf(c.c_str(), "image #1 %f %f %f", &x, &y, &u);
            out.push_back(int(u) / 10);
        }
        return out;
    }
    core::Ref<tovel::vanta::ui::ResourceManager> com_;
};

TEST_F(TripPastLogsTest, WithoutFinishedTripsEveryFrameSaysSo) {
    RecordingPainter g;
    TripPastLogs::DrawMoveSalesPastLog(g);
    EXPECT_EQ(g.Only("text 営業記録がありません").size(), 4u);
    EXPECT_TRUE(Badges(g).empty());
}

TEST_F(TripPastLogsTest, AGivenUpTripShowsTheFailureBadgeAndLogsMoveDown) {
    Finished(1, M::KIND_RETURN);
    Finished(2, M::KIND_RETURN_FAILED);
    RecordingPainter g;
    TripPastLogs::DrawMoveSalesPastLog(g);
    EXPECT_EQ(Badges(g), (std::vector<int>{0, 1})) << "the newest, given up, on top";
    EXPECT_EQ(g.Only("text 営業記録がありません").size(), 2u);

    for (int32_t place = 3; place <= 5; ++place)
        Finished(place, M::KIND_RETURN);
    // Five trips: the first one is gone, the given-up one is now third.
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(TripPastLogs::PastLog(i).front()->placeID_, 5 - i) << i;
}

TEST_F(TripPastLogsTest, DecideOnAnEmptyLogOpensNothing) {
    auto w = TripPastLogs::MakeMoveSalesPastLogForm();
    manager->Push(w);
    Frame();
    const int32_t forms = manager->GetFormsNum();
    Press(*w);
    Frame();
    EXPECT_EQ(manager->GetFormsNum(), forms);

    Finished(0, M::KIND_RETURN);
    Press(*w);
    Frame();
    auto top = manager->GetTopForm();
    auto* log = dynamic_cast<SubForm*>(top.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->type_, game::windows::WindowKinds::TYPE_MOVE_SALES_LOG);
    EXPECT_FALSE(SubForm::Shared().travel.thisLogIsNowMove_);
}

}  // namespace
}  // namespace sweetshop::test
