// The floor's overlays over a started game's pool: balloons in and out of
// the board game, trend gauges starting their countdown, the flashes, the
// coffee stock and the new-customer notices.
#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/text/TextLayout.h"
#include "game/boot/MyFormBase.h"
#include "game/screen/GameForm.h"
#include "game/state/DrawingSets.h"
#include "game/windows/SubForm.h"
#include "tests/CountingNew.h"
#include "tests/game/floor/DrawFixture.h"
#include "tests/game/screen/ScreenFloorFixture.h"

namespace sweetshop::test {
namespace {

using game::state::Delay;

class FloorOverlaysTest : public DrawTestOf<VisitTest> {
  protected:
    static Human& Present(int32_t id, float x, float y) {
        Human& h = P(id);
        h.exist_ = true;
        h.x_ = x;
        h.y_ = y;
        return h;
    }
    std::vector<std::string> Balloons() {
        Record([](const game::state::Paint& g) { game::floor::DrawAllFukidashi(g); });
        std::vector<std::string> out;
        for (const auto& c : others)
            if (c.rfind("balloon", 0) == 0)
                out.push_back(c);
        return out;
    }
};

TEST_F(FloorOverlaysTest, BalloonsHideDuringTheBoardGameUnlessEatingOrCleared) {
    Present(30, 60, 150).SetFukidashi(game::persons::FUKIDASHI_OISII, 20, 0);
    Human& eating = Present(40, 120, 198);
    eating.SetFukidashi(game::persons::FUKIDASHI_OISII, 20, 0);
    eating.state_ = Human::STATE_EAT;
    Present(50, 200, 150).SetFukidashi(game::persons::FUKIDASHI_OISII, 20, 5);  // still waiting

    EXPECT_EQ(Balloons().size(), 2u);
    W().sugorokuNow_ = true;
    ASSERT_EQ(Balloons().size(), 1u);
    EXPECT_NE(Balloons()[0].find(" 120 158 "), std::string::npos) << Balloons()[0];
    W().sugorokuNormaClear_ = true;
    EXPECT_EQ(Balloons().size(), 2u);
    W().sugorokuNow_ = W().sugorokuNormaClear_ = false;
}

// A balloon made before the hours is the one drawn: a person's first words
// of a kind make nothing.
TEST_F(FloorOverlaysTest, ABalloonMadeBeforeIsTheOneDrawn) {
    game::state::drawing::PrepareBalloons();
    auto& kept = game::state::GameContext::Current().fukidashi_;
    const int32_t id = game::persons::FUKIDASHI_OISII;
    const core::Object* made = kept.at(size_t(id)).balloon.get();
    ASSERT_NE(made, nullptr);
    Present(30, 60, 150).SetFukidashi(id, 20, 0);
    ASSERT_EQ(Balloons().size(), 1u);
    EXPECT_EQ(kept[size_t(id)].balloon.get(), made);
}

TEST_F(FloorOverlaysTest, TrendGaugeStartsItsCountdownOnlyWhileItIsAtZero) {
    Stock(2, 5, 100).trendBoost_ = 1;
    Record([](const game::state::Paint& g) { game::floor::DrawAllTrendGauge(g); });
    EXPECT_EQ(W().GetDelay(Delay::DELAY_TREND_BIMYOU), 30);
    W().SetDelay(Delay::DELAY_TREND_BIMYOU, 12);
    Record([](const game::state::Paint& g) { game::floor::DrawAllTrendGauge(g); });
    EXPECT_EQ(W().GetDelay(Delay::DELAY_TREND_BIMYOU), 12);
    // An unused shelf starts nothing.
    W().SetDelay(Delay::DELAY_TREND_BIMYOU, 0);
    S(2).available_ = false;
    Record([](const game::state::Paint& g) { game::floor::DrawAllTrendGauge(g); });
    EXPECT_EQ(W().GetDelay(Delay::DELAY_TREND_BIMYOU), 0);
}

TEST_F(FloorOverlaysTest, FlashFramesByTheirCounters) {
    struct Case {
        int n, forced, dough, coffee;  // -1: not drawn
    };
    const std::vector<Case> cases{{10, 0, -1, -1}, {9, 0, 0, 0}, {8, 0, 0, 0},   {7, 1, 0, 0},
                                  {6, 1, 2, 2},    {5, 1, 2, 2}, {4, 2, 2, 2},   {3, 2, 4, 4},
                                  {2, 2, 4, 4},    {1, 2, 4, 4}, {0, -1, -1, -1}};
    Human& h = Present(30, 100, 150);
    ShopObjects::Get().doughStock_.clear();
    ShopObjects::Get().doughStock_.emplace_back(20, 40, 0);
    auto& dough = ShopObjects::Get().doughStock_[0];
    dough.x_ = 20, dough.y_ = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        h.enterForced_ = c.n;
        dough.frashEffectTime_ = c.n;
        W().makeCoffeeEffect = c.n;
        const auto forced = Record(
            [](const game::state::Paint& g) { game::floor::DrawCustomerForcedEffect(g, 0); });
        const auto rare =
            Record([](const game::state::Paint& g) { game::floor::DrawRareMochiEffect(g, 3); });
        const auto coffee =
            Record([](const game::state::Paint& g) { game::floor::DrawMakeCoffeeEffect(g, 0); });
        const auto one = [](const std::vector<Drawn>& d, int frame, int x, int y) {
            return frame < 0 ? d.empty() : d == std::vector<Drawn>{{'E', 10, frame, 1, x, y}};
        };
        EXPECT_TRUE(one(forced, c.n > 0 ? c.forced : -1, 99, 110))
            << ::testing::PrintToString(forced);
        EXPECT_TRUE(one(rare, c.dough, 25, 42)) << ::testing::PrintToString(rare);
        EXPECT_TRUE(one(coffee, c.coffee, 175, 78)) << ::testing::PrintToString(coffee);
    }
}

TEST_F(FloorOverlaysTest, ForcedEntriesFlashAfterAFailureThatEarlierDrawingLeft) {
    Present(30, 100, 150).enterForced_ = 5;
    Present(31, 140, 150).enterForced_ = 5;
    Faults::Get().failed = true;
    const auto forced =
        Record([](const game::state::Paint& g) { game::floor::DrawCustomerForcedEffect(g, 0); });
    EXPECT_EQ(forced.size(), 2u) << ::testing::PrintToString(forced);
    EXPECT_FALSE(Faults::Get().failed);
}

TEST_F(FloorOverlaysTest, CoffeeStockDrawsNothingWhenEmpty) {
    A().SetSaveInt(game::state::SAVEI_COFFEE_STOCK_AMOUNT, 0);
    EXPECT_TRUE(Record([](const game::state::Paint& g) {
                    game::floor::DrawCoffeeStock(g, 146, 90);
                }).empty());
    EXPECT_TRUE(others.empty());
    A().SetSaveInt(game::state::SAVEI_COFFEE_STOCK_AMOUNT, 3);
    const auto all =
        Record([](const game::state::Paint& g) { game::floor::DrawCoffeeStock(g, 146, 90); });
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(others.at(0), "fill 168 77 13 10 #ffe1ac");
    EXPECT_EQ(all[0], (Drawn{'C', 97, 2, 1, 170, 80}));
    EXPECT_EQ(all[1], (Drawn{'C', 97, 0, 1, 171, 78}));
}

TEST_F(FloorOverlaysTest, DueNoticesOneAfterTheOtherInPoolOrderWithNamesAsText) {
    floor::WindowStack windows;
    auto screen = core::New<game::screen::GameForm>();
    game::screen::GameForm::sceneOwner_ = screen.get();
    // The notices as opened: their kind and text, and the first page shown.
    std::vector<std::pair<int32_t, std::string>> pushed;
    auto take = [&] {
        for (const auto& w : windows.Take()) {
            pushed.emplace_back(w.kind, w.text);
            EXPECT_EQ(w.form->textAry_[0].ToUtf8(), w.text);
        }
    };
    P(50).showComeEvent_ = 1;
    P(30).showComeEvent_ = 1;
    P(30).name_ = core::String(u"<co=ff0000>赤</co>");
    W().doCheckNewCustomer_ = 2;
    game::floor::DrawNewCustomerWindow();
    take();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].first, game::windows::WindowKinds::TYPE_NEW_CUSTOMER);
    EXPECT_EQ(P(30).showComeEvent_, 2);
    EXPECT_EQ(W().doCheckNewCustomer_, 1);
    const core::String tmpl(u"<0>さんが<br>来店するようになりました!!");
    // Person 30 first, in pool order: its name, as text.
    EXPECT_EQ(pushed[0].second,
              game::boot::MyFormBase::LT(tmpl, tovel::vanta::ui::TextLayout::Literal(P(30).name_))
                  .ToUtf8());
    EXPECT_NE(pushed[0].second, game::boot::MyFormBase::LT(tmpl, P(30).name_).ToUtf8());

    game::floor::DrawNewCustomerWindow();
    take();
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[1].second,
              game::boot::MyFormBase::LT(tmpl, tovel::vanta::ui::TextLayout::Literal(P(50).name_))
                  .ToUtf8());
    EXPECT_EQ(W().doCheckNewCustomer_, 0);
    game::floor::DrawNewCustomerWindow();
    take();
    EXPECT_EQ(pushed.size(), 2u);
    game::screen::GameForm::sceneOwner_ = nullptr;
}

// A level-up notice's figure is a person an ended notice let go, made new:
// the same persons serve the notices after, each showing nothing of the last.
TEST_F(FloorOverlaysTest, ANoticeTakesThePersonAnEndedOneLetGoMadeNew) {
    game::floor::PrepareNoticePersons();
    Human& leveled = Present(3, 40, 150);
    leveled.head_ = 21;
    leveled.item_boost_speed = 5;
    // Notices are shown until every kept person is in use (the first one
    // not kept is held by its notice alone).
    std::vector<core::Ref<core::Object>> held;
    std::vector<const core::Object*> kept;
    for (int i = 0; i < 64; ++i) {
        held.push_back(game::floor::NoticePerson());
        auto* h = dynamic_cast<Human*>(held.back().get());
        ASSERT_NE(h, nullptr);
        leveled.CopyHuman(*h);  // as a level-up notice takes its figure
        h->direction_ = Human::DIRECTION_DOWN;
        h->exist_ = true;
        h->showFriendMark_ = 7;
        if (h->RefCount() == 1)
            break;
        kept.push_back(h);
    }
    ASSERT_FALSE(kept.empty());
    ASSERT_EQ(held.back()->RefCount(), 1);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());  // none twice
    held.clear();                                                         // the notices end
    for (size_t i = 0; i < kept.size(); ++i) {
        held.push_back(game::floor::NoticePerson());
        const auto* h = dynamic_cast<const Human*>(held.back().get());
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(std::binary_search(kept.begin(), kept.end(), held.back().get()));
        EXPECT_FALSE(h->exist_);
        EXPECT_EQ(h->head_, -1);
        EXPECT_EQ(h->item_boost_speed, 0);
        EXPECT_EQ(h->direction_, 0);
        EXPECT_EQ(h->showFriendMark_, 0);
    }
}

// Every notice takes a person, the game state's sixteen fixed ones for good
// (the fixture's hold theirs): with those, the eight notices kept for the
// next ones find theirs made before any shop hour, new, and one let go
// serves again without the heap.
TEST_F(FloorOverlaysTest, TheFixedNoticesAndAFewInFlightTakeReadyPersons) {
    game::floor::PrepareNoticePersons();
    std::vector<core::Ref<core::Object>> held;
    held.reserve(8);
    const int64_t before = allocations.load();
    for (int32_t i = 0; i < 8; ++i)
        held.push_back(game::floor::NoticePerson());
    held.pop_back();  // a notice ends
    held.push_back(game::floor::NoticePerson());
    EXPECT_EQ(allocations.load() - before, 0);
    for (const auto& p : held) {
        const auto* h = dynamic_cast<const Human*>(p.get());
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->exist_);
        EXPECT_EQ(h->head_, -1);
    }
    held.clear();
}

// The customer list page: the top bar, the title centred, then the names of
// the customers inside the shop (in, at a shelf, above y 220) in pool order,
// 20 apart, a mark-up name drawn as text; a stale mark from an earlier count
// is not listed. The white set first is the top bar's to change: the texts
// after it keep the colour it leaves.
TEST_F(FloorOverlaysTest, CustomerListNamesThoseInsideInPoolOrder) {
    auto screen = core::New<game::screen::GameForm>();
    A().frmGame_ = screen;
    struct Case {
        int32_t id;
        const char16_t* name;
        float y;
        int32_t shelf;
        bool entered;
    };
    const Case cases[] = {
        {44, u"青", 150, 2, true},    {30, u"<co=ff0000>赤</co>", 219, 0, true},
        {35, u"外", 220, 1, true},    {36, u"棚なし", 150, -1, true},
        {37, u"まだ", 150, 3, false}, {52, u"黄", 160, 6, true},
    };
    for (const Case& c : cases) {
        Human& h = Present(c.id, 100, c.y);
        h.name_ = core::String(std::u16string_view(c.name));
        h.nowShelfID_ = c.shelf;
        h.enterShopNow_ = c.entered;
    }
    screen->comeShopCustomer[60] = true;
    Record([](const game::state::Paint& g) { game::floor::DrawCustomerAll(g); });
    A().frmGame_ = nullptr;

    const auto title = std::find(others.begin(), others.end(), "text お客情報 120 35 2 #000000");
    ASSERT_NE(title, others.end()) << ::testing::PrintToString(others);
    EXPECT_NE(title, others.begin()) << "the top bar first";
    const std::string red =
        tovel::vanta::ui::TextLayout::Literal(core::String(u"<co=ff0000>赤</co>")).ToUtf8();
    EXPECT_NE(red, "<co=ff0000>赤</co>");
    std::vector<std::string> names;
    for (auto it = title + 1; it != others.end(); ++it)
        if (it->rfind("text ", 0) == 0)
            names.push_back(*it);
    EXPECT_EQ(names,
              (std::vector<std::string>{"text " + red + " 40 50 0 #000000",
                                        "text 青 40 70 0 #000000", "text 黄 40 90 0 #000000"}));
    EXPECT_FALSE(screen->comeShopCustomer[60]);
}

}  // namespace
}  // namespace sweetshop::test
