#pragma once
// The device's locale as a language code and a country code, with the named
// locales (CANADA, JAPAN, ...) and the default locale cached for the process.

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::util {

class JLocale : public core::Object {
  public:
    explicit JLocale(core::String language);
    JLocale(core::String language, core::String country);

    // The cached default: the "LANGUAGE_EMULATION" preference ("en-US") when
    // set, else the device's locale; made once and kept.
    static core::Ref<JLocale> GetDefault();
    // Forgets the cached default, so tests start afresh.
    static void ResetDefault();

    const core::String& GetLanguage() const { return language_; }
    const core::String& GetCountry() const { return country_; }

    // Same language and country, compared exactly.
    bool Equals(const core::Object* obj) const override;
    // "ja-JP", or the language alone when there is no country.
    core::String ToString() const override;

    static const core::Ref<JLocale> CANADA;
    static const core::Ref<JLocale> CANADA_FRENCH;
    static const core::Ref<JLocale> CHINA;
    static const core::Ref<JLocale> CHINESE;
    static const core::Ref<JLocale> ENGLISH;
    static const core::Ref<JLocale> FRANCE;
    static const core::Ref<JLocale> FRENCH;
    static const core::Ref<JLocale> GERMAN;
    static const core::Ref<JLocale> GERMANY;
    static const core::Ref<JLocale> ITALIAN;
    static const core::Ref<JLocale> ITALY;
    static const core::Ref<JLocale> JAPAN;
    static const core::Ref<JLocale> JAPANESE;
    static const core::Ref<JLocale> KOREA;
    static const core::Ref<JLocale> KOREAN;
    static const core::Ref<JLocale> PRC;
    static const core::Ref<JLocale> ROOT;
    static const core::Ref<JLocale> SIMPLIFIED_CHINESE;
    static const core::Ref<JLocale> TAIWAN;
    static const core::Ref<JLocale> TRADITIONAL_CHINESE;
    static const core::Ref<JLocale> UK;
    static const core::Ref<JLocale> US;

  private:
    core::String language_;
    core::String country_;
};

// Locales compare by value here (both null, or both set and Equals), unlike
// the identity comparison of other handles.
bool operator==(const core::Ref<JLocale>& a, const core::Ref<JLocale>& b);

}  // namespace java::util
