// A dialog whose text needs more lines than its box: the error id and reason
// stay at the window's size and are read a box at a time.

#include <gtest/gtest.h>

#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

class DialogPagesTest : public DrawRig {
  protected:
    DialogPagesTest() {
        auto shop = core::New<ViewForm>(AppData::FORMID_GAME);
        shop->draw = [](Graphics* g) {
            g->SetColor(0xFFE1F5FE);
            g->FillRect(0, 0, 240, 300);
        };
        app->frmGame_ = core::Ref<tovel::vanta::form::FormBase>(Start(shop));
    }
    ~DialogPagesTest() override { app->frmGame_ = nullptr; }
    bool Open(SubForm* w) {
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (manager->GetForm(i).get() == w)
                return true;
        return false;
    }
    // Rows of the text box (the screen's window area starts 30 rows down) with
    // dark ink in them.
    int InkedRows() {
        int rows = 0;
        for (int y = 135; y < 169; ++y)
            for (int x = 28; x < 210; ++x)
                if ((Rgb(x, y) & 0xFF) < 0x40 && ((Rgb(x, y) >> 8) & 0xFF) < 0x40) {
                    ++rows;
                    break;
                }
        return rows;
    }
};

TEST_F(DialogPagesTest, ALongMessageKeepsItsSizeAndPagesBeforeItsAnswer) {
    SubForm* dialog = DrawRig::Open(SubForm::MakeDialog(
        core::String(u"ロードに失敗しました<br>ｴﾗｰID1012:record 0001: checksum mismatch at byte "
                     u"30000 (expected 1a2b3c4d)"),
        core::String()));
    EXPECT_EQ(dialog->dialogPages_, 2);
    EXPECT_GE(InkedRows(), 20);  // two lines at the window's size, not three shrunk ones
    Tap(120, 150);
    Run(3);
    ASSERT_TRUE(Open(dialog));
    EXPECT_EQ(dialog->dialogPage_, 1);
    Tap(120, 150);
    Run(3);
    EXPECT_FALSE(Open(dialog));
    EXPECT_EQ(dialog->result_, 0);
}

TEST_F(DialogPagesTest, AMessageThatFitsIsOnePage) {
    SubForm* dialog = DrawRig::Open(SubForm::MakeDialog(
        core::String(u"ロードに失敗しました<br>ｴﾗｰID1:I/O error occurred.:"), core::String()));
    EXPECT_EQ(dialog->dialogPages_, 1);
    Tap(120, 150);
    Run(3);
    EXPECT_FALSE(Open(dialog));
}

}  // namespace
}  // namespace sweetshop::test
