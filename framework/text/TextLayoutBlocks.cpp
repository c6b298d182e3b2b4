// Building the blocks of a text: tags, line breaking, word wrapping and
// alignment; setting a text with its automatic fitting; the tag scanners.

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/app/FormHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Exception.h"
#include "framework/core/Finally.h"
#include "framework/core/Hooks.h"
#include "framework/core/JNumber.h"
#include "framework/core/JSystem.h"
#include "framework/core/StringUtil.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextLayoutDetail.h"

namespace tovel::vanta::ui {

using core::String;

namespace detail {

bool Japanese() {
    const auto& j = core::Hooks::Get().japanese;
    return !j || j();
}

String Translate(const String& text) {
    return core::Hooks::TranslateText(text, true);
}

}  // namespace detail

namespace {

using detail::Japanese;

// ﾞ and ﾟ: the font gives them a width of their own.
bool IsHalfWidthMark(char16_t c) {
    return c == u'\uFF9E' || c == u'\uFF9F';
}

TextLayout::Services DefaultServices() {
    TextLayout::Services s;
    s.japaneseStyleLayout = [] {
        const auto& code = Font::GetServices().languageCode;
        const String c = code ? code() : String(u"ja-JP");
        if (c.IsNull() || c.Length() < 2)
            return false;
        const std::u16string_view v = c.view().substr(0, 2);
        return v == u"ja" || v == u"zh" || v == u"th" || v == u"ar";
    };
    s.translateConsoleText = [](const String& text, String& to) {
        to = text;
        return false;
    };
    s.unicodeToChanakya = [](const String& text) { return text; };
    s.chanakyaEnable = [](bool) {};
    s.frameCount = [] { return IApplication::TotalFrames(); };
    s.nowMillis = [] { return java::lang::JSystem::CurrentTimeMillis(); };
    s.drawButtons = [](Graphics&, int32_t, int32_t, int32_t, int32_t, bool) {};
    return s;
}

// The builder's reading of a tag value: decimal with blanks and a sign,
// 0 when it is not a number.
int32_t DecimalOr0(std::u16string_view v) {
    size_t a = 0, b = v.size();
    while (a < b && v[a] <= u' ')
        ++a;
    while (b > a && v[b - 1] <= u' ')
        --b;
    bool neg = false;
    if (a < b && (v[a] == u'-' || v[a] == u'+'))
        neg = v[a++] == u'-';
    if (a == b)
        return 0;
    int64_t n = 0;
    for (size_t i = a; i < b; ++i) {
        if (v[i] < u'0' || v[i] > u'9')
            return 0;
        n = n * 10 + (v[i] - u'0');
        if (n > int64_t(INT32_MAX) + 1)
            return 0;
    }
    n = neg ? -n : n;
    return n > INT32_MAX || n < INT32_MIN ? 0 : int32_t(n);
}

// Hexadecimal digits only, 0 when it is not such a number.
int32_t HexOr0(std::u16string_view v) {
    if (v.empty())
        return 0;
    int64_t n = 0;
    for (char16_t c : v) {
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            return 0;
        n = n * 16 + d;
        if (n > INT32_MAX)
            return 0;
    }
    return int32_t(n);
}

// The colour of a "<co=>" or "<bo=>" value: hexadecimal, else an r,g,b
// list whose parts must be numbers; always opaque.
int32_t ColourOf(const String& value) {
    int32_t h = HexOr0(value.view());
    if (h == 0 && value.IndexOf(u',') >= 0) {
        uint32_t acc = 0;
        int32_t part = 0, start = 0;
        const int32_t n = value.Length();
        for (int32_t i = 0; i <= n && part < 3; ++i) {
            if (i < n && value[i] != u',')
                continue;
            int32_t a = start, b = i;
            while (a < b && value[a] <= u' ')
                ++a;
            while (b > a && value[b - 1] <= u' ')
                --b;
            const uint32_t p = uint32_t(java::lang::JInteger::ParseInt(value.Substring(a, b - a)));
            acc |= p << (16 - 8 * part);
            ++part;
            start = i + 1;
        }
        h = int32_t(acc);
    }
    return Graphics::GetColorOfRGB((h >> 16) & 255, (h >> 8) & 255, h & 255);
}

// The value's parts at commas.
std::vector<String> SplitParams(const String& value) {
    std::vector<String> out;
    int32_t start = 0;
    const int32_t n = value.Length();
    for (int32_t i = 0; i <= n; ++i) {
        if (i == n || value[i] == u',') {
            out.push_back(value.Substring(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

int32_t FrameOf(const String& s) {
    return s == String(u"∞") ? -1 : java::lang::JInteger::ParseInt(s);
}

// Whether the units at i start a tag that the word pre-scan skips.
bool SkippedTagAt(std::u16string_view t, size_t i) {
    static constexpr std::u16string_view kStarts[] = {u"<co=", u"<si=", u"<st=", u"<po=",
                                                      u"<bl=", u"</",   u"<br>"};
    for (auto s : kStarts)
        if (t.substr(i, s.size()) == s)
            return true;
    return false;
}

struct SampleScope {
    explicit SampleScope(const char16_t* name) {
        form::FormHooks::Get().ProfilerBeginSample(
            String::Static(name, int32_t(std::char_traits<char16_t>::length(name))));
    }
    ~SampleScope() { form::FormHooks::Get().ProfilerEndSample(); }
};

using core::Finally;

// The text of the block being filled, measured whole for each unit it takes:
// kept for the thread so that a build takes no heap for it. A build inside a
// build (none is expected) gets a text of its own.
struct BlockText {
    std::u16string text;
    bool busy = false;
};
thread_local BlockText blockTextOfThread;

}  // namespace

TextLayout::Services& TextLayout::GetServices() {
    static Services services = DefaultServices();
    return services;
}

void TextLayout::ResetForTest() {
    GetServices() = DefaultServices();
    for (auto& c : cache_)
        c.Dispose();
    cache_ = std::vector<Cache>(DEFAULT_CACHE_SIZE);
    replaceTable_.clear();
    renderRectVisible_ = false;
    SetPictographVisible(true);
}

void TextLayout::InstallFontHooks() {
    auto& s = Font::GetServices();
    s.markupWidth = [](const TextFormat* lf, Font& font, const String& text) {
        return StringWidthF(lf, font, text);
    };
    s.clearLayoutCache = [] { ClearCache(); };
}

TextLayout::TextBlock::TextBlock(TextLayout* parent, const Font& font, int32_t color, float x,
                                 float y, int32_t blink)
    : parent_(parent), font_(font), color_(color), x_(x), y_(y), blink_(blink) {}

void TextLayout::TextBlock::Dispose() {
    font_.Dispose();
    text_ = String();
}

TextLayout::TextLayout() : TextLayout(!Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable) {
    Init();
    autoScale_ = autoScale;
    localizeFontEnable_ = localizeFontEnable;
}

void TextLayout::Init() {
    font_ = Font();
    color_ = int32_t(0xFF000000);
    text_ = String::Empty();
    textHashCode_ = text_.GetHashCode();
    pos_ = 0;
    speed_ = 1000;
    beginTime_ = 0;
    width_ = height_ = -1;
    timeOffset_ = 0;
    lineSpace_ = Graphics::GetLineSpace();
    format_ = false;
    anchor_ = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
    textWidth_ = 0;
    multiLine_ = true;
    IApplication* app = IApplication::GetCurrentApp();
    scaleRatio_ = app ? app->GetScaleRatio() : 100.0f;
}

void TextLayout::SetFontSize(int32_t size) {
    adjustFontSize_ = false;
    font_.SetSize(size, true);
}

void TextLayout::SetFont(const Font& font) {
    adjustFontSize_ = false;
    font_ = font;
}

void TextLayout::SetText(const String& text) {
    const String t = Replace(text.IsNull() ? String::Empty() : text, String());
    SetText(t, t.GetHashCode());
}

void TextLayout::SetText(const String& text, int32_t hashCode) {
    String t = text.IsNull() ? String::Empty() : text;
    String to;
    if (GetServices().translateConsoleText(t, to))
        t = to;
    textHashCode_ = hashCode;
    pos_ = 0;
    beginTime_ = 0;
    timeOffset_ = 0;
    text_ = t;
    if (!adjustFontSize_ && multiLine_) {
        const int32_t h = font_.GetHeight();
        const int32_t p = Font::GetRequestScale();
        // A scale of 0 would divide by zero; nothing to compensate then.
        if (p > 0)
            font_.SetSize(((h * 100 / p) * 100) / p, false);
        adjustFontSize_ = true;
    }
    MakeTextBlocks();
    const Font unshrunk(font_);
    Fit();
    length_ = 0;
    for (const auto& b : textBlocks_)
        length_ += (b.isPictograph_ || b.isButton_) ? 1 : b.text_.Length();
    font_ = unshrunk;
}

// Shrinks the font a pixel at a time until the text fits the box. The loop
// also ends when a step does not make the font smaller (a font scale above
// 100 % can turn height − 1 back into the same height).
void TextLayout::Fit() {
    if (!autoScale_ || !(height_ > 0))
        return;
    auto shrink = [&] {
        const int32_t h = font_.GetHeight();
        if (h <= 1)
            return false;
        font_.SetSize(h - 1, false);
        if (font_.GetHeight() >= h)
            return false;
        MakeTextBlocks();
        return true;
    };
    if (multiLine_) {
        while (height_ + 1 < float(GetHeight()) && shrink()) {
        }
        if (height_ < float(GetHeight()))
            height_ = float(GetHeight());
    } else if (width_ > 0) {
        while (width_ < textWidth_ && shrink()) {
        }
    }
}

int32_t TextLayout::GetHeight() const {
    float h = 0;
    bool any = false;
    for (const auto& b : textBlocks_) {
        if (b.text_.IsNull() || b.text_.Length() == 0)
            continue;
        h = any ? std::max(h, b.y_ + float(b.font_.GetHeight()))
                : b.y_ + float(b.font_.GetHeight());
        any = true;
    }
    return any ? int32_t(h + 0.9f) : 0;
}

int32_t TextLayout::GetLineHeight() const {
    return textBlocks_.empty() ? font_.GetHeight() : textBlocks_[0].font_.GetHeight();
}

void TextLayout::Dispose() {
    for (size_t i = textBlocks_.size(); i-- > 0;)
        textBlocks_[i].Dispose();
    textBlocks_.clear();
    font_.Dispose();
    disposed_ = true;
    text_ = String::Empty();
}

void TextLayout::MakeTextBlocks() {
    overArea_ = false;
    if (text_.Length() == 0) {
        textBlocks_.clear();
        return;
    }
    SampleScope sample(u"makeTextBlocks");
    Services& sv = GetServices();
    Graphics::PushAutoTextLayout(false);
    const bool japaneseStyle = sv.japaneseStyleLayout();
    bool wordWrap = !japaneseStyle && multiLine_ && text_.IndexOf(u' ') >= 0;
    const Font base(font_);
    bool localized = false;
    if (!localizeFontEnable_)
        Font::PushLocalizeSetting(false);
    std::u16string ownBlockText;
    const bool sharedBlockText = !blockTextOfThread.busy;
    std::u16string& blockText = sharedBlockText ? blockTextOfThread.text : ownBlockText;
    blockTextOfThread.busy = true;
    blockText.clear();
    Finally cleanup{[&] {
        if (sharedBlockText)
            blockTextOfThread.busy = false;
        Font::LT_DISABLE_TEXTLAYOUT = false;
        if (localized) {
            Font::PopLocalizeSetting();
            font_ = base;
        }
        if (!localizeFontEnable_)
            Font::PopLocalizeSetting();
        Graphics::PopAutoTextLayout();
        sv.chanakyaEnable(true);
    }};
    if (font_.IsNeedLocalizeScale()) {
        Font copy(font_);
        copy.SetSize(font_.GetLocalizeScale(), true);
        font_ = copy;
        Font::PushLocalizeSetting(false);
        localized = true;
    }
    Font::LT_DISABLE_TEXTLAYOUT = true;

    Font run(font_);
    run.AdjustFontSize(scaleRatio_);
    int32_t lineHeight = font_.GetHeight();
    textWidth_ = 0;
    String laid = sv.unicodeToChanakya(detail::Translate(text_));
    sv.chanakyaEnable(false);
    if (laid.IsNull())
        laid = String::Empty();
    if (laid.IndexOf(String(u"<br>")) >= 0)
        laid = laid.Replace(String(u"<br>"), String(u"\n"));
    const std::u16string_view t = laid.view();
    const int32_t n = int32_t(t.size());

    // Built in the room of the blocks it replaces (a layout made in a spare's
    // room has some), so a text laid out anew mostly takes no heap; after a
    // mark-up error the layout has no blocks rather than another text's.
    std::vector<TextBlock> blocks;
    blocks.swap(textBlocks_);
    blocks.clear();
    int32_t current = -1;  // the block that received the last unit
    bool newBlock = true;
    int32_t color = color_, border = -1, blink = 0;
    bool bold = false;
    int32_t hAlign = anchor_ & 7, vAlign = anchor_ & 0x70;
    size_t lineStart = 0;
    float x = 0, y = 0;
    bool wordStart = true;

    auto width1 = [&](size_t at, size_t len) { return run.MeasureUnitsF(t.substr(at, len)); };
    // The next '>' at or after the walk, found once per stretch: a text of
    // many '<' and no '>' must not be scanned again for each of them.
    int32_t nextGt = -2;
    auto gtFrom = [&](int32_t from) {
        if (nextGt != -1 && nextGt < from)
            nextGt = laid.IndexOf(u'>', from);
        return nextGt;
    };
    auto placeLine = [&] {
        const float w = width_ == -1 ? 0 : width_;
        float lx = 0;
        if (hAlign & Graphics::ANCHOR_RIGHT)
            lx = w - x;
        else if (hAlign & Graphics::ANCHOR_CENTER)
            lx = (width_ == -1 ? 0 : width_ / 2) - x / 2;
        for (size_t b = lineStart; b < blocks.size(); ++b) {
            blocks[b].x_ = lx;
            lx += blocks[b].width_;
            blocks[b].y_ = y + float((lineHeight - blocks[b].font_.GetHeight()) / 2);
        }
    };
    auto open = [&](bool pictograph) {
        blocks.emplace_back(this, run, color, 0.0f, 0.0f, blink);
        if (!pictograph) {
            blocks.back().borderColor_ = border;
            blocks.back().isBold_ = bold;
        }
        current = int32_t(blocks.size()) - 1;
        newBlock = false;
        blockText.clear();
    };
    // What the unit at adds to the block that takes it: the block's width
    // with the unit minus its width, so that pairs the font sets closer than
    // their units alone are measured as drawn. A unit that opens a block is
    // measured alone.
    auto advance = [&](size_t at) {
        if (current < 0 || newBlock || blockText.empty())
            return width1(at, 1);
        blockText.push_back(t[at]);
        const float w = run.MeasureUnitsF(blockText) - blocks[size_t(current)].width_;
        blockText.pop_back();
        return w;
    };
    // The word that starts at `at` (up to a space or a line break) must fit
    // the line: false when it does, or when the text's first word does not
    // fit at all, which leaves the rest to breaking by characters. Tags of
    // colour, size, style, position and blinking take no room; the others
    // are measured as their characters.
    auto wordBreaks = [&](int32_t at) {
        wordStart = false;
        size_t end = size_t(at);
        while (end < t.size() && t[end] != u' ' && t[end] != u'\n')
            ++end;
        if (end == size_t(at))
            return false;
        float ww = 0;
        for (size_t u = size_t(at); u < end; ++u) {
            if (t[u] == u'<' && SkippedTagAt(t, u)) {
                const int32_t close = gtFrom(int32_t(u));
                if (close >= 0) {
                    u = size_t(close);
                    continue;
                }
            }
            ww += width1(u, 1);
        }
        if (width_ == -1 || !(x + ww > width_))
            return false;
        if (at > 0)
            return true;
        wordWrap = false;
        return false;
    };

    int32_t i = 0;
    while (i < n) {
        const char16_t c = t[size_t(i)];
        int32_t tag = -1;
        int32_t k = -1;
        if (c == u'<') {
            k = gtFrom(i);
            if (k >= 0 && k - i > 32) {
                ++i;  // dropped; what follows up to the '>' is text
                continue;
            }
            if (k >= 0) {
                const std::u16string_view cand = t.substr(size_t(i), size_t(k - i + 1));
                const bool candEq = cand.find(u'=') != std::u16string_view::npos;
                for (int32_t j = 0; j < 13 && tag < 0; ++j) {
                    const std::u16string_view e = TAG[j];
                    const size_t eq = e.find(u'=');
                    if (cand == e || (candEq && eq != std::u16string_view::npos &&
                                      cand.substr(0, eq + 1) == e.substr(0, eq + 1)))
                        tag = j;
                }
            }
        }
        bool item = false;
        float a = 0;
        if (tag >= 0) {
            const std::u16string_view cand = t.substr(size_t(i), size_t(k - i + 1));
            const size_t eq = cand.find(u'=');
            const String value = eq == std::u16string_view::npos
                                     ? String::Empty()
                                     : laid.Substring(i + int32_t(eq) + 1, k - i - int32_t(eq) - 1);
            const int32_t num = DecimalOr0(value.view());
            newBlock = true;
            switch (tag) {
                case 0:
                    color = ColourOf(value);
                    break;
                case 1:
                    color = color_;
                    break;
                case 2:
                case 3:
                    run.SetSize(tag == 2 ? num : font_.GetSize(), true);
                    lineHeight = std::max(lineHeight, run.GetHeight());
                    break;
                case 4:
                    run.SetStyle(num);
                    break;
                case 5:
                    run.SetStyle(font_.GetStyle());
                    break;
                case 6:
                    blink = num;
                    break;
                case 7:
                    blink = 0;
                    break;
                case 8: {
                    const std::u16string_view v = value.view();
                    auto has = [&](char16_t l) { return v.find(l) != std::u16string_view::npos; };
                    if (has(u'r'))
                        hAlign = Graphics::ANCHOR_RIGHT;
                    else if (has(u'c'))
                        hAlign = Graphics::ANCHOR_CENTER;
                    else if (has(u'l'))
                        hAlign = Graphics::ANCHOR_LEFT;
                    if (has(u'b'))
                        vAlign = Graphics::ANCHOR_BOTTOM;
                    else if (has(u'm'))
                        vAlign = Graphics::ANCHOR_MIDDLE;
                    else if (has(u't'))
                        vAlign = Graphics::ANCHOR_TOP;
                    y = 0;
                    break;
                }
                case 10:
                    bold = true;
                    border = ColourOf(value);
                    break;
                case 11:
                    bold = false;
                    break;
                default:
                    item = true;
                    break;
            }
            if (!item) {
                i = k + 1;
                continue;
            }
            // An inline pictograph or button.
            std::vector<String> params = SplitParams(value);
            float w = 0;
            if (tag == 9) {
                if (value.Length() == 0)
                    throw core::IndexOutOfRangeException(String(u"pictograph without a key"));
                if (auto pic = GetPictograph(params[0]); pic && pic->GetSeb()) {
                    Seb& seb = *pic->GetSeb();
                    const int32_t frame = params.size() > 1 && params[1].Length() > 0
                                              ? FrameOf(params[1])
                                              : pic->GetFrame();
                    const int32_t ox = params.size() > 3 && params[3].Length() > 0
                                           ? java::lang::JInteger::ParseInt(params[3])
                                           : pic->GetX();
                    float rx, ry, rw, rh;
                    if (frame == -1) {
                        const auto& r = seb.GetBoundingRect();
                        rx = float(r[0]), ry = float(r[1]), rw = float(r[2]), rh = float(r[3]);
                    } else {
                        const auto& r = seb.GetBoundingRect(
                            std::max(0, std::min(frame, seb.GetMaxFrame() - 1)));
                        rx = float(r[0]), ry = float(r[1]), rw = float(r[2]), rh = float(r[3]);
                    }
                    float px = rx + rw, py = ry + rh;
                    if (pic->GetTransform())
                        pic->GetTransform()->MapPoints(px, py);
                    int32_t u = ox + pic->GetMargin() + int32_t(px + 0.9f);
                    if (pic->GetScale() != 100)
                        u = pic->GetScale() * u / 100;
                    w = float(int32_t(float(run.GetHeight()) / 12 * float(u) + 0.01f));
                }
            } else {
                w = float(run.GetHeight() + 2);
            }
            a = w;
            // The item sits in a block of its own, and wraps with its word.
            bool brk = width_ != -1 && multiLine_ && x + a > width_;
            if (wordWrap && wordStart && wordBreaks(i))
                brk = true;
            if (brk) {
                placeLine();
                y += float(lineSpace_ + lineHeight);
                lineHeight = run.GetHeight();
                x = 0;
                lineStart = blocks.size();
            }
            open(tag == 9);
            TextBlock& b = blocks.back();
            (tag == 9 ? b.isPictograph_ : b.isButton_) = true;
            b.pictographParam_ = std::move(params);
            b.width_ = w;
            x += w;
            textWidth_ = std::max(textWidth_, x);
            blocks.emplace_back(this, run, color, 0.0f, 0.0f, blink);
            current = int32_t(blocks.size()) - 1;
            newBlock = false;
            blockText.clear();
            i = k + 1;
            continue;
        }

        // An ordinary unit.
        bool combines = false;
        int32_t extra = 0;
        if (i >= 1 && c >= 0x100 && t[size_t(i - 1)] >= 0x100) {
            const float prev = width1(size_t(i - 1), 1);
            if (width1(size_t(i - 1), 2) == prev) {
                combines = true;
                if (i + 1 < n && t[size_t(i + 1)] >= 0x100 && width1(size_t(i - 1), 3) == prev)
                    extra = 1;
            }
        }
        if (!combines && c != u'\n' && c != u'\r')
            a = advance(size_t(i));
        bool brk = c == u'\n';
        // A half-width voiced mark stays with its letter: the letter is
        // measured with the mark that follows it, and the mark never opens
        // a line after its letter.
        float need = a;
        if (!combines && i + 1 < n && IsHalfWidthMark(t[size_t(i + 1)]))
            need += width1(size_t(i + 1), 1);
        const bool keptMark = IsHalfWidthMark(c) && i >= 1 && x > 0 && t[size_t(i - 1)] >= 0x100 &&
                              !IsHalfWidthMark(t[size_t(i - 1)]);
        if (!brk && width_ != -1 && multiLine_ && !combines && !keptMark && x + need > width_) {
            if (format_ && (c == u'、' || c == u'。'))
                a = 0;  // left out rather than carried over
            else
                brk = true;
        }
        if (wordWrap && wordStart && c != u' ' && wordBreaks(i))
            brk = true;
        if (brk && c == u' ' && !japaneseStyle)
            a = 0;
        if (brk) {
            placeLine();
            y += float(lineSpace_ + lineHeight);
            lineHeight = run.GetHeight();
            x = 0;
            lineStart = blocks.size();
            newBlock = true;
        }
        const bool opens = newBlock && (a > 0 || combines);
        if (opens)
            open(false);
        if ((a > 0 || combines) && current >= 0) {
            // Measured again in the block that takes it: the line broke
            // after it was measured against the block before.
            if (opens && brk && !combines)
                a = width1(size_t(i), 1);
            TextBlock& b = blocks[size_t(current)];
            if (b.start_ < 0)
                b.start_ = i;
            b.length_ = i + extra - b.start_ + 1;
            if (!combines)
                blockText.push_back(c);
            b.width_ += a;
            x += a;
            textWidth_ = std::max(textWidth_, x);
        }
        i += extra + 1;
        if (c == u' ' && !japaneseStyle)
            wordStart = true;
    }
    if (blocks.size() > lineStart) {
        placeLine();
        y += float(lineHeight);
    }
    float offset = 0;
    if (vAlign & Graphics::ANCHOR_MIDDLE)
        offset = height_ != -1 ? (height_ - y) / 2 : -y / 2;
    else if (vAlign & Graphics::ANCHOR_BOTTOM)
        offset = height_ != -1 ? height_ - y : -y;
    if (height_ != -1 && offset < 0)
        offset = 0;
    for (auto& b : blocks) {
        b.y_ += offset;
        if (b.start_ >= 0)
            b.text_ = laid.Substring(b.start_, std::min(b.length_, n - b.start_));
    }
    textBlocks_ = std::move(blocks);
    if (width_ != -1) {
        for (const auto& b : textBlocks_) {
            // Without a box height only the width can be exceeded.
            if (b.x_ + b.width_ > width_ ||
                (height_ != -1 && b.y_ + float(b.font_.GetHeight()) > height_))
                overArea_ = true;
        }
    }
}

// Tag scanners.

namespace {

bool IsTagValueUnit(char16_t c, bool signs) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u',' || (signs && (c == u'-' || c == u'+'));
}

// Removes every "<" [/] name [= value] ">" whose name is in names; a value
// is one or more units of the allowed set. closing: whether "</name>" forms
// count; valueAllowed: whether the opening form may carry a value.
template <class Match>
String Strip(const String& text, Match match) {
    if (text.IsNull() || text.IndexOf(u'<') < 0)
        return text;
    const std::u16string_view t = text.view();
    std::u16string out;
    out.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        size_t len = t[i] == u'<' ? match(t, i) : 0;
        if (len > 0) {
            i += len;
        } else {
            out.push_back(t[i]);
            ++i;
        }
    }
    return out.size() == t.size() ? text : String(std::u16string_view(out));
}

// The length of the tag at i, 0 when none: "<", an optional "/" (when
// slash allows it), a name of names, an optional "=" value of one or more
// value units, ">". openValue and closeValue: -1 forbidden, 0 optional,
// 1 required, for the forms without and with the slash.
size_t TagLength(std::u16string_view t, size_t i, std::initializer_list<std::u16string_view> names,
                 bool slash, int openValue, int closeValue, bool signs) {
    size_t p = i + 1;
    const bool close = p < t.size() && t[p] == u'/';
    if (close) {
        if (!slash)
            return 0;
        ++p;
    }
    const int rule = close ? closeValue : openValue;
    for (auto name : names) {
        if (t.substr(p, name.size()) != name)
            continue;
        const size_t q = p + name.size();
        if (q < t.size() && t[q] == u'>' && rule <= 0)
            return q + 1 - i;
        if (rule < 0 || q >= t.size() || t[q] != u'=')
            continue;
        size_t r = q + 1;
        while (r < t.size() && IsTagValueUnit(t[r], signs))
            ++r;
        if (r > q + 1 && r < t.size() && t[r] == u'>')
            return r + 1 - i;
    }
    return 0;
}

}  // namespace

String TextLayout::RemoveTag(const String& text) {
    return Strip(text, [](std::u16string_view t, size_t i) {
        return TagLength(t, i, {u"co", u"si", u"st", u"bl", u"po", u"pic", u"bo", u"br"}, true, 0,
                         0, true);
    });
}

String TextLayout::RemovePositionTag(const String& text) {
    return Strip(text, [](std::u16string_view t, size_t i) {
        if (t.substr(i, 5) == u"</po>")
            return size_t(5);
        size_t p = i + 4;
        if (t.substr(i, 4) != u"<po=")
            return size_t(0);
        while (p < t.size() && IsTagValueUnit(t[p], false) && t[p] != u',')
            ++p;
        return p > i + 4 && p < t.size() && t[p] == u'>' ? p + 1 - i : size_t(0);
    });
}

String TextLayout::RemoveColorTag(const String& text) {
    return Strip(text, [](std::u16string_view t, size_t i) {
        return TagLength(t, i, {u"co"}, true, 1, -1, false);
    });
}

String TextLayout::Literal(const String& text) {
    if (text.IsNull() || text.IndexOf(u'<') < 0)
        return text;
    return text.Replace(u'<', u'＜');
}

String TextLayout::Replace(const String& text, const String& args) {
    String t = text;
    if (!args.IsNull() && args.Length() > 0 && !t.IsNull())
        t = util::StringUtil::Replace(t, args);
    for (const auto& [from, to] : replaceTable_)
        if (!t.IsNull() && t.IndexOf(from) >= 0)
            t = t.Replace(from, to);
    return t;
}

void TextLayout::SetReplaceWord(const String& from, const String& to) {
    for (auto& [f, t] : replaceTable_) {
        if (f == from) {
            t = to;
            return;
        }
    }
    replaceTable_.emplace_back(from, to);
}

}  // namespace tovel::vanta::ui
