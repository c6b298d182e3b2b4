// The making screen: its set-up, the placing rules within the budget, when a
// new choice is taken, the chance multiplier, the finishing clerk's skill,
// the production bonuses, and the keys of a visit.
#include <tuple>

#include "framework/render/Offscreen.h"
#include "game/making/OwnedItems.h"
#include "game/state/WorldState.h"
#include "game/sweets/ProductionBonus.h"
#include "tests/game/making/MakingScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::making::wrapInc;
using game::state::WorldState;
using game::sweets::MaterialList;
using tovel::vanta::ui::Canvas;
using M_ = MakingForm;

// ---- set-up

TEST_F(MakingScreenTest, InitPreparesAVisit) {
    // Goes through the screen stack as the game does: the form is pushed first, and Init() then
    // runs on it.
    auto screen = core::New<MakingForm>();
    manager->Push(screen);
    // Leftovers of an earlier visit. All three differ from what Init() has to leave, so the checks
    // below can't pass on default values.
    M().costMax_ = 7;
    M().useSkillBeforeWait_ = 3;
    M().endWaitCount_ = 4;
    screen->Init();
    EXPECT_EQ(M().useSkillBeforeWait_, -1);
    EXPECT_EQ(M().endWaitCount_, -1);
    EXPECT_EQ(M().costMax_, 0);
    EXPECT_TRUE(M().first_init);
    EXPECT_EQ(screen->GetLeftSoftLabel().ToUtf8(), "詳細ON");
    EXPECT_EQ(screen->GetRightSoftLabel().ToUtf8(), "完成");
    EXPECT_EQ(screen->ToString().ToUtf8(), "MakingForm:0");
    EXPECT_EQ(MakingForm::GetInstance(), screen.get());
}

// The layout call must overwrite both Default settings. After that the case follows one target
// through Init(), a second Init() and Finish().
TEST_F(MakingScreenTest, EachVisitHasOneSceneTargetOfTheViewsLayout) {
    view.SetWidth(240);
    int32_t w = 0, h = 0;
    auto format = tovel::vanta::ui::Image::Format::Default;
    auto filter = tovel::vanta::ui::Image::Filter::Default;
    MakingForm::GameScreenLayout(w, h, format, filter);
    EXPECT_EQ(std::tie(w, h), std::make_tuple(401, 501));
    EXPECT_EQ(format, tovel::vanta::ui::Image::Format::ARGB32);
    EXPECT_EQ(filter, tovel::vanta::ui::Image::Filter::Point);

    auto screen = core::New<MakingForm>();
    manager->Push(screen);
    screen->Init();
    // The test holds its own reference to the old target. It can still be asked for its image
    // after the second Init(), and its address can't be reused, so the inequality below means
    // something.
    const core::Ref<tovel::vanta::ui::Offscreen> first = screen->offGameScreen_;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetImage());
    // A second start without a finish replaces the target, not adds one.
    screen->Init();
    EXPECT_NE(screen->offGameScreen_, first);
    EXPECT_FALSE(first->GetImage());
    screen->Finish();
    EXPECT_FALSE(screen->offGameScreen_);
}

// Init() uses notCountRealTime_ once: when set, it suppresses the server time window. The flag
// reads false afterwards in both passes, so it can't carry over into the next entry.
TEST_F(MakingScreenTest, EnteringFromTheShopOpensNoServerTimeWindow) {
    for (bool fromShop : {true, false}) {
        SCOPED_TRACE(fromShop);
        // Windows left from the first pass would be found by the search below, so the stack is
        // emptied before the second.
        manager->RemoveAllForms();
        Frame();
        auto screen = core::New<MakingForm>();
        manager->Push(screen);
        WorldState::Get().notCountRealTime_ = fromShop;
        screen->Init();
        EXPECT_FALSE(WorldState::Get().notCountRealTime_);
        bool serverTime = false;
        // The whole stack is searched, because the window need not be the top one.
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (auto* w = dynamic_cast<SubForm*>(manager->GetForm(i).get()))
                serverTime |= w->type_ == WindowKinds::TYPE_GET_SERVER_TIME;
        EXPECT_EQ(serverTime, !fromShop);
    }
}

TEST_F(MakingScreenTest, FrameCountersWrapToZero) {
    // The wrap comes one step before the int32_t maximum of 2147483647, so the addition can't
    // overflow. 2147483646 is the highest value such a counter holds.
    EXPECT_EQ(wrapInc(2147483646), 0);
    EXPECT_EQ(wrapInc(0), 1);
    NoTutorials();
    MakingForm* screen = Screen();
    manager->Pop(Top());
    Frame();
    screen->frame_ = 2147483646;
    Step();
    EXPECT_EQ(screen->frame_, 0);
}

TEST_F(MakingScreenTest, TheGameStateScreenIsTheOneThatRuns) {
    AppData& app = StateTest::App();
    app.InitSystemSaveData();
    app.SetSaveData(AppData::NewSaveData());
    NoTutorials();
    MaterialList::Create();
    Lists().availDish_ = {MaterialList::At(3)};
    ASSERT_NE(app.frmMaking_, nullptr);
    EXPECT_EQ(MakingForm::GetInstance(), app.frmMaking_.get());
    // With the flag set, entering opens no server time window, so the plate window is the one on
    // top.
    WorldState::Get().notCountRealTime_ = true;
    Put(app.frmMaking_);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH);
    Decide();
    // The window doesn't close in the same step as the key, so its closing is polled for, with a
    // bound that turns a hang into a failure.
    ASSERT_TRUE(Until([&] { return TopKind() != WindowKinds::TYPE_SET_DISH; }, 40));
    // The window placed the plate through GetInstance(): the shown screen has it.
    EXPECT_EQ(manager->GetTopForm().get(), app.frmMaking_.get());
    ASSERT_EQ(Sweet().haveMaterial_.Size(), 1);
    EXPECT_EQ(Sweet().haveMaterial_[0].id_, 3);
    EXPECT_EQ(M().selectCategory_, M_::CATEGORY_MAIN);
}

// ---- the plate's order

TEST_F(MakingScreenTest, PlacementOrderByPlate) {
    using O = std::array<int32_t, 10>;
    // Each row is a plate id and the order wanted for it. The trailing 9s are the filler from
    // fill(9): plate 3 writes seven elements, plates 12 and 19 write nine, plate 15 writes six.
    const std::tuple<int32_t, O> rows[] = {
        {3, {2, 5, 5, 5, 4, 7, 8, 9, 9, 9}},
        {12, {3, 5, 7, 2, 5, 7, 4, 7, 0, 9}},
        {15, {2, 7, 5, 4, 7, 0, 9, 9, 9, 9}},
        {19, {0, 0, 0, 5, 7, 4, 7, 0, 0, 9}},
    };
    for (const auto& [plate, want] : rows) {
        SCOPED_TRACE(plate);
        M().makeOrder_.fill(9);  // elements past the plate's keep their values
        MakingForm::SetMakeOrder(plate);
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(M().makeOrder_[i], want[i]) << i;
    }
}

// ---- placing within the budget

class PlacingTest : public MakingScreenTest {
  protected:
    // Leaves the budget one short of full, 4 of 5. Topping row 0 (cost 1) then fits exactly, while
    // row 1 (cost 2) would reach 6. Cases that need room or another cost set it themselves.
    PlacingTest() {
        NoTutorials();
        screen = Screen();
        manager->Pop(Top());  // the plate window: the cases place by hand
        Frame();
        Sweet().ResetSweets();
        Sweet().AddMaterial(3);  // a medium plate
        Sweet().haveMaterial_[0].emitEffect_ = true;
        // While first_init is true, a step opens the plate window again, which would cover the
        // screen under test.
        M().first_init = false;
        MaterialList::At(9)->cost_ = 1;
        MaterialList::At(14)->cost_ = 2;
        MaterialList::At(27)->cost_ = 1;  // a large topping
        Lists().availDeco_ = {MaterialList::At(9), MaterialList::At(14), MaterialList::At(27)};
        Lists().availSauce_ = {MaterialList::At(31), MaterialList::At(4)};
        Lists().availMain_ = {MaterialList::At(0), MaterialList::At(2), MaterialList::At(13)};
        M().costMax_ = 5;
        M().costNow_ = 4;
        // The base counts as dealt with, so cases can start at the toppings. Cases about the base
        // clear this first.
        M().mainSucretUse = true;
    }
    // Sets the choice directly instead of by keys. The row is an index into the category's list
    // and isn't checked, which the case with row 7 relies on. All three lists go back to their top
    // so that no scroll offset from an earlier choice remains.
    void Choose(int32_t category, int32_t row) {
        M().selectCategory_ = category;
        M().select_ = row;
        M().listDecoNow_ = M().listSauceNow_ = M().listMainNow_ = 0;
    }
    MakingForm* screen = nullptr;
};

// 4 + 1 = 5 equals the limit, so an exact fit is accepted. CantSelectNowIs() is then true on two
// grounds, the used budget and the falling piece; NoNewChoiceWhileAnyConditionHolds checks each
// ground alone.
TEST_F(PlacingTest, ToppingWithinTheBudgetIsPlacedAndUsesItUp) {
    Choose(M_::CATEGORY_DECO, 0);
    screen->SetSucret();
    EXPECT_EQ(M().costNow_, 5);
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 2);
    EXPECT_TRUE(M().sucretSetWait_);
    EXPECT_EQ(M().setAfterWait_, 36);
    EXPECT_TRUE(screen->NoRestTopping());
    EXPECT_TRUE(screen->CantSelectNowIs());
}

// 4 + 2 = 6 exceeds 5. A refusal must leave no trace in the state: no charge, no piece, no fall
// and no pause, only the talk window.
TEST_F(PlacingTest, ToppingOverTheBudgetIsRefusedWithTheLimitTalk) {
    Choose(M_::CATEGORY_DECO, 1);
    screen->SetSucret();
    EXPECT_EQ(M().costNow_, 4);
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 1);
    EXPECT_FALSE(M().sucretSetWait_);
    EXPECT_EQ(M().setAfterWait_, 0);  // no pause
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_EQ(TopText(), "トッピング数の限界を迎えました。");
}

// A plate's cost is the budget it brings, not something taken from the budget, so costNow_ stays
// at 4.
TEST_F(PlacingTest, PlateChargesNothing) {
    Sweet().ResetSweets();
    M().costMax_ = 5;
    M().costNow_ = 4;
    Lists().availDish_ = {MaterialList::At(12)};
    Choose(M_::CATEGORY_DISH, 0);
    screen->SetSucret();
    EXPECT_EQ(M().costNow_, 4);
    ASSERT_EQ(Sweet().haveMaterial_.Size(), 1);
    EXPECT_EQ(Sweet().haveMaterial_[0].id_, 12);
}

TEST_F(PlacingTest, RowPastTheListEndChargesNothing) {
    // Row 7 lies past the end of all three lists, which hold three, three and two entries. For
    // syrup the wait must not start either, or a piece would be due later without a valid row.
    for (int32_t category : {M_::CATEGORY_DECO, M_::CATEGORY_MAIN, M_::CATEGORY_SAUCE}) {
        SCOPED_TRACE(category);
        Choose(category, 7);
        screen->SetSucret();
        EXPECT_EQ(M().costNow_, 4);
        EXPECT_EQ(M().nowSauceWaitTime_, 0);
        EXPECT_EQ(Sweet().haveMaterial_.Size(), 1);
    }
}

TEST_F(PlacingTest, SyrupGoesOnThreeFramesLaterAtItsStartOffset) {
    // The watery syrups start 10 higher; both then move alike.
    std::vector<float> startY;
    for (const auto& [row, id] : {std::pair{0, 31}, std::pair{1, 4}}) {
        SCOPED_TRACE(id);
        // Back to the bare plate, so that the sizes checked below count from 1 in both passes.
        while (Sweet().haveMaterial_.Size() > 1)
            Sweet().haveMaterial_.RemoveLast();
        M().costNow_ = 0;
        // Cleared in each pass, since the 3 left by id 31 would otherwise be read as the result
        // for id 4.
        M().sause_water_visible = 0;
        MaterialList::At(id)->cost_ = 2;
        Choose(M_::CATEGORY_SAUCE, row);
        screen->SetSucret();
        EXPECT_EQ(M().costNow_, 2);  // counted at once
        // The charge comes at the choice but the piece only with the third update. In between,
        // costNow_ is ahead of what lies on the plate.
        for (int frame = 1; frame <= 3; ++frame) {
            screen->_update();
            EXPECT_EQ(Sweet().haveMaterial_.Size(), frame < 3 ? 1 : 2) << "frame " << frame;
        }
        EXPECT_EQ(Sweet().haveMaterial_.LastElement().id_, id);
        startY.push_back(Sweet().haveMaterial_.LastElement().y_);
        EXPECT_EQ(M().sause_water_visible, id == 31 ? 3 : 0);
    }
    // Both heights were read right after the third update, so the equal movement cancels out and
    // only the start offsets remain.
    EXPECT_FLOAT_EQ(startY[1] - startY[0], -10.0f);
}

TEST_F(PlacingTest, LargePieceOnAMediumPlateIsNotPlacedByTheKeys) {
    // Cost 1 now fits easily, so a refusal can only come from the size. The choice goes through
    // the key handling here, not straight to SetSucret().
    M().costNow_ = 0;
    Choose(M_::CATEGORY_DECO, 2);
    Step({Canvas::KEY_SELECT});
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 1);
    EXPECT_EQ(M().costNow_, 0);
}

// The base costs 3 on top of 4, making 7 of 5. The refusal must not spend the set item, yet the
// screen still moves to the toppings and marks the base as dealt with, so the player isn't held at
// a base that can't be paid for.
TEST_F(PlacingTest, BaseRefusedForItsCostKeepsItsSetItemAndMovesOn) {
    const int32_t coupon = Material::GetCouponIdFromMaterialId(2);
    ASSERT_EQ(coupon, 41);  // base 2 comes with item 41
    game::making::AddHaveItem(coupon, 2);
    M().mainSucretUse = false;
    MaterialList::At(2)->cost_ = 3;
    Choose(M_::CATEGORY_MAIN, 1);
    Step({Canvas::KEY_SELECT});
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 1);
    EXPECT_EQ(game::making::GetKindItem(coupon), 2);
    EXPECT_EQ(M().selectCategory_, M_::CATEGORY_DECO);
    EXPECT_TRUE(M().mainSucretUse);
    // Within the budget the base goes on and its item is spent.
    manager->Pop(Top());
    Frame();
    // 0 + 3 now fits. The refused attempt changed the category and mainSucretUse, so both are put
    // back before the second try, which takes the item count from 2 to 1.
    M().costNow_ = 0;
    M().mainSucretUse = false;
    Choose(M_::CATEGORY_MAIN, 1);
    Step({Canvas::KEY_SELECT});
    ASSERT_EQ(Sweet().haveMaterial_.Size(), 2);
    EXPECT_EQ(Sweet().haveMaterial_[1].id_, 2);
    EXPECT_EQ(game::making::GetKindItem(coupon), 1);
}

TEST_F(PlacingTest, NoNewChoiceWhileAnyConditionHolds) {
    Sweet().haveMaterial_[0].emitEffect_ = true;
    M().costNow_ = 0;
    ASSERT_FALSE(screen->CantSelectNowIs());
    struct Row {
        const char* name;
        std::function<void()> set;
    };
    // Each row sets up one ground for refusing, starting from a state where choosing is allowed.
    const Row rows[] = {
        {"budget used", [] { MakingState::Get().costNow_ = 5; }},
        {"no plate yet", [] { MakingState::Get().costMax_ = 0; }},
        {"judge's balloon",
         [] {
             MakingState::Get().makingMode_ = M_::MODE_DENDOU;
             MakingState::Get().nunoZureX_ = 130;
             MakingForm::O().D_Chara_1.dendouFukidashiStringId_ = 40;
         }},
        {"combo labels in a challenge",
         [] {
             MakingState::Get().makingMode_ = M_::MODE_DENDOU;
             MakingState::Get().nunoZureX_ = 130;
             MakingState::Get().sweetsComboCantSelect_ = true;
         }},
        {"eating", [] { MakingState::Get().dendou_eat_wait = true; }},
        {"settling", [] { MakingState::Get().sucretSetWaitAdvance_ = true; }},
        {"falling", [] { MakingState::Get().sucretSetWait_ = true; }},
        {"curtain closed", [] { MakingState::Get().makingMode_ = M_::MODE_SURVIVAL; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The copy restores all of MakingState after a row. The balloon's string id lives outside
        // it, in MakingForm::O(), and has to be cleared by hand. The assertion at the end of the
        // pass proves that the next row's result comes from that row alone.
        const MakingState saved = M();
        r.set();
        EXPECT_TRUE(screen->CantSelectNowIs());
        M() = saved;
        MakingForm::O().D_Chara_1.dendouFukidashiStringId_ = 0;
        ASSERT_FALSE(screen->CantSelectNowIs());
    }
}

// ---- chance and the clerk's skill

TEST_F(PlacingTest, ChanceMultipliesOneLandingByFive) {
    // Reading the multiplier uses it up: the first call returns 5 and empties chance_, the next
    // returns 1. Code that asked twice for one landing would lose the factor.
    M().chance_ = 300;
    M().chanceMode_ = true;
    EXPECT_EQ(MakingForm::CulcChance(), 5);
    EXPECT_EQ(M().chance_, 0);
    EXPECT_EQ(MakingForm::CulcChance(), 1);
}

// The turn counter rises by one per call and stops at 31. Calls 1 to 31 emit, chance mode is
// switched on from call 4 to call 31, and endPrepare_ is set at call 30, so one more emission
// follows after the end has begun. Calls 32 to 40 show that nothing restarts.
TEST_F(PlacingTest, ClerkSkillEmitsThirtyOneFramesAndEndsOnTheThirtieth) {
    WorldState::Get().clerkManage_ = {3, -1, -1, -1, -1, -1};
    Sweet().AddMaterial(0);
    screen->selectClerk_ = 0;
    int emits = 0;
    for (int call = 1; call <= 40; ++call) {
        // Effects and chanceMode_ are cleared before each call, so whatever is found afterwards
        // was made by that call.
        for (Material& p : Sweet().haveMaterial_) {
            p.effect_.clear();
            p.appearanceMag_ = 1000;  // gains pending, so each emitting call shows
            p.frame_ = 0;
        }
        M().chanceMode_ = false;
        screen->SelectClerkAttack(0);
        // A call counts as emitting only if every piece got an effect, the plate included.
        bool emitted = true;
        for (const Material& p : Sweet().haveMaterial_)
            emitted &= !p.effect_.empty();
        emits += emitted;
        if (call <= 31) {
            EXPECT_TRUE(emitted) << call;
            EXPECT_EQ(screen->cleckAttackTurn[0], call);
            EXPECT_EQ(M().chanceMode_, call >= 4) << call;
        } else {
            EXPECT_FALSE(emitted) << call;
            EXPECT_EQ(screen->cleckAttackTurn[0], 31);
            EXPECT_FALSE(M().chanceMode_);
        }
        EXPECT_EQ(M().endPrepare_, call >= 30) << call;
        if (call == 30) {
            EXPECT_EQ(M().endCount_, 30);
        }
    }
    EXPECT_EQ(emits, 31);
    EXPECT_EQ(screen->attackClerk.id_, 3);
}

// Ids that name no clerk must give a null pointer, and the skill must still count its turns
// without one; otherwise endPrepare_ would never be set and the visit would hang.
TEST_F(PlacingTest, DamagedClerkSlotsReadNoClerk) {
    for (int32_t id : {0, 21, -1, 99}) {
        SCOPED_TRACE(id);
        WorldState::Get().clerkManage_ = {id, -1, -1, -1, -1, -1};
        EXPECT_EQ(MakingForm::ClerkOfSlot(0), nullptr);
        // The turn count carries over between passes. Both it and endPrepare_ start fresh so that
        // each id has to reach the 30th call by itself.
        screen->cleckAttackTurn.fill(0);
        screen->selectClerk_ = 0;
        M().endPrepare_ = false;
        for (int i = 0; i < 30; ++i)
            screen->SelectClerkAttack(0);
        EXPECT_TRUE(M().endPrepare_);  // the visit still ends
    }
    WorldState::Get().clerkManage_ = {5, -1, -1, -1, -1, -1};
    ASSERT_NE(MakingForm::ClerkOfSlot(0), nullptr);
    EXPECT_EQ(MakingForm::ClerkOfSlot(0)->id_, 5);
    // The record has six slots, 0 to 5, so 6 is the first index past the end.
    EXPECT_EQ(MakingForm::ClerkOfSlot(6), nullptr);
}

// ---- production bonuses

TEST_F(MakingScreenTest, ProductionBonusByAreaLevelAndKind) {
    using Areas = std::array<int32_t, 11>;
    // [kind] at levels 1, 4 and 9; level 0 gives nothing.
    const std::array<std::array<Areas, 3>, 5> want{{
        {{{1, 0, 0, -1, 0, 0, 0, 2, 0, -2, 0},
          {1, 0, 2, -1, 2, 0, -2, 2, 0, -2, 0},
          {1, 0, 2, -1, 2, 0, -2, 4, 0, -2, 0}}},
        {{{0, 0, 1, 0, 0, -1, 2, 0, -2, 0, 0},
          {0, 0, 1, 0, 0, -1, 2, 0, -2, 0, 5},
          {0, -2, 3, 0, 2, -1, 2, 0, -2, 0, 5}}},
        {{{0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0},
          {0, 20, 0, 40, 0, 80, 0, 0, 0, 0, 0},
          {40, 20, 0, 40, 0, 80, 200, 0, 250, 0, 500}}},
        {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
          {0, 3, 0, 0, 0, 0, 0, 0, 0, -10, 0},
          {0, 3, 0, 0, 0, 10, 0, 0, 0, -10, 0}}},
        {{{0, 0, 0, 0, -10, 0, 0, 0, 0, 0, -50},
          {-10, 0, 0, 0, -10, 0, 0, -60, 0, 0, -50},
          {-10, 0, 0, -30, -10, 0, 0, -60, 0, -100, -50}}},
    }};
    // Level 0 has no row in the table, hence the li - 1 below. For example, area 1 at level 1 with
    // kind 2 reads want[2][0][1], which is 20.
    const int32_t levels[] = {0, 1, 4, 9};
    for (int32_t area = 0; area < 11; ++area) {
        // The saved area selects which entry of productionLv_ counts, so both are set before the
        // kinds are read.
        App().SetSaveInt(game::state::SAVEI_PRODUCTION, area);
        for (int32_t li = 0; li < 4; ++li) {
            WorldState::Get().productionLv_[size_t(area)] = levels[li];
            for (int32_t kind = 0; kind < 5; ++kind)
                EXPECT_EQ(game::sweets::GetProductionSkillAffect(kind),
                          li == 0 ? 0 : want[size_t(kind)][size_t(li - 1)][size_t(area)])
                    << "area " << area << " level " << levels[li] << " kind " << kind;
            // Kinds run from 0 to 4; one past them gives 0 at every area and level tried.
            EXPECT_EQ(game::sweets::GetProductionSkillAffect(5), 0);
        }
    }
    // An area the record should not hold gives no bonus.
    App().SetSaveInt(game::state::SAVEI_PRODUCTION, 11);
    EXPECT_EQ(game::sweets::GetProductionSkillAffect(M_::AFFECT_KIND_PRICE), 0);
}

// ---- keys

class KeysTest : public PlacingTest {
  protected:
    // Eight toppings make the list long enough to scroll. The step without a key keeps the choice
    // set by hand apart from the first key press of a case.
    KeysTest() {
        Lists().availDeco_.clear();
        for (int32_t id : {8, 9, 10, 11, 14, 16, 24, 27})
            Lists().availDeco_.push_back(MaterialList::At(id));
        Choose(M_::CATEGORY_DECO, 0);
        Step();
    }
};

TEST_F(KeysTest, DownOnTheLastRowWrapsAndUpOnTheFirstShowsTheEnd) {
    // select_ is the list index; the first shown row follows it.
    M().select_ = 7;
    screen->scrollValue_ = M().listDecoNow_ = 2;
    Step({Canvas::KEY_DOWN});
    EXPECT_EQ(M().select_, 0);
    EXPECT_EQ(M().listDecoNow_, 0);
    EXPECT_EQ(screen->scrollValue_, 0);
    Step({Canvas::KEY_UP});
    // Index 7 is the last of eight rows, shown with row 2 at the top. The pixel offset follows at
    // 23 per row: 2 * -23 = -46.
    EXPECT_EQ(M().select_, 7);
    EXPECT_EQ(M().listDecoNow_, 2);
    EXPECT_EQ(screen->scrollValue_, 2);
    EXPECT_EQ(M().logCameraY, -46);
}

// With item 39 owned, syrup may go on before any base. The screen then returns to the bases, since
// one is still to be chosen, and dishSauce_ records that the syrup is used.
TEST_F(KeysTest, SyrupOnTheBarePlateWithItem39ReturnsToTheBases) {
    M().mainSucretUse = false;
    M().costNow_ = 0;
    MaterialList::At(31)->cost_ = 1;
    game::making::AddHaveItem(39);
    Choose(M_::CATEGORY_MAIN, 0);
    Step();
    Step({Canvas::KEY_RIGHT});
    ASSERT_EQ(M().selectCategory_, M_::CATEGORY_SAUCE);
    Step({Canvas::KEY_SELECT});
    EXPECT_EQ(M().selectCategory_, M_::CATEGORY_MAIN);
    EXPECT_TRUE(M().dishSauce_);
    // Waits for the fall and the settling to end, so that the ignored key below is due to the lock
    // and not to a piece still in motion.
    ASSERT_TRUE(Until([&] { return !M().sucretSetWait_ && !M().sucretSetWaitAdvance_; }));
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(M().selectCategory_, M_::CATEGORY_MAIN);  // the switch is locked
}

TEST_F(KeysTest, ReturnAskedAndAnswered) {
    ShopSets();
    // The staying answer, 1, comes first, because 0 leaves the screen. The flag is set anew in
    // each pass, so only the leaving answer can have cleared it.
    for (int32_t answer : {1, 0}) {
        SCOPED_TRACE(answer);
        WorldState::Get().SetFlag(game::state::Flag::FLAG_MAKING_SUSPEND, true);
        // The plate id held by the shared window is what leaving stores, to be read back through
        // GetBeforeSelectDish().
        SubForm::Shared().manage.nowSelectThisId_ = 12;
        Choose(M_::CATEGORY_MAIN, 0);
        Step();
        Back();
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
        // The dialog shows the colour code in lower case.
        EXPECT_EQ(TopText(), "お店に戻りますか？<br><co=ff0000>創作ﾎﾟｲﾝﾄは戻りません</co>");
        Top()->select_ = answer;
        Decide();
        Step();
        EXPECT_EQ(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND), answer != 0);
        if (answer == 0) {
            EXPECT_EQ(App().GetBeforeSelectDish(), 12);
        }
    }
}

TEST_F(KeysTest, ShopKeyLeavesAtOnce) {
    auto shop = Form(AppData::FORMID_GAME);
    App().frmGame_ = shop;
    // With the shop label on the left, soft key 1 goes to frmGame_ without the question that
    // Back() raises in the case above.
    screen->SetSoftLabel(String(u"お店"), String(u""), String(), String());
    Step({Canvas::KEY_SOFT1});
    Frame();
    EXPECT_EQ(manager->GetTopForm().get(), shop.get());
    EXPECT_FALSE(screen->CheckUsable());
    // The app state must not keep this case's form for later cases.
    App().frmGame_ = nullptr;
}

// The extra height alone discards nothing; the select key does. It removes the plate as well, so
// first_init goes back to true and the next step asks for a plate again.
TEST_F(KeysTest, OverHeightDiscardReopensThePlateWindow) {
    Sweet().OverHeight_ = 5;
    Step();
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 1);
    Step({Canvas::KEY_SELECT});
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 0);
    EXPECT_TRUE(M().first_init);
    Step();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH);
}

}  // namespace
}  // namespace sweetshop::test
