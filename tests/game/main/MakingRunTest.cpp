// A creation started from the shop screen's creation entry on the headless
// host, over the real start-up: the introduction talks, a stand-in plate
// window that charges and places the plate, and the game record it saves;
// then a second start from that record, which tells of the interrupted
// creation once and does not give the creation points back. A key-driven
// creation through a stand-in tasting party and the experience window back to
// the shop; and "戻る" answered.
#include <algorithm>
#include "game/boot/FormManager.h"

#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/recipe/SweetsInfo.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/RunWindows.h"

namespace sweetshop::test {
namespace {

using game::making::MakingForm;
using game::state::WorldState;
using game::windows::SubForm;
using game::windows::WindowKinds;

// The keypad frame takes the bottom of the host's screen: this one leaves
// the game view 300 high, the making area 22 below its top.
constexpr int kScreenOfAGame300High = 348;

class MakingRun : public ::testing::Test {
  protected:
    // A new game on the shop screen with nothing above it.
    static void NewGameAtShop(GameRun& run) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
        run.host->Phone().AnswerFep({true, "テスト堂"});
        run.Press(host::KeyCode::Return);
        ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_GAME); }));
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                    run.Press(host::KeyCode::Return);
                return run.TopId() == AppData::FORMID_GAME;
            },
            2000));
    }

    // Through the introduction and the plate to the base list, the plate
    // landed and nothing in the way of a choice.
    void ToTheBaseList(GameRun& run) {
        NewGameAtShop(run);
        // The base's help talk would come up some frames after the plate.
        run.State().SetSaveInt(game::state::SAVEI_FLAG_FIRST_DISH_SET, 1);
        WorldState::Get().beforeMakeSantiInfo_ = true;
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (run.host->FrameCount() % 6 == 0 && (TopKind() == WindowKinds::TYPE_TALK ||
                                                        TopKind() == WindowKinds::TYPE_SET_DISH))
                    run.Press(host::KeyCode::Return);
                return run.TopId() == AppData::FORMID_MAKING &&
                       game::sweets::Sweets::GetInstance().haveMaterial_.Size() == 1 &&
                       !MakingForm::GetInstance()->CantSelectNowIs();
            },
            2000));
    }
    // The colour the last frame shows at a point of the making area.
    static uint32_t Shown(GameRun& run, int x, int y) {
        game::boot::GameView* v = game::boot::GameView::GetInstance();
        const float s = v->GetScaleRatio() / 100;
        const int top = (v->GetGameHeight() - 256) / 2;
        return rendertest::Rig::PixelOf(*run.host)(
            int(float(v->GetX()) + (float(x) + 0.5f) * s),
            int(float(v->GetY()) + (float(top + y) + 0.5f) * s));
    }

    Assets assets;
    Folder data;
};

TEST_F(MakingRun, FromTheShopEntryToAPlacedPlateThenTheInterruptedNotice) {
    int64_t moneyAfter = 0;
    int32_t pointsAfter = 0;
    {
        GameRun run(assets, data.path);
        NewGameAtShop(run);
        AppData& app = run.State();
        const int64_t money = app.GetNowMoney();
        const int32_t points = game::trip::Trip::GetMakePointNow();
        // The shop's menu asks for a creation; its next tick opens the screen.
        WorldState::Get().beforeMakeSantiInfo_ = true;
        ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_MAKING); }));
        ASSERT_TRUE(run.RunUntil([&] { return TopKind() == WindowKinds::TYPE_TALK; }));
        EXPECT_FALSE(OnStack(AppData::FORMID_GAME));
        EXPECT_FALSE(WindowOnStack(WindowKinds::TYPE_GET_SERVER_TIME));
        EXPECT_EQ(TopText(), "ここでは新しいお菓子の開発を行います。");
        run.host->Run(20);
        run.SavePng("making_intro_talk.png");
        for (int i = 0; i < 20 && TopKind() == WindowKinds::TYPE_TALK; ++i)
            run.Press(host::KeyCode::Return);
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH);
        run.SavePng("making_plate_window.png");
        run.Press(host::KeyCode::Return);
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_MAKING; }, 200));
        EXPECT_EQ(game::sweets::Sweets::GetInstance().haveMaterial_.Size(), 1);
        // No plate has a money price; the first plate costs three points.
        EXPECT_EQ(app.GetNowMoney(), money);
        EXPECT_EQ(game::trip::Trip::GetMakePointNow(), points - 3);
        EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
        EXPECT_EQ(MakingForm::S().selectCategory_, MakingForm::CATEGORY_MAIN);
        run.host->Run(40);
        run.SavePng("making_building.png");
        moneyAfter = app.GetNowMoney();
        pointsAfter = game::trip::Trip::GetMakePointNow();
        // The game ends here, in the middle of the creation.
    }
    GameRun again(assets, data.path);
    ASSERT_TRUE(again.RunUntil([&] { return again.TopId() == AppData::FORMID_TITLE; }));
    again.host->Run(100);
    again.Press(host::KeyCode::Return);  // continue
    ASSERT_TRUE(again.RunUntil([&] { return TopText().find("電子手帳") != std::string::npos; }));
    EXPECT_FALSE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
    again.host->Run(20);
    again.SavePng("making_interrupted_notice.png");
    EXPECT_EQ(again.State().GetNowMoney(), moneyAfter);
    EXPECT_EQ(game::trip::Trip::GetMakePointNow(), pointsAfter);
    // Once only.
    for (int i = 0; i < 30 && TopKind() == WindowKinds::TYPE_TALK; ++i)
        again.Press(host::KeyCode::Return);
    again.host->Run(100);
    EXPECT_EQ(TopText().find("電子手帳"), std::string::npos);
}

TEST_F(MakingRun, AKeyDrivenCreationThroughTheTastingBackToTheShop) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    const int32_t held = game::making::GetHaveRecipeAmount();
    std::vector<std::string> names;
    for (int32_t k = 0; k < held; ++k)
        names.push_back(game::making::GetSelectRecipe(k).name_.ToUtf8());
    std::vector<int32_t> shelfRecipes;
    for (const auto& shelf : game::data::ShopObjects::Get().shelf_)
        if (shelf.available_)
            shelfRecipes.push_back(shelf.goods_.recipeId_);
    const int32_t cooked = app.GetAllCookAmount();
    const int32_t cookedThisMonth = app.GetSaveInt(game::state::SAVEI_THIS_MONTH_COOK_AMOUNT);
    WorldState::Get().clerkManage_ = {1, -1, -1, -1, -1, -1};
    WorldState::Get().beforeMakeSantiInfo_ = true;
    ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_MAKING); }));
    auto* screen = MakingForm::GetInstance();
    ASSERT_NE(screen, nullptr);
    // Return whenever a talk or the plate window is on top, or the screen
    // takes a piece; up to the finishing talk.
    auto press = [&] {
        const int f = run.host->FrameCount();
        run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
        run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
    };
    std::vector<int32_t> seen;
    auto note = [&] {
        if (seen.empty() || seen.back() != TopKind())
            seen.push_back(TopKind());
    };
    ASSERT_TRUE(run.RunUntil(
        [&] {
            note();
            if (TopKind() == WindowKinds::TYPE_TALK_AND_CLERK)
                return true;
            if (run.host->FrameCount() % 6 == 0 &&
                (TopKind() == WindowKinds::TYPE_TALK || TopKind() == WindowKinds::TYPE_SET_DISH ||
                 (run.TopId() == AppData::FORMID_MAKING && !screen->CantSelectNowIs())))
                press();
            return false;
        },
        3000));
    EXPECT_EQ(MakingForm::S().costNow_, MakingForm::S().costMax_);
    EXPECT_EQ(screen->nowSelectCleak, 1);
    run.host->Run(10);
    run.SavePng("making_finishing_talk.png");
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (run.host->FrameCount() % 6 == 0 && TopKind() == WindowKinds::TYPE_TALK_AND_CLERK)
                press();
            return TopKind() == WindowKinds::TYPE_MAKING_CLERK;
        },
        300));
    run.host->Run(10);
    run.SavePng("making_clerk_window.png");
    press();
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() == WindowKinds::TYPE_TALK; }, 200));
    EXPECT_EQ(MakingForm::S().useSkillBeforeWait_, 22);
    run.SavePng("making_clerk_talk.png");
    ASSERT_TRUE(run.RunUntil(
        [&] {
            const bool naming = TopText().find("と名づけましょう!!") != std::string::npos;
            if (run.host->FrameCount() % 6 == 0 && TopKind() == WindowKinds::TYPE_TALK && !naming)
                press();
            return naming;
        },
        1000));
    EXPECT_TRUE(MakingForm::S().endPrepare_);
    EXPECT_EQ(screen->cleckAttackTurn[0], 31);
    run.host->Run(10);
    run.SavePng("making_naming_talk.png");
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (run.host->FrameCount() % 6 == 0 && TopKind() == WindowKinds::TYPE_TALK)
                press();
            return TopKind() == WindowKinds::TYPE_TALK_AND_SAMPLING;
        },
        300));
    run.host->Run(10);
    run.SavePng("making_tasting_talk.png");
    const std::string made = game::sweets::Sweets::GetInstance().name_.ToUtf8();
    // The party runs on its own until its end, shown on the way.
    std::vector<int32_t> shots;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            const int32_t kind = TopKind();
            if (kind == WindowKinds::TYPE_SAMPLING) {
                auto* party = dynamic_cast<SubForm*>(Manager()->GetTopForm().get());
                for (int32_t at : {20, 100, 170, 200})
                    if (party->frame_ == at && (shots.empty() || shots.back() != at)) {
                        shots.push_back(at);
                        run.SavePng("tasting_party_" + std::to_string(at) + ".png");
                    }
                if (party->frame_ > 200 && run.host->FrameCount() % 6 == 0)
                    press();
                return false;
            }
            if (run.host->FrameCount() % 6 == 0 &&
                (kind == WindowKinds::TYPE_TALK_AND_SAMPLING ||
                 kind == WindowKinds::TYPE_PRODUCTION_GET_EXP || kind == WindowKinds::TYPE_TALK))
                press();
            if (kind == WindowKinds::TYPE_PRODUCTION_GET_EXP && seen.back() != kind) {
                note();
                run.SavePng("making_experience_window.png");
            }
            return run.TopId() == AppData::FORMID_GAME && !OnStack(AppData::FORMID_MAKING);
        },
        1500));
    EXPECT_NE(std::find(seen.begin(), seen.end(), WindowKinds::TYPE_PRODUCTION_GET_EXP),
              seen.end());
    EXPECT_EQ(shots, (std::vector<int32_t>{20, 100, 170, 200}));
    run.host->Run(10);
    run.SavePng("making_back_at_the_shop.png");
    // The new sweet heads the recipe book as recipe 0; the older ones and the
    // shelves' goods moved one slot up.
    ASSERT_EQ(game::making::GetHaveRecipeAmount(), held + 1);
    EXPECT_EQ(game::making::GetSelectRecipe(0).name_.ToUtf8(), made);
    EXPECT_EQ(game::making::GetSelectRecipe(0).recipeId_, 0);
    const auto& ends = game::sweets::Sweets::gaugeEnd();
    EXPECT_EQ(game::making::GetSelectRecipe(0).popChild_man_, ends[0]);
    EXPECT_EQ(game::making::GetSelectRecipe(0).popElder_woman_, ends[5]);
    for (int32_t k = 0; k < held; ++k) {
        EXPECT_EQ(game::making::GetSelectRecipe(k + 1).name_.ToUtf8(), names[size_t(k)]);
        EXPECT_EQ(game::making::GetSelectRecipe(k + 1).recipeId_, k + 1);
    }
    size_t i = 0;
    for (const auto& shelf : game::data::ShopObjects::Get().shelf_)
        if (shelf.available_ && i < shelfRecipes.size()) {
            const int32_t before = shelfRecipes[i++];
            EXPECT_EQ(shelf.goods_.recipeId_, before >= 0 && before < held ? before + 1 : before);
        }
    EXPECT_EQ(app.GetAllCookAmount(), cooked + 1);
    EXPECT_EQ(app.GetSaveInt(game::state::SAVEI_THIS_MONTH_COOK_AMOUNT), cookedThisMonth + 1);
    EXPECT_FALSE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
}

// What the recorder cannot see, read back from the host's frame: the chance
// flash's colour cycling with the frame counter, and the large-plate hint's
// box added onto what lies below it rather than painted over it.
TEST_F(MakingRun, ChanceFlashAndTheLargePlateBoxAsShown) {
    GameRun run(
        assets, data.path, [] {}, kScreenOfAGame300High);
    ASSERT_NO_FATAL_FAILURE(ToTheBaseList(run));
    MakingForm* screen = MakingForm::GetInstance();
    auto& s = MakingForm::S();
    s.chanceMode_ = true;
    for (int i = 0; i < 3; ++i) {
        run.host->Run(1);
        const uint32_t m = uint32_t(screen->frame_ % 20);
        EXPECT_EQ(Shown(run, 6, 100), 0xFF0000u | (230 + m) << 8 | (140 + 4 * m)) << "m " << m;
    }
    run.SavePng("making_chance_flash.png");
    s.chanceMode_ = false;
    screen->show_detail = false;
    run.host->Run(1);
    const uint32_t below = Shown(run, 22, 60);
    // A large base highlighted over a large plate: the list raises the hint.
    game::sweets::Sweets::GetInstance().haveMaterial_[0].size_ = 2;
    auto& bases = game::sweets::WorldSweets::Get().availMain_;
    ASSERT_LT(size_t(s.select_), bases.size());
    bases[size_t(s.select_)]->size_ = 3;
    run.host->Run(32);  // the preview bobs back to where it was
    ASSERT_TRUE(s.notUseBigMaterial);
    run.SavePng("making_large_plate_hint.png");
    const uint32_t boxed = Shown(run, 22, 60);
    for (int shift : {16, 8, 0}) {
        const int was = int(below >> shift & 255), now = int(boxed >> shift & 255);
        EXPECT_NEAR(now, std::min(255, 210 + was * 45 / 255), 2) << "channel " << shift;
    }
}

// The topping list previews each candidate's combos on a scratch copy of the
// sweet: a middle topping over a large plate earns the balance combo there,
// and the sweet itself is left as it was.
TEST_F(MakingRun, TheToppingListPreviewsACandidatesCombosOnACopy) {
    using game::sweets::Material;
    using game::sweets::Sweets;
    GameRun run(
        assets, data.path, [] {}, kScreenOfAGame300High);
    ASSERT_NO_FATAL_FAILURE(ToTheBaseList(run));
    Sweets& sweet = Sweets::GetInstance();
    sweet.haveMaterial_[0].size_ = Material::SIZE_LARGE;
    core::Ref<Material> middle;
    for (int32_t id = 0; id < Material::MATERIAL_MASTER && !middle; ++id) {
        const auto m = game::sweets::MaterialList::At(id);
        if (m && m->genre_ == Material::GENRE_DECO && m->size_ == Material::SIZE_MIDDLE)
            middle = m;
    }
    ASSERT_TRUE(middle);
    auto& lists = game::sweets::WorldSweets::Get();
    lists.availDeco_ = {middle};
    MakingForm::S().selectCategory_ = MakingForm::CATEGORY_DECO;
    MakingForm::O().comboPreview.reset();
    run.host->Run(2);
    run.SavePng("making_topping_preview.png");

    ASSERT_TRUE(MakingForm::O().comboPreview) << "the list drew no preview";
    const Sweets& copy = *MakingForm::O().comboPreview;
    ASSERT_EQ(copy.haveMaterial_.Size(), 2);
    const Material& top = copy.haveMaterial_.LastElement();
    EXPECT_EQ(top.id_, middle->id_);
    EXPECT_GE(top.appearanceMag_, Sweets::ComboPara(Sweets::COMBO_LARGE_MIDDLE, 0));
    EXPECT_EQ(sweet.haveMaterial_.Size(), 1);
    EXPECT_EQ(sweet.haveMaterial_[0].appearanceMag_ + sweet.haveMaterial_[0].tasteMag_ +
                  sweet.haveMaterial_[0].flavorMag_,
              0);
}

// "戻る" on the base list asks first: "いいえ" stays, "はい" goes back to the
// shop with the visit no longer interrupted and its plate remembered.
TEST_F(MakingRun, ReturnAskedOnTheBaseListAndAnswered) {
    GameRun run(assets, data.path);
    ASSERT_NO_FATAL_FAILURE(ToTheBaseList(run));
    ASSERT_EQ(MakingForm::S().selectCategory_, MakingForm::CATEGORY_MAIN);
    ASSERT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
    const int32_t plate = SubForm::Shared().manage.nowSelectThisId_;
    auto ask = [&] {
        run.Press(host::KeyCode::RightShift);  // the right soft key on a phone
        return run.RunUntil([&] { return TopKind() == WindowKinds::TYPE_DIALOG; }, 30);
    };
    ASSERT_TRUE(ask());
    run.SavePng("making_return_asked.png");
    run.Press(host::KeyCode::RightArrow);
    run.Press(host::KeyCode::Return);  // いいえ
    run.host->Run(10);
    EXPECT_EQ(run.TopId(), AppData::FORMID_MAKING);
    EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
    EXPECT_EQ(game::sweets::Sweets::GetInstance().haveMaterial_.Size(), 1);
    ASSERT_TRUE(ask());
    run.Press(host::KeyCode::Return);  // はい
    ASSERT_TRUE(run.RunUntil(
        [&] { return run.TopId() == AppData::FORMID_GAME && !OnStack(AppData::FORMID_MAKING); },
        100));
    EXPECT_FALSE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
    EXPECT_EQ(run.State().GetBeforeSelectDish(), plate);
}

// The finish key opens the sweets window of the sweet being made; its
// finish (the recipe box's checks) leads through the naming
// talk and the tasting party to the experience window and the shop.
TEST_F(MakingRun, TheFinishKeyOpensTheSweetsWindowAndTheFinishLeadsThroughTheParty) {
    GameRun run(assets, data.path);
    ToTheBaseList(run);
    const int32_t held = game::making::GetHaveRecipeAmount();
    WorldState::Get().clerkManage_ = {1, -1, -1, -1, -1, -1};
    auto* screen = MakingForm::GetInstance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (run.host->FrameCount() % 6 == 0 && run.TopId() == AppData::FORMID_MAKING &&
                !screen->CantSelectNowIs())
                run.Press(host::KeyCode::Return);
            return game::sweets::Sweets::GetInstance().haveMaterial_.Size() >= 2 &&
                   run.TopId() == AppData::FORMID_MAKING && !screen->CantSelectNowIs() &&
                   MakingForm::S().selectCategory_ != MakingForm::CATEGORY_MAIN;
        },
        1000));
    run.host->Run(10);
    run.Press(host::KeyCode::RightShift);
    run.host->Run(6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO);
    EXPECT_FALSE(game::sweets::Sweets::infoNow_());
    run.SavePng("making_sweets_window.png");
    run.Press(host::KeyCode::Return);
    run.host->Run(6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    run.Press(host::KeyCode::Return);
    run.host->Run(6);
    std::vector<int32_t> seen;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            const int32_t kind = TopKind();
            if (seen.empty() || seen.back() != kind)
                seen.push_back(kind);
            auto* top = dynamic_cast<SubForm*>(Manager()->GetTopForm().get());
            const bool partyWaits = kind == WindowKinds::TYPE_SAMPLING && top->frame_ < 196;
            if (run.host->FrameCount() % 6 == 0 && !partyWaits &&
                (run.TopId() == AppData::FORMID_SUB ||
                 (run.TopId() == AppData::FORMID_MAKING && !screen->CantSelectNowIs())))
                run.Press(host::KeyCode::Return);
            return run.TopId() == AppData::FORMID_GAME && !OnStack(AppData::FORMID_MAKING);
        },
        4000));
    for (int32_t kind : {WindowKinds::TYPE_TALK_AND_SAMPLING, WindowKinds::TYPE_SAMPLING,
                         WindowKinds::TYPE_PRODUCTION_GET_EXP})
        EXPECT_NE(std::find(seen.begin(), seen.end(), kind), seen.end()) << kind;
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), held + 1);
}

}  // namespace
}  // namespace sweetshop::test
