/*
 * Holds the parts of a dialog that need no drawing: the buttons and their answers, text wrapped to
 * a measured width, and an editable line of UTF-8 text. Wrapping and the text field both work on
 * code points from Decode, which skips malformed bytes. The field's cursor is a byte offset that
 * stays on a code point boundary, because text enters only through Insert and every move steps
 * over whole sequences.
 */
#include "host/desktop/DialogModel.h"

#include <algorithm>

namespace host::desktop {

namespace {

// The next code point of valid UTF-8 at i, advancing i; none (i advanced by one) for
// a malformed, overlong or surrogate sequence.
std::optional<char32_t> Next(std::string_view s, size_t& i) {
    const auto b = [&](size_t k) { return (unsigned char)s[k]; };
    const unsigned char c = b(i);
    int n = 0;
    char32_t cp = 0, min = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xe0) == 0xc0) {
        n = 1, cp = c & 0x1f, min = 0x80;
    } else if ((c & 0xf0) == 0xe0) {
        n = 2, cp = c & 0x0f, min = 0x800;
    } else if ((c & 0xf8) == 0xf0) {
        n = 3, cp = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    // The last continuation byte would be at i + n, so it must lie inside the string. Only the
    // lead byte is skipped on failure, which lets the bytes after it be tried again as starts of
    // their own.
    if (i + size_t(n) >= s.size()) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k <= n; ++k) {
        if ((b(i + size_t(k)) & 0xc0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        cp = (cp << 6) | (b(i + size_t(k)) & 0x3f);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte
    // sequence must reach.
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++i;
        return std::nullopt;
    }
    i += size_t(n) + 1;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xc0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += char(0xe0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    } else {
        out += char(0xf0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3f));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    }
}

// Scripts written without spaces, where a line may break between any two characters.
bool IsCjk(char32_t cp) {
    return (cp >= 0x3000 && cp <= 0x30ff) || (cp >= 0x3400 && cp <= 0x9fff) ||
           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xff00 && cp <= 0xffef);
}

// Marks that must not begin a line.
bool IsClosing(char32_t cp) {
    return cp == U'。' || cp == U'、' || cp == U'」' || cp == U'』' || cp == U'）' || cp == U'！' ||
           cp == U'？';
}

// A code point with its byte offset and length, so that wrapping can cut the original string.
struct Cp {
    char32_t cp;
    size_t at, len;
};

std::vector<Cp> Decode(std::string_view s) {
    std::vector<Cp> out;
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        if (auto cp = Next(s, i)) {
            out.push_back({*cp, at, i - at});
        }
    }
    return out;
}

}  // namespace

// Given captions override the type and get their answers by position, so the second is always
// Cancel; captions past the fourth are dropped.
std::vector<DialogButton> ButtonsFor(int type, const std::vector<std::string>& captions) {
    if (!captions.empty()) {
        std::vector<DialogButton> out;
        const int answers[] = {kButtonOk, kButtonCancel, kButtonYes, kButtonNo};
        for (size_t i = 0; i < captions.size() && i < 4; ++i) {
            out.push_back({captions[i], answers[i]});
        }
        return out;
    }
    switch (type) {
        case kDialogYesNo:
            return {{"はい", kButtonYes}, {"いいえ", kButtonNo}};
        case kDialogYesNoCancel:
            return {{"はい", kButtonYes}, {"いいえ", kButtonNo}, {"キャンセル", kButtonCancel}};
        default:
            return {{"OK", kButtonOk}};
    }
}

// Picks the least committing answer present: a Yes/No dialog gives No. With none of the three
// present the last button decides.
int EscapeAnswer(const std::vector<DialogButton>& buttons) {
    for (int want : {kButtonCancel, kButtonNo, kButtonOk}) {
        for (const DialogButton& b : buttons) {
            if (b.answer == want) {
                return want;
            }
        }
    }
    return buttons.empty() ? kButtonOk : buttons.back().answer;
}

std::vector<std::string> WrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& width) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound includes the end of the text, so empty text gives one empty line and "a\n" gives
    // two lines.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            nl = text.size();
        }
        std::string_view para = text.substr(start, nl - start);
        if (!para.empty() && para.back() == '\r') {
            para.remove_suffix(1);
        }
        const std::vector<Cp> cps = Decode(para);
        size_t lineStart = 0;  // index into cps
        while (lineStart < cps.size()) {
            // The longest run that fits, then back to the last place a line may break.
            size_t end = lineStart + 1;
            while (end < cps.size()) {
                const size_t bytes = cps[end].at + cps[end].len - cps[lineStart].at;
                if (width(para.substr(cps[lineStart].at, bytes)) > maxWidth) {
                    break;
                }
                ++end;
            }
            if (end < cps.size()) {
                // Back to the last allowed break; a word longer than the line is cut.
                for (size_t brk = end; brk > lineStart + 1; --brk) {
                    const char32_t before = cps[brk - 1].cp, after = cps[brk].cp;
                    const bool allowed =
                        before == U' ' || ((IsCjk(before) || IsCjk(after)) && after != U' ');
                    if (allowed && !IsClosing(after)) {
                        end = brk;
                        break;
                    }
                }
                // A closing mark stays with the line before it, even past the width.
                while (end < cps.size() && IsClosing(cps[end].cp)) {
                    ++end;
                }
            }
            const size_t from = cps[lineStart].at;
            const size_t to = end < cps.size() ? cps[end].at : para.size();
            std::string line(para.substr(from, to - from));
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
            }
            lines.push_back(std::move(line));
            lineStart = end;
            // Only spaces at a wrap are skipped; those that open a paragraph stay as indentation.
            while (lineStart < cps.size() && cps[lineStart].cp == U' ') {
                ++lineStart;
            }
        }
        if (cps.empty()) {
            lines.emplace_back();
        }
        start = nl + 1;
    }
    return lines;
}

// A limit of zero or less becomes 1048576 units. The initial text passes through Insert, so it is
// filtered and cut like typed text.
TextField::TextField(std::string initial, int maxLength, InputMode mode)
    : max_(maxLength > 0 ? maxLength : 1 << 20), mode_(mode) {
    Insert(initial);
}

bool TextField::Accepts(char32_t cp) const {
    // Control characters and the Unicode line and paragraph separators are refused in every mode,
    // which keeps the field to one line.
    if (cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xa0) || cp == 0x2028 || cp == 0x2029) {
        return false;
    }
    switch (mode_) {
        case InputMode::Numeric:
            return cp >= U'0' && cp <= U'9';
        case InputMode::Alphabetic:
            return cp < 0x7f;
        case InputMode::Kana:
            return true;
    }
    return false;
}

int TextField::Length() const {
    return int(Decode(text_).size());
}

// ASCII and half-width katakana count 1, other characters 2, and those beyond U+FFFF 4. So "aあ"
// has a Size of 3 but a Length of 2.
int TextField::Units(char32_t cp) {
    if ((cp >= 0x20 && cp <= 0x7e) || (cp >= 0xff61 && cp <= 0xff9f)) {
        return 1;
    }
    return cp > 0xffff ? 4 : 2;  // two UTF-16 units
}

int TextField::Size() const {
    int n = 0;
    for (const Cp& c : Decode(text_)) {
        n += Units(c.cp);
    }
    return n;
}

void TextField::Insert(std::string_view utf8) {
    // The game's own count, so that the box never holds more than it accepts.
    int room = max_ - Size();
    std::string add;
    // Characters the mode refuses are skipped, but the first accepted one that does not fit ends
    // the insertion, so nothing after it slips in. With room for 3, "あいa" inserts only "あ".
    for (const Cp& c : Decode(utf8)) {
        if (Accepts(c.cp) && Units(c.cp) <= room) {
            Append(add, c.cp);
            room -= Units(c.cp);
        } else if (Accepts(c.cp)) {
            break;
        }
    }
    text_.insert(cursor_, add);
    cursor_ += add.size();
}

void TextField::Backspace() {
    if (cursor_ == 0) {
        return;
    }
    size_t at = cursor_ - 1;
    // Bytes of the form 10xxxxxx continue a sequence, so this walks back to the lead byte and
    // removes the whole character.
    while (at > 0 && ((unsigned char)text_[at] & 0xc0) == 0x80) {
        --at;
    }
    text_.erase(at, cursor_ - at);
    cursor_ = at;
}

// Steps over the next character and erases it backwards, leaving the cursor where it was. Without
// the check at the end, Right would not move and Backspace would erase the character before the
// cursor.
void TextField::Delete() {
    if (cursor_ >= text_.size()) {
        return;
    }
    Right();
    Backspace();
}

void TextField::Left() {
    while (cursor_ > 0) {
        --cursor_;
        if (((unsigned char)text_[cursor_] & 0xc0) != 0x80) {
            break;
        }
    }
}

void TextField::Right() {
    while (cursor_ < text_.size()) {
        ++cursor_;
        // The end of the text is tested first because there is no byte there to inspect.
        if (cursor_ == text_.size() || ((unsigned char)text_[cursor_] & 0xc0) != 0x80) {
            break;
        }
    }
}

}  // namespace host::desktop
