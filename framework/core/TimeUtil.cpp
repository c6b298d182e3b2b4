/*
 * Keeps the game clock and its zone, converts instants to and from local fields, and words
 * durations. The zone, clock offset, stopwatch and unit texts sit in one process-wide State: the
 * mutex guards the zone, the offset is atomic, and the unit work arrays have no guard.
 * GetTimeMillis feeds GetCalendar(), which splits the instant through a JCalendar in TimeZone();
 * GetCalendarTime goes the other way. The duration texts clamp negative input to 0, while
 * TimeElements keeps the sign.
 */
#include "framework/core/TimeUtil.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

#include "framework/core/ClockTime.h"
#include "framework/core/Hooks.h"

namespace tovel::vanta::util {

using core::Ref;
using core::String;
using core::StringBuilder;
using java::util::JCalendar;
using java::util::JTimeZone;

namespace {

constexpr int64_t kDay = 86400000;

struct State {
    std::mutex lock;
    Ref<JTimeZone> zone;
    std::atomic<int64_t> offset{0};
    std::once_flag stopwatchOnce;
    std::chrono::steady_clock::time_point stopwatch;

    // The work arrays of GetTimeTextUnit.
    bool unitMade = false;
    int32_t cal[4] = {};
    int64_t times[4] = {};
    int64_t mul[4] = {86400, 3600, 60, 1};
    String unit[4];
};

// A function-local static is built on the first call, once even if threads race for it, so its use
// does not depend on the initialisation order of other source files.
State& GetState() {
    static State s;
    return s;
}

String Decimal(int64_t v) {
    StringBuilder b;
    b.Append(v);
    return b.ToString();
}

// The decimal text right-aligned to `width` characters with `fill`.
String Padded(int64_t v, int32_t width, char16_t fill) {
    StringBuilder b;
    b.Append(v);
    // The width is a minimum: 123 at width 2 comes back whole.
    if (b.Length() >= width)
        return b.ToString();
    StringBuilder p;
    for (int32_t i = b.Length(); i < width; ++i)
        p.Append(fill);
    p.Append(b.view());
    return p.ToString();
}

String Two(int64_t v) {
    return Padded(v, 2, u'0');
}

// The translation of `text` with "<0>" filled in.
String Lt(const String& text, const String& arg) {
    // The template is translated before the number goes in, so the lookup key keeps its "<0>" and
    // one entry serves for different numbers.
    return core::Hooks::TranslateText(text).Replace(String(u"<0>"), arg);
}

String Lt(const String& text, int64_t arg) {
    return Lt(text, Decimal(arg));
}

bool Japanese() {
    return core::Hooks::Get().japanese();
}

}  // namespace

// --- TimeElements ---

void TimeElements::Set(int64_t milis) {
    // Each part is the total in its unit less what the larger units hold. 90061001 ms is 1 day, 25
    // - 24 = 1 hour, 1501 - 1500 = 1 minute, 90061 - 90060 = 1 second and 1 ms. The hour is
    // reckoned from the stored 16-bit days_, so the days must fit that type.
    days_ = int16_t(milis / kDay);
    hour_ = int8_t(milis / 3600000 - int64_t(days_) * 24);
    minute_ = int8_t(milis / 60000 - (milis / 3600000) * 60);
    second_ = int8_t(milis / 1000 - (milis / 60000) * 60);
    milisecond_ = int16_t(milis % 1000);
}

void TimeElements::Set(int32_t days, int32_t hour, int32_t minute, int32_t second,
                       int32_t milisecond) {
    // Parts out of range are simply summed and split again: 25 hours become 90000 s, then 1 day
    // and 1 hour. The sum is widened before the factor 1000, which would otherwise overflow after
    // about 24 days.
    const int32_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    Set(int64_t(seconds) * 1000 + milisecond);
}

int64_t TimeElements::GetTime() const {
    const int32_t seconds =
        int32_t(days_) * 86400 + int32_t(hour_) * 3600 + int32_t(minute_) * 60 + second_;
    return int64_t(seconds) * 1000 + milisecond_;
}

// --- Calendar ---

Calendar::Calendar(const JCalendar& cal)
    : year_(int16_t(cal.Get(JCalendar::YEAR))),
      month_(int8_t(cal.Get(JCalendar::MONTH) + 1)),
      day_(int8_t(cal.Get(JCalendar::DATE))),
      hour_(int8_t(cal.Get(JCalendar::HOUR_OF_DAY))),
      minute_(int8_t(cal.Get(JCalendar::MINUTE))),
      second_(int8_t(cal.Get(JCalendar::SECOND))),
      milisecond_(int16_t(cal.Get(JCalendar::MILLISECOND))),
      deyOfWeek_(int8_t(cal.Get(JCalendar::DAY_OF_WEEK) - 1)) {}

void Calendar::Set(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t milisecond) {
    Ref<JCalendar> cal = JCalendar::GetInstance();
    cal->Set(JCalendar::YEAR, year);
    // JCalendar counts months from 0 and this type from 1; the constructor that reads the result
    // back adds the 1 again.
    cal->Set(JCalendar::MONTH, month - 1);
    cal->Set(JCalendar::DATE, day);
    cal->Set(JCalendar::HOUR_OF_DAY, hour);
    cal->Set(JCalendar::MINUTE, minute);
    cal->Set(JCalendar::SECOND, second);
    cal->Set(JCalendar::MILLISECOND, milisecond);
    *this = Calendar(*cal);
}

void Calendar::SetDeyOfWeek(int32_t v) {
    // The + 7 keeps the dividend from going negative, since % keeps the sign. From Friday (5) to
    // Monday (1) it gives (1 - 5 + 7) % 7 = 3 days. A day past the month's end is carried by Set.
    Set(year_, month_, day_ + ((v - deyOfWeek_ + 7) % 7), hour_, minute_, second_, milisecond_);
}

int64_t Calendar::GetTime() const {
    return TimeUtil::GetCalendarTime(year_, month_, day_, hour_, minute_, second_, milisecond_);
}

// --- TimeUtil ---

Ref<JTimeZone> TimeUtil::TimeZone() {
    State& st = GetState();
    {
        std::lock_guard g(st.lock);
        if (st.zone)
            return st.zone;
    }
    // The default is fetched with the lock released. Another thread may store a zone meanwhile,
    // hence the second check below: the zone stored first wins and callers agree on it.
    Ref<JTimeZone> zone = JTimeZone::GetDefault();
    std::lock_guard g(st.lock);
    if (!st.zone)
        st.zone = zone;
    return st.zone;
}

void TimeUtil::SetTimeZone(Ref<JTimeZone> zone) {
    State& st = GetState();
    std::lock_guard g(st.lock);
    // A null zone makes the next TimeZone() call take the default again.
    st.zone = std::move(zone);
}

int64_t TimeUtil::TimeOffset() {
    return GetState().offset.load();
}

void TimeUtil::SetTimeOffset(int64_t offset) {
    GetState().offset.store(offset);
}

int64_t TimeUtil::GetTimeMillis() {
    return ClockTime::GetTime() + TimeOffset();
}

float TimeUtil::GetTimeMillisF() {
    State& st = GetState();
    // The first call, from whichever thread, fixes the starting point; the current time is read
    // after it, so the elapsed time is not negative.
    std::call_once(st.stopwatchOnce, [&] { st.stopwatch = std::chrono::steady_clock::now(); });
    const auto elapsed = std::chrono::steady_clock::now() - st.stopwatch;
    // A float holds whole milliseconds exactly up to 16777216, about 4.7 hours; beyond that the
    // readings grow coarser.
    return float(std::chrono::duration<double, std::milli>(elapsed).count());
}

String TimeUtil::GetTimeText(int64_t time) {
    return GetTimeText(time, false);
}

String TimeUtil::GetTimeText(int64_t time, bool digital) {
    const int64_t t = std::max<int64_t>(time, 0);
    const int64_t d = t / kDay, h = t / 3600000 % 24, m = t / 60000 % 60, s = t / 1000 % 60;
    if (digital) {
        String clock = String::Concat({Two(h).view(), u":", Two(m).view(), u":", Two(s).view()});
        if (t < kDay)
            return clock;
        return String::Concat({Decimal(d).view(), u"d ", clock.view()});
    }
    // The worded form names the largest unit and the one right below it, and drops the second when
    // it is 0: 1 h 0 min 5 s reads as one hour, without the seconds.
    if (t >= kDay) {
        String text = Lt(u"<0>日", d);
        return h != 0 ? text + Lt(u"と<0>時間", h) : text;
    }
    if (h != 0) {
        String text = Lt(u"<0>時間", h);
        return m != 0 ? text + Lt(u"と<0>分", m) : text;
    }
    if (m != 0) {
        String text = Lt(u"<0>分", m);
        return s != 0 ? text + Lt(u"と<0>秒", s) : text;
    }
    return Lt(u"<0>秒", s);
}

String TimeUtil::GetTimeDigital(int64_t time, bool hour, bool minute) {
    const int64_t t = std::max<int64_t>(time, 0);
    const int64_t d = t / kDay, h = t / 3600000 % 24, m = t / 60000 % 60, s = t / 1000 % 60;
    if (t >= kDay) {
        return String::Concat(
            {Decimal(d).view(), u"d ", Two(h).view(), u":", Two(m).view(), u":", Two(s).view()});
    }
    // The leading field is not padded, the ones after it are. 65000 ms gives "1:05", or "0:01:05"
    // when `hour` is set. From one day on the flags make no difference.
    if (h != 0 || hour) {
        return String::Concat({Decimal(h).view(), u":", Two(m).view(), u":", Two(s).view()});
    }
    if (m != 0 || minute)
        return String::Concat({Decimal(m).view(), u":", Two(s).view()});
    return Two(s);
}

String TimeUtil::GetTimeTextUnit(int64_t time, bool useDay, int32_t unitMax, bool fig,
                                 char16_t fill) {
    State& st = GetState();
    // The translated texts are kept until Reset clears the flag, so a change of language shows
    // here after a Reset.
    if (!st.unitMade) {
        st.unit[0] = core::Hooks::TranslateText(u"<0>日");
        st.unit[1] = core::Hooks::TranslateText(u"<0>時間");
        st.unit[2] = core::Hooks::TranslateText(u"<0>分");
        st.unit[3] = core::Hooks::TranslateText(u"<0>秒");
        st.unitMade = true;
    }
    int32_t* cal = st.cal;
    int64_t* times = st.times;
    int64_t* mul = st.mul;
    // A multiplier of 0 switches the day row off, and the hours then run past 23. It is set on
    // each call because the array is shared between calls.
    mul[0] = useDay ? 86400 : 0;
    std::fill(cal, cal + 4, 0);
    std::fill(times, times + 4, 0);

    int64_t a = std::max<int64_t>(time, 0) / 1000;
    for (int i = 0; i < 4; ++i) {
        if (mul[i] == 0)
            continue;
        // cal holds the count of the unit, times the seconds left from that unit down. 3661 s
        // gives counts 0, 1, 1, 1 and, from the hours on, remainders 3661, 61, 1.
        cal[i] = int32_t(a / mul[i]);
        times[i] = a;
        a %= mul[i];
    }

    // Round the last shown unit up until it covers what it stands for.
    const int32_t shown = std::max(unitMax, 1);
    for (;;) {
        int first = 0;
        while (first < 4 && cal[first] <= 0)
            ++first;
        // With no more units left than may be shown, nothing is cut off and nothing needs
        // rounding; this also keeps `last` inside the array.
        if (first == 4 || 4 - first < shown)
            break;
        const int last = first + shown - 1;
        // For 3661 s in two units the minutes cover 60 of 61 s, so they go up to 2; 120 covers 61
        // and the next round ends the loop.
        if (int64_t(cal[last]) * mul[last] >= times[last])
            break;
        cal[last] += 1;
        // The round-up covers the smaller units, and a carry may run on up
        // (23:59:59 to two units is one day, not "24 hours 59 seconds").
        for (int k = last + 1; k < 4; ++k)
            cal[k] = 0;
        for (int k = last; k > 0; --k) {
            // A full unit moves up into the next: 60 minutes become an hour. The check for a
            // multiplier below 1 stops the carry at a day row that is switched off.
            if (mul[k - 1] < 1 || int64_t(cal[k]) * mul[k] < mul[k - 1])
                break;
            cal[k - 1] += 1;
            cal[k] = 0;
            // Without this the next round would compare the emptied unit with its old remainder
            // and round up once more.
            times[k] = 0;
        }
    }

    StringBuilder out;
    int32_t n = 0;
    const bool japanese = Japanese();
    for (int i = 0; i < 4; ++i) {
        // Leading zeros are skipped, zeros after the first shown unit appear with `fig`, and the
        // seconds row stands in when nothing else was shown, so 0 still yields a text.
        if (!((fig && n > 0) || cal[i] != 0 || (n == 0 && i == 3)))
            continue;
        if (n > 0 && !japanese)
            out.Append(u' ');
        String count = fig && n > 0 ? Padded(cal[i], 2, fill) : Decimal(cal[i]);
        out.Append(st.unit[i].Replace(String(u"<0>"), count));
        ++n;
        if (n >= shown)
            break;
    }
    return out.ToString();
}

TimeElements TimeUtil::GetTimeElements(int64_t time) {
    TimeElements e;
    e.Set(time);
    return e;
}

Calendar TimeUtil::GetCalendar() {
    return GetCalendar(GetTimeMillis());
}

Calendar TimeUtil::GetCalendar(int64_t time) {
    JCalendar cal(TimeZone());
    // Instants before the epoch count as the epoch.
    cal.SetTimeInMillis(std::max<int64_t>(time, 0));
    return Calendar(cal);
}

int64_t TimeUtil::GetCalendarTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                                  int32_t minute, int32_t second, int32_t ms) {
    JCalendar cal(TimeZone());
    cal.SetTimeInMillis(GetTimeMillis());
    cal.Set(JCalendar::YEAR, year);
    cal.Set(JCalendar::MONTH, month - 1);
    cal.Set(JCalendar::DATE, day);
    cal.Set(JCalendar::HOUR_OF_DAY, hour);
    cal.Set(JCalendar::MINUTE, minute);
    cal.Set(JCalendar::SECOND, second);
    cal.Set(JCalendar::MILLISECOND, ms);
    return cal.GetTimeInMillis();
}

void TimeUtil::Reset() {
    State& st = GetState();
    std::lock_guard g(st.lock);
    // The next TimeZone() call takes the default again. The stopwatch of GetTimeMillisF is left
    // running.
    st.zone = nullptr;
    st.offset.store(0);
    st.unitMade = false;
}

}  // namespace tovel::vanta::util
