#pragma once
// The static state of Language in one object, for the localisation folder
// and its tests only. Tables are immutable once built and published through
// atomic shared pointers, so look-ups on any thread read them without a lock;
// the cache has its own lock.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/String.h"
#include "framework/lang/ForcePattern.h"
#include "framework/lang/Language.h"

namespace tovel::vanta::util {

// The bucketed text table: the rows in the order made, and for each key its
// first row, which is the row a look-up of that key finds.
class Language::TextTable {
  public:
    std::vector<Row> rows;
    std::unordered_map<core::String, int32_t> first;
    int32_t maxKeyLength = 0;

    // The first row with this key, or null.
    const Row* Find(const core::String& key) const {
        auto it = first.find(key);
        return it == first.end() ? nullptr : &rows[size_t(it->second)];
    }
    // Appends a row; an earlier row with the same key keeps winning.
    void Add(Row row);
};

namespace lang {

// A plain table compared by exact key (the soft labels).
struct LabelTable {
    Language::Rows rows;
    std::unordered_map<core::String, int32_t> first;
    const Language::Row* Find(const core::String& key) const {
        auto it = first.find(key);
        return it == first.end() ? nullptr : &rows[it->second];
    }
};
std::shared_ptr<LabelTable> MakeLabelTable(const Language::Rows& rows);

// The multi-language and console maps for one language code.
struct MultiLangTable {
    core::String code;
    std::unordered_map<core::String, core::String> texts;
    std::unordered_map<core::String, core::String> console;
};

struct IndexLine;
using ConversionIndex = std::unordered_map<core::String, std::vector<IndexLine>>;

// The loaded language pack as every reader sees it: made whole by a load and
// replaced whole, so a reader holding one never sees parts of two.
struct PackState {
    bool loaded = false;  // langPackRecords_ not null
    core::String code;
    core::String title;
    core::String author;
    int32_t scale = 0;
    std::unordered_set<core::String> defines;
    core::JArray<core::String> folders;
    std::shared_ptr<const Language::LangPackRecords> records;
    std::shared_ptr<const ConversionIndex> lines;
    std::shared_ptr<const Language::FormatMap> formats;
};

struct ForceRow {
    std::shared_ptr<const ForcePattern> pattern;
    core::String replacement;
};

struct CacheKey {
    core::String source;
    core::String args;
    bool tabCheck = true;
    // The units source and args view, owned by the entry (a vector's units
    // stay where they are when the key moves).
    std::vector<char16_t> units;
};
struct CacheKeyView {
    const core::String& source;
    const core::String& args;
    bool tabCheck;
};
struct CacheHash {
    using is_transparent = void;
    static size_t Of(const core::String& s, const core::String& a, bool tab) noexcept {
        size_t h = size_t(uint32_t(s.GetHashCode()));
        h = h * 31 + (a.IsNull() ? 0x9E37u : size_t(uint32_t(a.GetHashCode())) + 1);
        return (h * 2 + size_t(tab)) * 0x9E3779B97F4A7C15ull;
    }
    size_t operator()(const CacheKey& k) const noexcept { return Of(k.source, k.args, k.tabCheck); }
    size_t operator()(const CacheKeyView& k) const noexcept {
        return Of(k.source, k.args, k.tabCheck);
    }
};
struct CacheEq {
    using is_transparent = void;
    static bool Same(const core::String& a, const core::String& b) noexcept {
        return a.IsNull() == b.IsNull() && a.Equals(b);
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
        return a.tabCheck == b.tabCheck && Same(a.source, b.source) && Same(a.args, b.args);
    }
};
struct CacheEntry {
    core::String result;
    int32_t frame = 0;
    // The translation is the source itself: a hit answers with the asker's
    // own text, so the entry needs no copy of it.
    bool same = false;
};
using TranslateCache = std::unordered_map<CacheKey, CacheEntry, CacheHash, CacheEq>;

struct LanguageState {
    std::atomic<int32_t> language{-1};
    std::atomic<int32_t> priorityLanguage{-1};
    std::atomic<bool> translateEnable{true};
    std::atomic<bool> forceTranslateEnable{false};

    std::atomic<std::shared_ptr<const Language::TextTable>> textTable;
    std::atomic<std::shared_ptr<const Language::TextTable>> builtInTextTable;
    std::atomic<std::shared_ptr<const LabelTable>> softlabelTable;
    std::atomic<std::shared_ptr<const MultiLangTable>> multiLang;
    std::atomic<std::shared_ptr<const std::vector<ForceRow>>> forceTranslateTable;
    // The current pack: writers replace it whole under its own short lock
    // and count the replacement; a reader keeps a copy per thread and takes
    // the lock only when the count has moved since (fonts and texts ask for
    // the code many times a frame).
    std::mutex packPointerLock;
    std::shared_ptr<const PackState> pack;
    std::atomic<uint64_t> packVersion{1};

    // The runtime copies of the built-in rows and the soft-label index, made
    // once; builtInLock also serialises the first preparation of the
    // translation rows.
    std::mutex builtInLock;
    Language::Rows builtInTranslate;
    Language::Rows builtInSoftLabel;
    Language::Rows builtInMultiLang;
    Language::Rows builtInConsole;
    std::shared_ptr<const LabelTable> builtInSoftLabelIndex;

    std::mutex loaderLock;
    std::function<void()> translateTableMethod;

    std::mutex lock;  // the translation cache
    TranslateCache cache;
    std::atomic<uint32_t> cacheClears{0};  // Language::TranslateStamp
    // Expired entries, kept to hold the next ones: a text typed out unit by
    // unit misses on every frame, and its entries then allocate nothing.
    std::vector<TranslateCache::node_type> spareCache;
    static constexpr size_t kSpareCache = 256;

    // The pack's UI-side fields; packLock also serialises replacing `pack`.
    std::mutex packLock;
    core::String langPackFile;
    core::JArray<core::JArray<core::String>> systemLangPackFiles;
    core::JArray<core::JArray<core::String>> disableLangPackFiles;
    std::vector<LanguageConfig::Settings> systemLangPackSettings;
    core::String analyticsPropertyId = core::String::Empty();
    std::shared_ptr<LanguageConfig> langConfig;

    int32_t newState = Language::LANGUAGENEW_STATE_INIT;
    int32_t newFrame = 0;

    Language::Services services;
};

LanguageState& State();
// Gives the translation cache its room up front: kSpareCache spare entries,
// each with room for a line's units, and buckets for as many live ones, so
// that the first talks of a run allocate nothing either.
void PrepareTranslateCache(LanguageState& s);
// The default services.
Language::Services DefaultServices();
// The copies of the built-in rows, made on first use.
void EnsureBuiltIns(LanguageState& s);
void EnsureBuiltInsLocked(LanguageState& s);
// The current pack (never null).
std::shared_ptr<const PackState> Pack();
// The current pack's code, without taking a share of the pack.
core::String PackCode();
// Whether that code is `code`, without a copy of it either.
bool PackCodeIs(std::u16string_view code);
// Replaces the pack state.
void SetPack(PackState pack);
void StorePack(std::shared_ptr<const PackState> pack);
// The soft-label table of the rows (yen signs put in place), unpublished.
std::shared_ptr<LabelTable> BuildSoftLabelTable(const Language::Rows& rows);
// The look-up table of the built-in translation rows ("<br>" for line feeds,
// rewritten in place).
std::shared_ptr<const Language::TextTable> PrepareBuiltInTextTable(const Language::Rows& rows);
int32_t FrameCount();

// Fixed-pattern scanners shared by the table build and the look-up.
bool IsUnicodeSpace(char16_t c);
// "<co=" + [0-9A-F]+ + ">" (upper) or [0-9A-Z]+ (look-up), each match lower-cased.
core::String LowerColourTags(const core::String& text, bool lettersAtoZ);
// Whether the text starts with "<po=" and holds a ">": the prefix length, else 0.
int32_t PositionPrefixLength(const core::String& text);

}  // namespace lang
}  // namespace tovel::vanta::util
