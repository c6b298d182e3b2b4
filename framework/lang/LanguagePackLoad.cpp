// Loading a language pack: the template and the pack's lines, formulas,
// header values and folders, then the built-in rows, the reloaded tables and
// the font scale. Everything is built aside and made current in one step at
// the end, so a failure anywhere leaves the running state untouched.

#include "framework/core/Exception.h"
#include "framework/core/StringEx.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/LanguagePack.h"
#include "framework/lang/LanguagePackText.h"
#include "framework/lang/LanguageState.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/PlayerPrefs.h"

namespace tovel::vanta::util {

using core::String;
using Record = Language::LangPackRecord;
using RecordRef = core::Ref<Language::LangPackRecord>;

namespace {

constexpr char16_t kTemplateEn[] = u"language_pack_template_en.txt";
constexpr char16_t kTemplateJa[] = u"language_pack_template_ja.txt";
constexpr char16_t kXls[] = u"xls.dat";

String Lower(const String& s) {
    return java::lang::StringEx::ToLowerCase(s);
}

bool EqualsIgnoreCaseAscii(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i] >= u'A' && a[i] <= u'Z' ? char16_t(a[i] + 32) : a[i];
        char16_t y = b[i] >= u'A' && b[i] <= u'Z' ? char16_t(b[i] + 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

core::ByteArray ReadResource(std::u16string_view name) {
    core::ByteArray bytes = lang::State().services.readResource(String(name));
    if (bytes.IsNull())
        throw core::IOException(String(name) + u" is missing");
    return bytes;
}

// UTF-8 text without a leading byte-order mark.
String Utf8Text(const core::ByteArray& bytes) {
    std::string_view utf8(reinterpret_cast<const char*>(bytes.data()), size_t(bytes.size()));
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    return String::FromUtf8(utf8);
}

// These values hold where neither pack file sets its own. A scale of -1 stands for "auto" and
// makes FontScale measure the texts.
struct Header {
    String code = String(u"en-US");
    String author = String(u"Quillmere");
    String title = String(u"English");
    int32_t scale = -1;
};

// ---- pack lines ----

String PositionPrefix(const String& from) {
    // "<po=12>Hello" gives "<po=12>". A tag that is never closed or has nothing after the equals
    // sign gives an empty prefix, and Complete then adds none.
    const std::u16string_view v = from.view();
    if (!v.starts_with(u"<po="))
        return String::Empty();
    size_t close = v.find(u'>', 4);
    return close == v.npos || close == 4 ? String::Empty() : String(v.substr(0, close + 1));
}

// Gives a translated line the position tags of its source: with the prefix "<po=3>" and the suffix
// "</po>", "Hi" becomes "<po=3>Hi</po>". Tags already there are not added again.
String Complete(String v, const String& prefix, const String& suffix) {
    if (!prefix.IsEmpty() && !v.StartsWith(prefix))
        v = prefix + v;
    if (!suffix.IsEmpty() && !v.EndsWith(suffix))
        v = v + suffix;
    if (!prefix.IsEmpty()) {
        // A run of the prefix at the start counts once.
        const std::u16string_view p = prefix.view();
        size_t drop = 0;
        // The text is known to start with the prefix here, so the offset never passes its end,
        // which substr would answer by throwing. "<po=3><po=3>Hi" gives a drop of 6 and keeps one
        // tag.
        while (v.view().substr(drop + p.size()).starts_with(p))
            drop += p.size();
        if (drop > 0)
            v = v.Substring(int32_t(drop));
    }
    if (v.view().find(u"\"\"") != std::u16string_view::npos)
        v = StringUtil::Replace(v, String(u"\"\""), String(u"\""));
    return v;
}

String CodeLetters(const String& value) {
    std::u16string out;
    for (char16_t c : value)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-')
            out.push_back(c);
    return String(out);
}

// Writes the pack's texts into the records the template made; it adds none of its own.
// LoadLanguagePack may call it twice on the same list, and then the later call wins for each
// record and header value it sets.
void ParsePack(const core::ByteArray& bytes, Language::LangPackRecords& records, Header& h) {
    const String text = lang::WithoutCr(Utf8Text(bytes));
    RecordRef open;
    String prefix = String::Empty(), suffix = String::Empty();
    lang::ForEachPackLine(text, false, [&](const String& key, const String& value) {
        if (key.IsEmpty()) {
            if (open)
                open->To->push_back(Complete(value, prefix, suffix));
            return;
        }
        if (key[0] == u'@') {
            if (key == u"@author") {
                h.author = value;
            } else if (key == u"@language") {
                h.code = CodeLetters(value);
            } else if (key == u"@title") {
                h.title = value;
            } else if (key == u"@scale") {
                // Set first, so a value that is not a number means 100. "90%" gives 90 and "auto"
                // gives -1.
                h.scale = 100;
                std::u16string_view v = value.view();
                if (v.ends_with(u'%'))
                    v.remove_suffix(1);
                if (EqualsIgnoreCaseAscii(v, u"auto"))
                    h.scale = -1;
                else if (std::optional<int32_t> n = lang::ParseWhole(v))
                    h.scale = *n;
            }
            return;
        }
        if (key[0] != u'#')
            return;
        std::optional<int32_t> n = lang::ParseWhole(key.view().substr(1));
        if (!n)
            return;
        // Unlike ReadLangPackRecords, this cannot grow the list: a number past the template's
        // slots is an error, while an empty slot within them only closes the open record, so its
        // further lines are dropped too.
        if (*n < 0 || size_t(*n) >= records.size())
            throw core::FormatException(String(u"language pack: no such record number: ") + key);
        open = records[size_t(*n)];
        if (!open)
            return;
        const String& from = open->From.empty() ? String::Empty() : open->From[0];
        prefix = PositionPrefix(from);
        suffix = from.view().ends_with(u"</po>") ? String(u"</po>") : String::Empty();
        // Emptied before the new text goes in, so the full pack replaces what the partial one set
        // instead of adding to it.
        open->To->clear();
        open->To->push_back(Complete(value, prefix, suffix));
    });
}

// ---- formulas ----

size_t SkipSpace(std::u16string_view v, size_t i) {
    while (i < v.size() && lang::IsUnicodeSpace(v[i]))
        ++i;
    return i;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// "=" after white space, then somewhere "#" and a digit.
bool IsFormula(std::u16string_view v) {
    size_t i = SkipSpace(v, 0);
    if (i >= v.size() || v[i] != u'=')
        return false;
    // Without a "#" and digit a text that merely starts with "=", such as "= 5", is left as plain
    // text.
    for (size_t j = v.find(u'#', i + 1); j != v.npos; j = v.find(u'#', j + 1))
        if (j + 1 < v.size() && IsDigit(v[j + 1]))
            return true;
    return false;
}

int32_t FormulaNumber(std::u16string_view digits) {
    std::optional<int32_t> n = lang::ParseWhole(digits);
    if (!n)
        throw core::FormatException(String(u"language pack: record number too long: ") +
                                    String(digits));
    return *n;
}

// The digits of a whole-line reference "= #n", or empty.
std::u16string_view ReferenceDigits(std::u16string_view v) {
    // "= #12" gives "12". "=#12&'x'" gives nothing, since only white space may follow the digits,
    // and goes on to Compose. The view points into the caller's text.
    size_t i = SkipSpace(v, 0);
    if (i >= v.size() || v[i] != u'=')
        return {};
    i = SkipSpace(v, i + 1);
    if (i >= v.size() || v[i] != u'#')
        return {};
    size_t start = ++i;
    while (i < v.size() && IsDigit(v[i]))
        ++i;
    if (i == start || SkipSpace(v, i) != v.size())
        return {};
    return v.substr(start, i - start);
}

const Record* Existing(const Language::LangPackRecords& records, int32_t n) {
    return n >= 0 && size_t(n) < records.size() ? records[size_t(n)].get() : nullptr;
}

// White space is trimmed once, ahead of the brackets and quotes, so blanks inside the quotes are
// kept: (' a ') gives " a ".
std::u16string_view TrimPiece(std::u16string_view v) {
    v = lang::TrimView(v);
    auto edge = [](char16_t c) { return c == u'(' || c == u')' || c == u'\'' || c == u'"'; };
    while (!v.empty() && edge(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && edge(v.back()))
        v.remove_suffix(1);
    return v;
}

int64_t MidNumber(std::u16string_view v) {
    std::optional<int32_t> n = lang::ParseWhole(v);
    if (!n)
        throw core::FormatException(String(u"language pack: MID position is not a number: ") +
                                    String(v));
    return *n;
}

// Works out one MID piece of the form source,start[,length], counting UTF-16 units from 1. On
// "ABCDEF", 3,2 gives pos 2 and "CD"; -2 counts from the end and gives "EF"; 2,-1 leaves one unit
// off the end, so take is 6 - 1 - 1 = 4 and the result "BCDE".
void AppendMid(std::u16string_view piece, const Language::LangPackRecords& records,
               std::u16string& result) {
    std::u16string_view parts[3];
    size_t count = 0;
    for (size_t start = 0; count < 3;) {
        size_t comma = piece.find(u',', start);
        parts[count++] =
            lang::TrimView(piece.substr(start, comma == piece.npos ? piece.npos : comma - start));
        if (comma == piece.npos)
            break;
        start = comma + 1;
    }
    if (count < 2)
        throw core::FormatException(String(u"language pack: MID without a start"));
    String source(parts[0]);
    const std::u16string_view sv = parts[0];
    // The first "#" with a digit names a record, whose first translated line becomes the source.
    // If that record is absent or has no lines, the text of the part itself is cut.
    for (size_t j = sv.find(u'#'); j != sv.npos; j = sv.find(u'#', j + 1)) {
        if (j + 1 >= sv.size() || !IsDigit(sv[j + 1]))
            continue;
        size_t end = j + 1;
        while (end < sv.size() && IsDigit(sv[end]))
            ++end;
        const Record* r = Existing(records, FormulaNumber(sv.substr(j + 1, end - j - 1)));
        if (r && r->To && !r->To->empty())
            source = (*r->To)[0];
        break;
    }
    const int64_t length = source.size();
    const int64_t start = MidNumber(parts[1]);
    const int64_t pos = parts[1].starts_with(u'-') ? length + start : start - 1;
    int64_t take = length - pos;
    if (count == 3)
        take =
            parts[2].starts_with(u'-') ? length - pos + MidNumber(parts[2]) : MidNumber(parts[2]);
    // A start of 0 gives pos -1 and is refused; pos equal to the length is accepted and yields an
    // empty piece when nothing is taken.
    if (pos < 0 || pos > length || take < 0 || pos + take > length)
        throw core::FormatException(String(u"language pack: MID outside its source: ") +
                                    String(piece));
    result.append(source.view().substr(size_t(pos), size_t(take)));
}

// Reads the line letter by letter and switches mode at MID or &. In "=MID(#5,1,3)&'abc'" the piece
// "(#5,1,3)" ends at its bracket and adds three units of record 5, then & opens a literal that
// ends at the second quote and adds abc.
String Compose(const String& line, const Language::LangPackRecords& records) {
    std::u16string_view v = line.view();
    while (!v.empty() && v.front() == u'=')
        v.remove_prefix(1);
    enum class Mode { None, Mid, Literal } mode = Mode::None;
    std::u16string result;
    std::u16string piece;
    for (char16_t c : v) {
        if (piece.empty() && (c == u' ' || c == u'\u3000'))
            continue;
        piece.push_back(c);
        bool ended = false;
        if (mode == Mode::None) {
            if (piece == u"&") {
                mode = Mode::Literal;
                piece.clear();
            } else if (EqualsIgnoreCaseAscii(piece, u"MID")) {
                mode = Mode::Mid;
                piece.clear();
            }
        } else if (piece.size() >= 2) {
            // The opening quote is already in the piece, so the length test before this keeps it
            // from closing its own literal.
            ended = (mode == Mode::Mid && c == u')') || (mode == Mode::Literal && c == u'\'');
        }
        if (!ended)
            continue;
        const std::u16string_view trimmed = TrimPiece(piece);
        if (mode == Mode::Literal)
            result.append(trimmed);
        else
            AppendMid(trimmed, records, result);
        piece.clear();
        mode = Mode::None;
    }
    return String(result);
}

// Makes one pass in number order, so a formula sees lower records already resolved and higher ones
// as the pack wrote them. It has to run after every pack file is parsed.
void ResolveFormulas(Language::LangPackRecords& records) {
    for (const RecordRef& record : records) {
        if (!record)
            continue;
        for (size_t k = 0; k < record->To->size(); ++k) {
            const String line = (*record->To)[k];
            if (!IsFormula(line.view()))
                continue;
            if (std::u16string_view digits = ReferenceDigits(line.view()); !digits.empty()) {
                // The list itself is shared, not its text, so a line of the other record that is
                // composed later changes here as well. The loop ends then, as the list it was
                // walking is no longer this record's. A missing record leaves the line as it is.
                if (const Record* other = Existing(records, FormulaNumber(digits)))
                    record->To = other->To;
                break;
            }
            (*record->To)[k] = Compose(line, records);
        }
    }
}

// ---- header values ----

String NormaliseCode(const String& code) {
    // "ZH-cn" becomes "zh-CN"; a code with no hyphen or more than one is left unchanged.
    const std::u16string_view v = code.view();
    size_t dash = v.find(u'-');
    if (dash == v.npos || v.find(u'-', dash + 1) != v.npos)
        return code;
    return Lower(String(v.substr(0, dash))) + u"-" +
           java::lang::StringEx::ToUpperCase(String(v.substr(dash + 1)));
}

// Runs from the exact code to the general one, so zh-HK gives zh-HK, zh-TW, zh. The comparisons
// are exact, so the code has to pass through NormaliseCode first.
core::JArray<String> FoldersOf(const String& code) {
    std::vector<String> folders{code};
    if (code == u"zh-SG")
        folders.push_back(String(u"zh-CN"));
    if (code == u"zh-HK" || code == u"zh-MO")
        folders.push_back(String(u"zh-TW"));
    int32_t dash = code.IndexOf(u'-');
    if (dash >= 0)
        folders.push_back(code.Substring(0, dash));
    core::JArray<String> out(int32_t(folders.size()));
    for (size_t i = 0; i < folders.size(); ++i)
        out[int32_t(i)] = folders[i];
    return out;
}

// ---- built-in rows ----

Language::Rows DeepCopy(const Language::Rows& rows) {
    // Copies of a Row share their cells, which ServeRows uses to write through a local one, so
    // each cell is copied here; otherwise a load that fails later would already have changed the
    // running tables. Null rows stay null.
    Language::Rows out(rows.size());
    for (int32_t i = 0; i < rows.size(); ++i) {
        if (rows[i].IsNull())
            continue;
        Language::Row row(rows[i].size());
        for (int32_t c = 0; c < row.size(); ++c)
            row[c] = rows[i][c];
        out[i] = row;
    }
    return out;
}

struct BuiltIns {
    Language::Rows translate;
    Language::Rows softLabel;
    std::shared_ptr<const Language::TextTable> textTable;
    std::shared_ptr<const lang::LabelTable> softLabelIndex;
};

int32_t FindRecord(const std::vector<RecordRef>& working, int32_t id) {
    for (size_t i = 0; i < working.size(); ++i)
        if (working[i]->Id == id)
            return int32_t(i);
    return -1;
}

// Puts a translation in cell 2 of each row it can match: cell 0 is looked up among the Japanese
// sources, and only if absent there is cell 1 compared with the records' first source line. Each
// served row uses up one position, so a record with two positions serves two rows and then leaves
// the list.
void ServeRows(Language::Rows& rows,
               const std::unordered_map<String, std::vector<int32_t>>& japanese,
               std::vector<RecordRef>& working) {
    for (int32_t r = 0; r < rows.size(); ++r) {
        Language::Row row = rows[r];
        if (row.IsNull() || row.size() == 0)
            continue;
        int32_t found = -1;
        if (auto it = japanese.find(row[0]); it != japanese.end()) {
            // The last number that still has a record wins; a first number
            // without one leaves the row alone.
            for (int32_t id : it->second) {
                int32_t at = FindRecord(working, id);
                if (at >= 0)
                    found = at;
                if (found < 0)
                    break;
            }
        } else if (row.size() >= 2) {
            // Searched from the back, so of several records with the same source the last
            // translated one is taken.
            for (size_t i = working.size(); i-- > 0;) {
                const Record& w = *working[i];
                if (!w.From.empty() && w.From[0] == row[1] && !w.To->empty()) {
                    found = int32_t(i);
                    break;
                }
            }
        }
        if (found < 0)
            continue;
        Record& record = *working[size_t(found)];
        if (row.size() < 3) {
            Language::Row wide(3);
            for (int32_t c = 0; c < row.size(); ++c)
                wide[c] = row[c];
            rows[r] = row = wide;
        }
        row[2] = record.To->empty() ? String::Empty() : (*record.To)[0];
        // These records are shared with the template map, so their Positions really shrink.
        // BuildConversionIndex reads the same lists and therefore has to run before this.
        if (!record.Positions.empty())
            record.Positions.erase(record.Positions.begin());
        if (record.Positions.empty())
            working.erase(working.begin() + found);
    }
}

// Takes the list by value because ServeRows removes entries from it. Both tables draw on the same
// copy, so the labels get the positions that the translate rows have left.
BuiltIns ApplyBuiltIns(std::vector<RecordRef> working) {
    const String ja = lang::WithoutCr(StringUtil::GetString(ReadResource(kTemplateJa)));
    std::unordered_map<String, std::vector<int32_t>> japanese;
    lang::ForEachTemplateLine(ja, [&](std::u16string_view number, const String& file,
                                      std::u16string_view, const String& source) {
        if (number.empty() || !(file == u"lib.language"))
            return;
        std::optional<int32_t> n = lang::ParseWhole(number);
        if (!n)
            throw core::FormatException(String(std::u16string_view(kTemplateJa)) +
                                        u": record number is not a number: " + String(number));
        japanese[source].push_back(*n);
    });
    lang::LanguageState& s = lang::State();
    BuiltIns b;
    {
        lang::EnsureBuiltIns(s);
        std::lock_guard g(s.builtInLock);
        b.translate = DeepCopy(s.builtInTranslate);
        b.softLabel = DeepCopy(s.builtInSoftLabel);
    }
    ServeRows(b.translate, japanese, working);
    ServeRows(b.softLabel, japanese, working);
    b.textTable = lang::PrepareBuiltInTextTable(b.translate);
    b.softLabelIndex = lang::MakeLabelTable(b.softLabel);
    return b;
}

// ---- reloaded tables ----

std::vector<String> Utf8Lines(const core::ByteArray& bytes) {
    const String text = Utf8Text(bytes);
    const std::u16string_view v = text.view();
    std::vector<String> lines;
    for (size_t start = 0;;) {
        size_t lf = v.find(u'\n', start);
        lines.push_back(
            text.Substring(int32_t(start), int32_t((lf == v.npos ? v.size() : lf) - start)));
        if (lf == v.npos)
            return lines;
        start = lf + 1;
    }
}

// Cell 1 of a line split at TAB, or null when the line has fewer cells.
String SecondCell(const String& line) {
    const std::u16string_view v = line.view();
    size_t tab = v.find(u'\t');
    if (tab == v.npos)
        return String();
    size_t next = v.find(u'\t', tab + 1);
    return String(v.substr(tab + 1, next == v.npos ? v.npos : next - tab - 1));
}

Language::Row SplitTabs(const String& line) {
    core::JArray<String> cells = StringUtil::Split(line, String(u"\t"), false, false, false);
    Language::Row row(cells.size());
    for (int32_t i = 0; i < cells.size(); ++i)
        row[i] = cells[i];
    return row;
}

// The flags tell a file that is not in the archive from a table that was built; LoadLanguagePack
// replaces a table only where its flag is set.
struct Tables {
    bool hasSoftLabel = false, hasText = false;
    std::shared_ptr<const lang::LabelTable> softLabel;
    std::shared_ptr<const Language::TextTable> text;
    std::unordered_set<String> defines;
};

// The rows of one table file read converted, and the lines whose cell 1 the
// pack changed.
Language::Rows ReadBothWays(JarInflater& jar, const lang::PackState& next, const String& name,
                            bool textFile, std::vector<int32_t>& changed) {
    const core::ByteArray plain = jar.GetData(name);
    const core::ByteArray converted =
        lang::Convert(next.records.get(), next.lines.get(), next.formats.get(), name, plain);
    const std::vector<String> conv = Utf8Lines(converted);
    // The same data pointer means Convert changed nothing, so the second decoding is spared and
    // changed stays empty.
    const std::vector<String> orig = converted.data() == plain.data() ? conv : Utf8Lines(plain);
    // orig is read at the same index as conv below, so conv may not be the longer one.
    if (conv.size() > orig.size())
        throw core::FormatException(name + u": the pack added lines");
    Language::Rows rows(int32_t(conv.size()));
    for (size_t i = 0; i < conv.size(); ++i) {
        // A line of fewer than two cells is no row (the table build skips
        // it), so it defines nothing rather than failing every pack.
        const String a = SecondCell(conv[i]);
        const String b = SecondCell(orig[i]);
        if (!a.IsNull() && !b.IsNull() && !(a == b))
            changed.push_back(int32_t(i));
        String line = conv[i];
        // Done after the text is cut into lines, so an escaped break ends up inside a cell instead
        // of starting a new row.
        if (textFile && line.view().find(u"\\n") != std::u16string_view::npos)
            line = StringUtil::Replace(line, String(u"\\n"), String(u"\n"));
        rows[int32_t(i)] = SplitTabs(line);
    }
    return rows;
}

Tables ReloadTables(const lang::PackState& next) {
    auto jar = core::New<JarInflater>(ReadResource(kXls));
    Tables t;
    // ReadBothWays needs the unconverted bytes, as it applies the new pack itself.
    jar->SetUseLanguagePack(false);
    try {
        if (jar->Exist(u"softkey.txt")) {
            std::vector<int32_t> changed;
            Language::Rows rows = ReadBothWays(*jar, next, String(u"softkey.txt"), false, changed);
            t.softLabel = lang::BuildSoftLabelTable(rows);
            t.hasSoftLabel = true;
            for (int32_t i : changed)
                t.defines.insert(rows[i][0]);
        }
        if (jar->Exist(u"text.txt")) {
            std::vector<int32_t> changed;
            Language::Rows rows = ReadBothWays(*jar, next, String(u"text.txt"), true, changed);
            t.text = Language::MakeTextTable(rows);
            t.hasText = true;
            for (int32_t i : changed)
                t.defines.insert(rows[i][0]);
        }
    } catch (...) {
        jar->Close();
        throw;
    }
    jar->Close();
    return t;
}

// ---- font scale ----

int32_t FontScale(const lang::PackState& next, const Language::TemplateMap& map,
                  Language::Services& services) {
    // A scale the pack states is not measured. With -1 it is the average of source width to
    // translated width in percent, over records of the template's text file.
    int32_t scale = next.scale;
    auto text = map.find(String(u"text"));
    if (scale == -1 && text != map.end()) {
        std::vector<const Record*> candidates;
        for (const RecordRef& r : text->second) {
            if (r->From.size() != 1 || r->To->size() != 1)
                continue;
            const int32_t n = r->From[0].size();
            if (n >= 50 && n < 200)
                candidates.push_back(r.get());
        }
        const size_t n = candidates.size();
        // Spreads the samples over the whole list: 100 candidates give a step of 5 and 20 samples,
        // and no count gives more than 39.
        const size_t step = n < 20 ? 1 : n / 20;
        // Measured at scale 100, whatever the last pack asked for.
        const int32_t before = services.fontScale();
        services.setFontScale(100);
        int64_t sum = 0;
        int32_t samples = 0;
        try {
            std::function<int32_t(const String&)> width = services.newFontMeasure();
            for (size_t i = 0; i < n; i += step) {
                const int64_t w1 = width(candidates[i]->From[0]);
                const int64_t w2 = width((*candidates[i]->To)[0]);
                // Widths of 800 and 1000 give 80. The test for 0 is there to avoid a division by
                // zero.
                sum += w2 == 0 ? 0 : w1 * 100 / w2;
                ++samples;
            }
        } catch (...) {
            // Put back before the exception leaves, since a failed load must not change the
            // running scale.
            services.setFontScale(before);
            throw;
        }
        services.setFontScale(before);
        // With no samples the scale is 100. A measured 97 is raised to 100, 90 stays, and 60 is
        // raised to 75; a scale the pack states itself skips these limits.
        scale = samples == 0 ? 100 : int32_t(sum / samples);
        if (scale > 95)
            scale = 100;
        if (scale < 75)
            scale = 75;
    }
    if (scale < 1)
        scale = 100;
    // Applies to a stated scale as well as a measured one: 100 becomes 85 for codes that begin
    // with th.
    if (Lower(next.code).view().starts_with(u"th"))
        scale = int32_t(float(scale) * 0.85f);
    return scale;
}

}  // namespace

// Null data means no pack: records stays null, Convert hands back its input and the tables are
// read from the plain files again. partialData counts only together with data.
void Language::LoadLanguagePack(const core::ByteArray& data, const core::ByteArray& partialData) {
    lang::LanguageState& s = lang::State();
    const std::shared_ptr<const lang::PackState> current = lang::Pack();
    String file;
    {
        std::lock_guard g(s.packLock);
        file = s.langPackFile;
    }
    Header h;
    if (file == TOVEL_JAPANESE) {
        h.code = String(u"ja-JP");
        h.title = String(u"日本語");
    }
    auto next = std::make_shared<lang::PackState>();
    // A load makes no formats of its own, so they pass from pack to pack until
    // SetLanguagePackFormats replaces them.
    next->formats = current->formats;
    next->lines = current->lines;
    TemplateMap map;
    if (!data.IsNull()) {
        auto records = std::make_shared<LangPackRecords>();
        map = ReadTemplate(ReadResource(kTemplateEn), *records);
        if (!partialData.IsNull())
            ParsePack(partialData, *records, h);
        ParsePack(data, *records, h);
        ResolveFormulas(*records);
        if (!h.code.IsEmpty())
            h.code = NormaliseCode(h.code);
        if (h.title.IsEmpty())
            h.title = h.code;
        next->folders = FoldersOf(h.code);
        next->lines =
            std::make_shared<const lang::ConversionIndex>(lang::BuildConversionIndex(map));
        next->records = records;
        next->loaded = true;
    }
    next->code = h.code;
    next->title = h.title;
    next->author = h.author;
    next->scale = h.scale;

    std::optional<BuiltIns> builtIns;
    if (auto lib = map.find(String(u"lib.language")); lib != map.end())
        builtIns = ApplyBuiltIns(lib->second);
    Tables tables = ReloadTables(*next);
    next->defines = std::move(tables.defines);
    Services& services = s.services;
    if (next->loaded)
        next->scale = FontScale(*next, map, services);

    // Everything is made; from here nothing fails.
    std::lock_guard g(s.packLock);
    if (builtIns) {
        // Taken while packLock is held, so code that needs both locks must take them in this order
        // to avoid a deadlock.
        std::lock_guard b(s.builtInLock);
        s.builtInTranslate = builtIns->translate;
        s.builtInSoftLabel = builtIns->softLabel;
        s.builtInSoftLabelIndex = builtIns->softLabelIndex;
        s.builtInTextTable.store(builtIns->textTable);
    }
    if (tables.hasSoftLabel)
        s.softlabelTable.store(tables.softLabel);
    if (tables.hasText)
        s.textTable.store(tables.text);
    // Reset first, so a scale set by an earlier pack does not outlast it.
    services.setFontScale(100);
    services.setFontOffset(0);
    if (next->loaded && next->scale != 100)
        services.setFontScale(next->scale);
    // Comes last and with packLock held, so that the pack becomes current only after its tables
    // are in place.
    lang::StorePack(std::move(next));
}

// The order of tests matters: zh-cn and zh-sg have to be caught before the general zh, which
// stands for the traditional script. Languages not listed, and English other than en and en-us,
// give null.
String Language::GetTitle(const String& code) {
    if (code.IsNull())
        return code;
    const String c = Lower(code);
    const std::u16string_view v = c.view();
    if (v.starts_with(u"ja"))
        return String(u"日本語");
    if (v == u"en" || v == u"en-us")
        return String(u"English");
    if (v.starts_with(u"zh-cn") || v.starts_with(u"zh-sg"))
        return String(u"中文(简体)");
    if (v.starts_with(u"zh"))
        return String(u"中文(繁體)");
    if (v.starts_with(u"ko"))
        return String(u"한국어");
    return String();
}

// Accepts "a.csv" or "a.csv,b.csv". Dots and slashes are not allowed in front of the extension, so
// a name cannot lead to another folder, and a third name fails because the comma is not allowed
// either.
bool Language::IsSystemLanguagePackName(const String& name) {
    if (name.IsNull())
        return false;
    const std::u16string_view v = name.view();
    auto entry = [](std::u16string_view e) {
        if (!e.ends_with(u".csv") || e.size() == 4)
            return false;
        for (char16_t c : e.substr(0, e.size() - 4))
            if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                  (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'(' || c == u')'))
                return false;
        return true;
    };
    size_t comma = v.find(u',');
    if (comma == v.npos)
        return entry(v);
    return entry(v.substr(0, comma)) && entry(v.substr(comma + 1));
}

String Language::GetCustomLanguagePackLocation() {
    return PlayerPrefs::GetString(String(PREF_BASE_CUSTOM_LANG_LOCATION), String());
}

core::JArray<core::JArray<String>> Language::GetSystemLanguagePackFiles() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    return s.systemLangPackFiles;
}

void Language::SetSystemLanguagePackFiles(const core::JArray<core::JArray<String>>& files) {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    s.systemLangPackFiles = files;
}

String Language::GetLanguagePackFile() {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    return s.langPackFile;
}

void Language::SetLanguagePackFile(const String& file) {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    s.langPackFile = file;
}

String Language::GetLanguagePackTitle() {
    return lang::Pack()->title;
}

String Language::GetLanguagePackAuthor() {
    return lang::Pack()->author;
}

// After a load without data this is still -1, as FontScale runs only for a loaded pack.
int32_t Language::GetLanguagePackScale() {
    return lang::Pack()->scale;
}

// The returned pointer keeps its records alive after a newer pack is stored; after a load without
// data it is null.
std::shared_ptr<const Language::LangPackRecords> Language::GetLanguagePackRecords() {
    return lang::Pack()->records;
}

void Language::SetLanguagePackFormats(FormatMap formats) {
    lang::LanguageState& s = lang::State();
    std::lock_guard g(s.packLock);
    // A stored pack is not altered in place; a changed copy takes over from it, so readers that
    // hold the old one keep a consistent view. The lock stops two calls from losing each other's
    // change.
    auto next = std::make_shared<lang::PackState>(*lang::Pack());
    next->formats = std::make_shared<const FormatMap>(std::move(formats));
    lang::StorePack(std::move(next));
}

}  // namespace tovel::vanta::util
