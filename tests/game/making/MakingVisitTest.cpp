// One creation driven by keys from the first frame to the tasting talk: the
// introduction talks, the plate, a base and toppings until the budget is
// used, the automatic finish, the finishing talk and the making-clerk window,
// the clerk's talk and skill, the end countdown, the recipe pop-up, and the
// naming talk before the tasting talk.
#include "game/making/OwnedItems.h"
#include "game/state/WorldState.h"
#include "tests/game/making/MakingScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::state::WorldState;
using game::sweets::MaterialList;
using tovel::vanta::ui::Canvas;

class MakingVisitTest : public MakingScreenTest {
  protected:
    // Reads the talk on top to its end: the page shown whole, then turned.
    void ReadTalk() {
        const void* talk = Top();
        for (int i = 0; i < 20 && Top() == talk; ++i)
            Decide();
    }
};

TEST_F(MakingVisitTest, OneCreationFromPlateToTastingTalk) {
    WorldState::Get().clerkManage_ = {4, -1, -1, -1, -1, -1};
    for (auto f : {game::state::SAVEI_FLAG_FIRST_DISH_SET, game::state::SAVEI_FLAG_FIRST_OTHER_SET,
                   game::state::SAVEI_FLAG_SUCRET_FINISH})
        App().SetSaveInt(f, 1);
    // A medium plate with a budget of 3, one base and toppings of cost 1.
    Lists().availDish_ = {MaterialList::At(3)};
    MaterialList::At(3)->cost_ = 3;
    MaterialList::At(0)->cost_ = 1;
    MaterialList::At(9)->cost_ = MaterialList::At(16)->cost_ = 1;
    // Heavy toppings on a light base: the sweet made is over its limit.
    MaterialList::At(0)->caloryLimit_ = 100;
    MaterialList::At(9)->calory_ = MaterialList::At(16)->calory_ = 500;

    // The first visit: two introduction talks, then the plate window.
    Screen();
    EXPECT_EQ(TopText(), "ここでは新しいお菓子の開発を行います。");
    ReadTalk();
    EXPECT_EQ(TopText(), "まずは<co=0066cc>お皿</co>を選びますが…<br>あ、このお皿が良さそうです。");
    ReadTalk();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH);
    Decide();
    ASSERT_TRUE(Until([&] { return TopKind() != WindowKinds::TYPE_SET_DISH; }, 40));
    EXPECT_EQ(M().costMax_, 3);
    EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
    // The plate window narrowed the lists to the plate; these stand for them.
    Lists().availMain_ = {MaterialList::At(0)};
    Lists().availDeco_ = {MaterialList::At(9), MaterialList::At(16)};

    // Base 0, then toppings until the budget is used.
    ASSERT_TRUE(Until([&] { return !screen_->CantSelectNowIs(); }));
    ASSERT_EQ(M().selectCategory_, MakingForm::CATEGORY_MAIN);
    Decide();
    EXPECT_EQ(M().selectCategory_, MakingForm::CATEGORY_DECO);
    int landings = 1;
    while (!screen_->NoRestTopping() && landings < 10) {
        ASSERT_TRUE(Until([&] { return !M().sucretSetWait_ && !M().sucretSetWaitAdvance_; }));
        Decide();
        ++landings;
    }
    EXPECT_EQ(Sweet().haveMaterial_.Size(), 1 + landings);
    EXPECT_EQ(M().costNow_, 3);

    // The automatic finish fires once, about 29 frames after the last landing.
    ASSERT_TRUE(Until([&] { return Sweet().haveMaterial_.LastElement().emitEffect_; }));
    int frames = 0;
    ASSERT_TRUE(Until([&] { return screen_->nowSelectCleak == 1 || ++frames > 200; }));
    EXPECT_NEAR(frames, 29, 3);
    ASSERT_TRUE(Until([&] { return TopKind() == WindowKinds::TYPE_TALK_AND_CLERK; }));
    EXPECT_EQ(TopText(), "最後に仕上げをする店員さんを選びます、どの創作スキルを使いましょう。");
    EXPECT_FALSE(M().resultNow_);
    ReadTalk();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_MAKING_CLERK);
    Decide();
    ASSERT_EQ(TopKind(), -1);
    EXPECT_EQ(M().selectCategory_, MakingForm::CATEGORY_CLERK);

    // The clerk speaks at count 22, and the skill runs 31 frames.
    ASSERT_TRUE(Until([&] { return TopKind() == WindowKinds::TYPE_TALK; }));
    EXPECT_EQ(M().useSkillBeforeWait_, 22);
    EXPECT_EQ(TopText(), game::persons::ClerkAt(3)->UseSkillString().ToUtf8());
    ReadTalk();
    ASSERT_TRUE(Until([&] { return M().endPrepare_; }));
    EXPECT_EQ(screen_->cleckAttackTurn[0], 30);
    EXPECT_EQ(M().endCount_, 29);  // counting from the same frame

    // The end: the pop-up with the sweet's name, the naming talk, then the tasting talk.
    const bool ended = Until([&] { return TopKind() == WindowKinds::TYPE_TALK; });
    ASSERT_TRUE(ended);
    ASSERT_FALSE(Sweet().name_.IsNull());
    const std::string name = Sweet().name_.ToUtf8();
    const auto& queue = App().popupBuffer_;
    ASSERT_EQ(queue.Size(), 1);
    EXPECT_EQ(queue.ElementAt(0)->text_.ToUtf8(), name + "をﾚｼﾋﾟに追加");
    EXPECT_EQ(queue.ElementAt(0)->frameEnd_, 80);
    EXPECT_NE(TopText().find("｢<co=0066cc>" + name + "</co>｣と名づけましょう!!"),
              std::string::npos);
    EXPECT_EQ(App().GetSaveInt(game::state::SAVEI_FLAG_SUCRET_NAMING), 1);
    // The calorie level the tasting party hands to the recipe box with the
    // sweet, current as the contests read it.
    game::sweets::Sweets fresh;
    Sweet().CopySweets(fresh);
    fresh.SetCaloryOverAmount();
    EXPECT_GT(Sweet().calory_over_amount, 0);
    EXPECT_EQ(Sweet().calory_over_amount, fresh.calory_over_amount);
    ReadTalk();
    EXPECT_EQ(TopText(),
              "では、試食会を開いてお客さんの<co=0066cc>人気</"
              "co>を見てみましょう。<br>緊張のひと時です…");
}

}  // namespace
}  // namespace sweetshop::test
