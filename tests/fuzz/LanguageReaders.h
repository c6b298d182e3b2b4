#pragma once
// The body of the language fuzz target, shared with the test that replays
// its committed seeds in every build.
//
// The input is what a replaced resource archive or a language pack could
// hand the language: an archive with "softkey.txt" and "text.txt", or such a
// file itself, and any text to translate. Expected failures are the system's
// exceptions from the archive reader; the tables and the look-up must take
// anything. A crash, a hang, an escaping exception or a result out of
// proportion to its input is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/lang/Language.h"
#include "framework/resource/JarInflater.h"

namespace fuzz {

// A result may hold a table cell (no longer than the input or the longest
// built-in row) and closing tags for the input's tags, never more.
inline void CheckProportion(const core::String& in, size_t inputSize, const core::String& out) {
    if (!out.IsNull() && size_t(out.size()) > 3 * (size_t(in.size()) + inputSize) + 1024)
        std::abort();
}

inline void Translate(const core::String& text, size_t inputSize) {
    using tovel::vanta::util::Language;
    CheckProportion(text, inputSize, Language::TranslateText(text, true));
    CheckProportion(text, inputSize, Language::TranslateText(text, false));
    CheckProportion(text, inputSize, Language::TranslateSoftLabel(text));
    CheckProportion(text, inputSize, Language::AdjustMacroScope(text));
    Language::LT(text, core::String(u"1\t2"));
}

inline void RunLanguageTables(const uint8_t* data, size_t size) {
    using tovel::vanta::util::JarInflater;
    using tovel::vanta::util::Language;
    if (size > (1u << 16))
        return;
    tovel::common::cfg::Config::PRINT = false;
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = Language::ENGLISH;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data, int32_t(size));
    const core::String text =
        core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));

    // Arbitrary text over the fixed tables.
    static constexpr std::string_view fixed = "\xE8\xB5\xA4\tRed\n<co=FF0000>a\tb";
    Language::SetTextTable(Language::ReadTableRows(
        core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(fixed.data()),
                                int32_t(fixed.size())),
        true));
    Translate(text, size);

    // Tables built from the input, as an archive and as a table file.
    try {
        JarInflater jar(bytes);
        if (jar.Exist(u"softkey.txt"))
            Language::SetSoftLabelTable(
                Language::ReadTableRows(jar.GetData(u"softkey.txt"), false));
        if (jar.Exist(u"text.txt"))
            Language::SetTextTable(Language::ReadTableRows(jar.GetData(u"text.txt"), true));
    } catch (const core::Exception&) {
    }
    Language::Rows rows = Language::ReadTableRows(bytes, true);
    Language::SetTextTable(rows);
    Language::SetSoftLabelTable(Language::ReadTableRows(bytes, false));
    Language::ClearTranslateCache();
    for (int32_t i = 0; i < rows.size() && i < 64; ++i)
        if (rows[i].size() > 0)
            Translate(rows[i][0], size);
    Language::ResetForTest();
}

}  // namespace fuzz
