#pragma once
// The body of the text fuzz target, shared with the test that replays its
// committed seeds. The input is UTF-16 (little-endian pairs), as texts reach
// the text side from language packs, saves and the server: read as a format
// string, measured with a font of fixed advances, laid out as mark-up in a
// box (word-wrapped and Japanese-style) and on one line, and stripped of its
// tags. The parse and index errors are expected; a crash, a hang or a large
// allocation is a fault, and so is a throw from a text made literal.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/render/Font.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "tests/framework/render/FakeTextEngine.h"

namespace fuzz {

inline void RunTextLayoutReaders(const uint8_t* data, size_t size) {
    using core::String;
    using tovel::vanta::ui::Font;
    using tovel::vanta::ui::TextFormat;
    if (size > (1u << 16))
        return;
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i + 1 < size; i += 2)
        units[i / 2] = char16_t(data[i] | (data[i + 1] << 8));
    const String text{std::u16string_view(units)};

    testing_text::FakeTextEngine engine;
    Font::ResetForTest();
    tovel::vanta::ui::InstallTextFormatHooks();
    Font::GetServices().engine = [&] { return &engine; };
    Font::GetServices().languageCode = [] { return String(u"en-US"); };
    // Once per set of defaults: a published hook lives as long as the process,
    // so publishing (or resetting) for every input would grow without end.
    static uint64_t installedFor = UINT64_MAX;
    if (core::Hooks::Generation() != installedFor) {
        core::Hooks::Get().japanese = [] { return false; };
        installedFor = core::Hooks::Generation();
    }

    TextFormat format;
    try {
        format.Init(text);
    } catch (const core::Exception&) {
    }
    const float x = format.GetX(10), y = format.GetY(10);
    if (!(x == x) || !(y == y))
        __builtin_trap();
    Font font;
    font.StringWidthF(&format, text);
    font.StringWidth(text);

    using tovel::vanta::ui::TextLayout;
    TextLayout::ResetForTest();
    TextLayout::InstallFontHooks();
    for (const char16_t* code : {u"en-US", u"ja-JP"}) {
        Font::GetServices().languageCode = [code] { return String(std::u16string_view(code)); };
        TextLayout layout(false, true);
        layout.SetSize(50, -1);
        layout.SetTextFormat(true);
        try {
            layout.SetText(text);
        } catch (const core::Exception&) {
        }
    }
    try {
        TextLayout::StringWidthF(&format, font, text);
    } catch (const core::Exception&) {
    }
    TextLayout::RemoveTag(text);
    TextLayout::RemovePositionTag(text);
    TextLayout::RemoveColorTag(text);
    TextLayout literal(false, true);
    literal.SetText(TextLayout::Literal(text));  // must not throw

    TextLayout::ResetForTest();
    Font::ResetForTest();
}

}  // namespace fuzz
