// Translators' templates and their optimiser, and the built-in pack that
// pairs the framework's own texts with their translations.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JLocale.h"
#include "framework/core/JNumber.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/LanguagePack.h"
#include "framework/lang/LanguagePackText.h"
#include "framework/lang/LanguageState.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/PlayerPrefs.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::util {

using core::String;
using tovel::common::cfg::Config;

namespace {

using Record = Language::LangPackRecord;
using RecordRef = core::Ref<Record>;

// Touches A to Z only, so the result does not depend on the system locale: "zh-TW" becomes
// "zh-tw".
std::u16string LowerAscii(std::u16string_view v) {
    std::u16string out(v);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
    return out;
}

// Strips whole runs of quotes at both ends and leaves inner ones. The result is a view into the
// argument and lives no longer than its text.
std::u16string_view TrimQuotes(std::u16string_view v) {
    while (!v.empty() && v.front() == u'"')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == u'"')
        v.remove_suffix(1);
    return v;
}

// Pads with leading zeros to five digits: "42" becomes "00042". A longer number is left as it is.
std::u16string Pad5(std::u16string_view number) {
    std::u16string out;
    if (number.size() < 5)
        out.assign(5 - number.size(), u'0');
    out += number;
    return out;
}

// Every lone double quote doubled; a pair already doubled stays one pair.
std::u16string DoubleQuotesOnce(std::u16string_view v) {
    std::u16string out;
    out.reserve(v.size() + 4);
    for (size_t i = 0; i < v.size(); ++i) {
        out.push_back(v[i]);
        if (v[i] != u'"')
            continue;
        // Steps over the second quote of a pair, whose place is taken by the push below. Three
        // quotes in a row thus become four: one kept pair and one doubled single.
        if (i + 1 < v.size() && v[i + 1] == u'"')
            ++i;
        out.push_back(u'"');
    }
    return out;
}

// Doubles each quote without looking at its neighbour, unlike DoubleQuotesOnce: two adjacent
// quotes become four. Meant for text that holds no escaping yet.
std::u16string DoubleQuotes(std::u16string_view v) {
    std::u16string out;
    out.reserve(v.size() + 4);
    for (char16_t c : v) {
        out.push_back(c);
        if (c == u'"')
            out.push_back(u'"');
    }
    return out;
}

// A leading "<po=...>" and a trailing "</po>", as often as they come.
std::u16string_view WithoutPositionTags(std::u16string_view v) {
    // Repeats until a pass removes nothing, so nested tags go too. A tag with an empty value,
    // "<po=>", has its bracket at index 4 and is kept.
    for (;;) {
        const size_t before = v.size();
        if (v.starts_with(u"<po=")) {
            const size_t close = v.find(u'>', 4);
            if (close != std::u16string_view::npos && close > 4)
                v.remove_prefix(close + 1);
        }
        if (v.ends_with(u"</po>"))
            v.remove_suffix(5);
        if (v.size() == before)
            return v;
    }
}

// Null bytes give a null string. A leading byte order mark is dropped, as it would otherwise
// become part of the first cell.
String Utf8(const core::ByteArray& bytes) {
    if (bytes.IsNull())
        return String();
    std::string_view v(reinterpret_cast<const char*>(bytes.data()), size_t(bytes.size()));
    if (v.substr(0, 3) == "\xEF\xBB\xBF")
        v.remove_prefix(3);
    return String::FromUtf8(v);
}

std::u16string WithoutCr(std::u16string_view v) {
    std::u16string out;
    out.reserve(v.size());
    for (char16_t c : v)
        if (c != u'\r')
            out.push_back(c);
    return out;
}

// Lines end at LF; the last may lack one.
template <class F>
void ForEachLine(std::u16string_view text, F&& f) {
    // An ending line feed yields one more, empty line: "a\n" calls f with "a" and then with "".
    // Empty text calls f once, so f must cope with an empty line.
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find(u'\n', pos);
        if (end == std::u16string_view::npos)
            end = text.size();
        f(text.substr(pos, end - pos));
        if (end == text.size())
            break;
        pos = end + 1;
    }
}

// The value of the first `"?@key"?,"?([^"\r\n]*)"?` in text: where group 1
// starts and how long it is.
std::optional<std::pair<size_t, size_t>> HeaderValue(std::u16string_view text,
                                                     std::u16string_view key) {
    // An occurrence of the key that no comma follows, such as one inside another value, is passed
    // over and the search goes on. The result is an offset and length rather than a view, so that
    // a caller can replace the value in place.
    for (size_t at = text.find(key); at != std::u16string_view::npos; at = text.find(key, at + 1)) {
        size_t p = at + key.size();
        // The key's closing quote is skipped only when a comma comes right after it.
        if (p < text.size() && text[p] == u'"' && p + 1 < text.size() && text[p + 1] == u',')
            ++p;
        if (p >= text.size() || text[p] != u',')
            continue;
        ++p;
        if (p < text.size() && text[p] == u'"')
            ++p;
        size_t end = p;
        while (end < text.size() && text[end] != u'"' && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        return std::pair{p, end - p};
    }
    return std::nullopt;
}

// Adds up string sizes in 64 bits, for the optimiser's before and after figures.
int64_t Length(const std::vector<String>& lines) {
    int64_t n = 0;
    for (const String& l : lines)
        n += l.size();
    return n;
}

}  // namespace

std::vector<std::pair<int32_t, String>> Language::ReadBuiltInPackEntry(
    const core::ByteArray& bytes) {
    std::vector<std::pair<int32_t, String>> out;
    if (bytes.IsNull())
        return out;
    const String text = String::FromUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), size_t(bytes.size())));
    const std::u16string_view all = text.view();
    size_t pos = 0;
    while (pos <= all.size()) {
        size_t end = all.find(u'\n', pos);
        if (end == std::u16string_view::npos)
            end = all.size();
        const std::u16string_view line = all.substr(pos, end - pos);
        // When no line feed was found, this moves past the end of the text and so ends the loop.
        pos = end + 1;
        if (line.empty())
            continue;  // also the one after a final line feed
        // Only the first comma separates, so the text may hold commas: 12,"Yes, really" gives 12
        // and Yes, really.
        const size_t comma = line.find(u',');
        if (comma == std::u16string_view::npos)
            throw core::FormatException(String(u"built-in language pack: a line without a comma"));
        const std::optional<int32_t> n = lang::ParseWhole(TrimQuotes(line.substr(0, comma)));
        if (!n)
            throw core::FormatException(String(u"built-in language pack: not a number: ") +
                                        String(line.substr(0, comma)));
        out.emplace_back(*n, String(TrimQuotes(line.substr(comma + 1))));
    }
    return out;
}

Language::TextPairs Language::GetBuiltInLanguagePack(const String& code, bool jp) {
    TextPairs out;
    // Source and translation sit in separate entries of one archive and are joined by line number.
    // Without an archive, or without an entry for the code, the result is empty rather than an
    // error.
    const core::ByteArray archive = lang::State().services.builtInPackArchive();
    if (archive.IsNull())
        return out;
    auto jar = core::New<JarInflater>(archive);
    // Closes the archive on each way out, including the FormatException that ReadBuiltInPackEntry
    // may throw.
    struct Close {
        JarInflater& jar;
        ~Close() { jar.Close(); }
    } close{*jar};
    jar->SetUseLanguagePack(false);

    const std::u16string c = code.IsNull() ? std::u16string() : LowerAscii(code.view());
    // The full code is tried first, then the part before the hyphen: "fr-FR" looks for fr-fr.csv
    // and then fr.csv. A bare "zh" is first taken as zh-tw.
    String entry(c == u"zh" ? std::u16string(u"zh-tw.csv") : c + u".csv");
    if (!jar->Exist(entry))
        entry = String(c.substr(0, c.find(u'-')) + u".csv");
    if (!jar->Exist(entry))
        return out;

    // Ordered by line number, which sets the order of the result. The optionals tell a line that
    // is absent from one whose text is empty; a number found on one side only is dropped below.
    std::map<int32_t, std::pair<std::optional<String>, std::optional<String>>> pairs;
    for (auto& [n, text] :
         ReadBuiltInPackEntry(jar->GetData(jp ? String(u"ja.csv") : String(u"en.csv"))))
        pairs[n].first = std::move(text);
    for (auto& [n, text] : ReadBuiltInPackEntry(jar->GetData(entry)))
        pairs[n].second = std::move(text);

    std::unordered_map<String, size_t> at;
    for (auto& [n, pair] : pairs) {
        if (!pair.first || !pair.second)
            continue;
        auto [it, fresh] = at.try_emplace(*pair.first, out.size());
        if (fresh)
            out.emplace_back(*pair.first, *pair.second);
        else
            out[it->second].second = *pair.second;
    }
    return out;
}

// ---- templates ----

void Language::MakeLangPackTemplate(bool japanese, int32_t version, String& file, String& orgData,
                                    String& copyData, bool separate) {
    // Writes the header, then one record per template line, then lets OptimizeLanguagePack shrink
    // the text and builds the file name from what was learned on the way. The shared pointer keeps
    // this one pack state alive, so title, code and records stay consistent throughout.
    const std::shared_ptr<const lang::PackState> pack = lang::Pack();
    // Counts filled slots only, since the record table has null entries for unused numbers.
    size_t loaded = 0;
    if (pack->records)
        for (const RecordRef& r : *pack->records)
            loaded += r ? 1 : 0;
    // Separation is honoured only for the Japanese template and while no pack records are loaded.
    separate = separate && japanese && loaded == 0;
    // Translations of the loaded pack are copied into the template only in debug builds.
    const bool usePack = Config::DEBUG && loaded > 0;

    // Null means no emulated language. An empty setting is turned back into null below, so the
    // later tests need only IsNull.
    String emulated;
    if (Config::VANTA_EDITOR) {
        auto read = [] {
            return PlayerPrefs::GetString(String(u"LANGUAGE_EMULATION"), String::Empty());
        };
        auto* app = tovel::vanta::ui::IApplication::GetCurrentApp();
        if (app) {
            // The lambda writes to a local by reference, so it must have finished before the test
            // that follows reads the value.
            app->RunOnUiThread([&emulated, read] { emulated = read(); }, true);
        } else {
            emulated = read();
        }
        if (String::IsNullOrEmpty(emulated))
            emulated = String();
    }

    // The English template without a copied pack takes the current language's pairs; otherwise an
    // emulated language supplies them. With neither, the list stays empty and template texts go
    // out untranslated.
    TextPairs pairs;
    if (!usePack && !japanese)
        pairs = GetBuiltInLanguagePack(GetLanguageCode(), false);
    else if (!emulated.IsNull())
        pairs = GetBuiltInLanguagePack(emulated, japanese);

    const char16_t* templateName =
        japanese ? u"language_pack_template_ja.txt" : u"language_pack_template_en.txt";
    const core::ByteArray templateBytes =
        lang::State().services.readResource(String(std::u16string_view(templateName)));
    // Checked before anything is written, so a missing template leaves no output behind.
    if (templateBytes.IsNull())
        throw core::IOException(String(std::u16string_view(templateName)) + u" is missing");
    // Carriage returns are removed here because the last cell of a line runs up to the line feed
    // and is compared whole.
    const String templateSource = String(WithoutCr(Utf8(templateBytes).view()));

    String title, code;
    if (usePack) {
        title = pack->title;
        code = pack->code;
    } else {
        title = japanese ? String(u"日本語") : String(u"English");
        if (!emulated.IsNull()) {
            code = emulated;
            static constexpr std::u16string_view kNames[][2] = {
                {u"zh-CN", u"简体字"},       {u"zh-TW", u"繁體字"},     {u"ko-KR", u"한국어"},
                {u"th-TH", u"ไทย"},          {u"fr-FR", u"フランス語"}, {u"de-DE", u"ドイツ語"},
                {u"es-ES", u"スペイント語"}, {u"it-IT", u"イタリア語"}, {u"pt-BR", u"ポルトガル語"},
                {u"ru-RU", u"ロシア語"},     {u"tr-TR", u"トルコ語"},   {u"hi-IN", u"インディ語"},
            };
            // Compared without regard to case. An emulated code missing from the list keeps the
            // title of the base language chosen above.
            for (const auto& [c, name] : kNames)
                if (LowerAscii(c) == LowerAscii(emulated.view()))
                    title = String(name);
        } else {
            code = japanese ? String(u"ja-JP") : String(u"en-US");
        }
    }

    // Builds one header line of two quoted cells, without a line feed: "@scale","auto".
    auto quoted = [](std::u16string_view key, std::u16string_view value) {
        std::u16string line = u"\"";
        line += key;
        line += u"\",\"";
        line += value;
        line += u"\"";
        return line;
    };
    // The last two decimal digits are the minor part and are padded to two places: 1205 is written
    // as 12.05.
    const int32_t minor = version % 100;
    const std::u16string version2 = std::u16string(minor >= 0 && minor < 10 ? u"0" : u"") +
                                    std::u16string(java::lang::JString::ValueOf(minor).view());
    // Line feeds are put before lines, not after them. The optimiser relies on this: it finds the
    // first record by a line feed followed by a quote and a number sign.
    std::u16string out;
    out += quoted(u"@title", title.IsNull() ? u"" : title.view());
    out += u"\n" + quoted(u"@language", code.IsNull() ? u"" : code.view());
    out += u"\n" + quoted(u"@scale", u"auto");
    out +=
        u"\n" + quoted(u"@appli", std::u16string(java::lang::JString::ValueOf(Config::PID).view()) +
                                      u" - Do not change");
    out +=
        u"\n" + quoted(u"@version",
                       std::u16string(java::lang::JString::ValueOf(int32_t(version / 100)).view()) +
                           u"." + version2 + u" - Do not change");
    out += u"\n" + quoted(u"@author", u"quillmere");

    // The Japanese cells of the multi-language table: the framework's own
    // texts, which packs never carry.
    std::unordered_map<String, bool> multi;
    for (const Row& row : BUILTIN_MULTI_LANG_TABLE()) {
        if (row.IsNull() || row.size() < 1 || row[0].IsNull())
            continue;
        multi.emplace(row[0], true);
        // Stored a second time with each line feed spelled as backslash and n, so that a template
        // cell written that way is recognised too.
        multi.emplace(StringUtil::Replace(row[0], String(u"\n"), String(u"\\n")), true);
    }

    // Remembers across lines that the last record was copied from the loaded pack. Its unnumbered
    // continuation lines in the template must then be skipped, or source text would follow the
    // translation.
    String copiedCode;
    bool copied = false;
    ForEachLine(templateSource.view(), [&](std::u16string_view line) {
        // A line is number, entry, a third cell that is not used, and source. The source is all
        // that follows the third comma, so it may contain commas itself; a line with fewer commas
        // has an empty source.
        size_t c1 = line.find(u',');
        size_t c2 = c1 == line.npos ? line.npos : line.find(u',', c1 + 1);
        size_t c3 = c2 == line.npos ? line.npos : line.find(u',', c2 + 1);
        const std::u16string_view number = line.substr(0, c1);
        const std::u16string_view entry =
            c1 == line.npos ? std::u16string_view() : line.substr(c1 + 1, c2 - c1 - 1);
        const std::u16string_view source =
            c3 == line.npos ? std::u16string_view() : line.substr(c3 + 1);
        if (copied && number.empty())
            return;
        if (!number.empty() && multi.count(String(source)))
            return;
        if (usePack && !number.empty()) {
            const std::optional<int32_t> n = lang::ParseWhole(number);
            if (!n)
                throw core::FormatException(String(u"template: not a record number: ") +
                                            String(number));
            // A number outside the loaded table counts as having no record, and the line then
            // falls through to the template text.
            const RecordRef r = *n >= 0 && size_t(*n) < pack->records->size()
                                    ? (*pack->records)[size_t(*n)]
                                    : RecordRef();
            if (r && r->To && !r->To->empty()) {
                bool first = true;
                for (const String& to : *r->To) {
                    // The first text carries the record number and further ones start with a bare
                    // comma, the form in which a record continues over several lines. Quotes go
                    // through DoubleQuotesOnce, so pairs already doubled in the pack are not
                    // doubled again.
                    out += u"\n";
                    out += first ? u"\"#" + Pad5(number) + u"\",\"" : std::u16string(u",\"");
                    out += DoubleQuotesOnce(to.view());
                    out += u"\"";
                    first = false;
                }
                // Also used at the end, to name the file after the pack's language.
                copiedCode = pack->code;
                copied = true;
                return;
            }
        }
        std::u16string_view text = source;
        String replaced;
        if (!pairs.empty() && entry == u"lib.language") {
            // Only entries under lib.language are looked up, and a pair is used up by its first
            // match.
            for (auto it = pairs.begin(); it != pairs.end(); ++it) {
                if (it->first.view() == text) {
                    // Copied out before the erase, because text is a view and must not point into
                    // the removed pair.
                    replaced = it->second;
                    pairs.erase(it);
                    text = replaced.view();
                    break;
                }
            }
        }
        text = WithoutPositionTags(text);
        // A source that is empty once its position tags are gone writes no line at all.
        if (!text.empty()) {
            out += u"\n";
            out += number.empty() ? std::u16string(u",\"") : u"\"#" + Pad5(number) + u"\",\"";
            out += DoubleQuotes(text);
            out += u"\"";
        }
        // The template's own text was used, so continuation lines that follow belong in the
        // output.
        copied = false;
    });

    const String text(out);
    const std::string utf8 = text.ToUtf8();
    // Written before the optimiser runs, so the full text is on disk even if that step throws.
    Storage::Write(Storage::MEDIA_DATAFOLDER, true, String(u"text.txt"),
                   core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(utf8.data()),
                                           int32_t(utf8.size())));

    // Set before the attempt: should the optimiser fail, the caller still gets the full text, with
    // no separated part.
    orgData = text;
    copyData = String();
    String footer;
    try {
        String original, copy;
        OptimizeLanguagePack(text, templateSource, footer, original, copy, separate);
        orgData = original;
        if (!String::IsNullOrEmpty(copy))
            copyData = copy;
    } catch (const std::exception& e) {
        // Debug builds pass the failure on; others log it and carry on with the unshrunk text.
        if (Config::DEBUG)
            throw;
        Log::Info(String(u"OptimizeLanguagePack"), &e);
    }

    // The optimiser's own footer, taken from the name of an archive pack, comes first. Next is the
    // emulated language, where "zh-CN" gives "sc" and "fr-FR" gives "fr", and last "_ja" for the
    // Japanese template.
    if (!emulated.IsNull() && footer.IsNull()) {
        const std::u16string e = LowerAscii(emulated.view());
        footer = e == u"zh-cn"   ? String(u"sc")
                 : e == u"zh-tw" ? String(u"tc")
                                 : String(e.substr(0, e.find(u'-')));
    }
    if (footer.IsNull() && japanese)
        footer = String(u"_ja");
    std::u16string name(Config::OUTPUT_CSV_NAME.IsNull() ? u"" : Config::OUTPUT_CSV_NAME.view());
    if (!String::IsNullOrEmpty(footer)) {
        // Exactly one underscore is wanted between name and footer, so "_ja" gets no second one.
        if (!footer.view().starts_with(u'_'))
            name += u'_';
        name += footer.view();
    }
    // Applies only when no footer was found: a copied pack with code "pt-BR" adds "_pt_BR".
    // American English adds nothing.
    if (!copiedCode.IsNull() && footer.IsNull() && LowerAscii(copiedCode.view()) != u"en-us") {
        std::u16string c(copiedCode.view());
        for (char16_t& ch : c)
            if (ch == u'-')
                ch = u'_';
        if (!c.starts_with(u'_'))
            name += u'_';
        name += c;
    }
    // Keeps ASCII letters, digits and underscores: "my pack-1_ja" becomes "mypack1_ja". The
    // extension is added afterwards, since its dot would be dropped here.
    std::u16string clean;
    for (char16_t ch : name)
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
            (ch >= u'0' && ch <= u'9') || ch == u'_')
            clean.push_back(ch);
    file = String(clean + u".csv");
    if (Config::PRINT)
        Log::Print(String(u"OUTPUT_NAME    file[") + file + u"]");
}

void Language::MakeLangPackTemplate(bool japanese, int32_t version, String& file, String& data) {
    // With separation off nothing is split away, so this local is filled with null and can be
    // ignored.
    String copy;
    MakeLangPackTemplate(japanese, version, file, data, copy, false);
}

// ---- the optimiser ----

void Language::OptimizeLanguagePack(const String& data, const String& templateSource,
                                    String& fileFooter, String& originalText, String& copyText,
                                    bool separate) {
    // Stays null unless an archive pack supplies a footer; the caller tests for that before using
    // its own.
    fileFooter = String();
    const std::u16string_view all = data.IsNull() ? std::u16string_view() : data.view();
    // Everything before this line feed is the header, which therefore has no line feed at its end.
    // Null or recordless data throws.
    const size_t firstRecord = all.find(u"\n\"#");
    if (firstRecord == std::u16string_view::npos)
        throw core::FormatException(String(u"language pack: no record line"));
    std::u16string header(all.substr(0, firstRecord));

    const core::JArray<RecordRef> read = ReadLangPackRecords(data);
    std::vector<RecordRef> records(read.begin(), read.end());
    // The pack text supplies numbers and translations; resource file, positions and source texts
    // come from the template record of the same number. Both passes below compare those sources.
    LangPackRecords templ;
    ReadTemplate(templateSource, templ);
    for (size_t n = 0; n < records.size() && n < templ.size(); ++n) {
        if (records[n] && templ[n]) {
            records[n]->File = templ[n]->File;
            records[n]->Positions = templ[n]->Positions;
            records[n]->From = templ[n]->From;
        }
    }
    // Measured before any text is rewritten, as the baseline for the printed saving.
    int64_t before = 0;
    for (const RecordRef& r : records)
        if (r)
            before += Length(*r->To);
    int64_t after = before;

    // Numbered names refer to the first of their kind.
    std::unordered_map<String, core::Ref<NameElement>> names;
    for (size_t n = 0; n < records.size(); ++n) {
        const RecordRef& r = records[n];
        // Only records with a single source and a single translation are candidates, because a
        // formula takes the place of one text.
        if (!r || r->From.size() != 1 || r->To->size() != 1)
            continue;
        auto element = core::New<NameElement>(java::lang::JString::ValueOf(int32_t(n)), r->From[0]);
        if (element->Text.IsEmpty())
            continue;
        // The lowest record number with a given Text keeps its translation and becomes the target;
        // later ones are turned into references to it.
        auto [it, fresh] = names.try_emplace(element->Text, element);
        if (fresh)
            continue;
        const core::Ref<NameElement>& first = it->second;
        // Has to come before the assignment below, while the old text can still be measured.
        after -= (*r->To)[0].size();
        const std::u16string ref = u"#" + Pad5(first->Id.view());
        std::u16string formula;
        if (first->Footer.IsEmpty()) {
            formula = u"=" + ref;
        } else {
            // Cuts the first name's footer off and adds this one's own. If record 12 has the
            // footer "1" and this one "2", the formula is =MID(#00012,1,-1)&'2'. When the first
            // has no footer, it is simply =#00012.
            formula = u"=MID(" + ref + u",1,-" +
                      std::u16string(java::lang::JString::ValueOf(first->Footer.size()).view()) +
                      u")&'" + std::u16string(element->Footer.view()) + u"'";
        }
        (*r->To)[0] = String(formula);
        // A plain pointer, valid because the records vector holds its target until the method
        // ends. It marks this record as a formula and is followed again when the output is split.
        r->RefRecord = records[size_t(java::lang::JInteger::ParseInt(first->Id))].get();
    }

    // What the archive's folder packs already translate.
    lang::LanguageState& s = lang::State();
    const core::ByteArray archive = s.services.readResource(String(u"language.dat"));
    // Without the archive this whole step is left out, and the formulas are the only change.
    if (!archive.IsNull()) {
        const core::Ref<java::util::JLocale> loc = s.services.locale();
        // A device locale of "pt-BR" gives "pt-br" here and "pt" in the next line, the two forms
        // that pack codes are scored against.
        const std::u16string locale = loc ? LowerAscii(loc->ToString().view()) : u"";
        const std::u16string lang = locale.substr(0, locale.find(u'-'));
        auto jar = core::New<JarInflater>(archive);
        struct Close {
            JarInflater& jar;
            ~Close() { jar.Close(); }
        } close{*jar};
        jar->SetUseLanguagePack(false);
        // A vector rather than a map, to keep the folders in archive order. That order matters: a
        // later folder's header values and footer replace those of an earlier one. Entries outside
        // a folder are ignored.
        std::vector<std::pair<std::u16string, std::vector<String>>> folders;
        for (const String& name : jar->GetFiles()) {
            const std::u16string_view v = name.view();
            const size_t slash = v.rfind(u'/');
            if (slash == std::u16string_view::npos)
                continue;
            const std::u16string folder(v.substr(0, slash));
            auto f = std::find_if(folders.begin(), folders.end(),
                                  [&](const auto& e) { return e.first == folder; });
            if (f == folders.end()) {
                folders.emplace_back(folder, std::vector<String>{});
                f = folders.end() - 1;
            }
            f->second.push_back(name);
        }
        // Picks at most one pack per folder, the one whose @language suits the device best.
        for (const auto& [folder, entries] : folders) {
            String winner;
            int32_t best = 0;
            for (const String& entry : entries) {
                if (!entry.view().ends_with(u".csv"))
                    continue;
                const String text = Utf8(jar->GetData(entry));
                const std::u16string_view t = text.IsNull() ? std::u16string_view() : text.view();
                const size_t key = t.find(u"@language");
                if (key == std::u16string_view::npos)
                    continue;
                const size_t comma = t.find(u',', key);
                if (comma == std::u16string_view::npos)
                    continue;
                size_t lf = t.find(u'\n', comma);
                if (lf == std::u16string_view::npos)
                    lf = t.size();
                std::u16string_view value = t.substr(comma + 1, lf - comma - 1);
                // Drops the unit before the line feed, a carriage return or the closing quote;
                // remaining quotes go below. A cell "fr-FR" followed by CR LF loses the CR here,
                // then both quotes, leaving fr-fr.
                if (!value.empty())
                    value.remove_suffix(1);
                std::u16string code = LowerAscii(value);
                if (!code.empty() && code.front() == u'"')
                    code.erase(0, 1);
                if (!code.empty() && code.back() == u'"')
                    code.pop_back();
                // An exact locale scores 2, a bare language code 1, anything else 0. On a "pt-br"
                // device "pt" is accepted but "pt-pt" is not.
                const int32_t score =
                    code == locale ? 2 : (code.find(u'-') == code.npos && code == lang ? 1 : 0);
                // Strictly greater, so the first of several equal entries wins and a score of 0 is
                // not chosen.
                if (score > best) {
                    best = score;
                    winner = entry;
                }
            }
            if (winner.IsNull())
                continue;
            // The folder's pack is numbered by the folder's own template, so its records are
            // resolved through that one and later matched by source text, not by number.
            LangPackRecords folderTemplate;
            ReadTemplate(Utf8(jar->GetData(String(folder + u"/language_pack_template_ja.txt"))),
                         folderTemplate);
            const String packText(WithoutCr(Utf8(jar->GetData(winner)).view()));
            for (std::u16string_view key : {u"@title", u"@language", u"@author"}) {
                // Searched again for each key, because a replaced value may change the length of
                // the header and shift the offsets after it.
                const auto in = HeaderValue(header, key);
                if (!in)
                    continue;
                const auto from = HeaderValue(packText.view(), key);
                // A key that the pack lacks empties the value in the header; a key that the header
                // lacks is not added.
                const std::u16string value =
                    from ? std::u16string(packText.view().substr(from->first, from->second)) : u"";
                header.replace(in->first, in->second, value);
            }
            const std::u16string_view w = winner.view();
            if (w.ends_with(u".csv")) {
                // The footer is the run of letters between the last underscore and the extension:
                // "app/lang_fr.csv" gives "fr". A name such as "app/fr.csv" has no underscore
                // there and leaves the footer as it was.
                size_t b = w.size() - 4;
                size_t a = b;
                while (a > 0 && ((w[a - 1] >= u'a' && w[a - 1] <= u'z') ||
                                 (w[a - 1] >= u'A' && w[a - 1] <= u'Z')))
                    --a;
                if (a < b && a > 0 && w[a - 1] == u'_')
                    fileFooter = String(w.substr(a, b - a));
            }
            const core::JArray<RecordRef> packRecords = ReadLangPackRecords(packText);
            for (const RecordRef& pr : packRecords) {
                if (!pr || size_t(pr->Id) >= folderTemplate.size() ||
                    !folderTemplate[size_t(pr->Id)])
                    continue;
                // One formula among the texts rules out the whole record, since its references use
                // the numbers of that pack and would point to other records here.
                bool formula = false;
                for (const String& to : *pr->To)
                    formula = formula || to.view().starts_with(u'=');
                if (!formula)
                    folderTemplate[size_t(pr->Id)]->To = pr->To;
            }
            // Grouped by resource file, so sources are compared only within the same file. The
            // pointers belong to folderTemplate and are used up before this folder's turn ends.
            std::unordered_map<String, std::vector<Record*>> byFile;
            for (const RecordRef& t : folderTemplate)
                if (t && !t->From.empty())
                    byFile[t->File].push_back(t.get());
            for (const RecordRef& r : records) {
                // A record already turned into a formula keeps it.
                if (!r || r->RefRecord)
                    continue;
                auto group = byFile.find(r->File);
                if (group == byFile.end())
                    continue;
                for (Record* t : group->second) {
                    // The folder record needs a translation and the same sources in the same
                    // order; the first that fits is taken.
                    if (t->To->empty() || t->From.size() != r->From.size() ||
                        !std::equal(t->From.begin(), t->From.end(), r->From.begin(),
                                    [](const String& a, const String& b) { return a == b; }))
                        continue;
                    // Subtracted before To is replaced, since it is the old texts that are
                    // measured.
                    after -= Length(*r->To);
                    r->RefOther = true;
                    r->To = t->To;
                    break;
                }
            }
        }
    }

    // The original starts with the header, while the copy starts empty so that it can be told
    // below whether anything was separated.
    std::u16string original = header, copy;
    for (size_t n = 0; n < records.size(); ++n) {
        const RecordRef& r = records[n];
        if (!r)
            continue;
        // A formula goes with the record it refers to; otherwise it would name a number that is in
        // the other output.
        const bool separated =
            separate && (r->RefOther || (r->RefRecord && r->RefRecord->RefOther));
        std::u16string& target = separated ? copy : original;
        const std::u16string number = Pad5(java::lang::JString::ValueOf(int32_t(n)).view());
        bool first = true;
        for (const String& to : *r->To) {
            // Still empty only before the first separated record, whose line feed is added
            // together with the header below.
            if (!target.empty())
                target += u"\n";
            target += first ? u"\"#" + number + u"\",\"" : std::u16string(u",\"");
            target += to.view();
            target += u"\"";
            first = false;
        }
    }
    // The separated part gets the same header and is thus a complete pack; with nothing separated
    // it stays the empty string.
    if (!copy.empty())
        copy = header + u"\n" + copy;
    if (Config::PRINT) {
        // Guards against dividing by zero when there was no text. In whole percent: from 2000 to
        // 1500 characters gives 500 * 100 / 2000 = 25.
        const int64_t saved = before == 0 ? 0 : (before - after) * 100 / before;
        Log::Print(String(u"言語パックの最適化:") + java::lang::JString::ValueOf(before) + u" => " +
                   java::lang::JString::ValueOf(after) + u" 文字 (-" +
                   java::lang::JString::ValueOf(saved) + u"%)");
    }
    originalText = String(original);
    copyText = String(copy);
}

}  // namespace tovel::vanta::util
