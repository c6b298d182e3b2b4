// Installs the language behind the seams the lower layers call.

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Hooks.h"
#include "framework/lang/LanguageState.h"
#include "framework/lang/LanguageText.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"

namespace tovel::vanta::util {

using core::String;

// The four callbacks are matched to the hook struct by position, so their order here must follow
// its declaration. They capture nothing and ask the language state at each call, so a later
// language switch needs no new install.
void Language::InstallResourceHooks() {
    AssetReader::SetLanguageHooks({
        [] { return GetLanguagePackFolders(); },
        [] { return UseResourceLanguage(); },
        []() -> String {
            // Just Japanese and English name a folder here; for another language the null string
            // tells the reader there is none.
            const int32_t language = Get();
            return language == JAPANESE || language == ENGLISH ? GetFolder(language) : String();
        },
        [](bool use) { UseResourceLanguage(use); },
    });
    JarInflater::SetLanguagePackConverter(&ConvertLanguagePack);
}

// Overloaded names such as TranslateEnable, a getter and a setter in one, are wrapped in lambdas
// so that each hook picks its overload by its argument.
void Language::InstallHooks() {
    core::Hooks& h = core::Hooks::Get();
    h.translateText = [](const String& text, bool tabCheck) {
        return TranslateText(text, tabCheck);
    };
    h.translateStamp = [] { return TranslateStamp(); };
    h.japanese = [] { return Japanese(); };
    h.japanesePackage = [] { return JapanesePackage(); };

    tovel::vanta::ui::AppHooks& a = tovel::vanta::ui::AppHooks::Get();
    a.languageGet = [] { return Get(); };
    a.languageInit = [] { Init(); };
    a.getTranslateEnable = [] { return TranslateEnable(); };
    a.setTranslateEnable = [](bool value) { TranslateEnable(value); };

    auto& plugin = tovel::vanta::native::PluginHooks::Get();
    plugin.saveNewLanguage = [] { SaveNewLanguage(); };
    plugin.languageCode = [] { return GetLanguageCode(); };

    InstallResourceHooks();
    InstallLanguageTextHooks();
}

}  // namespace tovel::vanta::util
