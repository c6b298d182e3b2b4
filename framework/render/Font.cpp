/*
 * Measures text widths and keeps the font asset they are measured with. StringWidth and
 * StringWidthF move to the UI thread through OnUi, translate the text, then go to the mark-up
 * service or to MeasureF, which refreshes the asset, measures in device pixels and scales the
 * result back to screen units. The default asset is shared by static state: the first ask after a
 * language change loads a new one and lists the old one's name as invalid, and a live font holding
 * that name swaps its asset the next time it is asked. Services supplied from outside may be
 * empty, so they are tested before use.
 */
#include "framework/render/Font.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/IntMath.h"
#include "framework/render/Graphics.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

namespace {

// Fills in only the engine, the language code and the scale ratio. The remaining services stay
// empty, which callers take as "no format size", "no mark-up measuring", "no cache to clear" and
// "ask the code without a stamp".
Font::Services DefaultServices() {
    Font::Services s;
    s.engine = []() -> host::TextEngine* {
        host::Host* h = core::HostContext::Get();
        if (!h)
            return nullptr;
        // A partial host (a test's) may have no text service: nothing to measure with.
        try {
            return &h->GetText();
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    s.languageCode = [] {
        const auto& j = core::Hooks::Get().japanese;
        return (!j || j()) ? core::String(u"ja-JP") : core::String(u"en-US");
    };
    s.scaleRatio = [] {
        IApplication* app = IApplication::GetCurrentApp();
        return app ? app->GetScaleRatio() : 100.0f;
    };
    return s;
}

// A missing hook counts as Japanese, matching the default language code above.
bool Japanese() {
    const auto& j = core::Hooks::Get().japanese;
    return !j || j();
}

// Calls of this file running on this thread: a call made inside another
// (a copy asks for the GUI font, which asks for the default one) is on the
// thread the outer call was checked for or sent to already.
thread_local int tInside = 0;

// Raises the count for one scope; the destructor lowers it again even when the wrapped call
// throws.
struct Inside {
    Inside() { ++tInside; }
    ~Inside() { --tInside; }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
};

// Runs f on the UI thread, waiting for it there when called from another
// thread; an exception raised there is raised again here.
template <class F>
auto OnUi(F&& f) -> decltype(f()) {
    if (tInside > 0)
        return f();
    IApplication* app = IApplication::GetCurrentApp();
    // With no application there is no thread to hand over to, so the call runs where it is.
    if (!app || app->CheckUiThread()) {
        const Inside inside;
        return f();
    }
    std::exception_ptr error;
    if constexpr (std::is_void_v<decltype(f())>) {
        app->RunOnUiThread(
            [&] {
                // The count is per thread, so it has to be raised here, on the UI thread, and not
                // by the waiting caller.
                const Inside inside;
                try {
                    f();
                } catch (...) {
                    error = std::current_exception();
                }
            },
            true);
        if (error)
            std::rethrow_exception(error);
    } else {
        // The result is built first and assigned later, so f must return a default-constructible
        // value, not a reference. The lambda may write to these locals because the caller waits
        // until it has finished.
        decltype(f()) result{};
        app->RunOnUiThread(
            [&] {
                const Inside inside;
                try {
                    result = f();
                } catch (...) {
                    error = std::current_exception();
                }
            },
            true);
        if (error)
            std::rethrow_exception(error);
        return result;
    }
}

// The text as UTF-8 with every space a dot, in a buffer of the thread that
// keeps its size, so measuring allocates nothing once warm. A unit takes at
// most three bytes (a pair four for two), so the buffer is sized once up
// front and written without a check per byte.
std::string_view DotSpaces(std::u16string_view units) {
    thread_local std::string buffer;
    // Growing to at least double keeps resizes rare: after 5 units the buffer holds 15 bytes, and
    // 6 units, needing 18, take it to 30.
    if (buffer.size() < units.size() * 3)
        buffer.resize(std::max(units.size() * 3, 2 * buffer.size()));
    char* const start = buffer.data();
    char* out = start;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c < 0x80) {
            *out++ = c == u' ' ? '.' : char(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair and skips its second half: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600, written below as four bytes.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner becomes the replacement character, so the output
            // stays valid UTF-8. It takes three bytes, within the space reserved for one unit.
            c = 0xFFFD;
        }
        if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    // The view points into the thread's buffer, so it holds only until the next call on the same
    // thread.
    return std::string_view(start, size_t(out - start));
}

}  // namespace

// Returns the one shared set by reference; whatever a caller assigns to it applies to all fonts
// from then on.
Font::Services& Font::GetServices() {
    static Services services = DefaultServices();
    return services;
}

void Font::ResetForTest() {
    GetServices() = DefaultServices();
    defaultGUIFont_.reset();
    defaultGUIFontLanguage_ = core::String();
    defaultGUIFontStamp_ = 0;
    invalidFontNames_.clear();
    localizeSettingLock_ = false;
    localizeSettingStack_.clear();
    localizeSettingCount_ = 0;
    requestFontScale_ = 100;
    requestFontOffset_ = 0;
    LT_DISABLE_TEXTLAYOUT = false;
}

// The requested scale must be in place before Init, because SetSize multiplies by it.
Font::Font() : fontScale_(requestFontScale_) {
    Init();
}

Font::Font(const Font& f) : core::Object(), fontScale_(requestFontScale_) {
    // A copy keeps everything the original shows, as the drawing state's
    // push and pop expect.
    Copy(f);
}

void Font::Init() {
    OnUi([&] {
        style_alive_ = true;
        fontAsset_ = DefaultGUIFontNow();
        face_ = FACE_PROPORTIONAL;
        SetSize(SIZE_SMALL, true);
        SetStyle(STYLE_PLAIN);
    });
}

// A live f may have its own stale asset replaced by the GUIFontNow call here, which is why the
// const is cast away. The size goes through SetSize, so a preset of 24 in a font with scale 50
// becomes 12 whatever f's scale is.
void Font::Set(const Font& f) {
    OnUi([&] {
        useFontTexture = f.useFontTexture;
        style_alive_ = true;
        SetAsset(const_cast<Font&>(f).GUIFontNow());
        SetSize(f.size_, f.usePreset_);
        SetStyle(f.style_);
    });
}

// The derived values are taken as they stand instead of going through SetSize, so the copy keeps
// f's used size even when the requested scale has changed since. A disposed f gives a disposed
// copy without an asset.
void Font::Copy(const Font& f) {
    OnUi([&] {
        size_ = f.size_;
        style_ = f.style_;
        face_ = f.face_;
        usedSize_ = f.usedSize_;
        scale_ = f.scale_;
        fontScale_ = f.fontScale_;
        useFontTexture = f.useFontTexture;
        usePreset_ = f.usePreset_;
        style_alive_ = f.style_alive_;
        if (f.style_alive_)
            SetAsset(const_cast<Font&>(f).GUIFontNow());
        else
            fontAsset_.reset();
        pixelSize_ = f.pixelSize_;
        fontStyle_ = f.fontStyle_;
        textColor_ = f.textColor_;
    });
}

// Size and style survive; Init, Set or a Copy from a live font brings this one back to use.
void Font::Dispose() {
    OnUi([&] {
        style_alive_ = false;
        fontAsset_.reset();
    });
}

// With the preset flag, 0 to 2 pick a height from HEIGHT; other values are pixel heights
// themselves. The font scale comes last, in integer arithmetic that drops the fraction: preset 1
// at scale 90 gives 24 * 90 / 100 = 21. This also overwrites the engine's pixel size.
void Font::SetSize(int32_t size, bool usePreset) {
    OnUi([&] {
        size_ = size;
        usePreset_ = usePreset;
        usedSize_ = size;
        if (size >= 0 && size < 3 && usePreset)
            usedSize_ = HEIGHT[size];
        usedSize_ = usedSize_ * fontScale_ / 100;
        pixelSize_ = usedSize_;
    });
}

void Font::SetStyle(int32_t style) {
    OnUi([&] {
        style_ = style;
        fontStyle_ = StyleOf(style);
    });
}

void Font::AdjustFontSize(float scaleRatio) {
    OnUi([&] {
        // Comes first because it may change the used size that the pixel size is worked out from.
        UpdateFontScale();
        scale_ = scaleRatio / 100;
        // The ratio cancels: the engine size is the used size, up to the float steps.
        pixelSize_ =
            scale_ != 0 ? core::FloatToInt(scale_ * float(usedSize_) / scale_ + 0.01f) : usedSize_;
    });
}

// Starts again from the size as it was set, not from the used size, so repeated scale changes do
// not pile up.
void Font::UpdateFontScale() {
    if (fontScale_ != requestFontScale_) {
        fontScale_ = requestFontScale_;
        SetSize(size_, true);
    }
    usePreset_ = true;
}

int32_t Font::GetFontTextureScale() {
    return common::cfg::Config::VANTA_EDITOR ? 75 : 100;
}

// The requested offset is meant for a height of 12 and grows in proportion: 2 becomes 4 at a used
// size of 24.
float Font::GetOffset() const {
    return requestFontOffset_ * float(usedSize_) / 12;
}

// The lambda returns by value, so the caller gets its own share and keeps the font alive after a
// language change.
std::shared_ptr<host::Font> Font::UpdateGUIFont() {
    return OnUi([&] { return GUIFontNow(); });
}

// The returned reference is to this font's own member and changes with it. The default must be
// asked first, since that call may reload it and extend the list of invalid names checked below.
const std::shared_ptr<host::Font>& Font::GUIFontNow() {
    const std::shared_ptr<host::Font>& def = DefaultGUIFontNow();
    // A font made before the host had text (the start-up's own) takes the
    // default once there is one.
    if (style_alive_ && !fontAsset_ && def)
        fontAsset_ = def;
    // The key is made only when some font was replaced, so measuring in
    // a frame allocates nothing.
    if (style_alive_ && !invalidFontNames_.empty()) {
        // Fonts are compared by name, not by pointer; a font without an asset has the key "*".
        const core::String key = GetFontKey(fontAsset_.get());
        for (const core::String& bad : invalidFontNames_) {
            if (bad == key) {
                fontAsset_ = def;
                break;
            }
        }
    }
    return fontAsset_;
}

core::String Font::GetFontKey(const host::Font* font) {
    return font ? core::String::FromUtf8(font->Name()) : core::String(u"*");
}

std::shared_ptr<host::Font> Font::GetDefaultGUIFont() {
    return OnUi([] { return DefaultGUIFontNow(); });
}

// Asked many times a frame: the unchanged stamp answers without the frame
// of the reload around it.
const std::shared_ptr<host::Font>& Font::DefaultGUIFontNow() {
    const Services& sv = GetServices();
    if (const Services::CodeStamp& cs = sv.languageCodeStamp; cs.stamp) {
        // The stamp speaks only for one particular function. When languageCode is empty, a lambda
        // or another function, the target is null or differs, and the code itself is asked.
        const auto* fn = sv.languageCode.target<core::String (*)()>();
        // A real stamp is never 0, so a stored 0 leads to the reload.
        if (fn && *fn == cs.code && cs.stamp() == defaultGUIFontStamp_)
            return defaultGUIFont_;
    }
    return ReloadDefaultGUIFont();
}

// Asks for the language code and loads a font only if it differs from the one last loaded for. On
// the way it retires the old default's name, so that fonts still holding it move over.
const std::shared_ptr<host::Font>& Font::ReloadDefaultGUIFont() {
    Services& sv = GetServices();
    // Taken before the code is asked, so a change in between is seen next time.
    uint64_t stamp = 0;
    if (const Services::CodeStamp& cs = sv.languageCodeStamp; cs.stamp) {
        const auto* fn = sv.languageCode.target<core::String (*)()>();
        if (fn && *fn == cs.code)
            stamp = cs.stamp();
    }
    const core::String code = sv.languageCode ? sv.languageCode() : core::String(u"ja-JP");
    // A null language means no load has been completed yet. An unchanged code only renews the
    // stamp, so the next ask can take the short way.
    if (!defaultGUIFontLanguage_.IsNull() && defaultGUIFontLanguage_ == code) {
        defaultGUIFontStamp_ = stamp;
        return defaultGUIFont_;
    }
    if (!defaultGUIFontLanguage_.IsNull())
        invalidFontNames_.push_back(GetFontKey(defaultGUIFont_.get()));
    defaultGUIFont_.reset();
    host::TextEngine* engine = sv.engine ? sv.engine() : nullptr;
    if (!engine) {
        // Asked before the host is there: nothing is kept, so the first ask
        // with an engine loads the font rather than keeping none for good.
        defaultGUIFontLanguage_ = core::String();
        defaultGUIFontStamp_ = 0;
        return defaultGUIFont_;
    }
    // Does nothing once a font is loaded, so the order of the calls below is the order of
    // preference.
    auto load = [&](const std::string& path) {
        if (!defaultGUIFont_ && engine)
            defaultGUIFont_ = engine->LoadFont(path);
    };
    // The most specific name is tried first: "ja-JP" is lowered and split into "ja" and "jp",
    // giving Fonts/default-ja-jp, then Fonts/default-ja, and at last the plain Fonts/default.
    if (!code.IsNull() && code.Length() > 0) {
        std::string lower = code.Trim().ToUtf8();
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        std::vector<std::string> parts;
        size_t start = 0;
        for (;;) {
            const size_t dash = lower.find('-', start);
            // On the last part dash is npos, and substr cuts the oversized count at the end of the
            // string.
            parts.push_back(lower.substr(start, dash - start));
            if (dash == std::string::npos)
                break;
            start = dash + 1;
        }
        if (parts.size() >= 2)
            load("Fonts/default-" + parts[0] + "-" + parts[1]);
        load("Fonts/default-" + parts[0]);
    }
    if (Japanese())
        load("Fonts/default-ja");
    load("Fonts/default");
    defaultGUIFontLanguage_ = code.IsNull() ? core::String(u"") : code;
    // The new default may have been retired earlier, as when switching from one language to
    // another and back. Left in the list, it would be taken for a replaced font by GUIFontNow on
    // each ask.
    const core::String key = GetFontKey(defaultGUIFont_.get());
    auto it = std::find(invalidFontNames_.begin(), invalidFontNames_.end(), key);
    if (it != invalidFontNames_.end())
        invalidFontNames_.erase(it);
    if (sv.clearLayoutCache)
        sv.clearLayoutCache();
    defaultGUIFontStamp_ = stamp;
    return defaultGUIFont_;
}

// The count, not the vector's size, is the depth. Popping and clearing leave the old slots in
// place, and a later push overwrites them.
void Font::PushLocalizeSetting(bool scale) {
    if (localizeSettingCount_ == int32_t(localizeSettingStack_.size()))
        localizeSettingStack_.push_back(scale);
    else
        localizeSettingStack_[size_t(localizeSettingCount_)] = scale;
    ++localizeSettingCount_;
}

// A pop with nothing pushed is ignored, so the count never goes below 0 here.
void Font::PopLocalizeSetting() {
    if (localizeSettingCount_ > 0)
        --localizeSettingCount_;
}

// The switch pushed last overrides the configured default, but the lock and Japanese override
// both. Used sizes of 5 and below are not reduced.
bool Font::IsNeedLocalizeScale() const {
    const bool on = localizeSettingCount_ >= 1
                        ? bool(localizeSettingStack_[size_t(localizeSettingCount_ - 1)])
                        : common::cfg::Config::LOCALIZE_FONT_SCALE;
    if (!on || localizeSettingLock_ || Japanese())
        return false;
    return usedSize_ > 5;
}

// Gives 20 for a used size of 24 with the factor 0.83. Below 10 the loss is held to one pixel: 9
// would come to about 7.6 and gives 8.
int32_t Font::GetLocalizeScale() const {
    float factor = 0.83f;
    if (common::cfg::Config::ASIA_FONT_SCALE) {
        Services& sv = GetServices();
        std::string code = sv.languageCode ? sv.languageCode().ToUtf8() : std::string();
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (code.rfind("ko", 0) == 0 || code.rfind("zh", 0) == 0)
            factor = 0.98f;
    }
    const int32_t r = core::FloatToInt(factor * float(usedSize_) + 0.1f);
    if (usedSize_ < 10 && r < usedSize_ - 1)
        return usedSize_ - 1;
    return r;
}

// Measures at a size that may be replaced for this one call: by the format's own size if it has
// one, otherwise by the reduced size for the language. The earlier size is kept in remembered,
// where -1 means nothing was changed, and put back before returning.
float Font::MeasureF(const TextFormat* lf, std::u16string_view text) {
    Services& sv = GetServices();
    int32_t remembered = -1;
    if (lf && !Japanese()) {
        const int32_t fs = sv.formatSize ? sv.formatSize(lf) : -1;
        if (fs != -1 && fs != size_) {
            remembered = size_;
            SetSize(fs, true);
        }
    }
    if ((!lf || (sv.formatSize ? sv.formatSize(lf) : -1) == -1) && IsNeedLocalizeScale()) {
        if (remembered < 0)
            remembered = size_;
        SetSize(GetLocalizeScale(), true);
    }
    // Called for its effect on fontAsset_, which is handed to the engine below and must not be a
    // retired font.
    OnUi([&] { GUIFontNow(); });
    const int32_t p = pixelSize_;
    float s = sv.scaleRatio ? sv.scaleRatio() : 100.0f;
    // Written as a negation so that NaN is caught along with 0 and negative ratios; s is a divisor
    // at the end.
    if (!(s > 0))
        s = 100;
    // Measuring happens at the size on the device: height 12 at a ratio of 150 is measured at 18,
    // and a width of 90 found there is returned as 60.
    const int32_t device = core::FloatToInt(s * float(p) / 100 + 0.001f);
    float w = 0;
    if (useFontTexture && sv.fontTextureWidth) {
        // This service gets the text with its spaces, while the engine gets dots in their place.
        // With neither available the width stays 0.
        w = sv.fontTextureWidth(core::String(text), device * GetFontTextureScale() / 100, style_);
    } else if (host::TextEngine* engine = sv.engine ? sv.engine() : nullptr) {
        w = engine->MeasureWidth(fontAsset_.get(), device, fontStyle_, DotSpaces(text));
    }
    pixelSize_ = p;
    if (remembered >= 0)
        SetSize(remembered, true);
    return w * 100 / s;
}

// Translation can itself yield null, hence the second check. Mark-up measuring is chosen only when
// automatic layout is on and the translated text contains a '<'.
float Font::StringWidthF(const TextFormat* lf, const core::String& text) {
    return OnUi([&]() -> float {
        if (text.IsNull() || !style_alive_)
            return 0.0f;
        core::String t = LT_DISABLE_TEXTLAYOUT ? text : core::Hooks::TranslateText(text, true);
        if (t.IsNull())
            return 0.0f;
        if (Graphics::PeekAutoTextLayout() && t.IndexOf(u'<') >= 0)
            return StringWidthF2(lf, t);
        return MeasureF(lf, t.view());
    });
}

// Passes no format, so only the language reduction can change the size, and a '<' is measured as
// an ordinary character.
float Font::MeasureUnitsF(std::u16string_view units) {
    return OnUi([&]() -> float { return style_alive_ ? MeasureF(nullptr, units) : 0.0f; });
}

int32_t Font::StringWidth(const TextFormat* lf, const core::String& text) {
    return OnUi([&]() -> int32_t {
        if (text.IsNull() || !style_alive_)
            return 0;
        core::String t = LT_DISABLE_TEXTLAYOUT ? text : core::Hooks::TranslateText(text, true);
        if (t.IsNull())
            return 0;
        if (Graphics::PeekAutoTextLayout() && t.IndexOf(u'<') >= 0)
            return StringWidth2(lf, t);
        return core::FloatToInt(MeasureF(lf, t.view()) + 0.01f);
    });
}

int32_t Font::StringWidth2(const TextFormat* lf, const core::String& text) {
    return core::FloatToInt(StringWidthF2(lf, text) + 0.01f);
}

// Takes the text as given, without translating it. When no mark-up service is installed, the tags
// are measured as plain text.
float Font::StringWidthF2(const TextFormat* lf, const core::String& text) {
    if (text.IsNull() || !style_alive_)
        return 0;
    Services& sv = GetServices();
    if (sv.markupWidth)
        return sv.markupWidth(lf, *this, text);
    return MeasureF(lf, text.view());
}

// The push and pop give g its previous font back after the drawing; one OnUi call around all four
// steps keeps them together on the UI thread.
void Font::Draw(Graphics& g, const core::String& text, float x, float y) {
    OnUi([&] {
        g.PushFont();
        g.SetFont(*this);
        g.DrawString(text, x, y, 17);
        g.PopFont();
    });
}

}  // namespace tovel::vanta::ui
