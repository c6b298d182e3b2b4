/*
 * Shows a modal message box and hands back one number. The constructor pairs captions with results
 * by index, Update moves the selection and calls Choose, and the form pops itself one Update
 * later. Draw works out the window's layout on each call and registers the touch areas along with
 * the buttons. The answer also goes into a static that all dialogs share and the constructor
 * resets, so a caller has to read it before the next dialog is created.
 */
#include "framework/forms/DialogForm.h"

#include <algorithm>

#include "framework/app/AppHooks.h"
#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/StringUtil.h"
#include "framework/forms/LibraryDrawing.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"

namespace tovel::vanta::form {

using core::String;
using ui::Canvas;
using ui::Dialog;
using ui::Graphics;
using util::Language;

namespace {

String Default(const char* text) {
    return Language::LT(core::Utf8(text), String::Empty());
}

}  // namespace

DialogForm::DialogForm(int32_t type, const String& title, const String& message, const String& cmds,
                       bool cmdsVertical)
    : LibraryFormBase(FORMID_DIALOG),
      cmdsVertical_(cmdsVertical),
      title_(title),
      message_(message) {
    select_ = 0;
    dialogResult_ = NO_RESULT;
    if (!cmds.IsNull())
        for (const String& s : util::StringUtil::Split(cmds, String(u","), false, false, false))
            buttonTexts_.push_back(s);
    switch (type) {
        case Dialog::DIALOG_INFO:
        case Dialog::DIALOG_WARNING:
        case Dialog::DIALOG_ERROR:
            if (cmds.IsNull())
                buttonTexts_ = {Default("了解")};
            buttonResults_ = {Dialog::BUTTON_OK};
            break;
        case Dialog::DIALOG_YESNO:
            if (cmds.IsNull())
                buttonTexts_ = {Default("はい"), Default("いいえ")};
            buttonResults_ = {Dialog::BUTTON_YES, Dialog::BUTTON_NO};
            break;
        case Dialog::DIALOG_YESNOCANCEL:
            if (cmds.IsNull())
                buttonTexts_ = {Default("はい"), Default("いいえ"), Default("中止")};
            buttonResults_ = {Dialog::BUTTON_YES, Dialog::BUTTON_NO, Dialog::BUTTON_CANCEL};
            break;
        default:
            if (cmds.IsNull()) {
                buttonTexts_ = {Default("了解")};
                buttonResults_ = {Dialog::BUTTON_OK};
            } else {
                // For other types the answer is the caption's position: three captions give 0, 1
                // and 2.
                for (size_t i = 0; i < buttonTexts_.size(); ++i)
                    buttonResults_.push_back(int32_t(i));
            }
            break;
    }
    // A caption without a result would answer nothing: as many buttons as
    // the type has results (and no more results than captions).
    const size_t n = std::min(buttonTexts_.size(), buttonResults_.size());
    // A yes/no dialog given a single caption keeps just that one, with BUTTON_YES.
    buttonTexts_.resize(n);
    buttonResults_.resize(n);
    // Side by side, the buttons share 192 units and are at most 100 wide: 96 each for two, 64 for
    // three. Testing n first also keeps zero from being the divisor.
    if (cmdsVertical_)
        buttonWidth_ = 192;
    else
        buttonWidth_ = n <= 1 ? 100 : std::min<int32_t>(100, 192 / int32_t(n));
    textLay_.SetSize(200, 81);
    textLay_.SetLineSpace(6);
    textLay_.SetColor(Graphics::GetColorOfRGB(44, 21, 10));
    textLay_.SetText(message);
    textLay_.Flush();
}

// Without a form manager no dialog is constructed, so GetResult keeps the answer of the one
// before.
void DialogForm::Start(int32_t type, const String& title, const String& message,
                       const String& cmds) {
    if (FormManagerBase* m = FormManagerBase::GetInstance())
        m->Push(nullptr, core::New<DialogForm>(type, title, message, cmds, false), false);
}

// Looks at the form stack, not at the result: GetResult has the answer as soon as Choose has run,
// while this stays false until the dialog is off the top.
bool DialogForm::IsEnd() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    if (!m)
        return true;
    const core::Ref<FormBase> top = m->GetTopForm();
    return !top || top->GetId() != FORMID_DIALOG;
}

void DialogForm::InstallHooks() {
    ui::AppHooks& h = ui::AppHooks::Get();
    h.dialogFormStart = [](int32_t type, const String& title, const String& msg,
                           const String& buttons) { Start(type, title, msg, buttons); };
    h.dialogFormIsEnd = [] { return IsEnd(); };
    h.dialogFormResult = [] { return GetResult(); };
}

bool DialogForm::Init() {
    LibraryFormBase::Init();
    select_ = 0;
    frame_ = 0;
    SetSoftLabel(String::Empty(), core::Utf8("戻る"), String(), String());
    return true;
}

void DialogForm::Choose(int32_t result) {
    result_ = result;
    dialogResult_ = result;
    end_ = true;
}

bool DialogForm::Update() {
    LibraryFormBase::Update();
    if (end_) {
        Pop();
        return true;
    }
    frame_ = (frame_ + 1) % FRAME_MAX;
    Canvas* c = Canvas::GetInstance();
    const int32_t n = int32_t(buttonResults_.size());
    if (n > 1) {
        const int32_t back = cmdsVertical_ ? Canvas::KEY_UP : Canvas::KEY_LEFT;
        const int32_t next = cmdsVertical_ ? Canvas::KEY_DOWN : Canvas::KEY_RIGHT;
        // Adding n before the modulo keeps the index from going negative: from 0 of 3, back gives
        // (0 - 1 + 3) % 3 = 2.
        if (c->CheckKeyRepeat(back))
            select_ = (select_ - 1 + n) % n;
        if (c->CheckKeyRepeat(next))
            select_ = (select_ + 1) % n;
    }
    if (c->CheckKeyPulse(Canvas::KEY_SELECT)) {
        // With no buttons at all, select_ 0 would index an empty vector.
        if (select_ >= 0 && select_ < n)
            Choose(buttonResults_[size_t(select_)]);
    } else if (IsPushSoftLabel(core::Utf8("戻る"), 0)) {
        // Backing out answers -1 whatever the type, which is distinct from NO_RESULT, where
        // nothing has been chosen yet.
        Choose(-1);
    }
    return true;
}

void DialogForm::Draw(Graphics* g) {
    LibraryFormBase::Draw(g);
    if (end_ || !g)
        return;
    OriginAtZero origin(*g);
    const ScreenSize screen = RenderRectSize(*g);
    const float W = screen.width, H = screen.height;
    const int32_t n = int32_t(buttonTexts_.size());
    if (bgDraw_) {
        g->SetColor(0, 0, 0, 192);
        g->FillRect(0, 0, W, H);
    }
    // The height of the buttons: 21 in a row, 63 for three stacked. The 110 below is TITLE_H +
    // MESSAGE_H, and the box stands out by 8 on each side, hence 216 and c + 126.
    const int32_t c = cmdsVertical_ ? n * BUTTON_H : BUTTON_H;
    const float cx = W * 0.5f;
    const float x0 = cx - 100;
    const float y0 = H * 0.5f - float((c + 110) / 2);
    WindowBox(*g, x0 - 8, y0 - 8, 216, c + 126);
    TitleBar(*g, x0, y0, WINDOW_W);
    g->SetColor(TITLE_COLOR);
    g->DrawString(title_.IsNull() ? String::Empty() : title_, cx, y0 + 5, Graphics::ANCHOR_CENTER);
    textLay_.Draw(*g, x0, y0 + 25);
    const float yb = y0 + float(TITLE_H + MESSAGE_H + 1);
    const int32_t w = buttonWidth_;
    for (int32_t i = 0; i < n; ++i) {
        float bx, by;
        if (cmdsVertical_) {
            bx = x0 + float((200 - w) / 2);
            by = yb + float(BUTTON_H * i);
        } else {
            // Centres the row: for two buttons of 96 the first starts at x0 + 52 - 48 = x0 + 4 and
            // the second ends at x0 + 196.
            bx = x0 + float((200 - w) / 2) - float((n - 1) * w / 2) + float(i * w);
            by = yb;
        }
        CommandBar(*g, bx, by, w, i == select_ ? 2 : 1);
        ui::TextLayout::Draw(*g, buttonTexts_[size_t(i)], bx, by, float(w), 16,
                             i == select_ ? SELECTED_COLOR : NORMAL_COLOR, 6,
                             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        if (n <= 1)
            continue;
        if (cmdsVertical_) {
            // The outer buttons reach 12 further out, while neighbours meet without overlap: the
            // first area runs from by - 14 to by + 19, where the next one starts.
            const int32_t t = i == 0 ? 12 : 0, b = i == n - 1 ? 12 : 0;
            AddTouch(ID_DLGCMD, int32_t(bx), int32_t(by - 2 - float(t)), w, BUTTON_H + t + b,
                     VALUE_SELECT | i, nullptr);
        } else {
            AddTouch(ID_DLGCMD, int32_t(bx), int32_t(yb - 12), w, 40, VALUE_SELECT | i, nullptr);
        }
    }
    if (n <= 1)
        AddTouch(ID_DLGCMD, nullptr);
}

// Result and GetResult still answer afterwards; the captions and the list of button results are
// gone.
bool DialogForm::Finish() {
    LibraryFormBase::Finish();
    textLay_.Dispose();
    buttonResults_.clear();
    buttonTexts_.clear();
    return true;
}

}  // namespace tovel::vanta::form
