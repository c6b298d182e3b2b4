// The readers of templates, packs (the optimizer's light form) and format
// lists, the conversion index, and the conversion of resource text files.

#include <algorithm>

#include "framework/core/Exception.h"
#include "framework/core/StringEx.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/LanguagePack.h"
#include "framework/lang/LanguagePackText.h"
#include "framework/lang/LanguageState.h"

namespace tovel::vanta::util {

using core::String;

// A null text leaves From empty, which ReadLangPackRecords uses for records that carry translated
// lines alone, while an empty text still counts as one source line. To starts as an empty list
// behind a shared pointer because a reference formula makes one record point at another's list.
Language::LangPackRecord::LangPackRecord(int32_t id, const String& file, const String& text)
    : Id(id), File(file), To(std::make_shared<std::vector<String>>()) {
    if (!text.IsNull())
        From.push_back(text);
}

bool Language::NameElement::IsLocalize(char16_t c) {
    return !(c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') ||
             (c >= u'\u2160' && c <= u'\u2169'));
}

// Splits off the longest tail of signs and numerals, so Text followed by Footer is the source
// again: "Sword+12" gives "Sword" and "+12", "A1B2" gives "A1B" and "2", and "+5" gives an empty
// Text.
Language::NameElement::NameElement(const String& id, const String& src) : Id(id) {
    int32_t cut = src.size();
    while (cut > 0 && !IsLocalize(src[cut - 1]))
        --cut;
    Text = src.Substring(0, cut);
    Footer = src.Substring(cut);
}

namespace lang {

// Drops every CR, whether or not an LF follows. The line readers here cut at LF alone, so a CR
// left in would end up at the end of the last field.
String WithoutCr(const String& text) {
    if (text.IndexOf(u'\r') < 0)
        return text;
    std::u16string out;
    out.reserve(size_t(text.size()));
    for (char16_t c : text)
        if (c != u'\r')
            out.push_back(c);
    return String(out);
}

// The name that template and format entries are looked up by, which their readers lower-case too:
// "res/Text.v2.TXT" becomes "text.v2". The folder goes first, since a dot in a folder name would
// otherwise pass for the start of an extension.
String EntryKey(const String& file) {
    std::u16string_view v = file.view();
    size_t slash = v.find_last_of(u"/\\");
    if (slash != v.npos)
        v.remove_prefix(slash + 1);
    size_t dot = v.rfind(u'.');
    if (dot != v.npos)
        v = v.substr(0, dot);
    return java::lang::StringEx::ToLowerCase(String(v));
}

// Only the first three commas split a line, so "12,text,3-1,Yes, sir" ends in the source "Yes,
// sir". The two views handed to f point into text, so f has to copy what it wants to keep.
void ForEachTemplateLine(const String& text,
                         const std::function<void(std::u16string_view, const String&,
                                                  std::u16string_view, const String&)>& f) {
    const std::u16string_view v = text.view();
    size_t pos = 0;
    while (pos < v.size()) {
        // A line short of commas takes them from the lines after it.
        size_t c1 = v.find(u',', pos);
        size_t c2 = c1 == v.npos ? v.npos : v.find(u',', c1 + 1);
        size_t c3 = c2 == v.npos ? v.npos : v.find(u',', c2 + 1);
        if (c3 == v.npos) {
            if (!TrimView(v.substr(pos)).empty())
                throw core::FormatException(String(u"template: a line without its four fields"));
            return;
        }
        size_t lf = v.find(u'\n', c3 + 1);
        size_t end = lf == v.npos ? v.size() : lf;
        f(TrimView(v.substr(pos, c1 - pos)),
          java::lang::StringEx::ToLowerCase(text.Substring(int32_t(c1 + 1), int32_t(c2 - c1 - 1))),
          TrimView(v.substr(c2 + 1, c3 - c2 - 1)),
          text.Substring(int32_t(c3 + 1), int32_t(end - c3 - 1)));
        pos = lf == v.npos ? v.size() : lf + 1;
    }
}

ConversionIndex BuildConversionIndex(const Language::TemplateMap& map) {
    ConversionIndex index;
    for (const auto& [file, records] : map) {
        std::vector<Language::RecordPosition> all;
        for (const core::Ref<Language::LangPackRecord>& r : records)
            for (const Language::Position& p : r->Positions)
                all.emplace_back(p.Line, p.Segment, r);
        // Equal places keep template order, as the exchange sort leaves them.
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return a.Line != b.Line ? a.Line < b.Line : a.Segment < b.Segment;
        });
        FileIndex lines;
        for (Language::RecordPosition& p : all) {
            if (lines.empty() || lines.back().line != p.Line)
                lines.push_back(IndexLine{p.Line, {}});
            lines.back().positions.push_back(std::move(p));
        }
        index.emplace(file, std::move(lines));
    }
    return index;
}

namespace {

// Replaces From.size() segments at each position with the lines of To, and the counts may differ:
// a record at segment 1 with two source lines and one translated line X turns a|b|c|d into a|X|d.
void ConvertLine(std::u16string_view line, const IndexLine& entry, char16_t segCode,
                 std::u16string& out, const String& file) {
    thread_local std::vector<std::u16string_view> segments;
    segments.clear();
    for (size_t start = 0;;) {
        size_t end = line.find(segCode, start);
        segments.push_back(line.substr(start, end == line.npos ? line.npos : end - start));
        if (end == line.npos)
            break;
        start = end + 1;
    }
    // From the highest segment down, so lower places stay where they were.
    for (auto it = entry.positions.rbegin(); it != entry.positions.rend(); ++it) {
        const Language::LangPackRecord& r = *it->Record;
        if (!r.To || r.To->empty())
            continue;
        const size_t count = r.From.size();
        // The negative test has to come before the cast, and the whole test before erase, whose
        // range must lie inside the vector.
        if (it->Segment < 0 || size_t(it->Segment) + count > segments.size())
            throw core::FormatException(String(u"language pack: template does not fit ") + file);
        const auto at = segments.begin() + it->Segment;
        const auto erased = segments.erase(at, at + std::ptrdiff_t(count));
        std::vector<std::u16string_view> to;
        to.reserve(r.To->size());
        for (const String& t : *r.To)
            to.push_back(t.view());
        segments.insert(erased, to.begin(), to.end());
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            out.push_back(segCode);
        out.append(segments[i]);
    }
}

}  // namespace

// Whenever there is nothing to convert, the very array passed in comes back; ReadBothWays compares
// data pointers to recognise this and spare itself a second decoding.
core::ByteArray Convert(const Language::LangPackRecords* records, const ConversionIndex* index,
                        const Language::FormatMap* formats, const String& file,
                        const core::ByteArray& data) {
    if (!records || !index || !formats || data.IsNull() || file.IsNull())
        return data;
    const String name = WithoutCr(file);
    if (!name.view().ends_with(u".txt"))
        return data;
    const String key = EntryKey(name);
    auto lines = index->find(key);
    auto format = formats->find(key);
    if (lines == index->end() || format == formats->end())
        return data;
    const String text = StringUtil::GetString(data);
    if (text.IsEmpty())
        return data;
    const char16_t lineCode = format->second.LineCode;
    const char16_t segCode = format->second.SegCode;
    const std::u16string_view v = text.view();
    std::u16string out;
    out.reserve(v.size() + v.size() / 4);
    auto cursor = lines->second.begin();
    const auto last = lines->second.end();
    int32_t lineNo = 0;
    for (size_t start = 0;; ++lineNo) {
        size_t end = v.find(lineCode, start);
        std::u16string_view line = v.substr(start, end == v.npos ? v.npos : end - start);
        if (lineNo > 0)
            out.push_back(lineCode);
        // Both sides ascend, so the cursor moves forwards only and one pass covers the file.
        // Entries for lines beyond the end are never reached, whereas a segment that does not fit
        // makes ConvertLine throw.
        while (cursor != last && cursor->line < lineNo)
            ++cursor;
        if (cursor != last && cursor->line == lineNo && !cursor->positions.empty())
            ConvertLine(line, *cursor, segCode, out, name);
        else
            out.append(line);
        if (end == v.npos)
            break;
        start = end + 1;
    }
    return java::lang::StringEx::GetBytes(String(out));
}

}  // namespace lang

core::ByteArray Language::ConvertLanguagePack(const String& file, const core::ByteArray& data) {
    // One pointer is held for the whole call, so records, lines and formats come from the same
    // pack even if another is stored meanwhile. After a load without data records is null and the
    // bytes come back as they are.
    std::shared_ptr<const lang::PackState> pack = lang::Pack();
    return lang::Convert(pack->records.get(), pack->lines.get(), pack->formats.get(), file, data);
}

Language::TemplateMap Language::ReadTemplate(const core::ByteArray& bin, LangPackRecords& records) {
    if (bin.IsNull())
        throw core::ArgumentNullException(String(u"bin"));
    return ReadTemplate(lang::WithoutCr(StringUtil::GetString(bin)), records);
}

// Files each record twice, by number in records and by file in the map. Both hold the same object,
// so the translations that ParsePack puts in through records are also seen through the map.
Language::TemplateMap Language::ReadTemplate(const String& templateSource,
                                             LangPackRecords& records) {
    records.clear();
    TemplateMap map;
    if (templateSource.IsNull())
        return map;
    core::Ref<LangPackRecord> current;
    lang::ForEachTemplateLine(
        templateSource, [&](std::u16string_view number, const String& file,
                            std::u16string_view positions, const String& source) {
            // A line without a number carries one more source line of the record before it; its
            // file and positions are ignored, and before the first record it is dropped.
            if (number.empty()) {
                if (current)
                    current->From.push_back(source);
                return;
            }
            const int32_t id = lang::RecordNumber(number, u"template");
            auto record = core::New<LangPackRecord>(id, file, source);
            for (size_t start = 0;;) {
                size_t amp = positions.find(u'&', start);
                std::u16string_view pair =
                    positions.substr(start, amp == positions.npos ? positions.npos : amp - start);
                size_t dash = pair.find(u'-');
                std::optional<int32_t> line, segment;
                if (dash != pair.npos) {
                    line = lang::ParseWhole(pair.substr(0, dash));
                    size_t dash2 = pair.find(u'-', dash + 1);
                    segment = lang::ParseWhole(
                        pair.substr(dash + 1, dash2 == pair.npos ? pair.npos : dash2 - dash - 1));
                }
                if (!line || !segment)
                    throw core::FormatException(String(u"template: bad position in record ") +
                                                String(number));
                record->AddPosition(*line, *segment);
                if (amp == positions.npos)
                    break;
                start = amp + 1;
            }
            // The list grows in steps of 512, so a highest number of 600 gives 1024 slots. Numbers
            // without a record stay null, and ParsePack passes over those but throws for numbers
            // beyond the list.
            while (records.size() <= size_t(id))
                records.resize(records.size() + 512);
            records[size_t(id)] = record;
            map[file].push_back(record);
            current = record;
        });
    return map;
}

core::JArray<core::Ref<Language::LangPackRecord>> Language::ReadLangPackRecords(
    const String& langSource) {
    std::vector<core::Ref<LangPackRecord>> list;
    core::Ref<LangPackRecord> open;
    lang::ForEachPackLine(langSource, true, [&](const String& key, const String& value) {
        if (key.IsEmpty()) {
            if (open)
                open->To->push_back(value);
            return;
        }
        if (key[0] != u'#')
            return;
        std::optional<int32_t> n = lang::ParseWhole(key.view().substr(1));
        if (!n)
            return;
        if (*n < 0)
            throw core::FormatException(String(u"language pack: negative record number"));
        // Checked before the resize, so one huge number cannot ask for a huge list.
        if (*n > MAX_RECORD_NUMBER)
            throw core::FormatException(String(u"language pack: record number too large"));
        if (list.size() <= size_t(*n))
            list.resize(size_t(*n) + 1);
        core::Ref<LangPackRecord>& slot = list[size_t(*n)];
        if (!slot)
            slot = core::New<LangPackRecord>(*n, String(), String());
        slot->To->push_back(value);
        open = slot;
    });
    core::JArray<core::Ref<LangPackRecord>> out(int32_t(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        out[int32_t(i)] = list[i];
    return out;
}

// Each line names a file and two character numbers: "text,10,9" makes LF end its lines and TAB
// part its segments.
Language::FormatMap Language::ReadLangPackFormats(const String& text) {
    FormatMap formats;
    if (text.IsNull())
        return formats;
    const String clean = lang::WithoutCr(text);
    const std::u16string_view v = clean.view();
    for (size_t start = 0; start < v.size();) {
        size_t lf = v.find(u'\n', start);
        std::u16string_view line = v.substr(start, lf == v.npos ? v.npos : lf - start);
        start = lf == v.npos ? v.size() : lf + 1;
        if (lang::TrimView(line).empty())
            continue;
        size_t c1 = line.find(u',');
        size_t c2 = c1 == line.npos ? line.npos : line.find(u',', c1 + 1);
        std::optional<int32_t> lineCode, segCode;
        if (c2 != line.npos) {
            lineCode = lang::ParseWhole(line.substr(c1 + 1, c2 - c1 - 1));
            segCode = lang::ParseWhole(line.substr(c2 + 1));
        }
        // The range is tested ahead of the narrowing to char16_t, where 65546 would silently turn
        // into 10.
        if (!lineCode || !segCode || *lineCode < 0 || *lineCode > 0xFFFF || *segCode < 0 ||
            *segCode > 0xFFFF)
            throw core::FormatException(String(u"language_pack_format.txt: bad line: ") +
                                        String(line));
        const String file(line.substr(0, c1));
        // The key is lower-cased to match EntryKey, and a later line for the same file replaces
        // the earlier one.
        formats.insert_or_assign(java::lang::StringEx::ToLowerCase(file),
                                 LangPackFormat(file, char16_t(*lineCode), char16_t(*segCode)));
    }
    return formats;
}

}  // namespace tovel::vanta::util
