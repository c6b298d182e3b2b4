// The making screen's quiet frames: with nothing placed, pushed or named, its
// frame step, draw pass and name take no heap memory.
#include "tests/CountingNew.h"
#include "tests/game/making/MakingScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::MaterialList;

TEST_F(MakingScreenTest, QuietFramesAllocateNothing) {
    NoTutorials();
    MakingForm* screen = Screen();
    manager->Pop(Top());
    Frame();
    Sweet().ResetSweets();
    Sweet().AddMaterial(3);
    M().first_init = false;
    Lists().availDeco_ = {MaterialList::At(9), MaterialList::At(14)};
    M().selectCategory_ = MakingForm::CATEGORY_DECO;
    M().costMax_ = 5;
    M().mainSucretUse = true;
    // Settle: the plate lands and its effects end.
    for (int i = 0; i < 120; ++i) {
        screen->_update();
        screen->Draw(nullptr);
    }
    // The debug overlay asks every form for its name each frame.
    EXPECT_EQ(screen->ToString().ToUtf8(), "MakingForm:0");
    const int64_t before = allocations.load();
    for (int i = 0; i < 100; ++i) {
        screen->_update();
        screen->Draw(nullptr);
        (void)screen->ToString();
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

// The clerk's skill throws gain particles for 31 turns, up to one of each
// kind per piece and turn: the room made when the clerk is chosen holds them.
TEST_F(MakingScreenTest, AClerksSkillThrowsItsParticlesIntoRoomMadeWhenChosen) {
    NoTutorials();
    MakingForm* screen = Screen();
    Sweet().ResetSweets();
    for (int32_t id : {3, 9, 14})
        Sweet().AddMaterial(id);
    MakingForm::ReadySkillParticles();
    for (auto& piece : Sweet().haveMaterial_) {
        piece.frame_ = 0;
        piece.appearanceMag_ = piece.tasteMag_ = piece.flavorMag_ = 1000;
    }
    screen->cleckAttackTurn = {};
    const int64_t before = allocations.load();
    for (int turn = 0; turn < 40; ++turn)
        screen->SelectClerkAttack(0);
    EXPECT_EQ(allocations.load() - before, 0);
    for (const auto& piece : Sweet().haveMaterial_) {
        EXPECT_EQ(piece.effect_.size(), MakingForm::kSkillParticles);
        EXPECT_EQ(piece.effect_.capacity(), MakingForm::kSkillParticles);
    }
}

}  // namespace
}  // namespace sweetshop::test
