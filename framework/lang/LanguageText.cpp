/*
 * Fills the callback slots of the font, render and layout services with Language functions, so
 * drawing code can ask about the language through its own services. One link runs the other way:
 * Language receives a callback that empties the layout cache.
 */
#include "framework/lang/LanguageText.h"

#include "framework/lang/Language.h"
#include "framework/render/Font.h"
#include "framework/render/RenderHooks.h"
#include "framework/text/TextLayout.h"

namespace tovel::vanta::util {

void InstallLanguageTextHooks() {
    using ui::Font;
    using ui::TextLayout;
    Font::GetServices().languageCode = &Language::GetLanguageCode;
    Font::GetServices().languageCodeStamp = {&Language::GetLanguageCode,
                                             &Language::LanguageCodeStamp};
    ui::RenderHooks::Get().languageCode = &Language::GetLanguageCode;
    auto& t = TextLayout::GetServices();
    // The lambdas capture nothing, so installing again just assigns the same callbacks over the
    // old ones.
    t.japaneseStyleLayout = [] { return Language::IsJapaneseStyleTextLayout(); };
    t.translateConsoleText = [](const core::String& text, core::String& to) {
        return Language::TranslateConsoleText(text, to);
    };
    t.unicodeToChanakya = [](const core::String& text) {
        return Language::UnicodeToChanakya(text);
    };
    t.chanakyaEnable = [](bool on) { Language::UnicodeToChanakyaEnable(on); };
    Language::GetServices().clearLayoutCache = [] { TextLayout::ClearCache(); };
}

}  // namespace tovel::vanta::util
