// The making screen's quiet frames: with nothing placed, pushed or named, its
// frame step, draw pass and name take no heap memory.
#include "tests/CountingNew.h"
#include "tests/game/making/MakingScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::data::MaterialList;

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

}  // namespace
}  // namespace sweetshop::test
