// Texts drawn into pictures by the phone's font engine, or by the host's
// rasteriser in the editor, which answers in the phone's byte formats.

#include <bit>
#include <cstring>
#include <vector>

#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::ByteArray;
using core::JValueAs;
using core::PlatformEnvironment;
using core::Ref;
using core::String;

namespace {

int32_t ReadInt(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 |
                   uint32_t(p[3]));
}

void PutInt(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

[[noreturn]] void Short() {
    throw java::io::EOFException(String(u"The picture bytes end early."));
}

// The host picture (rows bottom-up) in the phone's format (top row first).
ByteArray PictureBytes(const host::Image& image) {
    std::vector<uint8_t> out;
    out.reserve(8 + image.pixels.size() * 4);
    PutInt(out, uint32_t(image.width));
    PutInt(out, uint32_t(image.height));
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x)
            PutInt(out, image.at(x, y));
    }
    return ByteArray::CopyOf(out.data(), int32_t(out.size()));
}

host::TextEngine& Text() {
    host::Host* host = detail::Host();
    if (!host)
        throw core::InvalidOperationException(String(u"No host rasterises text."));
    return host->GetText();
}

}  // namespace

Ref<core::Object> TovelPlugin::MakeFontTexture(const ByteArray& data) {
    if (data.IsNull() || data.size() == 0)
        return Ref<core::Object>();
    const uint8_t* p = data.data();
    const int64_t total = data.size();
    if (total < 8)
        Short();
    const int32_t width = ReadInt(p);
    const int32_t height = ReadInt(p + 4);
    if (width < 0 || height < 0)
        throw core::ArgumentException(String(u"The picture has a negative size."));
    // Checked before anything is made, so a hostile size allocates nothing.
    if (int64_t(width) * int64_t(height) > (total - 8) / 4)
        Short();
    core::JArray<int32_t> pixels(width * height);
    // A zero width with a huge height has no pixel to copy: no row walk either.
    for (int32_t r = 0; width > 0 && r < height; ++r) {
        const uint8_t* row = p + 8 + int64_t(r) * width * 4;
        int32_t* dst = pixels.data() + int64_t(height - 1 - r) * width;
        for (int32_t x = 0; x < width; ++x)
            dst[x] = ReadInt(row + x * 4);
    }
    return PluginHooks::Get().makeImage(width, height, pixels);
}

tovel::vanta::type::SizeF TovelPlugin::ReadFontTextureSize(const ByteArray& data) {
    if (data.IsNull() || data.size() < 8)
        throw java::io::EOFException(String(u"The size bytes end early."));
    const float w = std::bit_cast<float>(uint32_t(ReadInt(data.data())));
    const float h = std::bit_cast<float>(uint32_t(ReadInt(data.data() + 4)));
    return tovel::vanta::type::SizeF(w, h);
}

Ref<core::Object> TovelPlugin::MakeFontTexture(const String& text, int32_t color, int32_t size) {
    return UiCall::Run("MakeFontTexture", [&]() -> Ref<core::Object> {
        if (PlatformEnvironment::InEditor()) {
            host::TextEngine& t = Text();
            return MakeFontTexture(
                PictureBytes(t.RenderText(t.DefaultFont().get(), size, host::FontStyle::Normal,
                                          detail::Utf8(text), uint32_t(color))));
        }
        if (PlatformEnvironment::OnPhone())
            return MakeFontTexture(
                JValueAs<ByteArray>(CallUtility("makeFontTexture", {text, color, size})));
        return Ref<core::Object>();
    });
}

Ref<core::Object> TovelPlugin::MakeFontTextureBold(const String& text, int32_t color, int32_t size,
                                                   int32_t outlineWidth, int32_t ourlineQuality) {
    return UiCall::Run("MakeFontTextureBold", [&]() -> Ref<core::Object> {
        if (PlatformEnvironment::InEditor()) {
            host::TextEngine& t = Text();
            const uint32_t outline = uint32_t(color) & 0xFF000000u;  // black, the text's alpha
            return MakeFontTexture(PictureBytes(t.RenderOutlinedText(
                t.DefaultFont().get(), size, host::FontStyle::Normal, detail::Utf8(text),
                uint32_t(color), outlineWidth, outline, ourlineQuality)));
        }
        if (PlatformEnvironment::OnPhone())
            return MakeFontTexture(JValueAs<ByteArray>(CallUtility(
                "makeFontTextureBold", {text, color, size, outlineWidth, ourlineQuality})));
        return Ref<core::Object>();
    });
}

tovel::vanta::type::SizeF TovelPlugin::GetFontTextureSize(const String& text, int32_t size) {
    return UiCall::Run("GetFontTextureSize", [&]() -> tovel::vanta::type::SizeF {
        if (PlatformEnvironment::InEditor()) {
            host::TextEngine& t = Text();
            const host::Font* font = t.DefaultFont().get();
            std::vector<uint8_t> bytes;
            PutInt(bytes, std::bit_cast<uint32_t>(t.MeasureWidth(
                              font, size, host::FontStyle::Normal, detail::Utf8(text))));
            PutInt(bytes, std::bit_cast<uint32_t>(float(t.LineHeight(font, size))));
            return ReadFontTextureSize(ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
        }
        if (PlatformEnvironment::OnPhone()) {
            const ByteArray bytes =
                JValueAs<ByteArray>(CallUtility("getFontTextureSize", {text, size}));
            if (!bytes.IsNull() && bytes.size() > 0)
                return ReadFontTextureSize(bytes);
        }
        return tovel::vanta::type::SizeF(0.0f, 0.0f);
    });
}

}  // namespace tovel::vanta::native
