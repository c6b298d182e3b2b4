/*
 * Shows a message box in one of two ways: the plug-in's call returns the answer directly, while
 * the form-based box returns -1 at once and delivers its answer later through Update. A static
 * slot holds the form-based dialog from Start until Update sees it ended.
 */
#include "framework/app/Dialog.h"

#include "framework/app/AppHooks.h"
#include "framework/app/BrowserUrl.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/StringUtil.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;
using tovel::common::cfg::Config;

namespace {

Ref<Dialog>& CurrentSlot() {
    static Ref<Dialog> current;
    return current;
}

}  // namespace

Dialog::Dialog(int32_t type, const String& title)
    : title_(core::Hooks::TranslateText(title, true)), type_(type) {}

void Dialog::SetText(const String& msg) {
    const core::JArray<String> parts = tovel::vanta::util::StringUtil::Split(msg, String(u"\t"));
    if (parts.IsNull() || parts.size() == 0) {
        msg_ = String::Empty();
        url_ = String();
        return;
    }
    msg_ = core::Hooks::TranslateText(parts[0], true).Replace(String(u"<br>"), String(u"\n"));
    url_ = parts.size() > 1 ? parts[1] : String();
}

String Dialog::ButtonsText() const {
    // No buttons set gives a null text, an empty array an empty one.
    if (cmds_.IsNull())
        return String();
    core::StringBuilder sb;
    for (int32_t i = 0; i < cmds_.size(); ++i) {
        if (i > 0)
            sb.Append(u',');
        sb.Append(cmds_[i]);
    }
    return sb.ToString();
}

void Dialog::OpenUrlOnAgree(int32_t answer) const {
    if (url_.IsNull() || (answer != BUTTON_YES && answer != BUTTON_OK))
        return;
    if (IsOpenableUrl(url_))
        AppHooks::Get().openBrowser(url_);
}

int32_t Dialog::Show() {
    if (Config::GUI_DIALOG) {
        // Drops the callback of an earlier Show, which Update would otherwise call with this
        // answer.
        onFinishMethod_ = nullptr;
        Start();
        return -1;
    }
    const int32_t answer = AppHooks::Plugin().ShowDialog(type_, title_, msg_, ButtonsText());
    OpenUrlOnAgree(answer);
    // The key or touch that closed the dialog must not reach the form below.
    AppHooks::Get().clearKeyBuffer();
    return answer;
}

int32_t Dialog::Show(OnFinishMethod onFinishMethod) {
    onFinishMethod_ = std::move(onFinishMethod);
    Start();
    return -1;
}

void Dialog::Start() {
    const String buttons = ButtonsText();
    CurrentSlot() = Ref<Dialog>(this);
    result_ = -1;
    // Counted down only under VANTA_EDITOR: the first Update goes from 2 to 1 and returns false,
    // the second reaches 0 and asks the form.
    delay_ = 2;
    AppHooks::Get().dialogFormStart(type_, title_, msg_, buttons);
}

bool Dialog::Update() {
    if (Config::VANTA_EDITOR) {
        delay_ -= 1;
        if (delay_ > 0)
            return false;
    }
    if (!AppHooks::Get().dialogFormIsEnd())
        return false;
    // Keeps this dialog alive while its callback runs.
    Ref<Dialog> self(this);
    // Cleared before the callback, so that a dialog started inside it keeps the slot.
    CurrentSlot() = nullptr;
    result_ = AppHooks::Get().dialogFormResult();
    if (onFinishMethod_)
        onFinishMethod_(result_);
    OpenUrlOnAgree(result_);
    return true;
}

Ref<Dialog> Dialog::Current() {
    return CurrentSlot();
}

}  // namespace tovel::vanta::ui
