#include "framework/core/Utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using core::String;
using core::Utf8;

namespace {

// Byte sequences joined from pieces that sit on every edge of the forms
// (overlong, surrogate, out of range, cut, stray continuation), so that
// runs of one form start, end and break at every offset.
std::vector<std::vector<uint8_t>> MixedBytes() {
    const std::vector<std::vector<uint8_t>> pieces = {
        {'a'},
        {0x7F},
        {0xC2, 0x80},
        {0xDF, 0xBF},
        {0xC1, 0xBF},
        {0xE0, 0xA0, 0x80},
        {0xE0, 0x9F, 0xBF},
        {0xED, 0x9F, 0xBF},
        {0xED, 0xA0, 0x80},
        {0xEF, 0xBF, 0xBF},
        {0xE3, 0x81, 0x82},
        {0xE3, 0x81, 0x82},
        {0xE3, 0x41, 0x82},
        {0xF0, 0x90, 0x80, 0x80},
        {0xF0, 0x8F, 0xBF, 0xBF},
        {0xF4, 0x8F, 0xBF, 0xBF},
        {0xF4, 0x90, 0x80, 0x80},
        {0x80},
        {0xE3, 0x81},
        {0xF0, 0x9F, 0x8D},
    };
    std::mt19937 rng(14);
    std::vector<std::vector<uint8_t>> out;
    for (int t = 0; t < 20000; ++t) {
        std::vector<uint8_t> b;
        for (int k = int(rng() % 14); k > 0; --k) {
            // Mostly ASCII and kana, as records hold, with the edges between.
            const uint32_t r = rng() % 8;
            const auto& p = r < 2 ? pieces[0] : r < 5 ? pieces[10] : pieces[rng() % pieces.size()];
            b.insert(b.end(), p.begin(), p.end());
        }
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace

// The one-pass decoder accepts exactly what IsWellFormed accepts, decodes it
// as DecodeWellFormed does, and refuses a text that needs more than its room.
TEST(Utf8, CheckedDecodeAgreesWithTheWellFormedPath) {
    for (const auto& b : MixedBytes()) {
        const auto n = int32_t(b.size());
        const bool wellFormed = Utf8::IsWellFormed(b.data(), n);
        const String expected = wellFormed ? Utf8::DecodeWellFormed(b.data(), n) : String();
        std::vector<char16_t> out(b.size() + 1);
        for (int32_t room : {n, expected.size(), expected.size() - 1, int32_t(8)}) {
            if (room < 0)
                continue;
            const int32_t got = Utf8::DecodeChecked(b.data(), n, out.data(), room);
            const bool fits = wellFormed && expected.size() <= room;
            ASSERT_EQ(got, fits ? expected.size() : -1)
                << testing::PrintToString(b) << " room " << room;
            if (fits) {
                ASSERT_EQ(std::u16string_view(out.data(), size_t(got)), expected.view());
            }
        }
    }
}

// ASCII texts are settled a word at a time, the last word overlapping the
// one before: one other byte (a stray continuation, a two-byte form, a
// byte never valid) at any offset of any length still turns the verdict,
// and a room one unit short still refuses.
TEST(Utf8, CheckedDecodeOfAsciiWithOneOtherPieceAnywhere) {
    const std::vector<std::vector<uint8_t>> others = {{}, {0x80}, {0xC3, 0xA9}, {0xFF}};
    for (int32_t n = 0; n <= 24; ++n)
        for (int32_t at = 0; at <= n; ++at)
            for (const auto& other : others) {
                std::vector<uint8_t> b;
                for (int32_t i = 0; i < n; ++i)
                    b.push_back(uint8_t('0' + i % 64));
                b.insert(b.begin() + at, other.begin(), other.end());
                const auto size = int32_t(b.size());
                const bool wellFormed = Utf8::IsWellFormed(b.data(), size);
                const String expected =
                    wellFormed ? Utf8::DecodeWellFormed(b.data(), size) : String();
                std::vector<char16_t> out(b.size() + 1, u'?');
                for (int32_t room : {size, expected.size(), expected.size() - 1}) {
                    if (room < 0)
                        continue;
                    const int32_t got = Utf8::DecodeChecked(b.data(), size, out.data(), room);
                    const bool fits = wellFormed && expected.size() <= room;
                    ASSERT_EQ(got, fits ? expected.size() : -1)
                        << testing::PrintToString(b) << " room " << room;
                    if (fits) {
                        ASSERT_EQ(std::u16string_view(out.data(), size_t(got)), expected.view());
                    }
                }
            }
}

// Encode writes EncodedLength bytes that decode back to the units, an
// unpaired surrogate as U+FFFD, over runs of every form.
TEST(Utf8, EncodeRoundTripsEveryForm) {
    const char16_t units[] = {u'a',   0x7F,   0x80,   0x7FF,  0x800,  0x3042, 0xD7FF,
                              0xD83C, 0xDF70, 0xDBFF, 0xDC00, 0xE000, 0xFFFD, 0xFFFF};
    std::mt19937 rng(41);
    for (int t = 0; t < 20000; ++t) {
        std::u16string text;
        for (int k = int(rng() % 14); k > 0; --k)
            text.push_back(rng() % 3 ? units[rng() % std::size(units)] : u'あ');
        std::u16string expected;  // what decoding gives back
        for (size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
            if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                expected.append(text, i++, 2);
            } else {
                expected.push_back(high || low ? u'\uFFFD' : c);
            }
        }
        const auto n = int32_t(text.size());
        std::vector<uint8_t> bytes(size_t(3 * n));
        const auto length = int32_t(Utf8::Encode(text.data(), n, bytes.data()) - bytes.data());
        ASSERT_EQ(length, Utf8::EncodedLength(text.data(), n));
        std::vector<char16_t> back(size_t(length) + 1);
        const int32_t got = Utf8::DecodeChecked(bytes.data(), length, back.data());
        ASSERT_EQ(std::u16string_view(back.data(), size_t(got < 0 ? 0 : got)), expected)
            << testing::PrintToString(std::vector<uint16_t>(text.begin(), text.end()));
    }
}
