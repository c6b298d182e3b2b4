// Texts, time, arithmetic, ratios, random numbers and array checks.

#include <chrono>
#include <set>
#include <thread>

#include "framework/app/AppHooks.h"
#include "framework/app/Dialog.h"
#include "framework/app/PluginLink.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JThread.h"
#include "framework/core/JTimeZone.h"
#include "tests/framework/platform/PlatformRig.h"
#include "tests/game/util/LibFixture.h"

namespace sweetshop::test {
namespace {

using L = install::Lib;

TEST_F(LibTest, TimeTexts) {
    // Minutes appear from 60 and hours from 3600. Seconds and minutes have two digits, hours as
    // many as they need, and a negative time reads as zero. 3725 is 1 * 3600 + 2 * 60 + 5.
    const std::pair<int64_t, const char*> rows[] = {
        {-5, "00秒"},
        {0, "00秒"},
        {5, "05秒"},
        {59, "59秒"},
        {60, "01分00秒"},
        {65, "01分05秒"},
        {3600, "1時間00分00秒"},
        {3725, "1時間02分05秒"},
        {360000, "100時間00分00秒"},
    };
    for (auto [t, text] : rows)
        EXPECT_EQ(U8(L::GetTimeStr(t)), text) << t;
    EXPECT_EQ(L::GetTimeSplit(3725), (std::array{1, 2, 5}));

    // The copy's colon form in other languages.
    SetLanguage(tovel::vanta::util::Language::ENGLISH);
    EXPECT_EQ(U8(ext::Lib::GetTimeStr(3725)), "1:02:05");
    EXPECT_EQ(U8(ext::Lib::GetTimeStr(3600)), "1:00:00");
    EXPECT_EQ(U8(ext::Lib::GetTimeStr(65)), "01:05");
    EXPECT_EQ(U8(ext::Lib::GetTimeStr(5)), "05");
    // The install copy keeps the Japanese form while the language is still English; only the other
    // copy follows the language.
    EXPECT_EQ(U8(L::GetTimeStr(3600)), "1時間00分00秒");
    SetLanguage(tovel::vanta::util::Language::JAPANESE);
    EXPECT_EQ(U8(ext::Lib::GetTimeStr(3600)), "1時間00分00秒");
}

TEST_F(LibTest, RealTimeTextFailsBeforeSetup) {
    EXPECT_THROW(L::GetRealTimeStr(0), core::InvalidOperationException);
}

TEST_F(LibTest, ComparisonsArithmeticAndBits) {
    // At equal numbers OVER and UNDER hold, while OVER_UP and LESS do not. An operator outside the
    // known ones, here 9, compares as false.
    EXPECT_FALSE(L::Comp(5, L::COMPARA_OVER_UP, 5));
    EXPECT_TRUE(L::Comp(5, L::COMPARA_OVER, 5));
    EXPECT_TRUE(L::Comp(5, L::COMPARA_UNDER, 5));
    EXPECT_FALSE(L::Comp(5, L::COMPARA_LESS, 5));
    EXPECT_TRUE(L::Comp(5, L::COMPARA_NOT_EQUAL, 6));
    EXPECT_FALSE(L::Comp(5, 9, 5));

    struct Col {
        int ope, x, value, result;
    };
    // The edge rows fix what must not trap: dividing by 0 gives 0, the remainder by 0 gives x
    // back, and an unknown operator leaves x alone. Signed division cuts toward zero, so -7 / 2 is
    // -3 with remainder -1, and an overflowing sum wraps.
    const Col cols[] = {{L::COL_ADD, 7, 2, 9},   {L::COL_SUB, 7, 2, 5},
                        {L::COL_MUL, 7, 2, 14},  {L::COL_DIV, 7, 0, 0},
                        {L::COL_MOD, 7, 0, 7},   {L::COL_MOD, -7, 2, -1},
                        {L::COL_DIV, -7, 2, -3}, {9, 7, 2, 7},
                        {L::COL_RND, 7, 0, 0},   {L::COL_ADD, INT32_MAX, 1, INT32_MIN}};
    for (const Col& c : cols)
        EXPECT_EQ(L::Col(c.ope, c.x, c.value), c.result) << c.ope << " " << c.x;
    // The true quotient, 2^31, does not fit in an int, and a plain C++ division would be undefined
    // here, so the wrapped value is asked for.
    EXPECT_EQ(L::Col(L::COL_DIV, INT32_MIN, -1), INT32_MIN);

    // The exponent comes first: Pow(3, 2) is 2 * 2 * 2. An exponent of 0 gives the base itself,
    // just as 1 does.
    EXPECT_EQ(L::Pow(3, 2), 8);
    EXPECT_EQ(L::Pow(1, 2), 2);
    EXPECT_EQ(L::Pow(0, 5), 5);
    EXPECT_EQ(L::Pow(32, 2), 0);  // wraps
    // The last argument runs from 0 to 4096 along the curve. At 2048 the weights are 1/4, 1/2 and
    // 1/4, so 10, 20, 30 gives 2.5 + 10 + 7.5 = 20. A position below 0 stays at the start point.
    EXPECT_EQ(L::Bezier(0, 0, 4096, 2048), 1024);
    EXPECT_EQ(L::Bezier(100, 0, 0, -5), 100);
    EXPECT_EQ(L::Bezier(100, 50, 7, 4096), 7);
    EXPECT_EQ(L::Bezier(10, 20, 30, 2048), 20);
    // The second argument is a mask, not a bit number: BitOFF(7, 2) clears the 2 and leaves 5.
    EXPECT_TRUE(L::BitCheck(6, 2));
    EXPECT_EQ(L::BitON(4, 1), 5);
    EXPECT_EQ(L::BitOFF(7, 2), 5);
    // The sign is not counted, and 0 has one digit. INT64_MIN is the hard case, as its positive
    // counterpart does not fit in 64 bits.
    EXPECT_EQ(L::GetNumWidth(0), 1);
    EXPECT_EQ(L::GetNumWidth(-99), 2);
    EXPECT_EQ(L::GetNumWidth(INT64_MIN), 19);
    // The result is the squared distance between the two points, 9 + 16, with no root taken.
    EXPECT_EQ(L::Length(int64_t(0), 0, 3, 4), 25);
}

TEST_F(LibTest, SineTable) {
    // Angles outside one turn are brought back into it: -30 acts as 330 and 540 as 180. 91 must
    // mirror 89.
    const std::pair<int, float> rows[] = {{0, 0.f},     {30, 0.5f},      {90, 1.f},    {180, 0.f},
                                          {210, -0.5f}, {270, -1.f},     {-30, -0.5f}, {-90, -1.f},
                                          {540, 0.f},   {91, L::Sin(89)}};
    for (auto [angle, v] : rows)
        EXPECT_FLOAT_EQ(L::Sin(angle), v) << angle;
    EXPECT_FLOAT_EQ(L::Cos(0), 1.f);
    // The table holds ten-thousandths rounded to the nearest: sin 1° is about 0.017452, stored as
    // 175, and sin 89° about 0.999848, stored as 9998.
    EXPECT_EQ(L::S().sin_angle[1], 175);
    EXPECT_EQ(L::S().sin_angle[89], 9998);
}

TEST_F(LibTest, PagesAndRatios) {
    // Pages round up and there is at least one, so 0 items still give page count 1.
    EXPECT_EQ(L::GetPageMax(0, 10), 1);
    EXPECT_EQ(L::GetPageMax(10, 10), 1);
    EXPECT_EQ(L::GetPageMax(11, 10), 2);
    EXPECT_EQ(L::GetPageMax(25, 10), 3);
    // A zero whole gives 0 instead of dividing, results above 100 are capped, and fractions are
    // cut off, as 49.9 becomes 49.
    EXPECT_EQ(L::GetRatio(int64_t(50), int64_t(0)), 0);
    EXPECT_EQ(L::GetRatio(int64_t(300), int64_t(100)), 100);
    EXPECT_EQ(L::GetRatio(int64_t(1), int64_t(1000)), 0);
    EXPECT_EQ(L::GetRatio(49.9, 100.0), 49);
    // The third argument is the scale. 120 * 1000 / 100 is 1200 and comes back as 1000; in the
    // last of these rows 60 * 150 / 150 is 60 and passes unchanged.
    EXPECT_EQ(L::GetRatio(int64_t(120), int64_t(100), 1000), 1000);
    EXPECT_EQ(L::GetRatio(int64_t(120), int64_t(150), 150), 150);  // 120 exceeds 100
    EXPECT_EQ(L::GetRatio(int64_t(60), int64_t(150), 150), 60);
    EXPECT_EQ(L::GetRatio(5.0, 10.0, 0), 0);
    // A tenth of 3 would be cut to 0, but a value other than 0 must move the result at least 1
    // away from it, with its sign kept.
    const std::pair<int, int> values[] = {{3, 1}, {-3, -1}, {50, 5}, {0, 0}, {-50, -5}};
    for (auto [value, result] : values)
        EXPECT_EQ(L::GetRatioValue(value, 10, 10), result) << value;
}

TEST_F(LibTest, RandomRoutines) {
    // (7, 7) draws nothing: the next draw is the first of the sequence.
    L::S().random.SetSeed(11);
    const int first = L::GetRand(1000);
    L::S().random.SetSeed(11);
    EXPECT_EQ(L::GetRand(7, 7), 7);
    EXPECT_EQ(L::GetRand(1000), first);

    std::set<int> seen;
    // The bounds may come in either order and both can be drawn.
    for (int i = 0; i < 10000; ++i)
        seen.insert(L::GetRand(5, 3));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    seen.clear();
    for (int i = 0; i < 2000; ++i)
        seen.insert(L::GetRand(-3, 2));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));  // a negative bound yields only 0..hi
    EXPECT_EQ(L::GetRand(-5, -2), -5);          // mended: no endless loop
    // A bound of 0 gives 0, and a negative bound counts by its size, so -4 draws from 0 to 3.
    EXPECT_EQ(L::Random(0), 0);
    for (int i = 0; i < 100; ++i) {
        const int r = L::Random(-4);
        EXPECT_TRUE(r >= 0 && r < 4) << r;
    }

    auto table = L::GetRandTable(5);
    // The set shows that each number from 0 to 4 occurs, and with the length of 5 below it that
    // none occurs twice.
    EXPECT_EQ(std::set<int>(table.begin(), table.end()), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table.Length(), 5);
    // Equal bounds give one entry holding the bound itself, not an empty table.
    auto single = L::GetRandTable(4, 4);
    ASSERT_EQ(single.Length(), 1);
    EXPECT_EQ(single[0], 4);
    auto fromMin = L::GetRandTable(10, 13);  // min is ignored
    EXPECT_EQ(std::set<int>(fromMin.begin(), fromMin.end()), (std::set<int>{0, 1, 2}));

    // The two copies draw from generators of their own.
    L::S().random.SetSeed(3);
    ext::Lib::S().random.SetSeed(3);
    // If the copies shared a generator, these two draws would move the install copy past its first
    // number.
    ext::Lib::GetRand(100);
    ext::Lib::GetRand(100);
    EXPECT_EQ(L::GetRand(100), [] {
        ext::Lib::S().random.SetSeed(3);
        return ext::Lib::GetRand(100);
    }());
}

TEST_F(LibTest, DirectionsYesNoAndArrayChecks) {
    // The vertical axis grows downward, so -1 in y is up. A diagonal step has no direction and
    // gives -1.
    EXPECT_EQ(L::GetDir(0, -1), L::DIR_UP);
    EXPECT_EQ(L::GetDir(-1, 0), L::DIR_LEFT);
    EXPECT_EQ(L::GetDir(1, 1), -1);
    EXPECT_EQ(U8(L::GetDIRString(L::DIR_DOWN)), "DOWN");
    EXPECT_EQ(U8(L::GetYesNoStr(game::util::YesNo::YES)), "YES");
    EXPECT_EQ(U8(L::GetYesNoStr(int8_t(2))), "NO");

    // CheckLength tells whether an index can be used, so null and empty arrays fail even for 0,
    // and a negative index fails as well.
    EXPECT_FALSE(L::CheckLength(JArray<int32_t>(), 0));
    EXPECT_FALSE(L::CheckLength(JArray<int32_t>(0), 0));
    EXPECT_TRUE(L::CheckLength(JArray<int16_t>(2), 1));
    EXPECT_FALSE(L::CheckLength(JArray<int16_t>(2), -1));
    JArray<JArray<int32_t>> rows(2);
    rows[0] = JArray<int32_t>(3);
    // The index within the row comes first and the row second: this asks for element 2 of row 0.
    EXPECT_TRUE(L::CheckLength(rows, 2, 0));
    EXPECT_FALSE(L::CheckLength(rows, 0, 1));  // a null row
    EXPECT_FALSE(L::CheckLength(rows, 0, 2));  // past the last row
    java::util::Vector<core::Object> list;
    EXPECT_FALSE(L::CheckLength(&list, 0));
    list.Add(core::New<core::Object>());
    EXPECT_TRUE(L::CheckLength(&list, 0));

    auto a = JArray<int32_t>{1, 2, 3};
    // The two elements are swapped in the array itself, while the copy taken below has elements of
    // its own.
    L::ArrayChange(a, 0, 2);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{3, 2, 1}));
    auto copy = L::GetCopyIntArray(a);
    copy[0] = 9;
    EXPECT_EQ(a[0], 3);
}

// The phone's dialog as the framework's Dialog reaches it.
class DialogPlugin : public tovel::vanta::ui::PluginLink {
  public:
    int32_t ShowDialog(int32_t t, const String& title, const String& msg, const String&) override {
        type = t;
        shown.push_back(U8(title) + ": " + U8(msg));
        return 0;
    }
    int32_t type = -1;
    std::vector<std::string> shown;
};

TEST_F(LibTest, DialogLogAndPlatform) {
    DialogPlugin phone;
    // The hook hands out a reference to the local phone, so it is reset below, before phone goes
    // out of scope.
    tovel::vanta::ui::AppHooks::Get().plugin = [&]() -> tovel::vanta::ui::PluginLink& {
        return phone;
    };
    L::ShowDialog(String(u"失敗"));
    tovel::vanta::ui::AppHooks::Reset();
    EXPECT_EQ(phone.shown, std::vector<std::string>{"ｴﾗｰ: 失敗"});
    EXPECT_EQ(phone.type, tovel::vanta::ui::Dialog::DIALOG_INFO);

    // Only the phone knows the other apps: off it none is, and it is not asked.
    platformtest::FakePhone apps;
    apps.On("isInstalledApplication", [](std::span<const core::JValue> args) {
        return core::JValue(core::JValueAs<String>(args[0]) == String(u"com.example.app"));
    });
    core::PhoneSide::Install(&apps);
    EXPECT_FALSE(L::IsInstalledApplication(String(u"com.example.app")));
    EXPECT_TRUE(apps.Calls().empty());
    core::PlatformEnvironment::Set(core::Environment::Phone);
    EXPECT_TRUE(L::IsInstalledApplication(String(u"com.example.app")));
    EXPECT_FALSE(ext::Lib::IsInstalledApplication(String(u"com.example.other")));
    // Both settings outlive the case, so they are put back here; the installed pointer in
    // particular must not outlast apps.
    core::PlatformEnvironment::Set(core::Environment::OffPhone);
    core::PhoneSide::Install(nullptr);
    EXPECT_EQ(apps.Calls().size(), 2u);

    // The pause of Gc is a real 100 ms; an interrupt ends it quietly and is
    // used up by it.
    const auto start = std::chrono::steady_clock::now();
    L::AllUnuseImage();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    // Taken on the test's own thread: asked inside the helper, CurrentThread would name the
    // helper.
    const core::Ref<java::lang::JThread> me = java::lang::JThread::CurrentThread();
    std::thread interrupter([me] {
        // 50 ms aims the interrupt at the middle of the 100 ms pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        me->Interrupt();
    });
    EXPECT_NO_THROW(L::AllUnuseImage());
    // After the join the interrupt has been delivered for certain, so the Sleep below would throw
    // if it were still pending.
    interrupter.join();
    EXPECT_NO_THROW(java::lang::JThread::Sleep(0));
}

}  // namespace
}  // namespace sweetshop::test
