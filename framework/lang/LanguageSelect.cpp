// Which language is current: the base language, its override, the pack's
// code and what follows from it.

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JLocale.h"
#include "framework/lang/LanguageState.h"

namespace tovel::vanta::util {

using core::String;
using tovel::common::cfg::Config;

namespace {

// Held inverted, so a thread that has never called the setter starts with the resource language in
// use. Setting it on one thread leaves the others as they are.
thread_local bool unuseResourceLanguage = false;

// Folds ASCII letters and leaves all others as they are, which is enough for language codes and
// package endings.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool StartsWithIgnoreCase(std::u16string_view s, std::u16string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != Lower(prefix[i]))
            return false;
    return true;
}

bool EndsWithIgnoreCase(std::u16string_view s, std::u16string_view suffix) {
    // The length test has to come first: with a suffix longer than the text the subtraction would
    // wrap round and substr would throw.
    return s.size() >= suffix.size() &&
           StartsWithIgnoreCase(s.substr(s.size() - suffix.size()), suffix);
}

bool StartsWithAny(std::u16string_view code, std::initializer_list<std::u16string_view> prefixes) {
    for (std::u16string_view p : prefixes)
        if (StartsWithIgnoreCase(code, p))
            return true;
    return false;
}

}  // namespace

bool Language::TranslateEnable() {
    return lang::State().translateEnable.load(std::memory_order_relaxed);
}

void Language::TranslateEnable(bool value) {
    lang::LanguageState& s = lang::State();
    // An unchanged value returns here, so setting the same value again does not throw the layout
    // cache away.
    if (s.translateEnable.load() == value)
        return;
    s.services.clearLayoutCache();
    s.translateEnable.store(value);
}

bool Language::UseResourceLanguage() {
    return !unuseResourceLanguage;
}

void Language::UseResourceLanguage(bool value) {
    unuseResourceLanguage = !value;
}

// The override wins over the stored base language. In both fields -1 means not set, and a missing
// base language is worked out here once and then kept.
int32_t Language::Get() {
    lang::LanguageState& s = lang::State();
    int32_t priority = s.priorityLanguage.load(std::memory_order_acquire);
    if (priority != -1)
        return priority;
    int32_t language = s.language.load(std::memory_order_acquire);
    if (language != -1)
        return language;
    // A configured language is taken as it is. With -1 the locale decides, provided both English
    // and translation are built in; otherwise the answer is Japanese.
    int32_t chosen = Config::LANGUAGE;
    if (chosen == -1)
        chosen = Config::LANG_EN_ENABLE && Config::TRANSLATE
                     ? Get(java::util::JLocale::GetDefault())
                     : JAPANESE;
    // Every thread computes the same choice; the first store wins.
    s.language.compare_exchange_strong(language, chosen, std::memory_order_acq_rel);
    // Read back instead of returning the local choice, so a thread that lost the exchange still
    // returns the value that was stored.
    return s.language.load(std::memory_order_acquire);
}

int32_t Language::Get(const core::Ref<java::util::JLocale>& locale) {
    int32_t priority = lang::State().priorityLanguage.load(std::memory_order_acquire);
    if (priority != -1)
        return priority;
    using java::util::JLocale;
    // Two locales count as Japanese and all others, French for example, as English. The base
    // language has just these two values; further languages come from packs.
    if (locale == JLocale::JAPAN || locale == JLocale::JAPANESE)
        return JAPANESE;
    return ENGLISH;
}

bool Language::JapanesePackage() {
    String name = lang::State().services.packageName();
    // Without a name, or for PID 122, the ending is not looked at and the current language
    // answers.
    if (name.IsNull() || Config::PID == 122)
        return Japanese();
    if (EndsWithIgnoreCase(name.view(), u"ja") || EndsWithIgnoreCase(name.view(), u"jaL"))
        return true;
    if (EndsWithIgnoreCase(name.view(), u"en") || EndsWithIgnoreCase(name.view(), u"enL"))
        return false;
    // Reached when the name has neither ending: PID 8 then counts as Japanese, the rest follow the
    // current language.
    return Config::PID == 8 ? true : Japanese();
}

String Language::GetLanguageCode() {
    String code = lang::PackCode();
    if (!String::IsNullOrEmpty(code))
        return code;
    return Japanese() ? String(u"ja-JP") : String(u"en-US");
}

uint64_t Language::LanguageCodeStamp() {
    // The code is the pack's, which a replacement counts, else the language's.
    const uint64_t pack = lang::State().packVersion.load(std::memory_order_acquire);
    // The pack version fills the upper half and the language the lower: version 3 with language 1
    // gives 0x300000001. The cast to 32 bits keeps a negative language from spilling into the
    // version.
    return pack << 32 | uint32_t(Get());
}

Language::Languages Language::GetLanguage() {
    const String code = GetLanguageCode();
    const std::u16string_view c = code.view();
    struct Prefix {
        std::u16string_view prefix;
        Languages language;
    };
    static constexpr Prefix prefixes[] = {
        {u"en", Languages::English}, {u"ko", Languages::Korean},     {u"th", Languages::Thai},
        {u"fr", Languages::French},  {u"de", Languages::German},     {u"it", Languages::Italian},
        {u"es", Languages::Spanish}, {u"pt", Languages::Portuguese}, {u"ru", Languages::Russian},
        {u"ar", Languages::Arabic},  {u"hi", Languages::Hindi},      {u"tr", Languages::Turkish},
    };
    // An empty code counts as Japanese and is caught before the table, whose prefixes it could not
    // match.
    if (c.empty() || StartsWithIgnoreCase(c, u"ja"))
        return Languages::Japanese;
    for (const Prefix& p : prefixes)
        if (StartsWithIgnoreCase(c, p.prefix))
            return p.language;
    if (!StartsWithIgnoreCase(c, u"zh"))
        return Languages::Other;
    // Simplified Chinese needs the whole code zh-CN, in either case. A bare zh, zh-TW or a longer
    // code such as zh-Hans-CN falls through to traditional.
    if (c.size() == 5 && StartsWithIgnoreCase(c, u"zh-cn"))
        return Languages::Chinese;
    return Languages::TraditionalChinese;
}

bool Language::IsUSA() {
    if (Japanese())
        return false;
    if (!(GetLanguageCode() == u"en-US"))
        return false;
    return TranslateEnable();
}

bool Language::IsJapaneseStyleCalendar() {
    const String code = GetLanguageCode();
    // Korean is listed here but not for the text layout below, which has Thai and Arabic in its
    // place.
    return !code.IsNull() && StartsWithAny(code.view(), {u"ja", u"zh", u"ko"});
}

bool Language::IsJapaneseStyleTextLayout() {
    const String code = GetLanguageCode();
    return !code.IsNull() && StartsWithAny(code.view(), {u"ja", u"zh", u"th", u"ar"});
}

const char16_t* const Language::FOLDERS[2] = {u"Japanese.lproj", u"English.lproj"};

String Language::GetFolder(int32_t language) {
    // Guards the index into the two folder names; the override or a caller's number is not
    // clamped.
    if (language != JAPANESE && language != ENGLISH)
        throw core::IndexOutOfRangeException(String(u"FOLDERS"));
    return String(std::u16string_view(FOLDERS[language]));
}

core::JArray<String> Language::GetLanguagePackFolders() {
    return lang::Pack()->folders;
}

}  // namespace tovel::vanta::util
