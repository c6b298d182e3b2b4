/*
 * Builds app entries from text lines, works out the bonus each gives today, and stores whether it
 * was taken. ReadInstallLine fills a record through DataLoad; Fresh can copy it without bonus
 * state, which NewGame resets or Load restores. Day checks ask the clock anew on each call, so
 * answers can change between two calls. The bonusday functions count in seconds.
 */
#include "game/data/InstallApp.h"

#include "framework/core/ClockTime.h"
#include "framework/core/JCalendar.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/StringArrayStream.h"
#include "game/state/AppData.h"

namespace game::data {

using core::JArray;
using core::String;
using java::util::JCalendar;
using tovel::vanta::ui::Image;
using tovel::vanta::util::Language;
using tovel::vanta::util::StreamUtil;
using tovel::vanta::util::StringUtil;

namespace {

// Nothing calls these two.
int32_t LanguageIndex() {
    return Language::Japanese() ? 0 : 1;
}

// A null or short array gives String(), which IsCurrentLanguageApp counts as unset. i must not be
// negative; LanguageIndex yields only 0 or 1.
String Cell(const JArray<String>& a, int32_t i) {
    return !a.IsNull() && i < a.Length() ? a[i] : String();
}

String Unbarred(const String& s) {
    static const String bar(u"|");
    return StringUtil::Replace(s, bar, String::Empty());
}

}  // namespace

Install::Install() = default;

core::Ref<Install> Install::Fresh() const {
    auto r = core::New<Install>();
    r->id_ = id_;
    r->flag_ = flag_;
    r->getNum_.Set(getNum_.Get());
    r->gid_ = gid_;
    r->free_ = free_;
    r->appName_ = appName_;
    r->appID_ = appID_;
    return r;
}

void Install::DataLoad(StringArrayStream& sa) {
    id_ = sa.GetInt();
    getNum_.Set(sa.GetInt());
    gid_ = sa.GetInt();
    free_ = sa.GetByte();
    const JArray<String> names = sa.GetStringArray();
    const JArray<String> ids = sa.GetStringArray();
    const int32_t n = names.IsNull() ? 0 : names.Length();
    // Checked before the arrays are replaced, as the loop reads ids by the index of names. Two
    // names with three ids keep two pairs; two names with one id throw.
    if (n > (ids.IsNull() ? 0 : ids.Length()))
        throw core::IndexOutOfRangeException(String(u"install.txt: fewer store ids than names"));
    appName_ = JArray<String>(n);
    appID_ = JArray<String>(n);
    for (int32_t i = 0; i < n; ++i) {
        appName_[i] = Unbarred(names[i]);
        appID_[i] = Unbarred(ids[i]);
    }
}

bool Install::IsCurrentLanguageApp() const {
    return !String::IsNullOrEmpty(GetAppName()) && !String::IsNullOrEmpty(GetAppID());
}

String Install::GetAppName() const {
    return Cell(appName_, LanguageIndex());
}

String Install::GetAppID() const {
    return Cell(appID_, LanguageIndex());
}

void Install::LoadIcon(tovel::vanta::util::JarInflater& jar) {
    // Dropped first, so an entry whose new image data is null ends with no icon, not the old one.
    DisposeIcon();
    core::StringBuilder base;
    base.Append(u"zq").Append(gid_);
    String name = base.ToString() + u"_en.png";
    if (!Language::English() || !jar.Exist(name))
        name = base.ToString() + u".png";
    const core::ByteArray data = jar.GetData(name);
    if (!data.IsNull())
        icon_ = Image::Load(data, Image::Format::Default, Image::Filter::Default);
}

void Install::DisposeIcon() {
    if (icon_) {
        icon_->Dispose();
        icon_ = nullptr;
    }
}

int32_t Install::GetRealDate() {
    const int64_t now = tovel::vanta::util::ClockTime::GetTime() / 1000 * 1000;
    return state::AppData::GetInstance()->GetCalendar(now)->Get(JCalendar::DAY_OF_MONTH);
}

bool Install::IsAddBonus() const {
    // Id 0 pays double on the 1st, id 30 only in months with a 31st; the default id -1 matches no
    // day.
    return free_ == 1 && id_ + 1 == GetRealDate();
}

int32_t Install::BonusCount() const {
    // Shifted as unsigned so a huge count wraps instead of overflowing a signed int; 3 becomes 6.
    return IsAddBonus() ? int32_t(uint32_t(getNum_.Get()) << 1) : getNum_.Get();
}

void Install::NewGame() {
    getTime_.Set(int64_t(0));
    new_ = 0;
}

void Install::Save(java::io::OutputStream& os) const {
    StreamUtil::WriteLong(os, getTime_.Get());
    StreamUtil::WriteByte(os, new_);
}

void Install::Load(java::io::InputStream& is) {
    // The time must be read first: Save writes it first, and IsGet below depends on it.
    getTime_.Set(StreamUtil::ReadLong(is));
    new_ = int8_t(StreamUtil::ReadByte(is));
    if (IsGet())
        new_ = 1;
}

core::Ref<Install> ReadInstallLine(const String& line) {
    StringArrayStream sa(line);
    auto r = core::New<Install>();
    r->DataLoad(sa);
    return r;
}

namespace bonusday {

int64_t GetTime() {
    return tovel::vanta::util::ClockTime::GetTime() / 1000;
}

int64_t GetNextDay4Hour(int64_t t) {
    core::Ref<JCalendar> cal = state::AppData::GetInstance()->GetCalendar(t * 1000);
    const int32_t hour = cal->Get(JCalendar::HOUR_OF_DAY);
    // From 04:00 on, the boundary is tomorrow's. On the 31st this sets day 32, which the calendar
    // has to carry into the next month.
    if (hour >= 4)
        cal->Set(JCalendar::DAY_OF_MONTH, cal->Get(JCalendar::DAY_OF_MONTH) + 1);
    cal->Set(JCalendar::HOUR_OF_DAY, 4);
    cal->Set(JCalendar::MINUTE, 0);
    cal->Set(JCalendar::SECOND, 0);
    cal->Set(JCalendar::MILLISECOND, 0);
    return cal->GetTimeInMillis() / 1000;
}

int64_t GetNextDay4HourSec(int64_t t) {
    return GetNextDay4Hour(t) - GetTime();
}

bool IsPassOneDay(const std::vector<core::Ref<Install>>& shown) {
    int64_t latest = 0;
    for (const auto& app : shown)
        if (app->IsGet() && app->getTime_.Get() > latest)
            latest = app->getTime_.Get();
    // For a bonus taken at 23:00, 1 second is left at 03:59:59 and the day is still closed; at
    // 04:00:00 it is 0 and opens.
    return latest == 0 || GetNextDay4HourSec(latest) < 1;
}

}  // namespace bonusday

}  // namespace game::data
