#pragma once
// What a headless game run shows on its form stack: the top window, its kind
// and its first text, and whether a form or a window kind is on the stack.

#include <cstdint>
#include <string>

#include "game/boot/FormManager.h"
#include "game/windows/SubForm.h"

namespace sweetshop::test {

inline game::boot::FormManager* Manager() {
    return game::boot::FormManager::GetInstance();
}
inline game::windows::SubForm* TopWindow() {
    auto* m = Manager();
    return m ? dynamic_cast<game::windows::SubForm*>(m->GetTopForm().get()) : nullptr;
}
// The top window's kind, -1 when the top form is no window.
inline int32_t TopKind() {
    game::windows::SubForm* w = TopWindow();
    return w ? w->type_ : -1;
}
// A talk's page text, or the window's text.
inline std::string TopText() {
    game::windows::SubForm* w = TopWindow();
    if (!w)
        return "";
    return w->textAry_.size() > 0 ? w->textAry_[0].ToUtf8() : w->text_.ToUtf8();
}
inline bool OnStack(int32_t formId) {
    auto* m = Manager();
    for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
        if (m->GetForm(i)->GetId() == formId)
            return true;
    return false;
}
inline bool WindowOnStack(int32_t kind) {
    auto* m = Manager();
    for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
        if (auto* w = dynamic_cast<game::windows::SubForm*>(m->GetForm(i).get());
            w && w->type_ == kind)
            return true;
    return false;
}

}  // namespace sweetshop::test
