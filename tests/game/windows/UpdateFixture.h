#pragma once
// Windows driven by scripted keys: every step decides the keypad and runs a
// frame; soft keys are pressed by the label the top form shows. The game's
// saves are read off the record store, which a case may fill up.

#include <string>
#include <thread>
#include <vector>

#include "framework/render/Canvas.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {

using tovel::vanta::ui::Canvas;

class UpdateTest : public WindowsTest {
  protected:
    UpdateTest() {
        store_->onGameWrite = [this] {
            saves.push_back("save");
            usableAtSave.push_back(Usable());
        };
        Keys()->GetCurrentKeypad()->ClearKeyBuffer();
    }
    ~UpdateTest() override { Keys()->GetCurrentKeypad()->ClearKeyBuffer(); }
    static Canvas* Keys() { return Canvas::GetInstance(); }
    // Opens the window and keeps it for the case: a window may leave the
    // stack in the frame that opens it, and the case still reads it.
    SubForm* Open(const core::Ref<SubForm>& w) {
        opened_.push_back(w);
        return WindowsTest::Open(w);
    }
    SubForm* Open(int32_t kind) { return Open(core::New<SubForm>(kind)); }
    // The label soft key which (0 left, 1 right, 2 third) of the top form shows.
    String Shown(int32_t which) {
        auto top = manager->GetTopForm();
        if (!top)
            return String();
        return which == 0   ? top->GetLeftSoftLabel()
               : which == 1 ? top->GetRightSoftLabel()
                            : top->GetSoftLabel3();
    }
    // The top form's labels on the canvas, as the program's form hooks show them.
    void ShowLabels() {
        for (int32_t i = 0; i < 3; ++i)
            Keys()->SetSoftLabel(i, Shown(i));
    }
    // One frame with these keys pulsed (none: a frame without keys); the
    // keys are let go after it, so the next press pulses again.
    void Step(std::initializer_list<int32_t> keys = {}) {
        ShowLabels();
        for (int32_t k : keys)
            Keys()->KeyClick(k);
        Keys()->GetCurrentKeypad()->DecideKeyState();
        Frame();
        Keys()->GetCurrentKeypad()->DecideKeyState();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    // One frame with these keys held (no pulse), released after it.
    void Hold(std::initializer_list<int32_t> keys) {
        ShowLabels();
        for (int32_t k : keys)
            Keys()->KeyDown(k, false);
        Keys()->GetCurrentKeypad()->DecideKeyState();
        Frame();
        for (int32_t k : keys)
            Keys()->KeyUp(k);
    }
    // A frame in which the soft key showing label is pressed.
    void Soft(const char16_t* label) {
        const String want{std::u16string_view(label)};
        const int32_t keys[] = {Canvas::KEY_SOFT1, Canvas::KEY_SOFT2, Canvas::KEY_SOFT3};
        for (int32_t i = 0; i < 3; ++i) {
            const String shown = Shown(i);
            if (!shown.IsNull() && shown.view() == want.view())
                return Step({keys[i]});
        }
        ADD_FAILURE() << "no soft key shows " << want.ToUtf8();
    }
    void Back() { Soft(u"戻る"); }
    void Decide() { Step({Canvas::KEY_SELECT}); }

    SubForm* Top() { return dynamic_cast<SubForm*>(manager->GetTopForm().get()); }
    int32_t TopKind() {
        SubForm* w = Top();
        return w ? w->type_ : -1;
    }
    std::string TopText() {
        SubForm* w = Top();
        if (!w)
            return "";
        if (w->textAry_.size() > 0)
            return w->textAry_[0].ToUtf8();
        return w->text_.IsNull() ? "" : w->text_.ToUtf8();
    }
    // The kinds of the windows on the stack not marked to finish, bottom
    // first.
    std::vector<int32_t> Stack() {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (auto* w = dynamic_cast<SubForm*>(manager->GetForm(i).get()); w && w->CheckUsable())
                out.push_back(w->type_);
        return out;
    }

    // The forms on the stack not marked to finish.
    int32_t Usable() {
        int32_t n = 0;
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (manager->GetForm(i)->CheckUsable())
                ++n;
        return n;
    }

    std::vector<core::Ref<SubForm>> opened_;
    std::vector<std::string> saves;     // each write of the game record
    std::vector<int32_t> usableAtSave;  // Usable () when each save ran
};

}  // namespace sweetshop::test
