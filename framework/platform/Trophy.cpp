#include "framework/platform/Trophy.h"

#include "framework/core/Config.h"
#include "framework/core/JNumber.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/platform/TovelPlugin.h"

namespace tovel::vanta::native {

using core::String;
using java::lang::JInteger;
using tovel::common::cfg::Config;

namespace {

void Print(const String& text) {
    if (Config::PRINT)
        tovel::vanta::util::Log::Info(text, nullptr);
}

String Line(const char16_t* head, int32_t id, const char16_t* tail) {
    return String(std::u16string_view(head)) + JInteger::ToString(id) +
           String(std::u16string_view(tail));
}

}  // namespace

void Trophy::TrophyData::Load(const String& src) {
    const core::JArray<String> f = tovel::vanta::util::StringUtil::Split(src, String(u"\t"));
    if (f.Length() == 0)
        return;
    id_ = JInteger::ParseInt(f[0]);
    if (f.Length() < 2)
        return;
    grade_ = JInteger::ParseInt(f[1]);
    if (f.Length() > 2)
        hide_ = f[2] == String(u"1");
    if (f.Length() > 3)
        title_ = f[3];
    if (f.Length() > 4)
        explain_ = f[4];
}

void Trophy::Initialise() {
    TovelPlugin::TrophyInitialise();
}

void Trophy::Terminate() {
    TovelPlugin::TrophyTerminate();
}

void Trophy::SetData(int32_t trophyMax) {
    if (trophyMax < 1)
        return;
    core::JArray<core::Ref<TrophyData>> table(trophyMax);
    for (int32_t i = 0; i < trophyMax; ++i) {
        table[i] = core::New<TrophyData>();
        table[i]->Load(JInteger::ToString(i));
    }
    trophyDatas_ = table;
}

void Trophy::SetPoints(const core::JArray<int32_t>& points) {
    if (points.Length() != 4) {
        Print(String(u"Trophy.SetPoints[ERROR]    points.Length = ") +
              JInteger::ToString(points.Length()) + String(u"(MISMATCH)"));
        return;
    }
    for (int32_t i = 0; i < 4; ++i)
        trophyPoints_[size_t(i)] = points[i];
}

void Trophy::Unlock(int32_t trophyId, bool checkOnetime) {
    if (trophyDatas_.IsNull()) {
        Print(Line(u"Trophy.Unlock(", trophyId, u")    [ERROR]Not Set Data"));
        return;
    }
    TrophyData& t = *trophyDatas_[trophyId];
    if (checkOnetime && t.getDate_ != -1) {
        Print(Line(u"Trophy.Unlock(", trophyId, u")    ALREADY"));
        return;
    }
    if (t.getDate_ == -1)
        t.getDate_ = java::lang::JSystem::CurrentTimeMillis();
    Print(Line(u"Trophy.Unlock(", trophyId, u")"));
    TovelPlugin::TrophyUnlock(trophyId);
}

bool Trophy::IsUnlock(int32_t trophyId) {
    if (trophyDatas_.IsNull()) {
        Print(Line(u"Trophy.IsUnlock(", trophyId, u")    [ERROR]Not Set Data"));
        return false;
    }
    return trophyDatas_[trophyId]->getDate_ != -1;
}

int32_t Trophy::GetGradePoint(int32_t grade) {
    return trophyPoints_[size_t(((grade % 4) + 4) % 4)];
}

int32_t Trophy::GetUnlockPoint() {
    return _getUnlockPoint(-1);
}

int32_t Trophy::GetUnlockPoint(int32_t trophyId) {
    return _getUnlockPoint(trophyId);
}

int32_t Trophy::_getUnlockPoint(int32_t trophyId) {
    if (trophyDatas_.IsNull()) {
        Print(Line(u"Trophy._getUnlockPoint(", trophyId, u")    [ERROR]Not Set Data"));
        return 0;
    }
    if (trophyId != -1) {
        const TrophyData& t = *trophyDatas_[trophyId];
        return t.getDate_ != -1 ? GetGradePoint(t.grade_) : 0;
    }
    int32_t sum = 0;
    for (const core::Ref<TrophyData>& t : trophyDatas_)
        if (t->getDate_ != -1)
            sum += GetGradePoint(t->grade_);
    return sum;
}

void Trophy::ResetForTest() {
    trophyPoints_ = {3, 6, 18, 36};
    trophyDatas_ = core::JArray<core::Ref<TrophyData>>();
}

}  // namespace tovel::vanta::native
