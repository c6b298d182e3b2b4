/*
 * Looks up screen texts in three steps: the language packs, then a small Japanese-to-English
 * table, then the source text itself. The first lookup that gets as far as the table rewrites its
 * line breaks as "<br>", once for all threads, and keys are put in the same form before comparing.
 * The overloads with an argument fill placeholders in the text found.
 */
#include "framework/net/TovelText.h"

#include <atomic>
#include <mutex>

#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"

namespace tovel::vanta::net {

using core::String;
using util::Language;

namespace {

// Not const, because ConvertTable rewrites the rows in place.
TovelText::Row g_table[] = {
    {String(u"ﾌﾟﾚｲ:<0>時間"), String(u"Play time: <0> hr")},
    {String(u"※あとで変更できるよ※"), String(u"It can be changed later.")},
    {String(u"最新版があります<br>アプリを再起動して下さい"),
     String(u"There is a new version available.<br>Please restart the app.")},
    {String(u"規約に同意して遊ぶ"), String(u"Agree to Terms and Proceed")},
};

std::once_flag g_convertOnce;
std::atomic<bool> g_converted{false};

String Br(const String& s) {
    // Most texts hold no break: they are answered without a copy.
    if (s.IsNull() || s.IndexOf(u'\n') < 0)
        return s;
    return s.Replace(String(u"\n"), String(u"<br>"));
}

// The table is written once, before any thread reads it.
void ConvertTable() {
    std::call_once(g_convertOnce, [] {
        for (TovelText::Row& row : g_table) {
            row.japanese = Br(row.japanese);
            row.english = Br(row.english);
        }
        // Read by TableConverted; lookups rely on call_once, which makes later callers wait until
        // the rows are finished.
        g_converted.store(true, std::memory_order_release);
    });
}

}  // namespace

String TovelText::LT(const String& text) {
    const String translated = Language::TranslateText(text, true);
    // An unchanged text counts as not translated, and the search goes on.
    if (!(translated == text))
        return translated;
    if (Language::Japanese() || text.IsNull())
        return text;
    ConvertTable();
    // A caller's "a\nb" becomes "a<br>b" and so matches a converted row.
    const String key = Br(text);
    for (const Row& row : g_table)
        if (!row.japanese.IsNull() && !row.english.IsNull() && row.japanese == key)
            return row.english;
    return text;
}

String TovelText::LT(const String& text, const String& arg) {
    return util::StringUtil::Replace(LT(text), arg);
}

String TovelText::LT(const String& text, int32_t arg) {
    // With 3, the English "Play time: <0> hr" becomes "Play time: 3 hr".
    core::StringBuilder sb;
    sb.Append(arg);
    return util::StringUtil::Replace(LT(text), String(u"<0>"), sb.ToString());
}

std::span<const TovelText::Row> TovelText::TRANSLATE_TABLE() {
    return g_table;
}

bool TovelText::TableConverted() {
    return g_converted.load(std::memory_order_acquire);
}

}  // namespace tovel::vanta::net
