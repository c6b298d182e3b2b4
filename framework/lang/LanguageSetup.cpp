// The language set-up of every start, pack switching and the new-language
// notice. Everything here runs on the UI thread; the pack a worker reads is
// replaced whole by the load.

#include <algorithm>
#include <string>

#include <unicode/uchar.h>

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JLocale.h"
#include "framework/core/JString.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/core/URLEncoder.h"
#include "framework/lang/LanguagePack.h"
#include "framework/lang/LanguagePackText.h"
#include "framework/lang/LanguageState.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/PlayerPrefs.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::util {

using core::JArray;
using core::String;
using tovel::common::cfg::Config;
using PackRow = JArray<String>;
using PackRows = JArray<PackRow>;

namespace {

// Holds the packs and their config.inf. It is opened when the pack list is built and again on each
// switch to one of its packs.
constexpr char16_t kLanguageDat[] = u"language.dat";
constexpr char16_t kFormatList[] = u"language_pack_format.txt";
constexpr char16_t kMaker[] = u"Quillmere";

String Key(const char16_t* base) {
    return String(std::u16string_view(base));
}

String OrEmpty(const String& s) {
    return s.IsNull() ? String::Empty() : s;
}

// Changes ASCII letters alone, so codes, header keys and file endings compare the same under every
// device locale.
std::u16string Lower(std::u16string_view v) {
    std::u16string out(v);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
    return out;
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
    return Lower(a) == Lower(b);
}

void Print(const String& text) {
    if (Config::PRINT)
        Log::Print(text);
}

PackRow Row3(const String& title, const String& file, const String& code) {
    return PackRow{title, file, code};
}

void Sweep(void*, core::Object* sender) {
    Language::RemoveExpiredTranslateCache(sender);
}

// Made in one place so that adding and removing pass the same pair of state and function. Sweep
// itself ignores the state pointer.
tovel::vanta::ui::IApplication::EventHandler SweepHandler() {
    return {&lang::State(), &Sweep};
}

// An entry at the archive's top level: no folder part.
bool TopLevel(std::u16string_view name) {
    return name.find(u'/') == std::u16string_view::npos &&
           name.find(u'\\') == std::u16string_view::npos;
}

// Each row is title, file and code, in that order. Rows move from offered to withheld in the last
// step, when their settings carry Disable.
struct BuiltList {
    std::vector<PackRow> offered;
    std::vector<PackRow> withheld;
};

// The build switches that withhold a language whatever the settings say.
void ApplyBuildSwitches(LanguageConfig::Settings& settings) {
    struct Switch {
        std::u16string_view code;
        bool on;
    };
    const Switch switches[] = {
        {u"zh-cn", Config::LANG_CN_ENABLE}, {u"zh", Config::LANG_TW_ENABLE},
        {u"ko", Config::LANG_KR_ENABLE},    {u"th", Config::LANG_TH_ENABLE},
        {u"fr", Config::LANG_FR_ENABLE},    {u"de", Config::LANG_DE_ENABLE},
        {u"it", Config::LANG_IT_ENABLE},    {u"es", Config::LANG_ES_ENABLE},
        {u"pt", Config::LANG_PT_ENABLE},    {u"ru", Config::LANG_RU_ENABLE},
        {u"ar", Config::LANG_AR_ENABLE},    {u"hi", Config::LANG_HI_ENABLE},
        {u"tr", Config::LANG_TR_ENABLE},
    };
    for (const Switch& s : switches) {
        // The whole code has to match, so zh-cn and zh are switched apart. A switch that is off
        // adds Disable and keeps the other flags; one that is on does not lift a Disable from the
        // settings.
        if (!s.on && EqualsIgnoreCase(settings.code_.view(), s.code))
            settings.flag_ = LanguageConfig::Flag(settings.flag_ | LanguageConfig::Disable);
    }
}

// Steps 1 to 7 of the pack list. `list` holds what was built when a step
// throws.
void BuildPackList(BuiltList& list) {
    lang::LanguageState& s = lang::State();
    core::Ref<JarInflater> jar;
    // Closes the archive on every way out, a throw included. It holds a reference to the variable,
    // so it also sees an archive opened after this point.
    struct CloseJar {
        core::Ref<JarInflater>& jar;
        ~CloseJar() {
            if (jar)
                jar->Close();
        }
    } closer{jar};

    // The built-in packs first: a damaged archive still leaves them listed.
    list.offered.push_back(
        Row3(String(u"日本語"), Key(Language::TOVEL_JAPANESE), String(u"ja-JP")));
    list.offered.push_back(
        Row3(String(u"English"), Key(Language::TOVEL_ENGLISH), String(u"en-US")));

    const core::ByteArray archive = s.services.readResource(Key(kLanguageDat));
    if (!archive.IsNull()) {
        jar = core::New<JarInflater>(archive);
        jar->SetUseLanguagePack(false);
    }
    // Handed over before config.inf is read, so a read that throws does not skip the hand-over.
    auto config = std::make_shared<LanguageConfig>();
    Language::SetLanguageConfig(config);
    if (jar && jar->Exist(String(u"config.inf")))
        config->Load(jar->GetData(String(u"config.inf")));
    // The enabled flag says whether the archive was there; a missing config.inf does not clear it.
    config->enable_ = bool(jar);

    if (jar) {
        // Maps title, code and author to the row's place in the offered list, so files with the
        // same header share one row. A place is kept rather than a pointer because the list grows
        // and may move. The header reader gives all files the same author, so title and code
        // decide.
        std::unordered_map<String, size_t> byKey;
        const JArray<String> names = jar->GetFiles();
        for (const String& name : names) {
            const std::u16string_view v = name.view();
            if (!TopLevel(v) || Lower(v).ends_with(u".csv") == false)
                continue;
            const core::Ref<Language::LanguagePackInfo> info =
                Language::GetLanguagePackInfo(jar->GetData(name));
            const String key =
                OrEmpty(info->Title) + u"." + OrEmpty(info->Code) + u"." + OrEmpty(info->Author);
            auto found = byKey.find(key);
            if (found != byKey.end()) {
                // The file names are joined by a comma with the (cpy) file last. a.csv and
                // a(cpy).csv give "a.csv,a(cpy).csv" whichever comes first in the archive, and
                // SetLanguagePack relies on that order to tell the main pack from the partial one.
                PackRow& row = list.offered[found->second];
                row[1] =
                    name.Contains(String(u"(cpy)")) ? row[1] + u"," + name : name + u"," + row[1];
                continue;
            }
            byKey.emplace(key, list.offered.size());
            list.offered.push_back(Row3(info->Title, name, info->Code));
        }
    }

    // Entry i belongs to offered row i, so the sort below has to swap both lists together.
    std::vector<LanguageConfig::Settings> settings;
    for (const PackRow& row : list.offered) {
        settings.push_back(config->GetLanguageSettings(OrEmpty(row[2])));
        ApplyBuildSwitches(settings.back());
    }
    // Highest priority first; equal priorities keep their order.
    for (size_t end = list.offered.size(); end > 1; --end) {
        for (size_t i = 0; i + 1 < end; ++i) {
            // Strictly less, since swapping equals would change their order. Priorities 0, 0, 5
            // become 0, 5, 0 after the first pass and 5, 0, 0 after the second.
            if (settings[i].priority_ < settings[i + 1].priority_) {
                std::swap(settings[i], settings[i + 1]);
                std::swap(list.offered[i], list.offered[i + 1]);
            }
        }
    }
    // Runs from the back, so an erase shifts only rows already visited and the lower places still
    // match their settings. The withheld rows therefore end up in reverse order.
    for (size_t i = list.offered.size(); i-- > 0;) {
        if (settings[i].Check(LanguageConfig::Disable)) {
            list.withheld.push_back(list.offered[i]);
            list.offered.erase(list.offered.begin() + std::ptrdiff_t(i));
        }
    }
}

PackRows ToRows(const std::vector<PackRow>& rows) {
    PackRows out(int32_t(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        out[int32_t(i)] = rows[i];
    return out;
}

// The settings of each offered pack, with the build switches: the pack
// list's own and those asked again at every start agree.
std::vector<LanguageConfig::Settings> SettingsOf(const PackRows& offered) {
    // The result runs parallel to the rows passed in: entry i holds the settings for the code of
    // row i, a null code being looked up as empty.
    std::shared_ptr<LanguageConfig> config = Language::GetLanguageConfig();
    std::vector<LanguageConfig::Settings> out;
    for (const PackRow& row : offered) {
        out.push_back(config->GetLanguageSettings(OrEmpty(row[2])));
        ApplyBuildSwitches(out.back());
    }
    return out;
}

// Only what names a place: scheme, host and path. The rest of a typed
// address (credentials, port, query, fragment) can carry secrets.
String SharedAddress(const String& location) {
    const std::u16string_view v = location.view();
    const size_t scheme = v.find(u"://");
    // Text without a scheme, or with nothing before the separator, yields an empty address rather
    // than being passed on as typed.
    if (scheme == std::u16string_view::npos || scheme == 0)
        return String::Empty();
    std::u16string_view rest = v.substr(scheme + 3);
    // Query and fragment are cut first, so a slash or @ inside them cannot be taken for part of
    // the host or path. A search that finds nothing returns the largest size, which min turns into
    // the end of the text.
    const size_t end = std::min(rest.find_first_of(u"?#"), rest.size());
    rest = rest.substr(0, end);
    const size_t slash = std::min(rest.find(u'/'), rest.size());
    std::u16string_view authority = rest.substr(0, slash);
    const std::u16string_view path = rest.substr(slash);
    // The last @ ends the user part, as a password may contain one itself. The path is already
    // split off, so an @ in a file name does no harm.
    if (const size_t at = authority.rfind(u'@'); at != std::u16string_view::npos)
        authority.remove_prefix(at + 1);
    // A colon starts a port only when it follows the closing bracket, because a bracketed IPv6
    // host has colons of its own. Without brackets host:80 becomes host.
    const size_t bracket = authority.rfind(u']');
    const size_t colon = authority.rfind(u':');
    if (colon != std::u16string_view::npos &&
        (bracket == std::u16string_view::npos || colon > bracket))
        authority = authority.substr(0, colon);
    std::u16string out(v.substr(0, scheme));
    out += u"://";
    out += authority;
    out += path;
    return String(out);
}

// Without a property id nothing is tracked, and Dispatch applies the same test before it sends.
void PageView(const PackRow& parts) {
    const String id = Language::AnalyticsPropertyId();
    if (String::IsNullOrEmpty(id))
        return;
    lang::State().services.trackPageView(id, parts);
}

void Dispatch(const char16_t* what) {
    Print(String(std::u16string_view(what)));
    if (!String::IsNullOrEmpty(Language::AnalyticsPropertyId()))
        lang::State().services.dispatchPageView();
}

// Replaces the title and author of the current pack (a system pack's shown
// name is the maker's, not its header's).
void SetPackNames(const String& title, const String& author) {
    lang::LanguageState& s = lang::State();
    // The current state is copied, changed and stored whole, so a reader sees either the old names
    // or the new ones. The lock spans copy and store, so that another change made under it cannot
    // be lost in between.
    std::lock_guard g(s.packLock);
    auto next = std::make_shared<lang::PackState>(*lang::Pack());
    // A null title keeps the one the load set; the author is replaced in any case.
    if (!title.IsNull())
        next->title = title;
    next->author = author;
    lang::StorePack(std::move(next));
}

// Takes the message of a core exception, or the UTF-8 text of any other. Blank text becomes a
// general sentence, so the dialog is not empty.
String ErrorText(const std::exception& e) {
    String text;
    if (const auto* ce = dynamic_cast<const core::Exception*>(&e))
        text = ce->Message();
    else
        text = String::FromUtf8(e.what());
    text = OrEmpty(text).Trim();
    return text.IsEmpty() ? String(u"An error has occurred.") : text;
}

}  // namespace

// ---- the pack header ----

core::Ref<Language::LanguagePackInfo> Language::GetLanguagePackInfo(const core::ByteArray& data) {
    // Reads the @ lines at the top of a pack and stops at the first line that is not one. Null
    // data gives an info with no field filled in, not even the author.
    auto info = core::New<LanguagePackInfo>();
    if (data.IsNull())
        return info;
    std::string_view utf8(reinterpret_cast<const char*>(data.data()), size_t(data.size()));
    // The byte order mark would otherwise stand before the @ of the first key and could end the
    // header at once.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    const String text = String::FromUtf8(utf8);
    const std::u16string_view all = text.view();

    // Optional white space, a quoted text, optional white space: the text
    // between the first and the last quote.
    auto unquote = [](std::u16string_view v, bool& quoted) {
        // Unlike the pack reader's Unquote, a lone quote is kept as text and does not throw. Text
        // without quotes comes back with its white space.
        quoted = false;
        const std::u16string_view t = lang::TrimView(v);
        if (t.size() >= 2 && t.front() == u'"' && t.back() == u'"') {
            quoted = true;
            return t.substr(1, t.size() - 2);
        }
        return v;
    };
    size_t pos = 0;
    while (pos <= all.size()) {
        size_t end = all.find_first_of(u"\r\n", pos);
        if (end == std::u16string_view::npos)
            end = all.size();
        const std::u16string_view line = all.substr(pos, end - pos);
        // A carriage return with its line feed counts as one break: in "ab\r\ncd" the line ends at
        // 2 and the next starts at 4. Counted as two, they would leave an empty line between, and
        // a line without a comma ends the header.
        pos = end + (end < all.size() && all[end] == u'\r' && end + 1 < all.size() &&
                             all[end + 1] == u'\n'
                         ? 2
                         : 1);
        const size_t comma = line.find(u',');
        if (comma == std::u16string_view::npos)
            break;
        bool quoted = false;
        const std::u16string key = Lower(lang::TrimView(unquote(line.substr(0, comma), quoted)));
        const String value(unquote(line.substr(comma + 1), quoted));
        // The first key without an @ is where the texts begin, so the rest of a long pack is not
        // scanned.
        if (key.empty() || key[0] != u'@')
            break;
        if (key == u"@title") {
            info->Title = value;
        } else if (key == u"@language") {
            std::u16string code;
            // Keeps letters and hyphens and drops the rest, so "ja-JP;" becomes ja-JP. Digits go
            // as well: es-419 would be left as es- with its hyphen.
            for (char16_t c : value.view())
                if (c == u'-' || u_isalpha(c))
                    code.push_back(c);
            info->Code = String(code);
        } else if (key == u"@scale") {
            info->Scale = value;
        } else if (key == u"@appli") {
            info->Appli = value;
        } else if (key == u"@version") {
            const std::u16string_view v = value.view();
            auto isVersion = [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; };
            // Takes the first run of digits and dots, so "v1.2b3" gives 1.2. A value without any
            // leaves the version as a default String.
            size_t a = 0;
            while (a < v.size() && !isVersion(v[a]))
                ++a;
            size_t b = a;
            while (b < v.size() && isVersion(v[b]))
                ++b;
            info->Version = a < v.size() ? String(v.substr(a, b - a)) : String();
        } else if (key == u"@author") {
            info->Author = value;
        }
        if (end == all.size())
            break;
    }
    // A title known for the code replaces the one in the header, so @title shows only for codes
    // GetTitle does not know. The author read above is replaced every time.
    const String known = GetTitle(info->Code);
    if (!known.IsNull())
        info->Title = known;
    info->Author = String(kMaker);
    return info;
}

// ---- set-up ----

void Language::InitStaticFields() {
    lang::LanguageState& s = lang::State();
    // -1 means not chosen, so the next Language::Get works the base language out again from
    // configuration and locale.
    s.language = -1;
    s.priorityLanguage = -1;
    s.translateEnable = true;
    s.builtInTextTable.store(nullptr);
    {
        // The two locks are taken one after the other in scopes of their own and are not held
        // together.
        std::lock_guard g(s.loaderLock);
        s.translateTableMethod = nullptr;
    }
    {
        std::lock_guard g(s.packLock);
        s.langPackFile = nullptr;
        // Null rather than an empty list: Init takes null as the sign that the pack list has to be
        // built.
        s.systemLangPackFiles = nullptr;
        s.disableLangPackFiles = nullptr;
        s.systemLangPackSettings.clear();
        s.langConfig = nullptr;
        // Records, lines, formats, code, title, author and folders go; the
        // defines stay.
        auto next = std::make_shared<lang::PackState>();
        next->defines = lang::Pack()->defines;
        next->scale = 0;
        lang::StorePack(std::move(next));
    }
    // The tables and the cache are emptied after the pack state is replaced, so texts looked up
    // from the old state go too.
    ClearTextTable();
    ClearSoftLabelTable();
    ClearTranslateCache();
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp())
        app->RemoveUpdated(SweepHandler());
}

void Language::Init() {
    lang::LanguageState& s = lang::State();
    // The flag belongs to the calling thread, so this resets it for the thread that runs the
    // set-up and for no other.
    UseResourceLanguage(true);
    // Without this switch the state of an earlier call stays, and the pack list is not built a
    // second time.
    if (Config::MULTIPLE_PACKAGE) {
        InitStaticFields();
        s.services.setFontScale(100);
        s.services.setFontOffset(0);
    }
    const String prefPack = Key(PREF_BASE_LANG_PACK);
    const String prefMatch = Key(PREF_BASE_LANG_MATCH);
    const String prefLocale = Key(PREF_BASE_LAST_LOCALE);

    if (GetSystemLanguagePackFiles().IsNull()) {
        BuiltList list;
        try {
            // The list is filled through the reference, so after a throw the rows added so far are
            // still offered, the two built-in ones among them.
            BuildPackList(list);
        } catch (const std::exception& e) {
            Log::Error(String(u"Language::Init"), &e);
            if (Config::PRINT) {
                s.services.showDialog(tovel::vanta::ui::Dialog::DIALOG_ERROR, String(u"error"),
                                      ErrorText(e));
                java::lang::JThread::Sleep(1000);
            }
        }
        // Taken for the hand-over alone; reading the archive is done before, without the lock.
        std::lock_guard g(s.packLock);
        s.systemLangPackFiles = ToRows(list.offered);
        s.disableLangPackFiles = ToRows(list.withheld);
    }

    const PackRows offered = GetSystemLanguagePackFiles();
    const std::vector<LanguageConfig::Settings> settings = SettingsOf(offered);
    std::shared_ptr<LanguageConfig> config = GetLanguageConfig();
    // One offered pack with the flag is enough to turn switching or creating on for the whole
    // configuration. Withheld packs do not count, and nothing here turns the two off again.
    for (const LanguageConfig::Settings& st : settings) {
        if (st.Check(LanguageConfig::Switch))
            config->switchable_ = true;
        if (st.Check(LanguageConfig::Create))
            config->creatable_ = true;
    }
    {
        std::lock_guard g(s.packLock);
        s.systemLangPackSettings = settings;
    }

    // There may be no locale; the empty text then stands for it in the comparison and in what is
    // stored.
    const core::Ref<java::util::JLocale> locale = s.services.locale();
    const String localeText = locale ? locale->ToString() : String::Empty();

    if (PlayerPrefs::HasKey(prefPack)) {
        const String stored = PlayerPrefs::GetString(prefPack);
        // A stored choice is kept only if it passes every test below; where packs cannot be
        // switched it is dropped at once.
        bool drop = !config->switchable_;
        // A match of 0 means that an earlier automatic choice found no pack for the locale. If
        // that left an empty name or one starting with *, the choice is made again, as a fitting
        // pack may be offered by now.
        if (!drop && PlayerPrefs::GetInt(prefMatch) == 0 &&
            (stored.IsEmpty() || stored.view().starts_with(u'*')))
            drop = true;
        // A locale that changed since the last start makes the old choice void, so the pack
        // follows the device again.
        if (!drop && !(PlayerPrefs::GetString(prefLocale) == localeText))
            drop = true;
        for (const PackRow& row : GetDisableLanguagePackFiles())
            if (!drop && row[1] == stored)
                drop = true;
        if (drop) {
            // Removing the key is what makes the block below choose afresh, since it tests for the
            // key and not for its value.
            PlayerPrefs::DeleteKey(prefPack);
            Print(String(u"PlayerPrefs.DeleteKey(PREF_LANG_PACK)"));
        }
    }
    // Stored after the comparison above; written earlier, the locale would always seem unchanged.
    PlayerPrefs::SetString(prefLocale, localeText);

    if (!PlayerPrefs::HasKey(prefPack) && offered.size() > 0) {
        std::u16string language = locale ? Lower(OrEmpty(locale->GetLanguage()).view()) : u"";
        std::u16string country = locale ? Lower(OrEmpty(locale->GetCountry()).view()) : u"";
        if (language == u"zh") {
            if (country == u"sg")
                country = u"ch";
            else if (country == u"hk" || country == u"mo")
                country = u"tw";
        }
        const std::u16string full = language + u"-" + country;
        int32_t exact = -1, byLanguage = -1;
        // With LANGUAGE set to 1 a Japanese device skips the search, and the first row is taken
        // below.
        if (!(Config::LANGUAGE == 1 && language == u"ja")) {
            for (int32_t i = 0; i < offered.size(); ++i) {
                const std::u16string code = Lower(OrEmpty(offered[i][2]).view());
                if (code == full)
                    exact = i;
                // A code without a hyphen is compared whole, because substr with npos runs to the
                // end. A fr-CA device fits a fr-FR pack here, though not in the full comparison.
                if (code.substr(0, code.find(u'-')) == language)
                    byLanguage = i;
            }
        }
        // The full code beats the language alone. If neither fits, the first row, which has the
        // highest priority, is taken and a match of 0 is stored for the test at the next start.
        const int32_t choice = exact >= 0 ? exact : byLanguage;
        PlayerPrefs::SetInt(prefMatch, choice >= 0 ? 1 : 0);
        PlayerPrefs::SetString(prefPack, offered[choice >= 0 ? choice : 0][1]);
    }

    // The pack is set inside this block, so without the format list no pack is loaded during
    // set-up.
    const core::ByteArray formats = s.services.readResource(Key(kFormatList));
    if (!formats.IsNull()) {
        try {
            std::string_view utf8(reinterpret_cast<const char*>(formats.data()),
                                  size_t(formats.size()));
            SetLanguagePackFormats(ReadLangPackFormats(String::FromUtf8(utf8)));
        } catch (const std::exception& e) {
            // Without formats no resource text converts; the built-in texts serve.
            Log::Error(String(u"language_pack_format.txt"), &e);
        }
        // Stays null when nothing is stored, which SetLanguagePack treats differently from an
        // empty name: the override is then left alone.
        const String stored =
            PlayerPrefs::HasKey(prefPack) ? PlayerPrefs::GetString(prefPack) : String();
        // The stored pack is loaded without saving. If it is refused, the fallback saves an empty
        // name, so the same pack is not tried again at the next start.
        if (!SetLanguagePack(stored, nullptr, false))
            SetLanguagePack(String(), nullptr, true);
        ClearTranslateCache();
    }

    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp()) {
        // Removed before it is added, so a repeated Init does not register the sweep twice.
        app->RemoveUpdated(SweepHandler());
        app->AddUpdated(SweepHandler());
    }
    // Comes after the pack list is in place, because the notice compares the number of offered
    // packs.
    CheckNewLanguage();
    if ((Config::DEBUG || core::Hooks::Get().actionReplayMode() != 0) &&
        PlayerPrefs::GetString(String(u"DEVCMD_FORCE_TRANSLATION")) == u"on")
        StartForceTranslation();
}

// ---- switching ----

bool Language::SetLanguagePack(const String& file, const core::ByteArray& data, bool save) {
    lang::LanguageState& s = lang::State();
    Print(String(u"SetLanguagePack[") + (file.IsNull() ? String(u"null") : file) + u"]");
    const String prefPack = Key(PREF_BASE_LANG_PACK);
    // Both are read before anything changes, since restore needs them as they were.
    const int32_t oldPriority = s.priorityLanguage.load();
    const String oldFile = GetLanguagePackFile();
    const bool japaneseFile = file == TOVEL_JAPANESE;
    const bool englishFile = file == TOVEL_ENGLISH;
    // Neither empty nor a system name, so a location the user gave. Its pack comes from the data
    // passed in or from the saved copy, not from the archive.
    const bool custom = !String::IsNullOrEmpty(file) && !IsSystemLanguagePackName(file);
    core::Ref<JarInflater> jar;

    // A refused or failed switch puts the override and the file back, so a
    // failed pack cannot leave a Japanese player on the English base.
    auto restore = [&] {
        // Also closes the archive if it was opened. The false it returns lets a refusal end the
        // method in one statement.
        s.priorityLanguage = oldPriority;
        SetLanguagePackFile(oldFile);
        if (jar)
            jar->Close();
        return false;
    };
    auto fail = [&](const std::exception& e) {
        Print(String(u"SetLanguagePack failed: ") + ErrorText(e));
        Log::Info(String(u"SetLanguagePack"), &e);
        restore();
        // A pack the user picked gets a dialog; a failing built-in one is just logged, as the user
        // may not have asked for it.
        if (custom)
            s.services.showDialog(tovel::vanta::ui::Dialog::DIALOG_INFO, String(u"Error"),
                                  ErrorText(e));
        return false;
    };

    try {
        if (!file.IsNull()) {
            // Judged on the base language, whatever the override was.
            s.priorityLanguage = -1;
            // On an English base just the Japanese file needs an override. On a Japanese base the
            // empty name and the Japanese file need none, while the English file and any other
            // pack, a French one for example, put English over it.
            if (English()) {
                if (japaneseFile) {
                    s.priorityLanguage = JAPANESE;
                    ClearSoftLabelTable();
                    ClearTextTable();
                }
            } else if (file.IsEmpty() || japaneseFile) {
                ClearSoftLabelTable();
                ClearTextTable();
            } else if (englishFile) {
                s.priorityLanguage = ENGLISH;
                LoadTranslateTable();
            } else {
                s.priorityLanguage = ENGLISH;
            }
        }

        if (japaneseFile || englishFile) {
            SetLanguagePackFile(file);
            // The two built-in languages have no pack data, so both arguments are null and the
            // file name set above tells them apart.
            LoadLanguagePack(nullptr, nullptr);
            // Set after the load, which replaces the pack state whole and would take earlier names
            // with it.
            SetPackNames(japaneseFile ? String(u"日本語") : String(u"English"), String(kMaker));
            if (save) {
                PlayerPrefs::SetString(prefPack, file);
                PlayerPrefs::Save();
            }
            PageView(PackRow{file});
            if (save)
                Dispatch(u"DispatchPageView[SetLanguagePack    MultiType]");
            // Texts drawn every frame never leave the cache on their own.
            ClearTranslateCache();
            s.services.clearLayoutCache();
            return true;
        }

        core::ByteArray pack = data, partial;
        // Data passed in is used as it is, whatever the name. A null name without data loads no
        // pack.
        if (file.IsNull() || !data.IsNull()) {
        } else if (file.IsEmpty()) {
            pack = nullptr;
        } else if (custom) {
            // Without a saved copy there is nothing to load, so the switch is refused without a
            // dialog.
            if (!Storage::Exists(Storage::MEDIA_DATAFOLDER, Key(CUSTOM_LANG_FILE)))
                return restore();
            pack = Storage::Read(Storage::MEDIA_DATAFOLDER, true, Key(CUSTOM_LANG_FILE));
        } else {
            jar = core::New<JarInflater>(s.services.readResource(Key(kLanguageDat)));
            jar->SetUseLanguagePack(false);
            // A row built from two files carries both names: "a.csv,a(cpy).csv" is cut at the
            // comma into the main pack and the partial one.
            const int32_t comma = file.IndexOf(u',');
            if (comma >= 0) {
                pack = jar->GetData(file.Substring(0, comma));
                partial = jar->GetData(file.Substring(comma + 1));
            } else {
                pack = jar->GetData(file);
            }
        }
        // Tested before the load and the save, so a pack that is too large is neither read in nor
        // stored. The throw ends in fail, which restores the old state and shows the message.
        if (custom && !pack.IsNull() && pack.size() > MAX_CUSTOM_PACK_BYTES)
            throw core::IOException(String(u"The language pack is larger than 4 MB."));
        // The file decides the code a pack-less load reports.
        SetLanguagePackFile(file);
        LoadLanguagePack(pack, partial);
        // A custom pack keeps the title and author the load gave it. For the others a null title
        // from GetTitle leaves the loaded one standing.
        if (!custom) {
            SetPackNames(GetTitle(lang::Pack()->code), String(kMaker));
        }
        if (save) {
            if (custom) {
                const String prefLocation = Key(PREF_BASE_CUSTOM_LANG_LOCATION);
                const String prefSend = Key(PREF_BASE_CUSTOM_LANG_SEND);
                // The question is asked when the location differs from the last one saved. Saving
                // the same location again reuses the stored answer.
                if (!(PlayerPrefs::GetString(prefLocation, String()) == file)) {
                    const int32_t answer = s.services.showDialog(
                        tovel::vanta::ui::Dialog::DIALOG_YESNO, String(u"Message"),
                        String(u"Data downloaded.\nUpload language pack and creator's name to "
                               u"Quillmere for sharing?\nNo personal data will be sent."));
                    PlayerPrefs::SetInt(prefSend,
                                        answer == tovel::vanta::ui::Dialog::BUTTON_YES ? 1 : 0);
                }
                PlayerPrefs::SetString(prefLocation, file);
                // This copy is what the custom branch above reads at the next start, when no data
                // is passed in. A null pack is written as an empty file.
                Storage::Write(Storage::MEDIA_DATAFOLDER, true, Key(CUSTOM_LANG_FILE),
                               pack.IsNull() ? core::ByteArray(0) : pack);
            }
            // A null name is stored as an empty one, so it reads back as the base language without
            // a pack.
            PlayerPrefs::SetString(prefPack, OrEmpty(file));
            PlayerPrefs::Save();
        }
        const String code = lang::Pack()->code;
        // The address and author go out for a custom pack whose question was answered with yes;
        // otherwise the code alone is sent. The stored answer also holds when the pack is loaded
        // at start, without saving.
        if (custom && PlayerPrefs::GetInt(Key(PREF_BASE_CUSTOM_LANG_SEND)) == 1)
            PageView(PackRow{code, lang::Pack()->author,
                             java::net::URLEncoder::Encode(SharedAddress(file))});
        else
            PageView(PackRow{code});
        if (save)
            Dispatch(u"DispatchPageView[SetLanguagePack]");
        // Closes the archive on success; on failure restore has done it.
        if (jar)
            jar->Close();
        // Done last, so texts and layouts made under the old pack do not outlive the switch.
        ClearTranslateCache();
        s.services.clearLayoutCache();
        return true;
    } catch (const std::exception& e) {
        return fail(e);
    }
}

PackRows Language::GetDisableLanguagePackFiles() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    // A list not built yet comes back as an empty array, so callers such as Init can loop over it
    // without a null test.
    return s.disableLangPackFiles.IsNull() ? PackRows(0) : s.disableLangPackFiles;
}

std::vector<LanguageConfig::Settings> Language::GetSystemLanguagePackSettings() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    // Returned by value, so the caller's copy stays as it is when a later Init replaces the
    // settings.
    return s.systemLangPackSettings;
}

String Language::AnalyticsPropertyId() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    return s.analyticsPropertyId;
}

void Language::SetAnalyticsPropertyId(const String& id) {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    s.analyticsPropertyId = id;
}

String Language::SharedPackAddress(const String& location) {
    return location.IsNull() ? String::Empty() : SharedAddress(location);
}

// ---- the new-language notice ----

namespace {
int32_t OfferedCount() {
    const PackRows rows = Language::GetSystemLanguagePackFiles();
    // Counts 0 while no list has been built.
    return rows.IsNull() ? 0 : rows.size();
}
}  // namespace

void Language::CheckNewLanguage() {
    lang::LanguageState& s = lang::State();
    // The check runs once; a later call finds another state and leaves it alone until something
    // sets INIT again.
    if (s.newState != LANGUAGENEW_STATE_INIT)
        return;
    // Set before the stored count is read, so an exception leaves the notice off.
    s.newState = LANGUAGENEW_STATE_NONE;
    try {
        const String key = Key(PREF_BASE_LANG_NEW);
        // No stored count means the notice has not been confirmed yet, so it is shown whatever the
        // number of packs.
        if (!PlayerPrefs::HasKey(key)) {
            Print(String(u"PlayerPrefs[PREF_LANG_NEW]    Not"));
            s.newState = LANGUAGENEW_STATE_DISP;
            return;
        }
        Print(String(u"PlayerPrefs[PREF_LANG_NEW]    Find"));
        const int32_t prev = PlayerPrefs::GetInt(key, 0);
        const int32_t count = OfferedCount();
        Print(String(u"[CheckNewLanguage]    langs.Length(") + java::lang::JString::ValueOf(count) +
              u")    prev(" + java::lang::JString::ValueOf(prev) + u")");
        // Shown when packs were added: 5 stored and 7 offered shows it, while an equal or smaller
        // number does not.
        if (prev < count)
            s.newState = LANGUAGENEW_STATE_DISP;
    } catch (const std::exception& e) {
        Log::Info(String(u"CheckNewLanguage"), &e);
    }
}

void Language::SetNewLanguageState(int32_t state) {
    lang::State().newState = state;
}

int32_t Language::GetNewLanguageState() {
    return lang::State().newState;
}

void Language::SaveNewLanguage() {
    lang::State().newState = LANGUAGENEW_STATE_NONE;
    const String key = Key(PREF_BASE_LANG_NEW);
    // Stores today's count, so the notice comes back only when more packs are offered than now.
    const int32_t count = OfferedCount();
    PlayerPrefs::SetInt(key, count);
    PlayerPrefs::Save();
    Print(String(u"SaveNewLanguage(") + key + u", " + java::lang::JString::ValueOf(count) + u")");
}

void Language::DeleteNewLanguage() {
    // Without the key the next check shows the notice again. The present state is not touched, so
    // nothing changes on screen until then.
    PlayerPrefs::DeleteKey(Key(PREF_BASE_LANG_NEW));
    PlayerPrefs::Save();
}

void Language::DrawNewLanguage(tovel::vanta::ui::Graphics* g, int32_t x, int32_t y, int32_t yFrame,
                               int32_t sebFrame) {
    lang::LanguageState& s = lang::State();
    if (s.newState != LANGUAGENEW_STATE_DISP)
        return;
    // Counts 0 to 15 and moves on once per draw, so the pace follows the drawing. It advances even
    // when the caller passes its own frames.
    s.newFrame = (s.newFrame + 1) % 16;
    if (yFrame == -1)
        yFrame = s.newFrame;
    if (sebFrame == -1)
        sebFrame = s.newFrame;
    // The whole-number division gives 0 for frames 0 to 7 and 1 for 8 to 15, so the text hops by
    // one: with y at 100 it is drawn at 116 and then at 115.
    s.services.drawNewText(g, float(x) - 0.5f, float(y + 16 - yFrame / 8), sebFrame, 0.75f);
}

}  // namespace tovel::vanta::util
