// The loaded tables: soft labels, the text table with its variant keys, and
// the forced-translation pairs and patterns.

#include <optional>
#include <string>

#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/LanguageState.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::util {

using core::String;

namespace {

using Row = Language::Row;

void LogLine(const String& text) {
    Log::Info(text, nullptr);
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Valid only for 0-9 and a-f; a capital would give a wrong number. FindLowerHexTags lets no other
// digits through to OtherNotation.
int32_t HexValue(char16_t c) {
    return IsDigit(c) ? c - u'0' : c - u'a' + 10;
}

// Digits are collected in buf from the lowest up, 16 places being enough for any 64-bit value, and
// written out backwards. A single digit is padded to two, so 5 becomes "05", while 300 takes
// three, "12c" in lower case.
void AppendHex(std::u16string& out, int64_t value, bool upper) {
    static constexpr char16_t lower[] = u"0123456789abcdef";
    static constexpr char16_t capital[] = u"0123456789ABCDEF";
    const char16_t* digits = upper ? capital : lower;
    char16_t buf[16];
    int n = 0;
    uint64_t v = uint64_t(value);
    do {
        buf[n++] = digits[v & 15];
        v >>= 4;
    } while (v != 0);
    if (n < 2)
        buf[n++] = u'0';
    while (n > 0)
        out.push_back(buf[--n]);
}

// A decimal colour tag "<co=" r "," g "," b ">" whose numbers may carry
// white space: the end of the tag and the three groups, when one starts at i.
struct DecimalTag {
    size_t end;
    std::u16string_view groups[3];
};

// Expects "<co=" to stand at i, so scanning starts four characters on. Each group needs at least
// one digit or space before its comma or ">". A hex tag such as "<co=ff0000>" fails at its first
// f, but a group of spaces alone matches and is left for ParseDecimal to turn down.
std::optional<DecimalTag> MatchDecimalTag(std::u16string_view v, size_t i) {
    DecimalTag tag{};
    size_t j = i + 4;
    for (int g = 0; g < 3; ++g) {
        size_t start = j;
        while (j < v.size() && (IsDigit(v[j]) || lang::IsUnicodeSpace(v[j])))
            ++j;
        if (j == start || j >= v.size() || v[j] != (g < 2 ? u',' : u'>'))
            return std::nullopt;
        tag.groups[g] = v.substr(start, j - start);
        ++j;
    }
    tag.end = j;
    return tag;
}

// A trimmed decimal number, as a whole; nullopt when it is not one.
std::optional<int64_t> ParseDecimal(std::u16string_view s) {
    while (!s.empty() && lang::IsUnicodeSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && lang::IsUnicodeSpace(s.back()))
        s.remove_suffix(1);
    // INT32_MAX has ten digits, so nothing longer needs a look, and the limit also keeps the sum
    // below within int64_t. Leading zeros count towards it.
    if (s.empty() || s.size() > 10)
        return std::nullopt;
    int64_t v = 0;
    for (char16_t c : s) {
        if (!IsDigit(c))
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    if (v > INT32_MAX)
        return std::nullopt;
    return v;
}

// Every decimal colour tag written in hex; a tag whose numbers do not parse
// stays as written, so one odd key does not fail the table.
String DecimalTagsToHex(const String& text, bool upper, bool& failed) {
    const std::u16string_view v = text.view();
    std::u16string out;
    size_t copied = 0;
    bool changed = false;
    for (size_t i = v.find(u"<co="); i != std::u16string_view::npos; i = v.find(u"<co=", i)) {
        std::optional<DecimalTag> tag = MatchDecimalTag(v, i);
        if (!tag) {
            ++i;
            continue;
        }
        std::optional<int64_t> rgb[3];
        for (int g = 0; g < 3; ++g)
            rgb[g] = ParseDecimal(tag->groups[g]);
        if (!rgb[0] || !rgb[1] || !rgb[2]) {
            // The flag is set here but never cleared, so a caller can pass the same one through
            // several calls and test it once at the end.
            failed = true;
            i = tag->end;
            continue;
        }
        // The stretch copied includes "<co=" itself, so just the digits and ">" remain to be
        // written: "<co=255, 128,0>" becomes "<co=ff8000>" in lower case.
        out.append(v.substr(copied, i + 4 - copied));
        for (auto& c : rgb)
            AppendHex(out, *c, upper);
        out.push_back(u'>');
        copied = tag->end;
        changed = true;
        i = tag->end;
    }
    if (!changed)
        return text;
    out.append(v.substr(copied));
    return String(out);
}

// The lower-case hex colour tags of text, each as (start, digits start, end).
struct HexTag {
    size_t start, digits, end;
};

std::vector<HexTag> FindLowerHexTags(std::u16string_view v) {
    std::vector<HexTag> tags;
    for (size_t i = v.find(u"<co="); i != std::u16string_view::npos; i = v.find(u"<co=", i)) {
        size_t j = i + 4;
        while (j < v.size() && (IsDigit(v[j]) || (v[j] >= u'a' && v[j] <= u'f')))
            ++j;
        if (j == i + 4 || j >= v.size() || v[j] != u'>') {
            ++i;
            continue;
        }
        tags.push_back({i, i + 4, j + 1});
        i = j + 1;
    }
    return tags;
}

// The key in the other colour notation; nullopt when a hex tag is too short
// to hold three pairs of digits.
std::optional<String> OtherNotation(const String& key, bool& decimalFailed) {
    const std::u16string_view v = key.view();
    std::vector<HexTag> tags = FindLowerHexTags(v);
    // Without a hex tag the key is treated as decimal or plain. A key that mixes both notations
    // gets its hex tags rewritten and keeps its decimal ones.
    if (tags.empty())
        return DecimalTagsToHex(key, true, decimalFailed);
    std::u16string out;
    size_t copied = 0;
    for (const HexTag& t : tags) {
        // The end lies one past ">", so this difference is the digit count. Digits after the sixth
        // are dropped: "<co=ff8000cc>" becomes "<co=255,128,0>".
        if (t.end - 1 - t.digits < 6)
            return std::nullopt;
        out.append(v.substr(copied, t.digits - copied));
        for (int pair = 0; pair < 3; ++pair) {
            if (pair > 0)
                out.push_back(u',');
            int32_t value =
                HexValue(v[t.digits + 2 * pair]) * 16 + HexValue(v[t.digits + 2 * pair + 1]);
            std::u16string digits;
            // The body runs at least once, so that a value of 0 gives "0" and not an empty group.
            do {
                digits.insert(digits.begin(), char16_t(u'0' + value % 10));
                value /= 10;
            } while (value > 0);
            out.append(digits);
        }
        out.push_back(u'>');
        copied = t.end;
    }
    out.append(v.substr(copied));
    return String(out);
}

String DropPositionPrefix(const String& cell) {
    int32_t n = lang::PositionPrefixLength(cell);
    return n == 0 ? cell : cell.Substring(n);
}

// A new row is filled cell by cell, so a variant can take its own key, and later its own yen
// signs, without changing the row it came from.
Row CopyWithKey(const Row& row, const String& key) {
    Row copy(row.size());
    for (int32_t i = 0; i < row.size(); ++i)
        copy[i] = row[i];
    copy[0] = key;
    return copy;
}

bool UsableRow(const Row& row) {
    return !row.IsNull() && row.size() >= 2 && !row[0].IsNull() && !row[1].IsNull();
}

String Printable(const Row& row) {
    return row.IsNull() || row.size() == 0 || row[0].IsNull() ? String(u"(empty)") : row[0];
}

String YenOf(const String& s) {
    return s.IsNull() ? s : s.Replace(u'\\', u'\u00A5');
}

// Every LF-separated line of UTF-8 text (a leading byte-order mark skipped).
std::vector<String> Lines(const core::ByteArray& bytes) {
    std::vector<String> lines;
    // Null bytes give no lines at all, while empty text gives one empty line and text ending in LF
    // gives an empty last one.
    if (bytes.IsNull())
        return lines;
    std::string_view utf8(reinterpret_cast<const char*>(bytes.data()), size_t(bytes.size()));
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    String text = String::FromUtf8(utf8);
    const std::u16string_view v = text.view();
    size_t start = 0;
    while (true) {
        size_t lf = v.find(u'\n', start);
        lines.push_back(
            String(v.substr(start, lf == std::u16string_view::npos ? v.npos : lf - start)));
        if (lf == std::u16string_view::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

Row SplitTabs(const String& line) {
    const std::u16string_view v = line.view();
    std::vector<String> cells;
    size_t start = 0;
    while (true) {
        size_t tab = v.find(u'\t', start);
        cells.push_back(
            String(v.substr(start, tab == std::u16string_view::npos ? v.npos : tab - start)));
        if (tab == std::u16string_view::npos)
            break;
        start = tab + 1;
    }
    Row row(int32_t(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i)
        row[int32_t(i)] = cells[i];
    return row;
}

}  // namespace

// Walks the tags from left to right and keeps the letters of those still open. A closing tag takes
// away the latest open one of its kind, even if other kinds were opened after it. Whatever is left
// is closed at the end of the text, in opening order: "<co=ff0000>a<si=2>b</co>" gains "</si>".
// Null or balanced text comes back unchanged.
String Language::AdjustMacroScope(const String& src) {
    if (src.IsNull())
        return src;
    const std::u16string_view v = src.view();
    std::vector<char16_t> open;  // the tags' letters, as "co" -> 'c'
    bool listed = false;
    for (size_t i = v.find(u'<'); i != std::u16string_view::npos; i = v.find(u'<', i + 1)) {
        std::u16string_view rest = v.substr(i);
        for (char16_t kind : {u'c', u's', u't'}) {
            static constexpr std::u16string_view opens[] = {u"<co=", u"<si=", u"<st="};
            static constexpr std::u16string_view closes[] = {u"</co>", u"</si>", u"</st>"};
            int k = kind == u'c' ? 0 : kind == u's' ? 1 : 2;
            if (rest.substr(0, 4) == opens[k]) {
                open.push_back(kind);
                listed = true;
            } else if (listed && rest.substr(0, 5) == closes[k]) {
                for (size_t e = open.size(); e-- > 0;)
                    if (open[e] == kind) {
                        open.erase(open.begin() + std::ptrdiff_t(e));
                        break;
                    }
            }
        }
    }
    if (open.empty())
        return src;
    std::u16string out(v);
    for (char16_t kind : open)
        out += kind == u'c' ? u"</co>" : kind == u's' ? u"</si>" : u"</st>";
    return String(out);
}

// Collects each usable row under its own key and up to two variant keys, then adds the whole list
// to the table. Null rows give an empty table, not a null pointer.
std::shared_ptr<const Language::TextTable> Language::MakeTextTable(const Rows& rows) {
    auto table = std::make_shared<TextTable>();
    if (rows.IsNull())
        return table;
    std::vector<Row> list;
    list.reserve(size_t(rows.size()));
    for (Row row : rows) {
        if (!UsableRow(row)) {
            LogLine(String(u"text table: row skipped, fewer than two cells: ") + Printable(row));
            continue;
        }
        bool decimalFailed = false;
        // Decimal tags must become lower-case hex before the variants are made, because
        // FindLowerHexTags recognises no capitals and OtherNotation starts from this form.
        row[0] = DecimalTagsToHex(lang::LowerColourTags(row[0], false), false, decimalFailed);
        for (int32_t c = 0; c < row.size(); ++c) {
            const String cell = row[c];
            if (cell.IsNull() || !cell.StartsWith(u"<po="))
                continue;
            row[c] = DropPositionPrefix(cell);
            // Text cells that lost their prefix get their tags closed here. The key is closed
            // further down, for its variants alone.
            if (c > 0)
                row[c] = AdjustMacroScope(row[c]);
        }
        list.push_back(row);
        // With row[0] as "<co=ff0000>A", the closed key becomes the variant "<co=255,0,0>A</co>",
        // while the row already listed keeps the first form. A plain key with nothing to close
        // comes out equal to row[0] and adds no second row.
        const String key = AdjustMacroScope(row[0]);
        std::optional<String> k = OtherNotation(key, decimalFailed);
        if (decimalFailed)
            LogLine(String(u"text table: colour tag left as written: ") + row[0]);
        if (!k) {
            LogLine(String(u"text table: colour tag shorter than six digits: ") + row[0]);
            k = key;
        }
        if (!(*k == row[0]))
            list.push_back(CopyWithKey(row, *k));
        // The full-width tilde and the wave dash look alike and are used for the same Japanese
        // character, so a key with the first is listed with the second too.
        const String k2 = k->Replace(u'\uFF5E', u'\u301C');
        if (!(k2 == *k))
            list.push_back(CopyWithKey(row, k2));
    }
    // The yen signs go in after the variants are made, so that the copies get them as well. In
    // Japanese the backslashes stay.
    const bool yen = !Japanese();
    table->rows.reserve(list.size());
    for (Row& row : list) {
        if (yen) {
            row[0] = YenOf(row[0]);
            row[1] = YenOf(row[1]);
        }
        table->Add(std::move(row));
    }
    return table;
}

void Language::SetSoftLabelTable(const Rows& rows) {
    lang::LanguageState& s = lang::State();
    if (rows.IsNull()) {
        s.softlabelTable.store(nullptr);
        return;
    }
    s.softlabelTable.store(lang::BuildSoftLabelTable(rows));
}

// Usable rows are gathered first, so the array given to MakeLabelTable has no gaps. Unlike in
// MakeTextTable, backslashes become yen signs whatever the language.
std::shared_ptr<lang::LabelTable> lang::BuildSoftLabelTable(const Language::Rows& rows) {
    std::vector<Row> kept;
    for (const Row& row : rows) {
        if (!UsableRow(row)) {
            LogLine(String(u"soft-label table: row skipped, fewer than two cells: ") +
                    Printable(row));
            continue;
        }
        row[0] = YenOf(row[0]);
        row[1] = YenOf(row[1]);
        kept.push_back(row);
    }
    Language::Rows table(int32_t(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i)
        table[int32_t(i)] = kept[i];
    return lang::MakeLabelTable(table);
}

void Language::SetTextTable(const Rows& rows) {
    lang::LanguageState& s = lang::State();
    // Cleared before the build, so the old table is not in use meanwhile, and null rows simply
    // leave it cleared.
    s.textTable.store(nullptr);
    if (rows.IsNull())
        return;
    s.textTable.store(MakeTextTable(rows));
}

void Language::ClearTextTable() {
    lang::State().textTable.store(nullptr);
}

void Language::ClearSoftLabelTable() {
    lang::State().softlabelTable.store(nullptr);
}

Language::Rows Language::ReadTableRows(const core::ByteArray& bytes, bool textFile) {
    std::vector<String> lines = Lines(bytes);
    Rows rows(int32_t(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        String line = lines[i];
        // A backslash followed by n stands for a line feed inside a cell. It is replaced after the
        // split into lines, or the row would be cut in two there, and before MakeTextTable can
        // turn the backslash into a yen sign.
        if (textFile)
            line = StringUtil::Replace(line, String(u"\\n"), String(u"\n"));
        rows[int32_t(i)] = line.IsEmpty() ? Row(int32_t(0)) : SplitTabs(line);
    }
    return rows;
}

void Language::RegistTranslateTable(std::function<void()> loader) {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.loaderLock);
    s.translateTableMethod = std::move(loader);
}

void Language::LoadTranslateTable() {
    lang::LanguageState& s = lang::State();
    std::function<void()> loader;
    {
        // The loader is copied under the lock and called after its release, so it can call
        // RegistTranslateTable itself without meeting a lock its own thread holds.
        std::lock_guard g(s.loaderLock);
        loader = s.translateTableMethod;
    }
    // A registered loader takes the place of the built-in reading, and whatever it throws reaches
    // the caller, as the try block starts further down.
    if (loader) {
        loader();
        return;
    }
    try {
        core::ByteArray data = Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"xls.dat"));
        if (data.IsNull())
            return;
        auto jar = core::New<JarInflater>(data);
        if (jar->Exist(u"softkey.txt"))
            SetSoftLabelTable(ReadTableRows(jar->GetData(u"softkey.txt"), false));
        if (jar->Exist(u"text.txt"))
            SetTextTable(ReadTableRows(jar->GetData(u"text.txt"), true));
        jar->Close();
    } catch (const std::exception& e) {
        Log::Info(String(u"LoadTranslateTable"), &e);
    }
}

// Works in two parts: outside Japanese, pairs of Japanese and English cells are added to the text
// table; then the patterns are read in any language. The switch goes on last, once both results
// are stored, and also when neither file exists.
void Language::StartForceTranslation() {
    lang::LanguageState& s = lang::State();
    if (!Japanese()) {
        core::ByteArray data = Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"xls.bytes"));
        if (!data.IsNull()) {
            auto jar = core::New<JarInflater>(data);
            std::vector<String> order;
            std::unordered_map<String, String> pairs;
            std::unordered_set<String> seen;
            try {
                for (const String& entry : jar->GetFiles()) {
                    int32_t slash = entry.LastIndexOf(u'/');
                    if (slash < 0)
                        continue;
                    const String name = entry.Substring(slash + 1);
                    // A file name can occur under several folders, so it is handled at its first
                    // appearance and skipped afterwards.
                    if (!seen.insert(name).second)
                        continue;
                    const String ja = String(u"japanese.lproj/") + name;
                    const String en = String(u"english.lproj/") + name;
                    if (!jar->Exist(ja) || !jar->Exist(en))
                        continue;
                    jar->SetUseLanguagePack(false);
                    core::ByteArray jaBytes = jar->GetData(ja);
                    jar->SetUseLanguagePack(true);
                    core::ByteArray enBytes = jar->GetData(en);
                    Row jaCells = SplitTabs(StringUtil::GetString(jaBytes));
                    Row enCells = SplitTabs(StringUtil::GetString(enBytes));
                    // Cells are paired by position, and what the longer file has beyond the
                    // shorter one is ignored.
                    for (int32_t i = 0; i < jaCells.size() && i < enCells.size(); ++i) {
                        const String& j = jaCells[i];
                        const String& e = enCells[i];
                        if (j == e || j.size() > 127 || j.IndexOf(u'\n') >= 0)
                            continue;
                        bool wide = false;
                        for (char16_t c : j)
                            wide |= c > 0xFF;
                        if (!wide)
                            continue;
                        // A repeated Japanese cell takes the latest English text but keeps its
                        // first place in order, which is kept apart because the map has no order
                        // of its own.
                        auto [it, fresh] = pairs.insert_or_assign(j, e);
                        if (fresh)
                            order.push_back(j);
                    }
                }
            } catch (...) {
                // The archive is closed on failure too. The exception then goes on to the caller
                // before either table or the switch has been changed.
                jar->Close();
                throw;
            }
            jar->Close();
            auto table = std::make_shared<TextTable>();
            // The present table is copied and the copy extended, so the old table itself stays
            // unchanged. The pairs go in without the variant keys that MakeTextTable makes.
            if (std::shared_ptr<const TextTable> old = s.textTable.load())
                *table = *old;
            for (const String& j : order) {
                Row row(2);
                row[0] = j;
                row[1] = pairs[j];
                table->Add(row);
            }
            s.textTable.store(table);
        }
    }
    core::ByteArray patterns =
        Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"force_translation.txt"));
    if (!patterns.IsNull()) {
        const bool japanese = Japanese();
        auto rows = std::make_shared<std::vector<lang::ForceRow>>();
        for (const String& raw : Lines(patterns)) {
            const String line = raw.Trim();
            if (line.IsEmpty() || line.StartsWith(u"//"))
                continue;
            Row cells = SplitTabs(line);
            if (cells.size() < 2)
                continue;
            const String pattern = cells[0].Trim();
            if (pattern.IsEmpty())
                continue;
            // In Japanese a pattern with any character from U+0100 up is left out; Latin-1
            // characters pass, whatever the flag's name suggests.
            if (japanese) {
                bool ascii = true;
                for (char16_t c : pattern)
                    ascii &= c < 0x100;
                if (!ascii)
                    continue;
            }
            String error;
            std::shared_ptr<const lang::ForcePattern> re =
                lang::ForcePattern::Compile(pattern, error);
            if (!re) {
                LogLine(String(u"force_translation.txt: pattern skipped: ") + pattern + u" (" +
                        error + u")");
                continue;
            }
            // The last cell is the replacement, so any cells between it and the pattern are
            // ignored.
            rows->push_back({re, cells[cells.size() - 1].Trim()});
        }
        s.forceTranslateTable.store(rows);
    }
    s.forceTranslateEnable.store(true);
}

}  // namespace tovel::vanta::util
