// The native-looking GUI dialog and input field, drawn with the host's GUI
// layout over the frame.

#include <algorithm>
#include <climits>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/StringUtil.h"
#include "host/api/GuiLayout.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;

namespace {

// Canvas's key bits; the keypad lives in a layer above this one.
constexpr int32_t KEY_LEFT = 65536;
constexpr int32_t KEY_UP = 131072;
constexpr int32_t KEY_RIGHT = 262144;
constexpr int32_t KEY_DOWN = 524288;
constexpr int32_t KEY_SELECT = 1048576;
constexpr int32_t KEY_B_BACK = INT32_MIN;

// Dialog kinds and answers of Dialog.
constexpr int32_t BUTTON_OK = 1, BUTTON_CANCEL = 2, BUTTON_YES = 4, BUTTON_NO = 8;

bool Pulse(int32_t key) {
    return AppHooks::Get().canvasCheckKeyPulse(key);
}

String LT(const char16_t* text) {
    return core::Hooks::Get().translateText(String(std::u16string_view(text)), true);
}

std::string Utf8(const String& s) {
    return s.IsNull() ? std::string() : s.ToUtf8();
}

}  // namespace

void IApplication::OpenGUI(int32_t mode) {
    guiSelect_ = 0;
    guiResult_ = 0;
    guiResultTexts_ = core::JArray<String>();
    guiIndex_ = 0;
    guiResetFocus_ = true;
    guiResetFontSize_ = true;
    guiFontSizeButton_ = 20;
    guiFontSizeLabel_ = 20;
    guiMode_ = mode;
}

void IApplication::StartGUI_Input(const String& title, const String& text, int32_t /*mode*/,
                                  const String& positive, const String& negative) {
    inputTitle_ = title;
    inputText_ = text;
    inputPositive_ = positive;
    inputNegative_ = negative;
    inputButtonsText_.clear();
    inputButtonsResult_.clear();
    OpenGUI(GUI_MODE_INPUT);
}

void IApplication::StartGUI_Dialog(int32_t type, const String& title, const String& msg,
                                   const String& cmds) {
    inputTitle_ = title;
    inputText_ = msg;
    inputPositive_ = String(u"OK");
    inputNegative_ = String::Empty();
    std::vector<String> pieces;
    if (!cmds.IsNull()) {
        for (const String& piece : tovel::vanta::util::StringUtil::Split(cmds, String(u",")))
            pieces.push_back(piece);
    }
    const bool custom = !pieces.empty();
    switch (type) {
        case 0:
        case 1:
        case 2:
            inputButtonsText_ = custom ? pieces : std::vector<String>{LT(u"了解")};
            inputButtonsResult_ = {BUTTON_OK};
            break;
        case 3:
            inputButtonsText_ = custom ? pieces : std::vector<String>{LT(u"はい"), LT(u"いいえ")};
            inputButtonsResult_ = {BUTTON_YES, BUTTON_NO};
            break;
        case 4:
            inputButtonsText_ =
                custom ? pieces : std::vector<String>{LT(u"はい"), LT(u"いいえ"), LT(u"中止")};
            inputButtonsResult_ = {BUTTON_YES, BUTTON_NO, BUTTON_CANCEL};
            break;
        default:
            if (custom) {
                inputButtonsText_ = pieces;
                inputButtonsResult_.clear();
                for (size_t i = 0; i < pieces.size(); ++i)
                    inputButtonsResult_.push_back(int32_t(i));
            } else {
                inputButtonsText_ = {LT(u"了解")};
                inputButtonsResult_ = {BUTTON_OK};
            }
            break;
    }
    // Fewer captions than buttons: the rest have none, rather than a read past the list.
    if (inputButtonsText_.size() < inputButtonsResult_.size())
        inputButtonsText_.resize(inputButtonsResult_.size(), String::Empty());
    OpenGUI(GUI_MODE_DIALOG);
}

bool IApplication::UpdateGUI() {
    if (guiMode_ == GUI_MODE_DIALOG) {
        const int32_t n = int32_t(inputButtonsResult_.size());
        if (n == 0)
            return false;
        if (Pulse(KEY_RIGHT)) {
            guiSelect_ = (guiSelect_ + 1) % n;
            guiResetFocus_ = true;
            return false;
        }
        if (Pulse(KEY_LEFT)) {
            guiSelect_ = (n + guiSelect_ - 1) % n;
            guiResetFocus_ = true;
            return false;
        }
        if (Pulse(KEY_SELECT) || Pulse(KEY_B_BACK)) {
            guiMode_ = GUI_MODE_NONE;
            guiResult_ = inputButtonsResult_[size_t(std::clamp(guiSelect_, 0, n - 1))];
            return true;
        }
        return false;
    }
    if (guiMode_ == GUI_MODE_INPUT) {
        if (Pulse(KEY_UP)) {
            guiSelect_ = 0;
        } else if (Pulse(KEY_DOWN)) {
            guiSelect_ = 2;
        } else if (Pulse(KEY_RIGHT)) {
            guiSelect_ = guiSelect_ == 2 ? 1 : 2;
        } else if (Pulse(KEY_LEFT)) {
            guiSelect_ = guiSelect_ == 1 ? 2 : 1;
        } else if (Pulse(KEY_SELECT)) {
            if (guiSelect_ == 0) {
                guiResetFocus_ = true;
                return false;
            }
            guiMode_ = GUI_MODE_NONE;
            guiResult_ = guiSelect_ == 1 ? 2 : 1;
            return true;
        } else if (Pulse(KEY_B_BACK)) {
            guiMode_ = GUI_MODE_NONE;
            guiResult_ = 2;
            return true;
        } else {
            return false;
        }
        guiResetFocus_ = true;
        return false;
    }
    return false;
}

bool IApplication::IsEndGUI() {
    return guiMode_ == GUI_MODE_NONE || UpdateGUI();
}

void IApplication::EndGUI_DialogButton(int32_t result) {
    guiMode_ = GUI_MODE_NONE;
    guiResult_ = result;
}

void IApplication::EndGUI_InputOK() {
    EndGUI_DialogButton(1);
}

void IApplication::EndGUI_InputCancel() {
    EndGUI_DialogButton(2);
}

std::vector<std::pair<String, int32_t>> IApplication::GetGUI_Buttons() const {
    std::vector<std::pair<String, int32_t>> shown;
    for (size_t i = 0; i < inputButtonsResult_.size(); ++i)
        shown.emplace_back(inputButtonsText_[i], inputButtonsResult_[i]);
    return shown;
}

void IApplication::InitGUI(float scale) {
    host::Host* host = core::HostContext::Get();
    if (!host)
        return;
    host::Graphics& gfx = host->GetGraphics();
    auto make = [&](std::optional<host::GuiStyle>& style, host::GuiStyleKind kind, int size) {
        if (style)
            return;
        style = gfx.DefaultStyle(kind);
        style->fontSize = int(scale * float(size));
    };
    make(inputStyle_, host::GuiStyleKind::TextField, 20);
    make(buttonStyle_, host::GuiStyleKind::Button, 20);
    if (!boxStyle_) {
        // The box state's background is the plain white texture: the box shows the tint.
        make(boxStyle_, host::GuiStyleKind::Box, 20);
        boxStyle_->background = {1, 1, 1, 1};
    }
    if (!labelStyle_) {
        make(labelStyle_, host::GuiStyleKind::Label, 20);
        labelStyle_->alignment = host::TextAnchor::MiddleCenter;
    }
    make(messageStyle_, host::GuiStyleKind::Label, 12);
    if (scale != inputScale_) {
        inputScale_ = scale;
        inputStyle_->fontSize = int(scale * 20);
        buttonStyle_->fontSize = int(scale * 20);
        labelStyle_->fontSize = int(scale * 20);
        messageStyle_->fontSize = int(scale * 12);
        guiResetFontSize_ = true;
    }
    if (guiResetFontSize_) {
        guiResetFontSize_ = false;
        buttonStyle_->fontSize = int(inputScale_ * float(guiFontSizeButton_));
        labelStyle_->fontSize = int(inputScale_ * float(guiFontSizeLabel_));
    }
}

void IApplication::DrawGUI() {
    if (guiMode_ == GUI_MODE_NONE || UpdateGUI())
        return;
    host::Host* host = core::HostContext::Get();
    if (!host)
        return;
    const int32_t w = GetWidth(), h = GetHeight();
    const int32_t si = std::max(1, int32_t(double(std::min(w, h)) / 240.0));
    const float s = float(si);
    InitGUI(s);
    host::Graphics& gfx = host->GetGraphics();
    host::GuiLayout& layout = gfx.Layout();
    const bool dialog = guiMode_ == GUI_MODE_DIALOG;

    const host::Color restored = gfx.BackgroundColor();
    gfx.SetBackgroundColor({0, 0, 0, 0.5f});
    gfx.DrawBox({0, 0, float(w), float(h)}, *boxStyle_);
    gfx.SetBackgroundColor(restored);

    const int32_t W = (dialog ? BOX_W + OFFSET_FRAME : BOX_W) * si;
    const int32_t H = (dialog ? MESSAGE_BOX_H : BOX_H) * si;
    const float L = float(w / 2 - W / 2), T = float(h / 2 - H / 2);
    gfx.DrawBox({L - s, T - s, float(W) + 2 * s, float(H) + 2 * s}, *boxStyle_);
    gfx.SetBackgroundColor({0.1f, 0.1f, 0.12f, 1});
    const float labelH = float(LABEL_H) * s;
    if (dialog) {
        gfx.DrawBox({L, T, float(W), labelH}, *boxStyle_);
        gfx.DrawBox({L, T + labelH + s, float(W), float(H) - labelH - s}, *boxStyle_);
    } else {
        gfx.DrawBox({L, T, float(W), float(H)}, *boxStyle_);
    }
    gfx.SetBackgroundColor(restored);

    layout.BeginArea({L, T, float(W), float(H)});
    layout.BeginHorizontal();
    layout.Label(Utf8(inputTitle_), *labelStyle_, -1, labelH);
    layout.EndHorizontal();
    if (dialog) {
        layout.Space(s);
        layout.BeginHorizontal();
        layout.FlexibleSpace();
        layout.BeginScrollView(float(INPUTFIELD_W) * s, 244 * s);
        layout.Label(Utf8(inputText_), *messageStyle_, -1, -1);
        layout.EndScrollView();
        layout.FlexibleSpace();
        layout.EndHorizontal();
        layout.Space(4 * s);
        layout.BeginHorizontal();
        layout.FlexibleSpace();
        for (size_t i = 0; i < inputButtonsResult_.size(); ++i) {
            const std::string name = "DialogButton" + std::to_string(i);
            if (layout.Button(name, Utf8(inputButtonsText_[i]), *buttonStyle_, float(BUTTON_W) * s,
                              float(BUTTON_MAX_W) * s, float(BUTTON_H) * s)) {
                guiSelect_ = int32_t(i);
                guiMode_ = GUI_MODE_NONE;
                guiResult_ = inputButtonsResult_[i];
            }
        }
        layout.FlexibleSpace();
        layout.EndHorizontal();
        layout.Space(4 * s);
        if (guiResetFocus_)
            layout.FocusControl("DialogButton" + std::to_string(guiSelect_));
    } else {
        layout.Space(float(OFFSET) * s);
        layout.BeginHorizontal();
        layout.FlexibleSpace();
        inputText_ =
            String::FromUtf8(layout.TextField("InputField", Utf8(inputText_), *inputStyle_,
                                              float(INPUTFIELD_W) * s, float(INPUTFIELD_H) * s));
        layout.FlexibleSpace();
        layout.EndHorizontal();
        layout.FlexibleSpace();
        const host::GuiStyle row = gfx.DefaultStyle(host::GuiStyleKind::Box);
        layout.BeginHorizontal(&row);
        const float buttonH = float(BUTTON_H) * s;
        if (layout.Button("InputNegative", Utf8(inputNegative_), *buttonStyle_, -1, 0, buttonH)) {
            guiMode_ = GUI_MODE_NONE;
            guiResult_ = 2;
        }
        if (layout.Button("InputPositive", Utf8(inputPositive_), *buttonStyle_, -1, 0, buttonH)) {
            guiMode_ = GUI_MODE_NONE;
            guiResult_ = 1;
        }
        layout.EndHorizontal();
        if (guiResetFocus_) {
            layout.FocusControl(guiSelect_ == 2   ? "InputPositive"
                                : guiSelect_ == 1 ? "InputNegative"
                                                  : "InputField");
        }
    }
    layout.EndArea();
    guiResetFocus_ = false;
}

}  // namespace tovel::vanta::ui
