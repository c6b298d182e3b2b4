#pragma once
// The built-in language tables, generated at build time from content/lang by
// tools/gen_lang_tables.py. Each row keeps its cells in order; a row may stop
// after any cell.

#include <cstdint>
#include <string_view>

namespace tovel::vanta::util::builtin {

struct BuiltInRow {
    std::u16string_view cells[6];
    int32_t count;
};

// Japanese text, English text.
extern const BuiltInRow kTranslateRows[];
extern const int32_t kTranslateRowCount;
// Japanese label, English label.
extern const BuiltInRow kSoftLabelRows[];
extern const int32_t kSoftLabelRowCount;
// Japanese, English, simplified Chinese, traditional Chinese, Korean, Thai.
extern const BuiltInRow kMultiLangRows[];
extern const int32_t kMultiLangRowCount;
// Text, replacement on consoles.
extern const BuiltInRow kConsoleRows[];
extern const int32_t kConsoleRowCount;

}  // namespace tovel::vanta::util::builtin
