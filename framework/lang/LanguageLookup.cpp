// The road from a Japanese source text to the text shown: the cache, the
// rewrites that let small differences of writing still find their row, and
// the tables in their order.

#include <algorithm>

#include "framework/core/Exception.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/LanguageState.h"

namespace tovel::vanta::util {

using core::String;

namespace {

// CallTranslateText turns each backslash into this sign before the look-up, so a tab is spelled
// with it plus "t" to match a row.
constexpr char16_t kYen = u'\u00A5';
// Marks a text for forced translation; CallTranslateText strips it before the tables are searched.
constexpr char16_t kForceMark = u'\u0008';

bool Differs(const String& a, const String& b) {
    return !(a == b);
}

// Hands back the same string when there is nothing to replace, which spares the common case a
// copy.
String Replace(const String& s, std::u16string_view from, std::u16string_view to) {
    if (s.view().find(from) == std::u16string_view::npos)
        return s;
    return StringUtil::Replace(s, String(from), String(to));
}

// The column of a built-in row: the language's own cell when the row has
// one, else English; a pack's own cell while a pack is loaded.
String BuiltInCell(const Language::Row& row, bool packLoaded) {
    // With four cells and language 6 the column falls back to 1. A loaded pack overrides either
    // choice with column 2, but only when the row has at least three cells.
    int32_t language = Language::Get();
    int32_t column = language >= 0 && language < row.size() ? language : 1;
    if (packLoaded && row.size() >= 3)
        column = 2;
    return row[column];
}

// Built on first use. Later calls take the finished table from the atomic pointer without the
// lock.
std::shared_ptr<const Language::TextTable> BuiltInTextTable() {
    lang::LanguageState& s = lang::State();
    std::shared_ptr<const Language::TextTable> table = s.builtInTextTable.load();
    if (table)
        return table;
    std::lock_guard g(s.builtInLock);
    // Another thread may have built the table while this one waited for the lock, so look again
    // before building.
    table = s.builtInTextTable.load();
    if (table)
        return table;
    // Must come first: the table is made from the rows this fills in.
    lang::EnsureBuiltInsLocked(s);
    table = lang::PrepareBuiltInTextTable(s.builtInTranslate);
    s.builtInTextTable.store(table);
    return table;
}

// For callers that need just the text: a miss gives the text back unchanged, so the found flag can
// be dropped.
String ThroughConsole(const String& text) {
    String to;
    Language::TranslateConsoleText(text, to);
    return to;
}

}  // namespace

std::shared_ptr<const Language::TextTable> lang::PrepareBuiltInTextTable(
    const Language::Rows& rows) {
    // The cells are rewritten in place, in the caller's own rows. CallTranslateText retries a text
    // of several lines with <br>, and such a text can only match rows spelled the same way.
    for (const Language::Row& row : rows)
        for (String& cell : row)
            cell = Replace(cell, u"\n", u"<br>");
    return Language::MakeTextTable(rows);
}

// ---- the cache ----

String Language::GetTranslateCache(const String& source, const String& args, bool tabCheck) {
    // A null string means a miss. A hit also renews the entry's frame, so expiry counts from the
    // last use and not from the creation.
    lang::LanguageState& s = lang::State();
    const int32_t frame = lang::FrameCount();
    std::lock_guard g(s.lock);
    auto it = s.cache.find(lang::CacheKeyView{source, args, tabCheck});
    if (it == s.cache.end())
        return String();
    it->second.frame = frame;
    return it->second.same ? source : it->second.result;
}

namespace {

// The key's texts as views of its own units, which it keeps. The caller's
// texts may be views of a buffer of theirs (the windows' number texts).
void FillKey(lang::CacheKey& k, const String& source, const String& args, bool tabCheck) {
    // Null and empty both give no units here, but the views made below keep them apart.
    auto units = [](const String& s) { return s.IsNull() ? std::u16string_view() : s.view(); };
    const std::u16string_view su = units(source), au = units(args);
    const size_t ns = su.size(), na = au.size();
    k.tabCheck = tabCheck;
    k.units.clear();
    // Growth at least doubles, from a floor of 32 units: with capacity 32 and 40 units needed it
    // reserves 64. A reused key seldom has to allocate again.
    if (k.units.capacity() < ns + na)
        k.units.reserve(std::max({ns + na, 2 * k.units.capacity(), size_t(32)}));
    k.units.insert(k.units.end(), su.begin(), su.end());
    k.units.insert(k.units.end(), au.begin(), au.end());
    // Make the views only after both inserts, since growing the buffer would move the units. For
    // source "ab" and args "c" the buffer is "abc": source views 0 to 2, args 2 to 3.
    auto view = [&](const String& s, size_t at, size_t n) {
        if (s.IsNull())
            return String();
        return n == 0 ? String::Empty() : String::Static(k.units.data() + at, int32_t(n));
    };
    k.source = view(source, 0, ns);
    k.args = view(args, ns, na);
}

}  // namespace

void Language::SetTranslateCache(const String& source, const String& args, const String& result,
                                 bool tabCheck) {
    if (result.IsNull())
        return;  // a null result never serves
    lang::LanguageState& s = lang::State();
    const int32_t frame = lang::FrameCount();
    std::lock_guard g(s.lock);
    if (s.cache.find(lang::CacheKeyView{source, args, tabCheck}) != s.cache.end())
        return;  // the first entry serves
    // The entry owns its texts: a caller may pass a view of its own buffer,
    // and an untranslated result is the source itself.
    const bool same = lang::CacheEq::Same(result, source);
    // An untranslated text stores only the mark; GetTranslateCache then answers with the caller's
    // own source.
    lang::CacheEntry entry{same ? String() : String(result.view()), frame, same};
    if (!s.spareCache.empty()) {
        // A key can be rewritten only while its node is outside the map; the insert below files it
        // under the hash of the new key.
        lang::TranslateCache::node_type node = std::move(s.spareCache.back());
        s.spareCache.pop_back();
        FillKey(node.key(), source, args, tabCheck);
        node.mapped() = std::move(entry);
        s.cache.insert(std::move(node));
        return;
    }
    lang::CacheKey key;
    FillKey(key, source, args, tabCheck);
    // The key must be moved, not copied: its views point into its own buffer, which a moved vector
    // hands over intact.
    s.cache.emplace(std::move(key), std::move(entry));
}

// Drops entries unused for 20 frames or more: at frame 100 one last used at 81 stays and one from
// 80 goes. Up to kSpareCache nodes are kept for SetTranslateCache to refill.
void Language::RemoveExpiredTranslateCache(core::Object*) {
    lang::LanguageState& s = lang::State();
    const int32_t frame = lang::FrameCount();
    std::lock_guard g(s.lock);
    for (auto it = s.cache.begin(); it != s.cache.end();) {
        // Step on before the entry is taken out, as extracting or erasing it invalidates its
        // iterator.
        const auto at = it++;
        if (frame - at->second.frame <= 19)
            continue;
        if (s.spareCache.size() < lang::LanguageState::kSpareCache) {
            if (s.spareCache.capacity() < lang::LanguageState::kSpareCache)
                s.spareCache.reserve(lang::LanguageState::kSpareCache);
            lang::TranslateCache::node_type node = s.cache.extract(at);
            // Frees the result text at once, while the key keeps its buffer for the next text.
            node.mapped().result = String();
            s.spareCache.push_back(std::move(node));
        } else {
            s.cache.erase(at);
        }
    }
}

void Language::ClearTranslateCache() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.lock);
    // The nodes go back to the spares, or the entries made after a clear
    // (a language switch, the next start-up) would allocate in the frames.
    while (!s.cache.empty() && s.spareCache.size() < lang::LanguageState::kSpareCache) {
        if (s.spareCache.capacity() < lang::LanguageState::kSpareCache)
            s.spareCache.reserve(lang::LanguageState::kSpareCache);
        lang::TranslateCache::node_type node = s.cache.extract(s.cache.begin());
        node.mapped().result = String();
        s.spareCache.push_back(std::move(node));
    }
    s.cache.clear();
    // Changes TranslateStamp at once, so a holder of a translated text can tell that it is out of
    // date.
    s.cacheClears.fetch_add(1, std::memory_order_release);
}

// The clear count fills the high 32 bits and the frame number divided by 16 the low ones: 2 clears
// at frame 40 give 2 in both halves. A caller who asks again at each new stamp does so within the
// 20 frames an unused cache entry lives.
uint64_t Language::TranslateStamp() {
    const uint32_t clears = lang::State().cacheClears.load(std::memory_order_acquire);
    return uint64_t(clears) << 32 | uint32_t(lang::FrameCount()) / 16;
}

int32_t Language::TranslateCacheSize() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.lock);
    return int32_t(s.cache.size());
}

// ---- look-up ----

String Language::LT(const String& text, const String& arg) {
    // The filled text is cached under text and argument together, so a repeated call skips both
    // the look-up and the filling.
    if (text.IsNull())
        return text;
    String cached = GetTranslateCache(text, arg, true);
    if (!cached.IsNull())
        return cached;
    // The argument goes in after the translation, because the tables hold the text with its
    // placeholder; one row thus serves different arguments.
    String filled = StringUtil::Replace(TranslateText(text, true), arg);
    SetTranslateCache(text, arg, filled, true);
    return filled;
}

String Language::LT(const String& text, int64_t arg) {
    core::StringBuilder sb;
    sb.Append(arg);
    return LT(text, sb.ToString());
}

String Language::LT(const String& text, const std::exception& e) {
    return LT(text, core::ExceptionText(e));
}

// Adds the cache and the built-in multi-language texts around CallTranslateText. Misses are cached
// too, so an unknown text does not search the tables again while its entry lives.
String Language::TranslateText(const String& text, bool tabCheck) {
    if (String::IsNullOrEmpty(text))
        return text;
    String cached = GetTranslateCache(text, String(), tabCheck);
    if (!cached.IsNull())
        return cached;
    String result = CallTranslateText(text, tabCheck);
    std::shared_ptr<const lang::PackState> pack = lang::Pack();
    // The multi-language texts are tried when nothing was found, and also when a pack is loaded
    // that does not define this text. In the second case they replace a translation already found.
    if (result == text || (pack->loaded && !pack->defines.contains(text))) {
        String found;
        if (TranslateBuiltInMultiLangText(text, found))
            result = ThroughConsole(found);
    }
    SetTranslateCache(text, String(), result, tabCheck);
    return result;
}

// Order matters: the text is brought to the tables' spelling first, then looked up whole, and only
// after a miss in other spellings or in parts.
String Language::CallTranslateText(const String& source, bool tabCheck) {
    if (source.IsNull())
        return source;
    String text = source.Replace(u'\\', kYen);
    if (text.IndexOf(kForceMark) >= 0) {
        // With forcing off, a marked text loses its marks wherever they stand and returns without
        // any look-up.
        if (!lang::State().forceTranslateEnable.load()) {
            std::u16string kept;
            for (char16_t c : text)
                if (c != kForceMark)
                    kept.push_back(c);
            return String(kept);
        }
        // With forcing on, marks are trimmed from the two ends only and the rest goes through the
        // normal look-up.
        std::u16string_view v = text.view();
        while (!v.empty() && v.front() == kForceMark)
            v.remove_prefix(1);
        while (!v.empty() && v.back() == kForceMark)
            v.remove_suffix(1);
        text = String(v);
    }
    // Switching translation off still leaves the console's replacements in force.
    if (!TranslateEnable())
        return ThroughConsole(text);
    // Besides matching rows in lower case, this matters to _translateText, which peels only
    // closing tags written in a to z.
    if (text.IndexOf(u'<') >= 0)
        text = lang::LowerColourTags(text, true);
    // Three tries for a text with tabs: whole with the tab spelled out, the same with <br> for
    // line feeds, then cell by cell. "A", tab, "B" is first looked up as "A¥tB", and a hit gets
    // its tabs back.
    if (text.IndexOf(u'\t') >= 0) {
        String t = Replace(text, u"\t", u"\u00A5t");
        String r = _translateText(t);
        if (Differs(r, t))
            return Replace(r, u"\u00A5t", u"\t");
        if (t.IndexOf(u'\n') >= 0) {
            const String br = Replace(t, u"\n", u"<br>");
            r = _translateText(br);
            if (Differs(r, br))
                return Replace(r, u"\u00A5t", u"\t");
        }
        // Without tabCheck the cells are not tried singly, so the text comes back with its tabs in
        // place.
        if (!tabCheck)
            return text;
        core::JArray<String> cells = StringUtil::Split(text, String(u"\t"), true, false, false);
        core::StringBuilder sb(text.size());
        for (int32_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                sb.Append(u'\t');
            // A cell without a row comes back as it was, so a line may end up translated in part.
            sb.Append(_translateText(cells[i]));
        }
        return sb.ToString();
    }
    String r = _translateText(text);
    if (Differs(r, text))
        return r;
    if (text.IndexOf(u'\n') < 0)
        return text;
    // The pair goes first; replacing the line feed alone would leave a carriage return in front of
    // each <br> and miss the row.
    const String br = Replace(Replace(text, u"\r\n", u"<br>"), u"\n", u"<br>");
    r = _translateText(br);
    // On a miss return the form with real line breaks, not the <br> spelling made for the look-up.
    return Differs(r, br) ? r : text;
}

// "HP</b></color>" is tried whole, then as "HP</b>", then as "HP"; a hit gets back the tags peeled
// so far. If none is found the text returns unchanged, which is how callers recognise a miss.
String Language::_translateText(const String& text) {
    String r = _translateText2(text);
    if (Differs(r, text))
        return r;
    // Peel closing tags off the end, so a text that ends in one is found
    // through the row written without it.
    std::u16string_view v = text.view();
    size_t suffixStart = v.size();
    while (suffixStart > 0 && v[suffixStart - 1] == u'>') {
        size_t open = v.rfind(u'<', suffixStart - 1);
        // The distance check asks for at least one letter between "</" and ">", so "</>" ends the
        // peeling, as does an opening tag.
        if (open == std::u16string_view::npos || open + 3 > suffixStart - 1 || v[open + 1] != u'/')
            break;
        bool letters = true;
        for (size_t k = open + 2; k < suffixStart - 1; ++k)
            letters &= v[k] >= u'a' && v[k] <= u'z';
        if (!letters)
            break;
        suffixStart = open;
        const String shortened(v.substr(0, suffixStart));
        r = _translateText2(shortened);
        if (Differs(r, shortened))
            return r + String(v.substr(suffixStart));
    }
    return text;
}

// Searches the loaded table, the built-in table and the soft labels in that order, the first hit
// winning. A leading position prefix is cut off for the search and put back on the result.
String Language::_translateText2(const String& source) {
    lang::LanguageState& s = lang::State();
    const int32_t prefixLength = lang::PositionPrefixLength(source);
    const String text = prefixLength > 0 ? source.Substring(prefixLength) : source;
    auto withPrefix = [&](const String& r) {
        return prefixLength > 0 ? source.Substring(0, prefixLength) + r : r;
    };
    // Loaded tables come from the English resources: a Japanese player never reads them.
    const bool japanese = Japanese();
    if (!japanese) {
        if (std::shared_ptr<const TextTable> table = s.textTable.load()) {
            if (const Row* row = table->Find(text)) {
                String found = (*row)[1];
                // The row's own prefix is dropped, or the result would carry two once the source's
                // is put back.
                if (int32_t n = lang::PositionPrefixLength(found))
                    found = found.Substring(n);
                return withPrefix(ThroughConsole(found));
            }
        }
        // A failure in the built-in table counts as a miss, and the search goes on with the soft
        // labels.
        try {
            if (const Row* row = BuiltInTextTable()->Find(text))
                return withPrefix(ThroughConsole(BuiltInCell(*row, lang::Pack()->loaded)));
        } catch (const std::exception&) {
        }
    }
    // For a Japanese player this changes only what the console table holds, as TranslateSoftLabel
    // returns the label itself.
    String r = ThroughConsole(TranslateSoftLabel(text));
    if (s.forceTranslateEnable.load()) {
        if (std::shared_ptr<const std::vector<lang::ForceRow>> rows =
                s.forceTranslateTable.load()) {
            // Rows apply in table order, each to the result of the one before, so a later pattern
            // can match text an earlier row put in.
            for (const lang::ForceRow& row : *rows) {
                if (!row.pattern->IsMatch(r))
                    continue;
                // Off while the replacement is translated: the nested call would otherwise run
                // these rows again, without end if the replacement matches its own pattern. The
                // handler below turns it on again before passing an exception on.
                s.forceTranslateEnable.store(false);
                String replacement;
                try {
                    replacement = _translateText2(row.replacement);
                } catch (...) {
                    s.forceTranslateEnable.store(true);
                    throw;
                }
                s.forceTranslateEnable.store(true);
                if (std::optional<String> replaced = row.pattern->ReplaceAll(r, replacement))
                    r = *replaced;
            }
        }
    }
    return withPrefix(r);
}

// The loaded label table comes first. The multi-language texts are asked only with a pack loaded,
// and the built-in labels last.
String Language::TranslateSoftLabel(const String& label) {
    if (String::IsNullOrEmpty(label) || !TranslateEnable())
        return label;
    lang::LanguageState& s = lang::State();
    if (Japanese())
        return label;
    if (std::shared_ptr<const lang::LabelTable> table = s.softlabelTable.load())
        if (const Row* row = table->Find(label))
            return (*row)[1];
    try {
        const bool packLoaded = lang::Pack()->loaded;
        String found;
        if (packLoaded && TranslateBuiltInMultiLangText(label, found))
            return ThroughConsole(found);
        // Must precede the next line, which follows the index pointer without a check.
        lang::EnsureBuiltIns(s);
        if (const Row* row = s.builtInSoftLabelIndex->Find(label))
            return BuiltInCell(*row, packLoaded);
    } catch (const std::exception&) {
    }
    return label;
}

// The output is set on a miss too, to the text itself. Entries are keyed without a position
// prefix, which is cut for the search and put back in front of the replacement.
bool Language::TranslateConsoleText(const String& text, String& to) {
    std::shared_ptr<const lang::MultiLangTable> multi = lang::State().multiLang.load();
    if (multi && !multi->console.empty() && !text.IsNull()) {
        const int32_t n = lang::PositionPrefixLength(text);
        auto it = multi->console.find(n > 0 ? text.Substring(n) : text);
        if (it != multi->console.end()) {
            to = n > 0 ? text.Substring(0, n) + it->second : it->second;
            return true;
        }
    }
    to = text;
    return false;
}

bool Language::TranslateBuiltInMultiLangText(const String& text, String& to) {
    std::shared_ptr<const lang::MultiLangTable> multi = lang::State().multiLang.load();
    // The table serves one language code, so a changed code means building it anew. The pointer is
    // then loaded again, because the local one still holds the old table.
    if (!multi || !(multi->code == GetLanguageCode())) {
        MakeBuiltInMultiLangTable();
        multi = lang::State().multiLang.load();
    }
    if (!text.IsNull()) {
        auto it = multi->texts.find(text);
        if (it != multi->texts.end()) {
            to = it->second;
            return true;
        }
    }
    to = text;
    return false;
}

}  // namespace tovel::vanta::util
