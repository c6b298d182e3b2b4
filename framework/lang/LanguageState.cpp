/*
 * Holds the shared state behind Language in one object that is built on first use, together with
 * the small helpers that read and replace it. Built-in rows are copied out of constant tables
 * once, under a lock, and indexed by key with the first row winning. The current pack is swapped
 * whole and a counter is raised, and each thread compares that counter with its own before it
 * trusts the copy it holds. Calls to the rest of the framework go through replaceable function
 * objects, so a test can swap them and later reset everything.
 */
#include "framework/lang/LanguageState.h"

#include <algorithm>

#include "framework/app/AppHooks.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/JLocale.h"
#include "framework/lang/BuiltInTables.h"
#include "framework/render/Font.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::util {

// The key is a reference into the row, so it has to be used before the row is moved away. The
// index is taken before the push: with 5 rows stored, the new one is recorded as 5. A repeated key
// still adds a row, but try_emplace keeps the earlier index.
void Language::TextTable::Add(Row row) {
    const core::String& key = row[0];
    if (key.size() > maxKeyLength)
        maxKeyLength = key.size();
    first.try_emplace(key, int32_t(rows.size()));
    rows.push_back(std::move(row));
}

namespace lang {

namespace {

// Rows may differ in length, so each is sized from its own count. The result is a runtime copy
// that can be rewritten without touching the constant tables.
Language::Rows CopyRows(const builtin::BuiltInRow* rows, int32_t count) {
    Language::Rows out(count);
    for (int32_t i = 0; i < count; ++i) {
        Language::Row row(rows[i].count);
        for (int32_t c = 0; c < rows[i].count; ++c)
            row[c] = core::String(rows[i].cells[c]);
        out[i] = row;
    }
    return out;
}

}  // namespace

LanguageState& State() {
    // Never destroyed: hooks may still translate while statics go down.
    static LanguageState* state = [] {
        auto* s = new LanguageState;
        s->services = DefaultServices();
        // Takes the state as an argument because calling State() here would re-enter the
        // initialiser of the same static.
        PrepareTranslateCache(*s);
        return s;
    }();
    return *state;
}

void PrepareTranslateCache(LanguageState& s) {
    constexpr size_t kUnits = 64;
    // The entries are made in a map of their own, under keys told apart by
    // their length, then taken out as spare nodes with their texts dropped.
    static const char16_t zeros[LanguageState::kSpareCache] = {};
    TranslateCache made;
    made.reserve(LanguageState::kSpareCache);
    for (size_t i = 0; i < LanguageState::kSpareCache; ++i) {
        CacheKey key;
        key.units.reserve(kUnits);
        // All keys view the same array with lengths 0 to 255, which gives 256 distinct keys
        // without storing any text for them.
        key.source = core::String::Static(zeros, int32_t(i));
        made.emplace(std::move(key), CacheEntry{});
    }
    std::lock_guard g(s.lock);
    s.spareCache.reserve(LanguageState::kSpareCache);
    // The size check makes a repeated call harmless: once the spare list is full, nothing more is
    // added.
    while (!made.empty() && s.spareCache.size() < LanguageState::kSpareCache) {
        TranslateCache::node_type node = made.extract(made.begin());
        // A key can be changed only while its node is outside a map; inside one, its hash would no
        // longer match its bucket.
        node.key().source = core::String();
        node.key().args = core::String();
        s.spareCache.push_back(std::move(node));
    }
    s.cache.reserve(2 * LanguageState::kSpareCache);
}

Language::Services DefaultServices() {
    Language::Services s;
    s.clearLayoutCache = [] {};
    s.frameCount = [] { return tovel::vanta::ui::IApplication::TotalFrames(); };
    s.builtInLanguagePack = [](const core::String& code, bool japaneseSource) {
        return Language::GetBuiltInLanguagePack(code, japaneseSource);
    };
    s.packageName = [] { return tovel::vanta::ui::AppHooks::Plugin().GetPackageName(); };
    s.setFontScale = [](int32_t scale) { tovel::vanta::ui::Font::SetScale(scale); };
    s.setFontOffset = [](float offset) { tovel::vanta::ui::Font::SetOffset(offset); };
    s.fontScale = [] { return tovel::vanta::ui::Font::GetRequestScale(); };
    // The returned function captures the font, which therefore lives as long as the measuring
    // function does.
    s.newFontMeasure = [] {
        auto font = core::New<tovel::vanta::ui::Font>();
        return std::function<int32_t(const core::String&)>(
            [font](const core::String& text) { return font->StringWidth(text); });
    };
    s.readResource = [](const core::String& name) {
        return Storage::Read(Storage::MEDIA_RESOURCE, false, name);
    };
    s.locale = [] { return java::util::JLocale::GetDefault(); };
    s.showDialog = [](int32_t type, const core::String& title, const core::String& text) {
        auto dialog = core::New<tovel::vanta::ui::Dialog>(type, title);
        dialog->SetText(text);
        return dialog->Show();
    };
    // Hooks without a default action get empty bodies rather than being left unset, since calling
    // an unset std::function throws.
    s.trackPageView = [](const core::String&, const core::JArray<core::String>&) {};
    s.dispatchPageView = [] {};
    s.drawNewText = [](tovel::vanta::ui::Graphics*, float, float, int32_t, float) {};
    s.builtInPackArchive = [] { return core::ByteArray(); };
    return s;
}

void EnsureBuiltIns(LanguageState& s) {
    std::lock_guard g(s.builtInLock);
    EnsureBuiltInsLocked(s);
}

// The caller must hold builtInLock. The translation rows double as the "already made" mark, so
// setting them to null under that lock makes the next call build all the copies again.
void EnsureBuiltInsLocked(LanguageState& s) {
    if (!s.builtInTranslate.IsNull())
        return;
    s.builtInTranslate = CopyRows(builtin::kTranslateRows, builtin::kTranslateRowCount);
    s.builtInSoftLabel = CopyRows(builtin::kSoftLabelRows, builtin::kSoftLabelRowCount);
    s.builtInMultiLang = CopyRows(builtin::kMultiLangRows, builtin::kMultiLangRowCount);
    s.builtInConsole = CopyRows(builtin::kConsoleRows, builtin::kConsoleRowCount);
    s.builtInSoftLabelIndex = MakeLabelTable(s.builtInSoftLabel);
}

std::shared_ptr<LabelTable> MakeLabelTable(const Language::Rows& rows) {
    auto t = std::make_shared<LabelTable>();
    t->rows = rows;
    // Rows that are null, empty or without a key stay in the table but get no index entry, so
    // positions in the index still match the rows.
    for (int32_t i = 0; i < rows.size(); ++i)
        if (!rows[i].IsNull() && rows[i].size() >= 1 && !rows[i][0].IsNull())
            t->first.try_emplace(rows[i][0], i);
    return t;
}

namespace {

// This thread's copy of the pack and the count it was current at. Held
// copies keep a replaced pack alive until the thread looks again.
struct SeenPack {
    uint64_t version = 0;
    std::shared_ptr<const PackState> pack;
};

// A thread starts at version 0 while the shared count starts at 1, so its first call always
// fetches. The result may be null, and the reference is to this thread's own slot, which a later
// call can overwrite.
const std::shared_ptr<const PackState>& SeenCurrentPack() {
    thread_local SeenPack seen;
    LanguageState& s = State();
    // Acquire pairs with the writer's release: a count seen here is the one
    // stored after its pack, so an equal count means the copy is current.
    if (seen.version != s.packVersion.load(std::memory_order_acquire)) {
        std::lock_guard g(s.packPointerLock);
        seen.pack = s.pack;
        // Relaxed is enough here because the count is only raised under the lock now held, so it
        // belongs to the pack just copied.
        seen.version = s.packVersion.load(std::memory_order_relaxed);
    }
    return seen.pack;
}

const std::shared_ptr<const PackState>& NoPack() {
    static const std::shared_ptr<const PackState> none = std::make_shared<PackState>();
    return none;
}

}  // namespace

// Returns a share, so a caller reading several fields should keep it: two separate calls may give
// two different packs.
std::shared_ptr<const PackState> Pack() {
    const std::shared_ptr<const PackState>& seen = SeenCurrentPack();
    return seen ? seen : NoPack();
}

core::String PackCode() {
    const std::shared_ptr<const PackState>& seen = SeenCurrentPack();
    return seen ? seen->code : core::String();
}

bool PackCodeIs(std::u16string_view code) {
    const std::shared_ptr<const PackState>& seen = SeenCurrentPack();
    return (seen ? seen : NoPack())->code.view() == code;
}

void StorePack(std::shared_ptr<const PackState> pack) {
    LanguageState& s = State();
    std::lock_guard g(s.packPointerLock);
    s.pack.swap(pack);
    s.packVersion.fetch_add(1, std::memory_order_release);
    // The old state is released after the lock, outside any reader's way.
}

void SetPack(PackState pack) {
    StorePack(std::make_shared<const PackState>(std::move(pack)));
}

int32_t FrameCount() {
    return State().services.frameCount();
}

// The range ending at 0x200A leaves out the zero width space, 0x200B.
bool IsUnicodeSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// For example "<co=FF00AA>" becomes "<co=ff00aa>". A value that already holds a small letter, such
// as "Ff", does not match and stays as it is, and so does "FFG" when only A to F are allowed.
core::String LowerColourTags(const core::String& text, bool lettersAtoZ) {
    const std::u16string_view v = text.view();
    // Each colour value with a capital in it, as the range of its letters.
    auto eachUpper = [&](auto&& f) {
        for (size_t i = v.find(u"<co="); i != std::u16string_view::npos; i = v.find(u"<co=", i)) {
            size_t j = i + 4;
            bool upper = false;
            while (j < v.size()) {
                char16_t c = v[j];
                bool digit = c >= u'0' && c <= u'9';
                bool letter = lettersAtoZ ? (c >= u'A' && c <= u'Z') : (c >= u'A' && c <= u'F');
                if (!digit && !letter)
                    break;
                upper |= letter;
                ++j;
            }
            // An empty value, a foreign unit or a missing ">" is no match. The search resumes one
            // unit on, so in "<co=<co=FF>" the inner tag is still found.
            if (j == i + 4 || j >= v.size() || v[j] != u'>') {
                ++i;
                continue;
            }
            if (upper && !f(i + 4, j))
                return;
            i = j + 1;
        }
    };
    bool any = false;
    eachUpper([&](size_t, size_t) {
        any = true;
        return false;  // one is enough to know
    });
    if (!any)
        return text;
    // Lowering keeps the length, so the text is made once, in place.
    return core::String::Make(int32_t(v.size()), [&](char16_t* out) {
        std::copy(v.begin(), v.end(), out);
        // The second pass scans the source again, not the output being written, so it visits the
        // same ranges as the first.
        eachUpper([&](size_t from, size_t to) {
            for (size_t k = from; k < to; ++k)
                if (out[k] >= u'A' && out[k] <= u'Z')
                    out[k] = char16_t(out[k] + 32);
            return true;
        });
    });
}

// For "<po=12>Hi" the ">" is at 6, so the result is 7, the offset of "Hi". What stands between the
// marks is not checked.
int32_t PositionPrefixLength(const core::String& text) {
    if (!text.StartsWith(u"<po="))
        return 0;
    int32_t end = text.IndexOf(u'>');
    return end < 0 ? 0 : end + 1;
}

}  // namespace lang

Language::Services& Language::GetServices() {
    return lang::State().services;
}

void Language::ResetForTest() {
    lang::LanguageState& s = lang::State();
    s.language = -1;
    s.priorityLanguage = -1;
    s.translateEnable = true;
    s.forceTranslateEnable = false;
    s.textTable.store(nullptr);
    s.builtInTextTable.store(nullptr);
    s.softlabelTable.store(nullptr);
    s.multiLang.store(nullptr);
    s.forceTranslateTable.store(nullptr);
    // Storing null still raises the count, so each thread drops its old copy at its next look and
    // then reads the empty pack.
    lang::StorePack(nullptr);
    {
        std::lock_guard g(s.builtInLock);
        s.builtInTranslate = nullptr;
        s.builtInSoftLabel = nullptr;
        s.builtInMultiLang = nullptr;
        s.builtInConsole = nullptr;
        s.builtInSoftLabelIndex = nullptr;
    }
    {
        std::lock_guard g(s.loaderLock);
        s.translateTableMethod = nullptr;
    }
    {
        std::lock_guard g(s.packLock);
        s.langPackFile = nullptr;
        s.systemLangPackFiles = nullptr;
        s.disableLangPackFiles = nullptr;
        s.systemLangPackSettings.clear();
        s.analyticsPropertyId = core::String::Empty();
        s.langConfig = nullptr;
    }
    ClearTranslateCache();
    ResetHindiForTest();
    s.newState = LANGUAGENEW_STATE_INIT;
    s.newFrame = 0;
    s.services = lang::DefaultServices();
    UseResourceLanguage(true);
}

}  // namespace tovel::vanta::util
