// Small counters and services of the game state: hall-of-fame points,
// recycle points, the rival clerks, the making wait, the last dish, the
// clerk maximum, the language style tests, pushing a form and the save after
// travelling-sales rewards.

#include "framework/app/FormManagerBase.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/net/TovelText.h"
#include "game/state/AppData.h"
#include "game/state/HiringList.h"
#include "game/sweets/HeldItems.h"

namespace game::state {

using core::String;

namespace {
// The plates of the material master.
constexpr int32_t kDishIds[] = {3, 12, 15, 19, 55, 74, 77, 89, 90, 91};
constexpr int32_t kDefaultDish = 3;
constexpr int32_t kClerkBase = 3;
constexpr int32_t kClerkMax = 6;
constexpr int32_t kItemClerkExtend = 4;
constexpr int32_t kItemStockTray = 2;
constexpr int32_t kRivalClerks[] = {18, 19};
}  // namespace

void AppData::AddDendouPoint(int32_t add) {
    const int64_t r = int64_t(secureDendouP_.Get()) + add;
    secureDendouP_.Set(int32_t(r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : r));
    core::StringBuilder arg;
    arg.Append(add);
    AddPopup(
        tovel::vanta::net::TovelText::LT(String(u"ﾁｬﾚﾝｼﾞ成功!!殿堂ﾎﾟｲﾝﾄ +<0>"), arg.ToString()),
        70);
}

void AppData::AddRecyclePoint(int32_t add) {
    AddToSlot(SAVEI_RECYCLE_POINT, add);
    if (GetRecyclePoint() > RECYCLE_POINT_MAX)
        SetSaveInt(SAVEI_RECYCLE_POINT, RECYCLE_POINT_MAX);
}

bool AppData::SubRecyclePoint(int32_t sub) {
    if (GetRecyclePoint() < sub)
        return false;
    AddToSlot(SAVEI_RECYCLE_POINT, -int64_t(sub));
    return true;
}

bool AppData::SetRivalEmployable() {
    if (CheckRivalEmployable())
        return false;
    for (int32_t id : kRivalClerks)
        SetClerkAvailable(id);
    SetSaveInt(SAVEI_EMPLOYABLE_RIVAL, 1);
    return true;
}

void AppData::SubWaitMakingRest(int32_t sub) {
    if (GetSaveInt(SAVEI_WAIT_MAKING_REST) < 1)
        return;
    AddToSlot(SAVEI_WAIT_MAKING_REST, -int64_t(sub));
    if (GetSaveInt(SAVEI_WAIT_MAKING_REST) < 0)
        SetSaveInt(SAVEI_WAIT_MAKING_REST, 0);
}

int32_t AppData::GetBeforeSelectDish() const {
    const int32_t id = GetSaveInt(SAVEI_BEFORE_SELECT_DISH);
    for (int32_t dish : kDishIds)
        if (dish == id)
            return id;
    return kDefaultDish;
}

int32_t AppData::GetClerkMax() {
    const int32_t n = kClerkBase + sweets::GetKindItem(kItemClerkExtend);
    return n > kClerkMax ? kClerkMax : n;
}

int32_t AppData::GetStockToreiAmount() {
    return sweets::GetKindItem(kItemStockTray);
}

bool AppData::IsJapaneseStyleCode(const String& code) {
    if (code.IsNull())
        return false;
    const std::u16string_view v = code.view();
    if (v.size() < 2)
        return false;
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const char16_t a = lower(v[0]), b = lower(v[1]);
    return (a == u'j' && b == u'a') || (a == u'z' && b == u'h') || (a == u'k' && b == u'o');
}

bool AppData::IsJapaneseStyle() {
    return IsJapaneseStyleCode(tovel::vanta::util::Language::GetLanguageCode());
}

bool AppData::IsKO() {
    return IsKOCode(tovel::vanta::util::Language::GetLanguageCode());
}

bool AppData::Push(const core::Ref<FormBase>& form) {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!manager)
        return false;
    const core::Ref<FormBase> current = manager->GetCurrentForm();
    return manager->Push(current.get(), form);
}

void AppData::SaveMoveSaleMedal() {
    try {
        SaveGame(true);
    } catch (const std::exception& e) {
        // The rewards are paid out already: say so and save again at the
        // next chance rather than let the player believe they are kept.
        tovel::vanta::util::Log::Error(String(u"saving after travelling sales failed"), &e);
        WorldState::Get().SetAutoSave();
    }
}

}  // namespace game::state
