// The real clock: calendars in the player's zone, the weekday and login date,
// the yearly weather, the per-frame real-time step, customer occurrence by
// time of day, and the server's clock scripts.

#include <string_view>
#include <unordered_set>

#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/core/JavaPlugin.h"
#include "framework/core/Log.h"
#include "framework/core/ZoneOffsetTable.h"
#include "framework/net/Http.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/Weather.h"
#include "game/trip/TripState.h"
#include "game/util/Lib.h"

namespace game::state {

using core::Ref;
using core::String;
using java::util::JCalendar;
using java::util::JTimeZone;
using tovel::common::cfg::Config;
using tovel::vanta::net::Http;
using tovel::vanta::util::ClockTime;

namespace {

// Zone ids are short; anything longer names no zone and is not hashed.
constexpr size_t kZoneIdMax = 64;

// Whether the zone table knows the id: the off-phone zone source answers an
// unknown id with a zero offset instead of refusing it.
// Nothing calls it but the unused GetTimeZone.
bool KnownZone(const String& id) {
    static const std::unordered_set<std::u16string_view> known = [] {
        std::unordered_set<std::u16string_view> s;
        s.reserve(size_t(java::native::kZoneOffsetCount));
        for (int32_t i = 0; i < java::native::kZoneOffsetCount; ++i)
            s.insert(java::native::kZoneOffsets[i].id);
        return s;
    }();
    return id.view().size() <= kZoneIdMax && known.contains(id.view());
}

// Nothing calls it but the server's clock scripts, which nothing calls.
int64_t ServerNumber(const char16_t* script) {
    const String url = String::Concat({Config::URL_PHP.view(), std::u16string_view(script)});
    return AppData::ParseServerNumber(Http::Connect(url, core::ByteArray(), false));
}

}  // namespace

int64_t AppData::GetNowTime() {
    int64_t ms = ClockTime::GetTime();
    if (ms == -1)
        return -1;
    if (Config::DEBUG) {
        const WorldState& world = WorldState::Get();
        if (world.timeChangeEnable_)
            ms += world.timeChangeValue_;
    }
    return ms / 1000;
}

int64_t AppData::GetNowTime1000mt() {
    return ClockTime::GetTime();
}

int64_t AppData::GetTimeSec() {
    return ClockTime::GetTime() / 1000;
}

Ref<JTimeZone> AppData::GetTimeZone() {
    const String id = GetSysString(SYSSAVES_TIME_ZONE);
    if (!String::IsNullOrEmpty(id) && KnownZone(id))
        if (Ref<JTimeZone> zone = JTimeZone::GetTimeZone(id))
            return zone;
    Ref<JTimeZone> zone = JTimeZone::GetDefault();
    SetSysString(SYSSAVES_TIME_ZONE, zone->GetID());
    if (Config::DEBUG) {
        const String head = String::IsNullOrEmpty(id) ? String(u"---- time zone=")
                                                      : String(u"---- [RESET]time zone=");
        util::install::Lib::LogPrint(head + zone->GetID() + u" -----");
    }
    return zone;
}

Ref<JCalendar> AppData::GetCalendar(int64_t ms) {
    Ref<JCalendar> cal = JCalendar::GetInstance();
    cal->SetTimeZone(GetTimeZone());
    date_->SetTime(ms);
    cal->SetTime(date_);
    return cal;
}

void AppData::SetTodayWeek() {
    if (serverUnixTime_ == TIME_GET_FAILED)
        return;
    GameContext& c = Context();
    // The weekday and date follow the device's zone, not the player's. A
    // zone is one fixed offset, so the same id gives the same calendar.
    const String zone = java::native::JavaPlugin::GetDefaultTimeZone();
    if (!c.todayCalendar_ || zone != c.todayZone_) {
        c.todayCalendar_ = JCalendar::GetInstance(JTimeZone::GetDefault());
        c.todayZone_ = zone;
    }
    JCalendar* cal = c.todayCalendar_.get();
    cal->SetTimeInMillis(GetNowTime() * 1000);
    const int32_t dow = cal->Get(JCalendar::DAY_OF_WEEK);
    if (dow >= 1 && dow <= 7)
        c.nowWeek_ = dow - 1;
    const int32_t year = cal->Get(JCalendar::YEAR);
    const int32_t month = cal->Get(JCalendar::MONTH) + 1;
    const int32_t day = cal->Get(JCalendar::DAY_OF_MONTH);
    SetSaveInt(SAVEI_NOW_LOGIN_YEAR, year);
    SetSaveInt(SAVEI_NOW_LOGIN_MONTH, month);
    SetSaveInt(SAVEI_NOW_LOGIN_DAY, day);
    c.appliTimeHour_ = cal->Get(JCalendar::HOUR_OF_DAY);
    c.appliTimeMinute_ = cal->Get(JCalendar::MINUTE);
    c.appliTimeSecond_ = cal->Get(JCalendar::SECOND);
    c.appliTimeMonth_ = month;
    c.appliTimeDay_ = day;
    cal->Add(JCalendar::DAY_OF_MONTH, 1);
    c.appliTimeNextMonth_ = cal->Get(JCalendar::MONTH) + 1;
    c.appliTimeNextDay_ = cal->Get(JCalendar::DAY_OF_MONTH);
    c.gatyaCampaignNow_ = CheckGatyaCampaign(year, month, day);
    if (!c.gatyaCampaignNow_)
        SetNewGatya(false);
}

void AppData::DecideYearWeather() {
    for (int32_t m = 0; m < 12; ++m)
        SetSaveInt(SaveI(SAVEI_WEATHER_MONTH_1 + m),
                   weather::DrawMonth(m, [](int32_t n) { return Random(n); }));
}

void AppData::RealTimeProcess() {
    try {
        const int64_t now = java::lang::JSystem::CurrentTimeMillis();
        WorldState& world = WorldState::Get();
        if (world.resumeNow_) {
            world.resumeNow_ = false;
            realTime_ = now;
        } else if (realTime_ == 0) {
            realTime_ = now;
        }
        // Taken as 32 bits: a clock set back gives a negative step, and
        // nothing happens until the device time passes realTime_ again.
        const int32_t d = int32_t(now - realTime_);
        if (d < 1000)
            return;
        const int32_t sec = d / 1000;
        if (serverUnixTime_ != TIME_GET_FAILED) {
            // One second per step however long the step was; SetTodayWeek
            // sets the clock again from the calendar.
            GameContext& c = Context();
            if (++c.appliTimeSecond_ >= 60) {
                c.appliTimeSecond_ -= 60;
                if (++c.appliTimeMinute_ >= 60) {
                    c.appliTimeMinute_ -= 60;
                    if (++c.appliTimeHour_ >= 24)
                        c.appliTimeHour_ = 0;
                }
            }
        }
        trip::Trip::CheckHealMakePointTime(sec);
        realTime_ = now;
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(&e);
    }
}

int32_t AppData::GetOccurrenceRatio() const {
    const int32_t t = GetTime();
    int32_t ratio = 0;
    if (t >= 32400 && t < 43200)
        ratio = tables::CUSTOMER_MORNING_RATIO;
    else if (t >= 43200 && t < 54000)
        ratio = tables::CUSTOMER_AFTERNOON_RATIO;
    else if (t >= 54000 && t < 57600)
        ratio = tables::CUSTOMER_SUCRET_RATIO;
    else if (t >= 57600 && t < 72000)
        ratio = tables::CUSTOMER_EVENING_RATIO;
    else if (t >= 72000 && t < 75600)
        ratio = tables::CUSTOMER_NIGHT_RATIO;
    const int32_t sales = WorldState::Get().NowSales();
    return sales >= 1 ? ratio * sales : ratio;
}

int32_t AppData::GetOccurrenceInterval(bool update) {
    if (update)
        SetOccurrenceInterval(50);
    return GetSaveInt(SAVEI_OCCURRENCE_INTERVAL);
}

int64_t AppData::GetRunningCostHuman() const {
    return persons::ClerkWages();
}

int32_t AppData::GetYearCount() const {
    return GetSaveInt(SAVEI_YEAR) + (GetSaveInt(SAVEI_MONTH) > 2 ? 1 : 0);
}

int64_t AppData::ParseServerNumber(const core::ByteArray& reply) {
    auto bad = [] { throw core::FormatException(String(u"the server time is not a number")); };
    if (reply.IsNull())
        bad();
    auto blank = [](uint8_t b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; };
    int32_t i = 0, end = reply.Length();
    while (i < end && blank(reply[i]))
        ++i;
    while (end > i && blank(reply[end - 1]))
        --end;
    const bool negative = i < end && reply[i] == '-';
    if (negative)
        ++i;
    if (i == end)
        bad();
    uint64_t value = 0;
    const uint64_t limit = uint64_t(INT64_MAX) + (negative ? 1 : 0);
    for (; i < end; ++i) {
        const uint8_t b = reply[i];
        if (b < '0' || b > '9')
            bad();
        // Checked before the step: a product past 64 bits would wrap.
        const uint64_t digit = b - '0';
        if (value > (limit - digit) / 10)
            bad();
        value = value * 10 + digit;
    }
    return negative ? int64_t(0 - value) : int64_t(value);
}

int64_t AppData::GetNowServerTime() {
    return ServerNumber(u"get_time.php");
}
int64_t AppData::GetNowServerTimeMinute() {
    return ServerNumber(u"get_minute.php");
}
int64_t AppData::GetNowServerTimeHour() {
    return ServerNumber(u"get_hour.php");
}
int64_t AppData::GetNowServerTimeSecond() {
    return ServerNumber(u"get_second.php");
}
int64_t AppData::GetNowServerTimeMonth() {
    return ServerNumber(u"get_month.php");
}
int64_t AppData::GetNowServerTimeDay() {
    return ServerNumber(u"get_day.php");
}
int64_t AppData::GetNextServerTimeMonth() {
    return ServerNumber(u"get_next_month.php");
}
int64_t AppData::GetNextServerTimeDay() {
    return ServerNumber(u"get_next_day.php");
}

}  // namespace game::state
