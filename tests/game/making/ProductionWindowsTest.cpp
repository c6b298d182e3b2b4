// The production windows driven by keys: the new-material window's decide
// and jingles, the production-area window's paging and reservation, and the
// experience window's pouring, level-up, announcements and end.
#include "game/making/ProductionWindowKinds.h"

#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowsDraw.h"
#include "game/screen/GameForm.h"
#include "game/sweets/SweetMaterial.h"
#include "tests/game/screen/OpenedWindows.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace mk = game::making;
using game::screen::GameForm;
using game::state::WorldState;

// Drives the production windows one update at a time and checks their counters, the stack of open
// windows and what they leave in the world. The tests often set frame_ just below a threshold,
// because an update raises it before the window looks at it. Pending experience is in the shared
// manage state and moves into the world's counters as the window runs. The end of a window can
// reach as far as the save, the reserved area and the form shown, so the shop form has to exist
// beforehand.
class ProductionWindowsTest : public UpdateTest {
  protected:
    ProductionWindowsTest() {
        Game();
        mk::RegisterProductionKinds();
        AppData::GetInstance()->frmGame_ = core::New<GameForm>();
        AppData::GetInstance()->SetSaveInt(AppData::SAVEI_PRODUCTION, 0);
        AppData::GetInstance()->SetReserveProduction(-1);
    }
    // AppData outlives the test, so the form made for it is taken out again.
    ~ProductionWindowsTest() override { AppData::GetInstance()->frmGame_ = nullptr; }
    static WorldState& W() { return WorldState::Get(); }
    static auto& M() { return SubForm::Shared().manage; }
    // The texts of the windows opened on the shop screen so far.
    std::vector<std::string>& ShopWindows() {
        for (const auto& w : shop_.Since())
            shopWindows_.push_back(w.text);
        return shopWindows_;
    }
    WindowMark shop_;
    std::vector<std::string> shopWindows_;
};

TEST(ProductionWindowsDraw, GaugesFireworksBannerAndSyrupLabels) {
    struct Bar {
        int64_t counter, need;
        int32_t width;
    };
    // The bar grows in steps of two up to 108: 499 of 500 gives 499 * 54 / 500 = 53 after rounding
    // down, doubled to 106. A need of zero gives an empty bar and no division, and a counter
    // beyond the need is capped. The last row would overflow a 32-bit product.
    for (const Bar& b : std::initializer_list<Bar>{{0, 0, 0},
                                                   {5, 0, 0},
                                                   {0, 500, 0},
                                                   {250, 500, 54},
                                                   {499, 500, 106},
                                                   {500, 500, 108},
                                                   {900, 500, 108},
                                                   {2147483646, 2147483647, 106}}) {
        EXPECT_EQ(mk::ExpBarWidth(b.counter, b.need), b.width) << b.counter << "/" << b.need;
    }
    // Counts 1 to 16 run through frames 7 down to 0, two counts for each; -1 before and after
    // means nothing is drawn.
    const int32_t fireworks[18] = {-1, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, -1};
    // The banner rests on frame 0 for ten counts, then goes 1, 2, 1 and back to 0 in steps of two.
    const int32_t banner[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0};
    for (int32_t c = 0; c < 18; ++c) {
        EXPECT_EQ(mk::FireworksFrame(c), fireworks[c]) << c;
        EXPECT_EQ(mk::LevelUpBannerFrame(c), banner[c]) << c;
    }
    // The ids follow no order, so each label is listed by hand. The last two have no label and
    // give -1.
    const std::pair<int32_t, int32_t> labels[] = {{4, 0},  {23, 1}, {7, 2},  {83, 3}, {72, 4},
                                                  {68, 5}, {70, 6}, {17, 7}, {5, -1}, {0, -1}};
    for (auto [id, frame] : labels)
        EXPECT_EQ(mk::SyrupLabelFrame(id), frame) << id;
}

// The fee line is kept from frame to frame: it must follow the area shown and
// the text its label translates to.
TEST_F(ProductionWindowsTest, TheFeeLineFollowsTheAreaAndItsLabel) {
    using tovel::vanta::util::Language;
    auto window = mk::MakeProductionGetExpWindow();
    // The window is the same for all calls while the painter is new each time, so a line kept
    // inside the window would show up here if it were stale. The text is cut before the position
    // numbers, so the layout does not matter.
    auto fee = [&](int32_t area) {
        M().nowProExpId_ = area;
        RecordingPainter g;
        mk::DrawProductionGetExpWindow(*window, g);
        const auto boxes = g.Only("textbox");
        return boxes.empty() ? std::string() : boxes[0].substr(0, boxes[0].find(" 120 "));
    };
    auto expected = [](const char* label, int32_t area) {
        std::string digits = std::to_string(game::screen::GameForm::ProductionContractCost(area));
        // Commas go in from the right: for 13000, i is 5 and one is put at index 2, giving 13,000;
        // then i is 2 and the loop ends. Inserting from the right keeps the positions still to
        // come valid.
        for (size_t i = digits.size(); i > 3; i -= 3)
            digits.insert(i - 3, ",");
        return std::string("textbox <co=0000FF>") + label + "</co>" + digits + "Ｇ";
    };
    // With equal costs a line left over from the other area would pass unnoticed.
    ASSERT_NE(game::screen::GameForm::ProductionContractCost(0),
              game::screen::GameForm::ProductionContractCost(3));
    EXPECT_EQ(fee(0), expected("月間契約金", 0));
    EXPECT_EQ(fee(3), expected("月間契約金", 3));
    // Going back to area 0 also catches a line that is renewed just once.
    EXPECT_EQ(fee(0), expected("月間契約金", 0));
    // The language is a process-wide setting, so it is remembered here and put back at the end for
    // the tests that follow.
    const int32_t was = tovel::common::cfg::Config::LANGUAGE;
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = Language::ENGLISH;
    Language::Row row(2);
    row[0] = String(u"月間契約金");
    row[1] = String(u"Monthly fee");
    Language::Rows rows(1);
    rows[0] = row;
    Language::SetTextTable(rows);
    // The area is the same as in the previous call, so the change of label alone has to renew the
    // line.
    EXPECT_EQ(fee(0), expected("Monthly fee", 0));
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = was;
}

TEST_F(ProductionWindowsTest, NewMaterialWindowWaitsForFrame35) {
    for (int32_t decideAt : {34, 35}) {
        SubForm* w = Open(mk::MakeGetNewMaterialForm(game::sweets::Material(19)));
        EXPECT_NE(TopText().find("を使えるようになりました!!"), std::string::npos);
        // Decide runs two updates. Starting from 33, the press is seen at 34 and ignored, and
        // frame_ ends at 35; starting from 34, it is seen at 35 and closes the window.
        w->frame_ = decideAt - 1;
        Decide();  // the update raises frame_ to decideAt first
        if (decideAt == 34) {
            EXPECT_EQ(w->frame_, 35);
            EXPECT_EQ(TopKind(), WindowKinds::TYPE_GET_NEW_MATERIAL);
            Decide();
        }
        EXPECT_NE(TopKind(), WindowKinds::TYPE_GET_NEW_MATERIAL) << decideAt;
    }
}

TEST_F(ProductionWindowsTest, TwoStackedNewMaterialWindowsPlayTwoJingles) {
    auto& core = SubForm::Shared().core;
    // Start with no jingle waiting and with the next one free to play.
    core.playSoundRest_ = 0;
    core.nowPlaySoundYet = true;
    Open(mk::MakeGetNewMaterialForm(game::sweets::Material(3)));
    Open(mk::MakeGetNewMaterialForm(game::sweets::Material(19)));
    // Two windows ask for a jingle each. One request is taken at once and one waits, so the second
    // is neither lost nor played over the first.
    EXPECT_EQ(core.playSoundRest_, 1);  // the top one took the first
    EXPECT_EQ(core.jingle_, -1);        // played at the start of the next update
    // Past frame 35, so that the decide is accepted.
    Top()->frame_ = 40;
    Decide();  // closing sets nowPlaySoundYet
    // Closing the top window frees the sound, and the following update takes the waiting request.
    Step();
    EXPECT_EQ(core.playSoundRest_, 0);
}

TEST_F(ProductionWindowsTest, OneAreaNoPagingAndTheAreaThreeHint) {
    W().prouctionAvailable_.fill(false);
    W().prouctionAvailable_[0] = true;
    SubForm* w = Open(mk::MakeDevelopWindow());
    EXPECT_EQ(w->Manage().proSelect_, 0);
    Step({Canvas::KEY_LEFT});
    Step({Canvas::KEY_RIGHT});
    // With one area, paging either way must leave the selection where it is.
    EXPECT_EQ(w->Manage().proSelect_, 0);
    Decide();  // the current area: nothing
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_DEVELOP);

    for (int32_t a = 1; a <= 3; ++a)
        W().prouctionAvailable_[size_t(a)] = true;
    Step({Canvas::KEY_LEFT});  // wraps to the last area, 3
    EXPECT_EQ(w->Manage().proSelect_, 3);
    Decide();
    EXPECT_TRUE(W().GetFlag(game::state::Flag::FLAG_FIRST_CONTRACT_PRODUCT_4));
    // The first time area 3 is chosen, a hint is laid over the contract question. The question is
    // already beneath it and comes up once the hint is closed.
    EXPECT_EQ(Stack(), (std::vector<int32_t>{WindowKinds::TYPE_DEVELOP, WindowKinds::TYPE_DIALOG,
                                             WindowKinds::TYPE_TALK}));
    Steps(40);  // the hint's text shows
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    EXPECT_NE(TopText().find("契約しますか"), std::string::npos);
    Decide();  // はい
    Step();
    // Agreeing just reserves the area; the current one is not switched here.
    EXPECT_EQ(AppData::GetInstance()->GetReserveProduction(), 3);
    // The dialogs are gone; the shop's talk stands in their place.
    EXPECT_EQ(Stack(), std::vector<int32_t>{WindowKinds::TYPE_TALK});
    ASSERT_EQ(ShopWindows().size(), 1u);
    EXPECT_NE(ShopWindows()[0].find("来月までお待ちください"), std::string::npos);
}

TEST_F(ProductionWindowsTest, ExperiencePoursAndEndsAtTheShop) {
    struct Case {
        const char* name;
        int32_t level, pending, counter;
        int32_t framesToPour;  // frames from 70 until nothing is pending
        int32_t counterAfter, levelAfter;
    };
    // Area 0 needs 500 at level 0, 550 at 1, 1029 at 4.
    const Case cases[] = {
        {"1 to 39 at 1 per frame", 1, 39, 0, 39, 39, 1},
        {"a fortieth per frame", 1, 400, 0, 40, 400, 1},
        {"beyond the gap is lost", 1, 400, 500, 6, 0, 2},
        {"level 9 pours nothing", 9, 300, 0, 0, 0, 9},
    };
    for (const Case& c : cases) {
        // Windows of the previous row are removed, and a frame is run before the new row is set
        // up.
        manager->RemoveAllForms();
        Frame();
        W().productionLv_[0] = c.level;
        W().productionNeedExpVolume_[0] = W().productionNeedExpTaste_[0] =
            W().productionNeedExpFlavor_[0] = c.counter;
        M().productUpExpRest_App = M().productUpExpRest_Tas = M().productUpExpRest_Fla = c.pending;
        M().santiSkillWait_ = 0;
        W().SetFlag(game::state::Flag::FLAG_MAKING_SUSPEND, true);
        saves.clear();
        // This dish must come back as the last selection once the window has ended.
        M().nowSelectThisId_ = 19;
        auto shop = Form(2);
        AppData::GetInstance()->frmGame_ = shop;
        // The making screen is made current so that the return to the shop at the end is a real
        // change.
        manager->ChangeCurrentForm(Form(5), false);  // the making screen
        Frame();
        SubForm* w = Open(mk::MakeProductionGetExpWindow());
        // At level 9 the window moves itself past the pouring, so its frame must not be
        // overwritten. Otherwise 69 makes the next update frame 70, where pouring starts.
        if (c.level == 9)
            EXPECT_GE(w->frame_, 75) << c.name;
        else
            w->frame_ = 69;
        int32_t frames = 0;
        // The limit stops a window that never empties its pending amount; the count would then
        // fail the comparison below.
        while (M().productUpExpRest_App > 0 && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToPour) << c.name;
        Steps(3);
        EXPECT_EQ(W().productionLv_[0], c.levelAfter) << c.name;
        EXPECT_EQ(W().productionNeedExpVolume_[0], c.counterAfter) << c.name;
        // Decide before frame 115 does nothing; after it the window ends.
        w->frame_ = std::min(w->frame_, 110);
        Decide();
        EXPECT_TRUE(saves.empty()) << c.name;
        w->frame_ = 120;
        Decide();
        // One save and no more, made as part of ending the window, which also clears the suspend
        // flag.
        EXPECT_EQ(saves, std::vector<std::string>{"save"}) << c.name;
        EXPECT_FALSE(W().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND)) << c.name;
        EXPECT_EQ(AppData::GetInstance()->GetBeforeSelectDish(), 19) << c.name;
        // The change of form is seen after a further frame.
        Frame();
        EXPECT_EQ(manager->GetCurrentForm().get(), shop.get()) << c.name;
    }
}

TEST_F(ProductionWindowsTest, LevelUpOnTheFrameAfterTheBarsFillAndAnnouncesSkills) {
    struct Case {
        int32_t from;
        bool announced;
    };
    // Reaching levels 1, 4 and 9 announces a skill, while levels 2 and 6 do not.
    const Case cases[] = {{0, true}, {1, false}, {3, true}, {5, false}, {8, true}};
    for (const Case& c : cases) {
        manager->RemoveAllForms();
        Frame();
        W().productionLv_[0] = c.from;
        const int32_t need = mk::GetProductionNeedExp(0);
        // One unit short on all three counters, with 5 pending: a small amount pours 1 per frame,
        // so a single frame fills the bars and 4 are left to be lost.
        W().productionNeedExpVolume_[0] = W().productionNeedExpTaste_[0] =
            W().productionNeedExpFlavor_[0] = need - 1;
        M().productUpExpRest_App = M().productUpExpRest_Tas = M().productUpExpRest_Fla = 5;
        SubForm* w = Open(mk::MakeProductionGetExpWindow());
        w->frame_ = 69;
        Step();  // frame 70: the last unit fills every bar
        // Filling the bars and gaining the level are separate updates, so the full bar is seen for
        // a frame.
        EXPECT_EQ(W().productionLv_[0], c.from) << c.from;
        Step();  // frame 71: the level-up
        EXPECT_EQ(W().productionLv_[0], c.from + 1) << c.from;
        EXPECT_TRUE(M().productionLvUpDone_);
        EXPECT_EQ(M().productUpExpRest_App, 0);  // the rest was lost
        Steps(17 + 4 + 1);
        // The stack may be empty, so that is tested before its last entry is read.
        const bool announced =
            !Stack().empty() && Stack().back() == WindowKinds::TYPE_SPECIAL_MINI_WINDOW;
        EXPECT_EQ(announced, c.announced) << c.from;
        // Reaching level 1 in area 0 also makes area 1 available and leaves its visit pending for
        // the shop.
        if (c.from == 0) {
            EXPECT_TRUE(W().prouctionAvailable_[1]);
            EXPECT_EQ(W().newProductionMessage_, 1);
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
