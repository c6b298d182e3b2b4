// The utility routines of both copies: texts, time, arithmetic, random
// numbers, arrays, the message box, the log and the platform queries.

#include "game/util/Lib.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "framework/app/Dialog.h"
#include "framework/app/Graph.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/state/AppData.h"

namespace game::util {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Language;
using tovel::vanta::util::StringUtil;

namespace {

// Nothing calls it but the time texts, which nothing calls.
String Two(int32_t v) {
    return StringUtil::FormatString(int64_t(v), 2, u'0');
}

}  // namespace

// ---- state

LibState::LibState() {
    // Holds a quarter wave in ten-thousandths, so entry 30 is 5000 and entry 90 is 10000. Sin
    // folds every other angle onto these 91 entries.
    for (int k = 0; k <= 90; ++k)
        sin_angle[size_t(k)] = int32_t(std::lround(std::sin(k * std::numbers::pi / 180) * 10000));
}

namespace {
// Made on first use, so that its random source is seeded from the clock then.
// Nothing calls it but S and ForgetProcess, which the game never reaches.
template <bool Ext>
std::unique_ptr<LibState>& HeldState() {
    // Each template argument gets its own static, so the two copies never share a random source or
    // an image list.
    static std::unique_ptr<LibState> state;
    return state;
}
}  // namespace

template <bool Ext>
LibState& BasicLib<Ext>::S() {
    // Builds the state on the first call and again after ForgetProcess. That call destroys the
    // object behind the returned reference, so the methods here call S() afresh instead of keeping
    // it.
    auto& held = HeldState<Ext>();
    if (!held)
        held = std::make_unique<LibState>();
    return *held;
}

template <bool Ext>
void BasicLib<Ext>::ForgetProcess() {
    // The next S() builds a new state, with a fresh random source and an empty image list.
    HeldState<Ext>().reset();
}

// ---- texts

template <bool Ext>
String BasicLib<Ext>::GetYesNoStr(int8_t flag) {
    // Any flag other than YES reads as "NO".
    return flag == YES ? String(u"YES") : String(u"NO");
}

template <bool Ext>
String BasicLib<Ext>::GetDIRString(int32_t dir) {
    static const std::array<String, 4> names = {String(u"UP"), String(u"RIGHT"), String(u"DOWN"),
                                                String(u"LEFT")};
    // A dir outside 0 to 3 makes at() throw std::out_of_range; a negative one does too, as it
    // turns into a huge index.
    return names.at(size_t(dir));
}

template <bool Ext>
int8_t BasicLib<Ext>::GetDir(int32_t x, int32_t y) {
    // Only an exact x and y pair from DIR_LIST matches, with no scaling of longer steps; the index
    // of the first match is the answer.
    for (size_t k = 0; k < DIR_LIST.size(); ++k)
        if (DIR_LIST[k][0] == x && DIR_LIST[k][1] == y)
            return int8_t(k);
    return ERR_NUM;
}

// ---- time

template <bool Ext>
std::array<int32_t, 3> BasicLib<Ext>::GetTimeSplit(int64_t time) {
    if (time < 0)
        time = 0;
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds; negative times have already become
    // zero.
    const int32_t hours = int32_t(time / 3600);
    const int64_t rest = time - int64_t(hours) * 3600;
    return {hours, int32_t(rest / 60), int32_t(rest % 60)};
}

template <bool Ext>
String BasicLib<Ext>::GetTimeStr(int64_t time) {
    const auto [h, m, s] = GetTimeSplit(time);
    // The first copy always writes Japanese units; the second does so only when the language is
    // Japanese, and otherwise separates with colons.
    const bool japanese = !Ext || Language::Japanese();
    core::StringBuilder sb;
    if (h >= 1)
        sb.Append(h).Append(japanese ? u"時間" : u":");
    // Minutes show whenever hours do, even at zero, so that 3605 seconds read 1:00:05 and not
    // 1:05. Seconds are always written, and alone below one minute.
    if (h > 0 || m >= 1)
        sb.Append(Two(m)).Append(japanese ? u"分" : u":");
    sb.Append(Two(s));
    if (japanese)
        sb.Append(u"秒");
    return sb.ToString();
}

template <bool Ext>
String BasicLib<Ext>::GetRealTimeStr(int64_t time) {
    // The calendar in the player's zone, which the game state keeps.
    state::AppData* app = state::AppData::GetInstance();
    // Both the state's apdat_ and the AppData instance must be present before a calendar can be
    // asked for.
    if (S().apdat_.IsNull() || !app)
        throw core::InvalidOperationException(String(u"Lib.GetRealTimeStr before Setup"));
    // time is in seconds, while the calendar takes milliseconds.
    const auto c = app->GetCalendar(time * 1000);
    using java::util::JCalendar;
    core::StringBuilder sb;
    sb.Append(c->Get(JCalendar::YEAR)).Append(u"年");
    // Calendar months count from 0, so January needs the added 1.
    sb.Append(c->Get(JCalendar::MONTH) + 1).Append(u"月");
    sb.Append(Two(c->Get(JCalendar::DAY_OF_MONTH))).Append(u"日");
    sb.Append(Two(c->Get(JCalendar::HOUR_OF_DAY))).Append(u"時");
    sb.Append(Two(c->Get(JCalendar::MINUTE))).Append(u"分");
    sb.Append(Two(c->Get(JCalendar::SECOND))).Append(u"秒");
    return sb.ToString();
}

// ---- arithmetic

template <bool Ext>
bool BasicLib<Ext>::Comp(int64_t num1, int32_t sign, int64_t num2) {
    // The relation is read from num2's side: COMPARA_OVER_UP with 3 and 5 is true because 5 is
    // above 3. COMPARA_OVER and COMPARA_UNDER accept equality, COMPARA_OVER_UP and COMPARA_LESS
    // don't.
    switch (sign) {
        case COMPARA_OVER_UP:
            return num1 < num2;
        case COMPARA_OVER:
            return num1 <= num2;
        case COMPARA_UNDER:
            return num1 >= num2;
        case COMPARA_LESS:
            return num1 > num2;
        case COMPARA_EQUAL:
            return num1 == num2;
        case COMPARA_NOT_EQUAL:
            return num1 != num2;
        default:
            // An unknown sign compares as false.
            return false;
    }
}

template <bool Ext>
int32_t BasicLib<Ext>::Col(int32_t ope, int32_t x, int32_t value) {
    switch (ope) {
        case COL_RND:
            // x plays no part here; value is the range of the draw.
            return Random(value);
        case COL_ADD:
            // Adding, subtracting and multiplying go through unsigned, so overflow wraps instead
            // of being undefined behaviour.
            return int32_t(uint32_t(x) + uint32_t(value));
        case COL_SUB:
            return int32_t(uint32_t(x) - uint32_t(value));
        case COL_MUL:
            return int32_t(uint32_t(x) * uint32_t(value));
        case COL_DIV:
            // A zero divisor gives 0 here, whereas COL_MOD hands x back unchanged.
            if (value == 0)
                return 0;
            // INT32_MIN / -1 doesn't fit in 32 bits, so -1 is handled as a wrapping negation,
            // which gives INT32_MIN again.
            return value == -1 ? int32_t(0u - uint32_t(x)) : x / value;
        case COL_MOD:
            if (value == 0)
                return x;
            // Every remainder by -1 is 0; answering directly avoids the undefined INT32_MIN % -1.
            return value == -1 ? 0 : x % value;
        default:
            return x;
    }
}

template <bool Ext>
int32_t BasicLib<Ext>::Pow(int32_t loop, int32_t value) {
    // The count comes first and the base second: a loop of 3 with a value of 2 gives 8. Since r
    // starts at value, a loop of 1 or less returns value itself.
    uint32_t r = uint32_t(value);
    for (int32_t i = 1; i < loop; ++i)
        r *= uint32_t(value);
    return int32_t(r);
}

template <bool Ext>
int32_t BasicLib<Ext>::Bezier(int64_t x1, int64_t x2, int64_t x3, int32_t t) {
    // t is a fixed-point fraction where 4096 stands for 1; values outside 0 to 4096 are held at
    // the ends of the curve.
    const int64_t tt = t < 1 ? 0 : t > 4096 ? 4096 : t;
    const int64_t u = 4096 - tt;
    // Products wrap at 64 bits, like all of the game's long arithmetic.
    const uint64_t sum = uint64_t(x1) * uint64_t(u * u) +
                         uint64_t(2) * uint64_t(x2) * uint64_t(tt * u) +
                         uint64_t(x3) * uint64_t(tt * tt);
    // The three weights add up to 4096 squared, 16777216, so this division brings the sum back to
    // scale. Points 0, 100, 0 at t 2048 give 50.
    return int32_t(uint32_t(uint64_t(int64_t(sum) / 16777216)));
}

template <bool Ext>
int32_t BasicLib<Ext>::Easing2(int32_t from, int32_t to, int32_t length, int32_t frame,
                               int32_t edging) {
    using tovel::vanta::graph::Graph;
    // Runs from one value to the other and back within length frames. An odd length gives the
    // extra frame to the way back: 5 splits into 2 and 3. The return leg swaps the ends and flips
    // the sign of edging.
    const int32_t half = length / 2;
    if (frame <= half)
        return Graph::Easing(from, to, half, frame, edging);
    return Graph::Easing(to, from, length - half, frame - half, -edging);
}

template <bool Ext>
float BasicLib<Ext>::Sin(int32_t angle) {
    // Brings a negative angle into 1 to 360, so -90 becomes 270. The 64-bit negation keeps
    // INT32_MIN from overflowing.
    if (angle < 0)
        angle = 360 - int32_t((-int64_t(angle)) % 360);
    // h counts half turns; in the odd ones the sine is negative. For 210, h is 1 and i is 30,
    // which gives -0.5.
    const int32_t h = angle / 180;
    int32_t i = angle % 180;
    // The second quarter mirrors the first: 150 reads entry 30. This keeps the index within the
    // table's 0 to 90.
    if (i > 90)
        i = 180 - i;
    const int32_t v = S().sin_angle[size_t(i)];
    return h % 2 == 0 ? float(v / 10000.0) : float(v / -10000.0);
}

template <bool Ext>
int32_t BasicLib<Ext>::GetPageMax(int32_t size, int32_t onePageMax) {
    // An empty list still has one page, and the same answer keeps a zero onePageMax out of the
    // division.
    if (size < 1 || onePageMax < 1)
        return 1;
    // A partly filled last page counts in full: 21 entries at 10 a page make 3.
    return size / onePageMax + (size % onePageMax != 0 ? 1 : 0);
}

template <bool Ext>
int32_t BasicLib<Ext>::GetNumWidth(int64_t num) {
    // Negating in unsigned arithmetic gives INT64_MIN a valid magnitude. The sign isn't counted:
    // -120 has width 3, and 0 has width 1.
    uint64_t v = num < 0 ? 0 - uint64_t(num) : uint64_t(num);
    int32_t digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

template <bool Ext>
int64_t BasicLib<Ext>::Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const uint64_t dx = uint64_t(x1) - uint64_t(x2), dy = uint64_t(y1) - uint64_t(y2);
    // This is the squared distance, with no root taken: (0,0) to (3,4) gives 25. Compare it with a
    // squared radius.
    return int64_t(dx * dx + dy * dy);
}

template <bool Ext>
float BasicLib<Ext>::Length(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2, dy = y1 - y2;
    // Squared as well, like the integer overload.
    return dx * dx + dy * dy;
}

// ---- ratios

template <bool Ext>
int32_t BasicLib<Ext>::GetRatio(int64_t now, int64_t max) {
    if (now < 1 || max < 1)
        return 0;
    // Multiplying before dividing keeps the fraction: 1 of 3 gives 33, where dividing first would
    // give 0.
    const int32_t v = int32_t(uint32_t(uint64_t(int64_t(uint64_t(now) * 100u) / max)));
    return v < 0 ? 0 : v > 100 ? 100 : v;
}

template <bool Ext>
int32_t BasicLib<Ext>::GetRatio(double now, double max) {
    // Both numbers lose their fractions first, so 0.9 of 1.5 is taken as 0 of 1 and gives 0.
    return GetRatio(int64_t(now), int64_t(max));
}

template <bool Ext>
int32_t BasicLib<Ext>::GetRatio(int64_t now, int64_t max, int32_t range) {
    if (now < 1 || max < 1 || range < 1)
        return 0;
    // With a range of 250 the cut below falls at 200: a result of 200 stays as it is, and anything
    // from 201 up returns 250.
    const int32_t v =
        int32_t(uint32_t(uint64_t(int64_t(uint64_t(now) * uint64_t(int64_t(range))) / max)));
    // Compared with range cut to whole hundreds, not range itself.
    const int32_t r = v > range / 100 * 100 ? range : v;
    return r < 0 ? 0 : r;
}

template <bool Ext>
int32_t BasicLib<Ext>::GetRatio(double now, double max, int32_t range) {
    if (range < 1)
        return 0;
    return GetRatio(int64_t(now), int64_t(max), range);
}

template <bool Ext>
int32_t BasicLib<Ext>::GetRatioValue(int32_t value, int32_t minRatio, int32_t maxRatio) {
    // Takes a random percentage of value between the two ratios, both included: 200 at 30 gives
    // 60.
    const int32_t r = GetRand(minRatio, maxRatio);
    const int32_t p = int32_t(uint32_t(value) * uint32_t(r));
    // A nonzero value never shrinks to 0: 5 at 10 percent makes a product of 50, which would
    // divide to 0, so the answer is 1, or -1 for a negative value.
    if (value != 0 && p >= -99 && p <= 99)
        return value > 0 ? 1 : -1;
    return p / 100;
}

// ---- random numbers

template <bool Ext>
int32_t BasicLib<Ext>::Random(int32_t range) {
    // A zero range answers without using up a draw, unlike GetRand.
    if (range == 0)
        return 0;
    // Taking the remainder before abs keeps INT32_MIN away from abs; a positive range gives 0 to
    // range - 1.
    return std::abs(S().random.NextInt() % range);
}

template <bool Ext>
int32_t BasicLib<Ext>::GetRand(int32_t range) {
    // The draw happens even for a zero range, which returns it raw. The result keeps the draw's
    // sign, so a range of 10 gives -9 to 9.
    const int32_t draw = S().random.NextInt();
    return range == 0 ? draw : int32_t(int64_t(draw) % range);
}

template <bool Ext>
int32_t BasicLib<Ext>::GetRand(int32_t range1, int32_t range2) {
    if (range1 == range2)
        return range1;
    // The bounds may come in either order, and both can be returned.
    const int32_t lo = std::min(range1, range2), hi = std::max(range1, range2);
    // No draw can land below a negative larger bound: the smaller bound
    // rather than a loop that never ends.
    if (hi < 0)
        return lo;
    // One above hi, so that hi itself can come up; the unsigned sum lets INT32_MAX wrap instead of
    // overflowing.
    const int32_t span = int32_t(uint32_t(hi) + 1u);
    // Draws outside the bounds are thrown away. For 5 and 10 the draws run from -10 to 10, so the
    // number of draws used varies from call to call.
    for (;;) {
        const int32_t v = GetRand(span);
        if (v >= lo && v <= hi)
            return v;
    }
}

template <bool Ext>
core::JArray<int32_t> BasicLib<Ext>::GetRandTable(int32_t min, int32_t max) {
    if (min == max)
        return core::JArray<int32_t>{min};
    // The 64-bit subtraction holds the distance between any two bounds. The entries are offsets
    // from 0, not values between min and max: 3 and 8 give a shuffle of 0 to 4.
    const int64_t span = std::abs(int64_t(max) - int64_t(min));
    const int32_t n = int32_t(span);
    core::JArray<int32_t> table(n);
    for (int32_t i = 0; i < n; ++i)
        table[i] = i;
    // Biased (every entry swaps with any position), and kept so: the game's
    // results follow this exact sequence of draws.
    for (int32_t i = 0; i < n; ++i)
        ArrayChange(table, i, Random(n));
    return table;
}

// ---- arrays

template <bool Ext>
void BasicLib<Ext>::ArrayChange(const core::JArray<int32_t>& list, int32_t index1, int32_t index2) {
    // The const reference doesn't protect the elements: the swap changes the caller's array, which
    // GetRandTable relies on.
    std::swap(list[index1], list[index2]);
}

template <bool Ext>
core::JArray<int32_t> BasicLib<Ext>::GetCopyIntArray(const core::JArray<int32_t>& ary) {
    return core::JArray<int32_t>::CopyOf(ary.data(), ary.Length());
}

// ---- message box, log, images, platform

template <bool Ext>
void BasicLib<Ext>::ShowDialog(const String& str) {
    using tovel::vanta::ui::Dialog;
    auto d = core::New<Dialog>(Dialog::DIALOG_INFO, String(u"ｴﾗｰ"));
    d->SetText(str);
    d->Show();
}

template <bool Ext>
void BasicLib<Ext>::Log(const String& str) {
    if (Config::DEBUG)
        tovel::vanta::util::Log::Info(str, nullptr);
}

template <bool Ext>
void BasicLib<Ext>::LogObject(const core::Object* obj) {
    // A null object logs an empty text instead of being dereferenced.
    Log(obj ? obj->ToString() : String(u""));
}

template <bool Ext>
void BasicLib<Ext>::LogNumber(int64_t val) {
    core::StringBuilder sb;
    sb.Append(val);
    Log(sb.ToString());
}

template <bool Ext>
void BasicLib<Ext>::AddLifeImage(core::JArray<core::Ref<core::Object>> images) {
    // Entries are only ever added here; they go when ForgetProcess drops the state.
    S().lifeImg_.push_back(std::move(images));
}

template <bool Ext>
void BasicLib<Ext>::AllUnuseImage() {
    Gc();  // the recorded images are left as they are
}

template <bool Ext>
void BasicLib<Ext>::Gc() {
    java::lang::JSystem::Gc();
    java::lang::JThread::Yield();
    try {
        // Holds the calling thread for about 100 ms after the collection request; an exception
        // that ends the sleep early is swallowed.
        java::lang::JThread::Sleep(100);
    } catch (const core::Exception&) {
    }
}

template <bool Ext>
bool BasicLib<Ext>::IsInstalledApplication(const String& appID) {
    // Writes to the log directly, bypassing the Config::DEBUG test in Log; the letter tells which
    // copy was asked.
    tovel::vanta::util::Log::Info(
        String(Ext ? u"IsInstalledApplication[B]" : u"IsInstalledApplication[A]"), nullptr);
    return tovel::vanta::native::TovelPlugin::IsInstalledApplication(appID);
}

// ---- drawing: the parts that need no graphics

template <bool Ext>
int32_t BasicLib<Ext>::GetColorOfRGB(int32_t r, int32_t g, int32_t b) {
    // Without the clamp, a channel above 255 would spill into its neighbour's bits. 255, 128, 0
    // packs to 0xFF8000.
    auto clamp = [](int32_t v) { return std::clamp(v, 0, 255); };
    return clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

template <bool Ext>
std::array<int32_t, 3> BasicLib<Ext>::GetGradationColor(int32_t startColor, int32_t endColor,
                                                        int32_t ratio) {
    return draw::GradationColor(startColor, endColor, ratio);
}

template <bool Ext>
std::optional<std::array<int32_t, 4>> BasicLib<Ext>::ClipArea(int32_t clipX, int32_t clipY,
                                                              int32_t clipW, int32_t clipH,
                                                              int32_t x, int32_t y, int32_t w,
                                                              int32_t h) {
    const int32_t left = std::max(x, clipX), top = std::max(y, clipY);
    // Takes off what sticks out on each side: x -5 and w 20 against a clip from 0 to 10 lose 5 on
    // the left and 5 on the right, leaving 10.
    const int32_t width = w - std::max(0, clipX - x) - std::max(0, (x + w) - (clipX + clipW));
    const int32_t height = h - std::max(0, clipY - y) - std::max(0, (y + h) - (clipY + clipH));
    // Areas that don't overlap, or only touch, come out below 1 and give no rectangle.
    if (width < 1 || height < 1)
        return std::nullopt;
    return std::array<int32_t, 4>{left, top, width, height};
}

template <bool Ext>
std::array<int32_t, 2> BasicLib<Ext>::GetAnchorPos(int32_t x, int32_t y, int32_t objW, int32_t objH,
                                                   int32_t anchor) {
    // Centre wins if both horizontal flags are set; with neither, x stays the left edge. The
    // vertical flags work the same way for y.
    if (anchor & draw::ANCHOR_CENTER)
        x -= objW / 2;
    else if (anchor & draw::ANCHOR_RIGHT)
        x -= objW;
    if (anchor & draw::ANCHOR_MIDDLE)
        y -= objH / 2;
    else if (anchor & draw::ANCHOR_BOTTOM)
        y -= objH;
    return {x, y};
}

template <bool Ext>
void BasicLib<Ext>::DrawString2(tovel::vanta::ui::Graphics& g, const String& text, int32_t x,
                                int32_t y, int32_t anchor, int32_t lineSpace) {
    tovel::vanta::ui::TextLayout::Draw(g, text, float(x), float(y), -1, -1, g.GetColor(), lineSpace,
                                       anchor);
}

template <bool Ext>
String BasicLib<Ext>::GetEraseTagStr(const String& value, const String& args) {
    // The arguments go in before the tags come out, so tags inside args are removed too.
    const String filled = StringUtil::Replace(value, args);
    if (filled.IsNull())
        return filled;
    std::u16string out;
    bool inTag = false;
    for (char16_t c : filled.view()) {
        // Everything from '<' to the next '>' is dropped, so "a<b>c" gives "ac". An unclosed '<'
        // drops the rest of the text, and a stray '>' vanishes on its own.
        if (inTag) {
            inTag = c != u'>';
        } else if (c == u'<') {
            inTag = true;
        } else if (c != u'>') {
            out.push_back(c);
        }
    }
    return String(out);
}

// The member bodies live in this source file, so both copies are instantiated here; without these
// lines, other files using them would fail to link.
template class BasicLib<false>;
template class BasicLib<true>;

}  // namespace game::util
