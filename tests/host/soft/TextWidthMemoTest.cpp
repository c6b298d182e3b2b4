// The soft engine remembers the widths it measured: a remembered answer must
// be the one measuring gives for the same face, size, style and text, and
// texts measured again must not allocate.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host/soft/FreeTypeText.h"
#include "tests/CountingNew.h"

namespace host::soft {
namespace {

// The proportional and the fixed-pitch face of the installed Japanese font:
// their kana and Latin advances differ.
constexpr const char* kFixed = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

struct Ask {
    const Font* font;
    int size;
    FontStyle style;
    std::string text;
};

// The sum of advances, from the glyph walk that nothing remembers.
float Walked(FreeTypeText& engine, const Ask& a) {
    return engine.VisitGlyphs(
        a.font, a.size, a.style, a.text, [](void*, int, int, int, int, const uint8_t*, int) {},
        nullptr);
}

class WidthMemo : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string path = FreeTypeText::SystemJapaneseFontPath();
        ASSERT_FALSE(path.empty()) << "the Japanese font package is not installed";
        engine.RegisterFontFile("Fonts/a", path);
        engine.RegisterFontFile("Fonts/b", kFixed);
        a = engine.LoadFont("Fonts/a");
        b = engine.LoadFont("Fonts/b");
        ASSERT_TRUE(a && b);
    }
    FreeTypeText engine;
    std::shared_ptr<Font> a, b;
};

TEST_F(WidthMemo, RememberedWidthsAnswerAsMeasuring) {
    // Neighbouring keys: each differs from another in one part only.
    std::vector<Ask> asks = {
        {a.get(), 16, FontStyle::Normal, "いらっしゃいませ"},
        {b.get(), 16, FontStyle::Normal, "いらっしゃいませ"},
        {a.get(), 17, FontStyle::Normal, "いらっしゃいませ"},
        {a.get(), 16, FontStyle::Bold, "いらっしゃいませ"},
        {a.get(), 16, FontStyle::Italic, "いらっしゃいませ"},
        {a.get(), 16, FontStyle::Normal, "いらっしゃいま"},
        {a.get(), 16, FontStyle::Normal, "いらっしゃいませ!"},
        {a.get(), 16, FontStyle::Normal, "iiii"},
        {a.get(), 16, FontStyle::Normal, "MMMM"},
        {b.get(), 16, FontStyle::Normal, "iiii"},
        {a.get(), 16, FontStyle::Normal, ""},
        {a.get(), 16, FontStyle::Normal, std::string(300, 'W')},  // longer than remembered
        {a.get(), 16, FontStyle::Normal, "\xe5\xa3\xb2\xff\xe5"},
        {a.get(), 1 << 30, FontStyle::Normal, "A"},
    };
    // More texts than the memo holds, so that entries are overwritten.
    for (int i = 0; i < 600; ++i)
        asks.push_back({i % 2 ? a.get() : b.get(), 12 + i % 5, FontStyle::Normal,
                        "no." + std::to_string(i * 7919)});
    std::vector<float> expected;
    for (const Ask& k : asks)
        expected.push_back(Walked(engine, k));
    ASSERT_NE(expected[0], expected[1]);
    ASSERT_NE(expected[7], expected[8]);
    ASSERT_NE(expected[7], expected[9]);
    // Forward twice, then backward: first answers, remembered ones, and ones
    // after their slot went to another text.
    for (int pass = 0; pass < 3; ++pass)
        for (size_t n = 0; n < asks.size(); ++n) {
            const size_t i = pass < 2 ? n : asks.size() - 1 - n;
            const Ask& k = asks[i];
            EXPECT_EQ(engine.MeasureWidth(k.font, k.size, k.style, k.text), expected[i])
                << "pass " << pass << ": " << k.text << " at " << k.size;
        }
    // Another thread's answers are its own and the same.
    std::thread([&] {
        for (size_t i = 0; i < 20; ++i)
            EXPECT_EQ(engine.MeasureWidth(asks[i % 14].font, asks[i % 14].size, asks[i % 14].style,
                                          asks[i % 14].text),
                      expected[i % 14]);
    }).join();
}

TEST_F(WidthMemo, TextsMeasuredAgainAllocateNothing) {
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i)
        texts.push_back("balloon text number " + std::to_string(i) + " ありがとう");
    auto measure = [&] {
        for (const std::string& t : texts)
            engine.MeasureWidth(a.get(), 14, FontStyle::Normal, t);
    };
    measure();
    const int64_t before = allocations.load();
    for (int i = 0; i < 5; ++i)
        measure();
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace host::soft
