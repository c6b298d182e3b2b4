// The shop screen's life cycle: its text form, Init once per process and
// again after other screens, the stored preparation phase, the person sets
// that must load, and the save lock around a frame that throws.

#include <stdexcept>

#include "framework/core/Exception.h"
#include "framework/render/Graphics.h"
#include "framework/render/Offscreen.h"
#include "framework/render/ShaderBuilder.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Balloon.h"
#include "game/data/ShopObjects.h"
#include "game/screen/ScreenWorld.h"
#include "game/state/StateTables.h"
#include "tests/game/ContentSets.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

class LifeCycle : public ScreenTest {
  protected:
    LifeCycle() {
        static const ByteArray head = PackedArchive("head", "head.dat");
        static const ByteArray upper = PackedArchive("body_upper", "body_upper.dat");
        store_->records[{1, 2}] = head;
        store_->records[{1, 4}] = upper;
    }
    ~LifeCycle() override {
        game::screen::ScreenWorld::Get().offGameScreen_ = nullptr;
        tovel::vanta::ui::Offscreen::DisposeAll();
    }
};

TEST_F(LifeCycle, ToStringNamesTheState) {
    screen->ChangeState(GameForm::STATE_PREPARE);
    EXPECT_EQ(screen->ToString().ToUtf8(), "GameForm:4");
    screen->ChangeState(GameForm::STATE_MAIN, false);
    EXPECT_EQ(screen->ToString().ToUtf8(), "GameForm:0");
}

TEST_F(LifeCycle, ChangeStateRestartsTheFrameAndForgetsTheDialog) {
    World().frame_ = 77;
    screen->dialog_ = SubForm::MakeDialog(String(u"x"));
    screen->ChangeState(GameForm::STATE_SELECT_SHELF, false);
    EXPECT_EQ(World().frame_, 0);
    EXPECT_EQ(screen->dialog_, nullptr);
    EXPECT_EQ(screen->GetState(), GameForm::STATE_SELECT_SHELF);
}

TEST_F(LifeCycle, TheOneTimePartRunsOncePerProcess) {
    World().jpEffect_[3] = 5;  // a jackpot sparkle of the screen before
    // A friend whose looks were lost may not come again.
    Human& friendLost = Person(Human::FRIEND_ID_FIRST);
    friendLost.head_ = -1;
    friendLost.comeAmountLimit_ = 1;
    ASSERT_TRUE(screen->Init());
    auto& w = World();
    EXPECT_TRUE(w.firstInit_);
    EXPECT_EQ(w.materialInterest_[0], 100);
    EXPECT_EQ(w.materialInterest_[161], 100);
    EXPECT_TRUE(w.developAvailableList_[5] && w.developAvailableList_[17]);
    EXPECT_FALSE(w.developAvailableList_[6]);
    EXPECT_TRUE(w.chargeAvailableShelf_[6]);
    EXPECT_EQ(screen->offYear_, -1);
    EXPECT_TRUE(screen->updateTopBar_);
    ASSERT_NE(screen->menu_, nullptr);
    EXPECT_EQ(screen->menu_->type_, SubForm::TYPE_MAIN_MENU);
    EXPECT_EQ(screen->menu_->x_, 5);
    EXPECT_EQ(screen->menu_->y_, 80);
    EXPECT_NE(game::screen::ScreenWorld::Get().offGameScreen_, nullptr);
    EXPECT_NE(GameContext::Current().resHead_, nullptr);
    EXPECT_NE(GameContext::Current().resBodyUpper_, nullptr);
    EXPECT_EQ(friendLost.comeAmountLimit_, 0);
    EXPECT_EQ(w.jpEffect_[3], -1);  // every start clears the sparkles

    // Again, later in the same process: the menu, ovens and interest stay.
    auto* menu = screen->menu_.get();
    w.materialInterest_[3] = 40;
    friendLost.comeAmountLimit_ = 1;
    w.jpEffect_[3] = 5;
    ASSERT_TRUE(screen->Init());
    EXPECT_EQ(screen->menu_.get(), menu);
    EXPECT_EQ(w.materialInterest_[3], 40);
    EXPECT_EQ(game::data::ShopObjects::Get().oven_.size(), 4u);
    EXPECT_EQ(friendLost.comeAmountLimit_, 1);
    EXPECT_EQ(w.jpEffect_[3], -1);
    // A new screen object (after other screens) does not run it either.
    auto again = core::New<GameForm>();
    ASSERT_TRUE(again->Init());
    EXPECT_EQ(again->menu_, nullptr);
    EXPECT_EQ(w.materialInterest_[3], 40);
}

// The shop's hours draw the scene into its target and the screen over it,
// each clipped or not, in every operator: the screen's Init makes those
// shaders, so that no hour builds one when a state is first drawn.
TEST_F(LifeCycle, InitReadiesTheShadersOfTheScenesAndTheScreensStates) {
    using tovel::vanta::graphics::ShaderBuilder;
    using tovel::vanta::graphics::ShaderManager;
    using G = tovel::vanta::ui::Graphics;
    ShaderManager::Reset();
    ASSERT_TRUE(screen->Init());
    struct Case {
        bool gui, clipped;
        int32_t op, src, dst;
        int32_t imageAlpha;  // -1: a shape
        float alpha;
    };
    const Case cases[] = {
        {false, false, G::OP_REPL, 255, 0, 0, 1},   {false, false, G::OP_REPL, 255, 0, 2, 0.5f},
        {false, true, G::OP_REPL, 255, 0, 1, 1},    {false, true, G::OP_ADD, 128, 127, -1, 1},
        {false, false, G::OP_SUB, 0, 200, 2, 1},    {true, false, G::OP_REPL, 255, 0, -1, 1},
        {true, false, G::OP_ADD, 255, 200, 2, 1},   {true, true, G::OP_ADD, 128, 255, 0, 1},
        {true, true, G::OP_SUB, 128, 127, 1, 0.5f}, {true, true, G::OP_REPL, 255, 0, 2, 0},
    };
    for (const Case& c : cases) {
        ShaderBuilder b;
        b.isGUI = c.gui;
        b.useClip = c.clipped;
        b.useTexture = c.imageAlpha >= 0;
        b.renderOperator = c.op;
        b.renderSrcAlpha = c.src;
        b.renderDstAlpha = c.dst;
        b.Settle(c.imageAlpha, c.alpha, true, true, -1, false, false, false);
        EXPECT_NE(ShaderManager::GetInstance().Find(b.GetName()), nullptr) << b.GetName().ToUtf8();
    }
}

// People talk in the shop's hours: Init makes a balloon for every text, each
// as the first draw of its text would have made it.
TEST_F(LifeCycle, InitMakesTheBalloonOfEveryTextPeopleSay) {
    using tovel::vanta::ui::Balloon;
    auto& kept = game::state::GameContext::Current().fukidashi_;
    kept.clear();
    ASSERT_TRUE(screen->Init());
    const auto& texts = game::state::tables::kFukidashiText;
    ASSERT_EQ(kept.size(), texts.size());
    for (size_t id = 0; id < texts.size(); ++id) {
        SCOPED_TRACE(id);
        const auto* made = dynamic_cast<const Balloon*>(kept[id].balloon.get());
        ASSERT_NE(made, nullptr);
        const String shown = tovel::vanta::util::Language::LT(String(texts[id]), String());
        EXPECT_EQ(kept[id].text, shown);
        const auto fresh = core::New<Balloon>(shown, AppData::COLOR_BALLOON_FRAME);
        EXPECT_EQ(made->GetText(), fresh->GetText());
        EXPECT_EQ(made->TextColor, fresh->TextColor);
        EXPECT_EQ(made->Seb_, fresh->Seb_);
        EXPECT_EQ(made->Scale, fresh->Scale);
        EXPECT_EQ(made->FontSize, fresh->FontSize);
        EXPECT_EQ(made->WidthMax, fresh->WidthMax);
        EXPECT_EQ(made->Frame, fresh->Frame);
    }
}

TEST_F(LifeCycle, InitChoosesTheState) {
    struct Case {
        bool setSweets;
        int32_t prepare;
        int32_t state;
    };
    for (const Case c :
         {Case{false, 0, GameForm::STATE_MAIN}, Case{true, 0, GameForm::STATE_SET_SWEETS},
          Case{true, 1, GameForm::STATE_PREPARE}, Case{false, 1, GameForm::STATE_PREPARE}}) {
        World().setSweetsNow_ = c.setSweets;
        SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, c.prepare);
        ASSERT_TRUE(screen->Init());
        EXPECT_EQ(screen->GetState(), c.state) << c.setSweets << " " << c.prepare;
    }
}

TEST_F(LifeCycle, ADamagedPersonSetEndsInit) {
    for (int32_t record : {2, 4}) {
        store_->records[{1, record}] = Bytes({0x50, 0x4b, 1, 2, 3, 4, 5, 6, 7, 8});
        try {
            screen->Init();
            ADD_FAILURE() << "record " << record << " was taken";
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message().ToUtf8(), "GameForm.init():リソース読込失敗") << record;
        }
        store_->records.erase({1, record});
        EXPECT_THROW(screen->Init(), core::Exception) << "missing record " << record;
        store_->records[{1, record}] = record == 2 ? PackedArchive("head", "head.dat")
                                                   : PackedArchive("body_upper", "body_upper.dat");
    }
    EXPECT_TRUE(screen->Init());
}

TEST_F(LifeCycle, AFrameThatThrowsLeavesTheSaveLockAsItWas) {
    ASSERT_TRUE(screen->Init());
    At(1, 9, 0);
    // The device clock fails in the frame's reading of the date.
    java::lang::JSystem::SetClockSource([]() -> int64_t { throw std::runtime_error("clock"); });
    for (int32_t held : {0, 2}) {
        for (int32_t i = 0; i < held; ++i)
            A().LockSave();
        EXPECT_THROW(screen->Update(), std::runtime_error);
        EXPECT_EQ(A().SaveLockCount(), held);
        for (int32_t i = 0; i < held; ++i)
            A().UnlockSave();
    }
    // A frame that ends well releases it too, and the clock moved.
    QuietShop();
    const int32_t before = Units();
    EXPECT_TRUE(screen->Update());
    EXPECT_EQ(A().SaveLockCount(), 0);
    EXPECT_EQ(Units() - before, 98);
}

TEST_F(LifeCycle, AFreshShopScreenMarksTheCoinKindOnTheGameState) {
    A().getCoinType_ = AppData::GET_COIN_IN_GAME;
    auto form = GameForm::Create();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetId(), AppData::FORMID_GAME);
    EXPECT_EQ(A().getCoinType_, AppData::GET_COIN_TYPE_MAX);
}

}  // namespace
}  // namespace sweetshop::test
