// The built-in tables: their runtime copies, the multi-language and console
// maps for the current language code, and the debug view of the keys.

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/LanguageState.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::util {

using core::String;
using tovel::common::cfg::Config;
using tovel::common::cfg::Platforms;

namespace {

// EnsureBuiltIns runs before the guard is taken, so a first call finds the tables built; the
// chosen member is then copied out while builtInLock is held.
Language::Rows Runtime(Language::Rows lang::LanguageState::*member) {
    lang::LanguageState& s = lang::State();
    lang::EnsureBuiltIns(s);
    std::lock_guard g(s.builtInLock);
    return s.*member;
}

// Folds A to Z only and leaves other characters as they are, so the result does not depend on a
// locale.
String LowerAscii(const String& s) {
    std::u16string out(s.view());
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
    return String(out);
}

// The multi-language column for a lower-cased code: 0 for none.
int32_t ColumnOf(std::u16string_view code, bool japanese) {
    // substr cuts at the end of the code, so a code shorter than the prefix compares unequal.
    auto starts = [code](std::u16string_view p) { return code.substr(0, p.size()) == p; };
    if (starts(u"ja"))
        return 0;
    // English is matched whole, not by prefix: "en-gb" falls through to the last line and gets 0
    // when japanese is set, else 1.
    if (code == u"en" || code == u"en-us")
        return 1;
    // Must come before the plain "zh" test, which would otherwise claim "zh-cn" for column 3.
    if (starts(u"zh-cn") || starts(u"zh-sg"))
        return 2;
    if (starts(u"zh"))
        return 3;
    if (starts(u"ko"))
        return 4;
    if (starts(u"th"))
        return 5;
    return japanese ? 0 : 1;
}

bool ConsoleTexts() {
    // Consoles always want these texts; elsewhere the preference is read only in the editor.
    if (Config::Platform() == Platforms::NSwitch || Config::Platform() == Platforms::PS4)
        return true;
    return Config::VANTA_EDITOR && core::Hooks::Get().getPrefString(String(u"JOYSTICK_EMULATION"),
                                                                    String(u"")) == u"joystick";
}

void ReadConsoleFile(int32_t column, std::unordered_map<String, String>& map) {
    // Indexed by the result of ColumnOf, so the order must match its columns: 2 reads
    // console_zh-cn.txt, 3 reads console_zh.txt.
    static constexpr std::u16string_view codes[] = {u"ja", u"en", u"zh-cn", u"zh", u"ko", u"th"};
    const String name = String(u"console_") + String(codes[column]) + String(u".txt");
    core::ByteArray bytes = Storage::Read(Storage::MEDIA_RESOURCE, false, name);
    // Without a file the map keeps what the caller put in it.
    if (bytes.IsNull())
        return;
    const String text = StringUtil::GetString(bytes);
    std::u16string noCr;
    for (char16_t c : text)
        if (c != u'\r')
            noCr.push_back(c);
    String key;
    bool haveKey = false;
    std::u16string_view v = noCr;
    size_t start = 0;
    // The bound is inclusive so that text after the last line feed is still handled; start = size
    // + 1 ends the loop.
    while (start <= v.size()) {
        size_t lf = v.find(u'\n', start);
        String line = String(v.substr(start, lf == v.npos ? v.npos : lf - start)).Trim();
        start = lf == v.npos ? v.size() + 1 : lf + 1;
        // Skipping leaves haveKey alone, so blank lines and comments may stand between a key and
        // its text.
        if (line.IsEmpty() || line.StartsWith(u"//"))
            continue;
        if (int32_t n = lang::PositionPrefixLength(line))
            line = line.Substring(n);
        if (!haveKey) {
            key = line;
            haveKey = true;
        } else {
            // Replaces an entry of the same key from the built-in table or from earlier in the
            // file. A last key with no line after it is dropped.
            map[key] = line;
            haveKey = false;
        }
    }
}

}  // namespace

Language::Rows Language::BUILTIN_TRANSLATE_TABLE() {
    return Runtime(&lang::LanguageState::builtInTranslate);
}

Language::Rows Language::BUILTIN_SOFTLABEL_TABLE() {
    return Runtime(&lang::LanguageState::builtInSoftLabel);
}

Language::Rows Language::BUILTIN_MULTI_LANG_TABLE() {
    return Runtime(&lang::LanguageState::builtInMultiLang);
}

Language::Rows Language::BUILTIN_CONSOLE_TABLE() {
    return Runtime(&lang::LanguageState::builtInConsole);
}

// Fills a fresh table and stores it only when complete, so a reader of multiLang does not meet a
// half-filled one.
void Language::MakeBuiltInMultiLangTable() {
    lang::LanguageState& s = lang::State();
    auto table = std::make_shared<lang::MultiLangTable>();
    table->code = GetLanguageCode();
    const bool japanese = Japanese();
    const String code = LowerAscii(table->code);
    const int32_t column = ColumnOf(code.view(), japanese);
    // Column 0 leaves texts empty and does not ask for the language pack either.
    if (column != 0) {
        for (const Row& row : BUILTIN_MULTI_LANG_TABLE()) {
            if (row.size() < 2)
                continue;
            // Falls back to the English cell: for "ko" (column 4), a row of three cells or one
            // with an empty fifth cell yields row[1].
            String cell =
                row.size() > column && !String::IsNullOrEmpty(row[column]) ? row[column] : row[1];
            if (!String::IsNullOrEmpty(cell))
                table->texts[row[0]] = cell;
        }
        // Runs after the table so that entries of the pack win over built-in cells with the same
        // key.
        for (auto& [key, value] : s.services.builtInLanguagePack(code, true))
            table->texts[key] = value;
    }
    if (ConsoleTexts()) {
        for (const Row& row : BUILTIN_CONSOLE_TABLE())
            if (row.size() >= 2)
                table->console[row[0]] = row[1];
        // Also last on purpose, since the file overrides the console table.
        ReadConsoleFile(column, table->console);
    }
    s.multiLang.store(table);
}

void Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(const DrawStringFn& drawString, int32_t viewW,
                                                   int32_t viewH, int32_t frame) {
    if (!Japanese()) {
        Log::Info(String(u"DrawDisplay_BUILTIN_TRANSLATE_TABLE    [not japanese]"), nullptr);
        return;
    }
    // Below one text line of 12 there is nothing to draw.
    if (viewH < 12)
        return;
    const Rows rows = BUILTIN_TRANSLATE_TABLE();
    const int32_t n = rows.size();
    const int32_t lines = viewH / 12;
    // A negative frame would make a negative index; the view just wraps.
    auto index = [n](int32_t v) { return ((v % n) + n) % n; };
    // Each frame number is one page of two rows per line: with viewH 480 there are 40 lines, so
    // frame 1 starts at row 80, and in a table of 100 rows frame 2 starts at 160 % 100 = 60.
    const int32_t start = index(frame * lines * 2);
    for (int32_t j = 0; j < lines; ++j) {
        drawString(rows[index(start + 2 * j)][0], 0, j * 12);
        // Even offsets go to the left half and odd ones to the right, so reading runs across
        // before down.
        drawString(rows[index(start + 2 * j + 1)][0], viewW / 2, j * 12);
    }
}

}  // namespace tovel::vanta::util
