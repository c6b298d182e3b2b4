// "config.inf": sections qualified by the build key, key lines, and the
// answer for one language code over the build's defaults.

#include "framework/lang/LanguageConfig.h"

#include <optional>
#include <string_view>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/StringEx.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/lang/LanguagePackText.h"
#include "framework/lang/LanguageState.h"

namespace tovel::vanta::util {

using core::String;
using tovel::common::cfg::Config;

namespace {

// Used by Word to fold the line's side of a comparison; only ASCII letters change.
char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

String LowerTrim(const String& s) {
    return java::lang::StringEx::ToLowerCase(s.Trim());
}

// Returns v.size() when only space is left, so callers must check the bound before reading v[i].
size_t SkipSpace(std::u16string_view v, size_t i) {
    while (i < v.size() && lang::IsUnicodeSpace(v[i]))
        ++i;
    return i;
}

// The word at i in any case: the position after it, or npos.
size_t Word(std::u16string_view v, size_t i, std::u16string_view word) {
    // The subtraction is unsigned, so i must not exceed v.size(); positions from SkipSpace keep to
    // that, and SettingsHeader checks its own.
    if (v.size() - i < word.size())
        return std::u16string_view::npos;
    // Only the line is folded, so word must be passed in lower case.
    for (size_t k = 0; k < word.size(); ++k)
        if (LowerAscii(v[i + k]) != word[k])
            return std::u16string_view::npos;
    return i + word.size();
}

bool Close(std::u16string_view v, size_t i) {
    i = SkipSpace(v, i);
    return i < v.size() && v[i] == u']';
}

// "[" word "settings" with an optional separator and build key, as the
// regular expression with its backtracking would read it: the key, or
// nullopt when the line holds no such header.
std::optional<std::u16string> SettingsHeader(std::u16string_view v, std::u16string_view word) {
    // Each "[" in the line gets a try, so a header may follow other text, and a failed bracket
    // does not end the search.
    for (size_t open = v.find(u'['); open != v.npos; open = v.find(u'[', open + 1)) {
        size_t i = Word(v, SkipSpace(v, open + 1), word);
        if (i == v.npos)
            continue;
        i = Word(v, SkipSpace(v, i), u"settings");
        if (i == v.npos)
            continue;
        const size_t afterWord = i;
        // Starts after all the space behind "settings" and steps back one character at a time to
        // its end. At each place it first takes one character of any kind as the separator, then
        // none. In "[global settings.en]" the dot is taken and "en" matches; in "[global settings
        // en]" the space is already skipped and "en" matches with no separator.
        for (size_t ws = SkipSpace(v, afterWord);; --ws) {
            for (size_t dot : {size_t(1), size_t(0)}) {
                size_t at = ws + dot;
                // Taking a separator at the very end would step past the line, where Word may not
                // be called.
                if (at > v.size())
                    continue;
                for (std::u16string_view key : {u"ja", u"en", u"mu"})
                    if (size_t end = Word(v, at, key); end != v.npos && Close(v, end))
                        return std::u16string(key);
                // Reached when no build key fits here: "[language settings]" gives an empty key,
                // which Load treats as unqualified and distinct from nullopt.
                if (Close(v, at))
                    return std::u16string();
            }
            if (ws == afterWord)
                break;
        }
    }
    return std::nullopt;
}

// Takes no build key, so a config section applies to every build.
bool ConfigHeader(std::u16string_view v) {
    for (size_t open = v.find(u'['); open != v.npos; open = v.find(u'[', open + 1)) {
        size_t i = Word(v, SkipSpace(v, open + 1), u"config");
        if (i != v.npos && Close(v, i))
            return true;
    }
    return false;
}

bool IsAlnum(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// "key = value" anywhere in the line.
bool KeyLine(const String& line, String& key, String& value) {
    const std::u16string_view v = line.view();
    for (size_t i = 0; i < v.size();) {
        if (!IsAlnum(v[i])) {
            ++i;
            continue;
        }
        // Takes a whole run of letters and digits, then asks for "=" behind it. In "my code = ja"
        // the run "my" is followed by "c" and given up, then "code" matches with the value "ja".
        size_t j = i;
        while (j < v.size() && IsAlnum(v[j]))
            ++j;
        size_t k = SkipSpace(v, j);
        if (k < v.size() && v[k] == u'=') {
            key = LowerTrim(String(v.substr(i, j - i)));
            // Everything after the first matching "=" belongs to the value, further "=" signs
            // included.
            value = String(v.substr(k + 1)).Trim();
            return true;
        }
        i = j;  // a later start inside this run ends at the same place
    }
    return false;
}

// Values other than 0 and 1, such as the -1 tested in GetLanguageSettings, select the "mu"
// sections.
String BuildKey() {
    return Config::LANGUAGE == 0   ? String(u"ja")
           : Config::LANGUAGE == 1 ? String(u"en")
                                   : String(u"mu");
}

// Ends the load by throwing. The message carries the line count and the trimmed line with tabs as
// spaces, as in "7:priority = x" after the first sentence.
[[noreturn]] void Fail(int32_t lineNo, const String& line) {
    core::StringBuilder sb;
    sb.Append(String(u"Failed to load language setting.\r\n"));
    sb.Append(int64_t(lineNo));
    sb.Append(u':');
    sb.Append(line.Replace(u'\t', u' '));
    throw core::FormatException(sb.ToString());
}

}  // namespace

// A null code stays null instead of being trimmed. Others are stored in lower case, which the
// plain comparison in GetLanguageSettings relies on.
LanguageConfig::Settings::Settings(const String& code, int32_t priority, Flag flag)
    : code_(code.IsNull() ? code : LowerTrim(code)), priority_(priority), flag_(flag) {}

// An empty or null value succeeds with -1, the mark for a priority not set; text that is no whole
// number returns false with v at 0.
bool LanguageConfig::TryReadInt(const String& value, int32_t& v) {
    const String t = value.IsNull() ? String::Empty() : LowerTrim(value);
    if (t.IsEmpty()) {
        v = -1;
        return true;
    }
    std::optional<int32_t> n = lang::ParseWhole(t.view());
    v = n.value_or(0);
    return n.has_value();
}

// Reads names joined by "|" in any case, so "Switch|create" gives both bits. An unknown name
// returns false and leaves v untouched.
bool LanguageConfig::TryReadFlag(const String& value, Flag& v) {
    if (value.IsNull() || value.Trim().IsEmpty()) {
        v = Empty;
        return true;
    }
    int32_t bits = 0;
    const std::u16string_view s = value.view();
    for (size_t start = 0; start <= s.size();) {
        size_t bar = s.find(u'|', start);
        std::u16string_view piece = s.substr(start, bar == s.npos ? s.npos : bar - start);
        start = bar == s.npos ? s.size() + 1 : bar + 1;
        // Doubled or trailing bars are accepted, but a piece holding only spaces is not empty here
        // and fails as an unknown name.
        if (piece.empty())
            continue;
        const String name = LowerTrim(String(piece));
        if (name == u"switch")
            bits |= Switch;
        else if (name == u"create")
            bits |= Create;
        else if (name == u"disable")
            bits |= Disable;
        else
            return false;
    }
    v = Flag(bits);
    return true;
}

void LanguageConfig::Load(const core::ByteArray& src) {
    // A null source keeps the settings loaded before; any other source replaces them.
    if (src.IsNull())
        return;
    settings_.clear();
    flag_ = Empty;
    const String text = StringUtil::GetString(src);
    const std::u16string_view v = text.view();
    const String buildKey = BuildKey();
    // Skipped marks a settings section meant for another build, so its key lines are passed over
    // until the next header.
    enum class Section { None, Skipped, Config, Global, Language } section = Section::None;
    bool globalTaken = false, languageTaken = false;
    int32_t lineNo = 0;
    for (size_t start = 0; start < v.size();) {
        size_t lf = v.find(u'\n', start);
        const size_t end = lf == v.npos ? v.size() : lf;
        const std::u16string_view piece = v.substr(start, end - start);
        start = end + 1;
        // Empty pieces are dropped before counting, so a blank line ended by a bare line feed does
        // not advance lineNo, while one holding a carriage return does.
        if (piece.empty())
            continue;
        ++lineNo;
        const String line = String(piece).Trim();
        if (line.IsEmpty() || line[0] == u';')
            continue;
        const std::u16string_view l = line.view();
        // Headers are recognised before key lines, in whatever section the reader is.
        if (ConfigHeader(l)) {
            section = Section::Config;
            continue;
        }
        std::optional<std::u16string> key = SettingsHeader(l, u"global");
        bool global = key.has_value();
        if (!global)
            key = SettingsHeader(l, u"language");
        if (key) {
            bool& taken = global ? globalTaken : languageTaken;
            // A section with the build's own key is always taken, an unqualified one only while no
            // section of its kind has been. For an "en" build, "[language settings]" is skipped
            // after "[language settings.en]", but in the opposite order both are read and their
            // entries add up.
            const bool take = buildKey == String(*key) || (key->empty() && !taken);
            taken |= take;
            section = !take ? Section::Skipped : global ? Section::Global : Section::Language;
            continue;
        }
        // Lines outside a taken section are not parsed, so malformed ones there raise no error.
        if (section == Section::None || section == Section::Skipped)
            continue;
        String name, value;
        if (!KeyLine(line, name, value))
            Fail(lineNo, line);
        if (section == Section::Config) {
            if (name == u"version") {
                int32_t n = 0;
                if (!TryReadInt(value, n))
                    Fail(lineNo, line);
                version_ = n;
            }
        } else if (section == Section::Global) {
            if (name == u"flag") {
                Flag f = Empty;
                if (!TryReadFlag(value, f))
                    Fail(lineNo, line);
                flag_ = f;
            }
        } else if (name == u"code") {
            // A "!" in the code switches the language off: "code = !ko" stores "ko" with Disable.
            // The priority stays at -1 until a priority line follows.
            const bool disable = value.IndexOf(u'!') >= 0;
            settings_.emplace_back(disable ? value.Replace(String(u"!"), String::Empty()) : value,
                                   -1, disable ? Disable : Empty);
        } else if (name == u"priority") {
            int32_t n = 0;
            // Priority and flag lines belong to the latest code line, so one with no code before
            // it is an error.
            if (settings_.empty() || !TryReadInt(value, n))
                Fail(lineNo, line);
            // The factor leaves room for the listing order added at the end; multiplying unsigned
            // makes an oversized number wrap instead of overflowing a signed int.
            settings_.back().priority_ = int32_t(uint32_t(n) * 100u);
        } else if (name == u"flag") {
            Flag f = Empty;
            if (settings_.empty() || !TryReadFlag(value, f))
                Fail(lineNo, line);
            Settings& e = settings_.back();
            // Merging keeps a Disable that came from "!": "!ko" followed by "flag = switch" ends
            // with both bits.
            e.flag_ = e.flag_ == Empty ? f : Flag(int32_t(e.flag_) | int32_t(f));
        }
    }
    // Listing order breaks ties between equal written priorities.
    const int32_t n = int32_t(settings_.size());
    // Two entries both written as priority 2 end at 202 and 201, the first listed ahead. Up to 100
    // entries, the added parts differ by less than 100, so a higher written priority stays ahead.
    for (int32_t j = 0; j < n; ++j)
        settings_[size_t(j)].priority_ += n - j;
}

// Resolves each value in steps: the entry for the code, then for flags the global one, then the
// build's defaults, and last zero. The result is a copy, so the loaded entries are not changed.
LanguageConfig::Settings LanguageConfig::GetLanguageSettings(const String& code) const {
    const String c = code.IsNull() ? String::Empty() : LowerTrim(code);
    const int32_t dash = c.IndexOf(u'-');
    const String base = dash < 0 ? c : c.Substring(0, dash);
    const Settings* found = nullptr;
    // The full code goes first, then the part before the dash: "zh-tw" takes its own entry if
    // listed, else the one for "zh".
    for (const String& want : {c, base}) {
        // There is no early exit, so the last of several entries with the same code wins.
        for (const Settings& e : settings_)
            if (e.code_ == want)
                found = &e;
        if (found)
            break;
    }
    // An entry found through the base keeps the base as its code; an unlisted language gets the
    // full code and unset values.
    Settings r = found ? *found : Settings(c, -1, Empty);
    if (r.flag_ == Empty)
        r.flag_ = flag_;

    // The build's defaults; a flag of Empty here means none.
    std::optional<int32_t> priority;
    Flag flag = Empty;
    const bool ja = base == u"ja", en = base == u"en";
    const bool english = Language::English(), japanese = Language::Japanese();
    constexpr Flag both = Flag(Switch | Create);
    const int32_t build = Config::LANGUAGE;
    // The optional priority stays without a value when no branch fits, such as for a build value
    // of 2, and the zero fallbacks below then apply.
    if (build == 0 || (build == -1 && !Config::LANG_EN_ENABLE)) {
        // In a Japanese build only "ja" escapes Disable, whether or not enable_ is set; enable_
        // raises its priority from 0 to 200.
        if (enable_)
            priority = ja ? 200 : 0, flag = ja ? Empty : Disable;
        else
            priority = 0, flag = ja ? Flag(0) : Disable;
    } else if (build == 1) {
        // With enable_, "en" gets 200, "ja" 100 and others 0, all with both flags; without it,
        // languages other than "en" are disabled.
        if (enable_)
            priority = en ? 200 : ja ? 100 : 0, flag = both;
        else
            priority = 0, flag = en ? Flag(0) : Disable;
    } else if (build == -1) {
        if (enable_) {
            // The running language leads: in English, "en" gets 200, "ja" 100 and "ko" 0.
            priority = en ? (english ? 200 : 100) : ja ? (japanese ? 200 : 100) : 0;
            flag = both;
        } else if ((en && english) || (ja && japanese)) {
            priority = 200, flag = Flag(0);
        } else {
            priority = 0, flag = Disable;
        }
    }
    // -1 means still unset, so a default never replaces a priority that was already given.
    if (r.priority_ == -1 && priority)
        r.priority_ = *priority;
    if (r.flag_ == Empty && flag != Empty)
        r.flag_ = flag;
    if (r.priority_ == -1)
        r.priority_ = 0;
    if (r.flag_ == Empty)
        r.flag_ = Flag(0);
    return r;
}

// Creation happens under packLock, so concurrent first callers get the same object. The returned
// pointer keeps that object alive if SetLanguageConfig replaces it meanwhile.
std::shared_ptr<LanguageConfig> Language::GetLanguageConfig() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    if (!s.langConfig)
        s.langConfig = std::make_shared<LanguageConfig>();
    return s.langConfig;
}

// Passing null drops the current config, and the next GetLanguageConfig makes a default one.
void Language::SetLanguageConfig(std::shared_ptr<LanguageConfig> config) {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    s.langConfig = std::move(config);
}

// Looks the answer up anew on each call, so a change of language code or config shows at once.
// packLock is already released during the lookup.
LanguageConfig::Settings Language::GetSettings() {
    return GetLanguageConfig()->GetLanguageSettings(GetLanguageCode());
}

bool Language::IsLanguageSwitch() {
    return GetSettings().Check(LanguageConfig::Switch);
}

// Depends on the debug setting alone and does not consult the Create flag.
bool Language::IsLanguageCreate() {
    return Config::DEBUG;
}

}  // namespace tovel::vanta::util
