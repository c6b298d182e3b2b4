// The customer card: browse mode over the discovered customers, the money
// and bar a card shows, the favourite's threshold, and a card with no one
// to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "framework/render/CanvasInput.h"
#include "framework/text/TextLayout.h"
#include "game/data/Character.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/windows/manage/ShopWindows.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using tovel::vanta::ui::CanvasInput;

class CustomerWindowsTest : public UpdateTest {
  protected:
    // Each test starts with a pool of its own and humanId_ at -1, the value for no particular
    // customer, which leaves the card browsing the discovered ones.
    CustomerWindowsTest() {
        Game();
        am::RegisterShopWindowKinds();
        // A pool of 90 people, none discovered; place i holds person i.
        auto& pool = game::save::HeldWorld::Get().humans_;
        pool.clear();
        for (int32_t id = 0; id < 90; ++id) {
            auto h = core::New<game::persons::Human>();
            h->id_ = id;
            pool.push_back(h);
        }
        SubForm::Shared().core.humanId_ = -1;
    }
    static game::persons::Human* Person(int32_t id) { return game::persons::PoolPerson(id); }
    // A fatal assertion leaves only this helper, not the calling test; it still keeps the null
    // person from being used on the next line.
    static void Discover(int32_t id) {
        ASSERT_NE(Person(id), nullptr) << id;
        // A nonzero limit is what makes a person count as discovered in these tests; the pool's
        // new people are not.
        Person(id)->comeAmountLimit_ = 3;
    }
};

TEST_F(CustomerWindowsTest, OneDiscoveredCustomerKeepsThePage) {
    Discover(30);
    SubForm* w = Open(WindowKinds::TYPE_CUSTOMER_DATA);
    // With a single entry both directions wrap onto the same page, so neither key may move it or
    // close the card.
    for (int32_t k : {CanvasInput::KEY_LEFT, CanvasInput::KEY_RIGHT}) {
        Step({k});
        EXPECT_EQ(w->page_, 0);
    }
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_CUSTOMER_DATA);
}

TEST_F(CustomerWindowsTest, BrowsingWrapsBothWays) {
    // Pages number the discovered people and not their ids: 22 is page 0, 40 is page 1 and 77 is
    // page 2. Left from page 0 therefore lands on 2.
    for (int32_t id : {22, 40, 77})
        Discover(id);
    SubForm* w = Open(WindowKinds::TYPE_CUSTOMER_DATA);
    Step({CanvasInput::KEY_LEFT});
    EXPECT_EQ(w->page_, 2);
    Step({CanvasInput::KEY_RIGHT});
    EXPECT_EQ(w->page_, 0);
    RecordingPainter g;
    am::DrawCustomerData(*w, g);
    // Indexed by person id: page 0 has just been drawn, and it shows person 22.
    EXPECT_TRUE(SubForm::Shared().manage.delNewBufKyaku_[22]);
}

TEST_F(CustomerWindowsTest, NoDiscoveredCustomerClosesTheCard) {
    Open(WindowKinds::TYPE_CUSTOMER_DATA);
    // The card is opened normally and goes away in its update, so one step is needed before
    // looking.
    Step();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_CUSTOMER_DATA);
}

TEST_F(CustomerWindowsTest, BackClosesAndResetsTheShownCustomer) {
    Discover(25);
    // Opens the card for one given person. Closing has to put -1 back, or the next opening would
    // still be tied to person 25.
    SubForm::Shared().core.humanId_ = 25;
    Open(WindowKinds::TYPE_CUSTOMER_DATA);
    Back();
    Step();
    EXPECT_EQ(SubForm::Shared().core.humanId_, -1);
}

TEST_F(CustomerWindowsTest, MoneyShownRoundedUpToTensAndCapped) {
    game::persons::Human* h = Person(30);
    ASSERT_NE(h, nullptr);
    h->money_lv_ = 1;  // adds nothing: 200 x 1 - 200
    // Rounding comes before the cap. 1235 goes up to 1240 and 1240 stays, while 9999995 would
    // round to 10000000 and is held at 9999999.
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
    // The widths fit satisfaction x 26 / 1000, truncated: 38 gives 0.98 and so 0, 39 gives 1.01
    // and so 1, 999 gives 25. Above 1000 the bar stays at 26, and below zero it is empty.
    struct Case {
        int32_t satisfaction, width;
    } cases[] = {{0, 0}, {38, 0}, {39, 1}, {999, 25}, {1000, 26}, {5000, 26}, {-4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(am::SatisfactionGaugeWidth(c.satisfaction), c.width) << c.satisfaction;
    // The favourite appears from 100 on, that value included.
    EXPECT_FALSE(am::ShowsFavourite(99));
    EXPECT_TRUE(am::ShowsFavourite(100));
}

TEST_F(CustomerWindowsTest, TheCardMarksAFriendTheRequestsDoneAndALikedKind) {
    // Each common set cut from a texture of its own: the frame tells which.
    auto com = SpriteSets::Make(300, 6);
    // Pairs of common set number and texture number; the checks below look each set up by its
    // texture.
    const std::pair<int32_t, int32_t> sets[] = {{264, 1}, {265, 2}, {148, 3}, {181, 4}, {189, 5}};
    for (auto [seb, tex] : sets)
        SpriteSets::Put(*com, seb, SpriteSets::Cells(2, 8, 8, tex));
    game::state::GameContext::Current().resCom_ = com;
    auto box = SpriteSets::Make(1, 1);
    SpriteSets::Put(*box, 0, SpriteSets::Cells(78, 8, 7, 0));
    game::state::GameContext::Current().resBox_ = box;
    // Turns the recorded draws of one texture into "frame@x,y" strings. The frame is the source u
    // divided by ten, so u 10 at 63,86 becomes "1@63,86". The space ending the name keeps image #1
    // from also matching #10 and above.
    auto drawn = [](const RecordingPainter& p, int32_t tex) {
        std::vector<std::string> out;
        const std::string name = "image #" + std::to_string(tex) + " ";
        for (const auto& c : p.Only(name)) {
            float x, y, u;
            std::sscanf(c.c_str() + name.size(), "%f %f %f", &x, &y, &u);
            out.push_back(std::to_string(int(u) / 10) + "@" + std::to_string(int(x)) + "," +
                          std::to_string(int(y)));
        }
        return out;
    };
    // One person on each side of id 75, from which the friend's marks are drawn.
    for (int32_t id : {30, 77}) {
        Discover(id);
        Person(id)->requestDoneA_ = Person(id)->requestDoneC_ = true;
        SubForm* w = Open(WindowKinds::TYPE_CUSTOMER_DATA);
        // Set after opening, so the drawing below shows this person whatever page the card opened
        // on.
        SubForm::Shared().core.humanId_ = id;  // the one tapped on the floor
        w->frame_ = 10;
        RecordingPainter p;
        am::DrawCustomerData(*w, p);
        const bool friendly = id >= 75;
        EXPECT_EQ(drawn(p, 1),
                  friendly ? std::vector<std::string>{"1@63,86"} : std::vector<std::string>{})
            << id;
        EXPECT_EQ(drawn(p, 2).size(), friendly ? 1u : 0u) << id;
        EXPECT_EQ(drawn(p, 4),
                  (std::vector<std::string>{"1@163,59", "1@178,59", "0@193,59", "0@208,59"}))
            << "two of four requests done";
        EXPECT_EQ(drawn(p, 5), (std::vector<std::string>{"0@135,140"}));
        const int32_t kind = game::data::Character::GetCharaLikeType(id);
        EXPECT_EQ(drawn(p, 0), (std::vector<std::string>{std::to_string(kind) + "@142,158"}));
        const std::string name = game::data::Character::GetNameFromKind(kind).ToUtf8();
        // A kind without a name has no text to look for, so the count of two applies only to named
        // kinds.
        if (!name.empty()) {
            EXPECT_EQ(p.Only("text " + name).size(), 2u) << "the kind's name over its shadow";
        }
        manager->RemoveAllForms();
    }
    // The sets were put in the context reached through Current(), not in the fixture, so they are
    // taken out again before the test ends.
    game::state::GameContext::Current().resCom_ = nullptr;
    game::state::GameContext::Current().resBox_ = nullptr;
}

// ---- the new customer (kind 56)

TEST_F(CustomerWindowsTest, TheNewCustomerClosesOnlyOnAPressAfterFrameFifty) {
    // Without waiting, the press comes early and the window needs another one; after 60 frames the
    // first press closes it.
    for (const int32_t waited : {0, 60}) {
        SubForm* w = Open(am::MakeNewCustomerForm(String(u"さくらさんが<br>来店"), *Person(30)));
        Step();
        Decide();  // the page shown at once
        EXPECT_EQ(TopKind(), WindowKinds::TYPE_NEW_CUSTOMER);
        Steps(waited);
        const int32_t before = w->frame_;
        Decide();
        // The update counts the frame on before it judges the press, hence the + 1. A press with
        // frame_ at 49 is judged at 50 and does not close; with frame_ at 50 it is judged at 51
        // and does.
        if (before + 1 > 50) {
            EXPECT_NE(TopKind(), WindowKinds::TYPE_NEW_CUSTOMER) << waited;
        } else {
            EXPECT_EQ(w->frame_, 50) << "an early press only brings the close nearer";
            EXPECT_EQ(TopKind(), WindowKinds::TYPE_NEW_CUSTOMER);
            Decide();
            EXPECT_NE(TopKind(), WindowKinds::TYPE_NEW_CUSTOMER);
        }
        manager->RemoveAllForms();
    }
}

TEST_F(CustomerWindowsTest, TheNewCustomerPagesAndItsPersonFacesFront) {
    Person(41)->name_ = String(u"ゆき");
    SubForm* w = Open(am::MakeNewCustomerForm(String(u"一\t二"), *Person(41)));
    // The tab in the text separates the pages.
    ASSERT_EQ(w->textAry_.size(), 2);
    auto* shown =
        dynamic_cast<game::persons::Human*>(SubForm::Shared().manage.nowNewCustomer_.get());
    ASSERT_NE(shown, nullptr);
    // The window changes the shown person's direction and presence, so it must be a separate
    // object that carries the id and leaves the one in the pool alone.
    EXPECT_NE(shown, Person(41)) << "a display person of its own";
    EXPECT_EQ(shown->id_, 41);
    EXPECT_TRUE(shown->exist_);
    EXPECT_EQ(shown->direction_, game::persons::Human::DIRECTION_DOWN);
    Steps(2);  // a one-letter page is written at once
    Decide();
    EXPECT_EQ(w->textIdx_, 1) << "the second page";
    Steps(2);
    Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_NEW_CUSTOMER) << "the last page waits for frame 50";
    EXPECT_EQ(w->frame_, 50);
}

TEST_F(CustomerWindowsTest, TheNewCustomerTextIsCentredInItsBoxOnEveryPage) {
    SubForm* w = Open(am::MakeNewCustomerForm(String(u"一\t二二二<br>三"), *Person(30)));
    for (int32_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        // Turning the page lays the text out anew; the second page has two lines of different
        // widths, which the first cannot test.
        if (page == 1) {
            Steps(2);
            Decide();
            ASSERT_EQ(w->textIdx_, 1);
        }
        const auto& blocks = w->textLay_->GetBlocks();
        ASSERT_FALSE(blocks.empty());
        // Start values beyond any real line, so the first block replaces both.
        float top = 1e9f, bottom = -1e9f;
        for (const auto& b : blocks) {
            EXPECT_NEAR(b.x_ + b.width_ / 2, 91.0f, 0.5f) << "each line centred in 182";
            EXPECT_EQ(b.color_, game::state::tables::ColorOfRGB(37, 35, 54));
            top = std::min(top, b.y_);
            bottom = std::max(bottom, b.y_ + float(b.font_.GetHeight()));
        }
        // Equal gaps above and below: lines from 10 to 34, for instance, satisfy 10 = 44 - 34. The
        // positive top checked next then means the text fits inside the box.
        EXPECT_NEAR(top, 44.0f - bottom, 1.0f) << "the lines centred in 44";
        EXPECT_GT(top, 0.0f);
    }
}

TEST_F(CustomerWindowsTest, TwoStackedNewCustomersPlayTwoJingles) {
    auto& core = SubForm::Shared().core;
    // A known start: no jingle owed, whatever an earlier window left in the shared state.
    core.playSoundRest_ = 0;
    core.nowPlaySoundYet = true;
    HeardSounds heard(*app_);
    const std::vector<std::string> jingle = {"jingle 9", "se 9"};
    Open(am::MakeNewCustomerForm(String(u"一"), *Person(30)));
    Open(am::MakeNewCustomerForm(String(u"二"), *Person(31)));
    EXPECT_EQ(core.playSoundRest_, 1) << "the top one took the first";
    Step();
    EXPECT_EQ(heard.Lines(), jingle);
    // Past frame 50, so the presses below can close the window without waiting.
    Top()->frame_ = 60;
    Decide();
    Decide();  // the top one closes
    Steps(2);
    EXPECT_EQ(heard.Lines(), jingle);
    // The count falls to 0 only once the lower window has come to the top and taken the jingle
    // left for it.
    EXPECT_EQ(core.playSoundRest_, 0);
}

}  // namespace
}  // namespace sweetshop::test
