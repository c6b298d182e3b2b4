// Message dialogs, text input, the language panel and the toast. Off the phone
// and in the editor the host's dialog service answers every kind; no helper
// program is ever started.

#include <mutex>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JNumber.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/StringList.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::JArray;
using core::JValueAs;
using core::PlatformEnvironment;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::native::util::StringUtil;
using tovel::vanta::ui::IApplication;

namespace {

struct FepArgs {
    String title, text, positive, negative;
    int32_t mode = 0, maxLength = 0;
};

struct DialogState {
    std::mutex lock;  // the panel's arguments are stored on the caller, read on the UI thread
    FepArgs fep;
    JArray<String> langPanelResult;
};

DialogState& S() {
    static DialogState state;
    return state;
}

bool OnPhone() {
    return PlatformEnvironment::OnPhone();
}

void Deactivate() {
    if (IApplication* app = IApplication::GetCurrentApp())
        app->Deactivate();
}

host::Device& Device() {
    host::Host* host = detail::Host();
    if (!host)
        throw core::InvalidOperationException(String(u"No host answers dialogs."));
    return host->GetDevice();
}

std::vector<std::string> SplitCaptions(const String& buttons) {
    std::vector<std::string> out;
    if (buttons.IsNull())
        return out;
    const std::string all = buttons.ToUtf8();
    size_t from = 0;
    for (;;) {
        const size_t comma = all.find(',', from);
        out.push_back(all.substr(from, comma == std::string::npos ? comma : comma - from));
        if (comma == std::string::npos)
            return out;
        from = comma + 1;
    }
}

JArray<String> AskText(const FepArgs& a) {
    const host::FepResult r =
        Device().AskText({detail::Utf8(a.title), detail::Utf8(a.text), a.mode,
                          detail::Utf8(a.positive), detail::Utf8(a.negative), a.maxLength});
    const String text = String::FromUtf8(r.text);
    return JArray<String>{r.positive ? text : String(), text};
}

}  // namespace

void detail::ResetDialogs() {
    std::lock_guard g(S().lock);
    S().fep = FepArgs();
    S().langPanelResult = JArray<String>();
}

int32_t TovelPlugin::ShowDialog(int32_t type, const String& title, const String& msg,
                                const String& buttons) {
    return UiCall::Run("ShowDialog", [&]() -> int32_t {
        Deactivate();
        if (Config::GUI_DIALOG)
            return -1;
        if (OnPhone())
            return JValueAs<int32_t>(CallUtility("showDialog", {type, title, msg, buttons}));
        return Device().ShowDialog(type, detail::Utf8(title), detail::Utf8(msg),
                                   SplitCaptions(buttons));
    });
}

String TovelPlugin::ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
    return UiCall::Run("ImeOnBlock", [&]() -> String {
        Deactivate();
        if (OnPhone())
            return JValueAs<String>(CallUtility("imeOnBlock", {text, displayMode, inputMode}));
        if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !PlatformEnvironment::InEditor())
            return text;
        const JArray<String> r = AskText({String(), text, String(), String(), inputMode, 0});
        return r[0].IsNull() ? text : r[1];
    });
}

JArray<String> TovelPlugin::ShowFepPanel(const String& title, const String& text, int32_t mode,
                                         const String& positive, const String& negative,
                                         int32_t maxLength) {
    return UiCall::Run("ShowFepPanel", [&]() -> JArray<String> {
        Deactivate();
        if (Config::GUI_INPUTPANEL)
            throw core::InvalidOperationException(
                String(u"\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t"));
        if (OnPhone())
            return StringUtil::GetStrArray(JValueAs<String>(
                CallUtility("showInputPanel", {title, text, mode, positive, negative, maxLength})));
        if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !PlatformEnvironment::InEditor())
            return JArray<String>{text, text};
        return AskText({title, text, positive, negative, mode, maxLength});
    });
}

void TovelPlugin::StartFepPanel(const String& title, const String& text, int32_t mode,
                                const String& positive, const String& negative, int32_t maxLength) {
    {
        std::lock_guard g(S().lock);
        S().fep = FepArgs{title, text, positive, negative, mode, maxLength};
    }
    if (Config::GUI_INPUTPANEL) {
        // The in-game box; it takes no maximum length.
        UiCall::Run("StartFepPanel", [&] {
            if (IApplication* app = IApplication::GetCurrentApp())
                app->StartGUI_Input(title, text, mode, positive, negative);
        });
        return;
    }
    if (!OnPhone())
        return;  // the panel is asked for when its result is taken
    UiCall::Run("StartFepPanel", [&] {
        CallUtility("startInputPanel", {title, text, mode, positive, negative, maxLength});
    });
}

bool TovelPlugin::IsFepPanelFinish() {
    if (Config::GUI_INPUTPANEL) {
        return UiCall::Run("IsFepPanelFinish", [] {
            IApplication* app = IApplication::GetCurrentApp();
            return app == nullptr || app->IsEndGUI();
        });
    }
    if (!OnPhone())
        return true;
    return UiCall::Run("IsFepPanelFinish",
                       [] { return JValueAs<bool>(CallUtility("isInputPanelFinish", {})); });
}

JArray<String> TovelPlugin::GetFepPanelResult() {
    return UiCall::Run("GetFepPanelResult", []() -> JArray<String> {
        if (Config::GUI_INPUTPANEL) {
            IApplication* app = IApplication::GetCurrentApp();
            if (app && app->GetGUI_Result() == 1)
                return JArray<String>{app->GetGUI_InputText(), app->GetGUI_InputText()};
            return JArray<String>{String(), String()};
        }
        if (OnPhone())
            return StringUtil::GetStrArray(
                JValueAs<String>(CallUtility("getInputPanelResult", {})));
        FepArgs args;
        {
            std::lock_guard g(S().lock);
            args = S().fep;
        }
        return AskText(args);
    });
}

void TovelPlugin::StartLanguagePanel(const JArray<String>& languages, int32_t index,
                                     const String& customPackLocation, int32_t mode) {
    UiCall::Run("StartLanguagePanel", [&] {
        Deactivate();
        if (Config::FORM_LANGUAGESELECT) {
            PluginHooks::Get().startLanguageForm(languages, index, customPackLocation);
            return;
        }
        if (OnPhone()) {
            CallUtility("startLanguagePanel", {languages, index, customPackLocation, mode});
            return;
        }
        host::LanguageAsk ask;
        for (const String& name : languages)
            ask.names.push_back(detail::Utf8(name));
        ask.index = index;
        ask.location = detail::Utf8(customPackLocation);
        ask.mode = mode;
        const host::LanguageAnswer a = Device().AskLanguage(ask);
        JArray<String> result{a.choice ? java::lang::JInteger::ToString(*a.choice) : String(),
                              String::FromUtf8(a.text)};
        std::lock_guard g(S().lock);
        S().langPanelResult = result;
    });
    // Seen even when the picker is then cancelled.
    PluginHooks::Get().saveNewLanguage();
}

bool TovelPlugin::IsLanguagePanelFinish() {
    if (!OnPhone() || Config::FORM_LANGUAGESELECT || Config::BUILD_TYPE == Config::BUILDTYPE_HATCH)
        return true;
    return UiCall::Run("IsLanguagePanelFinish",
                       [] { return JValueAs<bool>(CallUtility("isLanguagePanelFinish", {})); });
}

JArray<String> TovelPlugin::GetLanguagePanelResult() {
    return UiCall::Run("GetLanguagePanelResult", []() -> JArray<String> {
        if (Config::FORM_LANGUAGESELECT)
            return PluginHooks::Get().takeLanguageFormResults();
        if (OnPhone())
            return StringUtil::GetStrArray(
                JValueAs<String>(CallUtility("getLanguagePanelResult", {})));
        std::lock_guard g(S().lock);
        return S().langPanelResult;
    });
}

void TovelPlugin::ShowToast(const String& text, int32_t duration) {
    UiCall::Run("ShowToast", [&] {
        if (OnPhone()) {
            CallUtility("showToast", {text, duration});
            return;
        }
        if (host::Host* host = detail::Host())
            host->GetDevice().DebugLog(text.IsNull() ? "null" : text.ToUtf8());
        else
            core::Hooks::DebugLog(text);
    });
}

}  // namespace tovel::vanta::native
