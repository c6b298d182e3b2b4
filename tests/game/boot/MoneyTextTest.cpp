// Number and money texts by money display and language.

#include "game/boot/MyFormBase.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::boot::MyFormBase;

// Checks how numbers and amounts are written, with the money display set through the system
// settings. The first test covers comma grouping, padding and placeholders. The second takes each
// unit through dollars, Japanese yen and English yen, then turns English off so that the next row
// starts in Japanese.
class MoneyText : public StateTest {
  protected:
    // The money display: 1 dollars, anything else yen.
    void Display(int32_t currency) {
        // Creates the game state on the first call only, so later calls just change the setting.
        if (!app_)
            Game();
        app_->SetSysInt(AppData::SYSSAVEI_CURRENCY, currency);
    }
    static std::string U8(const String& s) { return s.ToUtf8(); }
};

TEST_F(MoneyText, CommasAndPlainNumbers) {
    // INT64_MIN has no positive counterpart in int64_t, so negating it before grouping would
    // overflow.
    const std::pair<int64_t, const char*> rows[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {-999999, "-999,999"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (auto [v, text] : rows) {
        EXPECT_EQ(U8(MyFormBase::Comma(v)), text) << v;
        EXPECT_EQ(U8(AppData::CommaSeparate(v)), text) << v;
    }
    EXPECT_EQ(U8(MyFormBase::Unit(-1234, false)), "-1234");
    EXPECT_EQ(U8(AppData::GetCurrncy()), "Ｇ");

    MyFormBase form(1);
    EXPECT_EQ(U8(form.Format(7, 2, u'0')), "07");
    EXPECT_EQ(U8(form.Format(String(u"abc"), 3)), "abc");
    EXPECT_EQ(U8(form.Format(String(u"円"), 5)), "  円");  // three bytes of UTF-8
    // The tab-separated values fill the placeholders by number, counted from 0.
    EXPECT_EQ(U8(MyFormBase::Replace(String(u"<0>と<1>"), String(u"a\tb"))), "aとb");
    EXPECT_EQ(U8(form.Replace(String(u"a-b-c"), String(u"-"), String(u"+"))), "a+b+c");
}

TEST_F(MoneyText, YenAndUnitsByDisplayAndLanguage) {
    struct Row {
        const char16_t* text;
        int64_t value;
        const char *dollars, *japanese, *english;
    };
    // Dollars are yen divided by 100 and cut, not rounded: 199 gives $1. 12万円 is 120,000 yen, so
    // $1.2k or ¥120k.
    const Row rows[] = {
        {u"万円", 12, "$1.2k", "12万円", "¥120k"},
        {u"万", 12, "$1.2k", "12万", "¥120k"},
        {u"円", 350000, "$3,500", "350,000円", "¥350,000"},
        {u"円", 199, "$1", "199円", "¥199"},
        {u"\\", 1500, "$15", "\\1,500", "¥1,500"},
        {u"pt", 12345, "123pt", "12,345pt", "12,345pt"},
        {u"万円", -12, "$-1.2k", "-12万円", "¥-120k"},
    };
    for (const Row& r : rows) {
        const String text{std::u16string_view(r.text)};
        SCOPED_TRACE(U8(text));
        Display(1);
        EXPECT_EQ(U8(MyFormBase::YEN(text, r.value)), r.dollars);
        Display(0);
        EXPECT_EQ(U8(MyFormBase::YEN(text, r.value)), r.japanese);
        English();
        EXPECT_EQ(U8(MyFormBase::YEN(text, r.value)), r.english);
        SetEnglish(false);
    }
    Display(0);
    EXPECT_EQ(U8(MyFormBase::YEN(int64_t(350000), false)), "350000円");
    EXPECT_EQ(U8(MyFormBase::UNI(String(u"人"), 1200)), "1,200人");
    English();
    // 1200 times 10,000 people is 12,000,000, written in thousands.
    EXPECT_EQ(U8(MyFormBase::UNI(String(u"万人"), 1200)), "12,000k");
    EXPECT_EQ(U8(MyFormBase::UNI(String(u"人"), 1200, false)), "1200");
}

}  // namespace
}  // namespace sweetshop::test
