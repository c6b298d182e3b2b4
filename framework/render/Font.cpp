#include "framework/render/Font.h"

#include <vector>

#include "framework/core/HostContext.h"
#include "framework/core/IntMath.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

namespace {

std::vector<bool>& LocalizeStack() {
    static std::vector<bool> stack;
    return stack;
}

int32_t PresetSize(int32_t size) {
    switch (size) {
        case Font::SIZE_SMALL:
            return 12;
        case Font::SIZE_LARGE:
            return 24;
        default:
            return Font::DEFAULT_SIZE;
    }
}

}  // namespace

void Font::Init() {
    face_ = FACE_PROPORTIONAL;
    style_ = STYLE_PLAIN;
    preset_ = true;
    size_ = PresetSize(SIZE_MEDIUM);
    scale_ = 100;
    usedSize_ = size_;
}

void Font::Copy(const Font& f) {
    size_ = f.size_;
    style_ = f.style_;
    face_ = f.face_;
    usedSize_ = f.usedSize_;
    scale_ = f.scale_;
    preset_ = f.preset_;
    useFontTexture = f.useFontTexture;
}

void Font::SetSize(int32_t size, bool usePreset) {
    const bool isPreset =
        usePreset && (size == SIZE_MEDIUM || size == SIZE_SMALL || size == SIZE_LARGE);
    size_ = isPreset ? PresetSize(size) : size;
    preset_ = isPreset;
    AdjustFontSize(scale_);
}

void Font::AdjustFontSize(float scaleRatio) {
    scale_ = scaleRatio;
    usedSize_ = core::FloatToInt(float(size_) * scaleRatio / 100.0f + 0.01f);
}

float Font::StringWidthF(const core::String& text) const {
    if (text.IsNull() || text.Length() == 0)
        return 0;
    host::Host* h = core::HostContext::Get();
    if (!h)
        return float(text.Length() * usedSize_) * 0.5f;
    const host::FontStyle st =
        (style_ & STYLE_BOLD) ? host::FontStyle::Bold : host::FontStyle::Normal;
    host::TextEngine& engine = h->GetText();
    const std::shared_ptr<host::Font> face = engine.DefaultFont();
    return engine.MeasureWidth(face.get(), usedSize_, st, text.ToUtf8());
}

int32_t Font::StringWidth(const core::String& text) const {
    return core::FloatToInt(StringWidthF(text));
}

void Font::PushLocalizeSetting(bool scale) {
    if (!localizeLock_)
        LocalizeStack().push_back(scale);
}

void Font::PopLocalizeSetting() {
    if (!localizeLock_ && !LocalizeStack().empty())
        LocalizeStack().pop_back();
}

bool Font::IsLocalizeScale() {
    return LocalizeStack().empty() ? true : LocalizeStack().back();
}

void Font::ClearLocalizeSettings() {
    LocalizeStack().clear();
}

}  // namespace tovel::vanta::ui
