// Windows on the headless host: the framework's application object runs the
// game's form manager over a shop screen, and scripted host keys (Return,
// the arrows, Escape) page a talk, answer a dialog, change a setting, save,
// and leave through the system menu's quit question.

#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "tests/game/boot/ViewRig.h"

namespace sweetshop::test {
namespace {

using game::windows::KindRegistry;
using game::windows::SubForm;
using game::windows::SubFormShared;
using game::windows::WindowKinds;
using host::KeyCode;
using W = WindowKinds;

class HeadlessWindows : public ViewRig {
  protected:
    HeadlessWindows() {
        SubFormShared::ResetToDefaults();
        KindRegistry::Rebuild();
        Start(core::New<ViewForm>());
    }
    ~HeadlessWindows() override {
        SubFormShared::ResetToDefaults();
        game::boot::MyFormBase::apdat_ = nullptr;
    }
    void Press(KeyCode key) {
        rig.host->Script().KeyPress(rig.host->FrameCount(), key);
        Run(4);
    }
    SubForm* Top() { return dynamic_cast<SubForm*>(manager->GetTopForm().get()); }
};

TEST_F(HeadlessWindows, TalkDialogSettingsSaveAndTheQuitQuestion) {
    // A talk of two pages: each Return shows a typing page whole or turns it.
    auto talk = SubForm::MakeTalkForm(String(u"いらっしゃいませ。\tまたどうぞ。"));
    Show(talk);
    for (int i = 0; i < 6 && talk->CheckUsable(); ++i)
        Press(KeyCode::Return);
    EXPECT_FALSE(talk->CheckUsable());
    EXPECT_EQ(talk->textIdx_, 2);

    auto dialog = SubForm::MakeDialog(String(u"開店しますか？"), String(u"はい\tいいえ"));
    Show(dialog);
    Press(KeyCode::RightArrow);
    EXPECT_EQ(dialog->select_, 1);
    Press(KeyCode::Return);
    EXPECT_FALSE(dialog->CheckUsable());
    EXPECT_EQ(dialog->result_, 1);

    app->SetSysInt(AppData::SYSSAVEI_BGM_LEVEL, 2);
    auto settings = core::New<SubForm>(W::TYPE_CONFIG);
    Show(settings);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(settings->select_, 1);
    Press(KeyCode::RightArrow);
    EXPECT_EQ(app->GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 3);
    const size_t writes = store->writes.size();
    Press(KeyCode::Escape);  // "戻る"
    EXPECT_FALSE(settings->CheckUsable());
    EXPECT_EQ(store->writes.size(), writes + 1);

    auto save = core::New<SubForm>(W::TYPE_SAVE);
    Show(save);
    EXPECT_EQ(store->GameSaves(), 1);
    EXPECT_EQ(save->text_.ToUtf8(), "ゲームセーブ完了");
    Press(KeyCode::Return);
    EXPECT_FALSE(save->CheckUsable());

    auto menu = core::New<SubForm>(W::TYPE_SYSTEM_MENU);
    Show(menu);
    Press(KeyCode::UpArrow);  // from the first row to the last, "ゲーム終了"
    EXPECT_EQ(menu->select_, 6);
    Press(KeyCode::Return);
    SubForm* question = Top();
    ASSERT_NE(question, menu.get());
    EXPECT_EQ(question->text_.ToUtf8(), "ゲームを終了します");
    EXPECT_EQ(question->select_, 1);
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Return);  // "はい": the game ends, without a save of its own
    EXPECT_EQ(manager->GetFormsNum(), 0);
    EXPECT_EQ(store->GameSaves(), 1);
}

}  // namespace
}  // namespace sweetshop::test
