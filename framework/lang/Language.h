#pragma once
// The one localisation service: a static class whose key for every text is
// the Japanese text itself.
//
// Only two base languages exist, Japanese and English; every other display
// language is English plus a language pack, whose code tells which it is.
// A drawn text passes through TranslateText in every frame that draws it, so
// a repeat within 20 frames is one hash look-up under the cache lock. The
// tables are immutable once built and replaced whole, so look-ups read them
// without a lock.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/lang/LanguageConfig.h"

namespace java::util {
class JLocale;
}
namespace tovel::vanta::ui {
class Graphics;
}

namespace tovel::vanta::util {

class Language {
  public:
    Language() = default;

    static constexpr int32_t JAPANESE = 0;
    static constexpr int32_t ENGLISH = 1;
    static constexpr char16_t PREF_BASE_LANG_PACK[] = u"_language_pack";
    static constexpr char16_t PREF_BASE_LANG_MATCH[] = u"_language_pack_match";
    static constexpr char16_t PREF_BASE_LAST_LOCALE[] = u"_language_pack_locale";
    static constexpr char16_t PREF_BASE_CUSTOM_LANG_LOCATION[] = u"_language_pack_location";
    static constexpr char16_t PREF_BASE_CUSTOM_LANG_SEND[] = u"_language_pack_send";
    static constexpr char16_t PREF_BASE_LANG_NEW[] = u"_language_pack_new";
    static constexpr char16_t CUSTOM_LANG_FILE[] = u"_custom_lang_pack.csv";
    static constexpr char16_t TOVEL_JAPANESE[] = u"*Japanese";
    static constexpr char16_t TOVEL_ENGLISH[] = u"*English";
    static constexpr int32_t LANGUAGENEW_STATE_INIT = 0;
    static constexpr int32_t LANGUAGENEW_STATE_NONE = 1;
    static constexpr int32_t LANGUAGENEW_STATE_DISP = 2;

    enum class Languages : int32_t {
        Japanese = 0,
        English = 1,
        Chinese = 2,
        TraditionalChinese = 3,
        Korean = 4,
        Thai = 5,
        French = 6,
        German = 7,
        Italian = 8,
        Spanish = 9,
        Portuguese = 10,
        Russian = 11,
        Arabic = 12,
        Hindi = 13,
        Turkish = 14,
        Other = 15,
    };

    // A table row: cell 0 the Japanese key, cell 1 the text to show, further
    // cells carried along.
    using Row = core::JArray<core::String>;
    using Rows = core::JArray<Row>;

    // Services of later layers. Each has a plain default; tests and the
    // owning subsystems replace them and ResetForTest puts the defaults back.
    struct Services {
        // TextLayout::ClearCache: default nothing.
        std::function<void()> clearLayoutCache;
        // The application's total frame count: default IApplication::TotalFrames.
        std::function<int32_t()> frameCount;
        // GetBuiltInLanguagePack (lower-cased code, Japanese source): the
        // built-in pack's pairs. Default none.
        std::function<std::vector<std::pair<core::String, core::String>>(const core::String& code,
                                                                         bool japaneseSource)>
            builtInLanguagePack;
        // The installed package's name: default the plug-in's answer.
        std::function<core::String()> packageName;
        // The font scale request (Font::SetScale, Font::SetOffset,
        // Font::GetRequestScale).
        std::function<void(int32_t)> setFontScale;
        std::function<void(float)> setFontOffset;
        std::function<int32_t()> fontScale;
        // Text widths in a new Font made at the current request.
        std::function<std::function<int32_t(const core::String&)>()> newFontMeasure;
        // A packaged resource, null when missing: default Storage::Read.
        std::function<core::ByteArray(const core::String& name)> readResource;
        // The device locale: default JLocale::GetDefault.
        std::function<core::Ref<java::util::JLocale>()> locale;
        // A blocking message box of a Dialog type; the answer's button.
        // Default the framework's Dialog.
        std::function<int32_t(int32_t type, const core::String& title, const core::String& text)>
            showDialog;
        // The web-analytics tracker (package-name prefix on): queue a page
        // view, send the queue. Defaults nothing.
        std::function<void(const core::String& propertyId, const core::JArray<core::String>& path)>
            trackPageView;
        std::function<void()> dispatchPageView;
        // Razeduda::DrawNewText, the framework's "new" label. Default nothing.
        std::function<void(tovel::vanta::ui::Graphics* g, float x, float y, int32_t frame,
                           float scale)>
            drawNewText;
        // The built-in language pack archive embedded in the framework:
        // default none, which reads as no pairs.
        std::function<core::ByteArray()> builtInPackArchive;
    };
    static Services& GetServices();

    // ---- language state ----

    static bool TranslateEnable();
    // Empties the layout cache first when the value changes.
    static void TranslateEnable(bool value);
    // Held per thread.
    static bool UseResourceLanguage();
    static void UseResourceLanguage(bool value);

    // The current language: the override, else the base language chosen once.
    static int32_t Get();
    // The language of a device locale: Japanese for ja and ja-JP only.
    static int32_t Get(const core::Ref<java::util::JLocale>& locale);
    static bool Japanese() { return Get() == JAPANESE; }
    static bool English() { return Get() == ENGLISH; }
    static bool JapanesePackage();
    static Languages GetLanguage();
    // The loaded pack's code, else "ja-JP" or "en-US".
    static core::String GetLanguageCode();
    // Moves whenever GetLanguageCode may answer differently; never 0.
    static uint64_t LanguageCodeStamp();
    static bool IsUSA();
    static bool IsJapaneseStyleCalendar();
    static bool IsJapaneseStyleTextLayout();
    // The resource folder per base language.
    static const char16_t* const FOLDERS[2];
    // The folders of the loaded pack: null while none is loaded.
    static core::JArray<core::String> GetLanguagePackFolders();
    static void SetUseResourceLanguage(bool use) { UseResourceLanguage(use); }
    // Text resources with the loaded pack's records put in: without a pack,
    // the data itself.
    static core::ByteArray ConvertLanguagePack(const core::String& file,
                                               const core::ByteArray& data);
    // "Japanese.lproj" or "English.lproj"; IndexOutOfRangeException for others.
    static core::String GetFolder(int32_t language);
    static core::String GetFolder() { return GetFolder(Get()); }

    // ---- language packs (LanguagePack.h holds the record types) ----

    class Position;
    class LangPackRecord;
    class RecordPosition;
    class LangPackFormat;
    class LanguagePackInfo;
    class NameElement;
    // The record table, indexed by record number; null slots have no record.
    using LangPackRecords = std::vector<core::Ref<LangPackRecord>>;
    // A template's records by resource file, in template order.
    using TemplateMap = std::unordered_map<core::String, std::vector<core::Ref<LangPackRecord>>>;
    using FormatMap = std::unordered_map<core::String, LangPackFormat>;
    // The highest record number a template or pack may name: the record
    // table is sized from it.
    static constexpr int32_t MAX_RECORD_NUMBER = 1 << 18;

    // Makes the pack current (data null: the built-in texts), with the
    // partial pack read under it. The new state is built aside and made
    // current whole; a failed load leaves everything as it was and throws.
    static void LoadLanguagePack(const core::ByteArray& data, const core::ByteArray& partialData);
    static core::String GetTitle(const core::String& code);
    // Whether a pack name names archive packs: one entry name or a main and
    // its partial pack joined by a comma; any other name is the custom pack.
    static bool IsSystemLanguagePackName(const core::String& name);
    static core::String GetCustomLanguagePackLocation();
    static core::JArray<core::JArray<core::String>> GetSystemLanguagePackFiles();
    static void SetSystemLanguagePackFiles(const core::JArray<core::JArray<core::String>>& files);
    static core::String GetLanguagePackFile();
    static void SetLanguagePackFile(const core::String& file);
    static core::String GetLanguagePackTitle();
    static core::String GetLanguagePackAuthor();
    static int32_t GetLanguagePackScale();
    // The records of the loaded pack (null while none is loaded).
    static std::shared_ptr<const LangPackRecords> GetLanguagePackRecords();
    // "language_pack_format.txt": name, line code, segment code per line.
    static FormatMap ReadLangPackFormats(const core::String& text);
    static void SetLanguagePackFormats(FormatMap formats);
    static TemplateMap ReadTemplate(const core::ByteArray& bin, LangPackRecords& records);
    static TemplateMap ReadTemplate(const core::String& templateSource, LangPackRecords& records);
    // The optimizer's reader: records by number, texts unread.
    static core::JArray<core::Ref<LangPackRecord>> ReadLangPackRecords(
        const core::String& langSource);

    // ---- set-up and switching ----

    // The largest custom pack that is kept.
    static constexpr int32_t MAX_CUSTOM_PACK_BYTES = 4 * 1024 * 1024;
    // The pack list once per process, the stored choice checked against the
    // device locale and the settings, the automatic choice, the stored pack
    // applied (with its fallback), the cache sweep and the notice.
    static void Init();
    static void InitStaticFields();
    // The header of a pack; every field null for null data. Reads any bytes.
    static core::Ref<LanguagePackInfo> GetLanguagePackInfo(const core::ByteArray& data);
    // Applies a built-in (TOVEL_*), archive or custom pack (file the typed
    // address, data its bytes or null for the kept copy). False leaves the
    // previous pack, override and stored choice in place.
    static bool SetLanguagePack(const core::String& file, const core::ByteArray& data, bool save);
    static core::JArray<core::JArray<core::String>> GetDisableLanguagePackFiles();
    static std::vector<LanguageConfig::Settings> GetSystemLanguagePackSettings();
    // The analytics property page views go to; while empty none is queued.
    static core::String AnalyticsPropertyId();
    static void SetAnalyticsPropertyId(const core::String& id);
    // What a shared custom pack's page view names of its address: scheme,
    // host and path only.
    static core::String SharedPackAddress(const core::String& location);

    static void CheckNewLanguage();
    static void SetNewLanguageState(int32_t state);
    static int32_t GetNewLanguageState();
    static void SaveNewLanguage();
    static void DeleteNewLanguage();
    static void DrawNewLanguage(tovel::vanta::ui::Graphics* g, int32_t x, int32_t y, int32_t yFrame,
                                int32_t sebFrame);

    // ---- authoring and the built-in pack ----

    using TextPairs = std::vector<std::pair<core::String, core::String>>;
    // The built-in pack's pairs for the code, source (Japanese when jp, else
    // English) to translation, in order of first entry; none without an
    // entry for the code. Empty lines are skipped; any other line without a
    // comma or a decimal number throws a FormatException.
    static TextPairs GetBuiltInLanguagePack(const core::String& code, bool jp);
    // A translator's template from "language_pack_template_ja.txt" (japanese)
    // or "_en.txt", with what the program already knows filled in, shrunk by
    // the optimiser; the unshrunk text is left as "text.txt" in the data
    // folder. copyData is the separated records, or null.
    static void MakeLangPackTemplate(bool japanese, int32_t version, core::String& file,
                                     core::String& orgData, core::String& copyData, bool separate);
    static void MakeLangPackTemplate(bool japanese, int32_t version, core::String& file,
                                     core::String& data);
    // Rewrites repeated and numbered names as formulas and takes what the
    // archive's folder packs already translate; copyText is the empty
    // string when nothing was separated.
    static void OptimizeLanguagePack(const core::String& data, const core::String& templateSource,
                                     core::String& fileFooter, core::String& originalText,
                                     core::String& copyText, bool separate);
    // One entry of the built-in pack: its lines by number.
    static std::vector<std::pair<int32_t, core::String>> ReadBuiltInPackEntry(
        const core::ByteArray& bytes);

    // ---- language settings ----

    // langConfig_: until the set-up loads one, an empty config not enabled.
    static std::shared_ptr<LanguageConfig> GetLanguageConfig();
    static void SetLanguageConfig(std::shared_ptr<LanguageConfig> config);
    static LanguageConfig::Settings GetSettings();
    static bool IsLanguageSwitch();
    static bool IsLanguageCreate();

    // ---- tables ----

    // Keeps the rows, with every backslash of cells 0 and 1 made a yen sign.
    static void SetSoftLabelTable(const Rows& rows);
    // Drops the old table, then keeps MakeTextTable of the rows (null: none).
    static void SetTextTable(const Rows& rows);
    static void ClearTextTable();
    static void ClearSoftLabelTable();
    class TextTable;
    // The look-up form of the rows, with their variant keys. The rows are
    // changed in place (normalised keys, position tags dropped, yen signs).
    // A row of fewer than two cells is skipped, with a log line.
    static std::shared_ptr<const TextTable> MakeTextTable(const Rows& rows);
    // The text followed by the closing tags of its unclosed colour, size and
    // style tags, earliest opened first.
    static core::String AdjustMacroScope(const core::String& src);
    // The rows of "softkey.txt" or "text.txt" (textFile: "\n" is a line feed).
    static Rows ReadTableRows(const core::ByteArray& bytes, bool textFile);
    // The registered loader, else both tables from the resource "xls.dat".
    // Failures are only logged.
    static void LoadTranslateTable();
    static void RegistTranslateTable(std::function<void()> loader);
    // Debugging aid: the pairs of "xls.bytes" and the patterns of
    // "force_translation.txt", then forced translation on.
    static void StartForceTranslation();

    // ---- look-up ----

    // TranslateText, then the placeholders filled from the TAB-separated args.
    static core::String LT(const core::String& text, const core::String& arg);
    static core::String LT(const core::String& text, int64_t arg);
    static core::String LT(const core::String& text, const std::exception& e);
    static core::String TranslateText(const core::String& text, bool tabCheck = true);
    static core::String CallTranslateText(const core::String& text, bool tabCheck);
    static core::String _translateText(const core::String& text);
    static core::String _translateText2(const core::String& text);
    static core::String TranslateSoftLabel(const core::String& label);
    static bool TranslateBuiltInMultiLangText(const core::String& text, core::String& to);
    static bool TranslateConsoleText(const core::String& text, core::String& to);

    // The cache, keyed by source, arguments and tabCheck: the first stored
    // result serves until the entry goes 20 frames unused.
    static core::String GetTranslateCache(const core::String& source, const core::String& args,
                                          bool tabCheck = true);
    static void SetTranslateCache(const core::String& source, const core::String& args,
                                  const core::String& result, bool tabCheck = true);
    static void RemoveExpiredTranslateCache(core::Object* sender = nullptr);
    static void ClearTranslateCache();
    // Holds while every text asked before is answered as it was: it moves
    // with each clear of the cache, and every 16 frames, so that a caller
    // keeping an answer asks again before its entry could expire unasked.
    static uint64_t TranslateStamp();
    static int32_t TranslateCacheSize();

    // ---- built-in tables ----

    // The runtime copies of the built-in rows (changed in place as the tables
    // are prepared).
    static Rows BUILTIN_TRANSLATE_TABLE();
    static Rows BUILTIN_SOFTLABEL_TABLE();
    static Rows BUILTIN_MULTI_LANG_TABLE();
    static Rows BUILTIN_CONSOLE_TABLE();
    // Rebuilds the multi-language and console maps for the current code.
    static void MakeBuiltInMultiLangTable();
    // Debug view of the built-in keys, two a line, 12 pixels apart.
    using DrawStringFn = std::function<void(const core::String& s, int32_t x, int32_t y)>;
    static void DrawDisplay_BUILTIN_TRANSLATE_TABLE(const DrawStringFn& drawString, int32_t viewW,
                                                    int32_t viewH, int32_t frame);
    template <class G>
    requires requires(G& g) { g.DrawString(core::String(), 0, 0); }
    static void DrawDisplay_BUILTIN_TRANSLATE_TABLE(G& g, int32_t viewW, int32_t viewH,
                                                    int32_t frame) {
        DrawDisplay_BUILTIN_TRANSLATE_TABLE(
            [&g](const core::String& s, int32_t x, int32_t y) { g.DrawString(s, x, y); }, viewW,
            viewH, frame);
    }

    // ---- Hindi legacy font ----

    // A converted text and the frame of its last use.
    class ChanakyaCache {
      public:
        explicit ChanakyaCache(core::String text);
        core::String Text;
        int32_t Frame = 0;
    };
    // The text in the legacy font's codes while the language code is exactly
    // "hi" and the switch is on; otherwise, and for null or empty text, the
    // text itself. Never throws: a conversion that fails gives the text as
    // far as it was converted, uncached.
    static core::String UnicodeToChanakya(const core::String& str);
    // Off while the mark-up layout works on a text it has converted whole.
    static bool UnicodeToChanakyaEnable();
    static void UnicodeToChanakyaEnable(bool value);
    // U+0040 to U+007D raised by 0xC0; every other unit unchanged.
    static core::String conv(const core::String& str);
    static bool HindiTablesPrepared();
    static int32_t ChanakyaCacheSize();
    static void ResetHindiForTest();

    // ---- wiring ----

    // Installs the language behind the core, application and resource seams.
    static void InstallHooks();
    // Only the resource seams: the asset reader's and the archive reader's.
    static void InstallResourceHooks();
    // Every static back to its first value, the seams' fakes included.
    static void ResetForTest();
};

}  // namespace tovel::vanta::util
